#pragma once
// The disagreements with the oracle known from the sixth audit and not yet mended: each is
// reported as "known fault: ..." and not failed. The list is emptied as the mends land; any
// disagreement not in it fails its road.
#include <vector>

#include "firma_programu.h"

namespace vat_drogi {

const std::vector<ZnanyBlad>& znaneBledy();

}  // namespace vat_drogi
