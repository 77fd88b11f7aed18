#pragma once
// TKalkulator_ListyPlac: the pay of a full-time employee in the working month from the gross
// or the net, over the company's contribution rates of the month and the year's income-tax
// scale, every parameter open to change; nothing is stored.
#include "payroll/kalkulator_formularz.h"

class TKalkulator_ListyPlac : public TKalkulatorWynagrodzenia {
  Q_OBJECT
 public:
  explicit TKalkulator_ListyPlac(QWidget* parent = nullptr);

  QLineEdit *MaskEdit2 = nullptr, *MaskEdit3 = nullptr, *MaskEdit4 = nullptr;
  QButtonGroup* RadioGroup2 = nullptr;  // relief: "tak", "nie"
  QButtonGroup* RadioGroup3 = nullptr;  // costs: "normalne", "podwyższone", "nie ma"
  QButtonGroup* RadioGroup4 = nullptr;  // tax scale: the three brackets

  void RadioGroup2Click();
  void RadioGroup3Click();
  void RadioGroup4Click();

 protected:
  WynikKalkulatora oblicz(const DaneKalkulatora& dane) override;

 private:
  // Sets a value from the working year's scale row and shows it in its box; nothing changes
  // when the year has no row.
  void zeSkali(int numer, core::Currency& wartosc, const char* pole);
};
