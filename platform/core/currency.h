#pragma once
// Money: a 64-bit integer of ten-thousandths, the type of every amount in the system.
#include <compare>
#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace core {

class Currency {
 public:
  static constexpr std::int64_t kScale = 10000;

  constexpr Currency() = default;
  // Whole units (złote).
  static constexpr Currency fromUnits(std::int64_t units) { return fromRaw(units * kScale); }
  // Ten-thousandths as stored.
  static constexpr Currency fromRaw(std::int64_t raw) {
    Currency c;
    c.raw_ = raw;
    return c;
  }
  // Nearest ten-thousandth, half away from zero. Rounding to grosze or whole units is done on
  // an ExactAmount with its mode named. Throws std::out_of_range for NaN, infinities
  // and values beyond the range (about ±9.2e14).
  static Currency fromDouble(double value);
  // Parses "1 234,56", "-12,5", "12.5", "0" (spaces as thousands separators); throws
  // std::invalid_argument on anything else.
  static Currency parse(const std::string& text);

  constexpr std::int64_t raw() const { return raw_; }
  double toDouble() const { return static_cast<double>(raw_) / kScale; }
  constexpr bool isZero() const { return raw_ == 0; }

  constexpr Currency operator-() const { return fromRaw(-raw_); }
  constexpr Currency& operator+=(Currency o) {
    raw_ += o.raw_;
    return *this;
  }
  constexpr Currency& operator-=(Currency o) {
    raw_ -= o.raw_;
    return *this;
  }
  friend constexpr Currency operator+(Currency a, Currency b) { return fromRaw(a.raw_ + b.raw_); }
  friend constexpr Currency operator-(Currency a, Currency b) { return fromRaw(a.raw_ - b.raw_); }
  // Multiplying by a whole count is exact.
  friend constexpr Currency operator*(Currency a, std::int64_t n) { return fromRaw(a.raw_ * n); }
  friend constexpr Currency operator*(std::int64_t n, Currency a) { return fromRaw(a.raw_ * n); }
  friend constexpr auto operator<=>(Currency, Currency) = default;

  // Locale text: "1 234,56 zł", "-1 234,56 zł" (two decimals, half away from zero).
  std::string toString() const;

 private:
  std::int64_t raw_ = 0;
};

// Steps of rounding, in ten-thousandths.
inline constexpr std::int64_t kTenThousandth = 1;
inline constexpr std::int64_t kGrosz = 100;
inline constexpr std::int64_t kTenGrosze = 1000;
inline constexpr std::int64_t kZloty = Currency::kScale;

// How a value between two steps is rounded. Every rounding of money names one.
enum class Rounding {
  HalfAwayFromZero,  // a half step and more goes up, for a negative amount down (art. 63 § 1
                     // Ordynacji podatkowej: 50 groszy and more raise to the whole złoty)
  HalfEven,          // as above, but an exact half goes to the even neighbour
  TowardZero,        // what is below the step is dropped
  Ceiling,           // any part of a step goes up toward plus infinity
};

// A rounding whose result lies past the range of an amount.
class AmountOutOfRange : public std::out_of_range {
 public:
  AmountOutOfRange() : std::out_of_range("amount out of range") {}
};

// A value worked out exactly before it is rounded: a 128-bit numerator of ten-thousandths over a
// positive denominator. A product of two amounts, or of an amount and a rate, never overflows
// it, and no binary floating value comes between the stored digits and the rounded ones. This
// is the one place where amounts are multiplied, divided and rounded.
//
// A zero denominator (a share of a zero whole) is a value that is not a number: it rounds to 0.
class ExactAmount {
 public:
  constexpr ExactAmount() = default;
  // An amount is its own exact value.
  constexpr ExactAmount(Currency amount) : num_(amount.raw()) {}

  // amount × num / den.
  static ExactAmount ratio(Currency amount, std::int64_t num, std::int64_t den) {
    return ExactAmount(amount).scaled(num, den);
  }
  // amount × factor, the factor a money-valued number with four decimals (a rate, a quantity).
  static ExactAmount product(Currency amount, Currency factor) {
    return ratio(amount, factor.raw(), Currency::kScale);
  }
  // The value × num / den.
  ExactAmount scaled(std::int64_t num, std::int64_t den) const;

