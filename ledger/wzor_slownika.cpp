/*
 * Gives small dictionary tables a common pair of forms: a list with add, edit and delete, and an
 * edit form for one row. Both are driven by an Opis, which names the table, its fields, the
 * messages and the callbacks. The list passes mode 6 (new) or 7 (edit) to the `edycja` callback;
 * the edit form takes its mode from the modal result it is shown with. The forms work on the
 * table's current row, so the cursor must not move between loading a row and confirming it.
 */
#include "ledger/wzor_slownika.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/klawisze.h"
#include "ledger/wzor_wyboru.h"
#include "platform/core/text.h"
#include "platform/forms/grid_form.h"
#include "platform/forms/icons.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"
#include "platform/forms/table_guard.h"

using ui::qs;

namespace {

constexpr int kStrona = 19;

// Only a pending edit or insert is cancelled; a closed table or one in Browse state is left alone,
// so the call fits any error path.
void anuluj(db::DataSet& t) {
  if (t.active() && t.state() != db::DataSetState::Browse) t.cancel();
}

}  // namespace

TabelaSlownika::TabelaSlownika(Opis opis, QWidget* rodzic)
    : ui::Form(rodzic), opis_(std::move(opis)) {
  setCaption(opis_.tytul);
  auto* uklad = new QVBoxLayout(this);
  DBGrid1 = new ui::DBGrid(this);
  DBGrid1->setDataSource(opis_.zrodlo);
  DBGrid1->setColumns(opis_.kolumny);
  uklad->addWidget(DBGrid1, 1);
  wzor = new ui::GridFormPattern(*this, *DBGrid1);
  // These dictionaries page by a fixed 19 rows.
  for (auto [kierunek, krok] :
       {std::pair{ui::Navigation::PageBack, -kStrona}, {ui::Navigation::PageForward, kStrona}}) {
    QToolButton* b = wzor->navigationButton(kierunek);
    // Drops every connection made so far from the button's signals, so that a click does nothing
    // but the 19-row move below.
    b->disconnect();
    // `krok` comes from a structured binding, so it is captured through a copy of its own.
    connect(b, &QToolButton::clicked, this, [this, krok = krok] {
      if (opis_.tabela->active()) opis_.tabela->moveBy(krok);
      DBGrid1->setFocus();
    });
  }
  auto* dol = new QHBoxLayout;
  dol->addWidget(wzor->navigationBar());
  dol->addStretch(1);
  wzor->addCommand(
      "KlawNowy", "&Nowy", ui::icons::kNew, [this] { KlawNowyClick(); }, 0, false);
  wzor->addCommand("KlawPopraw", "&Popraw", ui::icons::kEdit, [this] { KlawPoprawClick(); });
  wzor->addCommand("KlawUsun", "Usuń", ui::icons::kDelete, [this] { KlawUsunClick(); });
  wzor->addCommand(
      "KlawWyjscie", " Wyjście", ui::icons::kExit, [this] { setModalResult(ui::mrCancel); }, 0,
      false);
  dol->addWidget(wzor->commandBar());
  uklad->addLayout(dol);
  DBGrid1->addKey(Qt::Key_Escape, [this] { setModalResult(ui::mrCancel); });
  setEscapeCloses(true);
  resize(760, 560);
}

void TabelaSlownika::formActivate() {
  DBGrid1->setFocus();
}

// Catches any std::exception, because the callback may fail while building a form as well as in
// the table. The pending edit is cancelled before the message, so the list does not stay on a
// half-changed row. Without a bladFormularza text the exception's own is shown.
void TabelaSlownika::edytuj(int tryb) {
  try {
    opis_.edycja(tryb);
  } catch (const std::exception& e) {
    anuluj(*opis_.tabela);
    ui::info(opis_.bladFormularza.empty() ? std::string(e.what()) : opis_.bladFormularza);
  }
  DBGrid1->setFocus();
}

void TabelaSlownika::KlawNowyClick() {
  edytuj(6);
}

void TabelaSlownika::KlawPoprawClick() {
  edytuj(7);
}

