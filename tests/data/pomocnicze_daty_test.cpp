// Date helpers.
#include <gtest/gtest.h>

#include <stdexcept>

#include "data/pomocnicze.h"

namespace {

using core::Date;

Date d(int rok, int miesiac, int dzien) {
  return Date::fromYmd(rok, miesiac, dzien);
}

TEST(Daty, OstatniDzienITerminDwudziestego) {
  struct Przypadek {
    Date data, ostatni, termin;
  };
  // The due date is the 20th of the month after the given one, moved to Monday from a weekend:
  // from 28 February 2010 it falls on Saturday 20 March and becomes the 22nd. The years 2000 and
  // 1900 tell the full leap-year rule from a plain division by four.
  const Przypadek przypadki[] = {
      {d(2000, 2, 10), d(2000, 2, 29), d(2000, 3, 20)},
      {d(1900, 2, 10), d(1900, 2, 28), d(1900, 3, 20)},
      {d(2021, 4, 15), d(2021, 4, 30), d(2021, 5, 20)},
      {d(2013, 9, 1), d(2013, 9, 30), d(2013, 10, 21)},    // 20 October 2013 was a Sunday
      {d(2010, 2, 28), d(2010, 2, 28), d(2010, 3, 22)},    // 20 March 2010 was a Saturday
      {d(2018, 12, 31), d(2018, 12, 31), d(2019, 1, 21)},  // into the next year, past a Sunday
      {d(2020, 12, 5), d(2020, 12, 31), d(2021, 1, 20)},
  };
  for (const auto& p : przypadki) {
    EXPECT_EQ(ostatniDzienMiesiaca(p.data), p.ostatni) << p.data.toString();
    EXPECT_EQ(terminDo20Dnia(p.data), p.termin) << p.data.toString();
  }
}

TEST(Daty, DataUrodzeniaZPeselWgStulecia) {
  struct Przypadek {
    const char* pesel;
    Date data;
  };
  // The century is coded in the month: 80 is added for the 1800s, nothing for the 1900s, 20, 40
  // and 60 for the 2000s, 2100s and 2200s. So 05 23 10 gives month 23 - 20 = 3 of 2005. The last
  // row shows that the first six digits are enough.
  const Przypadek przypadki[] = {
      {"05231012345", d(2005, 3, 10)}, {"85031012345", d(1985, 3, 10)},
      {"02810112345", d(1802, 1, 1)},  {"10451512345", d(2110, 5, 15)},
      {"00620112345", d(2200, 2, 1)},  {"99123112345", d(1999, 12, 31)},
      {"003229", d(2000, 12, 29)},
  };
  for (const auto& p : przypadki) EXPECT_EQ(dataUrodzeniaZPesel(p.pesel), p.data) << p.pesel;

  // Two kinds of failure: text that is too short or has a non-digit in the date is an invalid
  // argument, while digits that form no real date give a date error.
  EXPECT_THROW(dataUrodzeniaZPesel("85a31012345"), std::invalid_argument);
  EXPECT_THROW(dataUrodzeniaZPesel("8503"), std::invalid_argument);
  EXPECT_THROW(dataUrodzeniaZPesel("85133112345"), core::DateError);  // month 13
  EXPECT_THROW(dataUrodzeniaZPesel("85023012345"), core::DateError);  // 30 February
}

TEST(Daty, OkresWsteczICzesciDaty) {
  // The result is the month followed by the year, counted in whole months, so the day has no
  // effect: three back from February 2010 is November 2009, and 13 back is January 2009.
  EXPECT_EQ(okresWstecz(3, d(2010, 2, 14)), "112009");
  EXPECT_EQ(okresWstecz(0, d(2010, 2, 14)), "022010");
  EXPECT_EQ(okresWstecz(1, d(2010, 1, 31)), "122009");
  EXPECT_EQ(okresWstecz(1, d(2010, 2, 1)), "012010");
  EXPECT_EQ(okresWstecz(13, d(2010, 2, 1)), "012009");

  const Date data = d(2009, 3, 5);
  EXPECT_EQ(czescDaty('D', data), "05");
  EXPECT_EQ(czescDaty('M', data), "03");
  EXPECT_EQ(czescDaty('R', data), "2009");
  // Here the year comes first, the reverse of the order okresWstecz gives.
  EXPECT_EQ(czescDaty('X', data), "200903");
  EXPECT_EQ(czescDaty('R', d(999, 12, 1)), "0999");
  // An empty date yields blanks as wide as the part asked for, but an empty string for the
  // combined form.
  EXPECT_EQ(czescDaty('D', Date()), "  ");
  EXPECT_EQ(czescDaty('M', Date()), "  ");
  EXPECT_EQ(czescDaty('R', Date()), "    ");
  EXPECT_EQ(czescDaty('X', Date()), "");
}

TEST(Daty, NazwyDniTygodnia) {
  // 15 March 2009 was a Sunday.
  const char* skroty[] = {"Nd", "Pn", "Wt", "Śr", "Cz", "Pt", "So"};
  const char* nazwy[] = {"Niedziela", "Poniedziałek", "Wtorek", "Środa",
                         "Czwartek",  "Piątek",       "Sobota"};
  // Both arrays start with Sunday to match 15 March, and the seven days end on the 21st, within
  // the same month.
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(skrotDniaTygodnia(d(2009, 3, 15 + i)), skroty[i]);
    EXPECT_EQ(nazwaDniaTygodnia(d(2009, 3, 15 + i)), nazwy[i]);
  }
}

}  // namespace
