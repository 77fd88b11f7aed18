#pragma once
// TBazaRoczna_Wydruk: the yearly income information on one A4 landscape page, copied from the
// information form: the months, the year's totals and the stock block.
#include <array>
#include <string>

#include "ledger_reports/obraz_wydruku.h"

class TBazaRoczna_Informacja;

class TBazaRoczna_Wydruk : public WydrukInformacji {
 public:
  TBazaRoczna_Wydruk(const TBazaRoczna_Informacja& informacja,
                     const std::array<std::string, 4>& firma);
};
