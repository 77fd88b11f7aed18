// The mileage log and the running costs through the test driver: the rate read again for a
// changed date with the value computed on confirmation, the repeated trip, the date carried
// on with USTAW_DATE "P", a registration number with an apostrophe, the month printouts; and
// their screenshots.
#include <gtest/gtest.h>

#include <sstream>

#include "assets/sK_dKosz.h"
#include "assets/sK_eKosz.h"
#include "assets/sK_gKosz.h"
#include "assets/sP_dPrze.h"
#include "assets/sP_ePrze.h"
#include "assets/sP_gPrze.h"
#include "assets/samochody.h"
#include "data/GBazy.h"
#include "data/GBazyAut.h"
#include "data/stan.h"
#include "platform/core/text.h"
#include "platform/forms/gtest_driver.h"
#include "platform/forms/qt_text.h"
#include "platform/forms/screenshot.h"
#include "platform/reports/text_extents.h"
#include "zrzuty_aut.h"

namespace przejazdy_test {

namespace {

using core::Currency;
using core::Date;

// Reads amounts and rates written with a decimal comma, such as "0,8358", without rounding through
// a double.
Currency zl(const char* t) {
  return Currency::parse(t);
}

// Stores the setting in the first configuration row. It opens and closes the table itself, so a
// caller should not count on bKonfig being open afterwards.
void ustawDateKonfig(const char* wartosc) {
  db::Table& k = BazyKsiega->bKonfig;
  k.open();
  k.first();
  k.edit();
  k.fieldByName("USTAW_DATE").setAsString(wartosc);
  k.post();
  k.close();
}

class Przejazdy : public ::testing::Test {
 protected:
  // Stands before the reference b, because members are initialised in this order and b
  // dereferences BazyAuto.
  ZrzutSrodkow z;
  ui::GTestDriver driver;
  TBazyAuto& b = *BazyAuto;
  void SetUp() override {
    przykladoweAuta(z);
    // The windows take the car's number and engine capacity from this shared state. Both are set
    // again before each test, so a capacity changed in one test does not reach the next.
    MKsiega().parametrOkna = "WA12345";
    MKsiega().wartoscPrzekazana = Currency::fromUnits(1598);
  }
};

TEST_F(Przejazdy, ZmianaSamejDatyDajeNowaStawkeIWartosc) {
  // The trip is 98,5 km long: x 0,7846 = 77,28, x 0,5214 = 51,36, x 0,8358 = 82,33 after rounding.
  // The capacities 900 and 901 stand on both sides of the limit between the lower and the higher
  // rate.
  struct {
    const char* data;
    int pojemnosc;
    const char *stawka, *wartosc;
    bool ostrzezenie;
  } przypadki[] = {{"31-10-2007", 1598, "0,7846", "77,28", false},
                   {"14-11-2007", 900, "0,5214", "51,36", false},
                   {"30-12-2016", 1598, "0,8358", "82,33", false},
                   {"04-03-2024", 901, "0,8358", "82,33", true}};
  // The trips of 2007 are stored in the table of 2024 when the user says so.
  driver.onMessage("nie należy do roku roboczego 2024", ui::mrYes);
  for (const auto& p : przypadki) {
    // The newest rate row starts in 2016: a trip of a later year is warned of, once.
    if (p.ostrzezenie)
      driver.onMessage(
          "Uwaga: najnowszy wiersz tabeli \"Ryczalt.dbf\" obowiązuje od 01-01-2016, "
          "a obliczenia dotyczą dnia 04-03-2024.",
          ui::mrOk, 1);
    // Set before the editor opens, as the rate depends on the capacity as well as on the date.
    MKsiega().wartoscPrzekazana = Currency::fromUnits(p.pojemnosc);
    b.bAutoPrzejazdy.first();
    // The script is registered first and runs when the command below opens the editor. A form left
    // without a script would have nobody to close it.
    driver.onForm<TOknoEdycjiAutoPrzejazdy>(
        [&](TOknoEdycjiAutoPrzejazdy& e) {
          e.DBEdit1->edit()->clear();
          ui::typeText(*e.DBEdit1->edit(), p.data);
          e.DataWyjazdExit();
          // Leaving the date field a second time must not repeat the warning, which is expected
          // once.
          e.DataWyjazdExit();
          ui::press(*e.KlawZatwierdz);
        },
        1);
    TTabelaAutoPrzejazdy grid;
    grid.pattern().runCommand("KlawPopraw");
    // The trip is found by its distance, the one value the edit leaves alone; its date has just
    // changed, and with it possibly its place in the table.
    b.bAutoPrzejazdy.locate("KILOMETRY", {db::Value(98.5)});
    EXPECT_EQ(b.bAutoPrzejazdy.fieldByName("StawkaRycz").asCurrency(), zl(p.stawka)) << p.data;
    EXPECT_EQ(b.bAutoPrzejazdy.fieldByName("Wartosc").asCurrency(), zl(p.wartosc)) << p.data;
    // The month is cut from the date text dd-mm-yyyy: characters 3 and 4 of "31-10-2007" give
    // "10".
    EXPECT_EQ(b.bAutoPrzejazdy.fieldByName("McWyjazd").asString(),
              std::string(p.data).substr(3, 2));
  }
}

// A motorcycle or a moped takes the regulation's own rate whatever its capacity (250 km:
// 250 x 0,2302 = 57,55 zł; 250 x 0,1382 = 34,55 zł), a car its rate by capacity (250 x 0,8358
// = 208,95 zł); a trip past 2016 is warned of, as the newest rates start in 2016.
TEST_F(Przejazdy, StawkaWedlugRodzajuPojazdu) {
  // A null ostrzezenie means that no warning is expected. The capacity stays at the 1598 of SetUp
  // in all cases, so differences in the rate come from the kind of vehicle alone.
  struct {
    RodzajPojazdu rodzaj;
    const char *data, *stawka, *wartosc;
    const char* ostrzezenie;
  } przypadki[] = {
      {RodzajPojazdu::Motocykl, "10-05-2016", "0,2302", "57,55", nullptr},
      {RodzajPojazdu::Motorower, "10-05-2016", "0,1382", "34,55", nullptr},
      {RodzajPojazdu::Samochod, "10-05-2016", "0,8358", "208,95", nullptr},
      {RodzajPojazdu::Motorower, "15-03-2024", "0,1382", "34,55",
       "Uwaga: najnowsze stawki za 1 km przebiegu motocykla i motoroweru, które zna program, "
       "obowiązują od 01-01-2016, a przejazd jest z dnia 15-03-2024."},
  };
  driver.onMessage("nie należy do roku roboczego 2024", ui::mrYes);
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.data + std::string(" ") + kNazwyRodzajowPojazdu[int(p.rodzaj)]);
    // The kind is stored before the editor opens, because the rate is chosen from it when the date
    // field is left.
    zapiszRodzajPojazdu(b.bRodzajPojazdu, "WA12345", p.rodzaj);
    if (p.ostrzezenie) driver.onMessage(p.ostrzezenie, ui::mrOk, 1);
    driver.onForm<TOknoEdycjiAutoPrzejazdy>(
        [&](TOknoEdycjiAutoPrzejazdy& e) {
          e.DBEdit1->edit()->clear();
          ui::typeText(*e.DBEdit1->edit(), p.data);
          // Leaving the date field reads the rate. The distance is typed afterwards, and the value
          // must still come out right when the trip is confirmed.
          e.DataWyjazdExit();
          ui::typeText(*e.DBEdit4, "250");
          ui::press(*e.KlawZatwierdz);
        },
        1);
    TTabelaAutoPrzejazdy grid;
    grid.pattern().runCommand("KlawNowy");
    ASSERT_TRUE(b.bAutoPrzejazdy.locate("DataWyjazd", {db::Value(Date::parse(p.data))}));
    EXPECT_EQ(b.bAutoPrzejazdy.fieldByName("StawkaRycz").asCurrency(), zl(p.stawka));
    EXPECT_EQ(b.bAutoPrzejazdy.fieldByName("Wartosc").asCurrency(), zl(p.wartosc));
    // The first three cases share one date, so each trip is removed; otherwise locate could find
    // the trip of an earlier case.
    b.bAutoPrzejazdy.remove();
  }
}

