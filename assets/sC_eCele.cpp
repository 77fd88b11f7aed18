/*
 * Edits a single text of the hint dictionary. The one field is bound to CELEWYJAZD.
 */
#include "assets/sC_eCele.h"

#include "assets/wzor_tabeli_aut.h"
#include "data/GBazyAut.h"
#include "platform/forms/qt_text.h"

TCelePrzejazu_Edycja::TCelePrzejazu_Edycja(QWidget* rodzic)
    : ui::EditForm("Wprowadź informacje : ", rodzic) {
  addPage("  Informacja : cel przejazdu, rodzaj wydatku  ");
  DBEdit1 = addEdit("", &BazyAuto->dsCele, "CELEWYJAZD", 30);
  KlawZatwierdz->setToolTip(ui::qs("Zatwierdzenie nowego rekordu"));
  setFirstFocus(DBEdit1);
  resize(520, 200);
}

void TCelePrzejazu_Edycja::formActivate() {
  // The row is put into editing before the base class activates the form around it.
  edytujBiezacyWiersz(BazyAuto->bCele);
  ui::EditForm::formActivate();
}
