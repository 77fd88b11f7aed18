/*
 * Runs a parsed SQL statement over table files and offers the rows as a data set that can be
 * walked, filtered and, for one table, edited. open() reads the table of each SELECT, tests its
 * records, fits the columns to the layout of the first SELECT, drops doubles, sorts, and leaves
 * the row bytes in a temporary file with only places and record numbers in memory. filterChanged()
 * then builds the list of visible rows, and the cursor is an index into that list. Edits gather in
 * a buffer and reach the source table in post(), through a Table opened for that one change.
 */
#include "platform/dbase/query.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <unordered_map>

#include "platform/core/codepage.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/dbase/codec.h"
#include "platform/dbase/collation.h"
#include "platform/dbase/expr.h"
#include "platform/dbase/sql_query.h"
#include "platform/dbase/table.h"
#include "platform/dbase/table_file.h"

namespace db {

namespace {

// The joined text doubles as the key that tells whether the statement must be parsed again. A line
// break is put in only once there is text before it, so empty lines at the start vanish while
// those in the middle stay.
std::string joinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) {
    if (!text.empty()) text += '\n';
    text += line;
  }
  return text;
}

// Only a to z change; bytes of national letters pass untouched, so the result does not depend on
// the locale.
std::string asciiUpper(std::string_view text) {
  std::string s(text);
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

// Compares names without regard to ASCII case and gives the first match, or -1 when there is none;
// callers turn -1 into an error naming the field.
int fieldPosition(const std::vector<FieldDef>& fields, const std::string& name) {
  const std::string key = asciiUpper(name);
  for (std::size_t i = 0; i < fields.size(); ++i)
    if (asciiUpper(fields[i].name) == key) return static_cast<int>(i);
  return -1;
}

// Bytes of a field moved into a column of another width (a UNION of tables whose layouts
// differ in widths): texts keep their left part, numbers their right alignment.
std::string fitted(std::string_view bytes, const FieldDef& from, const FieldDef& to) {
  // Columns of the first SELECT take this way, since the result's layout was copied from their own
  // table, and so keep their bytes exactly.
  if (from.width == to.width && from.type == to.type && from.decimals == to.decimals)
    return std::string(bytes);
  // A number is parsed and written again for the new width and decimals. What cannot be parsed
  // becomes blanks, and what does not fit becomes the overflow text, so the column keeps its width
  // in each case.
  if (to.type == FieldType::Numeric || to.type == FieldType::Float) {
    auto number = codec::parseNumber(bytes);
    if (!number) return std::string(to.width, ' ');
    return codec::formatNumber(*number, to.width, to.decimals)
        .value_or(codec::overflowText(to.width));
  }
  // From width 5 to 3, "ABCDE" becomes "ABC"; from 3 to 5, "ABC" gains two blanks. The exact width
  // matters because later columns are found by fixed offsets.
  std::string s(bytes.substr(0, std::min<std::size_t>(bytes.size(), to.width)));
  s.resize(to.width, ' ');
  return s;
}

// Orders two stored values of one column for ORDER BY; only the sign of the result counts. Texts
// go through the collation, numbers by value, so that 9 comes before 10, and other types by their
// raw bytes.
int compareStored(std::string_view a, std::string_view b, const FieldDef& def) {
  switch (def.type) {
    case FieldType::Character:
      return collation::compare(a, b);
    case FieldType::Numeric:
    case FieldType::Float: {
      auto x = codec::parseNumber(a), y = codec::parseNumber(b);
      if (!x || !y) return x ? 1 : (y ? -1 : 0);  // null first
      return *x < *y ? -1 : (*x > *y ? 1 : 0);
    }
    default: {
      int c = a.compare(b);
      return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
  }
}

// Locate: a stored value against a wanted one.
bool sameValue(std::string_view stored, const FieldDef& def, const Value& wanted,
               LocateOptions options) {
  // A wanted null matches a field that is blank in the table, whatever the field's type.
  if (std::holds_alternative<std::monostate>(wanted)) return codec::isBlank(stored);
  // A wanted string loses its trailing blanks before the comparison. A value of another kind is
  // first encoded as this field would store it and decoded again, so that it is compared in the
  // form the field would give it.
  if (def.type == FieldType::Character) {
    std::string have = codec::decodeText(stored);
    std::string want;
    if (auto s = std::get_if<std::string>(&wanted)) {
      want = core::trimRight(*s);
    } else {
      want = codec::decodeText(codec::encodeValue(wanted, def));
    }
    if (options.caseInsensitive) {
      have = core::upper(have);
      want = core::upper(want);
    }
    // The stored text has to begin with the wanted one: "KOW" finds "KOWALSKI" but not "KO". An
    // empty wanted text matches every row.
    if (options.partialKey) return have.compare(0, want.size(), want) == 0;
    return have == want;
  }
  // The wanted value goes through the field's own encoding and back, so it is compared as it would
  // read once stored, with the field's width and decimals applied.
  Value have = codec::decodeValue(stored, def);
  Value want = codec::decodeValue(codec::encodeValue(wanted, def), def);
  return have == want;
}

}  // namespace

// The rows of an open result, one after another at a fixed length, in a file of their own
// that nothing names (it is gone with its last descriptor). A result keeps in memory only each
// row's place here and its source record, so a printout of a year's ledger holds a few bytes a
// row however wide the rows are; the rows are read back a block at a time as they are asked
// for. They are the rows as they stood when the query opened: the tables themselves are closed
// again after the query read them, so nothing is held against another workstation's work.
class QueryResultRows {
 public:
  // Rows of 200 bytes give 65536 / 200 = 327 rows a block; a row longer than a block still gives
  // one. The row length is raised to at least 1 to keep the division defined.
  QueryResultRows(std::string owner, std::size_t rowLength)
      : owner_(std::move(owner)),
        rowLength_(std::max<std::size_t>(rowLength, 1)),
        rowsPerBlock_(std::max<std::size_t>(1, kBlockBytes / rowLength_)) {}
  ~QueryResultRows() {
    if (fd_ >= 0) ::close(fd_);
  }
  // A copy would hold the same descriptor, and both destructors would close it.
  QueryResultRows(const QueryResultRows&) = delete;
  QueryResultRows& operator=(const QueryResultRows&) = delete;

  // Adds a row of rowLength bytes; returns its place.
  std::uint32_t add(std::string_view row) {
    // The row has to be exactly rowLength_ bytes, because its place in the file is slot times
    // length. Rows gather in memory until 4 * 64 KiB = 256 KiB are waiting and then go out in one
    // write.
    pending_.append(row.data(), row.size());
    const std::uint32_t slot = slots_++;
    if (pending_.size() >= kBlockBytes * 4) writePending();
    return slot;
  }
  // The bytes of the row at `slot`; valid until the next call. Rows asked for one after
  // another are read a block at a time; a row asked for out of order (a result sorted other
  // than its tables) is read alone.
  std::string_view read(std::uint32_t slot) {
    // Rows still waiting in memory are not in the file yet, so they are written out before
    // anything is read.
    if (!pending_.empty()) writePending();
    // With 200-byte rows, a first read of slot 0 fetches one row; slot 1 then follows the last one
    // and fetches slots 1 to 327, which serve the next 326 reads from memory.
    if (slot < cacheFirst_ || slot >= cacheFirst_ + cacheRows_) {
      const std::size_t wanted = slot == lastSlot_ + 1 ? rowsPerBlock_ : 1;
      // Near the end fewer rows are left than a block holds, and asking for more would run past
      // the end of the file.
      cacheRows_ = std::min<std::size_t>(wanted, slots_ - slot);
      cacheFirst_ = slot;
      cache_.resize(cacheRows_ * rowLength_);
      readAt(static_cast<std::size_t>(slot) * rowLength_, cache_.data(), cache_.size());
    }
    lastSlot_ = slot;
    return std::string_view(cache_).substr((slot - cacheFirst_) * rowLength_, rowLength_);
  }
  // Writes the row at `slot` anew (an edit of a live result).
  void write(std::uint32_t slot, std::string_view row) {
    // Waiting rows go out first: if this row were among them, their later write would put its old
    // bytes back over the new ones. Afterwards the cached block is dropped, as it may hold the old
    // row.
    if (!pending_.empty()) writePending();
    writeAt(static_cast<std::size_t>(slot) * rowLength_, row.data(), row.size());
    cacheRows_ = 0;
  }

 private:
  static constexpr std::size_t kBlockBytes = 64 * 1024;

  void writePending() {
    // The waiting rows are the last ones counted in slots_: with 1000 slots and 300 rows waiting,
    // the write begins at slot 700.
    const std::size_t rows = pending_.size() / rowLength_;
    writeAt(static_cast<std::size_t>(slots_ - rows) * rowLength_, pending_.data(), pending_.size());
    pending_.clear();
    cacheRows_ = 0;
  }
  // The file is made on the first need, so a result without rows creates none. Where the folder's
  // file system does not support O_TMPFILE, a named file is created and unlinked at once, which
  // leaves it reachable only through the descriptor.
  int file() {
    if (fd_ >= 0) return fd_;
    const char* env = std::getenv("TMPDIR");
    const std::string folder = env && *env ? env : "/tmp";
    fd_ = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd_ < 0) {
      std::string name = folder + "/tolmar-wynik-XXXXXX";
      fd_ = ::mkostemp(name.data(), O_CLOEXEC);
      if (fd_ >= 0) ::unlink(name.c_str());
    }
    if (fd_ < 0)
      throw Error(owner_, std::string("the query's result has no room: ") + std::strerror(errno),
                  writeFailureKind(errno, ErrorKind::Other));
    return fd_;
  }
  void writeAt(std::size_t offset, const char* bytes, std::size_t length) {
    const int fd = file();
    while (length > 0) {
      // pwrite may take fewer bytes than asked, so the loop goes on from where it stopped; an
      // interrupted call is repeated, and a write of nothing is reported as a full disk.
      const ssize_t n = ::pwrite(fd, bytes, length, static_cast<off_t>(offset));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0)
        throw Error(
            owner_,
            std::string("the query's result has no room: ") + std::strerror(n < 0 ? errno : ENOSPC),
            writeFailureKind(n < 0 ? errno : ENOSPC, ErrorKind::Other));
      bytes += n;
      offset += static_cast<std::size_t>(n);
      length -= static_cast<std::size_t>(n);
    }
  }
  void readAt(std::size_t offset, char* bytes, std::size_t length) {
    while (length > 0) {
      const ssize_t n = ::pread(file(), bytes, length, static_cast<off_t>(offset));
      if (n < 0 && errno == EINTR) continue;
      // Zero bytes mean the file ended before the row did. It counts as a failure, since otherwise
      // the rest of the buffer would pass for row data.
      if (n <= 0) throw Error(owner_, "the query's result could not be read back", ErrorKind::Read);
      bytes += n;
      offset += static_cast<std::size_t>(n);
      length -= static_cast<std::size_t>(n);
    }
  }

  std::string owner_;
  std::size_t rowLength_;
  std::size_t rowsPerBlock_;
  int fd_ = -1;
  std::uint32_t slots_ = 0;
  std::string pending_;  // rows added and not written yet
  std::string cache_;    // rows cacheFirst_ .. cacheFirst_ + cacheRows_ - 1, read last
  std::size_t cacheFirst_ = 0, cacheRows_ = 0;
  // Starts at 4294967294, so that one more is 4294967295 and a first read of slot 0 is not taken
  // for a continuation.
  std::uint32_t lastSlot_ = static_cast<std::uint32_t>(-2);
};