void TabelaSlownika::KlawUsunClick() {
  db::Table& t = *opis_.tabela;
  // Read before the question, which quotes it to show which row would go.
  const std::string symbol = core::trim(t.fieldByName(opis_.poleSymbolu).asString());
  if (!wzor->confirmDelete("Czy usunąć z tabeli pozycję:  \"" + symbol + "\" ?", ui::mrNo)) return;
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
    : ui::Form(rodzic), opis_(std::move(opis)) {
  setCaption(opis_.tytul);
  auto* uklad = new QVBoxLayout(this);
  auto* zakladki = new QTabWidget(this);
  auto* strona = new QWidget;
  zakladki->addTab(strona, qs(opis_.zakladka));
  uklad->addWidget(zakladki, 1);
  auto* siatka = new QGridLayout(strona);
  EditSymbol = new QLineEdit(strona);
  EditSymbol->setMaxLength(opis_.szerokoscSymbolu);
  // Room for two characters more than the limit, measured with the wide "W": a symbol of 3 gets
  // the width of 5.
  EditSymbol->setMaximumWidth(
      EditSymbol->fontMetrics().horizontalAdvance(QString(opis_.szerokoscSymbolu + 2, 'W')));
  if (!opis_.podpowiedzSymbolu.empty()) EditSymbol->setToolTip(qs(opis_.podpowiedzSymbolu));
  wielkieLitery(*EditSymbol);
  LabelSymbol = new QLabel(qs(opis_.napisSymbolu), strona);
  LabelSymbol->setBuddy(EditSymbol);
  siatka->addWidget(LabelSymbol, 0, 0);
  siatka->addWidget(EditSymbol, 0, 1, Qt::AlignLeft);
  int wiersz = 1;
  for (const Pole& p : opis_.pola) {
    auto* e = new QLineEdit(strona);
    e->setMaxLength(p.szerokosc);
    // The width stops growing at 60 characters: a field of 100 still accepts 100 and scrolls.
    e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QString(std::min(p.szerokosc, 60), 'n')));
    auto* l = new QLabel(qs(p.napis), strona);
    l->setBuddy(e);
    siatka->addWidget(l, wiersz, 0);
    siatka->addWidget(e, wiersz++, 1);
    // The edits stand in the order of opis_.pola; loading and saving pair the two lists by index.
    EditPola.push_back(e);
  }
  siatka->setColumnStretch(1, 1);
  siatka->setRowStretch(wiersz, 1);
  uklad->addLayout(klawiszeZatwierdzRezygnuj(
      this, KlawZatwierdz, KlawRezygnuj, [this] { KlawZatwierdzClick(); }, "&Zatwierdź",
      "&Rezygnuj"));
  setEnterMovesFocus(true);
  setEscapeCloses(true);
}

// The setup runs on the first activation only. Later ones, such as the return from a message box,
// must not clear or reload what the user has typed.
void EdycjaSlownika::formActivate() {
  if (!pokazany_) return;
  pokazany_ = false;
  trybEdycji = modalResult();
  // The mode arrived as the modal result and must not remain there as the form's answer.
  setModalResult(ui::mrNone);
  if (trybEdycji == 6) {
    EditSymbol->clear();
    for (QLineEdit* e : EditPola) e->clear();
    EditSymbol->setFocus();
    return;
  }
  // The symbol of an existing row cannot be changed here, so it is hidden, and only the other
  // fields are loaded.
  LabelSymbol->hide();
  EditSymbol->hide();
  db::Table& t = *opis_.tabela;
  for (std::size_t i = 0; i < EditPola.size(); ++i)
    EditPola[i]->setText(qs(t.fieldByName(opis_.pola[i].nazwaPola).asString()));
  if (!EditPola.empty()) EditPola.front()->setFocus();
}

void EdycjaSlownika::KlawZatwierdzClick() {
  db::Table& t = *opis_.tabela;
  const std::string symbol = ui::ss(EditSymbol->text());
  // Only a new row has its symbol checked. A refused symbol or a failed check keeps the form open
  // with the typed text.
  if (trybEdycji == 6) {
    bool poprawny = false;
    try {
      poprawny = opis_.symbolPoprawny(t, symbol);
    } catch (const db::Error& e) {
      ui::showError(e);
      return;
    }
    if (!poprawny) {
      ui::info(opis_.bladSymbolu(symbol));
      EditSymbol->setFocus();
      return;
    }
  }
  try {
    if (trybEdycji == 6) {
      t.append();
      // The check above received the text as typed; spaces are trimmed only here, and only when
      // the description asks for it.
      t.fieldByName(opis_.poleSymbolu)
          .setAsString(opis_.symbolBezOdstepow ? core::trim(symbol) : symbol);
      // Fixed values are written to new rows alone; an edit leaves those fields as they are.
      for (const auto& [pole, wartosc] : opis_.stale) t.fieldByName(pole).setAsString(wartosc);
    } else {
      t.edit();
    }
    for (std::size_t i = 0; i < EditPola.size(); ++i)
      t.fieldByName(opis_.pola[i].nazwaPola).setAsString(ui::ss(EditPola[i]->text()));
    t.post();
    t.refresh();
  } catch (const db::Error& e) {
    // The row is released and the form stays open, so the user can correct the entry and confirm
    // again.
    anuluj(t);
    ui::showError(e);
    return;
  }
  setModalResult(ui::mrOk);
}
