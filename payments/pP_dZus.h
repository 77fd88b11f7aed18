#pragma once
// TWydrukPrzelewu_Zus2Odcinki: the current transfer order printed onto the bank's two-slip
// form, for ZUS orders ("Z").
#include <string>

#include "platform/dbase/dataset.h"
#include "platform/reports/report.h"

class TWydrukPrzelewu_Zus2Odcinki {
 public:
  explicit TWydrukPrzelewu_Zus2Odcinki(db::DataSet& bPrzelewy);
  static inline const std::string kTytulOkna = "Przelew Na Druku ZUS ( format A4 - 2 odcinki ) ";
  rep::Report QuickRep1;
};
