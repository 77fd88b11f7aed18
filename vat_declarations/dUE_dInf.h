#pragma once
// The VAT-UE printouts on blank A4 paper: the statement VAT-UE (3) and the correction VAT-UEK (3)
// drawn whole on two pages, the attachments VAT-UE/A, /B, /C with the positions from 13 on, and
// the list of the period summary.
#include <memory>
#include <string>
#include <vector>

#include "platform/dbase/dataset.h"
#include "platform/reports/columns.h"
#include "platform/reports/report.h"
#include "vat_declarations/zestawienie_vatue.h"

// The statement form: positions 01..12 of each group.
class TInformacjaUniaEuropejska_WydrukPoltax {
 public:
  explicit TInformacjaUniaEuropejska_WydrukPoltax(db::DataSet& dekVatUE);
  rep::Report QuickRep1;
};

// The correction form: the pairs 01/02 .. 11/12 of each group.
class TInformacjaUniaEuropejska_WydrukKorektaPoltax {
 public:
  explicit TInformacjaUniaEuropejska_WydrukKorektaPoltax(db::DataSet& dekVatUE);
  rep::Report QuickRep1;
};

// An attachment: the positions from 13 on of the group ('D' A, 'N' B, 'U' C).
class ZalacznikVatUEPoltax {
 public:
  ZalacznikVatUEPoltax(db::DataSet& dekVatUE, char grupa);
  rep::Report QuickRep1;
};
class TInformacjaUniaEuropejska_WydrukAPoltax : public ZalacznikVatUEPoltax {
 public:
  explicit TInformacjaUniaEuropejska_WydrukAPoltax(db::DataSet& d) : ZalacznikVatUEPoltax(d, 'D') {}
};
class TInformacjaUniaEuropejska_WydrukBPoltax : public ZalacznikVatUEPoltax {
 public:
  explicit TInformacjaUniaEuropejska_WydrukBPoltax(db::DataSet& d) : ZalacznikVatUEPoltax(d, 'N') {}
};
class TInformacjaUniaEuropejska_WydrukCPoltax : public ZalacznikVatUEPoltax {
 public:
  explicit TInformacjaUniaEuropejska_WydrukCPoltax(db::DataSet& d) : ZalacznikVatUEPoltax(d, 'U') {}
};

// The list of the work table (open, in the order of its index) with the supply and acquisition
// sums; `rokRoboczy` goes into the title.
class TInformacjaUniaEuropejska_Zestawienie {
 public:
  TInformacjaUniaEuropejska_Zestawienie(db::DataSet& zestawienie, const std::string& firmaDruk,
                                        const std::string& miastoDruk, const std::string& dataDruku,
                                        const std::string& rokRoboczy);
  rep::Report QuickRep1;

 private:
  std::unique_ptr<rep::ColumnPrintout> kolumny_;
};
