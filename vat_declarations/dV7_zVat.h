#pragma once
// TDeklaracja_Vat7_Zestawienie: the VAT-7 and VAT-7K declarations of one year (the rows of
// the restricted DEKVAT7, in the table's order), with the sums of the amount to pay, the tax
// due and the input tax.
#include <memory>
#include <string>

#include "platform/dbase/dataset.h"
#include "platform/reports/columns.h"
#include "platform/reports/report.h"

class TDeklaracja_Vat7_Zestawienie {
 public:
  TDeklaracja_Vat7_Zestawienie(db::DataSet& deklaracje, const std::string& firmaDruk,
                               const std::string& miastoDruk, const std::string& dataDruku);
  rep::Report QuickRep1;

 private:
  std::unique_ptr<rep::ColumnPrintout> kolumny_;
};
