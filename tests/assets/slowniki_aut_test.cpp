// The four car dictionaries through the test driver: the rate editor's date, a new car with
// every field empty, the route editor's confirmation, the pickers' filter and choice, where
// each grid starts; and their screenshots.
#include <gtest/gtest.h>

#include <QComboBox>

#include "assets/sA_eAuto.h"
#include "assets/sA_gAuto.h"
#include "assets/sA_sAuto.h"
#include "assets/sC_eCele.h"
#include "assets/sC_gCele.h"
#include "assets/sC_sCele.h"
#include "assets/sR_eRycz.h"
#include "assets/sR_gRycz.h"
#include "assets/sT_eTras.h"
#include "assets/sT_gTras.h"
#include "assets/sT_sTras.h"
#include "data/GBazyAut.h"
#include "data/moduly.h"
#include "data/stan.h"
#include "platform/core/text.h"
#include "platform/forms/gtest_driver.h"
#include "platform/forms/qt_text.h"
#include "platform/forms/screenshot.h"
#include "zrzuty_aut.h"

namespace slowniki_aut_test {

namespace {

// Collects one field of the rows the table currently shows, so an active filter limits the result.
// The scan leaves the cursor at the end of the table; a caller that needs a current row has to
// position it again.
std::vector<std::string> teksty(db::Table& t, const char* pole) {
  std::vector<std::string> k;
  for (t.first(); !t.eof(); t.next()) k.push_back(core::trim(t.fieldByName(pole).asString()));
  return k;
}

// Members are initialised in the order of declaration, so the reference b is bound after the
// fixture data z has been constructed. SetUp then fills the tables that the tests reach through b.
class SlownikiAut : public ::testing::Test {
 protected:
  ZrzutSrodkow z;
  ui::GTestDriver driver;
  TBazyAuto& b = *BazyAuto;
  void SetUp() override { przykladoweAuta(z); }
};

TEST_F(SlownikiAut, NowaStawkaZDataPodpowiadanaIDataDziesiecZnakow) {
  MKsiega().dataPodpowiadana = core::Date::fromYmd(2024, 3, 15);
  const int przed = b.bRyczalt.recordCount();
  // The editor runs modally inside runCommand, so what is to be done in it has to be registered
  // beforehand. The other tests here follow the same order.
  driver.onForm<TOknoEdycjiRyczalt>(
      [](TOknoEdycjiRyczalt& e) {
        EXPECT_EQ(ui::ss(e.DBEdit1->edit()->text()), "15-03-2024");
        e.DBEdit1->edit()->clear();
        // "1-4-2024" is a readable date but has 8 characters. Confirming it must leave the editor
        // open with the focus back in the date field.
        ui::typeText(*e.DBEdit1->edit(), "1-4-2024");
        ui::press(*e.KlawZatwierdz);
        EXPECT_TRUE(e.isRunning()) << "a date shorter than 10 characters is not confirmed";
        // A widget has focus only in an active window, and a test run may not get one, so the
        // check is waived when the window is inactive.
        EXPECT_TRUE(e.DBEdit1->edit()->hasFocus() || !e.isActiveWindow());
        e.DBEdit1->edit()->clear();
        ui::typeText(*e.DBEdit1->edit(), "01-04-2024");
        ui::typeText(*e.DBEdit2, "0,6000");
        ui::press(*e.KlawZatwierdz);
      },
      1);
  TTabelaRyczalt grid;
  grid.pattern().runCommand("KlawNowy");
  EXPECT_EQ(b.bRyczalt.recordCount(), przed + 1);
  // 1 April 2024 is later than the newest sample rate of 01-01-2016, so the new row is the last
  // one.
  b.bRyczalt.last();
  EXPECT_EQ(b.bRyczalt.fieldByName("DataOdDnia").asDate(), core::Date::fromYmd(2024, 4, 1));
  EXPECT_EQ(b.bRyczalt.fieldByName("Do900").asCurrency(), core::Currency::parse("0,6"));
}

// The suggested date is for new rows only: with 15-03-2024 suggested, editing must still show the
// stored 01-01-2016.
TEST_F(SlownikiAut, PoprawaStawkiZachowujeDate) {
  MKsiega().dataPodpowiadana = core::Date::fromYmd(2024, 3, 15);
  driver.onForm<TOknoEdycjiRyczalt>(
      [](TOknoEdycjiRyczalt& e) {
        EXPECT_EQ(ui::ss(e.DBEdit1->edit()->text()), "01-01-2016");
        ui::press(*e.KlawZatwierdz);
      },
      1);
  TTabelaRyczalt grid;
  // The command edits the table's current row, so the cursor is placed after the grid is built and
  // just before the command.
  b.bRyczalt.last();
  grid.pattern().runCommand("KlawPopraw");
}

// Confirming an untouched editor is accepted and adds a third vehicle whose number is empty.
TEST_F(SlownikiAut, NowyPojazdBezPol) {
  driver.onForm<TSamochody_Edycja>([](TSamochody_Edycja& e) { ui::press(*e.KlawZatwierdz); }, 1);
  TSamochody_Tabela grid;
  grid.pattern().runCommand("KlawNowy");
  EXPECT_EQ(teksty(b.bPojazd, "P_NUMER"), (std::vector<std::string>{"WA12345", "OP7'77", ""}));
}

// The kind of a vehicle is chosen in its editor and kept beside the vehicle table, whose
// layout stays: a company without the kinds' table has cars only, the first motorcycle
// makes it, a car again leaves no row, a new vehicle starts as a car.
TEST_F(SlownikiAut, RodzajPojazduWybranyWEdycji) {
  db::Table& r = b.bRodzajPojazdu;
  // The table does not exist yet, and the lookup must cope with that by answering with a car.
  EXPECT_TRUE(brakTabeli(r.folder(), r.tableName()));
  EXPECT_EQ(rodzajPojazdu(r, "OP7'77"), RodzajPojazdu::Samochod);
  // The steps build on one another and their order matters. The second changes the kind and still
  // expects one row, so the row is replaced, not added; the third returns to a car and expects
  // none. wybor is the index in the combo box, in kNazwyRodzajowPojazdu and in the enum alike.
  struct {
    int wybor;
    RodzajPojazdu rodzaj;
    int wierszy;
  } przypadki[] = {{1, RodzajPojazdu::Motocykl, 1},
                   {2, RodzajPojazdu::Motorower, 1},
                   {0, RodzajPojazdu::Samochod, 0}};
  // Holds the choice saved in the previous pass, which the editor must show when it opens again.
  int poprzedni = 0;
  for (const auto& p : przypadki) {
    SCOPED_TRACE(kNazwyRodzajowPojazdu[p.wybor]);
    driver.onForm<TSamochody_Edycja>(
        [&](TSamochody_Edycja& e) {
          EXPECT_EQ(e.ComboRodzaj->currentIndex(), poprzedni);
          EXPECT_EQ(ui::ss(e.ComboRodzaj->currentText()), kNazwyRodzajowPojazdu[poprzedni]);
          e.ComboRodzaj->setCurrentIndex(p.wybor);
          ui::press(*e.KlawZatwierdz);
        },
        1);
    TSamochody_Tabela grid;
    // Editing acts on the current row, so the test stops if the vehicle is not found. The number
    // contains an apostrophe, which also exercises the lookup of the kind with such text.
    ASSERT_TRUE(b.bPojazd.locate("P_NUMER", {db::Value(std::string("OP7'77"))}));
    grid.pattern().runCommand("KlawPopraw");
    EXPECT_EQ(rodzajPojazdu(r, "OP7'77"), p.rodzaj);
    // The other vehicle must stay a car whatever is stored for this one.
    EXPECT_EQ(rodzajPojazdu(r, "WA12345"), RodzajPojazdu::Samochod);
    r.open();
    EXPECT_EQ(r.recordCount(), p.wierszy);
    r.close();
    poprzedni = p.wybor;
  }
  // This answer is registered after the loop has used up its own, and it belongs to the new
  // vehicle added below.
  driver.onForm<TSamochody_Edycja>(
      [](TSamochody_Edycja& e) {
        EXPECT_EQ(e.ComboRodzaj->currentIndex(), 0);
        ui::typeText(*e.DBEdit1, "OP12345");
        e.ComboRodzaj->setCurrentIndex(2);
        ui::press(*e.KlawZatwierdz);
      },
      1);
  TSamochody_Tabela grid;
  grid.pattern().runCommand("KlawNowy");
  EXPECT_EQ(rodzajPojazdu(r, "OP12345"), RodzajPojazdu::Motorower);
}

// The confirm button stays disabled with a route name alone and becomes enabled once the length is
// entered too.
TEST_F(SlownikiAut, NowaTrasaCzekaNaDlugosc) {
  driver.onForm<TTrasyPrzejazdow_Edycja>(
      [](TTrasyPrzejazdow_Edycja& e) {
        ui::typeText(*e.DBEdit1, "Opole - Katowice");
        EXPECT_FALSE(e.KlawZatwierdz->isEnabled());
        ui::typeText(*e.DBEdit2, "110");
        EXPECT_TRUE(e.KlawZatwierdz->isEnabled());
        ui::press(*e.KlawZatwierdz);
      },
      1);
  TTrasyPrzejazdow_Tabela grid;
  grid.pattern().runCommand("KlawNowy");
  b.bTrasa.last();
  EXPECT_EQ(core::trim(b.bTrasa.fieldByName("TRASA").asString()), "Opole - Katowice");
  EXPECT_EQ(b.bTrasa.fieldByName("KILOMETRY").asCurrency(), core::Currency::fromUnits(110));
}

TEST_F(SlownikiAut, UsuniecieCeluPytaOBiezacyRekord) {
  driver.onMessage("Czy usunąć bieżący rekord?", ui::mrYes, 1);
  TCelePrzejazu_Tabela grid;
  // The deletion takes the current row, hence the move to the first one; the three remaining
  // purposes keep their order.
  b.bCele.first();
  grid.pattern().runCommand("KlawUsun");
  EXPECT_EQ(teksty(b.bCele, "CeleWyjazd"),
            (std::vector<std::string>{"Spotkanie z klientem", "Paliwo", "Naprawa"}));
}

// "war" finds routes written "Warszawa", "WARSZAWA" and "Warszawę", and "wroclaw" finds "Wrocław",
// so both case and Polish letters are ignored.
TEST_F(SlownikiAut, FiltrTrasWarBezWielkosciLiterIPolskichZnakow) {
  struct {
    const char* fragment;
    std::vector<std::string> trasy;
  } przypadki[] = {
      {"war", {"Opole - Warszawa - Opole", "OPOLE - WARSZAWA", "Dojazd do Warszawę (hurtownia)"}},
      {"wroclaw", {"Opole - Wrocław"}},
      {"xyz", {}},
  };
  for (const auto& p : przypadki) {
    // The lambda captures p by reference and runs inside showModal() below, within the same pass,
    // so the reference is still valid.
    driver.onForm<TTrasyPrzejazdow_Szukaj>(
        [&](TTrasyPrzejazdow_Szukaj& s) {
          s.EditFiltr->setText(ui::qs(p.fragment));
          s.KlawFiltrClick();
          EXPECT_EQ(teksty(b.bTrasa, "TRASA"), p.trasy) << p.fragment;
          s.pattern().runCommand("KlawZatwierdz");
          // With an empty list the confirmation is refused and the picker keeps running, so the
          // test has to end the modal loop itself. Before that it clears the filter: all 4 routes
          // return, the three found by "war" and the one found by "wroclaw".
          if (p.trasy.empty()) {
            EXPECT_TRUE(s.isRunning()) << "an empty list chooses nothing";
            s.EditFiltr->setText("");
            s.KlawFiltrClick();
            EXPECT_EQ(b.bTrasa.recordCount(), 4) << "an empty fragment shows every route";
            s.setModalResult(ui::mrCancel);
          }
        },
        1);
    TTrasyPrzejazdow_Szukaj wybor;
    EXPECT_EQ(wybor.showModal(), p.trasy.empty() ? ui::mrCancel : ui::mrOk) << p.fragment;
  }
}

// Two modal windows are nested here: the picker's handler presses New, which opens the editor
// served by the first handler. Both must be registered before showModal(). The confirmation that
// follows must return the purpose just added, without any search for it.
TEST_F(SlownikiAut, NowyCelZWyboruJestBiezacy) {
  driver.onForm<TCelePrzejazu_Edycja>(
      [](TCelePrzejazu_Edycja& e) {
        ui::typeText(*e.DBEdit1, "Myjnia");
        ui::press(*e.KlawZatwierdz);
      },
      1);
  driver.onForm<TCelePrzejazu_Szukaj>(
      [](TCelePrzejazu_Szukaj& s) {
        s.KlawNowyClick();
        s.pattern().runCommand("KlawZatwierdz");
      },
      1);
  TCelePrzejazu_Szukaj wybor;
  EXPECT_EQ(wybor.showModal(), ui::mrOk);
  EXPECT_EQ(core::trim(b.bCele.fieldByName("CeleWyjazd").asString()), "Myjnia");
}

// Each cursor is first moved away from where a wrong start would go unnoticed. The rate grid moves
// from the first row to the newest rate, the vehicle grid moves from the last row back to the
// first, and the purpose grid leaves the cursor on the third row, where it was. The position is
// checked inside the running window, since opening it is what may move the cursor.
TEST_F(SlownikiAut, StartSiatek) {
  b.bRyczalt.first();
  driver.onForm<TTabelaRyczalt>(
      [&](TTabelaRyczalt& g) {
        EXPECT_EQ(b.bRyczalt.fieldByName("DataOdDnia").asDate(), core::Date::fromYmd(2016, 1, 1));
        g.setModalResult(ui::mrCancel);
      },
      1);
  TTabelaRyczalt().showModal();
  b.bPojazd.last();
  driver.onForm<TSamochody_Tabela>(
      [&](TSamochody_Tabela& g) {
        EXPECT_EQ(core::trim(b.bPojazd.fieldByName("P_NUMER").asString()), "WA12345");
        g.setModalResult(ui::mrCancel);
      },
      1);
  TSamochody_Tabela().showModal();
  b.bCele.moveBy(2);
  driver.onForm<TCelePrzejazu_Tabela>(
      [&](TCelePrzejazu_Tabela& g) {
        EXPECT_EQ(core::trim(b.bCele.fieldByName("CeleWyjazd").asString()), "Paliwo");
        g.setModalResult(ui::mrCancel);
      },
      1);
  TCelePrzejazu_Tabela().showModal();
}

// Defined above the registrars because objects in one source file are initialised in order of
// definition, and the registrars copy this size.
const QSize kRozmiar{1280, 1024};

// F appears in no parameter, so callers must name the form class explicitly. The lambda captures
// nothing and creates a fresh form with the sample data when a screenshot is taken.
template <class F>
ui::ScreenshotRegistrar zrzut(const char* nazwa, QSize rozmiar) {
  return ui::ScreenshotRegistrar({nazwa, [] { return zrzutSrodkow<F>(przykladoweAuta); }, rozmiar});
}

// The grids are drawn at the full size, the editors and pickers at smaller ones. The name passed
// as text must be kept equal to the class in the angle brackets, since nothing here ties the two
// together.
ui::ScreenshotRegistrar r1 = zrzut<TTabelaRyczalt>("TTabelaRyczalt", kRozmiar);
ui::ScreenshotRegistrar r2 = zrzut<TOknoEdycjiRyczalt>("TOknoEdycjiRyczalt", {800, 320});
ui::ScreenshotRegistrar r3 = zrzut<TSamochody_Tabela>("TSamochody_Tabela", kRozmiar);
ui::ScreenshotRegistrar r4 = zrzut<TSamochody_Edycja>("TSamochody_Edycja", {800, 360});
ui::ScreenshotRegistrar r5 = zrzut<TSamochody_Szukaj>("TSamochody_Szukaj", {900, 560});
ui::ScreenshotRegistrar r6 = zrzut<TTrasyPrzejazdow_Tabela>("TTrasyPrzejazdow_Tabela", kRozmiar);
ui::ScreenshotRegistrar r7 = zrzut<TTrasyPrzejazdow_Edycja>("TTrasyPrzejazdow_Edycja", {800, 300});
ui::ScreenshotRegistrar r8 = zrzut<TTrasyPrzejazdow_Szukaj>("TTrasyPrzejazdow_Szukaj", {900, 560});
ui::ScreenshotRegistrar r9 = zrzut<TCelePrzejazu_Tabela>("TCelePrzejazu_Tabela", kRozmiar);
ui::ScreenshotRegistrar r10 = zrzut<TCelePrzejazu_Edycja>("TCelePrzejazu_Edycja", {800, 300});
ui::ScreenshotRegistrar r11 = zrzut<TCelePrzejazu_Szukaj>("TCelePrzejazu_Szukaj", {900, 560});

}  // namespace

}  // namespace slowniki_aut_test
