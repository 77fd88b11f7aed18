#pragma once
// One unit of work across tables: the rows a posting changes in several tables are locked,
// their images before the change journaled beside the tables and flushed (once, before the
// first change, when the unit locked its rows and reserved its appends first), then changed;
// the journal made void (its first line blanked and flushed) is the commit, on the disk before
// the unit's rows are let go, so that no power failure finds a committed unit's journal whole
// once another program may have saved over its rows. The void journal is then removed, or
// kept while tables of the unit stay open (or while the company is open, when the journal was
// prepared at its opening), for the program's next unit in the folder, which writes over it
// without a new file or a flush of the folder. A unit left open by a program that
// died is rolled back at the next opening of the folder; one that fails in its own program is
// rolled back at once.
//
// The invariants the code keeps ("on the disk": flushed, in a Flushed unit; a Bulk unit keeps
// the same order by plain writes, which a kill cannot split). Each test of a kill, a power
// failure or a hostile journal names in its first comment the invariants it holds, as
// "invariant N" (grep -w).
//  1. A record's image is in the journal, and the journal on the disk, before the record's
//     first write; a new journal's name is on the disk (the folder flushed) before any table
//     is written (writeJournal, flushNewJournal).
//  2. Every record a unit appends is named in its journal before the unit's data goes into it:
//     reserved first (appended deleted and blank, harmless while unnamed: 'S', reserveAppends)
//     or journaled at the append ('A', beforeAppend).
//  3. Rows are locked in one order (file path, then record number), each wait bounded; a unit
//     waiting for a journal another program rolls back holds none of the rows it just took.
//  4. At the commit the tables are flushed before the journal is made void (commit).
//  5. The void first line is on the disk before any row lock of the unit is released (finish),
//     and before a rolled-back dead unit's journal is removed (retire).
//  6. A journal whose lock is free is a dead program's (a writer locks its journal before the
//     journal has its name: makeJournal): it is rolled back, under its lock and once, before
//     any unit reads or journals a row it names (clearOfDeadUnits) and at the opening of the
//     folder (recoverUnits).
//  7. A journal naming a table outside what its folder's units may touch (a file of one link
//     inside the company folder, the program folder's never unless it is the company folder)
//     is never read into a table; a unit never enlists such a table (enlist), so its own
//     journal always rolls back (tableOfFolder).
//  8. A journal whose file has a second link is never read into a table, written, voided or
//     removed; a kept one that gains a link is dropped (linked).
//  9. A journal holds no more than a unit writes (64 MiB, 131 072 entries, 64 tables, names
//     of 4 096 bytes, images of 65 535): a unit fails before a write past that, and a journal
//     past it is refused, its reading stopping at the first entry past it, checked before any
//     entry is kept (readEntries, readForRollback).
// 10. An entry counts only with its checksum under the journal's seed: an entry cut short and
//     what an earlier unit left past the entries of a reused journal are never rolled back.
// 11. A kept or prepared journal belongs to the process that made it: a child made by fork
//     neither writes nor removes it, and one whose name was removed or given to another file is
//     never written (takeKept, dropKept); every other program takes it for a live writer's.
// 12. The prepared journal lives from prepareJournal to releaseJournal, void and locked between
//     units whatever tables close; a folder (told by device and inode, whatever path names it)
//     has at most one kept journal per process (folderKey); a dead program's void journal is
//     removed untold.
// 13. A dead unit's journal that cannot be rolled back now stays whole for a later try, and the
//     failure keeps its kind: a busy record passes, damage of the journal (an image that does
//     not fit its table) or of a table is named as such, never taken for a busy record.
//
// The journal of a unit, kept or prepared:
//   state       on the disk                                      made by
//   temporary   "….journal2.tmp", locked, written out to 32 KB  makeJournal
//   void, kept  named, first line blank, locked, in the list     keepJournal (from
//               of kept journals (with open tables, held for     prepareJournal or finish)
//               the company, or spare on a full disk)
//   active      named, first line whole, the unit's entries      writeJournal
//   removed     -                                                finish, dropKept, retire
//   transitions
//   none -> temporary -> void, kept    the company opened           prepareJournal
//   none -> temporary -> active        a unit's first write, none   writeJournal (makeJournal,
//                                      kept for the folder           flushNewJournal)
//   void, kept -> active               a unit's first write          writeJournal (takeKept)
//   active -> void, kept               commit or rollback, a table   finish
//                                      still open or company held
//   active -> removed                  commit or rollback, neither   finish
//   void, kept -> removed              last table closed, company    keptJournalTableClosed,
//                                      let go, name lost or linked   releaseJournal, takeKept
//   void, kept -> spare                last table closed, disk full  keptJournalTableClosed
//   a dead program's: active ->        rolled back                   recoverUnits, recoverHere
//     removed; void or temporary ->    untold                        (undo, retire)
//     removed; refused -> as it is     named at the opening          recoverUnits
#include <sys/types.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/dbase/error.h"

