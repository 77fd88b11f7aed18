#include "platform/dbase/kept_journals.h"

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <mutex>

#include "platform/core/files.h"
#include "platform/dbase/error.h"
#include "platform/dbase/invariant.h"
#include "platform/dbase/journal_file.h"
#include "platform/dbase/table_file.h"

namespace db {

namespace detail {

namespace {

// The journals this program keeps. Never destroyed: tables may close during the program's exit.
struct KeptJournals {
  std::mutex mutex;
  std::vector<KeptJournal> idle;
  // The folders whose journal is kept for as long as the company stays open, whatever tables
  // close (prepareJournal), with the program that asked: a child made by fork keeps none.
  std::vector<std::pair<std::string, pid_t>> held;
};

KeptJournals& keptJournals() {
  static KeptJournals* k = new KeptJournals;
  return *k;
}

// A folder's path without the slashes that end it: "/firma/" and "/firma" are one.
std::string trimmedFolder(std::string folder) {
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

// A folder as the kept journals are told apart by: its device and inode, so that one folder
// reached by several paths ("d/firma", "d/./firma", "//d/firma", a link to it) keeps one
// journal on a workstation; its path while it cannot be told (gone).
std::string folderKey(const std::string& folder) {
  struct stat st;
  if (::stat(folder.empty() ? "." : folder.c_str(), &st) == 0)
    return std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino);
  return "/" + trimmedFolder(folder);
}

// True when this program keeps its journal in the folder of `key` while the company stays
// open (under the list's lock).
bool heldHere(const KeptJournals& all, const std::string& key) {
  return std::find(all.held.begin(), all.held.end(), std::pair{key, getpid()}) != all.held.end();
}

// True when `path` still names the file open as `fd`.
bool namesFile(const std::string& path, int fd) {
  struct stat open;
  return fstat(fd, &open) == 0 && open.st_nlink > 0 &&
         core::namesFile(path, open.st_dev, open.st_ino);
}

// A child made by fork closes its copy alone: the lock and the file stay its parent's.
void dropKept(KeptJournal& k) {
  if (k.owner == getpid() && namesFile(k.path, k.fd)) ::unlink(k.path.c_str());
  ::close(k.fd);
  moveJournal(k.state, JournalState::Removed);
}

// True when the disk of `folder` has no room left for a new journal.
bool noRoomForJournal(const std::string& folder) {
  struct statvfs st;
  return statvfs(folder.empty() ? "." : folder.c_str(), &st) == 0 &&
         static_cast<unsigned long long>(st.f_bavail) * st.f_frsize < 2 * kKeptLength;
}

}  // namespace

bool journalMayGo(JournalState from, JournalState to) {
  using S = JournalState;
  static constexpr std::pair<S, S> kMoves[] = {
      {S::None, S::Void},   {S::None, S::Active},  {S::Kept, S::Active},  {S::Spare, S::Active},
      {S::Active, S::Void}, {S::Void, S::Kept},    {S::Void, S::Removed}, {S::Active, S::Removed},
      {S::Active, S::Left}, {S::Kept, S::Removed}, {S::Kept, S::Spare},   {S::Spare, S::Removed},
  };
  return moveListed(kMoves, from, to);
}

void moveJournal(JournalState& state, JournalState next) {
  TOLMAR_CHECK("the journal's table of states", journalMayGo(state, next),
               "a move of the journal the table has not");
  state = next;
}

bool heldForCompany(const std::string& folder) {
  const std::string key = folderKey(folder);
  KeptJournals& all = keptJournals();
  std::lock_guard<std::mutex> hold(all.mutex);
  return heldHere(all, key);
}

KeptJournal takeKept(const std::string& folder) {
  KeptJournals& all = keptJournals();
  const std::string key = folderKey(folder);
  for (;;) {
    KeptJournal found;
    {
      std::lock_guard<std::mutex> hold(all.mutex);
      auto it = std::find_if(all.idle.begin(), all.idle.end(),
                             [&](const KeptJournal& k) { return k.key == key; });
      if (it == all.idle.end()) return found;
      found = std::move(*it);
      all.idle.erase(it);
    }
    found.tables.clear();
    if (found.owner == getpid() && namesFile(found.path, found.fd) && !linked(found.fd)) {
      moveJournal(found.state, JournalState::Active);
      return found;
    }
    dropKept(found);
  }
}

bool keptHere(const std::string& path) {
  KeptJournals& all = keptJournals();
  std::lock_guard<std::mutex> hold(all.mutex);
  const pid_t self = getpid();
  return std::any_of(all.idle.begin(), all.idle.end(),
                     [&](const KeptJournal& k) { return k.owner == self && k.path == path; });
}

bool journalHere(int fd, int own) {
  struct stat st, other;
  if (fstat(fd, &st) != 0) return false;
  if (own >= 0 && fstat(own, &other) == 0 && sameFile(st, other)) return true;
  KeptJournals& all = keptJournals();
  std::lock_guard<std::mutex> hold(all.mutex);
  const pid_t self = getpid();
  return std::any_of(all.idle.begin(), all.idle.end(), [&](const KeptJournal& k) {
    return k.owner == self && fstat(k.fd, &other) == 0 && sameFile(st, other);
  });
}

void keepJournal(KeptJournal k) {
  TOLMAR_INVARIANT(12, k.state == JournalState::Void, "a journal is kept void");
  moveJournal(k.state, JournalState::Kept);
  k.owner = getpid();
  k.key = folderKey(k.folder);
  for (TableFile* t : k.tables) t->setKeepsJournal();
  KeptJournals& all = keptJournals();
  std::lock_guard<std::mutex> hold(all.mutex);
  all.idle.push_back(std::move(k));
}

}  // namespace detail

using namespace detail;

void keptJournalTableClosed(TableFile& file) {
  KeptJournals& all = keptJournals();
  std::vector<KeptJournal> unused;
  {
    std::lock_guard<std::mutex> hold(all.mutex);
    for (auto it = all.idle.begin(); it != all.idle.end();) {
      auto& tables = it->tables;
      tables.erase(std::remove(tables.begin(), tables.end(), &file), tables.end());
      // On a full disk (a save has just failed for it, as a rule) the void journal outlives its
      // tables, for the program's next unit in the folder: a new one would not fit. Left when
      // the program ends, it is removed untold by the next opening of the folder.
      if (tables.empty() && heldHere(all, it->key)) {
        ++it;
        continue;
      }
      if (tables.empty() && (it->state == JournalState::Spare || noRoomForJournal(it->folder))) {
        if (it->state != JournalState::Spare) moveJournal(it->state, JournalState::Spare);
        ++it;
        continue;
      }
      if (tables.empty()) {
        unused.push_back(std::move(*it));
        it = all.idle.erase(it);
      } else {
        ++it;
      }
    }
  }
  for (KeptJournal& k : unused) dropKept(k);
}

bool prepareJournal(const std::string& folder) {
  KeptJournals& all = keptJournals();
  const std::string key = folderKey(folder);
  const pid_t self = getpid();
  const auto holdFolder = [&] {
    if (!heldHere(all, key)) all.held.push_back({key, self});
  };
  {
    std::lock_guard<std::mutex> hold(all.mutex);
    if (std::any_of(all.idle.begin(), all.idle.end(),
                    [&](const KeptJournal& k) { return k.owner == self && k.key == key; })) {
      holdFolder();
      return true;
    }
  }
  // A void journal: its first line blank, as a unit leaves its kept one.
  std::string path;
  int fd = -1;
  try {
    fd = makeJournal(folder, std::string(), path);
    flushNewJournal(folder, fd, path);
  } catch (const Error&) {
    // The folder takes no new file (or the disk failed it): the first unit makes its own.
    if (fd >= 0) {
      ::unlink(path.c_str());
      ::close(fd);
    }
    return false;
  }
  KeptJournal prepared{folder, path, {}, fd, {}, 0};
  moveJournal(prepared.state, JournalState::Void);  // made void, its name flushed
  keepJournal(std::move(prepared));
  std::lock_guard<std::mutex> hold(all.mutex);
  holdFolder();
  return true;
}

void releaseJournal(const std::string& folder) {
  KeptJournals& all = keptJournals();
  std::vector<KeptJournal> unused;
  std::string key = folderKey(folder);
  {
    std::lock_guard<std::mutex> hold(all.mutex);
    // The folder as its journal was kept, also when its path leads elsewhere now (renamed).
    for (const KeptJournal& k : all.idle)
      if (k.owner == getpid() && trimmedFolder(k.folder) == trimmedFolder(folder)) key = k.key;
    all.held.erase(std::remove(all.held.begin(), all.held.end(), std::pair{key, getpid()}),
                   all.held.end());
    for (auto it = all.idle.begin(); it != all.idle.end();) {
      if (it->key == key && it->tables.empty() && it->state != JournalState::Spare) {
        unused.push_back(std::move(*it));
        it = all.idle.erase(it);
      } else {
        ++it;
      }
    }
  }
  for (KeptJournal& k : unused) dropKept(k);
}

}  // namespace db
