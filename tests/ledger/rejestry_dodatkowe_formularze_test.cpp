// The additional registers' forms at work: the menu items open their forms and close their
// tables, the margin register settles and unsettles a goods item, the goods editor refuses a
// repeated symbol, the PCC editor computes the tax from the rate, the editors' text boxes tell
// when typing runs past their width.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <filesystem>
#include <functional>
#include <memory>

#include "app/aMKsiega.h"
#include "app/hasla.h"
#include "app/polecenia_powloki.h"
#include "app/xD_sData.h"
#include "data/GBazy.h"
#include "data/GBazyRej.h"
#include "data/stan.h"
#include "firma_przykladowa.h"
#include "ledger/eK_eMKas.h"
#include "ledger/eK_gMKas.h"
#include "ledger/eP_iRycz.h"
#include "ledger/kJ_Diety.h"
#include "ledger/polecenia_rejestrow_dodatkowych.h"
#include "ledger/rM_Rejestr.h"
#include "ledger/rM_Towar.h"
#include "ledger/rP_Pcc.h"
#include "platform/forms/db_controls.h"
#include "platform/forms/gtest_driver.h"
#include "platform/forms/test_driver.h"

namespace rejestry_dodatkowe_formularze_test {

namespace {

// Takes amounts with a decimal comma. Comparing the parsed values keeps the checks independent of
// how an amount is written, so "487,8" and "487,80" are the same.
core::Currency zl(const char* t) {
  return core::Currency::parse(t);
}

// Runs eight menu items through the real main window and answers each form with Cancel, so what is
// tested is the opening of the right form and the clean-up after it.
TEST(MenuRejestrowDodatkowych, PozycjeOtwierajaFormularzeIZamykajaTabele) {
  ustawLiczbeIteracjiHasla(2);
  // Declared before the driver and the window, so it is destroyed after both and the company
  // outlives whatever still uses it.
  probki::FirmaPrzykladowa firma("rejestry-menu");
  ui::GTestDriver driver;
  TMKsiega okno;
  podlaczPoleceniaPowloki(okno);
  podlaczPoleceniaRejestrowDodatkowych(okno);
  // setText does not move the focus, so the exit handlers are called by hand. They run in the
  // order of the boxes, and each has to accept its entry before the company counts as open.
  okno.Edit1->setText("16");
  ASSERT_TRUE(okno.Edit1Exit());
  okno.Edit2->setText("");
  ASSERT_TRUE(okno.Edit2Exit());
  ASSERT_TRUE(MKsiega().czyFirmaOtwarta);
  // The working period the period choice would set.
  MKsiega().okresRoboczy = core::Period::month(2012, 3);
  const std::string marza = "Rejestr Vat marża dla towarów handlowych";
  // A path lists the submenus from the top down and ends with the item. The captions are matched
  // as written, so the double spaces in "Rejestracja  i  rozliczenie" and the blank after
  // "krajowych" belong to the text.
  const TMKsiega::Sciezka pozycje[] = {
      {"MRejestracja", "Rejestracja dokumentów do rozliczenia metodą kasową"},
      {"MRejestracja", "Rejestr podatku od czynności cywilnoprawnych"},
      {"MRejestracja", marza, "Rejestracja  i  rozliczenie towarów wg marży"},
      {"MRejestracja", marza, "Tabela towarów handlowych do rozliczenia marżą"},
      {"MRejestracja", marza, "Przeglądanie, przeniesienie i wydruk zakupów"},
      {"MRejestracja", marza, "Przeglądanie, przeniesienie i wydruk sprzedaży"},
      {"MRejestracja", "Informacja o przychodzie zryczałtowanym"},
      {"MTabela", "Tabela z wysokością diety w podróżach krajowych "}};
  // The paths are checked before any item is run, because the loop below dereferences the found
  // item and a caption that no longer matches would give a null pointer there.
  for (const auto& p : pozycje) ASSERT_NE(okno.pozycja(p), nullptr) << p.back();
  // Seven answers are enough for eight items: the purchases and the sales both begin with
  // TSzukaj_ZakresDaty, so that answer is used twice.
  driver.onForm<TMetodaKasowa_Tabela>(ui::mrCancel);
  driver.onForm<TPodatekCC_Tabela>(ui::mrCancel);
  driver.onForm<TMarza_Towary_Szukaj>(ui::mrCancel);
  driver.onForm<TMarza_Towary_Tabela>(ui::mrCancel);
  driver.onForm<TSzukaj_ZakresDaty>(ui::mrCancel);
  driver.onForm<TZryczaltowanyPrzychod_Informacja>(ui::mrCancel);
  driver.onForm<TDietyKrajowe_Tabela>(ui::mrCancel);
  for (const auto& p : pozycje) {
    EXPECT_TRUE(okno.pozycja(p)->isEnabled()) << p.back();
    okno.wykonaj(p);
  }
  // The forms appear in the order of `pozycje`. Cancelling the date range ends the command, so no
  // browse form follows either of the two TSzukaj_ZakresDaty entries.
  EXPECT_EQ(
      driver.formsShown(),
      (std::vector<std::string>{"TMetodaKasowa_Tabela", "TPodatekCC_Tabela", "TMarza_Towary_Szukaj",
                                "TMarza_Towary_Tabela", "TSzukaj_ZakresDaty", "TSzukaj_ZakresDaty",
                                "TZryczaltowanyPrzychod_Informacja", "TDietyKrajowe_Tabela"}));
  // A cancelled form must still give back the tables its command opened. A table left active here
  // shows that some way out of a command skips the closing.
  TBazyRejestr& r = *BazyRejestr;
  for (db::Table* t : {&BazyKsiega->bMetodaKasowa, &BazyKsiega->bMiesiac, &BazyKsiega->bDiety,
                       &r.bRejPcc, &r.bMarzaTabela, &r.bMarzaRejestr})
    EXPECT_FALSE(t->active()) << t->name;
  // Checked apart from the closing, because a filter left switched on would hide goods items from
  // the next user of the table.
  EXPECT_FALSE(r.bMarzaTabela.filtered());
}

// The sample company with MARZATAB, MARZAREJ, RPCC and the tables the edit forms read open.
struct Rejestry : ::testing::Test {
  // Members are initialized in the order of declaration: the company comes first, then the driver,
  // then `r` reads the global pointer, and the constructor body opens the tables last. Moving `r`
  // up would read the pointer before the company is set up.
  probki::FirmaPrzykladowa firma{"rejestry-formularze"};
  ui::GTestDriver driver;
  TBazyRejestr& r = *BazyRejestr;
  Rejestry() {
    TBazyKsiega& b = *BazyKsiega;
    for (db::Table* t :
         {&b.bKonfig, &b.bZdarzenia, &b.bKontrahent, &r.bMarzaTabela, &r.bMarzaRejestr, &r.bRejPcc})
      t->open();
  }
  // Adds a trade item (RODZ_MARZA "H"). In STATUS "N" stands for an item not yet settled and "T"
  // for a settled one, as the sale test below shows. The table must be open.
  void towar(const char* symbol, const char* status) {
    r.bMarzaTabela.append();
    r.bMarzaTabela.fieldByName("INDEXMARZA").setAsString(symbol);
    r.bMarzaTabela.fieldByName("OPIS_MARZA").setAsString("Komoda");
    r.bMarzaTabela.fieldByName("RODZ_MARZA").setAsString("H");
    r.bMarzaTabela.fieldByName("STATUS").setAsString(status);
    r.bMarzaTabela.post();
  }
  // The edit form's script: the document's number and gross amount, then " &Zatwierdź".
  static std::function<void(TMarza_Rejestr_Edycja&)> dokument(const char* numer,
                                                              const char* brutto) {
    // Captures the two pointers by value and runs later, when the form is shown, so the arguments
    // must live until then; string literals do.
    return [=](TMarza_Rejestr_Edycja& f) {
      db::Table& t = BazyRejestr->bMarzaRejestr;
      // The values go into the current record of the register, not into the form's boxes, so the
      // form must already have its new row in edit. The computation comes before the confirmation,
      // so that the row is saved with its derived amounts.
      t.fieldByName("NR_FAKTURY").setAsString(numer);
      t.fieldByName("KWOTAMARZA").setAsCurrency(zl(brutto));
      f.KlawObliczClick();
      f.confirm();
    };
  }
  // Returns the next free document number from the configuration. A command may have closed the
  // table, hence the check, and the refresh makes sure the counter is the stored one and not an
  // earlier copy.
  long long systemNr() {
    db::Table& k = BazyKsiega->bKonfig;
    if (!k.active()) k.open();
    k.refresh();
    return k.fieldByName("SYSTEM_NR").asInteger();
  }
};

// Follows one goods item through its whole life: two purchases, the sale that settles it, a
// refused deletion, then the sale deleted and the item open again.
TEST_F(Rejestry, SprzedazRozliczaTowarIBlokujeUsuwanieZakupow) {
  towar("A1", "N");
  // The STATUS checks below read the current row without searching for it, so the item has to be
  // current from here on.
  r.bMarzaTabela.first();
  // The form is built directly and not through the menu, so the restriction to one item is set
  // here. The record counts below are counts within this filter.
  r.bMarzaRejestr.setFilter("INDEXMARZA='A1'");
  r.bMarzaRejestr.setFiltered(true);
  TMarza_Rejestr_Tabela f;
  f.setCaption(" Rejestr Vat marża HANDEL  dla towaru:  \"Komoda\"");
  // Read before any document exists: the purchases take nr and nr + 1, the sale nr + 2, and the
  // counter ends at nr + 3.
  const long long nr = systemNr();
  // Each script serves one showing, given by the final 1, and they are used up in the order given:
  // "U 1" for the first new document, "U 2" for the second.
  driver.onForm<TMarza_Rejestr_Edycja>(dokument("U 1", "600"), 1);
  driver.onForm<TMarza_Rejestr_Edycja>(dokument("U 2", "400"), 1);
  f.KlawNowyClick(false);
  f.KlawNowyClick(false);
  driver.onForm<TMarza_Rejestr_Edycja>(dokument("FVM 1", "1230"), 1);
  // True asks for a sale, false for a purchase. The margin is 1230 - (600 + 400) = 230 gross,
  // which at 23 % splits into 230 / 1,23 = 186,99 net and 43,01 tax.
  f.KlawNowyClick(true);
  db::Table& d = r.bMarzaRejestr;
  ASSERT_EQ(d.recordCount(), 3);
  d.last();
  EXPECT_EQ(d.fieldByName("REJESTR_SZ").asString(), "S");
  EXPECT_EQ(d.fieldByName("REJESTR_KP").asString(), "0");
  EXPECT_EQ(d.fieldByName("KWOTA_NBR").asCurrency(), zl("1000"));    // the purchases
  EXPECT_EQ(d.fieldByName("KWOTA_N22").asCurrency(), zl("186,99"));  // the 23 % slot
  EXPECT_EQ(d.fieldByName("KWOTA_V22").asCurrency(), zl("43,01"));
  EXPECT_EQ(d.fieldByName("SYSTEM_NR").asInteger(), nr + 2);
  EXPECT_EQ(systemNr(), nr + 3);
  EXPECT_EQ(r.bMarzaTabela.fieldByName("STATUS").asString(), "T");

  // A settled item: nothing new, no purchase deleted; the sale goes first.
  f.KlawNowyClick(false);
  d.first();
  // The question comes before the refusal, so both messages need an answer even though nothing is
  // deleted and the count stays at 3.
  driver.onMessage("Czy usunąć dokument numer \"U 1\"", ui::mrYes);
  driver.onMessage("Nie można usunąć zaznaczonego dokumentu", ui::mrOk);
  f.KlawUsunClick();
  EXPECT_EQ(d.recordCount(), 3);
  d.last();
  driver.onMessage("Czy usunąć dokument numer \"FVM 1\"", ui::mrYes);
  f.KlawUsunClick();
  EXPECT_EQ(d.recordCount(), 2);
  // Deleting the sale puts the item back to unsettled, and that is what allows the purchase to be
  // deleted next.
  EXPECT_EQ(r.bMarzaTabela.fieldByName("STATUS").asString(), "N");
  d.first();
  // The Yes to the "U 1" question given earlier has no limit on its use and answers here again.
  f.KlawUsunClick();
  EXPECT_EQ(d.recordCount(), 1);
  // Two purchases and one sale; neither the refused new document nor the deletions opened the edit
  // form.
  EXPECT_EQ(driver.formsShown().size(), 3u);
}

TEST_F(Rejestry, EdytorTowaruZapisujeSymbolWielkimiIOdrzucaPowtorzony) {
  towar("AB", "N");
  // The script has no limit and serves both calls of the editor, so the counter tells it which
  // attempt is running.
  int proba = 0;
  driver.onForm<TMarza_Towary_Edycja>([&](TMarza_Towary_Edycja& f) {
    ++proba;
    // "AB " differs from the stored "AB" by a trailing blank and must count as repeated. "k1" is
    // free and is typed in lower case to show that it is stored as "K1".
    f.EditSymbol->setText(proba == 1 ? "AB " : "k1");
    f.EditNazwa->setText("Zegar");
    f.RadioKomis->setChecked(true);
    f.confirm();
    if (proba == 1) f.setModalResult(ui::mrCancel);  // the refusal kept it open
  });
  driver.onMessage("Unikalny symbol towaru jest nieprawidłowy lub powtórzony", ui::mrOk);
  // False means that the editor was left without saving, true that the item was written.
  EXPECT_FALSE(edytujTowarMarzy(6));
  EXPECT_TRUE(edytujTowarMarzy(6));
  db::Table& t = r.bMarzaTabela;
  // "AB" and "K1": the refused attempt left no row behind.
  ASSERT_EQ(t.recordCount(), 2);
  ASSERT_TRUE(t.locate("INDEXMARZA", {db::Value(std::string("K1"))}));
  EXPECT_EQ(t.fieldByName("RODZ_MARZA").asString(), "K");
  // The script sets no status, so the editor itself starts a new item as unsettled.
  EXPECT_EQ(t.fieldByName("STATUS").asString(), "N");
}

// The choice of what is shown and the name filter have a bar of their own above the buttons;
// Tab still goes from the symbol box through them to the buttons.
TEST_F(Rejestry, WyborTowaruFiltryPrzedPrzyciskami) {
  TMarza_Towary_Szukaj f;
  f.show();
  // This button is looked up by its caption, leading blanks included. The result is null when no
  // button has that text, so it is asserted before it goes into the list.
  auto* klawFiltr = [&]() -> QWidget* {
    for (auto* b : f.findChildren<QPushButton*>())
      if (b->text() == "  nowy &Filtr") return b;
    return nullptr;
  }();
  ASSERT_NE(klawFiltr, nullptr);
  const std::vector<QWidget*> kolejne = {f.pattern().searchBox(),
                                         f.RadioNierozliczone,
                                         f.RadioWszystkie,
                                         f.EditFiltr,
                                         klawFiltr,
                                         f.command("KlawNowy"),
                                         f.command("KlawPopraw"),
                                         f.command("KlawZatwierdz"),
                                         f.command("KlawExit")};
  EXPECT_EQ(ui::inFocusOrder(f, kolejne), kolejne);
}

// Every text box of the cash-method, margin and PCC editors that holds a fixed number of
// characters says so beside it when typing runs past the end; the text kept is the box's width,
// the focus stays in the box and nothing has to be dismissed.
TEST_F(Rejestry, KazdePoleTekstoweEdytorowMowiOPrzepelnieniu) {
  // The fixture opens the margin and PCC registers but not this table.
  BazyKsiega->bMetodaKasowa.open();
  struct Przypadek {
    const char* edytor;
    db::Table* tabela;
    // The window is built by a function, so that it comes into being only after the case's table
    // has its new row.
    std::function<std::unique_ptr<QWidget>()> otworz;
    const char* kontrahent;  // a box that must be among those told
    int szerokosc;
  };
  const Przypadek przypadki[] = {
      {"cash method", &BazyKsiega->bMetodaKasowa,
       [] { return std::make_unique<TMetodaKasowa_Edycja>(); }, "KONTRAHENT", 60},
      {"margin", &r.bMarzaRejestr, [] { return std::make_unique<TMarza_Rejestr_Edycja>(); },
       "KONTRAHENT", 60},
      {"PCC", &r.bRejPcc, [] { return std::make_unique<TPodatekCC_Edycja>(); }, "KONTRAHENT", 60}};
  // Long enough to give boxes of up to 297 characters three characters too many.
  const std::string dlugi(300, 'x');
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.edytor);
    // The boxes edit a table row, so the row is appended before the window exists.
    p.tabela->append();
    std::unique_ptr<QWidget> okno = p.otworz();
    okno->show();
    // Qt reports a focus widget only for the active window, so without the activation and the
    // processed events the focus check below would fail.
    okno->activateWindow();
    QApplication::processEvents();
    int sprawdzone = 0;
    bool kontrahent = false;
    for (ui::DBEdit* pole : okno->findChildren<ui::DBEdit*>()) {
      // Skips boxes that cannot be typed into, and treats a limit of 1000 or more as no fixed
      // width.
      if (!pole->isVisible() || !pole->isEnabled() || pole->isReadOnly() ||
          pole->maxLength() >= 1000)
        continue;
      SCOPED_TRACE(pole->objectName().toStdString());
      pole->setFocus();
      // With the old text selected, typing replaces it, so the final length comes from the typed
      // text alone. A box of 60 gets 63 characters and keeps 60.
      pole->selectAll();
      ui::typeText(*pole, dlugi.substr(0, std::size_t(pole->maxLength()) + 3));
      EXPECT_EQ(pole->text().size(), pole->maxLength());
      QLabel* znak = pole->tooLongSign();
      ASSERT_NE(znak, nullptr);
      EXPECT_NE(
          znak->text().indexOf("mieści najwyżej " + QString::number(pole->maxLength()) + " znaków"),
          -1);
      // The sign's corner is mapped to window coordinates to prove that the whole sign lies inside
      // the window and is not cut off at its edge.
      EXPECT_TRUE(okno->rect().contains(QRect(znak->mapTo(okno.get(), QPoint()), znak->size())));
      EXPECT_EQ(QApplication::focusWidget(), pole);
      ++sprawdzone;
      // Finds the counterparty box by its effect: the box has the expected width and the table
      // field now holds 60 letters x, so the shortened text also reached the record.
      if (pole->maxLength() == p.szerokosc && p.tabela->fieldByName(p.kontrahent).asString() ==
                                                  std::string(std::size_t(p.szerokosc), 'x'))
        kontrahent = true;
    }
    // Without a lower limit the test would pass even if the loop had skipped the boxes one and
    // all.
    EXPECT_GE(sprawdzone, 4);
    EXPECT_TRUE(kontrahent);
    EXPECT_TRUE(driver.messageTexts().empty());
    // The window goes before the row is cancelled, so no box is still bound to a record that is
    // being dropped.
    okno.reset();
    p.tabela->cancel();
  }
}

