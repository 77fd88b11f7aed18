#pragma once
// The short list of the rows gathered by criterion, TWydruk_ListyPlac_Kryterium (names and the
// amount of one pay component, with the total). Its output on the printer or as picture files
// of every page is kits/strony_wydruku.
#include <memory>
#include <string>

#include "platform/reports/columns.h"
#include "platform/reports/report.h"

namespace db {
class DataSet;
}  // namespace db

class TWydruk_ListyPlac_Kryterium {
 public:
  // `pole` the amount field of the criterion; the total restarts with every run.
  TWydruk_ListyPlac_Kryterium(db::DataSet& wiersze, db::DataSet& bKonfig, const std::string& tytul,
                              const std::string& pole, const std::string& dataWydruku);
  rep::Report QuickRep1;

 private:
  std::unique_ptr<rep::ColumnPrintout> kolumny_;
};