// The parsed statement and its parameter values outlast close(), so a query can be opened again
// without setting them anew; the rows belong to one opening.
struct Query::Impl {
  struct Row {
    // Sorting, dropping doubles and deleting move entries within rows, but the slot stays with its
    // row, so the bytes in the file never have to move.
    std::uint32_t slot = 0;   // its place among the result's rows
    std::uint32_t recno = 0;  // the source record (live results)
  };

  // The parsed statement for the SQL text it was parsed from.
  bool parsed = false;
  std::string parsedText;
  sql::Statement statement;
  std::vector<Value> params;
  // Tells a parameter that was given a null from one never given; open() refuses only the latter.
  std::vector<bool> paramSet;
  bool prepared = false;

  // The open result.
  std::vector<FieldDef> defs;
  // Where each column starts within a row: widths 10, 8 and 3 give 0, 10 and 18. The edit buffer
  // has the same layout.
  std::vector<std::size_t> offsets;
  std::vector<Row> rows;
  std::unique_ptr<QueryResultRows> stored;  // the bytes of the rows
  // Holds indexes into rows, not slots: if only the second and fourth rows pass the filter, this
  // is {1, 3}.
  std::vector<int> visible;                 // rows passing the result's filter
  int pos = 0;                              // index into visible
  bool eof = true, bof = true;
  std::string buffer;  // the record being edited or inserted
  bool live = false;
  std::string sourcePath;
  std::vector<int> sourceFields;   // per column, the field of the source table
  std::unique_ptr<Table> editing;  // the source table holding the lock of the row edited

