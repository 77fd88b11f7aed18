/*
 * Lists the domestic per-diem rates and edits one of them at a time, both through the shared
 * bDiety table. The edit form proposes a date for a row that has none, fills the two lump sums
 * when the per-diem box is left, and lets the row be confirmed once the date is ten characters
 * long.
 */
#include "ledger/kJ_Diety.h"

#include <QLabel>
#include <QLineEdit>

#include "data/GBazy.h"
#include "data/stan.h"
#include "kits/kartoteki_formularze.h"
#include "ledger/diety.h"
#include "platform/core/text.h"
#include "platform/forms/qt_text.h"

using ui::qs;

namespace {

db::Table& diety() {
  return BazyKsiega->bDiety;
}

ui::GridFormDescription opisDiety() {
  ui::GridFormDescription d;
  d.caption = " ::..  Tabela z wysokością diety w podróżach krajowych  ..::";
  d.source = &BazyKsiega->dsDiety;
  d.columns = {{"DATAODDNIA", "Od dnia", 90},
               {"DIETAKWOTA", "Kwota diety [zł]", 120},
               {"DIETANOCLE", "Ryczałt za nocleg", 120},
               {"DIETADOJAZ", "Ryczałt za dojazdy", 120}};
  d.searchKind = ui::SearchKind::None;
  d.fullWorkArea = false;
  return d;
}

// One flow serves both new and changed rows; the edit form tells them apart by the state of the
// table and by an empty date.
ui::EditFlow edycjaDiety() {
  ui::EditFlow f;
  f.makeForm = [] { return std::make_unique<TDietyKrajowe_Edycja>(); };
  f.formFailureText = "Błąd w przygotowaniu edycji \"Diety krajowe\"!";
  return f;
}

}  // namespace

TDietyKrajowe_Tabela::TDietyKrajowe_Tabela(QWidget* rodzic) : ui::GridForm(opisDiety(), rodzic) {
  addNewCommand(edycjaDiety());
  addEditCommand(edycjaDiety());
  addDeleteCommand([](db::DataSet&) {
    return std::string("Czy usunąć wskazaną podświetleniem pozycję w tabeli?");
  });
  afterDelete = [](db::DataSet& t) { t.refresh(); };
  addExitCommand();
  resize(760, 520);
}

void TDietyKrajowe_Tabela::formActivate() {
  ui::GridForm::formActivate();
  // Comes after the base activation, so that the last row ends up as the current one; a closed
  // table is left alone.
  if (dataSet().active()) dataSet().last();
}

TDietyKrajowe_Edycja::TDietyKrajowe_Edycja(QWidget* rodzic) : ui::EditForm(" Wprowadź :", rodzic) {
  db::DataSource* ds = &BazyKsiega->dsDiety;
  addPage("  Dieta w podróży krajowej  ");
  DataOdDnia = addDate("Początek obowiązywania diety ", ds, "DATAODDNIA");
  DataOdDnia->edit()->setMaxLength(10);
  auto kwota = [&](const std::string& napis, const char* pole) {
    auto* e = new ui::DBEdit(this);
    e->bind(ds, pole);
    e->setFixedWidth(130);
    addRow(napis, {e, new QLabel(qs("zł "), this)});
    return e;
  };
  EditDieta = kwota("Kwota diety w pełnej wysokości ", "DIETAKWOTA");
  EditNocleg = kwota("Ryczałt za nocleg  ( 150 % diety )", "DIETANOCLE");
  EditDojazd =
      kwota("Ryczałt za dojazd środkami komunikacji miejscowej   ( 20 % diety )", "DIETADOJAZ");
  przyWyjsciu(EditDieta, [this] { EditDietaExit(); });
  // textChanged fires on changes alone, so formActivate sets the button once more for the text
  // already there. A full date such as 31-12-2010 has ten characters.
  connect(DataOdDnia->edit(), &QLineEdit::textChanged, this,
          [this](const QString& t) { KlawZatwierdz->setEnabled(t.size() == 10); });
  setFirstFocus(DataOdDnia->edit());
  resize(720, 260);
}

void TDietyKrajowe_Edycja::formActivate() {
  db::Table& t = diety();
  if (t.active()) {
    // A row already being added or edited keeps its state; edit() is called just when the table is
    // merely browsing.
    if (t.state() == db::DataSetState::Browse) t.edit();
    if (t.fieldByName("DATAODDNIA").asDate().isEmpty())
      t.fieldByName("DATAODDNIA").setAsDate(MKsiega().dataPodpowiadana);
  }
  KlawZatwierdz->setEnabled(DataOdDnia->edit()->text().size() == 10);
  ui::EditForm::formActivate();
}

// Outside an edit there is no row to write to, so the method returns. Otherwise both sums are
// overwritten on each exit from the box, and a sum typed by hand lasts until the next one.
void TDietyKrajowe_Edycja::EditDietaExit() {
  db::Table& t = diety();
  if (!t.active() || t.state() == db::DataSetState::Browse) return;
  const RyczaltyDiety r = ryczaltyDiety(t.fieldByName("DIETAKWOTA").asCurrency());
  t.fieldByName("DIETANOCLE").setAsCurrency(r.nocleg);
  t.fieldByName("DIETADOJAZ").setAsCurrency(r.dojazd);
}

// Applies the ten-character rule to the stored field rather than to the text in the box, and puts
// the focus on the date when it fails.
bool TDietyKrajowe_Edycja::validate() {
  if (core::length(diety().fieldByName("DATAODDNIA").asString()) != 10) {
    DataOdDnia->edit()->setFocus();
    return false;
  }
  return true;
}
