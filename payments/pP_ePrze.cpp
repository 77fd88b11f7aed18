/*
 * Runs the form for a transfer order that pays up to six invoices. The direction is fixed at
 * construction and decides which side, recipient or payer, is the counterparty and which the
 * company. Entering an invoice list filters the shared settlements table and remembers a bookmark
 * for each line; picking a line uses its bookmark to fill the slot, and leaving the list lifts the
 * filter. The order is recalculated on activation, when a slot is cleared and when an amount box
 * is left.
 */
#include "payments/pP_ePrze.h"

#include <QEvent>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>

#include "data/GBazy.h"
#include "data/GBazyFak.h"
#include "data/GBazyPla.h"
#include "data/stan.h"
#include "payments/formularze_przelewow.h"
#include "payments/polecenia_przelewu.h"
#include "platform/core/numfmt.h"
#include "platform/forms/qt_text.h"

namespace {

db::Table& przelewy() {
  return BazyPlatnosci->bPrzelewy;
}
db::DataSource* zrodloEPrze() {
  return &BazyPlatnosci->dsPrzelewy;
}

}  // namespace

TDefinicjaPrzelewu_Kontrahenci::TDefinicjaPrzelewu_Kontrahenci(QWidget* parent)
    : ui::EditForm(
          " Wprowadź niezbędne informacje do polecenia przelewu z tytułu rozliczeń z kontrahentami "
          ":",
          parent) {
  // Read once, so the caller must set parametrOkna before constructing the form; any value other
  // than kNaWlasneKonto counts as a transfer to someone else's account. The layout, the register
  // letter and the settlements filter all depend on it.
  naObceKonto_ = MKsiega().parametrOkna != kNaWlasneKonto;
  addPage("  Podstawowe informacje o przelewie  ");
  auto* odbiorca = new GrupaPol(" Nazwa odbiorcy (na dobro rachunku wierzyciela) ", this);
  odbiorca->pole("Nazwa :", zrodloEPrze(), "NAZWA1", 360);
  odbiorca->pole("", zrodloEPrze(), "NAZWA2", 360);
  odbiorca->pole("Kod, miejscowość :", zrodloEPrze(), "KODPOCZ", 70);
  odbiorca->pole("", zrodloEPrze(), "ADRES2", 360);
  odbiorca->pole("Ulica :", zrodloEPrze(), "ADRES1", 360);
  odbiorca->konto("Rachunek :", zrodloEPrze(), "KONTO_2", "KONTO_8", "KONTO");

  auto* platnik = new GrupaPol(" Nazwa zleceniodawcy (w ciężar rachunku dłużnika) ", this);
  platnik->dluznik(zrodloEPrze(), 360);

  KlawSzukaj = new QPushButton("&Szukaj kontrahenta", this);
  KlawSzukaj->setObjectName("KlawSzukaj");
  connect(KlawSzukaj, &QPushButton::clicked, this, [this] { KlawSzukajClick(); });
  DBLookupComboBox1 = listaKontFirmy(zrodloEPrze(), this, [this] { kontoFirmyWybrane(); });
  // The search stands with the counterparty's block, the account list with the company's.
  (naObceKonto_ ? odbiorca : platnik)->wiersz("", KlawSzukaj);
  (naObceKonto_ ? platnik : odbiorca)->wiersz("Bank :", DBLookupComboBox1);

  addWide(wRzedzie(this, {odbiorca, platnik}));

  DBEditData = poleDaty(zrodloEPrze(), "WYSTAWIONO", this);
  DBTextZaplata0 = new ui::DBLabel(this);
  DBTextZaplata0->bind(zrodloEPrze(), "ZAPLATA0");
  DBTextZaplata0->setMinimumWidth(140);
  addRow(" Data wystawienia : ", {DBEditData, przyciskKalendarza(przelewy(), "WYSTAWIONO", this),
                                  new QLabel(ui::qs(" Do zapłaty : "), this), DBTextZaplata0});

  auto* pozycje = new GrupaPol("", this);
  auto* naglowek = new QWidget(this);
  auto* h = new QHBoxLayout(naglowek);
  h->setContentsMargins(0, 0, 0, 0);
  for (auto [t, szerokosc] :
       {std::pair{"Wybierz fakturę do zapłaty:", 266}, {"Tytułem:", 426}, {"Kwota wpłaty:", 130}}) {
    auto* l = new QLabel(ui::qs(t), naglowek);
    l->setFixedWidth(szerokosc);
    h->addWidget(l);
  }
  pozycje->wiersz("", naglowek);
  for (int i = 0; i < 6; ++i) {
    // Widgets count from 0 and fields from 1: slot i = 0 is bound to ZDARZENIE1 and ZAPLATA1.
    const std::string n = std::to_string(i + 1);
    auto* w = new QWidget(this);
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    ListaFaktur[i] = new QComboBox(w);
    ListaFaktur[i]->setObjectName(ui::qs("ListaFaktur" + n));
    ListaFaktur[i]->setToolTip("Wybór faktury do zapłaty.  Klawisz ESC - rezygnacja z wyboru.");
    ListaFaktur[i]->setFixedWidth(260);
    ListaFaktur[i]->installEventFilter(this);
    // The activated signal comes only from the user's choice, so resetting the index in code does
    // not write an invoice into the order.
    connect(ListaFaktur[i], &QComboBox::activated, this,
            [this, i](int pozycja) { wybranoFakture(i + 1, pozycja); });
    DBEditZdarzenie[i] = new ui::DBEdit(w);
    DBEditZdarzenie[i]->bind(zrodloEPrze(), "ZDARZENIE" + n);
    DBEditZdarzenie[i]->setToolTip("Opis do polecenia przelewu");
    DBEditZdarzenie[i]->setFixedWidth(420);
    DBEditZaplata[i] = new ui::DBEdit(w);
    DBEditZaplata[i]->bind(zrodloEPrze(), "ZAPLATA" + n);
    DBEditZaplata[i]->setMaxLength(18);
    DBEditZaplata[i]->setToolTip("Kwota zapłaty.");
    DBEditZaplata[i]->setFixedWidth(130);
    DBEditZaplata[i]->installEventFilter(this);
    l->addWidget(ListaFaktur[i]);
    l->addWidget(DBEditZdarzenie[i]);
    l->addWidget(DBEditZaplata[i]);
    pozycje->wiersz(n + ".", w);
  }
  addWide(pozycje);
  KlawZatwierdz->setToolTip("Zatwierdzenie nowego rekordu");
  // Enter follows the order of the form: the recipient and the date lead to the first slot,
  // each slot's list to its title, the title to the amount, the amount to the next slot; the
  // payer's boxes keep Enter to themselves.
  for (QWidget* w : odbiorca->findChildren<ui::DBEdit*>()) nastepny_[w] = ListaFaktur[0];
  // Must follow the line before, because it overwrites the successor given there to the account
  // boxes.
  for (auto [z, dalej] : odbiorca->krokiKonta()) nastepny_[z] = dalej;
  // A null successor makes klawisz consume Enter without moving the focus, which differs from
  // having no entry at all.
  for (QWidget* w : platnik->findChildren<ui::DBEdit*>()) nastepny_[w] = nullptr;
  nastepny_[DBEditData] = ListaFaktur[0];
  nastepny_[DBLookupComboBox1] = DBEditData;
  for (int i = 0; i < 6; ++i) {
    nastepny_[ListaFaktur[i]] = DBEditZdarzenie[i];
    nastepny_[DBEditZdarzenie[i]] = DBEditZaplata[i];
    // The sixth amount has no next slot and leads to the confirm button.
    nastepny_[DBEditZaplata[i]] = i < 5 ? static_cast<QWidget*>(ListaFaktur[i + 1]) : KlawZatwierdz;
  }
  keyPreview = [this](QKeyEvent& e) { return klawisz(e); };
  setFirstFocus(KlawSzukaj);
  pokazFaktury();
  resize(1000, 640);
}

