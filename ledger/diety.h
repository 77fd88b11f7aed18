#pragma once
// The lump sums derived from a domestic per diem.
#include "platform/core/currency.h"

struct RyczaltyDiety {
  core::Currency nocleg;  // 150 % of the per diem
  core::Currency dojazd;  // 20 % of the per diem
};

// Kept to four decimal places (the currency's own precision), not rounded to the grosz.
RyczaltyDiety ryczaltyDiety(core::Currency dieta);
