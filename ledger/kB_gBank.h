#pragma once
// TFirmoweKontaBankowe_Tabela: the grid of the company's bank accounts (BAZABANK), with the
// current account's holder, bank and number beside it.
#include "platform/forms/grid_form_kit.h"

class TFirmoweKontaBankowe_Tabela : public ui::GridForm {
  Q_OBJECT
 public:
  explicit TFirmoweKontaBankowe_Tabela(QWidget* parent = nullptr);
};
