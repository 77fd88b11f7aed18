/*
 * Lists the owners' amounts in a grid, with a panel beside it that shows the current row in full.
 * Grid and panel are bound to the same data source, so moving in the grid changes the panel
 * without code here. The columns and the editing steps are handed to the base form as
 * descriptions, and adding and editing use the same edit form with different failure texts.
 */
#include "zus/uD_gDzia.h"

#include <QGridLayout>
#include <QLabel>

#include "data/GBazy.h"
#include "platform/forms/db_controls.h"
#include "platform/forms/qt_text.h"
#include "zus/kwoty_wlasciciela.h"
#include "zus/uD_eDzia.h"

using ui::qs;

namespace {

ui::GridFormDescription opis() {
  ui::GridFormDescription d;
  d.caption =
      " ::..  Tabela stawek ubezpieczeniowych dla osób prowadzących działalność gospodarczą  ..::";
  d.source = &BazyKsiega->dsUbDzialalnosc;
  d.columns = {{"DataOdDnia", "Od Dnia", 85},         {"UbPodstawa", "Podst.społeczne", 100},
               {"Emerytalne", "Emerytalne", 80},      {"Rentowe", "Rentowe", 70},
               {"Chorobowe", "Chorobowe", 75},        {"Wypadkowe", "Wypadkowe", 75},
               {"Zdrowotne", "Zdrowotne odlicz.", 105}, {"ZdrDlaZus", "Zdrowotne", 75},
               {"FunPracy", "Fun.pracy", 70},         {"FunGwSwPra", "F.gw.św.prac.", 90}};
  d.searchKind = ui::SearchKind::None;
  return d;
}

ui::EditFlow edycja(const char* blad) {
  ui::EditFlow f;
  // A factory rather than a form: each call makes a new one, owned by whoever receives the
  // pointer.
  f.makeForm = [] { return std::make_unique<TKwotyUbezpieczeniaZusDzialalnosc_Edycja>(); };
  f.formFailureText = blad;
  return f;
}

// The current row: start date, bases, amounts, the three account totals and the limit.
QWidget* panelKwot(QWidget* rodzic) {
  db::DataSource* ds = &BazyKsiega->dsUbDzialalnosc;
  auto* panel = new QWidget(rodzic);
  auto* siatka = new QGridLayout(panel);
  int r = 0;
  // Each call fills the next grid row, since r is captured by reference, so the order of the calls
  // is the order on the panel. The labels have the panel as parent and are deleted with it.
  auto wiersz = [&](const std::string& napis, const char* pole) {
    auto* e = new ui::DBLabel(panel);
    e->bind(ds, pole);
    e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* n = new QLabel(qs(napis), panel);
    n->setWordWrap(true);
    siatka->addWidget(n, r, 0);
    siatka->addWidget(e, r, 1);
    ++r;
  };
  wiersz("Od dnia ", "DataOdDnia");
  wiersz("Podstawa do ubezpieczeń społecznych ", "UbPodstawa");
  wiersz("Podstawa do ubezpieczenia zdrowotnego ", "ZdPodstawa");
  for (const zus::PoleKwoty& k : zus::kKwotyWlasciciela) wiersz(k.napis, k.pole);
  wiersz("Ubezpieczenie społeczne  ( 51 ) ", "Spoleczne");
  // The health account shows the ZdrDlaZus amount itself. Its neighbours Spoleczne and Fundusze
  // are stored sums, set when the edit form is accepted.
  wiersz("Ubezpieczenie zdrowotne  ( 52 ) ", "ZdrDlaZus");
  wiersz("Ubezpieczenie FP i FGŚP  ( 53 ) ", "Fundusze");
  wiersz("Ograniczenie składki na dobrowolne ubezp. chorobowe ", "OgraniczUC");
  // By now r is one past the last row used; this empty row takes the spare height and keeps the
  // others together at the top.
  siatka->setRowStretch(r, 1);
  panel->setFixedWidth(400);
  return panel;
}

}  // namespace

TKwotyUbezpieczeniaZusDzialalnosc_Tabela::TKwotyUbezpieczeniaZusDzialalnosc_Tabela(
    QWidget* rodzic)
    : ui::GridForm(opis(), rodzic) {
  setDetailPanel(panelKwot(this));
  addNewCommand(edycja("Błąd: - wprowadzanie \"DZIAŁALNOŚĆ\""));
  addEditCommand(edycja("Błąd: - poprawianie \"DZIAŁALNOŚĆ\""));
  addDeleteCommand(
      [](db::DataSet&) { return std::string("Czy usunąć wskazaną pozycję w tabeli ?"); });
  afterDelete = [](db::DataSet& t) { t.refresh(); };
  addExitCommand();
  // Bound to the grid's own key handling, so Escape closes the window with a cancel result while
  // the grid has the focus.
  grid()->addKey(Qt::Key_Escape, [this] { setModalResult(ui::mrCancel); });
}

void TKwotyUbezpieczeniaZusDzialalnosc_Tabela::formActivate() {
  ui::GridForm::formActivate();
  // Opens on the last row instead of the first. If the dataset is not open, the cursor is not
  // touched.
  if (dataSet().active()) dataSet().last();
}
