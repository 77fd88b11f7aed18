#pragma once
// TOknoEdycjiRyczalt: one row of the rates. A new row starts with the suggested date; the
// row is confirmed only with a date text of 10 characters.
#include "platform/forms/edit_form.h"

class TOknoEdycjiRyczalt : public ui::EditForm {
  Q_OBJECT
 public:
  explicit TOknoEdycjiRyczalt(QWidget* rodzic = nullptr);
  ui::DBDateEdit* DBEdit1 = nullptr;  // DataOdDnia
  ui::DBEdit* DBEdit2 = nullptr;      // Do900
  ui::DBEdit* DBEdit3 = nullptr;      // Powyzej900

 protected:
  void formActivate() override;
  bool validate() override;
};
