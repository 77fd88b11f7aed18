#include "platform/dbase/unit_of_work.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <random>
#include <thread>

#include "platform/core/files.h"
#include "platform/dbase/error.h"
#include "platform/dbase/flush_batch.h"
#include "platform/dbase/table.h"
#include "platform/dbase/table_file.h"

namespace db {

namespace {

// The journal: a fixed first line and a seed of 8 bytes drawn for the unit, then entries,
// each closed by a checksum (started from the seed) so that an entry cut short by a kill is
// recognised and ignored (the table write it announced never began), and so are entries an
// earlier unit left in a reused journal past this unit's own. Entry: kind (1 byte), name
// length, name, record number, image length, image, checksum; numbers are 32-bit
// little-endian. Kind 'D' carries the description as its name, 'R' the image of a record
// before the unit changed it, 'A' an image the unit appended or wrote over a record it
// appended, 'S' (no image) a record the unit appended deleted and blank to fill it later: it
// is the unit's alone, and a rollback marks it deleted again. The earlier first line (version
// 1) has no seed.
constexpr char kMagic[] = "TOLMAR unit journal 2\n";
constexpr char kMagicUnseeded[] = "TOLMAR unit journal 1\n";
constexpr size_t kMagicLength = sizeof kMagic - 1;
constexpr size_t kSeedLength = 8;
// A journal is named "unit-….journal2" ("….journal2.tmp" before its lock is taken): apart
// from the names an earlier release lists ("….journal", "….journal.tmp"), since such a release
// removes unread a journal whose first line it does not know. Journals under those names are
// still rolled back.
constexpr const char* kPrefix = "unit-";
constexpr const char* kSuffix = ".journal2";
constexpr const char* kTempSuffix = ".journal2.tmp";
constexpr const char* kEarlierSuffix = ".journal";
constexpr const char* kEarlierTempSuffix = ".journal.tmp";
// A new journal is written out to this length (zeros past its entries), so that a later unit
// reusing it writes over blocks the file already has: its flush then writes no metadata.
constexpr size_t kKeptLength = 32 * 1024;
// The most a unit writes: a name (a table's path, or the unit's description, which is cut to
// it), a record image (a dBase record holds at most 65 535 bytes), and in a whole journal the
// bytes, the entries and the tables below, which the largest unit (a month's documents fetched
// in one run, a few MB) stays well within. A unit whose journal would pass them fails before the
// change that would; a journal in the folder that passes them is no unit's, and its reading
// stops at the first entry past them: what a crafted journal costs is bounded by what a real
// one does.
constexpr std::uint32_t kMaxNameLength = 4096;
constexpr std::uint32_t kMaxImageLength = 65535;
constexpr off_t kMaxJournalLength = off_t(64) << 20;
constexpr size_t kMaxEntries = size_t(1) << 17;
constexpr size_t kMaxTables = 64;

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

// Makes the folder's entries durable: a journal just named is found after a power failure.
void syncFolder(const std::string& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) throw Error(folder, "Cannot open the folder to flush it", ErrorKind::Write);
  const int result = fsync(fd);
  ::close(fd);
  countFlush();
  if (result != 0) throw Error(folder, "Cannot flush the folder", ErrorKind::Write);
}

void putWord(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

constexpr std::uint32_t kChecksumBasis = 2166136261u;

// FNV-1a over `data`, going on from `h`.
std::uint32_t checksum(std::uint32_t h, const char* data, size_t length) {
  for (size_t i = 0; i < length; ++i) {
    h ^= static_cast<unsigned char>(data[i]);
    h *= 16777619u;
  }
  return h;
}

// The first line and a fresh seed of a unit's journal; `basis` gets the checksums' start.
std::string journalHeader(std::uint32_t& basis) {
  static std::atomic<std::uint64_t> sequence{0};
  static const std::uint64_t salt = [] {
    std::random_device device;
    return (std::uint64_t(device()) << 32) ^ device() ^
           std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()) ^
           (std::uint64_t(getpid()) << 16);
  }();
  std::uint64_t z = salt + 0x9E3779B97F4A7C15ull * ++sequence;  // splitmix64
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  std::string header(kMagic, kMagicLength);
  for (size_t i = 0; i < kSeedLength; ++i)
    header.push_back(static_cast<char>((z >> (8 * i)) & 0xFF));
  basis = checksum(kChecksumBasis, header.data() + kMagicLength, kSeedLength);
  return header;
}

std::string encode(std::uint32_t basis, char kind, const std::string& name, std::uint32_t recno,
                   const std::string& image) {
  std::string e(1, kind);
  putWord(e, static_cast<std::uint32_t>(name.size()));
  e += name;
  putWord(e, recno);
  putWord(e, static_cast<std::uint32_t>(image.size()));
  e += image;
  putWord(e, checksum(basis, e.data(), e.size()));
  return e;
}

}  // namespace

