#pragma once
// TSamochody_Szukaj: the car picker; OK leaves the table's cursor on the chosen car.
#include "platform/forms/grid_form_kit.h"

class TSamochody_Szukaj : public ui::GridForm {
  Q_OBJECT
 public:
  explicit TSamochody_Szukaj(QWidget* rodzic = nullptr);
};
