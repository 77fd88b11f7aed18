#pragma once
// Number formats with the system's locale: thousands separator a space, decimal comma,
// currency text "zł" after the amount.
#include <optional>
#include <string>

#include "platform/core/currency.h"

namespace core {

constexpr char kDecimalSeparator = ',';
constexpr char kThousandSeparator = ' ';

// Formats `value` by a display mask in the notation the forms and printouts use:
// ",0.00;" (thousands separated, two decimals), "#.##" (up to two decimals, no thousands),
// ",0;", "#;", ",0.0000;", "#.####;", ",0.000;", ",0.0;", "##0.00", "### ### ##0.00", ...
// Sections separated by ";" are positive;negative;zero, and an empty section after ";"
// follows the rules of those masks. Rounding is half away from zero.
std::string formatFloat(const std::string& mask, double value);
std::string formatFloat(const std::string& mask, Currency value);
// Plain float text: shortest form with decimal comma ("12,5", "3", "-0,01").
std::string floatToStr(double value);
// The same text of an amount, from its exact digits: "99999999999999,99", where a double
// keeps only fifteen of them.
std::string floatToStr(Currency value);
// Fixed decimals with decimal comma and no thousands separator ("1234,50").
std::string floatToStrF(double value, int decimals);
// Parses "1 234,56", "1234.56", "-3"; throws std::invalid_argument on anything else.
double strToFloat(const std::string& text);
// Like strToFloat but gives `fallback` instead of throwing.
double strToFloatDef(const std::string& text, double fallback);
// Whole numbers; throws std::invalid_argument on anything that is not one.
long long strToInt(const std::string& text);
long long strToIntDef(const std::string& text, long long fallback);
std::string intToStr(long long value);
// Currency text "1 234,56 zł", "-1 234,56 zł".
std::string currencyToStr(Currency value);

// A number text taken apart: "-1 234,56" gives negative, "1234", "56"; an exponent ("1,5E3")
// goes to `exponent`. Blanks around the text and between digit groups of the integer part are
// allowed; either "," or "." marks the decimals. Nothing when the text is not a number.
struct NumberText {
  bool negative = false;
  std::string integer;   // digits, possibly empty ("0,5" and ",5" alike)
  std::string fraction;  // digits, possibly empty
  int exponent = 0;
};
std::optional<NumberText> splitNumberText(const std::string& text);

}  // namespace core
