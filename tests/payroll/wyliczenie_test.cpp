// The gross-to-net computation of a payroll row and the gross-up of a net allowance, against
// amounts worked by hand on the seeded rates and scale.
#include <gtest/gtest.h>

#include <functional>

#include "payroll/tworzenie_listy.h"
#include "payroll/wyliczenie_listy.h"
#include "seedy.h"

namespace wyliczenie_test {

using core::Currency;
using core::Date;
using namespace place_test;

namespace {

struct Wyliczenie {
  Rekord stawki = stawki2015();
  Rekord skalaRoku = skala("2015");
  Rekord ustawienia = dawca();
  Rekord pracownik = osoba();
  Currency minimalna = zl("1750");
  Currency bazyFunduszuPracy;  // the person's other rows paid in the month
  Currency godzinyMiesiaca;    // the planned hours of the row's whole month
  Rekord wiersz;
  std::vector<std::string> komunikaty;

  Wyliczenie(const char* brutto, const char* typ = "LP") {
    wiersz.ustawTekstPrzyciety("LpTypListy", typ);
    wiersz.ustawDate("DataWypla", Date::fromYmd(2015, 5, 29));
    wiersz.ustawKwote("Lista001M4", zl(brutto));
    wiersz.ustawKwote("DniRobocze", zl("20"));
  }
  Wyliczenie& licz() {
    komunikaty = WyliczListePlac(wiersz, DaneWyliczenia{pracownik,
                                                        ustawienia,
                                                        stawki,
                                                        skalaRoku,
                                                        minimalna,
                                                        bazyFunduszuPracy,
                                                        {},
                                                        godzinyMiesiaca});
    return *this;
  }
  Currency operator[](const char* pole) const { return wiersz.kwota(pole); }
  Currency spoleczne() const {
    return wiersz.kwota("Ubezp001M4") + wiersz.kwota("Ubezp002M4") + wiersz.kwota("Ubezp003M4");
  }
};

struct Wynik {
  const char* opis;
  const char* rok;
  const char* ograniczenie;
  const char* brutto;
  const char* wczesniejBrutto;
  const char* wczesniejPodstawa;
  const char* podstawaEmRen;
  const char* spoleczne;
  const char* zdrowotna;
  const char* odliczana;
  const char* podatek;
  const char* zaliczka;
  const char* netto;
  const char* koszt;
};

const Wynik wyniki[] = {
    {"pelny etat", "2015", "118770", "3000", "0", "0", "3000", "411,30", "232,98", "200,62",
     "399,53", "199", "2156,72", "3618,30"},
    {"ponizej minimalnej bez FP", "2015", "118770", "1000", "0", "0", "1000", "137,10", "77,66",
     "66,87", "89,03", "22", "763,24", "1181,60"},
    {"zdrowotna ograniczona do podatku", "2015", "118770", "800", "0", "0", "800", "109,68",
     "57,89", "53,50", "57,89", "4", "628,43", "945,28"},
    // Above the first threshold: 32 % without the monthly relief.
    {"przekroczenie ograniczenia, FP na podstawie emerytalnej", "2015", "118770", "3000", "117000",
     "96000", "1770", "272,80", "245,45", "211,36", "837,12", "626", "1855,75", "3386,94"},
    {"po ograniczeniu tylko chorobowe", "2015", "118770", "3000", "120000", "96000", "0", "73,50",
     "263,39", "226,80", "900,80", "674", "1989,11", "3054,00"},
    {"2016 wyzsze ograniczenie", "2016", "121650", "3000", "117000", "96000", "3000", "411,30",
     "232,98", "200,62", "792,64", "592", "1763,72", "3618,30"},
    {"2016 przekroczenie", "2016", "121650", "3000", "120000", "96000", "1650", "259,29", "246,66",
     "212,41", "841,28", "629", "1865,05", "3364,37"},
};

}  // namespace

TEST(WyliczenieListy, WynikiLiczoneRecznie) {
  for (const Wynik& c : wyniki) {
    SCOPED_TRACE(c.opis);
    Wyliczenie w(c.brutto);
    w.skalaRoku = skala(c.rok, c.ograniczenie);
    w.wiersz.ustawKwote("LpKwBrutto", zl(c.wczesniejBrutto));
    w.wiersz.ustawKwote("LpKwDochod", zl(c.wczesniejPodstawa));
    w.licz();
    EXPECT_EQ(w["Lista012M4"], zl(c.brutto));
    EXPECT_EQ(w["PodSkEmRen"], zl(c.podstawaEmRen));
    EXPECT_EQ(w.spoleczne(), zl(c.spoleczne));
    EXPECT_EQ(w["Rozne007M4"], zl(c.zdrowotna));
    EXPECT_EQ(w["PracZdrowo"], zl(c.odliczana));
    EXPECT_EQ(w["LpPodatek"], zl(c.podatek));
    EXPECT_EQ(w["Rozne008M4"], zl(c.zaliczka));
    EXPECT_EQ(w["Wypla001M4"], zl(c.netto));
    EXPECT_EQ(w["Wypla002M4"], Currency{});
    EXPECT_EQ(w["Pracodawca"], zl(c.koszt));
    EXPECT_EQ(w["UbezpZus51"], w.spoleczne() + w["PlatEmeryt"] + w["PlatRentow"] + w["PlatWypadk"]);
    EXPECT_TRUE(w.komunikaty.empty());
  }
}

TEST(WyliczenieListy, SkladkiIPodstawyPierwszegoWiersza) {
  Wyliczenie w("3000");
  w.licz();
  EXPECT_EQ(w["Ubezp001M4"], zl("292,80"));
  EXPECT_EQ(w["Ubezp002M4"], zl("45"));
  EXPECT_EQ(w["Ubezp003M4"], zl("73,50"));
  EXPECT_EQ(w["PlatRentow"], zl("195"));
  EXPECT_EQ(w["PlatWypadk"], zl("54"));
  EXPECT_EQ(w["PlatFunPra"], zl("73,50"));
  EXPECT_EQ(w["PlatFunGSP"], zl("3"));
  EXPECT_EQ(w["UbezpZus53"], zl("76,50"));
  EXPECT_EQ(w["Rozne002M4"], zl("2588,70"));
  EXPECT_EQ(w["PracZdrZus"], zl("232,98"));
  EXPECT_EQ(w["LpRoznica"], zl("32,36"));
  EXPECT_EQ(w["LpKoszty"], zl("111,25"));
  EXPECT_EQ(w["LpUlga"], zl("46,33"));
  EXPECT_EQ(w["LpPodstawa"], zl("2477,45"));
}

// A payroll row's contribution is rounded once from the exact product, as a bill's is: the
// sickness contribution of 2,45 % of 1 001,02 is 24,524990, so 24,52 (it was 24,53, through a
// rounding to ten-thousandths first), and the pension one 9,76 % = 97,699552, so 97,70.
TEST(WyliczenieListy, SkladkaZaokraglonaRazJakNaRachunku) {
  Wyliczenie w("1001,02");
  w.licz();
  EXPECT_EQ(w["Ubezp003M4"], zl("24,52"));
  EXPECT_EQ(w["Ubezp001M4"], zl("97,70"));
  EXPECT_EQ(skladka(zl("2,45"), zl("1001,02")), zl("24,52"));
}

// Funduszu Pracy i FGŚP: ponizej minimalnej, okresy zwolnienia, rodzaj listy.
TEST(WyliczenieListy, FunduszPracy) {
  struct Przypadek {
    const char* opis;
    std::function<void(Wyliczenie&)> ustaw;
    const char* fp;
    const char* fgsp;
    size_t komunikatow;
  } przypadki[] = {
      {"ponizej minimalnej, pusty znacznik",
       [](Wyliczenie& w) { w.pracownik.ustawTekstPrzyciety("Czy_FPracy", ""); }, "0", "1", 0},
      {"ponizej minimalnej, placi mimo to",
       [](Wyliczenie& w) { w.pracownik.ustawTekstPrzyciety("Czy_FPracy", "T"); }, "24,50", "1", 0},
      {"lista dodatkowa tez sprawdza minimalna",
       [](Wyliczenie& w) { w.wiersz.ustawTekstPrzyciety("LpTypListy", "LD"); }, "0", "1", 0},
      // 875 on the basic list and 300 on this one: 1 175 in the month, below 1 750.
      {"lista dodatkowa w miesiacu ponizej minimalnej",
       [](Wyliczenie& w) {
         w.wiersz.ustawTekstPrzyciety("LpTypListy", "LD");
         w.wiersz.ustawKwote("Lista001M4", zl("300"));
         w.bazyFunduszuPracy = zl("875");
       },
       "0", "0,30", 0},
      {"inne listy miesiaca dopelniaja do minimalnej",
       [](Wyliczenie& w) { w.bazyFunduszuPracy = zl("750"); }, "24,50", "1", 0},
      {"inne listy miesiaca ponizej minimalnej",
       [](Wyliczenie& w) { w.bazyFunduszuPracy = zl("749,99"); }, "0", "1", 0},
      {"wynagrodzenie chorobowe dopelnia do minimalnej",
       [](Wyliczenie& w) { w.wiersz.ustawKwote("Rozne001M4", zl("750")); }, "24,50", "1", 0},
      {"zwolnienie bez konca",
       [](Wyliczenie& w) {
         w.pracownik.ustawTekstPrzyciety("Czy_FPracy", "T");
         w.pracownik.ustawDate("FP_OdKiedy", Date::fromYmd(2015, 5, 29));
       },
       "0", "1", 0},
      {"zwolnienie od pozniejszej daty",
       [](Wyliczenie& w) {
         w.pracownik.ustawTekstPrzyciety("Czy_FPracy", "T");
         w.pracownik.ustawDate("FP_OdKiedy", Date::fromYmd(2015, 5, 30));
       },
       "24,50", "1", 0},
      {"koniec przed poczatkiem",
       [](Wyliczenie& w) {
         w.pracownik.ustawTekstPrzyciety("Czy_FPracy", "T");
         w.pracownik.ustawDate("FP_OdKiedy", Date::fromYmd(2015, 5, 1));
         w.pracownik.ustawDate("FP_DoKiedy", Date::fromYmd(2015, 4, 1));
         w.pracownik.ustawDate("FG_OdKiedy", Date::fromYmd(2015, 5, 1));
         w.pracownik.ustawDate("FG_DoKiedy", Date::fromYmd(2015, 4, 1));
       },
       "24,50", "1", 2},
      {"FGŚP w okresie zwolnienia",
       [](Wyliczenie& w) {
         w.pracownik.ustawDate("FG_OdKiedy", Date::fromYmd(2015, 1, 1));
         w.pracownik.ustawDate("FG_DoKiedy", Date::fromYmd(2015, 12, 31));
       },
       "0", "0", 0},
      {"zwolnienia nie dzialaja przed lipcem 2009",
       [](Wyliczenie& w) {
         w.pracownik.ustawTekstPrzyciety("Czy_FPracy", "T");
         w.wiersz.ustawDate("DataWypla", Date::fromYmd(2009, 6, 30));
         w.pracownik.ustawDate("FP_OdKiedy", Date::fromYmd(2009, 1, 1));
       },
       "24,50", "1", 0},
  };
  for (auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    Wyliczenie w("1000");
    p.ustaw(w);
    w.licz();
    EXPECT_EQ(w["PlatFunPra"], zl(p.fp));
    EXPECT_EQ(w["PlatFunGSP"], zl(p.fgsp));
    EXPECT_EQ(w.komunikaty.size(), p.komunikatow);
  }
  Wyliczenie w("1000");
  w.pracownik.ustawDate("FP_OdKiedy", Date::fromYmd(2015, 5, 1));
  w.pracownik.ustawDate("FP_DoKiedy", Date::fromYmd(2015, 4, 1));
  w.licz();
  ASSERT_EQ(w.komunikaty.size(), 1u);
  EXPECT_EQ(w.komunikaty[0],
            "FUNDUSZ PRACY. Data końca okresu musi być większa od daty początku okresu! "
            "Sprawdź ...");
}

// The Labour Fund is waived only where the pay "w przeliczeniu na okres miesiąca" is below the
// minimum wage (act on employment promotion art. 104 ust. 1 pkt 1 lit. a; 1 750 zł in 2015):
// the basic pay a salaried person lost to sickness or to a part of the month counts back.
TEST(WyliczenieListy, FunduszPracyWPrzeliczeniuNaMiesiac) {
  const struct {
    const char* opis;
    const char* placaKartoteki;  // the person's monthly basic pay
    const char* podstawowe;      // the row's basic pay
    const char* chorobowe;
    const char* fp;
  } przypadki[] = {
      // Six days sick: 1 750 - 6 x 58,33 = 1 400,02, sick pay 280; recomputed 1 750, not below.
      // 2,45 % of 1 400,02 = 34,30.
      {"pełny etat, sześć dni choroby", "1750", "1400,02", "280", "34,30"},
      // Hired for 10 of 20 working days: 875; recomputed 1 750. 2,45 % of 875 = 21,44.
      {"przyjęty w trakcie miesiąca", "1750", "875", "0", "21,44"},
      // Half-time on half the minimum: 875 below 1 750, sick or not.
      {"pół etatu", "875", "875", "0", "0"},
      // Half-time, three days sick: 875 - 3 x 29,17 = 787,49, recomputed 875.
      {"pół etatu, trzy dni choroby", "875", "787,49", "70", "0"},
      // Two days sick on a salary of 1 700: 1 700 - 2 x 56,67 = 1 586,66 with a sick pay of 200
      // from a higher base; recomputed 1 700, below 1 750 (with the sick pay it would be above).
      {"chorobowe wyższe niż potrącenie", "1700", "1586,66", "200", "0"},
  };
  for (const auto& c : przypadki) {
    SCOPED_TRACE(c.opis);
    Wyliczenie w(c.podstawowe);
    w.pracownik.ustawKwote("Lista001M4", zl(c.placaKartoteki));
    w.wiersz.ustawKwote("Rozne001M4", zl(c.chorobowe));
    w.licz();
    EXPECT_EQ(w["PlatFunPra"], zl(c.fp));
  }
}

// An hourly pay of part of a month is recomputed to the month as a salary is (art. 104 ust. 1
// pkt 1 lit. a): the plan's hours neither worked nor paid as leave at the basic rate. At 12,50 zł
// an hour, 84 of 168 hours pay 1 050,00, 2 100,00 a month: 2,45 % of 1 050 = 25,725, 25,73 due.
// Hired on 16 May, 80 hours of his period and of the month's 160: 1 000,00, 2 000,00 a month,
// 24,50. With 16 hours of paid leave beside 84 worked of 168, 68 hours added back: 1 050 + 200 +
// 850 = 2 100, 2,45 % of 1 250 = 30,625, 30,63. 60 of 168 hours: 750,00, 2 100,00 a month,
// 18,38. Without the month's plan the row's hours stand for it: 80 of 80 at 12,50, 1 000,00,
// below the minimum. A rate of 8,00 for 84 of 168 hours is 1 344,00 a month: below it.
TEST(WyliczenieListy, FunduszPracyGodzinowegoWPrzeliczeniuNaMiesiac) {
  const struct {
    const char *opis, *stawka, *godziny, *urlop, *zaUrlop, *godzinyOkresu, *godzinyMiesiaca, *fp;
  } przypadki[] = {
      {"84 z 168 godzin", "12,50", "84", "0", "0", "168", "168", "25,73"},
      {"84 z 168 godzin bez planu miesiąca", "12,50", "84", "0", "0", "168", "0", "25,73"},
      {"przyjęty 16 maja: 80 z 160 godzin", "12,50", "80", "0", "0", "80", "160", "24,50"},
      {"urlop płatny 16 godzin", "12,50", "84", "16", "200", "168", "168", "30,63"},
      {"60 z 168 godzin", "12,50", "60", "0", "0", "168", "168", "18,38"},
      {"bez planu miesiąca: godziny okresu", "12,50", "80", "0", "0", "80", "0", "0"},
      {"stawka 8 zł", "8", "84", "0", "0", "168", "168", "0"},
  };
  for (const auto& c : przypadki) {
    SCOPED_TRACE(c.opis);
    Wyliczenie w("0");
    w.pracownik.ustawTekstPrzyciety("GodzinEtat", "G");
    w.wiersz.ustawKwote("Lista001M7", zl(c.stawka));
    w.wiersz.ustawKwote("Lista001M8", zl(c.godziny));
    w.wiersz.ustawKwote("Lista006MG", zl(c.urlop));
    w.wiersz.ustawKwote("Lista006M4", zl(c.zaUrlop));
    w.wiersz.ustawKwote("GodRobocze", zl(c.godzinyOkresu));
    w.godzinyMiesiaca = zl(c.godzinyMiesiaca);
    w.licz();
    EXPECT_EQ(w["PlatFunPra"], zl(c.fp));
  }
}

// An additional list of the month beside a basic row with sick days: the basic row enters the
// comparison recomputed to the month as the row being computed would (art. 104 ust. 1 pkt 1
// lit. a). The person of 1 750 six days sick has 1 400,02 of basic pay and 280 of sick pay on
// the basic list, 1 750 recomputed; an additional 50,00 brings the month to 1 800, not below
// the minimum of 2015: 2,45 % of 50 = 1,225, 1,23 (on gross and sick pay, 1 730,02, it was waived).
TEST(WyliczenieListy, FunduszPracyListyDodatkowejPrzyChorobie) {
  Wyliczenie podstawowa("1400,02");
  podstawowa.pracownik.ustawKwote("Lista001M4", zl("1750"));
  podstawowa.wiersz.ustawKwote("Rozne001M4", zl("280"));
  podstawowa.licz();
  Wyliczenie dodatkowa("0", "LD");
  dodatkowa.pracownik = podstawowa.pracownik;
  dodatkowa.wiersz.ustawKwote("Lista005M4", zl("50"));
  dodatkowa.bazyFunduszuPracy = bazaFunduszuPracy({podstawowa.wiersz}, podstawowa.pracownik);
  EXPECT_EQ(dodatkowa.bazyFunduszuPracy, zl("1750"));
  dodatkowa.licz();
  EXPECT_EQ(dodatkowa["PlatFunPra"], zl("1,23"));
}

// The employer's sick pay bears no social contributions but is in the health base; it is taxed
// with the pay and paid out. Worked by hand on 2015: 1 750 six days sick leaves 1 400,02 of basic
// pay and 280,00 of sick pay; contributions 136,64 + 21,00 + 34,30 = 191,94; health base
// 1 400,02 - 191,94 + 280,00 = 1 488,08, health 9 % 133,93, deducted 7,75 % 115,33; tax base
// 1 488,08 - 111,25 = 1 376,83, 1 377 x 18 % = 247,86 - 46,33 = 201,53, advance 201,53 -
// 115,33 = 86,20, 86; net 1 400,02 + 280,00 - 191,94 - 133,93 - 86 = 1 268,15.
TEST(WyliczenieListy, ChoroboweWPodstawieZdrowotnejBezSpolecznej) {
  Wyliczenie w("1400,02");
  w.pracownik.ustawKwote("Lista001M4", zl("1750"));
  w.wiersz.ustawKwote("Rozne001M4", zl("280"));
  w.licz();
  EXPECT_EQ(w.spoleczne(), zl("191,94"));
  EXPECT_EQ(w["Rozne002M4"], zl("1488,08"));
  EXPECT_EQ(w["Rozne007M4"], zl("133,93"));
  EXPECT_EQ(w["PracZdrowo"], zl("115,33"));
  EXPECT_EQ(w["LpPodstawa"], zl("1376,83"));
  EXPECT_EQ(w["LpPodatek"], zl("201,53"));
  EXPECT_EQ(w["Rozne008M4"], zl("86"));
  EXPECT_EQ(w["Wypla001M4"], zl("1268,15"));
  // The Labour Fund compares the month recomputed, 1 750: 2,45 % of 1 400,02.
  EXPECT_EQ(w["PlatFunPra"], zl("34,30"));
}

TEST(WyliczenieListy, WlasneStawkiBezEmerytalnejZerujaPodstawe) {
  Wyliczenie w("3000");
  w.pracownik = osoba();
  w.pracownik.ustawTekstPrzyciety("InneSklZus", "X");
  w.pracownik.ustawKwote("PracChorob", zl("2,45"));
  w.pracownik.ustawKwote("PracZdrZus", zl("9"));
  w.pracownik.ustawKwote("PracZdrowo", zl("7,75"));
  w.licz();
  EXPECT_EQ(w["PodSkEmRen"], Currency{});
  EXPECT_EQ(w["Ubezp001M4"], Currency{});
  EXPECT_EQ(w["Ubezp003M4"], zl("73,50"));
  EXPECT_EQ(w["PlatWypadk"], Currency{});
}

TEST(WyliczenieListy, PodatekZdrowotnaIZaliczka) {
  struct Przypadek {
    const char* opis;
    const char* brutto;
    std::function<void(Wyliczenie&)> ustaw;
    const char* podatek;
    const char* zdrowotna;
    const char* odliczana;
    const char* roznica;
    const char* zaliczka;
  } przypadki[] = {
      {"podatek ponizej czesci odliczanej", "400", [](Wyliczenie&) {}, "0", "0", "0", "0", "0"},
      {"stopa zadeklarowana 18,5 daje 19 %", "3000",
       [](Wyliczenie& w) {
         w.pracownik.ustawTekstPrzyciety("PodatSkala", "D");
         w.pracownik.ustawKwote("PodatKwota", zl("18,5"));
       },
       "424,30", "232,98", "200,62", "32,36", "224"},
      {"stopa zadeklarowana 100 to pierwsza stopa", "3000",
       [](Wyliczenie& w) {
         w.pracownik.ustawTekstPrzyciety("PodatSkala", "D");
         w.pracownik.ustawKwote("PodatKwota", zl("100"));
       },
       "399,53", "232,98", "200,62", "32,36", "199"},
      {"lista specjalna: pierwsza stopa bez ulgi", "3000",
       [](Wyliczenie& w) {
         w.wiersz.ustawTekstPrzyciety("LpTypListy", "LS");
         w.wiersz.ustawKwote("LpKwDochod", zl("96000"));
       },
       "445,86", "232,98", "200,62", "32,36", "245"},
      {"rok 2009 ma dwa progi", "3000",
       [](Wyliczenie& w) {
         w.skalaRoku = skala("2009");
         w.skalaRoku.ustawKwote("Podstawa2", zl("100000"));
         w.skalaRoku.ustawKwote("Stopa3", zl("40"));
         w.wiersz.ustawKwote("LpKwDochod", zl("120000"));
       },
       "792,64", "232,98", "200,62", "32,36", "592"},
      {"rok 2008 ma trzy progi", "3000",
       [](Wyliczenie& w) {
         w.skalaRoku = skala("2008");
         w.skalaRoku.ustawKwote("Podstawa2", zl("100000"));
         w.skalaRoku.ustawKwote("Stopa3", zl("40"));
         w.wiersz.ustawKwote("LpKwDochod", zl("120000"));
       },
       "944,47", "232,98", "200,62", "32,36", "744"},
      {"wyplata w 2005 zaokragla zaliczke do 10 groszy", "3000",
       [](Wyliczenie& w) {
         w.skalaRoku = skala("2005");
         w.wiersz.ustawDate("DataWypla", Date::fromYmd(2005, 12, 31));
       },
       "399,53", "232,98", "200,62", "32,36", "198,90"},
      {"wyplata 1 stycznia 2006 zaokragla do zlotych", "3000",
       [](Wyliczenie& w) {
         w.skalaRoku = skala("2006");
         w.wiersz.ustawDate("DataWypla", Date::fromYmd(2006, 1, 1));
       },
       "399,53", "232,98", "200,62", "32,36", "199"},
      {"podwyzszone koszty i podwojna ulga", "3000",
       [](Wyliczenie& w) {
         w.pracownik.ustawTekstPrzyciety("KosztyPrzy", "X");
         w.pracownik.ustawTekstPrzyciety("UlgaTakNie", "2");
       },
       "348,34", "232,98", "200,62", "32,36", "148"},
  };
  for (auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    Wyliczenie w(p.brutto);
    p.ustaw(w);
    w.licz();
    EXPECT_EQ(w["LpPodatek"], zl(p.podatek));
    EXPECT_EQ(w["Rozne007M4"], zl(p.zdrowotna));
    EXPECT_EQ(w["PracZdrowo"], zl(p.odliczana));
    EXPECT_EQ(w["LpRoznica"], zl(p.roznica));
    EXPECT_EQ(w["Rozne008M4"], zl(p.zaliczka));
  }
}

TEST(WyliczenieListy, CalyMiesiacChoroby) {
  for (const char* wyplaca : {"N", "T"}) {
    SCOPED_TRACE(wyplaca);
    Wyliczenie w("0");
    w.ustawienia.ustawTekstPrzyciety("CzyWyplaca", wyplaca);
    w.wiersz.ustawKwote("DniZasRobo", zl("20"));
    w.wiersz.ustawKwote("Rozne003M4", zl("1500"));
    w.licz();
    EXPECT_EQ(w["LpKoszty"], Currency{});
    EXPECT_EQ(w["LpUlga"], std::string(wyplaca) == "N" ? Currency{} : zl("46,33"));
    EXPECT_EQ(w["LpPodstawa"], zl("1500"));
  }
}

TEST(WyliczenieListy, KosztyNiePrzekraczajaPrzychodu) {
  Wyliczenie w("100");
  w.licz();
  EXPECT_EQ(w["LpKoszty"], zl("100"));
  Wyliczenie bez("100");
  bez.ustawienia.ustawTekstPrzyciety("Parametr_1", "N");
  bez.licz();
  EXPECT_EQ(bez["LpKoszty"], zl("111,25"));
  // The base never goes below zero: the costs used are at most the health base.
  EXPECT_EQ(bez["LpPodstawa"], Currency{});
}

TEST(WyliczenieListy, WyplataGotowkaIPrzelewem) {
  struct Przypadek {
    const char* opis;
    const char* typ;
    const char* konto;
    const char* naKonto;
    const char* gotowka;
    const char* przelew;
  } przypadki[] = {
      {"bez konta", "LP", "_", "1000", "2156,72", "0"},
      {"konto, cala kwota", "LP", "X", "0", "0", "2156,72"},
      {"konto, stala kwota", "LP", "X", "1000", "1156,72", "1000"},
      {"konto, kwota wieksza od netto", "LP", "X", "3000", "0", "2156,72"},
      {"lista dodatkowa zawsze na konto", "LD", "X", "1000", "0", "2156,72"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    Wyliczenie w("3000", p.typ);
    w.pracownik.ustawTekstPrzyciety("BiorKonto3", p.konto);
    w.pracownik.ustawKwote("KwoNaKonto", zl(p.naKonto));
    if (std::string(p.typ) == "LD") {
      w.wiersz.ustawKwote("LpKoszty", zl("111,25"));
      w.wiersz.ustawKwote("LpUlga", zl("46,33"));
    }
    w.licz();
    EXPECT_EQ(w["Wypla001M4"], zl(p.gotowka));
    EXPECT_EQ(w["Wypla002M4"], zl(p.przelew));
  }
}

TEST(WyliczenieListy, SkladnikiDowolnePit40IPozaListaNetto) {
  Wyliczenie w("3000");
  w.ustawienia.ustawTekstPrzyciety("Potro001M6", "T");
  w.wiersz.ustawKwote("Potro001M4", zl("100"));
  w.wiersz.ustawKwote("Potro002M4", zl("50"));
  w.wiersz.ustawKwote("Rocny001M4", zl("30"));
  w.wiersz.ustawKwote("Rocny002M4", zl("20"));
  w.wiersz.ustawKwote("Rozne009M4", zl("40"));
  w.licz();
  EXPECT_EQ(w["Wypla001M4"], zl("2216,72"));  // 2156,72 + 100 - 50 - 30 + 40
  EXPECT_EQ(w["Rocny002M4"], Currency{});
  EXPECT_EQ(w["Pracodawca"], zl("3758,30"));  // 3618,30 + 100 + 40

  // An allowance paid outside the list is gross pay but not cash of the list.
  Wyliczenie poza("2900");
  poza.ustawienia.ustawTekstPrzyciety("Lista010M5", "T");
  poza.wiersz.ustawKwote("Lista010M4", zl("100"));
  poza.licz();
  EXPECT_EQ(poza["Lista012M4"], zl("3000"));
  EXPECT_EQ(poza["Wypla001M4"], zl("2056,72"));

  Wyliczenie zwrot("3000");
  zwrot.wiersz.ustawKwote("Rocny002M4", zl("20"));
  zwrot.licz();
  EXPECT_EQ(zwrot["Wypla001M4"], zl("2176,72"));
}

TEST(WyliczenieListy, DodatkiOpodatkowaneBezSkladek) {
  // Allowance (1) counts in the net pay by its switch on basic lists, always on additional.
  for (const char* typ : {"LP", "LD"}) {
    SCOPED_TRACE(typ);
    Wyliczenie w("3000", typ);
    w.ustawienia.ustawTekstPrzyciety("Rozne005M5", "T");
    w.wiersz.ustawKwote("Rozne005M4", zl("100"));
    w.wiersz.ustawKwote("LpKoszty", zl("111,25"));
    w.wiersz.ustawKwote("LpUlga", zl("46,33"));
    w.licz();
    EXPECT_EQ(w["LpPodstawa"], zl("2577,45"));
    EXPECT_EQ(w["Rozne008M4"], zl("217"));
    const Currency netto = zl("2588,70") - zl("217") - zl("232,98");
    EXPECT_EQ(w["Wypla001M4"], std::string(typ) == "LP" ? netto : netto + zl("100"));
    EXPECT_EQ(w["Pracodawca"], zl("3718,30"));
  }
}

TEST(WyliczenieListy, GodzinoweIPremiaProcentowa) {
  Wyliczenie w("0");
  w.pracownik.ustawTekstPrzyciety("GodzinEtat", "G");
  w.wiersz.ustawKwote("Lista001M7", zl("17,86"));
  w.wiersz.ustawKwote("Lista001M8", zl("168"));
  w.wiersz.ustawKwote("Lista002M7", zl("26,79"));
  w.wiersz.ustawKwote("Lista002M8", zl("3,5"));
  w.wiersz.ustawKwote("Lista004M9", zl("12,5"));
  w.licz();
  EXPECT_EQ(w["Lista001M4"], zl("3000,48"));
  EXPECT_EQ(w["Lista002M4"], zl("93,77"));  // 93,765
  EXPECT_EQ(w["Lista004M4"], zl("375,06"));
  EXPECT_EQ(w["Lista012M4"], zl("3469,31"));

  // A time-card person keeps the card's amounts.
  Wyliczenie karta("0");
  karta.pracownik.ustawTekstPrzyciety("GodzinEtat", "G");
  karta.pracownik.ustawTekstPrzyciety("Czas_Pracy", "T");
  karta.wiersz.ustawKwote("Lista001M4", zl("1234,56"));
  karta.wiersz.ustawKwote("Lista001M7", zl("10"));
  karta.wiersz.ustawKwote("Lista001M8", zl("10"));
  karta.licz();
  EXPECT_EQ(karta["Lista001M4"], zl("1234,56"));
}

TEST(UbruttowienieDodatku, PrzykladZTrzynastoma71Procent) {
  const Rekord st = stawki2015(), sk = skala("2015"), da = dawca();
  for (int m9 : {1, 0}) {
    SCOPED_TRACE(m9);
    Rekord os = osoba();
    os.ustawKwote("Rozne011M9", Currency::fromUnits(m9));
    Rekord w;
    w.ustawKwote("Lista001M4", zl("3000"));
    w.ustawKwote("Potro001M4", zl("100"));
    w.ustawKwote("Potro002M4", zl("5"));
    w.ustawKwote("Rozne013M4", zl("5"));
    ubruttowijDodatekNetto(w, DaneWyliczenia{os, da, st, sk, zl("1750")}, {}, {});
    EXPECT_EQ(w.kwota("Lista010M4"), zl("141,33"));
    EXPECT_EQ(w.kwota("Potro002M4"), m9 ? zl("219,89") : Currency{});
    EXPECT_EQ(w.kwota("Rozne013M4"), m9 ? zl("268,16") : Currency{});
  }
}

// The month's tax by the 2016 brackets is what it adds to the tax of the year's income before
// it: 18 % up to 85 528 zł, 32 % above.
TEST(PodatekWgSkali, MiesiacWedlugProgow2016) {
  const Rekord sk = skala("2016");
  const struct {
    const char* B;
    const char* P;
    const char* podatek;
  } przypadki[] = {
      {"0", "5000", "900"},
      {"80000", "10000", "2426,08"},  // 18 % of 5 528 = 995,04 + 32 % of 4 472 = 1 431,04
      {"90000", "1000", "320"},
      {"85528", "0,01", "0,0032"},
  };
  for (const auto& p : przypadki)
    EXPECT_EQ(podatekWgSkali(sk, zl(p.B), zl(p.P)), zl(p.podatek)) << p.B << " + " << p.P;
}

TEST(UbruttowienieDodatku, ProgIStawkaSpoleczna) {
  const Rekord st = stawki2015(), da = dawca(), os = osoba();
  struct Przypadek {
    const char* opis;
    const char* rok;
    const char* G;
    const char* B;
    const char* netto;
    const char* brutto;
  } przypadki[] = {
      // 100 / (0,8629 * 0,68): the second bracket after earlier income, not 0 %.
      {"drugi prog po wczesniejszych dochodach", "2015", "0", "90000", "100", "170,42"},
      // 100 / (0,9755 * 0,82) = 125,014: only sickness once the yearly cap is reached.
      {"po ograniczeniu tylko chorobowe", "2015", "118770", "0", "100", "125,01"},
      {"brak dodatku netto", "2015", "0", "0", "0", "0"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    const Rekord sk = skala(p.rok);
    Rekord w;
    w.ustawKwote("Lista010M4", zl("999"));
    w.ustawKwote("Potro001M4", zl(p.netto));
    ubruttowijDodatekNetto(w, DaneWyliczenia{os, da, st, sk, {}}, zl(p.G), zl(p.B));
    EXPECT_EQ(w.kwota("Lista010M4"), zl(p.brutto));
  }
}

TEST(StawkiWazneNaDzien, OstatniWpisanyNiePozniejszy) {
  // The rows in the order they were entered; the walk goes back from the last.
  auto od = [](int r, int m, int d) {
    Rekord x;
    x.ustawDate("DataOdDnia", Date::fromYmd(r, m, d));
    x.ustawKwote("KMinimalna", Currency::fromUnits(r));
    return x;
  };
  const std::vector<Rekord> wiersze = {od(2012, 1, 1), od(2015, 1, 1), od(2016, 1, 1),
                                       od(2014, 1, 1)};
  EXPECT_EQ(wierszWaznyNaDzien(wiersze, Date::fromYmd(2015, 5, 29))->kwota("KMinimalna"),
            Currency::fromUnits(2014));  // the last row entered, not the latest start
  EXPECT_EQ(wierszWaznyNaDzien(wiersze, Date::fromYmd(2013, 12, 31))->kwota("KMinimalna"),
            Currency::fromUnits(2012));
  EXPECT_EQ(wierszWaznyNaDzien(wiersze, Date::fromYmd(2014, 1, 1))->kwota("KMinimalna"),
            Currency::fromUnits(2014));  // on the row's own start date
  EXPECT_EQ(wierszWaznyNaDzien(wiersze, Date::fromYmd(2011, 12, 31)), nullptr);
}

// A correction row (negative gross) returns the tax it took: the base is the negative income
// with no costs, no relief is taken off, and the health contribution's deduction and the
// advance are the opposites of the ones a positive row withholds. The contributions follow
// the negative amounts.
TEST(WyliczenieListy, KorektaUjemnaZwracaZaliczke) {
  struct Przypadek {
    const char* opis;
    const char* typ;
    std::function<void(Wyliczenie&)> ustaw;
    const char* koszty;
    const char* podstawa;
    const char* podatek;
    const char* roznica;
    const char* zaliczka;
    const char* netto;
  } przypadki[] = {
      // -863 x 18 % = -155,34; 155,34 - 66,87 = 88,47.
      {"lista plac", "LP", [](Wyliczenie&) {}, "0", "-862,90", "-155,34", "-10,79", "-88",
       "-697,24"},
      {"lista plac, koszty nie ograniczane do przychodu", "LP",
       [](Wyliczenie& w) { w.ustawienia.ustawTekstPrzyciety("Parametr_1", "N"); }, "111,25",
       "-862,90", "-155,34", "-10,79", "-88", "-697,24"},
      {"lista dodatkowa z kosztami, bez ulgi", "LD",
       [](Wyliczenie& w) { w.wiersz.ustawKwote("LpKoszty", zl("111,25")); }, "0", "-862,90",
       "-155,34", "-10,79", "-88", "-697,24"},
      {"lista dodatkowa z ulga: ulga nie jest zwracana", "LD",
       [](Wyliczenie& w) {
         w.wiersz.ustawKwote("LpKoszty", zl("111,25"));
         w.wiersz.ustawKwote("LpUlga", zl("46,33"));
       },
       "0", "-862,90", "-155,34", "-10,79", "-88", "-697,24"},
      // -863 x 32 % = -276,16; 276,16 - 66,87 = 209,29.
      {"w drugim progu", "LP",
       [](Wyliczenie& w) { w.wiersz.ustawKwote("LpKwDochod", zl("90000")); }, "0", "-862,90",
       "-276,16", "-10,79", "-209", "-576,24"},
      // From 86 028 back to 85 165: 500 at 32 % and 363 at 18 % = 160 + 65,34.
      {"z powrotem przez prog", "LP",
       [](Wyliczenie& w) { w.wiersz.ustawKwote("LpKwDochod", zl("86028")); }, "0", "-862,90",
       "-225,34", "-10,79", "-158", "-627,24"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    Wyliczenie w("-1000", p.typ);
    p.ustaw(w);
    w.licz();
    EXPECT_EQ(w["PodSkEmRen"], zl("-1000"));
    EXPECT_EQ(w.spoleczne(), zl("-137,10"));
    EXPECT_EQ(w["Rozne002M4"], zl("-862,90"));
    EXPECT_EQ(w["LpKoszty"], zl(p.koszty));
    EXPECT_EQ(w["LpPodstawa"], zl(p.podstawa));
    EXPECT_EQ(w["LpPodatek"], zl(p.podatek));
    EXPECT_EQ(w["Rozne007M4"], zl("-77,66"));
    EXPECT_EQ(w["PracZdrowo"], zl("-66,87"));
    EXPECT_EQ(w["LpRoznica"], zl(p.roznica));
    EXPECT_EQ(w["Rozne008M4"], zl(p.zaliczka));
    EXPECT_EQ(w["Wypla001M4"], zl(p.netto));
  }
}

// The month in which the year's tax base passes the first threshold (85 528): the part of
// the month's base above it at 32 %, the rest at 18 % less the monthly relief; the months
// after at 32 % throughout, with no relief.
TEST(WyliczenieListy, MiesiacPrzekroczeniaProgu) {
  struct Przypadek {
    const char* opis;
    const char* brutto;
    const char* dochodBezSkladek;  // Rozne004M4: taxed only
    const char* wczesniejPodstawa;
    const char* podstawa;
    const char* podatek;
    const char* zaliczka;
    const char* netto;
  } przypadki[] = {
      // 5 528 x 18 % + 4 472 x 32 % = 995,04 + 1 431,04; less the relief 46,33; no health
      // contribution and no costs (no income bearing contributions).
      {"80 000 i 10 000 w miesiacu", "0", "10000", "80000", "10000", "2379,75", "2380", "7620"},
      // Gross 12 000: contributions 1 645,20, health base 10 354,80, health 931,93 of which
      // 802,50 deducted, costs 111,25: base 10 243,55, rounded 10 244.
      // 5 528 x 18 % + 4 716 x 32 % = 995,04 + 1 509,12 = 2 504,16 - 46,33 = 2 457,83.
      {"przekroczenie w miesiacu", "12000", "0", "80000", "10243,55", "2457,83", "1655", "7767,87"},
      // 10 244 x 18 % = 1 843,92 - 46,33.
      {"dokladnie do progu", "12000", "0", "75284", "10243,55", "1797,59", "995", "8427,87"},
      // 10 244 x 32 % = 3 278,08, without the monthly relief: nothing of the month lies below
      // the threshold. 3 278,08 - 802,50 = 2 475,58.
      {"od samego progu", "12000", "0", "85528", "10243,55", "3278,08", "2476", "6946,87"},
      {"miesiac po przekroczeniu", "12000", "0", "96000", "10243,55", "3278,08", "2476", "6946,87"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    Wyliczenie w(p.brutto);
    w.wiersz.ustawKwote("Rozne004M4", zl(p.dochodBezSkladek));
    w.wiersz.ustawKwote("LpKwDochod", zl(p.wczesniejPodstawa));
    w.licz();
    EXPECT_EQ(w["LpPodstawa"], zl(p.podstawa));
    EXPECT_EQ(w["LpPodatek"], zl(p.podatek));
    EXPECT_EQ(w["Rozne008M4"], zl(p.zaliczka));
    EXPECT_EQ(w["Wypla001M4"], zl(p.netto));
  }
}

}  // namespace wyliczenie_test
