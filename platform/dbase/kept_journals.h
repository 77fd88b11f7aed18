#pragma once
// The journals a program keeps between its units: when a unit ends and some of its tables stay
// open (a window holding its tables saves again and again), its journal is made void in place
// and kept, still locked, for the program's next unit in the folder, which writes over it
// without a new file or a flush of the folder. It is removed when the last of those tables
// closes (keptJournalTableClosed, told by the table file), or, when it was prepared at the
// opening of the company (prepareJournal), when the company is let go (releaseJournal).
//
// The invariants kept here (numbered as in unit_of_work.h):
// 11. A kept or prepared journal belongs to the process that made it: a child made by fork
//     neither writes nor removes it, and one whose name was removed or given to another file is
//     never written (takeKept, dropKept); every other program takes it for a live writer's.
// 12. The prepared journal lives from prepareJournal to releaseJournal, void and locked between
//     units whatever tables close; a folder (told by device and inode, whatever path names it)
//     has at most one kept journal per process (folderKey); a dead program's void journal is
//     removed untold.
//
// The journal of a unit, kept or prepared:
//   state       on the disk                                      made by
//   temporary   "….journal2.tmp", locked, written out to 32 KB  makeJournal
//   void        named, first line blank and flushed, locked      prepareJournal, finish
//   void, kept  void, in the list of kept journals (with open    keepJournal (from
//               tables, or held for the company)                 prepareJournal or finish)
//   spare       void, kept with none of its tables open: the     keptJournalTableClosed
//               disk had no room for a new one
//   active      named, first line whole, the unit's entries      writeJournal
//   left        active, its lock given up: a dead unit's to      ~UnitOfWork (finish)
//               every other unit, after a rollback that failed
//   removed     -                                                finish, dropKept, retire
//   transitions (JournalState, journalMayGo)
//   none -> temporary -> void          the company opened           prepareJournal
//   none -> temporary -> active        a unit's first write, none   writeJournal (makeJournal,
//                                      kept for the folder           flushNewJournal)
//   void, kept or spare -> active      a unit's first write          writeJournal (takeKept)
//   active -> void                     commit or rollback            finish
//   void -> void, kept                 a table still open or the     keepJournal
//                                      company held
//   void -> removed                    neither                       finish
//   active -> removed                  the void line failed          finish
//   active -> left                     the unit ends, its rollback   finish
//                                      failed
//   void, kept -> removed              last table closed, company    keptJournalTableClosed,
//                                      let go, name lost or linked   releaseJournal, takeKept
//   void, kept -> spare                last table closed, disk full  keptJournalTableClosed
//   spare -> removed                   name lost or linked           takeKept
//   a dead program's: active ->        rolled back                   recoverUnits,
//     removed; void or temporary ->    untold                        DeadUnitsAtWork (undo,
//     removed; refused -> as it is     named at the opening          retire), recoverUnits
#include <sys/types.h>

#include <string>
#include <vector>

namespace db {

class TableFile;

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

// What the unit of work (unit_of_work.cpp) uses of the kept journals.
namespace detail {

// The state of this program's journal, as the table above has it (the temporary one lies
// inside makeJournal).
enum class JournalState { None, Void, Kept, Spare, Active, Left, Removed };
// True when the table above leads from `from` to `to`.
bool journalMayGo(JournalState from, JournalState to);
// Moves `state` to `next`: a move the table has not is a fault of the program, which the
// builds that check the invariants stop at.
void moveJournal(JournalState& state, JournalState next);

// A journal kept between units, with the tables of its last unit that stay open.
struct KeptJournal {
  std::string folder;
  std::string path;
  std::string key;  // folderKey of `folder`
  int fd = -1;
  std::vector<TableFile*> tables;
  pid_t owner = 0;  // a child made by fork inherits the list, and the journal's lock with it
  // Void, as its unit or prepareJournal made it, before keepJournal; Kept, or Spare (kept with
  // none of its tables open: the disk had no room for a new one) in the list; Active once a
  // unit took it.
  JournalState state = JournalState::None;
};

// A journal kept for `folder`, or none (fd -1). One whose name another program removed or
// gave to another file is dropped: nobody would find it. So is one given a second link
// meanwhile: a journal with two names is never written (see linked); its own name goes, and the
// other, void, is removed untold where it lies.
KeptJournal takeKept(const std::string& folder);
// Keeps the void journal of a unit that ended (or one just prepared) for the program's next
// unit in its folder, for as long as one of its tables stays open (invariant 12: void).
void keepJournal(KeptJournal k);
// True when `path` is a journal this program keeps between its units, by the path it keeps it
// under.
bool keptHere(const std::string& path);
// True when the journal open as `fd` is one this program writes: `own` (the unit's, -1 when
// none yet) or one it keeps between its units, whatever path reached it.
bool journalHere(int fd, int own);
// True when this program keeps its journal in `folder` while the company stays open
// (prepareJournal).
bool heldForCompany(const std::string& folder);

}  // namespace detail

}  // namespace db
