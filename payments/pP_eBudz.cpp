/*
 * Builds and runs the form for a tax transfer order, editing the current row of bPrzelewy through
 * bound controls. On the first activation the result preset by the caller decides between
 * appending a prefilled row and editing the current one. The pickers and the account list write
 * straight into the same row, each putting it into edit state first, and then send the focus to
 * the date. Enter moves along a map of successors built in the constructor.
 */
#include "payments/pP_eBudz.h"

#include <QHBoxLayout>
#include <QKeyEvent>

#include "data/GBazy.h"
#include "data/GBazyPla.h"
#include "data/stan.h"
#include "ledger/kU_sUrza.h"
#include "payments/formularze_przelewow.h"
#include "payments/polecenia_przelewu.h"
#include "platform/forms/qt_text.h"

namespace {

db::Table& przelewyEBudz() {
  return BazyPlatnosci->bPrzelewy;
}
db::DataSource* zrodlo() {
  return &BazyPlatnosci->dsPrzelewy;
}
std::vector<std::string> lata() {
  std::vector<std::string> w;
  for (int r = 2001; r <= 2030; ++r) w.push_back(std::to_string(r));
  return w;
}
// Months are written with two characters, so 3 gives "03" and 12 gives "12".
std::vector<std::string> miesiace() {
  std::vector<std::string> w;
  for (int m = 1; m <= 12; ++m) w.push_back((m < 10 ? "0" : "") + std::to_string(m));
  return w;
}

}  // namespace

TDefinicjaPrzelewu_Podatki::TDefinicjaPrzelewu_Podatki(QWidget* parent)
    : ui::EditForm(" Wprowadź niezbędne informacje do polecenia przelewu na PODATKI :", parent) {
  addPage("  Podstawowe informacje o przelewie na podatki  ");
  auto* odbiorca = new GrupaPol(" Nazwa, adres, nr rachunku bankowego organu podatkowego ", this);
  // The recipient is typed or taken from a picker; the payer's lines come from the bank list.
  odbiorca->pole("Nazwa :", zrodlo(), "NAZWA1", 280);
  odbiorca->pole("", zrodlo(), "NAZWA2", 280);
  odbiorca->pole("Kod pocztowy :", zrodlo(), "KODPOCZ", 70);
  odbiorca->pole("Miejscowość :", zrodlo(), "ADRES2", 280);
  odbiorca->pole("Ulica :", zrodlo(), "ADRES1", 280);
  odbiorca->konto("Rachunek :", zrodlo(), "KONTO_2", "KONTO_8", "KONTO");
  KlawSzukajKontrahenta = new QPushButton("  &Szukaj kontrahenta", this);
  KlawSzukajUrzedu = new QPushButton(" Szukaj urzędu skarbowego", this);
  connect(KlawSzukajKontrahenta, &QPushButton::clicked, this,
          [this] { KlawSzukajKontrahentaClick(); });
  connect(KlawSzukajUrzedu, &QPushButton::clicked, this, [this] { KlawSzukajUrzeduClick(); });
  odbiorca->wiersz("", wRzedzie(this, {KlawSzukajKontrahenta, KlawSzukajUrzedu}));

  auto* platnik = new GrupaPol(" Nazwa, adres, nr rachunku zobowiązanego ", this);
  platnik->dluznik(zrodlo(), 240, true);
  // The callback lets kontoFirmyWybrane copy the chosen account's data into the order.
  DBLookupComboBox1 = listaKontFirmy(zrodlo(), this, [this] { kontoFirmyWybrane(); });
  platnik->wiersz("Bank :", DBLookupComboBox1);
  DBEditIdentyfikator =
      platnik->pole("NIP lub identyfikator uzupełniający ", zrodlo(), "ZDARZENIE1", 160);
  DBEditTypIdentyfikatora = platnik->pole("Typ identyfikatora ", zrodlo(), "NRFAKTURY1", 30);

  addWide(wRzedzie(this, {odbiorca, platnik}));

  DBEditData = poleDaty(zrodlo(), "WYSTAWIONO", this);
  addRow(" Data wystawienia ",
         {DBEditData, przyciskKalendarza(przelewyEBudz(), "WYSTAWIONO", this)});
  DBEditKwota = addEdit(" Kwota wpłaty ", zrodlo(), "ZAPLATA0", 18);
  DBEditKwota->setFixedWidth(160);
  ComboRok = new ui::DBComboBox(this, true);
  ComboRok->setItems(lata());
  ComboRok->bind(zrodlo(), "NRFAKTURY2");
  ComboTypOkresu = new ui::DBComboBox(this, true);
  ComboTypOkresu->setItems({"M - miesiąc", "P - półrocze", "R - rok", "K - kwartał", "D - dekada"});
  ComboTypOkresu->bind(zrodlo(), "NRFAKTURY3");
  ComboNrOkresu = new ui::DBComboBox(this, true);
  ComboNrOkresu->setItems(miesiace());
  ComboNrOkresu->bind(zrodlo(), "NRFAKTURY4");
  addRow("Okres  ( rok,  typ okresu,  nr okresu ) :", {ComboRok, ComboTypOkresu, ComboNrOkresu});
  ComboSymbol = addCombo("Symbol formularza lub płatności : ", zrodlo(), "NRFAKTURY5",
                         {"PIT5", "PIT4", "VAT7", "CIT2", "AKC2A", "PIT", "CIT", "VAT", "AKC", "GL",
                          "KP", "PPE", "PN", "SD", "PCC", "OS", "INNE"},
                         true);
  ComboSymbol->setFixedWidth(120);
  DBEditZobowiazanie = addEdit(
      " Identyfikacja zobowiązania (rodzaj dokumentu np.decyzja, tytuł wykonawczy) : ", zrodlo(),
      "ZDARZENIE2");
  // Enter follows the order of the tax form's boxes.
  for (QWidget* w : odbiorca->findChildren<ui::DBEdit*>()) nastepny_[w] = DBEditKwota;
  // Each box of the two groups first gets the amount as its successor; the loop after this one
  // replaces that for the account boxes, so it has to come later.
  for (QWidget* w : platnik->findChildren<ui::DBEdit*>()) nastepny_[w] = DBEditKwota;
  for (GrupaPol* g : {odbiorca, platnik})
    for (auto [z, dalej] : g->krokiKonta()) nastepny_[z] = dalej;
  nastepny_[DBEditData] = DBEditKwota;
  nastepny_[DBLookupComboBox1] = DBEditData;
  nastepny_[DBEditKwota] = ComboRok;
  nastepny_[ComboRok] = ComboTypOkresu;
  nastepny_[ComboTypOkresu] = ComboNrOkresu;
  nastepny_[ComboNrOkresu] = ComboSymbol;
  nastepny_[ComboSymbol] = DBEditZobowiazanie;
  nastepny_[DBEditZobowiazanie] = KlawZatwierdz;
  // Handles Enter only. Returning true consumes the key; for a control missing from the map it
  // returns false, and the key is left to the usual handling.
  keyPreview = [this](QKeyEvent& e) {
    if (e.key() != Qt::Key_Return && e.key() != Qt::Key_Enter) return false;
    QWidget* fokus = focusWidget();
    // An editable combo box passes the focus on from its line edit.
    for (auto* c : {ComboRok, ComboTypOkresu, ComboNrOkresu, ComboSymbol})
      if (fokus && c->isAncestorOf(fokus)) fokus = c;
    const auto it = nastepny_.find(fokus);
    if (it == nastepny_.end()) return false;
    it->second->setFocus();
    return true;
  };
  // The order carries the taxpayer's identifier: without it the bank refuses the transfer.
  validation = [this] { return refuseIfEmpty(DBEditIdentyfikator, kBrakIdentyfikatora); };
  setFirstFocus(KlawSzukajUrzedu);
  resize(1000, 620);
}

