#pragma once
// The rollback of units whose program is gone, and what a rollback may write. A unit left open
// by a program that died is rolled back at the next opening of the folder (recoverUnits), or
// by a unit of another program that meets it at work (UnitOfWork::lockRows, DeadUnitsAtWork);
// one that fails in its own program is rolled back at once. Every rollback writes only into tables
// of the company folder: a journal naming any other table is refused whole.
//
// The invariants kept here (numbered as in unit_of_work.h):
//  6. A journal whose lock is free is a dead program's (a writer locks its journal before the
//     journal has its name: makeJournal): it is rolled back, under its lock and once, before
//     any unit reads or journals a row it names (DeadUnitsAtWork::clear) and at the opening
//     of the folder (recoverUnits).
//  7. A journal naming a table outside what its folder's units may touch (a file of one link
//     inside the company folder, the program folder's never unless it is the company folder)
//     is never read into a table; a unit never enlists such a table (enlist), so its own
//     journal always rolls back (tableOfFolder).
// 13. A dead unit's journal that cannot be rolled back now stays whole for a later try, and the
//     failure keeps its kind: a busy record passes, damage of the journal (an image that does
//     not fit its table) or of a table is named as such, never taken for a busy record. While
//     it stays, no unit saves over it, since its rollback would undo that save: a unit is
//     refused a row it names (a rollback that failed) or any row of a table it names (a journal
//     refused, see Refusal; one past what a unit writes stands over every table), the error
//     naming the journal (DeadUnitsAtWork::clear, refuseOver).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dbase/error.h"
#include "platform/dbase/journal_file.h"
#include "platform/dbase/table_folder.h"

namespace db {

class TableFile;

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

// The units of dead programs that this program's units rolled back on their way since the
// last call (see UnitOfWork::lockRows), for the user to be told once; emptied by the call.
std::vector<RecoveredUnit> takeUnitsRecoveredAtWork();

// What the unit of work (unit_of_work.cpp) uses of the rollback.
namespace detail {

// The path of a table a journal of the units of `folder` names.
std::string pathFromJournal(const std::string& folder, const std::string& name);

// A table named in a journal of the units of `folder`: by file name when it lies in the folder
// (the folder may be reached by another path from another workstation), by absolute path
// otherwise. Empty when a rollback of those units would not write into it (tableOfFolder): a
// unit takes no such table, so that every journal a unit writes is one its rollback carries out.
std::string nameInJournal(const std::string& folder, const std::string& path);

// A journal read for the rollback of its unit in `folder`: its entries, or why none of it is
// carried out. It is checked first entry by entry, keeping none, and refused at the first
// entry past what a unit writes or naming a table outside the folder; only a journal a unit
// may have written is read again and held for its rollback.
struct JournalRead {
  Refusal refusal = Refusal::None;
  std::vector<Decoded> entries;
};
JournalRead readForRollback(int fd, const std::string& folder);

// The open of a table by the name a journal gives it.
using TableOfName = std::function<TableFile&(const std::string&)>;

// Puts back what a unit changed, newest first: records get their images again; a record the
// unit appended is marked deleted when it still holds an image the unit wrote (another
// program may have appended that record number after a unit died before its own append).
// `fileOf` gives the open of a table by its journal name. A record held elsewhere is waited
// for (bounded), or with `wait` false not at all: db::Error (RecordInUse) at once. An image
// that does not fit its table (its length, or a record the table no longer has) is damage of
// the journal `journal`, which the error names (Damaged): no later try would mend it.
void undo(const std::vector<Decoded>& entries, const std::string& journal,
          const TableOfName& fileOf, bool wait = true);

// The opens a rollback writes through, by journal name: a table the caller has open already
// (`own`, null for one it has not), or one opened here when first asked for, shared. Such an
// open is made once, never through a link of the table's own name, and the open file is judged
// before anything is read or written through it: a regular file of one link, which its name in
// its folder names, that folder inside the company folder (told by device and inode on the way
// up from it). A link swapped in after the journal's names were judged is refused so,
// db::Error (Outside) naming the table.
class RollbackOpens {
 public:
  explicit RollbackOpens(std::string folder,
                         std::function<TableFile*(const std::string&)> own = {});
  ~RollbackOpens();
  RollbackOpens(const RollbackOpens&) = delete;
  RollbackOpens& operator=(const RollbackOpens&) = delete;
  // Opens every table the entries name, before any of them is written.
  void openAll(const std::vector<Decoded>& entries);
  TableFile& operator()(const std::string& name);

