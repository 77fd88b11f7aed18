#pragma once
// TWydrukSkladekZus and TWydrukSkladekZus_Landscape: the month's ZUS contributions of the
// employee and the payer, one row per payroll row or bill (by surname) or per organisational
// unit, with the column totals and the totals for ledger accounts 51, 52 and 53. The landscape
// twin adds gross pay and sickness pay and recomputes the account totals from their parts; the
// portrait form sums the stored `UbezpZus51` / `UbezpZus53`. The caller opens the rows and
// KONFIG and puts the title into `parametrOkna` and the row kind into `wartoscPrzekazana`
// (2 units, anything else persons).
#include <map>
#include <string>

#include "platform/core/currency.h"
#include "platform/reports/report.h"

namespace db {
class DataSet;
}  // namespace db

class TWydrukSkladekZus {
 public:
  TWydrukSkladekZus(db::DataSet& wiersze, db::DataSet& bKonfig, bool pozioma = false);
  virtual ~TWydrukSkladekZus() = default;
  TWydrukSkladekZus(const TWydrukSkladekZus&) = delete;
  TWydrukSkladekZus& operator=(const TWydrukSkladekZus&) = delete;

  rep::Report QuickRep1;
  // By amount field, upper case.
  std::map<std::string, core::Currency> sumySkladek;

 private:
  void QuickRep1BeforePrint();
  void QRBand3AfterPrint();
  void SummaryBand1BeforePrint();

  bool pozioma_;
  int numer_ = 0;
};

class TWydrukSkladekZus_Landscape : public TWydrukSkladekZus {
 public:
  TWydrukSkladekZus_Landscape(db::DataSet& wiersze, db::DataSet& bKonfig)
      : TWydrukSkladekZus(wiersze, bKonfig, true) {}
};
