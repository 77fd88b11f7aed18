#include "app/odsetki.h"

#include <gtest/gtest.h>

#include "data/katalog.h"
#include "fixtures/temp_folder.h"
#include "platform/core/numfmt.h"
#include "platform/dbase/table.h"

namespace odsetki_test {

namespace {

core::Date d(int r, int m, int dz) {
  return core::Date::fromYmd(r, m, dz);
}
core::Currency zl(int grosze) {
  return core::Currency::fromRaw(std::int64_t(grosze) * 100);
}

TEST(Odsetki, PrzykladyLiczone) {
  const std::vector<StopaOdsetek> dwieStopy = {{d(2014, 12, 22), 13}, {d(2030, 12, 31), 8}};
  const std::vector<StopaOdsetek> jednaStopa = {{d(2030, 12, 31), 8}};
  struct {
    const std::vector<StopaOdsetek>* stopy;
    RodzajOdsetek rodzaj;
    core::Date termin, zaplata;
    const char* odsetki;
  } przypadki[] = {
      // 12 days at 13 % (4,27) and 9 days at 8 % (1,97).
      {&dwieStopy, RodzajOdsetek::Ustawowe, d(2014, 12, 10), d(2014, 12, 31), "6,24 zł"},
      // 31 days of 2016: statutory over 366, tax arrears over 365.
      {&jednaStopa, RodzajOdsetek::Ustawowe, d(2015, 12, 31), d(2016, 1, 31), "6,78 zł"},
      {&jednaStopa, RodzajOdsetek::Budzetowe, d(2015, 12, 31), d(2016, 1, 31), "6,79 zł"},
      // 16 days of 2015 over 365 (3,51) and 15 days of 2016 over 366 (3,28).
      {&jednaStopa, RodzajOdsetek::Ustawowe, d(2015, 12, 15), d(2016, 1, 15), "6,79 zł"},
      // One day: 1000 x 8 % / 365 = 0,219 -> 0,22.
      {&jednaStopa, RodzajOdsetek::Budzetowe, d(2015, 6, 1), d(2015, 6, 2), "0,22 zł"},
  };
  for (const auto& p : przypadki) {
    const WynikOdsetek w = obliczOdsetki(*p.stopy, p.rodzaj, p.termin, p.zaplata, zl(100000));
    ASSERT_TRUE(w.policzone) << w.komunikat;
    EXPECT_EQ(core::currencyToStr(w.odsetki), p.odsetki) << p.zaplata.toString();
  }
}

// The rates the program seeds, as a new installation has them.
std::vector<StopaOdsetek> stopySeedu(const char* nazwa, const char* plik) {
  fixtures::TempFolder folder{"stopy"};
  db::Table t;
  t.setFolder(folder.path());
  t.setTableName(plik);
  utworzTabele(t, opisTabeli(nazwa));
  t.open();
  auto stopy = wczytajStopy(t);
  t.close();
  return stopy;
}

// 1 000,00 zł due 31-12-2015, paid 31-12-2016: 366 days of 2016. Statutory interest for delay
// since 01-01-2016 is the NBP reference rate 1,5 % and 5,5 points, 7 % (art. 481 § 2 KC): 70,00.
// Tax arrears stay at 8 % (Ordynacja podatkowa art. 56a § 1: twice the lombard rate 2,5 % and
// 2 points is 7 %, less than the lowest 8 %), over 365 days: 80,22. Paid in 2017, a year no row
// starts in, the result comes with a warning naming the table; 2016 has none.
TEST(Odsetki, StopySeeduLat2015I2016) {
  struct {
    const char *nazwa, *plik;
    RodzajOdsetek rodzaj;
    const char* odsetki2016;
  } przypadki[] = {{"STOPYUST", "stopyUst.dbf", RodzajOdsetek::Ustawowe, "70,00 zł"},
                   {"STOPYBUD", "stopyBud.dbf", RodzajOdsetek::Budzetowe, "80,22 zł"}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    const auto stopy = stopySeedu(p.nazwa, p.plik);
    const WynikOdsetek w =
        obliczOdsetki(stopy, p.rodzaj, d(2015, 12, 31), d(2016, 12, 31), zl(100000));
    ASSERT_TRUE(w.policzone) << w.komunikat;
    EXPECT_EQ(core::currencyToStr(w.odsetki), p.odsetki2016);
    EXPECT_TRUE(w.ostrzezenie.empty()) << w.ostrzezenie;
    const WynikOdsetek p2017 =
        obliczOdsetki(stopy, p.rodzaj, d(2016, 12, 31), d(2017, 2, 1), zl(100000));
    EXPECT_NE(p2017.ostrzezenie.find(p.plik), std::string::npos) << p2017.ostrzezenie;
  }
  // Interest of 2015 (8 % since 23-12-2014): 1 000,00 over 365 days, 80,00.
  const WynikOdsetek w2015 =
      obliczOdsetki(stopySeedu("STOPYUST", "stopyUst.dbf"), RodzajOdsetek::Ustawowe,
                    d(2014, 12, 31), d(2015, 12, 31), zl(100000));
  EXPECT_EQ(core::currencyToStr(w2015.odsetki), "80,00 zł");
}

TEST(Odsetki, OdmowyZKomunikatem) {
  const std::vector<StopaOdsetek> stopy = {{d(2030, 12, 31), 8}};
  struct {
    core::Date termin, zaplata;
    int kwota;
    const char* komunikat;
  } przypadki[] = {
      {d(2030, 12, 1), d(2030, 12, 31), 100000,
       "Data zapłaty wykracza poza ostatnią zdefiniowaną warotść odsetek!  Sprawdź ..."},
      {d(2015, 5, 5), d(2015, 5, 5), 100000,
       "Data zapłaty nie jest większa od terminu płatności!  Sprawdź ..."},
      {d(2015, 5, 5), d(2015, 5, 6), 0,
       "Kwota wpłaty jest ujemna lub równa zero!  Wprowadź poprawnie!"},
  };
  for (const auto& p : przypadki) {
    const WynikOdsetek w =
        obliczOdsetki(stopy, RodzajOdsetek::Ustawowe, p.termin, p.zaplata, zl(p.kwota));
    EXPECT_FALSE(w.policzone);
    EXPECT_EQ(w.komunikat, p.komunikat);
  }
  EXPECT_FALSE(
      obliczOdsetki({}, RodzajOdsetek::Ustawowe, d(2015, 1, 1), d(2015, 2, 1), zl(100)).policzone);
}

TEST(Odsetki, PorzadekStopIRodzaj) {
  EXPECT_TRUE(stopyUporzadkowane({{d(2014, 12, 22), 13}, {d(2030, 12, 31), 8}}));
  EXPECT_FALSE(stopyUporzadkowane({{d(2014, 12, 22), 13}, {d(2014, 12, 22), 8}}));
  EXPECT_FALSE(stopyUporzadkowane({{d(2015, 1, 1), 13}, {d(2014, 12, 22), 8}}));
  EXPECT_EQ(rodzajOdsetek("USTAWA"), RodzajOdsetek::Ustawowe);
  EXPECT_EQ(rodzajOdsetek("BUDZET"), RodzajOdsetek::Budzetowe);
  EXPECT_EQ(rodzajOdsetek(""), RodzajOdsetek::Budzetowe);
  EXPECT_EQ(dniWRoku(d(2016, 3, 1)), 366);
  EXPECT_EQ(dniWRoku(d(2015, 3, 1)), 365);
}

}  // namespace

}  // namespace odsetki_test
