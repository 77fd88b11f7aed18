#pragma once
// A settlement period: a month or a quarter of a year. The program holds its working month and
// hands a declaration's period on in this one form; the texts it is stored and shown as are
// parsed and printed here only.
#include <string>
#include <string_view>

#include "platform/core/date.h"

namespace core {

class Period {
 public:
  enum class Kind : unsigned char { None, Month, Quarter };

  // The empty period: no company open, no period chosen.
  constexpr Period() = default;
  // A month (1..12) or a quarter (1..4) of a year (1..9999); anything else is the empty period.
  static Period month(int year, int month);
  static Period quarter(int year, int quarter);
  // The year and month texts a company's configuration stores ("2016", "01" or "1", spaces
  // around either allowed); the empty period when either is not such a number.
  static Period fromTexts(std::string_view year, std::string_view month);
  // The same of a quarter's texts ("2016", "1".."4").
  static Period quarterFromTexts(std::string_view year, std::string_view quarter);
  // A month's text alone ("01", "1", " 3 ") as 1..12; 0 for anything else ("3a", "13", "").
  static int monthFromText(std::string_view month);
  // A year's text alone ("2016", spaces around allowed) as 1..9999; 0 for anything else.
  static int yearFromText(std::string_view year);
  // The month a date falls in (the empty period for the empty date).
  static Period monthOf(Date date);

  constexpr bool isEmpty() const { return kind_ == Kind::None; }
  constexpr bool isMonth() const { return kind_ == Kind::Month; }
  constexpr bool isQuarter() const { return kind_ == Kind::Quarter; }
  constexpr Kind kind() const { return kind_; }

  // 0 for the empty period.
  constexpr int year() const { return year_; }
  // The month of a month period; 0 for a quarter and for the empty period.
  constexpr int month() const { return kind_ == Kind::Month ? number_ : 0; }
  // The quarter of a quarter period, or the quarter a month falls in; 0 for the empty period.
  int quarter() const;
  // The months the period spans (a month: itself); 0 for the empty period.
  int firstMonth() const;
  int lastMonth() const;
  // The first and last day the period spans; the empty date for the empty period.
  Date firstDay() const;
  Date lastDay() const;
  bool contains(Date date) const;
  // The quarter a month falls in (a quarter stays itself).
  Period quarterPeriod() const;
  // The period `steps` on (back when negative), across years: a month by months, a quarter by
  // quarters.
  Period next(int steps = 1) const;

  // "2016"; "" for the empty period.
  std::string yearText() const;
  // "01".."12" of a month, "1".."4" of a quarter; "" for the empty period.
  std::string numberText() const;
  // The month a period is stored under in a company's configuration: "01".."12" ("" unless a
  // month).
  std::string monthText() const;
  // The year followed by the number: "201601" of January 2016, "20161" of its first quarter.
  std::string compactText() const;

  friend constexpr bool operator==(Period a, Period b) = default;
  // Periods of one kind in the order of time; a month before a quarter of the same year.
  // (Spelled out: Qt's moc cannot parse <compare>.)
  friend constexpr bool operator<(Period a, Period b) { return a.order() < b.order(); }
  friend constexpr bool operator>(Period a, Period b) { return b < a; }
  friend constexpr bool operator<=(Period a, Period b) { return !(b < a); }
  friend constexpr bool operator>=(Period a, Period b) { return !(a < b); }

 private:
  constexpr Period(int year, Kind kind, int number) : year_(year), kind_(kind), number_(number) {}
  constexpr long long order() const {
    return (static_cast<long long>(year_) * 4 + static_cast<int>(kind_)) * 16 + number_;
  }
  int year_ = 0;
  Kind kind_ = Kind::None;
  int number_ = 0;
};

}  // namespace core
