#pragma once
// The spreadsheet dumps of the shell: the documents of the ledger and VAT registers, the
// leave used in the year, the time cards of the month and the time-card totals of the year.
// Each writes its .xls file into the export folder and returns the file's full name; a file
// that cannot be created or written to the end throws core::FileError (what was written stays,
// the caller reports the failure, never success).
#include <functional>
#include <string>

#include "platform/core/date.h"
#include "platform/core/period.h"
#include "platform/dbase/table.h"

struct ZrzutArkusza {
  std::string folder;         // the export folder (Path4 of KONFIG, trimmed)
  core::Period okresRoboczy;  // the working month
  core::DateTime chwila;      // names the file and dates the sheet
  // Called with the number of records to walk, then after each record.
  std::function<void(int)> ustawMaksimum = [](int) {};
  std::function<void()> krok = [] {};
};

// Every record of `dokumenty` (the month-table layout) from the first on. `rodzaj`
// "ZESTAWIENIE" is a selection of the browse form; any other text (the month table's file
// name) the whole working month; its first seven characters name the file. `bKonfig` is open.
std::string ZrzutExcelPodatkowaKsiega(db::DataSet& dokumenty, const std::string& rodzaj,
                                      db::DataSet& bKonfig, const ZrzutArkusza& zrzut);

// The annual leave of every person on payroll lists (`bBiorca` already filtered), from the
// leave file `bUrlopy`; both open.
std::string zrzutWykorzystaniaUrlopow(db::DataSet& bBiorca, db::DataSet& bUrlopy,
                                      const ZrzutArkusza& zrzut);

// The time cards of the working month (`bCzasPracy` open and filtered to the month).
std::string zrzutKartCzasuPracyMiesiaca(db::DataSet& bCzasPracy, const ZrzutArkusza& zrzut);

// The time-card totals of the working year per person of `bBiorca` (both open).
std::string zrzutKartCzasuPracyRoku(db::DataSet& bCzasPracy, db::DataSet& bBiorca,
                                    const ZrzutArkusza& zrzut);

// The success messages.
std::string komunikatZrzutu(const std::string& tytul, const std::string& plik,
                            bool rodzajZenski = false);

// Creates `plik` (overwriting it), writes the header, what `tresc` writes and the end record,
// and closes it; a file that cannot be created, or a write or close that fails on the way,
// throws core::FileError naming the file.
void zapiszArkusz(const std::string& plik, const std::function<void(std::ostream&)>& tresc);
