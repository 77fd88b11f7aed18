/*
 * Records the purchases and the sale of a goods item in the VAT margin register and moves such
 * documents into the ledger. The list window puts a row of the shared register table into insert
 * or edit, passes 6 (new) or 7 (change) to the modal form as its preset modal result, then posts
 * or cancels by the result it gets back. The form edits that same row through bound fields. The
 * item's STATUS links the steps: "N" admits new and changed documents, a saved sale sets "T", and
 * a deletion writes "N" again.
 */
#include "ledger/rM_Rejestr.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "data/GBazy.h"
#include "data/GBazyRej.h"
#include "data/pomocnicze.h"
#include "data/stan.h"
#include "kits/kartoteki_formularze.h"
#include "ledger/numer_systemowy.h"
#include "ledger/rM_Wydruk.h"
#include "platform/core/text.h"
#include "platform/dbase/error.h"
#include "platform/forms/icons.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"
#include "platform/forms/table_guard.h"

using ui::qs;

namespace {

// The order fixes both the binding and the place of the edit fields: indexes 0 to 7 are net and
// VAT pairs, 8 and 9 stand alone. A moved name would show its amount beside another rate's label.
const char* const kPolaKwotRejestr[10] = {"KWOTA_N22", "KWOTA_V22", "KWOTA_N7", "KWOTA_V7",
                                          "KWOTA_N12", "KWOTA_V12", "KWOTA_N2", "KWOTA_V2",
                                          "KWOTA_N0K", "KWOTA_NBR"};

db::Table& rejestr() {
  return BazyRejestr->bMarzaRejestr;
}

db::Table& towaryRejestr() {
  return BazyRejestr->bMarzaTabela;
}

ui::GridFormDescription opisRejestr() {
  ui::GridFormDescription d;
  d.caption = " Rejestr Vat marża ";
  d.source = &BazyRejestr->dsMarzaRejestr;
  d.columns = {{"REJESTR_SZ", "", 20},
               {"INDEXMARZA", "Symbol", 60},
               {"KSIEGOWANO", "D.księgowania", 86},
               {"NR_FAKTURY", "Nr dokumentu", 130},
               {"KWOTAMARZA", "Kwota  ( brutto )", 110},
               {"KONTRAHENT", "Imię i nazwisko sprzedawcy", 220},
               {"WYSTAWIONO", "D.wystawienia", 86},
               {"UWAGI", "Uwagi", 90},
               {"KWOTA_NBR", "Kwota (nie podlega)", 110}};
  d.searchKind = ui::SearchKind::None;
  return d;
}

std::vector<ui::TableGuard::Entry> tabeleEdycji() {
  TBazyKsiega& b = *BazyKsiega;
  return {{&b.bKonfig,
           "Baza danych (z konfiguracją Systemu) jest niedostępna !    Powtórz za chwilę ..."},
          {&b.bZdarzenia,
           "Baza danych (z podpowiedzią zdarzeń gospodarczych) jest niedostępna!    Powtórz za "
           "chwilę ..."},
          {&b.bKontrahent,
           "Baza danych (z informacjami o kontrahentach) jest niedostępna !    Powtórz za chwilę "
           "..."}};
}

// Gate for adding and changing documents. STATUS is read only once the table is known to be open
// and to have a row, so a closed or empty goods table simply refuses entries.
bool towarNierozliczony() {
  db::Table& t = towaryRejestr();
  return t.active() && !t.isEmpty() && t.fieldByName("STATUS").asString() == "N";
}

// Writes to the goods table's current row, so that table must stand on the item whose documents
// are shown. Errors are left to the callers' try blocks.
void ustawStatusTowaru(const char* status) {
  db::Table& t = towaryRejestr();
  t.edit();
  t.fieldByName("STATUS").setAsString(status);
  t.post();
}

}  // namespace

