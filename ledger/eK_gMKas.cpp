/*
 * Lists the documents waiting in bMetodaKasowa in a grid with a details panel beside it, and runs
 * the entry of a payment that hands the current document to zatwierdzZaplate. KlawDoRejestruClick
 * opens the month and year tables, fills the payment panel and switches the form to mode 1. The
 * panel's two boxes are parsed into kwota_ and data_, which KlawDobrzeClick passes on;
 * KlawRezygnujClick then closes both tables and returns to mode 0. Adding, editing and deleting
 * rows go through the grid form's own commands, set up in the constructor with
 * TMetodaKasowa_Edycja as the edit form.
 */
#include "ledger/eK_gMKas.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/GBazy.h"
#include "data/stan.h"
#include "data/znaki.h"
#include "ledger/dokument_miesiaca.h"
#include "ledger/eK_dMKas.h"
#include "ledger/eK_eMKas.h"
#include "ledger/metoda_kasowa.h"
#include "ledger/numer_systemowy.h"
#include "platform/core/numfmt.h"
#include "platform/forms/db_controls.h"
#include "platform/forms/icons.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"
#include "platform/forms/table_guard.h"

using ui::qs;

namespace {

ui::GridFormDescription opisMetodyKasowej() {
  ui::GridFormDescription d;
  d.caption =
      " ::.. Tabela dokumentów, które czekają na przeniesienie do Ewidencji VAT (dokument "
      "zapłacony lub spełniony warunek dla MP)  ..::";
  d.source = &BazyKsiega->dsMetodaKasowa;
  d.columns = {{"ZNAKWYBORU", "", 20},
               {"MK_PODATKU", "Data wydania", 80},
               {"REJESTR_SZ", "", 20},
               {"MK_ZAPLATY", "Obow.podatk.", 80},
               {"NR_FAKTURY", "Numer dokumentu", 130},
               {"KWOTA_BRUT", "Kwota brutto", 100},
               {"KONTRAHENT", "Nazwa kontrahenta", 200},
               {"ZDARZENIE", "Zdarzenie ", 200}};
  d.searchCaption = " Wprowadź nr księgi, dokumentu lub nazwę kontrahenta :";
  // ADRES is searched but is not a grid column, so a row can match on text that shows in the
  // details panel and not in the grid.
  d.searchFields = {"NR_FAKTURY", "KONTRAHENT", "ADRES"};
  d.contains = zawieraTekst;
  return d;
}

// The entries hold the addresses of the tables inside BazyKsiega, so that object has to exist
// before the form is built and outlive its edit commands.
std::vector<ui::TableGuard::Entry> tabeleEdycjiGMKas() {
  TBazyKsiega& b = *BazyKsiega;
  return {
      {&b.bKonfig,
       "Baza  danych  (z konfiguracją Systemu)  jest  niedostępna !    Powtórz za chwilę  ..."},
      {&b.bDokument,
       "Baza  danych  (z tabelą nazw dokumentów)  jest  niedostępna !    Powtórz za chwilę  ..."},
      {&b.bRejestr,
       "Baza  danych  (z tabelą nazw Rejestrów)  jest  niedostępna !    Powtórz za chwilę  ..."},
      {&b.bPomocVat,
       "Baza  danych  (z tabelą do rozliczenia Vat)  jest  niedostępna !    Powtórz za chwilę  "
       "..."},
      {&b.bZdarzenia,
       "Baza  danych  (z podpowiedzią zdarzeń gospodarczych)  jest  niedostępna!    Powtórz za "
       "chwilę  ..."},
      {&b.bKontrahent,
       "Baza  danych  (z informacjami o kontrahentach)  jest  niedostępna !    Powtórz za chwilę "
       " ..."}};
}

// The current row's details beside the grid.
QWidget* panelSzczegolow(QWidget* rodzic) {
  auto* panel = new QWidget(rodzic);
  auto* siatka = new QGridLayout(panel);
  db::DataSource* ds = &BazyKsiega->dsMetodaKasowa;
  int w = 0;
  for (auto [napis, pole] : {std::pair{"Kontrahent ", "KONTRAHENT"},
                             {"Adres ", "ADRES"},
                             {"NIP ", "NRNIP"},
                             {"Zdarzenie ", "ZDARZENIE"},
                             {"Numer dokumentu ", "NR_FAKTURY"},
                             {"Data księgowania ", "KSIEGOWANO"},
                             {"Data wystawienia ", "WYSTAWIONO"},
                             {"Data sprzedaży ", "SPRZEDANO"},
                             {" Kwota brutto ", "KWOTA_BRUT"},
                             {"Data wydania towaru lub wykonania usługi ", "MK_PODATKU"},
                             {"Data powstania obowiązku podatkowego ", "MK_ZAPLATY"},
                             {"Kwota brutto, określająca wysokość zapłaty ", "MK_KWBRUTO"}}) {
    auto* wartosc = new ui::DBLabel(panel);
    wartosc->bind(ds, pole);
    siatka->addWidget(new QLabel(qs(napis), panel), w, 0);
    siatka->addWidget(wartosc, w++, 1);
  }
  // After the twelve pairs w is 12, and this empty last row takes the spare height so that the
  // details stay packed at the top.
  siatka->setRowStretch(w, 1);
  return panel;
}

}  // namespace