  // The value rounded to a multiple of `step` / `parts` ten-thousandths, kept exact: what a rule
  // that judges a finer digit first hands on to its own step. Throws AmountOutOfRange only for a
  // value far past any amount.
  ExactAmount rounded(std::int64_t step, Rounding mode, std::int64_t parts = 1) const;
  // The value rounded to a multiple of `step` ten-thousandths, as an amount. Throws
  // AmountOutOfRange when the result is past the range of an amount.
  Currency round(std::int64_t step, Rounding mode) const {
    return rounded(step, mode).toCurrency();
  }
  // The value as an amount when it is a whole number of ten-thousandths within the range.
  bool fitsCurrency() const;
  // The value as an amount; throws AmountOutOfRange unless it fits.
  Currency toCurrency() const;
  // -1, 0 or 1 (0 also for a value that is not a number).
  int sign() const { return num_ == 0 || den_ == 0 ? 0 : num_ < 0 ? -1 : 1; }

  friend ExactAmount operator+(const ExactAmount& a, const ExactAmount& b);
  friend ExactAmount operator-(const ExactAmount& a, const ExactAmount& b);
  ExactAmount& operator+=(const ExactAmount& o) { return *this = *this + o; }

 private:
  __int128 num_ = 0;
  __int128 den_ = 1;
};

// A percentage held exactly to a ten-thousandth of a percent (19,52 % is 195 200): the rates of
// the contributions, the costs and the taxes, converted once from the floating field or the
// literal they are read from and never again on the way to an amount.
class Rate {
 public:
  static constexpr std::int64_t kScale = 10000;

  constexpr Rate() = default;
  // A whole percentage, exact.
  template <std::integral T>
  requires(!std::same_as<T, bool>) constexpr Rate(T wholePercent)
      : raw_(static_cast<std::int64_t>(wholePercent) * kScale) {}
  // A percentage written in the source (0.5, 19.52): a constant, so exact to its four decimals.
  // A floating value known only when the program runs cannot pass here: it is converted by name
  // at the edge it comes from (below).
  template <std::floating_point T>
  consteval Rate(T percent) : raw_(nearest(static_cast<long double>(percent) * kScale)) {}
  // A percentage as a table's floating field or a typed text gives it, to the nearest
  // ten-thousandth of a percent by its shortest text (1.93 is 1,93 %, not 1,9299...).
  explicit Rate(double percent) : raw_(Currency::fromDouble(percent).raw()) {}
  static constexpr Rate fromRaw(std::int64_t raw) {
    Rate r;
    r.raw_ = raw;
    return r;
  }
  // A percentage held as a number with four decimals, as the payroll rows keep their rates.
  static constexpr Rate fromAmount(Currency percent) { return fromRaw(percent.raw()); }

  constexpr std::int64_t raw() const { return raw_; }
  constexpr bool isZero() const { return raw_ == 0; }
  double toDouble() const { return static_cast<double>(raw_) / kScale; }
  friend constexpr auto operator<=>(Rate, Rate) = default;

  // amount × rate / 100, exact.
  ExactAmount of(Currency amount) const { return ExactAmount::ratio(amount, raw_, kScale * 100); }

 private:
  static constexpr std::int64_t nearest(long double v) {
    return v < 0 ? -static_cast<std::int64_t>(-v + 0.5L) : static_cast<std::int64_t>(v + 0.5L);
  }

  std::int64_t raw_ = 0;
};

// A contribution (each social insurance's share, the health contribution and its deducted
// part, the Labour Fund, FGŚP): the rate of the base worked out exactly and rounded once to the
// grosz, half a grosz and more up (down for a negative base, so that a correction returns what
// was charged). The payroll rows, the bills and the ZUS reports all take their contributions
// from here, so that one base and one rate give one figure on every document.
Currency skladka(Rate stawka, Currency podstawa);

// A count of whole steps: the amount rounded to `step` by the mode, divided by the step (an
// amount in grosze for the files that write grosze, a rate in hundredths of a percent).
std::int64_t wholeSteps(Currency amount, std::int64_t step, Rounding mode);

}  // namespace core
