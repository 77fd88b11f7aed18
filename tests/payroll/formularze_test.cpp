// The payroll list commands through their forms: creation from the menu, correcting a row by
// keyboard, the computation that must run before a row is confirmed, the dates of the list.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <vector>

#include "firma_plac.h"
#include "payroll/lL_wDoda.h"
#include "payroll/pL_Oblic.h"
#include "payroll/pL_eDoda.h"
#include "payroll/pL_eList.h"
#include "payroll/pL_gDoda.h"
#include "payroll/pL_gList.h"
#include "payroll/polecenia_plac.h"
#include "personnel/lP_sPrac.h"
#include "platform/forms/gtest_driver.h"
#include "platform/forms/qt_text.h"
#include "seedy.h"

using core::Currency;
using core::Date;
using namespace place_test;

namespace {

// The event goes straight to the widget and is handled before sendEvent returns. A key that opens
// a modal form therefore returns after that form has closed, and the next key reaches the first
// form again.
void klawisz(QWidget* w, int k, Qt::KeyboardModifiers m = Qt::NoModifier) {
  QKeyEvent wcisniety(QEvent::KeyPress, k, m);
  QApplication::sendEvent(w, &wcisniety);
}

// The old text is selected first, so the first character typed replaces it. The text is sent byte
// by byte, so it must be plain ASCII: a Polish letter would arrive as two wrong characters.
void wpisz(QLineEdit* e, const std::string& tekst) {
  e->setFocus();
  e->selectAll();
  for (char c : tekst) {
    QKeyEvent wcisniety(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar(c)));
    QApplication::sendEvent(e, &wcisniety);
  }
  // Leaving the box with Enter moves the focus on, as in the form.
  klawisz(e, Qt::Key_Return);
}

// Reads through a table object of its own, so the tests see what was saved in the file and not
// what a form still holds. The row is taken into a Rekord because the table closes on return.
Rekord pierwszyWiersz(const FirmaPlac& f) {
  db::Table t;
  t.setFolder(f.program);
  t.setTableName("LPMC2015.dBF");
  t.open();
  t.first();
  return Rekord::zBiezacego(t);
}

// A test first registers with the driver what to do in each form and message, then calls the menu
// command. The command runs the forms modally, so the registered steps are carried out inside that
// call, and checks of the saved rows come after it.
struct Formularze : ::testing::Test {
  FirmaPlac firma;
  ui::GTestDriver driver;
  void SetUp() override {
    // Kept in step with the May 2015 period of the company, which FirmaPlac sets as the working
    // period.
    MKsiega().okresKonfiguracji = core::Period::month(2015, 5);
    firma.dodajPracownika(1, "Kowalski", "3000");
    // Answered for the whole fixture, since a creation that goes through ends with this message.
    driver.onMessage("zostało zakończone", ui::mrOk);
  }
  // Makes the list for everyone with the payer's seeded settings. These pay the list in its own
  // month, so one question is answered and no form opens.
  void utworz() {
    driver.onMessage("Czy utworzyć \"Listę płac\" za miesiąc  MAJ 2015", ui::mrYes, 1);
    mTworzenieClick("WSZYSCY");
  }
};

}  // namespace

TEST_F(Formularze, TworzenieZMenuBezOknaGdyListaNaKoniecMiesiaca) {
  utworz();
  EXPECT_TRUE(driver.formsShown().empty());
  // For 3 000: contributions 13,71 % = 411,30; health 9 % of 2 588,70 = 232,98, of it 7,75 %
  // 200,62 off the tax; the tax base 2 477,45, 2 477; 18 % = 445,86 - 46,33 - 200,62 = 198,91, 199
  // zł; paid out 3 000 - 411,30 - 232,98 - 199 = 2 156,72.
  EXPECT_EQ(pierwszyWiersz(firma).kwota("Wypla001M4"), zl("2156,72"));
}

