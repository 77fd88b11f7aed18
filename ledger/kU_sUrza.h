#pragma once
// TUrzadSkarbowy_Szukaj: the tax-office picker. The caller opens URZAD; result 1 chooses the
// current office for income tax (also a double click or any character key in the grid), 6 for
// VAT, 2 nothing.
#include "kits/kartoteki_formularze.h"

class TUrzadSkarbowy_Szukaj : public WyborZKartoteki {
  Q_OBJECT
 public:
  explicit TUrzadSkarbowy_Szukaj(QWidget* parent = nullptr);
  QPushButton* KlawDochodowy;
  QPushButton* KlawVat;
  QPushButton* KlawRezygnuj;
};
