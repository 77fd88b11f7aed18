#pragma once
// TKontrahent_Wydruk ("Wydruk katalogu kontrahentów."): the counterparty catalogue, A4
// landscape, one line per counterparty in the table's current order.
#include <memory>
#include <string>

#include "platform/reports/columns.h"
#include "platform/reports/report.h"

namespace db {
class DataSet;
}

class TKontrahent_Wydruk {
 public:
  // Over the counterparties `kontrahenci`; the page header names the user by KONFIG's printing
  // name and town and prints `dataWydruku`.
  TKontrahent_Wydruk(db::DataSet& kontrahenci, const std::string& firmaDruk,
                     const std::string& miastoDruk, const std::string& dataWydruku);
  rep::Report QuickRep1;

 private:
  std::unique_ptr<rep::ColumnPrintout> kolumny_;
};

// "wydruk" of the catalogue: opens KONFIG, builds the report over bKontrahent, previews or
// prints it as the user's settings say, and closes KONFIG again.
void drukujKatalogKontrahentow();
