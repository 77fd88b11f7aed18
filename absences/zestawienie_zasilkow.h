#pragma once
// The statement of all persons' sickness entries by kind: its title, the query selecting the
// entries of the kind in the chosen order, and the spreadsheet file of kinds 2, 3 and 4.
#include <map>
#include <ostream>
#include <string>

#include "platform/core/date.h"
#include "platform/core/period.h"

namespace db {
class DataSet;
class Query;
}  // namespace db

// Kinds: -2 the working month's payroll, -1 / 2 every entry starting within the range,
// 0 / 3 employer's sick pay (code "0"), 1 / 4 the other benefits.
bool zestawienieZasilkowDoArkusza(int rodzaj);
std::string tytulZestawieniaZasilkow(int rodzaj, core::Date od, core::Date doDnia,
                                     core::Period okres);
// Sets up (prepares) the query over the sickness file `plik`: the date kinds take the range's
// first and last day as parameters, kind -2 the payroll month `okres`; `wgDaty` orders by the first
// day then the sort key, otherwise by the sort key then the first day.
void przygotujZapytanieZasilkow(db::Query& q, const std::string& plik, int rodzaj, core::Date od,
                                core::Date doDnia, core::Period okres, bool wgDaty);
// Writes the cells of the spreadsheet of the query's entries (from its first row), between the
// file's header and end records; `dzialy` gives the
// person's organisational unit by number (a person not found: empty).
void zapiszArkuszZasilkow(std::ostream& plik, db::DataSet& wpisy,
                          const std::map<long long, std::string>& dzialy, const std::string& tytul,
                          core::Date dzis);