// A trip of the first car on `data`: 123.5 km at 0.8358 zł, 103.22 zł.
void dopiszPrzejazd(db::Table& p, Date data) {
  p.append();
  p.fieldByName("AutoNumer").setAsString("WA12345");
  // The month is derived from the date by the program's own function, so the two fields agree as
  // they would in a trip entered by hand. The value is stored ready-made: 123,5 x 0,8358 =
  // 103,2213, rounded to 103,22.
  p.fieldByName("McWyjazd").setAsString(miesiacWyjazdu(data));
  p.fieldByName("DataWyjazd").setAsDate(data);
  p.fieldByName("TRASA").setAsString("Opole - Wrocław");
  p.fieldByName("KILOMETRY").setAsCurrency(zl("123,5"));
  p.fieldByName("StawkaRycz").setAsCurrency(zl("0,8358"));
  p.fieldByName("Wartosc").setAsCurrency(zl("103,22"));
  p.post();
}

// Repeating a trip copies it to the next day, and 31 January is the case where the month has to
// change with it. Route figures and the car's number are copied unchanged.
TEST_F(Przejazdy, PowtorzenieZ31Stycznia) {
  db::Table& p = b.bAutoPrzejazdy;
  dopiszPrzejazd(p, Date::fromYmd(2024, 1, 31));
  // The grid repeats the current trip, so the table must stand on the one of 31 January.
  p.first();
  TTabelaAutoPrzejazdy grid;
  grid.KlawPowtorzClick();
  // Two trips of the sample, the one added here and its copy make four.
  EXPECT_EQ(p.recordCount(), 4);
  ASSERT_TRUE(p.locate("DataWyjazd", {db::Value(Date::fromYmd(2024, 2, 1))}));
  EXPECT_EQ(p.fieldByName("McWyjazd").asString(), "02");
  EXPECT_EQ(p.fieldByName("StawkaRycz").asCurrency(), zl("0,8358"));
  EXPECT_EQ(p.fieldByName("Wartosc").asCurrency(), zl("103,22"));
  EXPECT_EQ(core::trim(p.fieldByName("AutoNumer").asString()), "WA12345");
}

