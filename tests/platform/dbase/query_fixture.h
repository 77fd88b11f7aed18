/*
 * Turns rows given as field values into a dBASE table on disk. The table is created first, then
 * each record is appended as one byte image: the deletion flag, then the stored bytes of its
 * fields.
 */
#pragma once
// Small table files for the query tests, written record by record.
#include <string>
#include <vector>

#include "expr_fixture.h"
#include "platform/dbase/schema.h"
#include "platform/dbase/table_file.h"

namespace querytest {

struct Record {
  exprtest::Values values;
  bool deleted = false;
};

inline void writeTable(const std::string& path, const std::vector<db::FieldDef>& fields,
                       const std::vector<Record>& records) {
  db::createTable(path, fields);
  db::TableFile file(path, true, false);
  for (const auto& r : records) {
    // A record flagged '*' still takes its place in the file.
    std::string image(1, r.deleted ? '*' : ' ');
    for (const auto& bytes : exprtest::storedRecord(fields, r.values)) image += bytes;
    file.appendRecord(image.data());
  }
}

}  // namespace querytest