// Once the list is made the user is told so, and where the list is looked at.
TEST_F(Formularze, PoUtworzeniuListyKomunikatOZakonczeniu) {
  utworz();
  // Fatal, because back() on an empty vector is undefined.
  ASSERT_FALSE(driver.messageTexts().empty());
  EXPECT_EQ(driver.messageTexts().back(),
            "Tworzenie \"Listy płac\" za miesiąc  MAJ 2015  zostało zakończone.\nListę pokazuje "
            "menu \"ListaPłac\", \"Przeglądanie z możliwością poprawienia listy płac\".");
}

TEST_F(Formularze, TworzenieDlaPracownikaZOknem) {
  firma.dodajPracownika(2, "Nowak", "2000");
  driver.onMessage("Czy utworzyć", ui::mrYes, 1);
  driver.onForm<TListaPlac__Obliczenia>([](TListaPlac__Obliczenia& f) {
    EXPECT_TRUE(f.ComboBox1->isVisible());
    EXPECT_EQ(f.ComboBox1->count(), 2);
    // A text that names no entry keeps the dialog open.
    f.ComboBox1->setEditText("Brak  000009");
    // A refused choice leaves the modal result at none, so the same form can be corrected and
    // confirmed in the next step.
    ui::press(*f.KlawZatwierdz);
    EXPECT_EQ(f.modalResult(), ui::mrNone);
    // The second entry is Nowak, number 2; the first row of the new table must then be his.
    f.ComboBox1->setEditText(f.ComboBox1->itemText(1));
    ui::press(*f.KlawZatwierdz);
  });
  mTworzenieClick("PRACOWNIK");
  // Kowalski has the lower number, so a list made for everyone would be expected to show him too;
  // finding number 2 in the first row ties the list to the chosen entry.
  EXPECT_EQ(pierwszyWiersz(firma).calkowite("NrPracowni"), 2);
}

TEST_F(Formularze, PoprawienieWierszaKlawiatura) {
  utworz();
  driver.onForm<TListaPlac_Tabela>([](TListaPlac_Tabela& f) {
    // F5 opens the editor and returns once the editor's steps below are done; Escape then closes
    // the table and ends the command.
    klawisz(f.grid(), Qt::Key_F5);
    klawisz(f.grid(), Qt::Key_Escape);
  });
  driver.onForm<TListaPlac_Edycja>([](TListaPlac_Edycja& e) {
    // The editor as the user has it: its window active, so the focus moving between its
    // boxes is seen by them.
    e.activateWindow();
    // Lets the activation asked for above take effect before typing starts.
    QApplication::processEvents();
    EXPECT_TRUE(e.KlawDobrze->isEnabled());
    // Half a grosz is rounded up: 100,005 becomes 100,01, and the gross pay 3 000 + 100,01 = 3
    // 100,01.
    wpisz(e.pole("LISTA005M4"), "100,005");
    // A changed component asks for a new computation first.
    EXPECT_FALSE(e.KlawDobrze->isEnabled());
    ui::press(*e.KlawOblicz);
    EXPECT_TRUE(e.KlawDobrze->isEnabled());
    ui::press(*e.KlawDobrze);
  });
  mLpPrzegladanieClick();
  const Rekord r = pierwszyWiersz(firma);
  EXPECT_EQ(r.kwota("Lista005M4"), zl("100,01"));
  EXPECT_EQ(r.kwota("Lista012M4"), zl("3100,01"));
  EXPECT_TRUE(driver.failures().empty());
}

