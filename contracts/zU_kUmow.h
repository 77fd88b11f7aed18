#pragma once
// The contract settings of the company configuration (KONFIG): contract numbering, what the
// contract and bill printouts show, and the layout of the payroll list printout.
#include "platform/forms/edit_form.h"

class TUmowyZleceniaDzielo_Konfiguracja : public ui::EditForm {
  Q_OBJECT
 public:
  explicit TUmowyZleceniaDzielo_Konfiguracja(QWidget* rodzic = nullptr);

 protected:
  void formActivate() override;
};
