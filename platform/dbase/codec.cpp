/*
 * Converts between the bytes of a table field and typed values. decodeValue and encodeValue choose
 * by the field's type and hand the work to the parse and format functions, which can also be
 * called alone. Parsers answer "nothing" for blank or unreadable bytes, and decodeValue turns that
 * into an empty Value. In the other direction an empty Value becomes spaces, a number too wide for
 * its field becomes asterisks, and a value that cannot be stored raises an Error naming the field
 * and the source. Text is held in Windows-1250 and given out as UTF-8.
 */
#include "platform/dbase/codec.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>

#include "platform/core/codepage.h"
#include "platform/core/numfmt.h"
#include "platform/core/text.h"
#include "platform/dbase/error.h"

namespace db::codec {

namespace {

// A NUL byte counts as blank too, so a field filled with zeros reads as empty.
bool isSpace(char c) {
  return c == ' ' || c == '\0';
}

// Only ever lengthens the text. The formatters reject a text wider than the field before they call
// this.
std::string padLeftTo(std::string text, int width) {
  if (static_cast<int>(text.size()) < width) text.insert(0, width - text.size(), ' ');
  return text;
}

std::string digitsOf(unsigned long long v) {
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

}  // namespace

bool isBlank(std::string_view bytes) {
  for (char c : bytes)
    if (!isSpace(c)) return false;
  return true;
}

// Returns a view into the caller's bytes, so it is usable only as long as they are. Bytes that are
// all blank give an empty view.
std::string_view trimmed(std::string_view bytes) {
  size_t b = 0, e = bytes.size();
  // Numbers stand right-aligned behind spaces: those are passed eight at a time.
  constexpr std::uint64_t kSpaces = 0x2020202020202020ull;
  // The eight bytes of the constant are equal, so byte order does not matter, and memcpy lets the
  // read start at any address. A word that is not all spaces is left to the byte loops below.
  for (std::uint64_t word; e - b >= 8; b += 8) {
    std::memcpy(&word, bytes.data() + b, 8);
    if (word != kSpaces) break;
  }
  while (b < e && isSpace(bytes[b])) ++b;
  while (e > b && isSpace(bytes[e - 1])) --e;
  return bytes.substr(b, e - b);
}

// The whole trimmed text must be a number: trailing characters or a field of asterisks give
// nothing, as does a blank field. Exponent notation is accepted.
std::optional<double> parseNumber(std::string_view bytes) {
  std::string_view t = trimmed(bytes);
  if (t.empty()) return std::nullopt;
  // std::from_chars does not accept a leading plus sign.
  if (t.front() == '+') t.remove_prefix(1);
  double v = 0;
  auto r = std::from_chars(t.data(), t.data() + t.size(), v);
  // Both tests are needed: for "12,5" from_chars succeeds but stops at the comma. The copy "12.5"
  // is then read to its end.
  if (r.ec != std::errc() || r.ptr != t.data() + t.size()) {
    // Some writers store a decimal comma.
    std::string copy(t);
    for (char& c : copy)
      if (c == ',') c = '.';
    r = std::from_chars(copy.data(), copy.data() + copy.size(), v);
    if (r.ec != std::errc() || r.ptr != copy.data() + copy.size()) return std::nullopt;
  }
  return v;
}

namespace {

// A number text in another notation ("1e3"); nothing for a value no amount can hold.
std::optional<core::Currency> currencyOfNumber(std::string_view bytes) {
  auto d = parseNumber(bytes);
  // from_chars also reads "inf" and "nan", so the value must be finite before it is compared and
  // converted.
  if (!d || !std::isfinite(*d) || std::fabs(*d) >= 922337203685477.0) return std::nullopt;
  return core::Currency::fromDouble(*d);
}

}  // namespace

// Works in integers, so no binary rounding touches the amount, and rounds half away from zero on
// the fifth decimal. "12.34567" gives whole 12, fraction 3456 and a round-up: 120000 + 3456 + 1 =
// 123457, that is 12.3457. A comma serves as the decimal point too.
std::optional<core::Currency> parseCurrency(std::string_view bytes) {
  std::string_view t = trimmed(bytes);
  if (t.empty()) return std::nullopt;
  bool negative = false;
  size_t i = 0;
  if (t[i] == '-' || t[i] == '+') negative = t[i++] == '-';
  // Exact up to the largest amount a Currency holds (922 337 203 685 477.5807); nothing past it.
  constexpr std::uint64_t kMaxWhole = INT64_MAX / core::Currency::kScale;
  std::uint64_t whole = 0;
  int wholeDigits = 0;
  for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i, ++wholeDigits) {
    whole = whole * 10 + (t[i] - '0');
    // Tested after each digit, so `whole` stays small enough that the next multiplication by ten
    // cannot overflow 64 bits.
    if (whole > kMaxWhole) return std::nullopt;
  }
  std::int64_t frac = 0;
  int fracDigits = 0;
  bool roundUp = false;
  if (i < t.size() && (t[i] == '.' || t[i] == ',')) {
    for (++i; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i, ++fracDigits) {
      if (fracDigits < 4)
        frac = frac * 10 + (t[i] - '0');
      else if (fracDigits == 4)
        roundUp = t[i] >= '5';
    }
  }
  // Something other than plain digits is left over, perhaps an exponent, so the field is read
  // again as a floating number.
  if (i != t.size()) return currencyOfNumber(bytes);
  // A lone sign or decimal point reaches this line without a digit and is no amount.
  if (wholeDigits == 0 && fracDigits == 0) return std::nullopt;
  // Brings a short fraction to four places: the 5 of "0.5" becomes 5000.
  for (int k = fracDigits; k < 4; ++k) frac *= 10;
  const std::uint64_t raw =
      whole * core::Currency::kScale + static_cast<std::uint64_t>(frac) + (roundUp ? 1 : 0);
  // The sum is made unsigned and checked before the cast, since the fraction or the round-up can
  // still pass the limit. Negating a value up to INT64_MAX cannot overflow.
  if (raw > static_cast<std::uint64_t>(INT64_MAX)) return std::nullopt;
  const std::int64_t value = static_cast<std::int64_t>(raw);
  return core::Currency::fromRaw(negative ? -value : value);
}

// Gives exactly `width` characters, right-aligned, or nothing when the value is not finite, is
// 1e21 or more in size, or does not fit.
std::optional<std::string> formatNumber(double value, int width, int decimals) {
  if (!std::isfinite(value)) return std::nullopt;
  if (std::fabs(value) >= 1e21) return std::nullopt;
  std::string text;
  double scale = std::pow(10.0, decimals);
  double scaled = std::fabs(value) * scale;
  // 2.5 at no decimals becomes 3, where to_chars would write 2. Below 9e15 a double holds whole
  // numbers exactly, so the floor, the added one and the cast lose nothing.
  if (scaled < 9e15 && scaled - std::floor(scaled) == 0.5) {
    // An exact half: away from zero (to_chars would round it to even).
    std::string digits = digitsOf(static_cast<unsigned long long>(std::floor(scaled)) + 1);
    // Ensures a digit before the point: 0.125 at two decimals scales to 12.5 and rounds to "13",
    // which is padded to "013" and becomes "0.13".
    if (static_cast<int>(digits.size()) <= decimals)
      digits.insert(0, decimals + 1 - digits.size(), '0');
    if (decimals > 0) digits.insert(digits.size() - decimals, 1, '.');
    text = (value < 0 ? "-" : "") + digits;
  } else {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
    if (r.ec != std::errc()) return std::nullopt;
    text.assign(buf, r.ptr);
  }
  // A small negative value may round to "-0.00"; the sign goes when no digit but zero is left.
  if (text[0] == '-' && text.find_first_of("123456789") == std::string::npos) text.erase(0, 1);
  if (static_cast<int>(text.size()) > width) return std::nullopt;
  return padLeftTo(std::move(text), width);
}

std::optional<std::string> formatCurrency(core::Currency value, int width, int decimals) {
  std::int64_t raw = value.raw();
  bool negative = raw < 0;
  // Negating in unsigned arithmetic also works for the lowest 64-bit value, whose positive
  // counterpart a signed integer cannot hold.
  unsigned long long a =
      negative ? 0ULL - static_cast<unsigned long long>(raw) : static_cast<unsigned long long>(raw);
  unsigned long long whole, frac;
  int fracDigits;
  if (decimals >= 4) {
    whole = a / 10000;
    frac = a % 10000;
    fracDigits = 4;
  } else {
    unsigned long long div = 1;
    for (int k = decimals; k < 4; ++k) div *= 10;
    // Adding half the divisor rounds half away from zero, as `a` is the magnitude. Raw 12350
    // (1.2350) at two decimals: (12350 + 50) / 100 = 124, written as "1.24".
    unsigned long long q = (a + div / 2) / div;
    unsigned long long scale = 1;
    for (int k = 0; k < decimals; ++k) scale *= 10;
    whole = q / scale;
    frac = q % scale;
    fracDigits = decimals;
  }
  std::string text = digitsOf(whole);
  if (fracDigits > 0) {
    std::string f = digitsOf(frac);
    text += '.';
    // Restores the leading zeros the number lost: a fraction of 5 in two places is "05". Places
    // beyond the fourth are filled with zeros after it.
    text.append(fracDigits - f.size(), '0');
    text += f;
    text.append(decimals - fracDigits, '0');
  }
  if (negative && (whole != 0 || frac != 0)) text.insert(0, 1, '-');
  if (static_cast<int>(text.size()) > width) return std::nullopt;
  return padLeftTo(std::move(text), width);
}

// The decimals are written as zeros: 7 in a field of width 6 with two decimals is "  7.00".
std::optional<std::string> formatInteger(long long value, int width, int decimals) {
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, value);
  std::string text(buf, r.ptr);
  if (decimals > 0) {
    text += '.';
    text.append(decimals, '0');
  }
  if (static_cast<int>(text.size()) > width) return std::nullopt;
  return padLeftTo(std::move(text), width);
}

