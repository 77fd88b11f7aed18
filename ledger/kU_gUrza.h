#pragma once
// TUrzadSkarbowy_Tabela: the grid of the tax offices (URZAD, shared by every company), with
// the current office's address, notes and accounts beside it and the search by content in
// the town and street.
#include "platform/forms/grid_form_kit.h"

class TUrzadSkarbowy_Tabela : public ui::GridForm {
  Q_OBJECT
 public:
  explicit TUrzadSkarbowy_Tabela(QWidget* parent = nullptr);
};
