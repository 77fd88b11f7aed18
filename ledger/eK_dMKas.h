#pragma once
// TMetodaKasowa_Wydruk: the documents of the working year that still wait under the cash
// method, with the running totals of sales minus purchases.
#include <memory>
#include <string>

#include "platform/dbase/dataset.h"
#include "platform/reports/columns.h"

class TMetodaKasowa_Wydruk {
 public:
  TMetodaKasowa_Wydruk(db::DataSet& dokumenty, const std::string& firmaDruk,
                       const std::string& miastoDruk, const std::string& dataWydruku);
  rep::Report QuickRep1;

 private:
  std::unique_ptr<rep::ColumnPrintout> kolumny_;
};

// "Wydruk" of the cash-method table: nothing on an empty table; opens KONFIG, builds the
// report over bMetodaKasowa, previews or prints it as the settings say, closes KONFIG.
void drukujMetodeKasowa();
