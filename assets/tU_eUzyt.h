#pragma once
// TUzytkownikSrodkowTrwalych_Edycja: one entry of the persons responsible for assets: a new unique
// code with its name, or a new name for the current entry; the form posts the row itself.
#include "assets/wzor_slownika_srodkow.h"

class TUzytkownikSrodkowTrwalych_Edycja : public EdycjaKoduSrodkow {
  Q_OBJECT
 public:
  explicit TUzytkownikSrodkowTrwalych_Edycja(QWidget* rodzic = nullptr);
};
