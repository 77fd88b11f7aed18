#pragma once
// The domestic per-diem rates (DietyKra, one row per date of change): TDietyKrajowe_Tabela
// and TDietyKrajowe_Edycja, the edit form of one row (the grid appends or edits the row and
// posts on OK).
#include "platform/forms/edit_form.h"
#include "platform/forms/grid_form_kit.h"

class TDietyKrajowe_Tabela : public ui::GridForm {
  Q_OBJECT
 public:
  explicit TDietyKrajowe_Tabela(QWidget* rodzic = nullptr);

 protected:
  void formActivate() override;
};

class TDietyKrajowe_Edycja : public ui::EditForm {
  Q_OBJECT
 public:
  explicit TDietyKrajowe_Edycja(QWidget* rodzic = nullptr);
  ui::DBDateEdit* DataOdDnia = nullptr;
  ui::DBEdit *EditDieta = nullptr, *EditNocleg = nullptr, *EditDojazd = nullptr;
  // Leaving the per-diem box: the two lump sums from it.
  void EditDietaExit();

 protected:
  void formActivate() override;
  bool validate() override;
};
