#pragma once
// Batches of appends of an open table: the rows an open posts as new are gathered until the
// batch ends, the header lock held throughout (other workstations' appends wait), the records
// written in large writes and the header's count and date once at the end; a process killed
// before the end leaves the table as it was before the batch. For a table the program holds
// alone (an exclusive open, its own work table, a sort's or a query's result) or a short run
// within a unit of work (ended before the unit commits). Nested begins count once; closing
// the table ends an open batch.
#include "platform/dbase/table.h"

namespace db {

void beginAppendBatch(Table& table);
void endAppendBatch(Table& table);

// Holds a batch of appends of an open table for a scope; end() ends it and reports a failed
// write, the destructor ends it otherwise (a failed write while unwinding is not reported).
class AppendBatch {
 public:
  explicit AppendBatch(Table& table) : table_(&table) { beginAppendBatch(table); }
  ~AppendBatch() {
    try {
      end();
    } catch (...) {
    }
  }
  AppendBatch(const AppendBatch&) = delete;
  AppendBatch& operator=(const AppendBatch&) = delete;
  void end() {
    Table* t = table_;
    table_ = nullptr;
    if (t) endAppendBatch(*t);
  }

 private:
  Table* table_;
};

}  // namespace db
