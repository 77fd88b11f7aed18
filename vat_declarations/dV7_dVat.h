#pragma once
// TDeklaracja_Vat7_WydrukPoltax: the current declaration drawn as the whole official form
// VAT-7 (16), or VAT-7K (10) for a quarterly one, on two blank A4 pages.
#include "platform/dbase/dataset.h"
#include "platform/reports/report.h"

class TDeklaracja_Vat7_WydrukPoltax {
 public:
  explicit TDeklaracja_Vat7_WydrukPoltax(db::DataSet& dekVat7);
  rep::Report QuickRep1;
};
