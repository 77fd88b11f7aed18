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

// Every rounding mode on halves, on either sign, on shares that do not end and on products
// past 64 bits. Each expected figure is the value worked out by hand.
TEST(ExactAmount, RoundsByTheNamedModeAndStep) {
  using core::ExactAmount;
  using core::Rounding;
  const auto zl = [](const char* t) { return Currency::parse(t); };
  const Currency najwieksza = Currency::fromRaw(std::numeric_limits<std::int64_t>::max());
  struct Case {
    ExactAmount kwota;
    std::int64_t krok;
    Rounding tryb;
    const char* wynik;
  };
  const Rounding away = Rounding::HalfAwayFromZero, even = Rounding::HalfEven,
                 zero = Rounding::TowardZero, ceil = Rounding::Ceiling;
  const Case cases[] = {
      // A half grosz.
      {zl("2,125"), core::kGrosz, away, "2,13"},
      {zl("2,125"), core::kGrosz, even, "2,12"},
      {zl("2,135"), core::kGrosz, even, "2,14"},
      {zl("2,125"), core::kGrosz, zero, "2,12"},
      {zl("2,125"), core::kGrosz, ceil, "2,13"},
      {zl("-2,125"), core::kGrosz, away, "-2,13"},
      {zl("-2,125"), core::kGrosz, even, "-2,12"},
      {zl("-2,125"), core::kGrosz, zero, "-2,12"},
      {zl("-2,125"), core::kGrosz, ceil, "-2,12"},
      {zl("2,1249"), core::kGrosz, away, "2,12"},
      // Whole złoty: 50 groszy and more raise, less is dropped.
      {zl("12,50"), core::kZloty, away, "13"},
      {zl("12,4999"), core::kZloty, away, "12"},
      {zl("-12,50"), core::kZloty, away, "-13"},
      {zl("12,50"), core::kZloty, even, "12"},
      {zl("13,50"), core::kZloty, even, "14"},
      {zl("12,99"), core::kZloty, zero, "12"},
      {zl("-12,99"), core::kZloty, zero, "-12"},
      {zl("12,01"), core::kZloty, ceil, "13"},
      {zl("-12,99"), core::kZloty, ceil, "-12"},
      {zl("12,25"), core::kTenGrosze, away, "12,3"},
      {zl("1,23456"), core::kTenThousandth, away, "1,2346"},
      // Shares: 100 / 3 = 33,333..., 200 / 3 = 66,666..., 10 / -4 = -2,5.
      {ExactAmount::ratio(zl("100"), 1, 3), core::kGrosz, away, "33,33"},
      {ExactAmount::ratio(zl("100"), 1, 3), core::kGrosz, ceil, "33,34"},
      {ExactAmount::ratio(zl("-100"), 1, 3), core::kGrosz, ceil, "-33,33"},
      {ExactAmount::ratio(zl("100"), 2, 3), core::kGrosz, away, "66,67"},
      {ExactAmount::ratio(zl("100"), 2, 3), core::kGrosz, zero, "66,66"},
      {ExactAmount::ratio(zl("10"), 1, -4), core::kGrosz, away, "-2,5"},
      {ExactAmount::ratio(zl("10"), 1, -4), core::kZloty, away, "-3"},
      {ExactAmount::ratio(zl("10"), 1, -4), core::kZloty, even, "-2"},
      // A share of a zero whole is no number and rounds to 0.
      {ExactAmount::ratio(zl("10"), 1, 0), core::kGrosz, away, "0"},
      // 123 456 789 012,3456 x 23 % = 28 395 061 472,839488: the product needs 128 bits.
      {ExactAmount::ratio(zl("123456789012,3456"), 230000, 1000000), core::kGrosz, away,
       "28395061472,84"},
      {ExactAmount::product(zl("123456789012,3456"), zl("0,5")), core::kGrosz, away,
       "61728394506,17"},
      // A half grosz at the top of the range.
      {zl("900000000000000,005"), core::kGrosz, away, "900000000000000,01"},
      {zl("900000000000000,005"), core::kGrosz, even, "900000000000000"},
      {najwieksza, core::kGrosz, away, "922337203685477,58"},
      {najwieksza, core::kZloty, zero, "922337203685477"},
      {ExactAmount::ratio(najwieksza, najwieksza.raw(), najwieksza.raw()), core::kGrosz, away,
       "922337203685477,58"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.kwota.round(c.krok, c.tryb), zl(c.wynik)) << c.wynik;

  // Past the range of an amount.
  EXPECT_THROW(ExactAmount(najwieksza).round(core::kZloty, away), core::AmountOutOfRange);
  EXPECT_THROW(ExactAmount::product(najwieksza, najwieksza).round(core::kGrosz, away),
               core::AmountOutOfRange);
  const ExactAmount ponad = ExactAmount(najwieksza) + Currency::fromRaw(1);
  EXPECT_FALSE(ponad.fitsCurrency());
  EXPECT_EQ(ponad.sign(), 1);
  const ExactAmount ponizej = ExactAmount(-najwieksza) - Currency::fromRaw(2);
  EXPECT_FALSE(ponizej.fitsCurrency());
  EXPECT_EQ(ponizej.sign(), -1);
  EXPECT_EQ((ponad - Currency::fromRaw(1)).toCurrency(), najwieksza);

  // Counts of steps: grosze of a file, whole units of a count of days.
  EXPECT_EQ(core::wholeSteps(zl("-2,125"), core::kGrosz, away), -213);
  EXPECT_EQ(core::wholeSteps(zl("1234,5649"), core::kGrosz, away), 123456);
  EXPECT_EQ(core::wholeSteps(zl("12,5"), core::kZloty, even), 12);
  EXPECT_EQ(core::wholeSteps(zl("-13,5"), core::kZloty, even), -14);
}

// A rule that judges a finer digit first: 0,9992 / 200 = 0,004996 is below half a grosz, but
// at five decimals it is 0,00500 and goes up.
TEST(ExactAmount, ARoundingKeptExactHandsItsValueOn) {
  using core::ExactAmount;
  using core::Rounding;
  const auto zl = [](const char* t) { return Currency::parse(t); };
  const ExactAmount k = ExactAmount::ratio(zl("0,9992"), 1, 200);
  EXPECT_EQ(k.round(core::kGrosz, Rounding::HalfAwayFromZero), Currency());
  EXPECT_EQ(
      k.rounded(1, Rounding::HalfAwayFromZero, 10).round(core::kGrosz, Rounding::HalfAwayFromZero),
      zl("0,01"));
  // 4,9999 / 2 = 2,49995 stays below the half of a złoty at five decimals.
  EXPECT_EQ(ExactAmount::ratio(zl("4,9999"), 1, 2)
                .rounded(1, Rounding::HalfAwayFromZero, 10)
                .round(core::kZloty, Rounding::HalfAwayFromZero),
            zl("2"));
  // 100 + 50 x 87 % = 143,5: a sum of an amount and a share is exact.
  EXPECT_EQ((ExactAmount(zl("100")) + ExactAmount::ratio(zl("50"), 870000, 1000000))
                .round(core::kZloty, Rounding::HalfAwayFromZero),
            zl("144"));
}

// A contribution is the exact rate of the base rounded once to the grosz: 2,45 % of 1 001,02 is
// 24,524990, so 24,52 (rounding first to ten-thousandths, 24,5250, and then to grosze would
// give 24,53); a half grosz goes up, and a negative base mirrors a positive one.
TEST(Skladka, JednoZaokraglenieDokladnegoIloczynu) {
  struct Przypadek {
    double stawka;
    const char* podstawa;
    const char* skladka;
  };
  const Przypadek przypadki[] = {
      {2.45, "1001.02", "24.52"}, {2.45, "1001.03", "24.53"},   {9.76, "1000", "97.60"},
      {1.5, "1", "0.02"},         {1.93, "2247.60", "43.38"},   {19.52, "2375.40", "463.68"},
      {9, "3004.49", "270.40"},   {7.75, "3004.49", "232.85"},  {0.1, "4.99", "0.00"},
      {0.1, "5", "0.01"},         {2.45, "-1001.02", "-24.52"}, {2.45, "-20.41", "-0.50"},
      {1.67, "0", "0.00"},        {0, "1234.56", "0.00"}};
  for (const Przypadek& p : przypadki)
    EXPECT_EQ(core::skladka(core::Rate(p.stawka), Currency::parse(p.podstawa)),
              Currency::parse(p.skladka))
        << p.stawka << " % z " << p.podstawa;
  EXPECT_EQ(core::Rate(1.93).raw(), 19300);
  EXPECT_EQ(core::Rate(0.1).raw(), 1000);
  EXPECT_EQ(core::Rate::fromAmount(Currency::parse("2.45")), core::Rate(2.45));
}

// A percentage written in the source is taken at compile time to its four decimals, the same
// rate as its text read at run time; a whole percentage of a variable is exact.
TEST(Rate, LiteralIsTheRateOfItsText) {
  constexpr core::Rate vat = 19.52, polowa = 0.5, jedna = 0.0001, ujemna = -100, cala = 23;
  static_assert(vat.raw() == 195200 && polowa.raw() == 5000 && jedna.raw() == 1);
  static_assert(ujemna.raw() == -1000000 && cala.raw() == 230000);
  const struct {
    core::Rate literal;
    const char* tekst;
  } przypadki[] = {{1.93, "1.93"}, {9.7599, "9.7599"}, {2.45, "2.45"}, {-0.35, "-0.35"}, {8, "8"}};
  for (const auto& p : przypadki)
    EXPECT_EQ(p.literal, core::Rate::fromAmount(Currency::parse(p.tekst))) << p.tekst;
  int caly = 8;
  const core::Rate zmienna = caly;
  EXPECT_EQ(zmienna.raw(), 80000);
}
