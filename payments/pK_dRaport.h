#pragma once
// TWydruk_RaportuKasowegoBankowego: the cash or bank report over the documents of a period in
// date order, receipts and payments in two columns, page sums carried from page to page, the
// balance before the period and at its end.
#include <memory>
#include <string>

#include "kits/naglowek_wydruku.h"
#include "platform/core/currency.h"
#include "platform/dbase/dataset.h"
#include "platform/reports/columns.h"
#include "platform/reports/report.h"

struct NaglowekRaportu {
  std::string firma, miasto;  // KONFIG FIRMADRUK, MIASTODRUK
  std::string tytul;          // parametrOkna
  std::string dataDruku;      // dataPodpowiadana, "dd-MM-yyyy"
};

class TWydruk_RaportuKasowegoBankowego {
 public:
  // `dokumenty` stays open while the report runs; `stanPoprzedni` is wartoscPrzekazana.
  TWydruk_RaportuKasowegoBankowego(db::DataSet& dokumenty, const NaglowekRaportu& naglowek,
                                   core::Currency stanPoprzedni);
  rep::Report QuickRep1;

  // The totals while (and after) the report runs.
  core::Currency obrotyPrzychod() const;
  core::Currency obrotyRozchod() const;
  core::Currency stanObecny() const { return stanPoprzedni_ + obrotyPrzychod() - obrotyRozchod(); }

 private:
  std::unique_ptr<rep::ColumnPrintout> kolumny_;
  core::Currency stanPoprzedni_;
};
