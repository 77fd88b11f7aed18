// The yearly depreciation plan, the criteria of the register printouts, the totals by
// classification group and the month's decree list; with the printouts' screenshots.
#include <gtest/gtest.h>

#include <QLabel>

#include "assets/dekrety_amortyzacyjne.h"
#include "assets/harmonogram.h"
#include "assets/operacje_srodka.h"
#include "assets/plan_amortyzacji.h"
#include "assets/tE_dEwid.h"
#include "assets/tSqlMenu.h"
#include "assets/wydruki_srodkow.h"
#include "data/GBazy.h"
#include "data/GBazySro.h"
#include "platform/core/text.h"
#include "platform/dbase/table.h"
#include "platform/forms/screenshot.h"
#include "platform/reports/render.h"
#include "platform/reports/text_extents.h"
#include "zrzuty_srodkow.h"

namespace plan_test {

namespace {

using core::Currency;

// Parses the amount from text, so expected sums are exact decimals and never pass through a
// double. Whole amounts and the decimal comma both occur: "6000", "888888888,88".
Currency zl(const char* t) {
  return Currency::parse(t);
}

// Builds one row of an asset's history. The zm arguments are the changes the row brings, the akt
// arguments the state recorded with it; a liquidation row below changes the value by -1000 yet
// still carries 1000 as its aktWartosc. Most rows need neither a rate nor a zmU0 part, so both
// default to zero.
OperacjaPlanu op(const char* rok, const char* miesiac, const char* status, const char* zmW,
                 const char* zmU, const char* aktW, const char* aktU, double stawka = 0,
                 const char* zmU0 = "0") {
  OperacjaPlanu o;
  o.rok = rok;
  o.miesiac = miesiac;
  o.status = status;
  o.zmWartosc = zl(zmW);
  o.zmUmorzen = zl(zmU);
  o.zmUmorzen0 = zl(zmU0);
  o.aktWartosc = zl(aktW);
  o.aktUmorzen = zl(aktU);
  o.stawka = stawka;
  return o;
}

// The figures a case expects from policzPlan, kept as text and parsed in the loop. An empty
// rokPlan stands for an asset with no plan in the year, and then the amounts beside it are zero
// too.
struct Oczekiwany {
  const char* rokPlan;
  const char *bo, *kor, *bz, *boU, *korU, *rokU, *bzU;
  double warKorekty;
};

// An improvement of December raises the value of that year (art. 22g ust. 17): the year's
// plan closes with it and the next year opens with it; the write-offs on it start in January.
TEST(PlanAmortyzacji, UlepszenieGrudniaWRokuUlepszenia) {
  SrodekTrwaly s;
  s.systemSro = 1;
  s.nazwaSro = "Frezarka FU-2";
  s.datPrzyjec = core::Date::fromYmd(2016, 1, 10);
  s.metodaAmo = "L";
  s.stawkaAmo = s.stawkaKst = 10;
  s.wartoscAmo = zl("48000");
  // The opening row has to be in the list before naliczRaty runs, because the instalments are
  // worked out from the asset together with its rows so far.
  OperacjaSrodka otwarcie;
  otwarcie.rekord = 1;
  otwarcie.dataOperac = s.datPrzyjec;
  otwarcie.miesiacSro = "01";
  otwarcie.rokSro = "2016";
  otwarcie.status = "Z";
  otwarcie.zmWartosc = otwarcie.aktWartosc = s.wartoscAmo;
  std::vector<OperacjaSrodka> wiersze = {otwarcie};
  auto raty = naliczRaty(s, wiersze);
  // naliczRaty returns the instalments apart from the rows, so the test appends them itself. The
  // correction that follows then works on the full history.
  wiersze.insert(wiersze.end(), raty.begin(), raty.end());
  ASSERT_EQ(
      korektaWartosci(s, {core::Date::fromYmd(2016, 12, 15), "FV/12", zl("6000"), {}}, wiersze),
      SkutekZmiany::Zapisano);
  // The plan's rows are copied only after the correction has been made, since the expected 54
  // 000,00 includes its 6 000,00. A copy taken earlier would leave the plan at 48 000,00.
  std::vector<OperacjaPlanu> operacje;
  for (const auto& w : wiersze) {
    OperacjaPlanu o;
    o.rok = w.rokSro;
    o.miesiac = w.miesiacSro;
    o.status = w.status;
    o.zmWartosc = w.zmWartosc;
    o.zmUmorzen = w.zmUmorzen;
    o.zmUmorzen0 = w.zmUmorzen0;
    o.aktWartosc = w.aktWartosc;
    o.aktUmorzen = w.aktUmorzen;
    o.stawka = w.stawkaAmo;
    operacje.push_back(o);
  }
  // 2016: 48 000,00 + 6 000,00; February..December 400,00 a month on 48 000,00.
  PlanRoku p = policzPlan("491", "2016", s.wartoscAmo, operacje, "2016");
  EXPECT_EQ(p.korWartosc, zl("54000"));
  EXPECT_EQ(p.bzWartosc, zl("54000"));
  EXPECT_EQ(p.rokUmorzen, zl("4400"));
  // The months are indexed from zero, so 11 is December. Its instalment is still 400,00 (48 000,00
  // x 10 % / 12), and eleven of them, February to December, make the 4 400,00 of the year.
  EXPECT_EQ(p.miesiace[11], zl("400"));
  // 2017: 10 % of 54 000,00 = 5 400,00, 450,00 a month.
  p = policzPlan("491", "2016", s.wartoscAmo, operacje, "2017");
  EXPECT_EQ(p.boWartosc, zl("54000"));
  EXPECT_EQ(p.korWartosc, Currency());
  EXPECT_EQ(p.miesiace[0], zl("450"));
  EXPECT_EQ(p.rokUmorzen, zl("5400"));
  // The closing write-offs carry the earlier year with them: 4 400,00 of 2016 and 5 400,00 of 2017
  // make 9 800,00.
  EXPECT_EQ(p.bzUmorzen, zl("9800"));
}

// Runs policzPlan for the year 2024 over small hand-made histories, one for each way an asset can
// stand in a year: not yet accepted, accepted without instalments, written off, corrected,
// liquidated, or liquidated earlier.
TEST(PlanAmortyzacji, PrzypadkiRoku) {
  // Twelve instalments of 100 in 2024 after an opening row of 2023.
  std::vector<OperacjaPlanu> dwanascie{op("2023", "05", "Z", "12000", "0", "12000", "0")};
  for (int m = 1; m <= 12; ++m) {
    // Months are two-digit text, so 3 becomes "03". The accumulated write-offs grow by 100 a
    // month: 600 in June, 1200 in December.
    const std::string mc = (m < 10 ? "0" : "") + std::to_string(m);
    const std::string akt = std::to_string(100 * m);
    // January alone carries the rate 10, the other months 12. The expected warKorekty of 10
    // therefore shows that the rate comes from January's row and not from the last one.
    dwanascie.push_back(
        op("2024", mc.c_str(), "A", "0", "100", "12000", akt.c_str(), m == 1 ? 10 : 12));
  }
  // One history with its expected plan. The list of months names just the ones worth checking; a
  // case may leave it empty, as the sum of the months is compared in the loop anyway.
  struct Przypadek {
    const char* opis;
    const char* rokSro;
    const char* wartoscAmo;
    std::vector<OperacjaPlanu> operacje;
    Oczekiwany o;
    std::vector<std::pair<int, const char*>> miesiace;  // month 1..12 and its write-off
  };
  // Worked cases: an instalment of 50 with a zmU0 of 10 gives 60 for March and for the year, while
  // the closing write-offs stay at the row's 50. An instalment of 30 and a liquidation row of 20
  // in April give 50, and the closing value and write-offs drop to 0. A correction of 20 goes to
  // korUmorzen and not to the year's write-offs, so 100 + 20 closes at 120.
  const Przypadek przypadki[] = {
      {"przyjęty w roku późniejszym",
       "2025",
       "5000",
       {op("2025", "02", "Z", "5000", "0", "5000", "0")},
       {"", "0", "0", "0", "0", "0", "0", "0", 0},
       {}},
      {"przyjęty w roku bez rat",
       "2024",
       "10000",
       {op("2024", "03", "Z", "10000", "0", "10000", "0")},
       {"2024", "0", "10000", "10000", "0", "0", "0", "0", 0},
       {}},
      {"dwanaście rat",
       "2023",
       "12000",
       dwanascie,
       {"2024", "12000", "0", "12000", "0", "0", "1200", "1200", 10},
       {{1, "100"}, {6, "100"}, {12, "100"}}},
      {"pierwsza rata w marcu: bez stawki stycznia",
       "2023",
       "1200",
       {op("2023", "11", "Z", "1200", "0", "1200", "0"),
        op("2024", "03", "A", "0", "50", "1200", "50", 25, "10")},
       {"2024", "1200", "0", "1200", "0", "0", "60", "50", 0},
       {{3, "60"}, {1, "0"}}},
      {"rata i likwidacja w jednym miesiącu",
       "2023",
       "1000",
       {op("2023", "01", "Z", "1000", "0", "1000", "0"),
        op("2024", "04", "A", "0", "30", "1000", "530"),
        op("2024", "04", "S", "-1000", "20", "1000", "550")},
       {"2024", "1000", "0", "0", "0", "0", "50", "0", 0},
       {{4, "50"}}},
      {"likwidacja bez odpisu k.u.p.",
       "2023",
       "1000",
       {op("2023", "01", "Z", "1000", "0", "1000", "0"),
        op("2024", "02", "S", "-1000", "0", "1000", "400")},
       {"2024", "1000", "0", "0", "0", "0", "0", "0", 0},
       {{2, "0"}}},
      {"zlikwidowany w roku wcześniejszym",
       "2021",
       "1000",
       {op("2021", "01", "Z", "1000", "0", "1000", "0"),
        op("2022", "01", "A", "0", "100", "1000", "100"),
        op("2023", "06", "S", "-1000", "0", "1000", "100")},
       {"", "0", "0", "0", "0", "0", "0", "0", 0},
       {}},
      {"korekta w roku",
       "2023",
       "1000",
       {op("2023", "01", "Z", "1000", "0", "1000", "0"),
        op("2023", "12", "A", "0", "100", "1000", "100"),
        op("2024", "05", "K", "200", "20", "1200", "120")},
       {"2024", "1000", "200", "1200", "100", "20", "0", "120", 0},
       {}},
      {"tylko wiersz otwarcia z roku wcześniejszego",
       "2022",
       "800",
       {op("2022", "07", "Z", "800", "0", "800", "0")},
       {"2024", "800", "0", "800", "0", "0", "0", "0", 0},
       {}},
      {"bez żadnych wierszy", "2022", "800", {}, {"", "0", "0", "0", "0", "0", "0", "0", 0}, {}},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    const PlanRoku r = policzPlan("491", p.rokSro, zl(p.wartoscAmo), p.operacje, "2024");
    // The register type is the first character of the classification symbol, "4" from "491". It is
    // filled in even when the asset has no plan for the year.
    EXPECT_EQ(r.typRejestr, "4");
    EXPECT_EQ(r.rokPlan, p.o.rokPlan);
    EXPECT_EQ(r.boWartosc, zl(p.o.bo));
    EXPECT_EQ(r.korWartosc, zl(p.o.kor));
    EXPECT_EQ(r.bzWartosc, zl(p.o.bz));
    EXPECT_EQ(r.boUmorzen, zl(p.o.boU));
    EXPECT_EQ(r.korUmorzen, zl(p.o.korU));
    EXPECT_EQ(r.rokUmorzen, zl(p.o.rokU));
    EXPECT_EQ(r.bzUmorzen, zl(p.o.bzU));
    EXPECT_EQ(r.warKorekty, p.o.warKorekty);
    // In each case the twelve months must add up to the year's write-offs, so an amount put in the
    // wrong field shows up here even where the case names no month.
    Currency suma;
    for (Currency m : r.miesiace) suma += m;
    EXPECT_EQ(suma, r.rokUmorzen);
    // The cases number months from 1 and the plan's array starts at 0, hence m - 1.
    for (const auto& [m, kwota] : p.miesiace) EXPECT_EQ(r.miesiace[m - 1], zl(kwota)) << m;
  }
}

// A register of the fixture company: assets of every kind and status, with their rows.
class RejestrPlanu : public ::testing::Test {
 protected:
  // Declared ahead of the two table references, because members are initialised in this order and
  // the references dereference BazySrodki while the fixture is being built.
  FirmaSrodkow firma;
  db::Table& e = BazySrodki->bSrTrEwidencja;
  db::Table& a = BazySrodki->bSrTrAmortyzacja;

