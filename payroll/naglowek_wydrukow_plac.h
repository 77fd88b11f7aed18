#pragma once
// The page header the payroll printouts share: " Użytkownik : " with the company name for
// printouts, the town and the print date at the right, the title centred on the second line
// and "Strona:" with the page number.
#include <string>

#include "platform/reports/report.h"

namespace db {
class DataSet;
}  // namespace db

// Adds the page header band (36 high) to a report of band width `szerokosc`; the title is
// centred over 1..`prawaTytulu`. The company name and town are read from `bKonfig` at every
// run.
void dodajNaglowekWydrukuPlac(rep::Report& raport, db::DataSet& bKonfig, double szerokosc,
                              double prawaTytulu);
// Sets the title and the print date (at the start of a run).
void ustawNaglowekWydrukuPlac(rep::Report& raport, const std::string& tytul,
                              const std::string& dataWydruku);
