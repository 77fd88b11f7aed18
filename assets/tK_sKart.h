#pragma once
// TKlasyfikacjaSrodkowTrwalych_Szukaj: the classification picker of the asset card, with the
// filter by mark; " Nowy" enters a group. Returns OK with the table on the chosen group.
#include "assets/wzor_slownika_srodkow.h"

class TKlasyfikacjaSrodkowTrwalych_Szukaj : public WyborSlownikaSrodkow {
  Q_OBJECT
 public:
  explicit TKlasyfikacjaSrodkowTrwalych_Szukaj(QWidget* rodzic = nullptr);
};
