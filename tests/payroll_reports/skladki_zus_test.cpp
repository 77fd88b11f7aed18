// The ZUS contribution statements: which payroll rows and bills each command takes, the unit
// summaries, the account totals of the two printouts, and the statement that is not made when
// a table fails or the payout range is cancelled.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "app/xD_sData.h"
#include "data/GBazy.h"
#include "data/GBazyLis.h"
#include "data/tworzenie_place.h"
#include "kits/urzadzenia_wydruku.h"
#include "payroll/firma_plac.h"
#include "payroll_reports/lL_dSNfz.h"
#include "payroll_reports/lL_dSZus.h"
#include "payroll_reports/lSqlMenu.h"
#include "payroll_reports/skladki_plac.h"
#include "platform/core/text.h"
#include "platform/dbase/query.h"
#include "platform/forms/gtest_driver.h"
#include "platform/reports/printout.h"
#include "platform/reports/report.h"
#include "tabele_plac.h"

namespace {

using Pola = std::vector<std::pair<const char*, std::string>>;

// One January 2024 company for a test, with the previews of its statements caught in memory. The
// Ubezp001M4 amounts are 100, 1, 2, 4, 8 and 16, so that a sum tells which rows it holds: 110 can
// only be 100 + 2 + 8. Keep that property when adding a row.
struct FirmaZus {
  place_test::FirmaPlac firma{"2024", "01"};
  ui::GTestDriver driver;
  // A copy of the shared devices, taken before the constructor body replaces their preview. The
  // destructor needs it in its original state.
  rep::PrintDevices urzadzenia = urzadzeniaWydruku();
  // One document per preview; the orientation of the same preview stands at the same index in
  // `orientacje`.
  std::vector<rep::Document> podglady;
  std::vector<rep::Orientation> orientacje;

  // The payout date is the same in every row, even for one paid in another month, so the year and
  // month fields alone tell payouts apart. The fields of `kwoty` come last and are set last, so a
  // repeated name would override the common value.
  static Pola wiersz(const char* typ, const char* rok, const char* mc, const char* nr,
                     const char* nazwisko, const char* komorka, const char* rkWyp,
                     const char* mcWyp, Pola kwoty = {}) {
    Pola p = {{"LpTypListy", typ},  {"LpRok", rok},         {"LpMiesiac", mc},
              {"LpNrSystem", nr},   {"Nazwisko", nazwisko}, {"KomorkaOrg", komorka},
              {"LpRkWypla", rkWyp}, {"LpMcWypla", mcWyp},   {"DataWypla", "10-01-2024"}};
    p.insert(p.end(), kwoty.begin(), kwoty.end());
    return p;
  }

  FirmaZus() {
    MKsiega().podgladWydruku = true;
    MKsiega().dataPodpowiadana = core::Date::fromYmd(2024, 2, 2);
    // The handler prepares the report while it still exists and keeps only the finished pages,
    // which the test can read after the command returns. It captures `this`, so it must not
    // outlive the fixture.
    urzadzeniaWydruku().preview = [this](rep::Report& r, int&, QWidget*) {
      podglady.push_back(r.prepare());
      orientacje.push_back(r.page.orientation);
    };
    // Kowalski alone has stored UbezpZus51 and UbezpZus53 amounts, and they differ from what his
    // single contributions add up to. That shows which source a printout uses for its accounts.
    tabela("LpMc2023.dbf", false,
           {wiersz("LP", "2023", "12", "000", "Kowalski", "A1", "2024", "01",
                   {{"Ubezp001M4", "100"},
                    {"PlatEmeryt", "50"},
                    {"Rozne007M4", "30"},
                    {"PlatFunPra", "5"},
                    {"UbezpZus51", "999"},
                    {"UbezpZus53", "7"}})});
    // Nowak is created in January but paid in February: the row counts by creation month and drops
    // out by payout month. Adamski has no unit and forms a group of his own.
    tabela(
        "LpMc2024.dbf", false,
        {wiersz("LP", "2024", "01", "000", "Nowak", "A1", "2024", "02", {{"Ubezp001M4", "1"}}),
         wiersz("LR", "2024", "01", "001", "Zieliński", "A1", "2024", "01", {{"Ubezp001M4", "2"}}),
         wiersz("LS", "2024", "01", "001", "Adamski", "", "2024", "01", {{"Ubezp001M4", "4"}}),
         wiersz("LD", "2024", "01", "001", "Wiśniewski", "A1", "2024", "01",
                {{"Ubezp001M4", "8"}})});
    tabela("UmMc2023.dbf", true,
           {wiersz("UZ", "2023", "12", "", "Lis", "B2", "2024", "01", {{"Ubezp001M4", "16"}})});
  }
  // Without this the shared devices would keep a handler pointing at a destroyed fixture.
  ~FirmaZus() { urzadzeniaWydruku() = urzadzenia; }

