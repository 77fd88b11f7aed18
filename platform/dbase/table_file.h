#pragma once
// One open table file: its layout, the OS locks that let several processes share it, a block
// cache of records, and the writes of a post (record first, then the header's count).
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dbase/dbf.h"

namespace db {

class FlushBatch;
class TableFile;
// What the opens of one table file in this process share, and a mapping of a table file
// (table_file.cpp).
struct SharedTableFile;
struct TableMapping;

// A lock of the open file description on bytes [start, start + length) of `fd` (length 0: to
// the end, so 0, 0 is the whole file): F_RDLCK, F_WRLCK or F_UNLCK. It belongs to the open,
// so two opens of one process exclude each other as two workstations do. Without `wait`,
// false at once when another open holds a conflicting lock.
bool setLock(int fd, short type, std::int64_t start, std::int64_t length, bool wait);

// What a table file tells the unit of work it belongs to (see TableFile::setJournal).
class WriteJournal {
 public:
  virtual ~WriteJournal() = default;
  // Before record `recno` is edited, changed or deleted: the unit locks it (bounded wait) and
  // journals its image, once per record.
  virtual void acquire(TableFile& file, std::uint32_t recno) = 0;
  // Right before bytes [from, from + length) of the record image `data` are written over
  // record `recno`.
  virtual void beforeWrite(TableFile& file, std::uint32_t recno, const char* data, int from,
                           int length) = 0;
  // Under the header lock, right before `image` is appended as record `recno`.
  virtual void beforeAppend(TableFile& file, std::uint32_t recno, const char* image) = 0;
  // Before an append: a record the unit reserved in the file for it (0 when none is left); the
  // append writes over it instead.
  virtual std::uint32_t reservedRecord(TableFile& file) = 0;
  // The table closes while the unit is open: the unit takes its open file, and with it the
  // records it holds there, to the unit's own end (its commit flushes the file, its rollback
  // writes through it), so that no other program saves over a row the journal still holds.
  virtual void keepClosed(std::unique_ptr<TableFile> file) = 0;
  // The open file is destroyed while the unit is open (not through its table, which hands it
  // over above): the unit fails its commit.
  virtual void fileClosing(TableFile& file) = 0;
};

// The failure of opening the table file `path` (errno `error`), by its kind: missing, read-only,
// busy or other, as the open was `toWrite` or not.
[[noreturn]] void throwOpenFailure(const std::string& path, int error, bool toWrite);

// The failure of a read of record `recno` of the table at `path`, which the file no longer holds
// whole though it did when the reader counted it: another program cut the file short.
[[noreturn]] void throwRecordCut(const std::string& path, std::uint32_t recno);

class TableFile {
 public:
  // Opens and locks `path`: exclusive takes a write lock on the whole file, shared a read lock
  // on a lock byte far past the data, so shared opens coexist and exclude an exclusive one.
  // Throws db::Error when the file is missing, locked, or not a readable table.
  TableFile(const std::string& path, bool exclusive, bool readOnly);
  // The same over `fd`, the table file at `path` open already (for reading and writing unless
  // `readOnly`), which the open takes over: for an open whose file was judged before it is
  // read or written (see the rollback's opens).
  TableFile(int fd, const std::string& path, bool exclusive, bool readOnly);
  ~TableFile();
  TableFile(const TableFile&) = delete;
  TableFile& operator=(const TableFile&) = delete;

  const std::string& path() const { return path_; }
  const dbf::Layout& layout() const { return layout_; }
  int recordLength() const { return layout_.recordLength; }
  bool exclusive() const { return exclusive_; }
  bool readOnly() const { return readOnly_; }

