#pragma once
// The short list of the rows gathered by criterion, TWydruk_ListyPlac_Kryterium (names and the
// amount of one pay component, with the total), and the output of the payroll printouts on the
// printer or as picture files of every page.
#include <functional>
#include <memory>
#include <string>

#include "platform/reports/columns.h"
#include "platform/reports/report.h"

class QWidget;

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

// The picture file of one page: the export folder + `przedrostek` + the page number + "_" +
// the date "dd-MM-yyyy" (without the extension).
std::string nazwaStronyWydruku(const std::string& path4, const std::string& przedrostek, int strona,
                               const std::string& data);

// Saves every prepared page p (1..n) as picture file nazwa(p, today "dd-MM-yyyy") + the
// extension of the user's picture format. Only after the last page is written does it show
// `komunikat` + the last name (without the extension) between double quotes on a new line;
// a failed write shows `blad` instead and keeps the pages written before it. Gives the last
// file written, "" when there was no page or a write failed.
std::string zapiszStronyWydruku(
    rep::Report& raport,
    const std::function<std::string(int strona, const std::string& data)>& nazwa,
    const std::string& komunikat, const std::string& blad);

// Prints the report as the user's settings say (the printer chosen in a preview is kept), or,
// with `plikGraficzny`, saves every page under nazwaStronyWydruku in the user's picture format
// and shows `komunikat` + the last page's file name (without the extension) between double
// quotes. A failure of the report shows `blad`. Returns the last picture file written.
std::string drukujLubZapiszStrony(rep::Report& raport, bool plikGraficzny, const std::string& path4,
                                  const std::string& przedrostek, const std::string& komunikat,
                                  const std::string& blad, QWidget* rodzic = nullptr);
