#pragma once
// The ZUS contribution statements (codes 41 to 49, 135, 141, 142, 143) and the reduced
// health-contribution statement and file (71, 72) of the payroll command dispatcher: the
// payroll and contract rows of the command gathered into a work table of the company folder
// (NAZWISKO.DBF one row per row, LP_POMOC.DBF one row per unit, LP_NFZ.DBF with the person's
// particulars), a query over it, and the printout, the picture files, the spreadsheet dump or
// the .sko file.
#include <stdexcept>
#include <string>

#include "platform/core/user_error.h"

#include "platform/core/date.h"
#include "platform/core/period.h"

namespace db {
class Table;
}  // namespace db

// True for the codes of this unit.
bool poleceniePlacSkladek(int kod);

// What the user chose: unit code or list number (`klucz`), the payout range (44).
struct WyborSkladek {
  std::string klucz;
  core::Date od, do_;
};

// A payroll or contract table that failed while it was read: the statement is not made.
// what() names the table and the cause of its failure for the user.
class BladTabeliSkladek : public core::UserError {
 public:
  using core::UserError::UserError;
};

// Gathers the command's rows of the tables of `folder` into the open work table `pomoc`
// (one work row per row; per organisational unit for 142 and 143), the persons of the health
// statement from `biorcy` (LPBIORCA). Throws BladTabeliSkladek naming the table that failed.
void zbierzWierszeSkladek(int kod, const std::string& folder, core::Period okres,
                          const WyborSkladek& wybor, db::Table& pomoc, db::Table& biorcy);

// The command, from its question to the closing of every table.
void wykonajPolecenieSkladek(int kod);
