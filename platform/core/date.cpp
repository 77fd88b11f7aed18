/*
 * Converts between calendar dates and the day number a Date holds, and reads and writes dates as
 * text. Parsing checks the text first, then goes through fromYmd and serialOf to a serial;
 * printing goes back through decode and ymdOf, which work from the serial on each call, since no
 * year, month or day is kept. The two conversions must stay exact inverses. DateTime puts a
 * checked time of day beside a Date. Bad input raises DateError.
 */
#include "platform/core/date.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <string_view>

namespace core {

namespace {

// Days from 1 January 1970 of a proleptic Gregorian date, and back (H. Hinnant's
// algorithms), shifted so that 30 December 1899 is day 0.
constexpr std::int32_t kSerialOf1970 = 25569;

// January and February count as months 10 and 11 of the year before, which puts the leap day last,
// where it shifts no other month. For 1 January 1970: y 1969, era 4, yoe 369, doy 306, doe 135080,
// and 4 * 146097 + 135080 - 719468 is 0, so the result is 25569. The arguments are not checked
// here.
std::int32_t serialOf(int y, int m, int d) {
  y -= m <= 2;
  const int era = (y >= 0 ? y : y - 399) / 400;
  const int yoe = y - era * 400;
  const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468 + kSerialOf1970;
}

// Day 0 gives z 693899, era 4, doe 109511, yoe 299, doy 304 and mp 9, which is 30 December 1899.
// The adjustment for a negative z makes the division round down, so doe stays in 0..146096.
void ymdOf(std::int32_t serial, int& year, int& month, int& day) {
  const std::int32_t z = serial - kSerialOf1970 + 719468;
  const int era = (z >= 0 ? z : z - 146096) / 146097;
  const int doe = z - era * 146097;
  const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int mp = (5 * doy + 2) / 153;
  day = doy - (153 * mp + 2) / 5 + 1;
  month = mp < 10 ? mp + 3 : mp - 9;
  year = yoe + era * 400 + (month <= 2);
}

bool allDigits(const std::string& s, std::size_t from, std::size_t count) {
  // Tested first, so a range past the end of the text gives false and is never indexed.
  if (from + count > s.size()) return false;
  for (std::size_t i = from; i < from + count; ++i)
    if (s[i] < '0' || s[i] > '9') return false;
  return true;
}

// Needs a range that allDigits has accepted. Callers pass at most four digits, so the int cannot
// overflow.
int number(const std::string& s, std::size_t from, std::size_t count) {
  int n = 0;
  for (std::size_t i = from; i < from + count; ++i) n = n * 10 + (s[i] - '0');
  return n;
}

bool isBlank(const std::string& s) {
  return s.find_first_not_of(" \t") == std::string::npos;
}

std::tm localNow(std::chrono::system_clock::time_point now) {
  const std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm parts{};
  localtime_r(&t, &parts);
  return parts;
}

// Appends `value` with at least `width` digits, zero-padded (as "%0*d" gives it).
void appendDigits(std::string& out, int value, int width) {
  char digits[16];
  if (value < 0 || width > 4 || value > 9999) {
    std::snprintf(digits, sizeof digits, "%0*d", width, value);
    out += digits;
    return;
  }
  int n = 0;
  // Digits come out lowest first and are copied backwards: 7 with width 2 is stored as '7', '0'
  // and appended as "07". The body runs once even for 0, which has a digit too.
  do {
    digits[n++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value > 0);
  for (; n < width; ++n) digits[n] = '0';
  while (n > 0) out += digits[--n];
}

// A date by a pattern of "dd", "MM" and "yyyy" with anything else copied.
std::string text(Date date, std::string_view pattern) {
  int y, m, d;
  date.decode(y, m, d);
  std::string out;
  out.reserve(pattern.size() + 2);
  for (std::size_t i = 0; i < pattern.size();) {
    // Near the end substr returns just what is left, so a shorter rest fails the comparison and is
    // copied as it stands.
    if (pattern.substr(i, 4) == "yyyy") {
      appendDigits(out, y, 4);
      i += 4;
    } else if (pattern.substr(i, 2) == "MM") {
      appendDigits(out, m, 2);
      i += 2;
    } else if (pattern.substr(i, 2) == "dd") {
      appendDigits(out, d, 2);
      i += 2;
    } else {
      out += pattern[i++];
    }
  }
  return out;
}

}  // namespace

bool Date::isLeapYear(int year) {
  // 1900 is not a leap year, 2000 is.
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int Date::daysInMonth(int year, int month) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // With 0 days for an impossible month, no day can pass a comparison against the result.
  if (month < 1 || month > 12) return 0;
  return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

bool Date::isValid(int year, int month, int day) {
  return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
         day <= daysInMonth(year, month);
}

Date Date::fromYmd(int year, int month, int day) {
  if (!isValid(year, month, day)) {
    char text[64];
    std::snprintf(text, sizeof text, "invalid date %d-%d-%d", day, month, year);
    throw DateError(text);
  }
  return fromSerial(serialOf(year, month, day));
}

Date Date::today() {
  const std::tm t = localNow(std::chrono::system_clock::now());
  return fromYmd(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
}

Date Date::parse(const std::string& text) {
  if (isBlank(text)) return {};
  std::size_t b = text.find_first_not_of(" \t");
  std::size_t e = text.find_last_not_of(" \t") + 1;
  const std::string s = text.substr(b, e - b);
  const auto dash1 = s.find('-');
  const auto dash2 = dash1 == std::string::npos ? std::string::npos : s.find('-', dash1 + 1);
  // Two dashes are required here; a third one lands in the year part and is refused there by
  // allDigits.
  if (dash2 == std::string::npos) throw DateError("not a date: \"" + text + "\"");
  // For "5-3-2024" the dashes are at 1 and 3, which gives lengths 1, 1 and 4. A two-digit year is
  // refused, not completed to a century.
  const std::size_t dayLength = dash1;
  const std::size_t monthLength = dash2 - dash1 - 1;
  const std::size_t yearLength = s.size() - dash2 - 1;
  if (dayLength < 1 || dayLength > 2 || monthLength < 1 || monthLength > 2 || yearLength != 4 ||
      !allDigits(s, 0, dayLength) || !allDigits(s, dash1 + 1, monthLength) ||
      !allDigits(s, dash2 + 1, yearLength))
    throw DateError("not a date: \"" + text + "\"");
  const int day = number(s, 0, dayLength);
  const int month = number(s, dash1 + 1, monthLength);
  const int year = number(s, dash2 + 1, yearLength);
  // Checked before fromYmd, which would also throw, so that the message quotes the text as it was
  // given.
  if (!isValid(year, month, day)) throw DateError("not a date: \"" + text + "\"");
  return fromYmd(year, month, day);
}

Date Date::fromDbf(const std::string& yyyymmdd) {
  // Other dBase writers leave an empty date as blanks or as zeros.
  if (isBlank(yyyymmdd) || yyyymmdd == "00000000") return {};
  // Stored text is not trimmed: a date with some blanks among its digits is an error, and only a
  // wholly blank one is empty.
  if (yyyymmdd.size() != 8 || !allDigits(yyyymmdd, 0, 8))
    throw DateError("not a stored date: \"" + yyyymmdd + "\"");
  const int year = number(yyyymmdd, 0, 4);
  const int month = number(yyyymmdd, 4, 2);
  const int day = number(yyyymmdd, 6, 2);
  if (!isValid(year, month, day)) throw DateError("not a stored date: \"" + yyyymmdd + "\"");
  return fromYmd(year, month, day);
}

void Date::decode(int& year, int& month, int& day) const {
  ymdOf(serial_, year, month, day);
}

int Date::year() const {
  int y, m, d;
  decode(y, m, d);
  return y;
}

int Date::month() const {
  int y, m, d;
  decode(y, m, d);
  return m;
}

int Date::day() const {
  int y, m, d;
  decode(y, m, d);
  return d;
}

// The remainder is -6..6, and adding 13 makes it positive for days before day 0 as well. Serial 0
// gives 7, serial 1 gives 1 and serial -1 gives 6.
int Date::dayOfWeek() const {
  // Day 0 was a Saturday.
  return ((serial_ % 7) + 13) % 7 + 1;
}

int Date::dayOfYear() const {
  return serial_ - serialOf(year(), 1, 1) + 1;
}

Date Date::addMonths(int months) const {
  int y, m, d;
  decode(y, m, d);
  // Months are counted in one number, in long long so that a large `months` cannot overflow. 31
  // January 2024 plus 1 gives 24289, that is year 2024 and month 2, and day 31 is cut to 29.
  const long long total = static_cast<long long>(y) * 12 + (m - 1) + months;
  // Rounds down for a negative total, which keeps newMonth within 1..12.
  const long long newYear = total >= 0 ? total / 12 : (total - 11) / 12;
  const int newMonth = static_cast<int>(total - newYear * 12) + 1;
  if (newYear < 1 || newYear > 9999) throw DateError("date out of range");
  const int year = static_cast<int>(newYear);
  const int last = daysInMonth(year, newMonth);
  return fromYmd(year, newMonth, d > last ? last : d);
}

Date Date::lastDayOfMonth() const {
  int y, m, d;
  decode(y, m, d);
  // Uses serialOf directly, without fromYmd's check of the year, so a serial outside years 1..9999
  // does not throw here.
  return fromSerial(serialOf(y, m, daysInMonth(y, m)));
}

Date Date::firstDayOfMonth() const {
  int y, m, d;
  decode(y, m, d);
  return fromSerial(serialOf(y, m, 1));
}

std::string Date::toString() const {
  return isEmpty() ? std::string() : text(*this, "dd-MM-yyyy");
}

std::string Date::toDbf() const {
  if (isEmpty()) return std::string(8, ' ');
  int y, m, d;
  decode(y, m, d);
  // The code below writes exactly four year digits; a year that does not fit goes through the
  // general formatter.
  if (y < 0 || y > 9999) return text(*this, "yyyyMMdd");
  std::string out(8, '0');
  for (int i = 3; i >= 0; --i, y /= 10) out[i] = static_cast<char>('0' + y % 10);
  out[4] = static_cast<char>('0' + m / 10);
  out[5] = static_cast<char>('0' + m % 10);
  out[6] = static_cast<char>('0' + d / 10);
  out[7] = static_cast<char>('0' + d % 10);
  return out;
}

std::string Date::toIso() const {
  return isEmpty() ? std::string() : text(*this, "yyyy-MM-dd");
}

DateTime::DateTime(Date date, int hour, int minute, int second, int msec)
    : date_(date), hour_(hour), minute_(minute), second_(second), msec_(msec) {
  // Second 60 is refused, so callers that read the system clock cut it to 59 first.
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || msec < 0 ||
      msec > 999)
    throw DateError("invalid time of day");
}

DateTime DateTime::now() {
  // One reading of the clock serves both the seconds and the milliseconds, so the two belong to
  // the same moment.
  const auto clock = std::chrono::system_clock::now();
  const std::tm t = localNow(clock);
  const auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(clock.time_since_epoch()) % 1000;
  return DateTime(Date::fromYmd(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday), t.tm_hour, t.tm_min,
                  t.tm_sec > 59 ? 59 : t.tm_sec, static_cast<int>(ms.count()));
}

std::string DateTime::toString() const {
  char text[48];
  // The format starts with the separating blank, so an empty date leaves a text that begins with a
  // blank. Milliseconds are not printed.
  std::snprintf(text, sizeof text, " %02d:%02d:%02d", hour_, minute_, second_);
  return date_.toString() + text;
}

}  // namespace core
