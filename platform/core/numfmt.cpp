#include "platform/core/numfmt.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

namespace core {

namespace {

// A magnitude rounded to a fixed number of decimals: integer digits without leading zeros
// (empty for 0) and exactly `decimals` fraction digits.
struct Rounded {
  std::string integer;
  std::string fraction;
  bool isZero() const {
    return integer.empty() && fraction.find_first_not_of('0') == std::string::npos;
  }
};

// Rounds the decimal number 0.d1d2d3... * 10^exponent half away from zero.
Rounded roundDigits(const std::string& digits, int exponent, int decimals) {
  const int total = exponent + decimals;  // digits kept
  std::string kept;
  if (total > 0) {
    kept.reserve(total);
    for (int i = 0; i < total; ++i) kept += i < static_cast<int>(digits.size()) ? digits[i] : '0';
  }
  const bool up = total >= 0 && total < static_cast<int>(digits.size()) && digits[total] >= '5';
  if (up) {
    int i = static_cast<int>(kept.size()) - 1;
    while (i >= 0 && kept[i] == '9') kept[i--] = '0';
    if (i >= 0)
      ++kept[i];
    else
      kept.insert(kept.begin(), '1');
  }
  // Fewer kept digits than decimals means leading fraction zeros.
  if (static_cast<int>(kept.size()) < decimals) kept.insert(0, decimals - kept.size(), '0');
  Rounded r;
  r.integer = kept.substr(0, kept.size() - decimals);
  r.fraction = kept.substr(kept.size() - decimals);
  const auto first = r.integer.find_first_not_of('0');
  r.integer = first == std::string::npos ? std::string() : r.integer.substr(first);
  return r;
}

// The 15 significant digits a double shows in the program's texts.
struct Digits {
  bool negative = false;
  std::string digits;
  int exponent = 0;  // value = 0.digits * 10^exponent
};

Digits digitsOf(double value) {
  Digits d;
  d.negative = std::signbit(value) && value != 0;
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.14e", std::fabs(value));
  // "d.dddddddddddddde+XX"
  const std::string_view text(buffer);
  const auto e = text.find('e');
  d.digits = std::string(1, text[0]) + std::string(text.substr(2, e - 2));
  d.exponent = std::atoi(buffer + e + 1) + 1;
  if (value == 0) d.exponent = 1;
  return d;
}

Digits digitsOf(Currency value) {
  Digits d;
  d.negative = value.raw() < 0;
  // Magnitude without overflow for the most negative raw value.
  const std::uint64_t magnitude = d.negative ? 0 - static_cast<std::uint64_t>(value.raw())
                                             : static_cast<std::uint64_t>(value.raw());
  d.digits = std::to_string(magnitude);
  d.exponent = static_cast<int>(d.digits.size()) - 4;
  return d;
}

// One section of a mask, scanned as the classic FormatFloat scans it.
struct Section {
  std::string_view text;
  int integerPlaces = 0;     // digit placeholders before the decimal point
  int decimalPlaces = 0;     // digit placeholders after it
  int requiredInteger = 0;   // integer places from the first "0" on
  int requiredDecimals = 0;  // decimal places up to the last "0"
  bool thousands = false;
};

Section scan(std::string_view text) {
  Section s;
  s.text = text;
  bool afterPoint = false;
  int firstZero = -1;
  int digitCount = 0;
  int lastZero = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"' || c == '\'') {
      const auto end = text.find(c, i + 1);
      i = end == std::string_view::npos ? text.size() : end;
    } else if (c == '#' || c == '0') {
      if (c == '0') {
        if (firstZero < 0) firstZero = digitCount;
        lastZero = digitCount + 1;
      }
      ++digitCount;
      if (afterPoint)
        ++s.decimalPlaces;
      else
        ++s.integerPlaces;
    } else if (c == '.') {
      afterPoint = true;
    } else if (c == ',') {
      s.thousands = true;
    }
  }
  if (firstZero >= 0 && firstZero < s.integerPlaces)
    s.requiredInteger = s.integerPlaces - firstZero;
  if (lastZero > s.integerPlaces) s.requiredDecimals = lastZero - s.integerPlaces;
  return s;
}

std::vector<std::string_view> sectionsOf(std::string_view mask) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (std::size_t i = 0; i < mask.size(); ++i) {
    const char c = mask[i];
    if (c == '"' || c == '\'') {
      const auto end = mask.find(c, i + 1);
      i = end == std::string_view::npos ? mask.size() - 1 : end;
    } else if (c == ';') {
      parts.push_back(mask.substr(start, i - start));
      start = i + 1;
      if (parts.size() == 2) break;  // the third section runs to the end
    }
  }
  parts.push_back(mask.substr(start));
  return parts;
}