  // Making a table under a name already used replaces its rows, which lets a test swap the
  // constructor's data for its own.
  void tabela(const std::string& plik, bool umowy, const std::vector<Pola>& wiersze) const {
    raporty_plac::utworzTabelePlac(firma.program, plik, wiersze, umowy);
  }

  // The work table's rows: names (or units with their summed employee pension) in file order.
  std::vector<std::string> zbierz(int kod, const std::string& klucz = {}) const {
    // These two commands give one summed row per unit and are read from another work table than
    // the commands giving persons.
    const bool jednostki = kod == 142 || kod == 143;
    const std::string praca = jednostki ? "LP_POMOC.DBF" : "NAZWISKO.DBF";
    db::Table p;
    p.setFolder(firma.program);
    p.setTableName(praca);
    // The work table is made anew on each call, before it is opened; otherwise the rows of an
    // earlier case would be counted again.
    utworzListePlac(p, praca);
    p.open();
    WyborSkladek w;
    w.klucz = klucz;
    zbierzWierszeSkladek(kod, firma.program, core::Period::month(2024, 1), w, p,
                         BazyLista->bBiorca);
    std::vector<std::string> v;
    for (p.first(); !p.eof(); p.next())
      v.push_back(jednostki ? "[" + p.fieldByName("KomorkaOrg").asString() + "] " +
                                  p.fieldByName("Ubezp001M4").asString()
                            : p.fieldByName("Nazwisko").asString());
    p.close();
    // Persons are compared as a set, whatever their order in the file. Unit rows stay unsorted, so
    // their order is checked as well.
    if (!jednostki) std::sort(v.begin(), v.end());
    return v;
  }
};

using V = std::vector<std::string>;

TEST(SkladkiZus, WierszePolecen) {
  FirmaZus f;
  struct Przypadek {
    int kod;
    const char* klucz;
    V oczekiwane;
  };
  // Unit A1 traced through both summaries: 142 goes by payout month and takes Kowalski 100,
  // Zieliński 2 and Wiśniewski 8, that is 110. 143 goes by creation month and takes Nowak 1 in
  // place of Kowalski, that is 11. Lis's bill lies in the 2023 table, so unit B2 appears only in
  // 142.
  const Przypadek przypadki[] = {
      // A December list paid in January and a bill of last year's table belong to January.
      {41, "", {"Adamski", "Kowalski", "Lis", "Wiśniewski", "Zieliński"}},
      {45, "", {"Adamski", "Kowalski", "Wiśniewski", "Zieliński"}},
      {46, "", {"Lis"}},
      {47, "", {"Kowalski"}},
      {48, "001", {"Wiśniewski"}},
      {49, "001", {"Adamski", "Zieliński"}},
      {42, "A1", {"Kowalski", "Wiśniewski", "Zieliński"}},
      {42, "", {"Adamski"}},
      {43, "B2", {"Lis"}},
      // By creation month, the working year's table only, summed per unit.
      {143, "", {"[A1] 11", "[] 4"}},
      {142, "", {"[A1] 110", "[] 4", "[B2] 16"}},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(std::to_string(p.kod) + " " + p.klucz);
    EXPECT_EQ(f.zbierz(p.kod, p.klucz), p.oczekiwane);
  }
}

TEST(SkladkiZus, KontaWPionieIPoziomie) {
  struct Przypadek {
    const char* ustawienie;
    rep::Orientation orientacja;
    V konta;  // accounts 51, 52, 53
  };
  // Upright, accounts 51 and 53 show the stored 999 and 7. Sideways they are added up: 51 is the
  // employee pension of the five persons, 100 + 2 + 4 + 8 + 16 = 130, plus Kowalski's PlatEmeryt
  // 50, that is 180; 53 is his PlatFunPra 5. Account 52 is Rozne007M4 30 in both.
  const Przypadek przypadki[] = {
      {"P", rep::Orientation::Portrait, {"999,00 zł", "30,00 zł", "7,00 zł"}},
      {"L", rep::Orientation::Landscape, {"180,00 zł", "30,00 zł", "5,00 zł"}},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.ustawienie);
    // A new company per case keeps the previews of one setting from being counted with the
    // other's.
    FirmaZus f;
    f.firma.zmien("KONFIG.dBF",
                  [&](db::Table& t) { t.fieldByName("Wydruk_A4L").setAsString(p.ustawienie); });
    f.driver.onMessage("Czy ", ui::mrYes);
    wykonajPolecenieSqlMenu(41);
    ASSERT_EQ(f.podglady.size(), 1u);
    EXPECT_EQ(f.orientacje[0], p.orientacja);
    // The account totals are looked for on the last page. A label printed twice there would
    // lengthen `konta` and fail the comparison.
    const rep::Page& strona = f.podglady[0].pages.back();
    V konta;
    for (const char* n : {"QRLabelKonto51", "QRLabelKonto52", "QRLabelKonto53"})
      for (const rep::PageItem* i : strona.itemsNamed(n)) konta.push_back(i->text);
    EXPECT_EQ(konta, p.konta);
    // Collected page by page and left unsorted, because the printed order itself is under test.
    V nazwiska;
    for (const rep::Page& s : f.podglady[0].pages)
      for (const rep::PageItem* i : s.itemsNamed("QRLabel41")) nazwiska.push_back(i->text);
    // Ordered by surname.
    EXPECT_EQ(nazwiska, (V{"Adamski", "Kowalski", "Lis", "Wiśniewski", "Zieliński"}));
    EXPECT_EQ(MKsiega().parametrOkna,
              "Zestawienie składek na ubezpieczenia ZUS od wynagrodzeń wypłaconych w miesiącu "
              "STYCZEŃ 2024.");
  }
}