TMetodaKasowa_Tabela::TMetodaKasowa_Tabela(QWidget* rodzic)
    : ui::GridForm(opisMetodyKasowej(), rodzic) {
  TabelaDokument = grid();
  auto* prawy = new QWidget(this);
  auto* uklad = new QVBoxLayout(prawy);
  uklad->addWidget(panelSzczegolow(prawy));
  Panel10 = new QWidget(prawy);
  auto* p = new QGridLayout(Panel10);
  EditKwota = new QLineEdit(Panel10);
  EditKwota->setMaxLength(15);
  EditData = new QLineEdit(Panel10);
  EditData->setMaxLength(10);
  KlawDobrze = new QPushButton(qs("Zatwierdź"), Panel10);
  KlawRezygnuj = new QPushButton(qs("Rezygnuj"), Panel10);
  p->addWidget(new QLabel(qs("Kwota zapłaty (brutto) "), Panel10), 0, 0);
  p->addWidget(EditKwota, 0, 1);
  p->addWidget(new QLabel(qs(" zł "), Panel10), 0, 2);
  p->addWidget(new QLabel(qs("Data zapłaty "), Panel10), 1, 0);
  p->addWidget(EditData, 1, 1);
  p->addWidget(KlawDobrze, 2, 0);
  p->addWidget(KlawRezygnuj, 2, 1);
  uklad->addWidget(Panel10);
  setDetailPanel(prawy);
  // Enter moves from amount to date to the confirm button, and a value that does not parse keeps
  // the focus in its own box.
  connect(EditKwota, &QLineEdit::returnPressed, this, [this] {
    if (wyjscieKwoty()) EditData->setFocus();
  });
  connect(EditData, &QLineEdit::returnPressed, this, [this] {
    if (wyjscieDaty()) KlawDobrze->setFocus();
  });
  connect(KlawDobrze, &QPushButton::clicked, this, [this] { KlawDobrzeClick(); });
  connect(KlawRezygnuj, &QPushButton::clicked, this, [this] { KlawRezygnujClick(); });

  addCommand("KlawDrukuj", "Wydruk", ui::icons::kPrint, [this] {
    drukujMetodeKasowa();
    TabelaDokument->setFocus();
  });
  addCommand(
      "sprawRejestr", " sprawdź i zanacz dokumenty ", "", [this] { sprawRejestrClick(); }, 0,
      false);
  ui::EditFlow nowy;
  nowy.makeForm = [] { return std::make_unique<TMetodaKasowa_Edycja>(); };
  nowy.tables = tabeleEdycjiGMKas();
  nowy.fillNewRow = [](db::DataSet& t) {
    ustawNowyDokumentKasowy(t, MKsiega().dataPodpowiadana);
  };
  // The system number is requested just before posting and not when the row is appended, so a new
  // document that is cancelled does not ask for one.
  nowy.beforePost = [](db::DataSet& t) {
    t.fieldByName("SYSTEM_NR").setAsInteger(nastepnyNumerSystemowy(BazyKsiega->bKonfig));
  };
  nowy.formFailureText = "Błąd w przygotowaniu tabeli \"Metoda kasowa\"!";
  // Editing shares the form, the table list and the failure text with adding, but drops both row
  // hooks: an existing row has to keep its system number and its values.
  ui::EditFlow popraw = nowy;
  popraw.beforePost = {};
  popraw.fillNewRow = {};
  addNewCommand(nowy);
  addCommand("KlawPokaz", "Pokaż", ui::icons::kView, [] {})->setEnabled(false);
  addEditCommand(popraw);
  addDeleteCommand([](db::DataSet& t) {
    return "Czy usunąć dokument numer \"" + t.fieldByName("NR_FAKTURY").asString() + "\" ?";
  });
  afterDelete = [](db::DataSet& t) { t.refresh(); };
  addCommand("KlawDoRejestru", " przenieś dokument do rejestru Vat ", "",
             [this] { KlawDoRejestruClick(); });
  addExitCommand();
  clearSearchAfterEdit = true;
  // Runs last because coMaBycWidoczne looks up KlawPokaz and walks the buttons, which must have
  // been created by then.
  coMaBycWidoczne(0);
}

void TMetodaKasowa_Tabela::formActivate() {
  coMaBycWidoczne(0);
  ui::GridForm::formActivate();
  if (dataSet().active()) dataSet().last();
}

