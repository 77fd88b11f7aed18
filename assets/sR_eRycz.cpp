/*
 * Edits one dated row of per-kilometre rates through fields bound to dsRyczalt. Activation
 * prepares the current row and fills in a missing date, and validate holds back the confirmation
 * until the date text is complete.
 */
#include "assets/sR_eRycz.h"

#include <QToolButton>

#include "assets/wzor_tabeli_aut.h"
#include "data/GBazyAut.h"
#include "data/stan.h"
#include "platform/core/text.h"
#include "platform/forms/qt_text.h"

TOknoEdycjiRyczalt::TOknoEdycjiRyczalt(QWidget* rodzic)
    : ui::EditForm(" Wprowadź stawki ryczałtu ( stawka za 1km przebiegu pojazdu ) :", rodzic) {
  db::DataSource* ds = &BazyAuto->dsRyczalt;
  addPage("  Stawki ryczałtu  ");
  DBEdit1 = addDate("Początek obowiązywania tabeli ", ds, "DATAODDNIA");
  DBEdit1->edit()->setMaxLength(10);
  DBEdit1->button()->setToolTip(ui::qs("Kalendarz"));
  DBEdit2 = dodajPoleZJednostka(*this, "Sam.osobowy  do  900 cm3", ds, "DO900", 8, "zł ");
  DBEdit3 = dodajPoleZJednostka(*this, "Sam.osobowy  powyżej  900 cm3", ds, "POWYZEJ900", 8, "zł ");
  KlawZatwierdz->setToolTip(ui::qs("Zatwierdzenie nowego rekordu"));
  setEnterMovesFocus(true);
  setFirstFocus(DBEdit1->edit());
  resize(560, 240);
}

void TOknoEdycjiRyczalt::formActivate() {
  db::Table& r = BazyAuto->bRyczalt;
  edytujBiezacyWiersz(r);
  // Only a null date is filled in, so opening an existing row keeps its own date.
  if (r.active() && r.fieldByName("DataOdDnia").isNull())
    r.fieldByName("DataOdDnia").setAsDate(MKsiega().dataPodpowiadana);
  ui::EditForm::formActivate();
}

bool TOknoEdycjiRyczalt::validate() {
  // Only the length is tested here: "14-11-2007" passes, while "14-11-200" with its nine
  // characters sends the focus back to the date.
  if (core::length(ui::ss(DBEdit1->edit()->text())) == 10) return true;
  DBEdit1->edit()->setFocus();
  return false;
}
