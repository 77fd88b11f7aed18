#pragma once
// TKalkulator_UmowyZlecenia: the pay of one civil contract (mandate, specific work, author's
// or lump-sum) in the working month from the gross or the net, with percentage costs, social
// and health insurance each switched on or off, over the company's rates of the month and the
// year's contract tax; nothing is stored.
#include "payroll/kalkulator_formularz.h"

class TKalkulator_UmowyZlecenia : public TKalkulatorWynagrodzenia {
  Q_OBJECT
 public:
  explicit TKalkulator_UmowyZlecenia(QWidget* parent = nullptr);

  QLineEdit *MaskEdit2 = nullptr, *MaskEdit3 = nullptr;
  QButtonGroup* RadioGroup2 = nullptr;  // tax: the year's rate, "  0%"
  QButtonGroup* RadioGroup3 = nullptr;  // costs: "20%", "50%", "  0%"
  QButtonGroup* RadioGroup4 = nullptr;  // "  Ub.społeczne  ": "tak", "nie"
  QButtonGroup* RadioGroup5 = nullptr;  // "  Ub.zdrowotne  ": "tak", "nie"

  void RadioGroup2Click();
  void RadioGroup3Click();
  void RadioGroup4Click();
  void RadioGroup5Click();

 protected:
  WynikKalkulatora oblicz(const DaneKalkulatora& dane) override;

 private:
  // The switch of one insurance: the rates in force read again for "tak", zeros for "nie".
  void ubezpieczenie(QButtonGroup* grupa,
                     void (*ustaw)(StawkiKalkulatora&, const StawkiKalkulatora&, bool));
  core::Currency stopaRoku_;  // the year's contract tax rate, restored by the first tax item
};