// "Pobierz i popraw" (F4) takes the person's pay again from the card raised to 3 500 after the
// list was made; computed and confirmed in the editor, the row is saved with it. Worked by
// hand for May 2015: the employee's contributions 13,71 % = 479,85 (341,60 + 52,50 + 85,75);
// health 9 % of 3 020,15 = 271,81, of it 7,75 % 234,06 off the tax; the tax base 3 020,15 -
// 111,25 = 2 908,90, 2 909; 18 % = 523,62 - 46,33 - 234,06 = 243,23, 243 zł; paid out
// 3 500 - 479,85 - 271,81 - 243 = 2 505,34.
TEST_F(Formularze, PobierzIPoprawBierzePlaceZKartoteki) {
  utworz();
  // The card is changed after the list was made, so the stored row still holds 3 000; finding 3
  // 500 in the end shows that F4 read the card.
  firma.zmien("LPBIORCA.dBF",
              [](db::Table& t) { t.fieldByName("Lista001M4").setAsCurrency(zl("3500")); });
  driver.onForm<TListaPlac_Tabela>([](TListaPlac_Tabela& f) {
    klawisz(f.grid(), Qt::Key_F4);
    klawisz(f.grid(), Qt::Key_Escape);
  });
  driver.onForm<TListaPlac_Edycja>([](TListaPlac_Edycja& e) {
    EXPECT_FALSE(e.KlawDobrze->isEnabled()) << "a fetched row is computed first";
    ui::press(*e.KlawOblicz);
    // A fatal check leaves this step function alone, not the test, so the checks after the command
    // still run.
    ASSERT_TRUE(e.KlawDobrze->isEnabled());
    ui::press(*e.KlawDobrze);
  });
  mLpPrzegladanieClick();
  // front() is reached on failure alone, when the list has an entry: the streamed text is not
  // evaluated if the check holds.
  EXPECT_TRUE(driver.failures().empty()) << driver.failures().front();
  const Rekord r = pierwszyWiersz(firma);
  const std::pair<const char*, const char*> kwoty[] = {
      {"Lista001M4", "3500"}, {"Lista012M4", "3500"}, {"Wypla001M4", "2505,34"}};
  for (const auto& [pole, kwota] : kwoty) EXPECT_EQ(r.kwota(pole), zl(kwota)) << pole;
}

TEST_F(Formularze, ZatwierdzenieTylkoPoObliczeniuKtoreSiePowiodlo) {
  utworz();
  // The person is gone from the person file: "&Oblicz" cannot compute.
  {
    // The table lives in a block of its own, so it is closed before the form opens the same file.
    db::Table b;
    b.setFolder(firma.program);
    b.setTableName("LPBIORCA.dBF");
    b.open();
    b.first();
    b.remove();
  }
  driver.onMessage("Brak pracownika w tabeli pracowników!", ui::mrOk);
  driver.onForm<TListaPlac_Tabela>([](TListaPlac_Tabela& f) {
    klawisz(f.grid(), Qt::Key_F4);
    klawisz(f.grid(), Qt::Key_Escape);
  });
  driver.onForm<TListaPlac_Edycja>([](TListaPlac_Edycja& e) {
    EXPECT_FALSE(e.KlawDobrze->isEnabled());
    ui::press(*e.KlawOblicz);
    // The failed computation must not unlock the confirming button, or a row without computed
    // amounts could be saved.
    EXPECT_FALSE(e.KlawDobrze->isEnabled());
    ui::press(*e.KlawRezygnuj);
  });
  mLpPrzegladanieClick();
  // After cancelling, the row still has the pay from its creation, so neither F4 nor the failed
  // computation reached the file.
  EXPECT_EQ(pierwszyWiersz(firma).kwota("Wypla001M4"), zl("2156,72"));
}

