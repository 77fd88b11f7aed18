/*
 * Runs the list window for the VAT-27 statements and carries out the commands on the statement
 * under the cursor. The statement table's cursor is shared state: the grid shows it, the commands
 * read the current row from it, and the part C and part D grids hang on their own data sources. A
 * new or edited statement goes through edytuj, which shows the modal editor and then posts or
 * cancels the header it left open. A correction is appended here without the editor. Commands that
 * change data end by refreshing the table and the period label, so that both match the row the
 * cursor now stands on.
 */
#include "vat_declarations/d27_gTab.h"

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "app/dV_wVat7.h"
#include "data/GBazy.h"
#include "data/GBazyLis.h"
#include "data/GBazyRej.h"
#include "data/stan.h"
#include "data/ustawienia_wydruku.h"
#include "kits/formularz_urzedowy.h"
#include "kits/urzadzenia_wydruku.h"
#include "platform/core/text.h"
#include "platform/forms/icons.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"
#include "platform/reports/printout.h"
#include "vat_declarations/d27_dVat.h"
#include "vat_declarations/deklaracja_vat7.h"
#include "vat_declarations/informacja_vat27.h"
#include "vat_declarations/plik_vat27.h"
#include "vat_declarations/tabela_vat7.h"

namespace {

// Gives the live table, not a copy, so moving its cursor here also moves the row that the grid and
// the later commands see.
db::Table& naglowki() {
  return BazyRejestr->bDekVat27;
}

ui::GridFormDescription opis() {
  ui::GridFormDescription d;
  d.caption = " ::.. Informacja podsumowująca  VAT-27  w obrocie krajowym  ..:: ";
  d.source = &BazyRejestr->dsDekVat27;
  d.columns = {{"VAT_MIESIA", "Numer", 50},
               {"VAT_ROK", "Rok", 45},
               {"MC_KWARTAL", "M / K", 40},
               {"CEL_ZLOZEN", "Cel złożenia", 70},
               {"VAT_NR_NIP", "NIP podatnika", 110},
               {"WYPELNIONO", "Data wypełnienia", 100},
               {"RAZEM_TABC", "Dostawa towarów", 110},
               {"RAZEM_TABD", "Świadczone usługi", 110}};
  d.searchKind = ui::SearchKind::None;
  return d;
}

QPushButton* przyciskD27GTab(QWidget* rodzic, const char* nazwa, const std::string& napis,
                             const char* ikona, std::function<void()> akcja) {
  // The button is the context object of its own connection, so the stored action goes away
  // together with the button. Auto-default is off so that Enter in a dialog does not press it.
  auto* b = new QPushButton(ui::themeIcon(ikona), ui::qs(napis), rodzic);
  b->setObjectName(nazwa);
  b->setAutoDefault(false);
  QObject::connect(b, &QPushButton::clicked, b, [akcja = std::move(akcja)] { akcja(); });
  return b;
}

// Opens the configuration table only when it was closed and closes it only then, so a table
// already in use elsewhere stays open. An empty table hands an empty text to rodzajDeklaracji,
// which settles the kind.
std::string rodzajZKonfiguracji() {
  db::Table& k = BazyKsiega->bKonfig;
  const bool otwarta = k.active();
  try {
    if (!otwarta) k.open();
    const std::string r = k.isEmpty() ? "" : k.fieldByName("DeklaVat7K").asString();
    if (!otwarta) k.close();
    return rodzajDeklaracji(r);
  } catch (const std::exception&) {
    // The state found on entry is restored on failure too. The exception then goes on to the
    // constructor, which does not catch it.
    if (!otwarta) k.close();
    throw;
  }
}

}  // namespace

