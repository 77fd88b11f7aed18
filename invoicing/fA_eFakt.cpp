/*
 * Edits one archived invoice line through controls bound directly to the current row of
 * bFakPozArch, so typed values go into that row and not into copies. Leaving the price, discount
 * or quantity normalises the value at once, and validate recalculates the line's amounts on
 * confirmation. Whether prices are net or gross comes from the current invoice header, which must
 * therefore be the one the line belongs to.
 */
#include "invoicing/fA_eFakt.h"

#include <QLabel>

#include "data/GBazyFak.h"
#include "data/kwota_pola.h"
#include "data/pomocnicze.h"
#include "invoicing/faktura_sumy.h"
#include "invoicing/faktura_tabele.h"
#include "platform/core/text.h"
#include "platform/forms/qt_text.h"

namespace {

db::Table& pozycjeEFakt() {
  return BazyFaktura->bFakPozArch;
}
db::Table& naglowekEFakt() {
  return BazyFaktura->bFakNagArch;
}
bool fakturaBruttoEFakt() {
  return naglowekEFakt().fieldByName("NETTOBRUTO").asString() == "B";
}
bool wEdycji() {
  return pozycjeEFakt().state() != db::DataSetState::Browse;
}

}  // namespace

TArchiwumFaktur_EdycjaPopraw::TArchiwumFaktur_EdycjaPopraw(QWidget* parent)
    : ui::EditForm("Wprowadź poprawnie treść faktury :", parent) {
  db::DataSource* ds = &BazyFaktura->dsFakPozArch;
  addPage("  Podstawowe informacje  ");
  DBEdit1 = new ui::DBEdit(this);
  DBEdit1->bind(ds, "TOWAR");
  DBEdit1->setMinimumWidth(560);
  addWide(DBEdit1);
  DBEdit5 = new ui::DBEdit(this);
  DBEdit5->bind(ds, "CENASPRZ");
  DBEdit5->setMaxLength(18);
  NapisCeny = addRow("Cena netto sprzedaży ", DBEdit5);
  DBEdit2 = new ui::DBEdit(this);
  DBEdit2->bind(ds, "ProceRabat");
  DBEdit2->setMaxLength(5);
  DBEdit2->setMaximumWidth(80);
  addRow("Rabat", {DBEdit2, new QLabel(ui::qs(" % "), this)});
  DBEdit4 = new ui::DBEdit(this);
  DBEdit4->bind(ds, "ILOSCTOWAR");
  DBEdit4->setMaxLength(15);
  Jednostka = new QLabel(this);
  addRow("Ilość towaru", {DBEdit4, Jednostka});
  DBCheckBox1 =
      addCheck("Zaznacz,  jeżeli jest to pozycja z faktury oryginalnej  ( przed korektą ).", ds,
               "FAKTURAKOR", "-1", "1");
  Uwaga = addNote("Pozostaw pole puste, jeżeli jest to nowa, poprawiona pozycja  ( po korekcie ).");
  KlawZatwierdz->setToolTip(ui::qs("Zatwierdzenie nowego rekordu"));

  connect(DBEdit5, &QLineEdit::editingFinished, this, [this] { DBEdit5Exit(); });
  connect(DBEdit2, &QLineEdit::editingFinished, this, [this] { DBEdit2Exit(); });
  connect(DBEdit4, &QLineEdit::editingFinished, this, [this] { DBEdit4Exit(); });
}

void TArchiwumFaktur_EdycjaPopraw::formShow() {
  db::Table& p = pozycjeEFakt();
  Jednostka->setText(ui::qs(p.fieldByName("JEDNOSTKA").asString()));
  NapisCeny->setText(
      ui::qs(fakturaBruttoEFakt() ? "Cena jedn.sprzedaży brutto" : "Cena jedn.sprzedaży netto"));
  // The title is exactly 22 characters long, so whatever follows it in TYPFAKTURY does not affect
  // the test.
  const bool korekta = core::left(naglowekEFakt().fieldByName("TYPFAKTURY").asString(), 22) ==
                       "FAKTURA VAT KORYGUJĄCA";
  DBCheckBox1->setVisible(korekta);
  Uwaga->setVisible(korekta);
  if (!p.fieldByName("ILOSCTOWAR").asCurrency().isZero()) {
    setFirstFocus(DBEdit1);
  } else {
    // A zero quantity is taken as a freshly added line: it starts as a line after the correction,
    // and the cursor goes straight to the quantity. The row must be in an editing state before the
    // field is set.
    if (!wEdycji()) p.edit();
    p.fieldByName("FAKTURAKOR").setAsInteger(1);
    setFirstFocus(DBEdit4);
  }
}

// Rounds the price and then goes through the discount handler, because the stored percentage is
// worked out from the price and would no longer fit the new one.
void TArchiwumFaktur_EdycjaPopraw::DBEdit5Exit() {
  if (!wEdycji()) return;
  zaokraglijPoleDoGroszy(pozycjeEFakt().fieldByName("CENASPRZ"));
  DBEdit2Exit();
}

void TArchiwumFaktur_EdycjaPopraw::DBEdit2Exit() {
  if (!wEdycji()) return;
  db::Field& procent = pozycjeEFakt().fieldByName("ProceRabat");
  // The stored percentage gives exactly the unit discount rounded to grosze.
  procent.setAsFloat(
      rabatZProcentu(pozycjeEFakt().fieldByName("CENASPRZ").asCurrency(), stawkaPola(procent))
          .procent);
}

void TArchiwumFaktur_EdycjaPopraw::DBEdit4Exit() {
  // Focus can also leave the field when the row is back in browse state, where a field must not be
  // written.
  if (!wEdycji()) return;
  db::Field& ilosc = pozycjeEFakt().fieldByName("ILOSCTOWAR");
  ilosc.setAsCurrency(zaokraglijIlosc(ilosc.asCurrency()));
}

// Does not refuse any input: it only brings the line's amounts into step with the price, discount
// and quantity before the caller gets the row back.
bool TArchiwumFaktur_EdycjaPopraw::validate() {
  przeliczWartosciPozycji(pozycjeEFakt(), fakturaBruttoEFakt());
  return true;
}