 private:
  std::string folder_;
  std::function<TableFile*(const std::string&)> own_;
  std::map<std::string, std::unique_ptr<TableFile>> files_;
};

// Test hook: called by RollbackOpens::openAll, after a journal's names were judged and before
// its tables are opened, for a test to swap a table's name meanwhile. Empty: none.
void setNamesJudgedHook(std::function<void()> hook);

// A dead unit a unit at work rolled back, kept for takeUnitsRecoveredAtWork.
void noteRecoveredAtWork(RecoveredUnit unit);

// A row a unit at work has just taken (held, not yet read): its table as the journal names it
// and by its path (the unit's own strings), and the record.
struct TakenRow {
  std::string_view name;
  std::string_view path;
  std::uint32_t recno;
};

// What the rollback of the dead units a unit meets at work needs of that unit.
class UnitAtWork {
 public:
  virtual ~UnitAtWork() = default;
  // The open of the unit's table the journal names `name`, null when none is open: a rollback
  // writes through it, so that the records the unit holds are no obstacle.
  virtual TableFile* openOf(const std::string& name) = 0;
  // Takes the unit's tables out of it (`inUnit` false) while a rollback writes through them,
  // and puts them back.
  virtual void keepTables(bool inUnit) = 0;
  // Lets the rows just taken go, for the program rolling a journal back to take them.
  virtual void letGo() = 0;
};

// The rollback of dead units by a unit at work (invariant 6), for each of its rows just taken
// and before it reads or journals them, with what it failed to roll back on its way.
class DeadUnitsAtWork {
 public:
  explicit DeadUnitsAtWork(std::string folder) : folder_(std::move(folder)) {}
  // Rolls back the journals in the folder whose program is gone (not the unit's own, at
  // `ownPath`, open as `ownFd`, -1 when none yet, nor one this program keeps), each under its
  // lock and once; waits (bounded) for one another program is rolling back when it covers one
  // of `rows`, which go back first (unit.letGo). False when the rows were let go, and are to be
  // taken again. db::Error when a journal that stays (refused, or failed) covers them.
  bool clear(const std::vector<TakenRow>& rows, const std::string& ownPath, int ownFd,
             UnitAtWork& unit);

 private:
  // A dead unit's journal this unit failed to roll back, and why: the kind of the failure and
  // the file it names.
  struct Unrecoverable {
    std::string path;
    ErrorKind kind;
    std::string file;
    std::string problem;
  };
  // Rolls back the unit whose journal `fd` (at `path`) is locked here and whose writer is gone,
  // its `entries` read and checked (readForRollback). When the journal covers a row just
  // taken (`covering`), the other records are waited for as any write waits, and a rollback
  // that fails stops this unit with the failure's kind (a busy record, or damage no wait
  // mends); otherwise a record in use elsewhere is not waited for: the journal stays for a
  // later unit or the next opening of the folder, and this unit goes on. False when the
  // journal was refused after all (a table it names became a link out of the folder once its
  // names were judged).
  bool recoverHere(int fd, const std::string& path, const std::vector<Decoded>& entries,
                   bool covering, UnitAtWork& unit);
  // A dead unit's journal at `path` that is not rolled back (`why`) still holds the images of
  // its rows, which its rollback would write once the cause is gone: a save over any of its
  // tables would be undone then. When it names a table of `rows`, db::Error names the journal
  // (Outside for a second link, Damaged otherwise) and the unit makes no change there.
  static void refuseOver(int fd, const std::string& path, Refusal why,
                         const std::vector<TakenRow>& rows);
  [[noreturn]] static void throwUnrecoverable(const Unrecoverable& failed);

  std::string folder_;
  std::vector<Unrecoverable> unrecoverable_;
};

}  // namespace detail

}  // namespace db
