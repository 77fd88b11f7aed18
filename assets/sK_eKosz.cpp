/*
 * Edits one running cost of the current car, in the row on which the cost table stands.
 * `formActivate` puts that row into editing, the controls write to its fields through the shared
 * data source, and `validate` checks the date and fills in the month and the car before the row is
 * accepted. The kind of cost can be typed or picked from the list of purposes.
 */
#include "assets/sK_eKosz.h"

#include <QToolButton>

#include "assets/sC_sCele.h"
#include "assets/samochody.h"
#include "assets/wzor_tabeli_aut.h"
#include "data/GBazyAut.h"
#include "data/stan.h"
#include "platform/core/text.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"
#include "platform/forms/table_guard.h"

using ui::qs;

TOknoEdycjiAutoKoszty::TOknoEdycjiAutoKoszty(QWidget* rodzic)
    : ui::EditForm(" Wprowadź poprawnie :", rodzic) {
  db::DataSource* ds = &BazyAuto->dsAutoKoszty;
  addPage("  Informacja :  rodzaj wydatku  ");
  DBEdit1 = addDate(" Data dokumentu : ", ds, "DATAWYJAZD");
  DBEdit1->edit()->setMaxLength(10);
  DBEdit1->button()->setText(qs("&D"));
  DBEdit1->button()->setToolTip(qs("Kalendarz"));
  DBEdit2 = addEdit(" Numer rachunku : ", ds, "NRRACHUNEK", 20);
  KlawCel = new QToolButton(this);
  KlawCel->setText("...");
  KlawCel->setToolTip(qs("Podpowiedź rodzaju wydatków"));
  DBEdit3 = new ui::DBEdit(this);
  DBEdit3->setMinimumWidth(420);
  DBEdit3->bind(ds, "CELEWYJAZD");
  addRow(" Rodzaj wydatku : ", {KlawCel, DBEdit3});
  DBEdit4 = addEdit(" Wartość : ", ds, "WARTOSC", 18);
  DBEdit5 = addEdit(" Uwagi : ", ds, "UWAGI", 30);
  KlawZatwierdz->setToolTip(qs("Zatwierdzenie nowego rekordu"));
  // Only the length is tested while typing: "2024-1-5" has 8 characters and keeps the button
  // disabled. Whether the date fits the year is left to `validate`.
  connect(DBEdit1->edit(), &QLineEdit::textChanged, this,
          [this](const QString& t) { KlawZatwierdz->setEnabled(core::length(ui::ss(t)) == 10); });
  connect(KlawCel, &QToolButton::clicked, this,
          [this] { ui::runHandler([this] { KlawCelClick(); }); });
  setEnterMovesFocus(true);
  setFirstFocus(DBEdit1->edit());
  resize(700, 320);
}

void TOknoEdycjiAutoKoszty::formActivate() {
  setWindowTitle(qs("  " + MKsiega().parametrOkna));
  edytujBiezacyWiersz(BazyAuto->bAutoKoszty);
  // `textChanged` fires only on a change, so the button's state is also set once from the text
  // already in the box.
  KlawZatwierdz->setEnabled(core::length(ui::ss(DBEdit1->edit()->text())) == 10);
  ui::EditForm::formActivate();
}

// The picked text is copied while the guard still holds the table, because it is read from the row
// the picker left current. Cancelling or a failure leaves the field as it was, and the focus goes
// to the text box in each case.
void TOknoEdycjiAutoKoszty::KlawCelClick() {
  db::Table& t = BazyAuto->bCele;
  {
    ui::TableGuard tabele;
    if (tabele.open(t)) {
      try {
        TCelePrzejazu_Szukaj wybor;
        if (wybor.showModal() == ui::mrOk)
          BazyAuto->bAutoKoszty.fieldByName("CeleWyjazd")
              .setAsString(t.fieldByName("CeleWyjazd").asString());
      } catch (const std::exception& e) {
        ui::showFailure(e, "Błąd w przygotowaniu tabeli \"Cele przejazdów\"!");
      }
    }
  }
  DBEdit3->setFocus();
}

bool TOknoEdycjiAutoKoszty::validate() {
  db::Table& k = BazyAuto->bAutoKoszty;
  if (k.fieldByName("DataWyjazd").isNull() ||
      core::length(k.fieldByName("DataWyjazd").displayText()) != 10) {
    DBEdit1->edit()->setFocus();
    return false;
  }
  // The cost table is the working year's: a cost of another year would be deducted in this
  // year's settlement under its month.
  const core::Date data = k.fieldByName("DataWyjazd").asDate();
  const std::string& rok = MKsiega().okresRoboczy.yearText();
  // A date outside the working year is refused outright, whereas the trip editor asks and lets the
  // user insist.
  if (!przejazdWRoku(data, rok)) {
    ui::info(wydatekSpozaRoku(data, rok));
    DBEdit1->edit()->setFocus();
    return false;
  }
  // The month is derived from the date at each confirmation, so a corrected date cannot leave the
  // row under its former month.
  k.fieldByName("McWyjazd").setAsString(miesiacWyjazdu(data));
  k.fieldByName("AutoNumer").setAsString(MKsiega().parametrOkna);
  return true;
}
