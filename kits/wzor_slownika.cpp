/*
 * Runs a small dictionary as two cooperating windows: a grid that lists the table and an edit form
 * that writes its rows. Each is configured by its own Opis and works through the table pointer in
 * it, so that table must outlive the window. The grid can preset the form's modal result to 6 or
 * 7; the form picks it up on its first activation after being shown, and validate later uses it to
 * append or edit before posting. Both therefore depend on the table's current record.
 */
#include "kits/wzor_slownika.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "kits/wielkie_litery.h"
#include "platform/core/text.h"
#include "platform/forms/grid_form.h"
#include "platform/forms/icons.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"
#include "platform/forms/table_guard.h"

using ui::qs;

namespace {

constexpr int kStrona = 19;

// Cancelling is limited to an open table with a pending edit, so it can follow a failure at any
// step of validate.
void anuluj(db::DataSet& t) {
  if (t.active() && t.state() != db::DataSetState::Browse) t.cancel();
}

}  // namespace

namespace {

ui::GridFormDescription opisTabeli(const TabelaSlownika::Opis& o) {
  ui::GridFormDescription d;
  d.caption = o.tytul;
  d.source = o.zrodlo;
  d.columns = o.kolumny;
  d.searchKind = ui::SearchKind::None;
  d.fullWorkArea = false;
  return d;
}

}  // namespace

// The base class reads opis before it is moved into opis_; from there on only opis_ may be used.
TabelaSlownika::TabelaSlownika(Opis opis, QWidget* rodzic)
    : ui::GridForm(opisTabeli(opis), rodzic), opis_(std::move(opis)) {
  DBGrid1 = grid();
  wzor = &pattern();
  // These dictionaries page by a fixed 19 rows.
  stronaWierszy(*this, kStrona);
  ui::EditFlow nowy;
  nowy.makeForm = opis_.edycja;
  nowy.formFailureText = opis_.bladFormularza;
  nowy.presetResult = opis_.trybWWyniku ? 6 : ui::mrNone;
  nowy.formStartsRow = opis_.formularzZaczynaWiersz;
  // The copy is taken before fillNewRow and afterPost are set, so those two run for new rows only.
  ui::EditFlow popraw = nowy;
  popraw.presetResult = opis_.trybWWyniku ? 7 : ui::mrNone;
  nowy.fillNewRow = opis_.wypelnijNowy;
  nowy.afterPost = opis_.poZapisieNowego;
  if (!opis_.bladPoprawiania.empty()) popraw.formFailureText = opis_.bladPoprawiania;
  addNewCommand(nowy, "&Nowy", 0);
  addEditCommand(popraw, "&Popraw", 0);
  addCommand("KlawUsun", "Usuń", ui::icons::kDelete, [this] { KlawUsunClick(); });
  addExitCommand();
  DBGrid1->addKey(Qt::Key_Escape, [this] { setModalResult(ui::mrCancel); });
  resize(760, 560);
}

void stronaWierszy(ui::GridForm& formularz, int wiersze) {
  for (auto [kierunek, krok] :
       {std::pair{ui::Navigation::PageBack, -wiersze}, {ui::Navigation::PageForward, wiersze}}) {
    QToolButton* b = formularz.pattern().navigationButton(kierunek);
    // Drops the button's existing click handler; otherwise one click would move by both the old
    // step and the fixed one.
    b->disconnect();
    // The step is captured by an initializer because a structured binding cannot be captured by
    // its plain name before C++20.
    QObject::connect(b, &QToolButton::clicked, &formularz, [&formularz, krok = krok] {
      db::DataSet& t = formularz.dataSet();
      if (t.active()) t.moveBy(krok);
      formularz.grid()->setFocus();
    });
  }
}

// Does nothing on an empty table. A fixed question from the description takes precedence over the
// one naming the symbol, and a failed deletion is reported here without leaving the grid.
void TabelaSlownika::KlawUsunClick() {
  db::Table& t = *opis_.tabela;
  if (t.isEmpty()) return;
  const std::string pytanie =
      !opis_.pytanieUsuniecia.empty()
          ? opis_.pytanieUsuniecia
          : "Czy usunąć z tabeli pozycję:  \"" +
                core::trim(t.fieldByName(opis_.poleSymbolu).asString()) + "\" ?";
  if (!wzor->confirmDelete(pytanie, opis_.domyslnaOdpowiedz)) return;
  try {
    t.remove();
    t.refresh();
  } catch (const db::Error& e) {
    if (opis_.bladUsuwaniaZNazwaPliku)
      ui::info("Błąd w bazie:  " + ui::tableFileName(t));
    else
      ui::showError(e);
  }
  DBGrid1->setFocus();
}

