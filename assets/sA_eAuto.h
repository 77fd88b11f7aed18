#pragma once
// TSamochody_Edycja: one vehicle used in the company (every field may stay empty) with its
// kind, a passenger car, a motorcycle or a moped, kept beside the vehicle in RodzPoj.
#include "assets/samochody.h"
#include "platform/forms/edit_form.h"

class QComboBox;

class TSamochody_Edycja : public ui::EditForm {
  Q_OBJECT
 public:
  explicit TSamochody_Edycja(QWidget* rodzic = nullptr);
  ui::DBEdit *DBEdit1 = nullptr, *DBEdit2 = nullptr, *DBEdit3 = nullptr, *DBEdit4 = nullptr,
             *DBEdit5 = nullptr;
  QComboBox* ComboRodzaj = nullptr;

 protected:
  void formActivate() override;
  // Keeps the chosen kind under the registration number as entered; a kind that cannot be
  // written keeps the editor open.
  bool validate() override;
};
