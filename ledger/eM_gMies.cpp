/*
 * Lists the working month's documents and runs the commands on them. A command opens the tables it
 * needs under a local guard, puts the month table into insert or edit state, and lets the modal
 * editor fill the current row. Adding, changing and repeating first reset the running difference
 * of the month's sums, because it carries over from one command to the next. The member
 * zapiszDokument then hands the tables and that difference to the shared save function and turns
 * its failures into messages. Open-item and cash tables opened for a save stay open until the form
 * is destroyed.
 */
#include "ledger/eM_gMies.h"

#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <stdexcept>

#include "data/GBazy.h"
#include "data/GBazyFak.h"
#include "data/GBazyPla.h"
#include "data/pomocnicze.h"
#include "data/stan.h"
#include "data/znaki.h"
#include "ledger/dokument_miesiaca.h"
#include "ledger/eM_eMies.h"
#include "ledger/kW_Wewn.h"
#include "ledger/kZ_sZdar.h"
#include "ledger/numer_systemowy.h"
#include "ledger/rozrachunek_dokumentu.h"
#include "ledger/widok_dokumentu.h"
#include "platform/core/numfmt.h"
#include "platform/core/text.h"
#include "platform/forms/db_controls.h"
#include "platform/forms/db_grid.h"
#include "platform/forms/grid_form.h"
#include "platform/forms/icons.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"
#include "platform/forms/table_guard.h"

using ui::qs;

namespace {

db::Table& miesiacGMies() {
  return BazyKsiega->bMiesiac;
}

const char* kProblemZDopisaniem = "Problem z dopisaniem dokumentu !   Sprawdź ...";

}  // namespace

// Static, because it runs before the form exists: the base class needs the grid columns, and their
// captions come from these settings. When the configuration cannot be opened the defaults stand:
// the date is not remembered and the eight symbols are empty.
TBazaMiesiac_Tabela::Ustawienia TBazaMiesiac_Tabela::czytajUstawienia() {
  Ustawienia u;
  ui::TableGuard konfig({{&BazyKsiega->bKonfig}});
  if (!konfig) return u;
  const StanProgramu& s = MKsiega();
  u.pamietajDate = BazyKsiega->bKonfig.fieldByName("USTAW_DATE").asString() == "P";
  u.symbole = stawkiOkresu(BazyKsiega->bKonfig, s.okresRoboczy).symbole;
  return u;
}

ui::GridFormDescription TBazaMiesiac_Tabela::opis(const Ustawienia& u) {
  ui::GridFormDescription d;
  d.caption = "Tabela wprowadzania . . .";
  d.source = &BazyKsiega->dsMiesiac;
  d.columns = kolumnyDokumentu(u.symbole);
  d.searchCaption = " Wprowadź nr księgi, dokumentu lub nazwę kontrahenta :";
  d.searchFields = {"SYSTEM_KPR", "NR_FAKTURY", "KONTRAHENT", "ADRES"};
  d.contains = [](const std::string& szukany, const std::string& tekst) {
    return zawieraTekst(szukany, tekst);
  };
  return d;
}

// Delegates so that the configuration is read once and the same settings reach both the base class
// and the constructor body.
TBazaMiesiac_Tabela::TBazaMiesiac_Tabela(QWidget* parent)
    : TBazaMiesiac_Tabela(czytajUstawienia(), parent) {}

