// The catalogue's layouts as data: names, widths and the record lengths the layouts must give,
// checked without creating any file.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "data/katalog.h"
#include "data/tworzenie_ksiegowosc.h"
#include "platform/core/text.h"

namespace {

// Compares the table descriptions held in memory with rules and figures written out in the tests.
// The small helpers add up field widths and look fields up by name; the first test uses them to
// walk the whole catalogue, and the later ones pin down single tables, field positions, the field
// notation and the seed rows. The last test recomputes the seeded contributions from rates and
// wages in whole grosze, through its own helpers further down. The tests share no changing state,
// so their order does not matter.
int dlugoscZPol(const OpisTabeli& opis) {
  // dBase puts a one-byte deletion mark before the fields of each record, hence the start at 1:
  // BIURO's fields add up to 162 and its record length is 163.
  int dlugosc = 1;
  for (const db::FieldDef& pole : opis.pola) dlugosc += pole.width;
  return dlugosc;
}

bool maPole(const OpisTabeli& opis, const std::string& nazwa) {
  for (const db::FieldDef& pole : opis.pola)
    if (core::equalsIgnoreCase(pole.name, nazwa)) return true;
  return false;
}

int pozycjaPola(const OpisTabeli& opis, const std::string& nazwa) {
  // Positions count from 1 and 0 means not found. Unlike maPole, the name must match in letter
  // case too.
  for (std::size_t i = 0; i < opis.pola.size(); ++i)
    if (opis.pola[i].name == nazwa) return static_cast<int>(i) + 1;
  return 0;
}

}  // namespace

// Every entry, whoever wrote it: names a dBase file can hold, the stated record length, indexes
// and seed rows that name existing fields.
TEST(KatalogUklad, KazdaTabelaJestSpojna) {
  std::set<std::string> klucze;
  for (const OpisTabeli& opis : katalogTabel()) {
    SCOPED_TRACE(opis.nazwa);
    // insert() reports false in second when the key is already there; upper case makes keys that
    // differ only in letter case count as duplicates.
    EXPECT_TRUE(klucze.insert(core::upper(opis.nazwa)).second) << "duplicate key";
    EXPECT_FALSE(opis.plik.empty());
    ASSERT_FALSE(opis.pola.empty());
    std::set<std::string> nazwy;
    for (const db::FieldDef& pole : opis.pola) {
      EXPECT_LE(pole.name.size(), 10u) << pole.name;
      EXPECT_GT(pole.width, 0) << pole.name;
      EXPECT_TRUE(nazwy.insert(core::upper(pole.name)).second) << "duplicate field " << pole.name;
    }
    // Zero means that the entry states no length, as for DEK_V27, so there is nothing to compare.
    if (opis.dlugoscRekordu != 0) {
      EXPECT_EQ(dlugoscZPol(opis), opis.dlugoscRekordu);
    }
    for (const db::IndexDef& indeks : opis.indeksy)
      EXPECT_TRUE(maPole(opis, indeks.field)) << indeks.name << " on " << indeks.field;
    for (const WierszStartowy& wiersz : opis.wiersze)
      for (const auto& [pole, wartosc] : wiersz) EXPECT_TRUE(maPole(opis, pole)) << pole;
  }
}

