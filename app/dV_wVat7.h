#pragma once
// TWybierzDeklaracje_Vat7_Pit4: the period of a declaration. In: the mode "M" (year and month),
// "K" (year and quarter) or another (the year alone); out on OK: `wynik()`, the month, or the
// quarter, chosen.
#include <string>

#include "platform/core/period.h"
#include "platform/forms/form.h"

class QComboBox;
class QLabel;
class QPushButton;

class TWybierzDeklaracje_Vat7_Pit4 : public ui::Form {
  Q_OBJECT
 public:
  explicit TWybierzDeklaracje_Vat7_Pit4(std::string tryb, QWidget* parent = nullptr);
  QComboBox* ComboBox1 = nullptr;  // year
  QComboBox* ComboBox2 = nullptr;  // month
  QComboBox* ComboBox3 = nullptr;  // quarter
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QPushButton* KlawZatwierdz = nullptr;
  QPushButton* KlawRezygnuj = nullptr;
  void KlawZatwierdzClick();
  // The period confirmed (empty until the dialog closes with OK).
  core::Period wynik() const { return wynik_; }

 protected:
  void formActivate() override;

 private:
  std::string tryb_;
  core::Period wynik_;
};
