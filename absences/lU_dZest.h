#pragma once
// TWydruk_UrlopoweZestawienie: the printout of all persons' leaves taken in a date range, of
// every leave code or of one, a line per leave with its pay and the base of its average.
#include <memory>

#include "absences/lU_dUrlo.h"
#include "platform/reports/columns.h"

class TWydruk_UrlopoweZestawienie {
 public:
  // Over the selected leaves `wpisy` (the query of the printouts by kind).
  TWydruk_UrlopoweZestawienie(db::DataSet& wpisy, const NaglowekWydrukuUrlopow& naglowek);
  rep::Report QuickRep1;

 private:
  std::unique_ptr<rep::ColumnPrintout> kolumny_;
};
