/*
 * Builds the payment document window over the current row of the cash and bank table and lets the
 * user fill its six lines from open items. Focus drives the choosers: entering one filters the
 * settlements and fills its list, choosing a row copies the item into the slot, and leaving
 * removes the filter. The choosers share one settlements table with its filter and cursor, so a
 * list is prepared for one line at a time. Calculations and saving are left to the routines of
 * dokument_zaplaty. The first activation decides between a new document and a correction and
 * creates zapis_, which saving needs.
 */
#include "payments/formularz_zaplaty.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include "app/xK_sKale.h"
#include "data/GBazy.h"
#include "data/GBazyFak.h"
#include "data/GBazyPla.h"
#include "data/stan.h"
#include "ledger/kK_sKont.h"
#include "platform/core/numfmt.h"
#include "platform/dbase/error.h"
#include "platform/dbase/value.h"
#include "platform/forms/icons.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"

using ui::qs;

namespace {

db::Table& kasa() {
  return BazyPlatnosci->bKasa;
}
db::Table& rozrachunki() {
  return BazyFaktura->bRozrachunki;
}
std::string nrFormularzZaplaty(const char* pole, int k) {
  return pole + std::to_string(k);
}
std::string kwota(core::Currency k) {
  return core::formatFloat(",0.00", k);
}
// The document is being typed: once it is saved (the row posted), a chooser that still has the
// focus writes nothing into it.
bool edytowany() {
  const db::Table& k = kasa();
  return k.active() &&
         (k.state() == db::DataSetState::Edit || k.state() == db::DataSetState::Insert);
}

}  // namespace

WyborPozycjiZaplaty::WyborPozycjiZaplaty(FormularzDokumentuZaplaty& formularz, int pozycja,
                                         QWidget* rodzic)
    : QComboBox(rodzic), Tag(pozycja), formularz_(formularz), pole_([this] { odswiez(); }) {
  // Editable but read-only: the line edit can then show a document number that is not in the list,
  // while the user cannot type into it.
  setEditable(true);
  lineEdit()->setReadOnly(true);
  setMaxVisibleItems(10);
  setToolTip(qs("Wybór faktury do zapłaty.  Klawisz ESC - rezygnacja z wyboru."));
  lista_ = new QStandardItemModel(0, 4, this);
  lista_->setHorizontalHeaderLabels(
      {qs("Numer dokumentu"), qs("Termin płatności"), qs("Zobowiązanie"), qs("Należność")});
  auto* widok = new QTableView(this);
  widok->setSelectionBehavior(QAbstractItemView::SelectRows);
  widok->verticalHeader()->hide();
  widok->horizontalHeader()->setStretchLastSection(true);
  widok->setMinimumWidth(480);
  setModel(lista_);
  setView(widok);
  setModelColumn(0);
  // activated is emitted for a choice made by the user, not for setCurrentIndex, so the reset in
  // odswiez does not choose an item again.
  connect(this, qOverload<int>(&QComboBox::activated), this,
          [this](int wiersz) { wybierz(wiersz); });
  // The link just displays the field; the slot is written through the form, which fills its other
  // fields and the total along with it.
  pole_.readOnly = true;
  pole_.bind(&BazyPlatnosci->dsKasa, nrFormularzZaplaty("NRFAKTURY", Tag));
}

void WyborPozycjiZaplaty::odswiez() {
  db::Field* f = pole_.field();
  const std::string tekst = f ? f->asString() : "";
  // The selection goes first, because changing the index of an editable combo box replaces its
  // text. In the other order the number would be wiped.
  setCurrentIndex(-1);
  setEditText(qs(tekst));
}

int WyborPozycjiZaplaty::liczbaPozycji() const {
  return lista_->rowCount();
}

long long WyborPozycjiZaplaty::numerPozycji(int wiersz) const {
  // The row must lie between 0 and liczbaPozycji() - 1; outside that range item() returns null.
  return lista_->item(wiersz, 0)->data(Qt::UserRole).toLongLong();
}

