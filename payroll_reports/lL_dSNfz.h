#pragma once
// TWydrukSkladekNfzListaPlac: the statement of reduced health contributions for the payer's
// health-fund branch: the payer's particulars on the first page, one two-line row per person
// (identity, address, municipality, the contribution computed and collected), the totals in
// the currency format and, in every page footer, the totals reached so far. The caller opens
// the rows, LPDAWCA and KONFIG and puts the title into `parametrOkna`.
#include <string>

#include "platform/core/currency.h"
#include "platform/reports/report.h"

namespace db {
class DataSet;
}  // namespace db

class TWydrukSkladekNfzListaPlac {
 public:
  TWydrukSkladekNfzListaPlac(db::DataSet& wiersze, db::DataSet& bKonfig, db::DataSet& bDawca);
  TWydrukSkladekNfzListaPlac(const TWydrukSkladekNfzListaPlac&) = delete;
  TWydrukSkladekNfzListaPlac& operator=(const TWydrukSkladekNfzListaPlac&) = delete;

  rep::Report QuickRep1;
  core::Currency sumaObliczona, sumaPobrana;

 private:
  std::string dawca(const char* pole) const;
  db::DataSet& dawca_;
  int numer_ = 0;
};
