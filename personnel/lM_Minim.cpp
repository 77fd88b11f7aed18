/*
 * Shows the minimum wage amounts with their start dates in a grid and edits one row in a separate
 * form. The grid's commands create that form through an EditFlow, and both windows work on the
 * shared table bMinimalna, so the form edits the grid's current row. The form checks the date and
 * the amount in validate before the row can be accepted.
 */
#include "personnel/lM_Minim.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "app/xK_sKale.h"
#include "data/GBazyLis.h"
#include "kits/wzor_slownika.h"
#include "personnel/slowniki_kadr.h"
#include "platform/forms/qt_text.h"

using ui::qs;

namespace {

db::Table& minimalna() {
  return BazyLista->bMinimalna;
}

ui::GridFormDescription opisMinim() {
  ui::GridFormDescription d;
  d.caption = " ::..  Minimalne wynagrodzenie za pracę  ..::";
  d.source = &BazyLista->dsMinimalna;
  d.columns = {{"DATAODDNIA", "Od kiedy ?", 110}, {"KMINIMALNA", "Kwota wynagrodzenia ", 160}};
  d.searchKind = ui::SearchKind::None;
  d.fullWorkArea = false;
  return d;
}

ui::EditFlow edycja(const char* blad) {
  ui::EditFlow f;
  f.makeForm = [] { return std::make_unique<TMinimalneWynagrodzenie_Edycja>(); };
  f.formFailureText = blad;
  f.startFailureText = blad;
  return f;
}

}  // namespace

TMinimalneWynagrodzenie_Tabela::TMinimalneWynagrodzenie_Tabela(QWidget* rodzic)
    : ui::GridForm(opisMinim(), rodzic) {
  // These dictionaries page by a fixed 19 rows.
  stronaWierszy(*this, 19);
  addNewCommand(edycja("Błąd: - wprowadzanie \"MINIMALNA\""), "&Nowy", 0);
  addEditCommand(edycja("Błąd: - poprawianie \"MINIMALNA\""), "&Popraw", 0);
  addDeleteCommand(
      [](db::DataSet&) { return std::string("Czy usunąć bieżącą pozycję w tabeli ?"); });
  // The table is read again after a deletion so that the grid shows its present rows.
  afterDelete = [](db::DataSet& t) { t.refresh(); };
  addExitCommand();
  grid()->addKey(Qt::Key_Escape, [this] { setModalResult(ui::mrCancel); });
  resize(560, 480);
}

void TMinimalneWynagrodzenie_Tabela::formActivate() {
  ui::GridForm::formActivate();
  // An open table is put on its last row whenever the grid is activated.
  if (dataSet().active()) dataSet().last();
}

TMinimalneWynagrodzenie_Edycja::TMinimalneWynagrodzenie_Edycja(QWidget* rodzic)
    : ui::EditForm(" Wprowadź kwotę oraz datę od kiedy obowiązuje :", rodzic) {
  db::DataSource* ds = &BazyLista->dsMinimalna;
  addPage("  Wynagrodzenie minimalne  ");
  DataOdDnia = addDate("Od kiedy obowiązuje : ", ds, "DATAODDNIA");
  DataOdDnia->edit()->setMaxLength(10);
  DataOdDnia->button()->setToolTip(qs("Kalendarz"));
  // The date box's own click handling is dropped first; otherwise a click would run it as well as
  // KalendarzClick.
  DataOdDnia->button()->disconnect();
  connect(DataOdDnia->button(), &QToolButton::clicked, this, [this] { KalendarzClick(); });
  EditKwota = new ui::DBEdit(this);
  EditKwota->bind(ds, "KMINIMALNA");
  EditKwota->setMaxLength(15);
  EditKwota->setFixedWidth(140);
  addRow("Kwota wynagrodzenia : ", {EditKwota, new QLabel(qs("zł "), this)});
  resize(520, 220);
}

void TMinimalneWynagrodzenie_Edycja::formActivate() {
  db::Table& t = minimalna();
  // A row being appended is already out of Browse and must stay as it is; only an existing row is
  // switched to editing here, and an empty table is left alone.
  if (t.active() && t.state() == db::DataSetState::Browse && !t.isEmpty()) t.edit();
  setFirstFocus(KlawZatwierdz);
  ui::EditForm::formActivate();
}

void TMinimalneWynagrodzenie_Edycja::KalendarzClick() {
  db::Table& t = minimalna();
  core::Date wybrana;
  // The chosen date is written only while the row is being edited or appended; a row in Browse is
  // not touched.
  if (pokazKalendarz(t.fieldByName("DATAODDNIA").asDate(), wybrana, this) == ui::mrOk &&
      t.state() != db::DataSetState::Browse)
    t.fieldByName("DATAODDNIA").setAsDate(wybrana);
  DataOdDnia->edit()->setFocus();
}

bool TMinimalneWynagrodzenie_Edycja::validate() {
  db::Table& t = minimalna();
  // The row's own date: a box still holding a half-typed date has not written it.
  const std::string data = t.fieldByName("DATAODDNIA").asDate().toString();
  if (!placaMinimalnaPoprawna(data, t.fieldByName("KMINIMALNA").asCurrency()))
    return refuse("Wprowadzona data lub kwota wynagrodzenia są błędne!");
  return true;
}
