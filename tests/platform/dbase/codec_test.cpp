// Reading amounts from their stored digits: every form a number field may hold, around the
// sixteen bytes read at once and the largest amount a Currency holds.
#include "platform/dbase/codec.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace {

struct AmountCase {
  std::string stored;
  std::optional<std::int64_t> raw;  // in ten-thousandths; nullopt: not an amount
};

TEST(DbaseCodec, StoredAmountsReadExactly) {
  const AmountCase cases[] = {
      {"           5291.7204", 52917204},
      {"          -5291.7204", -52917204},
      {"+12.5", 125000},
      {"0", 0},
      {"-0.0000", 0},
      {"12,34", 123400},
      {".5", 5000},
      {"5.", 50000},
      {std::string("  7\0\0", 5), 70000},
      {"000000000000001", 10000},
      {"0000000000000001", 10000},      // sixteen digits, no separator
      {"1234567890.1234", 12345678901234},
      {"99999999999.9999", 999999999999999},  // sixteen bytes with the separator
      {"922337203685477.5807", INT64_MAX},
      {"922337203685477.5808", std::nullopt},
      {"999999999999999.9999", std::nullopt},
      {"1000000000000000", std::nullopt},
      {"1.23456", 12346},  // a fifth decimal rounds
      {"1.23454", 12345},
      {"1.2e3", 12000000},  // not digits: read as a number
      {"", std::nullopt},
      {"     ", std::nullopt},
      {".", std::nullopt},
      {"-", std::nullopt},
      {"-.", std::nullopt},
      {"1.2.3", std::nullopt},
      {"12 34", std::nullopt},
      {"--5", std::nullopt},
      {"1/2", std::nullopt},
      {"12:4", std::nullopt},
  };
  for (const AmountCase& c : cases) {
    const auto got = db::codec::parseCurrency(c.stored);
    ASSERT_EQ(got.has_value(), c.raw.has_value()) << '"' << c.stored << '"';
    if (got) {
      EXPECT_EQ(got->raw(), *c.raw) << '"' << c.stored << '"';
    }
  }
}

// Every byte around the digits, at every place of the sixteen read at once: only digits and
// one separator make an amount there.
TEST(DbaseCodec, OtherBytesAmongDigitsAreNeverDigits) {
  for (int at = 0; at < 9; ++at)
    for (int c = 1; c < 256; ++c) {
      std::string text = "12345.678";
      text[at] = static_cast<char>(c);
      const auto got = db::codec::parseCurrency(text);
      const bool digit = c >= '0' && c <= '9';
      if (digit) {
        ASSERT_TRUE(got) << at << ' ' << c;
        continue;
      }
      if (at == 5 && (c == '.' || c == ',')) {
        ASSERT_TRUE(got);
        EXPECT_EQ(got->raw(), 123456780);
        continue;
      }
      if (got && (c == ' ' || c == '+' || c == '-' || c == '.' || c == ',' || c == 'e' ||
                  c == 'E' || c == '\0'))
        continue;  // a sign, a blank end, a separator or an exponent another reading may take
      EXPECT_FALSE(got) << "byte " << c << " at " << at << ": " << (got ? got->raw() : 0);
    }
}

}  // namespace
