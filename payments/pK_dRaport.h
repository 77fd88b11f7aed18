#pragma once
// TWydruk_RaportuKasowegoBankowego: the cash or bank report over the documents of a period in
// date order, receipts and payments in two columns, page sums carried from page to page, the
// balance before the period and at its end.
#include <memory>
#include <string>

#include "platform/core/currency.h"
#include "platform/dbase/dataset.h"
#include "platform/reports/columns.h"
#include "platform/reports/report.h"

struct NaglowekRaportu {
  std::string firma, miasto;  // KONFIG FIRMADRUK, MIASTODRUK
  std::string tytul;          // parametrOkna
  std::string dataDruku;      // dataPodpowiadana, "dd-MM-yyyy"
};

// The page header of the settlement printouts: " Użytkownik : " with the company and its town
// at the left, the print date and "Strona:" at the right, the title on a line of its own under
// them (so a long company name never runs into it).
rep::Band& naglowekWydrukuPlatnosci(rep::Report& r, const std::string& firma,
                                    const std::string& miasto, const std::string& tytul,
                                    const std::string& dataDruku);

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