  // For an open that reads its records once, in order, and closes: the records are read in
  // blocks (pread) instead of through a mapping of the file. A single pass gains nothing from
  // the mapping.
  void readInBlocks() { unmap(); }
  // Records present: the header's count, or fewer when the file holds fewer whole records.
  std::uint32_t count() const { return count_; }
  // Re-reads the header's count (rows another process appended); true when it changed.
  bool refreshCount();
  // The stored bytes of record `recno` (1-based), or nullptr past the records present.
  // Valid until the next call (of a mapped file: until the next call that finds it grown).
  // Throws db::Error (Damaged) naming the table when the file, cut short by another program,
  // no longer holds the whole record though it did when it was last counted.
  const char* record(std::uint32_t recno) {
    // The record a walk in place stands on, as walkRecord found it (the reads of its fields).
    if (recno == inPlaceRecno_ && recno != 0 && recno <= count_ &&
        inPlace_[layout_.recordLength - 1] != 0)
      return inPlace_;
    return readRecord(recno);
  }
  // Records 1..last as they lie one after another in the mapping, to be read by several threads
  // at once; nullptr when the file is not mapped that far, does not hold them now or some of
  // them wait to be written. A cut of the file while they are read leaves zeros in their place:
  // the reader asks failIfCut after.
  const char* mappedRecords(std::uint32_t last);
  // After the bytes of record `recno` that record() or walkRecord() gave at `rec` were read (a
  // field decoded, a key filed, a row judged by a filter): a row read in place is looked at
  // again, and when a cut reached it since its check (its last byte a zero now, or the mapping
  // marked cut) what was read may be the zeros the cut left: throws db::Error (Damaged) naming
  // the table unless the file still holds the row whole, and the open reads on as the file is
  // now. A row copied from the file (a chunk, a block, a gathered append) is one state already.
  void checkRead(std::uint32_t recno, const char* rec) {
    if (reinterpret_cast<std::uintptr_t>(rec) - reinterpret_cast<std::uintptr_t>(map_) >=
        mapLength_)
      return;
    // What was read of the row is read before the bytes that tell whether it still stands.
    std::atomic_thread_fence(std::memory_order_acquire);
    if (__atomic_load_n(rec + layout_.recordLength - 1, __ATOMIC_RELAXED) == 0 ||
        cutMark_->load(std::memory_order_acquire))
      rowLost(recno);
  }
  // Bytes [from, from + copy.size()) of record `recno` copied into `copy` from `rec`, as
  // record() or walkRecord() gave it. A copy out of the mapping that holds a NUL byte may hold
  // the zeros of a cut, also where the file holds the row again by now: it is compared with the
  // row as the file holds it, and throws as checkRead does unless they agree. A copy without
  // one is bytes the file held.
  void checkCopy(std::uint32_t recno, const char* rec, int from, std::string_view copy) {
    if (reinterpret_cast<std::uintptr_t>(rec) - reinterpret_cast<std::uintptr_t>(map_) <
            mapLength_ &&
        std::memchr(copy.data(), 0, copy.size()) != nullptr)
      copyLost(recno, rec + from, copy);
  }
  // Throws db::Error (Damaged) naming the table when a read through the mapping met a page that
  // another program had cut from the file (zeros were read there); the open then reads through
  // a new mapping, to the rows present.
  void failIfCut();
  // As failIfCut, and throws the same when the file no longer holds records 1..rows (read in
  // place, where the zeros past a cut within the file's last page leave no mark).
  void failIfShorter(std::uint32_t rows);
  // Forgets the cached records, so the next read sees other processes' writes (a mapped file
  // has no cache), and ends a walk (see walkRecord).
  void dropCache();

  // A walk in record order (first, next, ... to the end): record `recno` read in place from
  // the file's mapping, whose page tables the walk fills ahead of it in one call per stretch
  // (see walkInPlace), or a thread of its own on another processor for a large file, so that
  // even the first walk of a file costs little more than the later ones. The mapping is shared
  // by the file's opens in this process and outlives the last of them for a while (see the
  // mapping's keeping in table_file.cpp), so a table opened, walked and closed again and again
  // pays the filling once. A file that could not be mapped is read
  // in chunks of the records that follow, in one pread into a reused buffer; the chunk is read
  // again when the walk leaves it, when kWalkFreshMs have passed since it was read (so a walk
  // sees another workstation's change as late as that at most), and after a write of a record
  // of the file by any open of this process, a lock or a refresh (dropCache). Until the next
  // walkRecord, record() serves the record returned from the chunk too (the walk's reads of
  // its fields); every other read is of the file as it is.
  const char* walkRecord(std::uint32_t recno);
  // Ends the walk: record() reads the file again.
  void endWalk() {
    walkAt_ = 0;
    inPlaceRecno_ = 0;
  }
  // Bytes [from, from + width) of a record were read (a field of the row the cursor stands
  // on): a walk in place asks early for the same bytes of the records ahead of it, whose cache
  // lines the processor's own prefetching does not reach in records wider than a line or two.
  void noteRead(int from, int width) {
    const unsigned first = static_cast<unsigned>(from) >> pieceShift_;
    const unsigned last = std::min(63u, static_cast<unsigned>(from + width - 1) >> pieceShift_);
    if (width > 0 && first <= last)
      readNow_ |= (~std::uint64_t(0) >> (63 - last)) & (~std::uint64_t(0) << first);
  }

