#pragma once
// TFirmoweKontaBankowe_Szukaj: the picker of the company's bank accounts. The caller opens
// BAZABANK (and uses the only row without the picker when there is exactly one); result 1:
// the chosen account is the table's current row.
#include "kits/kartoteki_formularze.h"

class TFirmoweKontaBankowe_Szukaj : public WyborZKartoteki {
  Q_OBJECT
 public:
  explicit TFirmoweKontaBankowe_Szukaj(QWidget* parent = nullptr);
  QPushButton* KlawZatwierdz;
  QPushButton* KlawRezygnuj;
};
