// Layouts of the payroll, personnel, contract, ZUS-code, car and fixed-asset tables, checked
// against the field counts and record lengths the stored files have, and the naming rules
// and default rows those layouts carry. No table engine involved.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "data/katalog.h"
#include "data/tworzenie_place.h"
#include "platform/core/date.h"
#include "platform/core/text.h"

namespace {

// Checks the payroll and asset part of the catalogue as plain data: layouts, field positions,
// indexes, seed rows and the rules that build field names and template numbers.
// dodajTabelePlacIMajatku fills one list on the first call here, and the tests share it through
// const references, so they do not depend on their order. tabela() finds an entry by key,
// pozycja() turns a field name into its place in the layout, and wartosc() reads a seed row.
// Positions count from 1, with 0 for an absent field, so the tests subtract 1 before indexing.
const std::vector<OpisTabeli>& tabelePlac() {
  static const std::vector<OpisTabeli> k = [] {
    std::vector<OpisTabeli> v;
    dodajTabelePlacIMajatku(v);
    return v;
  }();
  return k;
}

// Keys are matched by exact case, unlike field names in pozycja(). An unknown key throws
// out_of_range with that key as its message, so the running test fails instead of working on a
// wrong entry.
const OpisTabeli& tabela(const std::string& nazwa) {
  for (const OpisTabeli& o : tabelePlac())
    if (o.nazwa == nazwa) return o;
  throw std::out_of_range(nazwa);
}

int dlugosc(const std::vector<db::FieldDef>& pola) {
  // Starts at 1 for the deletion mark, the one byte dBase keeps in front of the fields: RYCZALT
  // has 48 bytes of fields and a record of 49.
  int suma = 1;
  for (const db::FieldDef& f : pola) suma += f.width;
  return suma;
}

// Position (1-based) of a field, 0 when absent.
int pozycja(const OpisTabeli& o, const std::string& pole) {
  for (std::size_t i = 0; i < o.pola.size(); ++i)
    if (core::equalsIgnoreCase(o.pola[i].name, pole)) return static_cast<int>(i) + 1;
  return 0;
}

// Gives the seed text of a field, or a marker text when the row does not name it. The marker keeps
// two cases apart: in LPDAWCA, Lista006M2 is seeded as an empty text, while NazwaPelna has no seed
// at all.
std::string wartosc(const WierszStartowy& w, const std::string& pole) {
  for (const auto& [p, v] : w)
    if (core::equalsIgnoreCase(p, pole)) return v;
  return "<brak>";
}

TEST(KatalogPlac, LiczbyPolIDlugosciRekordowJakWPlikach) {
  struct Uklad {
    const char* nazwa;
    int pola;
    int dlugosc;
  };
  const Uklad uklady[] = {
      {"RYCZALT", 3, 49},      {"POJAZD", 7, 142},      {"TRASA", 3, 72},
      {"CELE", 2, 32},         {"PRZEJAZDY", 9, 189},   {"KOSZTYAUTA", 7, 119},
      {"SRTRKART", 4, 142},    {"SRTREWID", 51, 975},   {"SRTRAMOR", 15, 205},
      {"SRTRLOKA", 3, 37},     {"SRTRUZYT", 3, 32},     {"ZUSKOD01", 2, 83},
      {"ZUSKOD02", 3, 255},    {"ZUSKOD03", 2, 62},     {"ZUSKOD04", 2, 132},
      {"ZUSKOD05", 2, 41},     {"ZUSKOD06", 2, 174},    {"LPDAWCA", 246, 1947},
      {"LPBIORCA", 239, 3722}, {"LPMC", 105, 1704},     {"LP_POMOC", 106, 1724},
      {"NAZWISKO", 106, 1724}, {"LP_NFZ", 117, 1845},   {"LPKOMORG", 2, 29},
      {"LPSTANOW", 2, 104},    {"LPZLECEN", 2, 31},     {"LPIN", 14, 188},
      {"LPDNIROB", 13, 235},   {"URLOPKOD", 3, 31},     {"LPMINIMA", 2, 29},
      {"GMINAKOD", 4, 61},     {"ZASILKOD", 3, 31},     {"LPURLOPY", 93, 994},
      {"LPZASILK", 115, 1134}, {"LPSWIADE", 69, 3865},  {"LPINFORM", 24, 1921},
      {"CZAS", 305, 4895},     {"LPSZKOLE", 14, 387},   {"KODSZKOL", 3, 32},
      {"DEKPIT4", 283, 5445},  {"DEKPIT11", 140, 2536}, {"UMMC", 111, 2496},
      {"KODTRESC", 3, 224},    {"UM_KILKA", 110, 7082}, {"RODZAJPOJ", 2, 10},
  };
  for (const Uklad& u : uklady) {
    SCOPED_TRACE(u.nazwa);
    const OpisTabeli& o = tabela(u.nazwa);
    EXPECT_EQ(static_cast<int>(o.pola.size()), u.pola);
    EXPECT_EQ(dlugosc(o.pola), u.dlugosc);
    // The declared length is held to the same number as the sum of the widths, so changing a width
    // without dlugoscRekordu, or the reverse, fails here.
    EXPECT_EQ(o.dlugoscRekordu, u.dlugosc);
  }
  for (int n = 1; n <= 21; ++n) {
    SCOPED_TRACE(n);
    const OpisTabeli& o = tabela("UMZLEC" + std::to_string(n));
    // The 21 templates have three layouts. Number 1 is in the first set: 55 fields, 3751 bytes.
    // Number 5 is in the second: 60 fields, 6121 bytes. Number 6 is in neither, so both conditions
    // below fall through to the last value: 42 fields, 3271 bytes.
    const std::set<int> zRachunkiem = {1, 2, 3, 4, 13, 16, 19}, umowa = {5, 7, 9, 11, 14, 17, 20};
    const int pola = zRachunkiem.count(n) ? 55 : umowa.count(n) ? 60 : 42;
    const int dl = zRachunkiem.count(n) ? 3751 : umowa.count(n) ? 6121 : 3271;
    EXPECT_EQ(static_cast<int>(o.pola.size()), pola);
    EXPECT_EQ(dlugosc(o.pola), dl);
    EXPECT_EQ(o.dlugoscRekordu, dl);
    EXPECT_EQ(o.plik, "UmZlec" + std::to_string(n) + ".dbf");
  }
  // Ties the list to the catalogue: 45 layouts plus 21 templates make 66, so a table added to the
  // catalogue must also get a line above.
  EXPECT_EQ(tabelePlac().size(), std::size(uklady) + 21);
}

TEST(KatalogPlac, NazwyPolIndeksyIWierszeSpojne) {
  std::set<std::string> klucze;
  for (const OpisTabeli& o : tabelePlac()) {
    SCOPED_TRACE(o.nazwa);
    // Keys are upper-cased first, so two that differ only in case count as duplicates.
    EXPECT_TRUE(klucze.insert(core::upper(o.nazwa)).second) << "duplicate key";
    std::set<std::string> nazwy;
    for (const db::FieldDef& f : o.pola) {
      // A dBase field name holds at most 10 characters.
      EXPECT_LE(f.name.size(), 10u) << f.name;
      EXPECT_TRUE(nazwy.insert(core::upper(f.name)).second) << "duplicate field " << f.name;
    }
    for (const db::IndexDef& i : o.indeksy) EXPECT_GT(pozycja(o, i.field), 0) << i.field;
    for (const WierszStartowy& w : o.wiersze)
      for (const auto& [pole, v] : w) {
        const int p = pozycja(o, pole);
        // Must stop the test: pozycja() gives 0 for an unknown field, and p - 1 would then index
        // before the start of the layout.
        ASSERT_GT(p, 0) << pole;
        const db::FieldDef& f = o.pola[p - 1];
        // Width is checked for Character fields alone, and in characters rather than bytes, since
        // a Polish letter takes more than one byte in UTF-8 but one place in the field.
        if (f.type == db::FieldType::Character) {
          EXPECT_LE(core::length(v), static_cast<std::size_t>(f.width)) << pole;
        }
      }
  }
}

TEST(KatalogPlac, NazwySkladnikowIPolPit4) {
  // The number is padded to three digits, so a five-letter stem, the number and a two-character
  // suffix fill exactly the 10 characters a dBase field name may have.
  EXPECT_EQ(nazwaSkladnika("Lista", 12, "M4"), "Lista012M4");
  EXPECT_EQ(nazwaSkladnika("Potro", 5, "M6"), "Potro005M6");
  struct Przypadek {
    int wiersz, miesiac;
    const char* nazwa;
  };
  for (const Przypadek& p : {Przypadek{0, 1, "Pole_00_01"}, Przypadek{9, 10, "Pole_09_10"},
                             Przypadek{17, 12, "Pole_17_12"}})
    EXPECT_EQ(nazwaPolaDekPit4(p.wiersz, p.miesiac), p.nazwa);

  const OpisTabeli& pit4 = tabela("DEKPIT4");
  // With twelve months to a row, row w and month m stand at 61 + 12 * w + m: row 16, month 12
  // gives 61 + 192 + 12 = 265. Row 17 breaks the run: SymbolDruk and two more fields take 266 to
  // 268, so it starts at 269.
  EXPECT_EQ(pozycja(pit4, "Pole_00_01"), 62);
  EXPECT_EQ(pozycja(pit4, "Pole_16_12"), 265);
  EXPECT_EQ(pozycja(pit4, "SymbolDruk"), 266);
  EXPECT_EQ(pozycja(pit4, "Pole_17_01"), 269);
  EXPECT_EQ(pozycja(pit4, "Pole_17_12"), 280);
  // Zero-based index 61 is position 62, Pole_00_01; index 73 is twelve fields on, the first month
  // of row 01.
  EXPECT_EQ(pit4.pola[61].width, 6);   // row 00 holds whole numbers
  EXPECT_EQ(pit4.pola[73].width, 20);  // rows 01 .. 17 amounts
}

TEST(KatalogPlac, PolaNaSwoichPozycjach) {
  struct Pole {
    const char* tabela;
    const char* pole;
    int pozycja;
    int szerokosc;
  };
  // Distances between entries pin the repeated groups: in CZAS, Plann_00 at 8 and Plann_01 at 16
  // mean a step of eight fields. In SRTREWID, M10Umorzen lacks the underscore of its neighbour
  // M9_Umorzen; with it the name would have 11 characters.
  const Pole pola[] = {
      {"LPDAWCA", "Lista001M1", 56, 10},   {"LPDAWCA", "Lista010M5", 86, 1},
      {"LPDAWCA", "Potro005M6", 160, 1},   {"LPDAWCA", "Umowa001M3", 172, 1},
      {"LPDAWCA", "Lista001U1", 173, 1},   {"LPDAWCA", "Rozne010U2", 194, 1},
      {"LPDAWCA", "Dodat001Z2", 218, 1},   {"LPDAWCA", "SWIADCENIE", 222, 20},
      {"LPDAWCA", "Rozne014M5", 242, 1},   {"LPDAWCA", "NocDodatek", 246, 1},
      {"LPBIORCA", "PracEmeryt", 102, 20}, {"LPBIORCA", "PlatZdrZus", 117, 20},
      {"LPBIORCA", "Lista001M4", 118, 20}, {"LPBIORCA", "Rozne011M9", 145, 6},
      {"LPBIORCA", "Dodat001M4", 153, 20}, {"LPBIORCA", "UmowaK0Sty", 154, 20},
      {"LPBIORCA", "UmowaG1Sty", 155, 6},  {"LPBIORCA", "UmowaK2Gru", 213, 20},
      {"LPBIORCA", "KodListaOb", 239, 5},  {"LPMC", "Lista006M9", 37, 6},
      {"LPMC", "UbezpZus53", 62, 20},      {"LPMC", "Dodat001M7", 90, 1},
      {"LPMC", "Rocny002M4", 105, 20},     {"LP_POMOC", "KWOTABRUTO", 106, 20},
      {"LP_NFZ", "BiorcaNIP", 106, 13},    {"LP_NFZ", "BiorcLokal", 117, 7},
      {"LPURLOPY", "Lista006MG", 47, 20},  {"LPURLOPY", "Url8_GdRob", 67, 20},
      {"LPURLOPY", "Url8_DnRob", 68, 6},   {"LPURLOPY", "UrlB_Kwota", 93, 20},
      {"LPZASILK", "Zas1_RkUtw", 38, 4},   {"LPZASILK", "ZasB_Kwota", 97, 20},
      {"LPZASILK", "UZSuma6Mcy", 115, 20}, {"CZAS", "Dzien_00", 7, 2},
      {"CZAS", "Plann_00", 8, 20},         {"CZAS", "NieSb_00", 13, 3},
      {"CZAS", "Plann_01", 16, 20},        {"CZAS", "KodZlecena", 263, 5},
      {"CZAS", "Deleg_32", 300, 20},       {"CZAS", "SPRAWDZONY", 305, 3},
      {"SRTREWID", "M9_Umorzen", 42, 20},  {"SRTREWID", "M10Umorzen", 43, 20},
      {"UMMC", "Pracodawca", 96, 20},      {"UMMC", "IndexOtawa", 111, 15},
      {"UM_KILKA", "UmLinia10A", 63, 10},  {"UM_KILKA", "UmLinia54A", 107, 120},
      {"UM_KILKA", "Lista002M8", 110, 20}, {"DEKPIT11", "C13_Zalicz", 97, 20},
      {"DEKPIT11", "P_URODZINY", 140, 8},
  };
  for (const Pole& p : pola) {
    SCOPED_TRACE(std::string(p.tabela) + "." + p.pole);
    const OpisTabeli& o = tabela(p.tabela);
    // Stops on a mismatch, so the width below is read from the field the list names.
    ASSERT_EQ(pozycja(o, p.pole), p.pozycja);
    EXPECT_EQ(o.pola[p.pozycja - 1].width, p.szerokosc);
  }
  // Only the work tables carry an index; the year table has none.
  EXPECT_TRUE(tabela("LPMC").indeksy.empty());
  EXPECT_TRUE(tabela("LP_NFZ").indeksy.empty());
  // Each pair is the index name, then the indexed field. The outer parentheses keep the comma
  // inside the braces from splitting the macro's arguments.
  EXPECT_EQ(tabela("LP_POMOC").indeksy, (std::vector<db::IndexDef>{{"INrIndeks", "LpNrIndeks"}}));
  EXPECT_EQ(tabela("NAZWISKO").indeksy, (std::vector<db::IndexDef>{{"INazwisko", "NAZWISKO"}}));
}

TEST(KatalogPlac, RekordDomyslnyPlatnika) {
  const OpisTabeli& o = tabela("LPDAWCA");
  ASSERT_EQ(o.wiersze.size(), 1u);
  const WierszStartowy& w = o.wiersze[0];
  struct Wartosc {
    const char* pole;
    const char* wartosc;
  };
  // Values are compared as the texts the catalogue holds, so 520.00 must keep its decimals. The
  // last two entries name fields that must have no seed, so a new default for them would fail
  // here.
  const Wartosc wartosci[] = {
      {"SymbolPlat", "FIRMA"},
      {"JednostZus", "RP_1_OOP"},
      {"OsobaFizPr", "P"},
      {"CzyBudzet", "_"},
      {"CzyStZPChr", "0"},
      {"TerminSkla", "3"},
      {"CzyPlikNFZ", "W"},
      {"DniL4Praco", "33"},
      {"KiedyLista", "A"},
      {"KtoryDzien", "5"},
      {"MceZasilek", "12"},
      {"MceUrlop", "3"},
      {"JakUrlop", "Z"},
      {"Lista001M1", "Płaca"},
      {"Lista001M2", "podstawowa"},
      {"Lista006M2", ""},
      {"Lista011M1", "Polisa"},
      {"Lista012M2", "brutto"},
      {"Rozne002M1", "Podst.skł."},
      {"Rozne004M2", "macierzyń."},
      {"Potro003M6", "N"},
      {"Wypla002M2", "(ROR)"},
      {"Umowa001M2", "z umowy"},
      {"Lista001U1", "N"},
      {"Lista002U1", "T"},
      {"Lista001Z2", "T"},
      {"Lista005Z2", "T"},
      {"Lista006Z1", "T"},
      {"Dodat002M2", "dodatkowe"},
      {"SWIADCENIE", "520.00"},
      {"Parametr_2", "1"},
      {"Parametr_6", "P"},
      {"Parametr_7", "_"},
      {"KtoryUmowa", "0"},
      {"Rozne014M5", "N"},
      {"DniL4Pra50", "14"},
      {"NazwaPelna", "<brak>"},
      {"Parametr_8", "<brak>"},
  };
  for (const Wartosc& x : wartosci) EXPECT_EQ(wartosc(w, x.pole), x.wartosc) << x.pole;
  // No drive letter: the folder is seeded where the table is made.
  EXPECT_EQ(wartosc(w, "SciezkaPP"), "<brak>");
}

TEST(KatalogPlac, SlownikiKodowZus) {
  struct Slownik {
    const char* nazwa;
    std::size_t wiersze;
    // The blank code keeps its blanks here, two in ZUSKOD01 and three in ZUSKOD06, because the
    // seed is compared before it goes through a file.
    const char* ostatniKod;
    const char* ostatniaNazwa;
  };
  const Slownik slowniki[] = {
      {"ZUSKOD01", 27, "  ", "b r a k   k o d u"},
      {"ZUSKOD02", 101, "  ", "b r a k   k o d u"},
      {"ZUSKOD03", 4, " ", "b r a k   k o d u"},
      {"ZUSKOD04", 6, " ", "b r a k   k o d u"},
      {"ZUSKOD05", 16, "16R", "ZACHODNIOPOMORSKI OW NFZ w Szczecinie"},
      {"ZUSKOD06", 33, "   ", "b r a k   k o d u"},
  };
  for (const Slownik& s : slowniki) {
    SCOPED_TRACE(s.nazwa);
    const OpisTabeli& o = tabela(s.nazwa);
    EXPECT_EQ(o.folder, FolderTabeli::Programu);
    ASSERT_EQ(o.wiersze.size(), s.wiersze);
    EXPECT_EQ(o.wiersze.back().front().second, s.ostatniKod);
    EXPECT_EQ(wartosc(o.wiersze.back(), "Nazwa"), s.ostatniaNazwa);
  }
  // The second part of the title code is chosen among the rows of the first part.
  const OpisTabeli& kod02 = tabela("ZUSKOD02");
  std::vector<std::string> pod05, pod14;
  std::set<std::string> pary;
  for (const WierszStartowy& w : kod02.wiersze) {
    const std::string k1 = wartosc(w, "KodTytulu1"), k2 = wartosc(w, "KodTytulu2");
    // The first part may repeat, as 05 does twelve times, but the pair of both parts must be
    // unique.
    EXPECT_TRUE(pary.insert(k1 + k2).second) << k1 << " " << k2;
    if (k1 == "05") pod05.push_back(k2);
    if (k1 == "14") pod14.push_back(k2);
  }
  // Comparing whole vectors fixes the order of the rows as well as their content.
  EXPECT_EQ(pod05, (std::vector<std::string>{"10", "11", "12", "13", "20", "30", "40", "43", "44",
                                             "45", "70", "72"}));
  EXPECT_EQ(pod14, (std::vector<std::string>{"44"}));
  EXPECT_EQ(wartosc(kod02.wiersze[0], "Nazwa"),
            "pracownik podlegający ubezpieczeniom społecznym i ubezpieczeniu zdrowotnemu");
  // A description longer than its field is kept with the field's width.
  const OpisTabeli& kod01 = tabela("ZUSKOD01");
  const std::string nazwa30 = wartosc(kod01.wiersze[24], "Nazwa");
  EXPECT_EQ(wartosc(kod01.wiersze[24], "KodTytulu1"), "30");
  EXPECT_EQ(core::length(nazwa30), 80u);
  EXPECT_EQ(nazwa30, core::left("osoba, za którą należy rozliczyć i opłacić składki lub należne "
                                "świadczenia po ustaniu tytułu do ubezpieczeń",
                                80));
}

TEST(KatalogPlac, StawkiRyczaltuIPlaceMinimalne) {
  const OpisTabeli& r = tabela("RYCZALT");
  ASSERT_EQ(r.wiersze.size(), 20u);
  EXPECT_EQ(r.wiersze.front(),
            (WierszStartowy{
                {"DataOdDnia", "01-05-1998"}, {"Do900", "0.3527"}, {"Powyzej900", "0.5654"}}));
  // The rates of 14-11-2007, still in force in 2016, are restated from 01-01-2016.
  for (const auto& [wiersz, od] : {std::pair{r.wiersze.size() - 2, "14-11-2007"},
                                   std::pair{r.wiersze.size() - 1, "01-01-2016"}})
    EXPECT_EQ(r.wiersze[wiersz],
              (WierszStartowy{{"DataOdDnia", od}, {"Do900", "0.5214"}, {"Powyzej900", "0.8358"}}));
  // The trip editor starts at the last row and steps back while the row is later than the
  // trip: the rows must lie in ascending order of their dates.
  auto stawkaNaDzien = [](const OpisTabeli& o, core::Date dzien) -> const WierszStartowy* {
    // Walks back from the last row and takes the first whose start is not later than the day, so a
    // start day already has its new rate. The result points into the shared catalogue and is null
    // when the day lies before the first row.
    for (auto w = o.wiersze.rbegin(); w != o.wiersze.rend(); ++w)
      if (core::Date::parse(wartosc(*w, "DataOdDnia")) <= dzien) return &*w;
    return nullptr;
  };
  // Strictly ascending: of two rows with equal dates, the backward search would stop at the later
  // one and never reach the other.
  for (std::size_t i = 1; i < r.wiersze.size(); ++i)
    EXPECT_LT(core::Date::parse(wartosc(r.wiersze[i - 1], "DataOdDnia")),
              core::Date::parse(wartosc(r.wiersze[i], "DataOdDnia")));
  const WierszStartowy* w = stawkaNaDzien(r, core::Date::fromYmd(2003, 6, 30));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(wartosc(*w, "DataOdDnia"), "01-01-2003");

  const OpisTabeli& m = tabela("LPMINIMA");
  ASSERT_EQ(m.wiersze.size(), 5u);
  // Picks the last row that starts on or before 15-03-2014, worth 1680.00; 31-12-2011 below lies
  // before the first start, hence null.
  w = stawkaNaDzien(m, core::Date::fromYmd(2014, 3, 15));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(wartosc(*w, "KMinimalna"), "1680.00");
  EXPECT_EQ(stawkaNaDzien(m, core::Date::fromYmd(2011, 12, 31)), nullptr);

  EXPECT_EQ(tabela("URLOPKOD").wiersze.size(), 5u);
  EXPECT_EQ(tabela("ZASILKOD").wiersze.size(), 5u);
  EXPECT_EQ(wartosc(tabela("ZASILKOD").wiersze[4], "KtoGoPlaci"), "M");
  EXPECT_TRUE(tabela("SRTRKART").wiersze.empty());
  EXPECT_TRUE(tabela("GMINAKOD").wiersze.empty());
  // The information lines are one blank record.
  EXPECT_EQ(tabela("LPINFORM").wiersze, (std::vector<WierszStartowy>{WierszStartowy{}}));
}

TEST(KatalogPlac, WzoryTresciUmow) {
  const char* rodzaje[] = {"UZ", "UD", "UA", "UM", "U1", "R1", "D1", "R2", "A1", "R3", "M1",
                           "R4", "UN", "N1", "R5", "UB", "B1", "R6", "UC", "C1", "R7"};
  // Numbers start at 1, leaving 0 for an unknown kind. Case matters, so uz gives 0 although UZ is
  // 1.
  for (int n = 1; n <= 21; ++n) EXPECT_EQ(numerWzoruUmowy(rodzaje[n - 1]), n) << rodzaje[n - 1];
  EXPECT_EQ(numerWzoruUmowy("uz"), 0);
  EXPECT_EQ(numerWzoruUmowy("R8"), 0);

  struct Wzor {
    int numer;
    const char* naglowek;  // "" for a bill alone
    bool procentPodatku;
  };
  const Wzor wzory[] = {
      {1, "UMOWA ZLECENIE NR", false},
      {2, "UMOWA O DZIEŁO NR", false},
      {5, "UMOWA ZLECENIE NR", false},
      {6, "", false},
      {13, "UMOWA O PRACĘ NAKŁADCZĄ NR", false},
      {14, "UMOWA O PRACĘ NAKŁADCZĄ NR", false},
      {16, "UMOWA O DZIEŁO NR", true},
      {17, "UMOWA O DZIEŁO NR", false},
      {18, "", true},
      {21, "", false},
  };
  for (const Wzor& w : wzory) {
    SCOPED_TRACE(w.numer);
    const OpisTabeli& o = tabela("UMZLEC" + std::to_string(w.numer));
    ASSERT_EQ(o.wiersze.size(), 1u);
    const WierszStartowy& wiersz = o.wiersze[0];
    // The list says whether a contract part is expected, while the layout itself tells whether a
    // bill part exists: number 1 has both, 6 the bill alone.
    const bool umowa = *w.naglowek != 0;
    const bool rachunek = pozycja(o, "RaLinia01A") > 0;
    EXPECT_EQ(pozycja(o, "UmLinia01A") > 0, umowa);
    if (umowa) {
      EXPECT_EQ(o.pola[0].name, "UmLinia01A");
      EXPECT_EQ(wartosc(wiersz, "UmLinia01A"), w.naglowek);
    }
    if (rachunek) {
      EXPECT_EQ(wartosc(wiersz, "RaLinia01A"), "R A C H U N E K");
      EXPECT_EQ(wartosc(wiersz, "RaLinia18A"),
                w.procentPodatku ? "Procent podatku dochodowego" : "");
      // The 120 characters include blanks at both ends. RaLinia13A of template 1, read back from
      // its file, is 90 blanks and 29 characters of text, 119 in all, so its trailing blank exists
      // only in the seed.
      for (const char* linia : {"RaLinia13A", "RaLinia15A", "RaLinia20A"})
        EXPECT_EQ(core::length(wartosc(wiersz, linia)), 120u) << linia;
    }
  }
  // The signature lines of the three wordings.
  struct Podpis {
    int numer;
    std::size_t dlugosc;
    const char* poczatek;
  };
  for (const Podpis& p : {Podpis{1, 110, "ZLECENIOBIORCA"}, Podpis{2, 109, "WYKONAWCA"},
                          Podpis{13, 110, "NAKŁADCA"}}) {
    const std::string linia =
        wartosc(tabela("UMZLEC" + std::to_string(p.numer)).wiersze[0], "UmLinia20A");
    EXPECT_EQ(core::length(linia), p.dlugosc) << p.numer;
    EXPECT_EQ(core::trim(linia).rfind(p.poczatek, 0), 0u) << p.numer;
    // Blanks take one byte each, so this byte offset is also the number of leading blanks.
    EXPECT_EQ(linia.find_first_not_of(' '), 19u) << p.numer;
  }
  // Families 2, 3, 4, 6 and 7 share the wording of a contract for specific work.
  for (int n : {2, 3, 4, 7, 9, 11, 16, 17, 19, 20})
    EXPECT_EQ(wartosc(tabela("UMZLEC" + std::to_string(n)).wiersze[0], "UmLinia15A"),
              "8. Inne postanowienia umowy:")
        << n;
  // Here the line is seeded as an empty text, while the row of template 1 does not name UmLinia21A
  // at all.
  EXPECT_EQ(wartosc(tabela("UMZLEC13").wiersze[0], "UmLinia08B"), "");
  EXPECT_EQ(wartosc(tabela("UMZLEC1").wiersze[0], "UmLinia21A"), "<brak>");
}

}  // namespace
