#pragma once
// TWybierzDeklaracje_Vat7_Pit4: the period of a declaration. In: parametrOkna "M" (year and
// month) or "K" (year and quarter); out on OK: parametrOkna = year + month, or year + quarter.
#include "platform/forms/form.h"

class QComboBox;
class QLabel;
class QPushButton;

class TWybierzDeklaracje_Vat7_Pit4 : public ui::Form {
  Q_OBJECT
 public:
  explicit TWybierzDeklaracje_Vat7_Pit4(QWidget* parent = nullptr);
  QComboBox* ComboBox1 = nullptr;  // year
  QComboBox* ComboBox2 = nullptr;  // month
  QComboBox* ComboBox3 = nullptr;  // quarter
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QPushButton* KlawZatwierdz = nullptr;
  QPushButton* KlawRezygnuj = nullptr;
  void KlawZatwierdzClick();

 protected:
  void formActivate() override;

 private:
  std::string tryb_;
};
