#pragma once
// The month's depreciation decrees (instalment and liquidation rows) grouped by the assets'
// location or classification group: collected into the work table SrTr_Pom.dBF in the company
// folder and printed by TWydrukSrodkiTrwale_AmortyzacjaMiesieczna with a sum per group and a
// grand total.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/period.h"
#include "platform/dbase/schema.h"
#include "platform/reports/columns.h"
#include "platform/reports/report.h"

namespace db {
class DataSet;
class Table;
}  // namespace db

// The 13 fields and two indexes of SrTr_Pom.dBF.
std::vector<db::FieldDef> polaDekretow();
std::vector<db::IndexDef> indeksyDekretow();

// Creates SrTr_Pom.dBF anew in `folder` through `pomoc` (left closed, pointed at it, with the
// index ISystemKST or ISystemKod). Throws db::Error.
void utworzTabeleDekretow(db::Table& pomoc, const std::string& folder, bool wgKst);

// Appends to the open work table one row per operation row of the month `miesiac` (MiesiacSro
// and RokSro as it is stored) with status "A" or "S", its asset (found in `ewidencja` by
// System_Sro) giving the name, location, classification group and initial value. Returns the
// rows written.
int zbierzDekrety(db::DataSet& amortyzacja, db::DataSet& ewidencja, core::Period miesiac,
                  db::Table& pomoc);

class TWydrukSrodkiTrwale_AmortyzacjaMiesieczna {
 public:
  TWydrukSrodkiTrwale_AmortyzacjaMiesieczna(db::DataSet& dekrety, bool wgKst,
                                            const std::string& firma, const std::string& miasto,
                                            const std::string& tytul, const std::string& dataDruku);
  rep::Report QuickRep2;

 private:
  std::unique_ptr<rep::ColumnPrintout> kolumny_;
  std::string ostatniKlucz_;
};

// "Zestawienie dekretów amortyzacyjnych za miesiąc MARZEC 2012".
std::string tytulDekretow(core::Period miesiac);

// The buttons' command (the operation table open): collects and prints the list.
void drukujDekretyAmortyzacyjne(int miesiac, bool wgKst);
