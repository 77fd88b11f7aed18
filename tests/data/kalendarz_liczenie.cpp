// The working-day calendar on file: filling years, counting working days and hours from the
// calendar and from a person's time card.
#include <gtest/gtest.h>

#include "data/kalendarz.h"
#include "data/pomocnicze.h"
#include "data/tworzenie_place.h"
#include "fixtures/temp_folder.h"
#include "platform/core/files.h"
#include "platform/dbase/table.h"

namespace {

using core::Currency;
using core::Date;

Currency godzin(double h) {
  return Currency::fromDouble(h);
}

class KalendarzNaPliku : public ::testing::Test {
 protected:
  void SetUp() override {
    bRobocze.setFolder(folder.path());
    bRobocze.setTableName("LpDniRob.dbf");
    utworzKalendarzDniRoboczych(bRobocze, "2012", true);
  }

  int wierszy() {
    bRobocze.open();
    const int n = bRobocze.recordCount();
    bRobocze.close();
    return n;
  }

  // Sets the hours of one day under a plan field.
  void ustawGodziny(Date dzien, const std::string& pole, double h) {
    bRobocze.open();
    ASSERT_TRUE(bRobocze.locate("DzienWRoku", {dzien}));
    bRobocze.edit();
    bRobocze.fieldByName(pole).setAsCurrency(godzin(h));
    bRobocze.post();
    bRobocze.close();
  }

  Currency policz(int tryb, const std::string& plan, Date od, Date doDnia) {
    return policzDniRoboczeWgKalendarza(bRobocze, tryb, plan, od, doDnia);
  }