TBazaMiesiac_Tabela::TBazaMiesiac_Tabela(const Ustawienia& u, QWidget* parent)
    : ui::GridForm(opis(u), parent) {
  podpowiadanaDataKsiegowania = MKsiega().dataPodpowiadana.toString();
  pamietajDateKsiegowania = u.pamietajDate;
  TabelaDokument = grid();
  TabelaDokument->setObjectName("TabelaDokument");
  wzor = &pattern();
  cienPanelu(TabelaDokument);
  addCommand("KlawDruk", "wydruk dow.wewnętrznego", ui::icons::kPrint, [this] { KlawDrukClick(); });
  addCommand(
      "KlawPokaz", "- Pokaż", ui::icons::kView, [this] { KlawPokazClick(); }, Qt::Key_F3);
  addCommand(
      "KlawNowy", "- Nowy", ui::icons::kNew, [this] { KlawNowyClick(); }, Qt::Key_F4, false);
  addCommand(
      "KlawPopraw", "-Popraw", ui::icons::kEdit, [this] { KlawPoprawClick(); }, Qt::Key_F5);
  addCommand("KlawUsun", "Usuń", ui::icons::kDelete, [this] { KlawUsunClick(); });
  addCommand("KlawPowtorz", "Powtórz", "edit-copy", [this] { KlawPowtorzClick(); });
  addExitCommand();
  // The panel's right edge stands 18 pixels from the form's, with room for its shadow.
  auto* oprawa = new QWidget(this);
  auto* rozklad = new QHBoxLayout(oprawa);
  rozklad->setContentsMargins(0, 0, 7, 6);
  rozklad->addWidget(panelInformacji());
  setDetailPanel(oprawa);
  // Must follow panelInformacji(), which fills EtykietyStawek. A slot without a symbol keeps the
  // label text the panel gave it.
  for (int slot = 0; slot < 8; ++slot)
    if (!u.symbole[slot].empty()) EtykietyStawek[slot]->setText(qs(u.symbole[slot] + " "));
}

// Closes just the tables this form opened itself; one that was already open when a save needed it
// is not on the list. The catch matters because an exception leaving a destructor ends the
// program.
TBazaMiesiac_Tabela::~TBazaMiesiac_Tabela() {
  for (db::Table* t : otwarteDoZapisow_) {
    try {
      if (t->active()) t->close();
    } catch (const db::Error&) {
    }
  }
}

void TBazaMiesiac_Tabela::otworzTabeleZapisow() {
  for (db::Table* t : {&BazyFaktura->bRozrachunki, &BazyPlatnosci->bKasa}) {
    // A table someone else has open is used as it stands, with its filter untouched, and is not
    // noted for closing.
    if (t->active()) continue;
    try {
      // Both settings are made while the table is still closed, so that it opens shared and shows
      // its full contents.
      t->setFiltered(false);
      t->setExclusive(false);
      t->open();
    } catch (const db::Error&) {
      continue;
    }
    // A table closed between two saves is opened here again; the search keeps it from being listed
    // twice.
    if (std::find(otwarteDoZapisow_.begin(), otwarteDoZapisow_.end(), t) == otwarteDoZapisow_.end())
      otwarteDoZapisow_.push_back(t);
  }
}

QWidget* TBazaMiesiac_Tabela::panelInformacji() {
  PanelInformacji = panelDokumentu(this, &BazyKsiega->dsMiesiac, 360, true, {}, EtykietyStawek);
  return PanelInformacji;
}

void TBazaMiesiac_Tabela::formActivate() {
  const StanProgramu& s = MKsiega();
  setCaption(
      " ::..  Tabela wprowadzania dokumentów do \" Rejestrów VAT \" i \" Księgi przychodów \"  "
      "..::           " +
      nazwaMiesiaca(2, s.okresRoboczy));
  TabelaDokument->setFocus();
  // The list opens on its last row. An inactive table is left alone, since it has no row to move
  // to.
  if (miesiacGMies().active()) miesiacGMies().last();
}

void TBazaMiesiac_Tabela::poPoleceniu() {
  if (miesiacGMies().active()) miesiacGMies().refresh();
  wzor->clearSearch();
  TabelaDokument->setFocus();
}