TEST(KatalogUklad, TabeleKsiegowosciMajaPodaneRozmiary) {
  struct Przypadek {
    const char* nazwa;
    std::size_t pola;
    int dlugosc;
    FolderTabeli folder;
    std::size_t wiersze;
  };
  const auto P = FolderTabeli::Programu;
  const auto F = FolderTabeli::Firmy;
  // These figures repeat the catalogue by hand: field count, record length, folder and number of
  // seed rows. An intended layout change must be made here as well.
  const Przypadek przypadki[] = {
      {"KONFIG", 112, 1409, F, 1}, {"KONFDRUK", 80, 699, P, 1},  {"OPERATOR", 368, 673, P, 1},
      {"BIURO", 23, 163, P, 0},    {"MIESIAC", 54, 833, F, 0},   {"MIEPOMOC", 54, 833, F, 0},
      {"MIENUMER", 54, 833, F, 0}, {"MKAS", 39, 625, F, 0},      {"K_PD", 34, 468, F, 0},
      {"KVAT", 41, 608, F, 0},     {"ZDARZEN", 9, 44, F, 0},     {"KONTRAH", 29, 618, F, 0},
      {"BAZABANK", 19, 380, F, 0}, {"DOKUMENT", 2, 32, F, 16},   {"WEWDOWOD", 11, 806, F, 0},
      {"REJESTR", 3, 37, F, 0},    {"POMOCVAT", 2, 62, P, 11},   {"PODATNIK", 164, 3170, F, 0},
      {"URZAD", 16, 291, P, 0},    {"PODDOCH", 25, 415, P, 5},   {"STOPYUST", 2, 29, P, 5},
      {"STOPYBUD", 2, 29, P, 13},  {"KODKRAJU", 2, 23, P, 29},   {"KODSWIAT", 2, 33, P, 248},
      {"UBSKALA", 25, 489, F, 4},  {"UBDZIAL", 14, 269, F, 5},   {"DIETYKRA", 4, 69, P, 10},
      {"MAGAZYN", 13, 370, F, 0},  {"FAKNAG", 76, 1552, F, 1},   {"FAKN", 76, 1552, F, 0},
      {"FAKPOZ", 15, 401, F, 0},   {"FAKP", 15, 401, F, 0},      {"PLATNOSC", 1, 21, F, 2},
      {"ROZ", 17, 310, F, 0},      {"FAKUWAGI", 4, 216, F, 0},   {"FAKZAPLA", 1, 21, F, 2},
      {"KAS", 49, 1016, F, 0},     {"PRZ", 49, 1016, F, 0},      {"LPRZELEW", 17, 248, F, 0},
      {"PIT5", 337, 7398, F, 0},   {"DEKVAT7", 119, 2184, F, 0}, {"RPCC", 18, 375, F, 0},
      {"MARZATAB", 8, 83, F, 0},   {"MARZAREJ", 32, 495, F, 0},  {"DEKVATUE", 870, 8224, F, 0},
      {"DEK_V27", 40, 0, F, 0},    {"DEK_V27C", 6, 0, F, 0},     {"DEK_V27D", 6, 0, F, 0},
      {"K_PLATNO", 28, 336, F, 0}, {"VAT_UE", 11, 189, F, 0},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    const OpisTabeli& opis = opisTabeli(p.nazwa);
    EXPECT_EQ(opis.pola.size(), p.pola);
    EXPECT_EQ(opis.dlugoscRekordu, p.dlugosc);
    EXPECT_EQ(opis.folder, p.folder);
    EXPECT_EQ(opis.wiersze.size(), p.wiersze);
  }
  // Equal addresses show two things: the key is found in either letter case, and the same stored
  // entry is returned, not a copy.
  EXPECT_EQ(&opisTabeli("konfig"), &opisTabeli("KONFIG"));
  EXPECT_THROW(opisTabeli("NIEMA"), std::out_of_range);
}

