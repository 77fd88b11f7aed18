#pragma once
// TWydrukPrzelewu_Kontrahenci2Odcinki: the current transfer order printed onto the bank's two-slip
// form, for counterparty orders ("P", "K").
#include <string>

#include "platform/dbase/dataset.h"
#include "platform/reports/report.h"

class TWydrukPrzelewu_Kontrahenci2Odcinki {
 public:
  explicit TWydrukPrzelewu_Kontrahenci2Odcinki(db::DataSet& bPrzelewy);
  static inline const std::string kTytulOkna = "Przelew Na Druku ( format A4 - 2 odcinki )";
  rep::Report QuickRep1;
};
