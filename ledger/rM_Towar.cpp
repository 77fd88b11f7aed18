/*
 * Maintains the goods items settled by margin and lets the user pick one of them. Both list
 * windows and the entry form share the table bMarzaTabela, its current row and its filter. The
 * form takes its mode, 6 for new or 7 for change, from a preset modal result, works with unbound
 * fields, and starts and fills the row only in validate. Posting or cancelling is left to the
 * caller: the edit flow of the maintenance list, or edytujTowarMarzy for the picker.
 */
#include "ledger/rM_Towar.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "data/GBazyRej.h"
#include "data/znaki.h"
#include "ledger/marza.h"
#include "platform/core/text.h"
#include "platform/dbase/error.h"
#include "platform/forms/icons.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"
#include "platform/forms/table_guard.h"

using ui::qs;

namespace {

db::Table& towary() {
  return BazyRejestr->bMarzaTabela;
}

std::vector<ui::GridColumn> kolumny(bool zeStatusem) {
  std::vector<ui::GridColumn> k = {{"INDEXMARZA", "Symbol", 70},
                                   {"OPIS_MARZA", "Nazwa towaru", 260},
                                   {"RODZ_MARZA", "H/K", 40},
                                   {"UWAGI", "Uwagi", 240}};
  if (zeStatusem) k.push_back({"STATUS", "T/N", 40});
  return k;
}

ui::GridFormDescription opisTabeli() {
  ui::GridFormDescription d;
  d.caption = " ::..  Tabela towarów do rozliczenia marżą  ..::";
  d.source = &BazyRejestr->dsMarzaTabela;
  d.columns = kolumny(true);
  d.searchCaption = " Wprowadź fragment nazwy towaru :";
  d.searchFields = {"INDEXMARZA", "OPIS_MARZA"};
  d.contains = zawieraTekst;
  return d;
}

ui::GridFormDescription opisWyboruTowar() {
  ui::GridFormDescription d;
  d.caption = " Wprowadź szukany symbol towaru lub fragment nazwy :";
  d.source = &BazyRejestr->dsMarzaTabela;
  d.columns = kolumny(false);
  d.searchCaption = " Wprowadź początkowy fragment nazwy :";
  d.searchFields = {"INDEXMARZA"};
  d.searchKind = ui::SearchKind::StartsWith;
  d.searchLength = 15;
  d.fullWorkArea = false;
  d.navigation = false;
  return d;
}

ui::EditFlow edycjaTowar(int tryb) {
  ui::EditFlow f;
  f.makeForm = [] { return std::make_unique<TMarza_Towary_Edycja>(); };
  f.presetResult = tryb;
  f.formStartsRow = true;
  return f;
}

}  // namespace

TMarza_Towary_Tabela::TMarza_Towary_Tabela(QWidget* rodzic) : ui::GridForm(opisTabeli(), rodzic) {
  addNewCommand(edycjaTowar(6));
  addEditCommand(edycjaTowar(7));
  addCommand("KlawUsun", "Usuń", ui::icons::kDelete, [this] { KlawUsunClick(); });
  addExitCommand();
}

void TMarza_Towary_Tabela::KlawUsunClick() {
  db::Table& t = towary();
  if (!t.active() || t.isEmpty()) return;
  if (!ui::askYes("Czy usunąć z tabeli:  \"" + t.fieldByName("OPIS_MARZA").asString() + " ?",
                  ui::mrYes)) {
    grid()->setFocus();
    return;
  }
  bool powiazany = false;
  {
    // The register is opened only if it is not open yet, and the block ends the guard's life
    // before the deletion starts. If it cannot be opened the deletion is given up, because the
    // link check could not be made.
    ui::TableGuard rejestr;
    db::Table& r = BazyRejestr->bMarzaRejestr;
    if (!r.active() && !rejestr.open(r)) return;
    powiazany = towarMaDokumentyMarzy(r, t.fieldByName("INDEXMARZA").asString());
  }
  if (powiazany) {
    ui::info("W tabeli \"Rejestr Vat Marża\" istnieją dokumenty powiązane z usuwanym towarem !");
  } else {
    try {
      t.remove();
      t.refresh();
    } catch (const db::Error& e) {
      ui::showRowError(e, t);
    }
  }
  grid()->setFocus();
}

