/*
 * Table-driven checks of the check-digit functions for Polish identifiers and of the text shown
 * for a typed number. The functions share one signature, so a row pairs a function pointer with a
 * number and the expected verdict.
 */
#include "app/numery.h"

#include <gtest/gtest.h>

namespace {

struct Przypadek {
  bool (*test)(const std::string&);
  const char* numer;
  bool poprawny;
};

TEST(Numery, SumyKontrolne) {
  const Przypadek przypadki[] = {
      {CheckPesel, "00000000000", true},  {CheckNIP, "0000000000", true},
      {CheckREGON, "000000000", true},    {CheckKONTO, "00000000", true},
      {CheckNIP, "1234563218", true},     {CheckNIP, "1234563217", false},
      {CheckREGON, "123456785", true},    {CheckREGON, "123456784", false},
      {CheckKONTO, "10101023", true},     {CheckKONTO, "10100000", true},
      {CheckKONTO, "10101024", false},    {CheckISBN, "8301000090", true},
      {CheckISBN, "8301000091", false},   {CheckPesel, "44051401359", true},
      {CheckPesel, "44051401358", false}, {CheckNIP, "12345632189", true},
      {CheckNIP, "123456321", false},
  };
  for (const auto& p : przypadki) EXPECT_EQ(p.test(p.numer), p.poprawny) << p.numer;
}

TEST(Numery, NipZResztaDziesiecJestZawszeBledny) {
  // Weighted by 6, 5, 7, 2, 3, 4, 5, 6, 7 the digits 123456002 sum to 98, and 98 mod 11 is 10. No
  // single digit equals 10, so whichever one is appended must fail.
  for (char c = '0'; c <= '9'; ++c) EXPECT_FALSE(CheckNIP(std::string("123456002") + c));
}

TEST(Numery, OdpowiedzOkna) {
  EXPECT_EQ(wynikSprawdzenia("123-456-32-18", 10, CheckNIP), "Poprawny !");
  EXPECT_EQ(wynikSprawdzenia("123-456-32-17", 10, CheckNIP), "Błędny !");
  EXPECT_EQ(wynikSprawdzenia("123456321", 10, CheckNIP), "Wprowadź poprawnie ...");
  // A check character X leaves nine digits.
  EXPECT_EQ(wynikSprawdzenia("830100009X", 10, CheckISBN), "Wprowadź poprawnie ...");
}

}  // namespace