// Where the long layouts are assembled from groups, the groups land at the stated positions.
TEST(KatalogUklad, GrupyPolStojaNaSwoichPozycjach) {
  struct Przypadek {
    const char* tabela;
    const char* pole;
    int pozycja;
  };
  // The positions follow from the group sizes. In OPERATOR each of 16 operators first has 12
  // fields (_A, _N and _0 to _9), which end at 192; then come 11 fields each (10 to 20), from 193
  // to 368.
  const Przypadek przypadki[] = {
      {"PIT5", "DK1_NIP", 66},         {"PIT5", "DL1_Kwota", 100},
      {"PIT5", "DM2_Strata", 131},     {"PIT5", "AB2_NIP", 150},
      {"PIT5", "AB6_Strata", 194},     {"PIT5", "AC2_Nazwa", 206},
      {"PIT5", "AC7_Strata", 244},     {"PIT5", "DK3_NIP", 249},
      {"PIT5", "DK4_Strata", 266},     {"PIT5", "KwSp_Dos01", 267},
      {"PIT5", "KwZd_Zap13", 318},     {"PIT5", "PJ4ZalSuma", 337},
      {"DEKVATUE", "D01_Kraj", 19},    {"DEKVATUE", "D12_Trans", 66},
      {"DEKVATUE", "N09_Trans", 102},  {"DEKVATUE", "D_VatUE_C", 114},
      {"DEKVATUE", "U01_Kraj", 115},   {"DEKVATUE", "D13_Kraj", 163},
      {"DEKVATUE", "N10_Kraj", 351},   {"DEKVATUE", "U13_Kraj", 551},
      {"DEKVATUE", "Nr_VatUE_A", 735}, {"DEKVATUE", "D60_Kraj", 740},
      {"DEKVATUE", "U66_Trans", 867},  {"DEKVATUE", "KorektaVAT", 868},
      {"DEKVATUE", "NrZalaczn2", 870}, {"KAS", "System_Nr1", 25},
      {"KAS", "Zdarzenie6", 48},       {"KAS", "Typ_Dowodu", 49},
      {"PODATNIK", "Udzialy_12", 72},  {"PODATNIK", "DK2Sciezka", 82},
      {"PODATNIK", "DK4_Udz_12", 131}, {"PODATNIK", "DM2_Udz_12", 162},
      {"KONFDRUK", "P54MarTop", 22},   {"KONFDRUK", "A52MarTop", 31},
      {"KONFDRUK", "P03MarTop", 55},   {"KONFDRUK", "R44MarTop", 78},
      {"OPERATOR", "Opera_01_A", 1},   {"OPERATOR", "Opera_16_9", 192},
      {"OPERATOR", "Opera_0110", 193}, {"OPERATOR", "Opera_1620", 368},
      {"BIURO", "Filtered16", 23},     {"WEWDOWOD", "Linia_0010", 11},
      {"K_PLATNO", "Platnosc_K", 16},  {"K_PLATNO", "DokumentRK", 28},
  };
  for (const Przypadek& p : przypadki)
    EXPECT_EQ(pozycjaPola(opisTabeli(p.tabela), p.pole), p.pozycja) << p.tabela << "." << p.pole;
  const auto& grupa = opisTabeli("DEKVATUE").pola;
  // Index 20 is position 21, the third field of the group that begins with D01_Kraj at 19.
  EXPECT_EQ(grupa[20].type, db::FieldType::Numeric);
  EXPECT_EQ(grupa[20].width, 20);
}

TEST(KatalogUklad, NazwyPolOperatoraMajaDziesiecZnakow) {
  // A one-digit number is set off by an underscore and a two-digit one is not, so each name has
  // exactly the ten characters that dBase allows.
  EXPECT_EQ(nazwaPolaOperatora(1, 0), "Opera_01_0");
  EXPECT_EQ(nazwaPolaOperatora(1, 10), "Opera_0110");
  EXPECT_EQ(nazwaPolaOperatora(9, 10), "Opera_0910");
  EXPECT_EQ(nazwaPolaOperatora(10, 9), "Opera_10_9");
  EXPECT_EQ(nazwaPolaOperatora(16, 20), "Opera_1620");
  for (int n = 1; n <= 16; ++n)
    for (int k = 0; k <= 20; ++k) EXPECT_EQ(nazwaPolaOperatora(n, k).size(), 10u);
}