  // Opens the source table afresh for one change. The caller owns it, and letting it go ends its
  // hold on the table.
  std::unique_ptr<Table> openSource(const std::string& componentName) const {
    auto table = std::make_unique<Table>(componentName);
    table->setFolder(core::folderOf(sourcePath));
    table->setTableName(core::fileNameOf(sourcePath));
    table->open();
    return table;
  }

  std::string_view field(std::string_view data, int i) const {
    return data.substr(offsets[i], defs[i].width);
  }
  // The bytes of a row; valid until the next row is read.
  std::string_view data(const Row& row) const { return stored->read(row.slot); }
  bool hasRow() const { return !visible.empty(); }
  // Call only when hasRow() is true: with no visible rows pos is still 0 and would index an empty
  // list.
  Row& current() { return rows[visible[pos]]; }
  const Row& current() const { return rows[visible[pos]]; }
};

Query::Query() : impl_(std::make_unique<Impl>()) {}
Query::Query(std::string componentName) : Query() {
  name = std::move(componentName);
}
Query::~Query() = default;

// Indexes count from 0. If the SQL text changed since it was last parsed, it is parsed here and
// earlier values are dropped, so set the text first and the parameters after it.
void Query::setParam(int index, const Value& value) {
  const std::string text = joinLines(sql);
  if (!impl_->parsed || impl_->parsedText != text) prepare();
  if (index < 0 || index >= static_cast<int>(impl_->params.size()))
    throw Error(errorSource(), "no parameter number " + std::to_string(index), ErrorKind::Other);
  impl_->params[index] = value;
  impl_->paramSet[index] = true;
}

