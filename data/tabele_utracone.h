#pragma once
// Tables an opening finds missing although the company or the installation has used them
// (see also tabelaUtracona in moduly.h): the working month's document table judged by what
// else of the company speaks of that month, and the shared tables of the program folder that
// are made again with the user told.
#include <string>
#include <vector>

// True when month `miesiac` of year `rok` has been used in `folder` although its document
// table may be gone: its line of the year totals holds an amount, or an open item or an
// archived invoice is dated in it. The document table of such a month is lost when missing.
bool miesiacUzywany(const std::string& folder, const std::string& rok, int miesiac);

// Shared tables of the program folder that were missing in an installation in use and were
// made again (operator.dbf, konfDruk.dbf): remembered as they are made, and the messages that
// say so taken once.
void zapamietajOdtworzonaTabele(const std::string& plik);
std::vector<std::string> komunikatyOdtworzonychTabel();

// True when the file at `sciezka` is of 0 bytes, or its header counts more records than the
// file holds (a copy cut short): no table, whatever its name. False for a file that cannot be
// read or is too short to tell.
bool tabelaUcieta(const std::string& sciezka);
// Refuses a table of `folder` that tabelaUcieta finds cut short, by name with the engine's
// text of a damaged table (BladOtwarciaFirmy), as the engine refuses it when it is opened.
void sprawdzUcietaTabele(const std::string& folder, const std::string& plik);
