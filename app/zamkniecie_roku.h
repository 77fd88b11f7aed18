#pragma once
// Year-end closing: the unsettled open items, the unpaid documents of both correction registers
// with their payments and the whole cash-method register of the old year are carried into the
// tables of the new year, the working-day calendar gets the new year's days, and only then the
// company's open period in KONFIG.DBF moves to January of the next year. A closing that fails
// on the way leaves the open period where it was, so it can be run again: in a new-year table
// the rows a former run carried for a document of the old year are replaced by that
// document's rows as they stand now (none for a document deleted since, known from the former
// run's safety copy of the source), and the table's own rows of the new year stay (it is
// changed only after a safety copy). A rerun after the new year's work began (a backup of
// December restored after the closing) would undo what the new year did to carried documents
// (rows entered against them, a waiting cash-method document paid in full or in part): it is
// refused, naming each such document of every carried table, before anything changes.
#include <exception>
#include <string>
#include <vector>

#include "data/kalendarz.h"
#include "platform/core/period.h"
#include "platform/dbase/table.h"

// Whether the closing may run: the working period is the company's open period and December.
bool moznaZamknacRok(core::Period okresRoboczy, core::Period okresKonfiguracji);

struct WynikZamknieciaRoku {
  // KONFIG.DBF names January of the new year.
  bool zamkniety = false;
  // KONFIG.DBF could not be held or written, or no longer names December of the old year.
  bool bladKonfiguracji = false;
  // What failed with KONFIG.DBF (null when it was read and names another period: the year was
  // closed meanwhile on another workstation).
  std::exception_ptr przyczynaKonfiguracji;
  std::string nowyRok;
  // "Błąd zamknięcia roku:  " lines, one per table whose rows were not all carried, each with
  // what failed.
  std::vector<std::string> bledy;
  // A rerun refused before anything changed: documents a former run carried that the new year
  // changed ("K_PD2017.dBF  dokument nr 11", "MKas2017.dbf  dokument nr 30"), which the rerun
  // would put back as the old year has them.
  std::vector<std::string> wierszeNowegoRoku;
  // New-year tables that already existed and were carried into, with their safety copies.
  std::vector<std::string> dopisane;
  // The days the new year's calendar gave off for holidays on a Saturday.
  std::vector<DzienWolnyZaSwieto> dniWolneZaSwieta;
};

// Closes year `rok` of the company in `folder` (ending with "/"). `bKonfig` is the company's
// configuration component (held exclusively only for the final move of the open period).
// Nothing of the old year is changed; safety copies ".DBA" of the open items, of both
// correction registers and of the cash-method register are written beside them. The open period
// moves only when every step succeeded.
WynikZamknieciaRoku zamknijRok(db::Table& bKonfig, const std::string& folder,
                               const std::string& rok);