TEST_F(Przejazdy, PrzejazdSpozaRokuRoboczegoNieTrafiaDoJegoTabeli) {
  db::Table& p = b.bAutoPrzejazdy;
  dopiszPrzejazd(p, Date::fromYmd(2024, 12, 31));
  // The trip of 31 December has to be the current one, as that is what the button repeats.
  ASSERT_TRUE(p.locate("DataWyjazd", {db::Value(Date::fromYmd(2024, 12, 31))}));
  // "Powtórz" of 31 December would write 1 January 2025 into the table of 2024.
  driver.onMessage("Przejazd z dnia  01-01-2025  nie należy do roku 2024.", ui::mrOk, 1);
  {
    TTabelaAutoPrzejazdy grid;
    grid.KlawPowtorzClick();
  }
  // The two sample trips and the one added here: the refused copy has left nothing behind.
  EXPECT_EQ(p.recordCount(), 3);
  EXPECT_FALSE(p.locate("DataWyjazd", {db::Value(Date::fromYmd(2025, 1, 1))}));
  // The editor asks for a date of another year; No keeps the editor open on the date.
  struct {
    int odpowiedz;
    int wierszy;
  } przypadki[] = {{ui::mrNo, 3}, {ui::mrYes, 4}};
  // The answer No stores nothing and the count stays at 3; Yes stores the trip in spite of its
  // year and the count becomes 4.
  for (const auto& x : przypadki) {
    driver.onMessage("Data przejazdu  02-01-2025  nie należy do roku roboczego 2024.", x.odpowiedz,
                     1);
    driver.onForm<TOknoEdycjiAutoPrzejazdy>(
        [&](TOknoEdycjiAutoPrzejazdy& e) {
          e.DBEdit1->edit()->clear();
          ui::typeText(*e.DBEdit1->edit(), "02-01-2025");
          ui::press(*e.KlawZatwierdz);
          // After No the editor is still open, so the script has to cancel it itself for the
          // command to return.
          if (x.odpowiedz == ui::mrNo) ui::press(*e.KlawRezygnuj);
        },
        1);
    TTabelaAutoPrzejazdy grid;
    grid.pattern().runCommand("KlawNowy");
    EXPECT_EQ(p.recordCount(), x.wierszy);
  }
}

