/*
 * Opens tables in order for one command and closes them together. The first failure is remembered
 * and blocks later opens, while the tables named after it are still listed, so one closing pass
 * can cover the whole list.
 */
#include "platform/forms/table_guard.h"

#include "platform/dbase/table.h"
#include "platform/forms/messages.h"

namespace ui {

std::string tableFileName(const db::DataSet& table) {
  if (auto* t = dynamic_cast<const db::Table*>(&table); t && !t->tableName().empty())
    return t->tableName();
  return table.name;
}

TableGuard::TableGuard(std::vector<Entry> entries, bool showMessage) : showMessage_(showMessage) {
  for (auto& entry : entries) {
    entries_.push_back(entry);
    if (ok()) openEntry(entries_.back());
  }
}

TableGuard::~TableGuard() {
  closeAll();
}

bool TableGuard::open(db::DataSet& table, const std::string& failureText, bool exclusive) {
  entries_.push_back({&table, failureText, exclusive});
  if (ok()) openEntry(entries_.back());
  return ok();
}

bool TableGuard::openEntry(const Entry& entry) {
  auto* table = dynamic_cast<db::Table*>(entry.table);
  try {
    if (entry.exclusive && table) {
      // An open table is closed first so that the exclusive mode applies to the open below.
      if (table->active()) table->close();
      table->setExclusive(true);
    }
    if (!entry.table->active()) entry.table->open();
    return true;
  } catch (const db::Error& e) {
    failed_ = entry.table;
    failureText_ = ui::failureText(
        e, entry.failureText.empty() ? openFailedText(tableFileName(*entry.table)) : entry.failureText);
    if (showMessage_) info(failureText_);
    return false;
  }
}

void TableGuard::closeAll() {
  // Tables close in reverse order, including those that were already open when named. failed_
  // stays set, so a failed guard opens nothing more.
  for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
    // Closing runs on every path out of a command, also while an exception unwinds, so a
    // failure to close must not escape; the table is left to the next command's open.
    try {
      if (it->table->active()) it->table->close();
    } catch (const db::Error&) {
    }
    // Sharing is restored only after the close attempt.
    if (it->exclusive) {
      if (auto* table = dynamic_cast<db::Table*>(it->table)) table->setExclusive(false);
    }
  }
  entries_.clear();
}

}  // namespace ui
