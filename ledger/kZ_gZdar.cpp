#include "ledger/kZ_gZdar.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "data/GBazy.h"
#include "data/znaki.h"
#include "ledger/kZ_eZdar.h"
#include "ledger/kZ_sZdar.h"
#include "platform/forms/db_grid.h"
#include "platform/forms/grid_form.h"
#include "platform/forms/icons.h"
#include "platform/forms/messages.h"

TTabela_ZdarzenGospodarczych::TTabela_ZdarzenGospodarczych(QWidget* rodzic) : ui::Form(rodzic) {
  setCaption(" ::..  Tabela opisów zdarzeń gospodarczych  ..::");
  auto* uklad = new QVBoxLayout(this);
  DBGrid1 = new ui::DBGrid(this);
  DBGrid1->setDataSource(&BazyKsiega->dsZdarzenia);
  DBGrid1->setColumns(kolumnyZdarzen("Opis zdarzenia gospodarczego"));
  uklad->addWidget(DBGrid1, 1);
  wzor = new ui::GridFormPattern(*this, *DBGrid1);
  wzor->setMatcher([](db::DataSet& t, const std::string& tekst) {
    return zawieraTekst(tekst, t.fieldByName("ZDARZENIE").asString());
  });
  auto* paski = new QHBoxLayout;
  paski->addWidget(wzor->navigationBar());
  paski->addSpacing(12);
  paski->addWidget(wzor->searchBar(" Wprowadź fragment opisu zdarzenia :", 20), 1);
  uklad->addLayout(paski);
  wzor->addCommand(
      "KlawNowy", "- Nowy", ui::icons::kNew,
      [this] { edytuj(6, "Błąd: - wprowadzanie \"ZDARZENIA\""); }, Qt::Key_F4, false);
  wzor->addCommand(
      "KlawPopraw", "-Popraw", ui::icons::kEdit,
      [this] { edytuj(7, "Błąd: - poprawianie \"ZDARZENIA\""); }, Qt::Key_F5);
  wzor->addCommand("KlawUsun", "Usuń", ui::icons::kDelete, [this] { KlawUsunClick(); });
  wzor->addCommand(
      "KlawWyjscie", " Wyjście", ui::icons::kExit, [this] { setModalResult(ui::mrCancel); }, 0,
      false);
  uklad->addWidget(wzor->commandBar());
  DBGrid1->addKey(Qt::Key_Escape, [this] { setModalResult(ui::mrCancel); });
  setEscapeCloses(true);
  resize(860, 600);
}

void TTabela_ZdarzenGospodarczych::formActivate() {
  DBGrid1->setFocus();
}

void TTabela_ZdarzenGospodarczych::edytuj(int tryb, const char* blad) {
  edytujZdarzenie(tryb, blad);
  wzor->clearSearch();
  DBGrid1->setFocus();
}

void TTabela_ZdarzenGospodarczych::KlawUsunClick() {
  db::Table& z = BazyKsiega->bZdarzenia;
  if (!wzor->confirmDelete(
          "Czy usunąć zdarzenie \"" + z.fieldByName("ZDARZENIE").asString() + "\" ?", ui::mrNo))
    return;
  try {
    z.remove();
    z.refresh();
  } catch (const db::Error& e) {
    ui::showError(e);
  }
  DBGrid1->setFocus();
}
