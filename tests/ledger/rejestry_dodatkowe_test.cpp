// The additional registers' routines: the margin documents moved into the ledger, the goods
// items' checks and filters, the margin rates of a period, the margin printout's totals, the
// flat-rate look-ups and the per-diem lump sums.
#include <gtest/gtest.h>

#include <tuple>

#include "ledger/diety.h"
#include "ledger/marza.h"
#include "ledger/rM_Wydruk.h"
#include "ledger/rP_Wydruk.h"
#include "ledger/ryczalt.h"
#include "tabele_ksiegi.h"

namespace rejestry_dodatkowe_test {

namespace {

using ksiega_test::zl;

// One margin document as text. `sz` is "Z" for a purchase and "S" for a sale, `kp` chooses the
// ledger column, and `rodzaj` is "H" for trade or "K" for consignment. The zero defaults serve
// documents without a 23 % amount or a purchase value.
struct DokumentMarzy {
  const char* sz;
  const char* kp;
  const char* rodzaj;
  const char* brutto;
  const char* n23 = "0";
  const char* v23 = "0";
  const char* nbr = "0";
};

// Holds the ledger tables and a margin register in the same folder. `t` is declared first because
// the constructor needs its folder.
struct RejestrMarzy : ::testing::Test {
  ksiega_test::TabeleKsiegi t;
  db::Table bMarzaRejestr{"bMarzaRejestr"};
  // Raised before use, so the first document added gets 501; the tests rely on these numbers.
  int numer = 500;
  RejestrMarzy() {
    utworzMarzaRejestr(bMarzaRejestr, t.folder, "MARZAREJ.dBF");
    bMarzaRejestr.open();
  }
  // Symbol and dates are the same for the documents added here, so differences in the results come
  // from `d` and the running number.
  void dodaj(const DokumentMarzy& d) {
    db::Table& r = bMarzaRejestr;
    r.append();
    r.fieldByName("SYSTEM_NR").setAsInteger(++numer);
    r.fieldByName("INDEXMARZA").setAsString("A1");
    r.fieldByName("REJESTR_TN").setAsString("A");
    r.fieldByName("REJESTR_SZ").setAsString(d.sz);
    r.fieldByName("REJESTR_KP").setAsString(d.kp);
    r.fieldByName("RODZ_MARZA").setAsString(d.rodzaj);
    r.fieldByName("NR_FAKTURY").setAsString("D " + std::to_string(numer));
    // The posting date is a day after the issue date, so the checks can tell which of the two was
    // copied to a field of the month row.
    r.fieldByName("KSIEGOWANO").setAsString("14-02-2012");
    r.fieldByName("WYSTAWIONO").setAsString("13-02-2012");
    r.fieldByName("KWOTAMARZA").setAsCurrency(zl(d.brutto));
    r.fieldByName("KWOTA_N22").setAsCurrency(zl(d.n23));
    r.fieldByName("KWOTA_V22").setAsCurrency(zl(d.v23));
    r.fieldByName("KWOTA_NBR").setAsCurrency(zl(d.nbr));
    r.post();
  }
  // Besides answering, it leaves the month table on the row it found, and `kolumna` reads from
  // there. After false the table stands at its end.
  bool wiersz(long long nr) {
    for (t.bMiesiac.first(); !t.bMiesiac.eof(); t.bMiesiac.next())
      if (t.bMiesiac.fieldByName("SYSTEM_NR").asInteger() == nr) return true;
    return false;
  }
  // Reads the current row of the month, so a successful `wiersz` has to come first.
  core::Currency kolumna(const char* pole) { return t.bMiesiac.fieldByName(pole).asCurrency(); }
};

// Six documents go in and five come out: the consignment purchase 504 stays out of the ledger.
TEST_F(RejestrMarzy, DokumentyDoKsiegiWedlugRodzajuIRubryki) {
  dodaj({"Z", "2", "H", "600", "0", "0", "600"});             // 501 purchase of goods
  dodaj({"Z", "3", "H", "400", "0", "0", "400"});             // 502 incidental cost
  dodaj({"Z", "4", "H", "50", "0", "0", "50"});               // 503 other expense
  dodaj({"Z", "_", "K", "900", "0", "0", "900"});             // 504 consignment purchase
  dodaj({"S", "0", "H", "1230", "186,99", "43,01", "1000"});  // 505 trade sale
  dodaj({"S", "1", "K", "1500", "487,8", "112,2", "900"});    // 506 consignment sale
  EXPECT_EQ(przeniesDokumentyMarzy(bMarzaRejestr, t.bMiesiac, t.bRok), 5);
  // A second run over the same register moves nothing, so repeating the command does not double
  // the amounts.
  EXPECT_EQ(przeniesDokumentyMarzy(bMarzaRejestr, t.bMiesiac, t.bRok), 0);  // the guard
  EXPECT_FALSE(wiersz(504));

  // The expected month row; `kolumna` names the ledger column and `kwota` is the amount in it,
  // followed by the net, tax and gross totals.
  struct Oczekiwany {
    long long nr;
    const char *sz, *kp, *typ, *kolumna, *kwota, *nett, *vatt, *brut;
  };
  // The purchases carry only a ledger amount and lose their "Z", with the VAT totals at zero. Sale
  // 505 books 1230 - 43,01 = 1186,99, that is the 1000 of purchases plus 186,99 net margin. Sale
  // 506 books its margin alone: 1500 - 900 = 600 gross, split into 487,8 and 112,2.
  const Oczekiwany oczekiwane[] = {
      {501, "_", "K", "", "ZAKUP1", "600", "0", "0", "0"},
      {502, "_", "K", "", "ZAKUP2", "400", "0", "0", "0"},
      {503, "_", "K", "", "WYDATKI3", "50", "0", "0", "0"},
      {505, "S", "K", "V", "PRZYCHOD1", "1186,99", "1186,99", "43,01", "1230"},
      {506, "S", "K", "V", "PRZYCHOD2", "487,8", "487,8", "112,2", "600"},
  };
  for (const auto& o : oczekiwane) {
    SCOPED_TRACE(o.nr);
    // Asserted because it also places the table on the row that the checks below read.
    ASSERT_TRUE(wiersz(o.nr));
    EXPECT_EQ(t.bMiesiac.fieldByName("REJESTR_SZ").asString(), o.sz);
    EXPECT_EQ(t.bMiesiac.fieldByName("REJESTR_KP").asString(), o.kp);
    EXPECT_EQ(t.bMiesiac.fieldByName("TYPFAKTURY").asString(), o.typ);
    EXPECT_EQ(t.bMiesiac.fieldByName("NR_WLASNY").asString(), "Symbol A1");
    EXPECT_EQ(t.bMiesiac.fieldByName("KSIEGOWANO").asString(), "14-02-2012");  // kept
    EXPECT_EQ(kolumna(o.kolumna), zl(o.kwota));
    EXPECT_EQ(kolumna("KWOTA_NETT"), zl(o.nett));
    EXPECT_EQ(kolumna("KWOTA_VATT"), zl(o.vatt));
    EXPECT_EQ(kolumna("KWOTA_BRUT"), zl(o.brut));
    EXPECT_EQ(t.bMiesiac.fieldByName("SYSTEM_KPR").asInteger(), 0);
  }
  ASSERT_TRUE(wiersz(506));
  EXPECT_TRUE(kolumna("KWOTA_NBR").isZero());  // a consignment sale: the margin only
  ASSERT_TRUE(wiersz(505));
  // The sale date is taken from the issue date, the 13th, and not from the posting date, the 14th.
  EXPECT_EQ(t.bMiesiac.fieldByName("SPRZEDANO").asString(), "13-02-2012");

  // The year row of the working month takes the ledger columns.
  EXPECT_EQ(t.rok("ZAKUP1"), zl("600"));
  EXPECT_EQ(t.rok("ZAKUP2"), zl("400"));
  EXPECT_EQ(t.rok("WYDATKI3"), zl("50"));
  EXPECT_EQ(t.rok("PRZYCHOD1"), zl("1186,99"));
  EXPECT_EQ(t.rok("PRZYCHOD2"), zl("487,8"));
}

// The year row held by another workstation past the bounded wait: the document goes into
// neither the month nor the year row, and a later transfer writes it whole.
TEST_F(RejestrMarzy, ZajetyWierszRokuNieZostawiaWierszaMiesiaca) {
  dodaj({"Z", "2", "H", "600", "0", "0", "600"});  // 501
  // A second table object on the same file plays the other workstation.
  db::Table innyRok("innyRok");
  innyRok.setFolder(t.folder);
  innyRok.setTableName("ROK2012.dBF");
  innyRok.open();
  // Moves from the first row to the third, the row of the working month, which the transfer has to
  // update.
  innyRok.moveBy(2);
  // Edit holds the row until the cancel below, so the transfer meets a locked row for its whole
  // wait.
  innyRok.edit();
  std::vector<std::string> bledy;
  // With the error list passed in, a failed document is reported there and not counted, hence 0
  // moved and one message, which names the year table.
  EXPECT_EQ(przeniesDokumentyMarzy(bMarzaRejestr, t.bMiesiac, t.bRok, &bledy), 0);
  innyRok.cancel();
  innyRok.close();
  ASSERT_EQ(bledy.size(), 1u);
  EXPECT_NE(bledy[0].find("ROK2012"), std::string::npos) << bledy[0];
  EXPECT_FALSE(wiersz(501));
  // Read again from the file, so that the zero is the stored value and not what the table object
  // still held from its own attempt.
  t.bRok.refresh();
  EXPECT_TRUE(t.rok("ZAKUP1").isZero());
  // The failed attempt must not leave the document marked as moved, otherwise this run would pass
  // it over and return 0.
  EXPECT_EQ(przeniesDokumentyMarzy(bMarzaRejestr, t.bMiesiac, t.bRok), 1);
  EXPECT_TRUE(wiersz(501));
  EXPECT_EQ(t.rok("ZAKUP1"), zl("600"));
}

// A purchase without a ledger column is still moved and counted. Its row gets "_" in REJESTR_KP,
// and neither the month nor the year row receives an amount in the three purchase columns.
TEST_F(RejestrMarzy, ZakupBezRubrykiKsiegiNieDajeKwoty) {
  dodaj({"Z", "", "H", "300", "0", "0", "300"});  // 501: no ledger column chosen
  EXPECT_EQ(przeniesDokumentyMarzy(bMarzaRejestr, t.bMiesiac, t.bRok), 1);
  ASSERT_TRUE(wiersz(501));
  EXPECT_EQ(t.bMiesiac.fieldByName("REJESTR_KP").asString(), "_");
  for (const char* pole : {"ZAKUP1", "ZAKUP2", "WYDATKI3"}) {
    SCOPED_TRACE(pole);
    EXPECT_TRUE(kolumna(pole).isZero());
    EXPECT_TRUE(t.rok(pole).isZero());
  }
}

TEST_F(RejestrMarzy, MarzaWierszaSprzedazyIZakupu) {
  // Labels by rate slot: "23%" stands first and belongs to KWOTA_N22 and KWOTA_V22. The blank
  // entry keeps the place of an unused slot, so that "0%K" stays fifth.
  const std::array<std::string, 5> etykiety = {"23%", "8%", "5%", " ", "0%K"};
  db::Table& r = bMarzaRejestr;
  r.append();
  r.fieldByName("REJESTR_SZ").setAsString("S");
  r.fieldByName("KWOTAMARZA").setAsCurrency(zl("1230"));
  r.fieldByName("VATSYMBOL").setAsString("23%");
  r.fieldByName("VATSTAWKA").setAsFloat(23);
  r.fieldByName("KWOTA_N7").setAsCurrency(zl("5"));  // emptied by the computation
  // For a sale the second argument is the value of the purchases: 1230 - 1000 = 230, of which
  // 186,99 is net and 43,01 tax. The purchases themselves go into KWOTA_NBR.
  policzMarzeWiersza(r, zl("1000"), etykiety);
  EXPECT_EQ(r.fieldByName("KWOTA_N22").asCurrency(), zl("186,99"));
  EXPECT_EQ(r.fieldByName("KWOTA_V22").asCurrency(), zl("43,01"));
  EXPECT_TRUE(r.fieldByName("KWOTA_N7").asCurrency().isZero());
  EXPECT_EQ(r.fieldByName("KWOTA_NBR").asCurrency(), zl("1000"));
  // The same row turned into a purchase: the 1000 passed in is ignored and KWOTA_NBR takes the
  // row's own gross, 250.
  r.fieldByName("REJESTR_SZ").setAsString("Z");
  r.fieldByName("KWOTAMARZA").setAsCurrency(zl("250"));
  policzMarzeWiersza(r, zl("1000"), etykiety);
  EXPECT_EQ(r.fieldByName("KWOTA_NBR").asCurrency(), zl("250"));
  // The row served the computation only and is dropped without being posted.
  r.cancel();
}

TEST(TowaryMarzy, SymbolFiltryIDokumenty) {
  fixtures::TempFolder katalog("towary-marzy");
  db::Table towary("bMarzaTabela"), rejestr("bMarzaRejestr");
  utworzMarzaTabele(towary, katalog.path() + "/", "MARZATAB.dBF");
  utworzMarzaRejestr(rejestr, katalog.path() + "/", "MARZAREJ.dBF");
  towary.open();
  rejestr.open();
  for (const char* s : {"AB", "K1"}) {
    towary.append();
    towary.fieldByName("INDEXMARZA").setAsString(s);
    towary.fieldByName("OPIS_MARZA").setAsString(std::string("Towar ") + s);
    towary.post();
  }
  // Blanks around a symbol do not make it different, so "AB " and " K1" count as taken, and a
  // symbol that is blank or empty is refused whatever the table holds.
  const std::pair<const char*, bool> symbole[] = {
      {"AB ", false}, {" K1", false}, {"   ", false}, {"", false}, {"AC", true}};
  for (auto [symbol, wolny] : symbole)
    EXPECT_EQ(symbolTowaruMarzyWolny(towary, symbol), wolny) << "'" << symbol << "'";

  // Only K1 gets a document, so the two checks below cover both answers.
  rejestr.append();
  rejestr.fieldByName("INDEXMARZA").setAsString("K1");
  rejestr.post();
  EXPECT_TRUE(towarMaDokumentyMarzy(rejestr, "K1"));
  EXPECT_FALSE(towarMaDokumentyMarzy(rejestr, "AB"));

  // The first argument limits the list to unsettled items, the second to marked ones. With both,
  // the conditions are bracketed and joined with "and"; with neither, the filter is empty.
  EXPECT_EQ(filtrTowarowMarzy(true, false), "STATUS='N'");
  EXPECT_EQ(filtrTowarowMarzy(false, false), "");
  EXPECT_EQ(filtrTowarowMarzy(true, true), "(ZNAKWYBORU='?') and (STATUS='N')");
  EXPECT_EQ(filtrTowarowMarzy(false, true), "ZNAKWYBORU='?'");
  // The search text is in lower case while the table has "K1" and "Towar K1", so the match ignores
  // case. It marks the hits with the same "?" that the filter above selects, and AB stays
  // unmarked.
  zaznaczTowaryMarzy(towary, "k1");
  towary.first();
  EXPECT_EQ(towary.fieldByName("ZNAKWYBORU").asString(), "");
  towary.next();
  EXPECT_EQ(towary.fieldByName("ZNAKWYBORU").asString(), "?");
}

TEST(StawkiMarzy, ZestawOkresuIWlaczoneStawki) {
  ksiega_test::TabeleKsiegi t;
  db::Table& k = t.bKonfig;
  k.open();
  k.edit();
  // From this date the new set of rates applies; the two periods below lie on either side of it.
  k.fieldByName("DATANOWE_1").setAsDate(core::Date::fromYmd(2011, 1, 1));
  k.fieldByName("TAKNIE12").setAsBoolean(true);  // the first additional rate in use
  k.post();
  const StawkiMarzy przed = stawkiMarzy(k, core::Period::month(2010, 12));
  EXPECT_EQ(przed.symbole, (std::vector<std::string>{"22%", "7%", "3%", "0%K"}));
  EXPECT_EQ(przed.stawki, (std::vector<double>{22, 7, 3, 0}));
  // January 2011 begins on the very day of the change and already gets the new rates, so the
  // boundary is inclusive.
  const StawkiMarzy od = stawkiMarzy(k, core::Period::month(2011, 1));
  EXPECT_EQ(od.symbole, (std::vector<std::string>{"23%", "8%", "5%", "0%K"}));
  EXPECT_EQ(od.stawki, (std::vector<double>{23, 8, 5, 0}));
  // The labels keep a place for each slot, so "0%K" has index 4 here, while in `symbole`, which
  // leaves out the unused slot, it has index 3.
  EXPECT_EQ(od.etykiety[4], "0%K");
  EXPECT_EQ(od.etykietaNiePodlega, "NIE");
}

// The same register printed under different captions gives different totals. Under " Rejestr ..."
// purchases count as negative and sales as positive; under " ZAKUPY ..." the amounts are added
// without a sign.
TEST_F(RejestrMarzy, WydrukSumujeNiePodlegajaceZeZnakiemWRejestracji) {
  t.bKonfig.open();
  dodaj({"Z", "2", "H", "600", "0", "0", "600"});
  dodaj({"Z", "2", "H", "400", "0", "0", "400"});
  {
    TMarza_Rejestr_Wydruk w(bMarzaRejestr, t.bKonfig, " Rejestr Vat marża HANDEL ...", "");
    // The total is gathered while the report is prepared, so prepare() comes before it is read.
    w.QuickRep1.prepare();
    EXPECT_EQ(w.niePodlegaZeZnakiem(), zl("-1000"));  // purchases only
  }
  // Its purchase value of 1000 cancels the two purchases: 1000 - 600 - 400 = 0 in the signed
  // total, while the printed column adds up to 600 + 400 + 1000 = 2 000,00.
  dodaj({"S", "0", "H", "1230", "186,99", "43,01", "1000"});
  TMarza_Rejestr_Wydruk rejestracja(bMarzaRejestr, t.bKonfig, " Rejestr Vat marża HANDEL", "");
  const rep::Document d = rejestracja.QuickRep1.prepare();
  EXPECT_TRUE(rejestracja.niePodlegaZeZnakiem().isZero());
  ASSERT_EQ(d.pageCount(), 1);
  EXPECT_FALSE(d.pages[0].findTexts("2 000,00").empty());  // "Razem" of the column
  EXPECT_FALSE(d.pages[0].findTexts("186,99").empty());
  TMarza_Rejestr_Wydruk przegladanie(bMarzaRejestr, t.bKonfig, " ZAKUPY - rejestr Vat marża", "");
  przegladanie.QuickRep1.prepare();
  // The three rows are the same as in the printout before; the caption alone turns the 0 into
  // 2000.
  EXPECT_EQ(przegladanie.niePodlegaZeZnakiem(), zl("2000"));
}

TEST(WydrukPcc, SumyStronyIPrzeniesienie) {
  ksiega_test::TabeleKsiegi t;
  t.bKonfig.open();
  db::Table pcc("bRejPcc");
  utworzRejestrPcc(pcc, t.folder, "RPCC2012.dBF");
  pcc.open();
  // The expected totals are 1234,56 + 15000 + 5000 = 21 234,56 for the amounts and 24,69 + 300 +
  // 25 = 349,69 for the tax.
  for (auto [kwota, stawka, podatek] :
       {std::tuple{"1234,56", 2.0, "24,69"}, {"15000", 2.0, "300"}, {"5000", 0.5, "25"}}) {
    pcc.append();
    pcc.fieldByName("KSIEGOWANO").setAsString("02-03-2012");
    pcc.fieldByName("ZAKUP1").setAsCurrency(zl(kwota));
    pcc.fieldByName("STAWKAPCC").setAsFloat(stawka);
    pcc.fieldByName("KWOTAPCC").setAsCurrency(zl(podatek));
    pcc.post();
  }
  TPodatekCC_Wydruk w(pcc, t.bKonfig, "Rejestr podatku od czynności cywilnoprawnych za MARZEC 2012",
                      "15-03-2012");
  const rep::Document d = w.QuickRep1.prepare();
  ASSERT_EQ(d.pageCount(), 1);
  const rep::Page& s = d.pages[0];
  // With a single page the page total and the grand total are equal, so each sum has to be found
  // twice.
  EXPECT_EQ(s.findTexts("21 234,56").size(), 2u);  // "Suma" and "Razem"
  EXPECT_EQ(s.findTexts("349,69").size(), 2u);
  // The stored rate 0,5 is printed with two decimal places.
  EXPECT_FALSE(s.findTexts("0,50 %").empty());
  EXPECT_FALSE(s.findTexts(" 9 , 10 ").empty());
}

TEST(Ryczalt, StawkiRokuISkladkiSprzedMiesiaca) {
  fixtures::TempFolder katalog("ryczalt");
  db::Table skala("bDochodowy"), skladki("bUbDzialalnosc");
  skala.setFolder(katalog.path() + "/");
  skala.setTableName("podDoch.dbf");
  utworzSkalePodatku(skala, false);
  skala.open();
  // The year "2012 " is written with a trailing blank and must still be found by "2012". RYCZALT1
  // differs between the rows, so it shows which one was read; RYCZALT5 is the same in both.
  for (auto [rok, r1] : {std::pair{"2011", 7.5}, {"2012 ", 8.5}}) {
    skala.append();
    skala.fieldByName("ROK").setAsString(rok);
    skala.fieldByName("RYCZALT1").setAsFloat(r1);
    skala.fieldByName("RYCZALT5").setAsFloat(20);
    skala.post();
  }
  const auto s = stawkiRyczaltu(skala, "2012");
  ASSERT_TRUE(s.has_value());
  EXPECT_EQ((*s)[0], 8.5);
  EXPECT_EQ((*s)[4], 20);
  // A year without a row gives an empty result and not the rates of the nearest year.
  EXPECT_FALSE(stawkiRyczaltu(skala, "2013").has_value());

  skladki.setFolder(katalog.path() + "/");
  skladki.setTableName("UBDZIAL.dBF");
  utworzDzialalnoscUb(skladki, false);
  skladki.open();
  // The health amount is the same in both rows, so the social amount tells which row was chosen.
  for (auto [dzien, spoleczne] : {std::pair{"01-01-2012", "700"}, {"01-03-2012", "716,99"}}) {
    skladki.append();
    skladki.fieldByName("DATAODDNIA").setAsString(dzien);
    skladki.fieldByName("SPOLECZNE").setAsCurrency(zl(spoleczne));
    skladki.fieldByName("ZDROWOTNE").setAsCurrency(zl("232,85"));
    skladki.post();
  }
  // The date asked for is the first day of the month, and a row must start before it, not on it:
  // for 1 March the January row still counts.
  const std::pair<core::Date, const char*> przypadki[] = {
      {core::Date::fromYmd(2012, 3, 1), "700"},     // a row starting on the first day waits
      {core::Date::fromYmd(2012, 4, 1), "716,99"},  // the month after
      {core::Date::fromYmd(2011, 12, 1), "0"},      // no row before: nothing suggested
  };
  for (auto [dzien, spoleczne] : przypadki)
    EXPECT_EQ(skladkiPrzedMiesiacem(skladki, dzien).spoleczne, zl(spoleczne)) << dzien.toString();
}

// The owner's contributions proposed for the flat-rate information follow who he is, as his
// PIT-5 deducts them: the firm's only owner on bases of his own (`InneSklZus` "X") what his own
// DRA declares on them (worked by hand: 3 000,00 at 19,52 + 8 + 2,45 + 1,80 % = 585,60 +
// 240,00 + 73,50 + 54,00 = 953,10; 3 500,00 at the deducted 7,75 % = 271,25), filing health
// only no social contribution; otherwise, and with two owners, the table's row before the month.
TEST(Ryczalt, SkladkiWlascicielaWgJegoKarty) {
  fixtures::TempFolder katalog("ryczalt");
  db::Table skladki("bUbDzialalnosc");
  skladki.setFolder(katalog.path() + "/");
  skladki.setTableName("UBDZIAL.dBF");
  utworzDzialalnoscUb(skladki, false);
  skladki.open();
  // The table row that applies when the owner's own card does not; it starts in January and so
  // lies before the March asked for below.
  skladki.append();
  skladki.fieldByName("DATAODDNIA").setAsString("01-01-2015");
  skladki.fieldByName("SPOLECZNE").setAsCurrency(zl("757,76"));
  skladki.fieldByName("ZDROWOTNE").setAsCurrency(zl("240,60"));
  skladki.post();
  // The bases and rates are the same on each card, so the two flags and the number of cards alone
  // decide the outcome.
  auto karta = [](db::Table& podatnicy, const char* inne, const char* rza) {
    podatnicy.append();
    const std::pair<const char*, const char*> pola[] = {
        {"InneSklZus", inne},   {"CzyJestRza", rza},     {"UbPodstawa", "3000"},
        {"ZdPodstawa", "3500"}, {"Emerytalne", "19.52"}, {"Rentowe", "8"},
        {"Chorobowe", "2.45"},  {"Wypadkowe", "1.80"},   {"Zdrowotne", "7.75"}};
    for (const auto& [pole, wartosc] : pola) podatnicy.fieldByName(pole).setAsString(wartosc);
    podatnicy.post();
  };
  struct Przypadek {
    std::vector<std::pair<const char*, const char*>> karty;  // InneSklZus, CzyJestRza
    const char *spoleczne, *zdrowotne;
  };
  // The two flags act separately. "X" in the first takes the health amount from the owner's own
  // base, 271,25 instead of 240,60, and "X" in the second sets the social amount to 0. Two cards,
  // or none, lead back to the table row whatever the flags say.
  const Przypadek przypadki[] = {
      {{{"X", ""}}, "953,10", "271,25"},
      {{{"X", "X"}}, "0", "271,25"},
      {{{"_", "X"}}, "0", "240,60"},
      {{{"_", ""}}, "757,76", "240,60"},
      {{{"X", ""}, {"X", ""}}, "757,76", "240,60"},
      {{}, "757,76", "240,60"},
  };
  const core::Date marzec = core::Date::fromYmd(2015, 3, 1);
  int n = 0;
  for (const Przypadek& c : przypadki) {
    // Each case its own owners' table.
    db::Table podatnicy("bPodatnik");
    podatnicy.setFolder(katalog.path() + "/");
    // The number in the name gives each case a new file, since a card left from an earlier case
    // would count as a second owner.
    podatnicy.setTableName("PODATNIK" + std::to_string(++n) + ".dBF");
    utworzPodatnika(podatnicy);
    podatnicy.open();
    for (const auto& [inne, rza] : c.karty) karta(podatnicy, inne, rza);
    const SkladkiWlasciciela s = skladkiWlascicielaRyczaltu(skladki, podatnicy, marzec);
    EXPECT_EQ(s.spoleczne, zl(c.spoleczne)) << c.karty.size() << " " << c.spoleczne;
    EXPECT_EQ(s.zdrowotne, zl(c.zdrowotne)) << c.karty.size() << " " << c.spoleczne;
    podatnicy.close();
  }
}

TEST(Diety, RyczaltyZDiety) {
  // The lodging lump sum is one and a half times the allowance, the travel one a fifth of it: 45
  // gives 67,5 and 9. For 23,45 the lodging is 35,175, so the result is not rounded to two places.
  const std::array<const char*, 3> przypadki[] = {
      {"45", "67,5", "9"}, {"23,45", "35,175", "4,69"}, {"0", "0", "0"}};
  for (const auto& [dieta, nocleg, dojazd] : przypadki) {
    const RyczaltyDiety r = ryczaltyDiety(zl(dieta));
    EXPECT_EQ(r.nocleg, zl(nocleg)) << dieta;
    EXPECT_EQ(r.dojazd, zl(dojazd)) << dieta;
  }
}

}  // namespace

}  // namespace rejestry_dodatkowe_test
