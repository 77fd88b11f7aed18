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

db::Table& przelewy() {
  return BazyPlatnosci->bPrzelewy;
}
db::DataSource* zrodlo() {
  return &BazyPlatnosci->dsPrzelewy;
}
void doEdycji(db::DataSet& t) {
  if (t.active() && t.state() == db::DataSetState::Browse && !t.isEmpty()) t.edit();
}
std::vector<std::string> lata() {
  std::vector<std::string> w;
  for (int r = 2001; r <= 2030; ++r) w.push_back(std::to_string(r));
  return w;
}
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
  odbiorca->pole("Nazwa :", zrodlo(), "NAZWA1", 380, true);
  odbiorca->pole("", zrodlo(), "NAZWA2", 380, true);
  odbiorca->pole("Kod pocztowy :", zrodlo(), "KODPOCZ", 70, true);
  odbiorca->pole("Miejscowość :", zrodlo(), "ADRES2", 380, true);
  odbiorca->pole("Ulica :", zrodlo(), "ADRES1", 380, true);
  odbiorca->konto("Rachunek :", zrodlo(), "KONTO_2", "KONTO_8", "KONTO", true);
  KlawSzukajKontrahenta = new QPushButton("  &Szukaj kontrahenta", this);
  KlawSzukajUrzedu = new QPushButton(" Szukaj urzędu skarbowego", this);
  connect(KlawSzukajKontrahenta, &QPushButton::clicked, this,
          [this] { KlawSzukajKontrahentaClick(); });
  connect(KlawSzukajUrzedu, &QPushButton::clicked, this, [this] { KlawSzukajUrzeduClick(); });
  auto* przyciski = new QWidget(this);
  auto* pl = new QHBoxLayout(przyciski);
  pl->setContentsMargins(0, 0, 0, 0);
  pl->addWidget(KlawSzukajKontrahenta);
  pl->addWidget(KlawSzukajUrzedu);
  odbiorca->wiersz("", przyciski);

  auto* platnik = new GrupaPol(" Nazwa, adres, nr rachunku zobowiązanego ", this);
  for (int i = 1; i <= 4; ++i)
    platnik->pole(i == 1 ? "Nazwa :" : "", zrodlo(), "DLUZNIK" + std::to_string(i), 300, true);
  platnik->konto("Rachunek :", zrodlo(), "KONTO0", "KONTO1", "KONTO2", true);
  DBLookupComboBox1 = listaKontFirmy(zrodlo(), this, [this] { kontoFirmyWybrane(); });
  platnik->wiersz("Bank :", DBLookupComboBox1);
  platnik->pole("NIP lub identyfikator uzupełniający ", zrodlo(), "ZDARZENIE1", 160, true);
  platnik->pole("Typ identyfikatora ", zrodlo(), "NRFAKTURY1", 30, true);

  auto* bloki = new QWidget(this);
  auto* b = new QHBoxLayout(bloki);
  b->setContentsMargins(0, 0, 0, 0);
  b->addWidget(odbiorca);
  b->addWidget(platnik);
  addWide(bloki);

  DBEditData = new ui::DBEdit(this);
  DBEditData->bind(zrodlo(), "WYSTAWIONO");
  DBEditData->setMaxLength(10);
  DBEditData->setFixedWidth(100);
  addRow(" Data wystawienia ", {DBEditData, przyciskKalendarza(przelewy(), "WYSTAWIONO", this)});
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
  for (QWidget* w : platnik->findChildren<ui::DBEdit*>()) nastepny_[w] = DBEditKwota;
  nastepny_[DBEditData] = DBEditKwota;
  nastepny_[DBLookupComboBox1] = DBEditData;
  nastepny_[DBEditKwota] = ComboRok;
  nastepny_[ComboRok] = ComboTypOkresu;
  nastepny_[ComboTypOkresu] = ComboNrOkresu;
  nastepny_[ComboNrOkresu] = ComboSymbol;
  nastepny_[ComboSymbol] = DBEditZobowiazanie;
  nastepny_[DBEditZobowiazanie] = KlawZatwierdz;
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
  setFirstFocus(KlawSzukajUrzedu);
  resize(1000, 620);
}

void TDefinicjaPrzelewu_Podatki::formActivate() {
  if (!aktywowany_) {
    aktywowany_ = true;
    const int tryb = modalResult();
    setModalResult(ui::mrNone);
    db::Table& p = przelewy();
    if (tryb == ui::mrYes && p.active()) {
      p.append();
      p.fieldByName("REJESTR_SZ").setAsString("B");
      db::Table& bank = BazyKsiega->bBazaBank;
      if (bank.active() && !bank.isEmpty()) {
        bank.first();
        kontoFirmyDoPodatku(p, bank);
      }
      p.fieldByName("WYSTAWIONO").setAsDate(core::Date::today());
      p.fieldByName("PLATNOSC").setAsDate(core::Date::today());
      p.fieldByName("NRFAKTURY2").setAsString(MKsiega().rokRoboczy);
      p.fieldByName("NRFAKTURY3").setAsString("M");
      p.fieldByName("NRFAKTURY4").setAsString(MKsiega().miesiacRoboczy);
      p.fieldByName("NRFAKTURY5").setAsString("");
    } else if (tryb == ui::mrNo) {
      doEdycji(p);
    }
  }
  ui::EditForm::formActivate();
}

void TDefinicjaPrzelewu_Podatki::KlawSzukajUrzeduClick() {
  db::Table& u = BazyKsiega->bUrzad;
  if (u.active() && !u.isEmpty()) {
    TUrzadSkarbowy_Szukaj wybor;
    const int wynik = wybor.showModal();
    if (wynik == ui::mrOk || wynik == ui::mrYes) {
      db::Table& p = przelewy();
      doEdycji(p);
      urzadDoPodatku(p, u, wynik == ui::mrYes);
    }
  }
  DBEditData->setFocus();
}

void TDefinicjaPrzelewu_Podatki::KlawSzukajKontrahentaClick() {
  if (!wybranoKontrahenta()) return;
  db::Table& p = przelewy();
  doEdycji(p);
  kontrahentDoPodatku(p, BazyKsiega->bKontrahent);
  DBEditData->setFocus();
}

void TDefinicjaPrzelewu_Podatki::kontoFirmyWybrane() {
  db::Table& p = przelewy();
  doEdycji(p);
  kontoFirmyDoPodatku(p, BazyKsiega->bBazaBank);
  DBEditData->setFocus();
}