  void SetUp() override {
    e.open();
    a.open();
  }
  // Runs before the fixture's members are destroyed, so the tables are closed while the company
  // still exists. The checks allow for a test that has already closed one of them.
  void TearDown() override {
    if (a.active()) a.close();
    if (e.active()) e.close();
  }
  // Enters an asset worth 1200, accepted on 15 May of the given year, and returns its system
  // number, which rata then uses to tie rows to it.
  int srodek(const char* nazwa, const char* rodzaj, const char* kst, int rok,
             const char* lokalizacja = "") {
    KartaSrodka k;
    k.nazwa = nazwa;
    k.nrEwidency = std::string("ST/") + nazwa;
    k.rodzaj = rodzaj;
    k.symbolKst = kst;
    k.wartosc = "1200";
    k.przyjecie = core::Date::fromYmd(rok, 5, 15);
    const int numer = wprowadzSrodek(k);
    // There is no locate before this edit: it relies on wprowadzSrodek leaving the register on the
    // asset it has just added.
    e.edit();
    e.fieldByName("Kod_Lokali").setAsString(lokalizacja);
    e.post();
    return numer;
  }
  // Writes a history row straight into the table without calculating anything, so a test chooses
  // its own figures. The caller must keep zmU and aktU consistent, for example 100 and 200 for a
  // second instalment of 100.
  void rata(int numer, const char* rok, const char* miesiac, const char* status, const char* zmU,
            const char* aktU, const char* rodzaj = "S", const char* zmU0 = "0") {
    a.append();
    a.fieldByName("System_Sro").setAsInteger(numer);
    a.fieldByName("NrEwidency").setAsString("ST/" + std::to_string(numer));
    a.fieldByName("Rodzaj_Sro").setAsString(rodzaj);
    a.fieldByName("RokSro").setAsString(rok);
    a.fieldByName("MiesiacSro").setAsString(miesiac);
    a.fieldByName("Status").setAsString(status);
    a.fieldByName("ZmUmorzen").setAsCurrency(zl(zmU));
    a.fieldByName("ZmUmorzen0").setAsCurrency(zl(zmU0));
    a.fieldByName("AktWartosc").setAsCurrency(zl("1200"));
    a.fieldByName("AktUmorzen").setAsCurrency(zl(aktU));
    // Day 28 exists in every month, so no combination of year and month gives an invalid date.
    a.fieldByName("DataOperac")
        .setAsDate(core::Date::fromYmd(std::stoi(rok), std::stoi(miesiac), 28));
    a.post();
  }
  // The names of the assets a criterion keeps, in the register's order.
  std::string wybrane(int kod) {
    // The result is dereferenced below without a check, so kod must be a number that has a
    // criterion.
    const auto k = kryteriumEwidencji(kod, "2024");
    std::string nazwy;
    // An empty condition keeps every row. The loop leaves the register past its last row, so a
    // caller that wants to edit an asset afterwards has to locate it again.
    for (e.first(); !e.eof(); e.next())
      if (!k->warunek || k->warunek(e))
        nazwy += core::trimRight(e.fieldByName("Nazwa_Sro").asString()) + " ";
    return nazwy;
  }
  // Fills the register with assets that differ in kind, symbol, status and year, so that each
  // criterion has something to keep and something to drop. The names double as the expected
  // results, and the order of entry is the order in which the tests list them.
  void przykladowyRejestr() {
    const int tokarka = srodek("Tokarka", "S", "491", 2023, "HALA");
    rata(tokarka, "2024", "01", "A", "100", "100");
    rata(tokarka, "2024", "02", "A", "100", "200");
    const int biurko = srodek("Biurko", "W", "803", 2023, "BIURO");
    rata(biurko, "2024", "01", "A", "50", "50", "W");
    const int licencja = srodek("Licencja", "N", "", 2024);
    (void)licencja;
    const int sprzedany = srodek("Sprzedany", "S", "741", 2023, "HALA");
    rata(sprzedany, "2024", "03", "S", "10", "1200");
    // rata adds only the history row, so the asset's own status is set by hand here. The criteria
    // that separate sold assets from the rest need it.
    ASSERT_TRUE(e.locate("System_Sro", {db::Value(static_cast<double>(sprzedany))}));
    e.edit();
    e.fieldByName("Status").setAsString("S");
    e.post();
    const int budowa = srodek("Budowa", "T", "105", 2024);
    (void)budowa;
    const int pozniejszy = srodek("Pozniejszy", "S", "210", 2025);
    (void)pozniejszy;
    // The symbols "9X" and "A1" test the grouping by first character: the first belongs to group
    // 9, the second has no digit to group by.
    const int grupa9 = srodek("Grupa9", "S", "9X", 2023);
    rata(grupa9, "2024", "01", "A", "7", "7");
    const int litera = srodek("Litera", "S", "A1", 2023);
    (void)litera;
    // The index fixes the order of the register by system number, on which the expected lists of
    // names depend.
    e.setIndexName("ISystemSro");
    // Comes last, because it stores the plan in the register's fields and the criteria and group
    // totals are checked against those. A row added later would not be in the figures.
    obliczPlanAmortyzacji(e, a, "2024");
  }
};

TEST_F(RejestrPlanu, PlanZapisanyWPolachRejestru) {
  przykladowyRejestr();
  // Two instalments of 100, January and February, give 200 for the year, and as nothing was
  // written off before 2024 the closing write-offs are 200 as well.
  ASSERT_TRUE(e.locate("Nazwa_Sro", {db::Value(std::string("Tokarka"))}));
  EXPECT_EQ(e.fieldByName("RokPlan").asString(), "2024");
  EXPECT_EQ(e.fieldByName("TypRejestr").asString(), "4");
  EXPECT_EQ(e.fieldByName("RokUmorzen").asCurrency(), zl("200"));
  EXPECT_EQ(e.fieldByName("M2_Umorzen").asCurrency(), zl("100"));
  EXPECT_EQ(e.fieldByName("BZ_Umorzen").asCurrency(), zl("200"));
  // An asset accepted in 2025 has an empty plan year and zero amounts for 2024, but its register
  // type "2" is still taken from the symbol "210".
  ASSERT_TRUE(e.locate("Nazwa_Sro", {db::Value(std::string("Pozniejszy"))}));
  EXPECT_EQ(e.fieldByName("RokPlan").asString(), "");
  EXPECT_EQ(e.fieldByName("TypRejestr").asString(), "2");
  EXPECT_EQ(e.fieldByName("BZ_Wartosc").asCurrency(), Currency{});
}

TEST_F(RejestrPlanu, KryteriaWybierajaSrodki) {
  przykladowyRejestr();
  // Criterion 0 keeps all eight assets. Criterion 1 keeps the four with write-offs in 2024.
  // Criterion 2 drops Biurko, Licencja and Budowa, which are of other kinds, and Pozniejszy,
  // accepted in 2025. Criterion 52 is the same list without the sold asset, and 5 finds nothing,
  // so an empty result is covered too.
  const std::pair<int, const char*> przypadki[] = {
      {0, "Tokarka Biurko Licencja Sprzedany Budowa Pozniejszy Grupa9 Litera "},
      {1, "Tokarka Biurko Sprzedany Grupa9 "},
      {2, "Tokarka Sprzedany Grupa9 Litera "},
      {3, "Biurko "},
      {4, "Licencja "},
      {5, ""},
      {7, "Budowa "},
      {11, "Tokarka "},
      {14, "Tokarka "},
      {15, "Sprzedany "},
      {16, "Biurko "},
      {17, "Sprzedany "},
      {18, "Tokarka Biurko Licencja Budowa Pozniejszy Grupa9 Litera "},
      {19, "Budowa "},
      {52, "Tokarka Grupa9 Litera "},
      {100, "Tokarka Sprzedany Grupa9 Litera "},
  };
  for (const auto& [kod, nazwy] : przypadki) EXPECT_EQ(wybrane(kod), nazwy) << kod;
  EXPECT_EQ(kryteriumEwidencji(9, "2024")->tytul,
            "Ewidencja środków trwałych - grupa 1,2 za 2024 rok.");
  EXPECT_EQ(kryteriumEwidencji(53, "2024")->tytul,
            "Arkusz spisu z natury wyposażenia nr  . . . . . .");
  EXPECT_EQ(kryteriumEwidencji(100, "2024")->wydruk, RodzajWydrukuEwidencji::Grupy);
  EXPECT_EQ(kryteriumEwidencji(55, "2024")->wydruk, RodzajWydrukuEwidencji::ArkuszSpisu);
  // A number without a criterion gives an empty result, which a caller has to test for before
  // using it.
  EXPECT_FALSE(kryteriumEwidencji(20, "2024"));
}

// The sheet of the year's stock-taking holds an asset sold after the year, not one sold
// within it.
TEST_F(RejestrPlanu, ArkuszSpisuBezSprzedanychWRoku) {
  przykladowyRejestr();
  const std::pair<core::Date, const char*> przypadki[] = {
      {core::Date::fromYmd(2024, 3, 20), "Tokarka Grupa9 Litera "},
      {core::Date::fromYmd(2024, 12, 31), "Tokarka Grupa9 Litera "},
      {core::Date::fromYmd(2025, 1, 2), "Tokarka Sprzedany Grupa9 Litera "},
  };
  for (const auto& [data, nazwy] : przypadki) {
    // Located anew on each pass, because wybrane has moved the register to its end. The status
    // stays "S" in all three cases, so the date alone decides: 31 December still counts as sold
    // within the year, 2 January 2025 does not.
    ASSERT_TRUE(e.locate("Nazwa_Sro", {db::Value(std::string("Sprzedany"))}));
    e.edit();
    e.fieldByName("DatLikwida").setAsDate(data);
    e.post();
    EXPECT_EQ(wybrane(52), nazwy) << data.toString();
  }
}

// Adds up the register by the first digit of the classification symbol, then stores and prints the
// totals. The result has a place for each digit, so group 9 must be counted as well.
TEST_F(RejestrPlanu, SumyGrupZGrupaDziewiec) {
  przykladowyRejestr();
  std::vector<std::string> odrzucone;
  const auto k = kryteriumEwidencji(100, "2024");
  const auto sumy = sumujGrupy(e, k->warunek, odrzucone);
  // The symbol "A1" has no group, so its first character is reported as rejected instead of being
  // added to some total.
  EXPECT_EQ(odrzucone, std::vector<std::string>{"A"});
  // Balance 5 is the year's write-offs: 200 for group 4, 10 for group 7 and 7 for group 9. Group 8
  // stays at zero because its only asset, Biurko, is of kind W, which criterion 100 leaves out.
  EXPECT_EQ(sumy[4].salda[5], zl("200"));
  EXPECT_EQ(sumy[7].salda[5], zl("10"));
  EXPECT_EQ(sumy[9].salda[5], zl("7"));
  EXPECT_EQ(sumy[8].salda[5], Currency{});
  EXPECT_EQ(sumy[9].miesiace[0], zl("7"));
  db::Table& pomoc = BazyKsiega->bBazaPomoc;
  zapiszSumyGrup(pomoc, e.folder(), sumy);
  // Groups without assets are stored too, which makes ten rows, and the last one is group 9.
  EXPECT_EQ(pomoc.recordCount(), 10);
  pomoc.last();
  EXPECT_EQ(pomoc.fieldByName("Jaka_Grupa").asString(), "9");
  EXPECT_EQ(pomoc.fieldByName("RokUmorzen").asCurrency(), zl("7"));
  NaglowekEwidencji n{"Jantar s.c.", "Opole", k->tytul, "15-03-2024", "."};
  auto wiersze = rep::rowsOf(pomoc);
  TWydrukSrodkiTrwale_GrupyAmortyzacji w(*wiersze, n);
  const rep::Document d = w.QuickRep1.prepare();
  ASSERT_EQ(d.pages.size(), 1u);
  EXPECT_GT(d.pages[0].width, d.pages[0].height);
  EXPECT_EQ(d.pages[0].itemsNamed("D_1").size(), 10u);
  // The auxiliary table belongs to the shared BazyKsiega and is filled again by other tests and
  // screenshots, so it is closed once the report has been prepared.
  pomoc.close();
}

TEST_F(RejestrPlanu, WydrukPlanuIArkusza) {
  przykladowyRejestr();
  const auto k = kryteriumEwidencji(2, "2024");
  // The last field is the sign printed for a zero amount. A dash is used here so that it can be
  // told from the full stop used in the other tests.
  NaglowekEwidencji n{"Jantar s.c.", "Opole", k->tytul, "15-03-2024", "-"};
  WierszeZWarunkiem wiersze(e, k->warunek);
  TWydrukSrodkiTrwale_PlanAmortyzacji w(wiersze, n);
  const rep::Document d = w.QuickRep1.prepare();
  ASSERT_EQ(d.pages.size(), 1u);
  const rep::Page& p = d.pages[0];
  EXPECT_GT(p.width, p.height);
  EXPECT_EQ(p.itemsNamed("TYTUL")[0]->text, "Ewidencja środków trwałych za 2024 rok.");
  // Criterion 2 keeps Tokarka, Sprzedany, Grupa9 and Litera, hence four rows. Their write-offs of
  // 200, 10, 7 and 0 make the 217,00 expected in the total below.
  EXPECT_EQ(p.itemsNamed("D_1").size(), 4u);
  // A zero month printed by its event shows the zero sign; a bound zero prints 0,00.
  EXPECT_EQ(core::trim(p.itemsNamed("D_11")[0]->text), "100,00");
  EXPECT_EQ(p.itemsNamed("D_13")[0]->text, "-");
  EXPECT_EQ(core::trim(p.itemsNamed("SUMA_RokUmorzen")[0]->text), "217,00");
  // The second report reads the same row source after the first has run through it, so the source
  // must be able to start again from its first row. Four rows printed here confirm that.
  TWydrukSrodkiTrwale_ArkuszSpisuZNatury arkusz(wiersze, n);
  const rep::Document da = arkusz.QuickRep1.prepare();
  ASSERT_EQ(da.pages.size(), 1u);
  EXPECT_EQ(da.pages[0].itemsNamed("D_1").size(), 4u);
}

// The stock-taking sheet, the year's register and the register printout print every box whole
// with the widest text its field holds: a name of 100 and a number, symbol and documents of 20
// wide letters, every date and a value of the nine digits the amount mask groups (sold after
// the year, so that the sheet of the year still lists it).
TEST_F(RejestrPlanu, WydrukiDrukujaKazdePoleCale) {
  const int numer = srodek("Prasa", "S", "491", 2014);
  ASSERT_TRUE(e.locate("System_Sro", {db::Value(static_cast<double>(numer))}));
  e.edit();
  for (const char* pole :
       {"NrEwidency", "Numer_KST", "DokNabycia", "NrSeryjny", "DokPrzyjec", "DokLikwida"})
    e.fieldByName(pole).setAsString(std::string(20, 'W'));
  e.fieldByName("Nazwa_Sro").setAsString(std::string(100, 'W'));
  e.fieldByName("DatNabycia").setAsDate(core::Date::fromYmd(2014, 8, 28));
  e.fieldByName("DatPrzyjec").setAsDate(core::Date::fromYmd(2014, 8, 28));
  e.fieldByName("DatLikwida").setAsDate(core::Date::fromYmd(2025, 1, 2));
  e.fieldByName("WartoscAmo").setAsCurrency(zl("888888888,88"));
  e.post();
  // The register holds this one asset, so the first history row is its opening row. Its amounts
  // are raised together with WartoscAmo, because the plan is computed from both.
  a.first();
  a.edit();
  a.fieldByName("ZmWartosc").setAsCurrency(zl("888888888,88"));
  a.fieldByName("AktWartosc").setAsCurrency(zl("888888888,88"));
  a.post();
  obliczPlanAmortyzacji(e, a, "2024");
  // Returns one line for each text wider than its box, with the item's name and both widths, and
  // an empty string when everything fits. Comparing with "" thus makes a failure list the boxes to
  // widen.
  const auto uciete = [](const rep::Document& d) {
    std::string u;
    for (const rep::Page& p : d.pages)
      for (const rep::PageItem* i : rep::cutTexts(p))
        u += i->name + " \"" + i->text + "\" (" + std::to_string(rep::textWidth(i->font, i->text)) +
             " > " + std::to_string(i->box.width) + ")\n";
    return u;
  };
  const auto k = kryteriumEwidencji(52, "2024");
  WierszeZWarunkiem wiersze(e, k->warunek);
  TWydrukSrodkiTrwale_ArkuszSpisuZNatury arkusz(
      wiersze, {"Jantar s.c.", "Opole", k->tytul, "15-03-2024", "."});
  const rep::Document d = arkusz.QuickRep1.prepare();
  ASSERT_EQ(d.pages.size(), 1u);
  // The purchase and acceptance dates share one box, separated by a slash, so the pair is the
  // widest text of that column.
  EXPECT_EQ(d.pages[0].findTexts("28-08-2014 / 28-08-2014").size(), 1u);
  EXPECT_EQ(d.pages[0].findTexts("888 888 888,88").size(), 2u) << "the row and its total";
  EXPECT_EQ(uciete(d), "");
  // When the variable holds a file path, the page is saved there for viewing; when it is not set,
  // getenv returns null and nothing is written.
  if (const char* png = std::getenv("TOLMAR_PNG_ARKUSZA"))
    rep::renderPage(d.pages[0], 96).save(png);

  const auto rejestr = kryteriumEwidencji(2, "2024");
  WierszeZWarunkiem wszystkie(e, rejestr->warunek);
  TWydrukSrodkiTrwale_PlanAmortyzacji plan(
      wszystkie, {"Jantar s.c.", "Opole", rejestr->tytul, "15-03-2024", "."});
  EXPECT_EQ(uciete(plan.QuickRep1.prepare()), "") << "plan";
  // An empty condition lets every row of the register through.
  WierszeZWarunkiem grid(e, {});
  TEwidencjaSrodkowTrwalych_Wydruk ewidencja(grid, "Jantar s.c.", "Opole", "15-03-2024");
  EXPECT_EQ(uciete(ewidencja.QuickRep1.prepare()), "") << "ewidencja";
}

TEST_F(RejestrPlanu, DekretyMiesiacaWgLokalizacjiIKst) {
  przykladowyRejestr();
  // The second asset in HALA has the symbol 492, so it shares both its location and its group 4
  // with Tokarka. Two rows then fall under one heading in either grouping.
  const int tokarka2 = srodek("Frezarka", "S", "492", 2023, "HALA");
  rata(tokarka2, "2024", "01", "A", "30", "30", "S", "5");
  // A correction row in the same month, which must not become a decree: the count below stays at
  // 4, the January instalments of Tokarka, Biurko, Grupa9 and Frezarka.
  rata(tokarka2, "2024", "01", "K", "99", "129");
  for (bool wgKst : {false, true}) {
    SCOPED_TRACE(wgKst);
    db::Table& pomoc = BazyKsiega->bBazaPomoc;
    // The table is built anew for each grouping, which is why it is closed at the end of each
    // pass.
    utworzTabeleDekretow(pomoc, e.folder(), wgKst);
    pomoc.open();
    EXPECT_EQ(zbierzDekrety(a, e, core::Period::month(2024, 1), pomoc), 4);
    TWydrukSrodkiTrwale_AmortyzacjaMiesieczna w(
        pomoc, wgKst, "Jantar", "Opole", tytulDekretow(core::Period::month(2024, 1)), "15-03-2024");
    const rep::Document d = w.QuickRep2.prepare();
    ASSERT_EQ(d.pages.size(), 1u);
    // Collects the group captions in printed order. Grupa9 was entered without a location, so its
    // group has an empty name and comes before BIURO and HALA.
    std::vector<std::string> grupy;
    for (const rep::PageItem* i : d.pages[0].itemsNamed("QRLabel7")) grupy.push_back(i->text);
    if (wgKst)
      EXPECT_EQ(grupy, (std::vector<std::string>{
                           "Grupa KŚT  \"4\".  Razem : ", "Grupa KŚT  \"8\".  Razem : ",
                           "Grupa KŚT  \"9\".  Razem : "}));
    else
      EXPECT_EQ(grupy, (std::vector<std::string>{
                           "Lokalizacja  \"\".  Razem : ", "Lokalizacja  \"BIURO\".  Razem : ",
                           "Lokalizacja  \"HALA\".  Razem : "}));
    EXPECT_EQ(d.pages[0].itemsNamed("TYTUL")[0]->text,
              "Zestawienie dekretów amortyzacyjnych za miesiąc STYCZEŃ 2024");
    pomoc.close();
  }
}

// Art. 22g ust. 17: an improvement raises the initial value, and the month's decree list prints
// the value in force beside the net value (48 000,00 + 6 000,00 of January 2024; written off
// 10 % a year from June 2023: 7 x 400,00 to December 2023 and 400,00 in January 2024 make
// 3 200,00, February's 450,00 on the raised value makes 3 650,00 and leaves 50 350,00).
TEST_F(RejestrPlanu, DekretyPodajaWartoscPoUlepszeniu) {
  KartaSrodka k;
  k.wartosc = "48000";
  k.stawka = k.stawkaKst = 10;
  k.przyjecie = core::Date::fromYmd(2023, 5, 15);
  const int numer = wprowadzSrodek(k);
  // naliczAmortyzacje works on the register's current row, so the asset has to be located first.
  ASSERT_TRUE(e.locate("System_Sro", {db::Value(static_cast<double>(numer))}));
  ASSERT_EQ(naliczAmortyzacje(e, a), WynikNaliczenia::Naliczono);
  // The correction is typed into the open edit and not posted here; zatwierdzZmiane takes over the
  // row in that state and completes the change.
  e.edit();
  e.fieldByName("DatKorekty").setAsDate(core::Date::fromYmd(2024, 1, 10));
  e.fieldByName("DokKorekty").setAsString("FV/1");
  e.fieldByName("WarKorekty").setAsCurrency(zl("6000"));
  e.fieldByName("UmoKorekty").setAsCurrency(Currency{});
  ASSERT_EQ(zatwierdzZmiane(e, a, RodzajZmiany::Korekta, {}), SkutekZmiany::Zapisano);
  db::Table& pomoc = BazyKsiega->bBazaPomoc;
  utworzTabeleDekretow(pomoc, e.folder(), true);
  pomoc.open();
  ASSERT_EQ(zbierzDekrety(a, e, core::Period::month(2024, 2), pomoc), 1);
  pomoc.first();
  EXPECT_EQ(pomoc.fieldByName("WARTOSCAMO").asCurrency(), zl("54000"));
  EXPECT_EQ(pomoc.fieldByName("ZmUmorzen").asCurrency(), zl("450"));
  // In the decree table AktWartosc holds the net value, 54 000,00 - 3 650,00 = 50 350,00, whereas
  // in the history rows the field of that name holds the value before write-offs.
  EXPECT_EQ(pomoc.fieldByName("AktWartosc").asCurrency(), zl("50350"));
  TWydrukSrodkiTrwale_AmortyzacjaMiesieczna w(
      pomoc, true, "Jantar", "Opole", tytulDekretow(core::Period::month(2024, 2)), "15-03-2024");
  const rep::Document d = w.QuickRep2.prepare();
  ASSERT_EQ(d.pages.size(), 1u);
  EXPECT_FALSE(d.pages[0].findTexts("54 000,00").empty());
  // The old value must not appear anywhere on the page, which shows that the printout takes the
  // value in force and not the one first entered.
  EXPECT_TRUE(d.pages[0].findTexts("48 000,00").empty());
  pomoc.close();
}

// The constant exists for its initialiser: the lambda runs during static initialisation and
// registers the screenshots before main starts. The tables are touched only later, inside the
// registered functions.
const bool zarejestrowane = [] {
  ui::registerScreenshot(
      {"Wydruk_PlanAmortyzacji",
       [] {
         // Holds the sample company for as long as the function runs, since the criteria, the plan
         // and the report all read its tables.
         auto z = std::make_shared<ZrzutSrodkow>();
         przykladowaEwidencja(*z);
         obliczPlanAmortyzacji(BazySrodki->bSrTrEwidencja, BazySrodki->bSrTrAmortyzacja, "2024");
         const auto k = kryteriumEwidencji(0, "2024");
         NaglowekEwidencji n{"Jantar s.c.", "Opole", k->tytul, "15-03-2024", "."};
         WierszeZWarunkiem w(BazySrodki->bSrTrEwidencja, k->warunek);
         TWydrukSrodkiTrwale_PlanAmortyzacji r(w, n);
         return pierwszaStronaWydruku(r.QuickRep1);
       },
       QSize{1123, 794}});
  // The register of the sample company with its plan for 2024, for the other printouts.
  const auto zPlanem = [] {
    auto z = std::make_shared<ZrzutSrodkow>();
    przykladowaEwidencja(*z);
    obliczPlanAmortyzacji(BazySrodki->bSrTrEwidencja, BazySrodki->bSrTrAmortyzacja, "2024");
    return z;
  };
  ui::registerScreenshot({"Wydruk_GrupyAmortyzacji",
                          [zPlanem] {
                            // The returned company must be kept in a variable: dropped at once, it
                            // would be gone before the totals are read.
                            auto z = zPlanem();
                            const auto k = kryteriumEwidencji(100, "2024");
                            std::vector<std::string> odrzucone;
                            db::Table& pomoc = BazyKsiega->bBazaPomoc;
                            zapiszSumyGrup(
                                pomoc, BazySrodki->bSrTrEwidencja.folder(),
                                sumujGrupy(BazySrodki->bSrTrEwidencja, k->warunek, odrzucone));
                            auto wiersze = rep::rowsOf(pomoc);
                            TWydrukSrodkiTrwale_GrupyAmortyzacji r(
                                *wiersze, {"Jantar s.c.", "Opole", k->tytul, "15-03-2024", "."});
                            // The picture is made before the auxiliary table is closed, because
                            // the report takes its rows from it.
                            auto obraz = pierwszaStronaWydruku(r.QuickRep1);
                            pomoc.close();
                            return obraz;
                          },
                          QSize{1123, 794}});
  ui::registerScreenshot({"Wydruk_ArkuszSpisuZNatury",
                          [zPlanem] {
                            auto z = zPlanem();
                            const auto k = kryteriumEwidencji(52, "2024");
                            WierszeZWarunkiem w(BazySrodki->bSrTrEwidencja, k->warunek);
                            TWydrukSrodkiTrwale_ArkuszSpisuZNatury r(
                                w, {"Jantar s.c.", "Opole", k->tytul, "15-03-2024", "."});
                            return pierwszaStronaWydruku(r.QuickRep1);
                          },
                          QSize{794, 1123}});
  ui::registerScreenshot({"Wydruk_DekretyAmortyzacyjne",
                          [zPlanem] {
                            auto z = zPlanem();
                            db::Table& pomoc = BazyKsiega->bBazaPomoc;
                            // The order matters: the table is created, opened, and only then
                            // filled with the decrees of March 2024. The last argument chooses
                            // grouping by classification.
                            utworzTabeleDekretow(pomoc, BazySrodki->bSrTrEwidencja.folder(), true);
                            pomoc.open();
                            zbierzDekrety(BazySrodki->bSrTrAmortyzacja, BazySrodki->bSrTrEwidencja,
                                          core::Period::month(2024, 3), pomoc);
                            TWydrukSrodkiTrwale_AmortyzacjaMiesieczna r(
                                pomoc, true, "Jantar s.c.", "Opole",
                                tytulDekretow(core::Period::month(2024, 3)), "15-03-2024");
                            auto obraz = pierwszaStronaWydruku(r.QuickRep2);
                            pomoc.close();
                            return obraz;
                          },
                          QSize{794, 1123}});
  return true;
}();

}  // namespace

}  // namespace plan_test
