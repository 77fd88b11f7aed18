// The settled rule, the selection mark, and applying cash and bank documents to open items as
// one unit: a receipt paying three items, its correction by difference, its deletion by reverse,
// and a deletion that fails half-way changing nothing.
#include "payments/zaplaty.h"

#include <gtest/gtest.h>

#include "ledger/tabele_ksiegi.h"
#include "payments/numer_kasowy.h"
#include "payments/rozrachunki.h"
#include "platform/dbase/error.h"

namespace zaplaty_test {

namespace {

using ksiega_test::zl;

TEST(RegulaRozliczenia, TabelaPrzypadkow) {
  struct Przypadek {
    const char *wn, *ma, *platnoscK;
    bool rozliczony, czesciowo;
    char znak;
  } przypadki[] = {
      {"0", "0", "100", true, true, 'T'},           // paid in full
      {"0", "0", "0", true, false, 'T'},            // nothing to pay, may be deleted
      {"100", "0", "100", false, false, 'N'},       // new receivable
      {"0", "130", "130", false, false, 'N'},       // new payable
      {"40", "0", "100", false, true, 'N'},         // partly paid
      {"-20", "0", "100", false, true, 'N'},        // overpaid receivable stays listed
      {"50", "50", "100", true, false, 'T'},        // equal amounts count as settled
      {"0,0001", "0", "0,0001", false, false, 'N'}  // exact money, no rounding
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(std::string(p.wn) + " / " + p.ma + " / " + p.platnoscK);
    EXPECT_EQ(rozliczony(zl(p.wn), zl(p.ma)), p.rozliczony);
    EXPECT_EQ(czesciowoRozliczony(zl(p.wn), zl(p.ma), zl(p.platnoscK)), p.czesciowo);
    EXPECT_EQ(znakWyboru(zl(p.wn), zl(p.ma)), p.znak);
  }
}

TEST(RegulaRozliczenia, PozycjaZaplaconaWCalosciPrzezInnyWierszDokumentu) {
  PozycjeZaplaty dokument{};
  dokument[0] = {7, zl("250")};
  dokument[1] = {8, zl("100")};
  EXPECT_EQ(znakWyboru(zl("0"), zl("250"), 7, &dokument), 'T');  // slot 1 pays it in full
  EXPECT_EQ(znakWyboru(zl("0"), zl("300"), 8, &dokument), 'N');  // slot 2 pays part only
  EXPECT_EQ(znakWyboru(zl("0"), zl("250"), 9, &dokument), 'N');  // another item
}

class Zaplaty : public ::testing::Test {
 protected:
  ksiega_test::TabeleKsiegi t;

