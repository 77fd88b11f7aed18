/*
 * Shows the office's client firms in a grid and starts the work on the chosen one: editing,
 * hiding, printing, copying or opening. The form works on the shared BIURO table, whose current
 * row is the argument of nearly all commands. Each activation recomputes the logged-in operator's
 * view, and the fragment box narrows it. Opening a firm closes the form with mrOk; the destructor
 * then clears the filter and closes the table.
 */
#include "maintenance/eB_gBiur.h"

#include <QBoxLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <vector>

#include "data/GBazy.h"
#include "data/stan.h"
#include "maintenance/biuro.h"
#include "maintenance/eB_dBiur.h"
#include "maintenance/eB_eBiur.h"
#include "maintenance/xC_sCopy.h"
#include "platform/core/text.h"
#include "platform/dbase/error.h"
#include "platform/forms/icons.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"

using ui::qs;
using ui::ss;

namespace {

ui::GridFormDescription opis() {
  ui::GridFormDescription d;
  d.caption = " ::..  Tabela klientów biura rachunkowego  ..::";
  d.source = &BazyKsiega->dsBiuro;
  d.columns = {{"PATHBIURO", "Folder z dokumentami firmy ", 180},
               {"KLIENT1", "Nazwa firmy", 200},
               {"KLIENT2", "Nazwa firmy c.d.", 200},
               {"KLIENT3", "Adres ", 180},
               {"KLIENT4", "Adres c.d.", 180}};
  d.searchKind = ui::SearchKind::None;
  return d;
}

db::Table& tabela() {
  return BazyKsiega->bBiuro;
}

// Runs a form in front of the table; a form that cannot be made shows `blad`.
template <class Dzialanie>
void sprobuj(const std::string& blad, Dzialanie dzialanie) {
  // The db::Error handler stands first, so a table error shows its own text and blad is left for
  // other exceptions.
  try {
    dzialanie();
  } catch (const db::Error& e) {
    ui::showError(e);
  } catch (const std::exception&) {
    ui::info(blad);
  }
}

}  // namespace

TTabelaKlientowBiura_Tabela::TTabelaKlientowBiura_Tabela(QWidget* parent)
    : ui::GridForm(opis(), parent) {
  // The fragment box stands beside the navigation buttons, on the row below the grid.
  auto* rzad = qobject_cast<QBoxLayout*>(layout()->itemAt(1)->layout());
  auto* podpis = new QLabel(qs(" Wprowadź dowolny fragment nazwy lub adresu : "), this);
  Edit1 = new QLineEdit(this);
  Edit1->setMaxLength(10);
  Edit1->setFixedWidth(110);
  auto* filtr = new QPushButton(ui::themeIcon(ui::icons::kFind), qs("nowy Filtr"), this);
  rzad->addWidget(podpis);
  rzad->addWidget(Edit1);
  rzad->addWidget(filtr);
  connect(filtr, &QPushButton::clicked, this, [this] { klawFiltrTrueClick(); });
  connect(Edit1, &QLineEdit::returnPressed, this, [this] { klawFiltrTrueClick(); });

  addCommand(
      "KlawNowy", "- Nowy", ui::icons::kNew, [this] { KlawNowyClick(); }, Qt::Key_F4, false);
  addCommand(
      "KlawPopraw", "-Popraw", ui::icons::kEdit, [this] { KlawPoprawClick(); }, Qt::Key_F5);
  QPushButton* ukryj =
      addCommand("KlawUsun", "Ukryj", ui::icons::kDelete, [this] { KlawUsunClick(); });
  ukryj->setToolTip(
      qs("  Ukrywanie bieżącej pozycji, firmy w tabeli  ( \"Administrator programu\"  ma "
         "uprawnienia do przywrócenia ukrytych pozycji )  "));
  addCommand("KlawWydruk", "Wydruk", ui::icons::kPrint, [this] { KlawWydrukClick(); });
  addCommand("KlawDobrze", "Zatwierdź", ui::icons::kOk, [this] { KlawDobrzeClick(); });
  addCommand("KlawWyslij", "Wyślij firmę", "document-send", [this] { KlawWyslijClick(1); });
  addCommand("KlawPobierz", "Pobierz firmę ", "document-open-remote",
             [this] { KlawWyslijClick(2); });
  addExitCommand();

  ui::DBGrid* siatka = grid();
  siatka->onEnter = [this] { KlawDobrzeClick(); };
  // A character typed in the grid starts a new fragment: it replaces the old text, and the cursor
  // goes behind it so that typing continues in the box.
  siatka->onCharacter = [this](const std::string& znak) {
    Edit1->setText(qs(core::left(znak, 10)));
    Edit1->setFocus();
    Edit1->setCursorPosition(Edit1->text().size());
  };
  siatka->onDeleteCharacter = [this] {
    // max keeps the length at 0 when the box is already empty.
    Edit1->setText(Edit1->text().left(std::max<int>(0, Edit1->text().size() - 1)));
    Edit1->setFocus();
    Edit1->setCursorPosition(Edit1->text().size());
  };
  connect(siatka, &QAbstractItemView::doubleClicked, this, [this] { KlawDobrzeClick(); });
  tabela().open();
}

