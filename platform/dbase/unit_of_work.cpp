#include "platform/dbase/unit_of_work.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

#include "platform/core/files.h"
#include "platform/dbase/flush_batch.h"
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

}  // namespace

void setKillStep(long s) {
  killStep.store(s);
  stepsTaken.store(0);
}

void killStepOutsideUnit() {
  step();
}

UnitOfWork::UnitOfWork(std::string folder, std::string description, Durability durability)
    : folder_(std::move(folder)), description_(std::move(description)), durability_(durability) {}

UnitOfWork::~UnitOfWork() {
  try {
    rollback();
  } catch (...) {
    // The journal stays; the next opening of the folder rolls the unit back.
  }
}

void UnitOfWork::enlist(Table& table) {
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
  Member& m = members_[member];
  m.file->refreshCount();
  m.file->dropCache();
  const char* rec = m.file->record(recno);
  if (!rec) throw Error(m.path, "Record no longer exists", ErrorKind::RecordInUse);
  entries_.push_back({'R', member, recno, std::string(rec, m.file->recordLength())});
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

// Rolls back, in this program, the unit whose journal `fd` (at `path`) is locked here and
// whose writer is gone, its `entries` read and checked (readForRollback). The tables of this
// unit are written through its own opens, so that the records it holds are no obstacle. When
// the journal covers a record this unit has just taken (`covering`), the other records are
// waited for as any write waits, and a rollback that fails stops this unit with the failure's
// kind (a busy record, or damage no wait mends); otherwise a record in use elsewhere is not
// waited for: the journal stays for a later unit or the next opening of the folder, and this
// unit goes on.
bool UnitOfWork::recoverHere(int fd, const std::string& path, const std::vector<Decoded>& entries,
                             bool covering) {
  if (entries.empty()) {
    // Void (a dead program's kept journal) or never written out: nothing to undo or to tell.
    ::unlink(path.c_str());
    return true;
  }
  RecoveredUnit unit;
  unit.description = descriptionOf(entries);
  for (Member& m : members_)
    if (m.file) m.file->setJournal(nullptr);
  Unrecoverable failed{path, ErrorKind::RecordInUse, path, {}};
  bool refused = false;
  try {
    RollbackOpens opens(folder_, [this](const std::string& name) { return memberFile(name); });
    try {
      opens.openAll(entries);
    } catch (const Error& e) {
      // A table it names became a link out of the folder after its names were judged: passed
      // over as a journal refused by its names is, and the opening of the folder tells of it.
      if (e.kind() != ErrorKind::Outside) throw;
      refused = true;
    }
    if (!refused) {
      undo(entries, path, std::ref(opens), covering);
      retire(fd, path);
      unit.undone = true;
    }
  } catch (const Error& e) {
    failed = {path, e.kind(), e.file(), e.what()};
  } catch (const std::exception& e) {
    failed.problem = e.what();
  }
  for (Member& m : members_)
    if (m.file) m.file->setJournal(this);
  if (refused) return false;
  if (unit.undone) {
    noteRecoveredAtWork(std::move(unit));
    return true;
  }
  unrecoverable_.push_back(failed);
  if (covering) throwUnrecoverable(failed);
  return true;
}

void UnitOfWork::refuseOver(int fd, const std::string& path, Refusal why,
                            const std::vector<Row>& rows) {
  // Past what a unit writes, its tables cannot be told: it stands over every table.
  bool over = why == Refusal::TooLong;
  if (!over)
    readEntries(fd, [&](Decoded&& e) {
      if (changesTable(e.kind))
        for (const Row& r : rows) over = over || e.name == members_[r.first].name;
      return !over;
    });
  if (!over) return;
  const char* cause = why == Refusal::Linked    ? "its journal has a second link"
                      : why == Refusal::TooLong ? "its journal holds more than any unit writes"
                                                : "its journal names a table outside the folder";
  throw Error(path,
              std::string("A unit a dead program left open is not rolled back (") + cause +
                  "): its tables take no save until the journal is resolved",
              why == Refusal::Linked ? ErrorKind::Outside : ErrorKind::Damaged);
}

void UnitOfWork::throwUnrecoverable(const Unrecoverable& failed) {
  throw Error(failed.file,
              "A unit a dead program left open could not be rolled back: " + failed.problem,
              failed.kind);
}

bool UnitOfWork::clearOfDeadUnits(const std::vector<Row>& rows) {
  // The cheap part, on every call: the folder's journals by name. Mostly there is none but
  // this unit's own.
  const std::vector<std::string> names = journalNames(folder_, false);
  bool released = false;
  auto letGo = [&] {
    if (!released) release(rows);
    released = true;
  };
  auto covers = [&](const Decoded& e) -> const Row* {
    if (!changesTable(e.kind)) return nullptr;
    for (const Row& r : rows)
      if (e.recno == r.second && e.name == members_[r.first].name) return &r;
    return nullptr;
  };
  for (const std::string& n : names) {
    const std::string path = core::joinPath(folder_, n);
    if (path == journalPath_ || keptHere(path)) continue;
    const int fd = openJournal(path);
    if (fd < 0) continue;  // committed or rolled back meanwhile
    Closer closer{fd};
    // This program's own (the folder reached by another path).
    if (journalHere(fd, journalFd_)) continue;
    const auto failedBefore = std::find_if(unrecoverable_.begin(), unrecoverable_.end(),
                                           [&](const Unrecoverable& u) { return u.path == path; });
    if (!lockWhole(fd)) {
      // Its writer is at work, or another program is rolling it back. A journal naming one of
      // the records just taken is the second kind: a live writer would still hold the record.
      // The records go back, so that the program rolling it back can take them, and its end
      // is waited for. A live program's journal kept void between its units covers nothing.
      // It is read entry by entry up to the first that covers one, and no further than any
      // unit writes. One with a second name is never waited for: it is not rolled back here.
      if (linked(fd) || isVoid(fd) || tooLong(fd)) continue;
      const Row* covered = nullptr;
      readEntries(fd, [&](Decoded&& e) { return !(covered = covers(e)); });
      if (!covered) continue;
      letGo();
      using Clock = std::chrono::steady_clock;
      const auto deadline = Clock::now() + std::chrono::milliseconds(TableFile::kLockWaitMs);
      auto pause = std::chrono::microseconds(200);
      bool locked = false;
      while (!(locked = lockWhole(fd)) && !removed(fd) && Clock::now() < deadline) {
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, std::chrono::microseconds(5000));
      }
      if (!locked && !removed(fd))
        throw Error(members_[covered->first].path,
                    "Gave up waiting for the rollback of a unit a dead program left open",
                    ErrorKind::RecordInUse);
      if (!locked) continue;
    }
    if (removed(fd)) continue;
    // Its writer is gone and nobody else is rolling it back: done here, once. One that is not
    // rolled back here (see Refusal) refuses a save over its tables.
    const JournalRead read = readForRollback(fd, folder_);
    if (read.refusal != Refusal::None) {
      refuseOver(fd, path, read.refusal, rows);
      continue;
    }
    const Row* covered = nullptr;
    for (const Decoded& e : read.entries)
      if ((covered = covers(e))) break;
    if (failedBefore != unrecoverable_.end()) {
      if (covered) throwUnrecoverable(*failedBefore);
      continue;
    }
    // When it covers a row just taken, the rows just taken go back first: another unit may
    // hold some of the journal's rows while it waits for one of these; with all of its rows
    // it finds this journal locked and lets its own go (above).
    if (covered) letGo();
    if (!recoverHere(fd, path, read.entries, covered != nullptr))
      refuseOver(fd, path, Refusal::OutsideFolder, rows);
  }
  if (released)
    for (Member& m : members_)
      if (m.file) {
        m.file->refreshCount();
        m.file->dropCache();
      }
  return !released;
}

