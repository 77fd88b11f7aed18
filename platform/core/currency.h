#pragma once
// Money: a 64-bit integer of ten-thousandths, the type of every amount in the system.
#include <compare>
#include <cstdint>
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
  // Nearest ten-thousandth, half away from zero. Any rounding to grosze belongs to the
  // system's own rounding routines, not here. Throws std::out_of_range for NaN, infinities
  // and values beyond the range (about ±9.2e14).
  static Currency fromDouble(double value);
  // Parses "1 234,56", "-12,5", "12.5", "0" (spaces as thousands separators); throws
  // std::invalid_argument on anything else.
  static Currency parse(const std::string& text);

  constexpr std::int64_t raw() const { return raw_; }
  double toDouble() const { return static_cast<double>(raw_) / kScale; }
  constexpr bool isZero() const { return raw_ == 0; }

  constexpr Currency operator-() const { return fromRaw(-raw_); }
  constexpr Currency& operator+=(Currency o) { raw_ += o.raw_; return *this; }
  constexpr Currency& operator-=(Currency o) { raw_ -= o.raw_; return *this; }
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

}  // namespace core