std::string render(const Section& s, const Rounded& r, bool minus) {
  std::string out;
  if (minus) out += '-';
  const int integerDigits = static_cast<int>(r.integer.size());
  const int shown = std::max(integerDigits, s.requiredInteger);
  // Digit of the integer part at place p (1 = units), leading required zeros as "0".
  auto integerDigit = [&](int place) {
    return place > integerDigits ? '0' : r.integer[integerDigits - place];
  };
  auto putInteger = [&](int place) {
    out += integerDigit(place);
    if (s.thousands && place > 1 && (place - 1) % 3 == 0) out += kThousandSeparator;
  };
  int lastDecimal = s.requiredDecimals;
  for (int k = s.decimalPlaces; k > lastDecimal; --k)
    if (r.fraction[k - 1] != '0') lastDecimal = k;

  int place = s.integerPlaces;  // place of the next integer placeholder
  int decimal = 0;              // index of the last decimal placeholder written
  bool extraWritten = false;
  // Integer digits beyond the placeholders go in front of the first placeholder (or of the
  // decimal point when the mask has no integer placeholder).
  auto writeExtra = [&]() {
    if (extraWritten) return;
    extraWritten = true;
    for (int p = shown; p > s.integerPlaces; --p) putInteger(p);
  };
  bool afterPoint = false;
  for (std::size_t i = 0; i < s.text.size(); ++i) {
    const char c = s.text[i];
    if (c == '"' || c == '\'') {
      const auto end = s.text.find(c, i + 1);
      const auto stop = end == std::string_view::npos ? s.text.size() : end;
      out.append(s.text.substr(i + 1, stop - i - 1));
      i = stop;
    } else if (c == '#' || c == '0') {
      writeExtra();
      if (!afterPoint) {
        if (place <= shown) putInteger(place);
        --place;
      } else {
        ++decimal;
        if (decimal <= lastDecimal) out += r.fraction[decimal - 1];
      }
    } else if (c == '.') {
      if (!afterPoint) {
        writeExtra();
        afterPoint = true;
        if (lastDecimal > 0) out += kDecimalSeparator;
      }
    } else if (c == ',') {
      // Marks thousands separators; prints nothing itself.
    } else {
      out += c;
    }
  }
  return out;
}

// Nothing when the general text is to be used instead: an empty mask or positive section, or
// more integer digits than a mask can place.
std::optional<std::string> format(const std::string& mask, const Digits& d) {
  const auto sections = sectionsOf(mask);
  // A negative value takes the negative section when there is one with text, without a
  // sign of its own; otherwise the positive section with a minus.
  std::size_t index = 0;
  if (d.negative && sections.size() > 1 && !sections[1].empty()) index = 1;
  if (sections[index].empty() || d.exponent > 18) return std::nullopt;
  Section s = scan(sections[index]);
  Rounded r = roundDigits(d.digits, d.exponent, s.decimalPlaces);
  if (r.isZero()) {
    // What rounds to zero is zero: the zero section, or the positive one, with no sign.
    if (sections.size() > 2 && !sections[2].empty()) {
      s = scan(sections[2]);
      r = roundDigits(d.digits, d.exponent, s.decimalPlaces);
      r.integer.clear();
      r.fraction.assign(r.fraction.size(), '0');
    } else if (index != 0) {
      s = scan(sections[0]);
      r = roundDigits(d.digits, d.exponent, s.decimalPlaces);
    }
    return render(s, r, false);
  }
  return render(s, r, d.negative && index == 0);
}

}  // namespace

std::string formatFloat(const std::string& mask, double value) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
  auto text = format(mask, digitsOf(value));
  return text ? *std::move(text) : floatToStr(value);
}

std::string formatFloat(const std::string& mask, Currency value) {
  auto text = format(mask, digitsOf(value));
  return text ? *std::move(text) : floatToStr(value.toDouble());
}

std::string floatToStr(double value) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.15g", value);
  std::string text(buffer);
  if (text == "-0") text = "0";
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '.') {
      out += kDecimalSeparator;
    } else if (c == 'e') {
      // "1e+20" -> "1E20", "1e-05" -> "1E-5"
      out += 'E';
      std::size_t j = i + 1;
      if (text[j] == '-') out += '-';
      if (text[j] == '-' || text[j] == '+') ++j;
      while (j + 1 < text.size() && text[j] == '0') ++j;
      out.append(text, j, std::string::npos);
      break;
    } else {
      out += c;
    }
  }
  return out;
}

