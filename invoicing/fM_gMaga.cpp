/*
 * Provides two grids over the shared goods table: a catalogue for upkeep and a picker that returns
 * one of four prices. The picker ends with a modal result that stands for a price column, and
 * poleCenyWyboru() turns it back into a field name. The price buttons follow the grid's cursor and
 * show the current item's amounts. The name filter works through marks written into the table
 * itself, so forms that need the full list switch the filter off first.
 */
#include "invoicing/fM_gMaga.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "data/GBazyFak.h"
#include "data/znaki.h"
#include "invoicing/fM_eMaga.h"
#include "invoicing/formularze.h"
#include "platform/core/numfmt.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"

namespace {

db::Table& magazynGMaga() {
  return BazyFaktura->bMagazyn;
}
constexpr const char* kPolaCenGMaga[4] = {"CenaSprz0", "CenaSprz1", "CenaSprz2", "CenaZakupu"};
// Pairs by position with kPolaCenGMaga: mrOk stands for CenaSprz0, mrRetry for CenaSprz1, mrYes
// for CenaSprz2 and 8 for CenaZakupu. The values must differ, and wybierz() relies on the first
// and the last of them.
constexpr int kWynikiCen[4] = {ui::mrOk, ui::mrRetry, ui::mrYes, 8};

// CenaZakupu is captioned as the gross selling price, in keeping with how the item form treats it.
ui::GridFormDescription opisKatalogu() {
  ui::GridFormDescription o;
  o.caption = " ::..  Tabela towarów w magazynie  ( lista usług )  ..::";
  o.source = &BazyFaktura->dsMagazyn;
  o.columns = {{"Towar", "Nazwa towaru lub usługi", 240},
               {"Jednostka", "Jedn.", 50},
               {"CenaZakupu", "Cena sprzedaży brutto", 128},
               {"CenaSprz0", "Cena sprzedaży (1)", 128},
               {"CenaSprz1", "Cena sprzedaży (2)", 128},
               {"VatSymbol", "Vat", 40},
               {"SWW_KU", "Symbol SWW", 100},
               {"CenaSprz2", "Cena sprzedaży (3)", 128}};
  o.searchKind = ui::SearchKind::None;
  o.fullWorkArea = false;
  return o;
}

ui::GridFormDescription opisWyboru() {
  ui::GridFormDescription o;
  o.caption = " ";
  o.source = &BazyFaktura->dsMagazyn;
  o.columns = {{"Towar", "Nazwa towaru lub usługi", 300},
               {"CenaSprz0", "Cena sprzedaży (1)", 128},
               {"CenaSprz1", "Cena sprzedaży (2)", 128},
               {"CenaSprz2", "Cena sprzedaży (3)", 128},
               {"VatSymbol", "Vat", 40},
               {"CenaZakupu", "Cena detaliczna", 128}};
  // The key holds plain capitals, so the typed text is compared with it letter case ignored.
  o.searchKind = ui::SearchKind::StartsWith;
  o.searchCaption = " Wprowadź początkowy fragment nazwy towaru:";
  o.searchFields = {"IndexTowar"};
  o.searchLength = 20;
  o.navigation = false;
  o.fullWorkArea = false;
  return o;
}

}  // namespace

// For example, 8 gives "CenaZakupu". A result that stands for no price, such as a cancelled
// dialog, gives a null pointer, so the caller must test for it.
const char* poleCenyWyboru(int wynik) {
  for (int i = 0; i < 4; ++i)
    if (kWynikiCen[i] == wynik) return kPolaCenGMaga[i];
  return nullptr;
}

TMagazyn_Tabela::TMagazyn_Tabela(QWidget* parent) : ui::GridForm(opisKatalogu(), parent) {
  DBGrid1 = grid();
  wzor = &pattern();
  addCommand(
      "KlawNowy", "&Nowy", "document-new",
      [this] {
        // The filter is a property of the shared table and may still be on from the picker; a new
        // item without the mark would then be hidden.
        magazynGMaga().setFiltered(false);
        runNew(nowyTowar());
      },
      0, false);
  addEditCommand(poprawaTowaru(), "&Popraw", 0);
  // "No" is the preselected answer, so a hasty Enter does not delete the item.
  addDeleteCommand([](db::DataSet&) { return std::string("Czy usunąć bieżący rekord?"); }, "Usuń",
                   ui::mrNo);
  afterDelete = [](db::DataSet& m) { m.refresh(); };
  addExitCommand();
  resize(1000, 600);
}

