// The time-card grid and editor through the forms test driver, and their screenshots.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cstdlib>
#include <memory>

#include "absences/karty_czasu.h"
#include "absences/lE_eCzas.h"
#include "absences/lE_gCzas.h"
#include "firma_kart.h"
#include "personnel/lP_sPrac.h"
#include "platform/core/text.h"
#include "platform/forms/gtest_screenshots.h"
#include "platform/forms/qt_text.h"
#include "platform/forms/test_driver.h"

namespace karty_test::karty_formularze_test {
namespace {

// Persons who keep cards, one who does not, and the rate rows valid in February 2012.
void wypelnijFirme(FirmaKart& f, const std::string& parametr6 = "P") {
  // "P" and "U" decide how the editor opens: with "U" the day panel is disabled and the month sums
  // take input, as KwotaZSumyMiesiaca checks.
  f.ustawDawce("N", parametr6, "N");
  TBazyLista& b = *BazyLista;
  b.bBiorca.open();
  // KOWALSKI is entered first, and jednaKarta relies on first() landing on him.
  Osoba a;
  a.numer = 12;
  a.nazwisko = "KOWALSKI";
  FirmaKart::dodajOsobe(b.bBiorca, a);
  Osoba c;
  c.numer = 3;
  c.nazwisko = "NOWAK";
  c.imie = "Anna";
  FirmaKart::dodajOsobe(b.bBiorca, c);
  Osoba d;
  d.numer = 4;
  d.nazwisko = "KOWALCZYK";
  FirmaKart::dodajOsobe(b.bBiorca, d);
  Osoba e;
  e.numer = 5;
  e.nazwisko = "ZIELIŃSKI";
  // This "N" keeps the fourth person without a card, so adding for everyone gives 3 cards out of 4
  // persons.
  e.czasPracy = "N";
  FirmaKart::dodajOsobe(b.bBiorca, e);
  b.bBiorca.close();
  // Both rate tables get one row of the same shape; only the name of the amount field and the
  // amount differ.
  for (db::Table* t : {&BazyKsiega->bDiety, &b.bMinimalna}) {
    t->open();
    const bool dieta = t == &BazyKsiega->bDiety;
    t->append();
    t->fieldByName("DataOdDnia").setAsDate(core::Date::fromYmd(2011, 12, 31));
    t->fieldByName(dieta ? "DietaKwota" : "KMinimalna").setAsCurrency(zl(dieta ? "23" : "1500"));
    t->post();
    t->close();
  }
}

// The card table open on February 2012 as the menu command opens it.
void otworzKarty() {
  db::Table& k = BazyLista->bCzasPracy;
  // The filter hides other months, so everything read through this table, liczbaKart included,
  // sees only the cards of February 2012.
  k.setFilter("LPROK='2012' and LPMIESIAC='02'");
  k.setFiltered(true);
  k.open();
}

// Counts by walking the filtered rows, which leaves the cursor at the end; a test that needs a
// certain card afterwards has to call first() again.
int liczbaKart() {
  db::Table& k = BazyLista->bCzasPracy;
  int n = 0;
  for (k.first(); !k.eof(); k.next()) ++n;
  return n;
}

class Formularze : public Karty {
 protected:
  void SetUp() override {
    wypelnijFirme(firma);
    otworzKarty();
  }
  // The table is reached through the global BazyLista, so it is closed only if still open, and the
  // filter is dropped in either case.
  void TearDown() override {
    db::Table& k = BazyLista->bCzasPracy;
    if (k.active()) k.close();
    k.setFiltered(false);
  }
};

TEST_F(Formularze, DodajDlaWszystkichDwaRazy) {
  TCzasPracy_Tabela okno;
  driver.onMessage("Czy do tabeli dodać nowe karty", ui::mrYes);
  driver.onMessage("jest powtórzony.  Sprawdź ...", ui::mrOk);
  okno.KlawDodajNowychClick(false);
  EXPECT_EQ(liczbaKart(), 3);  // not the person without cards
  EXPECT_TRUE(driver.messageTexts().size() == 1) << driver.messageTexts().size();
  // Forgets the recorded texts but not the prepared answers: the second run gets its question
  // answered without a new onMessage.
  driver.clearRecords();
  okno.KlawDodajNowychClick(false);
  EXPECT_EQ(liczbaKart(), 3);
  int powtorzone = 0;
  for (const std::string& m : driver.messageTexts())
    if (m.find("jest powtórzony.  Sprawdź ...") != std::string::npos) ++powtorzone;
  // One notice for each of the three persons who already have a card; the opening question is
  // recorded too, so the texts are counted by content.
  EXPECT_EQ(powtorzone, 3);
  // The cards were built from the calendar: 21 days of 8 hours.
  db::Table& k = BazyLista->bCzasPracy;
  k.first();
  EXPECT_EQ(k.fieldByName("Plann_00").asCurrency(), zl("168"));
  // Deleg_32 lies past the last possible day and carries the allowance rate, the 23 that
  // wypelnijFirme put in DietaKwota.
  EXPECT_EQ(k.fieldByName("Deleg_32").asCurrency(), zl("23"));
}

// With true the button adds a card for one person picked in the search form, with false for
// everyone who keeps cards.
TEST_F(Formularze, NowaKartaDlaOsobyPowtorzonej) {
  TCzasPracy_Tabela okno;
  driver.onMessage("Czy do tabeli dodać nowe karty", ui::mrYes);
  okno.KlawDodajNowychClick(false);
  driver.onForm<TSzukaj_Pracownikow>([](TSzukaj_Pracownikow& p) {
    db::Table& b = BazyLista->bBiorca;
    // The choice is handed over through the cursor of bBiorca, not through the form. Testing eof()
    // before the field ends the loop even if nobody has number 3.
    for (b.first(); !b.eof() && b.fieldByName("NrPracowni").asInteger() != 3;) b.next();
    p.setModalResult(ui::mrOk);
  });
  driver.onMessage("jest powtórzony.\nCzy przygotować kolejną", ui::mrNo, 1);
  okno.KlawDodajNowychClick(true);
  EXPECT_EQ(liczbaKart(), 3);
  // The same question now gets Yes. The earlier No left 3 cards; this time the editor opens and
  // its OK button brings the fourth.
  driver.onMessage("jest powtórzony.\nCzy przygotować kolejną", ui::mrYes, 1);
  driver.onForm<TCzasPracy_Edycja>([](TCzasPracy_Edycja& e) { ui::press(*e.KlawDobrze); });
  okno.KlawDodajNowychClick(true);
  EXPECT_EQ(liczbaKart(), 4);
}

TEST_F(Formularze, BrakDietyNazywaTabele) {
  db::Table& d = BazyKsiega->bDiety;
  d.open();
  // Each pass goes back to the first row and removes it, so the loop ends whatever number of rates
  // the table held.
  while (!d.isEmpty()) {
    d.first();
    d.remove();
  }
  d.close();
  TCzasPracy_Tabela okno;
  driver.onMessage("Brak stawki", ui::mrOk);
  okno.KlawDodajNowychClick(false);
  // A single message for the whole run, not one per person: the missing rate stops the work before
  // any card is added.
  ASSERT_EQ(driver.messageTexts().size(), 1u);
  EXPECT_NE(driver.messageTexts()[0].find("Brak stawki diety krajowej"), std::string::npos);
  EXPECT_EQ(liczbaKart(), 0);
}

TEST_F(Formularze, SprawdzonaKartaOdmawiaPoprawyIUsuniecia) {
  TCzasPracy_Tabela okno;
  driver.onMessage("Czy do tabeli dodać nowe karty", ui::mrYes);
  okno.KlawDodajNowychClick(false);
  db::Table& k = BazyLista->bCzasPracy;
  k.first();
  // The button toggles the mark: the first click writes "TAK" in SPRAWDZONY, and the click near
  // the end of this test empties it.
  okno.KlawZatwierdzClick();
  EXPECT_EQ(core::trim(k.fieldByName("SPRAWDZONY").asString()), "TAK");
  // Clearing here makes the empty lists below speak only for the edit and delete clicks, both of
  // which must do nothing at all on a marked card.
  driver.clearRecords();
  okno.KlawPoprawClick();
  okno.KlawUsunClick();
  EXPECT_TRUE(driver.formsShown().empty());
  EXPECT_TRUE(driver.messageTexts().empty());
  EXPECT_EQ(liczbaKart(), 3);
  // Viewing still works; marking again takes the mark away.
  driver.onForm<TCzasPracy_Edycja>([](TCzasPracy_Edycja& e) {
    // In viewing mode OK is disabled, so the handler has to leave through the cancel button.
    EXPECT_FALSE(e.KlawDobrze->isEnabled());
    ui::press(*e.KlawRezygnuj);
  });
  okno.KlawPokazClick();
  EXPECT_EQ(driver.formsShown().size(), 1u);
  // Returns to the card marked at the start, since liczbaKart has moved the cursor; the next click
  // must unmark that same card.
  k.first();
  okno.KlawZatwierdzClick();
  EXPECT_EQ(core::trim(k.fieldByName("SPRAWDZONY").asString()), "");
  driver.onMessage("Czy usunąć KARTĘ CZASU PRACY", ui::mrYes);
  k.first();
  okno.KlawUsunClick();
  EXPECT_EQ(liczbaKart(), 2);
}

TEST_F(Formularze, Szukanie) {
  TCzasPracy_Tabela okno;
  driver.onMessage("Czy do tabeli dodać nowe karty", ui::mrYes);
  okno.KlawDodajNowychClick(false);
  // The search field is found by its object name; renaming the widget stops the test at the
  // assertion below, before the pointer is used.
  QLineEdit* szukaj = okno.findChild<QLineEdit*>("Edit1");
  ASSERT_NE(szukaj, nullptr);
  db::Table& k = BazyLista->bCzasPracy;
  // Stored order follows the person table's order: KOWALCZYK, KOWALSKI, NOWAK (surname index)
  // or the order of entry; either way "kow" finds a KOW... card first and Space the other.
  szukaj->setText("kow");
  // Return takes the first match from the top and ignores letter case; Space, pressed below, goes
  // on to the next match.
  ui::pressKey(*szukaj, Qt::Key_Return);
  const std::string pierwszy = core::trim(k.fieldByName("Nazwisko").asString());
  EXPECT_EQ(pierwszy.substr(0, 3), "KOW");
  szukaj->setText("kow");
  ui::pressKey(*szukaj, Qt::Key_Space, Qt::NoModifier, " ");
  const std::string drugi = core::trim(k.fieldByName("Nazwisko").asString());
  EXPECT_EQ(drugi.substr(0, 3), "KOW");
  EXPECT_NE(drugi, pierwszy);
  // Digits are matched against the person's number, letters against the surname.
  szukaj->setText("12");
  ui::pressKey(*szukaj, Qt::Key_Return);
  EXPECT_EQ(k.fieldByName("NrPracowni").asInteger(), 12);
  szukaj->setText("xyz");
  ui::pressKey(*szukaj, Qt::Key_Return);
  // When nothing matches, the notice replaces the text in the search field itself and no message
  // box appears.
  EXPECT_EQ(ui::ss(szukaj->text()), " KONIEC TABELI");
}

// One card of the month for KOWALSKI, built as the grid builds it, current in the table.
void jednaKarta(const char* praca00 = nullptr) {
  TBazyLista& b = *BazyLista;
  db::Table& k = b.bCzasPracy;
  b.bBiorca.open();
  b.bBiorca.first();
  b.bRobocze.open();
  b.bDawca.open();
  k.append();
  // Fills the record just appended from the person under the cursor, the calendar, the employer,
  // the two rates and the month; it needs all three tables open and the person already chosen.
  przygotujKarteCzasuPracy(k, b.bBiorca, b.bRobocze, b.bDawca, zl("23"), zl("1500"),
                           core::Period::month(2012, 2));
  // Has to come before post(), while the new record still accepts changes.
  if (praca00) k.fieldByName("Praca_00").setAsCurrency(zl(praca00));
  k.post();
  // Only the person table is closed; bRobocze and bDawca stay open after the call.
  b.bBiorca.close();
}

// Checks both sides of the limit for a day's planned hours: 25 is refused with a message naming
// the day, 24 is accepted and enters the month total.
TEST_F(Formularze, EdytorSprawdzaDni) {
  jednaKarta();
  db::Table& k = BazyLista->bCzasPracy;
  k.first();
  struct {
    const char* plan;
    int wynik;
    const char* komunikat;
  } przypadki[] = {
      {"25", ui::mrNone, "W dniu 3 została błędnie wprowadzona liczba planowanych godzin."},
      {"24", ui::mrOk, nullptr},
  };
  driver.onMessage("W dniu 3", ui::mrOk);
  for (const auto& p : przypadki) {
    driver.clearRecords();
    TCzasPracy_Edycja e;
    e.trybKarty = TCzasPracy_Edycja::Tryb::Edycja;
    // The value -1 is no expected result, so a handler that never ran fails the comparison below.
    int wynik = -1;
    driver.onForm<TCzasPracy_Edycja>(
        [&](TCzasPracy_Edycja& f) {
          // Selecting the whole cell makes the typed number replace the 8 already there instead of
          // being added to it.
          f.komorki[3][0]->selectAll();
          ui::typeText(*f.komorki[3][0], p.plan);
          f.obliczGodziny(f.komorki[3][0]);
          ui::press(*f.KlawDobrze);
          wynik = f.modalResult();
          // A refused OK leaves the form open with mrNone; without this cancel showModal would not
          // return.
          if (wynik != ui::mrOk) ui::press(*f.KlawRezygnuj);
        },
        1);
    e.showModal();
    EXPECT_EQ(wynik, p.wynik) << p.plan;
    if (p.komunikat) {
      ASSERT_EQ(driver.messageTexts().size(), 1u);
      EXPECT_EQ(driver.messageTexts()[0], p.komunikat);
    } else {
      EXPECT_TRUE(driver.messageTexts().empty());
      EXPECT_EQ(k.fieldByName("Plann_00").asCurrency(), zl("184"));  // 168 - 8 + 24
    }
    // Drops an edit left pending, so the next case starts from the stored 168 hours.
    if (k.state() != db::DataSetState::Browse) k.cancel();
  }
}

TEST_F(Formularze, EdytorNocneIInneKarty) {
  jednaKarta();
  // A second card for the same person and month, appended directly and so without the question the
  // grid asks. The editor then shows 168 hours from the other card and 336 together.
  jednaKarta();
  db::Table& k = BazyLista->bCzasPracy;
  k.first();
  driver.onForm<TCzasPracy_Edycja>([&](TCzasPracy_Edycja& f) {
    EXPECT_EQ(ui::ss(f.inne[0]->text()), "168");
    EXPECT_EQ(ui::ss(f.razem[0]->text()), "336");
    // February 1st: 8 planned hours, 2 night hours leave 6 worked.
    f.komorki[1][4]->selectAll();
    ui::typeText(*f.komorki[1][4], "2");
    f.obliczGodziny(f.komorki[1][4]);
    EXPECT_EQ(k.fieldByName("Praca_01").asCurrency(), zl("6"));
    EXPECT_EQ(k.fieldByName("Praca_00").asCurrency(), zl("166"));
    EXPECT_EQ(k.fieldByName("Nocne_00").asCurrency(), zl("2"));
    // 166 hours worked on this card and the untouched 168 on the other.
    EXPECT_EQ(ui::ss(f.razem[1]->text()), "334");
    // The days February lacks are hidden.
    EXPECT_TRUE(f.komorki[30][0]->isHidden());
    // 2012 is a leap year, so day 29 stays visible while day 30 does not.
    EXPECT_FALSE(f.komorki[29][0]->isHidden());
    EXPECT_EQ(ui::ss(f.TabSheet->tabText(0)), "  KOWALSKI Jan  ");
    ui::press(*f.KlawDobrze);
  });
  TCzasPracy_Tabela okno;
  okno.KlawPoprawClick();
  k.first();
  EXPECT_EQ(k.fieldByName("Praca_00").asCurrency(), zl("166"));
  // OK must have posted the record, not just closed the form over a pending edit.
  EXPECT_EQ(k.state(), db::DataSetState::Browse);
}

TEST_F(Formularze, WylaczonySkladnikSzarzejeAleZostaje) {
  db::Table& d = BazyLista->bDawca;
  d.open();
  d.edit();
  // Lista004M3 governs dodatki[0] and Lista005M3 dodatki[1]. They are set before the editor is
  // built, because the test reads its fields straight after construction.
  d.fieldByName("Lista004M3").setAsString("N");
  d.fieldByName("Lista005M3").setAsString("T");
  d.post();
  jednaKarta();
  db::Table& k = BazyLista->bCzasPracy;
  k.first();
  k.edit();
  k.fieldByName("Dodatek_03").setAsCurrency(zl("150"));
  k.post();
  TCzasPracy_Edycja e;
  EXPECT_FALSE(e.dodatki[0]->isEnabled());
  EXPECT_EQ(e.dodatki[0]->focusPolicy(), Qt::NoFocus);
  EXPECT_TRUE(e.dodatki[1]->isEnabled());
  // The disabled field still shows the amount stored in Dodatek_03.
  EXPECT_EQ(ui::ss(e.dodatki[0]->text()), "150");
  d.close();
}

class Uproszczona : public Karty {
 protected:
  void SetUp() override {
    wypelnijFirme(firma, "U");
    otworzKarty();
  }
};

TEST_F(Uproszczona, KwotaZSumyMiesiaca) {
  jednaKarta();
  db::Table& k = BazyLista->bCzasPracy;
  k.first();
  BazyLista->bDawca.open();
  TCzasPracy_Edycja e;
  driver.onForm<TCzasPracy_Edycja>([&](TCzasPracy_Edycja& f) {
    EXPECT_FALSE(f.PanelDniGorny->isEnabled());
    EXPECT_TRUE(f.sumy[1]->isEnabled());
    f.sumy[1]->selectAll();
    ui::typeText(*f.sumy[1], "160");
    f.stawki[1]->selectAll();
    ui::typeText(*f.stawki[1], "25,00");
    f.obliczKwoty();
    // 160 hours at 25,00 give 4000, computed from the typed month sum while the day panel is
    // disabled.
    EXPECT_EQ(ui::ss(f.kwoty[1]->text()), "4000");
    ui::press(*f.KlawRezygnuj);
  });
  e.showModal();
  BazyLista->bDawca.close();
  k.close();
}

// The sample company with a few cards, for as long as a form lives.
struct Probka {
  // Built before the constructor body runs, which needs the company's tables, and destroyed only
  // after the destructor body has finished.
  std::shared_ptr<FirmaKart> firma = std::make_shared<FirmaKart>();
  std::shared_ptr<QWidget> formularz;
  explicit Probka(const std::string& parametr6 = "P") {
    wypelnijFirme(*firma, parametr6);
    otworzKarty();
    jednaKarta();
    BazyLista->bBiorca.open();
    BazyLista->bBiorca.next();
    db::Table& k = BazyLista->bCzasPracy;
    k.first();
    k.edit();
    k.fieldByName("NieSb_06").setAsString("Utr");
    k.fieldByName("NieGd_06").setAsCurrency(zl("8"));
    // Day 6 becomes an absence: its 8 hours go to NieGd_06 and the worked hours are cleared.
    k.fieldByName("Praca_06").setAsCurrency({});
    k.fieldByName("Deleg_07").setAsCurrency(zl("0,5"));
    k.fieldByName("Godz1_08").setAsCurrency(zl("2"));
    k.post();
    BazyLista->bBiorca.close();
  }
  ~Probka() {
    // The form goes first, while the tables it works on still exist; only then is an edit it may
    // have left open cancelled.
    formularz.reset();
    db::Table& k = BazyLista->bCzasPracy;
    if (k.active() && k.state() != db::DataSetState::Browse) k.cancel();
  }
};

template <class F>
std::function<std::shared_ptr<QWidget>()> zrzut(const std::string& parametr6 = "P",
                                                std::function<void(F&)> po = {}) {
  // Captured by value because the factory outlives this call. The company is created only when the
  // picture is taken, not when it is registered.
  return [parametr6, po] {
    auto p = std::make_shared<Probka>(parametr6);
    auto f = std::make_shared<F>();
    if (po) po(*f);
    p->formularz = f;
    // The returned pointer points at the form but owns the Probka, so the company lives as long as
    // the form is held and ~Probka releases both in order.
    return std::shared_ptr<QWidget>(p, f.get());
  };
}

const ui::ScreenshotRegistrar r1({"TCzasPracy_Tabela", zrzut<TCzasPracy_Tabela>(), {1024, 768}});
const ui::ScreenshotRegistrar r2({"TCzasPracy_Edycja",
                                  [] {
                                    // Written out instead of using zrzut, whose hook runs only
                                    // after the form is constructed: here the calendar and
                                    // employer tables are opened before the editor is built.
                                    auto p = std::make_shared<Probka>();
                                    BazyLista->bRobocze.open();
                                    BazyLista->bDawca.open();
                                    auto f = std::make_shared<TCzasPracy_Edycja>();
                                    p->formularz = f;
                                    return std::shared_ptr<QWidget>(p, f.get());
                                  },
                                  {1010, 570}});
const ui::ScreenshotRegistrar r3({"TCzasPracy_Edycja-uproszczona",
                                  [] {
                                    auto p = std::make_shared<Probka>("U");
                                    BazyLista->bRobocze.open();
                                    BazyLista->bDawca.open();
                                    auto f = std::make_shared<TCzasPracy_Edycja>();
                                    p->formularz = f;
                                    return std::shared_ptr<QWidget>(p, f.get());
                                  },
                                  {1010, 570}});

TEST(Screenshots, KartyCzasu) {
  fixtures::TempFolder temp("karty-zrzuty");
  // The expected number is the size of the whole registry, so one picture that fails is enough to
  // fail the test.
  EXPECT_EQ(ui::expectRegisteredScreenshots(ui::screenshotFolder(temp.path())),
            int(ui::registeredScreenshots().size()));
}

}  // namespace
}  // namespace karty_test::karty_formularze_test
