#pragma once
// TOknoEdycjiAutoKoszty: one running cost of the car in `parametrOkna`; " &Zatwierdź" (only
// with a date of 10 characters) sets the month and the car.
#include "platform/forms/edit_form.h"

class QToolButton;

class TOknoEdycjiAutoKoszty : public ui::EditForm {
  Q_OBJECT
 public:
  explicit TOknoEdycjiAutoKoszty(QWidget* rodzic = nullptr);

  ui::DBDateEdit* DBEdit1 = nullptr;  // DataWyjazd
  ui::DBEdit* DBEdit2 = nullptr;      // NrRachunek
  QToolButton* KlawCel = nullptr;
  ui::DBEdit* DBEdit3 = nullptr;  // CeleWyjazd
  ui::DBEdit* DBEdit4 = nullptr;  // Wartosc
  ui::DBEdit* DBEdit5 = nullptr;  // Uwagi

  void KlawCelClick();

 protected:
  void formActivate() override;
  bool validate() override;
};