// The colon before the name is optional and ASCII case does not matter. The value goes to each
// parameter of that name, so the loop does not stop at the first match.
void Query::setParam(const std::string& paramName, const Value& value) {
  const std::string text = joinLines(sql);
  if (!impl_->parsed || impl_->parsedText != text) prepare();
  std::string key = asciiUpper(paramName.starts_with(":") ? paramName.substr(1) : paramName);
  bool found = false;
  const auto& names = impl_->statement.parameters;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (asciiUpper(names[i]) == key) {
      impl_->params[i] = value;
      impl_->paramSet[i] = true;
      found = true;
    }
  }
  if (!found) throw Error(errorSource(), "no parameter " + paramName, ErrorKind::Other);
}

int Query::paramCount() {
  const std::string text = joinLines(sql);
  if (!impl_->parsed || impl_->parsedText != text) prepare();
  return static_cast<int>(impl_->params.size());
}

void Query::prepare() {
  const std::string text = joinLines(sql);
  if (!impl_->parsed || impl_->parsedText != text) {
    // Cleared before parsing, so that a statement that fails to parse is tried again next time
    // instead of being used half replaced.
    impl_->parsed = false;
    impl_->statement = sql::parseStatement(text, errorSource());
    impl_->parsedText = text;
    impl_->parsed = true;
    // A new text has new parameters.
    impl_->params.assign(impl_->statement.parameters.size(), Value());
    impl_->paramSet.assign(impl_->statement.parameters.size(), false);
  }
  impl_->prepared = true;
}

// Closes the result but keeps the parsed statement and the parameter values.
void Query::unprepare() {
  if (active()) close();
  impl_->prepared = false;
}

