#pragma once
// TWydruk_Pracownikow ("Katalog pracowników."): the person list printout, A4 landscape, two
// lines per person of the person table as the grid filters and orders it.
#include <memory>
#include <string>

#include "platform/reports/columns.h"
#include "platform/reports/report.h"

namespace db {
class DataSet;
}

class TWydruk_Pracownikow {
 public:
  TWydruk_Pracownikow(db::DataSet& biorcy, const std::string& firmaDruk,
                      const std::string& miastoDruk, const std::string& dataWydruku);
  rep::Report QuickRep1;

 private:
  std::unique_ptr<rep::ColumnPrintout> kolumny_;
};

// "Wydruk" of the person grid: the report over bBiorca with KONFIG (open) naming the user,
// previewed or printed as the user's settings say; the printer chosen in a preview is kept.
// A report that cannot be prepared throws.
void drukujPracownikow(db::DataSet& konfig);
