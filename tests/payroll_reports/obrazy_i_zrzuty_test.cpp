// The payroll list commands that write files: page pictures named by the command, the unit or
// position code and the list number (file-name-safe), the message only after a complete save;
// the wages and ZUS spreadsheet dumps read back by xlrd and compared with golden listings, the
// incomplete rows reported.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "firma_raportow_plac.h"
#include "fixtures/arkusz_xlrd.h"
#include "payroll/lL_wDoda.h"
#include "payroll_reports/lSqlMenu.h"
#include "payroll_reports/zrzuty_plac.h"
#include "personnel/lZ_sKody.h"
#include "platform/dbase/schema.h"

using namespace raporty_plac;
namespace fs = std::filesystem;

TEST(ObrazyList, NazwyObrazowWgPolecenia) {
  struct Przypadek {
    int kod;
    const char* klucz;
    int strona;
    const char* nazwa;
  } przypadki[] = {
      {112, "A1", 1, "LP_03_2024_1_05-04-2024A1"},
      {111, "", 2, "LP_03_2024_2_05-04-2024"},
      {116, "S/1", 1, "LP_03_2024_1_05-04-2024S1"},
      {112, "..", 1, "LP_03_2024_1_05-04-2024.."},
      {121, "", 3, "LD_3_05-04-2024"},
      {122, "001", 1, "LD001_1_05-04-2024"},
      {123, "", 1, "LS_1_05-04-2024"},
      {126, "0:1", 1, "LR01_1_05-04-2024"},
  };
  for (const Przypadek& c : przypadki)
    EXPECT_EQ(
        nazwaObrazuPolecenia(*polecenieListy(c.kod), "03", "2024", c.klucz, c.strona, "05-04-2024"),
        c.nazwa)
        << c.kod;
}

// Each picture command writes its pages in the chosen format, then names the last one.
TEST(ObrazyList, StronyZapisaneWFormacieUstawien) {
  struct Przypadek {
    int kod;
    const char* format;
    std::string plik;  // after the folder, without the date and extension
    const char* rozszerzenie;
  } przypadki[] = {{112, "2", "LP_03_2024_1_", ".jpg"},
                   {111, "0", "LP_03_2024_1_", ".bmp"},
                   {122, "1", "LD001_1_", ".wmf"},
                   {125, "", "LR_1_", ".wmf"}};
  const std::string dzis = core::Date::today().toString();
  for (const Przypadek& c : przypadki) {
    SCOPED_TRACE(c.kod);
    FirmaRaportow f;
    const std::string folder = f.eksport();
    MKsiega().formatPlikuGraficznego = c.format;
    f.driver.onForm<TKomorkaOrganizacyjna_Szukaj>([](TKomorkaOrganizacyjna_Szukaj& p) {
      BazyLista->bKomorka.locate("KodKomorka", {db::Value(std::string("A1"))});
      p.setModalResult(ui::mrOk);
    });
    f.driver.onForm<TWybor_Dodatkowej_ListyPlac>(
        [](TWybor_Dodatkowej_ListyPlac& p) { p.confirm(); });
    f.driver.onMessage("Czy ", ui::mrYes, 1);
    const std::string baza = folder + c.plik + dzis + (c.kod == 112 ? "A1" : "");
    f.driver.onMessage("Lista płac za \"MARZEC 2024\" została zapisana w pliku:\r\"" + baza + "\"",
                       ui::mrOk, 1);
    wykonajPolecenieSqlMenu(c.kod);
    EXPECT_TRUE(fs::exists(fs::u8path(baza + c.rozszerzenie)));
    EXPECT_TRUE(f.podglady.empty());
    EXPECT_TRUE(f.driver.failures().empty());
  }
}

// A folder that does not exist: only the printout's failure message, no "została zapisana".
TEST(ObrazyList, NieudanyZapisBezKomunikatuOZapisie) {
  for (auto [kod, blad] : std::vector<std::pair<int, std::string>>{
           {111, "Błąd wydruku:  \"Lista płac\"!  Spróbuj ponownie ..."},
           {121, "Błąd wydruku  \"Lista płac\"!  Spróbuj ponownie ..."}}) {
    FirmaRaportow f;
    f.konfig("PATH4", f.firma.program + "brak/");
    MKsiega().formatPlikuGraficznego = "2";
    f.driver.onMessage("Czy ", ui::mrYes, 1);
    f.driver.onMessage(blad, ui::mrOk, 1);
    wykonajPolecenieSqlMenu(kod);
    EXPECT_EQ(f.driver.messageTexts().size(), 2u);
    EXPECT_TRUE(f.driver.failures().empty());
  }
}

namespace {

std::string czytaj(const std::string& plik) {
  std::ifstream s(fs::u8path(plik));
  std::stringstream b;
  b << s.rdbuf();
  return b.str();
}

// The sheet's cells as "row,column<TAB>value" lines, in xlrd's order.
std::string listing(const std::string& plik) {
  std::string t;
  for (const auto& [k, v] : fixtures::komorkiArkusza(plik)) t += k + "\t" + v + "\n";
  return t;
}

}  // namespace

