#include "platform/dbase/table.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "platform/core/files.h"
#include "platform/core/numfmt.h"
#include "platform/core/text.h"
#include "platform/dbase/append_batch.h"
#include "platform/dbase/beside.h"
#include "platform/dbase/codec.h"
#include "platform/dbase/expr.h"
#include "platform/dbase/key_index.h"
#include "platform/dbase/table_file.h"
#include "platform/dbase/table_folder.h"

namespace db {

namespace {

// Rows enough for the building of tags to read them in pieces, on two processors.
constexpr std::uint32_t kRowsReadBeside = 16384;

bool isNumeric(FieldType t) {
  return t == FieldType::Numeric || t == FieldType::Float;
}

}  // namespace

// The master link listens to the master data set and re-selects the detail rows.
struct MasterLink : DataSetListener {
  Table* detail = nullptr;
  DataSource* source = nullptr;
  DataSet* master = nullptr;
  std::string masterField;
  std::string detailField;
  void dataSetChanged(DataSet&) override;
  void recordChanged(DataSet&, const Field* f) override {
    if (!f) dataSetChanged(*master);
  }
  void dataSetDestroyed(DataSet&) override { master = nullptr; }

  // The batches of appends (append_batch.h) reach the open file through the link's friendship.
  static void beginBatch(Table& t);
  static void endBatch(Table& t);
};

struct Table::Impl {
  Table& self;
  explicit Impl(Table& t) : self(t) {}

  std::unique_ptr<TableFile> file;
  // The table closes: a unit of work the file belongs to takes the open to its own end, with
  // the records it holds there (see WriteJournal::keepClosed); any other open closes.
  void letFileGo() {
    if (WriteJournal* j = file ? file->journal() : nullptr) j->keepClosed(std::move(file));
    file.reset();
  }
  bool readOnly = false;
  std::vector<IndexDef> indexDefs;
  std::vector<std::unique_ptr<KeyIndex>> indexes;
  KeyIndex* active = nullptr;

  // Cursor.
  struct Pos {
    std::uint32_t recno = 0;
    KeyIndex::Iter it;
  };
  Pos cur;
  bool eof = true, bof = true;
  // The cursor's entry is looked up when next used: its row was appended with the tag's
  // entries deferred (see KeyIndex::deferAppends).
  bool cursorUnfiled = false;
  void settleCursor() {
    if (!cursorUnfiled) return;
    cursorUnfiled = false;
    if (active) cur.it = cur.recno != 0 ? entryOf(cur.recno) : active->end();
  }

  // Bytes of the cursor's row copied out of the file (see copyOfRow).
  std::string copied;
  std::string_view copyOfRow(int from, int length) {
    const std::uint32_t r = cur.recno;
    const char* rec = row(r);
    if (!rec) {
      // The row the cursor was given, which the file no longer holds: no blank stands for it.
      knownValid = false;
      throwRecordCut(file->path(), r);
    }
    copied.assign(rec + from, static_cast<size_t>(length));
    try {
      file->checkCopy(r, rec, from, copied);
    } catch (const Error&) {
      knownValid = false;
      throw;
    }
    return copied;
  }

  // Edit buffer.
  std::string buf;
  std::string original;
  std::uint32_t editRecno = 0;
  std::uint32_t lockedRecno = 0;  // the record whose lock the edit holds
  Pos saved;

  bool showDeleted = false;
  std::shared_ptr<const Expression> expr;
  const char* exprRecord = nullptr;
  RawFieldReader exprReader;

  bool hasRange = false;
  std::string lowKey, highKey;

  MasterLink link;
  bool linked = false;
  bool masterEmpty = false;
  std::string masterKey;
  int detailIndex = -1;

  // Records taken into the indexes and the deleted count.
  std::uint32_t seen = 0;
  bool deletedKnown = false;
  std::uint32_t deletedCount = 0;

  const dbf::Layout& layout() const { return file->layout(); }
  std::string_view fieldBytes(const char* rec, int i) const {
    return std::string_view(rec + layout().offsets[i], layout().fields[i].width);
  }

  // ---- visibility ----
  bool visible(const char* rec) {
    if (!showDeleted && rec[0] == dbf::kDeleted) return false;
    if (linked) {
      if (masterEmpty || detailIndex < 0) return false;
      if (KeyIndex::keyOf(layout().fields[detailIndex], fieldBytes(rec, detailIndex)) != masterKey)
        return false;
    }
    if (expr) {
      exprRecord = rec;
      if (!expr->matches(exprReader)) return false;
    }
    return true;
  }
  bool visibleRecno(std::uint32_t r) {
    const char* rec = row(r);
    if (!rec) return false;
    const bool shown = visible(rec);
    confirm(r, rec);
    return shown;
  }
  // The stored bytes of row `r` that a tag, a range, a position or a record number names,
  // nullptr past the rows present. A row this open counted that the file no longer holds
  // whole (another program cut it short) fails naming the table, and the next move takes
  // the file in as it is now.
  const char* row(std::uint32_t r) {
    const char* rec = nullptr;
    try {
      rec = file->record(r);
    } catch (const Error& e) {
      if (e.kind() == ErrorKind::Damaged) knownValid = false;
      throw;
    }
    if (!rec && r != 0 && r <= seen) {
      knownValid = false;
      throwRecordCut(file->path(), r);
    }
    return rec;
  }
  // After the bytes of row `r` that row() or a walk gave at `rec` were read: a cut of the file
  // since its check fails naming the table (see TableFile::checkRead), as row() does.
  void confirm(std::uint32_t r, const char* rec) {
    try {
      file->checkRead(r, rec);
    } catch (const Error&) {
      knownValid = false;
      throw;
    }
  }
  bool restricted() const { return expr || hasRange || linked; }

