#pragma once
// TBazaMiesiac_Wydruk_McRejestr: the VAT part of the monthly information on one A4 page, every
// figure copied as text from the information form (a purchase-kind view included).
#include <array>
#include <string>

#include "ledger_reports/obraz_wydruku.h"

class TBazaMiesiac_Informacja;

class TBazaMiesiac_Wydruk_McRejestr : public WydrukInformacji {
 public:
  TBazaMiesiac_Wydruk_McRejestr(const TBazaMiesiac_Informacja& informacja,
                                const std::array<std::string, 4>& firma);
};
