/*
 * Edits one ZUS transfer order as a row of bPrzelewy, most fields being bound straight to the
 * controls. On the first activation formActivate turns the caller's preset into either an
 * appended, prefilled row or an edit of the current one. The fund buttons, the amount button and
 * the bank list go through doEdycjiPolecenia before they write their fields. The chosen fund is
 * not stored separately: it is worked out again from the account number in KONTO. The row is not
 * posted here.
 */
#include "payments/pP_eZus.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "data/GBazy.h"
#include "data/GBazyPla.h"
#include "data/otwarta_tabela.h"
#include "data/stan.h"
#include "payments/formularze_przelewow.h"
#include "payments/polecenia_przelewu.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"

namespace {

db::Table& przelewyEZus() {
  return BazyPlatnosci->bPrzelewy;
}
db::DataSource* zrodloEZus() {
  return &BazyPlatnosci->dsPrzelewy;
}
// Gives ile consecutive numbers from od as list texts, with a leading zero below 10 when dwieCyfry
// is set: (1, 12, true) yields "01" to "12" and (2001, 30, false) yields "2001" to "2030".
std::vector<std::string> liczby(int od, int ile, bool dwieCyfry) {
  std::vector<std::string> w;
  for (int i = od; i < od + ile; ++i)
    w.push_back((dwieCyfry && i < 10 ? "0" : "") + std::to_string(i));
  return w;
}

}  // namespace

TDefinicjaPrzelewu_Zus::TDefinicjaPrzelewu_Zus(QWidget* parent)
    : ui::EditForm(" Wprowadź niezbędne informacje do polecenia przelewu z tytułu  SKŁADEK  ZUS :",
                   parent) {
  addPage("  Podstawowe informacje o przelewie do ZUS  ");
  auto* konto = new GrupaPol(" Numer rachunku bankowego ZUS ", this);
  auto* wybor = new QWidget(this);
  auto* wl = new QVBoxLayout(wybor);
  wl->setContentsMargins(0, 0, 0, 0);
  grupa_ = new QButtonGroup(this);
  // Button ids start at 1 so that they equal the fund numbers, which leaves 0 free to mean no
  // fund.
  for (int i = 0; i < 3; ++i) {
    Fundusz[i] = new QRadioButton(ui::qs(funduszZus(i + 1).nazwa), wybor);
    grupa_->addButton(Fundusz[i], i + 1);
    wl->addWidget(Fundusz[i]);
  }
  // idClicked comes from user clicks and not from setChecked, so pokazFundusz can tick a button
  // without writing to the order.
  connect(grupa_, &QButtonGroup::idClicked, this, [this](int f) { wybierzFundusz(f); });
  konto->wiersz("", wybor);
  konto->konto("Rachunek :", zrodloEZus(), "KONTO_2", "KONTO_8", "KONTO", true);

  auto* kwota = new GrupaPol("Kwota składki : ", this);
  DBEditKwota = kwota->pole("", zrodloEZus(), "ZAPLATA0", 160);
  DBEditKwota->setMaxLength(18);
  KlawWstawKwote = new QPushButton("Wstaw kwotę składki", this);
  connect(KlawWstawKwote, &QPushButton::clicked, this, [this] { KlawWstawKwoteClick(); });
  kwota->wiersz("", KlawWstawKwote);
  auto* uwaga = new QLabel(
      ui::qs("Uwaga!  Po wybraniu rodzaju ubezpieczenia oraz okresu za jaki jest wpłata składki "
             "system podpowie kwoty ubezpieczeń dla właścicieli."),
      this);
  uwaga->setWordWrap(true);
  uwaga->setMinimumSize(420, 60);
  kwota->wiersz("", uwaga);

  addWide(wRzedzie(this, {konto, kwota}));

  auto* platnik =
      new GrupaPol(" Nazwa skrócona płatnika lub nazwisko i imię płatnika, nr rachunku  ", this);
  platnik->dluznik(zrodloEZus(), 300, true);
  DBLookupComboBox1 = listaKontFirmy(zrodloEZus(), this, [this] { kontoFirmyWybrane(); });
  platnik->wiersz("Bank :", DBLookupComboBox1);
  platnik->pole("NIP płatnika : ", zrodloEZus(), "ZDARZENIE1", 130, true);
  platnik->pole("Typ identyfikatora : ", zrodloEZus(), "NRFAKTURY1", 30, true);
  platnik->pole("Drugi identyfikator płatnika : ", zrodloEZus(), "ZDARZENIE2", 160, true);
  addWide(platnik);

  auto* deklaracja = new GrupaPol("", this);
  auto* nr = new ui::DBComboBox(this, true);
  nr->setItems(liczby(1, 12, true));
  nr->bind(zrodloEZus(), "NRFAKTURY4");
  deklaracja->wiersz("Nr deklaracji", nr);
  auto* mc = new ui::DBComboBox(this, true);
  mc->setItems(liczby(1, 12, true));
  mc->bind(zrodloEZus(), "NRFAKTURY3");
  auto* rok = new ui::DBComboBox(this, true);
  rok->setItems(liczby(2001, 30, false));
  rok->bind(zrodloEZus(), "NRFAKTURY2");
  deklaracja->wiersz(" Deklaracja ( miesiąc, rok ) ", wRzedzie(this, {mc, rok}));
  auto* typ = new ui::DBComboBox(this, true);
  typ->setItems({"S - składka za 1 m-c", "M - składka dłuższa niż m-c", "U - układ ratalny",
                 "T - odroczenie terminu", "D - dodatkowa opłata", "E - egzekucja",
                 "A - dodatkowa opłata za błędy"});
  typ->bind(zrodloEZus(), "NRFAKTURY5");
  deklaracja->wiersz("Typ wpłaty", typ);
  deklaracja->pole(" Nr decyzji / umowy / tytułu", zrodloEZus(), "NRFAKTURY6", 200);
  addWide(deklaracja);
  setEnterMovesFocus(true);
  pokazFundusz();
  resize(1000, 700);
}

