/*
 * Checks Period, a value that holds a month, a quarter or nothing. Periods are built from numbers,
 * a Date or stored texts, and input that makes no valid period gives the empty one instead of an
 * error. Emptiness then carries on: an empty period has no compact text and no first day, contains
 * no tested date and stays empty when stepped.
 */
#include "platform/core/period.h"

#include <gtest/gtest.h>

namespace {

using core::Date;
using core::Period;

// Outer blanks are dropped and a month may have one digit, but an inner blank, a sign or a letter
// spoils the text: "1 2" is not read as 12. One bad part empties the whole period; a good year
// alone does not survive.
TEST(Period, StoredTextsReadAsTheMonthOrNothing) {
  const struct {
    const char *rok, *miesiac;
    Period wynik;
  } przypadki[] = {
      {"2016", "01", Period::month(2016, 1)},
      {"2016", "1", Period::month(2016, 1)},
      {" 2016 ", "12 ", Period::month(2016, 12)},
      {"2016", "13", Period()},
      {"2016", "00", Period()},
      {"2016", "", Period()},
      {"", "03", Period()},
      {"20a6", "03", Period()},
      {"2016", "-1", Period()},
      {"2016", "1 2", Period()},
      {"12016", "03", Period()},
      {"0000", "03", Period()},
  };
  for (const auto& p : przypadki)
    EXPECT_EQ(Period::fromTexts(p.rok, p.miesiac), p.wynik) << p.rok << "/" << p.miesiac;
  EXPECT_EQ(Period::quarterFromTexts("2016", "4"), Period::quarter(2016, 4));
  EXPECT_TRUE(Period::quarterFromTexts("2016", "5").isEmpty());
  // Numbers obey the same range as texts, so the 0 that monthFromText gives for unreadable text
  // leads to an empty period.
  EXPECT_TRUE(Period::month(2016, 0).isEmpty());
  EXPECT_TRUE(Period::quarter(2016, 0).isEmpty());
  // A month or a year read alone follows the same rule: "3a" is no month.
  for (const char* zly : {"3a", "13", "0", "", "-1", "1 2"})
    EXPECT_EQ(Period::monthFromText(zly), 0) << zly;
  EXPECT_EQ(Period::monthFromText(" 03 "), 3);
  EXPECT_EQ(Period::yearFromText("2016"), 2016);
  for (const char* zly : {"20a6", "12016", "0000", ""})
    EXPECT_EQ(Period::yearFromText(zly), 0) << zly;
}

TEST(Period, TextsMonthsAndDaysOfEachKind) {
  const Period marzec = Period::month(2016, 3), drugi = Period::quarter(2016, 2), pusty;
  // The compact text is the year followed by the number, two digits for a month and one for a
  // quarter, so 201603 and 20162 cannot be confused.
  EXPECT_EQ(marzec.yearText(), "2016");
  EXPECT_EQ(marzec.monthText(), "03");
  EXPECT_EQ(marzec.compactText(), "201603");
  EXPECT_EQ(drugi.numberText(), "2");
  EXPECT_EQ(drugi.monthText(), "") << "a quarter is stored under no month";
  EXPECT_EQ(drugi.compactText(), "20162");
  EXPECT_EQ(pusty.compactText(), "");
  EXPECT_EQ(marzec.quarter(), 1);
  // A quarter answers 0 for month(), so its range comes from firstMonth() and lastMonth(): quarter
  // 2 ends at 2 * 3 = 6 and starts two months earlier, at 4.
  EXPECT_EQ(drugi.month(), 0);
  EXPECT_EQ(drugi.firstMonth(), 4);
  EXPECT_EQ(drugi.lastMonth(), 6);
  // 2016 is a leap year, so a fixed 28 days would fail here.
  EXPECT_EQ(Period::month(2016, 2).lastDay(), Date::fromYmd(2016, 2, 29));
  EXPECT_EQ(drugi.firstDay(), Date::fromYmd(2016, 4, 1));
  EXPECT_EQ(drugi.lastDay(), Date::fromYmd(2016, 6, 30));
  EXPECT_TRUE(pusty.firstDay().isEmpty());
  EXPECT_TRUE(drugi.contains(Date::fromYmd(2016, 6, 30)));
  EXPECT_FALSE(drugi.contains(Date::fromYmd(2016, 7, 1)));
  EXPECT_FALSE(pusty.contains(Date::fromYmd(2016, 7, 1)));
  EXPECT_EQ(Period::monthOf(Date::fromYmd(2015, 12, 31)), Period::month(2015, 12));
  EXPECT_EQ(marzec.quarterPeriod(), Period::quarter(2016, 1));
}

// Steps count in the period's own unit. March 2016 less 15 months: 3 reach December 2015, 12 more
// reach December 2014. Stepping back from January of year 1 gives the empty period.
TEST(Period, StepsAcrossYearsAndOrder) {
  const struct {
    Period od;
    int kroki;
    Period wynik;
  } przypadki[] = {
      {Period::month(2016, 1), -1, Period::month(2015, 12)},
      {Period::month(2015, 12), 1, Period::month(2016, 1)},
      {Period::month(2016, 3), -15, Period::month(2014, 12)},
      {Period::quarter(2016, 1), -1, Period::quarter(2015, 4)},
      {Period::quarter(2015, 4), 5, Period::quarter(2017, 1)},
      {Period::month(1, 1), -1, Period()},
      {Period(), 1, Period()},
  };
  for (const auto& p : przypadki)
    EXPECT_EQ(p.od.next(p.kroki), p.wynik) << p.od.compactText() << " " << p.kroki;
  EXPECT_LT(Period::month(2015, 12), Period::month(2016, 1));
  EXPECT_LT(Period::month(2016, 2), Period::month(2016, 11)) << "not as texts would";
  EXPECT_GT(Period::quarter(2016, 2), Period::quarter(2016, 1));
  EXPECT_LE(Period::month(2016, 2), Period::month(2016, 2));
  // Year and number agree here, 2016 and 1; the kind alone must keep them unequal.
  EXPECT_NE(Period::month(2016, 1), Period::quarter(2016, 1));
}

}  // namespace
