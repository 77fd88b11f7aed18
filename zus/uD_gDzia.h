#pragma once
// The owners' monthly contribution bases and amounts (UBDZIAL): the grid of the rows in entry
// order with the current row and its three ZUS account totals beside it; New and Edit run the
// row's edit form and post on OK.
#include "platform/forms/grid_form_kit.h"

class TKwotyUbezpieczeniaZusDzialalnosc_Tabela : public ui::GridForm {
  Q_OBJECT
 public:
  explicit TKwotyUbezpieczeniaZusDzialalnosc_Tabela(QWidget* rodzic = nullptr);

 protected:
  void formActivate() override;
};