TEST(KatalogUklad, OpisPolRozpoznajeTypyIOdrzucaBledy) {
  // Spaces, doubled or at the ends, and a line break separate the entries. In this sample only C
  // carries a width; the other letters stand alone.
  const auto pola = polaTabeli(" A:C3  B:W\nC:S D:I E:F F:Y G:D H:L ");
  ASSERT_EQ(pola.size(), 8u);
  EXPECT_EQ(pola[0], db::FieldDef::character("A", 3));
  EXPECT_EQ(pola[1], db::FieldDef::word("B"));
  EXPECT_EQ(pola[2], db::FieldDef::smallInt("C"));
  EXPECT_EQ(pola[3], db::FieldDef::integer("D"));
  EXPECT_EQ(pola[4], db::FieldDef::floating("E"));
  EXPECT_EQ(pola[5], db::FieldDef::currency("F"));
  EXPECT_EQ(pola[6], db::FieldDef::date("G"));
  EXPECT_EQ(pola[7], db::FieldDef::boolean("H"));
  // Rejected in turn: no type, an empty type, no name, C without a width, a zero width, text after
  // the width, an unknown letter and a letter too many.
  for (const char* zly : {"A", "A:", ":C2", "A:C", "A:C0", "A:C2x", "A:Q", "A:WW"})
    EXPECT_THROW(polaTabeli(zly), std::invalid_argument) << zly;
}

TEST(KatalogUklad, WierszeStartoweZgodneZOpisem) {
  const auto& swiat = opisTabeli("KODSWIAT").wiersze;
  std::set<std::string> kody;
  for (const auto& w : swiat) kody.insert(w.at(0).second);
  // As many distinct codes as seed rows, so no code appears twice.
  EXPECT_EQ(kody.size(), 248u);
  for (const char* jest : {"PL", "EL", "TU", "UU", "AN", "XK", "XL"}) EXPECT_TRUE(kody.count(jest));
  for (const char* brak : {"GR", "TV", "VU", "BQ", "CW", "SS", "SX"})
    EXPECT_FALSE(kody.count(brak));
  EXPECT_EQ(swiat.front().at(1).second, "- POLSKA");
  EXPECT_EQ(swiat.back().at(1).second, "- ZJEDNOCZONE EMIRATY ARABSKIE");
  EXPECT_EQ(core::length(swiat.back().at(1).second), 30u);

  // The tax-scale years differ only in the yearly limit.
  const auto& skala = opisTabeli("PODDOCH").wiersze;
  for (std::size_t i = 1; i < skala.size(); ++i) {
    // Equal sizes are asserted first because the loop below indexes both rows with the same j.
    // Whole pairs are compared, so the fields must also stand in the same order.
    ASSERT_EQ(skala[i].size(), skala[0].size());
    for (std::size_t j = 0; j < skala[i].size(); ++j)
      if (skala[i][j].first != "Rok" && skala[i][j].first != "Ogranicz30") {
        EXPECT_EQ(skala[i][j], skala[0][j]);
      }
  }
}

namespace {

// Grosze of a seeded amount ("2247.60").
long long groszeTekstu(const std::string& kwota) {
  // The text must have a point and exactly two digits after it. "2247.60" gives 2247 × 100 + 60 =
  // 224760; "2247.6" would give 224706.
  const auto kropka = kwota.find('.');
  return std::stoll(kwota.substr(0, kropka)) * 100 + std::stoll(kwota.substr(kropka + 1));
}

// rate (hundredths of a percent) × amount (grosze), once to the grosz, half a grosz up.
long long procentGroszy(long long setneProcenta, long long kwota) {
  // Integer arithmetic avoids binary fractions, and adding half the divisor rounds a non-negative
  // amount: 2.45 % of 2227.80 is 245 × 222780 = 54581100, which with 5000 added and divided by
  // 10000 gives 5458, that is 54.58.
  return (setneProcenta * kwota + 5000) / 10000;
}

std::string wartoscPola(const WierszStartowy& w, const std::string& pole) {
  for (const auto& [nazwa, tekst] : w)
    if (nazwa == pole) return tekst;
  return "";
}

}  // namespace