std::string floatToStr(Currency value) {
  const std::int64_t raw = value.raw();
  // The magnitude as unsigned, so that the most negative amount has one too.
  const std::uint64_t m = raw < 0 ? 0 - static_cast<std::uint64_t>(raw) : raw;
  std::string out = raw < 0 ? "-" : "";
  out += std::to_string(m / Currency::kScale);
  std::string fraction = std::to_string(m % Currency::kScale + Currency::kScale).substr(1);
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  if (!fraction.empty()) out += kDecimalSeparator + fraction;
  return out;
}

std::string floatToStrF(double value, int decimals) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
  if (decimals < 0) decimals = 0;
  const Digits d = digitsOf(value);
  const Rounded r = roundDigits(d.digits, d.exponent, decimals);
  std::string out;
  if (d.negative && !r.isZero()) out += '-';
  out += r.integer.empty() ? std::string("0") : r.integer;
  if (decimals > 0) {
    out += kDecimalSeparator;
    out += r.fraction;
  }
  return out;
}

std::optional<NumberText> splitNumberText(const std::string& text) {
  auto blank = [](char c) { return c == ' ' || c == '\t'; };
  std::size_t i = 0;
  std::size_t end = text.size();
  while (i < end && blank(text[i])) ++i;
  while (end > i && blank(text[end - 1])) --end;
  NumberText n;
  if (i < end && (text[i] == '-' || text[i] == '+')) {
    n.negative = text[i] == '-';
    ++i;
  }
  auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  // Integer part: digit groups separated by single blanks (plain or non-breaking).
  while (i < end) {
    const char c = text[i];
    if (isDigit(c)) {
      n.integer += c;
      ++i;
    } else if (!n.integer.empty() && i + 1 < end &&
               (c == ' ' || (static_cast<unsigned char>(c) == 0xC2 &&
                             static_cast<unsigned char>(text[i + 1]) == 0xA0))) {
      const std::size_t next = i + (c == ' ' ? 1 : 2);
      if (next >= end || !isDigit(text[next])) return std::nullopt;
      i = next;
    } else {
      break;
    }
  }
  if (i < end && (text[i] == ',' || text[i] == '.')) {
    ++i;
    while (i < end && isDigit(text[i])) n.fraction += text[i++];
  }
  if (n.integer.empty() && n.fraction.empty()) return std::nullopt;
  if (i < end && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    bool negativeExponent = false;
    if (i < end && (text[i] == '-' || text[i] == '+')) negativeExponent = text[i++] == '-';
    if (i >= end) return std::nullopt;
    int exponent = 0;
    while (i < end && isDigit(text[i])) {
      if (exponent < 100000) exponent = exponent * 10 + (text[i] - '0');
      ++i;
    }
    n.exponent = negativeExponent ? -exponent : exponent;
  }
  if (i != end) return std::nullopt;
  return n;
}

double strToFloat(const std::string& text) {
  const auto n = splitNumberText(text);
  if (!n) throw std::invalid_argument("not a number: \"" + text + "\"");
  std::string plain = (n->integer.empty() ? "0" : n->integer) + "." +
                      (n->fraction.empty() ? "0" : n->fraction) + "e" + std::to_string(n->exponent);
  double value = 0;
  const auto result = std::from_chars(plain.data(), plain.data() + plain.size(), value);
  if (result.ec != std::errc() || !std::isfinite(value))
    throw std::invalid_argument("number out of range: \"" + text + "\"");
  return n->negative ? -value : value;
}

double strToFloatDef(const std::string& text, double fallback) {
  try {
    return strToFloat(text);
  } catch (const std::invalid_argument&) {
    return fallback;
  }
}

long long strToInt(const std::string& text) {
  std::size_t i = 0;
  std::size_t end = text.size();
  while (i < end && (text[i] == ' ' || text[i] == '\t')) ++i;
  while (end > i && (text[end - 1] == ' ' || text[end - 1] == '\t')) --end;
  const char* first = text.data() + i;
  const char* last = text.data() + end;
  if (first < last && *first == '+') {
    ++first;
    if (first < last && *first == '-') first = last;  // "+-1" is no number
  }
  long long value = 0;
  const auto result = std::from_chars(first, last, value);
  if (first == last || result.ec != std::errc() || result.ptr != last)
    throw std::invalid_argument("not a whole number: \"" + text + "\"");
  return value;
}

long long strToIntDef(const std::string& text, long long fallback) {
  try {
    return strToInt(text);
  } catch (const std::invalid_argument&) {
    return fallback;
  }
}

std::string intToStr(long long value) {
  return std::to_string(value);
}

std::string currencyToStr(Currency value) {
  return value.toString();
}

}  // namespace core
