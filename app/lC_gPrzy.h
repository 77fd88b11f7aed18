#pragma once
// TPrzypomnieniaInformacji_Tabela: the reminders of a period, filled into the work table when
// the form is created (period in `parametrOkna`, kind 1 or 2 in `wartoscPrzekazana`).
#include "platform/forms/grid_form_kit.h"

class TPrzypomnieniaInformacji_Tabela : public ui::GridForm {
  Q_OBJECT
 public:
  TPrzypomnieniaInformacji_Tabela();
  void KlawDrukujClick();
};
