#pragma once
// TWydrukUmowy_ZestawienieZleceniaDzielo: the summary printout of contracts and bills, one line
// a row with the bill's amounts and room for the contractor's signature, and the totals with
// the payout in words. Printed from the contract browse and for one contractor's bills paid in
// the year; the rows may come in the contracts layout or the payroll-row layout (which lacks
// the bill date and the contract number: those cells stay blank).
#include <memory>
#include <string>

#include "platform/core/currency.h"
#include "platform/reports/columns.h"
#include "platform/reports/report.h"

namespace db {
class DataSet;
}  // namespace db

// The page header of the contract listings: the user (KONFIG `FIRMADRUK`), town and print date,
// the title across the page, the page number; `szerokosc` is the printable width.
void naglowekZestawieniaUmow(rep::Report& r, db::DataSet& bKonfig, const std::string& tytul,
                             const std::string& dataWydruku, double szerokosc);

class TWydrukUmowy_ZestawienieZleceniaDzielo {
 public:
  // `wiersze` the rows to print; `bKonfig` and `bDawca` open; `tytul` the printout's title;
  // `znakKwotyZero` what a switched-on amount of zero prints.
  TWydrukUmowy_ZestawienieZleceniaDzielo(db::DataSet& wiersze, db::DataSet& bKonfig,
                                         db::DataSet& bDawca, const std::string& tytul,
                                         const std::string& dataWydruku,
                                         const std::string& znakKwotyZero);
  rep::Report QuickRep1;

  // The running sums of a run, set to zero when the report starts.
  struct Sumy {
    core::Currency brutto, emerytalne, rentowe, chorobowe, podstawaZdrowotnej, zdrowotne, podatek,
        wyplata, pracodawca, potracenia, lista011;
  };
  const Sumy& sumy() const { return sumy_; }

 private:
  std::unique_ptr<rep::ColumnPrintout> kolumny_;
  Sumy sumy_;
};