// The buttons inside Panel10 are skipped, as confirm and cancel must work exactly when the rest is
// disabled. Disabling the grid in mode 1 keeps the user from moving to another row while a payment
// is being typed for the current one.
void TMetodaKasowa_Tabela::coMaBycWidoczne(int tryb) {
  Panel10->setVisible(tryb == 1);
  TabelaDokument->setEnabled(tryb == 0);
  for (QPushButton* k : findChildren<QPushButton*>())
    if (k->parentWidget() != Panel10) k->setEnabled(tryb == 0);
  // The loop above has just enabled this button with the others, so it is switched off again.
  if (tryb == 0) command("KlawPokaz")->setEnabled(false);
}

void TMetodaKasowa_Tabela::sprawRejestrClick() {
  zaznaczDokumentyMiesiaca(BazyKsiega->bMetodaKasowa, MKsiega().okresRoboczy);
  TabelaDokument->setFocus();
}

void TMetodaKasowa_Tabela::KlawDoRejestruClick() {
  db::Table& t = BazyKsiega->bMetodaKasowa;
  if (t.isEmpty()) return;
  if (!ui::askYes("Czy wprowadzić zapłatę do dokumentu  \"" +
                  t.fieldByName("NR_FAKTURY").asString() +
                  "\"  i  przenieść go do \"Ewidencji Vat\" ?"))
    return;
  TBazyKsiega& b = *BazyKsiega;
  // Both tables must be open before the panel appears. If either fails, both are closed, the error
  // is shown and the form stays in mode 0.
  for (db::Table* tabela : {&b.bMiesiac, &b.bRok}) {
    try {
      if (!tabela->active()) tabela->open();
    } catch (const db::Error& e) {
      b.bMiesiac.close();
      b.bRok.close();
      ui::showError(e);
      return;
    }
  }
  // Proposes what is still unpaid: a gross of 1230.00 with 230.00 already in MK_KWBRUTO gives
  // 1000.00.
  kwota_ = t.fieldByName("KWOTA_BRUT").asCurrency() - t.fieldByName("MK_KWBRUTO").asCurrency();
  EditKwota->setText(qs(core::formatFloat("##0.00", kwota_)));
  // The date box starts empty while data_ holds the suggested date; wyjscieDaty gives an empty box
  // the same meaning.
  data_ = MKsiega().dataPodpowiadana;
  EditData->clear();
  coMaBycWidoczne(1);
  EditKwota->setFocus();
}

// Parses the amount box into kwota_ and rewrites it with two decimals. An empty box counts as
// zero; on bad text kwota_ keeps its former value and false is returned.
bool TMetodaKasowa_Tabela::wyjscieKwoty() {
  const std::string tekst = EditKwota->text().trimmed().toStdString();
  if (tekst.empty()) {
    kwota_ = core::Currency();
  } else {
    try {
      kwota_ = core::Currency::parse(tekst);
    } catch (const std::exception&) {
      ui::info("Wprowadzony tekst nie jest liczbą rzeczywistą!  Powtórz ...");
      EditKwota->setFocus();
      return false;
    }
  }
  EditKwota->setText(qs(core::formatFloat("##0.00", kwota_)));
  return true;
}

bool TMetodaKasowa_Tabela::wyjscieDaty() {
  const std::string tekst = EditData->text().trimmed().toStdString();
  if (tekst.empty()) {
    data_ = MKsiega().dataPodpowiadana;
    return true;
  }
  // A failed parse leaves d empty, so text that throws and text that yields an empty date end in
  // the same message.
  core::Date d;
  try {
    d = core::Date::parse(tekst);
  } catch (const std::exception&) {
  }
  if (d.isEmpty()) {
    ui::info("Wprowadzony tekst nie jest prawidłową datą!  Powtórz ...");
    EditData->setFocus();
    return false;
  }
  data_ = d;
  return true;
}

void TMetodaKasowa_Tabela::KlawDobrzeClick() {
  // Checked again here because a mouse click can reach the button without Enter in either box. A
  // bad amount is reported first and the date is then not examined.
  if (!wyjscieKwoty() || !wyjscieDaty()) return;
  TBazyKsiega& b = *BazyKsiega;
  RozmowaZaplaty rozmowa{[](const std::string& p) { return ui::askYes(p); },
                         [](const std::string& k) { ui::info(k); }};
  zatwierdzZaplate(b.bMetodaKasowa, b.bMiesiac, b.bRok, b.bKonfig, MKsiega().okresRoboczy, kwota_,
                   data_, rozmowa);
  KlawRezygnujClick();
}

// Shared end of confirming and cancelling: it releases the month and year tables that
// KlawDoRejestruClick opened.
void TMetodaKasowa_Tabela::KlawRezygnujClick() {
  coMaBycWidoczne(0);
  BazyKsiega->bMiesiac.close();
  BazyKsiega->bRok.close();
  TabelaDokument->setFocus();
}
