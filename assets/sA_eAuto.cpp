/*
 * Edits one vehicle row through data-bound fields, together with a kind that lives in a separate
 * table. Because the kind is not bound to a field, formActivate loads it into the combo box and
 * validate writes it back under the registration number.
 */
#include "assets/sA_eAuto.h"

#include <QComboBox>

#include "assets/wzor_tabeli_aut.h"
#include "data/GBazyAut.h"
#include "platform/dbase/table.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"
#include "platform/forms/table_guard.h"

TSamochody_Edycja::TSamochody_Edycja(QWidget* rodzic)
    : ui::EditForm(" Wprowadź informacje :", rodzic) {
  db::DataSource* ds = &BazyAuto->dsPojazd;
  addPage("  Informacja o pojeździe w ewidencji  ");
  DBEdit1 = addEdit("Numer rejestracyjny ", ds, "P_NUMER", 8);
  ComboRodzaj = new QComboBox(this);
  // The list position is cast to and from RodzajPojazdu, so the names must stay in the order of
  // the enum values.
  for (const char* nazwa : kNazwyRodzajowPojazdu) ComboRodzaj->addItem(ui::qs(nazwa));
  addRow("Rodzaj pojazdu ", ComboRodzaj);
  DBEdit2 = addEdit("Marka ", ds, "P_MARKA", 25);
  DBEdit3 = dodajPoleZJednostka(*this, "Pojemność ", ds, "POJEMNOSC", 6, "cm", true);
  DBEdit4 = addEdit("Właściciel pojazdu ", ds, "WLASCICIEL", 50);
  DBEdit5 = addEdit("Adres właściciela ", ds, "ADRESWLASC", 50);
  KlawZatwierdz->setToolTip(ui::qs("Zatwierdzenie nowego rekordu"));
  setEnterMovesFocus(true);
  setFirstFocus(DBEdit1);
  resize(620, 300);
}

void TSamochody_Edycja::formActivate() {
  db::Table& p = BazyAuto->bPojazd;
  edytujBiezacyWiersz(p);
  RodzajPojazdu rodzaj = RodzajPojazdu::Samochod;
  // A failed lookup is reported, but the editor still opens, with the car kind selected.
  try {
    // A new vehicle starts as a car.
    if (p.active() && p.state() != db::DataSetState::Insert)
      rodzaj = rodzajPojazdu(BazyAuto->bRodzajPojazdu, p.fieldByName("P_NUMER").asString());
  } catch (const db::Error& e) {
    ui::showFailure(e, "Błąd otwarcia:  " + ui::tableFileName(BazyAuto->bRodzajPojazdu));
  }
  ComboRodzaj->setCurrentIndex(static_cast<int>(rodzaj));
  ui::EditForm::formActivate();
}

bool TSamochody_Edycja::validate() {
  db::Table& p = BazyAuto->bPojazd;
  // With the vehicle table closed there is no registration number to store the kind under, so
  // validation passes without writing.
  if (!p.active()) return true;
  try {
    // Reads the number from the field at this moment, so a number just typed is the one the kind
    // is filed under.
    zapiszRodzajPojazdu(BazyAuto->bRodzajPojazdu, p.fieldByName("P_NUMER").asString(),
                        static_cast<RodzajPojazdu>(ComboRodzaj->currentIndex()));
  } catch (const db::Error& e) {
    ui::showFailure(e, "Błąd zapisu:  " + ui::tableFileName(BazyAuto->bRodzajPojazdu));
    return false;
  }
  return true;
}
