#pragma once
// TSzefWlascicielPodatnik_Tabela: the grid of the company's owners (PODATNIK) with the
// current owner's name and address beside it and the check whether the partners' monthly
// shares of business 1 add up.
#include <array>

#include "platform/forms/grid_form_kit.h"

class QLabel;

class TSzefWlascicielPodatnik_Tabela : public ui::GridForm {
  Q_OBJECT
 public:
  explicit TSzefWlascicielPodatnik_Tabela(QWidget* parent = nullptr);
  // The sum of each month's shares, under the month's name.
  std::array<QLabel*, 12> lSuma{};
  void sprawdzUdzialy();

 protected:
  void formShow() override;
};
