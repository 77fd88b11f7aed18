#pragma once
// TPrzypomnieniaInformacji_Wydruk: the printout of the reminders in the work table, titled
// with the grid form's caption.
#include <memory>
#include <string>

#include "platform/dbase/dataset.h"
#include "platform/reports/columns.h"
#include "platform/reports/report.h"

class TPrzypomnieniaInformacji_Wydruk {
 public:
  // `firma`: KONFIG's FIRMADRUK and MIASTODRUK.
  TPrzypomnieniaInformacji_Wydruk(db::DataSet& przypomnienia, const std::string& tytul,
                                  const std::string& firma, const std::string& miasto);
  rep::Report QuickRep1;

 private:
  std::unique_ptr<rep::ColumnPrintout> kolumny_;
};