// Every seeded row of the owners' amounts from its sources: the social base 60 % of the year's
// forecast average wage (system act art. 18 ust. 8), the health base 75 % of the average wage of
// the fourth quarter before with profit payouts (health care act art. 81 ust. 2), the
// contributions the rates of those years on them. The figures are the published averages; the
// base of 2014 is 75 % of 4 005,98 = 3 004,485, so 3 004,49. The forecast is the one the yearly
// cap is thirty times of (art. 19 ust. 10 names it for both), so it is checked against PODDOCH
// too: 2016's 121 650 gives 4 055 zł and a base of 2 433,00.
TEST(KatalogUklad, KwotyWlascicieliZPrzecietnychWynagrodzen) {
  struct Zrodlo {
    const char* od;
    long long prognoza, kwartal, wypadkowe;  // grosze, grosze, hundredths of a percent
  };
  // 2015 takes two rows because the accident rate changes within the year, from 1.93 % to 1.80 %
  // on 1 April; the wages behind the bases stay the same.
  const Zrodlo zrodla[] = {{"01-01-2013", 371300, 387751, 193},
                           {"01-01-2014", 374600, 400598, 193},
                           {"01-01-2015", 395900, 413943, 193},
                           {"01-04-2015", 395900, 413943, 180},
                           {"01-01-2016", 405500, 428078, 180}};
  const auto& wiersze = opisTabeli("UBDZIAL").wiersze;
  ASSERT_EQ(wiersze.size(), std::size(zrodla));
  for (std::size_t i = 0; i < wiersze.size(); ++i) {
    const WierszStartowy& w = wiersze[i];
    const Zrodlo& z = zrodla[i];
    SCOPED_TRACE(z.od);
    EXPECT_EQ(wartoscPola(w, "DataOdDnia"), z.od);
    const long long ub = procentGroszy(6000, z.prognoza), zd = procentGroszy(7500, z.kwartal);
    EXPECT_EQ(groszeTekstu(wartoscPola(w, "UbPodstawa")), ub);
    EXPECT_EQ(groszeTekstu(wartoscPola(w, "ZdPodstawa")), zd);
    // Each contribution is rounded on its own and Spoleczne is the sum of the rounded parts. In
    // 2014 the base 2247.60 gives 438.73 + 179.81 + 55.07 + 43.38 = 716.99, while all the rates
    // taken at once would give 716.98.
    const long long em = procentGroszy(1952, ub), re = procentGroszy(800, ub),
                    ch = procentGroszy(245, ub), wy = procentGroszy(z.wypadkowe, ub);
    EXPECT_EQ(groszeTekstu(wartoscPola(w, "Emerytalne")), em);
    EXPECT_EQ(groszeTekstu(wartoscPola(w, "Rentowe")), re);
    EXPECT_EQ(groszeTekstu(wartoscPola(w, "Chorobowe")), ch);
    EXPECT_EQ(groszeTekstu(wartoscPola(w, "Wypadkowe")), wy);
    EXPECT_EQ(groszeTekstu(wartoscPola(w, "Spoleczne")), em + re + ch + wy);
    // Both health amounts are taken from the health base, not the social one: 3004.49 in 2014
    // gives 232.85 at 7.75 % and 270.40 at 9 %.
    EXPECT_EQ(groszeTekstu(wartoscPola(w, "Zdrowotne")), procentGroszy(775, zd));
    EXPECT_EQ(groszeTekstu(wartoscPola(w, "ZdrDlaZus")), procentGroszy(900, zd));
    EXPECT_EQ(groszeTekstu(wartoscPola(w, "FunPracy")), ch) << "2,45 % as the sickness rate";
    EXPECT_EQ(groszeTekstu(wartoscPola(w, "Fundusze")), ch);
    // The year is cut from a dd-mm-yyyy text: "01-04-2015" gives "2015", so both rows of 2015 are
    // checked against the same cap.
    const std::string rok = std::string(z.od).substr(6, 4);
    for (const WierszStartowy& skala : opisTabeli("PODDOCH").wiersze)
      if (wartoscPola(skala, "Rok") == rok) {
        EXPECT_EQ(groszeTekstu(wartoscPola(skala, "Ogranicz30")), 30 * z.prognoza);
      }
  }
}
