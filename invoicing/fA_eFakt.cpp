#include "invoicing/fA_eFakt.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>

#include "data/GBazyFak.h"
#include "data/pomocnicze.h"
#include "invoicing/faktura_sumy.h"
#include "invoicing/faktura_tabele.h"
#include "platform/core/text.h"
#include "platform/forms/qt_text.h"

namespace {

db::Table& pozycje() {
  return BazyFaktura->bFakPozArch;
}
db::Table& naglowek() {
  return BazyFaktura->bFakNagArch;
}
bool fakturaBrutto() {
  return naglowek().fieldByName("NETTOBRUTO").asString() == "B";
}
bool wEdycji() {
  return pozycje().state() != db::DataSetState::Browse;
}

}  // namespace

TArchiwumFaktur_EdycjaPopraw::TArchiwumFaktur_EdycjaPopraw(QWidget* parent)
    : FormularzStrony("Wprowadź poprawnie treść faktury :", "  Podstawowe informacje  ", parent) {
  db::DataSource* ds = &BazyFaktura->dsFakPozArch;
  DBEdit1 = new ui::DBEdit(TabSheet1);
  DBEdit1->bind(ds, "TOWAR");
  DBEdit1->setMinimumWidth(560);
  uklad->addWidget(DBEdit1, 0, 0, 1, 4);

  NapisCeny = new QLabel(TabSheet1);
  uklad->addWidget(NapisCeny, 1, 0);
  uklad->addWidget(new QLabel(ui::qs("Rabat"), TabSheet1), 1, 1);
  uklad->addWidget(new QLabel(ui::qs("Ilość towaru"), TabSheet1), 1, 2);
  DBEdit5 = new ui::DBEdit(TabSheet1);
  DBEdit5->bind(ds, "CENASPRZ");
  DBEdit5->setMaxLength(18);
  uklad->addWidget(DBEdit5, 2, 0);
  auto* rabat = new QHBoxLayout;
  DBEdit2 = new ui::DBEdit(TabSheet1);
  DBEdit2->bind(ds, "ProceRabat");
  DBEdit2->setMaxLength(5);
  DBEdit2->setMaximumWidth(70);
  rabat->addWidget(DBEdit2);
  rabat->addWidget(new QLabel(ui::qs(" % "), TabSheet1));
  uklad->addLayout(rabat, 2, 1);
  auto* ilosc = new QHBoxLayout;
  DBEdit4 = new ui::DBEdit(TabSheet1);
  DBEdit4->bind(ds, "ILOSCTOWAR");
  DBEdit4->setMaxLength(15);
  ilosc->addWidget(DBEdit4);
  Jednostka = new QLabel(TabSheet1);
  ilosc->addWidget(Jednostka);
  uklad->addLayout(ilosc, 2, 2);

  DBCheckBox1 = new QCheckBox(
      ui::qs("Zaznacz,  jeżeli jest to pozycja z faktury oryginalnej  ( przed korektą )."),
      TabSheet1);
  uklad->addWidget(DBCheckBox1, 3, 0, 1, 4);
  Uwaga = new QLabel(
      ui::qs("Pozostaw pole puste, jeżeli jest to nowa, poprawiona pozycja  ( po korekcie )."),
      TabSheet1);
  uklad->addWidget(Uwaga, 4, 0, 1, 4);
  KlawZatwierdz->setToolTip(ui::qs("Zatwierdzenie nowego rekordu"));

  connect(DBCheckBox1, &QCheckBox::toggled, this, [](bool on) {
    if (!wEdycji()) pozycje().edit();
    pozycje().fieldByName("FAKTURAKOR").setAsInteger(on ? -1 : 1);
  });
  connect(DBEdit5, &QLineEdit::editingFinished, this, [this] { DBEdit5Exit(); });
  connect(DBEdit2, &QLineEdit::editingFinished, this, [this] { DBEdit2Exit(); });
  connect(DBEdit4, &QLineEdit::editingFinished, this, [this] { DBEdit4Exit(); });
}

void TArchiwumFaktur_EdycjaPopraw::formShow() {
  db::Table& p = pozycje();
  Jednostka->setText(ui::qs(p.fieldByName("JEDNOSTKA").asString()));
  NapisCeny->setText(
      ui::qs(fakturaBrutto() ? "Cena jedn.sprzedaży brutto" : "Cena jedn.sprzedaży netto"));
  const bool korekta =
      core::left(naglowek().fieldByName("TYPFAKTURY").asString(), 22) == "FAKTURA VAT KORYGUJĄCA";
  DBCheckBox1->setVisible(korekta);
  Uwaga->setVisible(korekta);
  if (!p.fieldByName("ILOSCTOWAR").asCurrency().isZero()) {
    DBEdit1->setFocus();
  } else {
    if (!wEdycji()) p.edit();
    p.fieldByName("FAKTURAKOR").setAsInteger(1);
    DBEdit4->setFocus();
  }
  const QSignalBlocker cicho(DBCheckBox1);
  DBCheckBox1->setChecked(p.fieldByName("FAKTURAKOR").asInteger() == -1);
}

void TArchiwumFaktur_EdycjaPopraw::DBEdit5Exit() {
  if (!wEdycji()) return;
  db::Field& cena = pozycje().fieldByName("CENASPRZ");
  cena.setAsCurrency(zaokraglijDoGroszy(cena.asFloat()));
  DBEdit2Exit();
}

void TArchiwumFaktur_EdycjaPopraw::DBEdit2Exit() {
  if (!wEdycji()) return;
  db::Field& procent = pozycje().fieldByName("ProceRabat");
  // The stored percentage gives exactly the unit discount rounded to grosze.
  procent.setAsFloat(
      rabatZProcentu(pozycje().fieldByName("CENASPRZ").asCurrency(), procent.asFloat()).procent);
}

void TArchiwumFaktur_EdycjaPopraw::DBEdit4Exit() {
  if (!wEdycji()) return;
  db::Field& ilosc = pozycje().fieldByName("ILOSCTOWAR");
  ilosc.setAsCurrency(zaokraglijIlosc(ilosc.asFloat()));
}

bool TArchiwumFaktur_EdycjaPopraw::zatwierdz() {
  przeliczPozycje(pozycje(), fakturaBrutto());
  return true;
}