  // ---- indexes ----
  // Builds tag `x` from one reading of the table when something first reads by it; until
  // then the table's writes pass it by, so an open pays only for the tags it uses.
  void buildIndex(KeyIndex* x) {
    if (!x->built()) buildFromTable({x});
  }
  void buildFromTable(const std::vector<KeyIndex*>& tags) {
    if (tags.empty()) return;
    // The first tag built starts from the changes as they stand (none were followed before).
    if (!anyBuilt() && !deletedKnown) learnChanges();
    // From the rows the file holds now: the tags built already take in those it gained, or are
    // built again when it lost some.
    absorbGrowth();
    for (KeyIndex* x : tags) x->startBuild(seen);
    // The same reading counts the deleted rows, unless they are counted already.
    const bool count = !deletedKnown;
    std::uint32_t deleted = 0;
    std::uint32_t r = 1;
    // Rows read from zeros a cut left in the mapping are no rows: the tags stay unbuilt.
    try {
      if (const char* rows = seen >= kRowsReadBeside ? file->mappedRecords(seen) : nullptr) {
        // Many rows in place: read in pieces, shared with a thread beside this one.
        const size_t rl = static_cast<size_t>(layout().recordLength);
        const auto read = [&](std::uint32_t from, std::uint32_t to) {
          std::uint32_t gone = 0;
          for (std::uint32_t q = from; q <= to; ++q) {
            const char* rec = rows + static_cast<size_t>(q - 1) * rl;
            for (KeyIndex* x : tags) x->buildRow(q, rec);
            if (rec[0] == dbf::kDeleted) ++gone;
          }
          return gone;
        };
        deleted = detail::eachPiece(
            seen, kRowsReadBeside, std::uint32_t{0},
            [&](size_t from, size_t to) {
              return read(static_cast<std::uint32_t>(from) + 1, static_cast<std::uint32_t>(to));
            },
            [](std::uint32_t a, std::uint32_t b) { return a + b; });
        file->failIfShorter(seen);
        r = seen + 1;
      }
      for (; r <= seen; ++r) {
        const char* rec = file->record(r);
        if (!rec) break;
        for (KeyIndex* x : tags) x->buildRow(r, rec);
        if (rec[0] == dbf::kDeleted) ++deleted;
      }
      // A row the tags were to hold that the file lost meanwhile leaves them unbuilt: built, they
      // would lack it for as long as the open counts it.
      if (r <= seen) throwRecordCut(file->path(), r);
      file->failIfShorter(seen);
    } catch (...) {
      for (KeyIndex* x : tags) x->abandonBuild();
      knownValid = false;
      throw;
    }
    for (KeyIndex* x : tags) x->finishBuild(r - 1);
    if (count) {
      deletedCount = deleted;
      deletedKnown = true;
    }
  }
  void take(std::uint32_t r, const char* rec) {
    for (auto& x : indexes)
      if (x->built()) x->putRecord(r, rec);
    if (deletedKnown && rec[0] == dbf::kDeleted) ++deletedCount;
  }
  // Takes in the rows another process appended; true when there were any.
  bool absorbGrowth() {
    if (file->exclusive()) return false;
    file->refreshCount();
    return absorbRecords();
  }
  bool absorbRecords() {
    std::uint32_t n = file->count();
    if (n == seen) return false;
    if (n < seen) {
      rebuild();
      return true;
    }
    for (std::uint32_t r = seen + 1; r <= n; ++r) {
      const char* rec = file->record(r);
      if (!rec) break;
      take(r, rec);
      confirm(r, rec);
      seen = r;
    }
    return true;
  }
  void rebuild() {
    learnChanges();
    seen = file->count();
    deletedKnown = false;
    std::vector<KeyIndex*> tags;
    for (auto& x : indexes)
      if (x->built()) tags.push_back(x.get());
    buildFromTable(tags);
  }
  std::uint32_t countDeleted() {
    if (!deletedKnown) {
      if (!anyBuilt()) learnChanges();
      deletedCount = 0;
      for (std::uint32_t r = 1; r <= seen; ++r) {
        const char* rec = file->record(r);
        if (!rec) break;
        if (rec[0] == dbf::kDeleted) ++deletedCount;
        confirm(r, rec);
      }
      deletedKnown = true;
    }
    return deletedCount;
  }
  KeyIndex* findIndex(const std::string& tag) {
    for (auto& x : indexes)
      if (core::equalsIgnoreCase(x->def().name, tag)) return x.get();
    return nullptr;
  }
  KeyIndex::Iter entryOf(std::uint32_t r) { return active->entryOf(r); }
  // Files record `r` (image `rec`) under its present key in every built tag.
  void refile(std::uint32_t r, const char* rec) {
    for (auto& x : indexes)
      if (x->built() && !x->filedRight(r, rec)) x->put(x->keyOfRecord(rec), r);
    if (active && cur.recno == r) cur.it = active->entryOf(r);
  }
  // What other processes changed since this open last looked (the header's change counter),
  // taken in before a move or a search so that no tag answers from a stale entry.
  std::uint32_t knownChanges = 0;
  bool knownValid = false;
  void learnChanges() {
    TableFile::Changes c = file->storedChanges();
    knownChanges = c.counter;
    knownValid = c.stable;
  }
  // After a write of this open: its own change is filed already.
  void noteOwnWrite() {
    if (knownValid && file->counterBeforeLastWrite() == knownChanges)
      knownChanges = file->counterAfterLastWrite();
  }
  void sync() {
    settleCursor();
    takeInChanges();
  }
  // All of sync but the cursor, which an append does not use.
  void takeInChanges() {
    // Every move and search starts here: a record read before the walk steps again is read
    // as it is in the file.
    file->endWalk();
    // Records are read from the mapping as they are now; only what this open keeps in memory
    // (tags, the count of deleted rows) can be stale.
    if (file->exclusive() || (!deletedKnown && !anyBuilt())) return;
    TableFile::Changes c = file->storedChanges();
    if (c.stable && knownValid && c.counter == knownChanges) return;
    file->dropCache();
    file->refreshCount();
    if (c.stable && knownValid && c.counter == knownChanges + 2) {
      // One change: that record only (an append shows as a record past those seen).
      if (c.lastRecord != 0 && c.lastRecord <= seen)
        if (const char* rec = file->record(c.lastRecord)) {
          refile(c.lastRecord, rec);
          confirm(c.lastRecord, rec);
        }
    } else {
      // Several changes, or one being written: every record is checked against its entries.
      const std::uint32_t n = std::min(seen, file->count());
      if (anyBuilt())
        for (std::uint32_t r = 1; r <= n; ++r)
          if (const char* rec = file->record(r)) {
            refile(r, rec);
            confirm(r, rec);
          }
    }
    deletedKnown = false;
    absorbRecords();
    knownChanges = c.counter;
    knownValid = c.stable;
    if (active) cur.it = cur.recno != 0 ? entryOf(cur.recno) : active->end();
  }
  bool anyBuilt() const {
    for (auto& x : indexes)
      if (x->built()) return true;
    return false;
  }
  void releaseRecordLock() {
    if (lockedRecno != 0 && file) file->unlockRecord(lockedRecno);
    lockedRecno = 0;
  }

  // ---- bounds of the view on the active index ----
  // A detail on its master's index shows only the rows of the master's key.
  bool boundByMaster() const {
    return linked && active && active->fieldIndex() == detailIndex && !masterEmpty;
  }
  bool boundLow(std::string& low) const {
    bool any = false;
    if (hasRange) low = lowKey, any = true;
    if (boundByMaster()) {
      if (!any || masterKey > low) low = masterKey;
      any = true;
    }
    return any;
  }
  bool boundHigh(std::string& high) const {
    bool any = false;
    if (hasRange) high = highKey, any = true;
    if (boundByMaster()) {
      if (!any || masterKey < high) high = masterKey;
      any = true;
    }
    return any;
  }
  bool hasLowBound() const { return hasRange || boundByMaster(); }
  KeyIndex::Iter viewBegin() const {
    std::string low;
    if (boundLow(low)) return active->lowerBound(low, 0);
    return active->begin();
  }
  KeyIndex::Iter viewEnd() const {
    std::string high;
    if (boundHigh(high)) {
      std::string low;
      if (boundLow(low) && high < low) return viewBegin();
      return active->upperBound(high, UINT32_MAX);
    }
    return active->end();
  }
  bool inView(KeyIndex::Iter it) const {
    std::string b;
    if (boundLow(b) && it->key < b) return false;
    if (boundHigh(b) && it->key > b) return false;
    return true;
  }