  // The writes of records (and the emptying) refuse a table whose header counts more rows
  // than its file holds (db::Error, Damaged, naming it, as the open does): another program cut
  // it, or is copying over it. Written on, it would end as a sound table without the rows lost.
  // Writes a whole record image over record `recno`.
  void writeRecord(std::uint32_t recno, const char* data);
  // Writes bytes [from, from + length) of the record image `data` over record `recno`.
  void writeRecordPart(std::uint32_t recno, const char* data, int from, int length);
  // Appends a record image under the header lock; returns its record number. Within a unit of
  // work that reserved records in the file, the image fills the next of them instead; within a
  // batch the record is gathered in memory and written with the others (see beginAppendBatch).
  std::uint32_t appendRecord(const char* data);
  // Appends `count` deleted blank records under the header lock, the room a unit of work
  // reserves for its appends; returns the first one's number. Told to no journal.
  std::uint32_t appendReserved(int count);

  // A batch of appends, for a table the program holds alone or a short run within a unit: the
  // header lock is held from begin to end (so other workstations' appends wait), the count is
  // read once, the records are written in large writes as they gather, and the header's count
  // and date once at the end. Until then the count on disk stays as it was, so a process
  // killed mid-batch leaves the table as before the batch (bytes past the count are not
  // records). Nested begins count once; records gathered read back through record().
  void beginAppendBatch();
  // Writes what is gathered and the header, and lets the header lock go.
  void endAppendBatch();
  bool inAppendBatch() const { return batchDepth_ > 0; }

  // Record locks: a write lock on one byte per record past the data, held by whoever edits the
  // record (from edit to post or cancel) or changes it in place; readers take none. Locks of an
  // exclusive open are implied by its lock of the whole file.
  // Takes the lock of `recno` without waiting; false when another open holds it.
  bool tryLockRecord(std::uint32_t recno);
  // Takes the lock of `recno`, waiting at most kLockWaitMs; throws db::Error (Locked).
  void lockRecord(std::uint32_t recno);
  // Takes the lock of `recno` for an edit or a deletion, waiting at most kEditLockWaitMs
  // (long enough for another workstation's posting to pass); false when it is still held.
  bool lockRecordForEdit(std::uint32_t recno);
  void unlockRecord(std::uint32_t recno);
  // Record locks of a unit of work: taken waiting at most `waitMs` (then db::Error, Locked,
  // naming the holder) and kept through every unlockRecord until the unit lets them go with
  // releaseHeld.
  void holdRecord(std::uint32_t recno, int waitMs = kLockWaitMs);
  void releaseHeld(std::uint32_t recno);

  // The unit of work this open belongs to (null outside one): told before each change.
  void setJournal(WriteJournal* journal) { journal_ = journal; }
  WriteJournal* journal() const { return journal_; }
  // A journal kept between units of this program (see UnitOfWork) lives as long as one of the
  // tables of its last unit is open: this open tells it when it closes.
  void setKeepsJournal() { keepsJournal_ = true; }

  // The header lock, under which appends and counts change; nested takes count once. Waits at
  // most kLockWaitMs, then throws db::Error (Locked) naming the other holder's lock; throws
  // db::Error (Replaced) when the path names another file than the open's, so that no write
  // goes into a file nobody else sees any more.
  void lockHeader();
  void unlockHeader();

  // Every change of a record raises a change counter in the header (under the header lock) and
  // leaves there the number of the record changed, so another open learns cheaply whether its
  // indexes still hold. The counter is odd while a change is being written and even after it
  // (a sequence lock): a reader that sees one even value before and after reading the record
  // number has the record of exactly that change.
  struct Changes {
    std::uint32_t counter = 0;
    std::uint32_t lastRecord = 0;
    bool stable = false;  // false while another process is writing
  };
  Changes storedChanges() const;
  // The counter before and after this open's last change.
  std::uint32_t counterBeforeLastWrite() const { return counterBefore_; }
  std::uint32_t counterAfterLastWrite() const { return counterAfter_; }
  // Removes every record (the table must not be open in another process).
  void truncate();
  // Makes the writes durable (fdatasync: the data and the size, not the file times).
  void flush();
  // Writes what is pending and adds the file's flush to `batch`, whose writes are all started
  // before the first is flushed (counted as flush() counts it).
  void startFlush(FlushBatch& batch);
  // True when the path now names another file than the open's (another program put a new
  // file in its place), or none.
  bool replaced() const;