// Code 131 dumps the month's basic list of all persons, whatever its question says about
// payout dates; 132 the additional lists. No printout is made.
TEST(ZrzutyList, PolecenieZapisujeArkuszWFolderzeEksportu) {
  if (!fixtures::pythonHasModule("xlrd")) GTEST_SKIP() << "python3-xlrd is not installed";
  for (auto [kod, nazwiska] : std::vector<std::pair<int, std::vector<std::string>>>{
           {131, {"Kowalski", "Nowak", "Zieliński"}}, {132, {"Kowalski", "Nowak", "Nowak"}}}) {
    SCOPED_TRACE(kod);
    FirmaRaportow f;
    const std::string folder = f.eksport();
    f.driver.onMessage("Czy ", ui::mrYes, 1);
    f.driver.onMessage("\"Wynagrodzenia pracowników\" zostały zapisane w pliku:\r\"" + folder +
                           "Wynagrodzenia_" + core::Date::today().toString() + "_",
                       ui::mrOk, 1);
    wykonajPolecenieSqlMenu(kod);
    EXPECT_TRUE(f.podglady.empty());
    ASSERT_TRUE(f.driver.failures().empty());
    std::vector<fs::path> pliki;
    for (const auto& e : fs::directory_iterator(fs::u8path(folder))) pliki.push_back(e.path());
    ASSERT_EQ(pliki.size(), 1u);
    const auto k = fixtures::komorkiArkusza(pliki[0].string());
    EXPECT_EQ(k.at("2,1"), "Wynagrodzenia pracowników naliczone w miesiącu :  03/2024.");
    for (std::size_t i = 0; i < nazwiska.size(); ++i)
      EXPECT_EQ(k.at(std::to_string(7 + i) + ",1"), nazwiska[i]);
    const std::string zamkniecie = std::to_string(7 + nazwiska.size()) + ",1";
    EXPECT_EQ(k.at(zamkniecie).substr(0, 3), "—");
  }
}

// Both sheets of a small fixture at a fixed moment against their golden listings: file name,
// captions from the payer's settings (switched-off ones too), dates as text, empty payout
// date, amounts, rules.
TEST(ZrzutyList, ArkuszeZgodneZeWzorcami) {
  if (!fixtures::pythonHasModule("xlrd")) GTEST_SKIP() << "python3-xlrd is not installed";
  FirmaRaportow f;
  const std::string folder = f.eksport();
  db::Table t;
  t.setFolder(f.firma.program);
  t.setTableName("WIERSZE.DBF");
  utworzListePlac(t, "WIERSZE.DBF");
  t.open();
  for (const Pola& w :
       {FirmaRaportow::osoba("LP", "03", "000", 1, "Kowalski", "A1", "S1", "10-03-2024", "3000,5",
                             "2000"),
        FirmaRaportow::osoba("LD", "03", "001", 12, "Żółć", "", "", "", "0", "1,25", "7")}) {
    t.append();
    for (const auto& [p, v] : w) t.fieldByName(p).setAsString(v);
    t.fieldByName("Od_KiedyLP").setAsDate(core::Date::fromYmd(2024, 3, 1));
    t.fieldByName("Rozne013M4").setAsString("13");
    t.fieldByName("PlatFunGSP").setAsString("0,1");
    t.fieldByName("PracZdrowo").setAsString("-4,5");
    t.post();
  }
  BazyLista->bDawca.open();
  const core::DateTime chwila(core::Date::fromYmd(2012, 3, 14), 9, 5);
  const WynikZrzutu w = zapiszZrzutWynagrodzen(t, BazyLista->bDawca, folder, "2024", "03", chwila);
  const WynikZrzutu z = zapiszZrzutSkladekZus(t, folder, "2024", "03", chwila);
  BazyLista->bDawca.close();
  EXPECT_EQ(w.plik, folder + "Wynagrodzenia_14-03-2012_9-5.xls");
  EXPECT_EQ(z.plik, folder + "SkladkiZus_14-03-2012_9-5.xls");
  EXPECT_TRUE(w.niepelneWiersze.empty());
  const std::string wzorce = std::string(TOLMAR_TEST_DIR) + "/payroll_reports/wzorce/";
  EXPECT_EQ(listing(w.plik), czytaj(wzorce + "wynagrodzenia.txt"));
  EXPECT_EQ(listing(z.plik), czytaj(wzorce + "skladki_zus.txt"));
}

// Rows of a table without some of the columns are written as far as they go and reported.
TEST(ZrzutyList, NiepelneWierszeZgloszone) {
  FirmaRaportow f;
  const std::string folder = f.eksport();
  db::Table wzor;
  wzor.setFolder(f.firma.program);
  wzor.setTableName("LPMC2024.dBF");
  wzor.open();
  std::vector<db::FieldDef> pola;
  for (const db::FieldDef& d : wzor.fieldDefs())
    if (d.name != "ROZNE013M4") pola.push_back(d);
  wzor.close();
  db::createTable(f.firma.program + "STARE.DBF", pola);
  db::Table t;
  t.setFolder(f.firma.program);
  t.setTableName("STARE.DBF");
  t.open();
  for (int i = 0; i < 2; ++i) {
    t.append();
    t.fieldByName("Nazwisko").setAsString("Stary");
    t.post();
  }
  BazyLista->bDawca.open();
  const WynikZrzutu w =
      zapiszZrzutWynagrodzen(t, BazyLista->bDawca, folder, "2024", "03",
                             core::DateTime(core::Date::fromYmd(2024, 3, 1), 8, 0));
  BazyLista->bDawca.close();
  EXPECT_EQ(w.niepelneWiersze, (std::vector<int>{7, 8}));
  if (!fixtures::pythonHasModule("xlrd")) return;
  const auto k = fixtures::komorkiArkusza(w.plik);
  EXPECT_EQ(k.at("7,1"), "Stary");
  EXPECT_EQ(k.at("7,35"), "0.0");
  EXPECT_EQ(k.count("7,36"), 0u);
  EXPECT_EQ(k.at("9,1").substr(0, 3), "—");
}
