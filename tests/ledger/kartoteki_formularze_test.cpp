// The company card files through their menu commands and forms, as a user works them: add,
// change, repeat and delete; the number checks of the edit forms; the pickers; the owners'
// share check; the income-tax scale that the tax routine then reads.
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>
#include <filesystem>

#include "app/aMKsiega.h"
#include "data/podatek_wg_skali.h"
#include "data/pomocnicze.h"
#include "fixtures/klawisze.h"
#include "kartoteki_firmy_pomoc.h"
#include "kits/kartoteki_formularze.h"
#include "ledger/kB_eBank.h"
#include "ledger/kB_gBank.h"
#include "ledger/kB_sBank.h"
#include "ledger/kS_eSzef.h"
#include "ledger/kS_gSzef.h"
#include "ledger/kT_eDoch.h"
#include "ledger/kT_gDoch.h"
#include "ledger/kU_eUrza.h"
#include "ledger/kU_gUrza.h"
#include "ledger/kU_sUrza.h"
#include "ledger/kartoteki_firmy.h"
#include "ledger/polecenia_kartotek_firmy.h"
#include "platform/forms/qt_text.h"

namespace kartoteki_formularze_test {

namespace {

using kartoteki_test::FolderFirmy;

// Replaces a box's text as the user does: everything selected, then typed over.
void wpisz(QLineEdit& box, const std::string& tekst) {
  box.setFocus();
  box.selectAll();
  // Typing nothing would leave the selected text in place, so an empty value is entered with
  // Delete, which removes the selection. The box must have been selected in full just before,
  // otherwise Delete would take one character at most.
  if (tekst.empty()) {
    ui::pressKey(box, Qt::Key_Delete);
  } else {
    ui::typeText(box, tekst);
  }
}

// The rows of a table file read through a component of its own: field values joined by "|".
std::vector<std::string> wiersze(db::Table& komponent, const std::vector<std::string>& pola) {
  // The component passed in supplies just its folder and table name. Reading through a second
  // table works after a command has closed the program's own one, shows what has reached the file,
  // and leaves the cursor and state of the first component alone.
  db::Table t;
  t.setFolder(komponent.folder());
  t.setTableName(komponent.tableName());
  t.open();
  std::vector<std::string> w;
  for (t.first(); !t.eof(); t.next()) {
    std::string r;
    // The separator depends on the text gathered so far, not on the position of the field. An
    // empty last field still shows, as in "Nowak|", but an empty first field leaves no leading
    // "|": the values "" and "x" give "x". Put a field that is filled in first in the list.
    for (const auto& p : pola) r += (r.empty() ? "" : "|") + t.fieldByName(p).asString();
    w.push_back(r);
  }
  t.close();
  return w;
}

void pressCommand(ui::GridForm& g, const char* nazwa) {
  ui::press(*g.command(nazwa));
}

// Three accounts of the firm "Jantar" in the open bank table, the table on its first row.
void dodajTrzyBanki(db::Table& b) {
  // The second and third names begin with the same letter if case is ignored, so a search test
  // needs two letters to tell them apart. The order matters as well: the first bank is the row the
  // pickers start on.
  for (const char* bank : {"PKO BP", "mBank", "Millennium"}) {
    b.append();
    b.fieldByName("DLUZNIK1").setAsString("Jantar");
    b.fieldByName("NAZWABANKU").setAsString(bank);
    b.post();
  }
  b.first();
}

// --- Company bank accounts ---

TEST_F(FolderFirmy, RachunkiBankoweDodanePoprawioneIUsuniete) {
  // This helper opens nothing. It prepares the answer to the next edit form, so it must be called
  // before the command or key that shows that form. The handler runs after the helper has
  // returned, hence the capture by value; the pointers stay valid because the callers pass string
  // literals.
  auto nowy = [this](const char* firma, const char* bank, const char* sortowy) {
    driver.onForm<TFirmoweKontaBankowe_Edycja>(
        [=](TFirmoweKontaBankowe_Edycja& f) {
          // Mode 6 goes with a form opened for a new row, and the change form further down expects
          // 7. Checking the mode here proves that the key or button pressed led to the intended
          // kind of editing.
          EXPECT_EQ(f.trybEdycji, 6);
          wpisz(*f.DBEdit1, firma);
          wpisz(*f.eNazwaBanku, bank);
          wpisz(*f.eKonto0, "PL61");
          wpisz(*f.eKonto1, sortowy);
          wpisz(*f.eKonto2, "0000123412341234");
          ui::press(*f.KlawZatwierdz);
        },
        1);
  };
  driver.onForm<TFirmoweKontaBankowe_Tabela>([&](TFirmoweKontaBankowe_Tabela& g) {
    nowy("Nazwa firmy : Jantar", "PKO BP", "10205558");
    pressCommand(g, "KlawNowy");
    nowy("Nazwa firmy : Jantar", "mBank", "11402004");
    // F4 in the grid has to open the same form for a new row as the KlawNowy button, since the
    // handler waiting for it expects mode 6. F5 below stands in the same way for KlawPopraw.
    ui::pressKey(*g.grid(), Qt::Key_F4);
    // A change of the current account, given up: nothing changes.
    driver.onForm<TFirmoweKontaBankowe_Edycja>(
        [](TFirmoweKontaBankowe_Edycja& f) {
          wpisz(*f.eNazwaBanku, "Inny");
          ui::press(*f.KlawRezygnuj);
        },
        1);
    pressCommand(g, "KlawPopraw");
    // The next change is meant for the first account, while the cursor still stands near the one
    // added last. Without this move the code and the format would land on the account that is
    // deleted later, and the final row would not show them.
    g.dataSet().first();
    driver.onForm<TFirmoweKontaBankowe_Edycja>(
        [](TFirmoweKontaBankowe_Edycja& f) {
          EXPECT_EQ(f.trybEdycji, 7);
          wpisz(*f.eKod, "PKO");
          // Positions in the list count from zero, so 2 picks the entry whose text starts with "3
          // - ". The row expected at the end holds 30 characters of that entry, which is why it
          // breaks off in the middle of a word.
          f.lFormat->wybierz(2);
          ui::press(*f.KlawZatwierdz);
        },
        1);
    ui::pressKey(*g.grid(), Qt::Key_F5);
    g.dataSet().last();
    // The answer has to be ready before KlawUsun, because the question is put while that command
    // is running. Its text names the account under the cursor, so the move to the last row decides
    // both what is asked and what is deleted.
    driver.onMessage("Czy usunąć rachunek \"mBank\" ?", ui::mrYes, 1);
    pressCommand(g, "KlawUsun");
    ui::pressKey(*g.grid(), Qt::Key_Escape);
  });
  // The table form is handled within this call: the handler prepared above does its work and
  // closes the form with Esc, and then the command returns. The checks below therefore see the
  // state after the whole visit.
  mBazaBankowClick();
  EXPECT_EQ(driver.formsShown().front(), "TFirmoweKontaBankowe_Tabela");
  EXPECT_FALSE(BazyKsiega->bBazaBank.active()) << "closed after the command";
  // One row is left, as the second account was deleted and the abandoned change wrote nothing. The
  // "W" and the path of przelew.txt in the firm's folder were not typed by the test, so they must
  // have been filled in by the program.
  EXPECT_EQ(
      wiersze(BazyKsiega->bBazaBank, {"DLUZNIK1", "NAZWABANKU", "KONTO0", "KONTO1", "TYP_DOWODU",
                                      "CZYPRZELEW", "SCIEZKAPEL", "FORMAT_PEL"}),
      std::vector<std::string>{"Nazwa firmy : Jantar|PKO BP|PL61|10205558|PKO|W|" + folder +
                               "przelew.txt|3 - CitiDirect (Citibank Handl"});
}

// The firm's name on an account holds 25 characters: typing past them says so, once for the
// visit of the box, and the stored name is the 25 characters the box took.
TEST_F(FolderFirmy, NazwaFirmyRachunkuDluzszaNizPoleMowiOTym) {
  std::string znak;
  driver.onForm<TFirmoweKontaBankowe_Tabela>([&](TFirmoweKontaBankowe_Tabela& g) {
    driver.onForm<TFirmoweKontaBankowe_Edycja>(
        [&](TFirmoweKontaBankowe_Edycja& f) {
          // The text has 29 characters, and the box keeps 25 of them, ending two letters into the
          // last word. The limit counts characters, not bytes: the kept part has six Polish
          // letters of two bytes each and would take 31 bytes in UTF-8.
          wpisz(*f.DBEdit1, "ŚLUSARNIA ŻĄDŁO Łukasz Ćwikła");
          // The sign is read while the box still has the focus, before the next call moves to
          // another one. The pointer is null when there is no sign, and then the text stays empty
          // and the comparison after the command fails.
          if (QLabel* l = f.DBEdit1->tooLongSign()) znak = ui::ss(l->text());
          wpisz(*f.eNazwaBanku, "PKO BP");
          wpisz(*f.eKonto0, "PL61");
          wpisz(*f.eKonto1, "10205558");
          wpisz(*f.eKonto2, "0000123412341234");
          ui::press(*f.KlawZatwierdz);
        },
        1);
    pressCommand(g, "KlawNowy");
    pressCommand(g, "KlawExit");
  });
  mBazaBankowClick();
  // The warning is a label beside the work, not a message box, so it must not interrupt the
  // typing. That is why the list of messages is expected to be empty although the text was too
  // long.
  EXPECT_TRUE(driver.messageTexts().empty());
  EXPECT_EQ(znak,
            "Pole  \"Nazwa firmy\"  mieści najwyżej 25 znaków: dalszy tekst nie zostanie "
            "zapamiętany.");
  EXPECT_EQ(wiersze(BazyKsiega->bBazaBank, {"DLUZNIK1"}),
            std::vector<std::string>{"ŚLUSARNIA ŻĄDŁO Łukasz Ćw"});
}

TEST_F(FolderFirmy, RachunekBankowySprawdzaNumeryINazwy) {
  driver.onForm<TFirmoweKontaBankowe_Tabela>([&](TFirmoweKontaBankowe_Tabela& g) {
    driver.onForm<TFirmoweKontaBankowe_Edycja>(
        [&](TFirmoweKontaBankowe_Edycja& f) {
          // With its dash this entry has seven digits, one fewer than the number 10205558 that is
          // accepted below. The exit routine is called directly, so the check runs at this very
          // point and its effect on the focus can be examined.
          wpisz(*f.eKonto1, "1020-555");
          driver.onMessage("Numer banku, w numerze konta jest nieprawidłowy! Sprawdź ...", ui::mrOk,
                           1);
          f.eKonto1Exit();
          EXPECT_EQ(f.focusWidget(), f.eKonto1) << "the focus goes back into the box";
          wpisz(*f.eKonto1, "10205558");
          f.eKonto1Exit();

          f.lPodatkiTyp->wybierz(0);  // "N - NIP", the box left empty
          driver.onMessage("Numer  NIP  jest nieprawidłowy! Sprawdź ...", ui::mrOk, 1);
          f.ePodatkiIdeExit();
          f.lPodatkiTyp->wybierz(3);  // identity card: not checked
          f.ePodatkiIdeExit();
          f.lZusTyp->wybierz(1);  // REGON
          // This REGON passes without a message: with the weights 8, 9, 2, 3, 4, 5, 6, 7 the first
          // eight digits give 192, which leaves 5 when divided by 11, and 5 is the last digit.
          wpisz(*f.eZusIde, "123456785");
          f.eZusIdeExit();
          // This NIP is wrong by its check digit alone. With the weights 6, 5, 7, 2, 3, 4, 5, 6, 7
          // the first nine digits give 169, which leaves 4 when divided by 11, while the number
          // ends in 5.
          wpisz(*f.eZusNip, "5260250275");
          // Warned when the box is left, and again when the form is confirmed with the focus
          // still in it.
          driver.onMessage("Numer  NIP  jest nieprawidłowy! Sprawdź ...", ui::mrOk, 2);
          f.eZusNipExit();

          // Two showings are prepared for the two attempts below: the first lacks both the holder
          // and the bank, the second just the bank. The same text covers either gap, and unlike
          // the number checks this one keeps the form open.
          driver.onMessage("Nazwa firmy lub nazwa banku nie zostały wprowadzone! Sprawdź ...",
                           ui::mrOk, 2);
          ui::press(*f.KlawZatwierdz);
          EXPECT_TRUE(f.isRunning()) << "stays open without a holder";
          wpisz(*f.DBEdit1, "Nazwa firmy : Jantar");
          ui::press(*f.KlawZatwierdz);
          EXPECT_TRUE(f.isRunning()) << "stays open without a bank";
          wpisz(*f.eNazwaBanku, "PKO BP");
          ui::press(*f.KlawZatwierdz);
        },
        1);
    pressCommand(g, "KlawNowy");
    pressCommand(g, "KlawExit");
  });
  mBazaBankowClick();
  // The sum is one warning for the bank number, one for the empty tax NIP, two for the other NIP
  // and two for the missing names. The identity card and the correct REGON add nothing to it.
  EXPECT_EQ(driver.messageTexts().size(), 6u);
  // The file holds codes, not list positions: position 3 of the tax identifier is stored as "1"
  // and position 1 of the other list as "R". The NIP that failed its check is stored unchanged,
  // which shows that the warning does not block saving.
  EXPECT_EQ(
      wiersze(BazyKsiega->bBazaBank, {"NAZWABANKU", "KONTO1", "PODATKITYP", "ZUSTYP", "ZUSNIP"}),
      std::vector<std::string>{"PKO BP|10205558|1|R|5260250275"})
      << "the checks warn, the account is saved as typed";
}

TEST_F(FolderFirmy, WyborRachunkuBankowego) {
  db::Table& b = BazyKsiega->bBazaBank;
  b.open();
  {
    // An empty table: confirming does nothing.
    TFirmoweKontaBankowe_Szukaj wybor;
    driver.onForm<TFirmoweKontaBankowe_Szukaj>(
        [](TFirmoweKontaBankowe_Szukaj& p) {
          ui::press(*p.KlawZatwierdz);
          EXPECT_TRUE(p.isRunning());
          ui::press(*p.KlawRezygnuj);
        },
        1);
    EXPECT_EQ(wybor.showModal(), ui::mrCancel);
  }
  dodajTrzyBanki(b);
  TFirmoweKontaBankowe_Szukaj wybor;
  driver.onForm<TFirmoweKontaBankowe_Szukaj>(
      [&](TFirmoweKontaBankowe_Szukaj& p) {
        EXPECT_EQ(p.Edit1()->text(), "");
        // The picker moves the cursor of the shared table itself, so the highlighted row can be
        // read through b. The first letter alone would also fit the second bank, and the capital
        // "I" matching a small one shows that case is ignored.
        ui::typeText(*p.Edit1(), "MI");
        EXPECT_EQ(b.fieldByName("NAZWABANKU").asString(), "Millennium");
        ui::typeText(*p.Edit1(), "x");
        EXPECT_EQ(b.fieldByName("NAZWABANKU").asString(), "Millennium") << "no match: stays";
        // In this picker Enter in the search box just moves the focus to the grid; the second
        // Enter, pressed on the row, makes the choice. The tax office picker tested below differs,
        // as one Enter in its box is enough.
        ui::pressKey(*p.Edit1(), Qt::Key_Return);
        ui::pressKey(*p.grid(), Qt::Key_Return);
      },
      1);
  EXPECT_EQ(wybor.showModal(), ui::mrOk);
  EXPECT_EQ(b.fieldByName("NAZWABANKU").asString(), "Millennium");
  b.close();
}

// The card-file pickers have the counterparty picker's grid keys: Backspace shortens the search
// text and goes back to the box, Esc cancels.
TEST_F(FolderFirmy, WyborRachunkuKlawiszeSiatki) {
  db::Table& b = BazyKsiega->bBazaBank;
  b.open();
  dodajTrzyBanki(b);
  TFirmoweKontaBankowe_Szukaj wybor;
  driver.onForm<TFirmoweKontaBankowe_Szukaj>(
      [&](TFirmoweKontaBankowe_Szukaj& p) {
        // The "X" matches no bank, so the highlight stays where "PK" put it, yet the letter
        // remains in the text. Backspace in the grid then has a character to remove, and "PK" must
        // still stand on the first bank.
        ui::typeText(*p.Edit1(), "PKX");
        ui::pressKey(*p.Edit1(), Qt::Key_Return);
        EXPECT_TRUE(p.focusWidget() == p.grid());
        ui::pressKey(*p.grid(), Qt::Key_Backspace);
        EXPECT_EQ(ui::ss(p.Edit1()->text()), "PK");
        EXPECT_TRUE(p.focusWidget() == p.Edit1());
        EXPECT_EQ(b.fieldByName("NAZWABANKU").asString(), "PKO BP");
        ui::pressKey(*p.grid(), Qt::Key_Escape);
      },
      1);
  EXPECT_EQ(wybor.showModal(), ui::mrCancel);
  b.close();
}

// --- Tax offices ---

TEST_F(FolderFirmy, UrzedyNumerowanePoNajwyzszymIUsuwane) {
  db::Table& u = BazyKsiega->bUrzad;
  auto nowy = [this](const char* miasto) {
    driver.onForm<TUrzadSkarbowy_Edycja>(
        [=](TUrzadSkarbowy_Edycja& f) {
          wpisz(*f.eNazwa, std::string("Urząd Skarbowy ") + miasto);
          wpisz(*f.eMiejscowosc, miasto);
          ui::press(*f.KlawZatwierdz);
        },
        1);
  };
  driver.onForm<TUrzadSkarbowy_Tabela>(
      [&](TUrzadSkarbowy_Tabela& g) {
        EXPECT_FALSE(g.command("KlawPokaz")->isEnabled());
        nowy("Opole");
        pressCommand(g, "KlawNowy");
        EXPECT_EQ(u.fieldByName("NRURZEDU").asInteger(), 1) << "the first office";
        pressCommand(g, "KlawExit");
      },
      1);
  mUrzadSkarbowyClick();
  u.open();
  // Offices 2 to 5 are written straight to the table, which is opened and closed around the loop
  // because no form is running here. They give the deletion below a gap to make in the middle of
  // the numbers.
  for (int n = 2; n <= 5; ++n) Firma::dodajUrzad(n, "Miasto " + std::to_string(n));
  u.close();
  driver.onForm<TUrzadSkarbowy_Tabela>(
      [&](TUrzadSkarbowy_Tabela& g) {
        db::DataSet& t = g.dataSet();
        for (t.first(); t.fieldByName("NRURZEDU").asInteger() != 3; t.next()) {
        }
        driver.onMessage("Czy usunąć urząd skarbowy \"Miasto 3\" ?", ui::mrYes, 1);
        pressCommand(g, "KlawUsun");
        // After the deletion the numbers 1, 2, 4 and 5 remain. The new office must get 6, one more
        // than the highest: counting the rows would give 5 again, and filling the gap would give 3
        // to a different office than before.
        nowy("Zabrze");
        pressCommand(g, "KlawNowy");
        // A change keeps the number.
        driver.onForm<TUrzadSkarbowy_Edycja>(
            [](TUrzadSkarbowy_Edycja& f) {
              wpisz(*f.eMiejscowosc, "Zabrze-Centrum");
              ui::press(*f.KlawZatwierdz);
            },
            1);
        // No move of the cursor is needed here, since the table stands on the office just added.
        // The final list confirms it: the changed town appears under number 6 and the other
        // offices are untouched.
        pressCommand(g, "KlawPopraw");
        pressCommand(g, "KlawExit");
      },
      1);
  mUrzadSkarbowyClick();
  EXPECT_EQ(wiersze(u, {"NRURZEDU", "US_MIEJSCO"}),
            (std::vector<std::string>{"1|Opole", "2|Miasto 2", "4|Miasto 4", "5|Miasto 5",
                                      "6|Zabrze-Centrum"}));
}

TEST_F(FolderFirmy, UrzadWymagaNazwyIMiejscowosci) {
  driver.onForm<TUrzadSkarbowy_Tabela>([&](TUrzadSkarbowy_Tabela& g) {
    driver.onForm<TUrzadSkarbowy_Edycja>(
        [&](TUrzadSkarbowy_Edycja& f) {
          // The name is checked before the town, and one attempt reports one gap. With both boxes
          // empty just this message appears; the town is asked for at the second attempt, after
          // the name has been typed.
          driver.onMessage("Nazwa urzędu skarbowego nie została wprowadzona! Sprawdź ...", ui::mrOk,
                           1);
          ui::press(*f.KlawZatwierdz);
          EXPECT_TRUE(f.isRunning());
          wpisz(*f.eNazwa, "Urząd Skarbowy w Opolu");
          driver.onMessage("Miejscowość nie została wprowadzona! Sprawdź ...", ui::mrOk, 1);
          ui::press(*f.KlawZatwierdz);
          EXPECT_TRUE(f.isRunning());
          // The focus is expected in the name box although the town is what is missing now.
          EXPECT_EQ(f.focusWidget(), f.eNazwa);
          ui::press(*f.KlawRezygnuj);
        },
        1);
    pressCommand(g, "KlawNowy");
    EXPECT_TRUE(g.dataSet().isEmpty()) << "given up: nothing written";
    pressCommand(g, "KlawExit");
  });
  mUrzadSkarbowyClick();
  EXPECT_EQ(driver.messageTexts().size(), 2u);
}

TEST_F(FolderFirmy, UrzadSzukanyWTabeliIWybieranyDoPodatku) {
  db::Table& u = BazyKsiega->bUrzad;
  u.open();
  Firma::dodajUrzad(1, "Kraków", "Wielicka");
  Firma::dodajUrzad(2, "Gdańsk", "Żeromskiego");
  Firma::dodajUrzad(3, "Opole", "Ozimska");
  u.close();
  driver.onForm<TUrzadSkarbowy_Tabela>([&](TUrzadSkarbowy_Tabela& g) {
    QLineEdit* szukaj = g.pattern().searchBox();
    // The search ignores both case and Polish diacritics: "zerom" has to find a street written
    // with a capital "Ż". It also looks beyond the town, since the text occurs in the street
    // alone.
    ui::typeText(*szukaj, "zerom");
    ui::pressKey(*szukaj, Qt::Key_Return);
    EXPECT_EQ(u.fieldByName("US_MIEJSCO").asString(), "Gdańsk") << "found in the street";
    // After a search, Space asks for the next match. There is one office on such a street, so the
    // end of the table is reported, and the notice takes the place of the search text in the box
    // itself. The letter typed next must replace it, not follow it.
    ui::pressKey(*szukaj, Qt::Key_Space);
    EXPECT_EQ(szukaj->text().toStdString(), " KONIEC TABELI");
    ui::pressKey(*g.grid(), Qt::Key_O, Qt::NoModifier, "o");
    EXPECT_EQ(szukaj->text(), "O") << "a letter in the grid starts a new search text";
    pressCommand(g, "KlawExit");
  });
  mUrzadSkarbowyClick();

  u.open();
  u.first();
  struct Przypadek {
    const char* opis;
    std::function<void(TUrzadSkarbowy_Szukaj&)> akcja;
    int wynik;
  };
  // The expected results show two differences from the table form. A letter pressed in the grid
  // closes the picker with a choice for income tax instead of starting a search, and Enter counts
  // as the income-tax choice too, so VAT has to be chosen with its own button.
  const Przypadek przypadki[] = {
      {"letter in the grid", [](auto& p) { ui::pressKey(*p.grid(), Qt::Key_K, {}, "k"); },
       kUrzadDlaDochodowego},
      {"income tax", [](auto& p) { ui::press(*p.KlawDochodowy); }, kUrzadDlaDochodowego},
      // Enter from the search box chooses the row the search stands on, as Enter on the row.
      {"Enter", [](auto& p) { ui::pressKey(*p.Edit1(), Qt::Key_Return); }, kUrzadDlaDochodowego},
      {"keypad Enter", [](auto& p) { ui::pressKey(*p.Edit1(), Qt::Key_Enter, Qt::KeypadModifier); },
       kUrzadDlaDochodowego},
      {"Enter on the row", [](auto& p) { ui::pressKey(*p.grid(), Qt::Key_Return); },
       kUrzadDlaDochodowego},
      {"VAT", [](auto& p) { ui::press(*p.KlawVat); }, kUrzadDlaVat},
      {"none", [](auto& p) { ui::press(*p.KlawRezygnuj); }, ui::mrCancel},
  };
  // The table is not rewound between the cases, so "op" has to be found from whatever row the
  // previous case left behind, even when that is already the right one.
  for (const auto& p : przypadki) {
    driver.onForm<TUrzadSkarbowy_Szukaj>(
        [&](TUrzadSkarbowy_Szukaj& w) {
          ui::typeText(*w.Edit1(), "op");
          EXPECT_EQ(u.fieldByName("US_MIEJSCO").asString(), "Opole");
          p.akcja(w);
        },
        1);
    TUrzadSkarbowy_Szukaj wybor;
    EXPECT_EQ(wybor.showModal(), p.wynik) << p.opis;
  }
  u.close();
}

using fixtures::klawiszDoFokusu;

// Keys typed into the shown picker as the window system delivers them (to the widget with the
// focus): one Enter chooses the highlighted row, from the search box as from the grid, whether
// a search text moved the highlight or not; the keypad's Enter as the main one.
TEST_F(FolderFirmy, UrzadWybieranyKlawiszemEnterWOknie) {
  struct Przypadek {
    const char* tekst;
    bool zSiatki;  // the focus moved into the grid by Tab first
    int klawisz;
    const char* miasto;
  };
  const Przypadek przypadki[] = {{"", false, Qt::Key_Return, "Kraków"},
                                 {"op", false, Qt::Key_Return, "Opole"},
                                 {"op", false, Qt::Key_Enter, "Opole"},
                                 {"", true, Qt::Key_Return, "Kraków"}};
  db::Table& u = BazyKsiega->bUrzad;
  u.open();
  Firma::dodajUrzad(1, "Kraków", "Wielicka");
  Firma::dodajUrzad(2, "Opole", "Ozimska");
  u.close();
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(std::string(p.tekst) + (p.zSiatki ? " grid" : " box"));
    // Each case opens the table again and starts on its first row. The cases with no search text
    // depend on this, because they expect the first office, while an earlier case leaves the
    // cursor on the second.
    u.open();
    u.first();
    int poJednym = ui::mrNone;
    driver.onForm<TUrzadSkarbowy_Szukaj>(
        [&](TUrzadSkarbowy_Szukaj& w) {
          EXPECT_TRUE(w.isVisible());
          // Qt numbers its letter keys in alphabetical order, so the distance from 'a' gives the
          // key: 'o' is 14 places on and becomes Key_O. This holds for small letters a to z, which
          // is what the search texts in the table must consist of.
          for (const char* c = p.tekst; *c; ++c)
            klawiszDoFokusu(w, Qt::Key_A + (*c - 'a'), QString(QChar(*c)));
          if (p.zSiatki) w.grid()->setFocus(Qt::TabFocusReason);
          klawiszDoFokusu(w, p.klawisz);
          // The result is read inside the handler, straight after a single key. Checking just the
          // value returned by showModal would not show whether that one Enter was enough or
          // something later had closed the form.
          poJednym = w.modalResult();
        },
        1);
    TUrzadSkarbowy_Szukaj wybor;
    EXPECT_EQ(wybor.showModal(), kUrzadDlaDochodowego);
    EXPECT_EQ(poJednym, kUrzadDlaDochodowego);
    EXPECT_EQ(u.fieldByName("US_MIEJSCO").asString(), p.miasto);
    u.close();
  }
}

// The picker's "Kod" is the office's own code, which the declarations carry, not its number
// in the list.
TEST_F(FolderFirmy, WyborUrzeduPokazujeKodUrzedu) {
  db::Table& u = BazyKsiega->bUrzad;
  u.open();
  Firma::dodajUrzad(1, "Opole", "Ozimska");
  u.edit();
  // The code is deliberately unlike the office's number 1. If the column showed the number in the
  // list instead, the comparison at the end would fail.
  u.fieldByName("KOD_URZEDU").setAsString("1609");
  u.post();
  u.close();
  u.open();
  u.first();
  std::string tytul, kod;
  driver.onForm<TUrzadSkarbowy_Szukaj>(
      [&](TUrzadSkarbowy_Szukaj& w) {
        // Columns count from zero, so 1 is the second one. The title and the cell are taken from
        // the same column, which ties the heading "Kod" to the value shown under it.
        tytul = w.grid()->columnTitle(1);
        kod = w.grid()->model()->index(0, 1).data().toString().trimmed().toStdString();
        ui::press(*w.KlawRezygnuj);
      },
      1);
  TUrzadSkarbowy_Szukaj wybor;
  wybor.showModal();
  u.close();
  EXPECT_EQ(tytul, "Kod");
  EXPECT_EQ(kod, "1609");
}

// --- Owners ---

TEST_F(FolderFirmy, WlascicielDodanyZUstawieniamiINumerami) {
  db::Table& u = BazyKsiega->bUrzad;
  u.open();
  Firma::dodajUrzad(4, "Opole", "Ozimska");
  u.edit();
  // The two accounts differ so that the one copied to the owner can be recognised later. With
  // equal numbers the test could not tell the income-tax account from the VAT one.
  u.fieldByName("USD_KONTO1").setAsString("10101401");
  u.fieldByName("USV_KONTO1").setAsString("99999999");
  u.post();
  u.close();
  driver.onForm<TSzefWlascicielPodatnik_Tabela>([&](TSzefWlascicielPodatnik_Tabela& g) {
    driver.onForm<TSzefWlascicielPodatnik_Edycja>(
        [&](TSzefWlascicielPodatnik_Edycja& f) {
          db::Table& p = BazyKsiega->bPodatnik;
          EXPECT_EQ(f.trybEdycji, 6);
          EXPECT_EQ(p.fieldByName("CZYWLASCIC").asString(), "X");
          EXPECT_EQ(p.fieldByName("CZYLINIOWY").asString(), "O");
          EXPECT_FALSE(f.eNipWlascic->isEnabled()) << "an owner has no owner's NIP";
          EXPECT_FALSE(f.eSkladniki.front()->isEnabled());
          driver.onMessage("Brak nazwiska!  Wprowadź ...", ui::mrOk, 1);
          ui::press(*f.KlawZatwierdz);
          EXPECT_TRUE(f.isRunning());

          wpisz(*f.eNazwisko, "Kowalska");
          // The birth date comes from the number: year 02, month 22, day 15. PESEL adds 20 to the
          // month for births from 2000 to 2099, so 22 means February and the date is 15 February
          // 2002.
          wpisz(*f.ePesel, "02221501236");
          f.ePeselExit();
          EXPECT_EQ(p.fieldByName("P_URODZINY").asDate(), core::Date::fromYmd(2002, 2, 15));
          // This number cannot be a valid NIP whatever its last digit: the weighted sum of the
          // first nine digits is 230, which leaves 10 when divided by 11, and no single digit can
          // stand for 10.
          wpisz(*f.eNipDzialalnosci[1], "1234567890");
          driver.onMessage("Numer  NIP  jest nieprawidłowy! Sprawdź ...", ui::mrOk, 1);
          f.eNipExit(f.eNipDzialalnosci[1]);
          // The first nine digits are a correct REGON, so it is the check of the long form that
          // has to fail. Its thirteen weighted digits give 260, which leaves 7 when divided by 11,
          // while the number ends in 5.
          wpisz(*f.eRegon, "12345678512345");
          driver.onMessage("Numer  REGON  jest nieprawidłowy! Sprawdź ...", ui::mrOk, 1);
          f.eRegonExit(f.eRegon);
          EXPECT_EQ(f.focusWidget(), f.eRegon);
          wpisz(*f.eRegon, "");

          f.cbInneSklZus->click();
          EXPECT_TRUE(f.eSkladniki.front()->isEnabled());
          EXPECT_EQ(p.fieldByName("EMERYTALNE").asCurrency(), core::Currency::parse("19,52"));
          f.cbCzyWlascic->click();
          EXPECT_TRUE(f.eNipWlascic->isEnabled()) << "a cooperating person";

          // The picker opens from within the edit form, so its handler is prepared here, inside
          // the handler of that form, and before KlawSzukaj is pressed.
          driver.onForm<TUrzadSkarbowy_Szukaj>(
              [](TUrzadSkarbowy_Szukaj& w) { ui::press(*w.KlawVat); }, 1);
          ui::press(*f.KlawSzukaj);
          EXPECT_EQ(p.fieldByName("KODURZEDU").asInteger(), 4);
          EXPECT_EQ(p.fieldByName("US_KONTO1").asString(), "10101401")
              << "the income-tax account even when chosen for VAT";
          ui::press(*f.KlawZatwierdz);
        },
        1);
    pressCommand(g, "KlawNowy");
    pressCommand(g, "KlawExit");
  });
  MWlascicielClick();
  EXPECT_FALSE(BazyKsiega->bPodatnik.active());
  EXPECT_FALSE(BazyZus->bZusKod02.active());
  // The "_" is what the owner mark holds once it is cleared, after starting as "X". The town of
  // the chosen office arrives in US_NAZWA2, and the "2" and "K" at the end were not typed by the
  // test.
  EXPECT_EQ(wiersze(BazyKsiega->bPodatnik, {"P_NAZWIS", "P_PESEL", "INNESKLZUS", "CZYWLASCIC",
                                            "TERMINSKLA", "US_NAZWA2", "DK2_UDZIAL"}),
            std::vector<std::string>{"Kowalska|02221501236|X|_|2|Opole|K"});
}

TEST_F(FolderFirmy, UdzialyWspolnikowSprawdzaneWTabeli) {
  auto wspolnik = [this](const char* nazwisko, const char* udzial) {
    driver.onForm<TSzefWlascicielPodatnik_Edycja>(
        [=](TSzefWlascicielPodatnik_Edycja& f) {
          wpisz(*f.eNazwisko, nazwisko);
          // The mode has to be "P" before the share is typed: a new owner starts in "K", where the
          // monthly boxes are closed and the shares are zero. In "P" the exit from January copies
          // its value to the other months, so one entry makes the year.
          BazyKsiega->bPodatnik.fieldByName("CZYUDZIALY").setAsString("P");
          wpisz(*f.eStyczen[0], udzial);
          f.eStyczenExit(0);
          ui::press(*f.KlawZatwierdz);
        },
        1);
  };
  driver.onForm<TSzefWlascicielPodatnik_Tabela>([&](TSzefWlascicielPodatnik_Tabela& g) {
    EXPECT_EQ(g.lSuma[0]->text(), "0,00%");
    wspolnik("Nowak", "60");
    pressCommand(g, "KlawNowy");
    wspolnik("Kowal", "40");
    pressCommand(g, "KlawNowy");
    for (QLabel* l : g.lSuma) EXPECT_EQ(l->text(), "100,00%");
    g.dataSet().first();
    driver.onForm<TSzefWlascicielPodatnik_Edycja>(
        [](TSzefWlascicielPodatnik_Edycja& f) {
          EXPECT_EQ(f.trybEdycji, 7);
          // March alone drops from 60 to 50, so with the other partner's 40 its sum is 90. The
          // labels count months from zero, which makes March number 2, and April at number 3 must
          // stay at 100. Saving must not spread January over the year again.
          BazyKsiega->bPodatnik.fieldByName("UDZIALY_03").setAsString("50");
          ui::press(*f.KlawZatwierdz);
        },
        1);
    pressCommand(g, "KlawPopraw");
    EXPECT_EQ(g.lSuma[2]->text(), "90,00%");
    EXPECT_EQ(g.lSuma[3]->text(), "100,00%");
    driver.onMessage("Czy usunąć podatnika \"Nowak\" ?", ui::mrYes, 1);
    pressCommand(g, "KlawUsun");
    EXPECT_EQ(g.lSuma[0]->text(), "40,00%");
    pressCommand(g, "KlawExit");
  });
  MWlascicielClick();
}

// The share mode decides which monthly boxes take input, and the line beside them says why:
// "K" none (the shares are zeroed at once), "P" January alone (spread over the year), "U" each.
TEST_F(FolderFirmy, TrybUdzialuOtwieraTylkoPolaKtorychUzywa) {
  driver.onForm<TSzefWlascicielPodatnik_Tabela>([&](TSzefWlascicielPodatnik_Tabela& g) {
    driver.onForm<TSzefWlascicielPodatnik_Edycja>(
        [&](TSzefWlascicielPodatnik_Edycja& f) {
          db::Table& p = BazyKsiega->bPodatnik;
          auto otwarte = [&f](int zrodlo) {
            std::string s;
            for (ui::DBEdit* e : f.eUdzialy[zrodlo]) s += e->isEnabled() ? "1" : "0";
            return s;
          };
          auto opis = [&f](int zrodlo) { return ui::ss(f.opisTrybuUdzialu[zrodlo]->text()); };
          wpisz(*f.eNazwisko, "Kowalski");
          // All six sources of income start in mode "K", so for each one the twelve boxes must be
          // closed and the line beside them must say that no share is entered.
          for (int z = 0; z < 6; ++z) {
            EXPECT_EQ(otwarte(z), "000000000000") << z;
            EXPECT_NE(opis(z).find("się nie wpisuje"), std::string::npos) << z;
          }
          // By the keyboard: Down in the mode list chooses "P"; January alone takes input.
          f.lTrybUdzialu[0]->setFocus();
          // The list runs "K", "P", "U" at positions 0, 1 and 2, so one press of Down from the
          // start gives "P". The later signals with 2 and 0 choose "U" and back to "K".
          ui::pressKey(*f.lTrybUdzialu[0], Qt::Key_Down);
          EXPECT_EQ(p.fieldByName("CZYUDZIALY").asString(), "P");
          EXPECT_EQ(otwarte(0), "100000000000");
          EXPECT_NE(opis(0).find("obowiązuje w każdym miesiącu"), std::string::npos);
          EXPECT_EQ(otwarte(1), "000000000000") << "the other sources keep their own mode";
          wpisz(*f.eStyczen[0], "12,5");
          f.eStyczenExit(0);
          EXPECT_EQ(p.fieldByName("UDZIALY_12").asCurrency(), core::Currency::parse("12,5"));
          // As the mouse picks from the list: "U" opens every month and keeps the shares.
          emit f.lTrybUdzialu[0]->activated(2);
          EXPECT_EQ(otwarte(0), "111111111111");
          EXPECT_EQ(p.fieldByName("UDZIALY_07").asCurrency(), core::Currency::parse("12,5"));
          // Back to "K": the shares go at once, not only when January is left.
          emit f.lTrybUdzialu[0]->activated(0);
          EXPECT_EQ(otwarte(0), "000000000000");
          EXPECT_EQ(p.fieldByName("UDZIALY_01").asCurrency(), core::Currency());
          EXPECT_EQ(p.fieldByName("UDZIALY_12").asCurrency(), core::Currency());
          ui::press(*f.KlawZatwierdz);
        },
        1);
    pressCommand(g, "KlawNowy");
    pressCommand(g, "KlawExit");
  });
  MWlascicielClick();
  // The text after << is built just when the check fails, so front() is not called on an empty
  // list. Problems met while a form was being handled are collected by the driver and come to
  // light here.
  EXPECT_TRUE(driver.failures().empty()) << driver.failures().front();
  EXPECT_EQ(wiersze(BazyKsiega->bPodatnik, {"P_NAZWIS", "CZYUDZIALY", "UDZIALY_06"}),
            std::vector<std::string>{"Kowalski|K|0"});
}

// The PIT-5 page of the company's only owner offers his own NIP and REGON for the business run
// here, in its blank boxes; once the company has an owner, a second one's page stays blank.
TEST_F(FolderFirmy, StronaPit5JedynegoWlascicielaZJegoNipIRegon) {
  struct Wynik {
    int strona = -1;
    std::string nip, regon;
  };
  // The result is captured by reference because it is filled in later, while the form is open. The
  // variable passed in must therefore live until the command has finished, which is why both are
  // declared outside the table handler.
  auto wlasciciel = [this](const char* nazwisko, const char* nip, bool klawiatura, Wynik& w) {
    driver.onForm<TSzefWlascicielPodatnik_Edycja>(
        [=, &w](TSzefWlascicielPodatnik_Edycja& f) {
          // The owner's own numbers are typed first, since the PIT-5 page takes its offer from
          // them and they have to be there when it opens. The two ways of opening it, key and tab,
          // must both lead to page 1.
          wpisz(*f.eNazwisko, nazwisko);
          wpisz(*f.eNip, nip);
          wpisz(*f.eRegon, "123456785");
          if (klawiatura)
            ui::pressKey(*f.pages(), Qt::Key_Tab, Qt::ControlModifier);
          else
            f.pages()->setCurrentWidget(f.stronaPit5);  // the tab clicked
          w.strona = f.pages()->currentIndex();
          w.nip = ui::ss(f.eNipDzialalnosci[0]->text());
          w.regon = ui::ss(f.eRegonDzialalnosci[0]->text());
          ui::press(*f.KlawZatwierdz);
        },
        1);
  };
  Wynik pierwszy, drugi;
  driver.onForm<TSzefWlascicielPodatnik_Tabela>([&](TSzefWlascicielPodatnik_Tabela& g) {
    wlasciciel("Kowalski", "526-000-12-46", true, pierwszy);
    pressCommand(g, "KlawNowy");
    wlasciciel("Nowak", "123-456-32-18", false, drugi);
    pressCommand(g, "KlawNowy");
    pressCommand(g, "KlawExit");
  });
  MWlascicielClick();
  EXPECT_TRUE(driver.failures().empty()) << driver.failures().front();
  EXPECT_EQ(pierwszy.strona, 1);
  EXPECT_EQ(pierwszy.nip, "526-000-12-46");
  EXPECT_EQ(pierwszy.regon, "123456785");
  EXPECT_EQ(drugi.strona, 1);
  EXPECT_EQ(drugi.nip, "");
  EXPECT_EQ(drugi.regon, "");
  EXPECT_EQ(wiersze(BazyKsiega->bPodatnik, {"P_NAZWIS", "DK1_NIP"}),
            (std::vector<std::string>{"Kowalski|526-000-12-46", "Nowak|"}));
}

// A partnership of two: the first partner's page offers his own NIP and REGON while he looks
// like the only owner, and takes them back when his share is typed as a partner's (mode "P");
// the partnership's NIP, REGON and name typed there are offered on the second partner's page.
TEST_F(FolderFirmy, StronaPit5WspolnikaZDanymiSpolki) {
  struct Strona {
    std::string nipPrzedUdzialem, nip, regon, nazwa;
  };
  auto wspolnik = [this](const char* nazwisko, const char* nip, const char* regon, bool pierwszy,
                         Strona& s) {
    driver.onForm<TSzefWlascicielPodatnik_Edycja>(
        [=, &s](TSzefWlascicielPodatnik_Edycja& f) {
          db::Table& p = BazyKsiega->bPodatnik;
          wpisz(*f.eNazwisko, nazwisko);
          wpisz(*f.eNip, nip);
          wpisz(*f.eRegon, regon);
          ui::pressKey(*f.pages(), Qt::Key_Tab, Qt::ControlModifier);
          // Taken before the share mode is chosen, this value shows the first offer of the page.
          // For the first partner it is his own NIP; for the second it is already the
          // partnership's, because the first one's row has been saved by then.
          s.nipPrzedUdzialem = ui::ss(f.eNipDzialalnosci[0]->text());
          // The share as the mouse picks its mode: "P", January 60 % (or 40 %).
          emit f.lTrybUdzialu[0]->activated(1);
          wpisz(*f.eStyczen[0], pierwszy ? "60" : "40");
          f.eStyczenExit(0);
          if (pierwszy) {
            EXPECT_EQ(ui::ss(f.eNipDzialalnosci[0]->text()), "");
            EXPECT_EQ(ui::ss(f.eRegonDzialalnosci[0]->text()), "");
            wpisz(*f.eNipDzialalnosci[0], "123-456-32-18");
            // This REGON is correct and differs from both partners' own. Eight ones with the
            // weights 8, 9, 2, 3, 4, 5, 6, 7 give 44, which divides by 11 without remainder, so
            // the last digit is 0.
            wpisz(*f.eRegonDzialalnosci[0], "111111110");
            p.fieldByName("DK1_NAZWA").setAsString("Piekarnia Kowalski i Nowak s.c.");
          }
          s.nip = ui::ss(f.eNipDzialalnosci[0]->text());
          s.regon = ui::ss(f.eRegonDzialalnosci[0]->text());
          s.nazwa = core::trim(p.fieldByName("DK1_NAZWA").asString());
          ui::press(*f.KlawZatwierdz);
        },
        1);
  };
  Strona pierwsza, druga;
  driver.onForm<TSzefWlascicielPodatnik_Tabela>([&](TSzefWlascicielPodatnik_Tabela& g) {
    wspolnik("Kowalski", "526-000-12-46", "123456785", true, pierwsza);
    pressCommand(g, "KlawNowy");
    wspolnik("Nowak", "111-111-11-11", "123456785", false, druga);
    pressCommand(g, "KlawNowy");
    pressCommand(g, "KlawExit");
  });
  MWlascicielClick();
  EXPECT_TRUE(driver.failures().empty()) << driver.failures().front();
  EXPECT_EQ(pierwsza.nipPrzedUdzialem, "526-000-12-46");
  EXPECT_EQ(druga.nipPrzedUdzialem, "123-456-32-18");
  EXPECT_EQ(druga.nip, "123-456-32-18");
  // Both partners typed 123456785 as their own REGON, so this value can have come from nowhere but
  // the partnership data entered on the first partner's page.
  EXPECT_EQ(druga.regon, "111111110");
  EXPECT_EQ(druga.nazwa, "Piekarnia Kowalski i Nowak s.c.");
  EXPECT_EQ(wiersze(BazyKsiega->bPodatnik, {"P_NAZWIS", "DK1_NIP", "DK1_REGON"}),
            (std::vector<std::string>{"Kowalski|123-456-32-18|111111110",
                                      "Nowak|123-456-32-18|111111110"}));
}

// --- Income-tax scale ---

TEST_F(FolderFirmy, SkalaPowtarzaRokIOdmawiaDrugiegoTakiegoRoku) {
  driver.onForm<TPodatekDochodowy_Tabela>([&](TPodatekDochodowy_Tabela& g) {
    db::DataSet& t = g.dataSet();
    EXPECT_EQ(t.fieldByName("ROK").asString(), "2016") << "activation goes to the last row";
    // The question is for 2016 first and for 2017 next, because the year added by the first round
    // is the last row by the second. The table then ends with 2017 and 2018.
    for (const char* rok : {"2016", "2017"}) {
      driver.onMessage(std::string("Czy dopisać do tabeli informacje o nowym roku podatkowym na "
                                   "podstawie danych z ") +
                           rok + " roku ?",
                       ui::mrYes, 1);
      pressCommand(g, "KlawPowtorz");
    }
    t.first();
    driver.onMessage("Czy usunąć wskazany rok podatkowy ?", ui::mrYes, 1);
    pressCommand(g, "KlawUsun");  // 2012 goes
    t.first();
    t.edit();
    // With 2012 gone the first row is 2013, and it is renamed to 2019. That puts the year due to
    // be added next into the table, but away from its end, so the refusal has to come from a look
    // through the rows, not from the last one.
    t.fieldByName("ROK").setAsString("2019");
    t.post();
    // A fragment of the question is enough for the driver to recognise it. The question names 2018
    // though the cursor is on 2019: the copy is made from the last row of the table, not from the
    // current or the highest year.
    driver.onMessage("na podstawie danych z 2018 roku ?", ui::mrYes, 1);
    driver.onMessage("Rok podatkowy 2019 jest już w tabeli!", ui::mrOk, 1);
    pressCommand(g, "KlawPowtorz");
    driver.onMessage("na podstawie danych z 2018 roku ?", ui::mrNo, 1);
    pressCommand(g, "KlawPowtorz");
    pressCommand(g, "KlawExit");
  });
  MTabelaStawekPodatkowychClick();
  const auto lata = wiersze(BazyKsiega->bDochodowy, {"ROK"});
  EXPECT_EQ(lata, (std::vector<std::string>{"2019", "2014", "2015", "2016", "2017", "2018"}));
}

// The copy's question says that the year's limits travel with it and must be checked; "Nie"
// copies nothing.
TEST_F(FolderFirmy, PowtorzenieRokuSkaliPrzypominaOLimitach) {
  std::vector<std::string> pytania;
  driver.onForm<TPodatekDochodowy_Tabela>([&](TPodatekDochodowy_Tabela& g) {
    driver.onMessage("Czy dopisać do tabeli", ui::mrNo, 1);
    pressCommand(g, "KlawPowtorz");
    pytania = driver.messageTexts();
    pressCommand(g, "KlawExit");
  });
  MTabelaStawekPodatkowychClick();
  EXPECT_EQ(pytania, std::vector<std::string>{
                         "Czy dopisać do tabeli informacje o nowym roku podatkowym na podstawie "
                         "danych z 2016 roku ?\n\nNowy rok otrzyma stawki, progi, kwoty i limity "
                         "z 2016 roku (także roczne ograniczenie podstawy składek na "
                         "ubezpieczenia emerytalne i rentowe).\nPo dopisaniu sprawdź je i popraw "
                         "według przepisów nowego roku."});
  EXPECT_EQ(wiersze(BazyKsiega->bDochodowy, {"ROK"}).back(), "2016");
}

TEST_F(FolderFirmy, NowyRokSkaliWpisanyIOdczytanyPrzezPodatekWgSkali) {
  db::Table& t = BazyKsiega->bDochodowy;
  // An empty table leaves the form no earlier year to start from, so the suggested 2015 has to
  // come from the open period. It also makes sure that the tax routine below can read just the
  // scale typed here.
  t.open();
  t.emptyTable();
  t.close();
  driver.onForm<TPodatekDochodowy_Tabela>([&](TPodatekDochodowy_Tabela& g) {
    driver.onForm<TPodatekDochodowy_Edycja>(
        [](TPodatekDochodowy_Edycja& f) {
          EXPECT_EQ(f.eRok->text(), "2015") << "open period March 2014";
          EXPECT_EQ(f.focusWidget(), f.eRok);
          for (const char* zly : {"1999", "2031", "12"}) {
            wpisz(*f.eRok, zly);
            f.eRokExit();
            EXPECT_EQ(f.focusWidget(), f.eRok) << zly;
          }
          wpisz(*f.eRok, "2014");
          const std::pair<const char*, const char*> wartosci[] = {{"STOPA1", "18"},
                                                                  {"PODSTAWA1", "85528"},
                                                                  {"STOPA2", "32"},
                                                                  {"PODSTAWA0", "556,02"},
                                                                  {"PODLINIOWY", "19"}};
          // The boxes are found by the table field they are linked to, so the names listed above
          // must match the field names exactly. A name that matches no box types nothing, and the
          // error would show later as a wrong tax.
          for (auto [pole, wartosc] : wartosci) {
            for (auto* e : f.findChildren<ui::DBEdit*>())
              if (e->link().fieldName() == pole) wpisz(*e, wartosc);
          }
          ui::press(*f.KlawZatwierdz);
        },
        1);
    pressCommand(g, "KlawNowy");
    EXPECT_NE(g.lSkala->text().indexOf("85 528,00"), -1) << g.lSkala->text().toStdString();
    pressCommand(g, "KlawExit");
  });
  MTabelaStawekPodatkowychClick();
  // The expected tax on 100 000: 18% of 85 528 is 15 395,04, less 556,02 gives 14 839,02; 32% of
  // the remaining 14 472 is 4 631,04; together 19 470,06. The 19% rate plays no part in it.
  const core::Currency podatek =
      podatekWgSkali("2014", "O", core::Currency::fromUnits(100000), folder);
  EXPECT_EQ(zaokraglijDoGroszy(podatek), core::Currency::parse("19470,06"));
}

TEST_F(FolderFirmy, SkalaDwuprogowaOdRoku2009) {
  db::Table& t = BazyKsiega->bDochodowy;
  t.open();
  t.first();
  t.edit();
  // The first year of the table is turned into 2008 to get a scale from before the change in 2009.
  // The year 2013 serves as the later one, for which the third threshold has to be greyed out.
  t.fieldByName("ROK").setAsString("2008");
  t.post();
  t.close();
  driver.onForm<TPodatekDochodowy_Tabela>([&](TPodatekDochodowy_Tabela& g) {
    for (const char* rok : {"2008", "2013"}) {
      db::DataSet& d = g.dataSet();
      for (d.first(); d.fieldByName("ROK").asString() != rok; d.next()) {
      }
      driver.onForm<TPodatekDochodowy_Edycja>(
          [rok](TPodatekDochodowy_Edycja& f) {
            EXPECT_EQ(f.trzeciProgWyszarzony(), std::string(rok) == "2013") << rok;
            EXPECT_EQ(f.focusWidget(), f.eRok) << "an edited year opens in its first box";
            ui::press(*f.KlawRezygnuj);
          },
          1);
      pressCommand(g, "KlawPopraw");
    }
    pressCommand(g, "KlawExit");
  });
  MTabelaStawekPodatkowychClick();
}

// --- Commands ---

TEST_F(FolderFirmy, PoleceniaBezFirmyNicNieRobia) {
  stan.czyFirmaOtwarta = false;
  mBazaBankowClick();
  mUrzadSkarbowyClick();
  MWlascicielClick();
  MTabelaStawekPodatkowychClick();
  EXPECT_TRUE(driver.formsShown().empty());
  EXPECT_FALSE(BazyKsiega->bBazaBank.active());
}

TEST_F(FolderFirmy, BrakKodowKrajowToKomunikatOUrzedach) {
  // The owners' command needs the table of country codes, so removing that one file has to stop it
  // before a form appears. The last two checks require that neither the owners' nor the offices'
  // table is left open after the failure.
  std::filesystem::remove(folder + "kodSwiat.dbf");
  // A file that is gone is named as missing, not as one to try again.
  driver.onMessage(
      "Brak pliku  kodSwiat.dbf  w folderze danych.\nOdtwórz go z kopii bezpieczeństwa.", ui::mrOk,
      1);
  MWlascicielClick();
  EXPECT_TRUE(driver.formsShown().empty());
  EXPECT_FALSE(BazyKsiega->bPodatnik.active());
  EXPECT_FALSE(BazyKsiega->bUrzad.active());
}

}  // namespace