  fixtures::TempFolder folder{"kalendarz"};
  db::Table bRobocze;
};

// A fill stopped part-way (the program ended, the disk filled) is completed by the next one:
// the missing days are added, the days already there are left as they are.
TEST_F(KalendarzNaPliku, PrzerwaneWypelnienieUzupelniane) {
  // The table holds January to June only, as after a fill interrupted on 1 July.
  utworzKalendarzDniRoboczych(bRobocze, "2012", false);
  bRobocze.open();
  for (Date d = Date::fromYmd(2012, 1, 1); d < Date::fromYmd(2012, 7, 1); d = d.addDays(1)) {
    bRobocze.append();
    bRobocze.fieldByName("DzienWRoku").setAsDate(d);
    bRobocze.fieldByName("LiczbaGodz").setAsCurrency(godzin(d.day() == 1 ? 5 : 0));
    bRobocze.post();
  }
  bRobocze.close();
  ASSERT_EQ(wierszy(), 182);

  utworzKalendarzDniRoboczych(bRobocze, "2012", true);
  EXPECT_EQ(wierszy(), 366);
  EXPECT_EQ(policz(0, "0", Date::fromYmd(2012, 3, 1), Date::fromYmd(2012, 3, 1)), godzin(5));
  // July 2012: 22 weekdays, no holiday.
  EXPECT_EQ(policz(1, "0", Date::fromYmd(2012, 7, 1), Date::fromYmd(2012, 7, 31)), godzin(22));
  EXPECT_EQ(policz(0, "3", Date::fromYmd(2012, 12, 1), Date::fromYmd(2012, 12, 31)),
            godzin(19 * 8));
}

TEST_F(KalendarzNaPliku, WypelnienieRokuRazIBezZmianPrzyPonownym) {
  EXPECT_FALSE(bRobocze.active());
  EXPECT_EQ(wierszy(), 366);
  bRobocze.open();
  bRobocze.first();
  EXPECT_EQ(bRobocze.fieldByName("DzienWRoku").asDate(), Date::fromYmd(2012, 1, 1));
  EXPECT_EQ(bRobocze.fieldByName("NazwaDnia").asString(), "Nowy Rok");
  EXPECT_EQ(bRobocze.fieldByName("CzyRoboczy").asString(), "W");
  ASSERT_TRUE(bRobocze.locate("DzienWRoku", {Date::fromYmd(2012, 6, 7)}));
  EXPECT_EQ(bRobocze.fieldByName("NazwaDnia").asString(), "Święto Bożego Ciała");
  EXPECT_TRUE(bRobocze.fieldByName("LiczbaGod9").asCurrency().isZero());
  ASSERT_TRUE(bRobocze.locate("DzienWRoku", {Date::fromYmd(2012, 6, 8)}));
  EXPECT_EQ(bRobocze.fieldByName("LiczbaGod5").asCurrency(), godzin(8));
  bRobocze.close();

  // The user's change of a day survives filling the year again; another year is appended.
  ustawGodziny(Date::fromYmd(2012, 6, 8), "LiczbaGodz", 6);
  utworzKalendarzDniRoboczych(bRobocze, "2012", true);
  EXPECT_EQ(wierszy(), 366);
  EXPECT_EQ(policz(0, "0", Date::fromYmd(2012, 6, 8), Date::fromYmd(2012, 6, 8)), godzin(6));
  utworzKalendarzDniRoboczych(bRobocze, "2013", true);
  EXPECT_EQ(wierszy(), 366 + 365);
  EXPECT_FALSE(bRobocze.active());

  EXPECT_THROW(utworzKalendarzDniRoboczych(bRobocze, "20x2", true), std::invalid_argument);
  EXPECT_THROW(utworzKalendarzDniRoboczych(bRobocze, "", false), std::invalid_argument);
  // Without the flag the table is rebuilt empty.
  utworzKalendarzDniRoboczych(bRobocze, "2000", false);
  EXPECT_EQ(wierszy(), 0);
}

// A holiday on a Saturday takes 8 hours off its month (art. 130 § 2 of the labour code): the
// filled year gives the month's last working day off and says so; every plan and the day
// counts follow. December 2014 (holidays on Thursday and Friday) keeps its 168 hours.
TEST_F(KalendarzNaPliku, SwietoWSoboteObnizaWymiarMiesiaca) {
  const std::vector<DzienWolnyZaSwieto> wolne2014 =
      utworzKalendarzDniRoboczych(bRobocze, "2014", true);
  const std::vector<DzienWolnyZaSwieto> wolne2015 =
      utworzKalendarzDniRoboczych(bRobocze, "2015", true);
  const struct {
    int rok, miesiac, dni, godzin;
  } miesiace[] = {
      {2014, 5, 20, 160}, {2014, 11, 18, 144}, {2014, 12, 21, 168},
      {2015, 8, 20, 160}, {2015, 12, 21, 168}, {2015, 1, 20, 160},
  };
  for (const auto& m : miesiace) {
    const Date od = Date::fromYmd(m.rok, m.miesiac, 1);
    const Date doDnia = ostatniDzienMiesiaca(od);
    for (const char* plan : {"0", "7"}) {
      EXPECT_EQ(policz(1, plan, od, doDnia), Currency::fromUnits(m.dni)) << od.toString();
      EXPECT_EQ(policz(0, plan, od, doDnia), Currency::fromUnits(m.godzin)) << od.toString();
    }
  }
  ASSERT_EQ(wolne2014.size(), 2u);
  EXPECT_EQ(wolne2014[0].swieto, Date::fromYmd(2014, 5, 3));
  EXPECT_EQ(wolne2014[0].wolny, Date::fromYmd(2014, 5, 30));
  EXPECT_EQ(wolne2014[1].swieto, Date::fromYmd(2014, 11, 1));
  EXPECT_EQ(wolne2014[1].wolny, Date::fromYmd(2014, 11, 28));
  ASSERT_EQ(wolne2015.size(), 2u);
  EXPECT_EQ(wolne2015[0].wolny, Date::fromYmd(2015, 8, 31));
  EXPECT_EQ(wolne2015[1].swieto, Date::fromYmd(2015, 12, 26));
  EXPECT_EQ(wolne2015[1].wolny, Date::fromYmd(2015, 12, 31));
  bRobocze.open();
  ASSERT_TRUE(bRobocze.locate("DzienWRoku", {Date::fromYmd(2014, 5, 30)}));
  EXPECT_EQ(bRobocze.fieldByName("NazwaDnia").asString(), "Wolny za święto w sobotę");
  EXPECT_EQ(bRobocze.fieldByName("CzyRoboczy").asString(), "W");
  bRobocze.close();
  EXPECT_EQ(komunikatDniWolnychZaSwieta(wolne2014),
            "Święto przypadające w sobotę obniża wymiar czasu pracy o 8 godzin (art. 130 § 2 "
            "Kodeksu pracy).\nW kalendarzu dni roboczych wolne są dni:"
            "\n  30-05-2014  za święto  03-05-2014\n  28-11-2014  za święto  01-11-2014"
            "\nDzień wolny można przenieść na inny dzień miesiąca w \"Kalendarzu dni "
            "roboczych\".");
  // A year already there gives no day again; 2012 has no holiday on a Saturday.
  EXPECT_TRUE(utworzKalendarzDniRoboczych(bRobocze, "2014", true).empty());
  EXPECT_TRUE(komunikatDniWolnychZaSwieta({}).empty());
}

TEST_F(KalendarzNaPliku, DniIGodzinyMaja2012) {
  const Date od = Date::fromYmd(2012, 5, 1), doDnia = Date::fromYmd(2012, 5, 31);
  for (const char* plan : {"0", "", "3"}) {
    EXPECT_EQ(policz(1, plan, od, doDnia), Currency::fromUnits(21)) << plan;
    EXPECT_EQ(policz(0, plan, od, doDnia), Currency::fromUnits(168)) << plan;
  }
  EXPECT_FALSE(bRobocze.active());
}

TEST_F(KalendarzNaPliku, GodzinyDodawaneDokladnie) {
  // Half-hour days: each counts as it is, so 7.5 + 6.5 + 0.5 stays 14.5 (not 8 + 6 + 0).
  ustawGodziny(Date::fromYmd(2012, 5, 2), "LiczbaGod1", 7.5);
  ustawGodziny(Date::fromYmd(2012, 5, 4), "LiczbaGod1", 6.5);
  ustawGodziny(Date::fromYmd(2012, 5, 5), "LiczbaGod1", 0.5);
  const Date od = Date::fromYmd(2012, 5, 1), doDnia = Date::fromYmd(2012, 5, 5);
  EXPECT_EQ(policz(0, "1", od, doDnia), godzin(14.5));
  EXPECT_EQ(policz(1, "1", od, doDnia), Currency::fromUnits(3));
  // The base plan is not touched by the change of plan 1.
  EXPECT_EQ(policz(0, "0", od, doDnia), Currency::fromUnits(16));
}

TEST_F(KalendarzNaPliku, ZakresPozaKalendarzem) {
  // No row for the first day: nothing is counted.
  EXPECT_TRUE(policz(1, "0", Date::fromYmd(2011, 12, 30), Date::fromYmd(2012, 1, 31)).isZero());
  // Past the last filled year only the rows present count: Monday 31 December.
  EXPECT_EQ(policz(1, "0", Date::fromYmd(2012, 12, 30), Date::fromYmd(2013, 1, 4)),
            Currency::fromUnits(1));
  EXPECT_EQ(policz(0, "0", Date::fromYmd(2012, 12, 30), Date::fromYmd(2013, 1, 4)), godzin(8));
  // A range that ends before it starts holds no days.
  EXPECT_TRUE(policz(1, "0", Date::fromYmd(2012, 5, 10), Date::fromYmd(2012, 5, 1)).isZero());
}

TEST_F(KalendarzNaPliku, BladOdczytuZgloszonyRazIZamkniety) {
  // "5x" selects a plan field the calendar does not have: one error for the whole range.
  bRobocze.open();
  try {
    policz(0, "5x", Date::fromYmd(2012, 5, 1), Date::fromYmd(2012, 5, 31));
    FAIL() << "no error";
  } catch (const BladKalendarza& e) {
    EXPECT_STREQ(e.what(),
                 "Błąd w tabeli \"Kalendarz dni roboczych\".  Sprawdź od dnia  01-05-2012  do  "
                 "31-05-2012.");
  }
  EXPECT_FALSE(bRobocze.active());

  db::Table brak;
  brak.setFolder(folder.subfolder("pusty"));
  brak.setTableName("LpDniRob.dbf");
  try {
    policzDniRoboczeWgKalendarza(brak, 1, "0", Date::fromYmd(2012, 5, 1),
                                 Date::fromYmd(2012, 5, 31));
    FAIL() << "no error";
  } catch (const BladKalendarza& e) {
    EXPECT_STREQ(e.what(), "Błąd w dostępie do kalendarza dni roboczych.  Sprawdź ...");
  }
  EXPECT_FALSE(brak.active());
}

class KartaCzasu : public ::testing::Test {
 protected:
  void SetUp() override {
    bCzasPracy.setFolder(folder.path());
    utworzKartyCzasuPracy(bCzasPracy, "CZAS2012.dBF");
    bCzasPracy.open();
    karta(5, "05", {{1, 0}, {2, 7.5}, {3, 8}, {4, 0.25}});
    karta(5, "04", {{2, 8}, {3, 8}});
    karta(6, "05", {{2, 8}, {3, 8}});
    bCzasPracy.close();
  }

