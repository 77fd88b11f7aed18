// The benefit base: the months it takes, what a payroll row, an additional list and a bill add,
// the takeover of the previous base, the employer-day limit and the amounts.
#include "absences/podstawa_zasilku.h"

#include <gtest/gtest.h>

#include <vector>

namespace podstawa_zasilku_test {

namespace {

using core::Currency;
using core::Date;

Currency zl(const char* t) {
  return Currency::parse(t);
}

std::string mm(int m) {
  return m < 10 ? "0" + std::to_string(m) : std::to_string(m);
}

// A basic list row of person 1: component 001 `kwota`, gross `kwota`, the worked example's
// contributions (13,71 % of the gross pay).
WierszListyZasilku wiersz(int rok, int miesiac, const char* kwota, int robocze = 21,
                          int zasilkowe = 0) {
  WierszListyZasilku w;
  w.lpRok = std::to_string(rok);
  w.lpMiesiac = mm(miesiac);
  w.nrPracowni = 1;
  w.dniRobocze = Currency::fromUnits(robocze);
  w.dniZasRobo = Currency::fromUnits(zasilkowe);
  w.m4[1] = zl(kwota);
  w.lista012M4 = zl(kwota);
  // 3000,00 gives the worked example's 411,30 in the three contributions.
  w.ubezp001M4 = Currency::fromRaw(zl(kwota).raw() * 976 / 10000);
  w.ubezp002M4 = Currency::fromRaw(zl(kwota).raw() * 150 / 10000);
  w.ubezp003M4 = Currency::fromRaw(zl(kwota).raw() * 245 / 10000);
  return w;
}

UstawieniaZasilkowe ustawienia(int mce = 6) {
  UstawieniaZasilkowe u;
  u.mceZasilek = mce;
  u.nrPracowni = 1;
  u.z1[1] = true;
  return u;
}

std::string miesiace(const PodstawaZasilku& p) {
  std::string s;
  for (const MiesiacPodstawyZasilku& m : p.sloty)
    s += (s.empty() ? "" : " ") + (m.pusty() ? std::string("-") : m.rok + "-" + m.miesiac);
  return s;
}

}  // namespace

TEST(PodstawaZasilku, PrzykladSzesciuPelnychMiesiecy) {
  ListyZasilkuRokiem listy;
  for (int m = 1; m <= 6; ++m) listy[2009].push_back(wiersz(2009, m, "3000"));
  const PodstawaZasilku p =
      wypiszKwotyZeStarychListPlac(listy, {}, {}, Date::fromYmd(2009, 7, 1), ustawienia(6));
  EXPECT_EQ(miesiace(p), "2009-01 2009-02 2009-03 2009-04 2009-05 2009-06 - - - - - -");
  EXPECT_EQ(p.sloty[0].kwota, zl("2588,70"));
  EXPECT_EQ(p.lpSuma6Mcy, zl("15532,20"));
  EXPECT_EQ(p.lpMcy6Mcy, 6);
  EXPECT_EQ(p.lpSred6Mcy, zl("2588,70"));
  EXPECT_EQ(p.dataOd6Mcy, Date::fromYmd(2009, 1, 1));
  EXPECT_EQ(p.dataDo6Mcy, Date::fromYmd(2009, 6, 30));

  const KwotyZasilku k = obliczKwotyZasilku(p.lpSred6Mcy, zl("80"), 10);
  EXPECT_EQ(k.jedenDzien, zl("69,03"));
  EXPECT_EQ(k.kl4Wyplaty, zl("690,30"));
  const PodatekZasilku t = podatekZasilku(k.kl4Wyplaty, 18);
  EXPECT_EQ(t.kl4Przypis, zl("124,25"));
  EXPECT_EQ(t.kl4Podatek, zl("124,30"));
  EXPECT_EQ(t.kl4Zasilek, zl("566,00"));
}

// A month counted in full gives its pay less the contributions withheld from it (art. 36 ust. 1
// with art. 3 pkt 4 of the benefits act), to the grosz, not a ratio of them rounded to four
// places: 1 750,22 withholds 170,82 + 26,25 + 42,88 = 239,95, so 1 510,27 (13,71 % rounded
// once would be 239,96); one month and the other half of 3 000,00 and 1 750,22 averaged.
TEST(PodstawaZasilku, MiesiacPelnyBezSkladekPotraconych) {
  WierszListyZasilku w = wiersz(2016, 1, "1750,22");
  w.ubezp001M4 = zl("170,82");
  w.ubezp002M4 = zl("26,25");
  w.ubezp003M4 = zl("42,88");
  ListyZasilkuRokiem listy;
  listy[2016] = {w};
  PodstawaZasilku p =
      wypiszKwotyZeStarychListPlac(listy, {}, {}, Date::fromYmd(2016, 2, 1), ustawienia(12));
  EXPECT_EQ(p.lpSred6Mcy, zl("1510,27"));
  listy[2016].push_back(wiersz(2016, 2, "3000"));
  p = wypiszKwotyZeStarychListPlac(listy, {}, {}, Date::fromYmd(2016, 3, 1), ustawienia(12));
  // (1 510,27 + 2 588,70) / 2 = 2 049,485, 2 049,49.
  EXPECT_EQ(p.lpSred6Mcy, zl("2049,49"));
}

TEST(PodstawaZasilku, MiesiacePrzedMiesiacemListyPrzezKoniecRoku) {
  ListyZasilkuRokiem listy;
  // 2007 is missing: its year is skipped without a complaint.
  for (int m = 1; m <= 12; ++m) listy[2008].push_back(wiersz(2008, m, "1000"));
  listy[2009] = {wiersz(2009, 1, "1000"), wiersz(2009, 2, "1000"), wiersz(2009, 3, "5000")};
  const PodstawaZasilku p =
      wypiszKwotyZeStarychListPlac(listy, {}, {}, Date::fromYmd(2009, 3, 1), ustawienia(12));
  EXPECT_EQ(miesiace(p),
            "2008-03 2008-04 2008-05 2008-06 2008-07 2008-08 2008-09 2008-10 2008-11 2008-12 "
            "2009-01 2009-02");
  EXPECT_EQ(p.lpMcy6Mcy, 12);
  EXPECT_EQ(p.dataOd6Mcy, Date::fromYmd(2008, 3, 1));
  EXPECT_EQ(p.dataDo6Mcy, Date::fromYmd(2009, 2, 28));
  EXPECT_EQ(lataPodstawyZasilku(Date::fromYmd(2009, 3, 1), 12), (std::pair<int, int>{2008, 2009}));
}

TEST(PodstawaZasilku, UdzialDniWPracyDecydujeOMiesiacu) {
  struct Przypadek {
    int zasilkowe;
    int liczone;
    const char* kwota;
  } przypadki[] = {
      {11, 0, "0"},        // 10 of 21 (0,48): not taken
      {10, 1, "4942,06"},  // 11 of 21 (0,52): 3000 x 0,8629 / 11 x 21, supplemented
      {0, 1, "2588,70"},   // 21 of 21: paid in full
  };
  for (const Przypadek& c : przypadki) {
    SCOPED_TRACE(c.zasilkowe);
    WierszListyZasilku w = wiersz(2009, 6, "3000", 21, c.zasilkowe);
    ListyZasilkuRokiem listy{{2009, {w}}};
    const PodstawaZasilku p =
        wypiszKwotyZeStarychListPlac(listy, {}, {}, Date::fromYmd(2009, 7, 1), ustawienia(1));
    EXPECT_EQ(p.sloty[0].robcz, 21);
    EXPECT_EQ(p.sloty[0].dnRob, 21 - c.zasilkowe);
    EXPECT_EQ(p.lpMcy6Mcy, c.liczone);
    EXPECT_EQ(p.sloty[0].kwota, zl(c.kwota));
  }
}

TEST(PodstawaZasilku, SkladnikiMiesiacaUzupelnianego) {
  // p = 0,1371 in every row; 15 of 21 days at work, no leave.
  struct Przypadek {
    const char* opis;
    int skladnik;
    bool z2, godzinowy;
    const char* m0;
    const char* m4;
    const char* kwota;
  } przypadki[] = {
      {"premia kwotowa obnizana za chorobe", 5, true, false, "0", "200", "241,61"},
      {"premia kwotowa nieobnizana", 5, false, false, "0", "200", "172,58"},
      {"nadgodziny zawsze zwykle", 2, true, false, "0", "200", "172,58"},
      {"placa zasadnicza przed obnizeniem", 1, false, false, "3000", "2000", "2588,70"},
      {"placa obnizona bez kwoty przed obnizeniem", 1, false, false, "0", "2000", "2416,12"},
      {"placa godzinowa uzupelniana", 1, false, true, "3000", "2000", "2416,12"},
  };
  for (const Przypadek& c : przypadki) {
    SCOPED_TRACE(c.opis);
    WierszListyZasilku w;
    w.lpRok = "2009";
    w.lpMiesiac = "06";
    w.nrPracowni = 1;
    w.dniRobocze = zl("21");
    w.dniZasRobo = zl("6");
    w.lista001M0 = zl(c.m0);
    w.m4[static_cast<std::size_t>(c.skladnik)] = zl(c.m4);
    w.lista012M4 = zl("1000");
    w.ubezp001M4 = zl("137,10");
    UstawieniaZasilkowe u = ustawienia(1);
    u.z1 = {};
    u.z1[static_cast<std::size_t>(c.skladnik)] = true;
    u.z2[static_cast<std::size_t>(c.skladnik)] = c.z2;
    u.godzinowy = c.godzinowy;
    EXPECT_EQ(kwotaMiesiacaDoPodstawy(w, 1, 15, 21, u), zl(c.kwota));
  }
}

// A month worked in full loses exactly its share of the contributions withheld, rounded once to
// the grosz: no ratio rounded to four decimals between (0,12335 as 0,1234 would take 10 gr more,
// and the double's 0,12334999... 10 gr less).
TEST(PodstawaZasilku, UdzialSkladekDokladny) {
  struct Przypadek {
    const char *skladki, *brutto, *kwota;
  } przypadki[] = {
      {"123,35", "1000", "1753,30"},  // 2 000 - 246,70
      {"101,75", "1000", "1796,50"},  // 2 000 - 203,50
      {"137,10", "1000", "1725,80"},  // 2 000 - 274,20
      {"274,25", "2000", "1725,75"},  // 2 000 - 274,25: the whole of the month's contributions
  };
  for (const Przypadek& c : przypadki) {
    SCOPED_TRACE(c.skladki);
    WierszListyZasilku w;
    w.dniRobocze = zl("21");
    w.m4[1] = zl("2000");
    w.lista012M4 = zl(c.brutto);
    w.ubezp001M4 = zl(c.skladki);
    EXPECT_EQ(kwotaMiesiacaDoPodstawy(w, 2, 21, 21, ustawienia()), zl(c.kwota));
  }
}

TEST(PodstawaZasilku, UrlopZKartotekiIDniUrlopuPlatnego) {
  WierszListyZasilku w;
  w.lpRok = "2009";
  w.lpMiesiac = "06";
  w.nrPracowni = 1;
  w.dniRobocze = zl("20");
  w.dniZasRobo = zl("5");
  w.lista006M8 = zl("5");
  w.lista006M4 = zl("999");
  w.m4[5] = zl("100");
  w.lista012M4 = zl("1000");
  UstawieniaZasilkowe u = ustawienia(1);
  u.z1 = {};
  u.z1[5] = u.u2[5] = u.z1[6] = true;
  u.urlopZKartoteki = true;
  // 100 / (15 - 5 leave days) x 20 = 200; the leave pay comes from the leave file: 300.
  const std::vector<UrlopDoPodstawy> urlopy = {
      {1, "2009", "06", zl("250")}, {1, "2009", "06", zl("50")}, {2, "2009", "06", zl("700")}};
  ListyZasilkuRokiem listy{{2009, {w}}};
  const PodstawaZasilku p =
      wypiszKwotyZeStarychListPlac(listy, {}, urlopy, Date::fromYmd(2009, 7, 1), u);
  EXPECT_EQ(p.sloty[0].kwota, zl("500"));
}

TEST(PodstawaZasilku, ListyDodatkowePremieOkresowe) {
  struct Przypadek {
    const char* okres;
    const char* srednia;
  } przypadki[] = {{"K", "2738,70"}, {"P", "2738,70"}, {"R", "2738,70"}, {"M", "2738,70"}};
  for (const Przypadek& c : przypadki) {
    SCOPED_TRACE(c.okres);
    ListyZasilkuRokiem listy;
    for (int m = 1; m <= 6; ++m) listy[2009].push_back(wiersz(2009, m, "3000"));
    WierszListyZasilku d;
    d.lpTypListy = "LD";
    d.lpRok = "2009";
    d.lpMiesiac = "05";
    d.nrPracowni = 1;
    d.dodat001M5 = "T";
    d.dodat001M6 = c.okres;
    d.lista012M4 = zl("1000");
    d.ubezp001M4 = zl("100");
    listy[2009].push_back(d);
    // A list that does not count into the base is left out.
    d.dodat001M5 = "N";
    listy[2009].push_back(d);
    const PodstawaZasilku p =
        wypiszKwotyZeStarychListPlac(listy, {}, {}, Date::fromYmd(2009, 7, 1), ustawienia(6));
    EXPECT_EQ(p.lpSred6Mcy, zl(c.srednia));
  }
  // 900 after contributions in a quarter's bonus adds its sixth of a six-month period also when
  // no month counted.
  ListyZasilkuRokiem listy;
  WierszListyZasilku d;
  d.lpTypListy = "LD";
  d.lpRok = "2009";
  d.lpMiesiac = "06";
  d.nrPracowni = 1;
  d.dodat001M5 = "T";
  d.dodat001M6 = "K";
  d.lista012M4 = zl("900");
  listy[2009] = {d};
  EXPECT_EQ(wypiszKwotyZeStarychListPlac(listy, {}, {}, Date::fromYmd(2009, 7, 1), ustawienia())
                .lpSred6Mcy,
            zl("150"));
}

// Bonuses for longer periods count as a monthly share of what the period paid: 4 000,00 of pay
// a month less 13,71 % is 3 451,60; 4 800,00 of bonuses a year less 13,71 % is 4 141,92, a
// twelfth 345,16, whether paid as four quarters, two halves or one year. A period of six months
// takes a sixth of its two quarters; a person hired on 15-08-2014 has four full months
// (September .. December) for one quarter's 1 035,48.
TEST(PodstawaZasilku, PremieOkresoweWCzesciMiesiecznej) {
  struct Przypadek {
    const char* opis;
    const char* okres;
    const char* brutto;
    std::vector<int> miesiacePremii;
    int mce;
    Date przyjecie;
    const char* srednia;
    const char* dzien;
  };
  const Date przyjety = Date::fromYmd(2014, 8, 15);
  const Przypadek przypadki[] = {
      {"cztery kwartalne", "K", "1200", {3, 6, 9, 12}, 12, {}, "3796,76", "101,25"},
      {"dwie polroczne", "P", "2400", {6, 12}, 12, {}, "3796,76", "101,25"},
      {"jedna roczna", "R", "4800", {12}, 12, {}, "3796,76", "101,25"},
      {"okres szesciu miesiecy", "K", "1200", {9, 12}, 6, {}, "3796,76", "101,25"},
      {"zatrudniony w okresie", "K", "1200", {12}, 12, przyjety, "3710,47", "98,95"},
  };
  for (const Przypadek& c : przypadki) {
    SCOPED_TRACE(c.opis);
    ListyZasilkuRokiem listy;
    for (int m = 1; m <= 12; ++m) listy[2014].push_back(wiersz(2014, m, "4000"));
    for (int m : c.miesiacePremii) {
      WierszListyZasilku d = wiersz(2014, m, c.brutto);
      d.lpTypListy = "LD";
      d.dodat001M5 = "T";
      d.dodat001M6 = c.okres;
      listy[2014].push_back(d);
    }
    UstawieniaZasilkowe u = ustawienia(c.mce);
    u.przyjecie = c.przyjecie;
    const PodstawaZasilku p =
        wypiszKwotyZeStarychListPlac(listy, {}, {}, Date::fromYmd(2015, 1, 1), u);
    EXPECT_EQ(p.lpSuma6Mcy, zl("3451,60") * (c.przyjecie.isEmpty() ? c.mce : 4));
    EXPECT_EQ(p.lpSred6Mcy, zl(c.srednia));
    EXPECT_EQ(obliczKwotyZasilku(p.lpSred6Mcy, zl("80"), 10).jedenDzien, zl(c.dzien));
  }
}

TEST(PodstawaZasilku, ZatrudnienieZmianaUmowyIWierszBezDniRoboczych) {
  ListyZasilkuRokiem listy;
  for (int m = 1; m <= 6; ++m) listy[2009].push_back(wiersz(2009, m, m <= 3 ? "1000" : "3000"));
  // A row without working days is passed over quietly; the scan goes on.
  listy[2009][4].dniRobocze = {};
  UstawieniaZasilkowe u = ustawienia(6);
  u.zmianUmowy = Date::fromYmd(2009, 4, 1);
  const PodstawaZasilku p =
      wypiszKwotyZeStarychListPlac(listy, {}, {}, Date::fromYmd(2009, 7, 1), u);
  EXPECT_EQ(miesiace(p), "- - - 2009-04 - 2009-06 - - - - - -");
  EXPECT_EQ(p.lpMcy6Mcy, 2);
  EXPECT_EQ(p.lpSred6Mcy, zl("2588,70"));
  EXPECT_EQ(p.dataOd6Mcy, Date::fromYmd(2009, 4, 1));

  u.zmianUmowy = {};
  u.przyjecie = Date::fromYmd(2009, 12, 1);
  const Date staged = Date::fromYmd(2008, 12, 31);
  const PodstawaZasilku nic =
      wypiszKwotyZeStarychListPlac(listy, {}, {}, Date::fromYmd(2009, 7, 1), u, staged);
  EXPECT_EQ(nic.lpSred6Mcy, Currency{});
  EXPECT_EQ(nic.dataOd6Mcy, Date{});
  EXPECT_EQ(nic.dataDo6Mcy, staged);
}

TEST(PodstawaZasilku, ZleceniobiorcaDzieliPrzezMiesiaceZRachunkami) {
  auto rachunek = [](int miesiac, const char* brutto) {
    RachunekZasilku r;
    r.lpRok = "2009";
    r.lpMiesiac = mm(miesiac);
    r.nrPracowni = 1;
    r.ubezpZus51 = zl("10");
    r.lista012M4 = zl(brutto);
    r.ubezp001M4 = zl("100");
    return r;
  };
  RachunkiZasilkuRokiem rachunki;
  // Two bills in April make one month; a bill without social contributions is left out.
  rachunki[2009] = {rachunek(2, "1100"), rachunek(4, "600"), rachunek(4, "600"),
                    rachunek(6, "1100")};
  RachunekZasilku bezSkladek = rachunek(5, "5000");
  bezSkladek.ubezpZus51 = {};
  rachunki[2009].push_back(bezSkladek);
  UstawieniaZasilkowe u = ustawienia(6);
  u.tylkoUmowy = true;
  u.czyL4Umowy = true;
  const PodstawaZasilku p =
      wypiszKwotyZeStarychListPlac({}, rachunki, {}, Date::fromYmd(2009, 7, 1), u);
  EXPECT_EQ(p.uzSuma6Mcy, zl("3000"));
  EXPECT_EQ(p.rachunki, 4);
  EXPECT_EQ(p.lpMcy6Mcy, 3);
  EXPECT_EQ(p.lpSred6Mcy, zl("1000"));
  EXPECT_EQ(p.sloty[3].umowy, zl("1000"));

  u.czyL4Umowy = false;
  EXPECT_EQ(wypiszKwotyZeStarychListPlac({}, rachunki, {}, Date::fromYmd(2009, 7, 1), u).lpSred6Mcy,
            Currency{});
}

TEST(PodstawaZasilku, PrzejeciePoprzedniejPodstawy) {
  PoprzedniWpisZasilku poprzedni;
  poprzedni.kodZasilku = "1";
  struct Przypadek {
    Date koniecPoprzedniego;
    const char* kod;
    PrzejeciePodstawy wynik;
  } przypadki[] = {
      {Date::fromYmd(2009, 6, 9), "1", PrzejeciePodstawy::Kontynuacja},
      {Date::fromYmd(2009, 3, 1), "0", PrzejeciePodstawy::KrotkaPrzerwa},
      {Date::fromYmd(2009, 2, 28), "0", PrzejeciePodstawy::Brak},
      {Date::fromYmd(2009, 6, 9), "4", PrzejeciePodstawy::Brak},
      {Date{}, "1", PrzejeciePodstawy::Brak},
  };
  for (const Przypadek& c : przypadki) {
    SCOPED_TRACE(c.koniecPoprzedniego.toString() + " " + c.kod);
    poprzedni.dataDoDnia = c.koniecPoprzedniego;
    EXPECT_EQ(przejeciePodstawy(c.kod, Date::fromYmd(2009, 6, 10), poprzedni), c.wynik);
  }
  // A code above "3" equal to the previous one is taken over too.
  poprzedni.kodZasilku = "4";
  poprzedni.dataDoDnia = Date::fromYmd(2009, 6, 9);
  EXPECT_EQ(przejeciePodstawy("4", Date::fromYmd(2009, 6, 10), poprzedni),
            PrzejeciePodstawy::Kontynuacja);
}

TEST(PodstawaZasilku, LimitDniPracodawcyWedlugWieku) {
  const Date urodzony = Date::fromYmd(1958, 11, 30);
  EXPECT_EQ(limitDniPracodawcy(Date::fromYmd(2009, 1, 5), urodzony, 33, 14), 14);
  EXPECT_EQ(limitDniPracodawcy(Date::fromYmd(2008, 12, 5), urodzony, 33, 14), 33);
  EXPECT_EQ(limitDniPracodawcy(Date::fromYmd(2009, 1, 5), Date{}, 33, 14), 33);

  EXPECT_EQ(komunikatLimituDni("0", 30, 33, 10, 33),
            "Zwolnienie przekracza 33 dni.  Wprowadź w dwóch częściach!");
  EXPECT_EQ(komunikatLimituDni("0", 10, 14, 10, 33),
            "Zwolnienie osoby powyżej 50 roku życia  przekracza 14 dni.  Popraw ...");
  EXPECT_EQ(komunikatLimituDni("0", 23, 33, 10, 33), "");
  EXPECT_EQ(komunikatLimituDni("0", 33, 33, 10, 33), "");
  EXPECT_EQ(komunikatLimituDni("1", 30, 33, 10, 33), "");
}

TEST(PodstawaZasilku, ProgPlacyMinimalnejIZaliczkaPodatku) {
  EXPECT_EQ(progPlacyMinimalnej(zl("1276"), zl("13,71"), "1", "1"), zl("1101,06"));
  EXPECT_EQ(progPlacyMinimalnej(zl("1276"), zl("13,71"), "1", "2"), zl("550,53"));
  EXPECT_EQ(progPlacyMinimalnej(zl("1276"), zl("13,71"), "x", "2"), zl("1101,06"));
  EXPECT_EQ(progPlacyMinimalnej(zl("1276"), zl("13,71"), "1", "0"), zl("1101,06"));
  // The advance goes to tenths of a złoty, halves up.
  EXPECT_EQ(podatekZasilku(zl("690,30"), 18).kl4Podatek, zl("124,30"));
  EXPECT_EQ(podatekZasilku(zl("690,20"), 18).kl4Przypis, zl("124,24"));
  EXPECT_EQ(podatekZasilku(zl("690,20"), 18).kl4Podatek, zl("124,20"));
}

namespace {

// The chain of incapacity goes back over entries that end the day before the later one starts.
TEST(PodstawaZasilku, PoczatekNieprzerwanejNiezdolnosci) {
  auto d = [](int r, int m, int dz) { return core::Date::fromYmd(r, m, dz); };
  const std::vector<OkresZwolnienia> wpisy = {
      {d(2014, 12, 1), d(2014, 12, 10)},  // a break of a day before the next
      {d(2014, 12, 12), d(2014, 12, 31)},
      {d(2015, 1, 1), d(2015, 1, 25)},
      {d(2015, 3, 2), d(2015, 3, 6)},
  };
  const struct {
    core::Date od, poczatek;
  } przypadki[] = {
      {d(2015, 1, 26), d(2014, 12, 12)},  // continues two entries over the year end
      {d(2015, 1, 27), d(2015, 1, 27)},   // a day's break: a new incapacity
      {d(2015, 3, 7), d(2015, 3, 2)},
      {d(2014, 12, 12), d(2014, 12, 12)},
  };
  for (const auto& p : przypadki)
    EXPECT_EQ(poczatekNiezdolnosci(wpisy, p.od), p.poczatek) << p.od.toString();
  EXPECT_EQ(poczatekNiezdolnosci({}, d(2015, 1, 26)), d(2015, 1, 26));
}

}  // namespace

}  // namespace podstawa_zasilku_test