  // The most a table file holds, the 2 GiB of dBase's own offsets. A larger file, or a header
  // counting more, is refused by the open (Damaged) before anything of it is read or mapped,
  // and an append past it fails (Write, "Table is full"), so the program never writes a table
  // it would refuse.
  static constexpr std::int64_t kMaxTableBytes = std::int64_t(1) << 31;
  // The lock byte every open holds; far past any table's data. Record locks follow it.
  static constexpr std::int64_t kOpenLockOffset = std::int64_t(1) << 40;
  static constexpr std::int64_t kRecordLockBase = kOpenLockOffset + 1;
  // How long a write waits for a lock another program holds before giving up.
  static constexpr int kLockWaitMs = 5000;
  // How long a unit of work waits for a record that comes before one it holds (see
  // UnitOfWork::lockRows): the holder may be waiting for the unit's own record.
  static constexpr int kOutOfOrderWaitMs = 250;
  // How long an edit or a deletion waits for a record held elsewhere before it is refused as in
  // use: a posting holds its rows for milliseconds, a user's edit form for minutes.
  static constexpr int kEditLockWaitMs = 1000;
  // How long a walk's chunk of records serves.
  static constexpr int kWalkFreshMs = 20;

 private:
  void waitLock(std::int64_t start, std::int64_t length, const char* what, int ms = kLockWaitMs);
  bool lockWithin(std::int64_t start, std::int64_t length, int ms, const char* what);
  void unlockRange(std::int64_t start, std::int64_t length);
  void beginChange(std::uint32_t recno);
  void retireProductionIndex();
  void endChange();
  std::uint32_t loadWord(int offset) const;
  void mapFile();
  void unmap();
  // Leaves a mapping a cut reached for a new one, the count taken from the file; false when the
  // mapping was not cut.
  bool dropCutMapping();
  // The row checkRead found reached by a cut: returns when the file still holds it whole and the
  // mapping was not cut (a row that ends in a NUL byte), throws otherwise.
  void rowLost(std::uint32_t recno);
  // The copy checkCopy found a NUL byte in, of the bytes at `at` of record `recno`: returns when
  // the file holds the row whole, the mapping was not cut and shows the same bytes there.
  void copyLost(std::uint32_t recno, const char* at, std::string_view copy);
  // The read of record `recno` met a cut: the open reads on as the file is now; throws.
  [[noreturn]] void lostWhileRead(std::uint32_t recno);
  const char* walkInPlace(std::uint32_t recno);
  void writePending();
  void writeAll(std::int64_t offset, const char* data, size_t length, const char* what);
  void touchHeader(std::uint32_t count, bool writeCount);
  std::uint32_t appendRecords(const char* data, int count, bool reserved);
  std::uint32_t countFromFile(std::uint32_t stated);
  // A write's check (under the header lock): throws db::Error (Damaged) naming the table, as
  // the open does, when the header states more rows than a file of `size` bytes holds (-1: size
  // unknown, not refused); requireWhole reads the count and the size itself and returns it.
  void refuseShorter(std::uint32_t stated, std::int64_t size) const;
  std::uint32_t requireWhole();
  // True when `records` records fit in kMaxTableBytes with the header and the end mark.
  bool holds(std::int64_t records) const;
  // The count the header states, bounded by the whole records a file of `size` bytes holds
  // (-1: size unknown, bounded by this open's count).
  std::uint32_t countFromSize(std::uint32_t stated, std::int64_t size) const;

  std::string path_;
  int fd_ = -1;
  // The file the open reads and writes, to notice another file renamed over its path.
  std::uint64_t device_ = 0, inode_ = 0;
  bool exclusive_ = false;
  bool readOnly_ = false;
  // Emptied while held alone: the file is cut to its records at close.
  bool trimOnClose_ = false;
  dbf::Layout layout_;
  std::uint32_t count_ = 0;
  int headerDepth_ = 0;
  bool indexRetired_ = false;
  std::uint32_t counterBefore_ = 0;
  std::uint32_t counterAfter_ = 0;
  WriteJournal* journal_ = nullptr;
  bool keepsJournal_ = false;
  std::vector<std::uint32_t> held_;

