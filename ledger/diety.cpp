#include "ledger/diety.h"

RyczaltyDiety ryczaltyDiety(core::Currency dieta) {
  return {core::Currency::fromDouble(dieta.toDouble() * 1.5),
          core::Currency::fromDouble(dieta.toDouble() * 0.2)};
}
