// Transfer-order routines over tables made by the system's creators: the orders appended
// from przelewy.dbf with their accounts split, wage transfers gathered by payout date, the
// owners' contribution in force, the repeated order and the counterparty's name split.
#include <gtest/gtest.h>

#include "data/tworzenie_ksiegowosc.h"
#include "data/tworzenie_place.h"
#include "fixtures/temp_folder.h"
#include "payments/polecenia_przelewu.h"
#include "payments/przelewy_wynagrodzen.h"

namespace polecenia_przelewu_test {

namespace {

// Reads the amounts of the tests, written with a decimal comma as in "1310,50".
core::Currency zl(const char* t) {
  return core::Currency::parse(t);
}
core::Date dzien(int r, int m, int d) {
  return core::Date::fromYmd(r, m, d);
}

// The temporary folder shared by the tables of a test. folder is built from katalog, so the two
// members must stay in this order. w() does not own the tables, it only points them at the folder,
// and that has to come before a creator or open() so that the files land there.
struct Tabele {
  fixtures::TempFolder katalog{"przelewy"};
  std::string folder = katalog.path() + "/";
  void w(std::initializer_list<db::Table*> tabele) {
    for (db::Table* t : tabele) t->setFolder(folder);
  }
};

// A number is read in a fixed order. Twenty-six digits with sound IBAN check digits split 2 + 8 +
// 16. Failing that, when the first eight digits pass the sort-code check, they go to the second
// part and the rest to the third, with the check digits blank: the text ending in 013 gives
// 46102030 and 170000123456789013. Otherwise all three parts are blank. Spaces and dashes do not
// matter, but a "PL" prefix does: it has to be taken off before the call.
TEST(RozbicieKonta, TekstyRachunkow) {
  struct {
    const char* tekst;
    const char *kontrolne, *rozliczeniowy, *numer;
  } przypadki[] = {
      {"61 1090 1362 0000 0001 0123 4567", "61", "10901362", "0000000101234567"},
      // A sound account whose first eight digits pass the sort-code check by chance.
      {"46102030170000123456789012", "46", "10203017", "0000123456789012"},
      {"46 1020 3017 0000 1234 5678 9012", "46", "10203017", "0000123456789012"},
      // The same digits with wrong IBAN check digits: the sort code is tried first.
      {"46102030170000123456789013", "  ", "46102030", "170000123456789013"},
      {"1090-1362-0000-0001-0123-4567", "  ", "10901362", "0000000101234567"},
      {"PL61 1090 1362 0000 0001 0123 4567", "  ", "  ", "  "},
      {"61 1090 1363 0000 0001 0123 4567", "  ", "  ", "  "},
      {"12345", "  ", "  ", "  "},
      {"", "  ", "  ", "  "},
  };
  for (const auto& p : przypadki) {
    // Set anew for each text, so no part of the previous account can pass for a result of this
    // one.
    std::string k = "  ", r = "  ", n = "  ";
    rozbijKonto(p.tekst, k, r, n);
    EXPECT_EQ(k, p.kontrolne) << p.tekst;
    EXPECT_EQ(r, p.rozliczeniowy) << p.tekst;
    EXPECT_EQ(n, p.numer) << p.tekst;
  }
}

// The year's orders and przelewy.dbf (open) of an empty company.
class DolaczaniePrzelewow : public ::testing::Test {
 protected:
  // prz is created but left closed: the tests open it themselves once the source rows are in.
  void SetUp() override {
    t.w({&prz, &zrodlo});
    utworzDokumentyPlatnosci(prz, "PRZ2011.dBF");
    utworzDokumentyPlatnosci(zrodlo, "przelewy.dbf");
    zrodlo.open();
  }
  // Declared before the tables, so the folder outlives them.
  Tabele t;
  db::Table prz{"bPrzelewy"}, zrodlo{"bBazaPomoc"};
};

// Follows two rows through the move. An empty REJESTR_SZ becomes "P", while "B" is kept. The
// payer's account is put together from KONTO1 and KONTO2 and split again: 61109013 and
// 620000000101234567 make 26 digits, which give 61, 10901362 and 0000000101234567. In the first
// row the two fields make only 24 digits, so the control part stays blank.
TEST_F(DolaczaniePrzelewow, WierszePrzeniesioneIUsuniete) {
  struct {
    const char *rodzaj, *konto, *konto0, *konto1, *konto2;
  } wiersze[] = {
      {"", "73 1090 1362 0000 0001 0123 4567", "99", "10901362", "0000 0001 0123 4567"},
      {"B", "60102010260000042270201111", "99", "61109013", "620000000101234567"},
  };
  for (const auto& w : wiersze) {
    zrodlo.append();
    zrodlo.fieldByName("REJESTR_SZ").setAsString(w.rodzaj);
    zrodlo.fieldByName("NAZWA1").setAsString("Łódzka Hurtownia");
    zrodlo.fieldByName("KONTO").setAsString(w.konto);
    zrodlo.fieldByName("KONTO0").setAsString(w.konto0);
    zrodlo.fieldByName("KONTO1").setAsString(w.konto1);
    zrodlo.fieldByName("KONTO2").setAsString(w.konto2);
    zrodlo.fieldByName("TYP_DOWODU").setAsString("PKO");
    zrodlo.fieldByName("WYSTAWIONO").setAsDate(dzien(2011, 6, 3));
    zrodlo.fieldByName("ZAPLATA0").setAsCurrency(zl("150,25"));
    zrodlo.fieldByName("ZAPLATA2").setAsCurrency(zl("150,25"));
    zrodlo.fieldByName("NRFAKTURY2").setAsString("FZ 7/2011");
    zrodlo.post();
  }
  prz.open();
  std::vector<int> postep;
  // The callback has to run once for each of the two rows, and the empty text means that no row
  // was refused.
  EXPECT_EQ(dolaczPoleceniaPrzelewu(prz, zrodlo, [&](int n, int) { postep.push_back(n); }), "");
  EXPECT_EQ(postep.size(), 2u);
  // A moved row is deleted from the source, which is why the second run below adds nothing.
  EXPECT_EQ(zrodlo.recordCount(), 0);
  ASSERT_EQ(prz.recordCount(), 2);
  prz.first();
  const char* oczekiwane[][7] = {
      {"P", "73", "10901362", "0000000101234567", "", "10901362", "0000000101234567"},
      {"B", "60", "10201026", "0000042270201111", "61", "10901362", "0000000101234567"},
  };
  for (const auto& o : oczekiwane) {
    EXPECT_EQ(prz.fieldByName("REJESTR_SZ").asString(), o[0]);
    EXPECT_EQ(prz.fieldByName("KONTO_2").asString(), o[1]);  // two blanks read back as ""
    EXPECT_EQ(prz.fieldByName("KONTO_8").asString(), o[2]);
    EXPECT_EQ(prz.fieldByName("KONTO").asString(), o[3]);
    EXPECT_EQ(prz.fieldByName("KONTO0").asString(), o[4]);  // never the source's Konto0
    EXPECT_EQ(prz.fieldByName("KONTO1").asString(), o[5]);
    EXPECT_EQ(prz.fieldByName("KONTO2").asString(), o[6]);
    EXPECT_EQ(prz.fieldByName("TYP_DOWODU").asString(), "");
    EXPECT_EQ(prz.fieldByName("NAZWA1").asString(), "Łódzka Hurtownia");
    EXPECT_EQ(prz.fieldByName("ZAPLATA0").asCurrency(), zl("150,25"));
    EXPECT_EQ(prz.fieldByName("NRFAKTURY2").asString(), "FZ 7/2011");
    EXPECT_EQ(prz.fieldByName("WYSTAWIONO").asDate(), dzien(2011, 6, 3));
    prz.next();
  }
  // A second run finds nothing left.
  EXPECT_EQ(dolaczPoleceniaPrzelewu(prz, zrodlo), "");
  EXPECT_EQ(prz.recordCount(), 2);
}

// Rows that cannot make a sound order (no amount, an account failing the NRB check) stay in
// the source, named by their row; the sound rows around them are moved.
TEST_F(DolaczaniePrzelewow, WierszeBezKwotyLubZlymRachunkiemZostajaINazwane) {
  // Each bad row breaks one rule: a zero amount, a negative one, check digits 74 in place of 73,
  // 25 digits instead of 26, no account at all. The amount 0,01 is the smallest above zero and has
  // to pass.
  struct {
    const char *nazwa, *konto, *kwota;
    bool dolaczony;
  } wiersze[] = {
      {"Dobry", "73109013620000000101234567", "10,00", true},
      {"Zero", "73109013620000000101234567", "0", false},
      {"Ujemny", "73109013620000000101234567", "-5,00", false},
      {"Cyfra", "74109013620000000101234567", "10,00", false},
      {"Krotki", "7310901362000000010123456", "10,00", false},
      {"Pusty", "", "10,00", false},
      {"Drugi", "60 1020 1026 0000 0422 7020 1111", "0,01", true},
  };
  for (const auto& w : wiersze) {
    zrodlo.append();
    zrodlo.fieldByName("NAZWA1").setAsString(w.nazwa);
    zrodlo.fieldByName("KONTO").setAsString(w.konto);
    zrodlo.fieldByName("ZAPLATA0").setAsCurrency(zl(w.kwota));
    zrodlo.post();
  }
  prz.open();
  const std::string komunikat = dolaczPoleceniaPrzelewu(prz, zrodlo);
  // Row numbers are places in the source as it was before the run, moved rows included: Dobry is
  // row 1, so Zero is named as 2 and Cyfra as 4 even though Dobry has gone.
  EXPECT_NE(komunikat.find("wiersz 2 (Zero): kwota przelewu nie jest większa od zera"),
            std::string::npos)
      << komunikat;
  EXPECT_NE(komunikat.find("wiersz 4 (Cyfra): rachunek odbiorcy"), std::string::npos) << komunikat;
  // Both lists are read in table order, so they also prove that moved and kept rows stay in the
  // order of entry.
  std::vector<std::string> dolaczone, pozostale;
  for (prz.first(); !prz.eof(); prz.next())
    dolaczone.push_back(prz.fieldByName("NAZWA1").asString());
  for (zrodlo.first(); !zrodlo.eof(); zrodlo.next())
    pozostale.push_back(zrodlo.fieldByName("NAZWA1").asString());
  EXPECT_EQ(dolaczone, (std::vector<std::string>{"Dobry", "Drugi"}));
  EXPECT_EQ(pozostale, (std::vector<std::string>{"Zero", "Ujemny", "Cyfra", "Krotki", "Pusty"}));
  for (const char* n : {"3 (Ujemny)", "5 (Krotki)", "6 (Pusty)"})
    EXPECT_NE(komunikat.find(std::string("wiersz ") + n), std::string::npos) << n;
}

// An account in IBAN form: its prefix "PL" is taken off before the NRB check and the split,
// so the order has the whole recipient account; another country's prefix is refused by name.
TEST_F(DolaczaniePrzelewow, RachunekWPostaciIban) {
  // The first three rows are one account with its prefix joined, spaced and in lower case, so they
  // must all give 61, 10901014 and 0000071219812874.
  struct {
    const char *nazwa, *konto;
  } wiersze[] = {
      {"Iban", "PL61109010140000071219812874"},
      {"Odstepy", "PL61 1090 1014 0000 0712 1981 2874"},
      {"Male", "pl61109010140000071219812874"},
      {"Niemiecki", "DE89370400440532013000"},
  };
  for (const auto& w : wiersze) {
    zrodlo.append();
    zrodlo.fieldByName("NAZWA1").setAsString(w.nazwa);
    zrodlo.fieldByName("KONTO").setAsString(w.konto);
    zrodlo.fieldByName("ZAPLATA0").setAsCurrency(zl("10,00"));
    zrodlo.post();
  }
  prz.open();
  // The whole message is compared, so its heading, the row number and the country code are all
  // fixed here.
  EXPECT_EQ(dolaczPoleceniaPrzelewu(prz, zrodlo),
            "Nie dołączono poleceń przelewu z pliku  przelewy.dbf  (pozostały w nim do "
            "poprawienia):\nwiersz 4 (Niemiecki): rachunek odbiorcy ma prefiks kraju \"DE\" "
            "(przyjmowane są tylko rachunki krajowe NRB)");
  ASSERT_EQ(prz.recordCount(), 3);
  for (prz.first(); !prz.eof(); prz.next()) {
    SCOPED_TRACE(prz.fieldByName("NAZWA1").asString());
    EXPECT_EQ(prz.fieldByName("KONTO_2").asString(), "61");
    EXPECT_EQ(prz.fieldByName("KONTO_8").asString(), "10901014");
    EXPECT_EQ(prz.fieldByName("KONTO").asString(), "0000071219812874");
  }
  EXPECT_EQ(zrodlo.recordCount(), 1);
}

// Holds the payroll lists, the contract bills, the people and the table that gathers the
// transfers. People 1 and 2 carry the "X" in BIORKONTO3 that lets their pay go by transfer and
// person 3 does not, so a test can show a row dropped for its person alone.
class ZbieraniePlac : public ::testing::Test {
 protected:
  Tabele t;
  db::Table lista{"bListaPlac"}, umowy{"bZlecenie"}, biorca{"bBiorca"}, lp{"bLpPrzelew"};
  void SetUp() override {
    t.w({&lista, &umowy, &biorca, &lp});
    utworzListePlac(lista, "LPMC2011.dBF");
    utworzUmowy(umowy, "UMMC2011.dBF");
    utworzBiorcow(biorca);
    lp.setTableName("LPRZELEW.dBF");
    utworzLpPrzelew(lp);
    // This index puts the gathered rows in surname order, so Bąk comes before Nowak although Nowak
    // was entered first.
    lp.setIndexName("INAZWISKO");
    for (db::Table* x : {&lista, &umowy, &biorca, &lp}) x->open();
    osoba(1, "Nowak", "X");
    osoba(2, "Bąk", "X");
    osoba(3, "Kasowy", "_");  // paid in cash
  }
  void osoba(int nr, const char* nazwisko, const char* znak) {
    biorca.append();
    biorca.fieldByName("NRPRACOWNI").setAsInteger(nr);
    biorca.fieldByName("NAZWISKO").setAsString(nazwisko);
    biorca.fieldByName("PIERWSZEIM").setAsString("Jan");
    biorca.fieldByName("BIORMIEJSC").setAsString("Łódź");
    biorca.fieldByName("BIORKONTO1").setAsString("10901362");
    biorca.fieldByName("BIORKONTO3").setAsString(znak);
    biorca.post();
  }
  // Adds one row to either source table; the mark and the contract number are set only where the
  // table has BIORKONTO3. bank goes to WYPLA002M4 and gotowka to WYPLA001M4. The period is always
  // 05/2011, whatever the payout date, so a row dated in April or June can be left out only for
  // its date.
  void wiersz(db::Table& z, const char* typ, int nr, core::Date data, const char* bank,
              const char* gotowka = "0", const char* znak = "") {
    z.append();
    z.fieldByName("LPTYPLISTY").setAsString(typ);
    z.fieldByName("NRPRACOWNI").setAsInteger(nr);
    z.fieldByName("DATAWYPLA").setAsDate(data);
    z.fieldByName("LPROK").setAsString("2011");
    z.fieldByName("LPMIESIAC").setAsString("05");
    z.fieldByName("WYPLA002M4").setAsCurrency(zl(bank));
    z.fieldByName("WYPLA001M4").setAsCurrency(zl(gotowka));
    if (z.fieldExists("BIORKONTO3")) {
      z.fieldByName("BIORKONTO3").setAsString(znak);
      z.fieldByName("UMNRUMOWY").setAsInteger(12);
      z.fieldByName("UMNRUMOPIS").setAsString("/UZ/2011");
    }
    z.post();
  }
  // Reads lp from first to last in the order of its index and leaves the cursor at the end.
  // Amounts come as asString gives them, without padding: "200,5".
  std::vector<std::string> zebrane() {
    std::vector<std::string> w;
    for (lp.first(); !lp.eof(); lp.next())
      w.push_back(lp.fieldByName("NAZWISKO").asString() + " " +
                  lp.fieldByName("LPTYPLISTY").asString() + " " +
                  lp.fieldByName("LPNRRECZNY").asString() + " " +
                  lp.fieldByName("WYPLA002M4").asString());
    return w;
  }
};

// Both ends of the date range count. Each row that is left out fails on one point only, so a
// failure here tells which condition was lost. The reference joins month, year and row type:
// 05/2011/LP.
TEST_F(ZbieraniePlac, ListyPlacWZakresieDatWyplaty) {
  wiersz(lista, "LP", 1, dzien(2011, 5, 1), "1000");    // first day: taken
  wiersz(lista, "LP", 2, dzien(2011, 5, 31), "200,5");  // last day: taken
  wiersz(lista, "LP", 1, dzien(2011, 4, 30), "300");    // a day before
  wiersz(lista, "LP", 1, dzien(2011, 6, 1), "300");     // a day after
  wiersz(lista, "LP", 1, dzien(2011, 5, 10), "0");      // no bank part
  wiersz(lista, "LP", 3, dzien(2011, 5, 10), "400");    // person without the mark
  wiersz(lista, "LP", 9, dzien(2011, 5, 10), "400");    // person missing
  wiersz(lista, "LD", 1, dzien(2011, 5, 10), "50");
  wiersz(lista, "LS", 1, dzien(2011, 5, 11), "60");
  wiersz(lista, "LR", 1, dzien(2011, 5, 11), "70");
  const auto wynik = wypelnijBazeInformacjamiOPrzelewach(lista, biorca, lp, "LP", dzien(2011, 5, 1),
                                                         dzien(2011, 5, 31));
  // The row of person 9, who is not in biorca, is passed over without an entry in bledy.
  EXPECT_EQ(wynik.dopisane, 2);
  EXPECT_TRUE(wynik.bledy.empty());
  // In surname order.
  EXPECT_EQ(zebrane(),
            (std::vector<std::string>{"Bąk LP 05/2011/LP 200,5", "Nowak LP 05/2011/LP 1000"}));
  // This run adds to the rows already gathered instead of replacing them: 2 + 2 = 4, and the sum
  // is 1000 + 200,50 + 50 + 60 = 1310,50.
  wypelnijBazeInformacjamiOPrzelewach(lista, biorca, lp, "LD", dzien(2011, 5, 1),
                                      dzien(2011, 5, 31));
  EXPECT_EQ(lp.recordCount(), 4);  // LD and LS, not LR
  EXPECT_EQ(sumaKwotNaPrzelewach(lp), zl("1310,50"));
  lp.fieldByName("NAZWISKO");  // the cursor is still on a row
  EXPECT_FALSE(lp.eof());
}

// For bills the mark is needed both on the bill and on the person, and the whole amount goes to
// the bank, cash part included: 100 + 20 = 120 and 0 + 800 = 800. Asking for "UZ" also takes "R1".
// The reference is the contract number followed by its description, 12 and /UZ/2011.
TEST_F(ZbieraniePlac, RachunkiUmowZeZnakiemPrzelewu) {
  wiersz(umowy, "R1", 1, dzien(2011, 5, 20), "0", "800", "X");  // any amount, both parts
  wiersz(umowy, "UZ", 2, dzien(2011, 5, 21), "100", "20", "X");
  wiersz(umowy, "UZ", 2, dzien(2011, 5, 21), "100", "20", "_");  // bill paid in cash
  wiersz(umowy, "R2", 2, dzien(2011, 5, 21), "100", "20", "X");  // another contract kind
  wiersz(umowy, "R1", 3, dzien(2011, 5, 21), "100", "20", "X");  // person without the mark
  wypelnijBazeInformacjamiOPrzelewach(umowy, biorca, lp, "UZ", dzien(2011, 5, 1),
                                      dzien(2011, 5, 31));
  EXPECT_EQ(zebrane(),
            (std::vector<std::string>{"Bąk UZ 12/UZ/2011 120", "Nowak R1 12/UZ/2011 800"}));
  // Row types expected for a requested kind. The vectors are compared in order, so the requested
  // kind has to come first.
  const std::pair<const char*, std::vector<std::string>> rodzaje[] = {
      {"UB", {"UB", "R6", "UC", "R7"}}, {"LD", {"LD", "LS"}}, {"UN", {"UN", "R5"}}};
  for (const auto& [rodzaj, typy] : rodzaje) EXPECT_EQ(rodzajeWierszyPrzelewow(rodzaj), typy);
}

// The contribution of a month comes from the latest row in force on its fifth day. The row from 6
// February is one day late for February, which keeps 200, and counts for March with 300. Before
// the first row the result is zero.
TEST(SkladkaWlasciciela, WierszObowiazujacyWDniuPiatym) {
  Tabele t;
  db::Table u{"bUbDzialalnosc"};
  t.w({&u});
  u.setTableName("UBDZIAL.dBF");
  utworzDzialalnoscUb(u, false);
  u.open();
  const std::pair<core::Date, const char*> wiersze[] = {
      {dzien(2013, 1, 1), "100"}, {dzien(2013, 2, 1), "200"}, {dzien(2013, 2, 6), "300"}};
  for (const auto& [od, kwota] : wiersze) {
    u.append();
    u.fieldByName("DATAODDNIA").setAsDate(od);
    u.fieldByName("SPOLECZNE").setAsCurrency(zl(kwota));
    u.fieldByName("ZDRDLAZUS").setAsCurrency(zl("7"));
    u.post();
  }
  // fundusz picks the column: 1 reads SPOLECZNE, 2 reads ZDRDLAZUS and 0 gives zero.
  struct {
    const char *rok, *miesiac;
    int fundusz;
    const char* kwota;
  } przypadki[] = {
      {"2013", "01", 1, "100"}, {"2013", "02", 1, "200"}, {"2013", "03", 1, "300"},
      {"2013", "02", 2, "7"},   {"2013", "02", 0, "0"},   {"2012", "12", 1, "0"},  // none yet
      {"rok", "02", 1, "200"},  // falls back to the working period February 2013
  };
  for (const auto& p : przypadki)
    EXPECT_EQ(skladkaWlasciciela(u, p.rok, p.miesiac, p.fundusz, core::Period::month(2013, 2)),
              zl(p.kwota))
        << p.rok << "-" << p.miesiac << " " << p.fundusz;
  // The fund is the 11th character once the outer blanks are taken off: 0000261395, then 2. Ten
  // characters have none, hence 0.
  EXPECT_EQ(funduszPolecenia(" 0000261395200000 "), 2);
  EXPECT_EQ(funduszPolecenia("0000261395"), 0);
}

TEST(PolecenieKontrahenta, PowtorzeniePodzialNazwyIPozycje) {
  Tabele t;
  db::Table prz{"bPrzelewy"}, kontrahent{"bKontrahent"};
  t.w({&prz, &kontrahent});
  utworzDokumentyPlatnosci(prz, "PRZ2011.dBF");
  kontrahent.setTableName("KONTRAH.dBF");
  utworzKontrahentow(kontrahent);
  prz.open();
  kontrahent.open();
  kontrahent.append();
  kontrahent.fieldByName("NRKONTRAH").setAsInteger(5);
  // The two name fields are treated as one text and split again between words: "Sp." from the end
  // of NAZWA1 comes back together with "z o.o." in DLUZNIK2, and the three blanks at the split
  // vanish.
  kontrahent.fieldByName("NAZWA1").setAsString("Przedsiębiorstwo Handlowe   Wielka Sp.");
  kontrahent.fieldByName("NAZWA2").setAsString(" z o.o.");
  kontrahent.post();

  prz.append();
  prz.fieldByName("REJESTR_SZ").setAsString("K");
  prz.fieldByName("WYSTAWIONO").setAsDate(dzien(2011, 6, 3));
  prz.fieldByName("TYP_DOWODU").setAsString("PKO");
  prz.fieldByName("ZAPLATA1").setAsCurrency(zl("10"));
  prz.fieldByName("ZAPLATA4").setAsCurrency(zl("2,5"));
  // The new record is still being edited here: both routines write into its fields, and the post
  // comes only after them.
  kontrahentDoPolecenia(prz, kontrahent, false);
  obliczPoleceniePrzelewu(prz);
  EXPECT_EQ(prz.fieldByName("DLUZNIK1").asString(), "Przedsiębiorstwo Handlowe");
  EXPECT_EQ(prz.fieldByName("DLUZNIK2").asString(), "Wielka Sp. z o.o.");
  // The total is the sum of the slots filled above, 10 + 2,5.
  EXPECT_EQ(prz.fieldByName("ZAPLATA0").asCurrency(), zl("12,5"));  // "K" keeps its slots
  prz.post();

  // Works on the current record, the one just posted, and adds the copy as a new one. The date and
  // the names are carried over, but the document type is emptied.
  powtorzPolecenie(prz);
  EXPECT_EQ(prz.recordCount(), 2);
  prz.last();
  EXPECT_EQ(prz.fieldByName("TYP_DOWODU").asString(), "");
  EXPECT_EQ(prz.fieldByName("WYSTAWIONO").asDate(), dzien(2011, 6, 3));
  EXPECT_EQ(prz.fieldByName("DLUZNIK2").asString(), "Wielka Sp. z o.o.");

  // "P": a counterparty picked clears the slots and the total.
  prz.edit();
  kontrahentDoPolecenia(prz, kontrahent, true);
  EXPECT_EQ(prz.fieldByName("ZAPLATA0").asCurrency(), core::Currency());
  EXPECT_EQ(prz.fieldByName("ZAPLATA1").asCurrency(), core::Currency());
  EXPECT_EQ(prz.fieldByName("NRKONTRAH").asInteger(), 5);
  // Drops the edit, so the cleared amounts are not written to the table.
  prz.cancel();
  // true selects "Z" and false "S". A counterparty number of 0 still goes into the filter as a
  // value; it does not lift the condition.
  EXPECT_EQ(filtrRozrachunkowPolecenia(true, 0), "REJESTR_SZ='Z' and NRKONTRAH=0");
  EXPECT_EQ(filtrRozrachunkowPolecenia(false, 17), "REJESTR_SZ='S' and NRKONTRAH=17");
}

}  // namespace

}  // namespace polecenia_przelewu_test
