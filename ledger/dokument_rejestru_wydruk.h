#pragma once
// What the margin and PCC register printouts share: the landscape page with the company's
// frame, a column header's second line over cells without one, the carried page sums.
#include <cstddef>
#include <string>

#include "platform/dbase/dataset.h"
#include "platform/reports/columns.h"

// A4 landscape with `nazwa` as the report's name over `dokumenty`, and the page frame: the
// company's two lines (KONFIG NADOKKPKW1 + 2, NADOKKPKW3 + 4), `tytul`, the date, no page count.
void ustawStroneRejestru(rep::Report& r, const std::string& nazwa, db::DataSet& dokumenty,
                         db::DataSet& konfig, const std::string& tytul,
                         const std::string& dataWydruku);

// Column `kolumna`'s second header line prints, while its cells show no second line.
void tylkoNaglowekDrugiejLinii(rep::ColumnPrintout& kolumny, std::size_t kolumna);

// The sums of the page, carried from the pages before and running: "Suma ", "Przeniesienie ",
// "Razem ".
void dodajSumyStronRejestru(rep::ColumnPrintout& kolumny);
