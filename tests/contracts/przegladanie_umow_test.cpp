/*
 * Follows the browsing of contracts by criterion from the single-row test and the window parameter
 * up to the form, its spreadsheet, printout, page images and menu commands. The fixture writes a
 * table for 2011 and one for 2012; matching rows of both are gathered into one work file, which a
 * query then reads in the order the criterion asks for. The form takes its period and criterion
 * from shared fields of MKsiega, so the tests set these before constructing it. The same
 * row-writing helper feeds the two screenshot samples at the end.
 */
#include "contracts/przegladanie_umow.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "../personnel/firma_kadr.h"
#include "app/xD_sData.h"
#include "contracts/polecenia_umow.h"
#include "contracts/zU_dZest.h"
#include "contracts/zU_gOpisy.h"
#include "contracts/zU_qUmow.h"
#include "data/GBazy.h"
#include "data/GBazyLis.h"
#include "data/GBazyUmo.h"
#include "data/otwarta_tabela.h"
#include "data/stan.h"
#include "data/tworzenie_place.h"
#include "data/znaki.h"
#include "fixtures/arkusz_xlrd.h"
#include "personnel/lP_sPrac.h"
#include "personnel/lZ_sKody.h"
#include "platform/core/text.h"
#include "platform/dbase/query.h"
#include "platform/forms/gtest_screenshots.h"
#include "platform/forms/qt_text.h"
#include "platform/forms/test_driver.h"
#include "platform/reports/render.h"
#include "data/sumowanie_wierszy.h"

