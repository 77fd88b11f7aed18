#pragma once
// Routines of the income-tax scale card file (PODDOCH.DBF, one row per tax year): the year
// suggested for a new row, the year box's range, and the copy of the last year into the next.
#include <string>

#include "platform/core/period.h"
#include "platform/dbase/table.h"

// The year of a new row: the year after the open month's, or its own year in January ("" with
// no open month).
std::string rokNowegoWierszaSkali(core::Period okresKonfiguracji);
// Whether the year box may be left: four characters from "2000" to "2030".
bool rokSkaliPoprawny(const std::string& rok);
// From 2009 on the scale has two brackets: the second threshold and third rate are not used.
bool skalaDwuprogowa(const std::string& rok);

// The year of the last row ("" for an empty table); the table is left on that row.
std::string ostatniRokSkali(db::Table& bDochodowy);

enum class WynikPowtorzenia { Dopisany, RokIstnieje, BrakRoku };
struct PowtorzenieRoku {
  WynikPowtorzenia wynik;
  std::string rok;  // the year appended, or the year that was refused
};
// Appends the year after the last row's with all its values (the amounts through the money
// type, four decimals) and posts it. A year that is already in the table, anywhere, is not
// appended a second time (the year look-up of the tax routines would be ambiguous); neither
// is a year after a last row that holds no four-digit year.
PowtorzenieRoku powtorzOstatniRok(db::Table& bDochodowy);
// The message for a refused copy.
std::string komunikatPowtorzenia(const PowtorzenieRoku& p);
// The question before the copy of `rok` into the next year: the copy carries that year's
// thresholds, amounts and limits, which the user must check against the new year's law.
std::string pytaniePowtorzeniaRoku(const std::string& rok);