// With "P" the date of a saved trip becomes the suggestion for the next one; with "N" the
// suggestion stays at the shared date, here 1 March.
TEST_F(Przejazdy, UstawDateNiesieDateZapisanegoPrzejazdu) {
  MKsiega().dataPodpowiadana = Date::fromYmd(2024, 3, 1);
  struct {
    const char* ustaw;
    const char* nastepna;
  } przypadki[] = {{"P", "15-03-2024"}, {"N", "01-03-2024"}};
  for (const auto& p : przypadki) {
    ustawDateKonfig(p.ustaw);
    // A new grid for each setting starts again from the shared date, so the date carried on under
    // "P" does not leak into the case of "N".
    TTabelaAutoPrzejazdy grid;
    driver.onForm<TOknoEdycjiAutoPrzejazdy>(
        [](TOknoEdycjiAutoPrzejazdy& e) {
          e.DBEdit1->edit()->clear();
          ui::typeText(*e.DBEdit1->edit(), "15-03-2024");
          ui::press(*e.KlawZatwierdz);
        },
        1);
    grid.pattern().runCommand("KlawNowy");
    EXPECT_EQ(grid.dataNowegoWpisu, p.nastepna) << p.ustaw;
    // A cancelled new trip leaves the suggestion as it was.
    driver.onForm<TOknoEdycjiAutoPrzejazdy>(
        [&](TOknoEdycjiAutoPrzejazdy& e) {
          EXPECT_EQ(ui::ss(e.DBEdit1->edit()->text()), p.nastepna);
          ui::press(*e.KlawRezygnuj);
        },
        1);
    grid.pattern().runCommand("KlawNowy");
    EXPECT_EQ(grid.dataNowegoWpisu, p.nastepna) << p.ustaw;
  }
}

TEST_F(Przejazdy, NumerZApostrofemJestWartosciaFiltra) {
  db::Table& p = b.bAutoPrzejazdy;
  p.append();
  p.fieldByName("AutoNumer").setAsString("OP7'77");
  p.fieldByName("McWyjazd").setAsString("03");
  p.fieldByName("DataWyjazd").setAsDate(Date::fromYmd(2024, 3, 8));
  p.post();
  // The apostrophe must stay part of the value. The third number contains quotes and a condition
  // of its own; treated as one value it matches no car and gives 0 rows, while a quote that ended
  // the value would let other cars in. The last filter asks for February and the trip is in March,
  // so it gives 0 too.
  const std::pair<std::string, int> przypadki[] = {{filtrPojazdu("OP7'77"), 1},
                                                   {filtrPojazdu("WA12345"), 2},
                                                   {filtrPojazdu("x' or AutoNumer<>'"), 0},
                                                   {filtrPojazduWMiesiacu("OP7'77", "02"), 0}};
  for (const auto& [filtr, wierszy] : przypadki) {
    p.setFilter(filtr);
    p.setFiltered(true);
    EXPECT_EQ(p.recordCount(), wierszy) << filtr;
  }
  // The table outlives this test's use of it, so the filter is switched off and cleared; left on,
  // it would hide rows from whoever reads the table next.
  p.setFiltered(false);
  p.setFilter("");
}

// Moving a cost to another date must move its stored month as well, since the monthly printout
// selects costs by McWyjazd.
TEST_F(Przejazdy, KosztPrzeniesionyNaLutyLiczySieWLutym) {
  db::Table& k = b.bAutoKoszty;
  k.first();
  driver.onForm<TOknoEdycjiAutoKoszty>(
      [](TOknoEdycjiAutoKoszty& e) {
        e.DBEdit1->edit()->clear();
        ui::typeText(*e.DBEdit1->edit(), "01-02-2024");
        ui::press(*e.KlawZatwierdz);
      },
      1);
  TTabelaAutoKoszty grid;
  grid.pattern().runCommand("KlawPopraw");
  ASSERT_TRUE(k.locate("DataWyjazd", {db::Value(Date::fromYmd(2024, 2, 1))}));
  EXPECT_EQ(k.fieldByName("McWyjazd").asString(), "02");
}

