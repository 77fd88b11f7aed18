// The PIT-5 forms through the test driver: the period window, the table with the new
// declaration, the edit form, the transfer order, the printout and its picture files; and the
// screenshots of the forms.
#include <gtest/gtest.h>

#include <algorithm>

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QTabWidget>

#include "fixtures/klawisze.h"
#include "income_tax/dP5_dPit.h"
#include "income_tax/dP5_eDek.h"
#include "income_tax/dP5_gPit.h"
#include "income_tax/dP5_oWyb.h"
#include "kits/urzadzenia_wydruku.h"
#include "platform/core/files.h"
#include "platform/forms/gtest_screenshots.h"
#include "platform/forms/qt_text.h"
#include "platform/forms/screenshot.h"
#include "platform/forms/test_driver.h"
#include "platform/reports/printout.h"
#include "platform/reports/render.h"
#include "tests/fixtures/temp_folder.h"
#include "tests/income_tax/firma_pit5.h"

namespace dP5_formularze_test {

using namespace pit5_test;

namespace {

// Collects the texts of the first page in the order of its items, leaving out lines and other
// kinds. A document without pages makes at() throw, which fails the test.
std::vector<std::string> tekstyStrony(const rep::Document& d) {
  std::vector<std::string> t;
  for (const rep::PageItem& i : d.pages.at(0).items)
    if (i.kind == rep::PageItem::Kind::Text) t.push_back(i.text);
  return t;
}

bool zawiera(const std::vector<std::string>& t, const std::string& s) {
  return std::find(t.begin(), t.end(), s) != t.end();
}

// A company with one taxpayer, one contributions row and one March entry, plus the driver that
// answers messages and windows. The driver is a member, so it exists before the constructor body
// runs and for as long as the tests use the company.
struct Firma : FirmaPit5 {
  ui::GTestDriver driver;
  Firma() {
    dopisz(BazyKsiega->bPodatnik, {{{"P_NIP", kNip},
                                    {"P_Nazwis", "Kowalski"},
                                    {"P_Imie1", "Jan"},
                                    {"P_Ulica", "Długa"},
                                    {"P_NrDomu", "12"},
                                    {"CzyLiniowy", "O"},
                                    {"CzyUdzialy", "K"},
                                    {"DM1_Udzial", "K"},
                                    {"KodUrzedu", "7"}}});
    // These two amounts return in the declarations: three months of 754,67 make 2 264,01 and three
    // of 240,60 make 721,80.
    dopisz(BazyKsiega->bUbDzialalnosc,
           {{{"DataOdDnia", "01-01-2015"}, {"Spoleczne", "754,67"}, {"Zdrowotne", "240,60"}}});
    // The March entry supplies the 5 000 of income and 1 000 of costs that a fetch for month 03
    // adds to the earlier months.
    miesiac(folderFirmy(), 3, {{{"REJESTR_KP", "K"}, {"PRZYCHOD1", "5000"}, {"ZAKUP1", "1000"}}});
  }
  void deklaracje(const std::vector<Pola>& w) { dopisz(BazyRejestr->bDekPit5, w); }
  // Changes the tax form of the current taxpayer and leaves the table closed, so a caller that
  // shows the period window must open the table again.
  void forma(const std::string& f) {
    db::Table& p = BazyKsiega->bPodatnik;
    p.open();
    p.edit();
    p.fieldByName("CzyLiniowy").setAsString(f);
    p.post();
    p.close();
  }
  // The table form over the open PIT-5 table, as the menu command shows it.
  template <class F>
  void wTabeli(F cialo) {
    db::Table& t = BazyRejestr->bDekPit5;
    t.open();
    BazyKsiega->bKonfigDruki.open();
    // The cursor stands on the last row, and that is the row KlawPopraw and the other buttons work
    // on; tests with two declarations put the one under test last.
    t.last();
    {
      // The inner block destroys the form before the tables it works on are closed.
      TDeklaracja_Pit5_Tabela f;
      f.show();
      QApplication::processEvents();
      cialo(f);
    }
    BazyKsiega->bKonfigDruki.close();
    t.close();
  }
};

// Deriving from Firma gives each test a company of its own and lets the test bodies call its
// helpers directly.
class FormularzePit5 : public ::testing::Test, public Firma {};

// Reads the named fields of each row as text, in table order, so amounts compare with a decimal
// comma. The table is left open or closed as it was found, but the cursor of an open one ends up
// past the last row.
std::vector<Pola> wiersze(const std::vector<const char*>& pola) {
  db::Table& t = BazyRejestr->bDekPit5;
  const bool otwarta = t.active();
  if (!otwarta) t.open();
  std::vector<Pola> w;
  for (t.first(); !t.eof(); t.next()) {
    Pola p;
    for (const char* n : pola) p.push_back({n, t.fieldByName(n).asString()});
    w.push_back(p);
  }
  if (!otwarta) t.close();
  return w;
}

}  // namespace

TEST_F(FormularzePit5, OknoOkresuCzytaOkresJakoLiczbe) {
  struct Przypadek {
    const char* forma;
    const char* miesiacRoboczy;
    const char* wpisany;  // nullptr: the preset stays
    std::string parametr;
    std::string komunikat;
  };
  // Forms K and N ask for a quarter, O and L for a month. The preset comes from the working month:
  // 05 lies in quarter 2, so N answers "2". A quarter is returned as one digit and a month as two.
  const Przypadek przypadki[] = {
      {"N", "05", nullptr, kNip + "2", ""},
      {"K", "12", "1", kNip + "1", ""},
      {"O", "03", nullptr, kNip + "03", ""},
      {"O", "03", "1", kNip + "01", ""},  // one digit is month 01, not quarter 1
      {"L", "03", "13", "", "Wprowadzony tekst 13 nie oznacza miesiąca!  Powtórz ..."},
      {"O", "03", "x", "", "Wprowadzony tekst x nie oznacza miesiąca!  Powtórz ..."},
      {"K", "03", "5", "", "Wprowadzony tekst 5 nie oznacza kwartału!  Powtórz ..."},
  };
  // Answers the message boxes of the refused cases, which would otherwise wait for a user.
  driver.onMessage("", ui::mrOk);
  for (const Przypadek& c : przypadki) {
    forma(c.forma);
    MKsiega().okresRoboczy =
        core::Period::fromTexts(MKsiega().okresRoboczy.yearText(), c.miesiacRoboczy);
    // A marker value: it must still be there at the end of the case, which shows that the window
    // does not pass its answer through this shared field.
    MKsiega().parametrOkna = "bez zmian";
    // Without this, messages of earlier cases would be counted in the checks below.
    driver.clearRecords();
    const bool kwartal = std::string(c.forma) == "K" || std::string(c.forma) == "N";
    driver.onForm<TDeklaracja_Pit5_OknoWyboru>(
        [&](TDeklaracja_Pit5_OknoWyboru& okno) {
          EXPECT_EQ(okno.ComboBox3->isVisible(), kwartal) << c.forma;
          EXPECT_EQ(okno.ComboBox2->isVisible(), !kwartal) << c.forma;
          if (c.wpisany) (kwartal ? okno.ComboBox3 : okno.ComboBox2)->setEditText(c.wpisany);
          ui::press(*okno.KlawZatwierdz);
          // A refused entry keeps the window open, so it has to be cancelled here or showModal()
          // would not return.
          if (okno.modalResult() != ui::mrOk) ui::press(*okno.KlawRezygnuj);
        },
        1);
    BazyKsiega->bPodatnik.open();
    int wynik = ui::mrNone;
    std::string odpowiedz;
    {
      // The answer is read while the window still exists, and the window is gone before the
      // taxpayer table closes.
      TDeklaracja_Pit5_OknoWyboru okno;
      wynik = okno.showModal();
      odpowiedz = okno.nip() + okno.okres().numberText();
    }
    BazyKsiega->bPodatnik.close();
    if (c.komunikat.empty()) {
      EXPECT_EQ(wynik, ui::mrOk) << c.forma << " " << (c.wpisany ? c.wpisany : "");
      EXPECT_EQ(odpowiedz, c.parametr);
      EXPECT_TRUE(driver.messageTexts().empty());
    } else {
      EXPECT_EQ(wynik, ui::mrCancel);
      EXPECT_EQ(driver.messageTexts(), std::vector<std::string>{c.komunikat});
      // After a refusal both parts of the answer are empty, so a caller cannot take a taxpayer
      // number without its period.
      EXPECT_EQ(odpowiedz, "");
    }
    EXPECT_EQ(MKsiega().parametrOkna, "bez zmian") << "the window hands its answer back itself";
  }
}

TEST_F(FormularzePit5, OknoBezPodatnika) {
  // Makes the taxpayer table anew without rows, replacing the one filled by Firma.
  utworz(BazyKsiega->bPodatnik, [](db::Table& t) { utworzPodatnika(t); });
  driver.onMessage("", ui::mrOk);
  BazyKsiega->bPodatnik.open();
  {
    TDeklaracja_Pit5_OknoWyboru okno;
    // Shown without a modal loop, so the handler can be called directly and the window simply goes
    // away with the block, although it was not accepted.
    okno.show();
    QApplication::processEvents();
    okno.KlawZatwierdzClick();
    EXPECT_NE(okno.modalResult(), ui::mrOk);
  }
  BazyKsiega->bPodatnik.close();
  EXPECT_EQ(driver.messageTexts(), std::vector<std::string>{kBrakPodatnikaOkna});
}

// The whole path of a new declaration: period window, fetch, calculation, acceptance. The February
// row is the previous declaration; its 15 000 of income, its 1 200 of advances and its two months
// of contributions are carried into March, where the month's own 5 000 brings income to 20 000.
TEST_F(FormularzePit5, NowaDeklaracjaPobranieObliczenieZatwierdzenie) {
  deklaracje({{{"P_NIP", kNip},
               {"D_MIESIAC", "02"},
               {"D_ROK", "2015"},
               {"DK1_Przych", "15000"},
               {"DJ4ZalSuma", "1200"},
               {"KwSp_Zap01", "754,67"},
               {"KwSp_Zap02", "754,67"},
               {"KwZd_Zap01", "240,60"},
               {"KwZd_Zap02", "240,60"}}});
  driver.onForm<TDeklaracja_Pit5_OknoWyboru>([](TDeklaracja_Pit5_OknoWyboru& o) {
    o.ComboBox2->setEditText("03");
    ui::press(*o.KlawZatwierdz);
  });
  // Each flag starts at the opposite of what is expected, so the test also fails if the edit form
  // never opens.
  bool dobrzeNaPoczatku = true, dobrzePoObliczeniu = false, dobrzePoWejsciu = true;
  driver.onForm<TDeklaracja_Pit5_Edycja>([&](TDeklaracja_Pit5_Edycja& e) {
    dobrzeNaPoczatku = e.KlawDobrze->isEnabled();
    EXPECT_TRUE(e.stronaWidoczna(e.stronaL));
    ui::press(*e.KlawPobierz);
    ui::press(*e.KlawOblicz);
    dobrzePoObliczeniu = e.KlawDobrze->isEnabled();
    // Entering a field is enough to make the calculation stale and disable KlawDobrze, even if
    // nothing is typed. The event is sent straight to the field, so the result does not depend on
    // which window has the focus.
    QFocusEvent wejscie(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(e.pole("DK2_PRZYCH"), &wejscie);
    dobrzePoWejsciu = e.KlawDobrze->isEnabled();
    // The figures must be calculated again before they can be accepted, because the focus event
    // above withdrew the first calculation.
    ui::press(*e.KlawOblicz);
    ui::press(*e.KlawDobrze);
  });
  wTabeli([](TDeklaracja_Pit5_Tabela& f) { ui::press(*f.KlawNowy); });
  EXPECT_FALSE(dobrzeNaPoczatku);
  EXPECT_TRUE(dobrzePoObliczeniu);
  EXPECT_FALSE(dobrzePoWejsciu);
  EXPECT_TRUE(driver.failures().empty());
  // 20 000 - 1 000 - 2 264,01 = 16 735,99, rounded to 16 736. 18 % of it less 556,02 is 2 456,46;
  // less the health 721,80 it is 1 734,66, rounded to 1 735 for the year so far. With 1 200 due
  // before, 535 remains for March.
  const std::vector<Pola> w = wiersze({"D_MIESIAC", "DK1_PRZYCH", "DK1_KOSZTY", "DI1_PODST2",
                                       "DJ1PODATEK", "DJ4ZALMIES", "DJ4ZALSUMA", "DJ5PODATEK"});
  ASSERT_EQ(w.size(), 2u);
  // 20 000 - 4 000 - 2 264,01 = 13 735,99; 18 % of 13 736 less 556,02 = 1 916,46; less the
  // health 721,80 and the 1 200 due before.
  EXPECT_EQ(w[1], (Pola{{"D_MIESIAC", "03"},
                        {"DK1_PRZYCH", "20000"},
                        {"DK1_KOSZTY", "1000"},
                        {"DI1_PODST2", "16736"},
                        {"DJ1PODATEK", "2456,46"},
                        {"DJ4ZALMIES", "535"},
                        {"DJ4ZALSUMA", "1735"},
                        {"DJ5PODATEK", "535"}}));
}

// A fetch that could not read the month's table leaves figures that may not be accepted, also
// after "Oblicz" (their advance would be the earlier months' alone).
TEST_F(FormularzePit5, NieudanePobranieBezZatwierdzenia) {
  deklaracje({{{"P_NIP", kNip}, {"D_MIESIAC", "02"}, {"D_ROK", "2015"}, {"DK1_Przych", "15000"}}});
  // Plain text takes the place of the March table, so the file exists but cannot be opened as a
  // table.
  core::writeFile(dodajUkosnik(folderFirmy()) + nazwaMiesiaca(1, 3, "2015"), "to nie jest tabela");
  driver.onForm<TDeklaracja_Pit5_OknoWyboru>([](TDeklaracja_Pit5_OknoWyboru& o) {
    o.ComboBox2->setEditText("03");
    ui::press(*o.KlawZatwierdz);
  });
  driver.onMessage("", ui::mrOk);
  // Starts as true so that the test fails if the edit form is not reached.
  bool dobrzePoObliczeniu = true;
  driver.onForm<TDeklaracja_Pit5_Edycja>([&](TDeklaracja_Pit5_Edycja& e) {
    ui::press(*e.KlawPobierz);
    ui::press(*e.KlawOblicz);
    // Calculating normally enables KlawDobrze; after the failed fetch it must stay disabled.
    dobrzePoObliczeniu = e.KlawDobrze->isEnabled();
    ui::press(*e.KlawRezygnuj);
  });
  wTabeli([](TDeklaracja_Pit5_Tabela& f) { ui::press(*f.KlawNowy); });
  EXPECT_FALSE(dobrzePoObliczeniu);
  bool niepelne = false;
  // The warning is looked for among the messages, since its place among them is not fixed here.
  for (const std::string& t : driver.messageTexts()) niepelne |= t == kPobranieNiepelne;
  EXPECT_TRUE(niepelne);
  EXPECT_EQ(wiersze({"D_MIESIAC"}).size(), 1u);
}

TEST_F(FormularzePit5, RezygnacjaIPowtorzonyOkresNieZmieniajaTabeli) {
  deklaracje({{{"P_NIP", kNip}, {"D_MIESIAC", "02"}, {"D_ROK", "2015"}}});
  // The limit of one use lets the second registration further down serve the next window with a
  // different month.
  driver.onForm<TDeklaracja_Pit5_OknoWyboru>(
      [](TDeklaracja_Pit5_OknoWyboru& o) {
        o.ComboBox2->setEditText("03");
        ui::press(*o.KlawZatwierdz);
      },
      1);
  // Cancelling the edit form must take back the row prepared for the new declaration, so the table
  // still holds one row.
  driver.onForm<TDeklaracja_Pit5_Edycja>(ui::mrCancel, 1);
  wTabeli([](TDeklaracja_Pit5_Tabela& f) { ui::press(*f.KlawNowy); });
  EXPECT_EQ(wiersze({"D_MIESIAC"}).size(), 1u);
  driver.onForm<TDeklaracja_Pit5_OknoWyboru>([](TDeklaracja_Pit5_OknoWyboru& o) {
    // "2" is read as month 02, for which a row exists. The refusal comes before a new row is made,
    // and its message is the last one recorded.
    o.ComboBox2->setEditText("2");
    ui::press(*o.KlawZatwierdz);
  });
  driver.onMessage("", ui::mrOk);
  wTabeli([](TDeklaracja_Pit5_Tabela& f) { ui::press(*f.KlawNowy); });
  EXPECT_EQ(driver.messageTexts().back(), kDeklaracjaIstnieje);
  EXPECT_EQ(wiersze({"D_MIESIAC"}).size(), 1u);
  // Neither path may leave the table open behind the closed form.
  EXPECT_FALSE(BazyRejestr->bDekPit5.active());
}

// The period window is read from the top: Tab goes from the taxpayer to the year above the
// month, then to the month; a taxpayer chosen from the list also goes on to the year.
TEST_F(FormularzePit5, OknoWyboruTabZgoryWDol) {
  deklaracje({{{"P_NIP", kNip}, {"D_MIESIAC", "03"}, {"D_ROK", "2015"}}});
  std::vector<QWidget*> kolejnosc, oczekiwana, klawiszem;
  QWidget* poWyborze = nullptr;
  driver.onForm<TDeklaracja_Pit5_OknoWyboru>(
      [&](TDeklaracja_Pit5_OknoWyboru& o) {
        oczekiwana = {o.ComboBox1, o.ComboBoxRok, o.ComboBox2};
        // The boxes are passed in reverse, so a correct result can come only from the focus chain
        // and not from the order of the arguments.
        kolejnosc = ui::inFocusOrder(o, {o.ComboBox2, o.ComboBoxRok, o.ComboBox1});
        o.ComboBox1->setFocus(Qt::TabFocusReason);
        // The focus in an editable combo box sits on the line edit inside it; the lambda returns
        // the box itself so that it can be compared with the fields of the form.
        auto wPolu = [&o]() -> QWidget* {
          QWidget* w = o.focusWidget();
          return w && qobject_cast<QComboBox*>(w->parentWidget()) ? w->parentWidget() : w;
        };
        for (int i = 0; i < 2; ++i) {
          fixtures::klawiszDoFokusu(o, Qt::Key_Tab);
          klawiszem.push_back(wPolu());
        }
        // Qt sends activated when a user picks an item, but not when code sets the index, so the
        // signal is emitted by hand to act as a choice from the list.
        emit o.ComboBox1->activated(0);
        poWyborze = wPolu();
        ui::press(*o.KlawRezygnuj);
      },
      1);
  wTabeli([](TDeklaracja_Pit5_Tabela& f) { ui::press(*f.KlawNowy); });
  EXPECT_TRUE(driver.failures().empty()) << driver.failures().front();
  EXPECT_EQ(kolejnosc, oczekiwana);
  // Starting on the taxpayer, two presses of Tab must reach the year and then the month.
  EXPECT_EQ(klawiszem, (std::vector<QWidget*>{oczekiwana[1], oczekiwana[2]}));
  EXPECT_EQ(poWyborze, oczekiwana[1]);
}

// The last advance of the year before, due in January, is made from the window's year: the row
// goes into that year's table, its fetch reads that year's December, and the command's table is
// the working year's again once the form closes.
TEST_F(FormularzePit5, GrudzienRokuPoprzedniegoWTabeliSwojegoRoku) {
  deklaracje({{{"P_NIP", kNip}, {"D_MIESIAC", "03"}, {"D_ROK", "2015"}}});
  {
    // December 2014 gets amounts that occur nowhere in 2015, 7 000 and 2 000, so reading the wrong
    // year would show in the result.
    db::Table m("bMies");
    m.setFolder(folderFirmy());
    m.setTableName(nazwaMiesiaca(1, 12, "2014"));
    utworzBazeMiesiaca(m, m.tableName());
    dopisz(m, {{{"REJESTR_KP", "K"}, {"PRZYCHOD1", "7000"}, {"ZAKUP1", "2000"}}});
  }
  const std::string plikRoku = BazyRejestr->bDekPit5.tableName();
  std::string plikPoprzedni = plikRoku;
  // The other year's file name differs only in the year. If the name held no "2015", replace()
  // would throw and the test would fail at once.
  plikPoprzedni.replace(plikPoprzedni.find("2015"), 4, "2014");
  {
    // The company worked in 2014: its opening then made that year's table.
    db::Table t("bPit5Roku");
    utworzDekPit5(t, folderFirmy(), plikPoprzedni);
  }
  std::vector<std::string> lata;
  driver.onForm<TDeklaracja_Pit5_OknoWyboru>(
      [&](TDeklaracja_Pit5_OknoWyboru& o) {
        // The list is recorded before the key is pressed: it runs from 2015 to 2014, which is why
        // one press of Down selects the earlier year.
        for (int i = 0; i < o.ComboBoxRok->count(); ++i)
          lata.push_back(ui::ss(o.ComboBoxRok->itemText(i)));
        // The year box by the keyboard, the month typed.
        ui::pressKey(*o.ComboBoxRok, Qt::Key_Down);
        o.ComboBox2->setEditText("12");
        ui::press(*o.KlawZatwierdz);
      },
      1);
  // The 2014 table has no earlier declaration to carry figures from, so this message is expected
  // and accepted.
  driver.onMessage(kBrakPoprzedniej, ui::mrOk);
  driver.onForm<TDeklaracja_Pit5_Edycja>([](TDeklaracja_Pit5_Edycja& e) {
    ui::press(*e.KlawPobierz);
    ui::press(*e.KlawOblicz);
    ui::press(*e.KlawDobrze);
  });
  int rokTabeli = 0;
  std::string tytul;
  wTabeli([&](TDeklaracja_Pit5_Tabela& f) {
    ui::press(*f.KlawNowy);
    // Year and caption are read while the form is still open, as closing it brings back the
    // working year's table.
    rokTabeli = f.rokTabeli();
    tytul = f.caption();
  });
  EXPECT_TRUE(driver.failures().empty()) << driver.failures().front();
  EXPECT_EQ(lata, (std::vector<std::string>{"2015", "2014"}));
  EXPECT_EQ(rokTabeli, 2014);
  EXPECT_NE(tytul.find("rok 2014"), std::string::npos) << tytul;
  // The switch to 2014 must not outlast the form: the shared table has its old file name again and
  // its single 2015 row is untouched.
  EXPECT_EQ(BazyRejestr->bDekPit5.tableName(), plikRoku);
  EXPECT_EQ(wiersze({"D_MIESIAC", "D_ROK"}),
            (std::vector<Pola>{{{"D_MIESIAC", "03"}, {"D_ROK", "2015"}}}));
  // A separate table object reads the 2014 file, which leaves the shared one alone.
  db::Table poprzedni("bPit5Poprzedni");
  poprzedni.setFolder(folderFirmy());
  poprzedni.setTableName(plikPoprzedni);
  poprzedni.open();
  ASSERT_EQ(poprzedni.recordCount(), 1);
  poprzedni.first();
  EXPECT_EQ(poprzedni.fieldByName("D_MIESIAC").asString(), "12");
  EXPECT_EQ(poprzedni.fieldByName("D_ROK").asString(), "2014");
  EXPECT_EQ(poprzedni.fieldByName("DK1_PRZYCH").asString(), "7000");
  EXPECT_EQ(poprzedni.fieldByName("DK1_KOSZTY").asString(), "2000");
  poprzedni.close();
}

TEST_F(FormularzePit5, EdycjaLiniowaIZatwierdzenieBezRoku) {
  // The row has a taxpayer but no year, and its month is the single digit "3", which means a
  // quarter. The value "N" in CzyLiniowy hides the page and fields of the linear tax.
  deklaracje({{{"P_NIP", kNip}, {"D_MIESIAC", "3"}, {"CzyLiniowy", "N"}}});
  bool ostrzezenie = false;
  driver.onMessage(kDeklaracjaBezNipu, ui::mrOk);
  driver.onForm<TDeklaracja_Pit5_Edycja>([&](TDeklaracja_Pit5_Edycja& e) {
    EXPECT_FALSE(e.stronaWidoczna(e.stronaL));
    EXPECT_FALSE(e.pole("DM1_PRZYCH")->isVisible());
    EXPECT_FALSE(e.pole("DE1_ODLICZ")->isVisible());
    // isVisible() is also false for a field on a page that is not in front. isHidden() tells
    // whether the field itself was hidden, so it separates a field on another tab from one removed
    // for this tax form.
    EXPECT_FALSE(e.pole("DK1_PRZYCH")->isHidden());
    EXPECT_TRUE(e.pole("DM1_PRZYCH")->isHidden());
    EXPECT_EQ(ui::ss(e.Label4->text()),
              " DEKLARACJA  NA  ZALICZKĘ  KWARTALNĄ  NA  PODATEK  DOCHODOWY  za ");
    EXPECT_LE(e.width(), 1024);
    EXPECT_LE(e.height(), 768);
    ui::press(*e.KlawOblicz);
    // Acceptance is called directly. It must show the message and keep the form open, and the form
    // is then cancelled so that the modal loop ends.
    e.confirm();
    ostrzezenie = e.isVisible() && e.modalResult() != ui::mrOk;
    ui::press(*e.KlawRezygnuj);
  });
  wTabeli([](TDeklaracja_Pit5_Tabela& f) { ui::press(*f.KlawPopraw); });
  EXPECT_TRUE(ostrzezenie);
  EXPECT_EQ(driver.messageTexts(), std::vector<std::string>{kDeklaracjaBezNipu});
}

// Correcting the July row takes the cumulative figures again from June: the old 1 in PK1_PRZYCH
// gives way to June's 600, and the advances become 60. June comes first because the cursor starts
// on the last row.
TEST_F(FormularzePit5, KorektaOdswiezaZPoprzedniej) {
  deklaracje({{{"P_NIP", kNip},
               {"D_MIESIAC", "06"},
               {"D_ROK", "2015"},
               {"DK1_Przych", "600"},
               {"DJ4ZalSuma", "60"}},
              {{"P_NIP", kNip}, {"D_MIESIAC", "07"}, {"D_ROK", "2015"}, {"PK1_Przych", "1"}}});
  driver.onForm<TDeklaracja_Pit5_Edycja>([](TDeklaracja_Pit5_Edycja& e) {
    ui::press(*e.KlawOblicz);
    ui::press(*e.KlawDobrze);
  });
  wTabeli([](TDeklaracja_Pit5_Tabela& f) { ui::press(*f.KlawPopraw); });
  const std::vector<Pola> w = wiersze({"D_MIESIAC", "PK1_PRZYCH", "PJ4ZALSUMA"});
  EXPECT_EQ(w.at(1), (Pola{{"D_MIESIAC", "07"}, {"PK1_PRZYCH", "600"}, {"PJ4ZALSUMA", "60"}}));
}

TEST_F(FormularzePit5, PrzelewJednoKontoBezWyboru) {
  dopisz(BazyKsiega->bBazaBank, {{{"NazwaBanku", "Bank"}, {"PodatkiIde", "5260001246"}}});
  dopisz(BazyKsiega->bUrzad, {{{"NrUrzedu", "7"}, {"US_Nazwa0", "Urząd Skarbowy Kielce"}}});
  deklaracje({{{"P_NIP", kNip}, {"D_MIESIAC", "03"}, {"D_ROK", "2015"}, {"DJ5Podatek", "234"}}});
  // The first round answers No and the second Yes; one order in the table at the end shows that No
  // created nothing.
  driver.onMessage("Czy na podstawie", ui::mrNo, 1);
  wTabeli([](TDeklaracja_Pit5_Tabela& f) { ui::press(*f.KlawPrzelew); });
  driver.onMessage("Czy na podstawie", ui::mrYes, 1);
  wTabeli([](TDeklaracja_Pit5_Tabela& f) { ui::press(*f.KlawPrzelew); });
  // With a single bank account there is nothing to choose, so no selection window may appear.
  EXPECT_TRUE(driver.formsShown().empty());
  db::Table& p = BazyPlatnosci->bPrzelewy;
  p.open();
  ASSERT_EQ(p.recordCount(), 1);
  // The title joins the form's name with the month and year of the declaration, and the amount is
  // its DJ5Podatek.
  EXPECT_EQ(p.fieldByName("Zdarzenie2").asString(), "PIT-5/03/2015");
  EXPECT_EQ(p.fieldByName("Zaplata0").asCurrency(), zl("234"));
  p.close();
}

// The printout is built from a declaration filled in memory, with no table behind it. The period
// "2" has one digit and prints as a quarter, "05" as a month. Thousands are set apart by a space,
// and zero decimals are left out: 714,5 keeps one digit and 1200 prints as "1 200".
TEST(WydrukPit5, OkresKwotyIZaokraglenia) {
  struct Przypadek {
    const char* okres;
    const char* podpis;
  };
  for (const Przypadek& c : {Przypadek{"2", " ZA KWARTAŁ : "}, Przypadek{"05", " ZA MIESIĄC : "}}) {
    TDeklaracjaPit5 d;
    d.ustawTekst("D_MIESIAC", c.okres);
    d.ustawTekst("D_ROK", "2015");
    d.ustawKwote("DI1_PODST2", zl("17736"));
    d.ustawKwote("DJ4ZALPOPR", zl("1200"));
    d.ustawKwote("DJ4ZALMIES", zl("714,5"));
    d.ustawKwote("DJ1PODATEK", zl("2636,46"));
    TDeklaracja_Pit5_Wydruk0 w(d);
    const rep::Document doc = w.QuickRep1.prepare();
    ASSERT_EQ(doc.pages.size(), 1u);
    const std::vector<std::string> t = tekstyStrony(doc);
    EXPECT_TRUE(zawiera(t, c.podpis)) << c.okres;
    // The caption of the other kind of period must be absent, not merely covered by the right one.
    EXPECT_FALSE(zawiera(t, std::string(c.okres) == "2" ? " ZA MIESIĄC : " : " ZA KWARTAŁ : "));
    EXPECT_TRUE(zawiera(t, c.okres));
    EXPECT_TRUE(zawiera(t, "17 736"));
    EXPECT_TRUE(zawiera(t, "1 200"));
    EXPECT_TRUE(zawiera(t, "714,5"));
    EXPECT_TRUE(zawiera(t, "2 636,46"));
    EXPECT_TRUE(zawiera(t, "Podpis podatnika"));
  }
}

// A partner's line is printed with the share its amounts were taken at; a line without one
// prints none.
TEST(WydrukPit5, UdzialWspolnikaPrzyLinii) {
  TDeklaracjaPit5 d;
  d.ustawTekst("D_MIESIAC", "12");
  d.ustawTekst("D_ROK", "2016");
  d.ustawTekst("DK1_Nazwa", "Piekarnia Kowalski i Nowak s.c.");
  d.ustawKwote("DK1_UDZIAL", zl("60"));
  d.ustawKwote("DK1_PRZYCH", zl("6000"));
  d.ustawTekst("DK2_Nazwa", "Sklep");
  d.ustawKwote("DK2_PRZYCH", zl("100"));
  TDeklaracja_Pit5_Wydruk0 w(d);
  const std::vector<std::string> t = tekstyStrony(w.QuickRep1.prepare());
  // The first count finds the exact text for 60, the second any text that starts with "udział".
  // Both being 1 means that the line without a share does not print a zero share either.
  EXPECT_EQ(std::count(t.begin(), t.end(), "udział  60,00 %"), 1);
  EXPECT_EQ(std::count_if(t.begin(), t.end(),
                          [](const std::string& x) { return x.rfind("udział", 0) == 0; }),
            1);
}

TEST_F(FormularzePit5, PlikGraficznyCzytanyNiezaleznie) {
  deklaracje({{{"P_NIP", kNip}, {"D_MIESIAC", "03"}, {"D_ROK", "2015"}}});
  // A short folder name: PATH4 holds 40 characters.
  fixtures::TempFolder eksport("p5");
  db::Table& k = BazyKsiega->bKonfig;
  struct Przypadek {
    std::string path4;
    std::string format;
    std::string rozszerzenie;
    std::string opis;  // what /usr/bin/file says
  };
  // The folder is written with a slash, with a backslash and with spaces around it, and each form
  // must lead to the same place. The empty description of the .wmf case limits its check to the
  // file's existence.
  const Przypadek przypadki[] = {
      {eksport.path() + "/", "0", ".bmp", "PC bitmap"},
      {eksport.path() + "\\", "2", ".jpg", "JPEG image data"},
      {"  " + eksport.path() + "  ", "1", ".wmf", ""},
  };
  driver.onMessage("Deklaracja PIT5 została zapisana", ui::mrOk);
  for (const Przypadek& c : przypadki) {
    k.open();
    k.edit();
    k.fieldByName("PATH4").setAsString(c.path4);
    k.post();
    k.close();
    MKsiega().formatPlikuGraficznego = c.format;
    driver.clearRecords();
    // The second round finds the file of the first one already there, so replacing it must work as
    // well.
    for (int raz = 0; raz < 2; ++raz)
      wTabeli([](TDeklaracja_Pit5_Tabela& f) {
        f.plikGraficzny->setChecked(true);
        ui::press(*f.klawPit5_0);
      });
    const std::string plik = eksport.path() + "/DeklaracjaPIT5" + c.rozszerzenie;
    ASSERT_TRUE(core::fileExists(plik)) << plik;
    // The message gives the path without the extension, although the file on disk has one.
    EXPECT_EQ(driver.messageTexts().back(), "Deklaracja PIT5 została zapisana w pliku:\n\"" +
                                                eksport.path() + "/DeklaracjaPIT5\"");
    if (!c.opis.empty()) {
      if (!core::fileExists("/usr/bin/file")) {
        // GTEST_SKIP leaves the test at this point, so the cases after the current one are not run
        // on such a machine.
        GTEST_SKIP() << "no /usr/bin/file to read the picture back";
      }
      int rc = 0;
      const std::string out = fixtures::runCommand("/usr/bin/file -b '" + plik + "'", rc);
      EXPECT_EQ(rc, 0);
      EXPECT_NE(out.find(c.opis), std::string::npos) << out;
      // 794 is the width of an A4 page at 96 dots per inch: 210 / 25.4 * 96 = 793,7, rounded up.
      EXPECT_NE(out.find("794"), std::string::npos) << out;
    }
  }
  // The empty table: nothing opened, nothing written.
  EXPECT_EQ(plikGraficznyPit5(""), "DeklaracjaPIT5");
}

TEST_F(FormularzePit5, WydrukNaDrukarkeBezPodgladu) {
  deklaracje({{{"P_NIP", kNip}, {"D_MIESIAC", "05"}, {"D_ROK", "2015"}}});
  std::vector<rep::Document> wydruki;
  // The devices are shared by the whole program, so a copy is kept and put back below. The
  // replacements refer to local variables of this test and must not remain in place after it.
  rep::PrintDevices poprzednie = urzadzeniaWydruku();
  bool podglad = false;
  urzadzeniaWydruku().preview = [&](rep::Report&, int&, QWidget*) { podglad = true; };
  urzadzeniaWydruku().print = [&](const rep::Document& d, const rep::PrintSettings&) {
    wydruki.push_back(d);
  };
  // With the preview off, the button must go straight to the print device; the replaced preview
  // only notes whether it was called.
  MKsiega().podgladWydruku = false;
  wTabeli([](TDeklaracja_Pit5_Tabela& f) { ui::press(*f.klawPit5_0); });
  urzadzeniaWydruku() = poprzednie;
  EXPECT_FALSE(podglad);
  ASSERT_EQ(wydruki.size(), 1u);
  EXPECT_TRUE(zawiera(tekstyStrony(wydruki[0]), " ZA MIESIĄC : "));
}

namespace {

// The forms as the screenshot tool builds them, over a company with two declarations.
struct Zrzut {
  std::unique_ptr<Firma> firma = std::make_unique<Firma>();
  std::shared_ptr<QWidget> form;
  // The form goes first, as it works on the tables. A row still being edited, as zrzutEdycji
  // leaves it, is cancelled before the table closes, and the company is released last.
  ~Zrzut() {
    form.reset();
    db::Table& t = BazyRejestr->bDekPit5;
    if (t.active() && t.state() != db::DataSetState::Browse) t.cancel();
    t.close();
    BazyKsiega->bPodatnik.close();
  }
};

std::shared_ptr<Zrzut> przykladowa() {
  auto z = std::make_shared<Zrzut>();
  // The second row is stored already calculated, with figures that agree: 20 000 - 2 264,01 = 17
  // 735,99, rounded to 17 736; the tax 2 636,46 less 721,80 is 1 914,66, rounded to 1 915; less
  // the earlier 1 200 it leaves 715.
  z->firma->deklaracje({{{"P_NIP", kNip},
                         {"D_MIESIAC", "02"},
                         {"D_ROK", "2015"},
                         {"P_Nazwis", "Kowalski"},
                         {"P_Imie1", "Jan"},
                         {"DJ5Podatek", "1200"},
                         {"DJ4ZalSuma", "1200"}},
                        {{"P_NIP", kNip},
                         {"D_MIESIAC", "03"},
                         {"D_ROK", "2015"},
                         {"P_Nazwis", "Kowalski"},
                         {"P_Imie1", "Jan"},
                         {"P_Ulica", "Długa"},
                         {"P_NrDomu", "12"},
                         {"P_Miejscow", "Kielce"},
                         {"US_Nazwa0", "Urząd Skarbowy Kielce"},
                         {"DK1_Nazwa", "Sklep „Pod Lipą”"},
                         {"DK1Miejsce", "Kielce"},
                         {"DK1_Przych", "20000"},
                         {"DK1_Dochod", "20000"},
                         {"DC1_Przych", "20000"},
                         {"DC1_Dochod", "20000"},
                         {"DC3_Przych", "20000"},
                         {"DC3_Dochod", "20000"},
                         {"DD1Dochod4", "20000"},
                         {"KwSp_Zap01", "754,67"},
                         {"KwSp_Zap13", "2264,01"},
                         {"DE1Skladki", "2264,01"},
                         {"DH1_Dochod", "17735,99"},
                         {"DI1_Podst2", "17736"},
                         {"DJ1Podatek", "2636,46"},
                         {"DJ2Zdrowot", "721,80"},
                         {"DJ4Podatek", "1914,66"},
                         {"DJ4ZalPopr", "1200"},
                         {"DJ4ZalMies", "715"},
                         {"DJ4ZalSuma", "1915"},
                         {"DJ5Podatek", "715"},
                         {"CzyLiniowy", "O"}}});
  BazyRejestr->bDekPit5.open();
  BazyRejestr->bDekPit5.last();
  return z;
}

// Returns a builder and builds nothing yet, so the company and its open tables exist only once the
// picture is wanted. The page number is captured by value, since the loop that calls this goes on.
std::function<std::shared_ptr<QWidget>()> zrzutEdycji(int strona) {
  return [strona] {
    auto z = przykladowa();
    BazyKsiega->bPodatnik.open();
    // The edit form works on a row in edit state, so the state is set before the form is made; the
    // destructor of Zrzut cancels it.
    BazyRejestr->bDekPit5.edit();
    auto e = std::make_shared<TDeklaracja_Pit5_Edycja>();
    e->pages()->setCurrentIndex(strona);
    z->form = e;
    // The returned pointer shows the form but owns the whole Zrzut, so the company and its tables
    // live as long as somebody holds the widget.
    return std::shared_ptr<QWidget>(z, z->form.get());
  };
}

// The initialiser of this constant does the registration, so the forms are on the list before the
// tests run; the value itself carries nothing.
const bool zarejestrowane = [] {
  ui::registerScreenshot({"TDeklaracja_Pit5_Tabela", [] {
                            auto z = przykladowa();
                            z->form = std::make_shared<TDeklaracja_Pit5_Tabela>();
                            return std::shared_ptr<QWidget>(z, z->form.get());
                          }});
  ui::registerScreenshot({"TDeklaracja_Pit5_OknoWyboru", [] {
                            auto z = przykladowa();
                            BazyKsiega->bPodatnik.open();
                            auto o = std::make_shared<TDeklaracja_Pit5_OknoWyboru>();
                            o->show();
                            QApplication::processEvents();
                            z->form = o;
                            return std::shared_ptr<QWidget>(z, z->form.get());
                          }});
  // The names follow the order of the pages, since the position in this array is also the page
  // index given to zrzutEdycji.
  const char* const strony[] = {"1_ABN", "2_K", "3_L",        "4_MCD",     "5_EFG",
                                "6_HIJ", "7_J", "8_Pit5A_AB", "9_Pit5A_B", "10_Pit5A_C"};
  for (int i = 0; i < 10; ++i)
    ui::registerScreenshot(
        {std::string("TDeklaracja_Pit5_Edycja_") + strony[i], zrzutEdycji(i), {1018, 701}});
  ui::registerScreenshot(
      {"TDeklaracja_Pit5_Wydruk0",
       [] {
         auto z = przykladowa();
         // The printout takes the current row, which przykladowa() left on the last declaration.
         TDeklaracja_Pit5_Wydruk0 w(TDeklaracjaPit5::zWiersza(BazyRejestr->bDekPit5));
         const rep::Document d = w.QuickRep1.prepare();
         // The screenshot list works with widgets, so the page is drawn at 96 dots per inch into a
         // label. The label keeps its own picture and no longer needs the printout.
         auto obraz = std::make_shared<QLabel>();
         obraz->setPixmap(QPixmap::fromImage(rep::renderPage(d.pages.front(), 96)));
         z->form = obraz;
         return std::shared_ptr<QWidget>(z, z->form.get());
       },
       {794, 1123}});
  return true;
}();

}  // namespace

TEST(Screenshots, DeklaracjePit5) {
  ui::GTestDriver driver;
  const char* cel = std::getenv("TOLMAR_SCREENSHOTS");
  fixtures::TempFolder temp("pit5-zrzuty");
  // An empty variable counts as not set; the pictures then go to a temporary folder.
  const std::string folder = cel && *cel ? cel : temp.path();
  // Thirteen pictures: the table, the period window, ten pages of the edit form and the printout.
  // A form registered under the same prefix changes this number.
  EXPECT_EQ(
      ui::expectRegisteredScreenshots(
          folder, [](const std::string& nazwa) { return nazwa.rfind("TDeklaracja_Pit5", 0) == 0; }),
      13);
}

}  // namespace dP5_formularze_test
