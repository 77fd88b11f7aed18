#pragma once
// Records built in memory for the expression tests: field values written as the program shows
// them, stored as a table file holds them.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/codepage.h"
#include "platform/core/date.h"
#include "platform/dbase/expr.h"
#include "platform/dbase/schema.h"

namespace exprtest {

// Stored bytes of one field: texts in Windows-1250 padded on the right, numbers on the left,
// dates as yyyyMMdd; "" gives a blank field.
inline std::string storedField(const db::FieldDef& def, const std::string& value) {
  std::string raw;
  switch (def.type) {
    case db::FieldType::Character:
    case db::FieldType::Logical:
      raw = core::fromUtf8(value, core::CodePage::Windows1250);
      raw.resize(def.width, ' ');
      break;
    case db::FieldType::Numeric:
    case db::FieldType::Float:
      raw = std::string(def.width - value.size(), ' ') + value;
      break;
    case db::FieldType::Date:
      raw = value.empty() ? std::string(8, ' ') : core::Date::parse(value).toDbf();
      break;
    case db::FieldType::Memo:
      raw = std::string(def.width, ' ');
      break;
  }
  return raw;
}

using Values = std::map<std::string, std::string>;

// Field values stored by position, fields not named left blank.
inline std::vector<std::string> storedRecord(const std::vector<db::FieldDef>& fields,
                                             const Values& values) {
  std::vector<std::string> record;
  for (const auto& def : fields) {
    auto it = values.find(def.name);
    record.push_back(storedField(def, it == values.end() ? std::string() : it->second));
  }
  return record;
}

inline bool matches(const db::Expression& e, const std::vector<std::string>& record) {
  return e.matches([&](int i) { return std::string_view(record.at(i)); });
}

}  // namespace exprtest
