/*
 * Builds the rows of the transfer edit forms on a two-column grid, captions in column 0 and
 * controls in column 1, with one row counter that moves down as rows are added. Single fields,
 * whole accounts and the payer block end in the same row routine, so rows appear in the order of
 * the calls. The free functions make stand-alone controls that work on an order's data set and on
 * global tables and dialogs.
 */
#include "payments/formularze_przelewow.h"

#include <QHBoxLayout>
#include <QLabel>

#include "app/xK_sKale.h"
#include "data/GBazy.h"
#include "ledger/kK_sKont.h"
#include "platform/forms/modal_result.h"
#include "platform/forms/qt_text.h"

GrupaPol::GrupaPol(const std::string& tytul, QWidget* parent)
    : QGroupBox(ui::qs(tytul), parent), siatka_(new QGridLayout(this)) {
  siatka_->setColumnStretch(1, 1);
}

ui::DBEdit* GrupaPol::pole(const std::string& opis, db::DataSource* zrodlo,
                           const std::string& nazwa, int szerokosc, bool tylkoDoOdczytu) {
  auto* e = new ui::DBEdit(this);
  e->setObjectName(ui::qs(nazwa));
  e->bind(zrodlo, nazwa);
  if (szerokosc > 0) e->setFixedWidth(szerokosc);
  if (tylkoDoOdczytu) e->setFieldReadOnly(true);
  wiersz(opis, e);
  return e;
}

void GrupaPol::wiersz(const std::string& opis, QWidget* kontrolka) {
  // An empty caption adds no label, but the row is still taken, so the control lines up under the
  // one above.
  if (!opis.empty()) siatka_->addWidget(new QLabel(ui::qs(opis), this), wiersz_, 0);
  siatka_->addWidget(kontrolka, wiersz_, 1, Qt::AlignLeft);
  ++wiersz_;
}

void GrupaPol::konto(const std::string& opis, db::DataSource* zrodlo, const std::string& kontrolne,
                     const std::string& rozliczeniowy, const std::string& numer,
                     bool tylkoDoOdczytu) {
  auto* w = new QWidget(this);
  auto* h = new QHBoxLayout(w);
  h->setContentsMargins(0, 0, 0, 0);
  QWidget* poprzednie = nullptr;
  // The order of this list is both the left-to-right order and the order of the Enter steps; three
  // boxes give two pairs.
  for (auto [pole, szerokosc] : {std::pair{&kontrolne, 32}, {&rozliczeniowy, 80}, {&numer, 170}}) {
    auto* e = new ui::DBEdit(w);
    if (poprzednie) krokiKonta_.emplace_back(poprzednie, e);
    poprzednie = e;
    e->setObjectName(ui::qs(*pole));
    e->bind(zrodlo, *pole);
    e->setFixedWidth(szerokosc);
    if (tylkoDoOdczytu) e->setFieldReadOnly(true);
    h->addWidget(e);
  }
  wiersz(opis, w);
}

void GrupaPol::dluznik(db::DataSource* zrodlo, int szerokosc, bool tylkoDoOdczytu) {
  // Only DLUZNIK1 carries the caption. With the account below, the block takes five grid rows.
  for (int i = 1; i <= 4; ++i)
    pole(i == 1 ? "Nazwa :" : "", zrodlo, "DLUZNIK" + std::to_string(i), szerokosc, tylkoDoOdczytu);
  konto("Rachunek :", zrodlo, "KONTO0", "KONTO1", "KONTO2", tylkoDoOdczytu);
}

QWidget* wRzedzie(QWidget* parent, std::initializer_list<QWidget*> kontrolki) {
  auto* w = new QWidget(parent);
  auto* h = new QHBoxLayout(w);
  h->setContentsMargins(0, 0, 0, 0);
  for (QWidget* k : kontrolki) h->addWidget(k);
  return w;
}

ui::DBEdit* poleDaty(db::DataSource* zrodlo, const std::string& pole, QWidget* parent) {
  auto* e = new ui::DBEdit(parent);
  e->bind(zrodlo, pole);
  e->setMaxLength(10);
  e->setFixedWidth(100);
  return e;
}

void doEdycjiPolecenia(db::DataSet& polecenia) {
  // A record already being edited or inserted is left as it is, with its pending values.
  if (polecenia.active() && polecenia.state() == db::DataSetState::Browse && !polecenia.isEmpty())
    polecenia.edit();
}

ui::DBLookupComboBox* listaKontFirmy(db::DataSource* zrodlo, QWidget* parent,
                                     std::function<void()> wybrano) {
  auto* l = new ui::DBLookupComboBox(parent);
  l->setObjectName("DBLookupComboBox1");
  l->setToolTip("Nazwa banku z którego ma być wysłana płatność");
  // BazyKsiega is dereferenced here, so it must exist before the list is built.
  l->setListSource(&BazyKsiega->dsBazaBank, "NAZWABANKU", "NAZWABANKU");
  l->bind(zrodlo, "NAZWABANKU");
  l->setMinimumWidth(240);
  // Qt emits activated on a user's choice, not when code changes the selection, so moving between
  // orders does not call wybrano.
  QObject::connect(l, &QComboBox::activated, l, [l, wybrano](int) {
    db::Table& bank = BazyKsiega->bBazaBank;
    if (!bank.active()) return;
    if (bank.locate("NAZWABANKU", {db::Value(l->keyValue())})) wybrano();
  });
  return l;
}

QToolButton* przyciskKalendarza(db::DataSet& t, const std::string& pole, QWidget* parent) {
  auto* b = new QToolButton(parent);
  b->setText("...");
  b->setToolTip("Kalendarz");
  // The data set is held by reference and must outlive the button; the field name is copied.
  QObject::connect(b, &QToolButton::clicked, b, [&t, pole] {
    if (!Szukaj_Kalendarz || !t.active()) return;
    Szukaj_Kalendarz->ustawDate(t.fieldByName(pole).asDate());
    if (Szukaj_Kalendarz->showModal() != ui::mrOk) return;
    // Edit state starts only after OK, so a cancelled calendar leaves the record untouched. The
    // date is put into the field but not posted here.
    if (t.state() == db::DataSetState::Browse) t.edit();
    t.fieldByName(pole).setAsDate(Szukaj_Kalendarz->podajDate());
  });
  return b;
}

bool wybranoKontrahenta() {
  // The dialog opens only if it exists and the table is open; otherwise the answer is false, as
  // after a cancel.
  return Kontrahent_Szukaj && BazyKsiega->bKontrahent.active() &&
         Kontrahent_Szukaj->showModal() == ui::mrOk;
}
