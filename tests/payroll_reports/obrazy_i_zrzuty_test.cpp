// The payroll list commands that write files: page pictures named by the command, the unit or
// position code and the list number (file-name-safe), the message only after a complete save;
// the wages and ZUS spreadsheet dumps read back by xlrd, column by column against hand-worked
// rows, the incomplete rows reported.
#include <gtest/gtest.h>

#include <map>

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
    EXPECT_EQ(nazwaObrazuPolecenia(*polecenieListy(c.kod), core::Period::month(2024, 3), c.klucz,
                                   c.strona, "05-04-2024"),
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

// The cells of one sheet row, by column.
std::map<int, std::string> wierszArkusza(const std::map<std::string, std::string>& komorki,
                                         int wiersz) {
  std::map<int, std::string> m;
  const std::string przedrostek = std::to_string(wiersz) + ",";
  for (const auto& [k, v] : komorki)
    if (k.rfind(przedrostek, 0) == 0) m[std::stoi(k.substr(przedrostek.size()))] = v;
  return m;
}

std::string kreska(int ile) {
  std::string t;
  for (int i = 0; i < ile; ++i) t += "—";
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

namespace {

// A sheet column: the row field it shows and its captions in rows 4 and 5. Null captions are
// the payer's (LPDAWCA M1 and M2) of the pay item `skladnik`, or of the field's own item
// (the field without its "M4") when `skladnik` is null too.
struct KolumnaArkusza {
  int nr;
  const char* pole;
  const char* gora = nullptr;
  const char* dol = nullptr;
  const char* skladnik = nullptr;

  std::string skladnikPodpisu() const {
    return skladnik ? skladnik : std::string(pole).substr(0, std::string(pole).size() - 2);
  }
};

// The wages sheet, columns 1 to 12 texts and dates, the others amounts; 51 stays empty.
const std::vector<KolumnaArkusza> kKolumnyWynagrodzen = {
    {1, "Nazwisko", "", "Nazwisko"},
    {2, "PierwszeIm", "", "Imię"},
    {3, "NrPracowni", "", "Numer"},
    {4, "BiorcPESEL", "", "Nr PESEL"},
    {5, "KomorkaOrg", "Komórka", "organizacyjna"},
    {6, "Kod_Stanow", "Stanowisko", ""},
    {7, "LpTypListy", "Rodzaj", "listy"},
    {8, "LpNrSystem", "Numer", "listy"},
    {9, "Od_KiedyLP", "Od kiedy", "lista"},
    {10, "Do_KiedyLP", "Do kiedy", "lista"},
    {11, "DataWypla", "Data", "wypłaty"},
    {12, "DatPodatek", "Data wpłaty", "podatku"},
    {13, "Lista001M4"},
    {14, "Lista002M4"},
    {15, "Lista003M4"},
    {16, "Lista004M4"},
    {17, "Lista005M4"},
    {18, "Lista006M4"},
    {19, "Lista007M4"},
    {20, "Lista008M4"},
    {21, "Lista009M4"},
    {22, "Lista010M4"},
    {23, "Lista011M4"},
    {24, "Lista012M4"},
    {25, "Ubezp001M4"},
    {26, "Ubezp002M4"},
    {27, "Ubezp003M4"},
    {28, "Rozne001M4"},
    {29, "Rozne002M4"},
    {30, "Rozne003M4"},
    {31, "LpKoszty", "Koszty", "u.p."},
    {32, "LpUlga", "Ulga", "podatkowa"},
    {33, "Rozne004M4"},
    {34, "Rozne005M4"},
    {35, "Rozne006M4"},
    {36, "Rozne013M4"},
    {37, "Rozne014M4"},
    {38, "Rozne007M4"},
    {39, "Rozne008M4"},
    {40, "Rozne009M4"},
    {41, "Rozne010M4"},
    {42, "Rozne011M4"},
    {43, "Rozne012M4"},
    {44, "Potro001M4"},
    {45, "Potro002M4"},
    {46, "Potro003M4"},
    {47, "Potro004M4"},
    {48, "Potro005M4"},
    {49, "Wypla001M4"},
    {50, "Wypla002M4"},
    {52, "PlatEmeryt", nullptr, nullptr, "Ubezp001"},
    {53, "PlatRentow", nullptr, nullptr, "Ubezp002"},
    {54, "PlatWypadk", "Ubezpiecz.", "wypadkowe"},
    {55, "PlatFunPra", "Fundusz", "pracy"},
    {56, "PlatFunGSP", "Fundusz", "G.Ś.P."},
};
const int kTekstyWynagrodzen = 12;

// The contributions sheet, columns 1 to 5 texts.
const std::vector<KolumnaArkusza> kKolumnySkladek = {
    {1, "Nazwisko", "", "Nazwisko"},
    {2, "PierwszeIm", "", "Imię"},
    {3, "NrPracowni", "", "Numer"},
    {4, "BiorcPESEL", "", "Nr PESEL"},
    {5, "KomorkaOrg", "Komórka", "organizacyjna"},
    {6, "Lista012M4", "Wynagrodzenie", "brutto"},
    {7, "Rozne001M4", "Wynagrodzenie", "chorobowe"},
    {8, "Ubezp001M4", "Ubezpieczenia płacone przez pracownika", "emerytalne"},
    {9, "Ubezp002M4", "", "rentowe"},
    {10, "Ubezp003M4", "", "chorobowe"},
    {11, "Rozne007M4", "", "zdrowotne"},
    {12, "PracZdrowo", "", "do odliczenia"},
    {13, "LpRoznica", "", "różnica"},
    {14, "PlatEmeryt", "Ubezpieczenia płacone przez pracodawcę", "emerytalne"},
    {15, "PlatRentow", "", "rentowe"},
    {16, "PlatWypadk", "", "wypadkowe"},
    {17, "PlatFunPra", "", "Fundusz pracy"},
    {18, "PlatFunGSP", "", "F.G.Ś.P."},
};
const int kTekstySkladek = 5;

using WierszListy = std::map<std::string, std::string>;

// The basic list of March 2024 of a full-time employee, worked out by hand by the law of
// 2024: standard costs, the PIT-2 relief, the payer's accident rate 1,67 %, part of the pay
// sent to the account. Amounts not named are 0.
const WierszListy kKowalski = {
    {"Nazwisko", "Kowalski"},
    {"PierwszeIm", "Jan"},
    {"NrPracowni", "1"},
    {"BiorcPESEL", "85020312340"},
    {"KomorkaOrg", "A1"},
    {"Kod_Stanow", "S1"},
    {"LpTypListy", "LP"},
    {"LpNrSystem", "000"},
    {"Od_KiedyLP", "01-03-2024"},
    {"Do_KiedyLP", "31-03-2024"},
    {"DataWypla", "29-03-2024"},
    {"DatPodatek", "22-04-2024"},  // the 20th is a Saturday
    {"Lista001M4", "4300,50"},     // basic pay
    // 168 hours in March 2024: 4 300,50 / 168 = 25,60 an hour.
    {"Lista002M4", "307,20"},   // 8 overtime hours at 150 %: 8 x 38,40
    {"Lista003M4", "204,80"},   // 4 overtime hours at 200 %: 4 x 51,20
    {"Lista004M4", "430,05"},   // 10 % of the basic pay
    {"Lista005M4", "250,00"},   // a fixed bonus
    {"Lista012M4", "5492,55"},  // gross: the sum of the five
    // The insured's contributions on 5 492,55 (far below the yearly cap of 234 720).
    {"Ubezp001M4", "536,07"},   // pension 9,76 %: 536,073
    {"Ubezp002M4", "82,39"},    // disability 1,5 %: 82,388
    {"Ubezp003M4", "134,57"},   // sickness 2,45 %: 134,567; the three 753,03
    {"Rozne002M4", "4739,52"},  // health base: 5 492,55 - 753,03
    {"Rozne007M4", "426,56"},   // health 9 %: 426,557
    {"PracZdrowo", "0"},        // none of it comes off the tax since 2022
    {"LpRoznica", "426,56"},    // so all of it is the part not deducted
    {"LpKoszty", "250,00"},     // standard monthly costs from 2023
    {"LpUlga", "300,00"},       // 1/12 of 3 600 (12 % of the 30 000 free amount)
    // Tax base 4 739,52 - 250 = 4 489,52, rounded to 4 490; 12 % is 538,80, less 300,00 is
    // 238,80, an advance of 239 in whole złote.
    {"Rozne008M4", "239"},
    // Net 4 739,52 - 426,56 - 239 = 4 073,96: 3 500 to the account, the rest in cash.
    {"Wypla001M4", "573,96"},
    {"Wypla002M4", "3500"},
    // The payer's: pension 9,76 %, disability 6,5 % (357,016), accident 1,67 % (91,726),
    // Labour Fund 2,45 % (the pay is above the minimum of 4 242), FGŚP 0,10 % (5,4926).
    {"PlatEmeryt", "536,07"},
    {"PlatRentow", "357,02"},
    {"PlatWypadk", "91,73"},
    {"PlatFunPra", "134,57"},
    {"PlatFunGSP", "5,49"},
};

// An additional list row with empty texts and dates (no payout date yet) and every amount a
// different one: the number of its wages-sheet column and 25 groszy, so an amount in the
// wrong column shows; the two fields only the contributions sheet shows have their own.
WierszListy wierszZolc() {
  WierszListy w = {{"Nazwisko", "Żółć"},    {"PierwszeIm", "Zofia"}, {"NrPracowni", "12"},
                   {"LpTypListy", "LD"},    {"LpNrSystem", "001"},   {"Od_KiedyLP", "01-03-2024"},
                   {"PracZdrowo", "-4,50"}, {"LpRoznica", "57,25"}};
  for (const KolumnaArkusza& k : kKolumnyWynagrodzen)
    if (k.nr > kTekstyWynagrodzen) w[k.pole] = std::to_string(k.nr) + ",25";
  return w;
}

// The sheet `plik` against its columns, its rows from the first to the closing rule, and
// nothing after it. `regula`: the rule row, dashes by column.
void sprawdzArkusz(const std::string& plik, const std::vector<KolumnaArkusza>& kolumny, int teksty,
                   const std::string& naglowek, const std::map<int, std::string>& regula,
                   const std::vector<const WierszListy*>& wiersze) {
  const auto k = fixtures::komorkiArkusza(plik);
  EXPECT_EQ(wierszArkusza(k, 1), (std::map<int, std::string>{{1, "Data: 14-03-2012"}}));
  EXPECT_EQ(wierszArkusza(k, 2), (std::map<int, std::string>{{1, naglowek}}));
  std::map<int, std::string> gora, dol;
  for (const KolumnaArkusza& c : kolumny) {
    // The payer's captions as the test sets them below.
    const std::string g = c.gora ? c.gora : c.skladnikPodpisu();
    const std::string d = c.dol ? c.dol : c.skladnikPodpisu() + " d";
    if (!g.empty()) gora[c.nr] = g;
    if (!d.empty()) dol[c.nr] = d;
  }
  EXPECT_EQ(wierszArkusza(k, 4), gora);
  EXPECT_EQ(wierszArkusza(k, 5), dol);
  const int koniec = 7 + static_cast<int>(wiersze.size());
  for (int r : {3, 6, koniec}) EXPECT_EQ(wierszArkusza(k, r), regula) << "wiersz " << r;
  EXPECT_TRUE(wierszArkusza(k, koniec + 1).empty());
  for (std::size_t i = 0; i < wiersze.size(); ++i) {
    const int r = 7 + static_cast<int>(i);
    const auto komorki = wierszArkusza(k, r);
    EXPECT_EQ(komorki.size(), kolumny.size()) << "wiersz " << r;
    for (const KolumnaArkusza& c : kolumny) {
      SCOPED_TRACE(std::to_string(r) + "," + std::to_string(c.nr) + " " + c.pole);
      const auto zapisane = wiersze[i]->find(c.pole);
      const bool jest = zapisane != wiersze[i]->end();
      ASSERT_EQ(komorki.count(c.nr), 1u);
      if (c.nr <= teksty)
        EXPECT_EQ(komorki.at(c.nr), jest ? zapisane->second : "");
      else
        EXPECT_EQ(core::Currency::parse(komorki.at(c.nr)).toString(),
                  core::Currency::parse(jest ? zapisane->second : "0").toString());
    }
  }
}

}  // namespace

// Both sheets of two payroll rows at a fixed moment: the file names, the title rows, the
// captions of every column (the payer's ones whatever their print switch says), each row's
// fields in their columns (dates as text, an empty date as an empty text), column 51 empty,
// and the rules.
TEST(ZrzutyList, ArkuszeKolumnaPoKolumnie) {
  if (!fixtures::pythonHasModule("xlrd")) GTEST_SKIP() << "python3-xlrd is not installed";
  FirmaRaportow f;
  const std::string folder = f.eksport();
  // Captions no two columns share, every item switched off for printing.
  f.firma.zmien("LPDAWCA.dBF", [](db::Table& t) {
    for (const KolumnaArkusza& c : kKolumnyWynagrodzen)
      if (!c.gora) {
        const std::string s = c.skladnikPodpisu();
        t.fieldByName(s + "M1").setAsString(s);
        t.fieldByName(s + "M2").setAsString(s + " d");
        t.fieldByName(s + "M3").setAsString("N");
      }
  });
  const WierszListy zolc = wierszZolc();
  db::Table t;
  t.setFolder(f.firma.program);
  t.setTableName("WIERSZE.DBF");
  utworzListePlac(t, "WIERSZE.DBF");
  t.open();
  for (const WierszListy* w : {&kKowalski, &zolc}) {
    t.append();
    for (const auto& [p, v] : *w) t.fieldByName(p).setAsString(v);
    t.post();
  }
  BazyLista->bDawca.open();
  const core::DateTime chwila(core::Date::fromYmd(2012, 3, 14), 9, 5);
  const WynikZrzutu w =
      zapiszZrzutWynagrodzen(t, BazyLista->bDawca, folder, core::Period::month(2024, 3), chwila);
  const WynikZrzutu z = zapiszZrzutSkladekZus(t, folder, core::Period::month(2024, 3), chwila);
  BazyLista->bDawca.close();
  EXPECT_EQ(w.plik, folder + "Wynagrodzenia_14-03-2012_9-5.xls");
  EXPECT_EQ(z.plik, folder + "SkladkiZus_14-03-2012_9-5.xls");
  EXPECT_TRUE(w.niepelneWiersze.empty());
  EXPECT_TRUE(z.niepelneWiersze.empty());
  {
    SCOPED_TRACE("wynagrodzenia");
    sprawdzArkusz(w.plik, kKolumnyWynagrodzen, kTekstyWynagrodzen,
                  "Wynagrodzenia pracowników naliczone w miesiącu :  03/2024.",
                  {{1, kreska(241)}, {35, kreska(147)}}, {&kKowalski, &zolc});
  }
  {
    SCOPED_TRACE("składki");
    sprawdzArkusz(z.plik, kKolumnySkladek, kTekstySkladek, "Zestawienie składek ZUS:  03/2024.",
                  {{1, kreska(150)}}, {&kKowalski, &zolc});
  }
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
      zapiszZrzutWynagrodzen(t, BazyLista->bDawca, folder, core::Period::month(2024, 3),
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