// Marks a number that did not fit. parseNumber cannot read it, so it decodes to an empty Value
// just like a blank field; isOverflow tells the two apart.
std::string overflowText(int width) {
  return std::string(width, '*');
}

bool isOverflow(std::string_view bytes) {
  if (bytes.empty()) return false;
  for (char c : bytes)
    if (c != '*') return false;
  return true;
}

// Reads eight digits as year, month and day, "20240229" being 29 February 2024. Another length, a
// non-digit or an impossible date gives a default Date, which decodeValue tests with isEmpty.
core::Date parseDate(std::string_view bytes) {
  std::string_view t = trimmed(bytes);
  if (t.size() != 8) return {};
  int v[3] = {0, 0, 0};
  const int len[3] = {4, 2, 2};
  size_t p = 0;
  for (int k = 0; k < 3; ++k) {
    for (int j = 0; j < len[k]; ++j, ++p) {
      char c = t[p];
      if (c < '0' || c > '9') return {};
      v[k] = v[k] * 10 + (c - '0');
    }
  }
  if (!core::Date::isValid(v[0], v[1], v[2])) return {};
  return core::Date::fromYmd(v[0], v[1], v[2]);
}

// Only the first character after trimming decides, so "True" reads as true; a character outside
// the list gives nothing.
std::optional<bool> parseLogical(std::string_view bytes) {
  std::string_view t = trimmed(bytes);
  if (t.empty()) return std::nullopt;
  switch (t[0]) {
    case 'T':
    case 't':
    case 'Y':
    case 'y':
      return true;
    case 'F':
    case 'f':
    case 'N':
    case 'n':
      return false;
    default:
      return std::nullopt;
  }
}