TMarza_Rejestr_Tabela::TMarza_Rejestr_Tabela(QWidget* rodzic)
    : ui::GridForm(opisRejestr(), rodzic) {
  setDetailPanel(panelDokumentuRejestru(this, &BazyRejestr->dsMarzaRejestr,
                                        {{"Kwota  ( brutto ) ", "KWOTAMARZA", " zł "}}));
  addCommand(
      "KlawNowyZakup", "&Nowy zakup towaru lub usługi", ui::icons::kNew,
      [this] { KlawNowyClick(false); }, 0, false);
  addCommand(
      "KlawNowaSprzedaz", "&Rozliczenie wg marży (sprzedaż)", ui::icons::kNew,
      [this] { KlawNowyClick(true); }, 0, false);
  addCommand("KlawPopraw", "&Popraw", ui::icons::kEdit, [this] { KlawPoprawClick(); });
  addCommand("KlawUsun", "Usuń", ui::icons::kDelete, [this] { KlawUsunClick(); });
  addCommand("KlawDrukuj", "Wydruk", ui::icons::kPrint, [this] { KlawDrukujClick(); });
  addCommand("KlawWpiszDekret", " wpisz dokumenty do  \" Księgi przychodów \"", "",
             [this] { KlawWpiszDekretClick(); });
  addExitCommand();
  podpowiadanaDataKsiegowania = MKsiega().dataPodpowiadana.toString();
  pamietajDateKsiegowania = konfiguracjaPamietaDate();
}

TMarza_Rejestr_Tabela::~TMarza_Rejestr_Tabela() = default;

// The mode is carried by the caption alone. In " Rejestr Vat marża " the character at index 1 is
// "R", which gives registration mode; a caption under two characters gives browse mode. Rewording
// a caption can therefore switch the buttons.
bool TMarza_Rejestr_Tabela::trybRejestracji() const {
  const std::string c = caption();
  return c.size() > 1 && c[1] == 'R';
}

void TMarza_Rejestr_Tabela::ustawPrzyciski() {
  const bool r = trybRejestracji();
  for (const char* k : {"KlawNowyZakup", "KlawNowaSprzedaz", "KlawPopraw", "KlawUsun"})
    command(k)->setVisible(r);
  command("KlawWpiszDekret")->setVisible(!r);
}

void TMarza_Rejestr_Tabela::formActivate() {
  ustawPrzyciski();
  ui::GridForm::formActivate();
}

// Adds documents in a loop: mrRetry posts the row and starts the next one, mrOk posts and ends,
// and every other result discards the row.
void TMarza_Rejestr_Tabela::KlawNowyClick(bool sprzedaz) {
  if (!towarNierozliczony()) return;
  ui::TableGuard tabele(tabeleEdycji());
  if (!tabele) return;
  db::Table& r = rejestr();
  StanProgramu& stan = MKsiega();
  if (!edycja_) edycja_ = std::make_unique<TMarza_Rejestr_Edycja>();
  int wynik = ui::mrNone;
  do {
    try {
      if (sprzedaz) {
        // The purchases are summed before the sale row is appended, so the new row does not enter
        // the total. Purchases of 100.00 and 50.00 give 150.00, which goes to KWOTA_NBR below and,
        // through wartoscPrzekazana, to the margin computation in KlawObliczClick.
        core::Currency zakupy;
        for (r.first(); !r.eof(); r.next()) zakupy += r.fieldByName("KWOTAMARZA").asCurrency();
        stan.wartoscPrzekazana = zakupy;
      }
      r.append();
      // These fields must be set before the form is shown: przygotuj reads RODZ_MARZA and
      // REJESTR_SZ to decide what is visible and which defaults apply.
      r.fieldByName("INDEXMARZA").setAsString(towaryRejestr().fieldByName("INDEXMARZA").asString());
      r.fieldByName("RODZ_MARZA").setAsString(towaryRejestr().fieldByName("RODZ_MARZA").asString());
      r.fieldByName("REJESTR_TN").setAsString("A");
      r.fieldByName("REJESTR_SZ").setAsString(sprzedaz ? "S" : "Z");
      if (sprzedaz) r.fieldByName("KWOTA_NBR").setAsCurrency(stan.wartoscPrzekazana);
      r.fieldByName("KSIEGOWANO").setAsString(podpowiadanaDataKsiegowania);
      edycja_->setModalResult(6);
      wynik = edycja_->showModal();
      if (wynik == ui::mrOk || wynik == ui::mrRetry) {
        // The number is requested only after acceptance, so a cancelled form asks for none.
        r.fieldByName("SYSTEM_NR").setAsInteger(nastepnyNumerSystemowy(BazyKsiega->bKonfig));
        r.post();
        // A sale settles the item; from then on towarNierozliczony refuses new entries and changes
        // until the sale is deleted.
        if (sprzedaz) ustawStatusTowaru("T");
        const std::string data = r.fieldByName("KSIEGOWANO").asString();
        // Only a ten-character date is remembered; an emptied field has length 0 and leaves the
        // former suggestion in place.
        if (pamietajDateKsiegowania && core::length(data) == 10) podpowiadanaDataKsiegowania = data;
      } else {
        r.cancel();
      }
    } catch (const db::Error& e) {
      if (r.state() != db::DataSetState::Browse) r.cancel();
      ui::showRowError(e, r);
      // Needed because wynik can still hold mrRetry from this or an earlier pass, and the loop
      // would then append another row after the error.
      break;
    }
  } while (wynik == ui::mrRetry);
  grid()->setFocus();
}

