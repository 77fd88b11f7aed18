// The person grid and editor through the menu command and the forms test driver: a new person
// typed in and numbered, the checks of the editor, correction, view, copy, hiding, the groups,
// the criterion, the exemption dates and the spreadsheet read back by python3-xlrd.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <filesystem>
#include <memory>

#include "app/xK_sKale.h"
#include "firma_kadr.h"
#include "ledger/kU_sUrza.h"
#include "personnel/lP_ePrac.h"
#include "personnel/lP_gPrac.h"
#include "personnel/lP_sPrac.h"
#include "personnel/lZ_sKody.h"
#include "personnel/polecenia_kadr.h"
#include "platform/forms/db_grid.h"
#include "platform/forms/form.h"
#include "platform/forms/grid_form.h"
#include "platform/forms/qt_text.h"

namespace kadry_test {
namespace {

// Focus leaving and entering a box, as the window system reports it.
void wyjdz(QWidget* w) {
  // The event is sent straight to the widget, so its exit handling has run when this returns, but
  // the real focus does not move. A test that depends on where the focus stands must set it
  // itself.
  QFocusEvent e(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(w, &e);
}
void wejdz(QWidget* w) {
  // The entering counterpart of wyjdz, likewise without moving the focus. The tests use it for
  // amount boxes, which change to their editing text on entry, and for the NFZ list.
  QFocusEvent e(QEvent::FocusIn, Qt::TabFocusReason);
  QApplication::sendEvent(w, &e);
}

// The tests run in layers: the menu command opens the grid, a key or command in the grid opens the
// editor, and the editor may open pickers or ask questions. Each inner script or answer is
// registered with the driver before the step that opens its window, so the innermost windows come
// first in a test's text.
class Pracownicy : public Kadry {
 protected:
  // A person typed into the editor: the boxes needed for saving.
  static void wpisz(TEdycja_Pracownikow& f, const char* nazwisko, const char* pesel = "") {
    ui::typeText(*f.EditNazwisko, nazwisko);
    ui::typeText(*f.EditImie, "Anna");
    if (*pesel) ui::typeText(*f.Edit5, pesel);
    ui::typeText(*f.DataPrzyjecia, "01-03-2012");
    // The title code is entered in its four parts, 01 10 0 0. Along with surname, first name, hire
    // date and sex it is what the editor asks for before it saves without a question.
    const char* kod[4] = {"01", "10", "0", "0"};
    for (int i = 0; i < 4; ++i) ui::typeText(*f.EditKodTytulu[i], kod[i]);
    f.ComboPlec->setEditText("K - Kobieta");
  }
  // Runs the grid with `skrypt` through the menu command.
  void tabela(std::function<void(TTabela_Pracownikow&)> skrypt) {
    // The script runs inside mPracownikClick and closes the grid when done, so the call returns
    // with the file released. The grid holds LPBIORCA exclusively while open, which is why the
    // tests read stored rows after this helper and not within `skrypt`.
    driver.onForm<TTabela_Pracownikow>([skrypt](TTabela_Pracownikow& f) {
      skrypt(f);
      f.closeForm();
    });
    mPracownikClick();
  }
  std::unique_ptr<db::Table> otworz() {
    // A component separate from the program's own, owned by the caller. Tests that prepare rows
    // keep it in a block of its own, so that it is gone before the menu command opens the same
    // file.
    auto t = std::make_unique<db::Table>();
    t->setFolder(firma.program);
    t->setTableName("LPBIORCA.dBF");
    t->open();
    return t;
  }
  std::string polePracownika(int numer, const char* pole) {
    db::Table t;
    t.setFolder(firma.program);
    t.setTableName("LPBIORCA.dBF");
    t.open();
    // A missing person is reported with the number, but the check does not stop the helper: the
    // value then returned does not belong to that person. Read this failure first when a field
    // comparison fails too.
    EXPECT_TRUE(t.locate("NrPracowni", {db::Value(static_cast<long long>(numer))})) << numer;
    std::string w = t.fieldByName(pole).asString();
    t.close();
    return w;
  }
};

// At 1024 x 768 every caption of the editor's pages shows its whole text: a one-line label is
// as wide as its text, a wrapped one as tall as its lines.
TEST_F(Pracownicy, EtykietyEdytoraCaleNaEkranie1024x768) {
  // The work area is shared by the whole test process, so it is cleared again after the grid
  // closes; otherwise later tests would lay their windows out for this small screen.
  ui::setWorkArea(QRect(0, 0, 1024, 768));
  std::vector<std::string> uciete;
  driver.onForm<TEdycja_Pracownikow>(
      [&](TEdycja_Pracownikow& f) {
        EXPECT_LE(f.width(), 1024);
        EXPECT_LE(f.height(), 768);
        QTabWidget* strony = f.findChild<QTabWidget*>();
        // A failed ASSERT leaves only this script and not the test, so the steps after it,
        // including the Esc that closes the editor, are skipped.
        ASSERT_NE(strony, nullptr);
        for (int s = 0; s < strony->count(); ++s) {
          // A page has its final geometry only after it is shown and the pending layout events
          // have run. Measuring before that would give sizes of a page not yet laid out.
          strony->setCurrentIndex(s);
          QApplication::processEvents();
          for (QLabel* l : strony->widget(s)->findChildren<QLabel*>()) {
            // The "&" that marks a shortcut letter is not drawn, so it must not count towards the
            // width.
            const QString tekst = l->text().remove('&').trimmed();
            if (!l->isVisible() || tekst.isEmpty() || l->textFormat() == Qt::RichText) continue;
            const QFontMetrics fm(l->font());
            const QRect r = l->contentsRect();
            // One pixel is allowed for rounding: a label 100 pixels wide passes with a text of 101
            // and fails with 102. Wrapped labels are measured by height, since their width is
            // fixed and extra lines run out at the bottom.
            const bool cala =
                l->wordWrap()
                    ? fm.boundingRect(r, Qt::TextWordWrap | int(l->alignment()), tekst).height() <=
                          r.height() + 1
                    : fm.horizontalAdvance(tekst) <= r.width() + 1;
            if (!cala)
              uciete.push_back(ui::ss(strony->tabText(s)) + ": " + ui::ss(tekst) + " (" +
                               std::to_string(r.width()) + "x" + std::to_string(r.height()) + ")");
          }
        }
        ui::pressKey(*f.EditNazwisko, Qt::Key_Escape);
      },
      1);
  tabela([](TTabela_Pracownikow& f) { ui::pressKey(*f.TabelaDokument, Qt::Key_F4); });
  ui::clearWorkArea();
  // The cut captions are reported after the windows are closed, so that one run lists them
  // together, each with its page and the size it had.
  for (const std::string& u : uciete) ADD_FAILURE() << u;
}

// Esc after typing asks before the typing is lost (No keeps the editor open, Yes drops it);
// Esc without a change closes at once. "M" typed into the sex list over "M" gives the item
// "M - Mężczyzna", never "MM".
TEST_F(Pracownicy, EscPoZmianachPytaAKodPlciToJedenZnak) {
  // The answers are used in the order given: the first Esc gets No, the second Yes.
  driver.onMessage("Czy zamknąć okno bez zapamiętania zmian ?", ui::mrNo, 1);
  driver.onMessage("Czy zamknąć okno bez zapamiętania zmian ?", ui::mrYes, 1);
  driver.onForm<TEdycja_Pracownikow>(
      [](TEdycja_Pracownikow& f) {
        EXPECT_EQ(f.focusWidget(), f.EditNazwisko);
        f.ComboPlec->setEditText("M");
        // The caret is put behind the "M" already there, so plain insertion would make "MM".
        f.ComboPlec->lineEdit()->setCursorPosition(1);
        ui::typeText(*f.ComboPlec->lineEdit(), "M");
        const std::string plec = ui::ss(f.ComboPlec->currentText());
        // substr counts bytes, which is enough here because the code and the separator are
        // single-byte characters; the accented letters come later in the item.
        EXPECT_EQ(plec.substr(0, 1), "M");
        EXPECT_NE(plec.substr(0, 2), "MM") << plec;
        ui::typeText(*f.EditNazwisko, "Kowalska");
        ui::pressKey(*f.EditNazwisko, Qt::Key_Escape);
        EXPECT_EQ(f.modalResult(), ui::mrNone) << "No keeps the typing";
        EXPECT_EQ(ui::ss(f.EditNazwisko->text()), "Kowalska");
        ui::pressKey(*f.EditNazwisko, Qt::Key_Escape);
      },
      1);
  tabela([](TTabela_Pracownikow& f) { ui::pressKey(*f.TabelaDokument, Qt::Key_F4); });
  EXPECT_EQ(driver.messageTexts().size(), 2u);
  // The editor given up with Yes must leave no half-made row behind, even though typing had begun.
  EXPECT_TRUE(otworz()->isEmpty());
  driver.onForm<TEdycja_Pracownikow>(
      [](TEdycja_Pracownikow& f) { ui::pressKey(*f.EditNazwisko, Qt::Key_Escape); }, 1);
  tabela([](TTabela_Pracownikow& f) { ui::pressKey(*f.TabelaDokument, Qt::Key_F4); });
  // The driver's list of messages covers the whole test, so the count stays at 2 from the first
  // editor.
  EXPECT_EQ(driver.messageTexts().size(), 2u) << "nothing changed, nothing asked";
  EXPECT_TRUE(driver.failures().empty());
}

// Typing as the window delivers it: "No" to the question after Esc leaves the focus in the
// box the user left, with the caret where it was, so the next key neither replaces that box
// nor the surname; "M" typed twice into the focused sex list stays one "M".
TEST_F(Pracownicy, PoNieFokusWracaDoPolaAKodPlciZKlawiatury) {
  driver.onMessage("Czy zamknąć okno bez zapamiętania zmian ?", ui::mrNo, 1);
  driver.onMessage("Czy zamknąć okno bez zapamiętania zmian ?", ui::mrYes, 1);
  driver.onForm<TEdycja_Pracownikow>(
      [](TEdycja_Pracownikow& f) {
        // Qt gives the keyboard focus to a widget only in an active window, so the window is
        // activated and the event queue run before the focus checks.
        f.activateWindow();
        QApplication::processEvents();
        // Sends the bare key press with its text to the given widget. The widget's own handling
        // decides what happens to the text, unlike setEditText, which would put it in directly.
        const auto klawisz = [&](QWidget* w, int kod, const char* tekst) {
          QKeyEvent e(QEvent::KeyPress, kod, Qt::NoModifier, QString::fromUtf8(tekst));
          QApplication::sendEvent(w, &e);
        };
        f.ComboPlec->setFocus(Qt::TabFocusReason);
        // The key goes to the list and not to its line edit, because an editable QComboBox is the
        // focus proxy of its line edit and receives the keys in real use.
        klawisz(f.ComboPlec, Qt::Key_M, "M");
        klawisz(f.ComboPlec, Qt::Key_M, "M");
        EXPECT_EQ(ui::ss(f.ComboPlec->currentText()), "M - Mężczyzna");
        ui::typeText(*f.EditNazwisko, "Kowalska");
        ui::typeText(*f.EditImie, "Ann");
        ui::pressKey(*f.EditImie, Qt::Key_Escape);
        EXPECT_EQ(f.modalResult(), ui::mrNone);
        EXPECT_EQ(f.focusWidget(), f.EditImie);
        // A selection here would make the next key replace the whole box: "a" instead of "Anna".
        EXPECT_EQ(ui::ss(f.EditImie->selectedText()), "");
        // The key is sent to whichever box has the focus, so a focus returned to the wrong place
        // shows up in the texts checked next.
        klawisz(f.focusWidget(), Qt::Key_A, "a");
        EXPECT_EQ(ui::ss(f.EditImie->text()), "Anna");
        EXPECT_EQ(ui::ss(f.EditNazwisko->text()), "Kowalska");
        ui::pressKey(*f.EditImie, Qt::Key_Escape);
      },
      1);
  tabela([](TTabela_Pracownikow& f) { ui::pressKey(*f.TabelaDokument, Qt::Key_F4); });
  EXPECT_EQ(driver.messageTexts().size(), 2u);
}

// A code typed into the sex list over a shown item gives the item of that code however the
// text comes (here through the input method, as after a click into the box or the return from
// a question, with the caret inside the text): never "KK - Kobieta" nor "m - Mężczyzna".
TEST_F(Pracownicy, KodPlciWpisanyWPozycjeDajePozycje) {
  driver.onForm<TEdycja_Pracownikow>(
      [](TEdycja_Pracownikow& f) {
        // The caret is counted in characters, so 11 is the end of "K - Kobieta". Plain insertion
        // of "K" at 1 would give "KK - Kobieta", and "k" at 0 before the male item "kM -
        // Mężczyzna". In each case the typed letter decides, whatever item was shown before.
        const struct {
          const char* przed;
          int kursor;
          const char* wpisany;
          const char* po;
        } przypadki[] = {
            {"K - Kobieta", 1, "K", "K - Kobieta"},
            {"M - Mężczyzna", 1, "M", "M - Mężczyzna"},
            {"K - Kobieta", 11, "M", "M - Mężczyzna"},
            {"M - Mężczyzna", 0, "k", "K - Kobieta"},
            {"", 0, "m", "M - Mężczyzna"},
        };
        QLineEdit* e = f.ComboPlec->lineEdit();
        for (const auto& c : przypadki) {
          SCOPED_TRACE(std::string(c.przed) + " + " + c.wpisany);
          // The text is set before the caret, because setting the text moves the caret to its end.
          f.ComboPlec->setEditText(QString::fromUtf8(c.przed));
          e->setCursorPosition(c.kursor);
          // The letter arrives as a committed string with no key press, so handling the list's key
          // events alone would miss it.
          QInputMethodEvent zdarzenie;
          zdarzenie.setCommitString(QString::fromUtf8(c.wpisany));
          QApplication::sendEvent(e, &zdarzenie);
          EXPECT_EQ(ui::ss(f.ComboPlec->currentText()), c.po);
        }
        ui::pressKey(*f.EditNazwisko, Qt::Key_Escape);
      },
      1);
  // The text has changed by then, so Esc asks. The answer may be registered after the editor's
  // script, as long as it comes before tabela opens the windows.
  driver.onMessage("Czy zamknąć okno bez zapamiętania zmian ?", ui::mrYes, 1);
  tabela([](TTabela_Pracownikow& f) { ui::pressKey(*f.TabelaDokument, Qt::Key_F4); });
}

// A click of the mouse at `punkt` of `w`, as the window system delivers it.
void kliknij(QWidget* w, QPointF punkt) {
  // The press reports the left button as held and the release reports none, as Qt does for a real
  // click. The events left over are then run, so the effects of the click are in place on return.
  QMouseEvent wcisniety(QEvent::MouseButtonPress, punkt, w->mapToGlobal(punkt), Qt::LeftButton,
                        Qt::LeftButton, Qt::NoModifier);
  QMouseEvent puszczony(QEvent::MouseButtonRelease, punkt, w->mapToGlobal(punkt), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w, &wcisniety);
  QApplication::sendEvent(w, &puszczony);
  QApplication::processEvents();
}

// The item `pozycja` of the open list chosen by the mouse.
void wybierzMysza(QComboBox* lista, int pozycja) {
  // The list must be open and its events processed before the item's rectangle is asked for, since
  // the rectangle depends on the popup's layout. The click goes to the viewport, which is the
  // widget that receives mouse events in an item view.
  lista->showPopup();
  QApplication::processEvents();
  QAbstractItemView* v = lista->view();
  kliknij(v->viewport(), v->visualRect(v->model()->index(pozycja, 0)).center());
}

// The one-letter lists of the editor by mouse as by keyboard: a click into "Płeć" and a typed M
// give "M - Mężczyzna", kept so when the box is left; an item clicked in the open list is the
// box's code, and each is saved as its code.
TEST_F(Pracownicy, ListyKodowMysza) {
  driver.onForm<TEdycja_Pracownikow>(
      [](TEdycja_Pracownikow& f) {
        f.show();
        QApplication::processEvents();
        wpisz(f, "Kowalski");
        QLineEdit* e = f.ComboPlec->lineEdit();
        // wpisz has left "K - Kobieta" in the box, so the typed M has to replace a shown item,
        // with the caret wherever the click in the middle put it.
        f.ComboPlec->setFocus(Qt::MouseFocusReason);
        kliknij(e, QPointF(e->width() / 2.0, e->height() / 2.0));
        QKeyEvent m(QEvent::KeyPress, Qt::Key_M, Qt::NoModifier, "M");
        QApplication::sendEvent(f.ComboPlec, &m);
        EXPECT_EQ(ui::ss(f.ComboPlec->currentText()), "M - Mężczyzna");
        wyjdz(f.ComboPlec);
        EXPECT_EQ(ui::ss(f.ComboPlec->currentText()), "M - Mężczyzna");
        // The positions count from 0. In "Płeć" the first item is chosen again on purpose, so the
        // M typed above must give way to K in the stored row.
        const struct {
          QComboBox* lista;
          int pozycja;
          const char* tekst;
        } wybory[] = {{f.ComboPlec, 0, "K - Kobieta"},
                      {f.ComboRodzajDoku, 2, "2 - paszport"},
                      {f.ComboKalendarz, 3, "3"}};
        for (const auto& w : wybory) {
          SCOPED_TRACE(w.tekst);
          // The box is emptied first, so the text checked afterwards can come only from the click.
          w.lista->setEditText({});
          wybierzMysza(w.lista, w.pozycja);
          EXPECT_EQ(ui::ss(w.lista->currentText()), w.tekst);
          wyjdz(w.lista);
          EXPECT_EQ(ui::ss(w.lista->currentText()), w.tekst);
        }
        ui::press(*f.KlawDobrze);
      },
      1);
  tabela([](TTabela_Pracownikow& f) { ui::pressKey(*f.TabelaDokument, Qt::Key_F4); });
  EXPECT_EQ(polePracownika(1, "BiorcaPlec"), "K");
  // The box shows "2 - paszport", but the field receives just the code before the separator.
  EXPECT_EQ(polePracownika(1, "RodzajDoku"), "2");
  EXPECT_EQ(polePracownika(1, "Kalendarz"), "3");
}

// Confirmed with the focus still in "Płeć", the editor runs the box's check first: a small
// "m" is stored as "M", which the ZUA registration and the NFZ file write as they find it.
TEST_F(Pracownicy, ZatwierdzenieSprawdzaPoleZFokusem) {
  driver.onForm<TEdycja_Pracownikow>(
      [](TEdycja_Pracownikow& f) {
        wpisz(f, "Kowalski");
        // The real focus is set here and no leaving event is sent, so the check of the box has to
        // be run by the confirmation itself.
        f.ComboPlec->setFocus();
        f.ComboPlec->setEditText("m");
        ui::press(*f.KlawDobrze);
      },
      1);
  tabela([](TTabela_Pracownikow& f) { ui::pressKey(*f.TabelaDokument, Qt::Key_F4); });
  EXPECT_EQ(polePracownika(1, "BiorcaPlec"), "M");
  // A code the box refuses keeps the editor open, the focus in the box.
  driver.onForm<TEdycja_Pracownikow>(
      [](TEdycja_Pracownikow& f) {
        wpisz(f, "Nowak");
        f.ComboPlec->setFocus();
        f.ComboPlec->setEditText("X");
        ui::press(*f.KlawDobrze);
        // mrNone means the editor has not been closed. After the code is put right, the same
        // button must finish the save within the same window.
        EXPECT_EQ(f.modalResult(), ui::mrNone);
        f.ComboPlec->setEditText("K");
        ui::press(*f.KlawDobrze);
        EXPECT_EQ(f.modalResult(), ui::mrOk);
      },
      1);
  tabela([](TTabela_Pracownikow& f) { ui::pressKey(*f.TabelaDokument, Qt::Key_F4); });
  // The second person follows number 1 from the first half of the test. The refused attempt has
  // used up no number, so she is found under 2.
  EXPECT_EQ(polePracownika(2, "BiorcaPlec"), "K");
}

// Esc gives up the person picker from its search box as from its grid.
TEST_F(Pracownicy, WyborOsobyZamykaEscZPolaSzukaniaIZTabeli) {
  // The picker is created here without the menu command, so the test opens the person table for it
  // and closes it at the end.
  BazyLista->bBiorca.open();
  // One picker object is shown twice, so the second round also checks that it can be opened again
  // after being cancelled.
  TSzukaj_Pracownikow wybor;
  for (bool zPola : {true, false}) {
    driver.onForm<TSzukaj_Pracownikow>(
        [zPola](TSzukaj_Pracownikow& f) {
          if (zPola) {
            EXPECT_EQ(f.focusWidget(), f.TekstDoSzukania);
          }
          // The cast gives both branches the common type QWidget&; without it the two unrelated
          // widget types could not stand in one conditional expression.
          ui::pressKey(zPola ? static_cast<QWidget&>(*f.TekstDoSzukania) : *f.TabelaDokument,
                       Qt::Key_Escape);
        },
        1);
    EXPECT_EQ(wybor.showModal(), ui::mrCancel) << zPola;
  }
  BazyLista->bBiorca.close();
}

TEST_F(Pracownicy, NowyWPustymPlikuMaNumerJedenIDomyslne) {
  driver.onForm<TEdycja_Pracownikow>(
      [](TEdycja_Pracownikow& f) {
        EXPECT_EQ(f.trybEdycji, TEdycja_Pracownikow::Nowy);
        EXPECT_EQ(f.pages()->currentIndex(), 0);
        // The person's own contribution rates can be edited only with CheckInneSklZus on, and a
        // new person starts with it off, stored as "_" in InneSklZus.
        EXPECT_FALSE(f.EditStawkiZus.front()->isEnabled());
        wpisz(f, "Kowalska", "80010112340");
        // The first six digits 80 01 01 are year, month and day; an unchanged month means the
        // 1900s, so the date is 1 January 1980.
        wyjdz(f.Edit5);  // leaving the PESEL box fills the birth date
        EXPECT_EQ(ui::ss(f.DataUrodzenia->text()), "01-01-1980");
        wyjdz(f.DataPrzyjecia);  // leaving the hire date fills the three start dates
        EXPECT_EQ(ui::ss(f.DataSpoleczne->text()), "01-03-2012");
        EXPECT_EQ(ui::ss(f.DataNfz->text()), "01-03-2012");
        ui::press(*f.KlawDobrze);
      },
      1);
  tabela([](TTabela_Pracownikow& f) { ui::pressKey(*f.TabelaDokument, Qt::Key_F4); });
  EXPECT_EQ(polePracownika(1, "Nazwisko"), "Kowalska");
  EXPECT_EQ(polePracownika(1, "Nazwisko0"), "KOWALSKA");
  // The defaults of fields the test does not type. The last two pairs are derived instead: the
  // insurance start from the hire date and the birth date from the PESEL.
  const std::pair<const char*, const char*> domyslne[] = {
      {"GodzinEtat", "E"},          {"KosztyPrzy", "_"},         {"UlgaTakNie", "X"},
      {"PodatSkala", "S"},          {"UbeNaZycie", "N"},         {"WidocznyLP", "X"},
      {"WidocznyUZ", "X"},          {"WidocznyLS", "_"},         {"CzyL4Umowy", "N"},
      {"Czas_Pracy", "N"},          {"Kalendarz", "0"},          {"InneSklZus", "_"},
      {"Czy_FPracy", "N"},          {"PESEL_NIP", "P"},          {"Emerytalne", "X"},
      {"DSpoleczne", "01-03-2012"}, {"DataUrodze", "01-01-1980"}};
  for (auto [pole, wartosc] : domyslne) EXPECT_EQ(polePracownika(1, pole), wartosc) << pole;
  EXPECT_EQ(polePracownika(1, "Lista001M4"), polePracownika(1, "Lista002M4"));
  // The command leaves the shared tables closed and takes back the exclusive mode, which would
  // otherwise still be set at the next opening of bBiorca.
  EXPECT_FALSE(BazyLista->bBiorca.active());
  EXPECT_FALSE(BazyLista->bBiorca.exclusive());
  EXPECT_FALSE(BazyZus->bZusKod01.active());
}

TEST_F(Pracownicy, NowyPracownikWpisanySamaKlawiatura) {
  driver.onForm<TEdycja_Pracownikow>(
      [](TEdycja_Pracownikow& f) {
        // Enter moves from box to box; each box is typed into where the focus stands.
        auto piszTu = [&](const char* tekst) {
          auto* e = qobject_cast<QLineEdit*>(f.focusWidget());
          ASSERT_NE(e, nullptr);
          ui::typeText(*e, tekst);
        };
        // Presses Enter until the wanted box has the focus. The limit of 80 presses turns a box
        // that Enter does not reach into a failed check instead of an endless loop.
        auto enterDo = [&](QWidget* cel) {
          for (int i = 0; i < 80 && f.focusWidget() != cel; ++i)
            ui::pressKey(*f.focusWidget(), Qt::Key_Return);
          ASSERT_EQ(f.focusWidget(), cel);
        };
        f.EditNazwisko->setFocus();
        piszTu("Klawiszowa");
        ui::pressKey(*f.focusWidget(), Qt::Key_Return);
        EXPECT_EQ(f.focusWidget(), f.EditImie);
        piszTu("Ewa");
        enterDo(f.DataPrzyjecia);
        piszTu("02-05-2012");
        enterDo(f.EditKodTytulu[0]);
        // After each part Enter moves on to the next box, so the four parts land in their own
        // boxes without being addressed by name.
        for (const char* czesc : {"01", "10", "0", "0"}) {
          piszTu(czesc);
          ui::pressKey(*f.focusWidget(), Qt::Key_Return);
        }
        f.ComboPlec->setFocus(Qt::TabFocusReason);
        ui::typeText(*f.ComboPlec->lineEdit(), "k");
        f.KlawDobrze->setFocus();
        // Space presses a focused button in Qt, so the save too is done without the mouse.
        ui::pressKey(*f.KlawDobrze, Qt::Key_Space);
      },
      1);
  tabela([](TTabela_Pracownikow& f) { ui::pressKey(*f.TabelaDokument, Qt::Key_F4); });
  EXPECT_EQ(polePracownika(1, "Nazwisko"), "Klawiszowa");
  EXPECT_EQ(polePracownika(1, "Przyjecie"), "02-05-2012");
  EXPECT_EQ(polePracownika(1, "KodTytulu2"), "10");
  EXPECT_EQ(polePracownika(1, "BiorcaPlec"), "K");
}

TEST_F(Pracownicy, PrzyciskiKalendarzaUrzeduIKodowZus) {
  {
    // The tax office the picker is to offer is added first and the table closed again, so the
    // editor and the picker open it themselves. The office number 17 and the office code 1219
    // differ on purpose, to show which of them goes where.
    db::Table& u = BazyKsiega->bUrzad;
    u.open();
    u.append();
    u.fieldByName("NRURZEDU").setAsInteger(17);
    u.fieldByName("US_NAZWA0").setAsString("Urząd Skarbowy w Tarnowie");
    u.fieldByName("KOD_URZEDU").setAsString("1219");
    u.post();
    u.close();
  }
  driver.onForm<TSzukaj_Kalendarz>(
      [](TSzukaj_Kalendarz& k) {
        // The calendar opens on the date standing in the hire date box, 1 March 2012, and the day
        // chosen here comes back into that box.
        EXPECT_EQ(k.podajDate(), core::Date::fromYmd(2012, 3, 1));
        k.ustawDate(core::Date::fromYmd(2012, 3, 5));
        ui::press(*k.KlawZatwierdz);
      },
      1);
  driver.onForm<TUrzadSkarbowy_Szukaj>(
      [](TUrzadSkarbowy_Szukaj& u) { ui::press(*u.KlawDochodowy); }, 1);
  driver.onForm<TKodyUbezpieczeniaZus_Szukaj>(
      [](TKodyUbezpieczeniaZus_Szukaj& z) {
        // Opened on the first part typed and its extensions.
        EXPECT_EQ(ui::ss(z.EditKod[0]->text()), "04");
        EXPECT_EQ(ui::ss(z.EditKod[1]->text()), "11");
        ui::press(*z.KlawZatwierdz);
      },
      1);
  driver.onForm<TEdycja_Pracownikow>(
      [](TEdycja_Pracownikow& f) {
        wpisz(f, "Przyciskowa");
        f.DataPrzyjecia->setText("01-03-2012");
        // The button is looked up by its object name, because the form has no member for it that
        // the test could use.
        ui::press(*f.findChild<QToolButton*>("SpeedButton1"));
        EXPECT_EQ(ui::ss(f.DataPrzyjecia->text()), "05-03-2012");
        ui::press(*f.KlawSzukaj);
        // The code box takes the office number and the box beside it the office code; the stored
        // KodUrzedu below is therefore 17 and not 1219.
        EXPECT_EQ(ui::ss(f.EditKodUrzedu->text()), "17");
        EXPECT_EQ(ui::ss(f.EditUsNazwaNr->text()), "1219");
        // The parts typed here are what the ZUS code picker opens on. It is confirmed without a
        // change, so the same 04 and 11 must be in the stored row.
        f.EditKodTytulu[0]->setText("04");
        f.EditKodTytulu[1]->setText("11");
        ui::press(*f.KlawKodyZus);
        ui::press(*f.KlawDobrze);
      },
      1);
  tabela([](TTabela_Pracownikow& f) { ui::pressKey(*f.TabelaDokument, Qt::Key_F4); });
  EXPECT_EQ(polePracownika(1, "Przyjecie"), "05-03-2012");
  EXPECT_EQ(polePracownika(1, "NazUrzedu"), "Urząd Skarbowy w Tarnowie");
  EXPECT_EQ(polePracownika(1, "KodUrzedu"), "17");
  EXPECT_EQ(polePracownika(1, "KodTytulu1"), "04");
  EXPECT_EQ(polePracownika(1, "KodTytulu2"), "11");
}

TEST_F(Pracownicy, NumerPoNajwyzszymZUkrytymiIDuplikatPeselPoCyfrach) {
  // Person 7 has none of the three marks and appears in no visible group, yet the number counts:
  // the new person gets 7 + 1 = 8.
  firma.dodajOsoby(
      {{3, "Nowak", "Jan", "X", "X", "_", "80010112340"}, {7, "Ukryty", "Jan", "_", "_", "_"}});
  driver.onMessage("Pracownik o tym numerze PESEL już istnieje! Sprawdź ...", ui::mrOk, 1);
  driver.onForm<TEdycja_Pracownikow>(
      [](TEdycja_Pracownikow& f) {
        wpisz(f, "Nowakowska", "80010112340");
        wyjdz(f.Edit5);
        EXPECT_TRUE(f.Label57->isHidden());
        // A PESEL of someone born from 2000 on has 20 added to the month: 02 27 08 is the year
        // 2002, month 27 - 20 = 7, day 8.
        f.Edit5->setText("02270812343");
        wyjdz(f.Edit5);
        EXPECT_EQ(ui::ss(f.DataUrodzenia->text()), "08-07-2002");
        ui::press(*f.KlawDobrze);
      },
      1);
  int grupaPo = -1;
  tabela([&](TTabela_Pracownikow& f) {
    ui::pressKey(*f.TabelaDokument, Qt::Key_F4);
    // The group is read while the grid still exists and checked after the command has returned,
    // since tabela closes the form right after the script.
    grupaPo = f.grupa();
  });
  EXPECT_EQ(grupaPo, 0);
  EXPECT_EQ(polePracownika(8, "Nazwisko"), "Nowakowska");
}

// The save checks the boxes in a fixed order and stops at the first that fails, moving the focus
// there: surname, first name, hire date, sex, then the title code. One box is filled per press, so
// each press reaches the next check.
TEST_F(Pracownicy, ZapisOdrzucanyBezNazwiskaDatyIKoduIZNiepelnymKodem) {
  driver.onMessage("Pole  \"Płeć\"  nie może być puste!  Wybierz kod z listy ...", ui::mrOk, 1);
  driver.onMessage("Numer NIP pracownika jest nieprawidłowy! Sprawdź ...", ui::mrOk, 1);
  driver.onMessage("Numer PESEL pracownika jest nieprawidłowy! Sprawdź ...", ui::mrOk, 1);
  driver.onMessage("Pracownik nie ma wprowadzonych kodów ubezpieczenia !", ui::mrNo, 1);
  driver.onMessage("Pracownik nie ma wprowadzonych kodów ubezpieczenia !", ui::mrYes, 1);
  driver.onForm<TEdycja_Pracownikow>(
      [](TEdycja_Pracownikow& f) {
        ui::press(*f.KlawDobrze);
        EXPECT_TRUE(f.focusWidget() == f.EditNazwisko);
        ui::typeText(*f.EditNazwisko, "Wiśniewski");
        ui::press(*f.KlawDobrze);
        EXPECT_TRUE(f.focusWidget() == f.EditImie);
        ui::typeText(*f.EditImie, "Jan");
        ui::press(*f.KlawDobrze);
        EXPECT_TRUE(f.focusWidget() == f.DataPrzyjecia);
        ui::typeText(*f.DataPrzyjecia, "02-04-2012");
        // The sex left empty: refused, naming the box, the focus in it.
        ui::press(*f.KlawDobrze);
        EXPECT_TRUE(f.focusWidget() == f.ComboPlec);
        f.ComboPlec->setEditText("M - Mężczyzna");
        // With one part filled the code counts as entered, so it is refused as wrong. The question
        // about missing codes comes only when the four parts are blank, which is why the part is
        // cleared below.
        ui::typeText(*f.EditKodTytulu[0], "99");  // no such title
        ui::press(*f.KlawDobrze);
        EXPECT_TRUE(f.focusWidget() == f.EditKodTytulu[0]);
        f.EditKodTytulu[0]->clear();
        // The check digit of 526-000-12 followed by 4 is 127 mod 11 = 6, so an ending of 47 is
        // refused and the 46 set below is accepted.
        ui::typeText(*f.Edit6, "526-000-12-47");
        wyjdz(f.Edit6);  // NIP refused
        // The weighted sum of the first ten digits is 60, so the last digit must be 0 and the 1
        // typed here is refused.
        ui::typeText(*f.Edit5, "80010112341");
        wyjdz(f.Edit5);  // PESEL refused
        // The PESEL is left empty rather than corrected: an empty number does not stop the save,
        // while a wrong one is reported on leaving the box.
        f.Edit5->clear();
        f.Edit6->setText("526-000-12-46");
        ui::press(*f.KlawDobrze);  // all parts blank: No keeps the form open
        EXPECT_FALSE(f.isHidden());
        // This press meets the same question with the second answer, Yes, and so saves the person
        // without a title code.
        ui::press(*f.KlawDobrze);  // Yes saves
      },
      1);
  tabela([](TTabela_Pracownikow& f) { ui::pressKey(*f.TabelaDokument, Qt::Key_F4); });
  EXPECT_EQ(polePracownika(1, "Nazwisko"), "Wiśniewski");
  EXPECT_EQ(polePracownika(1, "BiorcaNIP"), "526-000-12-46");
}

TEST_F(Pracownicy, KwotyStawkiIGminaZLacznikiem) {
  // The commune list of the editor is filled from this table, so the row must be there before the
  // editor opens. The name has a hyphen and equals the district's name, which a split at a bare
  // hyphen or at the wrong part would spoil.
  db::Table& g = BazyLista->bGminaKod;
  g.open();
  g.append();
  g.fieldByName("KodGminy").setAsString("2461011");
  g.fieldByName("NazwaGminy").setAsString("Bielsko-Biała");
  g.fieldByName("NazwaPowia").setAsString("Bielsko-Biała");
  g.post();
  g.close();
  driver.onMessage("jest błędna lub zbyt duża", ui::mrOk, 1);
  driver.onForm<TEdycja_Pracownikow>(
      [](TEdycja_Pracownikow& f) {
        wpisz(f, "Zając");
        f.pages()->setCurrentIndex(1);
        // Without the item, choosing position 0 below would prove nothing, so the script stops
        // here.
        ASSERT_EQ(f.ComboGmina->count(), 1);
        // Choosing the item "Bielsko-Biała - 2461011 - Bielsko-Biała" fills the code and district
        // boxes at once; leaving the list then shortens its own text to the name.
        f.ComboGmina->setCurrentIndex(0);
        EXPECT_EQ(ui::ss(f.EditKodGminy->text()), "2461011");
        EXPECT_EQ(ui::ss(f.EditPowiat->text()), "Bielsko-Biała");
        wyjdz(f.ComboGmina);
        EXPECT_EQ(ui::ss(f.ComboGmina->currentText()), "Bielsko-Biała");
        f.pages()->setCurrentIndex(4);
        QLineEdit* kwota = f.pole("Lista001M4");
        QLineEdit* stawka = f.pole("Lista001M7");
        // On entry the zero amount gives way to an empty box, so typing need not delete "0,00"
        // first; on leaving, the value goes back to the padded layout.
        wejdz(kwota);
        EXPECT_EQ(ui::ss(kwota->text()), "");
        kwota->setText("1234,5");
        wyjdz(kwota);
        EXPECT_EQ(ui::ss(kwota->text()), "       1 234,50");
        // This rate does not fit the six-character layout and has a third decimal, so it is shown
        // whole. Shortening it on the screen would store a different rate at the next save.
        stawka->setText("1250,125");
        wyjdz(stawka);
        EXPECT_EQ(ui::ss(stawka->text()), "1250,125");
        QLineEdit* potracenie = f.pole("Potro001M4");
        EXPECT_FALSE(potracenie->isEnabled());  // the payer does not use it
        // No leaving event is sent for this box, so the wrong text is met by the save itself. That
        // press must refuse the whole record, as the count of one row below confirms.
        f.pole("Lista005M4")->setText("12a");
        ui::press(*f.KlawDobrze);  // refused: nothing posted
        EXPECT_FALSE(f.isHidden());
        // Again converted only at the save: the third decimal is rounded away from zero and -12,35
        // is stored.
        f.pole("Lista005M4")->setText("-12,345");
        ui::press(*f.KlawDobrze);
      },
      1);
  tabela([](TTabela_Pracownikow& f) { ui::pressKey(*f.TabelaDokument, Qt::Key_F4); });
  auto w = otworz();
  db::Table& t = *w;
  EXPECT_EQ(t.recordCount(), 1);
  EXPECT_EQ(t.fieldByName("BiorcGmina").asString(), "Bielsko-Biała");
  EXPECT_EQ(t.fieldByName("KodGminy").asString(), "2461011");
  EXPECT_EQ(t.fieldByName("Lista001M4").asCurrency(), core::Currency::parse("1234,5"));
  EXPECT_EQ(t.fieldByName("Lista001M7").asCurrency(), core::Currency::parse("1250,125"));
  EXPECT_EQ(t.fieldByName("Lista005M4").asCurrency(), core::Currency::parse("-12,35"));
}

TEST_F(Pracownicy, PoprawaWczytujeIPodgladNieZapisuje) {
  firma.dodajOsoby({{4, "Malinowski", "Jan", "X", "_", "_", "80010112340", "M"}});
  {
    auto w = otworz();
    db::Table& t = *w;
    // The file holds just this one person, so the opened table already stands on the row to be
    // changed.
    t.edit();
    // The hire date and the title code are given here because dodajOsoby does not fill them and
    // the editor would not save the correction without them.
    t.fieldByName("Przyjecie").setAsDate(core::Date::fromYmd(2010, 5, 1));
    t.fieldByName("KodTytulu1").setAsString("01");
    t.fieldByName("KodTytulu2").setAsString("10");
    t.fieldByName("KodTytulu3").setAsString("0");
    t.fieldByName("KodTytulu4").setAsString("0");
    t.fieldByName("GodzinEtat").setAsString("G");
    t.fieldByName("InneSklZus").setAsString("X");
    t.fieldByName("PracEmeryt").setAsCurrency(core::Currency::parse("9,76"));
    t.fieldByName("Lista001M4").setAsCurrency(core::Currency::fromUnits(3200));
    t.post();
  }
  driver.onForm<TEdycja_Pracownikow>(
      [](TEdycja_Pracownikow& f) {
        EXPECT_EQ(ui::ss(f.windowTitle()), "  MALINOWSKI JAN   Wprowadź podstawowe informacje :");
        EXPECT_EQ(ui::ss(f.DataPrzyjecia->text()), "01-05-2010");
        EXPECT_TRUE(f.EditStawkiZus.front()->isEnabled());
        EXPECT_EQ(ui::ss(f.EditStawkiZus.front()->text()), "9,76");
        EXPECT_EQ(ui::ss(f.pole("Lista001M4")->text()), "       3 200,00");
        // Switching the box off disables the rates but does not clear them: InneSklZus is stored
        // as "_" while PracEmeryt keeps 9,76, so the rate is there when the box is switched on
        // again.
        ui::press(*f.CheckInneSklZus);  // off: the rates kept
        EXPECT_FALSE(f.EditStawkiZus.front()->isEnabled());
        f.EditImie->setText("Józef");
        ui::press(*f.KlawDobrze);
      },
      1);
  // The first script serves one opening only, so the second opening, the one for viewing, gets
  // this script.
  driver.onForm<TEdycja_Pracownikow>(
      [](TEdycja_Pracownikow& f) {
        EXPECT_FALSE(f.KlawDobrze->isEnabled());
        EXPECT_FALSE(f.EditNazwisko->isEnabled());
        // Esc goes to the form itself, since the boxes are disabled when viewing.
        ui::pressKey(f, Qt::Key_Escape);
      },
      1);
  tabela([](TTabela_Pracownikow& f) {
    ui::pressKey(*f.TabelaDokument, Qt::Key_F5);
    f.pattern().runCommand("KlawPokaz");
  });
  EXPECT_EQ(polePracownika(4, "PierwszeIm"), "Józef");
  EXPECT_EQ(polePracownika(4, "GodzinEtat"), "G");
  EXPECT_EQ(polePracownika(4, "InneSklZus"), "_");
  auto w = otworz();
  db::Table& t = *w;
  EXPECT_EQ(t.fieldByName("PracEmeryt").asCurrency(), core::Currency::parse("9,76"));
}

// A new person's NFZ branch is the payer's (LPDAWCA) until another is chosen: code and name
// in their boxes, and stored; a person already on file keeps his own.
TEST_F(Pracownicy, NowyPracownikMaOddzialNfzPlatnika) {
  {
    // The first row of LPDAWCA is the payer's. It is written and closed before the command,
    // because the editor takes the default branch from it when a new person is opened.
    db::Table d;
    d.setFolder(firma.program);
    d.setTableName("LPDAWCA.dBF");
    d.open();
    d.first();
    d.edit();
    d.fieldByName("KODKASYNFZ").setAsString("06R");
    d.post();
    d.close();
  }
  // The two texts are read before anything is typed, so they show what the editor itself put in;
  // they are compared after the windows are closed.
  std::string kod, nazwa;
  driver.onForm<TEdycja_Pracownikow>(
      [&](TEdycja_Pracownikow& f) {
        kod = ui::ss(f.ComboNfz->currentText());
        nazwa = ui::ss(f.EditNazwaNfz->text());
        wpisz(f, "Kowalska");
        ui::press(*f.KlawDobrze);
      },
      1);
  tabela([](TTabela_Pracownikow& f) { ui::pressKey(*f.TabelaDokument, Qt::Key_F4); });
  // The message after << is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(driver.failures().empty()) << driver.failures().front();
  EXPECT_EQ(kod, "06R");
  EXPECT_EQ(nazwa, "MAŁOPOLSKI OW NFZ w Krakowie");
  EXPECT_EQ(polePracownika(1, "KodKasyNfz"), "06R");
  EXPECT_EQ(polePracownika(1, "NazKasyNfz"), "MAŁOPOLSKI OW NFZ w Krakowie");
}

// The NFZ branch: the code box shows the stored code and the name box its name; a branch
// chosen from the list ("16R - ZACHODNIOPOMORSKI ...") fills the name box with the whole name,
// the code box keeps the code on leaving, and both are stored.
TEST_F(Pracownicy, OddzialNfzKodWPoluKoduNazwaWPoluNazwy) {
  firma.dodajOsoby({{4, "Malinowski", "Jan", "X", "_", "_", "80010112340", "M"}});
  {
    auto w = otworz();
    db::Table& t = *w;
    t.edit();
    t.fieldByName("Przyjecie").setAsDate(core::Date::fromYmd(2010, 5, 1));
    // The title code is needed for the save. The NFZ code and name are set to another branch than
    // the one chosen later, so the stored values show that both were replaced.
    const std::pair<const char*, const char*> pola[] = {
        {"KodTytulu1", "01"},  {"KodTytulu2", "10"},
        {"KodTytulu3", "0"},   {"KodTytulu4", "0"},
        {"KodKasyNfz", "07R"}, {"NazKasyNfz", "MAZOWIECKI OW NFZ w Warszawie"}};
    for (auto [pole, wartosc] : pola) t.fieldByName(pole).setAsString(wartosc);
    t.post();
  }
  driver.onForm<TEdycja_Pracownikow>(
      [](TEdycja_Pracownikow& f) {
        EXPECT_EQ(ui::ss(f.ComboNfz->currentText()), "07R");
        EXPECT_EQ(ui::ss(f.EditNazwaNfz->text()), "MAZOWIECKI OW NFZ w Warszawie");
        const int pozycja = f.ComboNfz->findText("16R - ZACHODNIOPOMORSKI OW NFZ w Szczecinie");
        // findText gives -1 for a missing item, and choosing that position would clear the
        // selection instead of picking a branch.
        ASSERT_GE(pozycja, 0);
        f.ComboNfz->setFocus();
        // The entry event is sent by hand as well, to match the leaving event below, which
        // shortens the chosen item to its code.
        wejdz(f.ComboNfz);
        f.ComboNfz->setCurrentIndex(pozycja);
        EXPECT_EQ(ui::ss(f.EditNazwaNfz->text()), "ZACHODNIOPOMORSKI OW NFZ w Szczecinie");
        wyjdz(f.ComboNfz);
        EXPECT_EQ(ui::ss(f.ComboNfz->currentText()), "16R");
        EXPECT_EQ(ui::ss(f.EditNazwaNfz->text()), "ZACHODNIOPOMORSKI OW NFZ w Szczecinie");
        ui::press(*f.KlawDobrze);
      },
      1);
  tabela([](TTabela_Pracownikow& f) { ui::pressKey(*f.TabelaDokument, Qt::Key_F5); });
  EXPECT_EQ(polePracownika(4, "KodKasyNfz"), "16R");
  EXPECT_EQ(polePracownika(4, "NazKasyNfz"), "ZACHODNIOPOMORSKI OW NFZ w Szczecinie");
  EXPECT_TRUE(driver.failures().empty());
}

TEST_F(Pracownicy, GrupyKryteriumUkrycieIKopia) {
  firma.dodajOsoby({{1, "Kowalski", "Jan", "X", "_", "_"},
                    {2, "Nowak", "Ewa", "_", "X", "_"},
                    {3, "Zarzecki", "Adam", "_", "_", "X"}});
  driver.onMessage("Błędnie wprowadzone krytrium", ui::mrOk, 1);
  driver.onMessage("Czy ukryć pracownika", ui::mrYes, 1);
  driver.onMessage("Czy dopisać pracownika", ui::mrYes, 1);
  tabela([](TTabela_Pracownikow& f) {
    db::Table& t = BazyLista->bBiorca;
    // The grid opens the table for itself alone, so persons cannot be changed elsewhere while it
    // is shown.
    EXPECT_TRUE(t.exclusive());
    EXPECT_EQ(t.recordCount(), 3);
    f.wybierzGrupe(4);
    EXPECT_EQ(t.recordCount(), 1);
    f.pattern().searchBox()->setText("NRPRACOWNI>2");
    // Position 7 takes the criterion from the search box; once it is accepted, the grid reports
    // group 6. The criterion is met by person 3 alone.
    f.wybierzGrupe(7);
    EXPECT_EQ(f.grupa(), 6);
    EXPECT_EQ(t.fieldByName("Nazwisko").asString(), "Zarzecki");
    // The table has no such field, so the message appears and the filter stays with person 3.
    // Dropping the old filter instead would bring Kowalski to the top.
    f.pattern().searchBox()->setText("NIEMA=1");
    f.wybierzGrupe(7);  // refused: the criterion before stays
    EXPECT_EQ(t.fieldByName("Nazwisko").asString(), "Zarzecki");
    f.wybierzGrupe(0);
    t.first();  // Kowalski
    // Hiding removes Kowalski from group 0, and the cursor must go to the next person, because the
    // copy below works on the current row.
    f.pattern().runCommand("KlawUsun");
    EXPECT_EQ(t.fieldByName("Nazwisko").asString(), "Nowak");
    f.pattern().runCommand("KlawPowtorz");
    // The grid changes to the group of the whole file, so the new row is shown whatever its marks
    // are. Its number is the highest, 3, plus one.
    EXPECT_EQ(f.grupa(), 1);
    EXPECT_EQ(t.fieldByName("NrPracowni").asInteger(), 4);
    EXPECT_EQ(t.fieldByName("Nazwisko").asString(), "Nowak");
  });
  EXPECT_EQ(polePracownika(1, "WidocznyLP"), "_");
  // The copy carries the marks of its source: Nowak had uz set, and so has number 4.
  EXPECT_EQ(polePracownika(4, "WidocznyUZ"), "X");
}

TEST_F(Pracownicy, Wstaw5560TylkoWidocznejGrupie) {
  firma.dodajOsoby(
      {{1, "Kobieta", "Anna", "X", "_", "_", "", "K", core::Date::fromYmd(1960, 3, 15)},
       {2, "Mezczyzna", "Jan", "_", "X", "_", "", "M", core::Date::fromYmd(1950, 3, 1)},
       {3, "Luty", "Jan", "_", "X", "_", "", "K", core::Date::fromYmd(1952, 2, 29)}});
  driver.onMessage("Czy wykonać wstawienie daty początku zwolnienia", ui::mrYes, 1);
  tabela([](TTabela_Pracownikow& f) {
    // The command works on the rows the grid shows. Person 1 has only lp set and is filtered out,
    // so her date stays empty although her sex and birth date would give one.
    f.wybierzGrupe(4);  // contractors only
    f.pattern().runCommand("KlawFpFgsp");
  });
  EXPECT_EQ(polePracownika(1, "FP_OdKiedy"), "");
  // Born on 1 March 1950, he turns 60 on 1 March 2010; the exemption starts with the following
  // month.
  EXPECT_EQ(polePracownika(2, "FP_OdKiedy"), "01-04-2010");
  EXPECT_EQ(polePracownika(2, "FG_OdKiedy"), "01-04-2010");
  // Born on 29 February: 55 years end on 28 February 2007, the exemption would run from 1 March
  // 2007 and starts on the floor of 1 July 2009.
  EXPECT_EQ(polePracownika(3, "FP_OdKiedy"), "01-07-2009");
}

TEST_F(Pracownicy, ArkuszPracownikowCzytanyPrzezXlrd) {
  if (!fixtures::pythonHasModule("xlrd")) GTEST_SKIP() << "python3-xlrd is not installed";
  // The second person has no mark set, so the sheet must end with the first one: one data row
  // under the title and the headings.
  firma.dodajOsoby({{1, "Żółkiewski", "Stanisław", "X", "_", "_", "80010112340"},
                    {2, "Ukryty", "Jan", "_", "_", "_"}});
  {
    auto w = otworz();
    db::Table& t = *w;
    t.edit();
    t.fieldByName("Lista001M4").setAsCurrency(core::Currency::parse("3200,50"));
    t.fieldByName("BiorNrDomu").setAsString("12");
    t.fieldByName("Potro005M4").setAsCurrency(core::Currency::fromUnits(15));
    t.post();
  }
  driver.onMessage("Czy wykonać zrzut do arkusza Excel \" Informacja o pracownikach \"  ?",
                   ui::mrYes, 1);
  driver.onMessage("\"Informacja o pracownikach\" została zapisana w pliku:", ui::mrOk, 1);
  tabela([](TTabela_Pracownikow& f) { f.pattern().runCommand("KlawExcel"); });
  std::string plik;
  // The export folder of this company is new and gets a single file, so the last path seen is the
  // sheet. An empty folder leaves `plik` empty and the next check fails.
  for (const auto& e : std::filesystem::directory_iterator(firma.eksport)) plik = e.path().string();
  ASSERT_NE(plik.find("InformacjaPracownicy_"), std::string::npos) << plik;
  // Rows and columns count from 0: row 1 is the title, row 3 the headings and row 5 the person,
  // six rows in all. Texts are printed as they are and numbers through float, so 3200,50 comes out
  // as 3200.5 and the deduction as 15.0, which shows they are stored as numbers; the person's
  // number, printed as 1, is text.
  const char* skrypt = R"(
import sys, xlrd
sh = xlrd.open_workbook(sys.argv[1]).sheet_by_index(0)
print(sh.nrows)
for r, c in [(1, 0), (3, 0), (3, 1), (3, 24), (3, 46), (5, 0), (5, 1), (5, 7), (5, 24), (5, 46)]:
    v = sh.cell(r, c).value
    print(v if isinstance(v, str) else repr(float(v)))
)";
  int rc = 0;
  const std::string wynik = fixtures::runPython(skrypt, "'" + plik + "'", rc);
  // The exit code is checked first, with the output attached, so a script that fails shows its own
  // output and not just a mismatch of texts.
  ASSERT_EQ(rc, 0) << wynik;
  EXPECT_EQ(wynik,
            "6\n\" Informacja o pracownikach \"\nNumer\nNazwisko pracownika\nPłaca "
            "podstawowa\nPotrącenia (5)\n1\nŻółkiewski\n12/\n3200.5\n15.0\n");
}

}  // namespace
}  // namespace kadry_test