TMarza_Towary_Edycja::TMarza_Towary_Edycja(QWidget* rodzic)
    : ui::EditForm(" Wprowadź unikalny symbol oraz nazwę towaru : ", rodzic) {
  addPage("  Towar  ");
  EditSymbol = new QLineEdit(this);
  EditSymbol->setMaxLength(5);
  EditSymbol->setFixedWidth(80);
  // setText puts the cursor at the end, so its place is kept and restored: an "a" typed after the
  // X of "XY" gives "XAY" with the cursor still at 2, not 3. textEdited does not fire for setText,
  // so the handler does not call itself.
  connect(EditSymbol, &QLineEdit::textEdited, this, [this](const QString& t) {
    const int kursor = EditSymbol->cursorPosition();
    EditSymbol->setText(t.toUpper());
    EditSymbol->setCursorPosition(kursor);
  });
  LabelSymbol = addRow("Symbol : ", EditSymbol);
  EditNazwa = new QLineEdit(this);
  EditNazwa->setMaxLength(30);
  addRow("Nazwa towaru : ", EditNazwa);
  EditUwagi = new QLineEdit(this);
  EditUwagi->setMaxLength(30);
  addRow("Uwagi : ", EditUwagi);
  auto* rodzaj = new QGroupBox(qs(" Rodzaj rejestru  \" Vat marża \" "), this);
  auto* u = new QHBoxLayout(rodzaj);
  RadioHandel = new QRadioButton(qs("handel"), rodzaj);
  RadioKomis = new QRadioButton(qs("komis"), rodzaj);
  u->addWidget(RadioHandel);
  u->addWidget(RadioKomis);
  addWide(rodzaj);
  resize(560, 260);
}

// Only a preset 6 or 7 prepares the fields. The value is cleared first, so another activation
// while the form is open keeps what the user has typed.
void TMarza_Towary_Edycja::formActivate() {
  if (modalResult() != 6 && modalResult() != 7) {
    ui::EditForm::formActivate();
    return;
  }
  const int tryb = modalResult();
  setModalResult(ui::mrNone);
  przygotuj(tryb);
  ui::EditForm::formActivate();
}

void TMarza_Towary_Edycja::przygotuj(int tryb) {
  trybEdycji = tryb;
  db::Table& t = towary();
  const bool nowy = trybEdycji == 6;
  // Symbol and kind can be set only for a new item: register documents take copies of INDEXMARZA
  // and RODZ_MARZA when they are added, and a later change would leave them with the old values.
  EditSymbol->setVisible(nowy);
  LabelSymbol->setVisible(nowy);
  RadioHandel->parentWidget()->setEnabled(nowy);
  if (nowy) {
    EditSymbol->clear();
    EditNazwa->clear();
    EditUwagi->clear();
    RadioHandel->setChecked(true);
    setFirstFocus(EditSymbol);
  } else if (t.active()) {
    EditNazwa->setText(qs(t.fieldByName("OPIS_MARZA").asString()));
    EditUwagi->setText(qs(t.fieldByName("UWAGI").asString()));
    (t.fieldByName("RODZ_MARZA").asString() == "K" ? RadioKomis : RadioHandel)->setChecked(true);
    setFirstFocus(EditNazwa);
  }
}

// Checks the symbol, then starts the row and fills it from the fields. A refused symbol returns
// before append, so no unfinished row is left behind. For a change only the name and the remarks
// are written.
bool TMarza_Towary_Edycja::validate() {
  db::Table& t = towary();
  if (trybEdycji == 6) {
    const std::string symbol = ui::ss(EditSymbol->text());
    t.disableControls();
    const bool wolny = symbolTowaruMarzyWolny(t, symbol);
    t.enableControls();
    if (!wolny)
      return refuse("Unikalny symbol towaru jest nieprawidłowy lub powtórzony!  Sprawdź ...",
                    EditSymbol);
    t.append();
    t.fieldByName("INDEXMARZA").setAsString(core::upper(symbol));
    t.fieldByName("RODZ_MARZA").setAsString(RadioKomis->isChecked() ? "K" : "H");
    t.fieldByName("STATUS").setAsString("N");
  } else {
    t.edit();
  }
  t.fieldByName("OPIS_MARZA").setAsString(ui::ss(EditNazwa->text()));
  t.fieldByName("UWAGI").setAsString(ui::ss(EditUwagi->text()));
  return true;
}

// Returns true only when a row was accepted and posted. A row started by validate but not
// confirmed, or one whose post failed, is cancelled, so that the table does not stay in insert or
// edit after the call.
bool edytujTowarMarzy(int tryb) {
  db::Table& t = towary();
  int wynik = ui::mrNone;
  try {
    TMarza_Towary_Edycja f;
    f.setModalResult(tryb);
    wynik = f.showModal();
    if (wynik == ui::mrOk && t.state() != db::DataSetState::Browse) {
      t.post();
      return true;
    }
  } catch (const db::Error& e) {
    if (t.state() != db::DataSetState::Browse) t.cancel();
    ui::showRowError(e, t);
    return false;
  }
  if (t.state() != db::DataSetState::Browse) t.cancel();
  return false;
}

