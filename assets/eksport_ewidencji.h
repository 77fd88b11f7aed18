#pragma once
// The register written into a spreadsheet file (binary .xls through the shared writer): the
// date, the title and a rule, the 20 column heads between rules, one row per asset in the
// order and with the filter the register shows, and a closing rule.
#include <string>

#include "platform/core/date.h"

namespace db {
class DataSet;
}

// The export's file in `folder` (KONFIG Path4 trimmed): "EwidencjaŚrodkówTrwałych_" + date
// "dd-MM-yyyy" + "_" + hour "-" minute without leading zeros + ".xls".
std::string plikEksportuEwidencji(const std::string& folder, const core::DateTime& chwila);

// Writes every row of `ewidencja` from the first (left on its last row) into `plik`; throws
// core::FileError naming the file when it cannot be created or written.
void zapiszEwidencjeXls(db::DataSet& ewidencja, const std::string& plik, core::Date dzis);

// "\"Ewidencja środków trwałych\" została zapisana w pliku:\n\"<plik>\"".
std::string komunikatEksportuEwidencji(const std::string& plik);
