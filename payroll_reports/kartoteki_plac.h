#pragma once
// The gathering behind the pay information by year, the yearly pay cards and the pay analyses:
// which rows of the previous and the working year's payroll and contract tables count, and how
// they are summed into the work table (one row per payout month, per bill or per key of an
// analysis) through the program's row-summing routines.
#include <functional>
#include <string>

#include "platform/core/date.h"

namespace db {
class DataSet;
class Table;
}  // namespace db

// Paid in the working year: a row of the person whose payout year `LpRkWypla` is `rok`;
// payroll rows of lump-sum lists ("LR") never count. Every command of this family uses it.
bool wyplaconyWRoku(db::DataSet& wiersz, long long nrPracownika, const std::string& rok,
                    bool lista);

// How a taken row enters the work table.
enum class SumowanieKartoteki {
  Wiersz,         // a work row of its own ("NOWY")
  MiesiacWyplaty  // added into the work row of its payout month, else a new one
};

// Reads the table "LpMc" (`lista`) or "UmMc" + year + ".dbf" of `folder` for the year before
// `rok` and then for `rok` (a missing file is passed over) and sums every row of the person
// paid in `rok` into the open work table `pomoc`. Failures are thrown.
void zbierzWyplatyOsoby(const std::string& folder, bool lista, const std::string& rok,
                        long long nrPracownika, SumowanieKartoteki sposob, db::Table& pomoc);

// The grouping of an analysis command (61..68); payroll for the odd codes.
struct Analiza {
  int kod = 0;
  bool lista = true;
  const char* klucz = "";       // field of the grouping
  const char* pomoc = "";       // work table file
  const char* indeks = "";      // its index
  const char* zakonczenie = "";  // the title's ending
};
// nullptr for a code that is not an analysis.
const Analiza* analizaPolecenia(int kod);

// Sums one year table's rows paid within [od, do_] (payroll rows of lump-sum lists never) into
// the open work table, one row per key compared without regard to letter case. Failures are
// thrown.
void sumujAnalize(const Analiza& a, db::DataSet& rokTabela, db::Table& pomoc, core::Date od,
                  core::Date do_);
// For the unit and position analyses: each work row's key copied into its `Nazwisko`, so that
// the ordering by surname orders by code.
void kluczDoNazwiska(const Analiza& a, db::Table& pomoc);
