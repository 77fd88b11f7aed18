/*
 * Edits one row of the owners' amounts through controls bound to the dataset, so the form itself
 * holds no values. Activation puts the row into edit state, the calculator button fills in the
 * amounts from the bases, and accepting checks the date and sets the totals. These steps meet only
 * in the current row, which is why a value still being typed must reach it before the calculator
 * reads it.
 */
#include "zus/uD_eDzia.h"

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "data/GBazy.h"
#include "data/stan.h"
#include "data/wiersz_wazny.h"
#include "platform/core/text.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"
#include "platform/forms/table_guard.h"
#include "zus/kwoty_wlasciciela.h"
#include "zus/stawki_zus.h"

using ui::qs;
using zus::kKwotyWlasciciela;

namespace {

db::Table& dzialalnosc() {
  return BazyKsiega->bUbDzialalnosc;
}

}  // namespace

TKwotyUbezpieczeniaZusDzialalnosc_Edycja::TKwotyUbezpieczeniaZusDzialalnosc_Edycja(
    QWidget* rodzic)
    : ui::EditForm(" Wprowadź wartości poszczególnych ubezpieczeń dla właścicieli :", rodzic) {
  db::DataSource* ds = &BazyKsiega->dsUbDzialalnosc;
  addPage("  Podstawowe informacje o kwotach ubezpieczeń ZUS dla właścicieli  ");
  DataOdDnia = addDate("Początek obowiązywania tabeli : ", ds, "DataOdDnia");
  DataOdDnia->edit()->setMaxLength(10);
  DataOdDnia->button()->setToolTip(qs("Kalendarz"));
  DataOdDnia->setMaximumWidth(160);
  auto kwota = [&](const std::string& napis, const char* pole) {
    auto* e = addEdit(napis, ds, pole, 15);
    e->setFixedWidth(130);
    e->setObjectName(pole);
    return e;
  };
  UbPodstawa = kwota("Podstawa do ubezpieczeń  społecznych : ", "UbPodstawa");
  ZdPodstawa = kwota("Podstawa do ubezpieczenia zdrowotnego : ", "ZdPodstawa");
  // Controls are created in the order of the shared list, which also drives the detail panel of
  // the table window.
  for (const zus::PoleKwoty& k : kKwotyWlasciciela) Kwoty.push_back(kwota(k.napis, k.pole));
  // The last amount takes the focus by mouse only, so Tab passes over it.
  Kwoty.back()->setFocusPolicy(Qt::ClickFocus);
  addSection();
  OgraniczUC = kwota(
      "Ograniczenie podstawy wymiaru składki na dobrowolne ubezpieczenie chorobowe : ",
      "OgraniczUC");
  ObliczKwoty = new QPushButton(qs("Kalkulator ubezpieczeń"), this);
  ObliczKwoty->setObjectName("ObliczKwoty");
  ObliczKwoty->setToolTip(qs("Kalkulator ubezpieczeń"));
  // Otherwise Qt could treat this as the dialog's default button, and Enter in a field would start
  // the calculator.
  ObliczKwoty->setAutoDefault(false);
  addRowButton(ObliczKwoty);
  connect(ObliczKwoty, &QPushButton::clicked, this,
          [this] { ui::runHandler([this] { ObliczKwotyClick(); }); });
  setFirstFocus(DataOdDnia->edit());
  resize(760, 560);
}

void TKwotyUbezpieczeniaZusDzialalnosc_Edycja::formActivate() {
  db::Table& t = dzialalnosc();
  if (t.active()) {
    // A row being added is already in insert state and is left as it is. The suggested date goes
    // only into an empty field, so a stored date is kept.
    if (t.state() == db::DataSetState::Browse) t.edit();
    if (t.fieldByName("DataOdDnia").asDate().isEmpty())
      t.fieldByName("DataOdDnia").setAsDate(MKsiega().dataPodpowiadana);
  }
  ui::EditForm::formActivate();
}

void TKwotyUbezpieczeniaZusDzialalnosc_Edycja::ObliczKwotyClick() {
  // The value being typed enters the row first.
  KlawZatwierdz->setFocus();
  db::Table& t = dzialalnosc();
  if (!t.active() || t.state() == db::DataSetState::Browse) return;
  db::Table& stawki = BazyKsiega->bUbSkladki;
  ui::TableGuard tabele({ui::TableGuard::Entry{&stawki}});
  if (!tabele) return;
  // Only missing rates bring up a message. For a row that is undated or starts before 1999 the
  // amounts stay as they were.
  if (zus::przeliczKwotyWlasciciela(t, stawki) == zus::WynikKalkulatora::BrakStawek)
    ui::info(brakStawekNaDzien(stawki.tableName(), t.fieldByName("DataOdDnia").asDate()));
}

bool TKwotyUbezpieczeniaZusDzialalnosc_Edycja::validate() {
  // Ten characters make a full date such as 01-01-2024. For any other length the form is not
  // accepted and the focus returns to the date.
  if (core::length(core::trim(ui::ss(DataOdDnia->edit()->text()))) != 10) {
    DataOdDnia->edit()->setFocus();
    return false;
  }
  // Summed on accepting, not in the calculator, so amounts corrected by hand count too. A refused
  // date leaves the totals untouched.
  zus::zsumujKwotyWlasciciela(dzialalnosc());
  return true;
}