namespace {

TEST_F(FolderFirmy, PozycjeMenuKartotekWlaczone) {
  // The work area is fixed so that the main window does not depend on the screen of the machine
  // running the tests. The setting outlives this test, so it is cleared at the end.
  ui::setWorkArea(QRect(0, 0, 1280, 1024));
  TMKsiega okno;
  const std::vector<TMKsiega::Sciezka> nasze = {{"MTabela", "Tabela  kont  bankowych"},
                                                {"MTabela", "Tabela  urzędów  skarbowych"},
                                                {"MTabela", "Informacje  o właścicielach firmy"},
                                                {"MTabela", "Tabela  stawek podatku dochodowego"}};
  // Before the commands are connected the four items must be disabled. Without this check, items
  // that are enabled from the start would pass the test even if connecting them had no effect.
  for (const auto& s : nasze) EXPECT_FALSE(okno.pozycja(s)->isEnabled()) << s.back();
  podlaczPoleceniaKartotekFirmy(okno);
  okno.ustawUprawnieniaOperatora(std::string(21, 'T'));
  for (const auto& s : nasze) EXPECT_TRUE(okno.pozycja(s)->isEnabled()) << s.back();
  ui::clearWorkArea();
}

}  // namespace

}  // namespace kartoteki_formularze_test
