#pragma once
// Opens the tables a command names, in order, and closes every one of them when the command
// ends, in every case. The first table that cannot be opened ends the opening: its message is
// shown (unless told otherwise) and ok() is false.
#include <string>
#include <vector>

#include "platform/dbase/dataset.h"

namespace ui {

class TableGuard {
 public:
  struct Entry {
    db::DataSet* table;
    // Text shown when the table cannot be opened; empty: "Błąd otwarcia:  " + file name +
    // "  Powtórz za chwilę  ...".
    std::string failureText = {};
    // Opened exclusively for the command and set back to shared after closing.
    bool exclusive = false;
  };

  TableGuard() = default;
  explicit TableGuard(std::vector<Entry> entries, bool showMessage = true);
  ~TableGuard();
  TableGuard(const TableGuard&) = delete;
  TableGuard& operator=(const TableGuard&) = delete;

  // Adds one more table and opens it unless an earlier one failed; returns ok().
  bool open(db::DataSet& table, const std::string& failureText = {}, bool exclusive = false);
  bool ok() const { return failed_ == nullptr; }
  explicit operator bool() const { return ok(); }
  // The table that failed, and the text of its failure ("" while all is well).
  db::DataSet* failedTable() const { return failed_; }
  const std::string& failureText() const { return failureText_; }
  // Closes every table named so far (also done by the destructor).
  void closeAll();

 private:
  bool openEntry(const Entry& entry);

  std::vector<Entry> entries_;
  db::DataSet* failed_ = nullptr;
  std::string failureText_;
  bool showMessage_ = true;
};

// The file name a message names for a table: the table file's name, or the component name.
std::string tableFileName(const db::DataSet& table);

}  // namespace ui