// A running cost of another year is refused: stored in the working year's table it would be
// deducted under its month in this year's settlement.
TEST_F(Przejazdy, KosztInnegoRokuOdmowiony) {
  db::Table& k = b.bAutoKoszty;
  // SetUp does not reset the working period, so it is remembered here and put back at the end.
  // Only the year is replaced; the month is kept.
  const core::Period poprzedni = MKsiega().okresRoboczy;
  MKsiega().okresRoboczy = core::Period::month(2024, poprzedni.month());
  const std::string rok = "2024";
  // One date after the working year and one before it, both a few days from its edge.
  for (const char* data : {"05-01-2025", "30-12-2023"}) {
    k.first();
    // The date and month are noted before the attempt, so that the comparison below shows the
    // stored row to be untouched.
    const Date przed = k.fieldByName("DataWyjazd").asDate();
    const std::string mc = k.fieldByName("McWyjazd").asString();
    driver.onMessage(
        "Data dokumentu  " + std::string(data) + "  nie należy do roku roboczego " + rok, ui::mrOk,
        1);
    driver.onForm<TOknoEdycjiAutoKoszty>(
        [&](TOknoEdycjiAutoKoszty& e) {
          e.DBEdit1->edit()->clear();
          ui::typeText(*e.DBEdit1->edit(), data);
          ui::press(*e.KlawZatwierdz);
          EXPECT_TRUE(e.isVisible()) << data << ": the form stays open";
          // The refusal leaves the form open, so it has to be cancelled for the command to end.
          ui::press(*e.KlawRezygnuj);
        },
        1);
    TTabelaAutoKoszty grid;
    grid.pattern().runCommand("KlawPopraw");
    k.first();
    EXPECT_EQ(k.fieldByName("DataWyjazd").asDate(), przed) << data;
    EXPECT_EQ(k.fieldByName("McWyjazd").asString(), mc) << data;
  }
  MKsiega().okresRoboczy = poprzedni;
}

TEST_F(Przejazdy, PodsumowanieKosztowMiesiaca) {
  db::Table& k = b.bAutoKoszty;
  // March has costs of 123,45 zł; February has none and must still print a total of 0,00 zł.
  const std::pair<const char*, const char*> przypadki[] = {{"03", "123,45 zł"}, {"02", "0,00 zł"}};
  for (const auto& [mc, suma] : przypadki) {
    k.setFilter(filtrPojazduWMiesiacu("WA12345", mc));
    k.setFiltered(true);
    auto w = TWydrukAutoKoszty(k, b.bPojazd);
    // The caption is read only after prepare, because the total is gathered while the rows are
    // printed.
    w->QuickRep1.prepare();
    EXPECT_EQ(w->Podsumowanie->caption, std::string("Podsumowanie miesiąca : ") + suma) << mc;
  }
  k.setFiltered(false);
  k.setFilter("");
  b.bAutoPrzejazdy.setFilter(filtrPojazduWMiesiacu("WA12345", "03"));
  b.bAutoPrzejazdy.setFiltered(true);
  auto w = TWydrukAutoPrzejazdy(b.bAutoPrzejazdy, b.bPojazd);
  w->QuickRep1.prepare();
  // The summary gives the kilometres and then the amount: 738,5 x 0,8358 = 617,24 after rounding.
  EXPECT_EQ(w->Podsumowanie->caption, "Podsumowanie miesiąca : 738,5     617,24 zł");
  b.bAutoPrzejazdy.setFiltered(false);
  b.bAutoPrzejazdy.setFilter("");
}

// The size for the two grids; the editors and the printouts give their own.
const QSize kRozmiar{1280, 1024};

// Registers a screenshot of the window type F. The sample cars and the chosen number are set by
// the inner function when the picture is taken, not when the registrar is created.
template <class F>
ui::ScreenshotRegistrar zrzut(const char* nazwa, QSize rozmiar) {
  return ui::ScreenshotRegistrar({nazwa,
                                  [] {
                                    return zrzutSrodkow<F>([](ZrzutSrodkow& z) {
                                      przykladoweAuta(z);
                                      MKsiega().parametrOkna = "WA12345";
                                    });
                                  },
                                  rozmiar});
}