TMagazyn_Szukaj::TMagazyn_Szukaj(QWidget* parent) : ui::GridForm(opisWyboru(), parent) {
  DBGrid1 = grid();
  Szukaj = pattern().searchBox();
  // The buttons start without captions, as odswiezCeny() writes the prices on them. The index is
  // captured by value, so each button keeps its own result.
  for (int i = 0; i < 4; ++i) {
    KlawCena[i] = addCommand(
        "KlawCena" + std::to_string(i + 1), "", "",
        [this, i] {
          // With no current item there is no price to return, so the form stays open.
          if (!magazynGMaga().isEmpty()) setModalResult(kWynikiCen[i]);
        },
        0, false);
    KlawCena[i]->setMinimumWidth(100);
  }
  // The name filter in its own row above the commands.
  auto* rzad = new QHBoxLayout;
  rzad->addWidget(new QLabel(ui::qs(" Wprowadź dowolny fragment nazwy towaru : "), this));
  Filtr = new QLineEdit(this);
  Filtr->setMaxLength(10);
  Filtr->setMaximumWidth(120);
  rzad->addWidget(Filtr);
  KlawFiltr = przycisk(this, "  nowy &Filtr", [this] { KlawFiltrClick(); });
  rzad->addWidget(KlawFiltr);
  rzad->addStretch(1);
  // Position 2 counts the items already in the form's own layout, which must be a box layout for
  // this cast to hold.
  static_cast<QBoxLayout*>(layout())->insertLayout(2, rzad);
  connect(Filtr, &QLineEdit::returnPressed, this, [this] { KlawFiltrClick(); });
  addCommand(
      "KlawNowy", " Nowy", "document-new",
      [this] {
        magazynGMaga().setFiltered(false);
        runNew(nowyTowar());
        // The item may have been given new prices while the cursor stood still, so the captions
        // are refreshed explicitly, here and after an edit.
        odswiezCeny();
      },
      0, false);
  addCommand("KlawPopraw", " Popraw", "document-edit", [this] {
    runEdit(poprawaTowaru());
    odswiezCeny();
  });
  addExitCommand(" Rezygnuj");
  // Enter and a double click share one path, wybierz(), which picks the default price for the
  // mode.
  grid()->onEnter = [this] { wybierz(); };
  grid()->enterChooses = true;
  connect(grid(), &QAbstractItemView::doubleClicked, this, [this] { wybierz(); });
  connect(&grid()->gridModel(), &ui::DataSetModel::cursorMoved, this, [this] { odswiezCeny(); });
  resize(1000, 600);
}

// Tag must be set before the form is shown: 1 allows only the gross price, any other value only
// the three net ones. A filter left from an earlier use is removed, so the picker starts with the
// full list.
void TMagazyn_Szukaj::formShow() {
  const bool brutto = Tag == 1;
  for (int i = 0; i < 3; ++i) KlawCena[i]->setEnabled(!brutto);
  KlawCena[3]->setEnabled(brutto);
  magazynGMaga().setFiltered(false);
  odswiezCeny();
}

void TMagazyn_Szukaj::odswiezCeny() {
  db::Table& m = magazynGMaga();
  // A closed or empty table has no current record to read, so the buttons are left blank.
  const bool pusty = !m.active() || m.isEmpty();
  for (int i = 0; i < 4; ++i)
    KlawCena[i]->setText(ui::qs(
        pusty ? std::string{}
              : core::formatFloat("### ### ##0.00", m.fieldByName(kPolaCenGMaga[i]).asCurrency())));
}

// Reads the mode from the gross button set up by formShow(): if it is enabled the result is 8,
// otherwise mrOk, the first net price. Prices 2 and 3 can be taken only by their own buttons.
void TMagazyn_Szukaj::wybierz() {
  if (magazynGMaga().isEmpty()) return;
  setModalResult(KlawCena[3]->isEnabled() ? 8 : ui::mrOk);
}

// Filters by any fragment of the name in two passes: it first marks each item in ZnakPomoc with
// "?" or a space, then shows only the marked ones. An empty box only takes the focus back and
// leaves the current filter as it is.
void TMagazyn_Szukaj::KlawFiltrClick() {
  db::Table& m = magazynGMaga();
  const std::string tekst = ui::ss(Filtr->text());
  if (tekst.empty()) {
    Filtr->setFocus();
    return;
  }
  // Must come before the loop; under the old filter the hidden items would be skipped and keep
  // outdated marks.
  m.setFiltered(false);
  // Keeps the grid still while the cursor runs through the table. Both ways out of the method,
  // after an error and after success, must enable the controls again.
  m.disableControls();
  try {
    for (m.first(); !m.eof(); m.next()) {
      m.edit();
      m.fieldByName("ZnakPomoc")
          .setAsString(zawieraTekst(tekst, m.fieldByName("Towar").asString()) ? "?" : " ");
      m.post();
    }
  } catch (const db::Error& e) {
    // Drops the edit that failed. Marks already posted remain, but the filter stays off, so the
    // full list is shown; the next successful run rewrites them.
    if (m.state() != db::DataSetState::Browse) m.cancel();
    m.enableControls();
    ui::showError(e);
    return;
  }
  m.setFilter("ZNAKPOMOC='?'");
  m.setFiltered(true);
  m.first();
  m.enableControls();
  // The box is emptied for the next fragment while the filter stays on, until another search,
  // "Nowy" or a new showing of the form.
  Filtr->clear();
  odswiezCeny();
  grid()->setFocus();
}