void TDefinicjaPrzelewu_Podatki::formActivate() {
  // Should activation come again while the form is open, the flag keeps it from appending a second
  // row.
  if (!aktywowany_) {
    aktywowany_ = true;
    // The preset result serves as the opening mode: mrYes adds an order, mrNo edits the current
    // one, anything else leaves the table alone. It is cleared at once so that it no longer stands
    // as the form's own answer.
    const int tryb = modalResult();
    setModalResult(ui::mrNone);
    db::Table& p = przelewyEBudz();
    if (tryb == ui::mrYes && p.active()) {
      p.append();
      p.fieldByName("REJESTR_SZ").setAsString("B");
      db::Table& bank = BazyKsiega->bBazaBank;
      if (bank.active() && !bank.isEmpty()) {
        // The first account in the bank list is the default payer; with an empty list the payer's
        // fields are left for the user.
        bank.first();
        kontoFirmyDoPodatku(p, bank);
      }
      p.fieldByName("WYSTAWIONO").setAsDate(MKsiega().dataPodpowiadana);
      p.fieldByName("PLATNOSC").setAsDate(MKsiega().dataPodpowiadana);
      // The period defaults to the ledger's working period, taken as a monthly one: a working
      // month in 2024 proposes that year, "M" and the month's text.
      p.fieldByName("NRFAKTURY2").setAsString(MKsiega().okresRoboczy.yearText());
      p.fieldByName("NRFAKTURY3").setAsString("M");
      p.fieldByName("NRFAKTURY4").setAsString(MKsiega().okresRoboczy.monthText());
      p.fieldByName("NRFAKTURY5").setAsString("");
    } else if (tryb == ui::mrNo) {
      doEdycjiPolecenia(p);
    }
  }
  ui::EditForm::formActivate();
}

void TDefinicjaPrzelewu_Podatki::KlawSzukajUrzeduClick() {
  db::Table& u = BazyKsiega->bUrzad;
  // Shown over an empty table too, so the user sees there is no office to choose yet.
  if (u.active()) {
    TUrzadSkarbowy_Szukaj wybor;
    const int wynik = wybor.showModal();
    // Either result accepts an office; which of the two it was reaches urzadDoPodatku as a flag.
    // An empty table is excluded because there is no row to copy from.
    if ((wynik == ui::mrOk || wynik == ui::mrYes) && !u.isEmpty()) {
      db::Table& p = przelewyEBudz();
      // The order must be in edit state before the office's data is written into its fields.
      doEdycjiPolecenia(p);
      urzadDoPodatku(p, u, wynik == ui::mrYes);
    }
  }
  // Runs after a cancelled choice too, unlike KlawSzukajKontrahentaClick, where giving up leaves
  // the focus alone.
  DBEditData->setFocus();
}

void TDefinicjaPrzelewu_Podatki::KlawSzukajKontrahentaClick() {
  if (!wybranoKontrahenta()) return;
  db::Table& p = przelewyEBudz();
  doEdycjiPolecenia(p);
  kontrahentDoPodatku(p, BazyKsiega->bKontrahent);
  DBEditData->setFocus();
}

// Works from the current row of bBazaBank, so the account list must have moved that table to the
// chosen account before this is called.
void TDefinicjaPrzelewu_Podatki::kontoFirmyWybrane() {
  db::Table& p = przelewyEBudz();
  doEdycjiPolecenia(p);
  kontoFirmyDoPodatku(p, BazyKsiega->bBazaBank);
  DBEditData->setFocus();
}
