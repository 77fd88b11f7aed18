#pragma once
// TLokalizacjaSrodkowTrwalych_Edycja: one entry of the locations of assets: a new unique code with
// its name, or a new name for the current entry; the form posts the row itself.
#include "assets/wzor_slownika_srodkow.h"

class TLokalizacjaSrodkowTrwalych_Edycja : public EdycjaKoduSrodkow {
  Q_OBJECT
 public:
  explicit TLokalizacjaSrodkowTrwalych_Edycja(QWidget* rodzic = nullptr);
};
