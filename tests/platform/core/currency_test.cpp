#include "platform/core/currency.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/core/numfmt.h"

namespace {

using core::Currency;

TEST(Currency, ArithmeticIsExact) {
  Currency sum;
  for (int i = 0; i < 10; ++i) sum += Currency::parse("0,1");
  EXPECT_EQ(sum, Currency::fromUnits(1));
  EXPECT_EQ(Currency::fromRaw(12345) * 3, Currency::fromRaw(37035));
  EXPECT_EQ(-Currency::fromUnits(2) + Currency::fromUnits(5), Currency::fromUnits(3));
  EXPECT_LT(Currency::fromRaw(-1), Currency());
  EXPECT_TRUE(Currency().isZero());
  // Large amounts keep every ten-thousandth.
  const Currency big = Currency::parse("900 000 000 000 000,0001");
  EXPECT_EQ(big.raw(), 9000000000000000001LL);
  EXPECT_EQ((big - Currency::fromRaw(1)).raw(), 9000000000000000000LL);
}

TEST(Currency, FromDoubleRoundsToTenThousandthsHalfAwayFromZero) {
  struct Case {
    double value;
    std::int64_t raw;
  } cases[] = {
      {0.1 + 0.2, 3000},
      {1.00005, 10001},
      {-1.00005, -10001},
      {1.00004, 10000},
      {-0.00004, 0},
      {12.34, 123400},
      {0, 0},
      {123456789012.3456, 1234567890123456},
      {-922337203685.4775, -9223372036854775},
  };
  for (const auto& c : cases) EXPECT_EQ(Currency::fromDouble(c.value).raw(), c.raw) << c.value;
  EXPECT_DOUBLE_EQ(Currency::fromRaw(-12345).toDouble(), -1.2345);
  EXPECT_THROW(Currency::fromDouble(std::nan("")), std::out_of_range);
  EXPECT_THROW(Currency::fromDouble(1e300), std::out_of_range);
  EXPECT_THROW(Currency::fromDouble(-std::numeric_limits<double>::infinity()), std::out_of_range);
}

TEST(Currency, ParsesTheLocaleForm) {
  struct Case {
    const char* text;
    std::int64_t raw;
  } cases[] = {
      {"1 234,56", 12345600},
      {"-12,5", -125000},
      {"12.5", 125000},
      {"0", 0},
      {" 7 ", 70000},
      {"0,00005", 1},
      {"-0,00005", -1},
      {"0,00004", 0},
      {"922 337 203 685 477,5807", std::numeric_limits<std::int64_t>::max()},
  };
  for (const auto& c : cases) EXPECT_EQ(Currency::parse(c.text).raw(), c.raw) << c.text;
  for (const char* text : {"", "abc", "1,2,3", "12zł", "1e5", "1  234", "--1",
                           "922 337 203 685 477,5808", "99999999999999999999"})
    EXPECT_THROW(Currency::parse(text), std::invalid_argument) << "\"" << text << "\"";
}

TEST(Currency, TextWithTheLocale) {
  struct Case {
    std::int64_t raw;
    const char* expected;
  } cases[] = {
      {12345600, "1 234,56 zł"},
      {-12345600, "-1 234,56 zł"},
      {0, "0,00 zł"},
      {12345, "1,23 zł"},
      {12350, "1,24 zł"},
      {-12350, "-1,24 zł"},
      {-49, "0,00 zł"},
      {10000000000000, "1 000 000 000,00 zł"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Currency::fromRaw(c.raw).toString(), c.expected) << c.raw;
    EXPECT_EQ(core::currencyToStr(Currency::fromRaw(c.raw)), c.expected);
  }
}

}  // namespace