namespace przegladanie_umow_test {

using core::Currency;
using core::Date;
namespace k = kryterium_umow;

namespace {

// The program's summing of a contract row into the payroll module's work table.
bool sumujWiersz(const std::string& tryb, db::DataSet& zrodlo) {
  // The target is fixed to bBazaPomoc, so callers must give zbierzUmowyWgKryterium that same table
  // as its work table.
  return sumujWierszUmowyDoBazyPomoc(tryb, zrodlo, BazyLista->bBazaPomoc);
}

// The month comes before the day: d(3, 10) is 10 March. The default year is the working year of
// the sample tables.
Date d(int m, int dzien, int r = 2012) {
  return Date::fromYmd(r, m, dzien);
}

// --- The criteria themselves ---

struct PrzypadekKryterium {
  int kod;
  WierszDoKryterium wiersz;
  bool wybrany;
  const char* opis;
};

TEST(PrzegladanieUmow, KryteriaWierszy) {
  // The contractor, description and unit are the same in each row and equal to those of the
  // criterion below, so criteria 8, 9 and 11 can fail there only on the dates.
  const auto w = [](std::string typ, Date umowa, Date rachunek, Date wyplata,
                    std::string konto = "", std::string znak = "") {
    WierszDoKryterium r;
    r.typ = std::move(typ);
    r.dataUmowy = umowa;
    r.dataRachunku = rachunek;
    r.dataWyplaty = wyplata;
    r.biorKonto3 = std::move(konto);
    r.znakPomoc = std::move(znak);
    r.nrPracowni = 7;
    r.kodTresci = "ABC";
    r.komorka = "K01";
    return r;
  };
  // Two days after the end of the range. It is put in the date that should not matter, or in the
  // one that should exclude the row.
  const Date poza = d(4, 2);
  // The range is 1 to 31 March with both ends included. For the kinds of contract, a contract
  // alone goes by its own date: N1 of 20 March is chosen although its payout is on 2 April. Bills
  // and contracts with a bill go by the payout: R1 with contract and bill in March but paid on 2
  // April is left out. Criterion 15 looks only at the mark, so a contract of 2009 passes.
  const PrzypadekKryterium przypadki[] = {
      {1, w("R1", {}, d(3, 10), poza), true, "bill date in the range"},
      {1, w("R1", {}, d(3, 31), poza), true, "the end date is included"},
      {1, w("R1", d(3, 1), d(2, 28), d(3, 5)), false, "bill date before the range"},
      {13, w("UZ", {}, d(3, 1), {}), true, "by number: the bill date as well"},
      {12, w("UA", {}, {}, d(3, 1)), true, "payout of any kind"},
      {2, w("UZ", {}, {}, d(3, 5)), true, "cash: an empty account mark"},
      {2, w("UZ", {}, {}, d(3, 5), "X"), false, "cash: paid to the account"},
      {7, w("UZ", {}, {}, d(3, 5)), false, "account: an empty mark"},
      {7, w("UZ", {}, {}, d(3, 5), "X"), true, "account: paid to the account"},
      {3, w("U1", d(3, 15), {}, {}), true, "a contract alone by its date, no payout"},
      {3, w("R1", d(3, 1), d(3, 2), poza), false, "a bill paid after the range"},
      {3, w("UZ", {}, {}, d(3, 20)), true, "a contract with bill by payout"},
      {3, w("UD", {}, {}, d(3, 20)), false, "another family"},
      {4, w("R2", {}, {}, d(3, 20)), true, "work: a bill"},
      {4, w("D1", d(3, 20), {}, {}), true, "work: a contract alone"},
      {5, w("R3", {}, {}, d(3, 20)), true, "copyright: a bill"},
      {6, w("M1", d(3, 20), {}, {}), true, "management: a contract alone"},
      {10, w("N1", d(3, 20), {}, poza), true, "outwork: a contract alone"},
      {10, w("UN", d(3, 20), {}, poza), false, "outwork: paid after the range"},
      {14, w("C1", d(3, 3), {}, {}), true, "flat rate: a C1 contract by its date"},
      {14, w("B1", d(3, 3), {}, {}), true, "flat rate: a B1 contract by its date"},
      {14, w("R7", {}, {}, d(3, 3)), true, "flat rate: an R7 bill by payout"},
      {16, w("UD", {}, {}, d(3, 25)), true, "work with bill"},
      {16, w("R2", {}, {}, d(3, 25)), false, "work with bill: not a bill alone"},
      {16, w("UZ", {}, {}, d(3, 25)), false, "work with bill: not another kind"},
      {15, w("UZ", d(1, 1, 2009), {}, {}, "", "#"), true, "marked, whatever the dates"},
      {15, w("UZ", {}, {}, d(3, 5)), false, "not marked"},
      {8, w("UZ", {}, {}, d(3, 5)), true, "the contractor"},
      {9, w("UZ", {}, {}, d(3, 5)), true, "the description"},
      {11, w("UZ", {}, {}, d(3, 5)), true, "the unit"},
      {11, w("UZ", {}, {}, {}), false, "the unit, not paid"},
  };
  for (const PrzypadekKryterium& p : przypadki) {
    KryteriumUmow kr{p.kod, d(3, 1), d(3, 31), 7, "ABC", "K01"};
    EXPECT_EQ(spelniaKryterium(kr, p.wiersz), p.wybrany) << p.kod << ": " << p.opis;
  }
  // Differs from the row in contractor, description and unit alike, while the payout of 5 March is
  // in the range; each refusal therefore comes from the identity that the criterion compares.
  KryteriumUmow inny{8, d(3, 1), d(3, 31), 8, "ABD", "K02"};
  for (int kod : {8, 9, 11}) {
    inny.kod = kod;
    EXPECT_FALSE(spelniaKryterium(inny, w("UZ", {}, {}, d(3, 5)))) << kod;
  }
}

TEST(PrzegladanieUmow, ParametrOkna) {
  const Date dzis = d(5, 20);
  // The parameter is two ten-character dates written without a gap, then an optional tail. In
  // "01-03-201231-03-2012000007" the tail 000007 gives number 7, and a tail that is not a number
  // gives 0. A date that cannot be read becomes today's on its own, as with "xx-03-2012", where
  // the end date is still 31 March; an empty parameter makes both today.
  struct {
    int kod;
    const char* parametr;
    Date od, do_;
    int nr;
  } przypadki[] = {
      {8, "01-03-201231-03-2012000007", d(3, 1), d(3, 31), 7},
      {8, "01-03-201231-03-20127", d(3, 1), d(3, 31), 7},
      {8, "01-03-201231-03-2012abc", d(3, 1), d(3, 31), 0},
      {1, "xx-03-201231-03-2012", dzis, d(3, 31), 0},
      {9, "01-03-201231-03-2012ABC", d(3, 1), d(3, 31), 0},
      {2, "", dzis, dzis, 0},
  };
  for (const auto& p : przypadki) {
    // Inside this loop k is the criterion and hides the namespace alias of the same name.
    const KryteriumUmow k = kryteriumZParametru(p.kod, p.parametr, dzis);
    EXPECT_EQ(k.od, p.od) << p.parametr;
    EXPECT_EQ(k.do_, p.do_) << p.parametr;
    EXPECT_EQ(k.nrPracowni, p.nr) << p.parametr;
  }
  // The text passed in stands before the criterion's own wording in the caption.
  EXPECT_EQ(podpisPrzegladaniaUmow({9, d(3, 1), d(3, 31)}, "ABC"),
            " ::..  Umowy za okres od 01-03-2012 do 31-03-2012.  Kryterium: ABC kod opisu umowy "
            "zlecenia (o dzieło)  ..::");
}

// --- Two years' tables ---

struct Wiersz {
  const char* nazwisko;
  const char* typ;
  Date umowa, rachunek, wyplata;
  int numerUmowy = 0;
  // The underscore counts as an empty account mark: Ryba and Zalewski, who have it, are found
  // among the cash payouts, just as Dudek with an empty string is.
  std::string konto = "_", znak = "";
  int nrPracowni = 1;
  // Whole grosze, so 149707 stands for 1497.07.
  long long wyplataGrosze = 0;
};

void dodajUmowy(const std::string& folder, const std::string& plik,
                const std::vector<Wiersz>& wiersze) {
  db::Table t("bUmowy");
  t.setFolder(folder);
  // Creates the file before the table is opened on it; the folder has to be set by then.
  utworzUmowy(t, plik);
  t.setTableName(plik);
  OtwartaTabela o(t);
  for (const Wiersz& w : wiersze) {
    t.append();
    t.fieldByName("Nazwisko").setAsString(w.nazwisko);
    t.fieldByName("PierwszeIm").setAsString("Jan");
    t.fieldByName("LpTypListy").setAsString(w.typ);
    t.fieldByName("DataUmowy").setAsDate(w.umowa);
    t.fieldByName("DataRachun").setAsDate(w.rachunek);
    t.fieldByName("DataWypla").setAsDate(w.wyplata);
    t.fieldByName("UmNrUmowy").setAsInteger(w.numerUmowy);
    t.fieldByName("UmNrUmOpis").setAsString("/U");
    t.fieldByName("BIORKONTO3").setAsString(w.konto);
    t.fieldByName("ZnakPomoc").setAsString(w.znak);
    t.fieldByName("NrPracowni").setAsInteger(w.nrPracowni);
    // The same in each row, so a choice by description ABC is narrowed by the dates alone.
    t.fieldByName("KodUmTresc").setAsString("ABC");
    // Filled in so that the spreadsheet test can show the period staying out of the work table.
    t.fieldByName("Od_KiedyUM").setAsDate(d(1, 1));
    // Raw money has four decimal places, hence grosze times 100. The gross is the payout plus
    // 5.00: for 149707 the raw value is 14970700 + 50000, that is 1502.07.
    t.fieldByName("KwotaBruto").setAsCurrency(Currency::fromRaw(w.wyplataGrosze * 100 + 50000));
    t.fieldByName("Wypla001M4").setAsCurrency(Currency::fromRaw(w.wyplataGrosze * 100));
    // A fixed 10 per row makes the employer's total on the printout ten times the number of rows.
    t.fieldByName("PlatEmeryt").setAsCurrency(Currency::fromUnits(10));
    t.post();
  }
}

class PrzegladanieDwochLat : public kadry_test::Kadry {
 protected:
  void SetUp() override {
    // Zalewski's bill is from December 2011 but was paid in March 2012, which is why the previous
    // year's table has to be searched too. Nowak has the right month in the wrong year and must
    // not turn up for any criterion tried here.
    dodajUmowy(firma.program, "UMMC2011.dBF",
               {{"Zalewski", "UZ", {}, d(12, 20, 2011), d(3, 5), 30, "_", "#", 2, 10000},
                {"Adamski", "C1", d(3, 2), {}, {}, 31},
                {"Nowak", "UD", {}, d(3, 1, 2011), d(3, 10, 2011), 32}});
    // Kowalski's bill falls in March and his payout in April, so he separates the criteria by bill
    // date from those by payout. The contract numbers run in a different order from the surnames,
    // so the two sortings can be told apart.
    dodajUmowy(firma.program, "UMMC2012.dBF",
               {{"Kowalski", "R1", d(3, 1), d(3, 10), d(4, 2), 5, "X"},
                {"Banaś", "U1", d(3, 15), {}, {}, 12},
                {"Czarnecki", "UD", {}, d(3, 20), d(3, 25), 2, "X", "#", 3, 149707},
                {"Wiśniewski", "B1", d(3, 3), {}, {}, 1},
                {"Dudek", "UZ", {}, d(3, 5), d(3, 12), 9, "", "", 7, 0},
                {"Ryba", "R2", {}, d(3, 14), d(3, 15), 4}});
  }