// Everything is built in local variables and moved into the object only after all tables are read
// and sorted, so an error on the way leaves the query closed with no partial result. Opening an
// open query does nothing.
void Query::open() {
  if (active()) return;
  prepare();
  Impl& m = *impl_;
  const sql::Statement& s = m.statement;
  for (std::size_t i = 0; i < m.params.size(); ++i)
    if (!m.paramSet[i])
      throw Error(
          errorSource(),
          "no value for parameter " + (s.parameters[i].empty() ? "?" : ":" + s.parameters[i]),
          ErrorKind::Expression);

  std::vector<FieldDef> defs;
  std::vector<std::size_t> offsets;
  std::vector<Impl::Row> rows;
  std::unique_ptr<QueryResultRows> stored;
  std::vector<int> sourceFields;
  std::string sourcePath;
  std::size_t rowLength = 0;
  std::string row;

  for (std::size_t n = 0; n < s.selects.size(); ++n) {
    const sql::Select& select = s.selects[n];
    const std::string path =
        core::resolveFile(core::folderOf(select.path), core::fileNameOf(select.path));
    TableFile file(path, false, true);
    file.readInBlocks();
    const dbf::Layout& layout = file.layout();

    std::vector<int> columns;
    // An empty column list selects all fields of the table, in the table's order.
    if (select.columns.empty()) {
      for (std::size_t i = 0; i < layout.fields.size(); ++i) columns.push_back(static_cast<int>(i));
    } else {
      for (const auto& column : select.columns) {
        int i = fieldPosition(layout.fields, column);
        if (i < 0)
          throw Error(errorSource(), "unknown field " + column + " in " + select.path,
                      ErrorKind::Expression);
        columns.push_back(i);
      }
    }
    // The first SELECT settles the names, types and widths of the result. Later ones are matched
    // to it by position, and only their number of columns has to agree.
    if (n == 0) {
      sourcePath = path;
      sourceFields = columns;
      for (int i : columns) {
        offsets.push_back(rowLength);
        defs.push_back(layout.fields[i]);
        rowLength += layout.fields[i].width;
      }
      stored = std::make_unique<QueryResultRows>(errorSource(), rowLength);
    } else if (columns.size() != defs.size()) {
      throw Error(errorSource(), "the tables joined by UNION have different fields: " + select.path,
                  ErrorKind::Expression);
    }

    // Each SELECT sees only its own run of the statement's parameters: firstParameter 2 with
    // parameterCount 1 passes just params[2].
    std::vector<Value> params(m.params.begin() + select.firstParameter,
                              m.params.begin() + select.firstParameter + select.parameterCount);
    auto condition = Expression::compile(select.condition, layout.fields, errorSource(), params);

    // Every row the header counts is read: one the file no longer holds (another program cut
    // it while it was read) fails naming the table, as a short result would pass for the table.
    const std::uint32_t counted = file.count();
    // Record numbers start at 1. The count is taken once before the loop, so records appended
    // meanwhile are left out.
    for (std::uint32_t recno = 1; recno <= counted; ++recno) {
      const char* record = file.record(recno);
      if (!record) throwRecordCut(path, recno);
      if (record[0] == dbf::kDeleted) continue;
      // The condition reads straight from the table's record, so it can test fields that were not
      // selected.
      auto reader = [&](int i) {
        return std::string_view(record + layout.offsets[i], layout.fields[i].width);
      };
      if (!condition->matches(reader)) continue;
      row.clear();
      for (std::size_t c = 0; c < columns.size(); ++c)
        row += fitted(reader(columns[c]), layout.fields[columns[c]], defs[c]);
      rows.push_back(Impl::Row{stored->add(row), recno});
    }
    file.failIfShorter(counted);
    // UNION gives each distinct row of what it joins once; UNION ALL keeps every row. The
    // joins are taken from left to right. Rows are told apart by a hash of their bytes, and
    // those of one hash by the bytes themselves.
    if (n > 0 && !select.unionAll) {
      // Covers all rows gathered so far, not just those of this SELECT: in A UNION ALL B UNION C
      // the doubles within A and B go as well, while in A UNION B UNION ALL C the rows of C are
      // all kept. The first of equal rows stays.
      std::unordered_multimap<std::size_t, std::size_t> seen;
      std::vector<Impl::Row> distinct;
      for (const Impl::Row& r : rows) {
        // Copied, because the reads of earlier rows below replace the block that the view points
        // into.
        row.assign(stored->read(r.slot));
        const std::size_t hash = std::hash<std::string_view>{}(row);
        bool doubled = false;
        for (auto [at, end] = seen.equal_range(hash); at != end && !doubled; ++at)
          doubled = stored->read(distinct[at->second].slot) == row;
        if (doubled) continue;
        seen.emplace(hash, distinct.size());
        distinct.push_back(r);
      }
      rows = std::move(distinct);
    }
  }

  // Sort fields are looked up among the result's columns, so a field that was not selected cannot
  // be sorted by, and after a UNION the names of the first SELECT count.
  if (!s.orderBy.empty()) {
    std::vector<int> keys;
    for (const auto& fieldName : s.orderBy) {
      int i = fieldPosition(defs, fieldName);
      if (i < 0)
        throw Error(errorSource(), "unknown field " + fieldName + " in ORDER BY",
                    ErrorKind::Expression);
      keys.push_back(i);
    }
    // The sort keys of every row, one after another, are all the sort holds of the rows.
    std::size_t keyLength = 0;
    // Keys of widths 10 and 8 start at 0 and 10 and take 18 bytes together, so the keys of the row
    // with index 3 begin at byte 54.
    std::vector<std::size_t> keyOffsets;
    for (int k : keys) {
      keyOffsets.push_back(keyLength);
      keyLength += defs[k].width;
    }
    std::string sortKeys;
    sortKeys.reserve(rows.size() * keyLength);
    // Done before the order changes: the rows are still in the order they were stored, which lets
    // the file be read in blocks.
    for (const Impl::Row& r : rows) {
      const std::string_view data = stored->read(r.slot);
      for (int k : keys) sortKeys.append(data.substr(offsets[k], defs[k].width));
    }
    std::vector<std::uint32_t> order(rows.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<std::uint32_t>(i);
    // Sorts row indexes instead of the rows, and the stable sort leaves rows with equal keys in
    // the order they were read.
    std::stable_sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
      const std::string_view x = std::string_view(sortKeys).substr(a * keyLength, keyLength);
      const std::string_view y = std::string_view(sortKeys).substr(b * keyLength, keyLength);
      for (std::size_t k = 0; k < keys.size(); ++k) {
        const int c = compareStored(x.substr(keyOffsets[k], defs[keys[k]].width),
                                    y.substr(keyOffsets[k], defs[keys[k]].width), defs[keys[k]]);
        if (c != 0) return c < 0;
      }
      return false;
    });
    // Swapping with an empty string gives the key memory back before the sorted copy of the rows
    // is built.
    std::string().swap(sortKeys);
    std::vector<Impl::Row> sorted;
    sorted.reserve(rows.size());
    for (std::uint32_t i : order) sorted.push_back(rows[i]);
    rows = std::move(sorted);
  }

  m.defs = std::move(defs);
  m.offsets = std::move(offsets);
  m.rows = std::move(rows);
  m.stored = std::move(stored);
  m.sourceFields = std::move(sourceFields);
  m.sourcePath = std::move(sourcePath);
  // Only a result of a single SELECT can be edited, as sourcePath and sourceFields describe one
  // table.
  m.live = requestLive && s.selects.size() == 1;
  buildFields(m.defs);
  // The state is set before the filter runs because close() does nothing on an inactive query; a
  // filter that fails to compile can then be cleaned up by it before the error goes on.
  setState(DataSetState::Browse);
  try {
    filterChanged();
  } catch (...) {
    close();
    throw;
  }
  if (afterOpen) afterOpen(*this);
}

