#pragma once
// The edit form of one row of the owners' contribution amounts: start date, the two bases, the
// eight amounts and the sickness-base limit; its calculator computes the amounts from the bases
// with the rates valid on the start date, and accepting sums the three account totals.
#include <vector>

#include "platform/forms/edit_form.h"

class QPushButton;

class TKwotyUbezpieczeniaZusDzialalnosc_Edycja : public ui::EditForm {
  Q_OBJECT
 public:
  explicit TKwotyUbezpieczeniaZusDzialalnosc_Edycja(QWidget* rodzic = nullptr);
  ui::DBDateEdit* DataOdDnia = nullptr;
  ui::DBEdit *UbPodstawa = nullptr, *ZdPodstawa = nullptr, *OgraniczUC = nullptr;
  // The eight amounts in the form's order.
  std::vector<ui::DBEdit*> Kwoty;
  QPushButton* ObliczKwoty = nullptr;
  // "Kalkulator ubezpieczeń": the amounts from the bases with the rates valid on the start date.
  void ObliczKwotyClick();

 protected:
  void formActivate() override;
  bool validate() override;
};
