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
// "invariant N" (grep -w). Each invariant is written out at the head of the unit that keeps it:
//   1 to 5   here, the unit itself (its writes, locks, commit and end)
//   6, 7, 13 recovery.h: the rollback of dead units (at the opening of the folder and met at
//            work) and what a rollback may write
//   8, 9, 10 journal_file.h: the journal's format, its links, its bounds and its checksums
//   11, 12   kept_journals.h: the journals kept between units and prepared for a company, with
//            the table of a journal's states and transitions
//
//  1. A record's image is in the journal, and the journal on the disk, before the record's
//     first write; a new journal's name is on the disk (the folder flushed) before any table
//     is written (writeJournal, flushNewJournal).
//  2. Every record a unit appends is named in its journal before the unit's data goes into it:
//     reserved first (appended deleted and blank, harmless while unnamed: 'S', reserveAppends)
//     or journaled at the append ('A', beforeAppend).
//  3. A unit waits in full (bounded) only for a row that comes after every row it holds in one
//     order (file path, then record number): a row before one it holds, which a unit waiting
//     for it may hold, is waited for briefly and then refused, naming both tables (hold). So of
//     units waiting for each other the one out of order gives up and the others go on (the rows
//     of a dead unit it rolls back on its way are waited for in full: a live unit holding one
//     would have rolled that unit back first, invariant 6). A unit waiting for a journal
//     another program rolls back holds none of the rows it just took.
//  4. At the commit the tables are flushed before the journal is made void (commit).
//  5. The void first line is on the disk before any row lock of the unit is released (finish),
//     and before a rolled-back dead unit's journal is removed (retire). Whatever closes meanwhile:
//     the open of a table closed during the unit stays the unit's, with its locks, to its end
//     (keepClosed), and the commit flushes it with the others, a failed flush failing it.
//
// The builds that check them (invariant.h) check each where it must hold, in the unit that keeps
// it (TOLMAR_INVARIANT, grep for its number); 8 and 10 are the reading of a journal itself (its
// links, its checksums), which a check would only restate.
//
// The states of a unit (UnitState, unitMayGo):
//   state            what holds                                             made by
//   open             rows taken and journaled in memory; no table changed   the constructor,
//                    but for the blank records reserved for its appends;    enlist, lockRows,
//                    nothing of it in a journal on the disk yet             reserveAppends
//   journaled        all it journaled is in its journal on the disk: its    writeJournal
//                    tables change
//   committed        the journal void, the rows let go                      commit (finish)
//   rolled back      what it changed put back, the journal void, the rows   rollback (finish)
//                    let go
//   rollback failed  not all could be put back: the journal whole and       rollback
//                    locked, the rows held; every change, commit and new
//                    row refused (db::Error of the failure's kind), a
//                    rollback tried again
//   left             the end of a unit whose rollback failed: its journal  ~UnitOfWork
//                    whole, its lock given up, the rows let go; the next    (finish)
//                    unit meeting it or the next opening of the folder
//                    rolls it back (invariant 6)
//   transitions
//   open -> journaled                      its first change                 writeJournal
//   open or journaled -> committed         commit                           commit
//   open or journaled -> rolled back       rollback, or the unit destroyed  rollback
//   open or journaled -> rollback failed   a rollback that failed           rollback
//   rollback failed -> rolled back         a rollback tried again, whole    rollback
//   rollback failed -> left                the destructor's try failed too  ~UnitOfWork
#include <sys/types.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/dbase/error.h"
#include "platform/dbase/kept_journals.h"
#include "platform/dbase/recovery.h"
#include "platform/dbase/table_file.h"

namespace db {

class Table;

// How far a unit's writes are made durable before it goes on.
enum class Durability {
  // The journal is flushed to the disk before each change, the tables at the commit: the unit
  // is whole after a kill and after a power failure.
  Flushed,
  // For long runs of units (a payroll list, a person a unit): the journal and the table changes
  // are plain writes, handed to the system in that order and kept by it when the program is
  // killed, so a kill never splits a unit; nothing is flushed per unit, the run flushes its
  // tables once at its end. A power failure in the middle of the run may lose its last units
  // (or leave one in part, the system being free to write its pages out of order).
  Bulk,
  // For one long unit whose appends cannot be counted before it starts (a document import):
  // written as a Bulk unit, then at the commit the journal is flushed (with its name), the
  // tables after it and the void line last, so that a power failure at any of the commit's
  // flushes finds the unit whole or its journal whole for the rollback. Until the commit
  // nothing of the unit is flushed by it; a flush of one of its tables by another program in
  // the meantime, or the system writing pages back early, may still leave part of it.
  AtCommit,
};

// The state of a unit of work, as the table above has it.
enum class UnitState { Open, Journaled, Committed, RolledBack, RollbackFailed, Left };
// True when the table above leads from `from` to `to`.
bool unitMayGo(UnitState from, UnitState to);

class UnitOfWork final : private WriteJournal, private detail::UnitAtWork {
 public:
  // A unit whose journal lies in `folder` (the company folder). `description` names the
  // posting in the user's words; it is what the user reads when the unit is undone.
  UnitOfWork(std::string folder, std::string description,
             Durability durability = Durability::Flushed);
  // Rolls back what the unit changed unless it was committed; when that fails, its journal is
  // left whole for the next opening of the folder (or the next unit meeting it).
  ~UnitOfWork() override;
  UnitOfWork(const UnitOfWork&) = delete;
  UnitOfWork& operator=(const UnitOfWork&) = delete;

