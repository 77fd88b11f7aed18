#pragma once
// TTabelaAutoKoszty: the running costs of the car in `parametrOkna` in the working year (the
// cost table filtered to the car, in date order; the cursor starts on the latest cost). New
// costs start with `dataNowegoWpisu`, carried on from a saved one with KONFIG.USTAW_DATE "P".
#include <string>

#include "assets/wzor_tabeli_aut.h"

class TTabelaAutoKoszty : public TabelaAut {
  Q_OBJECT
 public:
  explicit TTabelaAutoKoszty(QWidget* rodzic = nullptr);

  std::string dataNowegoWpisu;
  bool przenosDate = false;
};
