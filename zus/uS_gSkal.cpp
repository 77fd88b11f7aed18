/*
 * Shows the rate table as a grid with the current row spread over three columns beside it, and
 * hands New and Edit to the row's edit form. The grid, the panel and the form share one data
 * source, so moving in the grid also changes what the panel shows. Opening the window and copying
 * the last row both move to the end of the table first, since the newest entry stands there.
 */
#include "zus/uS_gSkal.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <exception>

#include "data/GBazy.h"
#include "platform/forms/db_controls.h"
#include "platform/forms/icons.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"
#include "zus/stawki_zus.h"
#include "zus/uS_eSkal.h"
#include "zus/uklad_stawek.h"

using ui::qs;

namespace {

// The grid carries the start date and seven owner-column rates; ZdrDlaZus and the employee's and
// payer's shares appear only in the side panel.
ui::GridFormDescription opisGSkal() {
  ui::GridFormDescription d;
  d.caption = " ::..  Tabela stawek ubezpieczeniowych w [ % ]  ..::";
  d.source = &BazyKsiega->dsUbSkladki;
  d.columns = {{"DataOdDnia", "Od dnia", 85},  {"Emerytalne", "Emerytalne", 78},
               {"Rentowe", "Rentowe", 62},     {"Chorobowe", "Chorobowe", 75},
               {"Wypadkowe", "Wypadkowe", 78}, {"Zdrowotne", "Zdrowotne", 75},
               {"FunPracy", "Fun.pracy", 68},  {"FunGwSwPra", "Fun.gw.św.prac.", 100}};
  d.searchKind = ui::SearchKind::None;
  return d;
}

// New and Edit differ only in the text told on failure. The form is made by the lambda, when the
// flow asks for it.
ui::EditFlow edycjaGSkal(const char* blad) {
  ui::EditFlow f;
  f.makeForm = [] { return std::make_unique<TStawkiUbezpieczenioweZus_Edycja>(); };
  f.formFailureText = blad;
  return f;
}

// The current row in the three columns, with its start date.
QWidget* panelStawek(QWidget* rodzic) {
  db::DataSource* ds = &BazyKsiega->dsUbSkladki;
  auto* panel = new QWidget(rodzic);
  auto* siatka = new QGridLayout(panel);
  auto* od = new ui::DBLabel(panel);
  od->bind(ds, "DataOdDnia");
  siatka->addWidget(new QLabel(qs("Obowiązuje od dnia : "), panel), 0, 0);
  siatka->addWidget(od, 0, 1, 1, 3);
  for (int k = 0; k < 3; ++k) {
    auto* n = new QLabel(qs(zus::kKolumnyStawek[k]), panel);
    n->setWordWrap(true);
    siatka->addWidget(n, 1, k + 1);
  }
  // Row 0 holds the start date and row 1 the headings, so the eight lines take rows 2 to 9 and the
  // stretch goes to row 10.
  int r = 2;
  for (const zus::LiniaStawek& l : zus::kLinieStawek) {
    siatka->addWidget(new QLabel(qs(l.napis), panel), r, 0);
    int k = 1;
    for (const char* pole : {l.wlasciciel, l.pracownik, l.platnik}) {
      if (*pole) {
        auto* e = new ui::DBLabel(panel);
        e->bind(ds, pole);
        e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        siatka->addWidget(e, r, k);
      }
      // Counted for blank cells too, otherwise a payer's rate would slide into the employee's
      // column.
      ++k;
    }
    ++r;
  }
  siatka->setRowStretch(r, 1);
  siatka->setColumnMinimumWidth(0, 150);
  panel->setFixedWidth(380);
  return panel;
}

}  // namespace

TStawkiUbezpieczenioweZus_Tabela::TStawkiUbezpieczenioweZus_Tabela(QWidget* rodzic)
    : ui::GridForm(opisGSkal(), rodzic) {
  setDetailPanel(panelStawek(this));
  addNewCommand(edycjaGSkal("Błąd: - wprowadzanie \"SKŁADKI ZUS\""));
  addEditCommand(edycjaGSkal("Błąd: - poprawianie \"SKŁADKI ZUS\""));
  addDeleteCommand(
      [](db::DataSet&) { return std::string("Czy usunąć wskazaną pozycję w tabeli ?"); });
  // Reads the set again once a row is gone.
  afterDelete = [](db::DataSet& t) { t.refresh(); };
  addCommand("KlawPowtorz", "Powtórz", ui::icons::kNew, [this] { KlawPowtorzClick(); })
      ->setToolTip(qs("  Dopisanie stawek na nowy rok podatkowy na podstawie ostatniej pozycji  "));
  addExitCommand();
  grid()->addKey(Qt::Key_Escape, [this] { setModalResult(ui::mrCancel); });
}

void TStawkiUbezpieczenioweZus_Tabela::formActivate() {
  ui::GridForm::formActivate();
  if (dataSet().active()) dataSet().last();
}

void TStawkiUbezpieczenioweZus_Tabela::KlawPowtorzClick() {
  db::DataSet& t = dataSet();
  // With no rows there is nothing to copy, and the question below needs the last row's start date.
  if (!t.active() || t.isEmpty()) return;
  t.last();
  if (!ui::askYes(zus::pytanieOPowtorzenie(t.fieldByName("DataOdDnia").asDate()), ui::mrYes))
    return;
  try {
    zus::powtorzOstatnieStawki(t);
  } catch (const db::Error& e) {
    // A database failure while copying is told together with the set, and the window stays open.
    ui::showRowError(e, t);
  }
  grid()->setFocus();
}
