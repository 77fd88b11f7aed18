// Building a month's time card from the person, the calendar and the payer's settings; what
// payroll takes from a card; the editor's day rules.
#include "absences/karty_czasu.h"

#include <gtest/gtest.h>

#include "data/kalendarz.h"
#include "firma_kart.h"
#include "fixtures/okres.h"
#include "platform/core/text.h"
#include "platform/dbase/table.h"

namespace karty_test {
namespace {

// One row of the card-building test: the inputs for one month, then the text expected in the
// card's fields. Expected numbers are strings with a decimal comma, because the test compares
// formatted values.
struct Przypadek {
  const char* nazwa;
  std::string rok = "2012", miesiac = "02";
  Osoba osoba{};
  // With parametr4 "T" the hourly rate is worked out from the base pay instead of staying at 20.
  // parametr6 "U" leaves the daily plan at 0 but still fills the month's total. nocDodatek "T"
  // makes the night rate the supplement alone, without the hourly rate.
  std::string parametr4 = "N", parametr6 = "P", nocDodatek = "N";
  const char* minimalna = "3010";
  // expected
  const char* plan00;  // "" = empty (not set)
  const char* plan01;
  const char* plan15;
  const char* dzien01;
  const char* dzien29;
  const char* dzien30;
  // Fields ending in 32 hold rates, while 01 to 31 are days and 00 is the month's total. Godz1 is
  // paid at 1.5 times and Godz2 at twice the hourly rate, so 25 gives 37,5 and 50.
  const char* praca32;
  const char* godz1;
  const char* godz2;
  const char* nocne32;
};

// The plan is halved, from 168 to 84 hours and from 8 to 4 a day. With parametr4 "T" the rate
// becomes 2100 / 84 = 25.
Osoba polEtatu() {
  Osoba o;
  o.c1 = "1";
  o.c2 = "2";
  o.podstawa = "2100";
  return o;
}
// Only days from the hiring date on are planned: 15 to 29 February 2012 has 11 working days, so 88
// hours, and day 1 gets 0.
Osoba odPietnastego() {
  Osoba o;
  o.przyjecie = core::Date::fromYmd(2012, 2, 15);
  return o;
}
// A zero here must give the full-time card, 168 hours and 8 a day, rather than a division by zero.
Osoba zZerowymMianownikiem() {
  Osoba o;
  o.c2 = "0";
  return o;
}
Osoba planTrzeci() {
  Osoba o;
  o.kalendarz = "3";
  return o;
}

// Rows are filled by position, so a new field in the struct must be added to every row in the same
// place. The night supplement is 20% of the minimum wage per hour of the full month: 3010 / 168 =
// 17,92, of which 3,58, giving 20 + 3,58 = 23,58. The divisor stays 168 for half-time and
// mid-month staff too. A year absent from the calendar has no divisor, so the supplement is 0.
const Przypadek kPrzypadki[] = {
    // February 2012: 29 days, 21 working days of 8 hours.
    {"LutyPrzestepny",
     "2012",
     "02",
     {},
     "N",
     "P",
     "N",
     "3010",
     "168",
     "8",
     "8",
     "Śr",
     "Śr",
     "",
     "20",
     "30",
     "40",
     "23,58"},
    {"PolEtatuStawkaZPodstawy", "2012", "02", polEtatu(), "T", "P", "N", "3010", "84", "4", "4",
     "Śr", "Śr", "", "25", "37,5", "50", "28,58"},
    {"ZatrudnionyOdPietnastego", "2012", "02", odPietnastego(), "N", "P", "T", "3010", "88", "0",
     "8", "Śr", "Śr", "", "20", "30", "40", "3,58"},
    {"MianownikZeroToPelnyEtat", "2012", "02", zZerowymMianownikiem(), "N", "P", "N", "3010", "168",
     "8", "8", "Śr", "Śr", "", "20", "30", "40", "23,58"},
    // The month's hours follow the person's plan: 3010 / 166 = 18,13, supplement 3,63.
    {"PlanTrzeciKalendarza", "2012", "02", planTrzeci(), "N", "P", "N", "3010", "166", "6", "8",
     "Śr", "Śr", "", "20", "30", "40", "23,63"},
    {"UproszczonaBezDni",
     "2012",
     "02",
     {},
     "N",
     "U",
     "N",
     "3010",
     "168",
     "0",
     "0",
     "Śr",
     "Śr",
     "",
     "20",
     "30",
     "40",
     "23,58"},
    {"BrakRokuWKalendarzu",
     "2013",
     "02",
     {},
     "N",
     "P",
     "N",
     "3010",
     "",
     "0",
     "0",
     "",
     "",
     "",
     "20",
     "30",
     "40",
     "20"},
    {"BrakRokuNocnyDodatek",
     "2013",
     "02",
     {},
     "N",
     "P",
     "T",
     "3010",
     "",
     "0",
     "0",
     "",
     "",
     "",
     "20",
     "30",
     "40",
     "0"},
    {"KwiecienTrzydziesciDni",
     "2012",
     "04",
     {},
     "N",
     "P",
     "N",
     "3010",
     "160",
     "0",
     "0",
     "Nd",
     "Nd",
     "Pn",
     "20",
     "30",
     "40",
     "23,76"},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Przypadek. Failures then show the case name instead of raw bytes.
void PrintTo(const Przypadek& p, std::ostream* os) {
  *os << p.nazwa;
}

// Joins the plain fixture with parameters, so each row of the table runs on its own freshly built
// fixture.
class Budowanie : public Karty, public ::testing::WithParamInterface<Przypadek> {};

TEST_P(Budowanie, KartaMiesiaca) {
  const Przypadek& p = GetParam();
  firma.ustawDawce(p.parametr4, p.parametr6, p.nocDodatek);
  TBazyLista& b = *BazyLista;
  // Only this case changes the calendar. Cutting 1 February from 8 to 6 hours in the third plan
  // lowers the month from 168 to 166. It is posted and closed before the card is prepared, which
  // reads the plan from this table.
  if (std::string(p.nazwa) == "PlanTrzeciKalendarza") {
    b.bRobocze.open();
    ASSERT_TRUE(b.bRobocze.locate("DzienWRoku", {core::Date::fromYmd(2012, 2, 1)}));
    b.bRobocze.edit();
    b.bRobocze.fieldByName("LiczbaGod3").setAsCurrency(zl("6"));
    b.bRobocze.post();
    b.bRobocze.close();
  }
  b.bBiorca.open();
  FirmaKart::dodajOsobe(b.bBiorca, p.osoba);
  b.bRobocze.open();
  b.bDawca.open();
  b.bCzasPracy.open();
  b.bCzasPracy.append();
  // The card goes into the record just appended, so the append must come first and the post after.
  // The 23 passed here comes back in Deleg_32.
  przygotujKarteCzasuPracy(b.bCzasPracy, b.bBiorca, b.bRobocze, b.bDawca, zl("23"), zl(p.minimalna),
                           fixtures::okres(p.rok + p.miesiac));
  b.bCzasPracy.post();
  db::Table& k = b.bCzasPracy;
  auto tekst = [&](const char* f) { return core::trim(k.fieldByName(f).asString()); };
  // The format drops trailing zeros, so whole amounts read "8" and halves "37,5".
  auto kwota = [&](const char* f) {
    return core::formatFloat("0.####", k.fieldByName(f).asCurrency());
  };
  EXPECT_EQ(tekst("LpRok"), p.rok);
  EXPECT_EQ(tekst("LpMiesiac"), p.miesiac);
  EXPECT_EQ(k.fieldByName("NrPracowni").asInteger(), 1);
  EXPECT_EQ(tekst("Nazwisko"), "KOWALSKI");
  // An unset total is told apart from zero: without a calendar year Plann_00 stays null, while the
  // single days read 0.
  if (*p.plan00)
    EXPECT_EQ(kwota("Plann_00"), p.plan00);
  else
    EXPECT_TRUE(k.fieldByName("Plann_00").isNull());
  if (*p.plan00) {
    EXPECT_EQ(kwota("Praca_00"), p.plan00);
  }
  EXPECT_EQ(kwota("Plann_01"), p.plan01);
  EXPECT_EQ(kwota("Praca_01"), p.plan01);
  EXPECT_EQ(kwota("Plann_15"), p.plan15);
  EXPECT_EQ(tekst("Dzien_01"), p.dzien01);
  EXPECT_EQ(tekst("Dzien_29"), p.dzien29);
  EXPECT_EQ(tekst("Dzien_30"), p.dzien30);
  EXPECT_EQ(tekst("Dzien_31"), "");
  // In the 2013 cases 4 February is a Monday, and its 0 comes from the missing calendar year.
  if (p.miesiac == "02") {
    EXPECT_EQ(kwota("Plann_04"), "0");  // a Saturday
  }
  EXPECT_EQ(kwota("Praca_32"), p.praca32);
  EXPECT_EQ(kwota("Godz1_32"), p.godz1);
  EXPECT_EQ(kwota("Godz2_32"), p.godz2);
  EXPECT_EQ(kwota("Nocne_32"), p.nocne32);
  EXPECT_EQ(kwota("Deleg_32"), "23");
  EXPECT_EQ(tekst("SPRAWDZONY"), "");
  EXPECT_EQ(kwota("Godz1_00"), "0");
  k.close();
  b.bDawca.close();
  b.bRobocze.close();
  b.bBiorca.close();
}

// The case name becomes part of the test name, so it must be unique and hold only ASCII letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Przypadki, Budowanie, ::testing::ValuesIn(kPrzypadki),
                         [](const auto& i) { return std::string(i.param.nazwa); });

// The card plans the month as the calendar has it: May 2014, with 3 May on a Saturday, has
// 160 hours and its last working day (Friday 30 May) off; November 2014 144 hours.
TEST_F(Karty, KartaMiesiacaZeSwietemWSobote) {
  firma.ustawDawce("N", "P", "N");
  TBazyLista& b = *BazyLista;
  // The 2014 calendar has to exist before cards are prepared, or the totals would stay unset. May
  // has 22 weekdays; less 1 May and the day given back for Saturday 3 May, 20 days of 8 hours
  // remain.
  utworzKalendarzDniRoboczych(b.bRobocze, "2014", true);
  b.bBiorca.open();
  FirmaKart::dodajOsobe(b.bBiorca, Osoba{});
  b.bRobocze.open();
  b.bDawca.open();
  b.bCzasPracy.open();
  const struct {
    const char *miesiac, *plan00, *dzien;
  } miesiace[] = {{"05", "160", "Plann_30"}, {"11", "144", "Plann_28"}};
  for (const auto& m : miesiace) {
    b.bCzasPracy.append();
    przygotujKarteCzasuPracy(b.bCzasPracy, b.bBiorca, b.bRobocze, b.bDawca, {}, {},
                             fixtures::okres(std::string("2014") + m.miesiac));
    EXPECT_EQ(b.bCzasPracy.fieldByName("Plann_00").asCurrency(), zl(m.plan00)) << m.miesiac;
    EXPECT_TRUE(b.bCzasPracy.fieldByName(m.dzien).asCurrency().isZero()) << m.miesiac;
    // Each card is dropped unsaved, so the next month starts from a new record.
    b.bCzasPracy.cancel();
  }
  b.bCzasPracy.close();
  b.bDawca.close();
  b.bRobocze.close();
  b.bBiorca.close();
}

TEST_F(Karty, DodatkiZKartotekiPracownika) {
  firma.ustawDawce("N", "P", "N");
  TBazyLista& b = *BazyLista;
  b.bBiorca.open();
  FirmaKart::dodajOsobe(b.bBiorca, Osoba{});
  b.bBiorca.edit();
  // Dodatek_03 is 15 percent of this amount: 3333,33 * 0,15 = 499,9995, rounded to 500. The other
  // three supplements arrive on the card unchanged.
  b.bBiorca.fieldByName("Lista001M4").setAsCurrency(zl("3333,33"));
  b.bBiorca.fieldByName("Lista004M9").setAsCurrency(zl("15"));
  b.bBiorca.fieldByName("Lista005M4").setAsCurrency(zl("120"));
  b.bBiorca.fieldByName("Rozne011M4").setAsCurrency(zl("11"));
  b.bBiorca.fieldByName("Rozne012M4").setAsCurrency(zl("12"));
  b.bBiorca.post();
  b.bRobocze.open();
  b.bDawca.open();
  b.bCzasPracy.open();
  b.bCzasPracy.append();
  przygotujKarteCzasuPracy(b.bCzasPracy, b.bBiorca, b.bRobocze, b.bDawca, {}, {},
                           core::Period::month(2012, 2));
  EXPECT_EQ(b.bCzasPracy.fieldByName("Dodatek_03").asCurrency(), zl("500"));  // 499,9995
  EXPECT_EQ(b.bCzasPracy.fieldByName("Dodatek_04").asCurrency(), zl("120"));
  EXPECT_EQ(b.bCzasPracy.fieldByName("Dodatek_01").asCurrency(), zl("11"));
  EXPECT_EQ(b.bCzasPracy.fieldByName("Dodatek_02").asCurrency(), zl("12"));
  // No minimum wage and no rate: the night rate is the worked-hours rate.
  EXPECT_EQ(b.bCzasPracy.fieldByName("Nocne_32").asCurrency(), zl("20"));
  b.bCzasPracy.cancel();
}

TEST(SymboleNieobecnosci, UrlopyIZasilki) {
  // The symbol depends on both the paid flag and the code: code 1 is "Utr" when paid and "Pbz"
  // when not. A blank flag gives no symbol.
  struct {
    const char *platny, *kod, *symbol;
  } urlopy[] = {{"T", "1", "Utr"}, {"T", "3", "Unz"}, {"T", "4", "Uok"}, {"T", "5", "Uop"},
                {"T", "7", "Up"},  {"N", "2", "Ubz"}, {"N", "1", "Pbz"}, {" ", "1", ""}};
  for (const auto& u : urlopy) EXPECT_EQ(symbolUrlopu(u.platny, u.kod), u.symbol) << u.kod;
  EXPECT_EQ(symbolZasilku("0"), "Wch");
  EXPECT_EQ(symbolZasilku("4"), "Uwy");
  EXPECT_EQ(symbolZasilku("5"), "");
  // The second argument is returned for a code without a symbol of its own; without it the result
  // is empty.
  EXPECT_EQ(symbolZasilku("5", "Zpo"), "Zpo");
  EXPECT_EQ(std::string(kSymboleNieobecnosci.back().legenda), "Zpo - pozostałe zasiłki;");
}

TEST_F(Karty, RegulyDniaEdytora) {
  TBazyLista& b = *BazyLista;
  db::Table& k = b.bCzasPracy;
  k.open();
  k.append();
  auto ustaw = [&](const std::string& f, const char* v) { k.fieldByName(f).setAsCurrency(zl(v)); };
  // Day 1: 8 planned, 2 night.
  ustaw("Plann_01", "8");
  ustaw("Praca_01", "8");
  ustaw("Nocne_01", "2");
  // With the last argument false, night hours come off the worked hours: 8 - 2 = 6. With true they
  // are left inside, so 8 stays 8.
  przeliczPraceDnia(k, 1, false);
  EXPECT_EQ(k.fieldByName("Praca_01").asCurrency(), zl("6"));
  // Put back to 8 because the previous call overwrote it with 6.
  ustaw("Praca_01", "8");
  przeliczPraceDnia(k, 1, true);
  EXPECT_EQ(k.fieldByName("Praca_01").asCurrency(), zl("8"));
  // Day 2 coded "Wch" keeps its 0 worked hours; day 3 "Utr" with 8 absence hours gets 0.
  ustaw("Plann_02", "8");
  k.fieldByName("NieSb_02").setAsString("Wch");
  ustaw("Nocne_02", "1");
  przeliczPraceDnia(k, 2, false);
  EXPECT_EQ(k.fieldByName("Praca_02").asCurrency(), zl("0"));
  ustaw("Plann_03", "8");
  ustaw("Praca_03", "8");
  ustaw("NieGd_03", "8");
  k.fieldByName("NieSb_03").setAsString("Utr");
  przeliczPraceDnia(k, 3, false);
  EXPECT_EQ(k.fieldByName("Praca_03").asCurrency(), zl("0"));
  // A planned 0-hour day keeps its worked hours with night hours inside the plan.
  ustaw("Praca_04", "3");
  ustaw("Nocne_04", "2");
  przeliczPraceDnia(k, 4, true);
  EXPECT_EQ(k.fieldByName("Praca_04").asCurrency(), zl("3"));
  // Adds up the day fields with this prefix into the 00 field: 8 + 0 + 0 + 3 = 11.
  zsumujRodzine(k, "Praca_");
  EXPECT_EQ(k.fieldByName("Praca_00").asCurrency(), zl("11"));

  // A day may hold 0 to 24 hours, with 24 itself accepted. Godz1_03 fails on the sum: 17 is in
  // range alone, but with the 8 worked hours it makes 25.
  struct {
    const char *pole, *wartosc, *komunikat;
  } dni[] = {
      {"Plann_03", "25", "W dniu 3 została błędnie wprowadzona liczba planowanych godzin."},
      {"Plann_03", "-1", "W dniu 3 została błędnie wprowadzona liczba planowanych godzin."},
      {"Godz1_03", "17",
       "W dniu 3 została błędnie wprowadzona liczba przepracowanych godzin (dniówki, nadgodziny, "
       "nocne)."},
      {"NieGd_03", "24,5", "W dniu 3 została błędnie wprowadzona liczba godzin nieobecności."},
      {"Plann_03", "24", ""},
  };
  for (const auto& d : dni) {
    // A new record for each row keeps an earlier wrong value from causing the next message.
    k.cancel();
    k.append();
    ustaw("Praca_03", "8");
    ustaw(d.pole, d.wartosc);
    EXPECT_EQ(sprawdzDniKarty(k, 29), d.komunikat) << d.pole << " " << d.wartosc;
  }
  // Day 30 of February is not checked.
  ustaw("Plann_30", "30");
  EXPECT_EQ(sprawdzDniKarty(k, 29), "");
  k.cancel();
  k.close();
}

// The printed form keeps at least one decimal and shows a second when needed; the simple form
// drops decimals that are zero.
TEST(WydrukGodzin, Formaty) {
  EXPECT_EQ(godzinyNaWydruku(zl("8")), "8,0");
  EXPECT_EQ(godzinyNaWydruku(zl("7,25")), "7,25");
  EXPECT_EQ(godzinyNaWydruku(zl("0")), "0,0");
  EXPECT_EQ(godzinyProste(zl("4000")), "4000");
  EXPECT_EQ(godzinyProste(zl("0,5")), "0,5");
}

}  // namespace
}  // namespace karty_test
