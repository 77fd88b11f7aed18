#pragma once
// TUzytkownikSrodkowTrwalych_Szukaj: the picker of the persons responsible for assets, with the
// filter by mark; " Nowy" enters an entry through TUzytkownikSrodkowTrwalych_Edycja. Returns OK
// with the table on the chosen entry.
#include "assets/wzor_slownika_srodkow.h"

class TUzytkownikSrodkowTrwalych_Szukaj : public WyborSlownikaSrodkow {
  Q_OBJECT
 public:
  explicit TUzytkownikSrodkowTrwalych_Szukaj(QWidget* rodzic = nullptr);
};
