#pragma once
// TSamochody_Edycja: one car used in the company (every field may stay empty).
#include "platform/forms/edit_form.h"

class TSamochody_Edycja : public ui::EditForm {
  Q_OBJECT
 public:
  explicit TSamochody_Edycja(QWidget* rodzic = nullptr);
  ui::DBEdit *DBEdit1 = nullptr, *DBEdit2 = nullptr, *DBEdit3 = nullptr, *DBEdit4 = nullptr,
             *DBEdit5 = nullptr;

 protected:
  void formActivate() override;
};