  // The surnames the query gives for the criterion, in its order.
  std::vector<std::string> nazwiska(int kod, int nr = 0) {
    KryteriumUmow kr{kod, d(3, 1), d(3, 31), nr};
    const WyborUmow w =
        zbierzUmowyWgKryterium(BazyLista->bBazaPomoc, firma.program, 2012, kr, sumujWiersz);
    EXPECT_TRUE(w.bledne.empty()) << (w.bledne.empty() ? "" : w.bledne.front());
    EXPECT_EQ(w.plikRoboczy, firma.program + "NAZWISK2.DBF");
    // The gathering must leave the work table closed, since the query next opens the same file by
    // its path.
    EXPECT_FALSE(BazyLista->bBazaPomoc.active());
    db::Query& q = BazyLista->bQueryPomoc;
    otworzZapytaniePrzegladania(q, w.plikRoboczy, kod);
    std::vector<std::string> n;
    for (q.first(); !q.eof(); q.next())
      n.push_back(core::trim(q.fieldByName("NAZWISKO").asString()));
    q.close();
    // The count reported by the gathering must agree with what the query reads back.
    EXPECT_EQ(static_cast<int>(n.size()), w.wiersze);
    return n;
  }
};

using Lista = std::vector<std::string>;

TEST_F(PrzegladanieDwochLat, WybieraZObuLatWgKryterium) {
  // The lists are compared in order. By bill date the rows come by surname; by number the same
  // four come as contracts 2, 4, 5 and 9, that is Czarnecki, Ryba, Kowalski and Dudek.
  const struct {
    int kod;
    Lista oczekiwane;
  } przypadki[] = {
      {k::kDataRachunku, {"Czarnecki", "Dudek", "Kowalski", "Ryba"}},
      {k::kDataRachunkuNumer, {"Czarnecki", "Ryba", "Kowalski", "Dudek"}},
      {k::kDataWyplaty, {"Czarnecki", "Dudek", "Ryba", "Zalewski"}},
      {k::kWyplataGotowka, {"Dudek", "Ryba", "Zalewski"}},
      {k::kWyplataRor, {"Czarnecki"}},
      {k::kZlecenia, {"Banaś", "Dudek", "Zalewski"}},
      {k::kDzielo, {"Czarnecki", "Ryba"}},
      {k::kRyczaltowe, {"Adamski", "Wiśniewski"}},
      {k::kDzieloZRachunkiem, {"Czarnecki"}},
      {k::kZaznaczone, {"Czarnecki", "Zalewski"}},
  };
  for (const auto& p : przypadki) EXPECT_EQ(nazwiska(p.kod), p.oczekiwane) << p.kod;
  // Dudek's is the one row with contractor number 7.
  EXPECT_EQ(nazwiska(k::kZleceniobiorca, 7), Lista{"Dudek"});

  // Without the previous year's table the working year alone; without either nothing.
  std::filesystem::remove(firma.program + "UMMC2011.dBF");
  // Zalewski came from the removed table. The helper also expects no errors, so an absent year
  // must not be reported as a damaged one.
  EXPECT_EQ(nazwiska(k::kDataWyplaty), (Lista{"Czarnecki", "Dudek", "Ryba"}));
  std::filesystem::remove(firma.program + "UMMC2012.dBF");
  EXPECT_EQ(nazwiska(k::kDataWyplaty), Lista{});
}

TEST_F(PrzegladanieDwochLat, ZapytanieZeSciezkaZApostrofem) {
  // A folder named with a quote cannot change the query.
  const std::string folder = firma.katalog.subfolder("Firma O'Brien") + "/";
  // One table is enough, as an absent previous year is simply passed over.
  dodajUmowy(folder, "UMMC2012.dBF", {{"Dudek", "UZ", {}, d(3, 5), d(3, 12)}});
  const WyborUmow w = zbierzUmowyWgKryterium(BazyLista->bBazaPomoc, folder, 2012, {k::kDataWyplaty, d(3, 1), d(3, 31)},
                                             sumujWiersz);
  db::Query& q = BazyLista->bQueryPomoc;
  otworzZapytaniePrzegladania(q, w.plikRoboczy, k::kDataWyplaty);
  EXPECT_EQ(q.recordCount(), 1);
  q.close();
}

// --- The form, its printout and its spreadsheet ---

void ustawDawce(const std::vector<std::pair<std::string, std::string>>& pola) {
  OtwartaTabela t(BazyLista->bDawca);
  // Changes the first row instead of adding one, so the payer's table must already hold a row.
  t->first();
  t->edit();
  for (const auto& [p, v] : pola) t->fieldByName(p).setAsString(v);
  t->post();
}

using PrzegladanieFormularz = PrzegladanieDwochLat;

TEST_F(PrzegladanieFormularz, ArkuszCzytanyPrzezXlrd) {
  // The sheet is read back through Python's xlrd; without it there is nothing to check the file
  // with, so the test is skipped, not failed.
  if (!fixtures::pythonHasModule("xlrd")) GTEST_SKIP() << "python3-xlrd is not installed";
  std::vector<std::pair<std::string, std::string>> podpisy;
  for (int i = 1; i <= 12; ++i) {
    // Pads the number to two digits: 1 gives Lista001 and 12 gives Lista012. M1 holds the upper
    // line of the caption and M2 the lower.
    const std::string s = std::string("Lista0") + (i < 10 ? "0" : "") + std::to_string(i);
    podpisy.push_back({s + "M1", "L" + std::to_string(i)});
    podpisy.push_back({s + "M2", "d" + std::to_string(i)});
  }
  ustawDawce(podpisy);
  MKsiega().parametrOkna = "01-03-201231-03-2012";
  // The criterion's code travels in a money field, so it is wrapped in a Currency of whole units.
  MKsiega().wartoscPrzekazana = Currency::fromUnits(k::kWyplataRor);
  TUmowyZleceniaDzielo_Przegladanie f;
  EXPECT_EQ(ui::ss(f.windowTitle()),
            " ::..  Umowy za okres od 01-03-2012 do 31-03-2012.  Kryterium: data wypłaty "
            "rachunku ( ROR )  ..::");
  // The constructor replaces the period with the path of the work file, so parametrOkna has to be
  // set again before another form is opened.
  EXPECT_EQ(MKsiega().parametrOkna, firma.program + "NAZWISK2.DBF");
  driver.onMessage("Czy wykonać zrzut", ui::mrYes);
  driver.onMessage("", ui::mrOk);
  const std::string plik = f.KlawExcelClick();
  ASSERT_FALSE(plik.empty());
  // Searching at position 0 only tests the beginning of the path; the rest carries the date and
  // time of the export.
  EXPECT_EQ(plik.rfind(firma.eksport + "/WynagrodzeniaZleceniobiorcy_", 0), 0u) << plik;
  EXPECT_EQ(driver.messageTexts().back(),
            "\"Wynagrodzenia zleceniobiorców\" zostały zapisane w pliku:\r\"" + plik + "\"");
  // The keys are "row,column", both counted from 1. Captions take rows 4 and 5, and data starts at
  // row 7.
  auto c = fixtures::komorkiArkusza(plik);
  EXPECT_EQ(c["2,1"], ui::ss(f.windowTitle()));
  EXPECT_EQ(c["3,1"].size(), 241u * 3);  // em dashes, three bytes each in UTF-8
  EXPECT_EQ(c["3,35"].size(), 147u * 3);
  EXPECT_EQ(c["6,1"].size(), 241u * 3);
  EXPECT_EQ(c["8,1"].size(), 241u * 3);  // after the one data row
  EXPECT_EQ(c["5,1"], "Nazwisko");
  EXPECT_EQ(c["4,5"], "Komórka");
  EXPECT_EQ(c["5,56"], "G.Ś.P.");
  for (int i = 1; i <= 12; ++i) {
    // The twelve captions from the payer's row fill columns 13 to 24.
    EXPECT_EQ(c["4," + std::to_string(12 + i)], "L" + std::to_string(i));
    EXPECT_EQ(c["5," + std::to_string(12 + i)], "d" + std::to_string(i));
  }
  EXPECT_EQ(c["7,1"], "Czarnecki");
  EXPECT_EQ(c["7,3"], "3");
  EXPECT_EQ(c["7,7"], "UD");
  EXPECT_EQ(c["7,11"], "25-03-2012");
  // The contract period is not copied into the work table.
  EXPECT_TRUE(c["7,9"].empty());
  EXPECT_TRUE(c["7,10"].empty());
  // Amounts are read back as numbers, so they show a decimal point and no padding: 149707 grosze
  // is 1497.07 and the fixed 10 is 10.0.
  EXPECT_EQ(c["7,49"], "1497.07");
  EXPECT_EQ(c["7,52"], "10.0");
}

TEST_F(PrzegladanieFormularz, ArkuszZNiepelnymWierszem) {
  if (!fixtures::pythonHasModule("xlrd")) GTEST_SKIP() << "python3-xlrd is not installed";
  // The second row's payout is damaged in the file.
  const std::string folder = firma.katalog.subfolder("zepsuta") + "/";
  // The payouts are chosen so that 987.65 can be found in the raw file; the second row's gross is
  // 992.65 and does not match the search.
  dodajUmowy(folder, "UMMC2012.dBF",
             {{"Dudek", "UZ", {}, d(3, 5), d(3, 12), 9, "", "", 7, 1111},
              {"Ryba", "UZ", {}, d(3, 5), d(3, 12), 9, "", "", 8, 98765}});
  {
    // Opening for both reading and writing keeps the contents, and binary mode keeps the bytes as
    // they are. The block closes the stream, so the change is in the file before the table is
    // opened below.
    std::fstream plik(folder + "UMMC2012.dBF", std::ios::in | std::ios::out | std::ios::binary);
    std::string bajty((std::istreambuf_iterator<char>(plik)), {});
    // The field (20 characters, right-aligned) holds an amount no money value can hold.
    auto p = bajty.find("987.65");
    ASSERT_NE(p, std::string::npos);
    while (p < bajty.size() && bajty[p] != ' ' && bajty[p] != '\0') ++p;
    // By now p is just past the last character of the number, so the field begins 20 characters
    // earlier. Writing exactly 20 characters leaves the neighbouring fields and the record length
    // alone.
    plik.seekp(static_cast<std::streamoff>(p - 20));
    plik.write("99999999999999999999", 20);
  }
  db::Table t("bUmowy");
  t.setFolder(folder);
  t.setTableName("UMMC2012.dBF");
  OtwartaTabela o(t);
  // A fixed time makes the file name predictable; hours and minutes are not padded, so 9:05
  // becomes 9-5.
  const ZrzutUmow z =
      zrzucUmowyDoExcela(t, nullptr, folder, "Tytuł", core::DateTime(d(3, 14), 9, 5));
  EXPECT_EQ(z.plik, folder + "WynagrodzeniaZleceniobiorcy_14-03-2012_9-5.xls");
  // These are row numbers of the sheet, not of the table: the second data row is row 8.
  EXPECT_EQ(z.niepelneWiersze, std::vector<int>{8});
  // An incomplete export must say so and must not also claim that the data was saved.
  EXPECT_NE(komunikatZrzutuUmow(z).find("niekompletne"), std::string::npos);
  EXPECT_EQ(komunikatZrzutuUmow(z).find("zostały zapisane"), std::string::npos);
  auto c = fixtures::komorkiArkusza(z.plik);
  EXPECT_EQ(c["1,1"], "Data: 14-03-2012");
  // The damaged row does not disturb the one before it.
  EXPECT_EQ(c["7,49"], "11.11");
  EXPECT_EQ(c["8,1"], "Ryba");
  // The unreadable amount is left out altogether; a zero there would look like a real payout.
  EXPECT_EQ(c.count("8,49"), 0u) << c["8,49"];
  EXPECT_EQ(c["9,1"].size(), 241u * 3);
  // Without the payer's row the caption cells stay empty.
  EXPECT_EQ(c.count("4,13"), 0u);
  // This caption is fixed text, so it appears even without the payer's row.
  EXPECT_EQ(c["4,31"], "Koszty");

  // An empty selection: the header rows and the closing rule only.
  t.first();
  while (!t.isEmpty()) t.remove();
  // One minute later, so the name differs from that of the first sheet.
  const ZrzutUmow pusty =
      zrzucUmowyDoExcela(t, nullptr, folder, "Tytuł", core::DateTime(d(3, 14), 9, 6));
  EXPECT_TRUE(pusty.niepelneWiersze.empty());
  c = fixtures::komorkiArkusza(pusty.plik);
  // With no data the closing rule moves up to row 7, where the first contract would be.
  EXPECT_EQ(c["7,1"].size(), 241u * 3);
  EXPECT_EQ(c.count("8,1"), 0u);
  EXPECT_EQ(c["5,1"], "Nazwisko");
}

TEST_F(PrzegladanieFormularz, WydrukZestawienia) {
  // M1 and M2 are caption texts, while M3 says whether the column is printed: T shows Kwota, and N
  // keeps Rentowe off the page.
  ustawDawce({{"Umowa001M1", "Kwota"},
              {"Umowa001M2", "umowy"},
              {"Umowa001M3", "T"},
              {"Ubezp002M1", "Rentowe"},
              {"Ubezp002M3", "N"},
              {"Wypla001M3", "T"}});
  MKsiega().parametrOkna = "01-03-201231-03-2012";
  MKsiega().wartoscPrzekazana = Currency::fromUnits(k::kDataWyplaty);
  TUmowyZleceniaDzielo_Przegladanie f;
  db::Query& q = BazyLista->bQueryPomoc;
  OtwartaTabela dawca(BazyLista->bDawca);
  // Builds a new printout on each call, so a change made to the payer's row in between shows on
  // the next page.
  auto strona = [&] {
    TWydrukUmowy_ZestawienieZleceniaDzielo w(q, BazyKsiega->bKonfig, *dawca, "Tytuł zestawienia",
                                             "15-03-2012", "-");
    const rep::Document d = w.QuickRep1.prepare();
    EXPECT_EQ(d.pages.size(), 1u);
    // Returned as a copy, because the document ends with the call.
    return d.pages.at(0);
  };
  rep::Page p = strona();
  EXPECT_TRUE(p.hasText("Tytuł zestawienia"));
  EXPECT_FALSE(p.findTexts(" Użytkownik : Przedsiębiorstwo Handlowe").empty());
  EXPECT_TRUE(p.hasText("Tarnów  15-03-2012"));
  EXPECT_TRUE(p.hasText("Kwota"));
  EXPECT_FALSE(p.hasText("Rentowe"));
  EXPECT_TRUE(p.hasText("Potrącenia"));
  // Dudek's zero gross prints the zero mark; Czarnecki's amounts and the totals.
  EXPECT_TRUE(p.hasText("-"));
  EXPECT_TRUE(p.hasText("1497,07"));
  EXPECT_TRUE(p.hasText("2UD/U") || p.hasText("2/U"));
  EXPECT_TRUE(p.hasText(" Razem :"));
  EXPECT_TRUE(p.hasText("1 597,07 zł"));  // payout: 1497,07 + 100,00
  EXPECT_TRUE(p.hasText("40,00 zł"));     // employer's: four rows of 10,00
  EXPECT_TRUE(p.hasText(kwotaSlownie("", "", 1597.07)));

  dawca->edit();
  dawca->fieldByName("Umowa001M3").setAsString("N");
  dawca->post();
  // The hidden column loses its caption and row amounts but keeps its total: payouts of 1597.07
  // plus 5.00 for each of the four rows make 1617.07.
  p = strona();
  EXPECT_FALSE(p.hasText("Kwota"));
  EXPECT_FALSE(p.hasText("1502,07"));     // Czarnecki's gross
  EXPECT_TRUE(p.hasText("1 617,07 zł"));  // the gross total below still prints
}

TEST_F(PrzegladanieFormularz, ObrazyDwochStron) {
  std::vector<Wiersz> wiele;
  // Sixty rows that all fall in the range, enough to run over onto a second page but not a third.
  for (int i = 0; i < 60; ++i) wiele.push_back({"Nowicki", "UZ", {}, d(3, 1), d(3, 2), i});
  dodajUmowy(firma.program, "UMMC2012.dBF", wiele);
  MKsiega().parametrOkna = "01-03-201231-03-2012";
  MKsiega().wartoscPrzekazana = Currency::fromUnits(k::kDataWyplaty);
  MKsiega().formatPlikuGraficznego = "2";
  TUmowyZleceniaDzielo_Przegladanie f;
  // Selects image files instead of the printer for the print button.
  f.drukCzyGrafika->button(1)->setChecked(true);
  driver.onMessage("", ui::mrOk);
  const std::string plik = f.KlawDrukujClick();
  const std::string dzis = Date::today().toString();
  const std::string baza = firma.eksport + "/UmowyPrzeglądanie_";
  // One file is written per page with the page number in its name, and the path returned is that
  // of the last page.
  EXPECT_EQ(plik, baza + "2_" + dzis + ".jpg");
  EXPECT_TRUE(std::filesystem::exists(baza + "1_" + dzis + ".jpg"));
  EXPECT_FALSE(std::filesystem::exists(baza + "3_" + dzis + ".jpg"));
  // The message gives the last file's name without its extension, unlike the returned path.
  EXPECT_EQ(driver.messageTexts().back(),
            "Przeglądane umowy zlecenia,o dzieło zostały zapisane w pliku:\r\"" + baza + "2_" +
                dzis + "\"");
}

// --- The menu commands ---

TEST_F(PrzegladanieFormularz, PolecenieProponujeMiesiacIKonczySieRezygnacja) {
  int okresy = 0;
  driver.onForm<TSzukaj_ZakresDaty>([&](TSzukaj_ZakresDaty& z) {
    ++okresy;
    // The dialog opens already filled in with the whole month, from its first day to its last.
    EXPECT_EQ(ui::ss(z.OdDataZakres->text()), "01-03-2012");
    EXPECT_EQ(ui::ss(z.DoDataZakres->text()), "31-03-2012");
    z.setModalResult(ui::mrCancel);
  });
  int przegladania = 0;
  // Registered only to count: after either cancellation the browse must not open, so the counter
  // stays at 0.
  driver.onForm<TUmowyZleceniaDzielo_Przegladanie>(
      [&](TUmowyZleceniaDzielo_Przegladanie&) { ++przegladania; });
  mPrzegladanieUmowWgZadanegoKryterium(k::kDataRachunku);
  EXPECT_EQ(okresy, 1);
  // A cancelled picker asks for no period.
  driver.onForm<TSzukaj_Pracownikow>(ui::mrCancel);
  wgZleceniobiorcyClick();
  EXPECT_EQ(okresy, 1);
  EXPECT_EQ(przegladania, 0);
  // The picker's table must be closed on the way out after a cancellation too.
  EXPECT_FALSE(BazyLista->bBiorca.active());
}

TEST_F(PrzegladanieFormularz, PolecenieWgZleceniobiorcy) {
  // Number 7 links this person to Dudek's contract in the 2012 table, which gives the single row
  // expected below.
  firma.dodajOsoby({{7, "Dudek"}});
  driver.onForm<TSzukaj_Pracownikow>(ui::mrOk);
  driver.onForm<TSzukaj_ZakresDaty>(ui::mrOk);
  std::string podpis;
  // Stays at -1 if the browse never opens, which cannot be confused with an empty result.
  int wiersze = -1;
  driver.onForm<TUmowyZleceniaDzielo_Przegladanie>([&](TUmowyZleceniaDzielo_Przegladanie& f) {
    // Copied while the form is open, because the query is closed once the command returns.
    podpis = ui::ss(f.windowTitle());
    wiersze = BazyLista->bQueryPomoc.recordCount();
    EXPECT_EQ(f.kod(), k::kZleceniobiorca);
    f.setModalResult(ui::mrCancel);
  });
  wgZleceniobiorcyClick();
  EXPECT_EQ(podpis,
            " ::..  Umowy za okres od 01-03-2012 do 31-03-2012.  Kryterium: Dudek Jan  ..::");
  EXPECT_EQ(wiersze, 1);
  EXPECT_FALSE(BazyLista->bBiorca.active());
  EXPECT_FALSE(BazyLista->bQueryPomoc.active());
}

// Criteria 9 and 11 read the description or unit their picker left current.
TEST_F(PrzegladanieFormularz, PoleceniaWgOpisuIKomorki) {
  // Gives each picker one row to stand on; the ABC code is the one dodajUmowy writes into the
  // contracts.
  for (auto [plik, pola] :
       {std::pair<const char*, std::vector<std::pair<const char*, const char*>>>{
            "KodTresc.dbf", {{"KodUmTresc", "ABC"}, {"TrescOpis1", "Malowanie"}}},
        {"LPKOMORG.dBF", {{"KodKomorka", "K01"}, {"Nazwa", "Biuro"}}}}) {
    db::Table t;
    t.setFolder(firma.program);
    t.setTableName(plik);
    OtwartaTabela o(t);
    t.append();
    for (auto [p, v] : pola) t.fieldByName(p).setAsString(v);
    t.post();
  }
  // All sample contracts have the description ABC, but only four were paid in March 2012. The unit
  // K01 finds none, since dodajUmowy fills in no unit; the browse must still open with its
  // caption.
  const struct {
    std::function<void()> polecenie;
    const char* kryterium;
    int wiersze;
  } przypadki[] = {
      {wgOpisuZleceniaClick, "Kryterium: ABC kod opisu umowy zlecenia (o dzieło)  ..::", 4},
      {wgKomorkiOrganizacyjnejClick, "Kryterium: K01 Biuro  ..::", 0},
  };
  driver.onForm<TOpisyDoUmowyZleceniaDzielo_Szukaj>(ui::mrOk);
  driver.onForm<TKomorkaOrganizacyjna_Szukaj>(ui::mrOk);
  driver.onForm<TSzukaj_ZakresDaty>(ui::mrOk);
  for (const auto& p : przypadki) {
    std::string podpis;
    int wiersze = -1;
    driver.onForm<TUmowyZleceniaDzielo_Przegladanie>(
        [&](TUmowyZleceniaDzielo_Przegladanie& f) {
          podpis = ui::ss(f.windowTitle());
          wiersze = BazyLista->bQueryPomoc.recordCount();
          f.setModalResult(ui::mrCancel);
        },
        1);
    p.polecenie();
    EXPECT_EQ(podpis,
              std::string(" ::..  Umowy za okres od 01-03-2012 do 31-03-2012.  ") + p.kryterium);
    EXPECT_EQ(wiersze, p.wiersze) << p.kryterium;
  }
  EXPECT_FALSE(BazyUmowy->bKodTresc.active());
  EXPECT_FALSE(BazyLista->bKomorka.active());
}

// The browse and its printout over the two years' sample, for the screenshot tool.
struct ProbkaPrzegladania {
  // Declared first so that it outlives the widgets, which work on its files.
  std::shared_ptr<kadry_test::FirmaKadr> firma = std::make_shared<kadry_test::FirmaKadr>();
  std::shared_ptr<QWidget> formularz, obraz;
  ProbkaPrzegladania() {
    dodajUmowy(firma->program, "UMMC2011.dBF",
               {{"Zalewski", "UZ", {}, d(12, 20, 2011), d(3, 5), 30, "_", "#", 2, 120000}});
    dodajUmowy(firma->program, "UMMC2012.dBF",
               {{"Czarnecki", "UD", {}, d(3, 20), d(3, 25), 2, "X", "#", 3, 149707},
                {"Dudek", "UZ", {}, d(3, 5), d(3, 12), 9, "", "", 7, 41000},
                {"Ryba", "R2", {}, d(3, 14), d(3, 15), 4, "_", "", 8, 86000}});
    // Set here, in the sample's constructor, because the form reads both while it is being
    // constructed; the sample must therefore exist before the form.
    MKsiega().parametrOkna = "01-03-201231-03-2012";
    MKsiega().wartoscPrzekazana = Currency::fromUnits(k::kDataWyplaty);
  }
  ~ProbkaPrzegladania() {
    // The picture and the form go before the firm's tables do.
    obraz.reset();
    formularz.reset();
  }
};

const ui::ScreenshotRegistrar r1({"TUmowyZleceniaDzielo_Przegladanie", [] {
                                    auto p = std::make_shared<ProbkaPrzegladania>();
                                    auto f = std::make_shared<TUmowyZleceniaDzielo_Przegladanie>();
                                    p->formularz = f;
                                    // Points to the form but shares ownership of the sample, which
                                    // in turn holds the form.
                                    return std::shared_ptr<QWidget>(p, f.get());
                                  }});
const ui::ScreenshotRegistrar r2({"Wydruk_ZestawienieZleceniaDzielo",
                                  [] {
                                    auto p = std::make_shared<ProbkaPrzegladania>();
                                    auto f = std::make_shared<TUmowyZleceniaDzielo_Przegladanie>();
                                    OtwartaTabela dawca(BazyLista->bDawca);
                                    // Reads the rows through the query that the form opened, so
                                    // the form has to be built first.
                                    TWydrukUmowy_ZestawienieZleceniaDzielo w(
                                        BazyLista->bQueryPomoc, BazyKsiega->bKonfig, *dawca,
                                        ui::ss(f->windowTitle()), "15-03-2012", ".");
                                    const rep::Document d = w.QuickRep1.prepare();
                                    auto l = std::make_shared<QLabel>();
                                    // The page is turned into a picture at once, as the document
                                    // and the payer's table last only until the factory returns.
                                    l->setPixmap(
                                        QPixmap::fromImage(rep::renderPage(d.pages.front())));
                                    // The form is kept along with the label although only the
                                    // label is shown, so both are released in the sample's order.
                                    p->formularz = f;
                                    p->obraz = l;
                                    return std::shared_ptr<QWidget>(p, l.get());
                                  },
                                  {794, 1123}});

}  // namespace

}  // namespace przegladanie_umow_test
