/*
 * Pins the calendar to a day count in which 30-12-1899 is 0 and earlier days are negative, and to
 * the years 1 to 9999. Known serials fix the scale, and a walk over the whole range then checks
 * decoding against a separately kept calendar. The later tests build on that for weekdays, month
 * steps and text in both directions. Serial 0 doubles as the empty date, which is why blank text
 * and a default Date meet there, while impossible dates throw DateError.
 */
#include "platform/core/date.h"

#include <gtest/gtest.h>

namespace {

using core::Date;
using core::DateError;
using core::DateTime;

TEST(Date, SerialsOfKnownDays) {
  // The early values fix the scale: 1 January 1900 is 2, and 31 + 28 days later 1 March is 61, so
  // there is no 29 February 1900. The last two rows are the ends of the range.
  struct Case {
    int y, m, d;
    std::int32_t serial;
  } cases[] = {
      {1899, 12, 30, 0},    {1899, 12, 29, -1},  {1900, 1, 1, 2},
      {1900, 3, 1, 61},     {1970, 1, 1, 25569}, {2000, 1, 1, 36526},
      {2024, 2, 29, 45351}, {1, 1, 1, -693593},  {9999, 12, 31, 2958465},
  };
  for (const auto& c : cases) {
    const Date date = Date::fromYmd(c.y, c.m, c.d);
    EXPECT_EQ(date.serial(), c.serial) << c.y << "-" << c.m << "-" << c.d;
    int y, m, d;
    // The way back is checked from the expected serial, not from the date just built, so an error
    // in fromYmd cannot hide one in decode.
    Date::fromSerial(c.serial).decode(y, m, d);
    EXPECT_EQ(y, c.y);
    EXPECT_EQ(m, c.m);
    EXPECT_EQ(d, c.d);
  }
}

TEST(Date, EveryDayFromYear1To9999FollowsTheCalendar) {
  int y = 1, m = 1, d = 1;
  // Runs from -693593 to 2958465, which is 3 652 059 days. The date in y, m, d is advanced by hand
  // and shares only daysInMonth with the code under test.
  for (std::int32_t serial = Date::fromYmd(1, 1, 1).serial(); serial <= 2958465; ++serial) {
    int yy, mm, dd;
    Date::fromSerial(serial).decode(yy, mm, dd);
    // ASSERT stops at the first wrong day; EXPECT could report millions of them.
    ASSERT_TRUE(yy == y && mm == m && dd == d) << serial;
    if (++d > Date::daysInMonth(y, m)) {
      d = 1;
      if (++m > 12) {
        m = 1;
        ++y;
      }
    }
  }
  // The step after 31-12-9999 rolls the year over, so 10000 proves that the last serial was
  // exactly the end of a year.
  EXPECT_EQ(y, 10000);
}

TEST(Date, QuartersOfTheMonths) {
  const int kwartal[12] = {1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4};
  for (int m = 1; m <= 12; ++m) EXPECT_EQ(core::quarterOfMonth(m), kwartal[m - 1]) << m;
  const int pierwszy[4] = {1, 4, 7, 10}, ostatni[4] = {3, 6, 9, 12};
  for (int q = 1; q <= 4; ++q) {
    EXPECT_EQ(core::firstMonthOfQuarter(q), pierwszy[q - 1]) << q;
    EXPECT_EQ(core::lastMonthOfQuarter(q), ostatni[q - 1]) << q;
  }
}

TEST(Date, LeapYearsAndImpossibleDates) {
  EXPECT_TRUE(Date::isLeapYear(2000));
  EXPECT_TRUE(Date::isLeapYear(2024));
  EXPECT_TRUE(Date::isLeapYear(1600));
  // Divisible by 100 but not by 400, unlike 1600 and 2000 above.
  EXPECT_FALSE(Date::isLeapYear(1900));
  EXPECT_FALSE(Date::isLeapYear(2023));
  EXPECT_EQ(Date::daysInMonth(2024, 2), 29);
  EXPECT_EQ(Date::daysInMonth(2100, 2), 28);
  EXPECT_TRUE(Date::isValid(2000, 2, 29));
  struct Bad {
    int y, m, d;
  } bad[] = {{1900, 2, 29}, {2023, 2, 29}, {2024, 13, 1}, {2024, 0, 1}, {2024, 4, 31},
             {2024, 1, 0},  {0, 1, 1},     {10000, 1, 1}, {2024, 2, 30}};
  // isValid and fromYmd must agree: what the first refuses, the second throws on instead of
  // shifting it to a nearby day.
  for (const auto& b : bad) {
    EXPECT_FALSE(Date::isValid(b.y, b.m, b.d));
    EXPECT_THROW(Date::fromYmd(b.y, b.m, b.d), DateError) << b.y << "-" << b.m << "-" << b.d;
  }
}

TEST(Date, WeekdaysCountFromSunday) {
  EXPECT_EQ(Date().dayOfWeek(), 7);                       // 30-12-1899, a Saturday
  EXPECT_EQ(Date::fromYmd(2024, 1, 1).dayOfWeek(), 2);    // Monday
  EXPECT_EQ(Date::fromYmd(2024, 3, 31).dayOfWeek(), 1);   // Sunday
  // A negative serial needs a remainder that is not negative: -693593 leaves 2 when divided by 7,
  // hence Monday, while the plain C++ % gives -5.
  EXPECT_EQ(Date::fromYmd(1, 1, 1).dayOfWeek(), 2);       // Monday
  EXPECT_EQ(Date::fromYmd(1899, 12, 24).dayOfWeek(), 1);  // Sunday
  EXPECT_EQ(Date::fromYmd(2024, 12, 31).dayOfYear(), 366);
  // 31 + 28 + 1 = 60; in a leap year the same day would be 61.
  EXPECT_EQ(Date::fromYmd(2023, 3, 1).dayOfYear(), 60);
}

// A day the target month lacks becomes that month's last day: 31-01-2024 plus one month is
// 29-02-2024. Steps may be negative and cross years, so 15-01-2025 less 13 months is 15-12-2023.
TEST(Date, MonthArithmeticKeepsTheDayOrTakesTheLast) {
  struct Case {
    int y, m, d, months;
    int ey, em, ed;
  } cases[] = {
      {2024, 1, 31, 1, 2024, 2, 29},    {2023, 1, 31, 1, 2023, 2, 28},
      {2024, 3, 31, -1, 2024, 2, 29},   {2024, 12, 15, 1, 2025, 1, 15},
      {2025, 1, 15, -13, 2023, 12, 15}, {2024, 5, 31, 12, 2025, 5, 31},
      {2024, 2, 29, 12, 2025, 2, 28},   {1, 1, 31, 1, 1, 2, 28},
      {2024, 10, 31, 0, 2024, 10, 31},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Date::fromYmd(c.y, c.m, c.d).addMonths(c.months), Date::fromYmd(c.ey, c.em, c.ed))
        << c.y << "-" << c.m << "-" << c.d << " + " << c.months;
  EXPECT_EQ(Date::fromYmd(2024, 2, 29).addYears(4), Date::fromYmd(2028, 2, 29));
  // A result outside the years 1 to 9999 throws; it is not cut to the nearest valid date.
  EXPECT_THROW(Date::fromYmd(9999, 12, 31).addMonths(1), DateError);
  EXPECT_THROW(Date::fromYmd(1, 1, 1).addMonths(-1), DateError);
  EXPECT_EQ(Date::fromYmd(2024, 2, 10).lastDayOfMonth(), Date::fromYmd(2024, 2, 29));
  EXPECT_EQ(Date::fromYmd(1900, 2, 10).lastDayOfMonth(), Date::fromYmd(1900, 2, 28));
  EXPECT_EQ(Date::fromYmd(2024, 2, 10).firstDayOfMonth(), Date::fromYmd(2024, 2, 1));
  EXPECT_EQ(Date::fromYmd(2024, 3, 1) - Date::fromYmd(2024, 2, 1), 29);
  EXPECT_EQ(Date::fromYmd(2024, 2, 28).addDays(2), Date::fromYmd(2024, 3, 1));
}

TEST(Date, TextForms) {
  const Date date = Date::fromYmd(2024, 3, 5);
  EXPECT_EQ(date.toString(), "05-03-2024");
  EXPECT_EQ(date.toDbf(), "20240305");
  EXPECT_EQ(date.toIso(), "2024-03-05");
  EXPECT_EQ(Date::fromYmd(1, 1, 1).toString(), "01-01-0001");
  // The empty date has no text, although its serial is that of 30-12-1899. The stored form keeps
  // its width of eight with blanks.
  EXPECT_EQ(Date().toString(), "");
  EXPECT_EQ(Date().toDbf(), "        ");
  EXPECT_EQ(Date().toIso(), "");
}

TEST(Date, ParsesTheShortDateOrFails) {
  EXPECT_EQ(Date::parse("05-03-2024"), Date::fromYmd(2024, 3, 5));
  EXPECT_EQ(Date::parse("5-3-2024"), Date::fromYmd(2024, 3, 5));
  EXPECT_EQ(Date::parse(" 29-02-2024 "), Date::fromYmd(2024, 2, 29));
  EXPECT_EQ(Date::parse("01-01-0001"), Date::fromYmd(1, 1, 1));
  EXPECT_TRUE(Date::parse("").isEmpty());
  EXPECT_TRUE(Date::parse("   ").isEmpty());
  // Day and month may have one or two digits, but the year needs exactly four: both 05-03-24 and
  // 05-03-20245 fail. Other separators, another order and trailing characters fail too.
  for (const char* text : {"32-01-2024", "29-02-2023", "2024-03-05", "05.03.2024", "05-03-24",
                           "aa-bb-cccc", "05-03-2024x", "00-01-2024", "01-01-0000", "1-1",
                           "-1-1-2024", "05-03-20245", "005-03-2024"})
    EXPECT_THROW(Date::parse(text), DateError) << "\"" << text << "\"";
}

TEST(Date, ReadsTheStoredForm) {
  EXPECT_EQ(Date::fromDbf("20240305"), Date::fromYmd(2024, 3, 5));
  EXPECT_TRUE(Date::fromDbf("        ").isEmpty());
  EXPECT_TRUE(Date::fromDbf("").isEmpty());
  // Eight zeros count as empty, just like blanks, and are not refused as an impossible date.
  EXPECT_TRUE(Date::fromDbf("00000000").isEmpty());
  // Seven and nine characters, month 13, a letter among the digits, and 29 February in a common
  // year.
  for (const char* text : {"2024035", "20241301", "2024030a", "20230229", "202403051"})
    EXPECT_THROW(Date::fromDbf(text), DateError) << "\"" << text << "\"";
}

TEST(DateTime, PartsAndText) {
  const DateTime t(Date::fromYmd(2024, 3, 5), 7, 8, 9, 10);
  // The text stops at seconds; the 10 milliseconds are read through msec().
  EXPECT_EQ(t.toString(), "05-03-2024 07:08:09");
  EXPECT_EQ(t.msec(), 10);
  EXPECT_THROW(DateTime(Date(), 24, 0), DateError);
  EXPECT_THROW(DateTime(Date(), 0, 60), DateError);
  const DateTime now = DateTime::now();
  // The two clocks are read one after the other, so midnight may fall between them and a
  // difference of one day is allowed.
  EXPECT_LE(std::abs(now.date() - Date::today()), 1);
  EXPECT_GT(now.date().year(), 2000);
}

}  // namespace
