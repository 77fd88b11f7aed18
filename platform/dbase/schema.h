#pragma once
// Field and index definitions from which tables are created.
#include <cstddef>
#include <string>
#include <vector>

namespace db {

enum class FieldType : char {
  Character = 'C',
  Numeric = 'N',
  Float = 'F',
  Date = 'D',
  Logical = 'L',
  Memo = 'M',
};

struct FieldDef {
  std::string name;  // at most 10 characters
  FieldType type = FieldType::Character;
  int width = 0;
  int decimals = 0;

  // The field kinds the table creators use, with their fixed storage widths.
  static FieldDef character(std::string name, int width) {
    return {std::move(name), FieldType::Character, width, 0};
  }
  static FieldDef word(std::string name) { return {std::move(name), FieldType::Numeric, 6, 0}; }
  static FieldDef smallInt(std::string name) { return {std::move(name), FieldType::Numeric, 6, 0}; }
  static FieldDef integer(std::string name) { return {std::move(name), FieldType::Numeric, 11, 0}; }
  static FieldDef floating(std::string name, int decimals = 4) {
    return {std::move(name), FieldType::Numeric, 20, decimals};
  }
  static FieldDef currency(std::string name, int decimals = 4) {
    return {std::move(name), FieldType::Numeric, 20, decimals};
  }
  static FieldDef date(std::string name) { return {std::move(name), FieldType::Date, 8, 0}; }
  static FieldDef boolean(std::string name) { return {std::move(name), FieldType::Logical, 1, 0}; }
  friend bool operator==(const FieldDef&, const FieldDef&) = default;
};

// An index tag: a name and a one-field key, ascending, not unique.
struct IndexDef {
  std::string name;
  std::string field;
  friend bool operator==(const IndexDef&, const IndexDef&) = default;
};

// Record length of a layout: the deletion flag plus the field widths.
int recordLength(const std::vector<FieldDef>& fields);

// Creates the table file at `path`, replacing an existing file (whatever the letter case of its
// name), with the given fields and index tags, empty. Throws db::Error.
void createTable(const std::string& path, const std::vector<FieldDef>& fields,
                 const std::vector<IndexDef>& indexes = {});

// A table to create: where, its fields and its index tags.
struct NewTable {
  std::string path;
  std::vector<FieldDef> fields;
  std::vector<IndexDef> indexes;
};
// Creates each table as createTable does, their flushes waited for together: every new file is
// written, and its writes started, before the first is flushed, all are flushed before the
// first takes its name, then they take their names in turn. A failure throws db::Error naming
// its table; the tables that had taken their names by then (counted in `created`, when given)
// stay, the others are not created.
void createTables(const std::vector<NewTable>& tables, std::size_t* created = nullptr);

}  // namespace db
