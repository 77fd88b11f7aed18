/*
 * Edits one kind of business event: which registers a document goes to and which settings apply to
 * it. edytujZdarzenie opens the lookup tables it needs, passes the mode to the form through its
 * modal result, and posts or cancels the row afterwards. Unlike forms whose grid prepares the row,
 * this one calls insert or edit itself on its first activation. The choice of VAT register then
 * decides which other controls are enabled, both at the start and after each click.
 */
#include "ledger/kZ_eZdar.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

#include "data/GBazy.h"
#include "ledger/zdarzenia.h"
#include "platform/forms/db_controls.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"
#include "platform/forms/table_guard.h"

using ui::qs;

// Stored codes of the VAT registers, matched by position with the captions in RadioRejestrSZ and
// with the button index in the click handlers. A change of order or number must be made in all
// these places.
const char* const kRejestrySZ[9] = {"S", "Z", "_", "D", "N", "U", "T", "A", "B"};

namespace {

// Codes for the ledger choice, in the order of its three captions; "_" stands for not applicable
// and disables the choice of the ledger column.
const char* const kKsiegi[3] = {"K", "N", "_"};

// The list shows rows of one table, while the chosen key is stored in the event's own field. For
// the VAT description, the TYPFAKTURY key of the list goes into TYPOPISVAT.
ui::DBLookupComboBox* lookup(QWidget* rodzic, db::DataSource* lista, const char* klucz,
                             const char* opis, const char* pole, int wiersze) {
  auto* l = new ui::DBLookupComboBox(rodzic);
  l->setListSource(lista, klucz, opis);
  l->bind(&BazyKsiega->dsZdarzenia, pole);
  l->setMaxVisibleItems(wiersze);
  return l;
}

void anulujEZdar(db::DataSet& t) {
  // A closed table or one in browse state is left alone, so every error path can call this without
  // knowing how far the edit got.
  if (t.active() && t.state() != db::DataSetState::Browse) t.cancel();
}

}  // namespace