void TDefinicjaPrzelewu_Zus::formActivate() {
  // Later activations skip the setup and go straight to the base class, so the prefilled values
  // are not written over the user's entries.
  if (!aktywowany_) {
    aktywowany_ = true;
    // The modal result brings the caller's preset in and later carries the form's answer out, so
    // it is saved in tryb before being cleared.
    const int tryb = modalResult();
    setModalResult(ui::mrNone);
    db::Table& p = przelewyEZus();
    if (tryb == ui::mrYes && p.active()) {
      p.append();
      // The archive table reads this letter to decide which form opens the row for correction and
      // which printout fits it.
      p.fieldByName("REJESTR_SZ").setAsString("Z");
      p.fieldByName("KONTO_8").setAsString(kRozliczeniowyZus);
      db::Table& bank = BazyKsiega->bBazaBank;
      // A new order proposes the first company account. With the bank table closed or empty this
      // step is skipped and the order still opens.
      if (bank.active() && !bank.isEmpty()) {
        bank.first();
        kontoFirmyDoZus(p, bank);
      }
      p.fieldByName("WYSTAWIONO").setAsDate(MKsiega().dataPodpowiadana);
      p.fieldByName("PLATNOSC").setAsDate(MKsiega().dataPodpowiadana);
      // Year and month are proposals the user can change. KlawWstawKwoteClick later reads these
      // two fields to find the contribution.
      p.fieldByName("NRFAKTURY2").setAsString(MKsiega().okresRoboczy.yearText());
      p.fieldByName("NRFAKTURY3").setAsString(MKsiega().okresRoboczy.monthText());
      p.fieldByName("NRFAKTURY4").setAsString("01");
      p.fieldByName("NRFAKTURY5").setAsString("S");
    } else if (tryb == ui::mrNo) {
      doEdycjiPolecenia(p);
    }
    // Repeated after the append, because the current row may no longer be the one the constructor
    // showed.
    pokazFundusz();
  }
  ui::EditForm::formActivate();
}

// f must be 1 to 3, as it indexes Fundusz with f - 1. The button is ticked here too, for calls
// that do not come from a click.
void TDefinicjaPrzelewu_Zus::wybierzFundusz(int f) {
  db::Table& p = przelewyEZus();
  doEdycjiPolecenia(p);
  p.fieldByName("KONTO_2").setAsString(funduszZus(f).kontrolne);
  p.fieldByName("KONTO").setAsString(funduszZus(f).konto);
  Fundusz[f - 1]->setChecked(true);
}

// With the table closed or empty f is 0, which matches no button, so all three end up unticked.
void TDefinicjaPrzelewu_Zus::pokazFundusz() {
  db::Table& p = przelewyEZus();
  const int f =
      p.active() && !p.isEmpty() ? funduszPolecenia(p.fieldByName("KONTO").asString()) : 0;
  // An exclusive button group refuses to untick its checked button, so exclusivity is lifted while
  // the ticks are set; otherwise the old fund would stay shown when f is 0.
  grupa_->setExclusive(false);
  for (int i = 0; i < 3; ++i) Fundusz[i]->setChecked(i + 1 == f);
  grupa_->setExclusive(true);
}

int TDefinicjaPrzelewu_Zus::wybranyFundusz() const {
  // QButtonGroup reports -1 when nothing is checked, which becomes 0 here.
  return grupa_->checkedId() > 0 ? grupa_->checkedId() : 0;
}

// The contribution is looked up by the year, month and account held in the order itself, not by
// the state of the buttons, so the proposal follows what will be saved.
void TDefinicjaPrzelewu_Zus::KlawWstawKwoteClick() {
  db::Table& p = przelewyEZus();
  doEdycjiPolecenia(p);
  core::Currency skladka;
  try {
    OtwartaTabela u(BazyKsiega->bUbDzialalnosc);
    skladka = skladkaWlasciciela(
        *u, p.fieldByName("NRFAKTURY2").asString(), p.fieldByName("NRFAKTURY3").asString(),
        funduszPolecenia(p.fieldByName("KONTO").asString()), MKsiega().okresRoboczy);
  } catch (const db::Error& e) {
    ui::showError(e);
  }
  p.fieldByName("ZAPLATA0").setAsCurrency(skladka);
  DBEditKwota->setFocus();
}

// Copies from the current row of bBazaBank, so it depends on the list having already moved that
// table to the chosen bank.
void TDefinicjaPrzelewu_Zus::kontoFirmyWybrane() {
  db::Table& p = przelewyEZus();
  doEdycjiPolecenia(p);
  kontoFirmyDoZus(p, BazyKsiega->bBazaBank);
}
