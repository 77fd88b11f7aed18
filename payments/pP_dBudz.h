#pragma once
// TWydrukPrzelewu_Podatki2Odcinki: the current transfer order printed onto the bank's two-slip
// form, for tax orders ("B").
#include <string>

#include "platform/dbase/dataset.h"
#include "platform/reports/report.h"

class TWydrukPrzelewu_Podatki2Odcinki {
 public:
  explicit TWydrukPrzelewu_Podatki2Odcinki(db::DataSet& bPrzelewy);
  static inline const std::string kTytulOkna =
      "Przelew Na Druku PODATKI ( format A4 - 2 odcinki ) ";
  rep::Report QuickRep1;
};