TEdycja_ZdarzenGospodarczych::TEdycja_ZdarzenGospodarczych(QWidget* rodzic)
    : ui::EditForm(" Wprowadź informację o zdarzeniu gospodarczym :", rodzic) {
  db::DataSource* ds = &BazyKsiega->dsZdarzenia;
  addNote(" Uwaga!   Poniżej można skonfigurować sposób wyświetlania ")
      ->setStyleSheet("color: maroon;");
  addNote(" okna do rejestracji (wprowadzania) dokumentów. ")->setStyleSheet("color: maroon;");
  EditZdarzenie = addEdit("Zdarzenie : ", ds, "ZDARZENIE");
  // The entry goes into the documents as it is stored: a longer text is said, not cut.
  EditZdarzenie->tellWhenTooLong("Zdarzenie");

  auto* ustawienia = new QWidget(this);
  auto* srodek = new QGridLayout(ustawienia);
  srodek->setContentsMargins(0, 0, 0, 0);
  RadioRejestrSZ =
      new ui::DBRadioGroup("  EWIDENCJA VAT,  zaznacz,  gdzie przypisać dokument  ", this);
  RadioRejestrSZ->setItems(
      {"SPRZEDAŻ ( dostawa w kraju )", "ZAKUP  ( nabycie w kraju )", "  nie dotyczy",
       "Dostawa wewnątrzwspólnotowa", "Nabycie wewnątrzwspólnotowe", "Import usług",
       "dostawa, podatnikiem jest nabywca", "Sprzedaż  \"odwrotne obciążenie\"",
       "Zakupy  \"odwrotne obciążenie\" "},
      {std::begin(kRejestrySZ), std::end(kRejestrySZ)});
  RadioRejestrSZ->bind(ds, "REJESTR_SZ");
  srodek->addWidget(RadioRejestrSZ, 0, 0, 2, 1);

  auto* slowniki = new QGridLayout;
  LookupTypFaktury =
      lookup(this, &BazyKsiega->dsDokument, "TYPFAKTURY", "OPIS_TYPU", "TYPFAKTURY", 14);
  LookupTypRejestr =
      lookup(this, &BazyKsiega->dsRejestr, "TYPREJESTR", "OPREJESTRU", "TYPREJESTR", 14);
  LookupTypOpisVat =
      lookup(this, &BazyKsiega->dsPomocVat, "TYPFAKTURY", "OPIS_TYPU", "TYPOPISVAT", 12);
  int w = 0;
  for (auto [napis, kontrolka] :
       {std::pair<const char*, QWidget*>{" Typ dokumentu : ", LookupTypFaktury},
        {" Kryterium analizy firmy : ", LookupTypRejestr},
        {" Opis do VAT : ", LookupTypOpisVat}}) {
    auto* l = new QLabel(qs(napis), this);
    l->setBuddy(kontrolka);
    slowniki->addWidget(l, w, 0);
    // The row counter moves on only here, after the label was placed, so a label and its control
    // share a row.
    slowniki->addWidget(kontrolka, w++, 1);
  }
  slowniki->setColumnStretch(1, 1);
  srodek->addLayout(slowniki, 0, 1);

  RadioVatKoszty = new ui::DBRadioGroup(
      "  EWIDENCJA VAT, zaznacz wysokość podatku VAT do rozliczenia w deklaracji  ", this);
  RadioVatKoszty->setItems({"0 %", "50 %", "100 %"}, {"0", "1", "2"}, 3);
  RadioVatKoszty->bind(ds, "VAT_KOSZTY");
  srodek->addWidget(RadioVatKoszty, 1, 1);

  RadioRejestrKP =
      new ui::DBRadioGroup("  KSIĘGA PRZYCHODÓW,  zaznacz,  gdzie przypisać dokument  ", this);
  RadioRejestrKP->setItems({"Działalność gospodarcza", "N a j e m", "nie dotyczy"},
                           {std::begin(kKsiegi), std::end(kKsiegi)});
  RadioRejestrKP->bind(ds, "REJESTR_KP");
  srodek->addWidget(RadioRejestrKP, 2, 0);

  RadioPozycjaKP =
      new ui::DBRadioGroup("  KSIĘGA PRZYCHODÓW,  zaznacz,  gdzie wprowadzić kwotę netto  ", this);
  RadioPozycjaKP->setItems(
      {"Sprzedaż towarów i usług", "Pozostałe przychody", "Zakupy towarów handlowych",
       "Koszt uboczny zakupu", "Wynagrodzenia", "Pozostałe wydatki"},
      {"P1", "P2", "Z1", "Z2", "W2", "W3"}, 2);
  RadioPozycjaKP->bind(ds, "POZYCJA_KP");
  srodek->addWidget(RadioPozycjaKP, 2, 1);

  CheckRejestrTN = new ui::DBCheckBox(
      "Zaznacz, jeżeli podatek Vat ma być rozliczony w następnym miesiącu !", this);
  CheckRejestrTN->setValues("N", "A");
  CheckRejestrTN->bind(ds, "REJESTR_TN");
  srodek->addWidget(CheckRejestrTN, 3, 0, 1, 2);
  srodek->setColumnStretch(1, 1);
  addWide(ustawienia);

  // Qt sends clicked for the user's action, not when a button is set from code. A loaded row
  // therefore doesn't run these handlers, and formActivate has to set the enabled state itself.
  for (int i = 0; i < 9; ++i)
    connect(RadioRejestrSZ->item(i), &QAbstractButton::clicked, this,
            [this, i] { coMaBycWidoczneRejestr(trybRejestruZdarzenia(kRejestrySZ[i])); });
  for (int i = 0; i < 3; ++i)
    connect(RadioRejestrKP->item(i), &QAbstractButton::clicked, this,
            [this, i] { RadioPozycjaKP->setEnabled(std::string(kKsiegi[i]) != "_"); });

  setFirstFocus(EditZdarzenie);
  resize(1024, 600);
}