TEST_F(Formularze, ZmianaDatPustePoleOdrzucone) {
  utworz();
  driver.onMessage("Wprowadź obie daty", ui::mrOk, 1);
  driver.onForm<TListaPlac_Tabela>([](TListaPlac_Tabela& f) {
    ui::press(*f.command("KlawZmienLista"));
    EXPECT_TRUE(f.PanelDat->isVisible());
    // The second date is emptied so that Enter in its box must be refused; the panel stays open
    // for another try.
    f.MaskEdit2->clear();
    klawisz(f.MaskEdit1, Qt::Key_Return);
    klawisz(f.MaskEdit2, Qt::Key_Return);
    EXPECT_TRUE(f.PanelDat->isVisible());
    f.MaskEdit1->setText("10-06-2015");
    f.MaskEdit2->setText("20-07-2015");
    // Enter in the second box is what confirms both dates; after it the panel closes.
    klawisz(f.MaskEdit2, Qt::Key_Return);
    EXPECT_FALSE(f.PanelDat->isVisible());
    // Ends the table form, which was not sent Escape in this test.
    f.setModalResult(ui::mrCancel);
  });
  mLpPrzegladanieClick();
  const Rekord r = pierwszyWiersz(firma);
  EXPECT_EQ(r.data("DataWypla"), Date::fromYmd(2015, 6, 10));
  EXPECT_EQ(r.data("DatPodatek"), Date::fromYmd(2015, 7, 20));
  // The payout month follows the new payout date: a list of May paid on June 10th is stamped "06".
  EXPECT_EQ(r.tekst("LpMcWypla"), "06");
}

// The number is padded to three digits and the name put right after it. An empty result means
// refusal, and the flag tells why: false for a text that is no number, true for a number below 1.
TEST(ListaDodatkowa, NumerTrzyCyfryINazwa) {
  bool liczba = false;
  EXPECT_EQ(parametrListyDodatkowej("7", "Premie", liczba), "007Premie");
  EXPECT_TRUE(liczba);
  EXPECT_EQ(parametrListyDodatkowej("12a", "", liczba), "");
  EXPECT_FALSE(liczba);
  for (const char* zle : {"0", "-3"}) {
    EXPECT_EQ(parametrListyDodatkowej(zle, "", liczba), "") << zle;
    EXPECT_TRUE(liczba) << zle;
  }
}

// One window goes through three attempts: a text that is no number, a number below 1, then a valid
// one. The first two must leave it open with its boxes still usable.
TEST_F(Formularze, ListaDodatkowaWParametrzeOkna) {
  driver.onMessage("Wprowadzony tekst  \"12a\"  nie jest liczbą całkowitą!  Powtórz ...", ui::mrOk,
                   1);
  driver.onForm<TWybor_Dodatkowej_ListyPlac>(
      [](TWybor_Dodatkowej_ListyPlac& f) {
        EXPECT_EQ(ui::ss(f.windowTitle()), " Lista płac za  05 / 2015.  Wprowadź warunek :");
        EXPECT_EQ(ui::ss(f.EditNumer->text()), "1");
        f.EditNumer->setText("12a");
        ui::press(*f.KlawZatwierdz);
        f.EditNumer->setText("0");
        ui::press(*f.KlawZatwierdz);
        EXPECT_FALSE(f.isHidden());
        f.EditNumer->setText("7");
        f.EditNazwa->setText("Nagrody");
        ui::press(*f.KlawZatwierdz);
      },
      1);
  TWybor_Dodatkowej_ListyPlac w;
  w.pokazNazwe(true);
  EXPECT_EQ(w.showModal(), ui::mrOk);
  EXPECT_EQ(MKsiega().parametrOkna, "007Nagrody");
  // A new window is cancelled after the first was confirmed, so the parameter has to go back from
  // 007Nagrody to 000; a leftover number could otherwise be taken for a choice.
  driver.onForm<TWybor_Dodatkowej_ListyPlac>(
      [](TWybor_Dodatkowej_ListyPlac& f) { ui::press(*f.KlawRezygnuj); }, 1);
  TWybor_Dodatkowej_ListyPlac w2;
  EXPECT_EQ(w2.showModal(), ui::mrCancel);
  EXPECT_EQ(MKsiega().parametrOkna, "000");
}

