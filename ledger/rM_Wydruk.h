#pragma once
// TMarza_Rejestr_Wydruk: the margin register's documents as its grid shows them, A4
// landscape, with the page sums carried from page to page and the net and VAT totals.
#include <memory>
#include <string>

#include "platform/dbase/dataset.h"
#include "platform/reports/columns.h"

class TMarza_Rejestr_Wydruk {
 public:
  // `tytul` is the grid's caption: its second character "R" (one goods item) makes the
  // summary's amount outside VAT the sale less the purchases.
  TMarza_Rejestr_Wydruk(db::DataSet& dokumenty, db::DataSet& bKonfig, const std::string& tytul,
                        const std::string& dataWydruku);
  rep::Report QuickRep1;
  // The summary's amount outside VAT, signed in registration mode (after prepare()).
  core::Currency niePodlegaZeZnakiem() const { return niePodlega_; }

 private:
  std::unique_ptr<rep::ColumnPrintout> kolumny_;
  core::Currency niePodlega_;
};

// "Wydruk" of the margin register's grid: nothing on an empty table; opens KONFIG, previews
// or prints as the settings say, closes KONFIG.
void drukujRejestrMarzy(const std::string& tytul);