// The && chain stops at the first table that fails, so the user sees one message and not six. The
// guard belongs to the caller, which keeps the tables open for as long as the editor is in use.
bool TBazaMiesiac_Tabela::otworzTabeleEdytora(ui::TableGuard& t) {
  TBazyKsiega& k = *BazyKsiega;
  return t.open(
             k.bKonfig,
             "Baza danych (z konfiguracją Systemu) jest niedostępna !    Powtórz za chwilę  ...") &&
         t.open(k.bDokument,
                "Baza danych (z tabelą nazw dokumentów) jest niedostępna !    Powtórz za chwilę  "
                "...") &&
         t.open(k.bRejestr,
                "Baza danych (z tabelą nazw Rejestrów) jest niedostępna !    Powtórz za chwilę  "
                "...") &&
         t.open(
             k.bPomocVat,
             "Baza danych (z tabelą do rozliczenia Vat) jest niedostępna !    Powtórz za chwilę  "
             "...") &&
         t.open(
             k.bZdarzenia,
             "Baza danych (z podpowiedzią zdarzeń gospodarczych) jest niedostępna!    Powtórz za "
             "chwilę  ...") &&
         t.open(k.bKontrahent,
                "Baza danych (z informacjami o kontrahentach) jest niedostępna !    Powtórz za "
                "chwilę  ...");
}

std::unique_ptr<ui::Form> TBazaMiesiac_Tabela::utworzWyborZdarzen() {
  return std::make_unique<TSzukaj_ZdarzenGospodarczych>(this);
}

// A step function over one shared difference: a row is subtracted before it changes and added as
// it then stands. For instance, minus 100 and plus 130 leave +30 for the year row. A mode outside
// 0 to 3 does nothing.
void TBazaMiesiac_Tabela::obliczRekordMiesiac(int tryb) {
  switch (tryb) {
    case 0:
      roznicaSumMiesiaca.wyczysc();
      break;
    case 1:
      roznicaSumMiesiaca.odejmij(miesiacGMies());
      break;
    case 2:
      roznicaSumMiesiaca.dodaj(miesiacGMies());
      break;
    case 3:
      try {
        roznicaSumMiesiaca.zapisz(BazyKsiega->bRok);
        BazyKsiega->bRok.flush();
      } catch (const std::exception&) {
        ui::showWriteFailed(BazyKsiega->bRok.tableName());
      }
      break;
    default:
      break;
  }
}

// Returns true once the save function returns normally, even if it reports a changed counterparty,
// which is just a notice. An exhausted counter and a database error become a message and false;
// other exceptions pass on to the command.
bool TBazaMiesiac_Tabela::zapiszDokument(ZapisDokumentu rodzaj, const std::string& poNiepowodzeniu) {
  const TabeleDokumentu tabele{miesiacGMies(),       BazyKsiega->bRok,
                               BazyKsiega->bKonfig,  BazyFaktura->bRozrachunki,
                               BazyPlatnosci->bKasa, BazyKsiega->bKontrahent};
  // Comes before the save so that the open-item and cash tables are normally open already. A
  // failure here is silent, because the save meets the same table again and reports it.
  otworzTabeleZapisow();
  try {
    // The leading :: is needed: without it the name would resolve to this member function, not to
    // the save function outside the class.
    const WynikRozrachunku w =
        ::zapiszDokument(tabele, rodzaj, roznicaSumMiesiaca);
    if (w.zmienionyKontrahent) ui::info(kZmienionyKontrahent);
    return true;
  } catch (const LicznikWyczerpany& e) {
    ui::info(e.what());
  } catch (const db::Error& e) {
    // An open-item or cash table that cannot be opened keeps its own message.
    WynikRozrachunku niedostepna;
    // The error's kind and file path decide the message. A failed opening of the open-item or cash
    // table gets its own text; for any other error niedostepna stays without a fault, and the
    // general text with the note that nothing was written is shown.
    if (e.kind() == db::ErrorKind::Open && e.file() == tabele.bRozrachunki.path())
      niedostepna.blad = WynikRozrachunku::Blad::Rozrachunki;
    else if (e.kind() == db::ErrorKind::Open && e.file() == tabele.bKasa.path())
      niedostepna.blad = WynikRozrachunku::Blad::Zaplaty;
    ui::info((niedostepna.ok() ? ui::errorText(e) + "\nZmiany nie zostały wprowadzone ..."
                               : komunikatBleduRozrachunku(niedostepna, {})) +
             poNiepowodzeniu);
  }
  return false;
}