// Returns exactly `width` bytes, cut or padded with spaces. The cut is made in characters before
// the conversion, because UTF-8 and Windows-1250 lengths differ: "łąka" has six bytes in the first
// and four in the second.
std::string encodeText(const std::string& utf8, int width) {
  bool ascii = true;
  for (char c : utf8)
    if (static_cast<unsigned char>(c) >= 0x80) {
      ascii = false;
      break;
    }
  if (ascii) {
    // One byte a character in both: cut and padded as it stands.
    std::string bytes(utf8, 0, std::min<size_t>(utf8.size(), std::max(width, 0)));
    bytes.append(width - bytes.size(), ' ');
    return bytes;
  }
  std::string bytes = core::fromUtf8(core::left(utf8, width), core::CodePage::Windows1250);
  // Holds the result to the width whatever the conversion returned; the subtraction below is
  // unsigned and would wrap if the bytes were longer.
  if (static_cast<int>(bytes.size()) > width) bytes.resize(width);
  bytes.append(width - bytes.size(), ' ');
  return bytes;
}

// Only trailing blanks are padding; leading spaces belong to the text and are kept.
std::string decodeText(std::string_view bytes) {
  size_t e = bytes.size();
  while (e > 0 && isSpace(bytes[e - 1])) --e;
  return core::toUtf8(bytes.substr(0, e), core::CodePage::Windows1250);
}