void TEdycja_ZdarzenGospodarczych::coMaBycWidoczneRejestr(int tryb) {
  // The mode comes from trybRejestruZdarzenia, and widocznoscZdarzenia turns it into four flags.
  // Controls are only disabled; the values stored in their fields are not touched here.
  // RadioPozycjaKP is left out because it depends on REJESTR_KP.
  const WidocznoscZdarzenia w = widocznoscZdarzenia(tryb);
  LookupTypFaktury->setEnabled(w.typDokumentu);
  LookupTypOpisVat->setEnabled(w.opisVat);
  CheckRejestrTN->setEnabled(w.nastepnyMiesiac);
  RadioVatKoszty->setEnabled(w.udzialVat);
}

void TEdycja_ZdarzenGospodarczych::formActivate() {
  if (!pokazany_) {
    ui::EditForm::formActivate();
    return;
  }
  // The flag is cleared before the row is touched, so a later activation goes straight to the base
  // class and can't start a second insert or edit.
  pokazany_ = false;
  // The modal result still holds the mode set by edytujZdarzenie: 6 adds a row, any other value
  // edits the current one. It has to be read before the reset on the next line.
  trybEdycji = modalResult();
  setModalResult(ui::mrNone);
  db::Table& z = BazyKsiega->bZdarzenia;
  try {
    if (trybEdycji == 6) {
      z.insert();
      ustawDomyslneZdarzenie(z);
      // The starting state of the controls is set by hand after the defaults are written, because
      // no button has been clicked yet.
      coMaBycWidoczneRejestr(2);
      RadioPozycjaKP->setEnabled(false);
    } else {
      z.edit();
      coMaBycWidoczneRejestr(trybRejestruZdarzenia(z.fieldByName("REJESTR_SZ").asString()));
      RadioPozycjaKP->setEnabled(z.fieldByName("REJESTR_KP").asString() != "_");
    }
  } catch (const db::Error& e) {
    // The row is released before the message appears, so the shared table isn't left in edit state
    // while the user reads it. The cancel result then leads edytujZdarzenie to its cancelling
    // branch.
    anulujEZdar(z);
    ui::showError(e);
    setModalResult(ui::mrCancel);
    return;
  }
  // The base activation comes last, when the row is already in insert or edit state and the
  // enabled controls are settled.
  ui::EditForm::formActivate();
}

bool TEdycja_ZdarzenGospodarczych::validate() {
  db::Table& t = BazyKsiega->bZdarzenia;
  ZdarzenieGospodarcze z = odczytajZdarzenie(t);
  if (!sprawdzZdarzenie(z)) return refuse(kBladZdarzenia, EditZdarzenie);
  // The record is written back to the row only after it passes the check. Posting is left to
  // edytujZdarzenie.
  zapiszZdarzenie(t, z);
  return true;
}

int edytujZdarzenie(int tryb, const std::string& bladFormularza) {
  db::Table& z = BazyKsiega->bZdarzenia;
  ui::TableGuard slowniki;
  const std::pair<db::Table*, const char*> potrzebne[] = {
      {&BazyKsiega->bDokument, "(z tabelą nazw dokumentów)"},
      {&BazyKsiega->bRejestr, "(z tabelą nazw Rejestrów)"},
      {&BazyKsiega->bPomocVat, "(z tabelą do rozliczenia Vat)"}};
  for (const auto& [tabela, opis] : potrzebne)
    if (!tabela->active() &&
        !slowniki.open(*tabela, std::string("Baza  danych  ") + opis +
                                    "  jest  niedostępna !    Powtórz za chwilę  ..."))
      return ui::mrNone;
  int wynik = ui::mrNone;
  try {
    TEdycja_ZdarzenGospodarczych formularz;
    formularz.setModalResult(tryb);
    wynik = formularz.showModal();
  } catch (const std::exception&) {
    anulujEZdar(z);
    ui::info(bladFormularza);
    return ui::mrNone;
  }
  try {
    // The row is posted only on OK and while it is still being inserted or edited; otherwise the
    // pending change is dropped. If the post fails, the entry is cancelled too and the caller gets
    // mrNone instead of OK.
    if (wynik == ui::mrOk && z.state() != db::DataSetState::Browse)
      z.post();
    else
      anulujEZdar(z);
  } catch (const db::Error& e) {
    anulujEZdar(z);
    ui::showError(e);
    return ui::mrNone;
  }
  return wynik;
}
