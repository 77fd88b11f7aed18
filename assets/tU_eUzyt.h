#pragma once
// TUzytkownikSrodkowTrwalych_Edycja: one entry of the persons responsible for assets, unbound: a new unique code with its name, or a new
// name for the current entry (the code never changes); the form posts the row itself.
#include "ledger/wzor_slownika.h"

class TUzytkownikSrodkowTrwalych_Edycja : public EdycjaSlownika {
  Q_OBJECT
 public:
  explicit TUzytkownikSrodkowTrwalych_Edycja(QWidget* rodzic = nullptr);
  QLineEdit* PoleTypu = nullptr;
  QLineEdit* PoleOpisu = nullptr;
};
