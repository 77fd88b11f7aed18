/*
 * Shows the documents held in bKasa as a grid with a detail panel and offers the commands that the
 * chosen mode permits. Each command that changes documents opens its tables through a local guard,
 * works on the shared table, then refreshes the grid and returns the focus to it. New bank entries
 * and corrections run through the same modal form, told apart by the result preset on it. Defaults
 * for the next bank entry live in propozycje_ and are updated after a confirmed entry.
 */
#include "payments/pK_gKasa.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "data/GBazy.h"
#include "data/GBazyFak.h"
#include "data/GBazyPla.h"
#include "data/stan.h"
#include "payments/pK_dKasa.h"
#include "payments/pK_eBank.h"
#include "payments/zaplaty.h"
#include "platform/core/text.h"
#include "platform/dbase/error.h"
#include "platform/forms/icons.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"
#include "platform/forms/table_guard.h"

using ui::qs;

namespace {

const char* const kBladRozrachunkowGKasa =
    "Baza  danych  (z nierozliczonymi dokumentami)  jest  niedostępna!    Powtórz  operację  za  "
    "chwilę  ...";

db::Table& kasaGKasa() {
  return BazyPlatnosci->bKasa;
}

ui::GridFormDescription opisArchiwum() {
  ui::GridFormDescription d;
  d.caption = " ::..  Archiwum dokumentów kasowych  ..::";
  d.source = &BazyPlatnosci->dsKasa;
  d.columns = {
      {"REJESTR_SZ", "", 24},       {"NRDOKUMENT", "Numer", 70}, {"OPISNUMERU", "Opis numeru", 110},
      {"WYSTAWIONO", "Data ", 80},  {"ZAPLATA0", "Kwota", 110},  {"NRKONTRAH", "Numer", 60},
      {"NAZWA1", "Kontrahent", 280}};
  d.searchKind = ui::SearchKind::None;
  return d;
}

// Builds the panel from labels bound to the same data source as the grid, so they follow its
// current row without any code here. The counter w is the next free layout row; fields that share
// a line are placed before it is raised.
QWidget* panelSzczegolow(QWidget* rodzic) {
  auto* panel = new QGroupBox(rodzic);
  panel->setFixedWidth(330);
  auto* s = new QGridLayout(panel);
  db::DataSource* ds = &BazyPlatnosci->dsKasa;
  int w = 0;
  // By default a field spans both columns; a column and a span of 1 put two side by side, as with
  // NRDOKUMENT in column 0 and OPISNUMERU in column 1.
  auto pole = [&](const std::string& nazwa, int kolumna = 0, int szerokosc = 2) {
    auto* l = new ui::DBLabel(panel);
    l->bind(ds, nazwa);
    s->addWidget(l, w, kolumna, 1, szerokosc);
    return l;
  };
  pole("NRDOKUMENT", 0, 1);
  pole("OPISNUMERU", 1, 1);
  ++w;
  for (const char* p : {"NAZWA1", "NAZWA2", "ADRES1"}) {
    pole(p);
    ++w;
  }
  pole("KODPOCZ", 0, 1);
  pole("ADRES2", 1, 1);
  ++w;
  s->addWidget(new QLabel(qs("Kwota razem:"), panel), w, 0);
  pole("ZAPLATA0", 1, 1)->setAlignment(Qt::AlignRight);
  ++w;
  s->addWidget(new QLabel(qs("Tytułem:"), panel), w++, 0, 1, 2);
  for (int k = 1; k <= 6; ++k) {
    pole("ZDARZENIE" + std::to_string(k));
    ++w;
  }
  // The empty row after the last field takes the spare height, which keeps the labels together at
  // the top.
  s->setRowStretch(w, 1);
  s->setColumnStretch(1, 1);
  return panel;
}

// The settlements table for one change of open amounts, open shared: the change locks the
// items it pays in its unit of work.
bool otworzRozrachunki(ui::TableGuard& tabele) {
  return tabele.open(BazyFaktura->bRozrachunki, kBladRozrachunkowGKasa);
}

}  // namespace

TTabela_DokumentowKasowychBankowych::TTabela_DokumentowKasowychBankowych(TrybArchiwum tryb,
                                                                         QWidget* rodzic)
    : ui::GridForm(opisArchiwum(), rodzic), tryb_(tryb) {
  TabelaDokument = grid();
  setDetailPanel(panelSzczegolow(this));
  // Only this mode creates the two buttons; in the others BitBtn1 and BitBtn2 stay null.
  if (tryb_ == TrybArchiwum::Bankowy) {
    setCaption(" ::..  Archiwum dokumentów bankowych  ..::");
    BitBtn1 = addCommand(
        "BitBtn1", "Wpłata na konto bankowe", "list-add", [this] { BitBtn1Click("KP"); }, 0, false);
    BitBtn2 = addCommand(
        "BitBtn2", "Wypłata z konta bankowego", "list-remove", [this] { BitBtn1Click("KW"); }, 0,
        false);
  }
  KlawPopraw = addCommand("KlawPopraw", "&Popraw", ui::icons::kEdit, [this] { KlawPoprawClick(); });
  KlawUsun = addCommand("KlawUsun", "Usuń", ui::icons::kDelete, [this] { KlawUsunClick(); });
  KlawWydruk =
      addCommand("KlawWydruk", "Wydruk ", ui::icons::kPrint, [this] { KlawWydrukClick(); });
  addExitCommand();
  setEscapeCloses(true);
  // The two buttons exist in this mode as well and are merely hidden, so their pointers stay
  // usable.
  if (tryb_ == TrybArchiwum::Kontrahenta) {
    KlawPopraw->setVisible(false);
    KlawUsun->setVisible(false);
  }
  if (tryb_ == TrybArchiwum::Bankowy) KlawWydruk->setVisible(false);

  // The proposals of the bank entries, and whether each saved entry repeats its own.
  propozycje_.dataWyciagu = MKsiega().dataPodpowiadana;
  db::Table& konfig = BazyKsiega->bKonfig;
  ui::TableGuard tabele;
  // If the configuration cannot be opened, powtorzDaneWyciagu keeps its initial value and the
  // archive still opens.
  if (tabele.open(konfig, "Błąd otwarcia:  " + ui::tableFileName(konfig) +
                              "  Powtórz  operację  za  chwilę  ...")) {
    propozycje_.powtorzDaneWyciagu = konfig.fieldByName("USTAW_DATE").asString() == "P";
  }
}

