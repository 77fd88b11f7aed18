/*
 * Edits one goods item in the shared table bMagazyn and supplies the flows for adding and changing
 * items. The VAT rates are read from KONFIG before the controls are built; choosing a symbol
 * stores the symbol together with its rate. Any change of rate or price leads to pokazWyliczone(),
 * which works out the remaining amounts for display only. On confirmation the search index is
 * rebuilt from the name, and a new item gets its number when the flow posts it.
 */
#include "invoicing/fM_eMaga.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "data/GBazy.h"
#include "data/GBazyFak.h"
#include "data/kwota_pola.h"
#include "data/pomocnicze.h"
#include "data/stan.h"
#include "platform/core/text.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"

namespace {

db::Table& magazyn() {
  return BazyFaktura->bMagazyn;
}
// The order fixes the meaning of index i throughout the form: 0 to 2 are net prices, and 3,
// CenaZakupu, is handled as the gross price.
constexpr const char* kPolaCen[4] = {"CenaSprz0", "CenaSprz1", "CenaSprz2", "CenaZakupu"};

// The rate list from KONFIG, opened read-only for the time of the build when it is closed.
std::vector<StawkaDoWyboru> wczytajStawki() {
  db::Table& k = BazyKsiega->bKonfig;
  const StanProgramu& s = MKsiega();
  // A table already open is used as it is and left open, so whoever opened it keeps it.
  if (k.active()) return listaStawek(k, s.okresRoboczy);
  for (;;) {
    try {
      // The read-only flag belongs to the shared table object, so it is taken off again on success
      // and on failure, each time after the table has been closed.
      k.setReadOnly(true);
      k.open();
      k.first();
      auto lista = listaStawek(k, s.okresRoboczy);
      k.close();
      k.setReadOnly(false);
      return lista;
    } catch (const std::exception& e) {
      if (k.active()) k.close();
      k.setReadOnly(false);
      // Agreeing runs the whole opening again; refusing returns an empty list, which formShow()
      // and VatSymbolChange() take into account.
      if (!ui::askRetry(e, "Brak dostępu do bazy ze stawkami podatku Vat.   Spróbować ponownie?"))
        return {};
    }
  }
}

}  // namespace