TEST_F(Formularze, ListaDodatkowaNowaOsobaObliczonaIZapisana) {
  // This suggested date ends up as the payout date of the new row, checked at the end.
  MKsiega().dataPodpowiadana = Date::fromYmd(2015, 5, 20);
  // The forms come up in this order: the number and name, the table of the list, on F4 the search
  // for a person, and then the editor for the person found.
  driver.onForm<TWybor_Dodatkowej_ListyPlac>([](TWybor_Dodatkowej_ListyPlac& f) {
    f.EditNumer->setText("2");
    f.EditNazwa->setText("Premia roczna");
    ui::press(*f.KlawZatwierdz);
  });
  driver.onForm<TTabela_Dodatkowej_ListyPlac>([](TTabela_Dodatkowej_ListyPlac& f) {
    EXPECT_EQ(f.windowTitle().toStdString(),
              " ::..  Dodatkowa lista płac  nr 002 \"Premia roczna\"   za miesiąc  MAJ 2015  ..::");
    klawisz(f.grid(), Qt::Key_F4);
    klawisz(f.grid(), Qt::Key_Escape);
  });
  driver.onForm<TSzukaj_Pracownikow>([](TSzukaj_Pracownikow& f) { ui::press(*f.KlawZatwierdz); });
  driver.onForm<TEdycja_Dodatkowej_ListyPlac>([](TEdycja_Dodatkowej_ListyPlac& e) {
    EXPECT_FALSE(e.KlawDobrze->isEnabled());
    // The bonus is set in the data module's table, not typed into a box. The confirming button is
    // locked from the start for a new row, so the computation is needed in any case.
    BazyLista->bListaPlac.fieldByName("DODAT001M4").setAsCurrency(zl("1000"));
    ui::press(*e.KlawOblicz);
    EXPECT_TRUE(e.KlawDobrze->isEnabled());
    ui::press(*e.KlawDobrze);
  });
  mTworzenieListyDodatkowejClick(0);
  const Rekord r = pierwszyWiersz(firma);
  EXPECT_EQ(r.tekst("LpTypListy"), "LD");
  // The index joins the year, the month and the three-digit list number: 2015, 05, 002.
  EXPECT_EQ(r.tekst("LpNrIndeks"), "201505002");
  EXPECT_EQ(r.tekst("LpNrReczny"), "Premia roczna");
  EXPECT_EQ(r.data("DataWypla"), Date::fromYmd(2015, 5, 20));
  // The bonus of 1 000 moves into this component of the list, and it alone makes up the gross pay
  // below: the monthly salary of 3 000 does not enter an additional list.
  EXPECT_EQ(r.kwota("Lista007M4"), zl("1000"));
  EXPECT_EQ(r.kwota("Lista012M4"), zl("1000"));
  // The pension contribution, 9,76 % of 1 000.
  EXPECT_EQ(r.kwota("Ubezp001M4"), zl("97,60"));
  EXPECT_TRUE(driver.failures().empty());
}

namespace {

// Gives the numbers in the order of the stored rows, so a comparison also checks that order; an
// empty table gives an empty vector.
std::vector<long long> numeryOsobNaLiscie(const FirmaPlac& f) {
  db::Table t;
  t.setFolder(f.program);
  t.setTableName("LPMC2015.dBF");
  t.open();
  std::vector<long long> numery;
  for (t.first(); !t.eof(); t.next()) numery.push_back(t.fieldByName("NrPracowni").asInteger());
  return numery;
}

}  // namespace

