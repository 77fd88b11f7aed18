// Leave pay: the months the average takes, what a month's payroll row adds, the hour's pay.
#include "absences/wynagrodzenie_urlopowe.h"

#include <gtest/gtest.h>

namespace wynagrodzenie_urlopowe_test {

namespace {

using core::Currency;
using core::Date;

Currency zl(const char* t) { return Currency::parse(t); }

// One payroll row of person 1 with 21 working days; the basic pay goes into m4[1] and the other
// components stay unset.
WierszListyUrlopu wiersz(int rok, int miesiac, const char* kwota001, const char* godziny,
                         const char* typ = "LP") {
  WierszListyUrlopu r;
  r.lpTypListy = typ;
  r.lpRok = std::to_string(rok);
  // Months are stored as two-digit text, so January is "01".
  r.lpMiesiac = miesiac < 10 ? "0" + std::to_string(miesiac) : std::to_string(miesiac);
  r.nrPracowni = 1;
  r.dniRobocze = zl("21");
  r.godRobocze = zl(godziny);
  r.m4[1] = zl(kwota001);
  return r;
}

// mce is the number of months averaged and parametr2 the shift back from the leave's month. Only
// component 1 is switched on; a test that needs another sets its flag itself.
UstawieniaUrlopowe ustawienia(int mce, const char* kiedy, const char* parametr2) {
  UstawieniaUrlopowe u;
  u.mceUrlop = mce;
  u.kiedyLista = kiedy;
  u.parametr2 = parametr2;
  u.skladnik[1] = true;
  return u;
}

// Lists the filled slots in slot order, so a comparison also checks that the oldest month comes
// first.
std::string miesiace(const PodstawaUrlopu& p) {
  std::string s;
  for (const MiesiacPodstawyUrlopu& m : p.sloty)
    if (!m.pusty) s += (s.empty() ? "" : " ") + m.rok + "-" + m.miesiac;
  return s;
}

TEST(WynagrodzenieUrlopowe, PrzykladZListZakonczonychWMiesiacu) {
  ListyPlacRokiem listy;
  listy[2009] = {wiersz(2009, 12, "3000", "168")};
  listy[2010] = {wiersz(2010, 1, "3100", "152"), wiersz(2010, 2, "2900", "160")};
  const PodstawaUrlopu p =
      wypiszKwotyZeStarychListPlac(listy, 1, Date::fromYmd(2010, 3, 10), ustawienia(3, "A", "1"));
  EXPECT_EQ(miesiace(p), "2009-12 2010-01 2010-02");
  EXPECT_EQ(p.suma, zl("9000"));
  // 168 + 152 + 160 hours, and three rows of 21 days make the 63 below.
  EXPECT_EQ(p.godziny, 480);
  EXPECT_EQ(p.dni, 63);
  const WynagrodzenieUrlopu w = obliczWynagrodzenieUrlopu(p, zl("16"), "T", {});
  // 9000 / 480 = 18,75 an hour, and 16 hours of leave give 300.
  EXPECT_EQ(w.jednaGodzi, zl("18,75"));
  EXPECT_EQ(w.lista006M4, zl("300"));
}

TEST(WynagrodzenieUrlopowe, ListyWyplacaneWNastepnymMiesiacuZNadgodzinami) {
  UstawieniaUrlopowe u = ustawienia(3, "N", "2");
  u.skladnik[2] = true;
  WierszListyUrlopu listopad = wiersz(2009, 11, "3000", "160");
  listopad.m4[2] = zl("200");
  listopad.lista002M8 = zl("10");
  WierszListyUrlopu grudzien = wiersz(2009, 12, "3000", "168");
  // Eight hours and one day of leave in December are taken off the row: 168 - 8 = 160 hours and 21
  // - 1 = 20 days.
  grudzien.lista006MG = zl("8");
  grudzien.lista006M8 = zl("1");
  ListyPlacRokiem listy;
  listy[2009] = {listopad, grudzien};
  // With the shift 2 the window ends in January, so the striking 9999 of February would show in
  // the sum if the window were wrong.
  listy[2010] = {wiersz(2010, 1, "3000", "152"), wiersz(2010, 2, "9999", "160")};
  const PodstawaUrlopu p = wypiszKwotyZeStarychListPlac(listy, 1, Date::fromYmd(2010, 3, 10), u);
  EXPECT_EQ(miesiace(p), "2009-11 2009-12 2010-01");
  // 3000 basic pay plus the 200 of component 2, whose flag is set above.
  EXPECT_EQ(p.sloty[0].kwota, zl("3200"));
  EXPECT_EQ(p.sloty[1].godziny, zl("160"));
  EXPECT_EQ(p.sloty[1].dni, 20);
  EXPECT_EQ(p.suma, zl("9200"));
  EXPECT_EQ(p.godziny, 472);
  EXPECT_EQ(p.nadgodziny, 10);
  const WynagrodzenieUrlopu w = obliczWynagrodzenieUrlopu(p, zl("16"), "T", {});
  // Overtime joins the divisor: 9200 / (472 + 10) = 19,087, rounded to 19,09. The rounded rate is
  // then multiplied, 19,09 x 16 = 305,44; the unrounded one would give 305,39.
  EXPECT_EQ(w.jednaGodzi, zl("19,09"));
  EXPECT_EQ(w.lista006M4, zl("305,44"));

  // With the shift 1 the average takes December to February.
  u.parametr2 = "1";
  EXPECT_EQ(miesiace(wypiszKwotyZeStarychListPlac(listy, 1, Date::fromYmd(2010, 3, 10), u)),
            "2009-12 2010-01 2010-02");
}

TEST(WynagrodzenieUrlopowe, MiesiaceIGodzinyWPrzypadkach) {
  // Twelve months with the shift 2 from January 2010: the oldest is December 2008.
  ListyPlacRokiem listy;
  listy[2008] = {wiersz(2008, 12, "1000", "7,5")};
  listy[2009] = {wiersz(2009, 11, "1000", "6,5"), wiersz(2009, 10, "5000", "100", "LD")};
  const PodstawaUrlopu p =
      wypiszKwotyZeStarychListPlac(listy, 1, Date::fromYmd(2010, 1, 5), ustawienia(12, "N", "2"));
  EXPECT_EQ(miesiace(p), "2008-12 2009-11");
  // Slot 0 is the oldest of the twelve months. Months without a row leave their slot empty instead
  // of moving the others up.
  EXPECT_FALSE(p.sloty[0].pusty);
  EXPECT_FALSE(p.sloty[11].pusty);  // November 2009 is the most recent month
  EXPECT_EQ(p.godziny, 14);         // 7,5 counts as 8, 6,5 as 6; the "LD" row is not taken
  EXPECT_EQ(p.suma, zl("2000"));

  // A person paid by the hour has the basic pay in the base without its flag.
  UstawieniaUrlopowe u = ustawienia(3, "A", "1");
  u.skladnik[1] = false;
  listy[2010] = {wiersz(2010, 2, "2000", "160")};
  // With the flag of component 1 off, the 2000 does not enter the base at all.
  EXPECT_TRUE(wypiszKwotyZeStarychListPlac(listy, 1, Date::fromYmd(2010, 3, 1), u).suma.isZero());
  u.godzinowy = true;
  EXPECT_EQ(wypiszKwotyZeStarychListPlac(listy, 1, Date::fromYmd(2010, 3, 1), u).suma, zl("2000"));
}

TEST(WynagrodzenieUrlopowe, StawkaBezListIUrlopBezplatny) {
  const PodstawaUrlopu brak =
      wypiszKwotyZeStarychListPlac({}, 1, Date::fromYmd(2010, 3, 1), ustawienia(3, "A", "1"));
  EXPECT_EQ(miesiace(brak), "");
  // With no rows there is nothing to average, so the rate passed as the last argument is kept:
  // 20,5 x 8 = 164.
  const WynagrodzenieUrlopu dotad = obliczWynagrodzenieUrlopu(brak, zl("8"), "T", zl("20,5"));
  EXPECT_EQ(dotad.jednaGodzi, zl("20,5"));
  EXPECT_EQ(dotad.lista006M4, zl("164"));

  ListyPlacRokiem listy;
  listy[2010] = {wiersz(2010, 2, "3000", "160")};
  const PodstawaUrlopu p =
      wypiszKwotyZeStarychListPlac(listy, 1, Date::fromYmd(2010, 3, 1), ustawienia(3, "A", "1"));
  // The base would give 3000 / 160 = 18,75 and an earlier rate is passed as well, yet "N" for
  // unpaid leave sets both the rate and the amount to zero.
  const WynagrodzenieUrlopu bezplatny = obliczWynagrodzenieUrlopu(p, zl("8"), "N", zl("20,5"));
  EXPECT_TRUE(bezplatny.jednaGodzi.isZero());
  EXPECT_TRUE(bezplatny.lista006M4.isZero());
}

}  // namespace

}  // namespace wynagrodzenie_urlopowe_test
