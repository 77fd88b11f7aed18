#pragma once
// The edit form of one row of the ZUS rate table: the start date and the rates of the eight
// contribution lines in the owner, employee and payer columns (the rates the program keeps for
// itself are not shown).
#include <vector>

#include "platform/forms/edit_form.h"

class TStawkiUbezpieczenioweZus_Edycja : public ui::EditForm {
  Q_OBJECT
 public:
  explicit TStawkiUbezpieczenioweZus_Edycja(QWidget* rodzic = nullptr);
  ui::DBDateEdit* DataOdDnia = nullptr;
  // The rate boxes in the order Enter walks them (owner, employee, payer column), then the
  // disabled guaranteed-fund box of the owner.
  std::vector<ui::DBEdit*> Stawki;

 protected:
  void formActivate() override;
  bool validate() override;
};
