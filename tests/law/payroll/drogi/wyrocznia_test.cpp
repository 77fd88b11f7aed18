// The oracle itself against figures worked by hand from the acts, so that a road's agreement
// means the act's figure and not the oracle's own mistake.
#include <gtest/gtest.h>

#include <stdexcept>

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

// The kinds of employee of 2015 (minimum wage 1 750, 80 % of it 1 400). Sick pay: the base of
// one month of 1 750 is 1 750 - (170,80 + 26,25 + 42,88) = 1 510,07, a day 80 % / 30 of it
// 40,27, six days 241,62; the salary 1 750 - 6 x 58,33 = 1 400,02, contributions 191,94, health
// base 1 400,02 - 191,94 + 241,62 = 1 449,70 (with the sick pay), health 130,47, deducted
// 112,35; tax base 1 449,70 - 111,25 = 1 338,45, 1 338 x 18 % - 46,33 = 194,51, advance 82,16,
// 82; net 1 400,02 + 241,62 - 191,94 - 130,47 - 82 = 1 237,23;
// the Labour Fund on the month recomputed (1 750): 2,45 % of 1 400,02 = 34,30. In the first year
// of work 1 500 reaches 80 % of the minimum: 36,75 of Labour Fund, none for another employee. A
// man born on 10 March 1955 is 60 on 10 March 2015: on 2 000 both funds due in March (49,00 and
// 2,00), none from April.
TEST(WyroczniaPlac, RodzajePracownikaLiczoneRecznie) {
  Wyplata poprzedni;
  poprzedni.przychod = zl(1750);
  poprzedni.emerytalnaU = zl(170, 80);
  poprzedni.rentowaU = zl(26, 25);
  poprzedni.chorobowa = zl(42, 88);
  EXPECT_EQ(art36_ust1({poprzedni}), zl(1510, 7));
  EXPECT_EQ(art92_kp(zl(1510, 7), 6), zl(241, 62));
  EXPECT_EQ(par12_ust1(zl(1750), 6), zl(1400, 2));

  MiesiacPracownika chory;
  chory.wyplata = {2015, 5, 29};
  chory.osoba = Osoba::PracownikChory;
  chory.brutto = zl(1750);
  chory.dniChoroby = 6;
  chory.podstawaChorobowego = zl(1510, 7);
  const Wyplata c = miesiacPracownika(chory);
  EXPECT_EQ(c.przychod, zl(1400, 2));
  EXPECT_EQ(c.wynagrodzenieChorobowe, zl(241, 62));
  EXPECT_EQ(c.spoleczneUbezpieczonego(), zl(191, 94));
  EXPECT_EQ(c.podstawaZdrowotna, zl(1449, 70));
  EXPECT_EQ(c.zdrowotna, zl(130, 47));
  EXPECT_EQ(c.zdrowotnaOdliczana, zl(112, 35));
  EXPECT_EQ(c.podstawaPodatku, zl(1338, 45));
  EXPECT_EQ(c.zaliczka, zl(82));
  EXPECT_EQ(c.netto, zl(1237, 23));
  EXPECT_EQ(c.funduszPracy, zl(34, 30));

  const struct {
    Osoba osoba;
    Dzien wyplata;
    Grosze brutto, fp, fgsp;
  } fundusze[] = {
      {Osoba::PracownikPierwszyRok, {2015, 5, 29}, zl(1500), zl(36, 75), zl(1, 50)},
      {Osoba::Pracownik, {2015, 5, 29}, zl(1500), 0, zl(1, 50)},
      {Osoba::PracownikPoWieku, {2015, 3, 31}, zl(2000), zl(49), zl(2)},
      {Osoba::PracownikPoWieku, {2015, 4, 30}, zl(2000), 0, 0},
  };
  for (const auto& f : fundusze) {
    MiesiacPracownika m;
    m.wyplata = f.wyplata;
    m.osoba = f.osoba;
    m.brutto = f.brutto;
    m.urodzenia = {1955, 3, 10};
    const Wyplata w = miesiacPracownika(m);
    EXPECT_EQ(w.funduszPracy, f.fp) << nazwa(f.osoba) << " " << f.wyplata.miesiac;
    EXPECT_EQ(w.fgsp, f.fgsp) << nazwa(f.osoba) << " " << f.wyplata.miesiac;
  }
}