  // ---- stepping through visible rows ----
  // A detail whose master has no current row shows nothing.
  bool noRows() const { return linked && (masterEmpty || detailIndex < 0); }
  // In record order a position is its record number alone: the next visible record from
  // `recno` on (or after it), read in place (see TableFile::walkRecord).
  bool forwardInRecordOrder(std::uint32_t& recno, bool includeStart) {
    if (noRows()) return false;
    std::uint32_t r = includeStart ? recno : recno + 1;
    for (;;) {
      for (; r <= file->count(); ++r) {
        const char* rec = file->walkRecord(r);
        if (!rec) continue;
        const bool shown = visible(rec);
        confirm(r, rec);
        if (shown) {
          recno = r;
          return true;
        }
      }
      file->endWalk();
      if (!absorbGrowth()) return false;
    }
  }
  bool forwardFrom(Pos& p, bool includeStart) {
    if (!active) return forwardInRecordOrder(p.recno, includeStart);
    if (noRows()) return false;
    // A record checked against a tag is read as it is in the file.
    file->endWalk();
    KeyIndex::Iter it = p.it;
    bool include = includeStart;
    for (;;) {
      const KeyIndex::Iter none = active->end();
      KeyIndex::Iter end = viewEnd();
      if (!include && it != none) ++it;
      // Only a range's low bound can lie past a position: without one the view begins at the
      // tag's first entry.
      if (it != none && hasLowBound()) {
        const KeyIndex::Iter begin = viewBegin();
        if (begin != none && active->before(it, begin)) it = begin;
      }
      const bool past = it != none && end != none && !active->before(it, end);
      while (!past && it != end && it != none) {
        const std::uint32_t r = it.recno();
        const char* rec = row(r);
        if (rec && !active->filedRight(it, rec)) {
          // Filed under a key the record no longer has: file it anew and go on.
          KeyIndex::Iter after = std::next(it);
          refile(r, rec);
          confirm(r, rec);
          it = after;
          end = viewEnd();
          continue;
        }
        const bool shown = rec && visible(rec);
        if (rec) confirm(r, rec);
        if (shown) {
          p.it = it;
          p.recno = r;
          return true;
        }
        ++it;
      }
      if (!absorbGrowth()) return false;
      // Look again from the start position: rows taken in may sort anywhere after it.
      if (p.recno == 0 || p.recno == UINT32_MAX) {
        it = viewBegin();
        include = true;
      } else {
        it = entryOf(p.recno);
        include = includeStart;
      }
    }
  }
  bool backwardFrom(Pos& p, bool includeStart) {
    if (noRows()) return false;
    file->endWalk();
    if (!active) {
      if (p.recno == 0) return false;
      std::uint32_t r = includeStart ? p.recno : p.recno - 1;
      if (r > file->count()) r = file->count();
      for (; r >= 1; --r) {
        if (visibleRecno(r)) {
          p.recno = r;
          return true;
        }
      }
      return false;
    }
    const KeyIndex::Iter none = active->end();
    KeyIndex::Iter begin = viewBegin(), end = viewEnd();
    KeyIndex::Iter it = p.it;
    if (it == none || (end != none && !active->before(it, end))) {
      it = end;
      includeStart = false;
    } else if (begin == none || active->before(it, begin)) {
      return false;  // before the view
    }
    if (includeStart && it != end && inView(it) && visibleRecno(it.recno())) {
      p.recno = it.recno();
      return true;
    }
    while (it != begin) {
      --it;
      const std::uint32_t r = it.recno();
      const char* rec = row(r);
      if (rec && !active->filedRight(it, rec)) {
        KeyIndex::Iter after = std::next(it);
        refile(r, rec);
        confirm(r, rec);
        it = after;
        begin = viewBegin();
        continue;
      }
      const bool shown = rec && visible(rec);
      if (rec) confirm(r, rec);
      if (shown) {
        p.it = it;
        p.recno = r;
        return true;
      }
    }
    return false;
  }
  bool firstVisible(Pos& p) {
    Pos q;
    if (active)
      q.it = viewBegin();
    else
      q.recno = 1;
    if (!forwardFrom(q, true)) return false;
    p = q;
    return true;
  }
  bool lastVisible(Pos& p) {
    absorbGrowth();
    Pos q;
    if (active) {
      q.it = viewEnd();
      q.recno = UINT32_MAX;
    } else {
      q.recno = file->count();
      if (q.recno == 0) return false;
    }
    if (!backwardFrom(q, !active)) return false;
    p = q;
    return true;
  }
  // A position at a record number (in index order: its entry).
  Pos posOf(std::uint32_t r) {
    Pos p;
    p.recno = r;
    if (active) p.it = entryOf(r);
    return p;
  }

  void clearCursor() {
    cur = Pos();
    if (active) cur.it = active->end();
    eof = bof = true;
  }
  void repositionKeeping() {
    if (cur.recno != 0 && cur.recno <= file->count() && visibleRecno(cur.recno)) {
      cur = posOf(cur.recno);
      if (!active || cur.it != active->end()) {
        if (!active || inView(cur.it)) {
          eof = bof = false;
          return;
        }
      }
    }
    goFirst();
  }
  void goFirst() {
    Pos p;
    if (firstVisible(p)) {
      cur = p;
      eof = false;
      bof = true;
    } else {
      clearCursor();
    }
  }
  void goLast() {
    Pos p;
    if (lastVisible(p)) {
      cur = p;
      eof = true;
      bof = false;
    } else {
      clearCursor();
    }
  }

  void resyncMaster() {
    masterEmpty = true;
    masterKey.clear();
    DataSet* m = link.master;
    if (!m || !m->active() || m->isEmpty() || detailIndex < 0) return;
    Field* mf = m->findField(link.masterField);
    if (!mf) return;
    Value value = mf->asValue();
    // An amount goes by its digits, as the detail's keys do.
    if (std::holds_alternative<double>(value) && mf->decimals() <= 4) {
      try {
        value = mf->asCurrency();
      } catch (const Error&) {
      }
    }
    masterKey = KeyIndex::keyOfValue(layout().fields[detailIndex], value, self.errorSource());
    masterEmpty = false;
  }

  void compileFilter() {
    expr.reset();
    if (!self.filtered_ || core::trim(self.filter_).empty()) return;
    expr = Expression::compile(self.filter_, layout().fields, self.errorSource());
    exprReader = [this](int i) -> std::string_view {
      if (i < 0 || i >= static_cast<int>(layout().fields.size())) return {};
      return fieldBytes(exprRecord, i);
    };
  }