void TMarza_Rejestr_Tabela::KlawPoprawClick() {
  db::Table& r = rejestr();
  if (r.isEmpty() || !towarNierozliczony()) return;
  ui::TableGuard tabele(tabeleEdycji());
  if (!tabele) return;
  if (!edycja_) edycja_ = std::make_unique<TMarza_Rejestr_Edycja>();
  try {
    r.edit();
    edycja_->setModalResult(7);
    if (edycja_->showModal() == ui::mrOk)
      r.post();
    else
      r.cancel();
  } catch (const db::Error& e) {
    if (r.state() != db::DataSetState::Browse) r.cancel();
    ui::showRowError(e, r);
  }
  grid()->setFocus();
}

// Deletes in reverse order of settlement: while the item has STATUS "T" only the sale row "S" may
// go, which reopens the item, and then the purchases can follow. With two "Z" rows and one "S",
// deleting a "Z" is refused until the "S" is gone.
void TMarza_Rejestr_Tabela::KlawUsunClick() {
  db::Table& r = rejestr();
  if (r.isEmpty()) return;
  if (!ui::askYes("Czy usunąć dokument numer \"" + r.fieldByName("NR_FAKTURY").asString() + "\" ?",
                  ui::mrYes)) {
    grid()->setFocus();
    return;
  }
  const bool rozliczony = towaryRejestr().fieldByName("STATUS").asString() == "T";
  if (rozliczony && r.fieldByName("REJESTR_SZ").asString() != "S") {
    ui::info(
        "Nie można usunąć zaznaczonego dokumentu!  Sprawdź, czy nie ma wpisu z operacją "
        "sprzedaży (musi być usunięta jako pierwsza).");
    grid()->setFocus();
    return;
  }
  try {
    r.remove();
    r.refresh();
    ustawStatusTowaru("N");
  } catch (const db::Error& e) {
    ui::showRowError(e, r);
  }
  grid()->setFocus();
}

void TMarza_Rejestr_Tabela::KlawDrukujClick() {
  drukujRejestrMarzy(caption());
  grid()->setFocus();
}

void TMarza_Rejestr_Tabela::KlawWpiszDekretClick() {
  const StanProgramu& stan = MKsiega();
  if (ui::ask("Czy przenieść dokumenty z \"Rejestru VAT MARŻA\"\ndo \"Księgi przychodów\" w "
              "miesiącu : " +
                  nazwaMiesiaca(2, stan.okresRoboczy) + " ?",
              ui::mrYes, "Rejestr VAT MARŻA") != ui::mrYes)
    return;
  TBazyKsiega& b = *BazyKsiega;
  // Both tables open shared: each document is written in a unit of work that locks the
  // month's year row, so other workstations go on working in the month meanwhile.
  ui::TableGuard tabele;
  if (!tabele.open(b.bRok,
                   "Baza  danych  (z podsumowaniami poszczególnych miesięcy)  jest  niedostępna!  "
                   "  Powtórz  operację  za  chwilę  ...") ||
      !tabele.open(b.bMiesiac,
                   "Baza  danych  (z dokumentami miesiąca)  jest  niedostępna!    Powtórz  "
                   "operację  za  chwilę  ..."))
    return;
  // The transfer gets bRok standing on the row of the working month, reached by position: March
  // moves 2 rows on from the first, January 0. This relies on one row for each month, in month
  // order.
  b.bRok.first();
  b.bRok.moveBy(stan.okresRoboczy.month() - 1);
  std::vector<std::string> bledy;
  przeniesDokumentyMarzy(rejestr(), b.bMiesiac, b.bRok, &bledy);
  if (!bledy.empty()) ui::info(bledy.front());
  grid()->setFocus();
}

