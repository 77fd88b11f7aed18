#pragma once
// Sorting the working year's payroll table by the lists' creation month and number and, within
// a list, by surname (rows alike in both keep their order). The year's table is held
// exclusively from the first read until the sorted table, written beside it in one pass, has
// been renamed over it, so a failure or a kill leaves the old table or the new one, whole.
// The byte copy "LPMC" + year + ".DBA" is made first and kept, and the work tables
// NAZWISKO.DBF and LP_POMOC.DBF are made afresh, as the command always left them.
#include <string>

namespace db {
class Table;
}

enum class WynikSortowania {
  Posortowano,
  BrakTabeli,        // no table of the year, or its backup could not be made
  WUzyciu,           // another user has the table open: nothing done
  BladPomocniczych,  // the work tables or the reading failed: the year's table is as it was
  BladPrzywrocono    // writing the sorted table failed: the year's table is as it was
};

// The work itself over the tables of `folder` for year `rok`; `lista` is the payroll table
// component the windows show, closed for the rewrite and left closed. Shows only the messages
// of the backup copy.
WynikSortowania posortujListyPlac(db::Table& lista, const std::string& folder,
                                  const std::string& rok);

// The command: the question, the sort, its message. Always true.
bool sortujListyPlac();