// An employee on maternity leave, the base 3 000,00, the salary 3 500,00. April 2015 wholly on
// leave: no pay (a February's 28 days of 3 000,00 leave none either, where 28 thirtieths left
// 200,00), the benefit 30 x 100,00 = 3 000,00 on the 1240 row (19,52 % 585,60, 8 % 240,00, the
// budget's), no costs, the tax 18 % of 3 000 = 540,00 - 46,33 = 493,67, 494, nothing for health,
// 2 506,00 paid. March 2015 from the 16th at 80 %: the pay 3 500,00 - 16 x 116,67 = 1 633,28, its
// contributions 159,41 + 24,50 + 40,02 = 223,93, health 9 % of 1 409,35 = 126,84 (7,75 %
// 109,22), the benefit 16 x 80,00 = 1 280,00 (249,86 and 102,40 on its row), the base 1 409,35 -
// 111,25 + 1 280,00 = 2 578,10, 2 578: 464,04 - 46,33 = 417,71 - 109,22 = 308,49, 308; paid
// 1 633,28 + 1 280,00 - 223,93 - 126,84 - 308 = 2 254,51; the Labour Fund of the salary in full.
TEST(WyroczniaPlac, MacierzynskiLiczonyRecznie) {
  EXPECT_EQ(art80_kp(zl(3000), 28, 28), 0);
  EXPECT_EQ(par12_ust1(zl(3000), 28), zl(200));
  EXPECT_EQ(art31_ust1(zl(2000), 80, 31), zl(1653, 23));

  MiesiacPracownika kwiecien;
  kwiecien.wyplata = {2015, 4, 30};
  kwiecien.osoba = Osoba::PracownicaNaMacierzynskim;
  kwiecien.brutto = zl(3500);
  kwiecien.dniMacierzynskiego = 30;
  kwiecien.podstawaMacierzynskiego = zl(3000);
  const Wyplata k = miesiacPracownika(kwiecien);
  EXPECT_EQ(k.przychod, 0);
  EXPECT_EQ(k.spoleczneUbezpieczonego(), 0);
  EXPECT_EQ(k.zasilekMacierzynski, zl(3000));
  EXPECT_EQ(k.podstawaERZasilku, zl(3000));
  EXPECT_EQ(k.emerytalnaBudzet, zl(585, 60));
  EXPECT_EQ(k.rentowaBudzet, zl(240));
  EXPECT_EQ(k.koszty, 0);
  EXPECT_EQ(k.podstawaPodatku, zl(3000));
  EXPECT_EQ(k.zdrowotna, 0);
  EXPECT_EQ(k.zaliczka, zl(494));
  EXPECT_EQ(k.netto, zl(2506));
  EXPECT_EQ(k.kosztPracodawcy, 0);
  const PolaRca r = rcaZasilkuMacierzynskiego(k);
  EXPECT_EQ(r.b4, zl(3000));
  EXPECT_EQ(r.b15, zl(585, 60));
  EXPECT_EQ(r.b16, zl(240));
  EXPECT_EQ(r.b7 + r.b8 + r.b9 + r.b11 + r.b12 + r.b14 + r.c1 + r.c4, 0);

  MiesiacPracownika marzec = kwiecien;
  marzec.wyplata = {2015, 3, 31};
  marzec.dniMacierzynskiego = 16;
  marzec.procentMacierzynskiego = 80;
  const Wyplata m = miesiacPracownika(marzec);
  EXPECT_EQ(m.przychod, zl(1633, 28));
  EXPECT_EQ(m.spoleczneUbezpieczonego(), zl(223, 93));
  EXPECT_EQ(m.podstawaZdrowotna, zl(1409, 35));
  EXPECT_EQ(m.zdrowotna, zl(126, 84));
  EXPECT_EQ(m.zdrowotnaOdliczana, zl(109, 22));
  EXPECT_EQ(m.zasilekMacierzynski, zl(1280));
  EXPECT_EQ(m.emerytalnaBudzet, zl(249, 86));
  EXPECT_EQ(m.rentowaBudzet, zl(102, 40));
  EXPECT_EQ(m.koszty, zl(111, 25));
  EXPECT_EQ(m.podstawaPodatku, zl(2578, 10));
  EXPECT_EQ(m.zaliczka, zl(308));
  EXPECT_EQ(m.netto, zl(2254, 51));
  EXPECT_EQ(m.funduszPracy, zl(40, 2));
}