// Qt shows the placeholder while a list has no current item, so each list displays the invoice
// number stored in its slot even before its items are loaded. With the table closed or empty the
// text is cleared.
void TDefinicjaPrzelewu_Kontrahenci::pokazFaktury() {
  db::Table& p = przelewy();
  for (int i = 0; i < 6; ++i) {
    const std::string nr = p.active() && !p.isEmpty()
                               ? p.fieldByName("NRFAKTURY" + std::to_string(i + 1)).asString()
                               : std::string();
    ListaFaktur[i]->setPlaceholderText(ui::qs(nr));
  }
}

void TDefinicjaPrzelewu_Kontrahenci::formActivate() {
  db::Table& p = przelewy();
  // The row is prepared only on the first activation; a later one goes straight to recalculating
  // and redrawing, so it cannot insert a second order.
  if (!aktywowany_) {
    aktywowany_ = true;
    const int tryb = modalResult();
    setModalResult(ui::mrNone);
    if (tryb == ui::mrYes && p.active()) {
      p.insert();
      db::Table& bank = BazyKsiega->bBazaBank;
      if (bank.active()) bank.first();
      // The letter records the direction in the row: "P" for someone else's account, "K" for the
      // company's own.
      p.fieldByName("REJESTR_SZ").setAsString(naObceKonto_ ? "P" : "K");
      if (bank.active() && !bank.isEmpty()) kontoFirmyDoPolecenia(p, bank, naObceKonto_);
      // A transfer to the company's own account starts with counterparty number 0, and
      // wejscieDoListy hands the number in this field to the settlements filter.
      if (!naObceKonto_) p.fieldByName("NRKONTRAH").setAsInteger(0);
      p.fieldByName("WYSTAWIONO").setAsDate(MKsiega().dataPodpowiadana);
      p.fieldByName("PLATNOSC").setAsDate(MKsiega().dataPodpowiadana);
    } else if (tryb == ui::mrNo) {
      doEdycjiPolecenia(p);
    }
  }
  if (p.active() && p.state() != db::DataSetState::Browse) obliczPoleceniePrzelewu(p);
  pokazFaktury();
  ui::EditForm::formActivate();
}

