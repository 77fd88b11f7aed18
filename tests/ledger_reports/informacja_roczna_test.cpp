// The yearly income information: the months from the year table with the stock values of row
// 13 (by position), the analysis by register with a month that cannot be read, the form with
// its stock edits stored by the command, the printout and the spreadsheet.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/aMKsiega.h"
#include "data/otwarta_tabela.h"
#include "data/pomocnicze.h"
#include "firma_raportow.h"
#include "fixtures/arkusz_xlrd.h"
#include "ledger_reports/eR_iRocz.h"
#include "ledger_reports/informacja_roczna.h"
#include "ledger_reports/polecenia_informacji.h"
#include "platform/core/text.h"
#include "platform/forms/db_controls.h"
#include "platform/forms/qt_text.h"

namespace {

using raporty::Firma;
using raporty::Wiersz;
using C = core::Currency;

using raporty::zl;

// The worked example over three months, with `wierszy` rows in the year table (row 13 the
// stock values, rows past it other values that must not be taken).
void rokPrzykladowy(Firma& f, int wierszy = 13) {
  // At least 13 rows are needed, since w[12] is written below without a check.
  std::vector<Wiersz> w(wierszy);
  // Over the three months the income is 60 000 + 1 000 + 39 000 = 100 000, the purchases 40 000,
  // the side costs 1 000 and the expenses 10 000 + 10 000 = 20 000, which leaves 39 000.
  w[0] = {{"PRZYCHOD1", "60000"}, {"ZAKUP1", "20000"}, {"WYDATKI2", "10000"}};
  w[1] = {{"PRZYCHOD1", "1000"}, {"ZAKUP1", "1500"}};
  w[2] = {{"PRZYCHOD1", "30000"}, {"PRZYCHOD2", "6000"}, {"PRZYCHOD3", "3000"},
          {"ZAKUP1", "18500"},    {"ZAKUP2", "1000"},    {"WYDATKI1", "500"},
          {"WYDATKI3", "5000"},   {"WYDATKI4", "4500"}};
  w[3] = {{"PRZYCHOD1", "777"}};  // April: past the working month
  // Row 13 uses columns that hold ordinary amounts in the month rows: here WYDATKI3 is the opening
  // stock and PRZYCHOD2 the closing stock. Adding this row to the months would therefore falsify
  // both totals.
  w[12] = {{"WYDATKI3", "12000"}, {"PRZYCHOD2", "15000"}};
  // The values 1 and 2 differ from the stocks of row 13, so code that took the last row instead of
  // the thirteenth would fail.
  for (int i = 13; i < wierszy; ++i) w[i] = {{"WYDATKI3", "1"}, {"PRZYCHOD2", "2"}};
  f.tabela("ROK2015.dBF", w);
}

TEST(InformacjaRoczna, MiesiaceZRokuIRemanentyWiersza13) {
  // With 13 rows the stock row is also the last one; with 15 it is not, and the results must be
  // the same.
  for (int wierszy : {13, 15}) {
    Firma f("2015", 3);
    rokPrzykladowy(f, wierszy);
    db::Table& r = BazyKsiega->bRok;
    OtwartaTabela t(r);
    const InformacjaRoczna i = informacjaZRoku(r, 3);
    // The reading must leave the table on row 13, because the stock edits of the form go to the
    // current record.
    EXPECT_EQ(r.recNo(), 13);
    const WierszRoczny& razem = i.razem();
    EXPECT_EQ(razem[kPrzychod], zl("100000"));
    EXPECT_EQ(razem[kZakup], zl("40000"));
    EXPECT_EQ(razem[kUboczne], zl("1000"));
    EXPECT_EQ(razem[kWydatki], zl("20000"));
    EXPECT_EQ(i.remanentPoczatkowy, zl("12000"));
    EXPECT_EQ(i.remanentKoncowy, zl("15000"));
    EXPECT_EQ(i.dochodBezRemanentow(), zl("39000"));
    // Opening stock 12 000 + purchases 40 000 + side costs 1 000 - closing stock 15 000 = 38 000;
    // the income is then 100 000 - 38 000 - 20 000 = 42 000.
    EXPECT_EQ(i.zakupZRemanentami(), zl("38000"));
    EXPECT_EQ(i.dochodZRemanentami(), zl("42000"));
    // February: income 1 000, purchases 1 500.
    EXPECT_EQ(i.wiersze[2][kDochodMiesieczny], zl("-500"));
    // January gives 60 000 - 20 000 - 10 000 = 30 000, and the loss of February lowers the running
    // sum to 29 500.
    EXPECT_EQ(i.wiersze[2][kDochodNarastajaco], zl("29500"));
    EXPECT_EQ(i.wiersze[3][kPozostalyPrzychod], zl("9000"));
    EXPECT_EQ(i.wiersze[3][kPozostaleWydatki], zl("9500"));
    EXPECT_EQ(i.wiersze[3][kDochodNarastajaco], zl("39000"));
    // The working month is March, so the 777 in the April row must not be taken and the row stays
    // at zero.
    EXPECT_EQ(i.wiersze[4][kSprzedaz], C());
  }
}

TEST(InformacjaRoczna, AnalizaWgRejestruPomijaNieczytelnyMiesiac) {
  Firma f("2015", 3);
  auto dok = [](const char* rej, const char* p1, const char* z1) {
    return Wiersz{{"TYPREJESTR", rej}, {"PRZYCHOD1", p1}, {"ZAKUP1", z1}};
  };
  f.miesiac(1, {dok("HAN", "1000", "300"), dok("USL", "5000", "0")});
  f.miesiac(3, {dok("HAN", "2000", "500"), dok("HAN", "100", "0")});
  // The February table is deleted after the company is set up, so opening it fails in the middle
  // of the analysis, between two months that can be read.
  std::filesystem::remove(f.folder + nazwaMiesiaca(1, 2, "2015"));
  std::vector<int> bledy;
  std::string tekst;
  // The callback gets the month number and the exception for a month that is left out; the
  // analysis then goes on with the next one instead of throwing.
  const InformacjaRoczna i =
      informacjaWgRejestru(BazyKsiega->bBazaPomoc, f.folder, core::Period::month(2015, 3), "HAN",
                           [&](int m, const std::exception& e) {
                             bledy.push_back(m);
                             tekst = pominietyMiesiac(m, &e);
                           });
  EXPECT_EQ(bledy, std::vector<int>{2});
  // The message names the missing table, not a failure of access to try again.
  EXPECT_EQ(tekst,
            "Błąd w dostępie do bazy z miesiąca 2.  Baza została pominięta w analizie "
            "dokumentów.\nBrak pliku  LUT2015.dBF  w folderze danych.\nOdtwórz go z kopii "
            "bezpieczeństwa.");
  // Only the HAN document counts, 1 000 - 300 = 700; the 5 000 of USL in the same month must not
  // appear.
  EXPECT_EQ(i.wiersze[1][kDochodMiesieczny], zl("700"));
  // The skipped month adds nothing but still carries the running sum, so its row shows the 700 of
  // January.
  EXPECT_EQ(i.wiersze[2][kDochodNarastajaco], zl("700"));
  // The cumulation goes on past February.
  EXPECT_EQ(i.wiersze[3][kDochodMiesieczny], zl("1600"));
  EXPECT_EQ(i.wiersze[3][kDochodNarastajaco], zl("2300"));
  EXPECT_EQ(i.razem()[kPrzychod], zl("3100"));
  // The analysis by register has no stocks, so the purchases with stocks are the plain sum 300 +
  // 500 and the income is 3 100 - 800 = 2 300.
  EXPECT_EQ(i.zakupZRemanentami(), zl("800"));
  EXPECT_EQ(i.dochodZRemanentami(), zl("2300"));
  // February is still missing here and no callback is given: the skipping must work without one,
  // and a register with no documents gives zeros.
  const InformacjaRoczna zaden =
      informacjaWgRejestru(BazyKsiega->bBazaPomoc, f.folder, core::Period::month(2015, 3), "XYZ");
  EXPECT_EQ(zaden.razem()[kPrzychod], C());
}

TEST(InformacjaRoczna, FormularzRemanentyZapisaneWierszu13) {
  Firma f("2015", 3);
  rokPrzykladowy(f);
  // The program state is saved before the main window is made and put back afterwards, so the
  // command runs for the company and period set by f whatever the window's construction changes.
  const StanProgramu stan = MKsiega();
  TMKsiega okno;
  MKsiega() = stan;
  std::string podpis, dochod, rem;
  bool czerwony = false;
  // The handler must be registered before the click, since the form is opened, used and closed
  // inside the command. Results are copied out to the locals because the form is gone once the
  // command returns.
  f.driver.onForm<TBazaRoczna_Informacja>([&](TBazaRoczna_Informacja& form) {
    podpis = form.caption();
    // Row 2 is the month with the loss of 500 and is red; row 1, with a profit, is not.
    czerwony = form.naCzerwono(2) && !form.naCzerwono(1);
    dochod = core::trim(ui::ss(form.LabelDochodZRem->text()));
    // Raising the closing stock from 15 000 to 16 000 lowers the purchases with stocks to 37 000
    // and lifts the income from 42 000 to 43 000. The exit handler is called by hand to
    // recalculate the label.
    BazyKsiega->bRok.fieldByName("PRZYCHOD2").setAsString("16000");
    form.DBEdit1Exit();
    rem = core::trim(ui::ss(form.LabelDochodZRem->text()));
    form.closeForm();
  });
  MInfoRocznaClick(okno);
  for (auto& m : f.driver.messageTexts()) ADD_FAILURE() << m;
  EXPECT_EQ(podpis,
            " Podatkowa księga przychodów i rozchodów za okres od STYCZEŃ 2015 do MARZEC 2015.");
  EXPECT_TRUE(czerwony);
  EXPECT_EQ(dochod, "42 000,00");
  EXPECT_EQ(rem, "43 000,00");
  db::Table& r = BazyKsiega->bRok;
  // The command closes the year table itself, so the table is opened again below to check that the
  // edit was stored in row 13 and not only shown on the form.
  EXPECT_FALSE(r.active());
  OtwartaTabela t(r);
  r.first();
  r.moveBy(12);
  EXPECT_EQ(r.fieldByName("PRZYCHOD2").asCurrency(), zl("16000"));
}

TEST(InformacjaRoczna, WydrukStronyIPodpisAnalizy) {
  Firma f("2015", 3);
  rokPrzykladowy(f);
  f.miesiac(1, {{{"TYPREJESTR", "HAN"}, {"PRZYCHOD1", "10"}}});
  f.miesiac(2, {});
  f.miesiac(3, {});
  {
    OtwartaTabela t(BazyKsiega->bRok);
    TBazaRoczna_Informacja form;
    form.KlawDrukClick();
    // Any edit still pending on the stock row is dropped first. The form is declared after t, so
    // it is destroyed while t still exists.
    BazyKsiega->bRok.cancel();
  }
  ASSERT_EQ(f.wydruki.size(), 1u);
  std::vector<std::string> t;
  for (const std::string& s : Firma::teksty(f.wydruki[0])) t.push_back(core::trim(s));
  for (const char* s : {"Remanent początkowy : ( + )", "12 000,00 zł", "38 000,00 zł",
                        "Dochód / Strata z uwzględnieniem remanentów : ( = )", "42 000,00 zł",
                        "Październik", "39 000,00"})
    EXPECT_NE(std::find(t.begin(), t.end(), s), t.end()) << s;
  EXPECT_EQ(f.wydruki[0].pages.size(), 1u);
  // The register must be set before the form is constructed: it switches the form from the year
  // table to the analysis of the month tables.
  MKsiega().parametrOkna = "HAN";
  TBazaRoczna_Informacja analiza;
  EXPECT_EQ(analiza.podpis(),
            " Podatkowa księga przychodów i rozchodów za okres od STYCZEŃ 2015 do MARZEC "
            "2015.   Kryterium : HAN.");
  // Row 13 of the form's grid is the total, here 10 from January and nothing from the two empty
  // months.
  EXPECT_EQ(core::trim(analiza.tekst(13, kPrzychod)), "10,00");
  EXPECT_TRUE(analiza.LabelRemKoniec->text().isEmpty());
}

TEST(InformacjaRoczna, ZrzutDoArkuszaZRemanentami) {
  if (!fixtures::pythonHasModule("xlrd")) GTEST_SKIP() << "python3-xlrd is not installed";
  Firma f("2015", 3);
  rokPrzykladowy(f);
  f.konfig({{"PATH4", f.katalog.subfolder("eksport")}});
  f.driver.onMessage("Czy wykonać zrzut", ui::mrYes);
  f.driver.onMessage("", ui::mrOk);
  OtwartaTabela t(BazyKsiega->bRok);
  TBazaRoczna_Informacja form;
  form.KlawExcelClick();
  BazyKsiega->bRok.cancel();
  const std::string komunikat = f.driver.messageTexts().back();
  // The path stands in quotes on a new line at the end of the message: + 2 skips the line break
  // and the opening quote, and the length leaves out the closing one.
  const auto poczatek = komunikat.find("\n\"") + 2;
  auto c = fixtures::komorkiArkusza(komunikat.substr(poczatek, komunikat.size() - poczatek - 1));
  // Keys are "row,column". February is row 15 and March row 16, the totals are in row 27 and the
  // stocks in 29 and 30. Column 10 holds the income of the month and column 11 the running sum.
  // Amounts must come back as numbers ("-500.0"), not as formatted text.
  const std::pair<const char*, const char*> oczekiwane[] = {
      {"15,1", "Luty"},     {"15,10", "-500.0"},  {"16,11", "39000.0"},     {"27,4", "100000.0"},
      {"27,11", "39000.0"}, {"29,11", "12000.0"}, {"30,11", "15000.0"},     {"34,11", "38000.0"},
      {"37,11", "38000.0"}, {"40,11", "42000.0"}, {"12,2", "            7"}};
  for (const auto& [k, v] : oczekiwane) EXPECT_EQ(c[k], v) << k;
}

}  // namespace