// The rate is rounded to two places before it is used: 2,005 becomes 2,01 and 1234,56 gives 24,81,
// where the unrounded rate would give 24,75. A rate of 0 gives no tax.
TEST_F(Rejestry, StawkaPccZaokraglonaIPodatekOdKwoty) {
  const std::array<const char*, 3> przypadki[] = {
      {"1234,56", "2", "24,69"}, {"1234,56", "2,005", "24,81"}, {"1000", "0", "0"}};
  TPodatekCC_Edycja f;
  db::Table& t = r.bRejPcc;
  for (const auto& [kwota, stawka, podatek] : przypadki) {
    t.append();
    t.fieldByName("ZAKUP1").setAsCurrency(zl(kwota));
    t.fieldByName("STAWKAPCC").setAsFloat(core::Currency::parse(stawka).toDouble());
    // The handler that runs on leaving the rate box is called directly; it works on the current
    // row of the table, which is never posted here.
    f.EditStawkaExit();
    EXPECT_EQ(t.fieldByName("KWOTAPCC").asCurrency(), zl(podatek)) << stawka;
    t.cancel();
  }
}

// The flat-rate information proposes the contributions the owner declares: the firm's one
// owner on bases of his own (3 000,00 at 19,52 + 8 + 2,45 + 1,80 % = 953,10; 3 500,00 at
// the deducted 7,75 % = 271,25) has them, not the owners' amounts row.
TEST_F(Rejestry, RyczaltPodpowiadaSkladkiWlasnychPodstawWlasciciela) {
  TBazyKsiega& b = *BazyKsiega;
  b.bPodatnik.open();
  // With another owner on file the firm would no longer have a single one, and the amounts would
  // come from the table row.
  ASSERT_TRUE(b.bPodatnik.isEmpty()) << "the sample firm has no owner card";
  b.bPodatnik.append();
  const std::pair<const char*, const char*> karta[] = {
      {"InneSklZus", "X"},    {"CzyJestRza", ""},      {"UbPodstawa", "3000"},
      {"ZdPodstawa", "3500"}, {"Emerytalne", "19.52"}, {"Rentowe", "8"},
      {"Chorobowe", "2.45"},  {"Wypadkowe", "1.80"},   {"Zdrowotne", "7.75"}};
  for (const auto& [pole, wartosc] : karta) b.bPodatnik.fieldByName(pole).setAsString(wartosc);
  b.bPodatnik.post();
  // Closed on purpose: the form has to open the owners' table itself, and the last check shows
  // that it closes it again.
  b.bPodatnik.close();
  b.bMiesiac.open();
  // The boxes are read right after construction, so the proposal must be made by the constructor.
  TZryczaltowanyPrzychod_Informacja f;
  EXPECT_EQ(zl(f.EditSpoleczne->text().toStdString().c_str()), zl("953,10"));
  EXPECT_EQ(zl(f.EditZdrowotne->text().toStdString().c_str()), zl("271,25"));
  EXPECT_FALSE(b.bPodatnik.active());
}

