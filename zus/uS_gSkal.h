#pragma once
// The ZUS contribution rates in percent (UBSKALA): the grid of the rows in entry order with the
// current row in the owner / employee / payer arrangement beside it, "Powtórz" copying the last
// row for a new tax year, and the edit form of one row (the grid posts on OK).
#include "platform/forms/edit_form.h"
#include "platform/forms/grid_form_kit.h"

class TStawkiUbezpieczenioweZus_Tabela : public ui::GridForm {
  Q_OBJECT
 public:
  explicit TStawkiUbezpieczenioweZus_Tabela(QWidget* rodzic = nullptr);
  void KlawPowtorzClick();

 protected:
  void formActivate() override;
};
