#include "platform/core/currency.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/core/numfmt.h"

namespace core {

namespace {

constexpr std::int64_t kMaxRaw = std::numeric_limits<std::int64_t>::max();

// Ten-thousandths of a decimal text: integer digits, fraction digits (the fifth decimal and
// beyond round half away from zero). Throws std::out_of_range when it does not fit.
std::int64_t rawOf(const std::string& integer, const std::string& fraction, bool negative) {
  std::int64_t raw = 0;
  auto push = [&](char digit) {
    const int d = digit - '0';
    if (raw > (kMaxRaw - d) / 10) throw std::out_of_range("amount out of range");
    raw = raw * 10 + d;
  };
  for (char c : integer) push(c);
  for (int i = 0; i < 4; ++i) push(i < static_cast<int>(fraction.size()) ? fraction[i] : '0');
  if (fraction.size() > 4 && fraction[4] >= '5') {
    if (raw == kMaxRaw) throw std::out_of_range("amount out of range");
    ++raw;
  }
  return negative ? -raw : raw;
}

}  // namespace

Currency Currency::fromDouble(double value) {
  if (!std::isfinite(value)) throw std::out_of_range("amount is not a number");
  // The shortest text that reads back as the same double: 0.1 + 0.2 is 0.3 here, and
  // 1.00005 keeps its last 5 so that it rounds up as written.
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::fixed);
  if (result.ec != std::errc()) throw std::out_of_range("amount out of range");
  const std::string text(buffer, result.ptr);
  const auto point = text.find('.');
  const std::string integer = text.substr(0, point);
  const std::string fraction = point == std::string::npos ? std::string() : text.substr(point + 1);
  return fromRaw(rawOf(integer, fraction, std::signbit(value)));
}

Currency Currency::parse(const std::string& text) {
  const auto n = splitNumberText(text);
  if (!n || n->exponent != 0) throw std::invalid_argument("not an amount: \"" + text + "\"");
  try {
    return fromRaw(rawOf(n->integer, n->fraction, n->negative));
  } catch (const std::out_of_range&) {
    throw std::invalid_argument("amount out of range: \"" + text + "\"");
  }
}

std::string Currency::toString() const {
  return formatFloat(",0.00", *this) + " zł";
}

namespace {

using Int128 = __int128;
using UInt128 = unsigned __int128;

constexpr UInt128 kMaxUInt128 = ~UInt128(0);

UInt128 magnitude(Int128 v) {
  return v < 0 ? UInt128(0) - UInt128(v) : UInt128(v);
}

Int128 withSign(UInt128 m, bool negative) {
  if (m > kMaxUInt128 >> 1) throw AmountOutOfRange();
  return negative ? -Int128(m) : Int128(m);
}

}  // namespace

ExactAmount ExactAmount::scaled(std::int64_t num, std::int64_t den) const {
  ExactAmount r;
  r.num_ = num_ * num;
  r.den_ = den_ * den;
  if (r.den_ < 0) {
    r.num_ = -r.num_;
    r.den_ = -r.den_;
  }
  return r;
}

ExactAmount ExactAmount::rounded(std::int64_t step, Rounding mode, std::int64_t parts) const {
  if (den_ == 0) return {};
  const bool negative = num_ < 0;
  const UInt128 a = magnitude(num_), d = UInt128(den_);
  const UInt128 p = UInt128(parts), s = UInt128(step);
  // The value in 1/parts of a ten-thousandth, whole part t and remainder rem / d, taken from the
  // quotient and the remainder apart so the parts never multiply the whole numerator.
  const UInt128 q0 = a / d, r0 = a % d;
  if (q0 > kMaxUInt128 / p) throw AmountOutOfRange();
  const UInt128 t = q0 * p + r0 * p / d, rem = r0 * p % d;
  // Whole steps and what is left of the next one: f / (s × d).
  UInt128 q = t / s;
  const UInt128 f = t % s * d + rem;
  const UInt128 twice = 2 * f, whole = s * d;
  bool up = false;
  switch (mode) {
    case Rounding::HalfAwayFromZero:
      up = twice >= whole;
      break;
    case Rounding::HalfEven:
      up = twice > whole || (twice == whole && q % 2 != 0);
      break;
    case Rounding::TowardZero:
      break;
    case Rounding::Ceiling:
      up = f != 0 && !negative;
      break;
  }
  if (up) ++q;
  if (q > kMaxUInt128 / s) throw AmountOutOfRange();
  ExactAmount r;
  r.num_ = withSign(q * s, negative);
  r.den_ = parts;
  return r;
}

bool ExactAmount::fitsCurrency() const {
  if (den_ == 0) return true;
  if (num_ % den_ != 0) return false;
  const Int128 raw = num_ / den_;
  return raw >= std::numeric_limits<std::int64_t>::min() && raw <= kMaxRaw;
}

Currency ExactAmount::toCurrency() const {
  if (!fitsCurrency()) throw AmountOutOfRange();
  if (den_ == 0) return {};
  return Currency::fromRaw(static_cast<std::int64_t>(num_ / den_));
}

ExactAmount operator+(const ExactAmount& a, const ExactAmount& b) {
  if (a.den_ == 0 || b.den_ == 0) return a.den_ == 0 ? a : b;
  ExactAmount r;
  if (a.den_ == b.den_) {
    r.num_ = a.num_ + b.num_;
    r.den_ = a.den_;
  } else {
    r.num_ = a.num_ * b.den_ + b.num_ * a.den_;
    r.den_ = a.den_ * b.den_;
  }
  return r;
}

std::int64_t wholeSteps(Currency amount, std::int64_t step, Rounding mode) {
  return ExactAmount(amount).rounded(step, mode).toCurrency().raw() / step;
}

ExactAmount operator-(const ExactAmount& a, const ExactAmount& b) {
  ExactAmount minus = b;
  minus.num_ = -minus.num_;
  return a + minus;
}

Currency skladka(Rate stawka, Currency podstawa) {
  return stawka.of(podstawa).round(kGrosz, Rounding::HalfAwayFromZero);
}

}  // namespace core