void TDefinicjaPrzelewu_Kontrahenci::KlawSzukajClick() {
  if (!wybranoKontrahenta()) return;
  db::Table& p = przelewy();
  doEdycjiPolecenia(p);
  kontrahentDoPolecenia(p, BazyKsiega->bKontrahent, naObceKonto_);
  pokazFaktury();
  DBEditData->setFocus();
}

void TDefinicjaPrzelewu_Kontrahenci::kontoFirmyWybrane() {
  db::Table& p = przelewy();
  doEdycjiPolecenia(p);
  kontoFirmyDoPolecenia(p, BazyKsiega->bBazaBank, naObceKonto_);
  DBEditData->setFocus();
}

// Here n counts from 1. The six lists share pozycjeListy_, which holds the bookmarks of the list
// entered last, in the order of its items: the item at index 2 belongs to pozycjeListy_[2]. Items
// and bookmarks must therefore be cleared and filled together.
void TDefinicjaPrzelewu_Kontrahenci::wejscieDoListy(int n) {
  db::Table& r = BazyFaktura->bRozrachunki;
  QComboBox* lista = ListaFaktur[n - 1];
  lista->clear();
  pozycjeListy_.clear();
  if (!r.active()) return;
  r.setFilter(
      filtrRozrachunkowPolecenia(naObceKonto_, przelewy().fieldByName("NRKONTRAH").asInteger()));
  r.setFiltered(true);
  // With the filter on, the walk meets only the settlements that match this order; the filter
  // stays on until wyjscieZListy.
  for (r.first(); !r.eof(); r.next()) {
    pozycjeListy_.push_back(r.bookmark());
    lista->addItem(ui::qs(
        r.fieldByName("NR_FAKTURY").asString() + "   " + r.fieldByName("PLATNOSC").asString() +
        "   " + core::formatFloat(",0.00", r.fieldByName("KWOTA_MA").asCurrency()) + "   " +
        core::formatFloat(",0.00", r.fieldByName("KWOTA_WN").asCurrency())));
  }
  // Adding items to an empty combo box makes the first one current; -1 undoes that, so no invoice
  // looks chosen and the placeholder shows.
  lista->setCurrentIndex(-1);
}