// The handler runs first, while the rows can still be read. An edit in progress is dropped, not
// posted.
void Query::close() {
  if (!active()) return;
  if (beforeClose) beforeClose(*this);
  Impl& m = *impl_;
  m.editing.reset();
  m.rows.clear();
  m.rows.shrink_to_fit();
  m.stored.reset();
  m.visible.clear();
  m.visible.shrink_to_fit();
  m.buffer.clear();
  m.pos = 0;
  m.eof = m.bof = true;
  clearFields();
  setState(DataSetState::Inactive);
  notifyDataSetChanged();
}

// Filters the stored rows without reading the table again and moves to the first row that passes.
// The filter is compiled before the old list is cleared, so a faulty expression leaves the list as
// it was.
void Query::filterChanged() {
  Impl& m = *impl_;
  std::shared_ptr<const Expression> condition;
  if (filtered_ && !filter_.empty())
    condition = Expression::compile(filter_, m.defs, errorSource());
  m.visible.clear();
  for (std::size_t i = 0; i < m.rows.size(); ++i) {
    if (condition) {
      const std::string_view data = m.data(m.rows[i]);
      if (!condition->matches([&](int f) { return m.field(data, f); })) continue;
    }
    m.visible.push_back(static_cast<int>(i));
  }
  m.pos = 0;
  m.bof = true;
  m.eof = m.visible.empty();
  notifyDataSetChanged();
  if (afterScroll) afterScroll(*this);
}

namespace {

void requireActive(const DataSet& set) {
  if (!set.active()) throw Error(set.errorSource(), "the query is not open", ErrorKind::Other);
}

}  // namespace

// A pending edit is posted before the cursor moves; if that fails, the cursor stays on its row.
// The other moves do the same.
void Query::first() {
  requireActive(*this);
  Impl& m = *impl_;
  if (state() != DataSetState::Browse) post();
  m.pos = 0;
  m.bof = true;
  m.eof = m.visible.empty();
  notifyDataSetChanged();
  if (afterScroll) afterScroll(*this);
}

void Query::last() {
  requireActive(*this);
  Impl& m = *impl_;
  if (state() != DataSetState::Browse) post();
  m.pos = m.visible.empty() ? 0 : static_cast<int>(m.visible.size()) - 1;
  m.eof = true;
  m.bof = m.visible.empty();
  notifyDataSetChanged();
  if (afterScroll) afterScroll(*this);
}

void Query::next() {
  moveBy(1);
}
void Query::prior() {
  moveBy(-1);
}

// Returns how many rows it really moved, negative when going back. With 5 rows and the cursor on
// the fourth, moveBy(3) moves one row, sets eof and returns 1.
int Query::moveBy(int n) {
  requireActive(*this);
  Impl& m = *impl_;
  if (state() != DataSetState::Browse) post();
  int moved = 0;
  const int size = static_cast<int>(m.visible.size());
  if (n > 0) {
    m.bof = false;
    while (moved < n && m.pos + 1 < size) {
      ++m.pos;
      ++moved;
    }
    // Set only when a move was cut short, not on reaching the last row, so a loop that runs until
    // eof still handles that row.
    m.eof = moved < n;
  } else if (n < 0) {
    m.eof = false;
    while (moved < -n && m.pos > 0) {
      --m.pos;
      ++moved;
    }
    m.bof = moved < -n;
  }
  if (size == 0) m.eof = m.bof = true;
  if (moved != 0) {
    notifyDataSetChanged();
    if (afterScroll) afterScroll(*this);
  }
  return n < 0 ? -moved : moved;
}

bool Query::eof() const {
  return impl_->eof;
}
bool Query::bof() const {
  return impl_->bof;
}
bool Query::isEmpty() {
  return impl_->visible.empty();
}
// The place among the visible rows, counted from 1, and not the record number in the table; 0
// means there is no row.
int Query::recNo() const {
  return impl_->hasRow() ? impl_->pos + 1 : 0;
}
int Query::recordCount() {
  return static_cast<int>(impl_->visible.size());
}

// Built from the index in rows, so it still fits after the filter changes: with visible rows {1,
// 3} and the cursor on the second, it is 4. Deleting an earlier row shifts the indexes, and 0
// stands for no row.
Bookmark Query::bookmark() const {
  return impl_->hasRow() ? impl_->visible[impl_->pos] + 1 : 0;
}

// A bookmark of a row that the filter now hides is refused, and so is 0, as its index of -1 is
// never in the list.
void Query::gotoBookmark(Bookmark b) {
  requireActive(*this);
  Impl& m = *impl_;
  auto it = std::find(m.visible.begin(), m.visible.end(), static_cast<int>(b - 1));
  if (it == m.visible.end())
    throw Error(errorSource(), "the bookmarked row is not in the result", ErrorKind::Other);
  m.pos = static_cast<int>(it - m.visible.begin());
  m.eof = m.bof = false;
  notifyDataSetChanged();
  if (afterScroll) afterScroll(*this);
}