// Adds documents in a loop, one per pass. mrOk saves and ends, mrRetry saves and starts the next
// document, and any other result cancels the new row and ends. A failed save also ends the loop,
// even after mrRetry.
void TBazaMiesiac_Tabela::KlawNowyClick() {
  ActivationHold wstrzymanie(*this);
  ui::TableGuard tabele({}, true);
  if (!otworzTabeleEdytora(tabele)) return;
  auto wybor = utworzWyborZdarzen();
  TBazaMiesiac_Edycja edytor(this);
  db::Table& m = miesiacGMies();
  for (;;) {
    try {
      m.append();
      // The suggestion is used only as a complete ten-character date; an empty or partial text
      // leaves the field as the append made it.
      if (podpowiadanaDataKsiegowania.size() == 10)
        m.fieldByName("KSIEGOWANO").setAsString(podpowiadanaDataKsiegowania);
    } catch (const std::exception&) {
      // The append may fail before the insert state is reached, or the date may fail after it.
      // Only in the second case is there a pending row to cancel.
      if (m.state() != db::DataSetState::Browse) m.cancel();
      ui::info(kProblemZDopisaniem);
      break;
    }
    // Needed on each pass: a new document has no earlier amounts to subtract, and the previous
    // document's difference must not be counted again.
    obliczRekordMiesiac(0);
    const int wynik = edytor.showModal();
    if (wynik != ui::mrOk && wynik != ui::mrRetry) {
      m.cancel();
      break;
    }
    if (!zapiszDokument(ZapisDokumentu::Nowy)) break;
    // Read after the save, while the month table still stands on the document. With the setting
    // on, the next pass and later uses of the command suggest this date.
    const std::string data = m.fieldByName("KSIEGOWANO").asString();
    if (pamietajDateKsiegowania && core::length(data) == 10) podpowiadanaDataKsiegowania = data;
    if (wynik == ui::mrOk) break;
  }
  poPoleceniu();
}

// Changes the current document. The row is put into edit state only after the editor's tables are
// open, so a missing table never leaves a row in edit.
void TBazaMiesiac_Tabela::KlawPoprawClick() {
  ActivationHold wstrzymanie(*this);
  ui::TableGuard tabele({}, true);
  if (!otworzTabeleEdytora(tabele)) return;
  auto wybor = utworzWyborZdarzen();
  TBazaMiesiac_Edycja edytor(this);
  db::Table& m = miesiacGMies();
  try {
    m.edit();
  } catch (const db::Error& e) {
    ui::showError(e);
    return;
  }
  // Minus the row as the edit read it under its lock.
  obliczRekordMiesiac(0);
  // Has to run before the editor is shown, because the editor changes this same row and the old
  // amounts could not be read from it afterwards.
  obliczRekordMiesiac(1);
  // Unlike adding, only mrOk saves here; any other result, mrRetry included, cancels the edit.
  if (edytor.showModal() == ui::mrOk) {
    zapiszDokument(ZapisDokumentu::Zmiana);
  } else {
    m.cancel();
  }
  poPoleceniu();
}

// Shows the document without putting the row into edit state, so there is nothing to post or
// cancel and the list needs no refresh.
void TBazaMiesiac_Tabela::KlawPokazClick() {
  ActivationHold wstrzymanie(*this);
  ui::TableGuard tabele({}, true);
  if (!otworzTabeleEdytora(tabele)) return;
  TBazaMiesiac_Edycja edytor(this);
  edytor.tylkoDoPodgladu();
  edytor.showModal();
  wzor->clearSearch();
  TabelaDokument->setFocus();
}

