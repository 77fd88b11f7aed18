#pragma once
// The gathering behind the pay information by year, the yearly pay cards and the pay analyses:
// which rows of the previous and the working year's payroll and contract tables count, and how
// they are summed into the work table (one row per payout month, per bill or per key of an
// analysis) through the program's row-summing routines.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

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
  MiesiacWyplaty  // added into the work row of its payout month, else a new one; the month
                  // keeps the first tax payment date one of its rows carries
};

// The rows of the year before `rok` and of `rok` paid in `rok`, from the tables "LpMc"
// (`lista`) or "UmMc" + year + ".dbf" of `folder` (a missing file is passed over), read once
// and kept open, found by person: the cards of every person do not read the years again for
// each of them.
class WyplatyRoku {
 public:
  WyplatyRoku(const std::string& folder, bool lista, const std::string& rok);
  ~WyplatyRoku();
  WyplatyRoku(const WyplatyRoku&) = delete;
  WyplatyRoku& operator=(const WyplatyRoku&) = delete;
  // Sums the person's rows, in the tables' order, into the open work table `pomoc`.
  void zbierz(long long nrPracownika, SumowanieKartoteki sposob, db::Table& pomoc);

 private:
  bool lista_;
  std::vector<std::unique_ptr<db::Table>> tabele_;
  std::unordered_map<long long, std::vector<std::pair<db::Table*, long long>>> wiersze_;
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
  const char* klucz = "";        // field of the grouping
  const char* pomoc = "";        // work table file
  const char* indeks = "";       // its index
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
