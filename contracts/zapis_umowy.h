#pragma once
// Saving a document of the contracts table with the wording it was edited with, and the name
// of a document's picture file.
#include <string>
#include <vector>

#include "platform/core/date.h"

namespace db {
class Table;
}

namespace umowy {

// Posts the document row of the contracts table and then each template row in edit state, as
// one unit of work: after a failure (also after a kill) neither the document nor a changed
// wording stays half saved. The rows that were being edited are locked for the unit; the
// failure passes to the caller with every row still in edit cancelled.
void zapiszDokumentIWzory(db::Table& umowy, const std::vector<db::Table*>& wzory);

// The document's picture file without its extension: the export folder of PATH4, the kind,
// "_", the contractor's name, "_" and the day in the short date format. Separators, ":" and
// control characters of the name become "_", so the file stays in the export folder.
std::string nazwaObrazuUmowy(const std::string& path4, const std::string& rodzaj,
                             const std::string& nazwiskoIm, core::Date dzien);

}  // namespace umowy