TEST_F(Rejestry, RyczaltDoPlikuGraficznegoAlboBlad) {
  TBazyKsiega& b = *BazyKsiega;
  // Set before the form is built; under this setting the file expected below has the extension
  // .bmp.
  MKsiega().formatPlikuGraficznego = "0";
  b.bMiesiac.open();
  fixtures::TempFolder cel("ryczalt-plik");
  struct Przypadek {
    std::string folder;
    const char* komunikat;
    bool plik;
  };
  // The second folder does not exist and is not created, so the write fails and the error message
  // is due. Both paths end with a slash because the file name is appended to them directly.
  const Przypadek przypadki[] = {
      {cel.path() + "/", "Zryczałtowany przychód został zapisany w pliku:", true},
      {cel.path() + "/brak/", "Błąd w przygotowaniu wydruku \"Ryczałt\"!", false}};
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.folder);
    // The target folder comes from PATH4 of the configuration, so it is posted before the form is
    // created and printed.
    b.bKonfig.edit();
    b.bKonfig.fieldByName("PATH4").setAsString(p.folder);
    b.bKonfig.post();
    // Drops the messages of the previous case, so that the last one read below belongs to this
    // one.
    driver.clearRecords();
    driver.onMessage("", ui::mrOk);
    TZryczaltowanyPrzychod_Informacja f;
    f.RadioPlik->setChecked(true);
    f.KlawDrukClick();
    // An assertion and not an expectation, since back() on an empty vector is undefined.
    ASSERT_FALSE(driver.messageTexts().empty());
    // rfind with position 0 is a test for the beginning of the text, so whatever follows the
    // expected words is left open.
    EXPECT_EQ(driver.messageTexts().back().rfind(p.komunikat, 0), 0u)
        << driver.messageTexts().back();
    // The message alone is not trusted: the file must exist after the success and must not after
    // the failure.
    EXPECT_EQ(std::filesystem::exists(p.folder + "Zryczałtowany przychód.bmp"), p.plik);
  }
}

}  // namespace

}  // namespace rejestry_dodatkowe_formularze_test
