#include "invoicing/slowniki.h"

#include "platform/forms/messages.h"
#include "platform/forms/table_guard.h"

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
