/*
 * Lets the user pick a typical entry by the beginning of its description, and add or correct
 * entries without leaving the picker. The constructor publishes the window through a global
 * pointer and the destructor withdraws it. The new and change commands both go through
 * edytujZdarzenie and then refresh the same table the grid shows, so the choice is made from
 * current rows.
 */
#include "ledger/kZ_sZdar.h"

#include <QLineEdit>
#include <QPushButton>

#include "data/GBazy.h"
#include "ledger/kZ_eZdar.h"
#include "platform/forms/db_grid.h"
#include "platform/forms/icons.h"

TSzukaj_ZdarzenGospodarczych* Szukaj_ZdarzenGospodarczych = nullptr;

// The five narrow columns every list of typical entries shows after the description.
std::vector<ui::GridColumn> kolumnyZdarzen(const std::string& tytul) {
  return {{"ZDARZENIE", tytul, 300}, {"REJESTR_SZ", "", 24}, {"REJESTR_KP", "", 24},
          {"TYPREJESTR", "", 56},    {"REJESTR_TN", "", 24}, {"VAT_KOSZTY", "", 24}};
}

namespace {

ui::GridFormDescription opisWyboru() {
  ui::GridFormDescription d;
  d.caption = " Wprowadź początkowy fragment opisu zdarzenia :";
  d.source = &BazyKsiega->dsZdarzenia;
  d.columns = kolumnyZdarzen("Tabela zdarzeń gospodarczych");
  d.searchCaption = " Wprowadź początkowy fragment :";
  d.searchFields = {"ZDARZENIE"};
  d.searchKind = ui::SearchKind::StartsWith;
  d.fullWorkArea = false;
  d.navigation = false;
  return d;
}

}  // namespace

TSzukaj_ZdarzenGospodarczych::TSzukaj_ZdarzenGospodarczych(QWidget* rodzic)
    : ui::GridForm(opisWyboru(), rodzic) {
  Szukaj_ZdarzenGospodarczych = this;
  DBGrid1 = grid();
  Edit1 = pattern().searchBox();
  KlawNowy = addCommand(
      "KlawNowy", " &Nowy", ui::icons::kNew, [this] { KlawNowyClick(); }, Qt::Key_F4, false);
  KlawPopraw = addCommand(
      "KlawPopraw", " &Popraw", ui::icons::kEdit, [this] { KlawPoprawClick(); }, Qt::Key_F5);
  KlawZatwierdz = addChooseCommand(" &Zatwierdź");
  KlawRezygnuj = addExitCommand(" Rezygnuj");
  resize(700, 520);
}

TSzukaj_ZdarzenGospodarczych::~TSzukaj_ZdarzenGospodarczych() {
  // A later picker may have taken over the global: if A is created, then B, freeing A must leave
  // the pointer on B.
  if (Szukaj_ZdarzenGospodarczych == this) Szukaj_ZdarzenGospodarczych = nullptr;
}

void TSzukaj_ZdarzenGospodarczych::KlawNowyClick() {
  edytujZdarzenie(6, "Błąd: - wprowadzanie \"ZDARZENIA\"");
  // Runs whatever result the edit form gave, so the list is reread after a cancelled entry too.
  BazyKsiega->bZdarzenia.refresh();
  DBGrid1->setFocus();
}

void TSzukaj_ZdarzenGospodarczych::KlawPoprawClick() {
  db::Table& z = BazyKsiega->bZdarzenia;
  // A change needs a current row, so a closed or empty table ends the command here; a new entry
  // needs no such test.
  if (!z.active() || z.isEmpty()) return;
  edytujZdarzenie(7, "Błąd: - poprawianie \"ZDARZENIA\"");
  z.refresh();
  DBGrid1->setFocus();
}
