/*
 * Serves literal rows to a report through the cursor interface of rep::Rows, so tests need no
 * database. Rows are added first, then first() places the cursor. next() and prior() move it, and
 * the readers look up a named column in the current row. Before first() the cursor reports the
 * end, even when rows were added.
 */
#pragma once
// Rows held in memory for the report tests: named text columns, numbers with a decimal comma.
#include <cstdlib>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/reports/rows.h"

namespace reptest {

class MemoryRows : public rep::Rows {
 public:
  explicit MemoryRows(std::vector<std::string> names) : names_(std::move(names)) {}
  // Give each row one value per column name, in the same order, because text() indexes the row
  // without checking its length.
  void add(std::vector<std::string> row) { rows_.push_back(std::move(row)); }

  void first() override {
    index_ = 0;
    eof_ = rows_.empty();
  }
  // Stepping past the last row sets only the end flag. The index stays on that row, so its fields
  // can still be read.
  void next() override {
    if (index_ + 1 < rows_.size())
      ++index_;
    else
      eof_ = true;
  }
  void prior() override {
    eof_ = false;
    if (index_ > 0) --index_;
  }
  bool eof() const override { return eof_; }
  bool isEmpty() override { return rows_.empty(); }
  bool hasField(const std::string& field) override { return column(field, false) >= 0; }
  // With no rows every field reads as empty, even an unknown one; otherwise an unknown name throws
  // from column().
  std::string text(const std::string& field) override {
    return rows_.empty() ? std::string() : rows_[index_][column(field, true)];
  }
  std::string displayText(const std::string& field) override { return text(field); }
  double number(const std::string& field) override {
    std::string t = text(field);
    for (char& c : t)
      if (c == ',') c = '.';
    return std::strtod(t.c_str(), nullptr);
  }
  // "1234,5" -> 12345000 ten-thousandths, exactly.
  core::Currency currency(const std::string& field) override {
    std::string t = text(field);
    bool negative = !t.empty() && t[0] == '-';
    if (negative) t.erase(0, 1);
    long long raw = 0;
    int decimals = -1;
    for (char c : t) {
      if (c == ',' || c == '.') {
        decimals = 0;
      } else if (c >= '0' && c <= '9' && decimals < 4) {
        raw = raw * 10 + (c - '0');
        if (decimals >= 0) ++decimals;
      }
    }
    // Pads to four decimals: "-7" has none, so 7 becomes 70000 and the result is -70000. Digits
    // after the fourth decimal are dropped, not rounded.
    for (int d = decimals < 0 ? 0 : decimals; d < 4; ++d) raw *= 10;
    return core::Currency::fromRaw(negative ? -raw : raw);
  }
  std::size_t index() const { return index_; }

 private:
  int column(const std::string& field, bool required) const {
    for (std::size_t i = 0; i < names_.size(); ++i)
      if (names_[i] == field) return static_cast<int>(i);
    if (required) throw std::invalid_argument("no field " + field);
    return -1;
  }
  std::vector<std::string> names_;
  std::vector<std::vector<std::string>> rows_;
  std::size_t index_ = 0;
  bool eof_ = true;
};

}  // namespace reptest