// The scale of 2015 on a year's base: 40 084 zł, 18 % = 7 215,12 less 556,02 = 6 659,10; 100 000
// zł, 14 839,02 + 32 % of 14 472 = 4 631,04, 19 470,06. The PIT-40 of a year of 48 000 zł,
// costs 1 335, contributions 6 580,80, health 3 209,99, advances 3 500: base 40 084, tax
// 6 659,10, due 6 659,10 - 3 209,99 = 3 449,11, 3 449, overpaid 51.
TEST(WyroczniaPlac, Pit40LiczonyRecznie) {
  EXPECT_EQ(art27_ust1(zl(40084)), zl(6659, 10));
  EXPECT_EQ(art27_ust1(zl(100000)), zl(19470, 6));
  EXPECT_EQ(art27_ust1(zl(3000)), 0);
  PolaPit r;
  r.przychodPraca = zl(48000);
  r.kosztyPraca = zl(1335);
  r.spoleczne = zl(6580, 80);
  r.zdrowotna = zl(3209, 99);
  r.zaliczkaPraca = zl(3500);
  const Pit40 p = art37_pit40(r);
  EXPECT_EQ(p.podstawa, zl(40084));
  EXPECT_EQ(p.podatek, zl(6659, 10));
  EXPECT_EQ(p.zdrowotna, zl(3209, 99));
  EXPECT_EQ(p.nalezny, zl(3449));
  EXPECT_EQ(p.doZaplaty, 0);
  EXPECT_EQ(p.nadplata, zl(51));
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

// A board member's fees (art. 13 pkt 7), no contributions: costs 111,25 (art. 22 ust. 9 pkt 5),
// 18 % of the income in whole złote (art. 41 ust. 1), the advance in whole złote. 200,01: income
// 88,76, base 89, 16,02, advance 16; 1 111,75: 1 000,50 is 1 001 (half up), 180,18, 180;
// 1 136,25: 1 025, 184,50 is 185 (half up); 30 000: 29 888,75 is 29 889, 5 380,02, 5 380.
// Insured for health only from 2017, which the oracle does not serve.
TEST(WyroczniaPlac, CzlonekZarzaduLiczonyRecznie) {
  struct Przypadek {
    Dzien dzien;
    Grosze kwota, podstawa, podatek, zaliczka, netto;
  };
  const Przypadek przypadki[] = {
      {{2014, 3, 10}, zl(200, 1), zl(88, 76), zl(16, 2), zl(16), zl(184, 1)},
      {{2015, 6, 30}, zl(1111, 75), zl(1000, 50), zl(180, 18), zl(180), zl(931, 75)},
      {{2015, 12, 1}, zl(1136, 25), zl(1025), zl(184, 50), zl(185), zl(951, 25)},
      {{2016, 12, 31}, zl(30000), zl(29888, 75), zl(5380, 2), zl(5380), zl(24620)},
  };
  for (const Przypadek& p : przypadki) {
    const Wyplata w = czlonekZarzadu({p.dzien, p.kwota});
    EXPECT_EQ(w.przychod, p.kwota);
    EXPECT_EQ(w.koszty, zl(111, 25));
    EXPECT_EQ(w.podstawaPodatku, p.podstawa);
    EXPECT_EQ(w.podatek, p.podatek);
    EXPECT_EQ(w.zaliczka, p.zaliczka);
    EXPECT_EQ(w.netto, p.netto);
    EXPECT_EQ(w.kosztPracodawcy, p.kwota);
    EXPECT_EQ(w.podstawaER + w.podstawaZdrowotna + w.spoleczneUbezpieczonego() + w.wypadkowa +
                  w.emerytalnaP + w.rentowaP + w.funduszPracy + w.fgsp + w.zdrowotna,
              0);
    PolaPit pit;
    dopisz(pit, w);
    EXPECT_EQ(pit.przychodDzialalnosc, p.kwota);
    EXPECT_EQ(pit.pit4rDzialalnosc, p.zaliczka);
    EXPECT_EQ(pit.przychodPraca + pit.pit4rPraca + pit.pit8arRyczalt, 0);
  }
  EXPECT_EQ(art22_ust9_pkt5(zl(100)), zl(100));
  EXPECT_FALSE(art66_ust1_zarzad({2016, 12, 31}));
  EXPECT_TRUE(art66_ust1_zarzad({2017, 1, 1}));
  EXPECT_THROW(czlonekZarzadu({{2017, 1, 31}, zl(3000)}), std::out_of_range);
}

// The working time of a full-timer in a month (art. 130 § 1 and 2 KP), worked by hand from the
// calendar: January 2015 has 22 weekdays, 1 and 6 January among them (160 hours); May 2015 21,
// less 1 May (160); August 2015 21 and 15 August on a Saturday, which reduces it too (160);
// December 2016 22, 25 December a Sunday that does not, 26 December a Monday (168); and the
// Labour Fund of 84 of 168 hours at 12,50 zł: 2 100 zł recomputed, 2,45 % of 1 050 zł.
TEST(WyroczniaPlac, CzasPracyGodzinowegoLiczonyRecznie) {
  EXPECT_EQ(art130_kp(2015, 1), 160);
  EXPECT_EQ(art130_kp(2015, 5), 160);
  EXPECT_EQ(art130_kp(2015, 8), 160);
  EXPECT_EQ(art130_kp(2016, 12), 168);
  EXPECT_EQ(art104_ust1(zl(1050), zl(12, 50) * 168, rok(2015).minimalna), zl(25, 73));
  EXPECT_EQ(art104_ust1(zl(1050), zl(1050), rok(2015).minimalna), 0);
}

}  // namespace
}  // namespace law::payroll
