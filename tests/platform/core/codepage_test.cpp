#include "platform/core/codepage.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <cctype>

#include <cstdio>

#include "fixtures/temp_folder.h"
#include "platform/core/text.h"

namespace {

using namespace core;

const char* const kPolish = "zażółć gęślą jaźń ZAŻÓŁĆ GĘŚLĄ JAŹŃ";

bool haveIconv() {
  int rc = 0;
  fixtures::runCommand("command -v iconv >/dev/null 2>&1", rc);
  return rc == 0;
}

// What iconv makes of every byte of a code page: one line per byte, empty where iconv
// knows no character. The newline byte itself is left out (it is ASCII on every page).
std::vector<std::string> iconvBytes(const std::string& page) {
  fixtures::TempFolder folder;
  const std::string input = folder.file("bytes");
  std::string bytes;
  for (int b = 0; b < 256; ++b) {
    if (b != '\n') bytes += static_cast<char>(b);
    bytes += '\n';
  }
  FILE* f = std::fopen(input.c_str(), "wb");
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
  int rc = 0;
  const std::string out =
      fixtures::runCommand("iconv -c -f " + page + " -t UTF-8 " + input + " 2>/dev/null", rc);
  return split(out, '\n');
}

struct IconvCase {
  CodePage page;
  const char* iconvName;
  std::vector<int> ownBytes;  // bytes where our page differs on purpose
};

class CodePageAgainstIconv : public testing::TestWithParam<IconvCase> {};

TEST_P(CodePageAgainstIconv, EveryByteDecodesAsIconvDoes) {
  if (!haveIconv()) GTEST_SKIP() << "iconv is not installed";
  const auto& c = GetParam();
  const auto lines = iconvBytes(c.iconvName);
  ASSERT_GE(lines.size(), 256u);
  for (int b = 0; b < 256; ++b) {
    if (b == '\n' || std::find(c.ownBytes.begin(), c.ownBytes.end(), b) != c.ownBytes.end())
      continue;
    const char32_t ours = decodeByte(static_cast<unsigned char>(b), c.page);
    const std::string expected = lines[b];
    if (expected.empty())
      EXPECT_EQ(ours, char32_t{0xFFFD}) << "byte " << b;
    else
      EXPECT_EQ(toUtf8(std::string(1, static_cast<char>(b)), c.page), expected) << "byte " << b;
  }
}

// Mazovia is code page 437 except for its 18 Polish letters.
const std::vector<int> kMazoviaLetterBytes = {0x86, 0x8D, 0x91, 0x92, 0xA4, 0xA2, 0x9E, 0xA7, 0xA6,
                                              0x8F, 0x95, 0x90, 0x9C, 0xA5, 0xA3, 0x98, 0xA1, 0xA0};

INSTANTIATE_TEST_SUITE_P(
    Pages, CodePageAgainstIconv,
    testing::Values(IconvCase{CodePage::Windows1250, "CP1250", {0x81, 0x83, 0x88, 0x90, 0x98}},
                    IconvCase{CodePage::Iso8859_2, "ISO-8859-2", {}},
                    IconvCase{CodePage::Cp852, "CP852", {}},
                    IconvCase{CodePage::Mazovia, "CP437", kMazoviaLetterBytes}),
    // Named by the iconv page, so the test names stay the same per build.
    [](const testing::TestParamInfo<IconvCase>& info) {
      std::string name;
      for (const char* c = info.param.iconvName; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
      return name;
    });

TEST(CodePage, MazoviaHoldsThePolishLettersAtTheirBytes) {
  struct Letter {
    const char* utf8;
    unsigned char mazovia, windows1250, iso, cp852;
  } letters[] = {
      {"ą", 0x86, 0xB9, 0xB1, 0xA5}, {"ć", 0x8D, 0xE6, 0xE6, 0x86}, {"ę", 0x91, 0xEA, 0xEA, 0xA9},
      {"ł", 0x92, 0xB3, 0xB3, 0x88}, {"ń", 0xA4, 0xF1, 0xF1, 0xE4}, {"ó", 0xA2, 0xF3, 0xF3, 0xA2},
      {"ś", 0x9E, 0x9C, 0xB6, 0x98}, {"ż", 0xA7, 0xBF, 0xBF, 0xBE}, {"ź", 0xA6, 0x9F, 0xBC, 0xAB},
      {"Ą", 0x8F, 0xA5, 0xA1, 0xA4}, {"Ć", 0x95, 0xC6, 0xC6, 0x8F}, {"Ę", 0x90, 0xCA, 0xCA, 0xA8},
      {"Ł", 0x9C, 0xA3, 0xA3, 0x9D}, {"Ń", 0xA5, 0xD1, 0xD1, 0xE3}, {"Ó", 0xA3, 0xD3, 0xD3, 0xE0},
      {"Ś", 0x98, 0x8C, 0xA6, 0x97}, {"Ż", 0xA1, 0xAF, 0xAF, 0xBD}, {"Ź", 0xA0, 0x8F, 0xAC, 0x8D},
  };
  for (const auto& l : letters) {
    const char32_t c = toU32(l.utf8)[0];
    EXPECT_EQ(decodeByte(l.mazovia, CodePage::Mazovia), c) << l.utf8;
    EXPECT_EQ(static_cast<unsigned char>(encodeChar(c, CodePage::Mazovia)), l.mazovia) << l.utf8;
    EXPECT_EQ(static_cast<unsigned char>(encodeChar(c, CodePage::Windows1250)), l.windows1250);
    EXPECT_EQ(static_cast<unsigned char>(encodeChar(c, CodePage::Iso8859_2)), l.iso);
    EXPECT_EQ(static_cast<unsigned char>(encodeChar(c, CodePage::Cp852)), l.cp852);
  }
}

TEST(CodePage, EveryByteWithACharacterComesBack) {
  for (CodePage page :
       {CodePage::Windows1250, CodePage::Iso8859_2, CodePage::Cp852, CodePage::Mazovia}) {
    for (int b = 0; b < 256; ++b) {
      const std::string byte(1, static_cast<char>(b));
      if (decodeByte(static_cast<unsigned char>(b), page) == 0xFFFD) {
        EXPECT_EQ(fromUtf8(toUtf8(byte, page), page), "?") << "byte " << b;
        continue;
      }
      EXPECT_EQ(fromUtf8(toUtf8(byte, page), page), byte) << "byte " << b;
      EXPECT_TRUE(canEncode(decodeByte(static_cast<unsigned char>(b), page), page));
    }
    EXPECT_EQ(toUtf8(fromUtf8(kPolish, page), page), kPolish);
  }
}

TEST(CodePage, WhatAPageCannotHoldBecomesQuestionMark) {
  EXPECT_EQ(fromUtf8("cena 5€", CodePage::Iso8859_2), "cena 5?");
  EXPECT_EQ(fromUtf8("5€", CodePage::Windows1250), "5\x80");
  EXPECT_EQ(fromUtf8("中文", CodePage::Windows1250), "??");
  EXPECT_EQ(fromUtf8("😀", CodePage::Cp852), "?");
  EXPECT_EQ(fromUtf8("a\xff"
                     "b",
                     CodePage::Windows1250),
            "a?b");                                     // broken UTF-8
  EXPECT_EQ(fromUtf8("ô", CodePage::Mazovia), "\x93");  // left from code page 437
  EXPECT_EQ(fromUtf8("ü", CodePage::Mazovia), "\x81");
  EXPECT_EQ(fromUtf8("ú", CodePage::Mazovia), "?");  // its place holds "Ó"
  EXPECT_FALSE(canEncode(U'€', CodePage::Iso8859_2));
  EXPECT_FALSE(canEncode(0xFFFD, CodePage::Windows1250));
  EXPECT_EQ(encodeChar(0xFFFD, CodePage::Windows1250), '?');
}

// The five bytes Windows-1250 leaves without a letter stand for the control characters of the
// same number, as the system's own conversion does, so every stored byte survives a read and
// a write (texts of other code pages carried in a table keep their bytes).
TEST(CodePage, Windows1250KeepsItsUnassignedBytes) {
  for (unsigned char b : {0x81, 0x83, 0x88, 0x90, 0x98}) {
    EXPECT_EQ(decodeByte(b, CodePage::Windows1250), char32_t{b});
    const std::string raw(1, static_cast<char>(b));
    EXPECT_EQ(fromUtf8(toUtf8(raw, CodePage::Windows1250), CodePage::Windows1250), raw);
  }
}

}  // namespace