namespace db {

class Table;
class TableFile;
struct Decoded;

// What a table file tells the unit it belongs to (see TableFile::setJournal).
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
  // The file closes while the unit is open: its writes are flushed and its locks go with it.
  virtual void fileClosing(TableFile& file) = 0;
};

// How far a unit's writes are made durable before it goes on.
enum class Durability {
  // The journal is flushed to the disk before each change, the tables at the commit: the unit
  // is whole after a kill and after a power failure.
  Flushed,
  // For long runs of units (a month fetch): the journal and the table changes are plain
  // writes, handed to the system in that order and kept by it when the program is killed, so
  // a kill never splits a unit; nothing is flushed per unit, the run flushes its tables once
  // at its end. A power failure in the middle of the run may lose its last units (or leave
  // one in part, the system being free to write its pages out of order).
  Bulk,
};

class UnitOfWork final : private WriteJournal {
 public:
  // A unit whose journal lies in `folder` (the company folder). `description` names the
  // posting in the user's words; it is what the user reads when the unit is undone.
  UnitOfWork(std::string folder, std::string description,
             Durability durability = Durability::Flushed);
  // Rolls back what the unit changed unless it was committed.
  ~UnitOfWork() override;
  UnitOfWork(const UnitOfWork&) = delete;
  UnitOfWork& operator=(const UnitOfWork&) = delete;

  // Takes the open table into the unit: from now to the commit its edits, posts, deletions
  // and next numbers are journaled, and the records it changes stay locked to the commit. A
  // table whose rollback the next opening of the folder would refuse (its file lies outside the
  // company folder through a link, lies in the program folder of the office layout, or has a
  // second link) is refused before any change: db::Error (Outside) names it.
  void enlist(Table& table);
  // Locks the given records (tables enlisted on the way) in one fixed order, by file path and
  // then record number, so that two units never wait for each other; each lock waits at most
  // the engine's bounded wait, then db::Error (RecordInUse) names the table. Their images are
  // journaled, and flushed with whatever else the unit holds before its first change.
  //
  // A record lock goes with the program that held it: a unit that died left its rows free
  // while its journal still holds their images. So after taking records (here, and for each
  // record a write reaches that was not locked here) and before reading or writing them, the
  // unit rolls back the journals of units whose program is gone, under each journal's own
  // lock so that one program does it; a journal naming one of those records is waited for
  // when another program is rolling it back. What the unit then reads and journals is the
  // rolled-back state, and no later recovery writes over its change. What was rolled back so
  // is kept for the user (takeUnitsRecoveredAtWork).
  void lockRows(std::vector<std::pair<Table*, std::uint32_t>> rows);
  // Reserves records for `count` rows the unit will append to `table` (enlisted on the way):
  // they are appended at once as deleted blank records, locked, and the unit's appends fill
  // them. So the journal, written once before the unit's first change, already names every
  // row the unit appends, and an append needs no flush of its own; a rollback marks them
  // deleted again. A reserved record the unit does not fill stays a deleted blank record, as
  // one left by a program that died before its journal was written.
  void reserveAppends(Table& table, int count);
  // Flushes the tables (not in bulk mode), makes the journal void and flushes that (not in bulk
  // mode), then releases the locks and removes or keeps the journal. A table
  // that another program replaced meanwhile (its path names a new file, so the unit's writes
  // into it are lost) fails the commit with db::Error (Replaced): the unit stays open, and its
  // rollback puts back every other table.
  void commit();
  // Puts back what the unit changed (records rewritten from their images, appended records
  // marked deleted), flushes, makes the journal void as the commit does and releases the locks.
  // A replaced table is
  // passed over: the unit's writes went into its old file.
  void rollback();

  const std::string& description() const { return description_; }
  bool active() const { return !finished_; }

 private:
  struct Member {
    TableFile* file = nullptr;  // null once closed
    std::string path;
    std::string name;  // as the journal names it
    std::vector<std::uint32_t> held;
    std::vector<std::uint32_t> reserved;  // records reserved for appends, not yet filled
  };
  using Row = std::pair<int, std::uint32_t>;  // member, record
  struct Entry {
    char kind;  // 'R' record image, 'A' appended record, 'S' record reserved for an append
    int member;
    std::uint32_t recno;
    std::string image;
  };

  void acquire(TableFile& file, std::uint32_t recno) override;
  void beforeWrite(TableFile& file, std::uint32_t recno, const char* data, int from,
                   int length) override;
  void beforeAppend(TableFile& file, std::uint32_t recno, const char* image) override;
  std::uint32_t reservedRecord(TableFile& file) override;
  void fileClosing(TableFile& file) override;

