/*
 * Builds quoted literals and the query heads around them, each text passing through quote.
 */
#include "platform/dbase/value.h"

namespace db {

std::string quote(const std::string& text) {
  std::string out;
  // Room for the two outer quotes; doubled apostrophes come on top.
  out.reserve(text.size() + 2);
  out += '\'';
  for (char c : text) {
    if (c == '\'') out += '\'';
    out += c;
  }
  out += '\'';
  return out;
}

std::string quoteDate(core::Date date) {
  return quote(date.toString());
}

std::string sqlFrom(const std::string& path) {
  return "from " + quote(path);
}

std::string selectAllFrom(const std::string& path) {
  return "Select * " + sqlFrom(path);
}

}  // namespace db
