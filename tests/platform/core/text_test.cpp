/*
 * Checks text functions that take UTF-8 strings but count in characters, meaning code points, so
 * "zażółć" is 6 long though it has ten bytes. Positions start at 1 and a search gives 0 for not
 * found. Cuts reaching past the end are shortened rather than refused.
 */
#include "platform/core/text.h"

#include <gtest/gtest.h>

namespace {

using namespace core;

TEST(Text, CountsCharactersNotBytes) {
  EXPECT_EQ(length(""), 0u);
  EXPECT_EQ(length("abc"), 3u);
  EXPECT_EQ(length("zażółć"), 6u);
  EXPECT_EQ(length("€1"), 2u);
  EXPECT_EQ(length("😀"), 1u);
}

TEST(Text, CutsByCharacter) {
  EXPECT_EQ(left("zażółć", 3), "zaż");
  EXPECT_EQ(left("ab", 5), "ab");
  EXPECT_EQ(left("ab", 0), "");
  EXPECT_EQ(right("zażółć", 2), "łć");
  EXPECT_EQ(right("ab", 5), "ab");
  EXPECT_EQ(right("ab", 0), "");
}

// A start of 0 acts as 1, a start past the end gives an empty text, and a count too large stops at
// the end: from 6, five characters of "abcdef" are "f".
TEST(Text, CopyIsOneBasedByCharacter) {
  struct Case {
    const char* text;
    std::size_t from, count;
    const char* expected;
  } cases[] = {
      {"abcdef", 3, 2, "cd"}, {"abcdef", 1, 1, "a"},  {"abcdef", 6, 5, "f"},
      {"abcdef", 7, 1, ""},   {"abcdef", 100, 1, ""}, {"abcdef", 0, 2, "ab"},
      {"abcdef", 2, 0, ""},   {"żółw", 2, 2, "ół"},   {"", 1, 3, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(copy(c.text, c.from, c.count), c.expected)
        << c.text << " " << c.from << " " << c.count;
  // Without a count, copy runs to the end. Unlike copy, charAt does not treat 0 as 1 but returns
  // an empty text.
  EXPECT_EQ(copy("gęśla", 3), "śla");
  EXPECT_EQ(charAt("gęśla", 2), "ę");
  EXPECT_EQ(charAt("gęśla", 6), "");
  EXPECT_EQ(charAt("gęśla", 0), "");
}

// The sought text comes first. Three two-byte letters precede "ść", so a byte search would answer
// 7 instead of 4.
TEST(Text, PosIsOneBasedByCharacter) {
  EXPECT_EQ(pos("c", "abc"), 3u);
  EXPECT_EQ(pos("ść", "żółść"), 4u);
  EXPECT_EQ(pos("x", "abc"), 0u);
  EXPECT_EQ(pos("", "abc"), 0u);
}

// Text already at or over the width comes back whole, not cut.
TEST(Text, PadsToCharacterWidth) {
  EXPECT_EQ(padRight("łą", 4), "łą  ");
  EXPECT_EQ(padLeft("7", 3, U'0'), "007");
  EXPECT_EQ(padRight("ab", 4, U'ż'), "abżż");
  EXPECT_EQ(padRight("abcdef", 3), "abcdef");
  EXPECT_EQ(padLeft("ąęś", 3), "ąęś");
}

TEST(Text, Trims) {
  EXPECT_EQ(trim("  \tżółw \r\n"), "żółw");
  EXPECT_EQ(trimLeft("  a "), "a ");
  EXPECT_EQ(trimRight("  a "), "  a");
  EXPECT_EQ(trim("   "), "");
  // The explicit length 5 is needed, as the literal would otherwise end at its NUL.
  EXPECT_EQ(trim(std::string("ab\0\x01 ", 5)), "ab");  // control characters too
  EXPECT_EQ(trim("\xc2\xa0x"), "\xc2\xa0x");           // but not letters or other blanks
}

// Both strings list the same letters in the same order, so each pair is checked in both
// directions.
TEST(Text, ChangesCaseOfEveryLatin2Letter) {
  const std::string upperLetters = "ĄŁĽŚŠŞŤŹŽŻŔÁÂĂÄĹĆÇČÉĘËĚÍÎĎĐŃŇÓÔŐÖŘŮÚŰÜÝŢ";
  const std::string lowerLetters = "ąłľśšşťźžżŕáâăäĺćçčéęëěíîďđńňóôőöřůúűüýţ";
  EXPECT_EQ(lower(upperLetters), lowerLetters);
  EXPECT_EQ(upper(lowerLetters), upperLetters);
  EXPECT_EQ(upper("zażółć gęślą jaźń 12,-"), "ZAŻÓŁĆ GĘŚLĄ JAŹŃ 12,-");
  EXPECT_EQ(lower("ZAŻÓŁĆ GĘŚLĄ JAŹŃ"), "zażółć gęślą jaźń");
  EXPECT_EQ(upper("ß×÷"), "ß×÷");  // no single capital, not letters
  EXPECT_TRUE(equalsIgnoreCase("KONFIG.DBF", "konfig.dbf"));
  EXPECT_TRUE(equalsIgnoreCase("ŁÓDŹ", "łódź"));
  EXPECT_FALSE(equalsIgnoreCase("łódź", "lodz"));
}

TEST(Text, InvalidUtf8DecodesAsReplacement) {
  // The literal is split because "b" is a hex digit and would otherwise join the \xff escape.
  EXPECT_EQ(toU32("a\xff"
                  "b"),
            (std::u32string{U'a', 0xFFFD, U'b'}));
  EXPECT_EQ(toU32("\xc5"), std::u32string{0xFFFD});       // cut short
  EXPECT_EQ(toU32("\xc0\x80").size(), 2u);                // overlong
  EXPECT_EQ(toU32("\xed\xa0\x80")[0], char32_t{0xFFFD});  // surrogate
  EXPECT_EQ(length("a\xff"), 2u);
  // Upper case keeps undecodable bytes rather than inventing text.
  EXPECT_EQ(fromU32(toU32("żółw😀")), "żółw😀");
}

// Splitting gives one part more than there are separators, so an empty text gives one empty part.
// Replacing goes on after the inserted text; rescanning it would never finish on "a" to "aa".
TEST(Text, SplitsAndReplaces) {
  EXPECT_EQ(split("a;b;;c", ';'), (std::vector<std::string>{"a", "b", "", "c"}));
  EXPECT_EQ(split("", ';'), (std::vector<std::string>{""}));
  EXPECT_EQ(replaceAll("aaa", "a", "aa"), "aaaaaa");
  EXPECT_EQ(replaceAll("a&b&", "&", "&amp;"), "a&amp;b&amp;");
  EXPECT_EQ(replaceAll("abc", "", "x"), "abc");
}

}  // namespace
