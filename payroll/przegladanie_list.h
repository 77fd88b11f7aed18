#pragma once
// The working month's payroll rows by criterion: which rows a criterion code takes, the
// caption it gives, and the copy of those rows into the work table NAZWISKO.DBF.
#include <string>

#include "platform/core/period.h"

namespace db {
class DataSet;
class Table;
}  // namespace db

struct KryteriumListy {
  std::string typ;          // kind of list the rows belong to
  std::string pole;         // the amount that must not be 0 ("" none)
  bool jednaLista = false;  // one list, by the number chosen
};

// The criterion of a menu code (2-7 the extra lists, 11-12 cash or bank, 21-47 a component);
// an unknown code takes no rows (an empty kind).
KryteriumListy kryteriumListy(int kod);

// The form's caption for the code; C the month caption, N the list number, `skladnik` the
// component's two caption lines.
std::string tytulPrzegladania(int kod, const std::string& C, const std::string& N,
                              const std::string& skladnik);

// Appends to the open work table every row of the open payroll table of the working month
// `okres` that meets the criterion, fields matched by name. Gives the number of rows.
int wybierzWierszeWgKryterium(db::DataSet& lista, db::Table& nazwiska, int kod, core::Period okres,
                              const std::string& numer);