// Takes whatever rows the settlements filter lets through, so przygotujWyborPozycji has to run
// first.
void WyborPozycjiZaplaty::wypelnij() {
  lista_->removeRows(0, lista_->rowCount());
  db::Table& r = rozrachunki();
  // A closed table leaves the list empty.
  if (!r.active()) return;
  // The loop leaves the table at its end, which is why a later choice finds its row again by
  // SYSTEM_NR.
  for (r.first(); !r.eof(); r.next()) {
    QList<QStandardItem*> w;
    auto* numer = new QStandardItem(qs(r.fieldByName("NR_FAKTURY").asString()));
    // The item's key travels hidden in the first column and numerPozycji reads it back. Document
    // numbers are display text and are not used to find the row.
    numer->setData(QVariant::fromValue<qlonglong>(r.fieldByName("SYSTEM_NR").asInteger()),
                   Qt::UserRole);
    // The order has to follow the header labels: KWOTA_MA stands under the payable, KWOTA_WN under
    // the receivable.
    w << numer << new QStandardItem(qs(r.fieldByName("PLATNOSC").asDate().toString()))
      << new QStandardItem(qs(kwota(r.fieldByName("KWOTA_MA").asCurrency())))
      << new QStandardItem(qs(kwota(r.fieldByName("KWOTA_WN").asCurrency())));
    lista_->appendRow(w);
  }
  // Each column as wide as its header and its longest entry.
  static_cast<QTableView*>(view())->resizeColumnsToContents();
  // Removing and adding rows can disturb the current index and text, so the slot's own number is
  // shown again.
  odswiez();
}

void WyborPozycjiZaplaty::wybierz(int wiersz) {
  if (wiersz < 0 || wiersz >= lista_->rowCount()) return;
  const long long systemNr = numerPozycji(wiersz);
  ui::runHandler([&] { formularz_.DBLookupComboBoxCloseUp(Tag, systemNr); });
}

void WyborPozycjiZaplaty::focusInEvent(QFocusEvent* e) {
  QComboBox::focusInEvent(e);
  // Focus coming back from the drop-down list has the popup reason. The chooser was not really
  // entered then, and marking and filling again would be needless.
  if (e->reason() != Qt::PopupFocusReason)
    ui::runHandler([this] { formularz_.DBLookupComboBoxEnter(Tag); });
}

void WyborPozycjiZaplaty::focusOutEvent(QFocusEvent* e) {
  QComboBox::focusOutEvent(e);
  // Opening the list also takes the focus away, with the popup reason. Ending the choice at that
  // moment would drop the filter while the user is still choosing.
  if (e->reason() != Qt::PopupFocusReason)
    ui::runHandler([this] { formularz_.DBLookupComboBoxExit(Tag); });
}

void WyborPozycjiZaplaty::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    ui::runHandler([this] { formularz_.wyczyscPozycje(Tag); });
    // The key is not passed on, so Esc empties the line without also reaching the form, where it
    // means close.
    return;
  }
  QComboBox::keyPressEvent(e);
}

