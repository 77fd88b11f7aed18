#pragma once
// TLokalizacjaSrodkowTrwalych_Edycja: one entry of the locations of assets, unbound: a new unique code with its name, or a new
// name for the current entry (the code never changes); the form posts the row itself.
#include "ledger/wzor_slownika.h"

class TLokalizacjaSrodkowTrwalych_Edycja : public EdycjaSlownika {
  Q_OBJECT
 public:
  explicit TLokalizacjaSrodkowTrwalych_Edycja(QWidget* rodzic = nullptr);
  QLineEdit* PoleTypu = nullptr;
  QLineEdit* PoleOpisu = nullptr;
};
