#pragma once
// The printouts of the payroll rows gathered into the work table: TWydruk_ListyPlac (a payroll
// list of the rows, component captions and switches from the payer), TWydruk_Dodatkowej_ListyPlac
// (the same for additional, special and lump-sum lists) and TWydruk_ListyPlac_Kryterium (names
// and the amount of one pay component, with the total); and their output on the printer or as
// picture files of every page.
#include <memory>
#include <string>

#include "platform/reports/columns.h"
#include "platform/reports/report.h"

class QWidget;

namespace db {
class DataSet;
}  // namespace db

class TWydruk_ListyPlac {
 public:
  // `wiersze` the rows to print, `bKonfig` and `bDawca` open; `tytul` the printout's title.
  TWydruk_ListyPlac(db::DataSet& wiersze, db::DataSet& bKonfig, db::DataSet& bDawca,
                    const std::string& tytul, const std::string& dataWydruku);
  virtual ~TWydruk_ListyPlac() = default;
  rep::Report QuickRep1;

 protected:
  TWydruk_ListyPlac(db::DataSet& wiersze, db::DataSet& bKonfig, db::DataSet& bDawca,
                    const std::string& tytul, const std::string& dataWydruku, bool dodatkowa);

 private:
  std::unique_ptr<rep::ColumnPrintout> kolumny_;
};

class TWydruk_Dodatkowej_ListyPlac : public TWydruk_ListyPlac {
 public:
  TWydruk_Dodatkowej_ListyPlac(db::DataSet& wiersze, db::DataSet& bKonfig, db::DataSet& bDawca,
                               const std::string& tytul, const std::string& dataWydruku);
};

class TWydruk_ListyPlac_Kryterium {
 public:
  // `pole` the amount field of the criterion; the total restarts with every run.
  TWydruk_ListyPlac_Kryterium(db::DataSet& wiersze, db::DataSet& bKonfig,
                              const std::string& tytul, const std::string& pole,
                              const std::string& dataWydruku);
  rep::Report QuickRep1;

 private:
  std::unique_ptr<rep::ColumnPrintout> kolumny_;
};

// The picture file of one page: the export folder + `przedrostek` + the page number + "_" +
// the date "dd-MM-yyyy" (without the extension).
std::string nazwaStronyWydruku(const std::string& path4, const std::string& przedrostek,
                               int strona, const std::string& data);

// Prints the report as the user's settings say (the printer chosen in a preview is kept), or,
// with `plikGraficzny`, saves every page under nazwaStronyWydruku in the user's picture format
// and shows `komunikat` + the last page's file name (without the extension) between double
// quotes. A failure of the report shows `blad`. Returns the last picture file written.
std::string drukujLubZapiszStrony(rep::Report& raport, bool plikGraficzny,
                                  const std::string& path4, const std::string& przedrostek,
                                  const std::string& komunikat, const std::string& blad,
                                  QWidget* rodzic = nullptr);
