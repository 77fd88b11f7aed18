#pragma once
// TAmortyzacjaSrodkowTrwalych_Wydruk ("Amortyzacja dla pojedynczego Środka Trwałego"): the
// card of one asset, A4 portrait: the company's header lines and the asset's description,
// then one line per operation row of the asset.
#include <memory>
#include <string>
#include <vector>

#include "platform/reports/columns.h"
#include "platform/reports/report.h"

namespace db {
class DataSet;
}

class TAmortyzacjaSrodkowTrwalych_Wydruk {
 public:
  // Over the asset's rows `operacje`; `naglowek` the company's four header lines, `srodek`
  // the register row of the asset.
  TAmortyzacjaSrodkowTrwalych_Wydruk(db::DataSet& operacje, db::DataSet& srodek,
                                     const std::vector<std::string>& naglowek);
  rep::Report QuickRep2;

 private:
  std::unique_ptr<rep::ColumnPrintout> kolumny_;
};

// "Wydruk kartoteki środka trwałego": opens KONFIG, prints the current asset's card when it
// has rows (preview or printer as the user's settings say) and closes KONFIG again.
void drukujKartotekeSrodka();
