// Invoice totals, line values, quantities and discounts.
#include <gtest/gtest.h>

#include "invoicing/faktura_sumy.h"

namespace sumy_test {

namespace {

using core::Currency;

Currency c(const char* t) {
  return Currency::parse(t);
}

// The arguments follow the reading order of a line, but the braces follow the member order of
// PozycjaDoSumy, where the discount and kor come before the rate. kor is the sign of the line: -1
// takes it off the totals.
PozycjaDoSumy linia(const char* cena, const char* ilosc, const char* stawka, std::string symbol,
                    const char* procent = "0", int kor = 1) {
  return {c(cena), c(ilosc), c(procent), kor, c(stawka), std::move(symbol)};
}

// Lines with rate 0 are sorted by these symbols, in order: domestic zero, export zero, exempt,
// untaxed.
const SymboleBezStawki kSymbole{"0%K", "0%E", "ZW.", "NP."};

// Gross prices have the tax taken out of the rate's sum: 24,60 * 22 / 122 = 4,436, so 4,44, and
// the net is the remainder, 20,16.
TEST(SumyFaktury, BruttoZTrzemaStawkami) {
  const SumyFaktury s =
      obliczSumyFaktury({linia("12,30", "2", "22", "22%"), linia("5,00", "1", "7", "7%"),
                         linia("3,00", "1", "0", "ZW.")},
                        true, kSymbole);
  EXPECT_EQ(s.sloty[0].stawka, c("22"));
  EXPECT_EQ(s.sloty[0].brutto, c("24,60"));
  EXPECT_EQ(s.sloty[0].vat, c("4,44"));
  EXPECT_EQ(s.sloty[0].netto, c("20,16"));
  EXPECT_EQ(s.sloty[1].vat, c("0,33"));
  EXPECT_EQ(s.sloty[1].netto, c("4,67"));
  EXPECT_EQ(s.zwolnione, c("3,00"));
  EXPECT_EQ(s.netto, c("27,83"));
  EXPECT_EQ(s.vat, c("4,77"));
  EXPECT_EQ(s.brutto, c("32,60"));
}

// The unit discount is rounded first: 5 % of 19,99 is 0,9995, so 1,00. That gives 18,99 * 3 =
// 56,97 net and a discount of exactly 3,00.
TEST(SumyFaktury, NettoZRabatem) {
  const SumyFaktury s = obliczSumyFaktury({linia("19,99", "3", "22", "22%", "5")}, false, kSymbole);
  EXPECT_EQ(s.sloty[0].netto, c("56,97"));
  EXPECT_EQ(s.sloty[0].vat, c("12,53"));
  EXPECT_EQ(s.brutto, c("69,50"));
  EXPECT_EQ(s.rabat, c("3,00"));
}

// Slots are keyed by rate, not symbol, so "7%" and "B7" share one.
TEST(SumyFaktury, SlotyWKolejnosciPierwszegoWystapienia) {
  const SumyFaktury s = obliczSumyFaktury(
      {linia("10", "1", "7", "7%"), linia("10", "1", "22", "22%"), linia("10", "1", "7", "B7")},
      false, kSymbole);
  EXPECT_EQ(s.sloty[0].stawka, c("7"));
  EXPECT_EQ(s.sloty[0].symbol, "7%");  // the first line's symbol
  EXPECT_EQ(s.sloty[0].netto, c("20"));
  EXPECT_EQ(s.sloty[1].stawka, c("22"));
  EXPECT_TRUE(s.sloty[2].stawka.isZero());
  EXPECT_TRUE(s.sloty[2].symbol.empty());
}

TEST(SumyFaktury, PustaFakturaICzescOpiekuna) {
  // With no lines the gross is zero, and the three amounts come off it: 0 - 100 - 50 - 25 = -175.
  const SumyFaktury s = obliczSumyFaktury({}, false, kSymbole, c("100"), c("50"), c("25"));
  EXPECT_TRUE(s.brutto.isZero());
  EXPECT_EQ(s.doZaplatyOpiekun, c("-175"));
}

TEST(SumyFaktury, KorektaOdejmujeStanPrzedKorekta) {
  const SumyFaktury s = obliczSumyFaktury(
      {linia("100", "1", "23", "23%", "0", -1), linia("80", "1", "23", "23%")}, false, kSymbole);
  EXPECT_EQ(s.sloty[0].netto, c("-20"));
  EXPECT_EQ(s.sloty[0].vat, c("-4,60"));
  EXPECT_EQ(s.brutto, c("-24,60"));
}

// The tax is 0,035 either way. The negative case must mirror the positive one, so that a
// correction cancels its original to the grosz.
TEST(SumyFaktury, PolowaGroszaOdZera) {
  EXPECT_EQ(obliczSumyFaktury({linia("0,50", "1", "7", "7%")}, false, kSymbole).vat, c("0,04"));
  EXPECT_EQ(obliczSumyFaktury({linia("0,50", "1", "7", "7%", "0", -1)}, false, kSymbole).vat,
            c("-0,04"));
}

TEST(SumyFaktury, RabatNieZaokraglanyDoGroszy) {
  // Unit discount 0,33 (10 % of 3,30) times 1,5.
  EXPECT_EQ(obliczSumyFaktury({linia("3,30", "1,5", "23", "23%", "10")}, false, kSymbole).rabat,
            c("0,495"));
}

// Four rates fill the slots, so the 22 % line is only counted and its 100 stays out of the net.
// The "XX" line has rate 0 and an unlisted symbol: it enters no total and is not counted either.
TEST(SumyFaktury, PiataStawkaPozaSumamiINieznanySymbol) {
  const SumyFaktury s = obliczSumyFaktury(
      {linia("1", "1", "23", "a"), linia("1", "1", "8", "b"), linia("1", "1", "5", "c"),
       linia("1", "1", "3", "d"), linia("100", "1", "22", "e"), linia("7", "1", "0", "XX")},
      false, kSymbole);
  EXPECT_EQ(s.pozycjePozaSlotami, 1);
  EXPECT_EQ(s.netto, c("4"));
  EXPECT_TRUE(s.zwolnione.isZero());
}

TEST(SumyFaktury, SymboleBezStawkiISumaKontrolna) {
  const SumyFaktury s = obliczSumyFaktury(
      {linia("1000", "1", "0", "0%K"), linia("2", "1", "0", "0%E"), linia("3", "1", "0", "NP.")},
      false, kSymbole);
  EXPECT_EQ(s.zeroKraj, c("1000"));
  EXPECT_EQ(s.zeroEksport, c("2"));
  EXPECT_EQ(s.nieopodatkowane, c("3"));
  EXPECT_EQ(tekstSumyKontrolnej(s.brutto), "1 005,00");
}

// From a net price: 10,00 less 5 % times 3 is 28,50, with tax 6,555 rounded to 6,56. From a gross
// price the tax is 12,30 * 23 / 123 = 2,30.
TEST(PozycjaFaktury, WartosciNettoIBrutto) {
  const WartosciPozycji n = obliczPozycje(c("10,00"), c("3"), c("5"), c("23"), false);
  EXPECT_EQ(n.netto, c("28,50"));
  EXPECT_EQ(n.vat, c("6,56"));
  EXPECT_EQ(n.brutto, c("35,06"));
  const WartosciPozycji b = obliczPozycje(c("12,30"), c("1"), c("0"), c("23"), true);
  EXPECT_EQ(b.brutto, c("12,30"));
  EXPECT_EQ(b.vat, c("2,30"));
  EXPECT_EQ(b.netto, c("10,00"));
}

// A tie goes to the even last digit: 1,2345 drops to 1,234 while 1,2355 rises to 1,236.
TEST(PozycjaFaktury, IloscDoTysiecznychPolowaDoParzystej) {
  EXPECT_EQ(zaokraglijIlosc(c("1,2345")), c("1,234"));
  EXPECT_EQ(zaokraglijIlosc(c("1,2355")), c("1,236"));
  EXPECT_EQ(zaokraglijIlosc(c("-2,5")), c("-2,5"));
}

TEST(PozycjaFaktury, RabatZProcentuIZCeny) {
  // The percentage is worked back from the rounded price: 8,991 becomes 8,99, and 1,00 / 9,99 is
  // 10,01 %, not the 10 given.
  const RabatPozycji r = rabatZProcentu(c("9,99"), 10);
  EXPECT_EQ(r.cenaPoRabacie, c("8,99"));
  EXPECT_NEAR(r.procent, 10.01001, 1e-5);
  const RabatPozycji z = rabatZCeny(c("9,99"), c("8"));
  EXPECT_EQ(z.cenaPoRabacie, c("8,00"));
  EXPECT_NEAR(z.procent, 19.91992, 1e-5);
  // A zero price leaves nothing to divide by, so the given percentage is kept.
  EXPECT_DOUBLE_EQ(rabatZProcentu({}, 7).procent, 7);
}

}  // namespace

}  // namespace sumy_test