namespace {

[[noreturn]] void badValue(const FieldDef& def, const std::string& source, const char* what) {
  throw Error(source, std::string("Invalid value for field ") + def.name + " (" + what + ")",
              ErrorKind::Other);
}

std::string numberOrOverflow(const std::optional<std::string>& text, const FieldDef& def) {
  return text ? *text : overflowText(def.width);
}

// A decimal text as the field stores it, worked out on its digits: rounded half away from zero
// at the field's decimals, never through a binary floating value, so every amount the field's
// width holds is kept exactly. Nothing when it does not fit the width.
std::optional<std::string> formatDecimalText(const core::NumberText& n, int width, int decimals) {
  const size_t kept = std::min<size_t>(n.fraction.size(), decimals);
  std::string digits = n.integer + n.fraction.substr(0, kept);
  digits.append(decimals - kept, '0');
  // The first dropped digit decides the rounding, and the carry runs left through the nines.
  // "9.996" at two decimals: 999 becomes 000, a 1 goes in front, and 1000 is split into "10.00".
  if (static_cast<int>(n.fraction.size()) > decimals && n.fraction[decimals] >= '5') {
    int i = static_cast<int>(digits.size()) - 1;
    while (i >= 0 && digits[i] == '9') digits[i--] = '0';
    if (i < 0)
      digits.insert(0, 1, '1');
    else
      ++digits[i];
  }
  const bool zero = digits.find_first_not_of('0') == std::string::npos;
  // Counted from the right, since the carry may have added a digit on the left. An empty or
  // all-zero whole part is then written as a single 0.
  std::string whole = digits.substr(0, digits.size() - decimals);
  const size_t lead = whole.find_first_not_of('0');
  whole = lead == std::string::npos ? std::string("0") : whole.substr(lead);
  std::string text = (n.negative && !zero ? "-" : "") + whole;
  if (decimals > 0) text += "." + digits.substr(digits.size() - decimals);
  if (static_cast<int>(text.size()) > width) return std::nullopt;
  return padLeftTo(std::move(text), width);
}

// Text written into a numeric field: a decimal text exactly, a number with an exponent through
// its value. A decimal text wider than the field, or an amount (at most four decimals) beyond
// what core::Currency holds, is refused here rather than at the post.
std::string encodeNumericText(const std::string& text, const FieldDef& def,
                              const std::string& source) {
  std::string t = core::trim(text);
  if (t.empty()) return std::string(def.width, ' ');
  const auto n = core::splitNumberText(t);
  if (!n) badValue(def, source, "not a number");
  if (n->exponent == 0) {
    const auto stored = formatDecimalText(*n, def.width, def.decimals);
    if (!stored) badValue(def, source, "wider than the field");
    // Checks the rounded text, not the input, because rounding up can carry an amount over the
    // limit. Fields with more than four decimals are not held to the Currency range.
    if (def.decimals <= 4 && !parseCurrency(*stored))
      badValue(def, source, "beyond the amount range");
    return *stored;
  }
  try {
    // A value too wide in this branch is stored as asterisks, whereas the decimal branch above
    // throws.
    return numberOrOverflow(formatNumber(core::strToFloat(t), def.width, def.decimals), def);
  } catch (const std::exception&) {
    badValue(def, source, "not a number");
  }
}

// Stricter than parseLogical: the whole text must be one of the listed words, in either case. The
// result means nothing when isNull is set, so the caller has to look at that first.
bool logicalFromText(const std::string& text, const FieldDef& def, const std::string& source,
                     bool& isNull) {
  std::string t = core::upper(core::trim(text));
  isNull = t.empty();
  if (isNull) return false;
  if (t == "T" || t == "Y" || t == "TRUE" || t == "1") return true;
  if (t == "F" || t == "N" || t == "FALSE" || t == "0") return false;
  badValue(def, source, "not a logical value");
}

}  // namespace