// The unit or the person is picked from the dialog's own list, filled from the unit and
// person files; the list is then made for that choice alone.
TEST_F(Formularze, TworzenieDlaWybranejKomorkiIPracownikaZListy) {
  // One choice in the dialog: the entries it must offer, in order, and the persons the list must
  // then hold.
  struct Przypadek {
    const char* zakres;
    const char* pozycja;  // the list entry chosen
    std::vector<std::string> lista;
    std::vector<long long> numery;
  };
  const std::vector<Przypadek> przypadki = {
      {"KOMORKA", "PRD  Produkcja", {"ADM  Administracja", "PRD  Produkcja"}, {2, 3}},
      {"KOMORKA", "ADM  Administracja", {"ADM  Administracja", "PRD  Produkcja"}, {1}},
      {"PRACOWNIK",
       "Nowak  Jan  000002",
       {"Kowalski  Jan  000001", "Nowak  Jan  000002", "Zając  Jan  000003"},
       {2}},
  };
  // Production is entered before administration, while the dialog must show ADM first: its entries
  // are sorted and do not follow the file.
  firma.dodaj("LPKOMORG.dBF", [](db::Table& t) {
    t.fieldByName("KodKomorka").setAsString("PRD");
    t.fieldByName("Nazwa").setAsString("Produkcja");
  });
  firma.dodaj("LPKOMORG.dBF", [](db::Table& t) {
    t.fieldByName("KodKomorka").setAsString("ADM");
    t.fieldByName("Nazwa").setAsString("Administracja");
  });
  // Runs after the helper has set the unit to ADM, so PRD wins. Kowalski, added in SetUp, stays in
  // ADM.
  auto wProdukcji = [](db::Table& t) { t.fieldByName("KomorkaOrg").setAsString("PRD"); };
  firma.dodajPracownika(2, "Nowak", "2000", wProdukcji);
  firma.dodajPracownika(3, "Zając", "2500", wProdukcji);
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(std::string(p.zakres) + " " + p.pozycja);
    {
      // Each choice on an empty year table.
      db::Table t;
      t.setFolder(firma.program);
      t.setTableName("LPMC2015.dBF");
      t.open();
      // Returns to the first row after every removal and stops when the table is empty, so it does
      // not matter where the cursor lands after a removal.
      for (t.first(); !t.isEmpty(); t.first()) t.remove();
    }
    driver.onMessage("Czy utworzyć", ui::mrYes, 1);
    driver.onForm<TListaPlac__Obliczenia>(
        [&p](TListaPlac__Obliczenia& f) {
          std::vector<std::string> lista;
          for (int i = 0; i < f.ComboBox1->count(); ++i)
            lista.push_back(ui::ss(f.ComboBox1->itemText(i)));
          EXPECT_EQ(lista, p.lista);
          const int i = f.ComboBox1->findText(ui::qs(p.pozycja));
          // findText gives -1 when the entry is missing; the check leaves the step before such an
          // index is set.
          ASSERT_GE(i, 0);
          f.ComboBox1->setCurrentIndex(i);
          ui::press(*f.KlawZatwierdz);
        },
        1);
    mTworzenieClick(p.zakres);
    EXPECT_EQ(numeryOsobNaLiscie(firma), p.numery);
  }
  EXPECT_TRUE(driver.failures().empty());
}

// The PIT-40 boxes are shown in the panel's colour unless the row is paid in March; they
// stay editable either way.
TEST_F(Formularze, PolaPit40WKolorzePaneluPozaMarcem) {
  utworz();
  // March stands between two other months, so the change of colour is seen in both directions.
  for (auto [miesiac, wyszarzone] :
       std::vector<std::pair<const char*, bool>>{{"05", true}, {"03", false}, {"12", true}}) {
    SCOPED_TRACE(miesiac);
    firma.zmien("LPMC2015.dBF",
                [m = miesiac](db::Table& t) { t.fieldByName("LpMcWypla").setAsString(m); });
    driver.onForm<TListaPlac_Tabela>(
        [](TListaPlac_Tabela& f) {
          klawisz(f.grid(), Qt::Key_F5);
          klawisz(f.grid(), Qt::Key_Escape);
        },
        1);
    driver.onForm<TListaPlac_Edycja>(
        [w = wyszarzone](TListaPlac_Edycja& e) {
          for (const char* p : {"ROCNY001M4", "ROCNY002M4"}) {
            QLineEdit* box = e.pole(p);
            ASSERT_NE(box, nullptr);
            EXPECT_TRUE(box->isEnabled());
            // The box counts as greyed when its background equals the window colour; the
            // comparison must be true for May and December and false for March.
            EXPECT_EQ(
                box->palette().color(QPalette::Base) == box->palette().color(QPalette::Window), w)
                << p;
          }
          // Cancelled, so the row goes unchanged into the next turn and the payout month is the
          // one thing that differs.
          ui::press(*e.KlawRezygnuj);
        },
        1);
    mLpPrzegladanieClick();
  }
  EXPECT_TRUE(driver.failures().empty());
}

