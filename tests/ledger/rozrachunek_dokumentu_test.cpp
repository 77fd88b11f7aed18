// The open item of a ledger document: created, brought in line, neutralised.
#include "ledger/rozrachunek_dokumentu.h"

#include <gtest/gtest.h>

#include "tabele_ksiegi.h"

namespace rozrachunek_dokumentu_test {

namespace {

using ksiega_test::zl;

// Checks how zapiszRozrachunki turns the current document of bMiesiac into an open item, reduced
// by the payments recorded in bKasa. A test adds a document, calls zapisz, then pozycje to open
// the items table and stand on its first row, and only then reads fields with pole and tekst.
// zamknij closes the table before the next save; the last test instead keeps it open and searches
// through an index. Counterparties 7 and 9 are seeded before every test, so a document can be
// moved from one to the other.
class Rozrachunek : public ::testing::Test {
 protected:
  ksiega_test::TabeleKsiegi t;

  void SetUp() override {
    for (auto [nr, skrot, nazwa] :
         {std::tuple{7, "KOWAL", "Jan Kowal"}, {9, "NOWAK", "Ewa Nowak"}}) {
      t.bKontrahent.append();
      t.bKontrahent.fieldByName("NRKONTRAH").setAsInteger(nr);
      t.bKontrahent.fieldByName("NAZWA0").setAsString(skrot);
      t.bKontrahent.fieldByName("NAZWA1").setAsString(nazwa);
      t.bKontrahent.post();
    }
  }
  // Works on the row where bMiesiac stands, and leaves out the last argument, so the item is not
  // looked up through the index of numbers.
  WynikRozrachunku zapisz(bool neutralizuj = false) {
    return zapiszRozrachunki(t.bMiesiac, t.bRozrachunki, t.bKasa, t.bKontrahent, neutralizuj);
  }
  // Edits the row where bMiesiac stands, so it has to follow the dokument() call it is meant to
  // change. The open item does not follow until zapisz is called.
  void zmien(std::initializer_list<std::pair<const char*, std::string>> pola) {
    t.bMiesiac.edit();
    for (const auto& [pole, wartosc] : pola) t.bMiesiac.fieldByName(pole).setAsString(wartosc);
    t.bMiesiac.post();
  }
  // The open items of the table: count and the values of the first.
  int pozycje() {
    t.bRozrachunki.open();
    const int n = t.bRozrachunki.recordCount();
    // pole and tekst read the current row, so the cursor is put on the first item before they are
    // used.
    t.bRozrachunki.first();
    return n;
  }
  core::Currency pole(const char* nazwa) {
    const core::Currency k = t.bRozrachunki.fieldByName(nazwa).asCurrency();
    return k;
  }
  std::string tekst(const char* nazwa) { return t.bRozrachunki.fieldByName(nazwa).asString(); }
  void zamknij() { t.bRozrachunki.close(); }
  // A payment row has numbered pairs of columns, and para picks one: para 3 with numer 5 and kwota
  // 500 fills SYSTEM_NR3 = 5 and ZAPLATA3 = 500. The table is closed again, so the next save finds
  // it closed.
  void zaplata(const char* rodzaj, int para, long long numer, const char* kwota) {
    t.bKasa.open();
    t.bKasa.append();
    t.bKasa.fieldByName("REJESTR_SZ").setAsString(rodzaj);
    t.bKasa.fieldByName("SYSTEM_NR" + std::to_string(para)).setAsInteger(numer);
    t.bKasa.fieldByName("ZAPLATA" + std::to_string(para)).setAsString(kwota);
    t.bKasa.post();
    t.bKasa.close();
  }
};

TEST_F(Rozrachunek, NowaSprzedazOtwieraNaleznosc) {
  t.dokument({{"SYSTEM_NR", "5"},
              {"REJESTR_SZ", "S"},
              {"NRKONTRAH", "7"},
              {"KONTRAHENT", "Jan Kowal"},
              {"NR_FAKTURY", "FV 1/2012"},
              {"WYSTAWIONO", "01-03-2012"},
              {"KSIEGOWANO", "02-03-2012"},
              {"PLATNOSC", "15-03-2012"},
              {"PLATNOSC_T", "P"},
              {"PLATNOSC_K", "1230"}});
  const WynikRozrachunku w = zapisz();
  EXPECT_TRUE(w.ok());
  EXPECT_FALSE(w.zmienionyKontrahent);
  ASSERT_EQ(pozycje(), 1);
  EXPECT_EQ(t.bRozrachunki.fieldByName("SYSTEM_NR").asInteger(), 5);
  EXPECT_EQ(tekst("REJESTR_SZ"), "S");
  // A sale is a receivable, so the amount goes to KWOTA_WN and KWOTA_MA stays at zero.
  EXPECT_EQ(pole("KWOTA_WN"), zl("1230"));
  EXPECT_EQ(pole("KWOTA_MA"), zl("0"));
  EXPECT_EQ(pole("PLATNOSC_K"), zl("1230"));
  // The short name comes from the counterparty table through number 7; the document itself carries
  // only the full name.
  EXPECT_EQ(tekst("NAZWA0"), "KOWAL");
  // A sale keeps its issue date, 1 March, and not the posting date of 2 March.
  EXPECT_EQ(tekst("WYSTAWIONO"), "01-03-2012");
  EXPECT_EQ(tekst("PLATNOSC"), "15-03-2012");
  EXPECT_FALSE(t.bRozrachunki.exclusive());
  zamknij();
  // The payments table is needed only while saving and must not stay open afterwards.
  EXPECT_FALSE(t.bKasa.active());
}

TEST_F(Rozrachunek, ZmianaPoWplacieOdejmujeWplaty) {
  t.dokument({{"SYSTEM_NR", "5"},
              {"REJESTR_SZ", "S"},
              {"NRKONTRAH", "7"},
              {"PLATNOSC_T", "P"},
              {"PLATNOSC_K", "1230"}});
  zapisz();
  // Counts towards the document: same direction, and number 5 in the third pair, so the search has
  // to cover more than the first pair.
  zaplata("S", 3, 5, "500");
  zaplata("Z", 1, 5, "20");   // a disbursement does not reduce a receivable
  zaplata("S", 1, 6, "999");  // another document
  zmien({{"PLATNOSC_K", "1300"}});
  EXPECT_TRUE(zapisz().ok());
  ASSERT_EQ(pozycje(), 1);
  // The new amount less the one matching payment: 1300 - 500 = 800. PLATNOSC_K keeps the full
  // 1300.
  EXPECT_EQ(pole("KWOTA_WN"), zl("800"));
  EXPECT_EQ(pole("PLATNOSC_K"), zl("1300"));
  zamknij();

  // Another counterparty: the message, and the full amount again.
  zmien({{"NRKONTRAH", "9"}});
  const WynikRozrachunku w = zapisz();
  EXPECT_TRUE(w.zmienionyKontrahent);
  EXPECT_EQ(komunikatBleduRozrachunku(w, "Roz2012.dbf"), kZmienionyKontrahent);
  ASSERT_EQ(pozycje(), 1);
  // The 500 paid earlier is not deducted for the new counterparty, so the item goes back from 800
  // to 1300. It is still the same single item, now under the other name.
  EXPECT_EQ(pole("KWOTA_WN"), zl("1300"));
  EXPECT_EQ(tekst("NAZWA0"), "NOWAK");
  zamknij();
}

TEST_F(Rozrachunek, OdznaczenieZakupuNeutralizuje) {
  t.dokument(
      {{"SYSTEM_NR", "8"}, {"REJESTR_SZ", "Z"}, {"PLATNOSC_T", "P"}, {"PLATNOSC_K", "1000"}});
  zapisz();
  zaplata("Z", 2, 8, "300");
  // The amount stays the same; the document is posted and saved again so that the payment is taken
  // into account: 1000 - 300 = 700, on the KWOTA_MA side for a purchase.
  zmien({{"PLATNOSC_K", "1000"}});
  zapisz();
  ASSERT_EQ(pozycje(), 1);
  EXPECT_EQ(pole("KWOTA_MA"), zl("700"));
  zamknij();
  // Takes away the payment mark while the document still holds 1000. The item is kept with
  // PLATNOSC_K at zero, and the 300 already paid remains: 0 - 300 = -300.
  zmien({{"PLATNOSC_T", "_"}});
  const WynikRozrachunku w = zapisz();
  EXPECT_TRUE(w.ok());
  EXPECT_TRUE(w.znaleziono);
  ASSERT_EQ(pozycje(), 1);
  EXPECT_EQ(pole("KWOTA_MA"), zl("-300"));
  EXPECT_EQ(pole("PLATNOSC_K"), zl("0"));
  zamknij();
  // Neutralising again (the deletion of the document) changes nothing more.
  zapisz(true);
  pozycje();
  // The payment is not deducted a second time, which would have given -600.
  EXPECT_EQ(pole("KWOTA_MA"), zl("-300"));
  zamknij();
}

TEST_F(Rozrachunek, KsiegowyBezPrzychoduToZobowiazanieZDataKsiegowania) {
  // With no sale or purchase mark in REJESTR_SZ, the K in REJESTR_KP leads to a liability: the
  // item gets Z, its amount goes to KWOTA_MA, and its issue date is taken from KSIEGOWANO, 4 March
  // and not 1 March.
  t.dokument({{"SYSTEM_NR", "3"},
              {"REJESTR_SZ", "_"},
              {"REJESTR_KP", "K"},
              {"WYSTAWIONO", "01-03-2012"},
              {"KSIEGOWANO", "04-03-2012"},
              {"PLATNOSC_T", "P"},
              {"PLATNOSC_K", "50"}});
  zapisz();
  ASSERT_EQ(pozycje(), 1);
  EXPECT_EQ(tekst("REJESTR_SZ"), "Z");
  EXPECT_EQ(pole("KWOTA_MA"), zl("50"));
  EXPECT_EQ(tekst("WYSTAWIONO"), "04-03-2012");
  zamknij();
}

TEST_F(Rozrachunek, KontrahentWpisanyRecznieMaJednaPozycje) {
  t.dokument({{"SYSTEM_NR", "4"},
              {"REJESTR_SZ", "Z"},
              {"NRKONTRAH", "0"},
              {"PLATNOSC_T", "P"},
              {"PLATNOSC_K", "10"}});
  // Number 0 has no row in the counterparty table. Saving 10, 11 and 12 in turn must update one
  // item, without reporting a changed counterparty or adding an item each time.
  for (int i = 0; i < 3; ++i) {
    zmien({{"PLATNOSC_K", std::to_string(10 + i)}});
    EXPECT_FALSE(zapisz().zmienionyKontrahent);
  }
  EXPECT_EQ(pozycje(), 1);
  EXPECT_EQ(pole("KWOTA_MA"), zl("12"));
  zamknij();
}

TEST_F(Rozrachunek, TabelaZajetaGdzieIndziejNicNieZapisuje) {
  t.dokument({{"SYSTEM_NR", "5"}, {"REJESTR_SZ", "S"}, {"PLATNOSC_T", "P"}, {"PLATNOSC_K", "1"}});
  for (auto [tabela, blad] : {std::pair{&t.bRozrachunki, WynikRozrachunku::Blad::Rozrachunki},
                              {&t.bKasa, WynikRozrachunku::Blad::Zaplaty}}) {
    // A second table object over the same file, opened for exclusive use, plays the part of
    // another user. It blocks the items first and the payments next, and the error has to tell
    // which one was busy.
    db::Table inna("inna");
    inna.setFolder(t.folder);
    inna.setTableName(tabela->tableName());
    inna.setExclusive(true);
    inna.open();
    const WynikRozrachunku w = zapisz();
    EXPECT_EQ(w.blad, blad);
    EXPECT_NE(komunikatBleduRozrachunku(w, "Roz2012.dbf").find("jest niedostępna!"),
              std::string::npos);
    // Released before the next pass and before pozycje, which has to open the items table itself.
    inna.close();
    // Whichever table was busy, a failed save leaves both closed and the items table out of
    // exclusive mode, so a later attempt starts from the same state.
    EXPECT_FALSE(t.bRozrachunki.active());
    EXPECT_FALSE(t.bKasa.active());
    EXPECT_FALSE(t.bRozrachunki.exclusive());
  }
  // Nothing was written even when the items table was free and only the payments were blocked.
  EXPECT_EQ(pozycje(), 0);
  zamknij();
}

}  // namespace

// Kept open across postings, the table's items are found through its tag of the documents'
// numbers: among other items (in record order 8, 5, 3, the table in its own order of payment
// dates), the document's own item is the one brought in line or neutralised, and a document
// without one gets a new item.
TEST_F(Rozrachunek, PrzezIndeksNumerowTaSamaPozycja) {
  bool tagNumerow = false;
  for (const db::IndexDef& d : t.bRozrachunki.indexDefs()) tagNumerow |= d.name == "ISystemNr";
  // The test makes sense only with this tag in the table, so it stops here if the tag is missing.
  ASSERT_TRUE(tagNumerow);
  t.bRozrachunki.open();
  // The numbers are neither ascending nor start with the document saved first, so an update that
  // simply took the first item would show up in the final comparison.
  for (const char* nr : {"8", "5", "3"}) {
    t.bRozrachunki.append();
    for (auto [p, w] : {std::pair{"SYSTEM_NR", nr},
                        {"REJESTR_SZ", "S"},
                        {"NRKONTRAH", "7"},
                        {"PLATNOSC_T", "P"},
                        {"PLATNOSC_K", "100"},
                        {"KWOTA_WN", "100"}})
      t.bRozrachunki.fieldByName(p).setAsString(w);
    t.bRozrachunki.post();
  }
  // Differs from the fixture's zapisz in the last argument, which selects the search through the
  // index, over a table the test has already opened.
  auto zapiszPrzezIndeks = [&] {
    return zapiszRozrachunki(t.bMiesiac, t.bRozrachunki, t.bKasa, t.bKontrahent, false, true);
  };
  t.dokument({{"SYSTEM_NR", "5"},
              {"REJESTR_SZ", "S"},
              {"NRKONTRAH", "7"},
              {"PLATNOSC_T", "P"},
              {"PLATNOSC_K", "150"}});
  EXPECT_TRUE(zapiszPrzezIndeks().ok());
  // Without the payment mark the item of document 8 is neutralised. No payments were recorded, so
  // it ends at zero and not below.
  t.dokument({{"SYSTEM_NR", "8"},
              {"REJESTR_SZ", "S"},
              {"NRKONTRAH", "7"},
              {"PLATNOSC_T", "_"},
              {"PLATNOSC_K", "100"}});
  const WynikRozrachunku neutralizacja = zapiszPrzezIndeks();
  EXPECT_TRUE(neutralizacja.ok());
  EXPECT_TRUE(neutralizacja.znaleziono);
  t.dokument({{"SYSTEM_NR", "9"},
              {"REJESTR_SZ", "S"},
              {"NRKONTRAH", "7"},
              {"PLATNOSC_T", "P"},
              {"PLATNOSC_K", "40"}});
  EXPECT_TRUE(zapiszPrzezIndeks().ok());
  // A save must not close a table that was open before it.
  EXPECT_TRUE(t.bRozrachunki.active());
  t.bRozrachunki.setIndexName("");
  std::vector<std::tuple<long long, core::Currency, core::Currency>> stan;
  for (t.bRozrachunki.first(); !t.bRozrachunki.eof(); t.bRozrachunki.next())
    stan.emplace_back(t.bRozrachunki.fieldByName("SYSTEM_NR").asInteger(), pole("KWOTA_WN"),
                      pole("PLATNOSC_K"));
  // Items in the order they were added, with document 9 at the end. Item 3 had no document saved
  // and keeps its 100, which shows that the searches did not touch a neighbouring row.
  const std::vector<std::tuple<long long, core::Currency, core::Currency>> oczekiwany{
      {8, zl("0"), zl("0")},
      {5, zl("150"), zl("150")},
      {3, zl("100"), zl("100")},
      {9, zl("40"), zl("40")}};
  EXPECT_EQ(stan, oczekiwany);
  zamknij();
}

}  // namespace rozrachunek_dokumentu_test
