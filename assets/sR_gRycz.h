#pragma once
// TTabelaRyczalt: the per-kilometre rates of private cars, from a date, up to and above 900 ccm
// (the cursor starts on the last row).
#include "assets/wzor_tabeli_aut.h"

class TTabelaRyczalt : public TabelaAut {
  Q_OBJECT
 public:
  explicit TTabelaRyczalt(QWidget* rodzic = nullptr);
};
