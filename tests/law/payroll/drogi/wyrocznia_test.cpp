// The oracle itself against figures worked by hand from the acts, so that a road's agreement
// means the act's figure and not the oracle's own mistake.
#include <gtest/gtest.h>

#include "../tabele.h"
#include "../wyrocznia.h"

namespace law::payroll {
namespace {

// An employee's month of 2015 (accident rate 1,80 %): 3 000 zł, then the cap crossed after
// 117 000 zł with a tax base of 96 000 zł before (32 %, no reduction). Social 9,76 + 1,5 + 2,45 %;
// health 9 % of the base less them, 7,75 % off the tax; costs 111,25; advance in whole złote.
TEST(WyroczniaPlac, MiesiacPracownikaLiczonyRecznie) {
  struct Przypadek {
    Grosze brutto, uzyta, wczesniejsza;
    Grosze podstawaER, spoleczne, zdrowotna, odliczana, podatek, zaliczka, netto, koszt;
  };
  const Przypadek przypadki[] = {
      {zl(3000), 0, 0, zl(3000), zl(411, 30), zl(232, 98), zl(200, 62), zl(399, 53), zl(199),
       zl(2156, 72), zl(3618, 30)},
      {zl(3000), zl(117000), zl(96000), zl(1770), zl(272, 80), zl(245, 45), zl(211, 36),
       zl(837, 12), zl(626), zl(1855, 75), zl(3386, 94)},
  };
  for (const Przypadek& p : przypadki) {
    MiesiacPracownika m;
    m.wyplata = {2015, 5, 29};
    m.brutto = p.brutto;
    m.uzytaPodstawaER = p.uzyta;
    m.wczesniejszaPodstawa = p.wczesniejsza;
    const Wyplata w = miesiacPracownika(m);
    EXPECT_EQ(w.podstawaER, p.podstawaER);
    EXPECT_EQ(w.spoleczneUbezpieczonego(), p.spoleczne);
    EXPECT_EQ(w.zdrowotna, p.zdrowotna);
    EXPECT_EQ(w.zdrowotnaOdliczana, p.odliczana);
    EXPECT_EQ(w.podatek, p.podatek);
    EXPECT_EQ(w.zaliczka, p.zaliczka);
    EXPECT_EQ(w.netto, p.netto);
    EXPECT_EQ(w.kosztPracodawcy, p.koszt);
  }
}

// Two authors' bills of 60 000 zł of 2015 (no contributions): 50 % costs of 30 000, then what is
// left of 42 764: 12 764; advances 18 % of 30 000 = 5 400 and of 47 236 = 8 502,48, 8 502. The
// own employee's contract for specific work of 1 000 zł in June 2015 after his pay: insured as
// an employee, costs 20 % of 862,90 = 172,58, advance 124,20 - 66,87 = 57. The same bill of
// 150 zł as a flat-rate bill to someone outside the staff: 18 % of 150 = 27.
TEST(WyroczniaPlac, RachunkiLiczoneRecznie) {
  Rachunek a;
  a.osoba = Osoba::Autor;
  a.rodzaj = "UA";
  a.kwota = zl(60000);
  a.wyplata = {2015, 6, 20};
  Rachunek b = a;
  b.wyplata = {2015, 6, 10};
  const std::vector<Wyplata> w = rachunkiRoku({a, b});
  EXPECT_EQ(w[1].koszty, zl(30000));
  EXPECT_EQ(w[1].zaliczka, zl(5400));
  EXPECT_EQ(w[0].koszty, zl(12764));
  EXPECT_EQ(w[0].zaliczka, zl(8502));

  Rachunek d;
  d.osoba = Osoba::PracownikDzielo;
  d.rodzaj = "UD";
  d.kwota = zl(1000);
  d.wyplata = {2015, 6, 15};
  d.uzytaPodstawaER = zl(3000);
  d.placaMiesiaca = zl(4000);
  const Wyplata x = rachunek(d);
  EXPECT_EQ(x.spoleczneUbezpieczonego(), zl(137, 10));
  EXPECT_EQ(x.funduszPracy, zl(24, 50));
  EXPECT_EQ(x.koszty, zl(172, 58));
  EXPECT_EQ(x.zaliczka, zl(57));
  EXPECT_EQ(x.netto, zl(728, 24));

  Rachunek r;
  r.osoba = Osoba::ZlecenieDo200;
  r.rodzaj = "UB";
  r.kwota = zl(150);
  r.wyplata = {2015, 6, 15};
  const Wyplata y = rachunek(r);
  EXPECT_EQ(y.zrodlo, Zrodlo::Ryczalt);
  EXPECT_EQ(y.zaliczka, zl(27));
  r.osoba = Osoba::PracownikDo200;
  EXPECT_EQ(rachunek(r).zrodlo, Zrodlo::Dzialalnosc);
}

// The owners' amounts of the announcements: 2015 from April, full base 2 375,40 (social 31,77 %
// with 1,80 % accident: 754,67), health base 3 104,57 (279,41 and 240,60 off the tax); 2014
// preferential 504,00 (31,90 % with 1,93 %: 160,78, no Labour Fund); 2016 full base 60 % of
// 4 055 = 2 433,00; 2014 health base 75 % of 4 005,98 = 3 004,49.
TEST(WyroczniaPlac, PodstawyWlascicielaZOgloszen) {
  const DraWlasciciela d = draWlasciciela(Osoba::WlascicielPelny, {2015, 5, 1});
  EXPECT_EQ(d.podstawaER, zl(2375, 40));
  EXPECT_EQ(d.spoleczne(), zl(754, 67));
  EXPECT_EQ(d.funduszPracy, zl(58, 20));
  EXPECT_EQ(d.zdrowotna, zl(279, 41));
  EXPECT_EQ(odliczeniaPit5(d).zdrowotna, zl(240, 60));
  const DraWlasciciela p = draWlasciciela(Osoba::WlascicielPreferencyjny, {2014, 3, 1});
  EXPECT_EQ(p.podstawaER, zl(504));
  EXPECT_EQ(p.spoleczne(), zl(160, 78));
  EXPECT_EQ(p.funduszPracy, 0);
  EXPECT_EQ(rok(2016).podstawaWlasciciela, zl(2433));
  EXPECT_EQ(rok(2014).podstawaZdrowotnaWlasciciela, zl(3004, 49));
  EXPECT_EQ(rok(2016).ograniczenie30, zl(121650));
}

}  // namespace
}  // namespace law::payroll