// A list paid the next month takes its payout date from the dialog: a text that is no date
// keeps the dialog open and creates nothing, whatever date the dialog proposed.
TEST_F(Formularze, BlednaDataWyplatyNieTworzyListy) {
  // With N the list is paid in the month after its own, on the day given: the 10th makes the
  // dialog propose 10-06-2015 for the May list.
  firma.zmien("LPDAWCA.dBF", [](db::Table& t) {
    t.fieldByName("KIEDYLISTA").setAsString("N");
    t.fieldByName("KtoryDzien").setAsInteger(10);
  });
  // Four ways of not being a date: a day April does not have, dots in place of dashes, a word, and
  // month 13.
  for (const char* tekst : {"31-04-2015", "10.06.2015", "czerwiec", "10-13-2015"}) {
    SCOPED_TRACE(tekst);
    // Drops the messages of the previous turn, so the last one read below belongs to this text.
    driver.clearRecords();
    driver.onMessage("Czy utworzyć", ui::mrYes, 1);
    driver.onMessage("nie jest prawidłową datą", ui::mrOk, 1);
    driver.onForm<TListaPlac__Obliczenia>(
        [tekst](TListaPlac__Obliczenia& f) {
          EXPECT_EQ(ui::ss(f.Edit1->text()), "10-06-2015");
          f.Edit1->setText(ui::qs(tekst));
          ui::press(*f.KlawZatwierdz);
          // The refusal leaves the dialog open; it has to be cancelled by the next step, and then
          // no list may exist.
          EXPECT_EQ(f.modalResult(), ui::mrNone);
          ui::press(*f.KlawRezygnuj);
        },
        1);
    mTworzenieClick("WSZYSCY");
    EXPECT_EQ(driver.messageTexts().back(), "Wprowadzony tekst  \"" + std::string(tekst) +
                                                "\"  nie jest prawidłową datą!  Powtórz ...");
    db::Table t;
    t.setFolder(firma.program);
    t.setTableName("LPMC2015.dBF");
    t.open();
    EXPECT_TRUE(t.isEmpty());
  }
  // A date put right in the box is the one the list is paid on.
  driver.onMessage("Czy utworzyć", ui::mrYes, 1);
  driver.onMessage("nie jest prawidłową datą", ui::mrOk, 1);
  // A wrong date and its correction in the same dialog: June has no 31st, so the first press is
  // refused and the second one goes through.
  driver.onForm<TListaPlac__Obliczenia>(
      [](TListaPlac__Obliczenia& f) {
        f.Edit1->setText(ui::qs("31-06-2015"));
        ui::press(*f.KlawZatwierdz);
        f.Edit1->setText(ui::qs("12-06-2015"));
        ui::press(*f.KlawZatwierdz);
      },
      1);
  mTworzenieClick("WSZYSCY");
  const Rekord r = pierwszyWiersz(firma);
  EXPECT_EQ(r.data("DataWypla"), Date::fromYmd(2015, 6, 12));
  // The tax date follows the corrected payout: paid in June, so the 20th of July.
  EXPECT_EQ(r.data("DatPodatek"), Date::fromYmd(2015, 7, 20));
  EXPECT_TRUE(driver.failures().empty());
}
