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

}  // namespace core
