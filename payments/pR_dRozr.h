#pragma once
// TRozrachunkiKontrahenci_Wydruk: the list of open items as the browser shows them (its filter
// and order), with the remaining amount of each and the running total in every page footer.
#include <memory>
#include <string>

#include "platform/dbase/dataset.h"
#include "platform/reports/columns.h"
#include "platform/reports/report.h"

struct NaglowekWykazu {
  std::string firma, miasto;  // KONFIG FIRMADRUK, MIASTODRUK
  std::string dataDruku;      // dataPodpowiadana, "dd-MM-yyyy"
  std::string znakZero;       // znakKwotyZero: a zero amount of a line
};

class TRozrachunkiKontrahenci_Wydruk {
 public:
  // With `numerZKsiegi` the own number (the ledger number) prints under each document number.
  TRozrachunkiKontrahenci_Wydruk(db::DataSet& rozrachunki, const NaglowekWykazu& naglowek,
                                 bool numerZKsiegi);
  rep::Report QuickRep1;

 private:
  std::unique_ptr<rep::ColumnPrintout> kolumny_;
};