TMarza_Rejestr_Edycja::TMarza_Rejestr_Edycja(QWidget* rodzic)
    : EdycjaDokumentuRejestru(&BazyRejestr->dsMarzaRejestr, true, rodzic) {
  db::DataSource* ds = &BazyRejestr->dsMarzaRejestr;
  addPage("  Podstawowe informacje o dokumencie  ");
  DataWystawienia = new ui::DBDateEdit(this);
  DataWystawienia->bind(ds, "WYSTAWIONO");
  LabelWystawiono = addRow(" Data wystawienia dokumentu : ", DataWystawienia);
  dodajKontrahenta(" Kontrahent (Nr  NIP) : ");
  dodajNumer(" Numer dokumentu : ");
  dodajZdarzenie(" Zdarzenie : ");
  DataKsiegowania = new ui::DBDateEdit(this);
  DataKsiegowania->bind(ds, "KSIEGOWANO");
  KlawDzien = dodajPrzyciskDnia(DataKsiegowania);
  addRow(" Data księgowania : ", {DataKsiegowania, KlawDzien});
  EditKwota = addEdit(" Kwota z dokumentu   ( brutto ) : ", ds, "KWOTAMARZA", 15);
  EditKwota->setFixedWidth(140);
  addEdit(" Uwagi : ", ds, "UWAGI", 10)->setFixedWidth(120);

  RamkaKwot = new QGroupBox(this);
  auto* siatka = new QGridLayout(RamkaKwot);
  ListaStawek = new QComboBox(RamkaKwot);
  KlawOblicz = new QPushButton(qs("Oblicz"), RamkaKwot);
  siatka->addWidget(new QLabel(qs(" Wybierz stawkę do rozliczenia sprzedaży : "), RamkaKwot), 0, 0,
                    1, 2);
  siatka->addWidget(ListaStawek, 0, 2);
  siatka->addWidget(KlawOblicz, 0, 3);
  const char* napisy[6] = {"22%", "7%", "D1%", "D2%", "0%K", "brutto"};
  for (int i = 0; i < 6; ++i) {
    Etykiety[i] = new QLabel(qs(napisy[i]), RamkaKwot);
    siatka->addWidget(Etykiety[i], i + 1, 0);
  }
  // The grid place comes from the index: a pair shares row i / 2 + 1, net in column 1 and VAT in
  // column 2, so i = 5 lands in row 3, column 2. The single amounts 8 and 9 go to rows 5 and 6,
  // beside labels 4 and 5.
  for (int i = 0; i < 10; ++i) {
    Kwoty[i] = new ui::DBEdit(RamkaKwot);
    Kwoty[i]->bind(ds, kPolaKwotRejestr[i]);
    Kwoty[i]->setFieldReadOnly(true);
    const int wiersz = i < 8 ? i / 2 + 1 : i - 3;
    const int kolumna = i < 8 ? 1 + i % 2 : 1;
    siatka->addWidget(Kwoty[i], wiersz, kolumna);
  }
  siatka->addWidget(new QLabel(qs("( nie podlega Ustawie o Vat )"), RamkaKwot), 6, 2);
  addWide(RamkaKwot);

  // Both radio groups are bound to REJESTR_KP with separate codes, 2 to 4 for purchases and 0 or 1
  // for sales. przygotuj shows at most one of them.
  RadioZakup =
      addRadio(" Wybierz,  gdzie wprowadzić kwotę  w Księdze przychodów ", ds, "REJESTR_KP",
               {"Zakup towarów handlowych", "Koszt  uboczny  zakupu", "Pozostałe  wydatki"},
               {"2", "3", "4"}, 3);
  RadioSprzedaz =
      addRadio(" Wybierz,  gdzie wprowadzić kwotę  w Księdze przychodów ", ds, "REJESTR_KP",
               {"Sprzedaż towarów ", "Pozostałe przychody"}, {"0", "1"}, 2);
  // The rules of registration beside those of the transfer to the ledger.
  for (QLabel* linia :
       addNoteColumns({{"Zasady rejestracji dokumentów w Rejestrze VAT Marża !",
                        "1.Wszystkie zakupy rejestrowane są w kwocie brutto.",
                        "2. W celu ustalenia wysokości podatku Vat, należy wprowadzić kwotę brutto",
                        "sprzedaży towaru oraz wybrać z podpowiedzi stawkę podatku Vat."},
                       {"Zasady przenoszenia dokumentów do Księgi przychodów !",
                        "1. Dokumenty przenoszone są do aktualnego miesiąca księgowego.",
                        "2. Kryterium wyboru jest wybrana do przeglądania data  ( data "
                        "księgowania ).",
                        "3. Dokumenty oznaczone jako handel przechodzą wszystkie do Księgi. ",
                        "4. Dokumenty oznaczone jako komis, tylko sprzedaż z kwotą netto i "
                        "vat."}}))
    linia->setStyleSheet("color: maroon;");

  connect(KlawOblicz, &QPushButton::clicked, this, [this] { KlawObliczClick(); });
  // The activated signal fires only for a choice made by the user, so filling the list or
  // selecting an entry in przygotuj does not overwrite the row's rate.
  connect(ListaStawek, &QComboBox::activated, this, [this] { ListaStawekChange(); });
  przepiszDatePoWyjsciu(DataKsiegowania, "KSIEGOWANO", "WYSTAWIONO");
  przyWyjsciu(EditKwota, [this] { KlawObliczClick(); });
  resize(1000, 740);
}

