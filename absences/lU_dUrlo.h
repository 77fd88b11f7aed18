#pragma once
// The printouts of one person's leave file: TWydruk_UrlopowaKartoteka (the year's entries
// with the leave carried over and still to use), TWydruk_UrlopowaKarta (the leave card of one
// leave taken) and TWydruk_UrlopowyWniosek (the leave request of one leave taken).
#include <memory>
#include <string>

#include "platform/core/currency.h"
#include "platform/dbase/dataset.h"
#include "platform/reports/columns.h"
#include "platform/reports/report.h"

// The values the page heads print that do not come from the rows.
struct NaglowekWydrukuUrlopow {
  std::string firma, miasto;  // KONFIG `FIRMADRUK`, `MIASTODRUK`
  std::string dataDruku;      // `dataPodpowiadana`
  std::string tytul;          // `parametrOkna`
};
NaglowekWydrukuUrlopow naglowekWydrukuUrlopow(db::DataSet& konfig, const std::string& tytul);

class TWydruk_UrlopowaKartoteka {
 public:
  // Over the selected entries `wpisy` of the person on which `biorca` stands; the code names
  // from `urlopKod`; the carried-over and to-use days and hours as the grid summed them.
  TWydruk_UrlopowaKartoteka(db::DataSet& wpisy, db::DataSet& biorca, db::DataSet& urlopKod,
                            const NaglowekWydrukuUrlopow& naglowek, core::Currency dniZalegle,
                            core::Currency godzinZalegle, core::Currency dniDoWykorzystania,
                            core::Currency godzinDoWykorzystania);
  rep::Report QuickRep1;

 private:
  std::unique_ptr<rep::ColumnPrintout> kolumny_;
};

// "korzysta z : " / "Proszę o udzielnie : " + the leave text, and the days and hours text.
std::string tekstOkresuUrlopu(const std::string& nazwaKodu, core::Date od, core::Date doDnia);
std::string tekstWymiaruUrlopu(core::Currency dni, core::Currency godziny);

class TWydruk_UrlopowaKarta {
 public:
  // The current entry of `wpis`; the stamp lines and the town from `konfig`.
  TWydruk_UrlopowaKarta(db::DataSet& wpis, db::DataSet& konfig, const std::string& nazwaKodu,
                        const std::string& dataDruku);
  rep::Report QuickRep1;
};

class TWydruk_UrlopowyWniosek {
 public:
  // The current entry of `wpis`; the person's position `stanowisko`; the town from `konfig`.
  TWydruk_UrlopowyWniosek(db::DataSet& wpis, db::DataSet& konfig, const std::string& nazwaKodu,
                          const std::string& stanowisko);
  rep::Report QuickRep1;
};