// An entry read from a journal.
struct Decoded {
  char kind;
  std::string name;
  std::uint32_t recno;
  std::string image;
};

namespace {

// Reads the journal open as `fd` from its start in pieces, holding no more than the entry at
// hand besides what was decoded: entries longer than a unit writes end it as a cut entry does.
class JournalReader {
 public:
  explicit JournalReader(int fd) : fd_(fd) {}
  // The next `n` bytes, or null when the file ends before them.
  const char* take(size_t n) {
    while (buffer_.size() - at_ < n && !ended_) {
      if (at_ > 0) {
        buffer_.erase(0, at_);
        offset_ += static_cast<off_t>(at_);
        at_ = 0;
      }
      const size_t have = buffer_.size();
      const size_t piece = std::max<size_t>(kPiece, n - have);
      buffer_.resize(have + piece);
      ssize_t got;
      do got = pread(fd_, buffer_.data() + have, piece, offset_ + static_cast<off_t>(have));
      while (got < 0 && errno == EINTR);
      buffer_.resize(have + static_cast<size_t>(std::max<ssize_t>(got, 0)));
      if (got <= 0) ended_ = true;
    }
    if (buffer_.size() - at_ < n) return nullptr;
    const char* p = buffer_.data() + at_;
    at_ += n;
    return p;
  }

 private:
  static constexpr size_t kPiece = 64 * 1024;
  int fd_;
  std::string buffer_;
  size_t at_ = 0;     // where the next bytes lie in the buffer
  off_t offset_ = 0;  // the file offset of the buffer's start
  bool ended_ = false;
};

std::uint32_t wordAt(const char* p) {
  std::uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= std::uint32_t(static_cast<unsigned char>(p[i])) << (8 * i);
  return v;
}

bool changesTable(char kind) {
  return kind == 'R' || kind == 'A' || kind == 'S';
}

// How a reading of a journal ended.
enum class Reading {
  Whole,     // at its end, a cut entry or a stale one (of an earlier unit in a reused journal)
  Stopped,   // where the visitor asked
  Overfull,  // at an entry past the entries or tables any unit writes
};

// Reads the entries of the journal open as `fd` in order, handing each to `visit` (which
// returns false to stop), one at a time: nothing of an entry is kept once it was visited.
template <typename Visit>
Reading readEntries(int fd, Visit&& visit) {
  JournalReader in(fd);
  const char* first = in.take(kMagicLength);
  if (!first) return Reading::Whole;
  std::uint32_t basis = kChecksumBasis;
  if (std::memcmp(first, kMagic, kMagicLength) == 0) {
    const char* seed = in.take(kSeedLength);
    if (!seed) return Reading::Whole;
    basis = checksum(kChecksumBasis, seed, kSeedLength);
  } else if (std::memcmp(first, kMagicUnseeded, kMagicLength) != 0) {
    return Reading::Whole;
  }
  size_t count = 0;
  std::vector<std::string> tables;
  for (;;) {
    const char* head = in.take(5);
    if (!head) break;
    Decoded d;
    d.kind = head[0];
    const std::uint32_t nameLength = wordAt(head + 1);
    std::uint32_t sum = checksum(basis, head, 5);
    if (nameLength > kMaxNameLength) break;
    const char* name = in.take(nameLength);
    if (!name) break;
    d.name.assign(name, nameLength);
    sum = checksum(sum, name, nameLength);
    const char* numbers = in.take(8);
    if (!numbers) break;
    d.recno = wordAt(numbers);
    const std::uint32_t imageLength = wordAt(numbers + 4);
    sum = checksum(sum, numbers, 8);
    if (imageLength > kMaxImageLength) break;
    const char* image = in.take(imageLength);
    if (!image) break;
    d.image.assign(image, imageLength);
    sum = checksum(sum, image, imageLength);
    const char* closing = in.take(4);
    if (!closing || wordAt(closing) != sum) break;
    if (++count > kMaxEntries) return Reading::Overfull;
    if (changesTable(d.kind) && (tables.empty() || tables.back() != d.name) &&
        std::find(tables.begin(), tables.end(), d.name) == tables.end()) {
      if (tables.size() == kMaxTables) return Reading::Overfull;
      tables.push_back(d.name);
    }
    if (!visit(std::move(d))) return Reading::Stopped;
  }
  return Reading::Whole;
}

// True when the journal open as `fd` is longer than any unit writes: not one of this folder's
// units, and not to be read.
bool tooLong(int fd) {
  struct stat st;
  return fstat(fd, &st) != 0 || st.st_size > kMaxJournalLength;
}

// True when the journal open as `fd` has a second link: a name in another folder (a journal of
// another company linked in, or this one linked out) through which a rollback here would void
// the other's. Such a journal is never read into a table, written or removed.
bool linked(int fd) {
  struct stat st;
  return fstat(fd, &st) != 0 || st.st_nlink > 1;
}

// Opens the journal named `path` for its lock and its reading; -1 when it is gone or is not a
// regular file (a link, a device, a pipe: nothing a unit writes), which is passed over.
int openJournal(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

bool lockWhole(int fd) {
  return setLock(fd, F_WRLCK, 0, 0, false);
}

void writeFully(int fd, const std::string& bytes, off_t at, const std::string& path) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = pwrite(fd, bytes.data() + done, bytes.size() - done, at + done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      const int error = n < 0 ? errno : ENOSPC;
      throw Error(path, std::string("Cannot write journal (") + std::strerror(error) + ")",
                  writeFailureKind(error, ErrorKind::Write));
    }
    done += n;
  }
}

