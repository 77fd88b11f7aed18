#include "ledger/numer_systemowy.h"

#include <stdexcept>

std::uint16_t nastepnyNumerSystemowy(db::Table& bKonfig) {
  bKonfig.first();
  // edit() reads the record afresh from the file and holds it until post or cancel.
  bKonfig.edit();
  try {
    db::Field& licznik = bKonfig.fieldByName("SYSTEM_NR");
    const long long numer = licznik.asInteger();
    if (numer < 0 || numer >= 65535)
      throw std::overflow_error("Licznik dokumentów w konfiguracji firmy jest wyczerpany !");
    licznik.setAsInteger(numer + 1);
    bKonfig.post();
    bKonfig.flush();
    return static_cast<std::uint16_t>(numer);
  } catch (...) {
    if (bKonfig.state() != db::DataSetState::Browse) bKonfig.cancel();
    throw;
  }
}
