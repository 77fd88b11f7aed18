#include "data/kwota_pola.h"

#include <cstdint>

core::Currency kwotaPolaWGroszach(const db::Field& pole) {
  // Raw money is in ten-thousandths: a grosz is 100 of them.
  const std::int64_t raw = pole.asCurrency().raw();
  const std::int64_t grosze = (raw < 0 ? -raw + 50 : raw + 50) / 100;
  return core::Currency::fromRaw((raw < 0 ? -grosze : grosze) * 100);
}

void zaokraglijPoleDoGroszy(db::Field& pole) {
  pole.setAsCurrency(kwotaPolaWGroszach(pole));
}
