#include "invoicing/slowniki.h"


EdycjaTekstuSlownika::EdycjaTekstuSlownika(const std::string& strona, db::DataSource* zrodlo,
                                           const std::string& pole, QWidget* parent)
    : FormularzStrony("Wprowadź :", strona, parent) {
  Edit1 = wiersz("", zrodlo, pole, 20);
  Edit1->setMinimumWidth(240);
  connect(Edit1, &QLineEdit::returnPressed, this, [this] { KlawZatwierdz->setFocus(); });
}
