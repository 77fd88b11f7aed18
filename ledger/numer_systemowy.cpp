#include "ledger/numer_systemowy.h"

#include <stdexcept>

namespace {
const char* kWyczerpany = "Licznik dokumentów w konfiguracji firmy jest wyczerpany !";
constexpr std::int64_t kNajwiekszy = 65535;
}  // namespace

std::uint16_t nastepnyNumerSystemowy(db::Table& bKonfig) {
  bKonfig.first();
  // The counter as the file holds it now; a full counter is not raised any further.
  bKonfig.refresh();
  if (bKonfig.fieldByName("SYSTEM_NR").asInteger() >= kNajwiekszy)
    throw LicznikWyczerpany(kWyczerpany);
  const std::int64_t numer = bKonfig.nextNumber("SYSTEM_NR") - 1;
  if (numer < 0 || numer > kNajwiekszy) throw LicznikWyczerpany(kWyczerpany);
  return static_cast<std::uint16_t>(numer);
}
