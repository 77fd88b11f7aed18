#include "assets/sA_eAuto.h"

#include "assets/wzor_tabeli_aut.h"
#include "data/GBazyAut.h"
#include "platform/forms/qt_text.h"

TSamochody_Edycja::TSamochody_Edycja(QWidget* rodzic)
    : ui::EditForm(" Wprowadź informacje :", rodzic) {
  db::DataSource* ds = &BazyAuto->dsPojazd;
  addPage("  Informacja o pojeździe w ewidencji  ");
  DBEdit1 = addEdit("Numer rejestracyjny ", ds, "P_NUMER", 8);
  DBEdit2 = addEdit("Marka ", ds, "P_MARKA", 25);
  DBEdit3 = dodajPoleZJednostka(*this, "Pojemność ", ds, "POJEMNOSC", 6, "cm", true);
  DBEdit4 = addEdit("Właściciel pojazdu ", ds, "WLASCICIEL", 50);
  DBEdit5 = addEdit("Adres właściciela ", ds, "ADRESWLASC", 50);
  KlawZatwierdz->setToolTip(ui::qs("Zatwierdzenie nowego rekordu"));
  setEnterMovesFocus(true);
  setFirstFocus(DBEdit1);
  resize(620, 280);
}

void TSamochody_Edycja::formActivate() {
  edytujBiezacyWiersz(BazyAuto->bPojazd);
  ui::EditForm::formActivate();
}