// rodzaj_ is copied from parametrOkna at construction; a later change of that parameter does not
// affect this form. For a bank entry PanelWystawcy and KlawWydruk stay null, so code shared by
// both kinds must not use them unchecked.
FormularzDokumentuZaplaty::FormularzDokumentuZaplaty(bool kasowy, QWidget* rodzic)
    : ui::Form(rodzic), rodzaj_(MKsiega().parametrOkna) {
  setEnterMovesFocus(true);
  setEscapeCloses(true);
  db::DataSource* ds = &BazyPlatnosci->dsKasa;
  auto* uklad = new QVBoxLayout(this);
  auto* gora = new QHBoxLayout;
  auto etykieta = [&](QWidget* rodzic2, const std::string& pole) {
    auto* l = new ui::DBLabel(rodzic2);
    l->bind(ds, pole);
    return l;
  };
  if (kasowy) {
    PanelWystawcy = new QGroupBox(qs("Wystawca dokumentu kasowego"), this);
    auto* w = new QVBoxLayout(PanelWystawcy);
    for (int i = 1; i <= 4; ++i)
      w->addWidget(etykieta(PanelWystawcy, nrFormularzZaplaty("DLUZNIK", i)));
    w->addStretch(1);
    gora->addWidget(PanelWystawcy, 1);
  }
  PanelOdbiorcy = new QGroupBox(kasowy ? qs("Odbiorca dokumentu") : QString(), this);
  {
    auto* o = new QGridLayout(PanelOdbiorcy);
    o->addWidget(etykieta(PanelOdbiorcy, "NAZWA1"), 0, 0, 1, 2);
    o->addWidget(etykieta(PanelOdbiorcy, "NAZWA2"), 1, 0, 1, 2);
    o->addWidget(etykieta(PanelOdbiorcy, "ADRES1"), 2, 0, 1, 2);
    o->addWidget(etykieta(PanelOdbiorcy, "KODPOCZ"), 3, 0);
    o->addWidget(etykieta(PanelOdbiorcy, "ADRES2"), 3, 1);
    o->setColumnStretch(1, 1);
    KlawSzukaj = new QPushButton(ui::themeIcon(ui::icons::kFind),
                                 qs("&Szukaj w katalogu kontrahentów"), PanelOdbiorcy);
    o->addWidget(KlawSzukaj, 4, 0, 1, 2, Qt::AlignLeft);
  }
  gora->addWidget(PanelOdbiorcy, 1);
  uklad->addLayout(gora);

  auto* dane = new QGridLayout;
  LabelNumeru = new QLabel(this);
  DBEditNumer = new ui::DBEdit(this);
  DBEditNumer->bind(ds, "NRDOKUMENT");
  DBEditNumer->setMaxLength(6);
  DBEditNumer->setMaximumWidth(90);
  DBEditOpis = new ui::DBEdit(this);
  DBEditOpis->bind(ds, "OPISNUMERU");
  DBEditOpis->setMaximumWidth(140);
  DBEditData = new ui::DBEdit(this);
  DBEditData->bind(ds, "WYSTAWIONO");
  DBEditData->setMaximumWidth(100);
  PodpowiedzKalendarz2 = new QPushButton(qs("&W"), this);
  PodpowiedzKalendarz2->setFixedWidth(32);
  // Without focus of its own, the button can be clicked while the cursor stays in the field being
  // typed.
  PodpowiedzKalendarz2->setFocusPolicy(Qt::NoFocus);
  KwotaRazem = etykieta(this, "ZAPLATA0");
  QFont gruba = KwotaRazem->font();
  gruba.setBold(true);
  KwotaRazem->setFont(gruba);
  KwotaRazem->setMinimumWidth(120);
  KwotaRazem->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  KwotaRazem->setFrameShape(QFrame::Panel);
  KwotaRazem->setFrameShadow(QFrame::Sunken);
  dane->addWidget(LabelNumeru, 0, 0);
  dane->addWidget(DBEditNumer, 0, 1);
  dane->addWidget(DBEditOpis, 0, 2);
  dane->addWidget(new QLabel(qs("Data wystawienia : "), this), 0, 4);
  dane->addWidget(DBEditData, 0, 5);
  dane->addWidget(PodpowiedzKalendarz2, 0, 6);
  dane->addWidget(new QLabel(qs("Kwota razem : "), this), 0, 8);
  dane->addWidget(KwotaRazem, 0, 9);
  // Columns 3 and 7 hold no widget; they take up the spare width and keep number, date and total
  // apart.
  dane->setColumnStretch(3, 1);
  dane->setColumnStretch(7, 1);
  uklad->addLayout(dane);

  auto* linie = new QGridLayout;
  linie->addWidget(new QLabel(qs("Wybierz fakturę do zapłaty : "), this), 0, 0);
  linie->addWidget(new QLabel(qs("Tytułem : "), this), 0, 1);
  linie->addWidget(new QLabel(qs("Kwota wpłaty : "), this), 0, 2);
  // Slots count from 1, like the field names and the grid rows below the headings, but the arrays
  // count from 0: slot 3 is ZAPLATA3, grid row 3 and Kwota[2].
  for (int k = 1; k <= 6; ++k) {
    auto* wybor = new WyborPozycjiZaplaty(*this, k, this);
    wybor->setMinimumWidth(190);
    auto* tekst = new ui::DBEdit(this);
    tekst->bind(ds, nrFormularzZaplaty("ZDARZENIE", k));
    auto* suma = new ui::DBEdit(this);
    suma->bind(ds, nrFormularzZaplaty("ZAPLATA", k));
    suma->setAlignment(Qt::AlignRight);
    suma->setMaximumWidth(130);
    linie->addWidget(wybor, k, 0);
    linie->addWidget(tekst, k, 1);
    linie->addWidget(suma, k, 2);
    DBLookupComboBox[k - 1] = wybor;
    Tytulem[k - 1] = tekst;
    Kwota[k - 1] = suma;
    connect(suma, &QLineEdit::editingFinished, this, [this] { obliczPoleceniePrzelewu(); });
  }
  linie->setColumnStretch(1, 1);
  uklad->addLayout(linie);
  uklad->addStretch(1);

  auto* przyciski = new QHBoxLayout;
  if (kasowy) {
    KlawWydruk =
        new QPushButton(ui::themeIcon(ui::icons::kPrint), qs(" wy&Druk dowodu kasowego"), this);
    przyciski->addWidget(KlawWydruk);
  }
  przyciski->addStretch(1);
  KlawZapamietaj =
      new QPushButton(ui::themeIcon(ui::icons::kOk), qs("&Zapamiętaj dowód / Wyjście"), this);
  KlawRezygnuj = new QPushButton(ui::themeIcon(ui::icons::kCancel), qs("  &Rezygnuj"), this);
  przyciski->addWidget(KlawZapamietaj);
  przyciski->addWidget(KlawRezygnuj);
  uklad->addLayout(przyciski);
  resize(900, 520);

  connect(KlawSzukaj, &QPushButton::clicked, this, [this] { KlawSzukajClick(); });
  connect(PodpowiedzKalendarz2, &QPushButton::clicked, this,
          [this] { PodpowiedzKalendarz2Click(); });
  connect(KlawZapamietaj, &QPushButton::clicked, this, [this] { KlawZapamietajClick(); });
  // Cancelling just sets the result; the row and its edit state are not touched here.
  connect(KlawRezygnuj, &QPushButton::clicked, this, [this] { setModalResult(ui::mrCancel); });
  // Esc in a chooser empties its line instead of closing the form; an open list handles its
  // own keys.
  keyPreview = [this](QKeyEvent& e) {
    // The focus may be reported on the combo box or on its inner line edit, so both are compared.
    // With another control focused the key takes its normal course.
    for (WyborPozycjiZaplaty* w : DBLookupComboBox) {
      if (focusWidget() != w && focusWidget() != w->lineEdit()) continue;
      if (w->view()->isVisible()) return false;
      if (e.key() == Qt::Key_Escape && e.modifiers() == Qt::NoModifier) {
        wyczyscPozycje(w->Tag);
        return true;
      }
    }
    return false;
  };
}

