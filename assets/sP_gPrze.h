#pragma once
// TTabelaAutoPrzejazdy: the trips of the car in `parametrOkna` in the working year (the trip
// table filtered to the car, in date order; the cursor starts on the latest trip). New trips
// start with `dataNowegoWpisu`; with KONFIG.USTAW_DATE "P" a saved new trip's date becomes
// the next one's. "Powtórz" copies the current trip one day later.
#include <string>

#include "assets/wzor_tabeli_aut.h"

class TTabelaAutoPrzejazdy : public TabelaAut {
  Q_OBJECT
 public:
  explicit TTabelaAutoPrzejazdy(QWidget* rodzic = nullptr);

  std::string dataNowegoWpisu;
  bool przenosDate = false;

  void KlawPowtorzClick();
};

// Reads KONFIG.USTAW_DATE (KONFIG opened and closed here): true when it is "P".
bool przenoszenieDaty();
