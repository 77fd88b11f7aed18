#pragma once
// TLokalizacjaSrodkowTrwalych_Szukaj: the picker of the locations of assets, with the filter by
// mark; " Nowy" enters an entry through TLokalizacjaSrodkowTrwalych_Edycja. Returns OK with the
// table on the chosen entry.
#include "assets/wzor_slownika_srodkow.h"

class TLokalizacjaSrodkowTrwalych_Szukaj : public WyborSlownikaSrodkow {
  Q_OBJECT
 public:
  explicit TLokalizacjaSrodkowTrwalych_Szukaj(QWidget* rodzic = nullptr);
};