void TTabela_DokumentowKasowychBankowych::BitBtn1Click(const std::string& rodzaj) {
  db::Table& k = kasaGKasa();
  {
    ActivationHold hold(*this);
    ui::TableGuard tabele;
    // The settlements are opened only after the counterparties: if the first open fails, the
    // second is not tried and no row is inserted.
    if (tabele.open(BazyKsiega->bKontrahent,
                    "Baza  danych  (z informacjami o kontrahentach)  jest  niedostępna!    "
                    "Powtórz  operację  za  chwilę  ...") &&
        otworzRozrachunki(tabele)) {
      MKsiega().parametrOkna = rodzaj;
      try {
        // The row is inserted and prefilled before the form is built, because the form's
        // nowyDokument expects it to be there.
        k.insert();
        db::Table& bank = BazyKsiega->bBazaBank;
        nowyWpisBankowy(k, rodzaj, propozycje_,
                        bank.active() ? core::trim(bank.fieldByName("TYP_DOWODU").asString()) : "");
        TEdycja_DokumentowBankowych f;
        f.setModalResult(ui::mrYes);
        // Only a confirmed entry changes the proposals, so an abandoned one leaves the next
        // entry's defaults as they were.
        if (f.showModal() == ui::mrOk) zapamietajWpisBankowy(propozycje_, k);
      } catch (const db::Error& e) {
        ui::showError(e);
      } catch (const std::exception& e) {
        ui::showFailure(e, "Błąd w przygotowaniu tabeli \"Archiwum przelewów\"");
      }
      // An unconfirmed form or an exception above can leave the row in insert state; cancelling
      // returns the shared table to browsing before the refresh.
      if (k.state() != db::DataSetState::Browse) k.cancel();
    }
  }
  k.refresh();
  TabelaDokument->setFocus();
}

void TTabela_DokumentowKasowychBankowych::KlawPoprawClick() {
  db::Table& k = kasaGKasa();
  if (!k.active() || k.isEmpty()) return;
  if (!ui::askYes("Czy poprawić bieżący dokument?   Uwaga! Zmiana kwoty na dokumencie spowoduje "
                  "zmiany w bazie nieuregulowanych dokumentów.",
                  ui::mrYes))
    return;
  {
    ActivationHold hold(*this);
    ui::TableGuard tabele;
    if (otworzRozrachunki(tabele)) {
      // The kind comes from the stored row's register, not from a button, and is set before the
      // form is constructed.
      MKsiega().parametrOkna = rodzajDokumentu(k.fieldByName("REJESTR_SZ").asString());
      try {
        TEdycja_DokumentowBankowych f;
        // mrNo marks a correction, where BitBtn1Click presets mrYes for a new entry.
        f.setModalResult(ui::mrNo);
        f.showModal();
      } catch (const db::Error& e) {
        ui::showError(e);
      }
      if (k.state() != db::DataSetState::Browse) k.cancel();
    }
  }
  k.refresh();
  TabelaDokument->setFocus();
}

void TTabela_DokumentowKasowychBankowych::KlawUsunClick() {
  db::Table& k = kasaGKasa();
  if (!k.active() || k.isEmpty()) return;
  if (!ui::askYes("Czy usunąć bieżący dokument?   Uwaga! Usunięcie dokumentu spowoduje zmiany w "
                  "bazie nieuregulowanych dokumentów.",
                  ui::mrYes))
    return;
  {
    ui::TableGuard tabele;
    if (otworzRozrachunki(tabele)) {
      try {
        usunDokumentZaplaty(k, BazyFaktura->bRozrachunki);
      } catch (const std::exception& e) {
        // A failed deletion ends in a message and the refresh below still runs, so the grid shows
        // what the table really holds.
        ui::info(komunikatZaplaty(e));
      }
    }
  }
  k.refresh();
  TabelaDokument->setFocus();
}

void TTabela_DokumentowKasowychBankowych::KlawWydrukClick() {
  db::Table& k = kasaGKasa();
  if (!k.active() || k.isEmpty()) return;
  db::Table& konfig = BazyKsiega->bKonfig;
  ui::TableGuard tabele;
  if (!tabele.open(konfig, "Błąd otwarcia:  " + ui::tableFileName(konfig) +
                               "  Powtórz operację za chwilę  ..."))
    return;
  drukujDowodKasowy(k);
  TabelaDokument->setFocus();
}
