#pragma once
// The spreadsheet dumps of the payroll commands: the wages of the selected payroll rows (56
// columns, captions from the payer's settings) and the ZUS contributions of the rows gathered
// for the ZUS statement (18 columns), each a BIFF3 sheet in the export folder named by the
// moment it was made ("Wynagrodzenia_14-03-2012_9-5.xls").
#include <string>
#include <vector>

#include "platform/core/date.h"
#include "platform/core/period.h"

namespace db {
class DataSet;
}  // namespace db

struct WynikZrzutu {
  std::string plik;
  // Sheet rows (counted from 1) of query rows whose cells could not all be written.
  std::vector<int> niepelneWiersze;
};

// Writes the sheet of `wiersze` (walked from the first row to the end) under the name built
// from `path4` and `chwila`. A failure outside a row (no folder, the file cannot be created
// or written) throws core::FileError naming the file; a row that fails is left incomplete,
// counted in the result, and the next row follows.
WynikZrzutu zapiszZrzutWynagrodzen(db::DataSet& wiersze, db::DataSet& bDawca,
                                   const std::string& path4, core::Period okres,
                                   const core::DateTime& chwila);
WynikZrzutu zapiszZrzutSkladekZus(db::DataSet& wiersze, const std::string& path4,
                                  core::Period okres, const core::DateTime& chwila);

// The commands' dumps over the open `TBazyLista.bQueryPomoc` (and `bDawca`), KONFIG open,
// at the current moment; they show where the file went, which rows are incomplete, or
// "Błąd otwarcia:  " with the file name. True when the file was written.
bool zrzucWynagrodzeniaDoExcela();
bool zrzucSkladkiZusDoExcela();