// An unfinished edit is cancelled before the filter is cleared and the table closed. Exceptions
// end here, because one leaving a destructor would terminate the program.
TTabelaKlientowBiura_Tabela::~TTabelaKlientowBiura_Tabela() {
  db::Table& b = tabela();
  try {
    if (b.active() && b.state() != db::DataSetState::Browse) b.cancel();
    b.setFiltered(false);
    b.setFilter("");
    b.close();
  } catch (const std::exception&) {
  }
}

void TTabelaKlientowBiura_Tabela::formActivate() {
  StanProgramu& s = MKsiega();
  db::Table& b = tabela();
  try {
    if (!b.active()) b.open();
    // Has to precede przeliczWidok: the suggestion needs the unfiltered table and leaves the
    // filter off, and the next call puts it back.
    s.parametrOkna = biuro::sugestiaFolderu(b);
    biuro::przeliczWidok(b, s.operatorZalogowany);
  } catch (const db::Error& e) {
    ui::showError(e);
  }
  grid()->gridModel().reload();
  ui::GridForm::formActivate();
}

void TTabelaKlientowBiura_Tabela::klawFiltrTrueClick() {
  try {
    // An empty box brings back all firms the operator may see. The box is cleared afterwards, so a
    // second fragment searches the whole view again and does not narrow the first result.
    biuro::przeliczWidok(tabela(), MKsiega().operatorZalogowany, ss(Edit1->text()));
  } catch (const db::Error& e) {
    ui::showError(e);
  }
  Edit1->clear();
  grid()->gridModel().reload();
  grid()->setFocus();
}

void TTabelaKlientowBiura_Tabela::edytor(bool nowy) {
  // The table's own panel is hidden while the editor stands over it.
  std::vector<QWidget*> ukryte;
  // Only widgets visible now are noted, so those hidden for another reason stay hidden afterwards;
  // separate windows are left alone.
  for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (!w->isWindow() && !w->isHidden()) {
      w->hide();
      ukryte.push_back(w);
    }
  // The destructor shows the widgets again even if the editor throws. The editor is declared
  // later, so it is destroyed before they reappear.
  struct Pokaz {
    std::vector<QWidget*>& w;
    ~Pokaz() {
      for (QWidget* x : w) x->show();
    }
  } pokaz{ukryte};
  TTabelaKlientowBiura_Edycja f(nowy);
  f.showModal();
}

void TTabelaKlientowBiura_Tabela::KlawNowyClick() {
  sprobuj("Błąd: - wprowadzanie \"Klienta\"!", [this] { edytor(true); });
}

void TTabelaKlientowBiura_Tabela::KlawPoprawClick() {
  // Without a current row the editor would have nothing to load or update.
  if (tabela().isEmpty()) return;
  sprobuj("Błąd: - poprawianie \"Klienta\"!", [this] { edytor(false); });
}

void TTabelaKlientowBiura_Tabela::KlawUsunClick() {
  db::Table& b = tabela();
  if (b.isEmpty()) return;
  if (!ui::askYes("Czy ukryć dostęp do firmy  \" " + b.fieldByName("KLIENT1").asString() + " \" ?"))
    return;
  try {
    // The row remains in the grid until the view is recomputed, since ukryjFirme leaves the
    // operator's mark as it is.
    biuro::ukryjFirme(b);
  } catch (const db::Error& e) {
    ui::showError(e);
  }
}

void TTabelaKlientowBiura_Tabela::KlawWydrukClick() {
  if (tabela().isEmpty()) return;
  drukujKlientowBiura();
}

void TTabelaKlientowBiura_Tabela::KlawDobrzeClick() {
  db::Table& b = tabela();
  if (b.isEmpty()) return;
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  std::string komunikat;
  const bool otwarta = biuro::wybierzFirme(b, MKsiega(), komunikat);
  // The normal cursor returns before the message, so the user does not answer it under the wait
  // cursor.
  QGuiApplication::restoreOverrideCursor();
  if (!komunikat.empty()) ui::info(komunikat);
  // After a failed opening the form stays, and another firm can be chosen.
  if (otwarta) setModalResult(ui::mrOk);
}

void TTabelaKlientowBiura_Tabela::KlawWyslijClick(int kierunek) {
  if (tabela().isEmpty()) return;
  // The direction, 1 for sending and 2 for fetching, travels through the shared state, so it is
  // set before the copy form is made.
  MKsiega().wartoscPrzekazana = core::Currency::fromUnits(kierunek);
  sprobuj("Błąd w wyborze napędu !", [] {
    TKopiujFirme_DyskNaped f;
    f.showModal();
  });
}
