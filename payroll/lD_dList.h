#pragma once
// TWydruk_Dodatkowej_ListyPlac: the additional, special and lump-sum payroll lists on A4
// portrait, one two-line row per person and list (or per list number, per unit for the
// summaries), the columns of those lists switched by the payer's settings, the totals and
// the payout summary. The caller opens the rows, KONFIG and LPDAWCA and puts the title into
// `parametrOkna` and the row kind into `wartoscPrzekazana` (0 list numbers, 1 units, any
// other value persons).
#include <map>
#include <string>

#include "platform/core/currency.h"
#include "platform/reports/report.h"

namespace db {
class DataSet;
}  // namespace db

class TWydruk_Dodatkowej_ListyPlac {
 public:
  TWydruk_Dodatkowej_ListyPlac(db::DataSet& wiersze, db::DataSet& bKonfig, db::DataSet& bDawca);
  TWydruk_Dodatkowej_ListyPlac(const TWydruk_Dodatkowej_ListyPlac&) = delete;
  TWydruk_Dodatkowej_ListyPlac& operator=(const TWydruk_Dodatkowej_ListyPlac&) = delete;

  rep::Report QuickRep1;
  int rozmiarCzcionkiKwot = 8;
  // By amount field ("DODAT001M9"), and "NARZUT" for the employer's charges.
  std::map<std::string, core::Currency> sumyListy;

 private:
  void QuickRep1BeforePrint();
  void QRBand3AfterPrint();
  void SummaryBand1BeforePrint();
  std::string dawca(const std::string& pole) const;

  db::DataSet& konfig_;
  db::DataSet& dawca_;
  int rodzaj_ = 3;
  int numer_ = 0;
};
