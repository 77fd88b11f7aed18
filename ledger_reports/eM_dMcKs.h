#pragma once
// TBazaMiesiac_Wydruk_McKsiega: the ledger part of the monthly information on one A4 page:
// the month's column copied from the information form, the cumulative column from the year
// table's records 1..m.
#include <array>
#include <string>

#include "ledger_reports/informacja_miesieczna.h"
#include "ledger_reports/obraz_wydruku.h"

class TBazaMiesiac_Informacja;

class TBazaMiesiac_Wydruk_McKsiega : public WydrukInformacji {
 public:
  TBazaMiesiac_Wydruk_McKsiega(const TBazaMiesiac_Informacja& informacja,
                               const std::array<std::string, 4>& firma,
                               const NarastajacoKsiegi& narastajaco);
};
