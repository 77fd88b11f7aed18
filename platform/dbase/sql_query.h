#pragma once
// The local-SQL statements the system writes, parsed:
//   SELECT * | field, ... FROM 'path' [WHERE condition]
//   { UNION [ALL] SELECT ... } [ORDER BY field, ...]
// The conditions stay texts of the expression language, compiled once the table layouts are
// known; parameters are counted in order of appearance over the whole statement.
#include <cstddef>
#include <string>
#include <vector>

namespace db::sql {

struct Select {
  std::vector<std::string> columns;  // empty for "*"
  std::string path;                  // the quoted file path, quotes removed
  std::string condition;             // the WHERE text, "" when there is none
  std::size_t firstParameter = 0;    // position of the condition's first parameter
  std::size_t parameterCount = 0;
  // Joined to the selects before it by UNION ALL (every row kept) rather than UNION (each
  // distinct row once); false for the first.
  bool unionAll = false;
};

struct Statement {
  std::vector<Select> selects;  // more than one when joined by UNION or UNION ALL
  std::vector<std::string> orderBy;
  std::vector<std::string> parameters;  // names without ":" ("" for "?"), in order
};

// Throws db::Error naming `source` (the query's component name) on a malformed statement.
Statement parseStatement(const std::string& text, const std::string& source);

}  // namespace db::sql