FormularzDokumentuZaplaty::~FormularzDokumentuZaplaty() {
  db::Table& r = rozrachunki();
  // A form closed while a chooser has the focus may leave the filter on. The table outlives the
  // form, and its next user would see just one counterparty's items.
  if (r.filtered() || !r.filter().empty()) zakonczWyborPozycji(r);
}

void FormularzDokumentuZaplaty::formActivate() {
  ui::Form::formActivate();
  // Activation comes again whenever the window regains focus, for instance after the calendar
  // closes. Without this guard a second document would be started over the one being typed.
  if (aktywowany_) return;
  aktywowany_ = true;
  // The opener passes the mode in the modal result. It is read before being cleared, and cleared
  // so that it is not taken for the user's answer.
  const int preset = modalResult();
  setModalResult(ui::mrNone);
  poprawa_ = preset == ui::mrNo;
  db::Table& k = kasa();
  if (poprawa_) {
    // In a correction the counterparty and the chosen items are fixed; texts, amounts, number and
    // date can still be changed.
    KlawSzukaj->setEnabled(false);
    for (WyborPozycjiZaplaty* w : DBLookupComboBox) w->setEnabled(false);
    if (k.state() == db::DataSetState::Browse) k.edit();
    // Built before the user can type, because the constructor records the amounts the stored
    // document pays.
    zapis_ = std::make_unique<ZapisDokumentuZaplaty>(ZapisDokumentuZaplaty::Tryb::Poprawa, k,
                                                     rozrachunki(), rodzaj_);
    KlawRezygnuj->setFocus();
  } else {
    // The derived form's row and defaults come first, so that nowyZapis can rely on them, for
    // instance on the proposed number.
    nowyDokument();
    zapis_ = nowyZapis();
    KlawSzukaj->setFocus();
  }
  obliczPoleceniePrzelewu();
}