// True when the journal open as `fd` holds no unit: its first line is blank (kept between
// units) or missing.
bool isVoid(int fd) {
  char first[kMagicLength];
  ssize_t n;
  do n = pread(fd, first, sizeof first, 0);
  while (n < 0 && errno == EINTR);
  return n != static_cast<ssize_t>(sizeof first) ||
         (std::memcmp(first, kMagic, kMagicLength) != 0 &&
          std::memcmp(first, kMagicUnseeded, kMagicLength) != 0);
}

// Removes the journal open as `fd` at `path` after its unit was rolled back (its tables
// flushed): the void first line is flushed first, so that a power failure that loses the
// removal does not find the journal whole and roll it back again over later saves.
void retire(int fd, const std::string& path) {
  const char blank[kMagicLength] = {};
  if (pwrite(fd, blank, sizeof blank, 0) == static_cast<ssize_t>(sizeof blank)) {
    countFlush();
    fdatasync(fd);
  }
  ::unlink(path.c_str());
}

std::string pathFromJournal(const std::string& folder, const std::string& name) {
  if (!name.empty() && name[0] == '/') return name;
  return core::joinPath(folder, name);
}

std::mutex programFolderMutex;
std::string programFolderPath;  // empty: the program's own folder

std::string programFolder() {
  std::lock_guard<std::mutex> hold(programFolderMutex);
  return programFolderPath.empty() ? core::executableFolder() : programFolderPath;
}

bool sameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// True when a rollback of the units of `folder` may write into the table a journal names:
// its real path lies inside the folder (or a folder below it), told by the device and inode of
// each folder on the way rather than by the text of the name, and the file has no other link,
// which might lie anywhere. The program folder, when it is not the company folder itself (the
// office layout), is outside it wherever it lies: its passwords and operators are no client
// firm's. A table that is not there is judged by its folder (its rollback then fails on the
// opening).
bool tableOfFolder(const std::string& folder, const std::string& name) {
  namespace fs = std::filesystem;
  struct stat company, program, st;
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
  const std::string shared = programFolder();
  const bool apart =
      !shared.empty() && ::stat(shared.c_str(), &program) == 0 && !sameFile(program, company);
  for (fs::path at = fs::path(real).parent_path();; at = at.parent_path()) {
    if (::stat(at.c_str(), &st) != 0) return false;
    if (sameFile(st, company)) return true;
    if (apart && sameFile(st, program)) return false;
    if (at == at.root_path() || !at.has_parent_path()) return false;
  }
}

// A table named in a journal of the units of `folder`: by file name when it lies in the folder
// (the folder may be reached by another path from another workstation), by absolute path
// otherwise. Empty when a rollback of those units would not write into it (tableOfFolder): a
// unit takes no such table, so that every journal a unit writes is one its rollback carries out.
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

// A journal read for the rollback of its unit in `folder`: its entries, or why none of it is
// carried out. It is checked first entry by entry, keeping none, and refused at the first
// entry past what a unit writes or naming a table outside the folder; only a journal a unit
// may have written is read again and held for its rollback.
struct JournalRead {
  Refusal refusal = Refusal::None;
  std::vector<Decoded> entries;
};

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