void TBazaMiesiac_Tabela::KlawUsunClick() {
  ActivationHold wstrzymanie(*this);
  db::Table& m = miesiacGMies();
  const std::string numer = m.fieldByName("NR_FAKTURY").asString();
  if (m.isEmpty()) return;
  // A document paid in part or whole keeps its payments' open item: the payments go first.
  {
    // The block limits the guard to the payment check. The cash table is opened through it only
    // when it is not already active.
    db::Table& kasa = BazyPlatnosci->bKasa;
    ui::TableGuard zaplaty({}, true);
    if (!kasa.active() &&
        !zaplaty.open(kasa,
                      "Baza danych ( zapłaty ) jest niedostępna!  Zmiany nie zostały wprowadzone ..."))
      return;
    // A filter left on the table could hide a payment of this document, and the check would then
    // let the deletion through.
    kasa.setFiltered(false);
    // An empty text means nothing stands in the way. The check comes before the question, so the
    // user is not asked to confirm a deletion that would then be refused.
    const std::string przeszkoda =
        przeszkodaUsunieciaDokumentu(kasa, m.fieldByName("SYSTEM_NR").asInteger(), numer);
    if (!przeszkoda.empty()) {
      ui::info(przeszkoda);
      TabelaDokument->setFocus();
      return;
    }
  }
  if (!wzor->confirmDelete("Czy usunąć dokument numer \"" + numer + "\" ?", ui::mrYes)) return;
  // The document, its open item's neutralisation and the year row go together or not at all.
  zapiszDokument(ZapisDokumentu::Usuniecie,
                 "\nDokument numer \"" + numer + "\" nie został usunięty !");
  // Runs whether or not the save succeeded, so the list shows what the table really holds.
  m.refresh();
  TabelaDokument->setFocus();
}

// Adds a copy of the current document without showing the editor, which is why the configuration
// is the one table opened here.
void TBazaMiesiac_Tabela::KlawPowtorzClick() {
  ActivationHold wstrzymanie(*this);
  ui::TableGuard konfig({}, true);
  if (!konfig.open(BazyKsiega->bKonfig,
                   "Baza  danych  (z konfiguracją Systemu)  jest  niedostępna !    Powtórz za "
                   "chwilę  ..."))
    return;
  db::Table& m = miesiacGMies();
  obliczRekordMiesiac(0);
  // The values are held in memory with their field positions, because after append() the current
  // row is the new one and the source can no longer be read through the fields.
  std::vector<std::pair<int, db::Value>> kopia;
  for (int i = 0; i < m.fieldCount(); ++i) {
    const std::string& nazwa = m.field(i).name();
    // The copy must not take over the original's system numbers or its payment mark; the mark is
    // set separately after the other fields.
    if (core::equalsIgnoreCase(nazwa, "SYSTEM_NR") || core::equalsIgnoreCase(nazwa, "SYSTEM_KPR") ||
        core::equalsIgnoreCase(nazwa, "PLATNOSC_T"))
      continue;
    kopia.emplace_back(i, m.field(i).asValue());
  }
  try {
    m.append();
    for (const auto& [i, wartosc] : kopia) m.field(i).setValue(wartosc);
    m.fieldByName("PLATNOSC_T").setAsString("_");
  } catch (const std::exception&) {
    if (m.state() != db::DataSetState::Browse) m.cancel();
    ui::info(kProblemZDopisaniem);
    TabelaDokument->setFocus();
    return;
  }
  zapiszDokument(ZapisDokumentu::Nowy);
  TabelaDokument->setFocus();
}

void TBazaMiesiac_Tabela::KlawDrukClick() {
  ActivationHold wstrzymanie(*this);
  drukujDowodWewnetrzny();
}
