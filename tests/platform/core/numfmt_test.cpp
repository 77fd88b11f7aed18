/*
 * Checks number formatting and parsing through tables of inputs and exact expected texts. Doubles
 * and raw Currency amounts go through formatFloat under a mask, floatToStr and floatToStrF write
 * without one, and strToFloat and strToInt read text back. Output has a decimal comma, while
 * strToFloat takes a comma or a point. The tests share no state beyond the constant mask table, so
 * they can run in any order.
 */
#include "platform/core/numfmt.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

namespace {

using namespace core;

struct MaskCase {
  // Up to three sections parted by semicolons: positive, negative, zero. An empty or missing one
  // falls back to the first, so "0.00;;-" turns -2 into "-2,00" and 0 into "-". The rounded value
  // picks the section: 0.001 under "0.00;(0.00);zero" prints "zero".
  const char* mask;
  // Halves such as 1.005 and 2.675 lie slightly below their decimal form in binary. The expected
  // 1,01 and 2,68 hold only if rounding follows the decimal digits, half away from zero.
  double value;
  // Blanks count. A sign the mask does not spell out goes before the literal blanks, so -1234.5
  // under "### ### ##0.00" gives "- 1 234,50". Digits beyond the placeholders are kept in front of
  // the first one: 1234567890.125 starts with "1234 567".
  const char* expected;
};

// The masks of the forms and printouts, with the classic FormatFloat semantics.
const MaskCase kMaskCases[] = {
    // grouped thousands, two decimals; an empty negative section falls back to the positive
    {",0.00;", 1234.5, "1 234,50"},
    {",0.00;", -1234.5, "-1 234,50"},
    {",0.00;", 0, "0,00"},
    {",0.00;", 100, "100,00"},
    {",0.00;", 1000, "1 000,00"},
    {",0.00;", 1234567.891, "1 234 567,89"},
    {",0.00;", 0.005, "0,01"},
    {",0.00;", -0.005, "-0,01"},
    {",0.00;", 1.005, "1,01"},
    {",0.00;", 2.675, "2,68"},
    {",0.00;", 999.995, "1 000,00"},
    {",0.00;", 0.004, "0,00"},
    {",0.00;", -0.004, "0,00"},  // what rounds to zero has no sign
    {",0.00;", 123456789012.34, "123 456 789 012,34"},
    // optional digits: nothing for zero, no leading zero before the comma
    {"#.##", 0, ""},
    {"#.##", 12, "12"},
    {"#.##", 12.5, "12,5"},
    {"#.##", 12.345, "12,35"},
    {"#.##", -12.345, "-12,35"},
    {"#.##", 0.5, ",5"},
    {"#.##", 1234.5, "1234,5"},
    {"#.##", 0.001, ""},
    {"#.##;", 0, ""},
    {"#.##;", -3.1, "-3,1"},
    {"#.#;", 2.25, "2,3"},
    {"#.#;", -2.25, "-2,3"},
    {",0;", 1234.5, "1 235"},
    {",0;", -1234.5, "-1 235"},
    {",0;", 0.4, "0"},
    {",0;", -0.4, "0"},
    {",0;", 999999.5, "1 000 000"},
    {"#;", 0, ""},
    {"#;", 7.5, "8"},
    {"#;", -7.5, "-8"},
    {"#;", 1234567, "1234567"},
    {",0.0000;", 1.23456, "1,2346"},
    {",0.0000;", 12345.6789, "12 345,6789"},
    {",0.0000;", 0, "0,0000"},
    {"#.####;", 4.5, "4,5"},
    {"#.####;", 0.00005, ",0001"},
    {",0.000;", 1.0005, "1,001"},
    {",0.000;", -1.0005, "-1,001"},
    {",0.0;", 0.05, "0,1"},
    {",0.0;", -0.05, "-0,1"},
    {",0.0;", 0.04, "0,0"},
    {"##0.00", 1234.5, "1234,50"},
    {"##0.00", 0.5, "0,50"},
    {"##0.00", -0.5, "-0,50"},
    // literal blanks print as they stand, also in front of a short number
    {"### ### ##0.00", 1234567.5, "1 234 567,50"},
    {"### ### ##0.00", 1234.5, " 1 234,50"},
    {"### ### ##0.00", 5, "  5,00"},
    {"### ### ##0.00", 0, "  0,00"},
    {"### ### ##0.00", -1234.5, "- 1 234,50"},
    {"### ### ##0.00", 1234567890.125, "1234 567 890,13"},
    {"### ### ##0.##", 1234, " 1 234"},
    {"### ### ##0", 12, "  12"},
    {"### ### ###", 0, "  "},
    {"#0.0#", 1.5, "1,5"},
    {"#0.0#", 1, "1,0"},
    {"#0.0#", 1.256, "1,26"},
    {"#0.##", 0, "0"},
    {"#0", 0, "0"},
    {"0.00", 3, "3,00"},
    {"0.000", 0.0005, "0,001"},
    {"000", 5, "005"},
    {"00", 123, "123"},
    {"0.0000", -0.00005, "-0,0001"},
    {"#.###", 1.2345, "1,235"},
    {"#,##0.00", 1234567.5, "1 234 567,50"},
    {"#,##0", -1234, "-1 234"},
    // own sections for negative values and zero
    {"0.00;(0.00);zero", -1.5, "(1,50)"},
    {"0.00;(0.00);zero", 0, "zero"},
    {"0.00;(0.00);zero", 0.001, "zero"},
    {"0.00;(0.00);zero", 1.5, "1,50"},
    {"0.00;;-", -2, "-2,00"},
    {"0.00;;-", 0, "-"},
    {"0.00' zł'", 5, "5,00 zł"},
};

TEST(FormatFloat, MasksOfTheForms) {
  for (const auto& c : kMaskCases)
    EXPECT_EQ(formatFloat(c.mask, c.value), c.expected)
        << "mask \"" << c.mask << "\" value " << c.value;
}

// The limits need exact integer work: the smallest int64 has no positive counterpart in that type,
// and its nineteen digits are more than a double carries, yet all four decimals must come out.
TEST(FormatFloat, CurrencyIsExactAndRoundsHalfAwayFromZero) {
  struct Case {
    const char* mask;
    // Ten-thousandths of a unit: 123456789 is 12345.6789, printed with two decimals as 12 345,68.
    // So 50 is exactly half a hundredth and rounds up to 0,01, while 49 rounds to zero.
    std::int64_t raw;
    const char* expected;
  } cases[] = {
      {",0.00;", 50, "0,01"},
      {",0.00;", -50, "-0,01"},
      {",0.00;", 49, "0,00"},
      {",0.00;", -49, "0,00"},
      {"#.###", 12345, "1,235"},
      {"#.###", -12345, "-1,235"},
      {",0.000;", 5, "0,001"},
      {",0.0000;", 1, "0,0001"},
      {"#.##", 0, ""},
      {"### ### ##0.00", 123456789, " 12 345,68"},
      {",0.00;", std::numeric_limits<std::int64_t>::max(), "922 337 203 685 477,58"},
      {",0.00;", std::numeric_limits<std::int64_t>::min(), "-922 337 203 685 477,58"},
      {",0.0000;", std::numeric_limits<std::int64_t>::min(), "-922 337 203 685 477,5808"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(formatFloat(c.mask, Currency::fromRaw(c.raw)), c.expected) << c.mask << " " << c.raw;
}

// With no placeholders to follow, 12.5 comes out just as floatToStr writes it.
TEST(FormatFloat, EmptyMaskGivesPlainText) {
  EXPECT_EQ(formatFloat("", 12.5), "12,5");
}

// The sum 0.1 + 0.2 is slightly more than 0.3 in binary, so "0,3" requires dropping the last
// digits, yet the fifteen digits of 123456789012345 must all stay. Very large and very small
// values turn to an exponent, and negative zero loses its sign.
TEST(FloatToStr, ShortestTextWithDecimalComma) {
  struct Case {
    double value;
    const char* expected;
  } cases[] = {
      {12.5, "12,5"}, {3, "3"},       {-0.01, "-0,01"}, {0.1 + 0.2, "0,3"},
      {-0.0, "0"},    {1e20, "1E20"}, {1e-5, "1E-5"},   {123456789012345.0, "123456789012345"},
  };
  for (const auto& c : cases) EXPECT_EQ(floatToStr(c.value), c.expected) << c.value;
}

// The second argument is the number of decimals, filled with zeros (0.5 with 3 gives "0,500"); 0
// drops the comma too. Rounding matches the masks: half away from zero, with no sign on a zero
// result.
TEST(FloatToStrF, FixedDecimalsWithoutGrouping) {
  EXPECT_EQ(floatToStrF(1234.5, 2), "1234,50");
  EXPECT_EQ(floatToStrF(2.675, 2), "2,68");
  EXPECT_EQ(floatToStrF(-2.675, 2), "-2,68");
  EXPECT_EQ(floatToStrF(-0.004, 2), "0,00");
  EXPECT_EQ(floatToStrF(5, 0), "5");
  EXPECT_EQ(floatToStrF(-1.5, 0), "-2");
  EXPECT_EQ(floatToStrF(0.5, 3), "0,500");
}

TEST(StrToFloat, ReadsTheLocaleAndThePoint) {
  struct Case {
    const char* text;
    double expected;
  } cases[] = {
      {"1 234,56", 1234.56},
      {"1234.56", 1234.56},
      {"-3", -3},
      {" 7,5 ", 7.5},
      {"+2", 2},
      {",5", 0.5},
      {"5,", 5},
      {"1,5E3", 1500},
      {"2e-2", 0.02},
      {"1 000 000", 1e6},
      {"0", 0},
  };
  // EXPECT_DOUBLE_EQ allows a difference of four units in the last place, so a tiny binary error
  // in parsing does not fail a row.
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(strToFloat(c.text), c.expected) << c.text;
}

// A single blank may part digits, but two in a row or one before the separator are refused. At
// least one digit is required, also after "e", and a number too large for a double throws instead
// of becoming infinity.
TEST(StrToFloat, RejectsWhatIsNotANumber) {
  for (const char* text : {"", " ", "abc", "1,2,3", "1,2.3", "1e", "--1", "+-1", "12zł", ",", "-",
                           "1  234", "1 ,5", "1e999999"})
    EXPECT_THROW(strToFloat(text), std::invalid_argument) << "\"" << text << "\"";
  // The Def variant returns its second argument where strToFloat would throw; readable text
  // ignores it.
  EXPECT_EQ(strToFloatDef("abc", -1), -1);
  EXPECT_EQ(strToFloatDef("2,5", -1), 2.5);
}

// Stricter than strToFloat: outer blanks and one sign pass, but "1 000" does not. A number beyond
// long long throws the same invalid_argument as bad text instead of being clamped.
TEST(StrToInt, WholeNumbersOnly) {
  EXPECT_EQ(strToInt("42"), 42);
  EXPECT_EQ(strToInt("-7"), -7);
  EXPECT_EQ(strToInt(" 8 "), 8);
  EXPECT_EQ(strToInt("+3"), 3);
  EXPECT_EQ(strToInt("9223372036854775807"), std::numeric_limits<long long>::max());
  for (const char* text : {"", "4.2", "12a", "99999999999999999999", "- 1", "+-1", "1 000"})
    EXPECT_THROW(strToInt(text), std::invalid_argument) << "\"" << text << "\"";
  EXPECT_EQ(strToIntDef("x", 9), 9);
  EXPECT_EQ(intToStr(-1234), "-1234");
}

}  // namespace
