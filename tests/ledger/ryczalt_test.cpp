// The flat-rate tax of a month against a case worked by hand.
#include "ledger/ryczalt.h"

#include <gtest/gtest.h>

#include "tabele_ksiegi.h"

namespace ryczalt_test {

namespace {

using ksiega_test::zl;

const std::array<double, 5> kStawki = {3, 5.5, 10, 17, 20};

TEST(Ryczalt, PrzychodyWgKlasZTypuDokumentu) {
  ksiega_test::TabeleKsiegi t;
  t.dokument({{"TYPFAKTURY", "3"}, {"PRZYCHOD1", "100"}, {"PRZYCHOD2", "20"}});
  t.dokument({{"TYPFAKTURY", "A"}, {"PRZYCHOD1", "50"}});
  t.dokument({{"TYPFAKTURY", "1"}, {"PRZYCHOD2", "7"}});
  t.dokument({{"TYPFAKTURY", "5"}, {"PRZYCHOD1", "1"}});
  EXPECT_EQ(przychodyWgKlas(t.bMiesiac), (KwotyKlas{zl("57"), {}, zl("120"), {}, zl("1")}));
}

TEST(Ryczalt, PodatekKlasIDoZaplaty) {
  // 10 000 in class 1 and 5 000 in class 3; social contribution 1 000, health 300.
  // Shares 66.67 % / 33.33 %; deductions 666,67 / 333,33; bases 9 333 / 4 667;
  // tax 279,99 (3 %) + 466,70 (10 %) = 746,69; less 300 = 446,69.
  const KwotyKlas przychody = {zl("10000"), {}, zl("5000"), {}, {}};
  PodatekRyczaltu p = obliczRyczalt(przychody, kStawki, zl("1000"), zl("0"), zl("300"), "2012");
  EXPECT_NEAR(p.udzialy[0], 66.666667, 1e-6);
  EXPECT_EQ(p.odliczenia[0], zl("666,67"));
  EXPECT_EQ(p.odliczenia[2], zl("333,33"));
  EXPECT_EQ(p.podstawy[0], zl("9333"));
  EXPECT_EQ(p.podstawy[2], zl("4667"));
  EXPECT_EQ(p.podatki[0], zl("279,99"));
  EXPECT_EQ(p.podatki[2], zl("466,7"));
  EXPECT_EQ(p.doZaplaty, zl("446,69"));
  EXPECT_EQ(p.doZaplatyZaokraglony, zl("447"));
  EXPECT_EQ(obliczRyczalt(przychody, kStawki, zl("1000"), zl("0"), zl("300"), "2005")
                .doZaplatyZaokraglony,
            zl("446,7"));
  // Only class 3: the whole deduction falls on it.
  p = obliczRyczalt(KwotyKlas{{{}, {}, zl("2000"), {}, {}}}, kStawki, zl("500"), zl("100"), zl("0"),
                    "2012");
  EXPECT_DOUBLE_EQ(p.udzialy[2], 100.0);
  EXPECT_EQ(p.odliczenia[2], zl("600"));
  // The health contribution above the tax: nothing is due.
  p = obliczRyczalt(KwotyKlas{zl("1000"), {}, {}, {}, {}}, kStawki, zl("0"), zl("0"), zl("100"),
                    "2012");
  EXPECT_EQ(p.doZaplaty, zl("-70"));
  EXPECT_EQ(p.doZaplatyZaokraglony, zl("0"));
  // Past 10^12 zł: the deduction of 8 000 000 000 000,02 falls three quarters and one quarter,
  // 6 000 000 000 000,015 -> ,02 and 2 000 000 000 000,005 -> ,01 (through doubles ,01 and
  // ,00); the bases 5 999 999 999 999,98 -> 6 000 000 000 000 and 2 000 000 000 000.
  p = obliczRyczalt(KwotyKlas{zl("12000000000000"), zl("4000000000000"), {}, {}, {}},
                    {8.5, 3, 0, 0, 0}, zl("8000000000000,02"), zl("0"), zl("0"), "2016");
  EXPECT_EQ(p.odliczenia[0], zl("6000000000000,02"));
  EXPECT_EQ(p.odliczenia[1], zl("2000000000000,01"));
  EXPECT_EQ(p.podstawy[0], zl("6000000000000"));
  EXPECT_EQ(p.podstawy[1], zl("2000000000000"));
  EXPECT_EQ(p.podatki[0], zl("510000000000"));
  EXPECT_EQ(p.podatki[1], zl("60000000000"));
  // 8 000 000 000 001 x 8,5 % = 680 000 000 000,085: half away from zero ,09 (a double ,08).
  p = obliczRyczalt(KwotyKlas{zl("8000000000001"), {}, {}, {}, {}}, {8.5, 3, 0, 0, 0}, zl("0"),
                    zl("0"), zl("0"), "2016");
  EXPECT_EQ(p.podatki[0], zl("680000000000,09"));
  EXPECT_EQ(p.doZaplaty, zl("680000000000,09"));
  EXPECT_EQ(p.doZaplatyZaokraglony, zl("680000000000"));
  // No revenue: nothing computed.
  p = obliczRyczalt(KwotyKlas{}, kStawki, zl("1000"), zl("0"), zl("300"), "2012");
  EXPECT_EQ(p.doZaplaty, zl("0"));
}

TEST(Ryczalt, NieudanyZapisPlikuToBlad) {
  EXPECT_EQ(komunikatZapisuRyczaltu(false, "/f/Zryczałtowany przychód"),
            "Błąd w przygotowaniu wydruku \"Ryczałt\"!");
  EXPECT_EQ(komunikatZapisuRyczaltu(true, "/f/Zryczałtowany przychód"),
            "Zryczałtowany przychód został zapisany w pliku:\n\"/f/Zryczałtowany przychód\"");
}

}  // namespace

}  // namespace ryczalt_test