TMarza_Towary_Szukaj::TMarza_Towary_Szukaj(QWidget* rodzic)
    : ui::GridForm(opisWyboruTowar(), rodzic) {
  // What is shown and the name filter on a bar of their own above the buttons.
  auto* pasek = new QWidget(this);
  auto* widok = new QGroupBox(qs("Zaznacz, co ma być widoczne w tabeli ? "), pasek);
  auto* w = new QHBoxLayout(widok);
  RadioNierozliczone = new QRadioButton(qs("tylko nierozliczone"), widok);
  RadioWszystkie = new QRadioButton(qs("wszystkie pozycje"), widok);
  w->addWidget(RadioNierozliczone);
  w->addWidget(RadioWszystkie);
  RadioNierozliczone->setChecked(true);
  auto* f = new QHBoxLayout(pasek);
  f->setContentsMargins(0, 0, 0, 0);
  f->addWidget(widok);
  f->addSpacing(12);
  f->addWidget(new QLabel(qs(" Wprowadź dowolny fragment nazwy :"), pasek));
  EditFiltr = new QLineEdit(pasek);
  EditFiltr->setMaxLength(10);
  // Half the width of ten W's plus 16 pixels: if they measure 120, the field is at least 76 wide.
  EditFiltr->setMinimumWidth(EditFiltr->fontMetrics().horizontalAdvance(QString(10, 'W')) / 2 + 16);
  f->addWidget(EditFiltr);
  auto* klawFiltr = new QPushButton(qs("  nowy &Filtr"), pasek);
  f->addWidget(klawFiltr);
  f->addStretch(1);
  addBar(pasek);
  connect(RadioNierozliczone, &QRadioButton::clicked, this, [this] {
    ustawFiltr();
    pattern().searchBox()->setFocus();
  });
  connect(RadioWszystkie, &QRadioButton::clicked, this, [this] {
    ustawFiltr();
    pattern().searchBox()->setFocus();
  });
  connect(klawFiltr, &QPushButton::clicked, this, [this] { KlawFiltrClick(); });
  connect(EditFiltr, &QLineEdit::returnPressed, this, [this] { KlawFiltrClick(); });
  addCommand(
      "KlawNowy", " Nowy", ui::icons::kNew, [this] { KlawNowyClick(); }, Qt::Key_F4, false);
  addCommand(
      "KlawPopraw", " Popraw", ui::icons::kEdit, [this] { KlawPoprawClick(); }, Qt::Key_F5);
  addChooseCommand(" Zatwierdź");
  addExitCommand(" Rezygnuj");
  resize(900, 560);
}

// An empty filter text switches filtering off instead of leaving an empty condition on. The cursor
// then goes to the first row, as the former one may no longer be in the view.
void TMarza_Towary_Szukaj::ustawFiltr(bool zaznaczone) {
  db::Table& t = towary();
  const std::string filtr = filtrTowarowMarzy(RadioNierozliczone->isChecked(), zaznaczone);
  t.setFilter(filtr);
  t.setFiltered(!filtr.empty());
  if (t.active()) t.first();
}

void TMarza_Towary_Szukaj::formActivate() {
  RadioNierozliczone->setChecked(true);
  ustawFiltr();
  ui::GridForm::formActivate();
}

// Works in two steps: the plain view is restored first, so the search covers all rows of the
// chosen view and not just those of the previous search, and then the filter is narrowed to the
// marked rows. An empty text stops after the first step, which is the way to clear a search.
void TMarza_Towary_Szukaj::KlawFiltrClick() {
  ustawFiltr();
  const std::string tekst = ui::ss(EditFiltr->text());
  if (tekst.empty()) {
    EditFiltr->setFocus();
    return;
  }
  try {
    zaznaczTowaryMarzy(towary(), tekst);
  } catch (const db::Error& e) {
    ui::showRowError(e, towary());
  }
  ustawFiltr(true);
  EditFiltr->clear();
  grid()->setFocus();
}

void TMarza_Towary_Szukaj::KlawNowyClick() {
  db::Table& t = towary();
  // Filtering is off while the form is open, so the symbol check runs on the whole table and a
  // symbol used by an item hidden from the view is not taken for free.
  t.setFiltered(false);
  edytujTowarMarzy(6);
  t.setFilter(filtrTowarowMarzy(true, false));
  t.setFiltered(true);
  grid()->setFocus();
}

void TMarza_Towary_Szukaj::KlawPoprawClick() {
  // The form loads its fields from the current row, so there must be one.
  if (towary().isEmpty()) return;
  edytujTowarMarzy(7);
  grid()->setFocus();
}
