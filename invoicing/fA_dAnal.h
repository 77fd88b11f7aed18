#pragma once
// TArchiwumFaktur_WydrukAnalizy: the sales of goods over a period from FAK_ANAL.dBF, A4
// portrait. Tag 1: the lines of one item, invoice by invoice, with the quantity and net totals;
// Tag 2: one row per item (name over its continuation) with the net total only.
#include <memory>
#include <string>

#include "platform/reports/columns.h"

class TArchiwumFaktur_WydrukAnalizy {
 public:
  struct Ustawienia {
    std::string tytul;  // parametrOkna
    std::string firmaDruk, miastoDruk, dataWydruku;
    bool wysokosc1152 = false;  // wydrukCP "C"
  };
  TArchiwumFaktur_WydrukAnalizy(db::DataSet& analiza, int tag, const Ustawienia& ustawienia);
  rep::Report QuickRep1;
  int Tag = 1;
  rep::Document przygotuj() { return QuickRep1.prepare(); }

 private:
  std::unique_ptr<rep::ColumnPrintout> kolumny_;
};