// The mileage log and the costs of a car print their longest texts whole (a route of the
// field's 50 characters, a purpose and remarks of 30): they wrap within their cells.
TEST(WydrukiAut, DlugieTekstyPrzejazduIWydatkuCale) {
  ZrzutSrodkow z;
  przykladoweAuta(z);
  TBazyAuto& b = *BazyAuto;
  const std::string trasa = "Opole - Kędzierzyn-Koźle - Racibórz - Wodzisław Ś.";
  // The last word is cut off so that the text fills the field's 30 characters exactly.
  const std::string cel = "Odbiór części zamiennych maszy";
  b.bAutoPrzejazdy.append();
  b.bAutoPrzejazdy.fieldByName("AutoNumer").setAsString("WA12345");
  b.bAutoPrzejazdy.fieldByName("McWyjazd").setAsString("03");
  b.bAutoPrzejazdy.fieldByName("DataWyjazd").setAsDate(core::Date::fromYmd(2024, 3, 28));
  b.bAutoPrzejazdy.fieldByName("CeleWyjazd").setAsString(cel);
  b.bAutoPrzejazdy.fieldByName("TRASA").setAsString(trasa);
  b.bAutoPrzejazdy.post();
  b.bAutoKoszty.append();
  b.bAutoKoszty.fieldByName("AutoNumer").setAsString("WA12345");
  b.bAutoKoszty.fieldByName("McWyjazd").setAsString("03");
  // The same text fills the purpose and the remarks, so both columns of the costs are tested at
  // full length.
  b.bAutoKoszty.fieldByName("CeleWyjazd").setAsString(cel);
  b.bAutoKoszty.fieldByName("Uwagi").setAsString(cel);
  b.bAutoKoszty.post();
  // Pairs a printout with the texts it must show. Both printouts are held through their common
  // base, so one loop can check the log and the costs.
  struct Wydruk {
    std::unique_ptr<ZestawienieMiesiacaAut> w;
    std::vector<std::string> teksty;
  } wydruki[] = {{TWydrukAutoPrzejazdy(b.bAutoPrzejazdy, b.bPojazd), {trasa, cel}},
                 {TWydrukAutoKoszty(b.bAutoKoszty, b.bPojazd), {cel}}};
  for (auto& [w, teksty] : wydruki) {
    const rep::Document d = w->QuickRep1.prepare();
    // No text may be cut on any page, and the long texts must also be found whole on the first
    // one; without that second check a printout that dropped them would pass.
    for (const rep::Page& p : d.pages) EXPECT_TRUE(rep::cutTexts(p).empty()) << w->QuickRep1.title;
    for (const std::string& t : teksty) EXPECT_FALSE(d.pages[0].findTexts(t).empty()) << t;
  }
}

// Registers a screenshot of a month printout. The table comes through a function and not as a
// reference, so BazyAuto is dereferenced only when the picture is taken and not during static
// initialisation.
template <class W>
ui::ScreenshotRegistrar zrzutWydruku(const char* nazwa, W wydruk, db::Table* (*tabela)()) {
  return ui::ScreenshotRegistrar(
      {nazwa,
       [wydruk, tabela] {
         auto z = std::make_shared<ZrzutSrodkow>();
         przykladoweAuta(*z);
         auto w = std::shared_ptr<ZestawienieMiesiacaAut>(wydruk(*tabela(), BazyAuto->bPojazd));
         auto strona = pierwszaStronaWydruku(w->QuickRep1);
         // The returned pointer shows the page but shares ownership of the whole tuple, so the
         // company, the report and the page live as long as the widget is in use.
         return std::shared_ptr<QWidget>(
             std::make_shared<
                 std::tuple<std::shared_ptr<ZrzutSrodkow>, std::shared_ptr<ZestawienieMiesiacaAut>,
                            std::shared_ptr<QWidget>>>(z, w, strona),
             strona.get());
       },
       {900, 1100}});
}

// These objects register their screenshots by being constructed, during static initialisation;
// nothing else refers to them by name.
ui::ScreenshotRegistrar r1 = zrzut<TTabelaAutoPrzejazdy>("TTabelaAutoPrzejazdy", kRozmiar);
ui::ScreenshotRegistrar r2 =
    zrzut<TOknoEdycjiAutoPrzejazdy>("TOknoEdycjiAutoPrzejazdy", {900, 480});
ui::ScreenshotRegistrar r3 = zrzut<TTabelaAutoKoszty>("TTabelaAutoKoszty", kRozmiar);
ui::ScreenshotRegistrar r4 = zrzut<TOknoEdycjiAutoKoszty>("TOknoEdycjiAutoKoszty", {900, 420});
// The lambda captures nothing, so it converts to the plain function pointer that zrzutWydruku
// expects.
ui::ScreenshotRegistrar r5 = zrzutWydruku("TWydrukAutoPrzejazdy", TWydrukAutoPrzejazdy,
                                          [] { return &BazyAuto->bAutoPrzejazdy; });
ui::ScreenshotRegistrar r6 =
    zrzutWydruku("TWydrukAutoKoszty", TWydrukAutoKoszty, [] { return &BazyAuto->bAutoKoszty; });

}  // namespace

}  // namespace przejazdy_test
