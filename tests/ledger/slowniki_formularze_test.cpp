// Typical entries, document kinds, analysis registers and internal vouchers through the forms
// test driver.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "kartoteki_pomoc.h"
#include "ledger/kD_Doku.h"
#include "ledger/kR_Rejs.h"
#include "ledger/kW_Wewn.h"
#include "ledger/kZ_eZdar.h"
#include "ledger/kZ_gZdar.h"
#include "ledger/kZ_sZdar.h"
#include "ledger/polecenia_kartotek.h"
#include "platform/forms/db_controls.h"
#include "platform/forms/db_grid.h"
#include "platform/forms/grid_form.h"
#include "platform/forms/qt_text.h"

namespace kartoteki_test {
namespace {

using Slowniki = FirmaTestowa;

// Chooses radio item `i` as a click does.
void wybierz(ui::DBRadioGroup& grupa, int i) {
  ui::press(*grupa.item(i));
}

// Nothing below runs until MZdarzeniaClick: it shows the table form, whose handler presses F4, and
// that key opens the edit form. The handlers and the expected message must therefore be registered
// before the command.
TEST_F(Slowniki, ZdarzenieNoweOdrzuconePotemPrzyjete) {
  // The one refusal comes from the first approval, with position Z1 under register S. The count of
  // one message checked at the end shows that the second approval, with P2, passed silently.
  driver.onMessage("Błędnie zdefiniowane warunki wyświetlania okna!  Sprawdź ...", ui::mrOk);
  driver.onForm<TEdycja_ZdarzenGospodarczych>([](TEdycja_ZdarzenGospodarczych& f) {
    // Mode 6 is a new entry; the picker test below sees 7 for a change of an existing one.
    EXPECT_EQ(f.trybEdycji, 6);
    // The document type and the ledger position start disabled, and each waits for its own radio
    // group: choosing S enables the first, choosing K the second.
    EXPECT_FALSE(f.LookupTypFaktury->isEnabled());
    EXPECT_FALSE(f.RadioPozycjaKP->isEnabled());
    ui::typeText(*f.EditZdarzenie, "Sprzedaż usług");
    wybierz(*f.RadioRejestrSZ, 0);  // S
    EXPECT_TRUE(f.LookupTypFaktury->isEnabled());
    EXPECT_FALSE(f.LookupTypOpisVat->isEnabled());
    wybierz(*f.RadioRejestrKP, 0);  // K
    EXPECT_TRUE(f.RadioPozycjaKP->isEnabled());
    wybierz(*f.RadioPozycjaKP, 2);  // Z1: refused for a sale
    ui::press(*f.KlawZatwierdz);
    // A refused approval leaves the form open with the focus back on the name, so the same handler
    // can correct the position and approve again.
    EXPECT_TRUE(f.focusWidget() == f.EditZdarzenie);
    wybierz(*f.RadioPozycjaKP, 1);  // P2
    ui::press(*f.KlawZatwierdz);
  });
  driver.onForm<TTabela_ZdarzenGospodarczych>([](TTabela_ZdarzenGospodarczych& f) {
    ui::pressKey(*f.DBGrid1, Qt::Key_F4);
    f.closeForm();
  });
  MZdarzeniaClick();
  EXPECT_EQ(driver.messageTexts().size(), 1u);
  EXPECT_EQ(kolumna("ZDARZEN.dBF", "ZDARZENIE"), (std::vector<std::string>{"Sprzedaż usług"}));
  EXPECT_EQ(kolumna("ZDARZEN.dBF", "POZYCJA_KP"), (std::vector<std::string>{"P2"}));
  // The handler never touches the controls behind REJESTR_TN and VAT_KOSZTY, so "A" and "2" are
  // what the form itself stores for an untouched new entry.
  EXPECT_EQ(kolumna("ZDARZEN.dBF", "REJESTR_TN"), (std::vector<std::string>{"A"}));
  EXPECT_EQ(kolumna("ZDARZEN.dBF", "VAT_KOSZTY"), (std::vector<std::string>{"2"}));
  // The command closes the tables it worked with, the dictionary of document kinds included.
  EXPECT_FALSE(BazyKsiega->bDokument.active());
  EXPECT_FALSE(BazyKsiega->bZdarzenia.active());
}

// A typical entry holds 30 characters, as the documents do: typing past them says so under
// the box, and the 30 characters typed are stored.
TEST_F(Slowniki, ZdarzenieDluzszeNizPoleMowiOTym) {
  std::string znak;
  driver.onForm<TEdycja_ZdarzenGospodarczych>([&](TEdycja_ZdarzenGospodarczych& f) {
    // The text has 36 characters and the thirtieth is the "p" of "papieru", so "apieru" is lost.
    // The limit counts characters and not bytes: "ł" and "ó" take one place each.
    ui::typeText(*f.EditZdarzenie, "Zakup materiałów biurowych i papieru");
    // The text is copied out because the form is gone when it is compared. Without a sign znak
    // stays empty and the comparison fails.
    if (QLabel* l = f.EditZdarzenie->tooLongSign()) znak = ui::ss(l->text());
    // With "_" in both groups no ledger position has to be chosen, and the entry is approved
    // without a message.
    wybierz(*f.RadioRejestrSZ, 2);  // _
    wybierz(*f.RadioRejestrKP, 2);  // _
    ui::press(*f.KlawZatwierdz);
  });
  driver.onForm<TTabela_ZdarzenGospodarczych>([](TTabela_ZdarzenGospodarczych& f) {
    ui::pressKey(*f.DBGrid1, Qt::Key_F4);
    f.closeForm();
  });
  MZdarzeniaClick();
  EXPECT_TRUE(driver.messageTexts().empty());
  EXPECT_EQ(znak,
            "Pole  \"Zdarzenie\"  mieści najwyżej 30 znaków: dalszy tekst nie zostanie "
            "zapamiętany.");
  EXPECT_EQ(kolumna("ZDARZEN.dBF", "ZDARZENIE"),
            (std::vector<std::string>{"Zakup materiałów biurowych i p"}));
}

TEST_F(Slowniki, ZdarzeniePoprawaIUsuwanieZPickera) {
  db::Table& z = BazyKsiega->bZdarzenia;
  z.open();
  for (auto [opis, sz] : {std::pair{"Zakup paliwa", "Z"}, {"Sprzedaż eksportowa", "A"}}) {
    z.append();
    z.fieldByName("ZDARZENIE").setAsString(opis);
    z.fieldByName("REJESTR_SZ").setAsString(sz);
    z.fieldByName("REJESTR_KP").setAsString("_");
    z.post();
  }
  // Starts as false so that the check after the picker also fails when F5 never opens the edit
  // form.
  bool opisVatWylaczony = false;
  driver.onForm<TEdycja_ZdarzenGospodarczych>([&](TEdycja_ZdarzenGospodarczych& f) {
    EXPECT_EQ(f.trybEdycji, 7);
    opisVatWylaczony = !f.LookupTypOpisVat->isEnabled();
    // The rows made above do not set REJESTR_TN; one press of the box makes the form store "N",
    // where the untouched new entry of the first test got "A".
    ui::press(*f.CheckRejestrTN);
    ui::press(*f.KlawZatwierdz);
  });
  TSzukaj_ZdarzenGospodarczych picker;
  // The form registers itself in the global pointer when constructed.
  EXPECT_EQ(Szukaj_ZdarzenGospodarczych, &picker);
  driver.onForm<TSzukaj_ZdarzenGospodarczych>([](TSzukaj_ZdarzenGospodarczych& f) {
    // Lower-case "sprz" has to find "Sprzedaż eksportowa". F5 then edits that row on top of the
    // picker, and Return approves the picker once the edit form is closed.
    ui::typeText(*f.Edit1, "sprz");
    ui::pressKey(*f.DBGrid1, Qt::Key_F5);
    ui::pressKey(*f.DBGrid1, Qt::Key_Return);
  });
  EXPECT_EQ(picker.showModal(), ui::mrOk);
  EXPECT_TRUE(opisVatWylaczony);
  // The picker hands its choice back as the current row of bZdarzenia, so the row is read straight
  // from the table.
  EXPECT_EQ(z.fieldByName("ZDARZENIE").asString(), "Sprzedaż eksportowa");
  EXPECT_EQ(z.fieldByName("REJESTR_TN").asString(), "N");
  // The dictionaries the picker opened for the edit form are closed again.
  EXPECT_FALSE(BazyKsiega->bRejestr.active());

  driver.onMessage("Czy usunąć zdarzenie \"Sprzedaż eksportowa\" ?", ui::mrYes);
  driver.onForm<TTabela_ZdarzenGospodarczych>([](TTabela_ZdarzenGospodarczych& f) {
    // "eksport" stands in the middle of the name, so the search must match inside the text. The
    // deletion acts on the row found, which the question confirms by quoting its name.
    f.wzor->searchBox()->setText("eksport");
    f.wzor->search(true);
    f.wzor->runCommand("KlawUsun");
    f.closeForm();
  });
  z.close();
  MZdarzeniaClick();
  EXPECT_EQ(kolumna("ZDARZEN.dBF", "ZDARZENIE"), (std::vector<std::string>{"Zakup paliwa"}));
}

TEST_F(Slowniki, PickerZdarzenPustyNieZatwierdza) {
  BazyKsiega->bZdarzenia.open();
  TSzukaj_ZdarzenGospodarczych picker;
  driver.onForm<TSzukaj_ZdarzenGospodarczych>([](TSzukaj_ZdarzenGospodarczych& f) {
    ui::press(*f.KlawZatwierdz);
    // Approving with no row to choose must leave the picker open; only Escape then ends it, with
    // mrCancel.
    EXPECT_FALSE(f.isHidden());
    ui::pressKey(*f.DBGrid1, Qt::Key_Escape);
  });
  EXPECT_EQ(picker.showModal(), ui::mrCancel);
}

TEST_F(Slowniki, TypyDokumentowDodanieZmianaUsuniecie) {
  // This answer serves two refusals, the existing "F" and the empty symbol. With the deletion
  // question they make the three messages counted at the end.
  driver.onMessage("Unikalny symbol dokumentu jest nieprawidłowy! Powtórz ...", ui::mrOk);
  driver.onMessage("Czy usunąć z tabeli pozycję:  \"Q\" ?", ui::mrYes);
  // The two handlers for the same form are used in turn: this one for KlawNowy, the next for
  // KlawPopraw.
  driver.onForm<TTypyDokumentow_Edycja>(
      [](TTypyDokumentow_Edycja& f) {
        ui::typeText(*f.EditSymbol, "f");  // upper-cased: "F" exists
        EXPECT_EQ(ui::ss(f.EditSymbol->text()), "F");
        ui::press(*f.KlawZatwierdz);
        EXPECT_TRUE(f.focusWidget() == f.EditSymbol);
        f.EditSymbol->clear();
        ui::press(*f.KlawZatwierdz);
        ui::typeText(*f.EditSymbol, "q");
        ui::typeText(*f.EditPola[0], "NOTA KSIĘGOWA");
        ui::press(*f.KlawZatwierdz);
      },
      1);
  driver.onForm<TTypyDokumentow_Edycja>(
      [](TTypyDokumentow_Edycja& f) {
        // The symbol is the key of the row, so a change hides its box and only the description can
        // be edited.
        EXPECT_TRUE(f.EditSymbol->isHidden());
        EXPECT_EQ(ui::ss(f.EditPola[0]->text()), "NOTA KSIĘGOWA");
        f.EditPola[0]->setText("NOTA");
        ui::press(*f.KlawZatwierdz);
      },
      1);
  driver.onForm<TTypyDokumentow_Tabela>([](TTypyDokumentow_Tabela& f) {
    db::Table& d = BazyKsiega->bDokument;
    f.wzor->runCommand("KlawNowy");
    // KlawPopraw and KlawUsun act on the current row, so the test goes to "Q" before each of them.
    d.locate("TYPFAKTURY", {db::Value(std::string("Q"))});
    f.wzor->runCommand("KlawPopraw");
    d.locate("TYPFAKTURY", {db::Value(std::string("Q"))});
    EXPECT_EQ(d.fieldByName("OPIS_TYPU").asString(), "NOTA");
    f.wzor->runCommand("KlawUsun");
    // Past the last row the forward buttons move nothing; so do the backward ones at the top.
    ui::press(*f.wzor->navigationButton(ui::Navigation::Last));
    const int ostatni = d.recNo();
    ui::press(*f.wzor->navigationButton(ui::Navigation::PageForward));
    ui::press(*f.wzor->navigationButton(ui::Navigation::Next));
    EXPECT_EQ(d.recNo(), ostatni);
    ui::press(*f.wzor->navigationButton(ui::Navigation::First));
    ui::press(*f.wzor->navigationButton(ui::Navigation::PageBack));
    EXPECT_EQ(d.recNo(), 1);
    ui::press(*f.wzor->navigationButton(ui::Navigation::PageForward));
    EXPECT_EQ(d.recNo(), 1 + 15);  // 16 seeded kinds: a page of 19 stops at the last
    ui::pressKey(*f.DBGrid1, Qt::Key_Escape);
  });
  mTypyDokumentowClick();
  const auto symbole = kolumna("DOKUMENT.dBF", "TYPFAKTURY");
  // The 16 seeded kinds remain: "Q" was added and removed again.
  EXPECT_EQ(symbole.size(), 16u);
  EXPECT_EQ(std::count(symbole.begin(), symbole.end(), "Q"), 0);
  EXPECT_EQ(driver.messageTexts().size(), 3u);
}

TEST_F(Slowniki, RejestrySymbolPowtorzonyZOdstepem) {
  db::Table& r = BazyKsiega->bRejestr;
  r.open();
  r.append();
  r.fieldByName("TYPREJESTR").setAsString("AB");
  r.post();
  r.close();
  // The typed " ab" becomes " AB" and is refused as a repeat of "AB": the leading space does not
  // make a symbol different.
  driver.onMessage("Unikalny symbol  \" AB\"  jest nieprawidłowy lub powtórzony!  Sprawdź ...",
                   ui::mrOk);
  driver.onForm<TRejestryDoAnalizy_Edycja>([](TRejestryDoAnalizy_Edycja& f) {
    ui::typeText(*f.EditSymbol, " ab");
    ui::press(*f.KlawZatwierdz);
    // A leading space alone is no reason for refusal: " ABC" repeats nothing, and it is stored
    // with its space.
    f.EditSymbol->setText(" ABC");
    ui::typeText(*f.EditPola[0], "Sklep");
    ui::press(*f.KlawZatwierdz);
  });
  driver.onForm<TRejestryDoAnalizy_Tabela>([](TRejestryDoAnalizy_Tabela& f) {
    ui::press(*f.findChild<QPushButton*>("KlawNowy"));
    f.closeForm();
  });
  mTabelaDoAnalizyClick();
  EXPECT_EQ(kolumna("REJESTR.dBF", "TYPREJESTR"), (std::vector<std::string>{"AB", " ABC"}));
  // The row appended directly keeps an empty REJESTR_SZ, while the form writes "_" although the
  // handler chose nothing.
  EXPECT_EQ(kolumna("REJESTR.dBF", "REJESTR_SZ"), (std::vector<std::string>{"", "_"}));
}

TEST_F(Slowniki, DowodWewnetrznyWzorIDowod) {
  driver.onForm<TDowodWewnetrzny_Edycja>([](TDowodWewnetrzny_Edycja& f) {
    ui::typeText(*f.EditSymbol, "kw");
    ui::typeText(*f.EditPola[0], "Zakup od osoby prywatnej");
    ui::typeText(*f.EditPola[1], "bez rachunku");
    ui::press(*f.KlawZatwierdz);
  });
  driver.onForm<TDowodWewnetrzny_Tabela>([](TDowodWewnetrzny_Tabela& f) {
    f.wzor->runCommand("KlawNowy");
    f.closeForm();
  });
  mWewnetrzneClick();
  EXPECT_EQ(kolumna("WEWDOWOD.dBF", "TYP_DOWODU"), (std::vector<std::string>{"KW"}));

  db::Table& m = BazyKsiega->bMiesiac;
  m.open();
  // The voucher is made from the current row of the month, so this document stays current until
  // the print command. Its amount is the sum of both revenues, 1000 + 200 = 1200.
  m.append();
  m.fieldByName("NR_FAKTURY").setAsString("DW 1/03");
  m.fieldByName("KSIEGOWANO").setAsDate(core::Date::fromYmd(2012, 3, 15));
  m.fieldByName("PRZYCHOD1").setAsCurrency(core::Currency::fromUnits(1000));
  m.fieldByName("PRZYCHOD2").setAsCurrency(core::Currency::fromUnits(200));
  m.post();
  // Filled inside the handler, since the voucher form no longer exists when the values are
  // compared.
  WydrukDowoduWewnetrznego pokazany;
  driver.onForm<TDowodWewnetrzny_Szukaj>([](TDowodWewnetrzny_Szukaj& f) {
    ui::typeText(*f.Edit1, "zak");
    ui::pressKey(*f.DBGrid1, Qt::Key_Return);
  });
  driver.onForm<TDowodWewnetrzny_Dowod>([&](TDowodWewnetrzny_Dowod& f) {
    f.EditLinia[1]->setText("zmieniona");
    pokazany = f.dowod();
    ui::press(*f.KlawWyjscie);
  });
  // Shows the two forms one after the other: the picker of templates, then the voucher filled from
  // the chosen template and the document.
  drukujDowodWewnetrzny();
  EXPECT_EQ(pokazany.numer, "DW 1/03");
  EXPECT_EQ(pokazany.data, "15-03-2012");
  EXPECT_EQ(pokazany.linie[0], "Zakup od osoby prywatnej");
  EXPECT_EQ(pokazany.linie[1], "zmieniona");
  EXPECT_EQ(pokazany.kwota, "1 200,00 zł");
  // The amount in words ends with a space, which belongs to the expected text.
  EXPECT_EQ(pokazany.slownie, "jeden tysiąc dwieście złotych ");
  // Lines changed on the voucher never reach the template.
  EXPECT_EQ(kolumna("WEWDOWOD.dBF", "LINIA_0002"), (std::vector<std::string>{"bez rachunku"}));
  EXPECT_FALSE(BazyKsiega->bWewDowod.active());
}

TEST_F(Slowniki, PickerWzorowPustyNieZatwierdza) {
  BazyKsiega->bWewDowod.open();
  TDowodWewnetrzny_Szukaj picker;
  driver.onForm<TDowodWewnetrzny_Szukaj>([](TDowodWewnetrzny_Szukaj& f) {
    ui::press(*f.KlawZatwierdz);
    // The refused approval left the picker open, so the cancel button can still be pressed and
    // decides the result.
    ui::press(*f.KlawRezygnuj);
  });
  EXPECT_EQ(picker.showModal(), ui::mrCancel);
}

}  // namespace
}  // namespace kartoteki_test
