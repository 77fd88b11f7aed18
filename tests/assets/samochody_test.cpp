// The cars without a window: the rate found in the seed rate table by date and capacity, a
// trip's value, the month of a repeated trip, the filters of one car and the twelve-month
// settlement.
#include <gtest/gtest.h>

#include "assets/samochody.h"
#include "data/GBazyAut.h"
#include "data/katalog.h"
#include "firma_srodkow.h"
#include "ledger/tabele_dowodu_wewnetrznego.h"
#include "platform/core/text.h"

namespace samochody_test {

namespace {

using core::Currency;
using core::Date;

Currency zl(const char* t) {
  return Currency::parse(t);
}

// The rate comes from the row with the latest start date not after the trip, and a date before the
// first row falls back to the oldest one: 1990 gives 0,3527. Within a row, a capacity up to and
// including 900 takes the first rate and 901 the second.
TEST(Samochody, StawkaZTabeliStartowejWgDatyIPojemnosci) {
  FirmaSrodkow firma;
  db::Table& r = BazyAuto->bRyczalt;
  // The table has to be created before it can be opened. The rates are copied into a vector, so
  // the lookups below run with the table already closed.
  utworzTabele(r, opisTabeli("RYCZALT"));
  r.open();
  const std::vector<StawkaRyczaltu> stawki = czytajStawkiRyczaltu(r);
  r.close();
  struct {
    Date data;
    int pojemnosc;
    const char* stawka;
  } przypadki[] = {
      {Date::fromYmd(2007, 10, 31), 900, "0,4894"},  {Date::fromYmd(2007, 10, 31), 901, "0,7846"},
      {Date::fromYmd(2007, 11, 14), 900, "0,5214"},  {Date::fromYmd(2007, 11, 14), 1600, "0,8358"},
      {Date::fromYmd(2007, 11, 13), 1600, "0,7846"}, {Date::fromYmd(1990, 1, 1), 900, "0,3527"},
      {Date::fromYmd(1990, 1, 1), 1200, "0,5654"},   {Date::fromYmd(2030, 1, 1), 800, "0,5214"},
  };
  for (const auto& p : przypadki)
    EXPECT_EQ(stawkaRyczaltu(stawki, p.data, Currency::fromUnits(p.pojemnosc)), zl(p.stawka))
        << p.data.toString() << " " << p.pojemnosc;
}

TEST(Samochody, StawkaNiezaleznaOdKolejnosciWierszy) {
  // The newest row stands first and the oldest in the middle, so a lookup that took the first or
  // last matching row, or assumed sorted dates, would fail.
  const std::vector<StawkaRyczaltu> stawki = {
      {Date::fromYmd(2007, 11, 14), zl("0,5214"), zl("0,8358")},
      {Date::fromYmd(1998, 5, 1), zl("0,3527"), zl("0,5654")},
      {Date::fromYmd(2004, 3, 1), zl("0,4894"), zl("0,7846")}};
  // Two rows have started by 31-10-2007, those of 1998 and 2004; the later one wins and gives
  // 0,4894.
  EXPECT_EQ(stawkaRyczaltu(stawki, Date::fromYmd(2007, 10, 31), Currency::fromUnits(900)),
            zl("0,4894"));
  EXPECT_EQ(stawkaRyczaltu(stawki, Date::fromYmd(2008, 1, 1), Currency::fromUnits(901)),
            zl("0,8358"));
  // A date before all rows takes the earliest row by date, here the second in the vector.
  EXPECT_EQ(stawkaRyczaltu(stawki, Date::fromYmd(1997, 1, 1), Currency::fromUnits(901)),
            zl("0,5654"));
  // Without any rates the result is zero, not an error.
  EXPECT_EQ(stawkaRyczaltu({}, Date::fromYmd(2007, 1, 1), Currency::fromUnits(901)), Currency());
}

// The product is rounded to two decimals with halves going away from zero: 123,5 x 0,8358 =
// 103,2213 gives 103,22, 0,0050 gives 0,01 and -5,215 gives -5,22. The negative case tells this
// apart from rounding halves upwards.
TEST(Samochody, WartoscPrzejazduDoGroszy) {
  struct {
    const char *km, *stawka, *wartosc;
  } przypadki[] = {{"123,5", "0,8358", "103,22"}, {"10", "0,5214", "5,21"},
                   {"1", "0,0050", "0,01"},       {"1", "0,0049", "0"},
                   {"-10", "0,5215", "-5,22"},    {"0", "0,8358", "0"}};
  for (const auto& p : przypadki)
    EXPECT_EQ(wartoscPrzejazdu(zl(p.km), zl(p.stawka)), zl(p.wartosc)) << p.km << " " << p.stawka;
}

TEST(Samochody, MiesiacWyjazduIFiltryPojazdu) {
  // One day after 31 January is 1 February, so the month follows the shifted date. It is always
  // two characters, "02", the form in which the month filter compares it.
  EXPECT_EQ(miesiacWyjazdu(Date::fromYmd(2007, 1, 31).addDays(1)), "02");
  EXPECT_EQ(miesiacWyjazdu(Date::fromYmd(2007, 12, 31)), "12");
  EXPECT_EQ(filtrPojazdu("WA12345"), "AutoNumer='WA12345'");
  // An apostrophe in the car number is doubled; a single one would end the quoted text early and
  // break the filter.
  EXPECT_EQ(filtrPojazdu("WA'1 OR"), "AutoNumer='WA''1 OR'");
  EXPECT_EQ(filtrPojazduWMiesiacu("O'B", "03"), "AutoNumer='O''B' and McWyjazd='03'");
}

// What a month may count is the smaller of the running totals of trips and costs, less what
// earlier months have counted. In the first case January gives min(300, 500) = 300, and February
// min(500, 500) - 300 = 200. In the second, January gives 500 and February min(800, 900) - 500 =
// 300.
TEST(Samochody, RozliczenieJakoNarastajaceMinimum) {
  struct Przypadek {
    const char* opis;
    // Inputs are keyed by month text, as dodajDoMiesiaca takes it, while the expected results
    // below are keyed by the month's index in the arrays. Months left out of the expectations are
    // not checked.
    std::vector<std::pair<std::string, double>> przejazdy, koszty;
    std::vector<std::pair<int, const char*>> zaliczone, narastajaco;
  } przypadki[] = {
      {"limit styczniowy, reszta w lutym",
       {{"01", 300.0}, {"02", 200.0}},
       {{"01", 500.0}},
       {{1, "300"}, {2, "200"}, {3, "0"}},
       {{1, "300"}, {2, "500"}, {12, "500"}}},
      {"limit osiągnięty w lutym",
       {{"01", 800.0}},
       {{"01", 500.0}, {"02", 400.0}},
       {{1, "500"}, {2, "300"}, {3, "0"}},
       {{1, "500"}, {2, "800"}, {12, "800"}}},
      {"bez przejazdów",
       {},
       {{"01", 500.0}, {"06", 100.0}},
       {{1, "0"}, {6, "0"}, {12, "0"}},
       {{12, "0"}}},
      {"inny miesiąc pominięty, grosze zaokrąglone",
       {{"01", 100.004}, {"13", 50.0}, {"  ", 5.0}, {"01", 0.004}},
       {{"01", 100.0}},
       {{1, "100"}},
       {{12, "100"}}},
  };
  for (const Przypadek& p : przypadki) {
    RozliczenieMiesiecy r;
    for (const auto& [mc, w] : p.przejazdy)
      dodajDoMiesiaca(r.przejazdy, mc, core::Currency::fromDouble(w));
    for (const auto& [mc, w] : p.koszty)
      dodajDoMiesiaca(r.koszty, mc, core::Currency::fromDouble(w));
    // Must run after both arrays are filled, since it derives the counted amounts and their
    // running totals from them.
    rozliczMiesiace(r);
    for (const auto& [m, w] : p.zaliczone) EXPECT_EQ(r.zaliczone[m], zl(w)) << p.opis << " " << m;
    for (const auto& [m, w] : p.narastajaco)
      EXPECT_EQ(r.zaliczoneNarastajaco[m], zl(w)) << p.opis << " " << m;
  }
}

// The voucher of March for WA12345 posted into the fixture company's working month, March
// 2024: numbered after the last "K" row, once.
TEST(Samochody, DowodPojazduWpisanyRazPoOstatnimWierszuK) {
  FirmaSrodkow firma;
  TabeleDowodu t = tabeleDowoduWewnetrznego();
  t.bMiesiac.open();
  // The "_" row comes last and carries number 0. The expected number is 5, that is 4 + 1 from the
  // "K" row; counting on from the very last row would give 1.
  const std::pair<const char*, int> wiersze[] = {{"K", 4}, {"_", 0}};
  for (const auto& [kp, kpr] : wiersze) {
    t.bMiesiac.append();
    t.bMiesiac.fieldByName("REJESTR_KP").setAsString(kp);
    t.bMiesiac.fieldByName("SYSTEM_KPR").setAsInteger(kpr);
    t.bMiesiac.fieldByName("NR_FAKTURY").setAsString("FV/1");
    t.bMiesiac.post();
  }
  // The posting function gets the table closed in each call of this test, and the test reopens it
  // afterwards to look at the result.
  t.bMiesiac.close();
  const DowodWewnetrzny d =
      dowodPojazdu(3, "WA12345 ", core::Period::month(2024, 3), Date::fromYmd(2024, 3, 20),
                   "Jan Kowalski", "ul. Ozimska 19", zl("300"));
  EXPECT_EQ(d.numer, "03/WA12345");
  const WynikDowodu w = zaksiegujDowodWewnetrzny(t, d);
  // An assertion that stops the test, because the checks below read the last row as the posted
  // voucher.
  ASSERT_EQ(w.stan, StanDowodu::Zaksiegowany) << w.komunikat;
  EXPECT_EQ(w.systemKpr, 5);
  t.bMiesiac.open();
  t.bMiesiac.last();
  const std::pair<const char*, const char*> pola[] = {{"NR_FAKTURY", "03/WA12345"},
                                                      {"KONTRAHENT", "Jan Kowalski"},
                                                      {"ADRES", "ul. Ozimska 19"},
                                                      {"ZDARZENIE", "Koszt pojazdu WA12345"},
                                                      {"KSIEGOWANO", "20-03-2024"}};
  for (const auto& [pole, wartosc] : pola)
    EXPECT_EQ(core::trimRight(t.bMiesiac.fieldByName(pole).asString()), wartosc) << pole;
  EXPECT_EQ(t.bMiesiac.fieldByName("WYDATKI3").asCurrency(), zl("300"));
  // The row count is taken before the same voucher is posted again, so the second attempt is
  // checked both by its status and by the table not growing.
  const int wierszy = t.bMiesiac.recordCount();
  t.bMiesiac.close();
  EXPECT_EQ(zaksiegujDowodWewnetrzny(t, d).stan, StanDowodu::JuzZaksiegowany);
  t.bMiesiac.open();
  EXPECT_EQ(t.bMiesiac.recordCount(), wierszy);
  t.bMiesiac.close();
  // Another month than the working one is refused with the car's message.
  const WynikDowodu inny =
      zaksiegujDowodWewnetrzny(t, dowodPojazdu(2, "WA12345", core::Period::month(2024, 3),
                                               Date::fromYmd(2024, 3, 20), "", "", zl("1")));
  EXPECT_EQ(inny.stan, StanDowodu::InnyMiesiac);
  EXPECT_EQ(inny.komunikat,
            "Wybrany do transmisji miesiąc 02 nie jest zgodny z bieżącym miesiącem Księgi "
            "Przychodów");
}

}  // namespace

}  // namespace samochody_test
