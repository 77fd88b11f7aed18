#pragma once
// TSwiadectwoUmowyAneksy_Wydruk ("Katalog pracowników."): the HR documents of all persons
// in the order of their issue date, two lines per document, over LPSWIADE as the summary's
// command restricts it.
#include <memory>
#include <string>

#include "platform/reports/columns.h"
#include "platform/reports/report.h"

namespace db {
class DataSet;
}

class TSwiadectwoUmowyAneksy_Wydruk {
 public:
  TSwiadectwoUmowyAneksy_Wydruk(db::DataSet& dokumenty, const std::string& firmaDruk,
                                const std::string& miastoDruk, const std::string& dataWydruku);
  rep::Report QuickRep1;

 private:
  std::unique_ptr<rep::ColumnPrintout> kolumny_;
};