void FormularzDokumentuZaplaty::odswiezWybory() {
  for (WyborPozycjiZaplaty* w : DBLookupComboBox) w->odswiez();
}

void FormularzDokumentuZaplaty::KlawSzukajClick() {
  db::Table& kontrahenci = BazyKsiega->bKontrahent;
  // Both the search window and the card table have to exist; otherwise the button does nothing.
  if (!Kontrahent_Szukaj || !kontrahenci.active()) return;
  if (Kontrahent_Szukaj->showModal() != ui::mrOk) return;
  kopiujKontrahentaDokumentu(kasa(), kontrahenci);
  // The copy has emptied the slots, so the numbers shown by the choosers are renewed.
  odswiezWybory();
  DBEditData->setFocus();
}

void FormularzDokumentuZaplaty::PodpowiedzKalendarz2Click() {
  if (!Szukaj_Kalendarz) return;
  db::Table& k = kasa();
  Szukaj_Kalendarz->ustawDate(k.fieldByName("WYSTAWIONO").asDate());
  if (Szukaj_Kalendarz->showModal() != ui::mrOk) return;
  // A document already stored from this form is back in Browse and has to be reopened before its
  // date can be set.
  if (k.state() == db::DataSetState::Browse) k.edit();
  k.fieldByName("WYSTAWIONO").setAsDate(Szukaj_Kalendarz->podajDate());
}

void FormularzDokumentuZaplaty::DBLookupComboBoxEnter(int k) {
  db::Table& r = rozrachunki();
  if (!r.active() || !edytowany()) return;
  // A mark that cannot be written keeps its old value; the list is offered all the same.
  przygotujWyborPozycji(r, kasa(), rodzaj_);
  // Must follow the preparation above, since the list is read through the filter it leaves.
  DBLookupComboBox[k - 1]->wypelnij();
}

// The slot number is not needed: the filter being removed is common to the six choosers.
void FormularzDokumentuZaplaty::DBLookupComboBoxExit(int) {
  db::Table& r = rozrachunki();
  if (r.active()) zakonczWyborPozycji(r);
}

void FormularzDokumentuZaplaty::DBLookupComboBoxCloseUp(int k, long long systemNr) {
  db::Table& r = rozrachunki();
  // The lookup places the table on the chosen item, which wybierzPozycjeDokumentu then reads. If
  // the row can no longer be found, the slot stays as it was.
  if (!edytowany() || !r.active() || !r.locate("SYSTEM_NR", {db::Value(systemNr)})) return;
  wybierzPozycjeDokumentu(kasa(), k, r, rodzaj_);
  odswiezWybory();
}

void FormularzDokumentuZaplaty::wyczyscPozycje(int k) {
  if (!edytowany()) return;
  wyczyscPozycjeDokumentu(kasa(), k);
  // Emptying a slot does not change the total. With slots of 100.00 and 50.00, clearing the second
  // brings it from 150.00 to 100.00 here.
  obliczPoleceniePrzelewu();
  odswiezWybory();
}

void FormularzDokumentuZaplaty::obliczPoleceniePrzelewu() {
  db::Table& k = kasa();
  // A posted row is not open for writing, and its total was computed by the save that stored it.
  if (k.active() && k.state() != db::DataSetState::Browse) obliczSumeDokumentu(k);
}

bool FormularzDokumentuZaplaty::zapisz() {
  db::Table& r = rozrachunki();
  // Saving can start while a chooser still holds the focus, for instance by a shortcut, so its
  // filter is removed here rather than left to the focus change.
  zakonczWyborPozycji(r);
  try {
    zapis_->zapisz();
    return true;
  } catch (const std::exception& e) {
    // The failure ends here as a message. zapis_ keeps its state, so the user can correct the
    // document and save again.
    ui::info(komunikatZapisuDokumentu(e, rodzaj_, kasa()));
    return false;
  }
}

void FormularzDokumentuZaplaty::KlawZapamietajClick() {
  // Before the first activation there is no zapis_ and the click has no effect. A failed save sets
  // no result, which keeps the form open with what was typed.
  if (zapis_ && zapisz()) setModalResult(ui::mrOk);
}
