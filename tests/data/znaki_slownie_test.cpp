// Amounts in words.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "data/znaki.h"

namespace {

// The expected words include the trailing space, and for a currency code the doubled spaces,
// because the comparison is exact.
struct Przypadek {
  const char* waluta;
  const char* jezyk;
  double kwota;
  const char* slownie;
};

// Takes a pointer and a length so that tables of different sizes share one loop; the caller must
// pass the true count. The message quotes currency and language so that empty ones can be seen.
void sprawdz(const Przypadek* przypadki, std::size_t ile) {
  for (std::size_t i = 0; i < ile; ++i) {
    const Przypadek& p = przypadki[i];
    EXPECT_EQ(kwotaSlownie(p.waluta, p.jezyk, p.kwota), p.slownie)
        << "'" << p.waluta << "' '" << p.jezyk << "' " << p.kwota;
  }
}

TEST(KwotaSlownie, PoPolsku) {
  const Przypadek przypadki[] = {
      {"", "", 1, "jeden złoty "},
      {"", "", 2, "dwa złote "},
      {"", "", 5, "pięć złotych "},
      {"", "", 10, "dziesięć złotych "},
      {"", "", 12, "dwanaście złotych "},
      {"", "", 21, "dwadzieścia jeden złotych "},
      {"", "", 22, "dwadzieścia dwa złote "},
      {"", "", 101, "sto jeden złotych "},
      {"", "", 112.22, "sto dwanaście złotych dwadzieścia dwa grosze "},
      {"", "", 0.01, "jeden grosz "},
      {"", "", 0.005, "jeden grosz "},
      {"", "", 0.5, "pięćdziesiąt groszy "},
      {"", "", 0.14, "czternaście groszy "},
      {"", "", -15.30, "minus piętnaście złotych trzydzieści groszy "},
      {"", "", 0, "zero"},
      {"", "", 0.001, ""},
      {"", "", -0.001, ""},
      {"", "", -0.004, ""},
      {"", "", -0.005, "minus jeden grosz "},
      {"", "", 12000, "dwanaście tysięcy złotych "},
      {"", "", 22000, "dwadzieścia dwa tysiące złotych "},
      {"", "", 1002, "jeden tysiąc dwa złote "},
      {"", "", 1234567.89,
       "jeden milion dwieście trzydzieści cztery tysiące pięćset sześćdziesiąt siedem złotych "
       "osiemdziesiąt dziewięć groszy "},
      {"", "", 999999999999.99,
       "dziewięćset dziewięćdziesiąt dziewięć miliardów dziewięćset dziewięćdziesiąt dziewięć "
       "milionów dziewięćset dziewięćdziesiąt dziewięć tysięcy dziewięćset dziewięćdziesiąt "
       "dziewięć złotych dziewięćdziesiąt dziewięć groszy "},
      {"", "X", 3, "trzy złote "},  // any language but "A" is Polish
  };
  sprawdz(przypadki, std::size(przypadki));
}

// The złoty word agrees with the whole amount, and round thousands, millions and milliards
// still name the currency.
TEST(KwotaSlownie, SlowoZlotyZgodneZCalaKwota) {
  // "złoty" goes with the amount 1 alone: 1001 ends in one yet takes "złotych", as 21 does. 2000
  // has nothing below the thousands and must still name the currency.
  const Przypadek przypadki[] = {
      {"", "", 1000, "jeden tysiąc złotych "},
      {"", "", 2000, "dwa tysiące złotych "},
      {"", "", 1001, "jeden tysiąc jeden złotych "},
      {"", "", 2000.5, "dwa tysiące złotych pięćdziesiąt groszy "},
      {"", "", 2000000, "dwa miliony złotych "},
      {"", "", 1000001, "jeden milion jeden złotych "},
      {"", "", 1001000, "jeden milion jeden tysiąc złotych "},
      {"", "", 5000000000, "pięć miliardów złotych "},
      {"", "", 1000000001, "jeden miliard jeden złotych "},
      {"EUR", "", 2000, "dwa tysiące  EUR  "},
  };
  sprawdz(przypadki, std::size(przypadki));
}

// A three-letter code stands between double spaces in place of the złoty word, and the hundredths
// follow without a unit: 5.50 EUR ends in "pięćdziesiąt" and two spaces. Language "A" changes the
// numerals to English but leaves the Polish currency words and their agreement.
TEST(KwotaSlownie, WalutaIAngielski) {
  const Przypadek przypadki[] = {
      {"EUR", "", 5.50, "pięć  EUR  pięćdziesiąt  "},
      {"USD", "", 1, "jeden  USD  "},
      {"EURO", "", 1, "jeden złoty "},  // not a three-letter code
      {"", "A", 1, "one złoty "},
      {"", "A", 15, "fifteen złotych "},
      {"", "A", 112.22, "one hundred twelve złotych twenty two grosze "},
      {"", "A", 21000000, "twenty one million złotych "},
      {"", "A", 2000, "two thousand złotych "},
      {"", "A", 1001, "one thousand one złotych "},
      {"", "A", 1002, "one thousand two złote "},
      {"", "A", 1000.5, "one thousand złotych fifty groszy "},
      {"", "A", -0.001, ""},
      {"EUR", "A", 3000, "three thousand  EUR  "},
      {"", "A", 0, "zero"},
      {"EUR", "A", 21.10, "twenty one  EUR  ten  "},
  };
  sprawdz(przypadki, std::size(przypadki));
}

TEST(KwotaSlownie, KwotaPozaZakresemOdmowionaCalkiem) {
  // 999999999999.995 is below the limit but would round up to 1e12, so it is refused too; the
  // largest amount spelled out in these tests is 999999999999.99. Infinity and NaN get the same
  // empty text.
  for (double kwota : {1e12, -1e12, 999999999999.995, 1234567890123.0, 1e300,
                       std::numeric_limits<double>::infinity(), std::nan("")})
    EXPECT_EQ(kwotaSlownie("", "", kwota), "") << kwota;
}

}  // namespace