void UnitOfWork::lockRows(std::vector<std::pair<Table*, std::uint32_t>> rows) {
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
      taken.push_back(r);
    }
  } while (!taken.empty() && !clearOfDeadUnits(taken));
  for (const Row& r : taken) image(r.first, r.second);
}

void UnitOfWork::reserveAppends(Table& table, int count) {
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
  Member& m = members_[memberOf(file)];
  if (m.reserved.empty()) return 0;
  const std::uint32_t r = m.reserved.front();
  m.reserved.erase(m.reserved.begin());
  return r;
}

void UnitOfWork::acquire(TableFile& file, std::uint32_t recno) {
  const int member = memberOf(file);
  if (inUnit(member, recno)) return;
  do hold(member, recno);
  while (!clearOfDeadUnits({{member, recno}}));
  image(member, recno);
}

void UnitOfWork::beforeWrite(TableFile& file, std::uint32_t recno, const char* data, int from,
                             int length) {
  const int member = memberOf(file);
  if (journaled(member, recno, 'A')) {
    // A record this unit appended: what it will hold is journaled too, so that the rollback
    // still knows it as the unit's own.
    file.dropCache();
    const char* rec = file.record(recno);
    std::string image = rec ? std::string(rec, file.recordLength()) : std::string();
    if (rec) image.replace(from, length, data + from, length);
    entries_.push_back({'A', member, recno, std::move(image)});
  } else {
    acquire(file, recno);
  }
  // Everything the unit journaled so far reaches the disk before its change does.
  writeJournal();
  step();
}

