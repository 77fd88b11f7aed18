/*
 * Lays out the edit form of one rate row from the line table shared with the grid's side panel,
 * each box bound by field name to the current row of the rates table. The constructor builds the
 * controls once, formActivate then puts the row into edit and proposes a start date, and validate
 * keeps the form open until that date is complete. Typed values reach the row through the bound
 * controls, so nothing is copied here.
 */
#include "zus/uS_eSkal.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QWidget>

#include "data/GBazy.h"
#include "data/stan.h"
#include "platform/core/text.h"
#include "platform/forms/qt_text.h"
#include "zus/uklad_stawek.h"

using ui::qs;

TStawkiUbezpieczenioweZus_Edycja::TStawkiUbezpieczenioweZus_Edycja(QWidget* rodzic)
    : ui::EditForm(" Wprowadź wysokość w procentach stawek ubezpieczeniowych :", rodzic) {
  db::DataSource* ds = &BazyKsiega->dsUbSkladki;
  addPage("  Podstawowe informacje o stawkach ubezpieczeniowych ZUS  ");
  DataOdDnia = addDate("Początek obowiązywania tabeli stawek ubezpieczeniowych : ", ds, "DataOdDnia");
  DataOdDnia->edit()->setMaxLength(10);
  DataOdDnia->button()->setToolTip(qs("Kalendarz"));
  DataOdDnia->setMaximumWidth(160);

  auto* blok = new QWidget(this);
  auto* siatka = new QGridLayout(blok);
  // A rate column spans two grid cells, the box at 1 + 2k and its percent sign at 2 + 2k: the
  // payer column (k = 2) uses cells 5 and 6. Cell 0 holds the line names.
  for (int k = 0; k < 3; ++k) {
    auto* n = new QLabel(qs(zus::kKolumnyStawek[k]), blok);
    n->setAlignment(Qt::AlignCenter);
    siatka->addWidget(n, 0, 1 + 2 * k, 1, 2);
  }
  for (size_t r = 0; r < zus::kLinieStawek.size(); ++r)
    siatka->addWidget(new QLabel(qs(zus::kLinieStawek[r].napis), blok), static_cast<int>(r) + 1, 0);
  // Created column by column, so that Enter and Tab walk the owner's rates first, then the
  // employee's and the payer's.
  ui::DBEdit* funduszGwarantowany = nullptr;
  for (int k = 0; k < 3; ++k) {
    for (size_t r = 0; r < zus::kLinieStawek.size(); ++r) {
      const zus::LiniaStawek& l = zus::kLinieStawek[r];
      const char* pole = k == 0 ? l.wlasciciel : k == 1 ? l.pracownik : l.platnik;
      // An empty field name means the line has no rate in this column, so the cell stays blank and
      // nothing is bound.
      if (!*pole) continue;
      auto* e = new ui::DBEdit(blok);
      e->bind(ds, pole);
      e->setMaxLength(5);
      e->setFixedWidth(70);
      e->setObjectName(pole);
      siatka->addWidget(e, static_cast<int>(r) + 1, 1 + 2 * k);
      siatka->addWidget(new QLabel(qs("%"), blok), static_cast<int>(r) + 1, 2 + 2 * k);
      // Held back and appended after the loop, because Stawki must end with this disabled box.
      if (std::string(pole) == "FunGwSwPra") {
        funduszGwarantowany = e;
        e->setEnabled(false);
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
      } else {
        Stawki.push_back(e);
      }
    }
  }
  Stawki.push_back(funduszGwarantowany);
  siatka->setColumnStretch(7, 1);
  addWide(blok);
  setFirstFocus(DataOdDnia->edit());
  resize(760, 420);
}

void TStawkiUbezpieczenioweZus_Edycja::formActivate() {
  db::Table& t = BazyKsiega->bUbSkladki;
  if (t.active()) {
    // A row already being inserted or edited keeps its state; only a browsing one is switched to
    // edit.
    if (t.state() == db::DataSetState::Browse) t.edit();
    if (t.fieldByName("DataOdDnia").asDate().isEmpty())
      t.fieldByName("DataOdDnia").setAsDate(MKsiega().dataPodpowiadana);
  }
  ui::EditForm::formActivate();
}

bool TStawkiUbezpieczenioweZus_Edycja::validate() {
  // Ten characters make a full date. A shorter one returns the focus to the date box.
  if (core::length(core::trim(ui::ss(DataOdDnia->edit()->text()))) != 10) {
    DataOdDnia->edit()->setFocus();
    return false;
  }
  return true;
}
