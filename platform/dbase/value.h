#pragma once
// A value handed to the engine: a key to find, a locate value, a query parameter.
#include <string>
#include <variant>

#include "platform/core/currency.h"
#include "platform/core/date.h"

namespace db {

using Value =
    std::variant<std::monostate, std::string, long long, double, core::Currency, core::Date, bool>;

// Puts a text into a filter or SQL text as a quoted literal: 'O''Brien'. Every value that
// comes from data or from the user goes into such texts only through this.
std::string quote(const std::string& text);
// A date literal of the filter language: 'dd-MM-yyyy'.
std::string quoteDate(core::Date date);
// The FROM part of a local-SQL text over a table file: "from 'path'", the path quoted, so that
// a folder named O'Brien cannot break the query.
std::string sqlFrom(const std::string& path);
// "Select * from 'path'": the head of a query over every field of one table file.
std::string selectAllFrom(const std::string& path);

}  // namespace db