void UnitOfWork::beforeAppend(TableFile& file, std::uint32_t recno, const char* image) {
  entries_.push_back({'A', memberOf(file), recno, std::string(image, file.recordLength())});
  writeJournal();
  step();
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
  if (written_ == entries_.size()) return;
  std::string bytes;
  if (journalFd_ < 0) {
    bytes = journalHeader(basis_);
    bytes += encode(basis_, 'D', description_.substr(0, kMaxNameLength), 0, {});
    // A kept journal's name is on the disk already: it is written and flushed as a later
    // write is, from its start, over the void content of an earlier unit, whose entries left
    // past this unit's fail their checksums under the new seed.
    KeptJournal kept = takeKept(folder_);
    if (kept.fd >= 0) {
      journalFd_ = kept.fd;
      journalPath_ = kept.path;
      journalEnd_ = 0;
    }
  }
  for (size_t i = written_; i < entries_.size(); ++i) {
    const Entry& e = entries_[i];
    bytes += encode(basis_, e.kind, members_[e.member].name, e.recno, e.image);
  }
  if ((journalFd_ < 0 ? 0 : journalEnd_) + static_cast<off_t>(bytes.size()) > kMaxJournalLength ||
      entries_.size() + 1 > kMaxEntries)
    throw Error(folder_, "The unit changes more than its journal holds", ErrorKind::Other);
  if (journalFd_ < 0) {
    journalEnd_ = static_cast<off_t>(bytes.size());
    journalFd_ = makeJournal(folder_, std::move(bytes), journalPath_);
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
  written_ = entries_.size();
}

void UnitOfWork::commit() {
  if (finished_) return;
  if (durability_ == Durability::Flushed) {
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
  finish(true);
}

void UnitOfWork::rollback() {
  if (finished_) return;
  for (Member& m : members_)
    if (m.file) m.file->setJournal(nullptr);
  bool undone = false;
  try {
    if (!entries_.empty()) {
      std::vector<Decoded> decoded;
      for (const Entry& e : entries_)
        decoded.push_back({e.kind, members_[e.member].name, e.recno, e.image});
      RollbackOpens opens(folder_, [this](const std::string& name) { return memberFile(name); });
      opens.openAll(decoded);
      undo(decoded, journalPath_, std::ref(opens));
    }
    undone = true;
  } catch (...) {
    finish(false);
    throw;
  }
  finish(undone);
}

void UnitOfWork::finish(bool removeJournal) {
  finished_ = true;
  if (journalFd_ >= 0) {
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
    // be written is the removal itself flushed with the folder.
    bool voided = false;
    if (removeJournal) {
      const std::string blank(kMagicLength, '\0');
      voided =
          pwrite(journalFd_, blank.data(), blank.size(), 0) == static_cast<ssize_t>(blank.size());
      if (voided && durability_ == Durability::Flushed) {
        countFlush();
        voided = fdatasync(journalFd_) == 0;
      }
    }
    if (voided && (!kept.tables.empty() || heldForCompany(folder_))) {
      keepJournal(std::move(kept));
    } else {
      if (removeJournal) {
        ::unlink(journalPath_.c_str());
        if (!voided && durability_ == Durability::Flushed) {
          try {
            syncFolder(folder_);
          } catch (const Error&) {
            // The unit is over either way; the disk takes no write at all then.
          }
        }
      }
      ::close(journalFd_);
    }
    journalFd_ = -1;
  }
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
