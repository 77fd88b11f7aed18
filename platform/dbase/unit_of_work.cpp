#include "platform/dbase/unit_of_work.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <functional>
#include <utility>

#include "platform/core/files.h"
#include "platform/dbase/flush_batch.h"
#include "platform/dbase/invariant.h"
#include "platform/dbase/journal_file.h"
#include "platform/dbase/table.h"

namespace db {

using namespace detail;

namespace {

std::atomic<long> killStep{-1};  // -1: not read from the environment yet
std::atomic<long> stopStep{-1};
std::atomic<long> stepsTaken{0};

void step() {
  long target = killStep.load();
  if (target < 0) {
    const char* env = std::getenv("TOLMAR_KILL_STEP");
    target = env ? std::atol(env) : 0;
    killStep.store(target);
  }
  long pause = stopStep.load();
  if (pause < 0) {
    const char* env = std::getenv("TOLMAR_STOP_STEP");
    pause = env ? std::atol(env) : 0;
    stopStep.store(pause);
  }
  if (target <= 0 && pause <= 0) return;
  const long taken = ++stepsTaken;
  if (target > 0 && taken == target) _exit(9);
  if (pause > 0 && taken == pause) raise(SIGSTOP);
}

#if TOLMAR_INVARIANTS_CHECKED
std::atomic<LeftOutStep> leftOut{LeftOutStep::None};
bool leavesOut(LeftOutStep s) {
  return leftOut.load() == s;
}
#else
constexpr bool leavesOut(LeftOutStep) {
  return false;
}
#endif

}  // namespace

void leaveOutStep([[maybe_unused]] LeftOutStep s) {
#if TOLMAR_INVARIANTS_CHECKED
  leftOut.store(s);
#endif
}

bool unitMayGo(UnitState from, UnitState to) {
  using S = UnitState;
  static constexpr std::pair<S, S> kMoves[] = {
      {S::Open, S::Journaled},           {S::Open, S::Committed},
      {S::Journaled, S::Committed},      {S::Open, S::RolledBack},
      {S::Journaled, S::RolledBack},     {S::Open, S::RollbackFailed},
      {S::Journaled, S::RollbackFailed}, {S::RollbackFailed, S::RolledBack},
      {S::RollbackFailed, S::Left},
  };
  return moveListed(kMoves, from, to);
}

void setKillStep(long s) {
  killStep.store(s);
  stepsTaken.store(0);
}

void killStepOutsideUnit() {
  step();
}

UnitOfWork::UnitOfWork(std::string folder, std::string description, Durability durability)
    : folder_(std::move(folder)),
      description_(std::move(description)),
      durability_(durability),
      deadUnits_(folder_) {}

UnitOfWork::~UnitOfWork() {
  try {
    rollback();
  } catch (...) {
    // The journal stays whole; the next unit meeting it or the next opening of the folder
    // rolls the unit back.
    if (state_ == UnitState::RollbackFailed) finish(UnitState::Left);
  }
}

bool UnitOfWork::ended() const {
  return state_ == UnitState::Committed || state_ == UnitState::RolledBack ||
         state_ == UnitState::Left;
}

void UnitOfWork::become(UnitState next) {
  TOLMAR_CHECK("the unit's table of states", unitMayGo(state_, next),
               "a move of the unit the table has not");
  state_ = next;
}

void UnitOfWork::refuseWhenFailed() const {
  if (state_ == UnitState::RollbackFailed)
    throw Error(failure_.file,
                "The unit of work could not be rolled back and takes no change until it is (" +
                    failure_.problem + ")",
                failure_.kind);
}

void UnitOfWork::enlist(Table& table) {
  refuseWhenFailed();
  TOLMAR_CHECK("the unit's table of states", !ended(), "a unit that ended takes no table");
  TableFile* file = table.openFile();
  if (!file) throw Error(table.errorSource(), "Table is not open", ErrorKind::Other);
  if (file->journal() == this) return;
  if (file->journal())
    throw Error(file->path(), "Table belongs to another unit of work", ErrorKind::Other);
  addMember(*file);
  file->setJournal(this);
}

int UnitOfWork::addMember(TableFile& file) {
  std::string name = nameInJournal(folder_, file.path());
  // The next opening of the folder would refuse the journal naming it, leaving the unit's
  // other changes in place: no change is made.
  if (name.empty())
    throw Error(file.path(), "Table lies outside the company folder", ErrorKind::Outside);
  if (members_.size() == kMaxTables)
    throw Error(file.path(), "The unit changes more tables than its journal holds",
                ErrorKind::Other);
  members_.push_back({&file, file.path(), std::move(name), {}, 0, {}});
  return static_cast<int>(members_.size() - 1);
}

TableFile* UnitOfWork::memberFile(const std::string& name) {
  for (Member& m : members_)
    if (m.file && m.name == name) return m.file;
  return nullptr;
}

int UnitOfWork::memberOf(TableFile& file) {
  for (size_t i = 0; i < members_.size(); ++i)
    if (members_[i].file == &file) return static_cast<int>(i);
  return addMember(file);
}

bool UnitOfWork::journaled(int member, std::uint32_t recno, char kind) const {
  for (const Entry& e : entries_)
    if (e.member == member && e.recno == recno && e.kind == kind) return true;
  return false;
}

bool UnitOfWork::inUnit(int member, std::uint32_t recno) const {
  return journaled(member, recno, 'R') || journaled(member, recno, 'A') ||
         journaled(member, recno, 'S');
}

const UnitOfWork::Member* UnitOfWork::heldAfter(int member, std::uint32_t recno) const {
  const std::string& path = members_[member].path;
  for (const Member& m : members_)
    if (!m.held.empty() && (m.path > path || (m.path == path && m.highest > recno))) return &m;
  return nullptr;
}

void UnitOfWork::hold(int member, std::uint32_t recno) {
  Member& m = members_[member];
  // A row after every row the unit holds is waited for in full. One before a row it holds is
  // waited for briefly: its holder may be waiting for that row of this unit, and two units
  // waiting for each other would both wait in full and both fail.
  const Member* after = heldAfter(member, recno);
  try {
    m.file->holdRecord(recno, after ? TableFile::kOutOfOrderWaitMs : TableFile::kLockWaitMs);
  } catch (const Error& e) {
    if (e.kind() != ErrorKind::Locked) throw;
    const std::string row = "Record " + std::to_string(recno) + " is held by another unit of work";
    throw Error(m.path,
                after ? row + ", which may be waiting for a record this unit holds in " +
                            after->path + ": given up after a short wait (" + e.what() + ")"
                      : row + " past the wait for it (" + e.what() + ")",
                ErrorKind::RecordInUse);
  }
  m.held.push_back(recno);
  m.highest = std::max(m.highest, recno);
}

void UnitOfWork::image(int member, std::uint32_t recno) {
  TOLMAR_INVARIANT(6, rowsCleared_, "a row is read after dead units' journals were rolled back");
  Member& m = members_[member];
  m.file->refreshCount();
  m.file->dropCache();
  const char* rec = m.file->record(recno);
  if (!rec) throw Error(m.path, "Record no longer exists", ErrorKind::RecordInUse);
  // An image holding the zeros of a cut would be written back by the rollback.
  std::string copy(rec, m.file->recordLength());
  m.file->checkCopy(recno, rec, 0, copy);
  entries_.push_back({'R', member, recno, std::move(copy)});
}

void UnitOfWork::release(const std::vector<Row>& rows) {
  for (const auto& [member, recno] : rows) {
    Member& m = members_[member];
    auto it = std::find(m.held.begin(), m.held.end(), recno);
    if (it == m.held.end()) continue;
    m.held.erase(it);
    m.highest = m.held.empty() ? 0 : *std::max_element(m.held.begin(), m.held.end());
    if (m.file) m.file->releaseHeld(recno);
  }
}

bool UnitOfWork::clearOfDeadUnits(const std::vector<Row>& rows) {
  std::vector<TakenRow> taken;
  taken.reserve(rows.size());
  for (const auto& [member, recno] : rows)
    taken.push_back({members_[member].name, members_[member].path, recno});
  taken_ = &rows;
  const bool kept = deadUnits_.clear(taken, journalPath_, journalFd_, *this);
  taken_ = nullptr;
  if (!kept)
    for (Member& m : members_)
      if (m.file) {
        m.file->refreshCount();
        m.file->dropCache();
      }
  rowsCleared_ = kept;
  return kept;
}

void UnitOfWork::keepTables(bool inUnit) {
  for (Member& m : members_)
    if (m.file) m.file->setJournal(inUnit ? this : nullptr);
}

void UnitOfWork::lockRows(std::vector<std::pair<Table*, std::uint32_t>> rows) {
  refuseWhenFailed();
  for (auto& [table, recno] : rows) enlist(*table);
  std::vector<Row> order;
  for (auto& [table, recno] : rows) order.push_back({memberOf(*table->openFile()), recno});
  std::sort(order.begin(), order.end(), [this](const Row& a, const Row& b) {
    const std::string& pa = members_[a.first].path;
    const std::string& pb = members_[b.first].path;
    return pa != pb ? pa < pb : a.second < b.second;
  });
  order.erase(std::unique(order.begin(), order.end()), order.end());
  std::vector<Row> taken;
  do {
    taken.clear();
    for (const Row& r : order) {
      if (inUnit(r.first, r.second)) continue;
      hold(r.first, r.second);
      rowsCleared_ = false;
      taken.push_back(r);
    }
  } while (!taken.empty() && !clearOfDeadUnits(taken));
  for (const Row& r : taken) image(r.first, r.second);
}

void UnitOfWork::reserveAppends(Table& table, int count) {
  refuseWhenFailed();
  if (count <= 0) return;
  enlist(table);
  const int member = memberOf(*table.openFile());
  Member& m = members_[member];
  const std::uint32_t first = m.file->appendReserved(count);
  for (std::uint32_t r = first; r < first + static_cast<std::uint32_t>(count); ++r) {
    hold(member, r);
    entries_.push_back({'S', member, r, {}});
    m.reserved.push_back(r);
  }
}

std::uint32_t UnitOfWork::reservedRecord(TableFile& file) {
  refuseWhenFailed();
  Member& m = members_[memberOf(file)];
  if (m.reserved.empty()) return 0;
  const std::uint32_t r = m.reserved.front();
  m.reserved.erase(m.reserved.begin());
  return r;
}

void UnitOfWork::acquire(TableFile& file, std::uint32_t recno) {
  refuseWhenFailed();
  const int member = memberOf(file);
  if (inUnit(member, recno)) return;
  do {
    hold(member, recno);
    rowsCleared_ = false;
  } while (!clearOfDeadUnits({{member, recno}}));
  image(member, recno);
}

void UnitOfWork::beforeWrite(TableFile& file, std::uint32_t recno, const char* data, int from,
                             int length) {
  refuseWhenFailed();
  const int member = memberOf(file);
  if (journaled(member, recno, 'A')) {
    // A record this unit appended: what it will hold is journaled too, so that the rollback
    // still knows it as the unit's own.
    file.dropCache();
    const char* rec = file.record(recno);
    std::string image = rec ? std::string(rec, file.recordLength()) : std::string();
    if (rec) {
      file.checkCopy(recno, rec, 0, image);
      image.replace(from, length, data + from, length);
    }
    entries_.push_back({'A', member, recno, std::move(image)});
  } else {
    acquire(file, recno);
  }
  // Everything the unit journaled so far reaches the disk before its change does.
  writeJournal();
  checkJournaled(1);
  unflushed_ = true;
  step();
}

void UnitOfWork::beforeAppend(TableFile& file, std::uint32_t recno, const char* image) {
  refuseWhenFailed();
  entries_.push_back({'A', memberOf(file), recno, std::string(image, file.recordLength())});
  writeJournal();
  checkJournaled(2);
  unflushed_ = true;
  step();
}

void UnitOfWork::checkJournaled([[maybe_unused]] int invariant) const {
  // Written out, and in a Flushed unit flushed: written_ moves only once both are done.
  TOLMAR_CHECK(invariant == 1 ? "invariant 1" : "invariant 2",
               state_ == UnitState::Journaled && written_ == entries_.size(),
               "a table changes before what the unit journaled is in its journal on the disk");
}

void UnitOfWork::keepClosed(std::unique_ptr<TableFile> file) {
  closed_.push_back(std::move(file));
}

void UnitOfWork::fileClosing(TableFile& file) {
  for (Member& m : members_) {
    if (m.file != &file) continue;
    m.file = nullptr;
    m.held.clear();  // its locks went with the file
    if (lost_.empty()) lost_ = m.path;
  }
}

// Writes the entries not yet in the journal and flushes it, right before a change of a table
// (so the images of the rows a unit locked and the records it reserved go in one write and
// one flush with the first change's own; in bulk mode the write alone
// orders it before the table change, as far as a kill goes). The first write takes a journal
// the program kept in the folder (or prepared at the company's opening), or makes one.
void UnitOfWork::writeJournal() {
  if (written_ == entries_.size() || leavesOut(LeftOutStep::JournalWrite)) return;
  std::string bytes;
  if (journalFd_ < 0) {
    bytes = journalHeader(basis_);
    bytes += encode(basis_, 'D', description_.substr(0, kMaxNameLength), 0, {});
    // A kept journal's name is on the disk already: it is written and flushed as a later
    // write is, from its start, over the void content of an earlier unit, whose entries left
    // past this unit's fail their checksums under the new seed.
    KeptJournal kept = takeKept(folder_);
    if (kept.fd >= 0) {
      TOLMAR_INVARIANT(11, kept.owner == getpid(), "a kept journal is written by its own program");
      journalFd_ = kept.fd;
      journalPath_ = kept.path;
      journalEnd_ = 0;
      moveJournal(journal_, kept.state);
    }
  }
  for (size_t i = written_; i < entries_.size(); ++i) {
    const Entry& e = entries_[i];
    TOLMAR_INVARIANT(7, !members_[e.member].name.empty(),
                     "a unit journals only tables its rollback writes");
    bytes += encode(basis_, e.kind, members_[e.member].name, e.recno, e.image);
  }
  if ((journalFd_ < 0 ? 0 : journalEnd_) + static_cast<off_t>(bytes.size()) > kMaxJournalLength ||
      entries_.size() + 1 > kMaxEntries)
    throw Error(folder_, "The unit changes more than its journal holds", ErrorKind::Other);
  if (journalFd_ < 0) {
    journalEnd_ = static_cast<off_t>(bytes.size());
    journalFd_ = makeJournal(folder_, std::move(bytes), journalPath_);
    moveJournal(journal_, JournalState::Active);
    if (durability_ == Durability::Flushed) flushNewJournal(folder_, journalFd_, journalPath_);
  } else {
    writeFully(journalFd_, bytes, journalEnd_, journalPath_);
    journalEnd_ += static_cast<off_t>(bytes.size());
    if (durability_ == Durability::Flushed) {
      countFlush();
      if (fdatasync(journalFd_) != 0)
        throw Error(journalPath_, "Cannot flush journal",
                    writeFailureKind(errno, ErrorKind::Write));
    }
  }
  TOLMAR_INVARIANT(9, journalEnd_ <= kMaxJournalLength && entries_.size() < kMaxEntries,
                   "a journal holds no more than a unit writes");
  written_ = entries_.size();
  if (state_ == UnitState::Open) become(UnitState::Journaled);
}

void UnitOfWork::commit() {
  if (ended()) return;
  refuseWhenFailed();
  // A unit flushed at its commit puts its whole journal on the disk before any of its tables.
  if (durability_ == Durability::AtCommit && journalFd_ >= 0)
    flushNewJournal(folder_, journalFd_, journalPath_);
  if (durability_ != Durability::Bulk) {
    // Every table's writes are started before the first is flushed; a single table is flushed
    // alone.
    std::vector<TableFile*> open;
    for (Member& m : members_)
      if (m.file) open.push_back(m.file);
    if (open.size() == 1) {
      open.front()->flush();
    } else {
      FlushBatch tables;
      for (TableFile* file : open) file->startFlush(tables);
      tables.wait();
    }
    unflushed_ = false;
  }
  step();
  if (!lost_.empty())
    throw Error(lost_, "Table was closed before the end of its unit of work", ErrorKind::Other);
  // A table another program replaced while the unit ran has lost the unit's writes with its
  // old file: the unit is not whole, so none of it stays (the destructor or the caller's
  // rollback puts the other tables back).
  for (const Member& m : members_)
    if (m.file && m.file->replaced())
      throw Error(m.path, "Table file was replaced by another program", ErrorKind::Replaced);
  finish(UnitState::Committed);
}

void UnitOfWork::rollback() {
  if (ended()) return;
  keepTables(false);
  try {
    if (!entries_.empty()) {
      std::vector<Decoded> decoded;
      for (const Entry& e : entries_)
        decoded.push_back({e.kind, members_[e.member].name, e.recno, e.image});
      RollbackOpens opens(folder_, [this](const std::string& name) { return memberFile(name); });
      opens.openAll(decoded);
      undo(decoded, journalPath_, std::ref(opens));
    }
  } catch (...) {
    // Not all is put back: the journal stays whole and locked, the rows held, and the unit
    // takes no change until a rollback puts it all back.
    try {
      throw;
    } catch (const Error& e) {
      failure_ = {e.kind(), e.file(), e.what()};
    } catch (const std::exception& e) {
      failure_ = {ErrorKind::Other, journalPath_, e.what()};
    } catch (...) {
      failure_ = {ErrorKind::Other, journalPath_, "unknown failure"};
    }
    if (state_ != UnitState::RollbackFailed) become(UnitState::RollbackFailed);
    keepTables(true);
    throw;
  }
  // What the rollback wrote is flushed (undo), as the commit flushes the unit's own writes.
  if (!entries_.empty()) unflushed_ = false;
  finish(UnitState::RolledBack);
}

void UnitOfWork::finish(UnitState end) {
  const bool removeJournal = end != UnitState::Left;
  TOLMAR_INVARIANT(4, !removeJournal || !unflushed_ || durability_ == Durability::Bulk,
                   "the tables are flushed before the journal is made void");
  TOLMAR_INVARIANT(13, removeJournal || journal_ == JournalState::Active || journalFd_ < 0,
                   "the journal of a unit that could not be rolled back stays whole");
  if (journalFd_ >= 0 && !leavesOut(LeftOutStep::JournalEnd)) {
    KeptJournal kept{folder_, journalPath_, {}, journalFd_, {}, 0};
    for (const Member& m : members_)
      if (m.file && !closedHere(m.file)) kept.tables.push_back(m.file);
    // The unit is over (its tables flushed, when it flushes): its journal is made void, and
    // the void first line is on the disk before the unit's records are let go. Otherwise a
    // power failure after another program took those records and saved over them would find
    // the unit's journal whole, and its rollback would write the unit's images over the other
    // program's saves. The journal does not grow, so the flush writes no metadata. The journal
    // is kept while one of its tables stays open, or the company it was prepared for (see
    // prepareJournal), and removed otherwise; that removal need not
    // reach the disk, a void journal being removed untold. Only when the void line could not
    // be written is the removal itself flushed with the folder. A unit whose rollback failed
    // leaves its journal whole, its lock given up: a dead unit's to every other unit.
    bool voided = false;
    if (removeJournal) {
      const std::string blank(kMagicLength, '\0');
      voided =
          pwrite(journalFd_, blank.data(), blank.size(), 0) == static_cast<ssize_t>(blank.size());
      if (voided && durability_ != Durability::Bulk) {
        countFlush();
        voided = fdatasync(journalFd_) == 0;
      }
      if (voided) moveJournal(journal_, JournalState::Void);
    }
    if (voided && (!kept.tables.empty() || heldForCompany(folder_))) {
      kept.state = journal_;
      keepJournal(std::move(kept));
      moveJournal(journal_, JournalState::Kept);  // the list's now
    } else {
      if (removeJournal) {
        ::unlink(journalPath_.c_str());
        if (!voided && durability_ != Durability::Bulk) {
          try {
            syncFolder(folder_);
          } catch (const Error&) {
            // The unit is over either way; the disk takes no write at all then.
          }
        }
      }
      ::close(journalFd_);
      moveJournal(journal_, removeJournal ? JournalState::Removed : JournalState::Left);
    }
    journalFd_ = -1;
  }
  TOLMAR_INVARIANT(5, journal_ != JournalState::Active,
                   "the journal is void on the disk (or left whole, unlocked) before the rows go");
  become(end);
  for (Member& m : members_) {
    if (!m.file) continue;
    for (std::uint32_t r : m.held) m.file->releaseHeld(r);
    m.held.clear();
    m.file->setJournal(nullptr);
    if (closedHere(m.file)) m.file = nullptr;
  }
  closed_.clear();
}

bool UnitOfWork::closedHere(const TableFile* file) const {
  return std::any_of(closed_.begin(), closed_.end(),
                     [&](const std::unique_ptr<TableFile>& f) { return f.get() == file; });
}

}  // namespace db
