#pragma once
// TInformacjaVat27_WydrukPoltax: one sheet of a VAT-27 statement drawn as the official form on
// two blank A4 pages: 30 part C slots (19 on page 1, 11 on page 2) and 10 part D slots, the
// totals on the last sheet, the sheet number in "Numer załącznika".
#include "platform/reports/report.h"
#include "vat_declarations/informacja_vat27.h"

class TInformacjaVat27_WydrukPoltax {
 public:
  TInformacjaVat27_WydrukPoltax(const TNaglowekVat27& naglowek, const ArkuszVat27& arkusz);
  rep::Report QuickRep1;
};
