#pragma once
// TSamochody_Szukaj: the car picker; OK leaves the table's cursor on the chosen car.
#include "kits/kartoteki_formularze.h"

class TSamochody_Szukaj : public WyborZKartoteki {
  Q_OBJECT
 public:
  explicit TSamochody_Szukaj(QWidget* rodzic = nullptr);
};
