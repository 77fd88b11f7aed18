#pragma once
// TWydrukInfoVat7_KorektaPodatkuNaliczonego: the correction of deducted input VAT on one A4
// page, copied from its form.
#include <array>
#include <string>

#include "ledger_reports/obraz_wydruku.h"

class TInformacjaVat7_KorektaPodatkuNaliczonego;

class TWydrukInfoVat7_KorektaPodatkuNaliczonego : public WydrukInformacji {
 public:
  TWydrukInfoVat7_KorektaPodatkuNaliczonego(const TInformacjaVat7_KorektaPodatkuNaliczonego& f,
                                            const std::array<std::string, 4>& firma);
};
