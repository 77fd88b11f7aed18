/*
 * Builds a one-field dictionary form bound to a data source; Enter only moves the focus, so
 * confirming takes a separate step.
 */
#include "invoicing/slowniki.h"

EdycjaTekstuSlownika::EdycjaTekstuSlownika(const std::string& strona, db::DataSource* zrodlo,
                                           const std::string& pole, QWidget* parent)
    : ui::EditForm("Wprowadź :", parent) {
  addPage(strona);
  Edit1 = addEdit("", zrodlo, pole, 20);
  Edit1->setMinimumWidth(240);
  connect(Edit1, &QLineEdit::returnPressed, this, [this] { KlawZatwierdz->setFocus(); });
}
