/*
 * Lets the user edit, browse and pick invoice remarks, each a short symbol with three lines of
 * text. The windows share one table and its data source in BazyFaktura, and the editor works on
 * the row that is current there. The dictionary grid creates the editor through a factory;
 * formShow settles whether the remark is new, and validate relies on that to insert a row or
 * rewrite the current one.
 */
#include "invoicing/fU_gUwag.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "data/GBazyFak.h"
#include "invoicing/formularze.h"
#include "invoicing/ustawienia_faktur.h"
#include "platform/core/text.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"

namespace {
db::Table& uwagi() {
  return BazyFaktura->bUwagi;
}
}  // namespace

// `nowy` is only a starting value, since formShow replaces it when the preset result is 6 or 7.
// The grid's factory passes no argument, so its editor starts with false.
TUwagiDoFaktury_Edycja::TUwagiDoFaktury_Edycja(bool nowy, QWidget* parent)
    : ui::EditForm("Wprowadź : ", parent), nowy_(nowy) {
  addPage("  Uwagi do faktury  ");
  Symbol = new QLineEdit(this);
  Symbol->setMaxLength(5);
  connect(Symbol, &QLineEdit::textEdited, this, [this](const QString& t) {
    // setText moves the cursor to the end, so the position is kept and restored to let the user
    // type in the middle. textEdited is not emitted for setText, so the handler does not call
    // itself.
    const int p = Symbol->cursorPosition();
    Symbol->setText(t.toUpper());
    Symbol->setCursorPosition(p);
  });
  Symbol->setMaximumWidth(80);
  NapisSymbolu = addRow(" Symbol dowodu : ", Symbol);
  for (int i = 0; i < 3; ++i) {
    Linia[i] = new QLineEdit(this);
    Linia[i]->setMaxLength(70);
    Linia[i]->setMinimumWidth(520);
    addRow(std::to_string(i + 1) + ".", Linia[i]);
  }
}

void TUwagiDoFaktury_Edycja::formShow() {
  // Opened from the grid, the preset result says which: 6 a new remark, 7 the current one.
  if (modalResult() == 6 || modalResult() == 7) nowy_ = modalResult() == 6;
  Symbol->setVisible(nowy_);
  NapisSymbolu->setVisible(nowy_);
  if (nowy_) {
    setFirstFocus(Symbol);
    return;
  }
  // Field numbers run one ahead of the array, because UwagiFakt0 holds the symbol: Linia[0] shows
  // UwagiFakt1.
  for (int i = 0; i < 3; ++i)
    Linia[i]->setText(ui::qs(uwagi().fieldByName("UwagiFakt" + std::to_string(i + 1)).asString()));
  setFirstFocus(Linia[0]);
}

bool TUwagiDoFaktury_Edycja::validate() {
  db::Table& t = uwagi();
  const std::string symbol = ui::ss(Symbol->text());
  if (nowy_) {
    // The symbol check gets the table itself and may move its cursor, so the current row is marked
    // first and restored whatever the answer.
    const db::Bookmark b = t.bookmark();
    const bool poprawny = symbolUwagiPoprawny(t, symbol);
    if (b != 0) t.gotoBookmark(b);
    if (!poprawny)
      return refuse("Unikalny symbol jest nieprawidłowy lub powtórzony!  Sprawdź ...", Symbol);
  }
  try {
    if (nowy_) {
      t.insert();
      t.fieldByName("UwagiFakt0").setAsString(core::trim(symbol));
    } else {
      // The symbol of an existing remark is neither checked nor written; only its three lines
      // change.
      t.edit();
    }
    for (int i = 0; i < 3; ++i)
      t.fieldByName("UwagiFakt" + std::to_string(i + 1)).setAsString(ui::ss(Linia[i]->text()));
    t.post();
  } catch (const db::Error& e) {
    // A failed write can leave the table in insert or edit state; cancelling drops the
    // half-written row, while the typed text stays in the boxes.
    if (t.state() != db::DataSetState::Browse) t.cancel();
    ui::showError(e);
    return false;
  }
  return true;
}

namespace {

TabelaSlownika::Opis opisUwag() {
  TabelaSlownika::Opis o;
  o.tytul =
      " ::..  Tabela z przykładami uwag możliwych do wykorzystania przy wystawianiu  faktur  ..::";
  o.tabela = &uwagi();
  o.zrodlo = &BazyFaktura->dsUwagi;
  o.kolumny = {{"UwagiFakt0", "Symbol", 70}, {"UwagiFakt1", "Treść pierwszej linii uwag", 520}};
  o.poleSymbolu = "UwagiFakt0";
  o.bladUsuwaniaZNazwaPliku = true;
  o.bladFormularza = "Błąd w przygotowaniu tabeli  \"Uwagi do faktury\" !";
  // The remark editor writes the table itself.
  o.edycja = [] { return std::unique_ptr<ui::Form>(std::make_unique<TUwagiDoFaktury_Edycja>()); };
  return o;
}

}  // namespace

TUwagiDoFaktury_Tabela::TUwagiDoFaktury_Tabela(QWidget* parent)
    : TabelaSlownika(opisUwag(), parent) {}

namespace {

ui::GridFormDescription opisWyboruUwag() {
  ui::GridFormDescription o;
  o.caption = " ";
  o.source = &BazyFaktura->dsUwagi;
  o.columns = {{"UwagiFakt1", "Treść pierwszej linii uwag do faktury", 520}};
  o.searchKind = ui::SearchKind::StartsWith;
  o.searchCaption = " Wprowadź początkowy fragment :";
  o.searchFields = {"UwagiFakt1"};
  o.searchLength = 20;
  o.navigation = false;
  o.fullWorkArea = false;
  return o;
}

}  // namespace

TUwagiDoFaktury_Szukaj::TUwagiDoFaktury_Szukaj(QWidget* parent)
    : ui::GridForm(opisWyboruUwag(), parent) {
  // Both pointers refer to widgets the base class has set up from the description.
  DBGrid1 = grid();
  Szukaj = pattern().searchBox();
  addChooseCommand(" Zatwierdź");
  addExitCommand(" Rezygnuj");
  resize(620, 420);
}
