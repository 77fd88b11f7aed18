#include "platform/dbase/recovery.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <thread>

#include "platform/core/files.h"
#include "platform/dbase/invariant.h"
#include "platform/dbase/kept_journals.h"
#include "platform/dbase/table_file.h"
#include "platform/dbase/table_folder.h"

namespace db {

namespace detail {

namespace {

std::function<void()> namesJudgedHook;

// True when a rollback of the units of `folder` may write into the table a journal names:
// its real path lies inside the folder (or a folder below it), told by the device and inode of
// each folder on the way rather than by the text of the name, and the file has no other link,
// which might lie anywhere (the program folder excepted, see folderWithin). A table that is
// not there is judged by its folder (its rollback then fails on the opening). This judges the
// journal's names before any of it is carried out; the rollback's opens judge the open files
// again (RollbackOpens).
bool tableOfFolder(const std::string& folder, const std::string& name) {
  namespace fs = std::filesystem;
  struct stat company, st;
  if (::stat(folder.empty() ? "." : folder.c_str(), &company) != 0) return false;
  const std::string path = pathFromJournal(folder, name);
  std::string real;
  if (char* resolved = ::realpath(path.c_str(), nullptr)) {
    real = resolved;
    std::free(resolved);
    if (::lstat(real.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink != 1) return false;
  } else if (char* parent = ::realpath(fs::path(path).parent_path().c_str(), nullptr)) {
    real = (fs::path(parent) / fs::path(path).filename()).string();
    std::free(parent);
  } else {
    return false;
  }
  const int dir = ::open(fs::path(real).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return false;
  Closer closer{dir};
  return folderWithin(company, dir);
}

std::mutex recoveredMutex;
std::vector<RecoveredUnit> recoveredAtWork;

}  // namespace

std::string pathFromJournal(const std::string& folder, const std::string& name) {
  if (!name.empty() && name[0] == '/') return name;
  return core::joinPath(folder, name);
}

std::string nameInJournal(const std::string& folder, const std::string& path) {
  // A table opened by the folder's own path (as tables mostly are), a regular file of one
  // link, lies in it without the links being resolved. A table whose name is itself a link may
  // lie elsewhere, which the resolved paths below tell.
  const std::string parent = core::folderOf(path);
  std::string base = folder;
  while (base.size() > 1 && base.back() == '/') base.pop_back();
  struct stat st;
  if (!parent.empty() && parent == base && ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
      st.st_nlink == 1)
    return core::fileNameOf(path);
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path table = fs::weakly_canonical(fs::absolute(path), ec);
  const fs::path here = fs::weakly_canonical(fs::absolute(folder), ec);
  const std::string name = table.parent_path() == here ? table.filename().string() : table.string();
  return tableOfFolder(folder, name) ? name : std::string();
}

JournalRead readForRollback(int fd, const std::string& folder) {
  JournalRead read;
  if (linked(fd)) {
    read.refusal = Refusal::Linked;
    return read;
  }
  if (tooLong(fd)) {
    read.refusal = Refusal::TooLong;
    return read;
  }
  std::vector<std::string> judged;
  const Reading end = readEntries(fd, [&](Decoded&& d) {
    if (!changesTable(d.kind) || std::find(judged.begin(), judged.end(), d.name) != judged.end())
      return true;
    if (!tableOfFolder(folder, d.name)) {
      read.refusal = Refusal::OutsideFolder;
      return false;
    }
    judged.push_back(d.name);
    return true;
  });
  if (end == Reading::Overfull) read.refusal = Refusal::TooLong;
  if (read.refusal == Refusal::None)
    readEntries(fd, [&](Decoded&& d) {
      read.entries.push_back(std::move(d));
      return true;
    });
  return read;
}

void undo(const std::vector<Decoded>& entries, const std::string& journal,
          const TableOfName& fileOf, bool wait) {
  std::map<std::pair<std::string, std::uint32_t>, std::vector<const std::string*>> appended;
  for (const Decoded& e : entries)
    if (e.kind == 'A') appended[{e.name, e.recno}].push_back(&e.image);
  std::vector<TableFile*> touched;
  for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
    const Decoded& e = *it;
    if (e.kind != 'R' && e.kind != 'A' && e.kind != 'S') continue;
    TableFile& file = fileOf(e.name);
    // Another program put a new file at the path: what the unit wrote went into the old one,
    // which nobody reads any more, and the new one is not the unit's to change.
    if (file.replaced()) continue;
    if (e.kind != 'S' && e.image.size() != static_cast<size_t>(file.recordLength()))
      throw Error(journal, "Journal does not match the table " + file.path(), ErrorKind::Damaged);
    if (wait)
      file.lockRecord(e.recno);
    else if (!file.tryLockRecord(e.recno))
      throw Error(file.path(), "Record " + std::to_string(e.recno) + " is in use",
                  ErrorKind::RecordInUse);
    try {
      file.refreshCount();
      file.dropCache();
      const char* now = file.record(e.recno);
      if (e.kind == 'S') {
        if (now && now[0] != dbf::kDeleted) {
          const char mark = dbf::kDeleted;
          file.writeRecordPart(e.recno, &mark, 0, 1);
        }
      } else if (e.kind == 'R') {
        if (!now)
          throw Error(journal, "Journal names a record the table " + file.path() + " has not",
                      ErrorKind::Damaged);
        if (std::memcmp(now, e.image.data(), e.image.size()) != 0)
          file.writeRecord(e.recno, e.image.data());
      } else {
        auto found = appended.find({e.name, e.recno});
        if (found != appended.end() && now && now[0] != dbf::kDeleted) {
          for (const std::string* image : found->second) {
            if (std::memcmp(now, image->data(), image->size()) != 0) continue;
            const char mark = dbf::kDeleted;
            file.writeRecordPart(e.recno, &mark, 0, 1);
            break;
          }
          appended.erase(found);
        }
      }
    } catch (...) {
      file.unlockRecord(e.recno);
      throw;
    }
    file.unlockRecord(e.recno);
    if (std::find(touched.begin(), touched.end(), &file) == touched.end()) touched.push_back(&file);
  }
  for (TableFile* f : touched) f->flush();
}

void setNamesJudgedHook(std::function<void()> hook) {
  namesJudgedHook = std::move(hook);
}

RollbackOpens::RollbackOpens(std::string folder, std::function<TableFile*(const std::string&)> own)
    : folder_(std::move(folder)), own_(std::move(own)) {}

RollbackOpens::~RollbackOpens() = default;

void RollbackOpens::openAll(const std::vector<Decoded>& entries) {
  if (namesJudgedHook) namesJudgedHook();
  for (const Decoded& e : entries)
    if (changesTable(e.kind)) (*this)(e.name);
}

TableFile& RollbackOpens::operator()(const std::string& name) {
  if (own_)
    if (TableFile* file = own_(name)) return *file;
  auto& f = files_[name];
  if (f) return *f;
  // Opened once, never through a link of its name, and judged on the open file before it is
  // read or written through.
  const std::string path = pathFromJournal(folder_, name);
  f = std::make_unique<TableFile>(openWithin(folder_, path), path, false, false);
  return *f;
}

void noteRecoveredAtWork(RecoveredUnit unit) {
  std::lock_guard<std::mutex> hold(recoveredMutex);
  recoveredAtWork.push_back(std::move(unit));
}

bool DeadUnitsAtWork::recoverHere(int fd, const std::string& path,
                                  const std::vector<Decoded>& entries, bool covering,
                                  UnitAtWork& unit) {
  if (entries.empty()) {
    // Void (a dead program's kept journal) or never written out: nothing to undo or to tell.
    ::unlink(path.c_str());
    return true;
  }
  RecoveredUnit recovered;
  recovered.description = descriptionOf(entries);
  unit.keepTables(false);
  Unrecoverable failed{path, ErrorKind::RecordInUse, path, {}};
  bool refused = false;
  try {
    RollbackOpens opens(folder_, [&unit](const std::string& name) { return unit.openOf(name); });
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
      recovered.undone = true;
    }
  } catch (const Error& e) {
    failed = {path, e.kind(), e.file(), e.what()};
  } catch (const std::exception& e) {
    failed.problem = e.what();
  }
  unit.keepTables(true);
  if (refused) return false;
  if (recovered.undone) {
    noteRecoveredAtWork(std::move(recovered));
    return true;
  }
  unrecoverable_.push_back(failed);
  if (covering) throwUnrecoverable(failed);
  return true;
}

void DeadUnitsAtWork::refuseOver(int fd, const std::string& path, Refusal why,
                                 const std::vector<TakenRow>& rows) {
  // Past what a unit writes, its tables cannot be told: it stands over every table.
  bool over = why == Refusal::TooLong;
  if (!over)
    readEntries(fd, [&](Decoded&& e) {
      if (changesTable(e.kind))
        for (const TakenRow& r : rows) over = over || e.name == r.name;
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

void DeadUnitsAtWork::throwUnrecoverable(const Unrecoverable& failed) {
  throw Error(failed.file,
              "A unit a dead program left open could not be rolled back: " + failed.problem,
              failed.kind);
}

bool DeadUnitsAtWork::clear(const std::vector<TakenRow>& rows, const std::string& ownPath,
                            int ownFd, UnitAtWork& unit) {
  // The cheap part, on every call: the folder's journals by name. Mostly there is none but
  // the unit's own.
  const std::vector<std::string> names = journalNames(folder_, false);
  bool released = false;
  auto letGo = [&] {
    if (!released) unit.letGo();
    released = true;
  };
  auto covers = [&](const Decoded& e) -> const TakenRow* {
    if (!changesTable(e.kind)) return nullptr;
    for (const TakenRow& r : rows)
      if (e.recno == r.recno && e.name == r.name) return &r;
    return nullptr;
  };
  for (const std::string& n : names) {
    const std::string path = core::joinPath(folder_, n);
    if (path == ownPath || keptHere(path)) continue;
    const int fd = openJournal(path);
    if (fd < 0) continue;  // committed or rolled back meanwhile
    Closer closer{fd};
    // This program's own (the folder reached by another path).
    if (journalHere(fd, ownFd)) continue;
    const auto failedBefore = std::find_if(unrecoverable_.begin(), unrecoverable_.end(),
                                           [&](const Unrecoverable& u) { return u.path == path; });
    bool locked = lockWhole(fd);
    if (!locked) {
      // Its writer is at work, or another program is rolling it back. A journal naming one of
      // the records just taken is the second kind: a live writer would still hold the record.
      // The records go back, so that the program rolling it back can take them, and its end
      // is waited for. A live program's journal kept void between its units covers nothing.
      // It is read entry by entry up to the first that covers one, and no further than any
      // unit writes. One with a second name is never waited for: it is not rolled back here.
      if (linked(fd) || isVoid(fd) || tooLong(fd)) continue;
      const TakenRow* covered = nullptr;
      readEntries(fd, [&](Decoded&& e) { return !(covered = covers(e)); });
      if (!covered) continue;
      letGo();
      TOLMAR_INVARIANT(3, released, "a unit waiting for a journal holds none of the rows it took");
      using Clock = std::chrono::steady_clock;
      const auto deadline = Clock::now() + std::chrono::milliseconds(TableFile::kLockWaitMs);
      auto pause = std::chrono::microseconds(200);
      while (!(locked = lockWhole(fd)) && !removed(fd) && Clock::now() < deadline) {
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, std::chrono::microseconds(5000));
      }
      if (!locked && !removed(fd))
        throw Error(std::string(covered->path),
                    "Gave up waiting for the rollback of a unit a dead program left open",
                    ErrorKind::RecordInUse);
      if (!locked) continue;
    }
    if (removed(fd)) continue;
    // Its writer is gone and nobody else is rolling it back: done here, once. One that is not
    // rolled back here (see Refusal) refuses a save over its tables.
    TOLMAR_INVARIANT(6, locked, "a dead unit's journal is rolled back under its lock");
    const JournalRead read = readForRollback(fd, folder_);
    if (read.refusal != Refusal::None) {
      refuseOver(fd, path, read.refusal, rows);
      continue;
    }
    const TakenRow* covered = nullptr;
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
    if (!recoverHere(fd, path, read.entries, covered != nullptr, unit))
      refuseOver(fd, path, Refusal::OutsideFolder, rows);
  }
  return !released;
}

}  // namespace detail

using namespace detail;

std::vector<RecoveredUnit> recoverUnits(const std::string& folder) {
  std::vector<RecoveredUnit> found;
  const auto refuse = [&](Refusal why, const std::string& name, const std::string& problem) {
    RecoveredUnit unit;
    unit.refusal = why;
    unit.journal = name;
    unit.problem = problem;
    found.push_back(std::move(unit));
  };
  for (const std::string& n : journalNames(folder, true)) {
    const std::string path = core::joinPath(folder, n);
    const int fd = openJournal(path);
    if (fd < 0) continue;
    Closer closer{fd};
    // Locked: its writer is still at work, or another program is rolling it back. Removed
    // under the lock: rolled back by another program between the opening and the lock.
    if (!lockWhole(fd) || removed(fd)) continue;
    // A journal that has another name too, under any name: not even removed.
    if (linked(fd)) {
      refuse(Refusal::Linked, n, "Journal has a second link: " + path);
      continue;
    }
    if (isTemporary(n)) {
      // A writer that died before its journal was named had changed nothing yet.
      ::unlink(path.c_str());
      continue;
    }
    const JournalRead read = readForRollback(fd, folder);
    if (read.refusal == Refusal::TooLong) {
      refuse(read.refusal, n, "Journal holds more than any unit writes: " + path);
      continue;
    }
    if (read.refusal != Refusal::None) {
      // Not written by a unit of this folder (brought in with it from elsewhere): none of it is
      // written anywhere.
      refuse(read.refusal, n, "Journal names a table outside the folder: " + path);
      continue;
    }
    const std::vector<Decoded>& entries = read.entries;
    if (entries.empty()) {
      // Named, but the power failed before its content reached the disk: its writer waited
      // for that flush before changing any table, so there is nothing to undo or to tell.
      ::unlink(path.c_str());
      continue;
    }
    RecoveredUnit unit;
    unit.description = descriptionOf(entries);
    try {
      RollbackOpens opens(folder);
      try {
        opens.openAll(entries);
      } catch (const Error& e) {
        if (e.kind() != ErrorKind::Outside) throw;
        // A table it names became a link out of the folder after its names were judged.
        refuse(Refusal::OutsideFolder, n, "Journal names a table outside the folder: " + path);
        continue;
      }
      undo(entries, path, std::ref(opens));
      unit.undone = true;
      retire(fd, path);
    } catch (const Error& e) {
      unit.problem = e.what();
      unit.failure = e.kind();
      unit.failedFile = e.file();
    } catch (const std::exception& e) {
      unit.problem = e.what();
    }
    found.push_back(std::move(unit));
  }
  return found;
}

std::vector<RecoveredUnit> takeUnitsRecoveredAtWork() {
  std::lock_guard<std::mutex> hold(recoveredMutex);
  std::vector<RecoveredUnit> out;
  out.swap(recoveredAtWork);
  return out;
}

}  // namespace db
