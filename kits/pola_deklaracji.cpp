/*
 * Fills a declaration's date field from the calendar and checks its NIP, once in the box being
 * left and once in the row being accepted. Both checks tell the user and return false, leaving it
 * to the caller to stop.
 */
#include "kits/pola_deklaracji.h"

#include <QLineEdit>

#include "app/numery.h"
#include "app/xK_sKale.h"
#include "data/pomocnicze.h"
#include "platform/core/text.h"
#include "platform/dbase/table.h"
#include "platform/forms/messages.h"

void podpowiedzDateDeklaracji(QWidget* rodzic, db::Table& t, const char* pole) {
  core::Date wybrana;
  if (pokazKalendarz(t.fieldByName(pole).asDate(), wybrana, rodzic) != ui::mrOk) return;
  // Tested after the calendar closes: in Browse state the row is not being edited, so the chosen
  // date is dropped.
  if (t.state() == db::DataSetState::Browse) return;
  t.fieldByName(pole).setAsDate(wybrana);
}

bool nipPolaPoprawny(QLineEdit* pole, const std::string& komunikat) {
  const std::string tekst = core::trim(pole->text().toStdString());
  if (tekst.empty()) return true;
  const std::string cyfry = tylkoCyfry(tekst);
  if (cyfry.size() == 10 && CheckNIP(cyfry)) return true;
  ui::info(komunikat);
  pole->setFocus();
  return false;
}

bool nipDeklaracjiWpisany(db::Table& t, const std::string& komunikat) {
  if (!core::trim(t.fieldByName("P_NIP").asString()).empty()) return true;
  ui::warning(komunikat);
  return false;
}