// Takes the mode from the preset modal result and clears it at once. A later activation while the
// form is open then finds no 6 or 7 and does not put the defaults over the user's entries.
void TMarza_Rejestr_Edycja::formActivate() {
  if (modalResult() == 6 || modalResult() == 7) {
    const int tryb = modalResult();
    setModalResult(ui::mrNone);
    przygotuj(tryb);
  }
  ui::EditForm::formActivate();
}

void TMarza_Rejestr_Edycja::przygotuj(int tryb) {
  {
    trybEdycji = tryb;
    db::Table& r = rejestr();
    const bool sprzedaz = r.fieldByName("REJESTR_SZ").asString() == "S";
    const bool handel = r.fieldByName("RODZ_MARZA").asString() == "H";
    KlawNowy->setEnabled(trybEdycji == 6 && !sprzedaz);
    for (QWidget* w : std::initializer_list<QWidget*>{DataWystawienia, LabelWystawiono, RamkaKwot})
      w->setVisible(sprzedaz);
    RadioSprzedaz->setVisible(sprzedaz);
    RadioZakup->setVisible(!sprzedaz && handel);
    ListaStawek->clear();
    stawkiSprzedazy.clear();
    if (BazyKsiega->bKonfig.active())
      stawki_ = stawkiMarzy(BazyKsiega->bKonfig, MKsiega().okresRoboczy);
    if (sprzedaz) {
      for (int i = 0; i < 5; ++i) Etykiety[i]->setText(qs(stawki_.etykiety[i]));
      Etykiety[5]->setText(qs(stawki_.etykietaNiePodlega));
      for (std::size_t i = 0; i < stawki_.symbole.size(); ++i)
        ListaStawek->addItem(qs(stawki_.symbole[i]));
      // List entries, symbole and stawkiSprzedazy share one index; ListaStawekChange relies on it
      // to take the rate and the symbol from the chosen position.
      stawkiSprzedazy = stawki_.stawki;
      if (trybEdycji == 6) {
        r.fieldByName("REJESTR_KP").setAsString("0");
        if (!stawki_.symbole.empty()) {
          r.fieldByName("VATSYMBOL").setAsString(stawki_.symbole.front());
          r.fieldByName("VATSTAWKA").setAsFloat(stawki_.stawki.front());
        }
      } else {
        const int i = ListaStawek->findText(qs(r.fieldByName("VATSYMBOL").asString()));
        // findText returns -1 for a symbol missing from the period's list; the row then keeps its
        // stored symbol and rate.
        if (i >= 0) ListaStawek->setCurrentIndex(i);
      }
    } else if (trybEdycji == 6) {
      // A purchase for trade starts with code "2". For the other kind RadioZakup is hidden, and
      // "_" matches none of the radio codes.
      r.fieldByName("REJESTR_KP").setAsString(handel ? "2" : "_");
    }
  }
}

void TMarza_Rejestr_Edycja::ListaStawekChange() {
  db::Table& r = rejestr();
  if (stawkiSprzedazy.empty() || r.state() == db::DataSetState::Browse) return;
  const int i = std::max(0, ListaStawek->currentIndex());
  r.fieldByName("VATSTAWKA").setAsFloat(stawkiSprzedazy[i]);
  r.fieldByName("VATSYMBOL").setAsString(stawki_.symbole[i]);
  KlawObliczClick();
}

// Runs from the button, after a change of rate and on leaving the gross amount, so it has to
// tolerate a call with no row in edit, when there is nothing to write the amounts to.
void TMarza_Rejestr_Edycja::KlawObliczClick() {
  db::Table& r = rejestr();
  if (r.state() == db::DataSetState::Browse) return;
  policzMarzeWiersza(r, MKsiega().wartoscPrzekazana, stawki_.etykiety);
}
