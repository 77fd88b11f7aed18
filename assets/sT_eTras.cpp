/*
 * Edits the text and length of one route through fields bound to dsTrasa, and ties the confirm
 * button to both boxes being filled.
 */
#include "assets/sT_eTras.h"

#include "assets/wzor_tabeli_aut.h"
#include "data/GBazyAut.h"
#include "platform/forms/qt_text.h"

TTrasyPrzejazdow_Edycja::TTrasyPrzejazdow_Edycja(QWidget* rodzic)
    : ui::EditForm(" Wprowadź informację : ", rodzic) {
  db::DataSource* ds = &BazyAuto->dsTrasa;
  addPage("  Informacja o trasie przejazdu  ");
  DBEdit1 = addEdit("Trasa przejazdu : ", ds, "TRASA", 50);
  DBEdit2 = dodajPoleZJednostka(*this, "Długość trasy przejazdu : ", ds, "KILOMETRY", 8, "km");
  KlawZatwierdz->setToolTip(ui::qs("Zatwierdzenie nowego rekordu"));
  // Each change in either box tests both, so clearing one disables the button again. A space
  // counts as text. The boxes must exist before this loop, which connects to them.
  for (ui::DBEdit* e : {DBEdit1, DBEdit2})
    connect(e, &QLineEdit::textChanged, this, [this] {
      KlawZatwierdz->setEnabled(!DBEdit1->text().isEmpty() && !DBEdit2->text().isEmpty());
    });
  setEnterMovesFocus(true);
  setFirstFocus(DBEdit1);
  resize(640, 220);
}

void TTrasyPrzejazdow_Edycja::formActivate() {
  edytujBiezacyWiersz(BazyAuto->bTrasa);
  ui::EditForm::formActivate();
}
