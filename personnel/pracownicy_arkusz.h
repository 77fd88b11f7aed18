#pragma once
// The spreadsheet dump of the person file ("Informacja o pracownikach").
#include <string>

#include "platform/core/date.h"
#include "platform/dbase/dataset.h"

// Writes every person of `biorcy` (open, as filtered), from its first row, into
// folder + "InformacjaPracownicy_" + date + "_" + hour + "-" + minute + ".xls" and returns the
// file's name; the cursor is left at the end of the table. A file that cannot be written throws
// core::FileError.
std::string zrzutPracownikow(db::DataSet& biorcy, const std::string& folder,
                             const core::DateTime& chwila);