  void SetUp() override {
    t.bRozrachunki.open();
    pozycja(11, "S", "1000");
    pozycja(12, "S", "500");
    pozycja(13, "S", "200,50");
    pozycja(14, "Z", "250");
    t.bRozrachunki.close();
    t.bRozrachunki.setExclusive(true);
    t.bRozrachunki.open();
    t.bKasa.open();
  }
  void pozycja(long long nr, const char* strona, const char* kwota) {
    t.bRozrachunki.append();
    t.bRozrachunki.fieldByName("SYSTEM_NR").setAsInteger(nr);
    t.bRozrachunki.fieldByName("REJESTR_SZ").setAsString(strona);
    t.bRozrachunki.fieldByName("NR_FAKTURY").setAsString("FV " + std::to_string(nr));
    t.bRozrachunki.fieldByName("PLATNOSC_K").setAsCurrency(zl(kwota));
    t.bRozrachunki.fieldByName(std::string(strona) == "S" ? "KWOTA_WN" : "KWOTA_MA")
        .setAsCurrency(zl(kwota));
    t.bRozrachunki.post();
  }
  core::Currency otwarta(long long nr, const char* pole = "KWOTA_WN") {
    EXPECT_TRUE(t.bRozrachunki.locate("SYSTEM_NR", {db::Value(nr)}));
    return t.bRozrachunki.fieldByName(pole).asCurrency();
  }
  void slot(int k, long long nr, const char* kwota) {
    t.bKasa.fieldByName("SYSTEM_NR" + std::to_string(k)).setAsInteger(nr);
    t.bKasa.fieldByName("ZAPLATA" + std::to_string(k)).setAsCurrency(zl(kwota));
  }
  // A KP paying three receivables, the third one in two slots.
  void wplataTrzechPozycji() {
    t.bKasa.append();
    t.bKasa.fieldByName("REJESTR_SZ").setAsString("S");
    t.bKasa.fieldByName("NRDOKUMENT").setAsInteger(17);
    slot(1, 11, "300");
    slot(2, 12, "500");
    slot(3, 13, "0,50");
    slot(4, 0, "20");  // an amount without an item counts in the total only
    slot(5, 13, "100");
    zapiszNowyDokument(t.bKasa, t.bRozrachunki, "KP");
  }
};

TEST_F(Zaplaty, WplataPoprawkaIUsuniecieZostawiajaDokladneKwoty) {
  wplataTrzechPozycji();
  EXPECT_EQ(t.bKasa.recordCount(), 1);
  EXPECT_EQ(otwarta(11), zl("700"));
  EXPECT_EQ(otwarta(12), zl("0"));
  EXPECT_EQ(otwarta(13), zl("100"));
  EXPECT_EQ(otwarta(14, "KWOTA_MA"), zl("250"));  // the payable side is not touched

  // Correction by difference: 300 -> 250 on item 11, 0,50 -> 0,75 on item 13.
  t.bKasa.first();
  const PozycjeZaplaty przed = pozycjeZaplaty(t.bKasa);
  t.bKasa.edit();
  t.bKasa.fieldByName("WYSTAWIONO").setAsDate(core::Date::fromYmd(2012, 3, 9));
  slot(1, 11, "250");
  slot(3, 13, "0,75");
  zapiszPoprawioneDokumenty(t.bKasa, t.bRozrachunki, przed);
  EXPECT_EQ(otwarta(11), zl("750"));
  EXPECT_EQ(otwarta(12), zl("0"));
  EXPECT_EQ(otwarta(13), zl("99,75"));
  EXPECT_EQ(t.bKasa.fieldByName("PLATNOSC").asDate(), core::Date::fromYmd(2012, 3, 9));

  // Deletion by reverse: every item back to its starting amount.
  usunDokumentZaplaty(t.bKasa, t.bRozrachunki);
  EXPECT_EQ(t.bKasa.recordCount(), 0);
  EXPECT_EQ(otwarta(11), zl("1000"));
  EXPECT_EQ(otwarta(12), zl("500"));
  EXPECT_EQ(otwarta(13), zl("200,50"));
}

TEST_F(Zaplaty, WyplataZmniejszaZobowiazanieAPrzeplataJestUjemna) {
  t.bKasa.append();
  t.bKasa.fieldByName("REJESTR_SZ").setAsString("Z");
  slot(1, 14, "300");
  slot(2, 99, "10");  // an item no longer present is skipped
  zapiszNowyDokument(t.bKasa, t.bRozrachunki, "KW");
  EXPECT_EQ(otwarta(14, "KWOTA_MA"), zl("-50"));
  EXPECT_EQ(znakWyboru(otwarta(14), otwarta(14, "KWOTA_MA")), 'N');
}

TEST_F(Zaplaty, UsuniecieNieudanePolDrogiNicNieZmienia) {
  wplataTrzechPozycji();
  // Another workstation holds the document: its deletion fails after the items were written.
  db::Table inna{"inna"};
  inna.setFolder(t.folder);
  inna.setTableName("KAS2012.dBF");
  inna.open();
  inna.first();
  inna.edit();
  t.bKasa.first();
  try {
    usunDokumentZaplaty(t.bKasa, t.bRozrachunki);
    ADD_FAILURE() << "the deletion should fail";
  } catch (const db::Error& e) {
    EXPECT_EQ(e.kind(), db::ErrorKind::RecordInUse);
    EXPECT_NE(komunikatZaplaty(e).find("(z nierozliczonymi dokumentami)"), std::string::npos);
  }
  inna.cancel();
  inna.close();
  EXPECT_EQ(t.bKasa.recordCount(), 1);
  EXPECT_EQ(otwarta(11), zl("700"));
  EXPECT_EQ(otwarta(12), zl("0"));
  EXPECT_EQ(otwarta(13), zl("100"));
  // Repeated, it now succeeds and restores each item once.
  t.bKasa.first();
  usunDokumentZaplaty(t.bKasa, t.bRozrachunki);
  EXPECT_EQ(otwarta(11), zl("1000"));
  EXPECT_EQ(otwarta(13), zl("200,50"));
}

TEST_F(Zaplaty, NieudanyZapisDokumentuCofaPozycje) {
  t.bKasa.append();
  t.bKasa.fieldByName("REJESTR_SZ").setAsString("S");
  slot(1, 11, "300");
  std::vector<PozycjaZaplaty> zmiany{{11, -zl("300")}, {12, -zl("100")}};
  EXPECT_THROW(
      zmienRozrachunki(t.bRozrachunki, "KWOTA_WN", zmiany,
                       [] { throw db::Error("KAS2012.dBF", "zapis", db::ErrorKind::Write); }),
      db::Error);
  EXPECT_EQ(otwarta(11), zl("1000"));
  EXPECT_EQ(otwarta(12), zl("500"));
  t.bKasa.cancel();
}

TEST_F(Zaplaty, ZnakWyboruPrzeliczonyDlaKazdegoWiersza) {
  wplataTrzechPozycji();  // item 12 is now settled
  EXPECT_EQ(oznaczNieuregulowaneRozrachunki(t.bRozrachunki), 0);
  t.bRozrachunki.setFilter("ZNAKWYBORU='N'");
  t.bRozrachunki.setFiltered(true);
  EXPECT_EQ(t.bRozrachunki.recordCount(), 3);
  const SumyRozrachunkow s = sumyRozrachunkow(t.bRozrachunki);
  EXPECT_EQ(s.naleznosci, zl("800"));
  EXPECT_EQ(s.zobowiazania, zl("250"));
  EXPECT_EQ(sumaDlaTrybu(s, "W"), zl("550"));
  EXPECT_EQ(sumaDlaTrybu(s, "Z"), zl("-550"));
}

TEST(NumerKasowy, PropozycjaIZajecieNumeru) {
  ksiega_test::TabeleKsiegi t;
  t.bKonfig.open();
  t.bKonfig.edit();
  t.bKonfig.fieldByName("KPDOKUMENT").setAsInteger(17);
  t.bKonfig.fieldByName("KPOPISNR").setAsString("/KP/2012");
  t.bKonfig.post();
  const PropozycjaNumeru p = propozycjaNumeruKasowego(t.bKonfig, "KP");
  EXPECT_EQ(p.numer, 17);
  EXPECT_EQ(p.opis, "/KP/2012");
  // Another workstation saved voucher 17 meanwhile: the proposal kept takes 18.
  db::Table inna{"inna"};
  inna.setFolder(t.folder);
  inna.setTableName("KONFIG.dBF");
  inna.open();
  EXPECT_EQ(zajmijNumerKasowy(inna, "KP", 17, 17), 17);
  inna.close();
  EXPECT_EQ(zajmijNumerKasowy(t.bKonfig, "KP", 17, 17), 18);
  EXPECT_EQ(t.bKonfig.fieldByName("KPDOKUMENT").asInteger(), 19);
  // A typed number is kept and the counter follows it.
  EXPECT_EQ(zajmijNumerKasowy(t.bKonfig, "KP", 40, 19), 40);
  EXPECT_EQ(t.bKonfig.fieldByName("KPDOKUMENT").asInteger(), 41);
  EXPECT_EQ(t.bKonfig.fieldByName("KWDOKUMENT").asInteger(),
            propozycjaNumeruKasowego(t.bKonfig, "KW").numer);
}

}  // namespace

}  // namespace zaplaty_test