// The rate list is loaded in the initialiser list because the combo box is filled from it in the
// body.
TMagazyn_Edycja::TMagazyn_Edycja(QWidget* parent)
    : ui::EditForm("Wprowadź informacje o towarze w magazynie :", parent),
      stawki_(wczytajStawki()) {
  db::DataSource* ds = &BazyFaktura->dsMagazyn;
  addPage("  Podstawowe informacje o towarze  ");
  Towar = addEdit(" Nazwa towaru lub usługi  ( maksymalnie 200 znaków ) :", ds, "Towar");
  Towar->setMinimumWidth(480);
  SWW_KU = addEdit(" Symbol klasyfikacji  PKWiU :", ds, "SWW_KU");
  Jednostka = addCombo(" Jednostka miary :", ds, "Jednostka", jednostkiMiary(), true);
  VatSymbol = new QComboBox(this);
  VatSymbol->setEditable(true);
  for (const StawkaDoWyboru& s : stawki_) VatSymbol->addItem(ui::qs(s.symbol));
  addRow(" Stawka podatku VAT :", VatSymbol);
  // textActivated comes only from a choice by the user, so the setCurrentText calls in this class
  // do not lead back here.
  connect(VatSymbol, &QComboBox::textActivated, this,
          [this](const QString& t) { VatSymbolChange(ui::ss(t)); });
  // A symbol typed and left counts as chosen, so the stored rate matches what the box shows.
  connect(VatSymbol->lineEdit(), &QLineEdit::editingFinished, this, [this] {
    if (magazyn().state() != db::DataSetState::Browse)
      VatSymbolChange(ui::ss(VatSymbol->currentText()));
  });
  // The price table: a net price shows its VAT and gross, the gross price its VAT and net.
  auto* tabela = new QWidget(this);
  auto* uklad = new QGridLayout(tabela);
  uklad->setContentsMargins(0, 8, 0, 0);
  uklad->addWidget(new QLabel(ui::qs(" Kwota netto "), tabela), 0, 1);
  uklad->addWidget(new QLabel(ui::qs(" Kwota podatku Vat "), tabela), 0, 2);
  uklad->addWidget(new QLabel(ui::qs(" Kwota brutto "), tabela), 0, 3);
  const char* napisy[4] = {"Cena jednostkowa sprzedaży  netto (1) :", "(2)", "(3)",
                           "Cena jednostkowa sprzedaży brutto :"};
  // One row per price, with two labels: 2*i for VAT and 2*i+1 for the other amount. For i = 3
  // these are labels 6 and 7, and the columns swap: the box stands under gross and label 7 under
  // net.
  for (int i = 0; i < 4; ++i) {
    const int r = 1 + i;
    auto* napis = new QLabel(ui::qs(napisy[i]), tabela);
    if (i == 1 || i == 2) napis->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    uklad->addWidget(napis, r, 0);
    Ceny[i] = new ui::DBEdit(tabela);
    Ceny[i]->bind(ds, kPolaCen[i]);
    Wyliczone[2 * i] = new QLabel(tabela);
    Wyliczone[2 * i + 1] = new QLabel(tabela);
    for (QLabel* l : {Wyliczone[2 * i], Wyliczone[2 * i + 1]}) {
      l->setFrameShape(QFrame::StyledPanel);
      l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    uklad->addWidget(Ceny[i], r, i < 3 ? 1 : 3);
    uklad->addWidget(Wyliczone[2 * i], r, 2);
    uklad->addWidget(Wyliczone[2 * i + 1], r, i < 3 ? 3 : 1);
    // The price is rounded in the field first, so the VAT and the other amount are worked out from
    // the value that will be saved.
    connect(Ceny[i], &QLineEdit::editingFinished, this, [this, i] {
      db::Table& m = magazyn();
      if (m.state() == db::DataSetState::Browse) return;
      zaokraglijPoleDoGroszy(m.fieldByName(kPolaCen[i]));
      pokazWyliczone();
    });
  }
  addWide(tabela);
}

void TMagazyn_Edycja::formShow() {
  db::Table& m = magazyn();
  // System_Tow equal to 0 is taken as a new item: it gets the first rate of the list and four zero
  // prices. With no rates loaded the VAT fields stay as they are.
  if (m.fieldByName("System_Tow").asInteger() == 0) {
    if (!stawki_.empty()) {
      m.fieldByName("VatSymbol").setAsString(stawki_[0].symbol);
      m.fieldByName("VatStawka").setAsCurrency(stawki_[0].stawka);
    }
    for (const char* p : kPolaCen) m.fieldByName(p).setAsCurrency({});
  }
  // Shows the stored symbol without going through VatSymbolChange(), so opening an item whose
  // symbol is not on the list does not itself change its rate.
  VatSymbol->setCurrentText(ui::qs(m.fieldByName("VatSymbol").asString()));
  pokazWyliczone();
  // Without the rate list only "Rezygnuj" leads on.
  setFirstFocus(stawki_.empty() ? static_cast<QWidget*>(KlawRezygnuj) : Towar);
}

// Finds the symbol in the list and writes symbol and rate as a pair. If a symbol occurs twice, the
// last entry wins. An unknown symbol falls back to the first rate, and the box is corrected to
// show it; with an empty list the fields stay unchanged.
void TMagazyn_Edycja::VatSymbolChange(const std::string& symbol) {
  db::Table& m = magazyn();
  const StawkaDoWyboru* wybrana = nullptr;
  for (const StawkaDoWyboru& s : stawki_)
    if (s.symbol == symbol) wybrana = &s;
  if (!wybrana && !stawki_.empty()) wybrana = &stawki_[0];
  if (wybrana) {
    m.fieldByName("VatSymbol").setAsString(wybrana->symbol);
    m.fieldByName("VatStawka").setAsCurrency(wybrana->stawka);
    VatSymbol->setCurrentText(ui::qs(wybrana->symbol));
  }
  pokazWyliczone();
}

void TMagazyn_Edycja::pokazWyliczone() {
  db::Table& m = magazyn();
  const core::Currency stawka = m.fieldByName("VatStawka").asCurrency();
  for (int i = 0; i < 4; ++i) {
    const core::Currency cena = m.fieldByName(kPolaCen[i]).asCurrency();
    // Net prices have VAT added and the gross price has it taken out. At 23 percent a net 100.00
    // shows 23.00 and 123.00, while a gross 123.00 shows 23.00 and 100.00.
    const KwotyCeny k = i < 3 ? kwotyCenyNetto(cena, stawka) : kwotyCenyBrutto(cena, stawka);
    Wyliczone[2 * i]->setText(ui::qs(k.vat.toString()));
    Wyliczone[2 * i + 1]->setText(ui::qs((i < 3 ? k.brutto : k.netto).toString()));
  }
}

bool TMagazyn_Edycja::validate() {
  db::Table& m = magazyn();
  // Derived again on each confirmation, because the picker searches by IndexTowar and a changed
  // name must be found under its new spelling.
  m.fieldByName("IndexTowar").setAsString(indeksTowaru(m.fieldByName("Towar").asString()));
  // After trimming, the symbol needs at least two characters, so "23" passes while an empty or
  // blank one is refused.
  if (core::length(core::trim(m.fieldByName("VatSymbol").asString())) < 2) {
    return refuse("Stawka podatku Vat nie została wprowadzona! Sprawdź ...", VatSymbol);
  }
  return true;
}

// Each run of the flow makes a new form, so the rates are read afresh. The form is built only when
// makeForm is called.
ui::EditFlow nowyTowar() {
  ui::EditFlow f;
  f.makeForm = [] { return std::unique_ptr<ui::Form>(std::make_unique<TMagazyn_Edycja>()); };
  f.startFailureText = "Błąd w czasie dodawania nowego towaru!\nPowtórz za chwilę  ...";
  f.formFailureText = "Błąd w przygotowaniu edycji \"Magazyn\"";
  // The item takes the greatest number plus one as it is saved, under the table's lock.
  f.post = [](db::DataSet&) {
    db::Table& m = magazyn();
    try {
      numerujTowar(m);
    } catch (const std::exception&) {
      // A failure in numbering discards the new item, so no half-entered record stays in insert
      // state. The exception ends here with a message and does not reach the code that runs the
      // flow.
      if (m.state() != db::DataSetState::Browse) m.cancel();
      ui::info("Błąd w nadaniu unikalnego numeru towaru na magazynie");
    }
  };
  return f;
}

// Sets no post step of its own, since numbering concerns only new items.
ui::EditFlow poprawaTowaru() {
  ui::EditFlow f;
  f.makeForm = [] { return std::unique_ptr<ui::Form>(std::make_unique<TMagazyn_Edycja>()); };
  f.startFailureText =
      "Opis towaru jest poprawiany przez innego operatora!\nPowtórz za chwilę  ...";
  f.formFailureText = "Błąd w przygotowaniu edycji \"Magazyn\"";
  return f;
}
