#pragma once
// TDeklaracja_Vat7_NadrukNaDruku: the current VAT-7 / VAT-7K declaration printed onto the two
// pages of the tax office's paper form: only the data, each item at its fixed place shifted
// by the page's margins of the print settings (V71 page 1, V72 page 2).
#include "platform/dbase/dataset.h"
#include "platform/reports/report.h"

class TDeklaracja_Vat7_NadrukNaDruku {
 public:
  // `dekVat7` stands on the declaration; `konfDruk` is the open print-settings record.
  TDeklaracja_Vat7_NadrukNaDruku(db::DataSet& dekVat7, db::DataSet& konfDruk);
  rep::Report QuickRep1;
};