// Closes and opens again with the open and close handlers set aside, and puts them back on failure
// too. The position is kept by number, not by record, so another row may be current if the table
// changed.
void Query::refresh() {
  requireActive(*this);
  if (state() != DataSetState::Browse) post();
  int pos = impl_->pos;
  auto keepAfterOpen = std::move(afterOpen);
  auto keepBeforeClose = std::move(beforeClose);
  afterOpen = nullptr;
  beforeClose = nullptr;
  try {
    close();
    open();
  } catch (...) {
    afterOpen = std::move(keepAfterOpen);
    beforeClose = std::move(keepBeforeClose);
    throw;
  }
  afterOpen = std::move(keepAfterOpen);
  beforeClose = std::move(keepBeforeClose);
  Impl& m = *impl_;
  if (!m.visible.empty()) {
    // If the result has shrunk, the cursor goes to its last row: position 9 with 4 rows left
    // becomes 3.
    m.pos = std::min(pos, static_cast<int>(m.visible.size()) - 1);
    m.bof = m.eof = false;
  }
  notifyDataSetChanged();
}

namespace {

void requireLive(const DataSet& set, bool live) {
  requireActive(set);
  if (!live) throw Error(set.errorSource(), "the query result is read-only", ErrorKind::Other);
}

}  // namespace

// Does nothing when an edit or insert is already under way. The table is handed to the object only
// once the row is locked and read; an error before that lets it go and leaves the query browsing.
void Query::edit() {
  requireLive(*this, impl_->live);
  if (state() != DataSetState::Browse) return;
  Impl& m = *impl_;
  if (!m.hasRow()) throw Error(errorSource(), "no row to edit", ErrorKind::Other);
  // The source row stays locked until post or cancel; the edit starts from the row as it
  // stands now, not from the snapshot taken when the query opened.
  auto table = m.openSource(name);
  table->setRecNo(static_cast<int>(m.current().recno));
  table->edit();  // refuses a row deleted elsewhere or locked by another workstation
  std::string fresh;
  for (std::size_t c = 0; c < m.defs.size(); ++c) fresh += table->rawField(m.sourceFields[c]);
  // The stored row is renewed as well, because post() compares the buffer with it; against the old
  // snapshot, columns changed by another workstation would look edited here.
  m.stored->write(m.current().slot, fresh);
  m.buffer = std::move(fresh);
  m.editing = std::move(table);
  setState(DataSetState::Edit);
  notifyRecordChanged(nullptr);
}

// The result has no insertion in the middle: new rows go to its end either way.
void Query::insert() {
  append();
}

// Only a blank buffer is prepared; the table is not opened until post(). The state changes before
// the handler runs, as setRawField() accepts values only while editing or inserting.
void Query::append() {
  requireLive(*this, impl_->live);
  if (state() != DataSetState::Browse) post();
  std::size_t length = 0;
  for (const auto& def : impl_->defs) length += def.width;
  impl_->buffer.assign(length, ' ');
  setState(DataSetState::Insert);
  if (onNewRecord) onNewRecord(*this);
  notifyRecordChanged(nullptr);
}

void Query::post() {
  requireActive(*this);
  if (state() == DataSetState::Browse) return;
  Impl& m = *impl_;
  // Runs while the row can still be changed, so the handler may fill in or correct fields, or stop
  // the post by throwing.
  if (beforePost) beforePost(*this);
  const bool inserting = state() == DataSetState::Insert;
  std::unique_ptr<Table> opened;
  if (inserting) {
    opened = m.openSource(name);
    opened->append();
  } else if (!m.editing) {
    throw Error(errorSource(), "the row is not being edited", ErrorKind::Other);
  }
  Table& table = inserting ? *opened : *m.editing;
  // An edit writes only the columns it changed.
  const std::string before = inserting ? std::string() : std::string(m.data(m.current()));
  // A new row has nothing to compare with, so all its columns are written.
  for (std::size_t c = 0; c < m.defs.size(); ++c) {
    std::string_view now = m.field(m.buffer, static_cast<int>(c));
    if (!inserting && now == m.field(before, static_cast<int>(c))) continue;
    table.setRawField(m.sourceFields[c], std::string(now));
  }
  // If this throws, the buffer, the state and the result's rows are still as they were, so an edit
  // can be corrected and posted again or cancelled.
  table.post();
  if (inserting) {
    // The new row goes to the end of the result and is made visible and current, without regard to
    // the sort order or the filter, until the filter is applied or the query opened again.
    m.rows.push_back(Impl::Row{m.stored->add(m.buffer), static_cast<std::uint32_t>(table.recNo())});
    m.visible.push_back(static_cast<int>(m.rows.size()) - 1);
    m.pos = static_cast<int>(m.visible.size()) - 1;
    m.eof = m.bof = false;
  } else {
    // An edited row keeps its place even when its sort key has changed or it no longer passes the
    // filter.
    m.stored->write(m.current().slot, m.buffer);
  }
  m.editing.reset();
  m.buffer.clear();
  setState(DataSetState::Browse);
  notifyDataSetChanged();
  if (afterPost) afterPost(*this);
}