TInformacjaVat27_Tabela::TInformacjaVat27_Tabela(QWidget* parent) : ui::GridForm(opis(), parent) {
  setObjectName("TInformacjaVat27_Tabela");
  okresDeklaracji = rodzajZKonfiguracji();

  auto* boczny = new QWidget(this);
  boczny->setFixedWidth(470);
  auto* uklad = new QVBoxLayout(boczny);
  uklad->setContentsMargins(0, 0, 0, 0);
  uklad->setSpacing(2);
  okres_ = new QLabel(boczny);
  okres_->setAlignment(Qt::AlignCenter);
  auto* g = new QGroupBox(ui::qs(" INFORMACJA  VAT-27  za "), boczny);
  (new QVBoxLayout(g))->addWidget(okres_);
  uklad->addWidget(g);
  const std::vector<ui::GridColumn> kolumny = {
      {"ZMIANADAN0", "Zmiana danych", 50},
      {"VAT_NRNIP0", "Nr identyfikacyjny VAT", 110},
      {"KWOTA_TRA0", "Kwota transakcji", 100},
      {"NAZWA_NAB0", "Nazwa lub nazwisko i imię nabywcy", 250}};
  // Both part grids are built by one pass each. The tuple holds the address of the member, so the
  // assignment through grid fills TabelaC first and TabelaD second.
  for (auto [grid, tytul, ds] : {std::tuple{&TabelaC, "DOSTAWY", &BazyRejestr->dsDekVat27C},
                                 std::tuple{&TabelaD, "USŁUGI", &BazyRejestr->dsDekVat27D}}) {
    auto* grupa = new QGroupBox(ui::qs(tytul), boczny);
    auto* l = new QVBoxLayout(grupa);
    *grid = new ui::DBGrid(grupa);
    (*grid)->setDataSource(ds);
    (*grid)->setColumns(kolumny);
    (*grid)->setGridReadOnly(true);
    l->addWidget(*grid);
    uklad->addWidget(grupa, 1);
  }
  DrukVat27 = przyciskD27GTab(boczny, "DrukVat27", " VAT-27  ( dwie strony )", ui::icons::kPrint,
                              [this] { DrukVat27Click(); });
  DrukVat27->setToolTip(ui::qs("  Wydruk  deklaracji  VAT-27 ( 2 strony , dupleks )  "));
  klawEVat = przyciskD27GTab(boczny, "klawEVat", " E-Deklaracja VAT-27 ", ui::icons::kNew,
                             [this] { klawEVatClick(); });
  klawEVat->setToolTip(ui::qs(" DEKLARACJA  VAT - 27  w postaci pliku XML "));
  uklad->addWidget(DrukVat27);
  uklad->addWidget(klawEVat);
  setDetailPanel(boczny);

  KlawNowy = addCommand(
      "KlawNowy", "&Nowy", ui::icons::kNew, [this] { KlawNowyClick(); }, 0, false);
  KlawPopraw = addCommand("KlawPopraw", "&Popraw", ui::icons::kEdit, [this] { KlawPoprawClick(); });
  KlawUsun = addCommand("KlawUsun", "Usuń", ui::icons::kDelete, [this] { KlawUsunClick(); });
  KlawPowtorz = addCommand("KlawPowtorz", "Korekta deklaracji", ui::icons::kNew,
                           [this] { KlawPowtorzClick(); });
  KlawPowtorz->setToolTip(ui::qs("  Wprowadzenie korekty  INFORMACJI  VAT-27    "));
  KlawExit = addExitCommand();
  connect(grid(), &ui::DBGrid::clicked, this, [this] { pokazOkres(); });
  // The label is filled once here because no click has happened yet.
  pokazOkres();
}

// A closed or empty table has no current row to read, so the label is cleared first. Month 3 of
// 2015 is shown as "3 / 2015", with padding around the month trimmed.
void TInformacjaVat27_Tabela::pokazOkres() {
  db::Table& t = naglowki();
  if (!t.active() || t.isEmpty()) {
    okres_->clear();
    return;
  }
  okres_->setText(ui::qs(core::trim(t.fieldByName("VAT_MIESIA").asString()) + " / " +
                         t.fieldByName("VAT_ROK").asString()));
}

void TInformacjaVat27_Tabela::edytuj(TrybVat27 tryb, core::Period okres) {
  db::Table& t = naglowki();
  try {
    TInformacjaVat27_Edycja e(tryb, liczniki, this);
    // The period has to be set before showModal, which returns only once the editor is closed.
    e.okresNowej = okres;
    const int wynik = e.showModal();
    // The editor may leave the header in edit or insert state, and this is where that ends: OK
    // posts it, any other result cancels it. A header already back in browse state needs neither.
    if (t.state() != db::DataSetState::Browse) {
      if (wynik == ui::mrOk)
        t.post();
      else
        t.cancel();
    }
  } catch (const db::Error& e) {
    // A failed post leaves the row pending. It is cancelled before the refresh below, so the next
    // command starts from browse state.
    if (t.state() != db::DataSetState::Browse) t.cancel();
    if (tryb == TrybVat27::Edycja)
      ui::showFailure(e, kBladEdycjiVat27);
    else
      ui::showRowError(e, t);
  }
  t.refresh();
  pokazOkres();
  grid()->setFocus();
}

void TInformacjaVat27_Tabela::KlawNowyClick() {
  try {
    core::Period okres;
    {
      // The inner block destroys the period dialog before the editor opens. Leaving the dialog
      // without OK ends the command with nothing changed.
      TWybierzDeklaracje_Vat7_Pit4 wybor(okresDeklaracji, this);
      if (wybor.showModal() != ui::mrOk) return;
      okres = wybor.wynik();
    }
    // The check has three outcomes. An existing statement stops the command, a missing predecessor
    // is only announced and an empty statement follows, and a found predecessor selects
    // NowyZPoprzedniego. The lambda tells the general check how to read the period from a VAT-27
    // row.
    const NowaDeklaracja n =
        sprawdzNowaDeklaracje(naglowki(), okres, [](db::DataSet& w) { return okresVat27(w); });
    if (n == NowaDeklaracja::Istnieje) {
      ui::info(kInformacjaVat27Istnieje);
      return;
    }
    if (n == NowaDeklaracja::BezPoprzedniej) ui::info(kBrakPoprzedniejInformacjiVat27);
    edytuj(n == NowaDeklaracja::ZPoprzedniej ? TrybVat27::NowyZPoprzedniego : TrybVat27::Nowy,
           okres);
  } catch (const std::exception&) {
    ui::info("Błąd:  pytanie o rodzaj deklaracji.");
  }
  grid()->setFocus();
}

