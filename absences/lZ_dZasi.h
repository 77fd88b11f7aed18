#pragma once
// The printouts of the sickness file: the person's benefit card (ZUS Z-17) with a line per
// entry, the information on the components of the base of one entry, and the statement of
// all persons' entries by kind with its totals.
#include <memory>
#include <string>

#include "platform/dbase/dataset.h"
#include "platform/reports/columns.h"
#include "platform/reports/report.h"

// What the page header of the three printouts shows.
struct NaglowekWydrukuZasilkow {
  std::string firmaDruk, miastoDruk;  // KONFIG `FIRMADRUK`, `MIASTODRUK`
  std::string dataDruku;              // `dataPodpowiadana`
  std::string tytul;                  // `parametrOkna`
};

class TWydrukKartyZasilkowej {
 public:
  // The entries of `wpisy` (one person's, already selected), the person's lines from `osoba`.
  TWydrukKartyZasilkowej(db::DataSet& wpisy, db::DataSet& osoba,
                         const NaglowekWydrukuZasilkow& naglowek);
  rep::Report QuickRep1;

 private:
  std::unique_ptr<rep::ColumnPrintout> kolumny_;
};

class TWydrukKartyZasilkowejInformacja {
 public:
  // One page for the entry `wpis` stands on.
  TWydrukKartyZasilkowejInformacja(db::DataSet& wpis, db::DataSet& osoba,
                                   const NaglowekWydrukuZasilkow& naglowek);
  rep::Report QuickRep1;
};

class TWydrukKartyZasilkowejZestawienie {
 public:
  // The statement over the query's entries, a person line over each entry's line.
  TWydrukKartyZasilkowejZestawienie(db::DataSet& wpisy, const NaglowekWydrukuZasilkow& naglowek);
  rep::Report QuickRep1;

 private:
  std::unique_ptr<rep::ColumnPrintout> kolumny_;
};