// Letting the table go without posting gives up the row's lock and writes nothing. The stored row
// then shows through again, with the values edit() read.
void Query::cancel() {
  if (state() == DataSetState::Browse || !active()) return;
  impl_->editing.reset();
  impl_->buffer.clear();
  setState(DataSetState::Browse);
  notifyRecordChanged(nullptr);
}

// A row being inserted is not in the table yet, so deleting it only cancels the insert.
void Query::remove() {
  requireLive(*this, impl_->live);
  Impl& m = *impl_;
  if (state() == DataSetState::Insert) {
    cancel();
    return;
  }
  if (!m.hasRow()) throw Error(errorSource(), "no row to delete", ErrorKind::Other);
  if (beforeDelete) beforeDelete(*this);
  // The table of an edit in progress holds the row's lock; deleting through it cancels the edit.
  std::unique_ptr<Table> table = m.editing ? std::move(m.editing) : m.openSource(name);
  table->setRecNo(static_cast<int>(m.current().recno));
  table->remove();
  table.reset();
  m.buffer.clear();
  setState(DataSetState::Browse);
  // Erasing a row moves the later ones down by one, so visible indexes above it follow: with {0,
  // 2, 3, 5} and row 2 deleted, the list becomes {0, 2, 4}. The row's bytes stay in the file
  // unused.
  int removed = m.visible[m.pos];
  m.rows.erase(m.rows.begin() + removed);
  m.visible.erase(m.visible.begin() + m.pos);
  for (int& v : m.visible)
    if (v > removed) --v;
  // The row after the deleted one becomes current, or the one before it if the last was deleted.
  if (m.pos >= static_cast<int>(m.visible.size()))
    m.pos = std::max(0, static_cast<int>(m.visible.size()) - 1);
  m.eof = m.visible.empty();
  m.bof = m.visible.empty();
  notifyDataSetChanged();
  if (afterScroll) afterScroll(*this);
}

// Field names are separated by semicolons, with one value for each, and all must match. The search
// runs from the first visible row, not from the cursor, and when nothing is found the cursor does
// not move.
bool Query::locate(const std::string& fields, const std::vector<Value>& values,
                   LocateOptions options) {
  requireActive(*this);
  Impl& m = *impl_;
  std::vector<int> columns;
  for (const auto& fieldName : core::split(fields, ';')) {
    int i = fieldPosition(m.defs, core::trim(fieldName));
    if (i < 0) throw Error(errorSource(), "Field " + fieldName + " not found", ErrorKind::Other);
    columns.push_back(i);
  }
  if (columns.size() != values.size())
    throw Error(errorSource(), "locate needs one value per field", ErrorKind::Other);
  if (state() != DataSetState::Browse) post();
  for (std::size_t v = 0; v < m.visible.size(); ++v) {
    const std::string_view data = m.data(m.rows[m.visible[v]]);
    bool all = true;
    for (std::size_t k = 0; k < columns.size() && all; ++k)
      all = sameValue(m.field(data, columns[k]), m.defs[columns[k]], values[k], options);
    if (all) {
      m.pos = static_cast<int>(v);
      m.eof = m.bof = false;
      notifyDataSetChanged();
      if (afterScroll) afterScroll(*this);
      return true;
    }
  }
  return false;
}

std::string Query::rawField(int index) const {
  const Impl& m = *impl_;
  if (index < 0 || index >= static_cast<int>(m.defs.size()) || !active())
    throw Error(errorSource(), "no field number " + std::to_string(index), ErrorKind::Other);
  // While editing or inserting, values come from the buffer, otherwise from the stored row. With
  // no row the answer is blanks of the field's full width, so callers get the same length in each
  // case.
  if (state() == DataSetState::Edit || state() == DataSetState::Insert)
    return std::string(m.field(m.buffer, index));
  if (!m.hasRow()) return std::string(m.defs[index].width, ' ');
  return std::string(m.field(m.data(m.current()), index));
}

void Query::setRawField(int index, std::string_view bytes) {
  Impl& m = *impl_;
  if (index < 0 || index >= static_cast<int>(m.defs.size()) || !active())
    throw Error(errorSource(), "no field number " + std::to_string(index), ErrorKind::Other);
  if (state() != DataSetState::Edit && state() != DataSetState::Insert)
    throw Error(errorSource(), "the query is not in edit mode", ErrorKind::Other);
  // Cut or padded to the exact width, so the replacement keeps the buffer's length and the columns
  // after it stay at their offsets: "AB" in a field of 5 is stored with three blanks.
  std::string value(bytes.substr(0, m.defs[index].width));
  value.resize(m.defs[index].width, ' ');
  m.buffer.replace(m.offsets[index], value.size(), value);
  notifyRecordChanged(&field(index));
}

}  // namespace db