void TInformacjaVat27_Tabela::KlawPoprawClick() {
  if (naglowki().isEmpty()) return;
  edytuj(TrybVat27::Edycja);
}

void TInformacjaVat27_Tabela::KlawUsunClick() {
  db::Table& t = naglowki();
  if (t.isEmpty()) return;
  if (!ui::askYes("Czy na pewno usunąć DEKLARACJĘ VAT-27 za okres:  " +
                      core::trim(t.fieldByName("VAT_MIESIA").asString()) + " / " +
                      core::trim(t.fieldByName("VAT_ROK").asString()) + " z tabeli ?",
                  ui::mrNo))
    return;
  try {
    // Part rows go before the header, because the part tables follow the current statement and
    // removing the header moves the cursor to another one. Each pass removes the first remaining
    // row, so three rows take three passes. The loop empties all that the table exposes, which
    // makes it depend on the tables being limited to this statement.
    for (db::Table* w : {&BazyRejestr->bDekVat27C, &BazyRejestr->bDekVat27D})
      while (w->active() && !w->isEmpty()) {
        w->first();
        w->remove();
      }
    t.remove();
  } catch (const std::exception&) {
    ui::info("Błąd w bazie:  " + t.tableName());
  }
  t.refresh();
  pokazOkres();
  grid()->setFocus();
}

void TInformacjaVat27_Tabela::KlawPowtorzClick() {
  db::Table& t = naglowki();
  if (t.isEmpty()) return;
  // This moves the shared cursor before the question is asked. The correction is built from the
  // row it lands on, which need not be the one the user selected, and the cursor stays there even
  // if the answer is no.
  przejdzDoOstatniegoZlozeniaVat27(t);
  if (!ui::askYes("Czy przygotwać korektę deklaracji VAT-27 ?", ui::mrYes)) return;
  // An empty result means that no further submission can be numbered. The user is told and nothing
  // is written.
  const std::optional<TNaglowekVat27> k =
      korektaVat27(TNaglowekVat27::zWiersza(t), liczniki.naglowek, core::Date::today());
  if (!k) {
    ui::info(kDziesiateZlozenieVat27);
    return;
  }
  try {
    t.append();
    k->doWiersza(t);
    t.post();
    // The number is used up only after the post succeeded. With 5 as the next free number, a
    // failed post leaves 5 for the next attempt.
    ++liczniki.naglowek;
  } catch (const db::Error& e) {
    if (t.state() != db::DataSetState::Browse) t.cancel();
    // The correction was not stored: the user learns why.
    ui::showRowError(e, t);
  }
  t.refresh();
  pokazOkres();
  grid()->setFocus();
}

void TInformacjaVat27_Tabela::DrukVat27Click() {
  db::Table& t = naglowki();
  if (t.isEmpty()) return;
  try {
    // Header and rows are read into plain values before printing, so every sheet is drawn from the
    // same data.
    const TNaglowekVat27 n = TNaglowekVat27::zWiersza(t);
    const std::vector<TPozycjaVat27> c = wczytajPozycjeVat27(BazyRejestr->bDekVat27C);
    const std::vector<TPozycjaVat27> d = wczytajPozycjeVat27(BazyRejestr->bDekVat27D);
    rep::UserPrintSettings u = ustawieniaFormularzaUrzedowego();
    // Each sheet is a preview or print run of its own.
    for (const ArkuszVat27& a : arkuszeVat27(c, d)) {
      TInformacjaVat27_WydrukPoltax w(n, a);
      // A false result drops the remaining sheets but not the step after the loop, so the printer
      // settings in u are still remembered.
      if (!rep::printAsSettings(w.QuickRep1, u, "Błąd wydruku:  \"VAT-27\"", this,
                                urzadzeniaWydruku()))
        break;
    }
    zapamietajDrukarke(u, MKsiega());
  } catch (const std::exception&) {
    ui::info("Błąd wydruku:  \"VAT-27\"");
  }
}

void TInformacjaVat27_Tabela::klawEVatClick() {
  db::Table& t = naglowki();
  if (t.isEmpty()) return;
  const TNaglowekVat27 naglowek = TNaglowekVat27::zWiersza(t);
  // A period the file cannot be written for is said at once, not after the question.
  if (!okresPlikuVat27(naglowek)) {
    ui::info(kOkresPlikuVat27);
    return;
  }
  if (!ui::askYes(kPytanieVat27Xml, ui::mrNo)) return;
  // The message comes from the result itself and is shown whatever the outcome, so the wording for
  // success and failure is decided in zapiszPlikVat27.
  const WynikPlikuXml w = zapiszPlikVat27(naglowek, wczytajPozycjeVat27(BazyRejestr->bDekVat27C),
                                          wczytajPozycjeVat27(BazyRejestr->bDekVat27D),
                                          BazyKsiega->bPodatnik, BazyLista->bDawca);
  ui::info(w.komunikat);
}
