#pragma once
// TStrukturySprzedazy_Wydruk: the sales structure on one A4 page, copied from the form.
#include <array>
#include <string>

#include "ledger_reports/obraz_wydruku.h"

class TStrukturaSprzedazy_Informacja;

class TStrukturySprzedazy_Wydruk : public WydrukInformacji {
 public:
  TStrukturySprzedazy_Wydruk(const TStrukturaSprzedazy_Informacja& informacja,
                             const std::array<std::string, 4>& firma);
};