  // Takes the open table into the unit: from now to the commit its edits, posts, deletions
  // and next numbers are journaled, and the records it changes stay locked to the commit. A
  // table whose rollback the next opening of the folder would refuse (its file lies outside the
  // company folder through a link, lies in the program folder of the office layout, or has a
  // second link) is refused before any change: db::Error (Outside) names it.
  void enlist(Table& table);
  // Locks the given records (tables enlisted on the way) in the order of the locks, by file
  // path and then record number; each lock waits at most the engine's bounded wait, or, for a
  // record before one the unit holds already (locked earlier, or written), briefly, as the locks
  // a write takes do: two units waiting for each other would both wait in full and both fail,
  // so the one out of order gives up. db::Error (RecordInUse) names the table and what was
  // waited for. Their images are journaled, and flushed with whatever else the unit holds
  // before its first change. A unit that names all its rows here at first waits in full.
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
  // A replaced table is passed over: the unit's writes went into its old file. One that fails
  // (db::Error of its kind) leaves the unit RollbackFailed: its journal whole and locked, its
  // rows held, and every change of its tables, commit, enlist or row asked for refused with the
  // failure's kind and file, until a rollback tried again puts it all back.
  void rollback();

  const std::string& description() const { return description_; }
  UnitState state() const { return state_; }
  // Not ended: open, journaled, or with a rollback that failed.
  bool active() const { return !ended(); }

 private:
  struct Member {
    TableFile* file = nullptr;  // null once closed
    std::string path;
    std::string name;  // as the journal names it
    std::vector<std::uint32_t> held;
    std::uint32_t highest = 0;            // the highest record in `held` (none: empty)
    std::vector<std::uint32_t> reserved;  // records reserved for appends, not yet filled
  };
  using Row = std::pair<int, std::uint32_t>;  // member, record
  struct Entry {
    char kind;  // 'R' record image, 'A' appended record, 'S' record reserved for an append
    int member;
    std::uint32_t recno;
    std::string image;
  };

  // The rollback's failure, which the unit RollbackFailed refuses every write with.
  struct Failure {
    ErrorKind kind = ErrorKind::Other;
    std::string file;
    std::string problem;
  };

  bool ended() const;
  void become(UnitState next);
  // Throws the rollback's failure when the unit is RollbackFailed.
  void refuseWhenFailed() const;

  void acquire(TableFile& file, std::uint32_t recno) override;
  void beforeWrite(TableFile& file, std::uint32_t recno, const char* data, int from,
                   int length) override;
  void beforeAppend(TableFile& file, std::uint32_t recno, const char* image) override;
  std::uint32_t reservedRecord(TableFile& file) override;
  void keepClosed(std::unique_ptr<TableFile> file) override;
  void fileClosing(TableFile& file) override;
  // True when `file` is an open whose table closed during the unit (keepClosed).
  bool closedHere(const TableFile* file) const;

  int memberOf(TableFile& file);
  // The open of the member table the journal names `name`, null when none is open.
  TableFile* memberFile(const std::string& name);
  int addMember(TableFile& file);
  bool journaled(int member, std::uint32_t recno, char kind) const;
  bool inUnit(int member, std::uint32_t recno) const;
  // A member holding a record of this unit that comes after `recno` of `member` in the order of
  // the locks (file path, then record number), or null.
  const Member* heldAfter(int member, std::uint32_t recno) const;
  void hold(int member, std::uint32_t recno);
  void image(int member, std::uint32_t recno);
  void release(const std::vector<Row>& rows);
  // Takes `rows` (held, not yet read) and has the journals of dead units rolled back
  // (DeadUnitsAtWork); false when it had to let the rows go for it, and they are to be taken
  // again.
  bool clearOfDeadUnits(const std::vector<Row>& rows);
  TableFile* openOf(const std::string& name) override { return memberFile(name); }
  void keepTables(bool inUnit) override;
  void letGo() override { release(*taken_); }
  void writeJournal();
  // Everything journaled is in the journal on the disk, right before a table's change.
  void checkJournaled(int invariant) const;
  // Ends the unit `end` (Committed, RolledBack, or Left with its journal whole).
  void finish(UnitState end);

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
  detail::DeadUnitsAtWork deadUnits_;
  const std::vector<Row>* taken_ = nullptr;  // the rows clearOfDeadUnits is clearing
  // False from a row's taking to its clearing of dead units' journals (invariant 6).
  bool rowsCleared_ = true;
  // A table written since the tables were last flushed (invariant 4).
  bool unflushed_ = false;
  // The opens of the unit's tables that closed before its end, kept with their record locks
  // to it; and the path of a table whose open was destroyed otherwise (the commit fails).
  std::vector<std::unique_ptr<TableFile>> closed_;
  std::string lost_;
  UnitState state_ = UnitState::Open;
  detail::JournalState journal_ = detail::JournalState::None;
  Failure failure_;
};

// Test hook of the kill tests: the program ends (_exit) at the `step`-th step of its units,
// counted from 1 in this process; a step is each write a unit's table makes and each commit
// (after the writes, before the journal goes). 0 turns it off. The environment variable
// TOLMAR_KILL_STEP sets it at the first step. TOLMAR_STOP_STEP stops the program (SIGSTOP)
// at that step instead, for a test to act on the folder meanwhile and let it go on (SIGCONT).
void setKillStep(long step);
// A step of the same count taken by a whole-table rewrite outside any unit (each rename that
// puts a restored table in place).
void killStepOutsideUnit();

// Test hook of the checks of the invariants: the units of this process leave out a step of
// their protocol, a fault put in on purpose, for a test to see the check of the invariant it
// breaks stop the program. In a build that does not check them nothing is left out.
enum class LeftOutStep {
  None,
  JournalWrite,  // the write of the journal before a change (invariant 1)
  JournalEnd,    // the void line and the journal's end before the rows go (invariant 5)
};
void leaveOutStep(LeftOutStep step);

}  // namespace db