// Puts back what a unit changed, newest first: records get their images again; a record the
// unit appended is marked deleted when it still holds an image the unit wrote (another
// program may have appended that record number after a unit died before its own append).
// `fileOf` gives the open of a table by its journal name. A record held elsewhere is waited
// for (bounded), or with `wait` false not at all: db::Error (RecordInUse) at once. An image
// that does not fit its table (its length, or a record the table no longer has) is damage of
// the journal `journal`, which the error names (Damaged): no later try would mend it.
template <typename FileOf>
void undo(const std::vector<Decoded>& entries, const std::string& journal, FileOf&& fileOf,
          bool wait = true) {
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

// Opens of tables by journal name, opened shared when first asked for.
struct OwnOpens {
  std::string folder;
  std::map<std::string, std::unique_ptr<TableFile>> files;
  TableFile& operator()(const std::string& name) {
    auto& f = files[name];
    if (!f) f = std::make_unique<TableFile>(pathFromJournal(folder, name), false, false);
    return *f;
  }
};

std::string uniqueName() {
  static std::atomic<unsigned> sequence{0};
  char host[256] = {0};
  if (gethostname(host, sizeof host - 1) != 0 || !host[0]) std::strcpy(host, "host");
  for (char* c = host; *c; ++c)
    if (*c == '/' || *c == ' ') *c = '_';
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return std::string(kPrefix) + host + "-" + std::to_string(getpid()) + "-" +
         std::to_string(std::chrono::duration_cast<std::chrono::microseconds>(now).count()) + "-" +
         std::to_string(++sequence);
}

bool endsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// True when `name` is a journal's name before its writer took its lock.
bool isTemporary(const std::string& name) {
  return endsWith(name, kTempSuffix) || endsWith(name, kEarlierTempSuffix);
}

// The journals in `folder`, by name, sorted; with `withTemp` also those still under their
// temporary name.
std::vector<std::string> journalNames(const std::string& folder, bool withTemp) {
  std::vector<std::string> names;
  if (DIR* dir = opendir(folder.empty() ? "." : folder.c_str())) {
    while (dirent* d = readdir(dir)) {
      const char* n = d->d_name;
      if (std::strncmp(n, kPrefix, std::strlen(kPrefix)) != 0) continue;
      const std::string name = n;
      if (endsWith(name, kSuffix) || endsWith(name, kEarlierSuffix) ||
          (withTemp && isTemporary(name)))
        names.push_back(name);
    }
    closedir(dir);
  }
  std::sort(names.begin(), names.end());
  return names;
}

// True when the journal open `fd` was removed (another program rolled it back or its writer
// committed) between its opening and the taking of its lock.
bool removed(int fd) {
  struct stat st;
  return fstat(fd, &st) != 0 || st.st_nlink == 0;
}

// Makes a new journal in `folder` holding `bytes` (written out with zeros to kKeptLength),
// locked by this program; returns its descriptor and sets `path`. It is created under a
// temporary name, locked and then renamed, so a journal seen under its own name is always
// locked by its writer while the writer lives. Until its lock is taken it looks like one a
// dead writer left: an opening of the company on another workstation may take its lock for a
// moment, or remove it; then it is made again under a new name.
int makeJournal(const std::string& folder, std::string bytes, std::string& path) {
  std::string temp, named;
  int fd = -1;
  for (int attempt = 0; fd < 0; ++attempt) {
    const std::string name = uniqueName();
    temp = core::joinPath(folder, name + kTempSuffix);
    named = core::joinPath(folder, name + kSuffix);
    fd = ::open(temp.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
      const int error = errno;
      throw Error(temp, std::string("Cannot create journal (") + std::strerror(error) + ")",
                  writeFailureKind(error, ErrorKind::Write));
    }
    if (lockWhole(fd) && !removed(fd)) break;
    ::close(fd);
    fd = -1;
    if (attempt == 4) throw Error(temp, "Cannot lock journal", ErrorKind::Write);
  }
  if (bytes.size() < kKeptLength) bytes.resize(kKeptLength, '\0');
  try {
    writeFully(fd, bytes, 0, temp);
    if (std::rename(temp.c_str(), named.c_str()) != 0)
      throw Error(temp, "Cannot name journal", ErrorKind::Write);
  } catch (...) {
    ::unlink(temp.c_str());
    ::close(fd);
    throw;
  }
  path = named;
  return fd;
}

// Makes a journal just named durable, content and name, before any table is written (a
// journal whose rename was lost leaves table changes that nothing rolls back): its pages are
// started towards the disk, the folder is flushed, then the journal. A power failure before
// both are done finds the journal empty or cut short with no table changed yet; its
// checksums leave out what did not reach the disk.
void flushNewJournal(const std::string& folder, int fd, const std::string& path) {
  FlushBatch journal;
  countFlush();
  journal.add(fd, true, path, "Cannot flush journal");
  journal.start();
  syncFolder(folder);
  journal.wait();
}

std::string descriptionOf(const std::vector<Decoded>& entries) {
  return !entries.empty() && entries.front().kind == 'D' ? entries.front().name : std::string();
}

// Closes a descriptor at the end of a scope.
struct Closer {
  int fd;
  ~Closer() {
    if (fd >= 0) ::close(fd);
  }
};

std::mutex recoveredMutex;
std::vector<RecoveredUnit> recoveredAtWork;

void noteRecoveredAtWork(RecoveredUnit unit) {
  std::lock_guard<std::mutex> hold(recoveredMutex);
  recoveredAtWork.push_back(std::move(unit));
}

// Journals kept between units: when a unit ends and some of its tables stay open (a window
// holding its tables saves again and again), its journal is made void in place and kept,
// still locked, for the program's next unit in the folder. Reusing it spares the creation, the
// folder's flush and the growth of a new file. It is removed when the last of those tables
// closes, or, when it was prepared for the company (prepareJournal), when the company is let go.
// Never destroyed: tables may close during the program's exit.
struct KeptJournal {
  std::string folder;
  std::string path;
  std::string key;  // folderKey of `folder`
  int fd = -1;
  std::vector<TableFile*> tables;
  pid_t owner = 0;  // a child made by fork inherits the list, and the journal's lock with it
  // Kept with none of its tables open: the disk had no room for a new one.
  bool spare = false;
};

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

bool heldForCompany(const std::string& folder) {
  const std::string key = folderKey(folder);
  KeptJournals& all = keptJournals();
  std::lock_guard<std::mutex> hold(all.mutex);
  return heldHere(all, key);
}

// True when `path` still names the file open as `fd`.
bool namesFile(const std::string& path, int fd) {
  struct stat open;
  return fstat(fd, &open) == 0 && open.st_nlink > 0 &&
         core::namesFile(path, open.st_dev, open.st_ino);
}

// A child made by fork closes its copy alone: the lock and the file stay its parent's.
void dropKept(const KeptJournal& k) {
  if (k.owner == getpid() && namesFile(k.path, k.fd)) ::unlink(k.path.c_str());
  ::close(k.fd);
}

// A journal kept for `folder`, or none (fd -1). One whose name another program removed or
// gave to another file is dropped: nobody would find it. So is one given a second link
// meanwhile: a journal with two names is never written (see linked); its own name goes, and the
// other, void, is removed untold where it lies.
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
    if (found.owner == getpid() && namesFile(found.path, found.fd) && !linked(found.fd))
      return found;
    dropKept(found);
  }
}