// The settlements table is shared, so the filter must not outlast the visit to the list.
void TDefinicjaPrzelewu_Kontrahenci::wyjscieZListy() {
  db::Table& r = BazyFaktura->bRozrachunki;
  if (r.active()) r.setFiltered(false);
}

void TDefinicjaPrzelewu_Kontrahenci::wybranoFakture(int n, int pozycja) {
  db::Table& r = BazyFaktura->bRozrachunki;
  // The index must fall inside the bookmark list: with three bookmarks 0 to 2 pass, while -1 and 3
  // are ignored.
  if (pozycja < 0 || pozycja >= static_cast<int>(pozycjeListy_.size()) || !r.active()) return;
  r.gotoBookmark(pozycjeListy_[pozycja]);
  db::Table& p = przelewy();
  doEdycjiPolecenia(p);
  rozrachunekDoPozycji(p, r, n, naObceKonto_);
  pokazFaktury();
}

// Empties slot n in the row first and recalculates afterwards, so the result no longer counts the
// cleared payment.
void TDefinicjaPrzelewu_Kontrahenci::wyczyscPozycje(int n) {
  db::Table& p = przelewy();
  doEdycjiPolecenia(p);
  wyczyscPozycjePrzelewu(p, n);
  obliczPoleceniePrzelewu(p);
  ListaFaktur[n - 1]->setCurrentIndex(-1);
  pokazFaktury();
}

bool TDefinicjaPrzelewu_Kontrahenci::klawisz(QKeyEvent& e) {
  // With Shift or Ctrl held, neither the Escape nor the Enter rule below applies and the key is
  // left to the usual handling.
  if (e.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)) return false;
  QWidget* fokus = focusWidget();
  for (int i = 0; i < 6; ++i)
    if (fokus == ListaFaktur[i] && e.key() == Qt::Key_Escape) {
      // Escape in an invoice list gives up that slot's payment; returning true keeps the key from
      // being passed on.
      wyczyscPozycje(i + 1);
      return true;
    }
  if (e.key() != Qt::Key_Return && e.key() != Qt::Key_Enter) return false;
  const auto it = nastepny_.find(fokus);
  if (it == nastepny_.end()) return false;
  if (it->second) it->second->setFocus();
  return true;
}

bool TDefinicjaPrzelewu_Kontrahenci::eventFilter(QObject* watched, QEvent* event) {
  for (int i = 0; i < 6; ++i) {
    // The list's own drop-down takes and gives back the focus: the list is filled when the
    // focus comes from another control, so a pick in the drop-down is not emptied away.
    if (watched == ListaFaktur[i] &&
        (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) &&
        ui::focusMovedWithinWindow(static_cast<QFocusEvent*>(event)->reason())) {
      if (event->type() == QEvent::FocusIn) wejscieDoListy(i + 1);
      if (event->type() == QEvent::FocusOut) wyjscieZListy();
    }
    if (watched == DBEditZaplata[i] && event->type() == QEvent::FocusOut) {
      db::Table& p = przelewy();
      if (p.active() && p.state() != db::DataSetState::Browse) obliczPoleceniePrzelewu(p);
    }
  }
  // No event is swallowed above; each one goes on to the base class, whose answer decides.
  return ui::EditForm::eventFilter(watched, event);
}
