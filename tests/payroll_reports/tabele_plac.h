#pragma once
// Payroll and contract tables of a test company made by their creators and filled with rows
// given as field texts.
#include <string>
#include <utility>
#include <vector>

#include "data/tworzenie_place.h"
#include "platform/dbase/table.h"

namespace raporty_plac {

using PolaWiersza = std::vector<std::pair<const char*, std::string>>;

// Creates `plik` in `folder` (a contracts table when `umowy`) with the rows; a field the
// layout lacks (the contracts' missing pay items) is left out.
inline void utworzTabelePlac(const std::string& folder, const std::string& plik,
                             const std::vector<PolaWiersza>& wiersze, bool umowy = false) {
  db::Table t;
  t.setFolder(folder);
  t.setTableName(plik);
  if (umowy)
    utworzUmowy(t, plik);
  else
    utworzListePlac(t, plik);
  t.open();
  for (const PolaWiersza& w : wiersze) {
    t.append();
    for (const auto& [p, v] : w)
      if (t.findField(p)) t.fieldByName(p).setAsString(v);
    t.post();
  }
  t.close();
}

}  // namespace raporty_plac
