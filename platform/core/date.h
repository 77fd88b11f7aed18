#pragma once
// Dates as day numbers with 30 December 1899 as day 0, so that date differences and serials
// match the stored files and the system's arithmetic. Day 0 is the empty date.
#include <compare>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace core {

class DateError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

class Date {
 public:
  constexpr Date() = default;
  static constexpr Date fromSerial(std::int32_t serial) {
    Date d;
    d.serial_ = serial;
    return d;
  }
  // Throws DateError for an impossible date (month 13, 30 February, year outside 1..9999).
  static Date fromYmd(int year, int month, int day);
  static bool isValid(int year, int month, int day);
  static Date today();
  // "dd-MM-yyyy" (also accepts "d-M-yyyy"); a blank text gives the empty date; anything
  // else throws DateError, never a silent empty date.
  static Date parse(const std::string& text);
  // dBase storage form "yyyyMMdd"; blank gives the empty date; a bad text throws DateError.
  static Date fromDbf(const std::string& yyyymmdd);

  constexpr std::int32_t serial() const { return serial_; }
  constexpr bool isEmpty() const { return serial_ == 0; }
  int year() const;
  int month() const;
  int day() const;
  void decode(int& year, int& month, int& day) const;
  // 1 = Sunday .. 7 = Saturday, as the system counts days of the week.
  int dayOfWeek() const;
  int dayOfYear() const;

  Date addDays(int days) const { return fromSerial(serial_ + days); }
  // Adds calendar months; a day past the end of the target month becomes its last day.
  Date addMonths(int months) const;
  Date addYears(int years) const { return addMonths(years * 12); }
  Date lastDayOfMonth() const;
  Date firstDayOfMonth() const;
  friend constexpr int operator-(Date a, Date b) { return a.serial_ - b.serial_; }
  friend constexpr auto operator<=>(Date, Date) = default;

  static bool isLeapYear(int year);
  static int daysInMonth(int year, int month);

  // "dd-MM-yyyy"; the empty date gives "".
  std::string toString() const;
  // "yyyyMMdd"; the empty date gives 8 blanks.
  std::string toDbf() const;
  // "yyyy-MM-dd" as XML files write dates; the empty date gives "".
  std::string toIso() const;

 private:
  std::int32_t serial_ = 0;
};

// The quarter (1..4) a month (1..12) falls in, and the first and last month of a quarter.
constexpr int quarterOfMonth(int month) {
  return (month + 2) / 3;
}
constexpr int firstMonthOfQuarter(int quarter) {
  return 3 * quarter - 2;
}
constexpr int lastMonthOfQuarter(int quarter) {
  return 3 * quarter;
}

// A moment with a time of day: the date serial plus the fraction of the day.
class DateTime {
 public:
  DateTime() = default;
  DateTime(Date date, int hour, int minute, int second = 0, int msec = 0);
  static DateTime now();
  Date date() const { return date_; }
  int hour() const { return hour_; }
  int minute() const { return minute_; }
  int second() const { return second_; }
  int msec() const { return msec_; }
  // "dd-MM-yyyy hh:mm:ss"
  std::string toString() const;

 private:
  Date date_;
  int hour_ = 0, minute_ = 0, second_ = 0, msec_ = 0;
};

}  // namespace core
