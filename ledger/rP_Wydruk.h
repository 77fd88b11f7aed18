#pragma once
// TPodatekCC_Wydruk: the PCC register's documents of the working month, A4 landscape, with
// the amounts due and the tax summed per page and carried from page to page.
#include <memory>
#include <string>

#include "platform/dbase/dataset.h"
#include "platform/reports/columns.h"

class TPodatekCC_Wydruk {
 public:
  TPodatekCC_Wydruk(db::DataSet& dokumenty, db::DataSet& bKonfig, const std::string& tytul,
                    const std::string& dataWydruku);
  rep::Report QuickRep1;

 private:
  std::unique_ptr<rep::ColumnPrintout> kolumny_;
};

// "Wydruk" of the PCC grid: filters RPCC on the working month; when it holds documents opens
// KONFIG, previews or prints; the filter is removed and KONFIG closed in every case.
void drukujRejestrPcc();
