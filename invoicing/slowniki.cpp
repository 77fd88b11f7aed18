#include "invoicing/slowniki.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "platform/core/text.h"
#include "platform/forms/messages.h"
#include "platform/forms/table_guard.h"

TabelaSlownika::TabelaSlownika(const std::string& tytul, db::DataSource* zrodlo,
                               std::vector<ui::GridColumn> kolumny, std::string tekstWiersza,
                               QWidget* parent)
    : ui::Form(parent), zrodlo_(zrodlo), tekstWiersza_(std::move(tekstWiersza)) {
  setCaption(tytul);
  setEscapeCloses(true);
  auto* glowny = new QVBoxLayout(this);
  DBGrid1 = new ui::DBGrid(this);
  DBGrid1->setDataSource(zrodlo);
  DBGrid1->setColumns(std::move(kolumny));
  wzor = new ui::GridFormPattern(*this, *DBGrid1);
  glowny->addWidget(wzor->navigationBar());
  glowny->addWidget(DBGrid1, 1);
  wzor->addCommand(
      "KlawNowy", "&Nowy", "document-new", [this] { edytuj(true); }, 0, false);
  wzor->addCommand("KlawPopraw", "&Popraw", "document-edit", [this] { edytuj(false); });
  wzor->addCommand("KlawUsun", "Usuń", "edit-delete", [this] { KlawUsunClick(); });
  wzor->addCommand(
      "KlawWyjscie", " Wyjście", "application-exit", [this] { setModalResult(ui::mrCancel); }, 0,
      false);
  glowny->addWidget(wzor->commandBar());
  resize(640, 480);
}

void TabelaSlownika::KlawUsunClick() {
  db::DataSet& t = tabela();
  if (t.isEmpty()) return;
  const std::string tekst = core::trim(t.fieldByName(tekstWiersza_).asString());
  if (!wzor->confirmDelete("Czy usunąć z tabeli pozycję:  \"" + tekst + "\" ?", ui::mrNo)) return;
  try {
    t.remove();
  } catch (const std::exception&) {
    ui::info("Błąd w bazie:  " + ui::tableFileName(t));
  }
  DBGrid1->setFocus();
}

EdycjaTekstuSlownika::EdycjaTekstuSlownika(const std::string& strona, db::DataSource* zrodlo,
                                           const std::string& pole, QWidget* parent)
    : FormularzStrony("Wprowadź :", strona, parent) {
  Edit1 = wiersz("", zrodlo, pole, 20);
  Edit1->setMinimumWidth(240);
  connect(Edit1, &QLineEdit::returnPressed, this, [this] { KlawZatwierdz->setFocus(); });
}

void edytujWierszSlownika(db::DataSet& t, bool nowy, const std::function<int()>& formularz,
                          const std::string& blad) {
  if (!nowy && t.isEmpty()) return;
  try {
    nowy ? t.insert() : t.edit();
  } catch (const db::Error& e) {
    ui::showError(e);
    return;
  }
  int wynik = ui::mrCancel;
  try {
    wynik = formularz();
  } catch (const std::exception&) {
    if (t.state() != db::DataSetState::Browse) t.cancel();
    ui::info(blad);
    return;
  }
  try {
    if (wynik == ui::mrOk)
      t.post();
    else
      t.cancel();
  } catch (const db::Error& e) {
    t.cancel();
    ui::showError(e);
  }
}
