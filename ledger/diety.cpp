#include "ledger/diety.h"

RyczaltyDiety ryczaltyDiety(core::Currency dieta) {
  // 150 % and 20 % of the allowance, to the ten-thousandth.
  const auto czesc = [dieta](std::int64_t licznik, std::int64_t mianownik) {
    return core::ExactAmount::ratio(dieta, licznik, mianownik)
        .round(core::kTenThousandth, core::Rounding::HalfAwayFromZero);
  };
  return {czesc(3, 2), czesc(1, 5)};
}