EdycjaSlownika::EdycjaSlownika(Opis opis, QWidget* rodzic)
    : ui::EditForm(opis.tytul, rodzic), opis_(std::move(opis)) {
  QWidget* strona = addPage(opis_.zakladka);
  EditSymbol = new QLineEdit(strona);
  EditSymbol->setMaxLength(opis_.szerokoscSymbolu);
  // Room for two letters more than the limit: a symbol of 3 characters gets the width of five "W".
  EditSymbol->setMaximumWidth(
      EditSymbol->fontMetrics().horizontalAdvance(QString(opis_.szerokoscSymbolu + 2, 'W')));
  if (!opis_.podpowiedzSymbolu.empty()) EditSymbol->setToolTip(qs(opis_.podpowiedzSymbolu));
  wielkieLitery(*EditSymbol);
  LabelSymbol = addRow(opis_.napisSymbolu, EditSymbol);
  for (const Pole& p : opis_.pola) {
    auto* e = new QLineEdit(strona);
    e->setMaxLength(p.szerokosc);
    // The minimum width stops growing at 60 characters, so a field of 200 still accepts 200 but
    // does not stretch the form.
    e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QString(std::min(p.szerokosc, 60), 'n')));
    addRow(p.napis, e);
    EditPola.push_back(e);
  }
  if (!opis_.wybor.napis.empty()) {
    CheckBox1 = new QCheckBox(qs(opis_.wybor.napis), strona);
    addWide(CheckBox1);
  }
}

// The flag set by formShow limits the filling to the first activation; coming back from another
// window must not overwrite what was typed.
void EdycjaSlownika::formActivate() {
  if (pokazany_) {
    pokazany_ = false;
    // The mode has to be read before the next line resets the result that carries it.
    trybEdycji = modalResult();
    setModalResult(ui::mrNone);
    if (trybEdycji == 6) {
      EditSymbol->clear();
      for (QLineEdit* e : EditPola) e->clear();
      if (CheckBox1) CheckBox1->setChecked(opis_.wybor.domyslnie);
      setFirstFocus(EditSymbol);
    } else {
      // The symbol cannot be changed in an existing row, so its box is hidden and validate leaves
      // the field alone.
      LabelSymbol->hide();
      EditSymbol->hide();
      db::Table& t = *opis_.tabela;
      for (std::size_t i = 0; i < EditPola.size(); ++i)
        EditPola[i]->setText(qs(t.fieldByName(opis_.pola[i].nazwaPola).asString()));
      if (CheckBox1)
        CheckBox1->setChecked(t.fieldByName(opis_.wybor.nazwaPola).asString() ==
                              opis_.wybor.zaznaczony);
      if (!EditPola.empty()) setFirstFocus(EditPola.front());
    }
  }
  ui::EditForm::formActivate();
}

bool EdycjaSlownika::validate() {
  db::Table& t = *opis_.tabela;
  const std::string symbol = ui::ss(EditSymbol->text());
  // Checked before append, since the check may move the cursor. A change skips it and so stays on
  // the row being edited.
  if (trybEdycji == 6) {
    bool poprawny = false;
    try {
      poprawny = opis_.symbolPoprawny(t, symbol);
    } catch (const db::Error& e) {
      ui::showError(e);
      return false;
    }
    if (!poprawny) return refuse(opis_.bladSymbolu(symbol), EditSymbol);
  }
  try {
    if (trybEdycji == 6) {
      t.append();
      t.fieldByName(opis_.poleSymbolu)
          .setAsString(opis_.symbolBezOdstepow ? core::trim(symbol) : symbol);
      for (const auto& [pole, wartosc] : opis_.stale) t.fieldByName(pole).setAsString(wartosc);
    } else {
      t.edit();
    }
    // Boxes and descriptions are matched by index, so EditPola must keep the order of opis_.pola.
    for (std::size_t i = 0; i < EditPola.size(); ++i)
      t.fieldByName(opis_.pola[i].nazwaPola).setAsString(ui::ss(EditPola[i]->text()));
    if (CheckBox1)
      t.fieldByName(opis_.wybor.nazwaPola)
          .setAsString(CheckBox1->isChecked() ? opis_.wybor.zaznaczony : opis_.wybor.odznaczony);
    t.post();
    t.refresh();
  } catch (const db::Error& e) {
    // The unfinished row is dropped before the message, and false reports that nothing was
    // accepted.
    anuluj(t);
    ui::showError(e);
    return false;
  }
  return true;
}
