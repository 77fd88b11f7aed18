#pragma once
// Sorting the working year's payroll table by the lists' creation month and number and, within
// a list, by surname: through NAZWISKO.DBF (surname order) and LP_POMOC.DBF (`LpNrIndeks`
// order) and back into the year's table, which is held exclusively from the first read to the
// last row written, with the byte copy "LPMC" + year + ".DBA" to put back when the refill fails.
#include <string>

enum class WynikSortowania {
  Posortowano,
  BrakTabeli,         // no table of the year, or its backup could not be made
  WUzyciu,            // another user has the table open: nothing done
  BladPomocniczych,   // the work tables failed: the year's table is as it was
  BladPrzywrocono,    // the refill failed, the backup was copied back
  BladNiePrzywrocono  // the refill failed and so did copying the backup back
};

// The work itself over the tables of `folder` for year `rok`; shows only the messages of the
// backup copy.
WynikSortowania posortujListyPlac(const std::string& folder, const std::string& rok);

// The command: the question, the sort, its message. Always true.
bool sortujListyPlac();
