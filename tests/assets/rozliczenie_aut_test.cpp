// The monthly car settlement through the test driver: the table of the fixture car, the
// month box (1..12 with or without the zero, other text refused), the voucher posted once
// into the working month and refused for another month, the settlement's positions; and the
// screenshots of the form and its three printouts.
#include <gtest/gtest.h>

#include <QComboBox>

#include "assets/sI_dAuto.h"
#include "assets/sI_iAuto.h"
#include "data/GBazyAut.h"
#include "data/stan.h"
#include "ledger/dowod_wewnetrzny.h"
#include "ledger/tabele_dowodu_wewnetrznego.h"
#include "platform/core/text.h"
#include "platform/forms/gtest_driver.h"
#include "platform/forms/qt_text.h"
#include "platform/forms/screenshot.h"
#include "zrzuty_aut.h"

namespace rozliczenie_aut_test {

namespace {

using core::Currency;

// Amounts are written with a decimal comma and parsed into Currency, so expectations compare exact
// money values and no binary fraction enters them.
Currency zl(const char* t) {
  return Currency::parse(t);
}

// The form under test takes no constructor argument here, so SetUp has to put its inputs into
// shared state first: the car number goes into parametrOkna and the vehicle table stands on its
// first row, which is the same WA12345. A test that needs another year or kind changes that state
// before it builds the form.
class RozliczenieAut : public ::testing::Test {
 protected:
  // Members are destroyed in reverse order, so the fixture data declared first outlives the
  // driver.
  ZrzutSrodkow z;
  ui::GTestDriver driver;
  void SetUp() override {
    przykladoweAuta(z);
    MKsiega().parametrOkna = "WA12345";
    MKsiega().dataPodpowiadana = core::Date::fromYmd(2024, 3, 20);
    BazyAuto->bPojazd.first();
  }
  // Counts the March vouchers of the fixture car by scanning the whole month table for the number
  // "03/WA12345", month then car. It opens and closes the table on each call, so the table is
  // closed again when the next posting starts. The number is trimmed before the comparison because
  // stored text can carry padding.
  int wierszeMiesiaca() {
    TabeleDowodu t = tabeleDowoduWewnetrznego();
    t.bMiesiac.open();
    int n = 0;
    for (t.bMiesiac.first(); !t.bMiesiac.eof(); t.bMiesiac.next())
      if (core::trim(t.bMiesiac.fieldByName("NR_FAKTURY").asString()) == "03/WA12345") ++n;
    t.bMiesiac.close();
    return n;
  }
};

// The month arrays are indexed by month number, so [3] is March and [12] December. March has trips
// worth 617,24 and costs of 123,45; the smaller of the two, 123,45, is what may be counted.
TEST_F(RozliczenieAut, TabelaPojazduZaMarzec) {
  TOknoInformacjiAuto f;
  const RozliczenieMiesiecy& r = f.rozliczenieMiesiecy();
  EXPECT_EQ(r.przejazdy[3], zl("617,24"));
  EXPECT_EQ(r.koszty[3], zl("123,45"));
  EXPECT_EQ(r.zaliczone[3], zl("123,45"));
  // The running total is carried forward: nothing more is counted after March, and December still
  // shows 123,45.
  EXPECT_EQ(r.zaliczoneNarastajaco[12], zl("123,45"));
  // The grid of cells counts from zero, unlike the arrays: komorki[2][0] is March's trip value and
  // komorki[0][5] belongs to January. An amount of zero is shown as "0,00 zł", not as an empty
  // cell.
  EXPECT_EQ(ui::ss(f.komorki[2][0]->text()), "617,24 zł");
  EXPECT_EQ(ui::ss(f.komorki[0][5]->text()), "0,00 zł");
  EXPECT_EQ(ui::ss(f.ComboBox1->currentText()), "03");
  EXPECT_EQ(ui::ss(f.Label1->text()), "Aktualnie przeglądany rok podatkowy :  2024");
}

// The trip values of a working year past the newest rates rest on an earlier year's rates:
// the settlement says so above its table (Ryczalt.dbf for a car, the program's own rates for
// a motorcycle); a year the newest rates cover shows nothing.
TEST_F(RozliczenieAut, RokPoNajnowszychStawkachOstrzezony) {
  // A null uwaga means that no warning is expected. The newest rates start on 01-01-2016, so a
  // working year of 2016 is still covered while 2024 is not.
  struct {
    const char* rok;
    RodzajPojazdu rodzaj;
    const char* uwaga;
  } przypadki[] = {
      {"2024", RodzajPojazdu::Samochod,
       "Uwaga: najnowszy wiersz tabeli \"Ryczalt.dbf\" obowiązuje od 01-01-2016"},
      {"2024", RodzajPojazdu::Motocykl,
       "Uwaga: najnowsze stawki za 1 km przebiegu motocykla i motoroweru, które zna program, "
       "obowiązują od 01-01-2016"},
      {"2016", RodzajPojazdu::Samochod, nullptr},
      {"2016", RodzajPojazdu::Motorower, nullptr},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(std::string(p.rok) + " " + kNazwyRodzajowPojazdu[int(p.rodzaj)]);
    // Only the year is replaced and the current month is kept. Both the period and the vehicle
    // kind must be set before the form below is built, and since they outlast a pass of the loop,
    // each case sets them anew.
    MKsiega().okresRoboczy =
        core::Period::fromTexts(p.rok, std::to_string(MKsiega().okresRoboczy.month()));
    zapiszRodzajPojazdu(BazyAuto->bRodzajPojazdu, "WA12345", p.rodzaj);
    TOknoInformacjiAuto f;
    const std::string uwaga = ui::ss(f.LabelUwaga->text());
    // The form is never shown, and for such a window Qt's isVisible() is false for its children.
    // isVisibleTo(&f) asks instead whether the label would appear if the form did.
    EXPECT_EQ(f.LabelUwaga->isVisibleTo(&f), p.uwaga != nullptr);
    if (p.uwaga)
      EXPECT_EQ(uwaga.rfind(p.uwaga, 0), 0u) << uwaga;
    else
      EXPECT_EQ(uwaga, "");
  }
}

TEST_F(RozliczenieAut, PoleMiesiacaOdmawiaInnegoTekstu) {
  TOknoInformacjiAuto f;
  // An empty miesiac marks a refused text: "13" and "0" lie outside 1..12 and "ab" is no number.
  // "3" and "03" both give 3.
  struct {
    const char* tekst;
    std::optional<int> miesiac;
  } przypadki[] = {
      {"3", 3},           {"03", 3}, {"12", 12}, {"13", std::nullopt}, {"ab", std::nullopt},
      {"0", std::nullopt}};
  for (const auto& p : przypadki) {
    // The answer has to be registered before the text is set and read, because the message box
    // comes up inside those calls. The message quotes the text as typed, so "0" is not padded to
    // "00".
    if (!p.miesiac)
      driver.onMessage("Miesiąc \"" + std::string(p.tekst) +
                           "\" jest niepoprawny!   Wybierz miesiąc od 01 do 12 ...",
                       ui::mrOk, 1);
    f.ComboBox1->setEditText(ui::qs(p.tekst));
    EXPECT_EQ(f.wybranyMiesiac(), p.miesiac) << p.tekst;
  }
}

TEST_F(RozliczenieAut, DowodWpisanyRazIInnyMiesiacOdmowiony) {
  TOknoInformacjiAuto f;
  f.ComboBox1->setEditText("3");
  // The answer is registered for two questions because both presses below ask; the confirmation
  // does not depend on whether the voucher is already in the book.
  driver.onMessage("Czy wpisać dowód wewnętrzny do Księgi Przychodów ?", ui::mrYes, 2);
  f.KlawWpiszDekretClick();
  EXPECT_EQ(wierszeMiesiaca(), 1);
  f.KlawWpiszDekretClick();
  EXPECT_EQ(wierszeMiesiaca(), 1) << "a second press posts nothing";
  // The posting above succeeded for March, so February is now a month other than the working one.
  // The refusal names it with two digits.
  f.ComboBox1->setEditText("02");
  driver.onMessage(
      "Wybrany do transmisji miesiąc 02 nie jest zgodny z bieżącym miesiącem Księgi Przychodów",
      ui::mrOk, 1);
  f.KlawWpiszDekretClick();
}

// Works on plain data without a database. February shows the order of the seven amounts: its costs
// 400, earlier costs 500, together 900; trips so far 800; the smaller of the totals 800; already
// counted 500; left for this month 800 - 500 = 300. In January both "earlier" amounts are 0.
TEST(PozycjeRozliczenia, StyczenBezPoprzednichMiesiecy) {
  RozliczenieMiesiecy r;
  r.przejazdy[1] = zl("800");
  r.koszty[1] = zl("500");
  r.koszty[2] = zl("400");
  rozliczMiesiace(r);
  const auto styczen = pozycjeRozliczenia(r, 1);
  const auto luty = pozycjeRozliczenia(r, 2);
  const char* const oczekiwaneStyczen[] = {"500", "0", "500", "800", "500", "0", "500"};
  const char* const oczekiwaneLuty[] = {"400", "500", "900", "800", "800", "500", "300"};
  // Each position is a pair of label and amount; the label is printed on failure to tell which of
  // the seven is wrong.
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(styczen[i].second, zl(oczekiwaneStyczen[i])) << styczen[i].first;
    EXPECT_EQ(luty[i].second, zl(oczekiwaneLuty[i])) << luty[i].first;
  }
}

// Builds the sample data, computes the settlement from the trip and cost tables and hands it to
// buduj, which returns the printout form. The result is the first page of that printout as a
// widget that also keeps alive what it was made from.
template <class F>
std::shared_ptr<QWidget> zrzutWydruku(F buduj) {
  auto z = std::make_shared<ZrzutSrodkow>();
  przykladoweAuta(*z);
  MKsiega().parametrOkna = "WA12345";
  BazyAuto->bPojazd.first();
  RozliczenieMiesiecy r = policzRozliczenie(BazyAuto->bAutoPrzejazdy, BazyAuto->bAutoKoszty);
  // The shared_ptr type is deduced from the unique_ptr that buduj returns, so one template serves
  // all three printout classes.
  auto w = std::shared_ptr(buduj(r));
  auto strona = pierwszaStronaWydruku(w->QuickRep1);
  auto trzymaj = std::make_shared<
      std::tuple<std::shared_ptr<ZrzutSrodkow>, decltype(w), std::shared_ptr<QWidget>>>(z, w,
                                                                                        strona);
  // The aliasing constructor makes a pointer that points to the page but shares ownership of the
  // whole tuple. Returning strona alone would let the fixture data and the form be destroyed at
  // the end of this function, while the page is still to be drawn.
  return std::shared_ptr<QWidget>(trzymaj, strona.get());
}

// The registrars are namespace-scope objects, so they are constructed during static
// initialisation. They hand over a lambda, and the data and the form are created when that lambda
// is called.
ui::ScreenshotRegistrar r1({"TOknoInformacjiAuto",
                            [] {
                              return zrzutSrodkow<TOknoInformacjiAuto>([](ZrzutSrodkow& z) {
                                // This path does not use the test fixture's SetUp, so the car
                                // number must be set here as well.
                                przykladoweAuta(z);
                                MKsiega().parametrOkna = "WA12345";
                              });
                            },
                            {1280, 1024}});
ui::ScreenshotRegistrar r2({"TWydrukAutoInformacja",
                            [] {
                              return zrzutWydruku([](const RozliczenieMiesiecy& r) {
                                return std::make_unique<TWydrukAutoInformacja>(
                                    tekstyRozliczenia(r), BazyAuto->bPojazd, "2024");
                              });
                            },
                            {900, 1100}});
// The 3 selects March, the month for which the sample car has costs to count.
ui::ScreenshotRegistrar r3({"TWydrukAutoRozliczenie",
                            [] {
                              return zrzutWydruku([](const RozliczenieMiesiecy& r) {
                                return std::make_unique<TWydrukAutoRozliczenie>(
                                    r, 3, BazyAuto->bPojazd, "2024");
                              });
                            },
                            {900, 1100}});
ui::ScreenshotRegistrar r4({"TWydrukAutoDowod",
                            [] {
                              return zrzutWydruku([](const RozliczenieMiesiecy& r) {
                                // The voucher's amount is taken from the computed settlement,
                                // while its date, number and month name are fixed texts that must
                                // agree with index 3.
                                return std::make_unique<TWydrukAutoDowod>(
                                    std::array<std::string, 4>{"Jantar s.c.", "Jan Kowalski",
                                                               "ul. Ozimska 19", "45-001 Opole"},
                                    "31-03-2024", "03/WA12345", "MARZEC 2024", r.zaliczone[3],
                                    BazyAuto->bPojazd);
                              });
                            },
                            {900, 1100}});

}  // namespace

}  // namespace rozliczenie_aut_test