  // Shared with the file's other opens in this process: its write counter and its mapping.
  std::shared_ptr<SharedTableFile> shared_;
  // The file mapped for reading (records are read in place, and other processes' writes show at
  // once); the block cache below serves when the file cannot be mapped. map_ and mapLength_ are
  // mapping_'s.
  std::shared_ptr<TableMapping> mapping_;
  const char* map_ = nullptr;
  size_t mapLength_ = 0;
  // The mapping's cut mark (a mark never set while there is none).
  const std::atomic<bool>* cutMark_ = &kNeverCut;
  static const std::atomic<bool> kNeverCut;

  // The record last read through the mapping: a read of the one after it is a scan going on.
  std::uint32_t lastMapped_ = 0;
  // The pieces of a record (1 << pieceShift_ bytes each, 64 of them covering the record) read
  // since the walk's last step and in the step before (see noteRead).
  std::uint64_t readNow_ = 0;
  std::uint64_t readBefore_ = 0;
  int pieceShift_ = 6;
  void askAhead(size_t end);
  // Where in a record askAhead asks for lines, for the pieces askedPieces_ (planned once for
  // as long as the walk reads the same fields; at first none, which asks for the deletion mark).
  // Room for every line of a record up to 4 000 bytes with the last byte of each stretch and the
  // mark; of a longer record the first 128 places.
  std::uint64_t askedPieces_ = 0;
  std::uint16_t askAt_[128] = {};
  int askCount_ = 1;
  void planAsks(std::uint64_t pieces);

  // The walk's chunk: records walkFirst_ .. walkFirst_ + walkCount_ - 1 as read at walkRead_,
  // valid while the file's write generation in this process is walkGeneration_; walkAt_ is
  // the record the walk stands on (0: none). walk_ holds walkCapacity_ bytes.
  std::unique_ptr<char[]> walk_;
  size_t walkCapacity_ = 0;
  std::uint32_t walkFirst_ = 0;
  std::uint32_t walkCount_ = 0;
  std::uint32_t walkAt_ = 0;
  // The record a walk in place stands on (0: none) and where it lies in the mapping.
  std::uint32_t inPlaceRecno_ = 0;
  const char* inPlace_ = nullptr;
  const char* readRecord(std::uint32_t recno);
  // Record `recno` of the mapping when the file holds it whole; throws (Damaged) when not.
  const char* rowInFile(std::uint32_t recno);
  std::uint64_t walkGeneration_ = 0;
  std::int64_t walkRead_ = 0;
  size_t walkBytes_ = 0;
  // A walk in place checked at checkedAt_ (coarse ms) that the file holds the records it may
  // read, for the bytes [checkedFrom_, checkedTo_) of the walk.
  size_t checkedFrom_ = 0;
  size_t checkedTo_ = 0;
  std::int64_t checkedAt_ = 0;
  int sinceClock_ = 0;
  void wroteRecord(std::uint32_t recno, const char* data, int from, int length);

  std::vector<char> cache_;
  std::uint32_t cacheFirst_ = 0;
  std::uint32_t cacheCount_ = 0;
  std::uint32_t blockRecords_ = 1;

  // The batch of appends: its depth, the count before it, and the records gathered and not yet
  // written (the first of them is record pendingFirst_).
  int batchDepth_ = 0;
  std::uint32_t batchStart_ = 0;
  std::uint32_t pendingFirst_ = 0;
  std::string pending_;
};

// Holds the header lock of a table file for a scope.
class HeaderLock {
 public:
  explicit HeaderLock(TableFile& file) : file_(file) { file_.lockHeader(); }
  ~HeaderLock() { file_.unlockHeader(); }
  HeaderLock(const HeaderLock&) = delete;
  HeaderLock& operator=(const HeaderLock&) = delete;

 private:
  TableFile& file_;
};

// Tries to take the exclusive lock of the table at `path` (no other open anywhere); returns
// the locked descriptor, -1 when the file is missing; throws db::Error when it is in use.
int lockForReplace(const std::string& path);

// The flushes to the disk (of tables, journals and folders) this process made so far, for
// the benchmarks and tests that count what a posting costs.
std::uint64_t flushCount();
void countFlush();

// Told by an open that keeps a journal (setKeepsJournal) as it closes.
void keptJournalTableClosed(TableFile& file);

}  // namespace db
