#pragma once
// TWydruk_ListyPlac_Landscape: the payroll list on A4 landscape, with the hours-times-rate
// column, the running block number and the wider amount columns (see lL_dList).
#include "payroll/lL_dList.h"

class TWydruk_ListyPlac_Landscape : public TWydruk_ListyPlac {
 public:
  TWydruk_ListyPlac_Landscape(db::DataSet& wiersze, db::DataSet& bKonfig, db::DataSet& bDawca)
      : TWydruk_ListyPlac(wiersze, bKonfig, bDawca, true) {}
};