  void karta(int numer, const char* miesiac, std::vector<std::pair<int, double>> plan) {
    bCzasPracy.append();
    bCzasPracy.fieldByName("LpRok").setAsString("2012");
    bCzasPracy.fieldByName("LpMiesiac").setAsString(miesiac);
    bCzasPracy.fieldByName("NrPracowni").setAsInteger(numer);
    for (const auto& [dzien, h] : plan)
      bCzasPracy.fieldByName("Plann_" + liczbaZZerami(dzien, 2)).setAsCurrency(godzin(h));
    bCzasPracy.post();
  }

  fixtures::TempFolder folder{"karta_czasu"};
  db::Table bCzasPracy;
};

TEST_F(KartaCzasu, DniIGodzinyZKartyMiesiaca) {
  int dni = 99;
  Currency h = godzin(99);
  EXPECT_EQ(policzDniRoboczeWgKartyCzasu(bCzasPracy, 5, dni, h, Date::fromYmd(2012, 5, 1),
                                         Date::fromYmd(2012, 5, 4)),
            "");
  EXPECT_EQ(dni, 3);
  EXPECT_EQ(h, godzin(15.75));
  EXPECT_FALSE(bCzasPracy.active());
  EXPECT_FALSE(bCzasPracy.filtered());
  EXPECT_EQ(bCzasPracy.filter(), "");
}

TEST_F(KartaCzasu, BezKartyLubPozaMiesiacemWyjsciaBezZmian) {
  struct Przypadek {
    int numer;
    Date od, doDnia;
    const char* komunikat;
  };
  const Przypadek przypadki[] = {
      {5, Date::fromYmd(2012, 4, 30), Date::fromYmd(2012, 5, 2), ""},
      {5, Date::fromYmd(2012, 5, 3), Date::fromYmd(2012, 5, 2), ""},
      {7, Date::fromYmd(2012, 5, 1), Date::fromYmd(2012, 5, 31),
       "Brak indywidualnej KARTY CZASU PRACY dla pracownika Nr 7. Sprawdź ..."},
      {5, Date::fromYmd(2012, 6, 1), Date::fromYmd(2012, 6, 30),
       "Brak indywidualnej KARTY CZASU PRACY dla pracownika Nr 5. Sprawdź ..."},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.numer);
    int dni = 11;
    Currency h = godzin(12.5);
    EXPECT_EQ(policzDniRoboczeWgKartyCzasu(bCzasPracy, p.numer, dni, h, p.od, p.doDnia),
              p.komunikat);
    EXPECT_EQ(dni, 11);
    EXPECT_EQ(h, godzin(12.5));
    EXPECT_FALSE(bCzasPracy.active());
    EXPECT_FALSE(bCzasPracy.filtered());
  }
}

}  // namespace
