#pragma once
// TWydruk_ListyPlac: the payroll list on A4 portrait, one block of three lines a row with the
// 36 pay items in twelve columns, the column totals and the payout summary. The caller opens
// the rows, KONFIG and LPDAWCA and puts the title into `parametrOkna` and the row kind into
// `wartoscPrzekazana`; every run of the report reads them afresh and starts its totals at 0.
// The landscape twin (lL_dLisa) is the same printout with its own geometry.
#include <string>

#include "payroll/komorki_listy.h"
#include "platform/reports/report.h"

namespace db {
class DataSet;
}  // namespace db

class TWydruk_ListyPlac {
 public:
  TWydruk_ListyPlac(db::DataSet& wiersze, db::DataSet& bKonfig, db::DataSet& bDawca);
  virtual ~TWydruk_ListyPlac() = default;
  TWydruk_ListyPlac(const TWydruk_ListyPlac&) = delete;
  TWydruk_ListyPlac& operator=(const TWydruk_ListyPlac&) = delete;

  rep::Report QuickRep1;
  int rozmiarCzcionkiKwot = 8;
  SumyListy sumyListy;

 protected:
  TWydruk_ListyPlac(db::DataSet& wiersze, db::DataSet& bKonfig, db::DataSet& bDawca, bool pozioma);

 private:
  void zbuduj();
  void QuickRep1BeforePrint();
  void QRBand3AfterPrint();
  void SummaryBand1BeforePrint();
  std::string przelacznik(const std::string& rdzen, const char* koncowka = "M3") const;

  db::DataSet& konfig_;
  db::DataSet& dawca_;
  bool pozioma_;
  int rodzaj_ = 0;
  int numerBloku_ = 0;
};
