#pragma once
// TWydrukDekPit11_Zestawienie: the declarations the table shows, one line each, with the
// person's name, address, NIP, birth date, kind and period.
#include <memory>
#include <string>

#include "platform/dbase/dataset.h"
#include "platform/reports/columns.h"
#include "platform/reports/report.h"

class TWydrukDekPit11_Zestawienie {
 public:
  TWydrukDekPit11_Zestawienie(db::DataSet& deklaracje, const std::string& firmaDruk,
                              const std::string& rok);
  rep::Report QuickRep1;

 private:
  std::unique_ptr<rep::ColumnPrintout> kolumny_;
};