// True when `path` is a journal this program keeps between its units, by the path it keeps it
// under.
bool keptHere(const std::string& path) {
  KeptJournals& all = keptJournals();
  std::lock_guard<std::mutex> hold(all.mutex);
  const pid_t self = getpid();
  return std::any_of(all.idle.begin(), all.idle.end(),
                     [&](const KeptJournal& k) { return k.owner == self && k.path == path; });
}

// True when the journal open as `fd` is one this program writes: `own` (the unit's, -1 when
// none yet) or one it keeps between its units, whatever path reached it.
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
  k.owner = getpid();
  k.key = folderKey(k.folder);
  for (TableFile* t : k.tables) t->setKeepsJournal();
  KeptJournals& all = keptJournals();
  std::lock_guard<std::mutex> hold(all.mutex);
  all.idle.push_back(std::move(k));
}

}  // namespace

void setProgramFolder(const std::string& folder) {
  std::lock_guard<std::mutex> hold(programFolderMutex);
  programFolderPath = folder;
}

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
  members_.push_back({&file, file.path(), std::move(name), {}, {}});
  return static_cast<int>(members_.size() - 1);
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

void UnitOfWork::hold(int member, std::uint32_t recno) {
  Member& m = members_[member];
  try {
    m.file->holdRecord(recno);
  } catch (const Error& e) {
    throw Error(m.path, e.what(), ErrorKind::RecordInUse);
  }
  m.held.push_back(recno);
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
void UnitOfWork::recoverHere(int fd, const std::string& path, const std::vector<Decoded>& entries,
                             bool covering) {
  if (entries.empty()) {
    // Void (a dead program's kept journal) or never written out: nothing to undo or to tell.
    ::unlink(path.c_str());
    return;
  }
  RecoveredUnit unit;
  unit.description = descriptionOf(entries);
  for (Member& m : members_)
    if (m.file) m.file->setJournal(nullptr);
  Unrecoverable failed{path, ErrorKind::RecordInUse, path, {}};
  try {
    OwnOpens own{folder_, {}};
    undo(
        entries, path,
        [&](const std::string& name) -> TableFile& {
          for (Member& m : members_)
            if (m.file && m.name == name) return *m.file;
          return own(name);
        },
        covering);
    retire(fd, path);
    unit.undone = true;
  } catch (const Error& e) {
    failed = {path, e.kind(), e.file(), e.what()};
  } catch (const std::exception& e) {
    failed.problem = e.what();
  }
  for (Member& m : members_)
    if (m.file) m.file->setJournal(this);
  if (unit.undone) {
    noteRecoveredAtWork(std::move(unit));
    return;
  }
  unrecoverable_.push_back(failed);
  if (covering) throwUnrecoverable(failed);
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
    // This program's own (the folder reached by another path), or one with a second name,
    // which is never rolled back (the opening of the folder tells of it).
    if (journalHere(fd, journalFd_) || linked(fd)) continue;
    const auto failedBefore = std::find_if(unrecoverable_.begin(), unrecoverable_.end(),
                                           [&](const Unrecoverable& u) { return u.path == path; });
    if (!lockWhole(fd)) {
      // Its writer is at work, or another program is rolling it back. A journal naming one of
      // the records just taken is the second kind: a live writer would still hold the record.
      // The records go back, so that the program rolling it back can take them, and its end
      // is waited for. A live program's journal kept void between its units covers nothing.
      // It is read entry by entry up to the first that covers one, and no further than any
      // unit writes.
      if (isVoid(fd) || tooLong(fd)) continue;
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
    // Its writer is gone and nobody else is rolling it back: done here, once. A journal that
    // is no unit's of the folder (it holds more than any unit writes, or names a table
    // outside the folder) is passed over: the opening of the folder tells of it.
    const JournalRead read = readForRollback(fd, folder_);
    if (read.refusal != Refusal::None) continue;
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
    recoverHere(fd, path, read.entries, covered != nullptr);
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

void UnitOfWork::fileClosing(TableFile& file) {
  for (Member& m : members_) {
    if (m.file != &file) continue;
    try {
      file.flush();
    } catch (...) {
      // The commit's own flush of the other tables still runs; this table's writes are in the
      // page cache of the system.
    }
    m.file = nullptr;
    m.held.clear();  // its locks go with the file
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
      OwnOpens own{folder_, {}};
      undo(decoded, journalPath_, [&](const std::string& name) -> TableFile& {
        for (Member& m : members_)
          if (m.file && m.name == name) return *m.file;
        return own(name);
      });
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
      if (m.file) kept.tables.push_back(m.file);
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
  }
}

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
      OwnOpens own{folder, {}};
      undo(entries, path, own);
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

// True when the disk of `folder` has no room left for a new journal.
static bool noRoomForJournal(const std::string& folder) {
  struct statvfs st;
  return statvfs(folder.empty() ? "." : folder.c_str(), &st) == 0 &&
         static_cast<unsigned long long>(st.f_bavail) * st.f_frsize < 2 * kKeptLength;
}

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
      if (tables.empty() && (it->spare || noRoomForJournal(it->folder))) {
        it->spare = true;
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
  for (const KeptJournal& k : unused) dropKept(k);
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
  keepJournal({folder, path, {}, fd, {}, 0});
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
      if (it->key == key && it->tables.empty() && !it->spare) {
        unused.push_back(std::move(*it));
        it = all.idle.erase(it);
      } else {
        ++it;
      }
    }
  }
  for (const KeptJournal& k : unused) dropKept(k);
}

std::vector<RecoveredUnit> takeUnitsRecoveredAtWork() {
  std::lock_guard<std::mutex> hold(recoveredMutex);
  std::vector<RecoveredUnit> out;
  out.swap(recoveredAtWork);
  return out;
}

}  // namespace db