  int memberOf(TableFile& file);
  int addMember(TableFile& file);
  bool journaled(int member, std::uint32_t recno, char kind) const;
  bool inUnit(int member, std::uint32_t recno) const;
  void hold(int member, std::uint32_t recno);
  void image(int member, std::uint32_t recno);
  void release(const std::vector<Row>& rows);
  // Takes `rows` (held, not yet read) and rolls back the journals of dead units; false when it
  // had to let the rows go to do so, and they are to be taken again.
  bool clearOfDeadUnits(const std::vector<Row>& rows);
  // A dead unit's journal this unit failed to roll back, and why: the kind of the failure and
  // the file it names.
  struct Unrecoverable {
    std::string path;
    ErrorKind kind;
    std::string file;
    std::string problem;
  };
  void recoverHere(int fd, const std::string& path, const std::vector<Decoded>& entries,
                   bool covering);
  [[noreturn]] static void throwUnrecoverable(const Unrecoverable& failed);
  void writeJournal();
  void finish(bool removeJournal);

  std::string folder_;
  std::string description_;
  Durability durability_;
  std::vector<Member> members_;
  std::vector<Entry> entries_;
  size_t written_ = 0;  // entries already in the journal file
  int journalFd_ = -1;
  off_t journalEnd_ = 0;     // where the unit's next entries go in the journal
  std::uint32_t basis_ = 0;  // the checksums' start, from the journal's seed
  std::string journalPath_;
  std::vector<Unrecoverable> unrecoverable_;
  bool finished_ = false;
};

// Why a journal found in a folder is not rolled back at all.
enum class Refusal {
  None,
  TooLong,        // holds more than any unit writes (bytes, entries or tables)
  OutsideFolder,  // names a table outside the company folder (the program folder's included)
  Linked,         // the journal's file has another name too, which may lie in another folder
};

// A unit a dead program left open, found at the opening of a folder.
struct RecoveredUnit {
  std::string description;
  bool undone = false;  // false: it could not be rolled back now and is kept for next time
  std::string problem;  // why, when not undone
  // When not undone for a failure of the table layer: its kind and the file it names (a table,
  // or the journal whose images do not fit its tables); `failedFile` empty otherwise.
  ErrorKind failure = ErrorKind::Other;
  std::string failedFile;
  // Set when the journal is no unit's of this folder: it is left as it is, nothing of it is
  // read into a table, and `journal` is its file name (`description` is empty then).
  Refusal refusal = Refusal::None;
  std::string journal;
};

// Rolls back every unit in `folder` whose program is gone (its journal's lock is free); the
// journals of units still running are left alone, and so is a journal's name that is not a
// regular file. A journal that is no unit's of the folder (see Refusal) is refused untouched:
// never read into a table, written or removed. Returns what it found.
std::vector<RecoveredUnit> recoverUnits(const std::string& folder);

// Makes this program's journal in `folder` (the company folder) ahead of its first unit
// there: created void, written out, locked, and its name flushed with the folder now, so that
// the first unit writes over it as a later one writes over the journal kept for it, without a
// new file or a flush of the folder. It is kept, void and locked, until releaseJournal, whatever
// tables close meanwhile; another program takes it for a live writer's, and the opening of the
// folder after this program died removes it untold. False when the folder takes no new file
// (read-only, full): the first unit then makes its journal as it would without this.
bool prepareJournal(const std::string& folder);
// The company in `folder` is let go: the journal prepareJournal made (or a unit kept) is
// removed unless tables of a unit stay open, with which it goes then.
void releaseJournal(const std::string& folder);

// The program folder. Its shared tables (the operators, their passwords and rights, the
// dictionaries) take part in no unit: unless it is the company folder itself, a unit refuses
// them and a rollback never writes into them, wherever the folder lies. Until it is set, the
// folder of the program's executable.
void setProgramFolder(const std::string& folder);

// The units of dead programs that this program's units rolled back on their way since the
// last call (see UnitOfWork::lockRows), for the user to be told once; emptied by the call.
std::vector<RecoveredUnit> takeUnitsRecoveredAtWork();

// Test hook of the kill tests: the program ends (_exit) at the `step`-th step of its units,
// counted from 1 in this process; a step is each write a unit's table makes and each commit
// (after the writes, before the journal goes). 0 turns it off. The environment variable
// TOLMAR_KILL_STEP sets it at the first step. TOLMAR_STOP_STEP stops the program (SIGSTOP)
// at that step instead, for a test to act on the folder meanwhile and let it go on (SIGCONT).
void setKillStep(long step);
// A step of the same count taken by a whole-table rewrite outside any unit (each rename that
// puts a restored table in place).
void killStepOutsideUnit();

}  // namespace db
