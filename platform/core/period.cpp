/*
 * Turns years, months and quarters given as numbers, texts or dates into periods, and derives
 * their days, neighbours and texts. Each factory ends in the range checks of `month` or `quarter`,
 * which answer bad input with the empty period instead of throwing. The day, stepping and text
 * methods then test for that empty period first, so an invalid input stays empty through a chain
 * of calls.
 */
#include "platform/core/period.h"

#include <charconv>
#include <cstdio>

namespace core {

namespace {
// A whole number written in digits only, spaces around it allowed; -1 otherwise.
int number(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  // At most four characters remain after trimming, so the value cannot overflow an int; "02016" is
  // refused for its length.
  if (text.empty() || text.size() > 4) return -1;
  int n = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  // from_chars stops at the first character that is no digit, so `end` exposes "3a"; it also
  // accepts a minus, and without the last test "-0" would pass as 0.
  if (ec != std::errc() || end != text.data() + text.size() || text.front() == '-') return -1;
  return n;
}

constexpr bool validYear(int year) {
  return year >= 1 && year <= 9999;
}
}  // namespace

Period Period::month(int year, int month) {
  if (!validYear(year) || month < 1 || month > 12) return {};
  return Period(year, Kind::Month, month);
}

Period Period::quarter(int year, int quarter) {
  if (!validYear(year) || quarter < 1 || quarter > 4) return {};
  return Period(year, Kind::Quarter, quarter);
}

Period Period::fromTexts(std::string_view year, std::string_view month) {
  // A text that is no number arrives as -1, which the range checks turn into the empty period.
  return Period::month(number(year), number(month));
}

Period Period::quarterFromTexts(std::string_view year, std::string_view quarter) {
  return Period::quarter(number(year), number(quarter));
}

int Period::monthFromText(std::string_view month) {
  const int n = number(month);
  return n >= 1 && n <= 12 ? n : 0;
}

int Period::yearFromText(std::string_view year) {
  const int n = number(year);
  return validYear(n) ? n : 0;
}

Period Period::monthOf(Date date) {
  if (date.isEmpty()) return {};
  return Period::month(date.year(), date.month());
}

int Period::quarter() const {
  return isQuarter() ? number_ : isMonth() ? quarterOfMonth(number_) : 0;
}

int Period::firstMonth() const {
  return isQuarter() ? firstMonthOfQuarter(number_) : number_;
}

int Period::lastMonth() const {
  return isQuarter() ? lastMonthOfQuarter(number_) : number_;
}

Date Period::firstDay() const {
  if (isEmpty()) return {};
  return Date::fromYmd(year_, firstMonth(), 1);
}

Date Period::lastDay() const {
  if (isEmpty()) return {};
  return Date::fromYmd(year_, lastMonth(), Date::daysInMonth(year_, lastMonth()));
}

bool Period::contains(Date date) const {
  // Whole months are spanned, so comparing year and month is enough.
  return !isEmpty() && !date.isEmpty() && date.year() == year_ && date.month() >= firstMonth() &&
         date.month() <= lastMonth();
}

Period Period::quarterPeriod() const {
  if (isEmpty()) return {};
  return Period::quarter(year_, quarter());
}

Period Period::next(int steps) const {
  if (isEmpty()) return {};
  const int perYear = isMonth() ? 12 : 4;
  // Counts months or quarters from year 0, in long long so that a large `steps` cannot overflow.
  // January 2016 back one: 2016 * 12 + 0 - 1 = 24191, giving year 2015 and remainder 11, so
  // December.
  const long long index = static_cast<long long>(year_) * perYear + (number_ - 1) + steps;
  // Anything before year 1 ends here, which also keeps negative values from the division and
  // remainder below; years past 9999 are refused by the factories.
  if (index < perYear) return {};
  const int year = static_cast<int>(index / perYear);
  const int n = static_cast<int>(index % perYear) + 1;
  return isMonth() ? Period::month(year, n) : Period::quarter(year, n);
}

std::string Period::yearText() const {
  if (isEmpty()) return {};
  char b[8];
  std::snprintf(b, sizeof b, "%04d", year_);
  return b;
}

std::string Period::numberText() const {
  if (isEmpty()) return {};
  char b[4];
  std::snprintf(b, sizeof b, isMonth() ? "%02d" : "%d", number_);
  return b;
}

std::string Period::monthText() const {
  return isMonth() ? numberText() : std::string();
}

std::string Period::compactText() const {
  return yearText() + numberText();
}

}  // namespace core