  void requireOpen() const {
    if (!file) throw Error(self.errorSource(), "Table is not open", ErrorKind::Other);
  }
  void requireIndex() const {
    if (!active) throw Error(self.errorSource(), "No index is active", ErrorKind::Other);
  }
};

void MasterLink::dataSetChanged(DataSet&) {
  if (detail && detail->active()) detail->masterChanged();
}

Table::Table() : impl_(std::make_unique<Impl>(*this)) {
  impl_->link.detail = this;
}

Table::Table(std::string componentName) : Table() {
  name = std::move(componentName);
}

Table::~Table() {
  Impl& m = *impl_;
  if (m.linked && m.link.master) m.link.master->removeListener(&m.link);
  m.linked = false;
  m.letFileGo();
}

void Table::setFolder(const std::string& folder) {
  if (active())
    throw Error(errorSource(), "Cannot change the folder of an open table", ErrorKind::Other);
  folder_ = folder;
}

void Table::setTableName(const std::string& fileName) {
  if (active())
    throw Error(errorSource(), "Cannot change the name of an open table", ErrorKind::Other);
  tableName_ = fileName;
}

std::string Table::path() const {
  if (folder_.empty()) {
    std::string f = core::folderOf(tableName_);
    return core::resolveFile(f.empty() ? "." : f, core::fileNameOf(tableName_));
  }
  return core::resolveFile(folder_, tableName_);
}

bool Table::exists() const {
  if (tableName_.empty()) return false;
  return core::fileExists(path());
}

void Table::setExclusive(bool exclusive) {
  if (active())
    throw Error(errorSource(), "Cannot change the mode of an open table", ErrorKind::Other);
  exclusive_ = exclusive;
}

void Table::setReadOnly(bool readOnly) {
  if (active())
    throw Error(errorSource(), "Cannot change the mode of an open table", ErrorKind::Other);
  impl_->readOnly = readOnly;
}

bool Table::readOnly() const {
  return impl_->readOnly;
}

std::string Table::errorSource() const {
  if (impl_ && impl_->file) return impl_->file->path();
  if (tableName_.empty()) return name;
  return folder_.empty() ? tableName_ : core::joinPath(folder_, tableName_);
}

void Table::setIndexDefs(std::vector<IndexDef> defs) {
  if (active())
    throw Error(errorSource(), "Cannot change the indexes of an open table", ErrorKind::Other);
  impl_->indexDefs = std::move(defs);
}

std::vector<IndexDef> Table::indexDefs() const {
  return impl_->indexDefs;
}

void Table::setIndexName(const std::string& tag) {
  if (!active()) {
    indexName_ = tag;
    return;
  }
  Impl& m = *impl_;
  KeyIndex* x = nullptr;
  if (!tag.empty()) {
    x = m.findIndex(tag);
    if (!x) throw Error(errorSource(), "Unknown index " + tag, ErrorKind::Other);
  }
  checkBrowseMode();
  m.sync();
  if (x) m.buildIndex(x);
  indexName_ = tag;
  m.active = x;
  m.hasRange = false;
  std::uint32_t r = m.cur.recno;
  m.cur = m.posOf(r);
  m.repositionKeeping();
  afterMove();
}

std::unique_ptr<TableFile> Table::openForWriting(const std::string& p) const {
  // A name may be a link within the folder; what it leads to is opened and judged.
  std::string real = p;
  if (char* resolved = ::realpath(p.c_str(), nullptr)) {
    real = resolved;
    std::free(resolved);
  }
  const std::string home = folder_.empty() ? core::folderOf(p) : folder_;
  return std::make_unique<TableFile>(detail::openWithin(home, real, p), p, exclusive_, false);
}

void Table::open() {
  if (active()) return;
  Impl& m = *impl_;
  if (tableName_.empty()) throw Error(name, "No table name", ErrorKind::Other);
  const std::string p = path();
  m.file = m.readOnly ? std::make_unique<TableFile>(p, exclusive_, true) : openForWriting(p);
  try {
    const dbf::Layout& l = m.file->layout();
    m.indexes.clear();
    m.active = nullptr;
    for (const IndexDef& d : m.indexDefs) {
      int fi = -1;
      for (size_t i = 0; i < l.fields.size(); ++i)
        if (core::equalsIgnoreCase(l.fields[i].name, d.field)) fi = static_cast<int>(i);
      if (fi < 0)
        throw Error(p, "Index " + d.name + " names an unknown field " + d.field, ErrorKind::Other);
      m.indexes.push_back(std::make_unique<KeyIndex>(d, fi, l.fields[fi], l.offsets[fi]));
    }
    m.learnChanges();
    m.seen = m.file->count();
    m.deletedKnown = false;
    m.hasRange = false;
    if (!indexName_.empty()) {
      m.active = m.findIndex(indexName_);
      if (!m.active) throw Error(p, "Unknown index " + indexName_, ErrorKind::Other);
      m.buildIndex(m.active);
    }
    buildFields(l.fields);
    m.detailIndex = -1;
    if (m.linked) {
      Field* df = findField(m.link.detailField);
      if (!df) throw Error(p, "Field " + m.link.detailField + " not found", ErrorKind::Other);
      m.detailIndex = df->index();
      m.resyncMaster();
    }
    m.compileFilter();
  } catch (...) {
    m.file.reset();
    m.indexes.clear();
    m.active = nullptr;
    m.expr.reset();
    clearFields();
    throw;
  }
  setState(DataSetState::Browse);
  m.goFirst();
  if (afterOpen) afterOpen(*this);
  afterMove();
}

void Table::close() {
  if (!active()) return;
  if (beforeClose) beforeClose(*this);
  Impl& m = *impl_;
  m.releaseRecordLock();
  m.buf.clear();
  m.original.clear();
  m.expr.reset();
  m.active = nullptr;
  m.indexes.clear();
  m.hasRange = false;
  m.letFileGo();
  m.cur = Impl::Pos();
  m.eof = m.bof = true;
  clearFields();
  setState(DataSetState::Inactive);
  notifyDataSetChanged();
}

void Table::checkBrowseMode() {
  if (state() == DataSetState::Edit || state() == DataSetState::Insert) {
    if (impl_->buf != impl_->original || state() == DataSetState::Insert)
      post();
    else
      cancel();
  }
}

void Table::afterMove() {
  if (afterScroll) afterScroll(*this);
  notifyDataSetChanged();
}

void Table::first() {
  impl_->requireOpen();
  checkBrowseMode();
  impl_->sync();
  if (!impl_->file->exclusive()) impl_->file->dropCache();
  impl_->goFirst();
  afterMove();
}

void Table::last() {
  impl_->requireOpen();
  checkBrowseMode();
  impl_->sync();
  if (!impl_->file->exclusive()) impl_->file->dropCache();
  impl_->goLast();
  afterMove();
}

void Table::next() {
  moveBy(1);
}

void Table::prior() {
  moveBy(-1);
}

int Table::moveBy(int n) {
  Impl& m = *impl_;
  m.requireOpen();
  checkBrowseMode();
  m.sync();
  int moved = 0;
  if (n > 0) {
    if (m.cur.recno == 0) {
      // An empty view may have been filled by another process.
      Impl::Pos p;
      if (!m.firstVisible(p)) {
        m.eof = true;
        afterMove();
        return 0;
      }
      m.cur = p;
      m.eof = m.bof = false;
      --n;
      ++moved;
    }
    m.bof = false;
    // In record order the steps are of the record number alone, no position copied.
    for (std::uint32_t r = m.cur.recno; !m.active && n-- > 0; ++moved) {
      if (!m.forwardInRecordOrder(r, false)) {
        m.eof = true;
        break;
      }
      m.cur.recno = r;
      m.eof = false;
    }
    while (m.active && n-- > 0) {
      Impl::Pos p = m.cur;
      if (!m.forwardFrom(p, false)) {
        m.eof = true;
        break;
      }
      m.cur = p;
      m.eof = false;
      ++moved;
    }
  } else if (n < 0) {
    if (m.cur.recno == 0) {
      m.bof = true;
      afterMove();
      return 0;
    }
    m.eof = false;
    while (n++ < 0) {
      Impl::Pos p = m.cur;
      if (!m.backwardFrom(p, false)) {
        m.bof = true;
        break;
      }
      m.cur = p;
      m.bof = false;
      ++moved;
    }
  }
  afterMove();
  return moved;
}

bool Table::eof() const {
  return impl_->eof;
}

bool Table::bof() const {
  return impl_->bof;
}

bool Table::isEmpty() {
  if (!active()) return true;
  if (state() == DataSetState::Insert) return false;
  return impl_->cur.recno == 0;
}

int Table::recNo() const {
  if (state() == DataSetState::Insert) return 0;
  return static_cast<int>(impl_->cur.recno);
}

void Table::setRecNo(int recordNumber) {
  Impl& m = *impl_;
  m.requireOpen();
  checkBrowseMode();
  m.sync();
  m.absorbGrowth();
  if (recordNumber < 1 || static_cast<std::uint32_t>(recordNumber) > m.file->count())
    throw Error(errorSource(), "Record " + std::to_string(recordNumber) + " does not exist",
                ErrorKind::Other);
  if (!m.file->exclusive()) m.file->dropCache();
  m.cur = m.posOf(static_cast<std::uint32_t>(recordNumber));
  m.eof = m.bof = false;
  afterMove();
}

int Table::recordCount() {
  Impl& m = *impl_;
  if (!m.file) return 0;
  m.sync();
  m.absorbGrowth();
  if (!m.restricted()) {
    std::uint32_t n = m.file->count();
    if (!m.showDeleted) n -= std::min(n, m.countDeleted());
    return static_cast<int>(n);
  }
  int n = 0;
  if (m.noRows()) return 0;
  if (m.active) {
    for (auto it = m.viewBegin(), end = m.viewEnd(); it != end; ++it)
      if (m.visibleRecno(it.recno())) ++n;
  } else {
    for (std::uint32_t r = 1; r <= m.file->count(); ++r)
      if (m.visibleRecno(r)) ++n;
  }
  return n;
}

Bookmark Table::bookmark() const {
  return state() == DataSetState::Insert ? 0 : impl_->cur.recno;
}

void Table::gotoBookmark(Bookmark b) {
  Impl& m = *impl_;
  m.requireOpen();
  checkBrowseMode();
  m.sync();
  m.absorbGrowth();
  if (b < 1 || static_cast<std::uint64_t>(b) > m.file->count())
    throw Error(errorSource(), "Bookmark not found", ErrorKind::Other);
  m.cur = m.posOf(static_cast<std::uint32_t>(b));
  m.eof = m.bof = false;
  afterMove();
}

void Table::refresh() {
  Impl& m = *impl_;
  m.requireOpen();
  checkBrowseMode();
  m.file->dropCache();
  m.file->refreshCount();
  std::uint32_t r = m.cur.recno;
  m.rebuild();
  if (m.linked) m.resyncMaster();
  m.cur = Impl::Pos();
  if (r != 0 && r <= m.file->count()) m.cur = m.posOf(r);
  m.repositionKeeping();
  afterMove();
}

void Table::edit() {
  Impl& m = *impl_;
  m.requireOpen();
  if (state() == DataSetState::Edit || state() == DataSetState::Insert) return;
  if (m.file->readOnly()) throw Error(errorSource(), "Table is read-only", ErrorKind::Write);
  if (m.cur.recno == 0) {
    insert();
    return;
  }
  const std::uint32_t r = m.cur.recno;
  // Within a unit of work the record is waited for and journaled before the edit starts.
  if (WriteJournal* j = m.file->journal()) j->acquire(*m.file, r);
  if (!m.file->lockRecordForEdit(r))
    throw Error(errorSource(), "Record " + std::to_string(r) + " is being edited elsewhere",
                ErrorKind::RecordInUse);
  m.lockedRecno = m.file->exclusive() ? 0 : r;
  try {
    // Read under the lock: what another workstation posted before is what this edit starts from.
    m.file->dropCache();
    const char* rec = m.row(r);
    if (!rec) throw Error(errorSource(), "Record no longer exists", ErrorKind::RecordInUse);
    m.buf.assign(rec, m.file->recordLength());
    m.confirm(r, rec);
    if (m.buf[0] == dbf::kDeleted && !m.showDeleted)
      throw Error(errorSource(), "Record was deleted elsewhere", ErrorKind::RecordInUse);
    m.refile(r, m.buf.data());
  } catch (...) {
    m.releaseRecordLock();
    throw;
  }
  m.original = m.buf;
  m.editRecno = r;
  setState(DataSetState::Edit);
  notifyRecordChanged(nullptr);
}

void Table::startNew() {
  Impl& m = *impl_;
  m.requireOpen();
  checkBrowseMode();
  if (m.file->readOnly()) throw Error(errorSource(), "Table is read-only", ErrorKind::Write);
  m.saved = m.cur;
  m.buf.assign(m.file->recordLength(), ' ');
  m.original = m.buf;
  m.editRecno = 0;
  setState(DataSetState::Insert);
  if (m.linked && !m.masterEmpty && m.link.master) {
    if (Field* mf = m.link.master->findField(m.link.masterField)) {
      const FieldDef& d = m.layout().fields[m.detailIndex];
      std::string bytes = codec::encodeValue(mf->asValue(), d, errorSource());
      std::memcpy(&m.buf[m.layout().offsets[m.detailIndex]], bytes.data(), d.width);
    }
  }
  if (onNewRecord) onNewRecord(*this);
  notifyRecordChanged(nullptr);
}

void Table::insert() {
  startNew();
}

void Table::append() {
  startNew();
}

void Table::post() {
  Impl& m = *impl_;
  if (state() != DataSetState::Edit && state() != DataSetState::Insert) return;
  if (beforePost) beforePost(*this);
  const dbf::Layout& l = m.layout();
  for (size_t i = 0; i < l.fields.size(); ++i) {
    if (!isNumeric(l.fields[i].type)) continue;
    std::string_view now(m.buf.data() + l.offsets[i], l.fields[i].width);
    std::string_view before(m.original.data() + l.offsets[i], l.fields[i].width);
    if (state() != DataSetState::Insert && now == before) continue;
    if (codec::isOverflow(now))
      throw Error(errorSource(), "Value does not fit field " + l.fields[i].name, ErrorKind::Write);
    // An amount no Currency can hold would read back wrong: refused here.
    if (!codec::parseCurrency(now) && codec::parseNumber(now))
      throw Error(errorSource(), "Value of field " + l.fields[i].name + " is out of range",
                  ErrorKind::Write);
  }
  std::uint32_t r;
  if (state() == DataSetState::Edit) {
    r = m.editRecno;
    // Only the fields this edit changed go to the file, over the record as it stands now, so
    // a change another program made to other fields stays.
    m.file->dropCache();
    const char* stored = m.row(r);
    if (!stored) throw Error(errorSource(), "Record no longer exists", ErrorKind::RecordInUse);
    std::string now(stored, l.recordLength);
    m.confirm(r, stored);
    if (now[0] == dbf::kDeleted && m.original[0] != dbf::kDeleted)
      throw Error(errorSource(), "Record was deleted elsewhere", ErrorKind::RecordInUse);
    int from = l.recordLength, to = 0;
    for (size_t i = 0; i < l.fields.size(); ++i) {
      const int off = l.offsets[i], w = l.fields[i].width;
      if (m.buf.compare(off, w, m.original, off, w) == 0) continue;
      now.replace(off, w, m.buf, off, w);
      from = std::min(from, off);
      to = std::max(to, off + w);
    }
    if (from < to) {
      m.file->writeRecordPart(r, now.data(), from, to - from);
      m.noteOwnWrite();
    }
    m.refile(r, now.data());
    m.releaseRecordLock();
  } else {
    m.takeInChanges();
    r = m.file->appendRecord(m.buf.data());
    if (r <= m.seen) {
      // A record a unit of work reserved for this append, seen deleted and blank until now.
      if (m.deletedKnown && m.deletedCount > 0) --m.deletedCount;
      m.refile(r, m.buf.data());
    } else if (r == m.seen + 1) {
      m.take(r, m.buf.data());
      m.seen = r;
    } else {
      m.absorbRecords();
    }
    m.noteOwnWrite();
  }
  m.original.clear();
  m.buf.clear();
  setState(DataSetState::Browse);
  if (m.active && m.active->hasDeferred()) {
    m.cur.recno = r;
    m.cursorUnfiled = true;
  } else {
    m.cur = m.posOf(r);
  }
  m.eof = m.bof = false;
  if (afterPost) afterPost(*this);
  notifyDataSetChanged();
}

void Table::cancel() {
  Impl& m = *impl_;
  if (state() != DataSetState::Edit && state() != DataSetState::Insert) return;
  bool inserting = state() == DataSetState::Insert;
  m.releaseRecordLock();
  m.buf.clear();
  m.original.clear();
  setState(DataSetState::Browse);
  if (inserting) {
    m.cur = m.saved;
    if (m.cur.recno != 0)
      m.cur = m.posOf(m.cur.recno);
    else
      m.clearCursor();
  }
  notifyDataSetChanged();
}

void Table::remove() {
  Impl& m = *impl_;
  m.requireOpen();
  if (state() == DataSetState::Insert) {
    cancel();
    return;
  }
  if (state() == DataSetState::Edit) cancel();
  m.settleCursor();
  if (m.cur.recno == 0) throw Error(errorSource(), "No record to delete", ErrorKind::Other);
  if (m.file->readOnly()) throw Error(errorSource(), "Table is read-only", ErrorKind::Write);
  if (beforeDelete) beforeDelete(*this);
  const std::uint32_t r = m.cur.recno;
  if (WriteJournal* j = m.file->journal()) j->acquire(*m.file, r);
  if (!m.file->lockRecordForEdit(r))
    throw Error(errorSource(), "Record " + std::to_string(r) + " is being edited elsewhere",
                ErrorKind::RecordInUse);
  bool wasDeleted = false;
  try {
    m.file->dropCache();
    const char* rec = m.row(r);
    if (!rec) throw Error(errorSource(), "Record no longer exists", ErrorKind::RecordInUse);
    wasDeleted = rec[0] == dbf::kDeleted;
    m.confirm(r, rec);
    const char mark = dbf::kDeleted;
    m.file->writeRecordPart(r, &mark, 0, 1);
    m.noteOwnWrite();
  } catch (...) {
    if (!m.file->exclusive()) m.file->unlockRecord(r);
    throw;
  }
  if (!m.file->exclusive()) m.file->unlockRecord(r);
  if (m.deletedKnown && !wasDeleted) ++m.deletedCount;
  if (!m.showDeleted) {
    Impl::Pos p = m.cur;
    if (m.forwardFrom(p, false)) {
      m.cur = p;
      m.eof = false;
    } else {
      p = m.cur;
      if (m.backwardFrom(p, false)) {
        m.cur = p;
        m.eof = true;
      } else {
        m.clearCursor();
      }
    }
  }
  afterMove();
}

bool Table::isDeleted() const {
  Impl& m = *impl_;
  if (!m.file || m.cur.recno == 0 || state() == DataSetState::Insert) return false;
  const char* rec = m.row(m.cur.recno);
  if (!rec) return false;
  const bool deleted = rec[0] == dbf::kDeleted;
  m.confirm(m.cur.recno, rec);
  return deleted;
}

void Table::setShowDeleted(bool show) {
  Impl& m = *impl_;
  if (m.showDeleted == show) return;
  if (!active()) {
    m.showDeleted = show;
    return;
  }
  checkBrowseMode();
  m.showDeleted = show;
  m.repositionKeeping();
  afterMove();
}

bool Table::showDeleted() const {
  return impl_->showDeleted;
}

namespace {

// One field's test of a locate.
struct Matcher {
  int index = 0;
  FieldDef def;
  int offset = 0;
  bool null = false;
  std::string stored;  // exact stored bytes (case-sensitive whole text)
  std::string text;    // UTF-8 text (case-insensitive or partial)
  double number = 0;
  core::Date date;
  bool logical = false;
  bool never = false;  // the value cannot match this field
};

std::string valueText(const Value& v) {
  if (auto s = std::get_if<std::string>(&v)) return *s;
  if (auto i = std::get_if<long long>(&v)) return core::intToStr(*i);
  if (auto d = std::get_if<double>(&v)) return core::floatToStr(*d);
  if (auto c = std::get_if<core::Currency>(&v)) return core::floatToStr(c->toDouble());
  if (auto d = std::get_if<core::Date>(&v)) return d->toString();
  if (auto b = std::get_if<bool>(&v)) return *b ? "T" : "F";
  return {};
}

}  // namespace

bool Table::locate(const std::string& fields, const std::vector<Value>& values,
                   LocateOptions options) {
  Impl& m = *impl_;
  m.requireOpen();
  checkBrowseMode();
  m.sync();
  std::vector<std::string> names = core::split(fields, ';');
  std::vector<Matcher> tests;
  for (auto& n : names) {
    std::string t = core::trim(n);
    if (t.empty()) continue;
    Field& f = fieldByName(t);
    Matcher mt;
    mt.index = f.index();
    mt.def = f.def();
    mt.offset = m.layout().offsets[f.index()];
    tests.push_back(std::move(mt));
  }
  if (tests.empty() || tests.size() != values.size())
    throw Error(errorSource(), "Locate needs one value per field", ErrorKind::Other);
  for (size_t i = 0; i < tests.size(); ++i) {
    Matcher& t = tests[i];
    const Value& v = values[i];
    t.null = std::holds_alternative<std::monostate>(v);
    if (t.null) continue;
    try {
      switch (t.def.type) {
        case FieldType::Character:
          t.text = valueText(v);
          while (!t.text.empty() && t.text.back() == ' ') t.text.pop_back();
          if (options.caseInsensitive) t.text = core::upper(t.text);
          if (!options.caseInsensitive && !options.partialKey) {
            if (core::length(t.text) > static_cast<size_t>(t.def.width)) t.never = true;
            t.stored = codec::encodeText(t.text, t.def.width);
          }
          break;
        case FieldType::Numeric:
        case FieldType::Float:
          if (auto d = std::get_if<double>(&v))
            t.number = *d;
          else if (auto i = std::get_if<long long>(&v))
            t.number = static_cast<double>(*i);
          else if (auto c = std::get_if<core::Currency>(&v))
            t.number = c->toDouble();
          else if (auto s = std::get_if<std::string>(&v))
            t.number = core::strToFloat(*s);
          else
            t.never = true;
          break;
        case FieldType::Date:
          if (auto d = std::get_if<core::Date>(&v))
            t.date = *d;
          else if (auto s = std::get_if<std::string>(&v))
            t.date = core::Date::parse(core::trim(*s));
          else
            t.never = true;
          t.null = t.date.isEmpty();
          break;
        case FieldType::Logical:
          if (auto b = std::get_if<bool>(&v))
            t.logical = *b;
          else
            t.never = true;
          break;
        default:
          t.never = true;
      }
    } catch (const std::exception&) {
      t.never = true;
    }
  }
  auto matches = [&](const char* rec) {
    for (const Matcher& t : tests) {
      if (t.never) return false;
      std::string_view raw(rec + t.offset, t.def.width);
      if (t.null) {
        if (t.def.type == FieldType::Logical ? codec::parseLogical(raw).has_value()
                                             : !codec::isBlank(raw))
          return false;
        continue;
      }
      switch (t.def.type) {
        case FieldType::Character: {
          if (!t.stored.empty() ||
              (t.text.empty() && !options.partialKey && !options.caseInsensitive)) {
            if (raw != t.stored) return false;
            break;
          }
          std::string s = codec::decodeText(raw);
          if (options.caseInsensitive) s = core::upper(s);
          if (options.partialKey) {
            if (s.compare(0, t.text.size(), t.text) != 0) return false;
          } else if (s != t.text) {
            return false;
          }
          break;
        }
        case FieldType::Numeric:
        case FieldType::Float: {
          auto n = codec::parseNumber(raw);
          if (!n) return false;
          double tolerance = 0.5 * std::pow(10.0, -t.def.decimals);
          if (std::fabs(*n - t.number) >= tolerance) return false;
          break;
        }
        case FieldType::Date:
          if (codec::parseDate(raw) != t.date) return false;
          break;
        case FieldType::Logical: {
          auto b = codec::parseLogical(raw);
          if (!b || *b != t.logical) return false;
          break;
        }
        default:
          return false;
      }
    }
    return true;
  };
  if (!m.file->exclusive()) m.file->dropCache();
  // Through the active tag when it holds one of the fields: only the entries whose key can
  // match are tried, in the tag's order, so the first match is the one a walk would meet.
  if (m.active && !options.caseInsensitive && !options.partialKey) {
    for (size_t k = 0; k < tests.size(); ++k) {
      const Matcher& t = tests[k];
      if (t.index != m.active->fieldIndex() || t.null || t.never) continue;
      std::string low, high;
      try {
        if (isNumeric(t.def.type)) {
          const double tolerance = 0.5 * std::pow(10.0, -t.def.decimals);
          low = KeyIndex::keyOfValue(t.def, Value(t.number - tolerance), errorSource());
          high = KeyIndex::keyOfValue(t.def, Value(t.number + tolerance), errorSource());
        } else if (t.def.type == FieldType::Character || t.def.type == FieldType::Date) {
          low = high = KeyIndex::keyOfValue(t.def, values[k], errorSource());
        } else {
          break;
        }
      } catch (const Error&) {
        break;
      }
      bool stale = false;
      const KeyIndex::Iter none = m.active->end();
      for (auto it = m.active->lowerBound(low, 0); it != none && it->key <= high; ++it) {
        const char* rec = m.row(it.recno());
        if (!rec) continue;
        const bool filed = m.active->filedRight(it, rec);
        const bool found = filed && m.inView(it) && m.visible(rec) && matches(rec);
        m.confirm(it.recno(), rec);
        if (!filed) {
          stale = true;  // the walk below files it anew
          break;
        }
        if (found) {
          m.cur.it = it;
          m.cur.recno = it.recno();
          m.eof = m.bof = false;
          afterMove();
          return true;
        }
      }
      if (!stale) return false;
      break;
    }
  }
  Impl::Pos p;
  if (!m.firstVisible(p)) return false;
  for (;;) {
    const char* rec = m.row(p.recno);
    const bool found = rec && matches(rec);
    if (rec) m.confirm(p.recno, rec);
    if (found) {
      m.cur = p;
      m.eof = m.bof = false;
      afterMove();
      return true;
    }
    if (!m.forwardFrom(p, false)) return false;
  }
}

namespace {

const Field& numericField(DataSet& set, const std::string& name) {
  const Field& f = set.fieldByName(name);
  if (!isNumeric(f.type()))
    throw Error(set.errorSource(), "Field " + f.name() + " does not hold numbers",
                ErrorKind::Other);
  return f;
}

}  // namespace

std::int64_t Table::nextNumber(const std::string& fieldName) {
  Impl& m = *impl_;
  m.requireOpen();
  if (state() == DataSetState::Insert)
    throw Error(errorSource(), "The next number needs a stored row", ErrorKind::Other);
  if (m.file->readOnly()) throw Error(errorSource(), "Table is read-only", ErrorKind::Write);
  const Field& f = numericField(*this, fieldName);
  const int i = f.index();
  const int off = m.layout().offsets[i];
  const std::uint32_t r = state() == DataSetState::Edit ? m.editRecno : m.cur.recno;
  if (r == 0) throw Error(errorSource(), "No record to number", ErrorKind::Other);
  // An edit of this table holds the record's lock already. Within a unit of work the record
  // is waited for and journaled before the number is read, as an edit is.
  const bool held = state() == DataSetState::Edit || m.file->exclusive();
  if (WriteJournal* j = m.file->journal(); j && state() != DataSetState::Edit)
    j->acquire(*m.file, r);
  if (!held) m.file->lockRecord(r);
  std::int64_t next = 0;
  try {
    m.file->dropCache();
    const char* rec = m.row(r);
    if (!rec) throw Error(errorSource(), "Record no longer exists", ErrorKind::RecordInUse);
    std::string image(rec, m.file->recordLength());
    m.confirm(r, rec);
    auto value = codec::parseNumber(m.fieldBytes(image.data(), i));
    next = (value ? std::llround(*value) : 0) + 1;
    auto text = codec::formatInteger(next, f.width(), f.decimals());
    if (!text)
      throw Error(errorSource(), "The next number does not fit field " + f.name(),
                  ErrorKind::Write);
    image.replace(off, f.width(), *text);
    m.file->writeRecordPart(r, image.data(), off, f.width());
    m.noteOwnWrite();
    m.refile(r, image.data());
    if (state() == DataSetState::Edit) {
      m.buf.replace(off, f.width(), *text);
      m.original.replace(off, f.width(), *text);
    }
  } catch (...) {
    if (!held) m.file->unlockRecord(r);
    throw;
  }
  if (!held) m.file->unlockRecord(r);
  notifyRecordChanged(&f);
  return next;
}

std::int64_t Table::postWithNextNumber(const std::string& fieldName) {
  return postWithNextNumber(fieldName, 1, std::numeric_limits<std::int64_t>::max());
}

std::int64_t Table::postWithNextNumber(const std::string& fieldName, std::int64_t atLeast,
                                       std::int64_t largestAllowed) {
  Impl& m = *impl_;
  m.requireOpen();
  if (state() != DataSetState::Insert)
    throw Error(errorSource(), "Numbering by the largest key needs a row being inserted",
                ErrorKind::Other);
  const Field& f = numericField(*this, fieldName);
  const int i = f.index();
  // The header lock serialises appends: no other workstation appends between finding the
  // largest number and appending the row that carries the next one.
  HeaderLock header(*m.file);
  m.file->dropCache();
  m.file->refreshCount();
  std::int64_t largest = 0;
  for (std::uint32_t r = 1; r <= m.file->count(); ++r) {
    const char* rec = m.row(r);
    if (!rec) break;
    const bool deleted = rec[0] == dbf::kDeleted;
    const auto v = codec::parseNumber(m.fieldBytes(rec, i));
    m.confirm(r, rec);
    if (!deleted && v) largest = std::max<std::int64_t>(largest, std::llround(*v));
  }
  const std::int64_t next = std::max(largest + 1, atLeast);
  if (next > largestAllowed) return 0;
  auto text = codec::formatInteger(next, f.width(), f.decimals());
  if (!text)
    throw Error(errorSource(), "The next number does not fit field " + f.name(), ErrorKind::Write);
  m.buf.replace(m.layout().offsets[i], f.width(), *text);
  post();
  return next;
}

bool Table::findKey(const Value& key) {
  Impl& m = *impl_;
  m.requireOpen();
  m.requireIndex();
  checkBrowseMode();
  m.sync();
  std::string k = KeyIndex::keyOfValue(m.active->field(), key, errorSource());
  // The record found must hold the key now; an entry filed under a key its record no longer
  // holds is filed anew and the search made again (the record may belong before).
  for (bool again = true; again;) {
    again = false;
    auto end = m.viewEnd();
    for (auto it = m.active->lowerBound(k, 0); it != end && it->key == k; ++it) {
      if (!m.inView(it)) break;
      const char* rec = m.row(it.recno());
      if (!rec) continue;
      const bool filed = m.active->filedRight(it, rec);
      if (!filed) m.refile(it.recno(), rec);
      const bool shown = filed && m.visible(rec);
      m.confirm(it.recno(), rec);
      if (!filed) {
        again = true;
        break;
      }
      if (shown) {
        m.cur.it = it;
        m.cur.recno = it.recno();
        m.eof = m.bof = false;
        afterMove();
        return true;
      }
    }
  }
  return false;
}

void Table::findNearest(const Value& key) {
  Impl& m = *impl_;
  m.requireOpen();
  m.requireIndex();
  checkBrowseMode();
  m.sync();
  std::string k = KeyIndex::keyOfValue(m.active->field(), key, errorSource());
  Impl::Pos p;
  p.it = m.active->lowerBound(k, 0);
  auto begin = m.viewBegin();
  if (p.it != m.active->end() && m.active->before(p.it, begin)) p.it = begin;
  if (m.forwardFrom(p, true)) {
    m.cur = p;
    m.eof = m.bof = false;
  } else {
    m.goLast();
  }
  afterMove();
}

void Table::setRange(const Value& low, const Value& high) {
  Impl& m = *impl_;
  m.requireOpen();
  m.requireIndex();
  checkBrowseMode();
  m.sync();
  m.lowKey = KeyIndex::keyOfValue(m.active->field(), low, errorSource());
  m.highKey = KeyIndex::keyOfValue(m.active->field(), high, errorSource());
  m.hasRange = true;
  m.goFirst();
  afterMove();
}

void Table::cancelRange() {
  Impl& m = *impl_;
  if (!m.hasRange) return;
  checkBrowseMode();
  m.hasRange = false;
  if (m.file) {
    m.repositionKeeping();
    afterMove();
  }
}

void Table::setMasterSource(DataSource* master, const std::string& masterField,
                            const std::string& detailField) {
  clearMasterSource();
  Impl& m = *impl_;
  if (!master || !master->dataSet) return;
  m.link.source = master;
  m.link.master = master->dataSet;
  m.link.masterField = masterField;
  m.link.detailField = detailField;
  m.link.master->addListener(&m.link);
  m.linked = true;
  if (active()) {
    Field* df = findField(detailField);
    if (!df) {
      clearMasterSource();
      throw Error(errorSource(), "Field " + detailField + " not found", ErrorKind::Other);
    }
    m.detailIndex = df->index();
    masterChanged();
  }
}

void Table::clearMasterSource() {
  Impl& m = *impl_;
  if (!m.linked) return;
  if (m.link.master) m.link.master->removeListener(&m.link);
  m.link.master = nullptr;
  m.link.source = nullptr;
  m.linked = false;
  m.detailIndex = -1;
  if (active()) {
    m.goFirst();
    afterMove();
  }
}

void Table::masterChanged() {
  Impl& m = *impl_;
  if (!m.file || !m.linked) return;
  checkBrowseMode();
  m.resyncMaster();
  m.goFirst();
  afterMove();
}

void Table::emptyTable() {
  Impl& m = *impl_;
  if (!active()) {
    bool wasExclusive = exclusive_;
    exclusive_ = true;
    try {
      open();
      m.file->truncate();
    } catch (...) {
      close();
      exclusive_ = wasExclusive;
      throw;
    }
    close();
    exclusive_ = wasExclusive;
    return;
  }
  if (state() != DataSetState::Browse) cancel();
  m.file->truncate();
  m.seen = 0;
  m.deletedKnown = true;
  m.deletedCount = 0;
  for (auto& x : m.indexes) x->clear();
  m.clearCursor();
  afterMove();
}

int Table::recordSize() const {
  impl_->requireOpen();
  return impl_->file->recordLength();
}

TableFile* Table::openFile() const {
  return impl_->file.get();
}

void Table::flush() {
  if (impl_->file) impl_->file->flush();
}

void Table::flushIn(FlushBatch& batch) {
  if (impl_->file) impl_->file->startFlush(batch);
}

void MasterLink::beginBatch(Table& t) {
  if (!t.impl_->file) throw Error(t.errorSource(), "Table is not open", ErrorKind::Other);
  t.impl_->file->beginAppendBatch();
  // The batch's rows are filed in the tags once, when read or at the end.
  for (auto& x : t.impl_->indexes) x->deferAppends(true);
}

void MasterLink::endBatch(Table& t) {
  Table::Impl& m = *t.impl_;
  if (!m.file || !m.file->inAppendBatch()) return;
  // The tags file the batch's rows once the outermost batch ends, also when its writes fail.
  const auto fileTags = [&m] {
    if (!m.file->inAppendBatch())
      for (auto& x : m.indexes) x->deferAppends(false);
  };
  try {
    m.file->endAppendBatch();
  } catch (...) {
    fileTags();
    throw;
  }
  fileTags();
  // The batch's one change of the header is this open's own: its rows are filed already.
  m.noteOwnWrite();
}

void beginAppendBatch(Table& table) {
  MasterLink::beginBatch(table);
}

void endAppendBatch(Table& table) {
  MasterLink::endBatch(table);
}

std::string Table::rawField(int index) const {
  Impl& m = *impl_;
  if (!m.file || index < 0 || index >= static_cast<int>(m.layout().fields.size())) return {};
  return std::string(storedField(index));
}

std::string_view Table::storedField(int index) const {
  Impl& m = *impl_;
  if (!m.file || index < 0 || index >= static_cast<int>(m.layout().fields.size())) return {};
  const int w = m.layout().fields[index].width;
  const int off = m.layout().offsets[index];
  if (state() == DataSetState::Edit || state() == DataSetState::Insert)
    return std::string_view(m.buf).substr(off, w);
  if (m.cur.recno == 0) return m.copied.assign(w, ' ');
  m.file->noteRead(off, w);
  return m.copyOfRow(off, w);
}

std::string_view Table::storedFields() const {
  Impl& m = *impl_;
  m.requireOpen();
  const dbf::Layout& l = m.layout();
  const int from = l.fields.empty() ? l.recordLength : l.offsets[0];
  const int length = l.recordLength - from;
  if (state() == DataSetState::Edit || state() == DataSetState::Insert)
    return std::string_view(m.buf).substr(from, length);
  if (m.cur.recno == 0) return m.copied.assign(length, ' ');
  return m.copyOfRow(from, length);
}

void Table::setRawField(int index, std::string_view bytes) {
  Impl& m = *impl_;
  m.requireOpen();
  if (state() != DataSetState::Edit && state() != DataSetState::Insert)
    throw Error(errorSource(), "Table is not in edit or insert mode", ErrorKind::Other);
  if (index < 0 || index >= static_cast<int>(m.layout().fields.size()))
    throw Error(errorSource(), "No field " + std::to_string(index), ErrorKind::Other);
  const int w = m.layout().fields[index].width;
  const size_t n = std::min(bytes.size(), static_cast<size_t>(w));
  char* field = &m.buf[m.layout().offsets[index]];
  // The bytes may be this record's own (a field taken from another of the same row); an empty
  // view may carry no data at all.
  if (n > 0) std::memmove(field, bytes.data(), n);
  std::memset(field + n, ' ', w - n);
  notifyRecordChanged(fields_[index].get());
}

void Table::setRawFields(std::string_view bytes) {
  Impl& m = *impl_;
  m.requireOpen();
  if (state() != DataSetState::Edit && state() != DataSetState::Insert)
    throw Error(errorSource(), "Table is not in edit or insert mode", ErrorKind::Other);
  const dbf::Layout& l = m.layout();
  if (l.fields.empty()) return;
  const auto from = static_cast<size_t>(l.offsets[0]);
  const size_t length = static_cast<size_t>(l.recordLength) - from;
  const size_t n = std::min(bytes.size(), length);
  char* fields = &m.buf[from];
  if (n > 0) std::memmove(fields, bytes.data(), n);
  std::memset(fields + n, ' ', length - n);
  notifyRecordChanged(nullptr);
}

void Table::filterChanged() {
  Impl& m = *impl_;
  if (!m.file) return;
  checkBrowseMode();
  try {
    m.compileFilter();
  } catch (...) {
    m.expr.reset();
    m.goFirst();
    afterMove();
    throw;
  }
  m.goFirst();
  afterMove();
}

void batchMoveAppend(DataSet& source, Table& target, TextOverflow overflow) {
  const bool openedSource = !source.active();
  const bool openedTarget = !target.active();
  try {
    if (openedSource) source.open();
    if (openedTarget) target.open();
    source.disableControls();
    target.disableControls();
    const int n = std::min(source.fieldCount(), target.fieldCount());
    // A table held alone takes the rows in one batch; a shared one row by row, so that other
    // workstations' appends do not wait for the whole move.
    std::optional<AppendBatch> batch;
    if (target.exclusive()) batch.emplace(target);
    for (source.first(); !source.eof(); source.next()) {
      target.append();
      for (int i = 0; i < n; ++i) {
        const FieldDef& s = source.field(i).def();
        const FieldDef& t = target.field(i).def();
        if (s.type == t.type && s.width == t.width && s.decimals == t.decimals) {
          target.setRawField(i, source.rawField(i));
          continue;
        }
        const Value v = source.field(i).asValue();
        if (overflow == TextOverflow::Fail && t.type == FieldType::Character)
          if (const std::string* text = std::get_if<std::string>(&v);
              text && core::length(core::trimRight(*text)) > static_cast<std::size_t>(t.width))
            throw Error(target.errorSource(),
                        "Value of field " + t.name + " does not fit its " +
                            std::to_string(t.width) + " characters",
                        ErrorKind::Other);
        target.field(i).setValue(v);
      }
      target.post();
    }
    if (batch) batch->end();
  } catch (...) {
    if (target.state() != DataSetState::Browse && target.active()) target.cancel();
    if (source.controlsDisabled()) source.enableControls();
    if (target.controlsDisabled()) target.enableControls();
    if (openedTarget) target.close();
    if (openedSource) source.close();
    throw;
  }
  source.enableControls();
  target.enableControls();
  if (openedTarget) target.close();
  if (openedSource) source.close();
}

}  // namespace db
