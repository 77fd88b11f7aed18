#include "contracts/obliczanie_rachunku.h"

#include <gtest/gtest.h>

#include <functional>

namespace obliczanie_rachunku_test {

using core::Currency;
using core::Date;
using namespace umowy;

namespace {

Currency zl(const char* tekst) {
  return Currency::parse(tekst);
}

// A contract of mandate of 2000,00 paid in 2012 with the rates of that year: insured for
// pension, disability and accident, not for sickness.
struct Przyklad {
  Rachunek r;
  DaneDoRachunku d;
  Przyklad() {
    r.rodzaj = "UZ";
    r.kwotaBruto = zl("2000");
    r.kwoty.ustaw("Lista007M4", zl("2000"));
    r.dataRachun = Date::fromYmd(2012, 5, 10);
    r.dataWypla = Date::fromYmd(2012, 5, 17);
    d.rok.ogranicz30 = zl("105780");
    d.rok.umKosztyUZ = 20;
    d.rok.umKosztyUA = 50;
    d.rok.umPodatek = 18;
    d.rok.prKosztyNo = zl("111,25");
    d.rok.prKosztyPo = zl("139,06");
    d.rok.prUlga = zl("46,33");
    d.skala = {9.76, 1.50, 2.45, 9.76, 6.50, 1.93, 2.45, 0.10, 9, 7.75};
    d.kwotaMinimalna = zl("1500");
    d.biorca.emerytalne = d.biorca.rentowe = d.biorca.wypadkowe = "X";
    d.biorca.chorobowe = "_";
    d.biorca.kosztyPrzy = "_";
  }
  Currency operator[](const char* pole) const { return r.kwoty[pole]; }
  Przyklad& oblicz() {
    komunikaty = obliczRachunek(r, d);
    return *this;
  }
  std::vector<std::string> komunikaty;
};

TEST(ObliczRachunek, PrzykladUmowyZleceniaDoGrosza) {
  Przyklad p;
  p.oblicz();
  const std::pair<const char*, const char*> oczekiwane[] = {
      {"Lista012M4", "2000"},    {"PodSkEmRen", "2000"},   {"Ubezp001M4", "195,20"},
      {"Ubezp002M4", "30"},      {"Ubezp003M4", "0"},      {"PlatEmeryt", "195,20"},
      {"PlatRentow", "130"},     {"PlatWypadk", "38,60"},  {"PlatFunPra", "49"},
      {"PlatFunGSP", "2"},       {"UbezpZus51", "589"},    {"UbezpZus53", "51"},
      {"Rozne002M4", "1774,80"}, {"Rozne007M4", "159,73"}, {"PracZdrZus", "159,73"},
      {"PracZdrowo", "137,55"},  {"LpKoszty", "354,96"},   {"LpPodstawa", "1419,84"},
      {"LpPodatek", "255,60"},   {"LpRoznica", "22,18"},   {"Rozne008M4", "118"},
      {"Wypla001M4", "1497,07"}, {"Wypla002M4", "0"},      {"Pracodawca", "2414,80"}};
  for (const auto& [pole, kwota] : oczekiwane) EXPECT_EQ(p[pole], zl(kwota)) << pole;
  EXPECT_TRUE(p.komunikaty.empty());
}

// The flat 18 % of art. 30 ust. 1 pkt 5a at its limit: 200,00 zł, no costs, 36 zł.
TEST(ObliczRachunek, UmowaRyczaltowaTylkoPodatek) {
  Przyklad p;
  p.r.rodzaj = "UB";
  p.r.kwotaBruto = zl("200");
  p.r.kwoty = {};
  p.r.kwoty.ustaw("Rozne005M4", zl("200"));
  p.r.czySpolecz = p.r.czyZdrowot = "N";
  p.r.stawkaRyczaltu = 18;
  p.oblicz();
  EXPECT_EQ(p["LpKoszty"], Currency());
  EXPECT_EQ(p["LpPodstawa"], zl("200"));
  EXPECT_EQ(p["LpPodatek"], zl("36"));
  EXPECT_EQ(p["Rozne008M4"], zl("36"));
  EXPECT_EQ(p["Rozne007M4"], Currency());
  EXPECT_EQ(p["Wypla001M4"], zl("164"));
  EXPECT_EQ(p["Pracodawca"], zl("200"));
  EXPECT_EQ(p.r.stawkaRyczaltu, 18);
  EXPECT_TRUE(p.komunikaty.empty());
}

// Art. 30 ust. 1 pkt 5a taxes flat only a contract of at most 200 zł; above it the flat-rate
// bill of an outside contractor (uninsured, a student) is taxed by the scale as a contract for
// specific work, its rate 0 sends it to the PIT-4R and PIT-11, and the user is told. Worked by
// hand: 250,00 zł, costs 20 % = 50,00, base 200, 18 % = 36, payout 214,00; 200,01 zł, costs
// 40,00 (40,002), base 160,01, tax 28,80, advance 29, payout 171,01. The amount judged is the
// contract's, the bill's gross without one. A non-resident's flat 20 % (art. 29 ust. 1) has no
// such limit: 250,00 zł, 50 zł, payout 200,00.
TEST(ObliczRachunek, RyczaltowyPonad200ZlWedlugSkali) {
  const struct {
    const char *opis, *rodzaj, *kwotaUmowy, *kwota;
    int stawka;
    const char *koszty, *podstawa, *podatek, *zaliczka, *wyplata;
    int stawkaPo;
  } przypadki[] = {
      {"250 zł", "UB", "250", "250", 18, "50", "200", "36", "36", "214", 0},
      {"200,01 zł", "UC", "200,01", "200,01", 18, "40", "160,01", "28,80", "29", "171,01", 0},
      {"rachunek 250 zł bez kwoty umowy", "R6", "0", "250", 18, "50", "200", "36", "36", "214", 0},
      {"rachunek 150 zł do umowy na 1 000 zł", "R7", "1000", "150", 18, "30", "120", "21,60", "22",
       "128", 0},
      {"200 zł", "UB", "200", "200", 18, "0", "200", "36", "36", "164", 18},
      {"nierezydent 20 %", "UB", "250", "250", 20, "0", "250", "50", "50", "200", 20},
  };
  for (const auto& c : przypadki) {
    SCOPED_TRACE(c.opis);
    Przyklad p;
    p.r.rodzaj = c.rodzaj;
    p.r.kwotaUmowy = zl(c.kwotaUmowy);
    p.r.kwotaBruto = zl(c.kwota);
    p.r.kwoty = {};
    p.r.kwoty.ustaw("Rozne005M4", zl(c.kwota));
    p.r.czySpolecz = p.r.czyZdrowot = "N";
    p.r.stawkaRyczaltu = c.stawka;
    p.oblicz();
    EXPECT_EQ(p["LpKoszty"], zl(c.koszty));
    EXPECT_EQ(p["LpPodstawa"], zl(c.podstawa));
    EXPECT_EQ(p["LpPodatek"], zl(c.podatek));
    EXPECT_EQ(p["Rozne008M4"], zl(c.zaliczka));
    EXPECT_EQ(p["Wypla001M4"], zl(c.wyplata));
    EXPECT_EQ(p.r.stawkaRyczaltu, c.stawkaPo);
    if (c.stawkaPo == 0) {
      ASSERT_EQ(p.komunikaty.size(), 1u);
      EXPECT_EQ(p.komunikaty[0], kRyczaltPonad200);
    } else {
      EXPECT_TRUE(p.komunikaty.empty());
    }
  }
}

// Each case changes the example and checks the fields it is about.
struct Przypadek {
  const char* nazwa;
  std::function<void(Przyklad&)> zmiana;
  std::vector<std::pair<const char*, const char*>> oczekiwane;
  std::size_t komunikatow = 0;
};

// Each case computed on the example bill; its amounts (and, when asked, its message count).
void sprawdz(const std::vector<Przypadek>& przypadki, bool zKomunikatami) {
  for (const Przypadek& c : przypadki) {
    Przyklad p;
    c.zmiana(p);
    p.oblicz();
    for (const auto& [pole, kwota] : c.oczekiwane)
      EXPECT_EQ(p[pole], zl(kwota)) << c.nazwa << ": " << pole << " = " << p[pole].toString();
    if (zKomunikatami) {
      EXPECT_EQ(p.komunikaty.size(), c.komunikatow) << c.nazwa;
    }
  }
}

TEST(ObliczRachunek, PrzypadkiBrzegowe) {
  const std::vector<Przypadek> przypadki = {
      {"limit prawie wyczerpany: podstawa to reszta",
       [](Przyklad& p) { p.d.wykorzystanaPodstawa = zl("105000"); },
       {{"PodSkEmRen", "780"}, {"Ubezp001M4", "76,13"}, {"PlatWypadk", "38,60"}}},
      {"reszta limitu równa brutto",
       [](Przyklad& p) { p.d.wykorzystanaPodstawa = zl("103780"); },
       {{"PodSkEmRen", "2000"}}},
      {"limit wyczerpany: emerytalne, rentowe i fundusze 0, reszta od całego brutto",
       [](Przyklad& p) {
         p.d.wykorzystanaPodstawa = zl("105780");
         p.d.biorca.chorobowe = "X";
       },
       {{"PodSkEmRen", "0"},
        {"Ubezp001M4", "0"},
        {"PlatRentow", "0"},
        {"Ubezp003M4", "49"},
        {"PlatWypadk", "38,60"},
        {"PlatFunPra", "0"},
        {"Rozne002M4", "1951"}}},
      {"bez tytułu emerytalnego: ani część zleceniobiorcy, ani płatnika",
       [](Przyklad& p) { p.d.biorca.emerytalne = ""; },
       {{"Ubezp001M4", "0"}, {"PlatEmeryt", "0"}, {"Ubezp002M4", "30"}}},
      {"własne stawki: wszystkie składki bez względu na tytuły",
       [](Przyklad& p) {
         p.d.biorca.inneSklZus = "X";
         p.d.biorca.emerytalne = p.d.biorca.wypadkowe = "";
         p.d.biorca.wlasneStawki = {10, 1, 2, 10, 5, 1, 2, 0, 9, 7.75};
       },
       {{"Ubezp001M4", "200"},
        {"Ubezp003M4", "40"},
        {"PlatWypadk", "20"},
        {"PlatFunPra", "40"},
        {"PlatFunGSP", "0"},
        {"Rozne002M4", "1740"}}},
      {"poniżej płacy minimalnej bez Funduszu Pracy",
       [](Przyklad& p) { p.d.kwotaMinimalna = zl("2000,01"); },
       {{"PlatFunPra", "0"}}},
      // 2 000,00 and the month's other bills of 0,01 reach the minimum of 2 000,01: 2,45 % of
      // 2 000,00 is 49,00.
      {"poniżej płacy minimalnej, z innymi rachunkami miesiąca: Fundusz Pracy",
       [](Przyklad& p) {
         p.d.kwotaMinimalna = zl("2000,01");
         p.d.podstawaMiesiaca = zl("0,01");
       },
       {{"PlatFunPra", "49"}}},
      {"poniżej płacy minimalnej z Czy_FPracy T",
       [](Przyklad& p) {
         p.d.kwotaMinimalna = zl("2000,01");
         p.d.biorca.czyFPracy = " T ";
       },
       {{"PlatFunPra", "49"}}},
      {"zwolnienie z FP od dnia wypłaty",
       [](Przyklad& p) { p.d.biorca.fpOdKiedy = Date::fromYmd(2012, 5, 17); },
       {{"PlatFunPra", "0"}, {"PlatFunGSP", "2"}}},
      {"zwolnienie z FGŚP w okresie",
       [](Przyklad& p) {
         p.d.biorca.fgOdKiedy = Date::fromYmd(2012, 1, 1);
         p.d.biorca.fgDoKiedy = Date::fromYmd(2012, 5, 17);
       },
       {{"PlatFunGSP", "0"}, {"UbezpZus53", "49"}}},
      {"okres zwolnienia po wypłacie",
       [](Przyklad& p) { p.d.biorca.fpOdKiedy = Date::fromYmd(2012, 5, 18); },
       {{"PlatFunPra", "49"}}},
      {"koniec okresu przed początkiem: fundusz zostaje, komunikat",
       [](Przyklad& p) {
         p.d.biorca.fpOdKiedy = Date::fromYmd(2012, 5, 1);
         p.d.biorca.fpDoKiedy = Date::fromYmd(2012, 4, 1);
       },
       {{"PlatFunPra", "49"}},
       1},
      {"przed 2009-07-01 okresy zwolnień nie działają",
       [](Przyklad& p) {
         p.r.dataWypla = Date::fromYmd(2009, 6, 30);
         p.d.biorca.fpOdKiedy = Date::fromYmd(2009, 1, 1);
       },
       {{"PlatFunPra", "49"}}},
      {"bez daty wypłaty decyduje data rachunku",
       [](Przyklad& p) {
         p.r.dataWypla = {};
         p.r.dataRachun = Date::fromYmd(2009, 7, 1);
         p.d.biorca.fpOdKiedy = Date::fromYmd(2009, 7, 1);
       },
       {{"PlatFunPra", "0"}}},
      {"wypłata przed 2006: zaliczka do dziesiątek groszy",
       [](Przyklad& p) { p.r.dataWypla = Date::fromYmd(2005, 12, 30); },
       {{"Rozne008M4", "118,10"}}},
      {"bez zdrowotnej: koszty tylko od Rozne005M4",
       [](Przyklad& p) {
         p.r.czyZdrowot = "N";
         p.r.kwoty.ustaw("Rozne005M4", zl("100"));
       },
       {{"Rozne002M4", "0"},
        {"Rozne007M4", "0"},
        {"PracZdrowo", "0"},
        {"LpKoszty", "20"},
        {"LpPodstawa", "80"}}},
      {"bez podatku przy składkach: koszty, podatek, zaliczka 0",
       [](Przyklad& p) { p.r.czyPodatek = "N"; },
       {{"LpKoszty", "0"},
        {"LpPodatek", "0"},
        {"Rozne008M4", "0"},
        {"LpRoznica", "0"},
        {"Rozne007M4", "159,73"},
        {"Wypla001M4", "1615,07"}}},
      {"podatek równy odliczanej zdrowotnej",
       [](Przyklad& p) {
         p.d.rok.umPodatek = 18;
         p.d.skala.pracZdrowo = 18 * 1420.0 / 1774.80;
       },
       {{"PracZdrowo", "255,60"}, {"Rozne008M4", "0"}, {"Rozne007M4", "159,73"}}},
      {"podatek niższy od odliczanej: zdrowotna równa podatkowi",
       [](Przyklad& p) { p.d.rok.umPodatek = 5; },
       {{"LpPodatek", "71"},
        {"PracZdrowo", "71"},
        {"Rozne007M4", "71"},
        {"PracZdrZus", "159,73"},
        {"Rozne008M4", "0"},
        {"LpRoznica", "0"}}},
      {"KosztyPrzy 0 znosi koszty procentowe",
       [](Przyklad& p) { p.d.biorca.kosztyPrzy = "0"; },
       {{"LpKoszty", "0"}}},
      {"koszty umowy o dzieło 50%",
       [](Przyklad& p) { p.r.rodzaj = "R3"; },
       {{"LpKoszty", "887,40"}}},
      {"koszty stałe pracownicze",
       [](Przyklad& p) { p.r.rodzaj = "UM"; },
       {{"LpKoszty", "111,25"}}},
      // Outwork is a revenue of art. 12 ust. 1 and takes the employment's monthly costs of
      // art. 22 ust. 2 pkt 1, not the 20 % of art. 22 ust. 9 pkt 4: 1 774,80 less 111,25 is
      // 1 663,55, 1 664 for the tax; 18 % = 299,52, no reduction without the statement, less
      // the health deduction 137,55: 161,97, 162.
      {"praca nakładcza: koszty pracownicze, nie 20 %",
       [](Przyklad& p) { p.r.rodzaj = "UN"; },
       {{"LpKoszty", "111,25"},
        {"LpPodstawa", "1663,55"},
        {"LpUlga", "0"},
        {"LpPodatek", "299,52"},
        {"Rozne008M4", "162"}}},
      {"jak praca: koszty podwyższone i podwójna ulga",
       [](Przyklad& p) {
         p.r.rodzaj = "UN";
         p.d.biorca.kosztyPrzy = "X";
         p.d.biorca.ulgaTakNie = "2";
       },
       {{"LpKoszty", "139,06"}, {"LpUlga", "92,66"}, {"LpPodatek", "201,82"}}},
      {"talony poza ZUS bez zdrowotnej: dodane do kosztów, podstawy i wypłaty",
       [](Przyklad& p) {
         p.r.czySpolecz = p.r.czyZdrowot = "N";
         p.r.kwoty.ustaw("Lista011M4", zl("100"));
       },
       {{"Lista012M4", "2100"},
        {"Ubezp001M4", "195,20"},
        {"Rozne002M4", "0"},
        {"LpKoszty", "20"},
        {"LpPodstawa", "80"},
        {"Wypla001M4", "86"}}},
      {"talony poza ZUS przy zdrowotnej liczone raz",
       [](Przyklad& p) {
         p.r.czySpolecz = "N";
         p.r.kwoty.ustaw("Lista011M4", zl("100"));
       },
       {{"Lista012M4", "2100"},
        {"Ubezp001M4", "195,20"},
        {"Rozne002M4", "1874,80"},
        {"LpKoszty", "374,96"},
        {"LpPodstawa", "1499,84"},
        {"Rozne007M4", "168,73"}}},
      {"talony nie wypłacane bezpośrednio",
       [](Przyklad& p) {
         p.r.kwoty.ustaw("Lista011M4", zl("100"));
         p.d.platnik.lista011M5 = "T";
       },
       {{"Lista012M4", "2100"}, {"Pracodawca", "2535,54"}}},
      {"potrącenia i dodatki do wypłaty",
       [](Przyklad& p) {
         p.r.kwoty.ustaw("Potro001M4", zl("10"));
         p.r.kwoty.ustaw("Potro002M4", zl("5"));
         p.d.platnik.potracenia[1] = "T";
         p.r.kwoty.ustaw("Rozne012M4", zl("3"));
       },
       {{"Wypla001M4", "1495,07"}}},
  };
  sprawdz(przypadki, true);
}

// A negative bill (a bill turned round by "( -1 )" and computed again) returns the tax of the
// bill it cancels: the tax on the negative base without relief, and the health deduction and
// advance turned round. Contributions and the payout follow the negative amounts.
TEST(ObliczRachunek, UjemnyRachunekZwracaZaliczke) {
  const std::vector<Przypadek> przypadki = {
      // The example turned round: base -1 419,84, -1 420 x 18 % = -255,60; 255,60 - 137,55.
      {"zlecenie -2000",
       [](Przyklad& p) { p.r.kwoty.ustaw("Lista007M4", zl("-2000")); },
       {{"Ubezp001M4", "-195,20"},
        {"LpKoszty", "-354,96"},
        {"LpPodstawa", "-1419,84"},
        {"LpPodatek", "-255,60"},
        {"Rozne007M4", "-159,73"},
        {"PracZdrowo", "-137,55"},
        {"LpRoznica", "-22,18"},
        {"Rozne008M4", "-118"},
        {"Wypla001M4", "-1497,07"}}},
      // Health base -1 331,10, costs -266,22, base -1 064,88: -1 065 x 18 % = -191,70;
      // 191,70 - 103,16 = 88,54.
      {"zlecenie -1500",
       [](Przyklad& p) { p.r.kwoty.ustaw("Lista007M4", zl("-1500")); },
       {{"Rozne002M4", "-1331,10"},
        {"LpKoszty", "-266,22"},
        {"LpPodstawa", "-1064,88"},
        {"LpPodatek", "-191,70"},
        {"Rozne007M4", "-119,80"},
        {"PracZdrowo", "-103,16"},
        {"LpRoznica", "-16,64"},
        {"Rozne008M4", "-89"},
        {"Wypla001M4", "-1122,30"}}},
      // Fixed costs and the relief of a bill taxed as employment: none on a negative bill.
      // -1 775 x 18 % = -319,50; 319,50 - 137,55 = 181,95.
      {"jak umowa o pracę -2000",
       [](Przyklad& p) {
         p.r.rodzaj = "UN";
         p.r.kwoty.ustaw("Lista007M4", zl("-2000"));
         p.d.biorca.ulgaTakNie = "X";
       },
       {{"LpKoszty", "0"},
        {"LpPodstawa", "-1774,80"},
        {"LpPodatek", "-319,50"},
        {"Rozne007M4", "-159,73"},
        {"PracZdrowo", "-137,55"},
        {"LpRoznica", "-22,18"},
        {"Rozne008M4", "-182"},
        {"Wypla001M4", "-1433,07"}}},
      {"ryczałt -200",
       [](Przyklad& p) {
         p.r.rodzaj = "UB";
         p.r.kwotaBruto = zl("-200");
         p.r.kwoty = {};
         p.r.kwoty.ustaw("Rozne005M4", zl("-200"));
         p.r.czySpolecz = p.r.czyZdrowot = "N";
         p.r.stawkaRyczaltu = 18;
       },
       {{"LpPodstawa", "-200"},
        {"LpPodatek", "-36"},
        {"Rozne008M4", "-36"},
        {"Wypla001M4", "-164"}}},
  };
  sprawdz(przypadki, false);
}

// The Labour Fund and FGŚP stop with the pension and disability base at the yearly cap.
TEST(ObliczRachunek, FunduszeNaPodstawieEmerytalnej) {
  const struct {
    const char* wykorzystana;
    const char* podstawa;
    const char* fp;
    const char* fgsp;
    const char* pracodawca;
  } przypadki[] = {
      {"0", "2000", "49", "2", "2414,80"},
      // 780 left: 2,45 % and 0,10 % of it; the employer's pension and disability part too.
      {"105000", "780", "19,11", "0,78", "2185,32"},
      {"105780", "0", "0", "0", "2038,60"},
  };
  for (const auto& c : przypadki) {
    SCOPED_TRACE(c.wykorzystana);
    Przyklad p;
    p.d.wykorzystanaPodstawa = zl(c.wykorzystana);
    p.oblicz();
    EXPECT_EQ(p["PodSkEmRen"], zl(c.podstawa));
    EXPECT_EQ(p["PlatFunPra"], zl(c.fp));
    EXPECT_EQ(p["PlatFunGSP"], zl(c.fgsp));
    EXPECT_EQ(p["UbezpZus53"], zl(c.fp) + zl(c.fgsp));
    EXPECT_EQ(p["Pracodawca"], zl(c.pracodawca));
  }
}

// The bills before one paid on 17-05-2012 standing at record 4 of the 2012 table: those paid
// earlier in the year, and those paid the same day that stand before it (last year's table
// first, then the record number); a bill not yet stored stands after all of them.
TEST(ObliczRachunek, PodstawaWykorzystanaWRoku) {
  const std::vector<WczesniejszyRachunek> rachunki = {
      {7, Date::fromYmd(2012, 1, 31), zl("1000"), "", {}, {2012, 1}},    // counted
      {7, Date::fromYmd(2011, 12, 31), zl("500"), "", {}, {2011, 9}},    // last year
      {8, Date::fromYmd(2012, 2, 1), zl("300"), "", {}, {2012, 2}},      // another person
      {7, Date::fromYmd(2012, 5, 17), zl("200"), "", {}, {2012, 3}},     // same day, before
      {7, Date::fromYmd(2012, 5, 17), zl("40"), "", {}, {2011, 12}},     // same day, last table
      {7, Date::fromYmd(2012, 5, 17), zl("70"), "", {}, {2012, 6}},      // same day, after
      {7, Date::fromYmd(2012, 5, 18), zl("80"), "", {}, {2012, 2}},      // paid later
      {7, Date::fromYmd(2012, 4, 30), zl("250,50"), "", {}, {2012, 8}},  // counted
      {7, {}, zl("999"), "", {}, {2012, 1}},                             // never paid
  };
  // 1 000 + 200 + 40 + 250,50.
  EXPECT_EQ(wykorzystanaPodstawaRoku(rachunki, 7, Date::fromYmd(2012, 5, 17), {2012, 4}),
            zl("1490,50"));
  // A new bill of that day also counts the one at record 6: 1 490,50 + 70.
  EXPECT_EQ(wykorzystanaPodstawaRoku(rachunki, 7, Date::fromYmd(2012, 5, 17), kRachunekNowy),
            zl("1560,50"));
}

// The 50 % costs of authors' rights come to at most 42 764 zł in a tax year from 2013 (half of
// 85 528), counting the costs the payer gave the contractor on earlier bills of the year. The
// example bill as a specific-work bill of authors' rights paid in 2015: health base 1 774,80,
// deductible health 137,55, costs 50 % = 887,40 without the limit.
TEST(ObliczRachunek, KosztyAutorskieWRocznymLimicie) {
  const struct {
    const char* opis;
    const char* rodzaj;
    int rok;
    const char* wczesniejsze;
    const char* brutto;
    const char* koszty;
    const char* podstawa;
    const char* podatek;
    const char* zaliczka;
  } przypadki[] = {
      // 887 x 18 % = 159,66; 159,66 - 137,55 = 22,11.
      {"bez wcześniejszych kosztów", "R3", 2015, "0", "2000", "887,40", "887,40", "159,66", "22"},
      // 764 left: 1 010,80 taxed, 1 011 x 18 % = 181,98; 181,98 - 137,55 = 44,43.
      {"reszta limitu", "R3", 2015, "42000", "2000", "764", "1010,80", "181,98", "44"},
      // 1 775 x 18 % = 319,50; 319,50 - 137,55 = 181,95.
      {"limit wyczerpany", "UA", 2015, "42764", "2000", "0", "1774,80", "319,50", "182"},
      {"limit przekroczony wcześniej", "R3", 2015, "50000", "2000", "0", "1774,80", "319,50",
       "182"},
      {"przed 2013 bez limitu", "R3", 2012, "42764", "2000", "887,40", "887,40", "159,66", "22"},
      {"zlecenie 20 % bez limitu", "R1", 2015, "42764", "2000", "354,96", "1419,84", "255,60",
       "118"},
      // A correction gives its costs back, whatever was used.
      {"rachunek ujemny", "R3", 2015, "42764", "-2000", "-887,40", "-887,40", "-159,66", "-22"},
  };
  for (const auto& c : przypadki) {
    SCOPED_TRACE(c.opis);
    Przyklad p;
    p.r.rodzaj = c.rodzaj;
    p.r.kwoty.ustaw("Lista007M4", zl(c.brutto));
    p.r.dataRachun = Date::fromYmd(c.rok, 5, 10);
    p.r.dataWypla = Date::fromYmd(c.rok, 5, 17);
    if (c.rok >= 2013) p.d.rok.limitKosztowAutorskich = zl("42764");
    p.d.wykorzystaneKosztyAutorskie = zl(c.wczesniejsze);
    p.oblicz();
    EXPECT_EQ(p["LpKoszty"], zl(c.koszty));
    EXPECT_EQ(p["LpPodstawa"], zl(c.podstawa));
    EXPECT_EQ(p["LpPodatek"], zl(c.podatek));
    EXPECT_EQ(p["Rozne008M4"], zl(c.zaliczka));
  }
}

TEST(ObliczRachunek, KosztyAutorskieWykorzystaneWRoku) {
  const std::vector<WczesniejszyRachunek> rachunki = {
      {7, Date::fromYmd(2015, 1, 31), {}, "R3", zl("1000"), {2015, 1}},    // counted
      {7, Date::fromYmd(2015, 2, 28), {}, "UA", zl("250,50"), {2015, 2}},  // counted
      {7, Date::fromYmd(2015, 3, 31), {}, "R1", zl("400"), {2015, 3}},     // 20 % costs
      {7, Date::fromYmd(2014, 12, 31), {}, "R3", zl("500"), {2014, 4}},    // last year
      {8, Date::fromYmd(2015, 2, 1), {}, "R3", zl("300"), {2015, 5}},      // another person
      {7, Date::fromYmd(2015, 5, 17), {}, "R3", zl("200"), {2015, 6}},     // same day, before
      {7, Date::fromYmd(2015, 5, 17), {}, "R3", zl("90"), {2015, 9}},      // same day, after
      {7, Date::fromYmd(2015, 4, 30), {}, "R3", zl("-100"), {2015, 7}},    // a correction
  };
  // 1 000 + 250,50 + 200 - 100.
  EXPECT_EQ(wykorzystaneKosztyAutorskieRoku(rachunki, 7, Date::fromYmd(2015, 5, 17), {2015, 8}),
            zl("1350,50"));
}

// A contract of mandate or for specific work (art. 13 pkt 8 of the PIT act) stating at most
// 200 zł with someone who is not the payer's employee is taxed flat at 18 % by the act (art. 30
// ust. 1 pkt 5a): a bill of it computed on the scale says so and proposes the flat kind; the
// computation itself is the user's kind's. Authors' rights (art. 18) are not among the points
// the article names.
TEST(ObliczRachunek, ZlecenieDo200ZlMowiORyczalcie) {
  const struct {
    const char* opis;
    const char* rodzaj;
    const char* kwotaUmowy;
    const char* widocznyLP;
    const char* czyPodatek;
    bool komunikat;
  } przypadki[] = {
      {"zlecenie 200 zł", "UZ", "200", "_", "T", true},
      {"rachunek do zlecenia 150 zł", "R1", "150", "", "T", true},
      {"zlecenie 200,01 zł", "UZ", "200,01", "_", "T", false},
      {"pracownik płatnika", "UZ", "150", "X", "T", false},
      {"umowa o dzieło", "UD", "150", "_", "T", true},
      {"umowa autorska", "UA", "150", "_", "T", false},
      {"pracownik na liście bez daty przyjęcia", "UZ", "150", "?", "T", true},
      {"rachunek ryczałtowy", "R6", "150", "_", "T", false},
      {"bez podatku", "UZ", "150", "_", "N", false},
      {"bez kwoty umowy", "R1", "0", "_", "T", false},
  };
  for (const auto& c : przypadki) {
    SCOPED_TRACE(c.opis);
    Przyklad p;
    p.r.rodzaj = c.rodzaj;
    p.r.kwotaUmowy = zl(c.kwotaUmowy);
    p.r.kwotaBruto = zl("150");
    p.r.kwoty.ustaw("Lista007M4", zl("150"));
    p.r.czyPodatek = c.czyPodatek;
    p.r.stawkaRyczaltu = 18;
    p.d.biorca.widocznyLP = c.widocznyLP == std::string("?") ? "X" : c.widocznyLP;
    if (c.widocznyLP == std::string("X")) p.d.biorca.przyjecie = Date::fromYmd(2010, 1, 4);
    p.oblicz();
    if (!c.komunikat) {
      EXPECT_TRUE(p.komunikaty.empty());
      continue;
    }
    ASSERT_EQ(p.komunikaty.size(), 1u);
    EXPECT_EQ(p.komunikaty[0],
              "Umowa zlecenia lub o dzieło na kwotę nie wyższą niż 200 zł zawarta z osobą, która "
              "nie jest pracownikiem płatnika: podatek pobiera się w formie ryczałtu 18 % "
              "przychodu (art. "
              "30 ust. 1 pkt 5a ustawy o podatku dochodowym od osób fizycznych), a rachunek "
              "został policzony według skali.\nWystaw go jako rachunek ryczałtowy ( 'B' lub 'C' "
              ") ze stawką 18 %.");
  }
}

// A bill to the payer's own employee (hired 04-01-2010, on the basic lists), of 2012 rates, paid
// 17-05-2012. ZUS system act art. 8 ust. 2a: a mandate or a contract for specific work with
// one's own employer is employment for insurance, on one base with the pay, so a contract for
// specific work of 1 000,00 entered uninsured is insured: employee 97,60 + 15,00 + 24,50;
// payer 97,60 + 65,00 + 19,30; the Labour Fund 24,50 because with his pay of 1 500,00 the
// month's base reaches the minimum wage of 1 500 (alone it would not), FGŚP 1,00; health base
// 862,90, 9 % = 77,66, deducted 7,75 % = 66,87; costs 20 % = 172,58; base 690, tax 124,20,
// advance 57; net 862,90 - 57 - 77,66 = 728,24. A flat-rate bill 'B' of 150,00 to him is taxed
// by the scale (art. 30 ust. 1 pkt 5a names only a non-employee): contributions 14,64 + 2,25 +
// 3,68, health base 129,43, 11,65 and 10,03, costs 25,89, base 104, tax 18,72, advance 9, and
// the rate 0 marks it for the tax forms. The same bills to someone not employed stay as entered.
TEST(ObliczRachunek, RachunekWlasnegoPracownikaJakZeStosunkuPracy) {
  struct Przypadek {
    const char* opis;
    const char* rodzaj;
    const char* kwota;
    bool pracownik;
    const char* podstawaMiesiaca;
    std::vector<std::pair<const char*, const char*>> kwoty;
    std::size_t komunikatow;
    int stawka;
  };
  const Przypadek przypadki[] = {
      {"dzieło pracownika",
       "UD",
       "1000",
       true,
       "1500",
       {{"Lista007M4", "1000"},
        {"Rozne005M4", "0"},
        {"Ubezp001M4", "97,60"},
        {"Ubezp002M4", "15"},
        {"Ubezp003M4", "24,50"},
        {"PlatEmeryt", "97,60"},
        {"PlatRentow", "65"},
        {"PlatWypadk", "19,30"},
        {"PlatFunPra", "24,50"},
        {"PlatFunGSP", "1"},
        {"Rozne002M4", "862,90"},
        {"PracZdrZus", "77,66"},
        {"PracZdrowo", "66,87"},
        {"LpKoszty", "172,58"},
        {"LpPodstawa", "690,32"},
        {"LpPodatek", "124,20"},
        {"Rozne008M4", "57"},
        {"Wypla001M4", "728,24"}},
       1,
       0},
      {"dzieło pracownika bez płacy w miesiącu: bez Funduszu Pracy",
       "R2",
       "1000",
       true,
       "0",
       {{"PlatFunPra", "0"}, {"PlatFunGSP", "1"}, {"Rozne008M4", "57"}},
       1,
       0},
      {"dzieło osoby spoza załogi",
       "UD",
       "1000",
       false,
       "1500",
       {{"Lista007M4", "0"},
        {"Rozne005M4", "1000"},
        {"Ubezp001M4", "0"},
        {"PlatFunPra", "0"},
        {"LpKoszty", "200"},
        {"LpPodatek", "144"},
        {"Rozne008M4", "144"}},
       0,
       0},
      {"ryczałtowy pracownika",
       "UB",
       "150",
       true,
       "1500",
       {{"Ubezp001M4", "14,64"},
        {"Ubezp002M4", "2,25"},
        {"Ubezp003M4", "3,68"},
        {"PlatRentow", "9,75"},
        {"PlatWypadk", "2,90"},
        {"PlatFunPra", "3,68"},
        {"Rozne002M4", "129,43"},
        {"PracZdrZus", "11,65"},
        {"PracZdrowo", "10,03"},
        {"LpKoszty", "25,89"},
        {"LpPodstawa", "103,54"},
        {"LpPodatek", "18,72"},
        {"Rozne008M4", "9"}},
       2,
       0},
      {"ryczałtowy osoby spoza załogi",
       "UB",
       "150",
       false,
       "0",
       {{"Ubezp001M4", "0"},
        {"LpKoszty", "0"},
        {"LpPodstawa", "150"},
        {"LpPodatek", "27"},
        {"Rozne008M4", "27"}},
       0,
       18},
  };
  for (const Przypadek& c : przypadki) {
    SCOPED_TRACE(c.opis);
    Przyklad p;
    p.r.rodzaj = c.rodzaj;
    p.r.kwotaUmowy = p.r.kwotaBruto = zl(c.kwota);
    p.r.kwoty = {};
    p.r.kwoty.ustaw("Rozne005M4", zl(c.kwota));
    p.r.czySpolecz = p.r.czyZdrowot = "N";
    p.r.stawkaRyczaltu = rodzajRyczaltowy(c.rodzaj) ? 18 : 0;
    p.d.biorca.chorobowe = "X";
    p.d.biorca.widocznyLP = "X";
    if (c.pracownik) p.d.biorca.przyjecie = Date::fromYmd(2010, 1, 4);
    p.d.podstawaMiesiaca = zl(c.podstawaMiesiaca);
    p.oblicz();
    for (const auto& [pole, kwota] : c.kwoty) EXPECT_EQ(p[pole], zl(kwota)) << pole;
    EXPECT_EQ(p.komunikaty.size(), c.komunikatow);
    EXPECT_EQ(p.r.czySpolecz, c.pracownik ? "T" : "N");
    EXPECT_EQ(p.r.stawkaRyczaltu, c.stawka);
    if (c.pracownik) {
      EXPECT_EQ(p.komunikaty[0], kJakZeStosunkuPracy);
    }
  }
  // Dismissed before the bill's date, or hired after it: not the payer's employee that day.
  Zleceniobiorca b;
  b.widocznyLP = "X";
  b.przyjecie = Date::fromYmd(2012, 1, 2);
  EXPECT_TRUE(pracownikPlatnika(b, Date::fromYmd(2012, 1, 2)));
  EXPECT_FALSE(pracownikPlatnika(b, Date::fromYmd(2012, 1, 1)));
  b.zwolnienie = Date::fromYmd(2012, 3, 31);
  EXPECT_TRUE(pracownikPlatnika(b, Date::fromYmd(2012, 3, 31)));
  EXPECT_FALSE(pracownikPlatnika(b, Date::fromYmd(2012, 4, 1)));
  EXPECT_FALSE(jakZeStosunkuPracy("UN"));
}

// ZUS system act art. 8 ust. 2a looks at when the contract was made and when its work was done,
// not at the payout. A student's mandate of 1 000,00 zł made on 4 May 2015 for the work of
// 4-29 May, billed on 29 May and paid on 11 June, to a person hired on 1 June: no employment, so
// no contribution; costs 20 % = 200,00, base 800, advance 144, payout 856,00 (as an employee's
// bill it bore the pension 97,60 and an advance of 57). The same contract whose work runs into
// June, or one made on the day of hire, is his employment's; a contract for many bills made
// before the hire whose bill gives no period is judged on the bill's date.
TEST(ObliczRachunek, PracownikWedlugZawarciaIWykonaniaUmowy) {
  const Date maj4 = Date::fromYmd(2015, 5, 4), maj29 = Date::fromYmd(2015, 5, 29);
  const struct {
    const char* opis;
    Date zawarcie, od, do_, rachunek;
    bool pracownik;
  } przypadki[] = {
      {"zawarta i wykonana w maju", maj4, maj4, maj29, maj29, false},
      {"praca do 12 czerwca", maj4, Date::fromYmd(2015, 5, 18), Date::fromYmd(2015, 6, 12), maj29,
       true},
      {"zawarta w dniu przyjęcia", Date::fromYmd(2015, 6, 1), {}, {}, {}, true},
      {"bez okresu, rachunek z 30 czerwca",
       Date::fromYmd(2015, 1, 5),
       {},
       {},
       Date::fromYmd(2015, 6, 30),
       true},
      {"bez okresu, rachunek z 29 maja", maj4, {}, {}, maj29, false},
      {"bez żadnej daty umowy ani rachunku: dzień wypłaty", {}, {}, {}, {}, true},
  };
  for (const auto& c : przypadki) {
    SCOPED_TRACE(c.opis);
    Przyklad p;
    p.r.rodzaj = "UZ";
    p.r.kwotaUmowy = p.r.kwotaBruto = zl("1000");
    p.r.kwoty = {};
    p.r.kwoty.ustaw("Rozne005M4", zl("1000"));
    p.r.czySpolecz = p.r.czyZdrowot = "N";
    p.r.dataUmowy = c.zawarcie;
    p.r.odKiedy = c.od;
    p.r.doKiedy = c.do_;
    p.r.dataRachun = c.rachunek;
    p.r.dataWypla = Date::fromYmd(2015, 6, 11);
    p.d.biorca.widocznyLP = "X";
    p.d.biorca.przyjecie = Date::fromYmd(2015, 6, 1);
    p.oblicz();
    EXPECT_EQ(p.r.czySpolecz, c.pracownik ? "T" : "N");
    EXPECT_EQ(p["Ubezp001M4"], c.pracownik ? zl("97,60") : Currency());
    if (!c.pracownik) {
      EXPECT_EQ(p["LpKoszty"], zl("200"));
      EXPECT_EQ(p["Rozne008M4"], zl("144"));
      EXPECT_EQ(p["Wypla001M4"], zl("856"));
      EXPECT_TRUE(p.komunikaty.empty());
    }
  }
  // Dismissed on 30 April: a contract made on 10 April is his employment's, whenever its work.
  Zleceniobiorca b;
  b.widocznyLP = "X";
  b.przyjecie = Date::fromYmd(2014, 1, 2);
  b.zwolnienie = Date::fromYmd(2015, 4, 30);
  EXPECT_TRUE(pracownikPlatnikaUmowy(b, {Date::fromYmd(2015, 4, 10), maj4, maj29, maj29, {}}));
  EXPECT_TRUE(pracownikPlatnikaUmowy(b, {{}, Date::fromYmd(2015, 4, 30), maj29, maj29, {}}));
  EXPECT_FALSE(pracownikPlatnikaUmowy(b, {maj4, maj4, maj29, maj29, Date::fromYmd(2015, 4, 1)}));
}

TEST(ZasilkiDoRachunku, DniChorobyZmniejszajaBrutto) {
  const std::vector<WpisZasilku> wpisy = {{"2012", "05", 7, zl("120"), 3},
                                          {"2012", "05", 8, zl("50"), 10},
                                          {"2012", "04", 7, zl("40"), 10},
                                          {"2012", "05", 7, zl("80"), 2}};
  const ZasilkiRachunku z =
      zasilkiDoRachunku(core::Period::month(2012, 5), 7, zl("3000"), true, wpisy);
  EXPECT_EQ(z.kwotaBruto, zl("2500"));
  EXPECT_EQ(z.rozne003M4, zl("200"));
  EXPECT_EQ(z.wpisy, (std::vector<std::size_t>{0, 3}));
  EXPECT_EQ(zasilkiDoRachunku(core::Period::month(2012, 5), 7, zl("3000"), false, wpisy).rozne003M4,
            Currency());
  const std::vector<WpisZasilku> miesiac = {{"2012", "05", 7, {}, 31}};
  EXPECT_EQ(
      zasilkiDoRachunku(core::Period::month(2012, 5), 7, zl("3000"), true, miesiac).kwotaBruto,
      Currency());
  // The entry's month as the payroll keeps it, with or without its leading zero.
  const std::vector<WpisZasilku> bezZera = {{"2012", "5", 7, zl("120"), 3}};
  EXPECT_EQ(
      zasilkiDoRachunku(core::Period::month(2012, 5), 7, zl("3000"), true, bezZera).kwotaBruto,
      zl("2700"));
  EXPECT_EQ(
      zasilkiDoRachunku(core::Period{}, 7, zl("3000"), true, {{"", "", 7, zl("1"), 3}}).kwotaBruto,
      zl("3000"));
}

}  // namespace

}  // namespace obliczanie_rachunku_test
