// The average employment figures and the attendance list's pages.
#include "personnel/zatrudnienie.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using core::Date;

// Checks the employment calculation and the paging of the attendance list on plain values, without
// tables or forms. licz passes obliczSrednieZatrudnienie the year 2012, the payroll rows and two
// callbacks: one looks a person up in a map and returns nullopt for an unknown number, the other
// collects messages. Results are indexed by month from zero, so March is [2], and are compared as
// text with two decimals. An Osoba left at its defaults works full time, 1/1, with no employment
// dates.
struct Osoba {
  Date przyjecie, zwolnienie;
  const char *c1 = "1", *c2 = "1";
};

SrednieZatrudnienie licz(const std::map<long long, Osoba>& osoby,
                         const std::vector<WierszListyZatrudnienia>& wiersze,
                         std::vector<std::string>* komunikaty = nullptr) {
  return obliczSrednieZatrudnienie(
      2012, wiersze,
      [&](long long nr) -> std::optional<OsobaZatrudnienia> {
        auto i = osoby.find(nr);
        if (i == osoby.end()) return std::nullopt;
        return OsobaZatrudnienia{i->second.przyjecie, i->second.zwolnienie, i->second.c1,
                                 i->second.c2};
      },
      [&](const std::string& k) {
        if (komunikaty) komunikaty->push_back(k);
      });
}

// The average is half the sum of the states on the first and last day: hired on 2 March gives (0 +
// 1) / 2 = 0,50, although 30 of the 31 days fall within the employment. Working time is c1/c2, so
// 2/3 shows as 0,67.
TEST(SrednieZatrudnienie, MarzecPoczatekKoniecSrednia) {
  struct Przypadek {
    Osoba osoba;
    const char *poczatek, *koniec, *srednia;
  } przypadki[] = {
      {{Date::fromYmd(2012, 3, 1), Date::fromYmd(2012, 3, 31)}, "1,00", "1,00", "1,00"},
      {{Date::fromYmd(2012, 3, 2), {}}, "0,00", "1,00", "0,50"},
      {{Date::fromYmd(2011, 5, 1), Date::fromYmd(2012, 3, 30)}, "1,00", "0,00", "0,50"},
      {{{}, {}, "1", "2"}, "0,50", "0,50", "0,50"},
      {{{}, {}, "1", "3"}, "0,33", "0,33", "0,33"},
      {{{}, {}, "2", "3"}, "0,67", "0,67", "0,67"},
  };
  for (const Przypadek& p : przypadki) {
    const SrednieZatrudnienie z = licz({{1, p.osoba}}, {{1, 3, "Nowak"}});
    EXPECT_EQ(tekstEtatow(z.poczatek[2]), p.poczatek) << p.srednia;
    EXPECT_EQ(tekstEtatow(z.koniec[2]), p.koniec) << p.srednia;
    EXPECT_EQ(tekstEtatow(z.srednia[2]), p.srednia);
  }
}

TEST(SrednieZatrudnienie, NarastajacoPrzezRok) {
  // Months without a list still count in the divisor: 2 / 3 = 0,67 in March and 2 / 12 = 0,17 in
  // December.
  const SrednieZatrudnienie z = licz({{1, {}}}, {{1, 1, "Nowak"}, {1, 2, "Nowak"}});
  EXPECT_EQ(tekstEtatow(z.narastajaco[0]), "1,00");
  EXPECT_EQ(tekstEtatow(z.narastajaco[1]), "1,00");
  EXPECT_EQ(tekstEtatow(z.narastajaco[2]), "0,67");
  EXPECT_EQ(tekstEtatow(z.narastajaco[11]), "0,17");
  // A person on two basic lists of one month counts twice.
  EXPECT_EQ(tekstEtatow(licz({{1, {}}}, {{1, 5, "A"}, {1, 5, "A"}}).srednia[4]), "2,00");
}

TEST(SrednieZatrudnienie, BrakiOsobyIWymiaru) {
  std::vector<std::string> k;
  const SrednieZatrudnienie z = licz({{2, {{}, {}, "1", "0"}}, {3, {{}, {}, "", "1"}}},
                                     {{1, 4, "Brak"}, {2, 4, "Zero"}, {3, 4, "Pusty"}}, &k);
  // Messages follow the row order. A missing person is reported once, a zero or empty working time
  // twice for its single row, and none of the three adds to the average.
  EXPECT_EQ(k,
            (std::vector<std::string>{
                "Brak pracownika:  \"1 - Brak\"", "Brak wymiaru pracy dla:  \"2 - Zero\"",
                "Brak wymiaru pracy dla:  \"2 - Zero\"", "Brak wymiaru pracy dla:  \"3 - Pusty\"",
                "Brak wymiaru pracy dla:  \"3 - Pusty\""}));
  EXPECT_EQ(tekstEtatow(z.srednia[3]), "0,00");
}

// A page takes three people of one code group, and unused places stay empty strings. A1 to A4 push
// the fourth person onto a second page, while B1 after A1 starts a new page though two places are
// free.
TEST(ListaObecnosci, StronyWgGrupKodu) {
  using S = std::vector<std::array<std::string, 3>>;
  struct Przypadek {
    std::vector<OsobaListyObecnosci> osoby;
    S strony;
  } przypadki[] = {
      {{{"A", "a", "A1"}, {"B", "b", "A2"}, {"C", "c", "A3"}, {"D", "d", "A4"}},
       {{"a A", "b B", "c C"}, {"d D", "", ""}}},
      {{{"A", "a", "A1"}, {"B", "b", "B1"}}, {{"a A", "", ""}, {"b B", "", ""}}},
      // A page of empty codes takes no code; an empty code joins a page of any group.
      {{{"A", "a", ""}, {"B", "b", "C1"}, {"C", "c", ""}}, {{"a A", "", ""}, {"b B", "c C", ""}}},
      {{}, {}},
  };
  for (const Przypadek& p : przypadki) EXPECT_EQ(stronyListyObecnosci(p.osoby), p.strony);
  EXPECT_EQ(dniMiesiacaListy(2012, 2), 29);
  EXPECT_EQ(dniMiesiacaListy(2013, 2), 28);
  EXPECT_EQ(dniMiesiacaListy(2012, 4), 30);
}

}  // namespace