// The company settings held alone by another workstation: no statement, and each command's
// own text.
TEST(SkladkiZus, KonfiguracjaNiedostepna) {
  const std::pair<int, const char*> przypadki[] = {
      {41, "Błą otwarcia:  pomocnicza, konfiguracja!   Powtórz za chwilę  ..."},
      {142, "Błąd otwarcia:  pomocnicza, konfiguracja!    Powtórz za chwilę  ..."},
      {143, "Błąd otwarcia:  pomocnicza, konfiguracja!    Powtórz za chwilę  ..."},
  };
  for (const auto& [kod, tekst] : przypadki) {
    SCOPED_TRACE(kod);
    FirmaZus f;
    // Exclusive mode is set before opening, and the table is held before the command starts.
    // Declared after the fixture, it is destroyed first, while the company still exists.
    db::Table inna;
    inna.setFolder(f.firma.program);
    inna.setTableName("KONFIG.dBF");
    inna.setExclusive(true);
    inna.open();
    f.driver.onMessage("Czy ", ui::mrYes);
    f.driver.onMessage("konfiguracja", ui::mrOk);
    wykonajPolecenieSqlMenu(kod);
    EXPECT_TRUE(f.podglady.empty());
    // The question comes first and the refusal second; stopping here on another count keeps the
    // index below valid.
    ASSERT_EQ(f.driver.messageTexts().size(), 2u);
    EXPECT_EQ(f.driver.messageTexts()[1], tekst);
  }
}

