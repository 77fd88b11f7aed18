// Easter and the days of a newly filled calendar year; no table engine involved.
#include <gtest/gtest.h>

#include "data/kalendarz.h"

namespace {

using core::Date;

TEST(Kalendarz, DataWielkanocy) {
  struct Przypadek {
    int rok, miesiac, dzien;
  };
  for (const Przypadek& p :
       {Przypadek{2008, 3, 23}, Przypadek{2011, 4, 24}, Przypadek{2012, 4, 8},
        Przypadek{2013, 3, 31}, Przypadek{2019, 4, 21}, Przypadek{2038, 4, 25}})
    EXPECT_EQ(dataWielkanocy(p.rok), Date::fromYmd(p.rok, p.miesiac, p.dzien)) << p.rok;
  for (int rok = 1900; rok <= 2099; ++rok) {
    const Date w = dataWielkanocy(rok);
    EXPECT_EQ(w.dayOfWeek(), 1) << rok;
    EXPECT_GE(w, Date::fromYmd(rok, 3, 22)) << rok;
    EXPECT_LE(w, Date::fromYmd(rok, 4, 25)) << rok;
  }
}

TEST(Kalendarz, SwietaRoku2012) {
  const std::vector<DzienKalendarza> dni = dniRoku(2012);
  ASSERT_EQ(dni.size(), 366u);
  auto dzien = [&](int m, int d) -> const DzienKalendarza& {
    return dni.at(Date::fromYmd(2012, m, d) - Date::fromYmd(2012, 1, 1));
  };
  struct Swieto {
    int miesiac, dzien;
    const char* nazwa;
  };
  const Swieto swieta[] = {
      {1, 1, "Nowy Rok"},             // a Sunday: the holiday's name wins
      {1, 6, "Objawienie Pańskie"},   // a Friday
      {4, 8, "Święta Wielkanocne"},   // Easter Sunday
      {4, 9, "Święta Wielkanocne"},   // Easter Monday
      {5, 1, "Święto 1-go Maja"},     // a Tuesday
      {5, 3, "Święto 3-go Maja"},     // a Thursday
      {6, 7, "Święto Bożego Ciała"},  // Easter + 60 days
      {8, 15, "Święto Wniebowzięcia NMP"},
      {11, 1, "Wszystkich Świętych"},
      {11, 11, "Święto Niepodległości"},  // a Sunday
      {12, 25, "Święta Bożego Narodzenia"},
      {12, 26, "Święta Bożego Narodzenia"},
  };
  int wolne = 0;
  for (const Swieto& s : swieta) {
    const DzienKalendarza& d = dzien(s.miesiac, s.dzien);
    EXPECT_EQ(d.nazwa, s.nazwa) << s.miesiac << "-" << s.dzien;
    EXPECT_FALSE(d.roboczy);
    EXPECT_TRUE(d.godziny.isZero());
  }
  for (const DzienKalendarza& d : dni) {
    EXPECT_EQ(d.roboczy, !d.godziny.isZero());
    if (d.roboczy) {
      EXPECT_EQ(d.godziny, core::Currency::fromUnits(8));
      EXPECT_EQ(d.nazwa, "Dzień roboczy");
      EXPECT_NE(d.dzien.dayOfWeek(), 1);
      EXPECT_NE(d.dzien.dayOfWeek(), 7);
    } else {
      ++wolne;
    }
  }
  EXPECT_EQ(dzien(5, 2).nazwa, "Dzień roboczy");
  EXPECT_EQ(dzien(5, 5).nazwa, "Dzień wolny od pracy");
  // 105 Saturdays and Sundays of 2012 and the nine holidays that fall on a weekday.
  EXPECT_EQ(wolne, 105 + 9);
}

// 24 December is a day free from work from 2025 on: December 2025 has 20 working days, 160 h;
// December 2026 loses one more for 26 December on a Saturday.
TEST(Kalendarz, WigiliaWolnaOd2025) {
  struct Przypadek {
    int rok;
    bool wigiliaWolna;
    int dniRobocze;  // in December
  };
  for (const Przypadek& p : {Przypadek{2024, false, 20}, Przypadek{2025, true, 20},
                             Przypadek{2026, true, 20}, Przypadek{2030, true, 19}}) {
    SCOPED_TRACE(p.rok);
    const std::vector<DzienKalendarza> dni = dniRoku(p.rok);
    int robocze = 0;
    core::Currency godziny;
    for (const DzienKalendarza& d : dni)
      if (d.dzien.month() == 12 && d.roboczy) {
        ++robocze;
        godziny += d.godziny;
      }
    EXPECT_EQ(robocze, p.dniRobocze);
    EXPECT_EQ(godziny, core::Currency::fromUnits(8 * p.dniRobocze));
    const DzienKalendarza& wigilia = dni.at(Date::fromYmd(p.rok, 12, 24) - dni.front().dzien);
    EXPECT_EQ(wigilia.roboczy,
              !p.wigiliaWolna && wigilia.dzien.dayOfWeek() != 1 && wigilia.dzien.dayOfWeek() != 7);
    if (p.wigiliaWolna) {
      EXPECT_EQ(wigilia.nazwa, "Wigilia Bożego Narodzenia");
    }
  }
}

TEST(Kalendarz, PolePlanu) {
  struct Przypadek {
    const char* plan;
    const char* pole;
  };
  for (const Przypadek& p :
       {Przypadek{"", "LiczbaGodz"}, Przypadek{" ", "LiczbaGodz"}, Przypadek{"0", "LiczbaGodz"},
        Przypadek{"1", "LiczbaGod1"}, Przypadek{"9", "LiczbaGod9"}, Przypadek{"A", "LiczbaGodz"}})
    EXPECT_EQ(polePlanuKalendarza(p.plan), p.pole) << "'" << p.plan << "'";
}

}  // namespace