// An empty Value is answered before the type is looked at, so it gives spaces for a memo field as
// well, while any other value there is refused at the end.
std::string encodeValue(const Value& value, const FieldDef& def, const std::string& source) {
  const auto blank = [&] { return std::string(def.width, ' '); };
  if (std::holds_alternative<std::monostate>(value)) return blank();
  switch (def.type) {
    case FieldType::Character: {
      std::string text;
      if (auto s = std::get_if<std::string>(&value))
        text = *s;
      else if (auto i = std::get_if<long long>(&value))
        text = core::intToStr(*i);
      else if (auto d = std::get_if<double>(&value))
        text = core::floatToStr(*d);
      else if (auto c = std::get_if<core::Currency>(&value))
        text = core::floatToStrF(c->toDouble(), 2);
      else if (auto dt = std::get_if<core::Date>(&value))
        text = dt->toString();
      else if (auto b = std::get_if<bool>(&value))
        text.assign(1, *b ? 'T' : 'F');
      return encodeText(text, def.width);
    }
    case FieldType::Numeric:
    case FieldType::Float: {
      if (auto s = std::get_if<std::string>(&value)) return encodeNumericText(*s, def, source);
      if (auto i = std::get_if<long long>(&value))
        return numberOrOverflow(formatInteger(*i, def.width, def.decimals), def);
      if (auto d = std::get_if<double>(&value))
        return numberOrOverflow(formatNumber(*d, def.width, def.decimals), def);
      // Amounts are formatted from their raw integer rather than through a double, which keeps
      // their decimals exact.
      if (auto c = std::get_if<core::Currency>(&value))
        return numberOrOverflow(formatCurrency(*c, def.width, def.decimals), def);
      if (auto b = std::get_if<bool>(&value))
        return numberOrOverflow(formatInteger(*b ? 1 : 0, def.width, def.decimals), def);
      badValue(def, source, "a date in a numeric field");
    }
    case FieldType::Date: {
      if (auto dt = std::get_if<core::Date>(&value)) return dt->isEmpty() ? blank() : dt->toDbf();
      if (auto s = std::get_if<std::string>(&value)) {
        // A failure to parse is rethrown as an Error that names the field and the source.
        try {
          core::Date d = core::Date::parse(core::trim(*s));
          return d.isEmpty() ? blank() : d.toDbf();
        } catch (const std::exception&) {
          badValue(def, source, "not a date");
        }
      }
      badValue(def, source, "not a date");
    }
    case FieldType::Logical: {
      if (auto b = std::get_if<bool>(&value)) return *b ? "T" : "F";
      if (auto i = std::get_if<long long>(&value)) return *i ? "T" : "F";
      if (auto s = std::get_if<std::string>(&value)) {
        bool isNull = false;
        bool v = logicalFromText(*s, def, source, isNull);
        return isNull ? blank() : (v ? "T" : "F");
      }
      badValue(def, source, "not a logical value");
    }
    case FieldType::Memo:
      break;
  }
  badValue(def, source, "memo fields are not supported");
}

// Blank bytes give an empty Value for every type, so an empty string written by encodeValue comes
// back as an empty Value. Numeric fields come out as double; parseCurrency reads the same bytes as
// an exact amount.
Value decodeValue(std::string_view bytes, const FieldDef& def) {
  switch (def.type) {
    case FieldType::Character:
      if (isBlank(bytes)) return {};
      return decodeText(bytes);
    case FieldType::Numeric:
    case FieldType::Float: {
      auto v = parseNumber(bytes);
      if (!v) return {};
      return *v;
    }
    case FieldType::Date: {
      core::Date d = parseDate(bytes);
      if (d.isEmpty()) return {};
      return d;
    }
    case FieldType::Logical: {
      auto v = parseLogical(bytes);
      if (!v) return {};
      return *v;
    }
    case FieldType::Memo:
      break;
  }
  return {};
}

}  // namespace db::codec
