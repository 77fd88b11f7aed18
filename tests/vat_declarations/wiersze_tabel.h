#pragma once
// Rows written into a fixture table by field name, each value as text: an amount (N 20) as
// money, another number whole, a date as core::Date::parse reads it, anything else as it stands.
#include <string>
#include <utility>
#include <vector>

#include "platform/core/currency.h"
#include "platform/core/date.h"
#include "platform/dbase/table.h"

namespace vat_wiersze_test {

using Wiersz = std::vector<std::pair<const char*, std::string>>;

// Opens the closed table `t`, appends the rows and closes it again.
inline void wypelnij(db::Table& t, const std::vector<Wiersz>& wiersze) {
  t.open();
  for (const Wiersz& w : wiersze) {
    t.append();
    for (const auto& [pole, wartosc] : w) {
      db::Field& f = t.fieldByName(pole);
      if (f.type() == db::FieldType::Numeric && f.width() == 20)
        f.setAsCurrency(core::Currency::parse(wartosc));
      else if (f.type() == db::FieldType::Numeric)
        f.setAsInteger(std::stoll(wartosc));
      else if (f.type() == db::FieldType::Date)
        f.setAsDate(core::Date::parse(wartosc));
      else
        f.setAsString(wartosc);
    }
    t.post();
  }
  t.close();
}

}  // namespace vat_wiersze_test