// Totals of seven digits on the upright statement: every digit printed, in a smaller type
// where the cell is too narrow, in the rows and in the totals.
TEST(SkladkiZus, SzerokieSumyWPionieCale) {
  FirmaZus f;
  f.firma.zmien("KONFIG.dBF", [](db::Table& t) { t.fieldByName("Wydruk_A4L").setAsString("P"); });
  // This replaces the whole 2024 table, so the small amounts 1, 2, 4 and 8 are gone from the
  // totals. The December list and the bill remain: 1 204 942,25 + 100 + 16 = 1 205 058,25, and for
  // PlatEmeryt 12 345 678 + 50 = 12 345 728.
  f.tabela("LpMc2024.dbf", false,
           {FirmaZus::wiersz("LP", "2024", "01", "000", "Nowak", "A1", "2024", "01",
                             {{"Ubezp001M4", "1204942,25"}, {"PlatEmeryt", "12345678"}})});
  f.driver.onMessage("Czy ", ui::mrYes);
  wykonajPolecenieSqlMenu(41);
  ASSERT_EQ(f.podglady.size(), 1u);
  ASSERT_EQ(f.orientacje[0], rep::Orientation::Portrait);
  const rep::Page& strona = f.podglady[0].pages.back();
  const std::pair<const char*, const char*> komorki[] = {
      {"QRLabel116", "1 205 058,25"},  // + 100,00 of December's list and 16,00 of a bill
      {"QRLabel122", "12 345 728,00"},
      {"QRLabel31", "1 204 942,25"},
      {"QRLabel37", "12 345 678,00"},
  };
  for (const auto& [nazwa, tekst] : komorki) {
    std::vector<std::string> teksty;
    // A row label occurs once per person, so only the item with the wide amount is measured; it
    // must have a font below 8 and fit its box.
    for (const rep::PageItem* i : strona.itemsNamed(nazwa)) {
      teksty.push_back(i->text);
      if (i->text != tekst) continue;
      EXPECT_LT(i->font.size, 8) << nazwa;
      EXPECT_LE(rep::textWidth(i->font, i->text), i->box.width) << nazwa;
    }
    // The loop skips texts that differ, so without this check a cut or missing amount would pass
    // unnoticed.
    EXPECT_NE(std::find(teksty.begin(), teksty.end(), tekst), teksty.end())
        << nazwa << ": " << testing::PrintToString(teksty);
  }
}

TEST(SkladkiZus, BezZestawieniaPoBledzieTabeliIPrzerwanymZakresie) {
  {
    // The inner braces close the stream, so the damaged contents are on disk before the command
    // reads the table.
    FirmaZus f;
    { std::ofstream(f.firma.program + "UmMc2023.dbf", std::ios::trunc) << "uszkodzona"; }
    f.driver.onMessage("Czy ", ui::mrYes);
    // A damaged table is named as damaged: no retry mends it.
    f.driver.onMessage(
        "Plik  UmMc2023.dbf  jest uszkodzony i nie może być odczytany.\nOdtwórz go z kopii "
        "bezpieczeństwa.",
        ui::mrOk);
    wykonajPolecenieSqlMenu(41);
    EXPECT_TRUE(f.podglady.empty());
    // Just the question and the damage notice: a further message, such as an offer to retry, would
    // fail here.
    EXPECT_EQ(f.driver.messageTexts().size(), 2u);
  }
  {
    FirmaZus f;
    f.driver.onMessage("Czy ", ui::mrYes);
    // Command 44 asks for a payout range first; cancelling that form must end it before anything
    // is previewed.
    f.driver.onForm<TSzukaj_ZakresDaty>(ui::mrCancel);
    wykonajPolecenieSqlMenu(44);
    EXPECT_TRUE(f.podglady.empty());
  }
}

}  // namespace

namespace {

// The picture command writes the pages of the form the settings choose and names the last
// one; the dump command writes its sheet of the same rows.
TEST(SkladkiZus, ObrazyIArkusz) {
  FirmaZus f;
  // The trailing slash matters, as file names are appended directly. The folder is created before
  // the settings name it.
  const std::string folder = f.firma.program + "o/";
  std::filesystem::create_directories(folder);
  f.firma.zmien("KONFIG.dBF", [&](db::Table& t) {
    t.fieldByName("PATH4").setAsString(folder);
    t.fieldByName("Wydruk_A4L").setAsString("L");
  });
  MKsiega().formatPlikuGraficznego = "0";
  // The message quotes this path without an extension, while the file itself ends in .bmp.
  const std::string baza = folder + "ZUS_1_" + core::Date::today().toString();
  f.driver.onMessage("Czy ", ui::mrYes);
  f.driver.onMessage(
      "Zestawienie ZUS za \"STYCZEŃ 2024\" zostało zapisane w pliku:\r\"" + baza + "\"", ui::mrOk,
      1);
  wykonajPolecenieSqlMenu(141);
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::u8path(baza + ".bmp")));
  EXPECT_TRUE(f.podglady.empty());

  f.driver.onMessage("", ui::mrOk);
  wykonajPolecenieSqlMenu(135);
  // Only the start of the sheet's name is compared, so the rest of the name may vary.
  bool arkusz = false;
  for (const auto& e : std::filesystem::directory_iterator(folder))
    arkusz = arkusz || e.path().filename().string().rfind("SkladkiZus_", 0) == 0;
  EXPECT_TRUE(arkusz);
  EXPECT_TRUE(f.driver.failures().empty());
}

}  // namespace
