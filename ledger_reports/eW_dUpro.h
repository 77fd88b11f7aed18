#pragma once
// TWydrukUproszczonaEwidencja: the simplified record of revenue, costs and VAT of the working
// month on A4 landscape, one line per document of the month table, with page sums, carried and
// running totals, the month's totals, the earlier months' and those from the year's start.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "ledger_reports/podsumowania_ewidencji.h"
#include "platform/dbase/dataset.h"
#include "platform/reports/columns.h"
#include "platform/reports/report.h"

struct UstawieniaUproszczonej {
  std::string tytul, dataWydruku;
  std::array<std::string, 4> firma;  // NaDokKpKw1..4
  std::string znakZero = ".";
  // The totals of the year's earlier months, read at every run (a failure ends the run).
  std::function<KwotyUproszczone()> poprzednieMiesiace;
};

class TWydrukUproszczonaEwidencja {
 public:
  TWydrukUproszczonaEwidencja(db::DataSet& wiersze, const UstawieniaUproszczonej& u);
  rep::Report QuickRep1;
  std::unique_ptr<rep::ColumnPrintout> kit;

 private:
  UstawieniaUproszczonej u_;
  KwotyUproszczone poprzednie_;
};
