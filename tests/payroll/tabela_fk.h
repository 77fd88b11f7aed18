#pragma once
// FKPLACE.DBF as the financial-accounting system lays it out, for the export tests.
#include <string>
#include <vector>

#include "platform/core/files.h"
#include "platform/dbase/schema.h"

namespace place_test {

// The table in `folder` with an old FKPLACE1.NTX beside it; `dataTekstem` makes O_DATA a
// text field, `szerokoscKwoty1` the width of KWOTA1 (two decimals).
inline void utworzTabeleFK(const std::string& folder, bool dataTekstem = false,
                           int szerokoscKwoty1 = 15) {
  std::vector<db::FieldDef> p = {
      {"NR_SYSTEM", db::FieldType::Numeric, 10, 0},
      db::FieldDef::character("SZABLON", 10),
      db::FieldDef::character("ONR_DOWOD", 20),
      db::FieldDef::character("ONR_WLASNY", 20),
      db::FieldDef::character("O_TRESC", 50),
      dataTekstem ? db::FieldDef::character("O_DATA", 10) : db::FieldDef::date("O_DATA"),
      db::FieldDef::character("O_ZLECENIE", 10),
  };
  for (int n = 1; n <= 16; ++n)
    p.push_back(
        {"KWOTA" + std::to_string(n), db::FieldType::Numeric, n == 1 ? szerokoscKwoty1 : 15, 2});
  p.push_back({"ONR_KONTR", db::FieldType::Numeric, 10, 0});
  p.push_back(db::FieldDef::character("ONR_BAZA", 1));
  p.push_back(db::FieldDef::character("I_KSIEGUJ", 1));
  db::createTable(folder + "/FKPLACE.DBF", p);
  core::writeFile(folder + "/FKPLACE1.NTX", "stary indeks");
}

}  // namespace place_test
