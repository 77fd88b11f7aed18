#include "platform/dbase/table_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <list>
#include <map>
#include <mutex>
#include <thread>

#include "platform/core/files.h"
#include "platform/dbase/beside.h"
#include "platform/dbase/error.h"
#include "platform/dbase/flush_batch.h"

namespace db {

// Open-file-description locks: they belong to the open, not to the process, so two tables of
// one process exclude each other as two processes do, and closing one leaves the other's
// locks alone.
bool setLock(int fd, short type, std::int64_t start, std::int64_t length, bool wait) {
  struct flock fl;
  std::memset(&fl, 0, sizeof fl);
  fl.l_type = type;
  fl.l_whence = SEEK_SET;
  fl.l_start = start;
  fl.l_len = length;
  fl.l_pid = 0;
  for (;;) {
    if (fcntl(fd, wait ? F_OFD_SETLKW : F_OFD_SETLK, &fl) == 0) return true;
    if (errno == EINTR) continue;
    return false;
  }
}

namespace {

std::string systemError(const std::string& what) {
  return what + " (" + std::strerror(errno) + ")";
}

// What the open holding a lock over [start, start + length) does with it, for the message.
std::string holderOf(int fd, std::int64_t start, std::int64_t length) {
  struct flock fl;
  std::memset(&fl, 0, sizeof fl);
  fl.l_type = F_WRLCK;
  fl.l_whence = SEEK_SET;
  fl.l_start = start;
  fl.l_len = length;
  if (fcntl(fd, F_OFD_GETLK, &fl) != 0 || fl.l_type == F_UNLCK) return "a lock";
  if (fl.l_start == 0 && fl.l_len == 0)
    return fl.l_type == F_WRLCK ? "an exclusive open of the whole table"
                                : "a read lock of the whole table";
  if (fl.l_start < dbf::kHeaderSize) return "the header lock (another program is writing)";
  if (fl.l_start >= TableFile::kRecordLockBase)
    return "the lock of record " + std::to_string(fl.l_start - TableFile::kRecordLockBase) +
           " (another workstation is editing it)";
  if (fl.l_start == TableFile::kOpenLockOffset) return "a shared open";
  return fl.l_type == F_WRLCK ? "a write lock" : "a read lock";
}

constexpr size_t kCacheBytes = 64 * 1024;
// How much a walk reads at a time: at first, and at most.
constexpr size_t kWalkFirstBytes = 16 * 1024;
constexpr size_t kWalkBytes = 512 * 1024;
// How far ahead of a walk in place the mapping's page tables are filled in one call.
constexpr size_t kPopulateBytes = 4 << 20;
// How often a walk in place reads the clock: every this many records.
constexpr int kClockEvery = 16;
// Mappings of closed files kept for the next open: at most this many, of at most this length
// together.
constexpr size_t kKeptFiles = 32;
constexpr size_t kKeptBytes = size_t(1) << 30;

size_t pageSize() {
  static const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
  return page;
}

// A mapping of `length` bytes of `fd` for reading; when `huge`, from a huge page's boundary on
// and marked for huge pages: where the system keeps the file's pages in huge ones (as it reads
// them from the disk into such a mapping), a walk takes in 2 MiB at a fault rather than 4 KiB.
// The range is first held by a reservation, so that no other thread's mapping can take it
// meanwhile. Only for files on this machine's disks: a share read 4 MiB at a fault would cost a
// record read by its number that much of the network.
constexpr size_t kHuge = size_t(2) << 20;

void* mapForReading(size_t length, int fd, bool huge) {
  if (!huge || length < kHuge) return mmap(nullptr, length, PROT_READ, MAP_SHARED, fd, 0);
  void* held =
      mmap(nullptr, length + kHuge, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (held == MAP_FAILED) return mmap(nullptr, length, PROT_READ, MAP_SHARED, fd, 0);
  char* const start = static_cast<char*>(held);
  char* const at = reinterpret_cast<char*>((reinterpret_cast<std::uintptr_t>(start) + kHuge - 1) /
                                           kHuge * kHuge);
  void* p = mmap(at, length, PROT_READ, MAP_SHARED | MAP_FIXED, fd, 0);
  if (p == MAP_FAILED) {
    munmap(held, length + kHuge);
    return mmap(nullptr, length, PROT_READ, MAP_SHARED, fd, 0);
  }
  if (at != start) munmap(start, static_cast<size_t>(at - start));
  if (start + kHuge != at) munmap(at + length, static_cast<size_t>(start + kHuge - at));
  // It may be refused (a system without huge pages for files): the pages then come as small.
  madvise(at, length, MADV_HUGEPAGE);
  return at;
}

// The coarse monotonic clock in ms: the kernel's last tick, read without the cost of the
// precise clock, which a walk would pay at every record.
std::int64_t coarseMs() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC_COARSE, &t);
  return static_cast<std::int64_t>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

// How long a chunk serves by the coarse clock: it lags the time by up to a tick, so a chunk
// that served kWalkFreshMs less a tick by it may be kWalkFreshMs old.
std::int64_t walkFreshCoarseMs() {
  static const std::int64_t ms = [] {
    timespec r;
    std::int64_t tick = 10;
    if (clock_getres(CLOCK_MONOTONIC_COARSE, &r) == 0)
      tick = static_cast<std::int64_t>(r.tv_sec) * 1000 + (r.tv_nsec + 999999) / 1000000;
    return std::max<std::int64_t>(0, TableFile::kWalkFreshMs - tick);
  }();
  return ms;
}

// File systems of this machine's own disks (or memory): a mapping of a closed table may stay
// there. On a network share it would keep the file open on the server, which other
// workstations see, so there the mapping goes with the last open.
bool onLocalDisk(int fd) {
  struct statfs fs;
  if (fstatfs(fd, &fs) != 0) return false;
  switch (static_cast<unsigned long>(fs.f_type)) {
    case 0xEF53:      // ext2, ext3, ext4
    case 0x58465342:  // xfs
    case 0x9123683E:  // btrfs
    case 0x01021994:  // tmpfs
    case 0xF2F52010:  // f2fs
    case 0x2FC12FC1:  // zfs
    case 0xCA451A4E:  // bcachefs
    case 0x794C7630:  // overlayfs
      return true;
    default:
      return false;
  }
}

}  // namespace

namespace {

// The mappings of table files, for the handler of SIGBUS. Another program may cut a table file
// (a broken copy, a restore) while this one reads it through its mapping: a read of a page past
// the new end raises SIGBUS, which a check of the file's size before each stretch of a walk
// makes rare but cannot rule out. The handler puts zero pages in place from the faulting page
// to the mapping's end and marks the mapping cut, so the read goes on; a walk or a tag's
// building that meets the mark fails with a named error (failIfCut), and the open reads through
// a new mapping. A fault in no table's mapping is left to the handler before this one.
constexpr int kGuardSlots = 1024;
struct GuardSlot {
  std::atomic<bool> used{false};
  std::atomic<std::uintptr_t> begin{0};
  std::atomic<std::uintptr_t> end{0};
  std::atomic<bool> cut{false};
};
GuardSlot guardSlots[kGuardSlots];
struct sigaction busBefore;
std::uintptr_t guardPage = 4096;

void onBus(int signal, siginfo_t* info, void* context) {
  const auto at = reinterpret_cast<std::uintptr_t>(info->si_addr);
  if (info->si_code > 0)
    for (GuardSlot& g : guardSlots) {
      const std::uintptr_t begin = g.begin.load(std::memory_order_acquire);
      const std::uintptr_t end = g.end.load(std::memory_order_acquire);
      if (at < begin || at >= end) continue;
      const std::uintptr_t from = at & ~(guardPage - 1);
      if (mmap(reinterpret_cast<void*>(from), end - from, PROT_READ,
               MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0) == MAP_FAILED)
        break;
      g.cut.store(true, std::memory_order_release);
      return;
    }
  // Not a cut table: as the handler before this one would have it (the fault comes again).
  sigaction(SIGBUS, &busBefore, nullptr);
  if (info->si_code <= 0) raise(signal);
  (void)context;
}

// Takes a slot for the mapping [data, data + length); -1 when none is free (the file is then
// read without a mapping).
int guardMapping(const char* data, size_t length) {
  static std::once_flag installed;
  std::call_once(installed, [] {
    guardPage = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    struct sigaction a;
    std::memset(&a, 0, sizeof a);
    a.sa_sigaction = onBus;
    a.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&a.sa_mask);
    sigaction(SIGBUS, &a, &busBefore);
  });
  for (int i = 0; i < kGuardSlots; ++i) {
    GuardSlot& g = guardSlots[i];
    bool free = false;
    if (!g.used.compare_exchange_strong(free, true)) continue;
    g.cut.store(false, std::memory_order_relaxed);
    g.end.store(0, std::memory_order_relaxed);
    g.begin.store(reinterpret_cast<std::uintptr_t>(data), std::memory_order_release);
    g.end.store(reinterpret_cast<std::uintptr_t>(data) + length, std::memory_order_release);
    return i;
  }
  return -1;
}

void unguardMapping(int slot) {
  GuardSlot& g = guardSlots[slot];
  g.begin.store(0, std::memory_order_release);
  g.end.store(0, std::memory_order_release);
  g.used.store(false, std::memory_order_release);
}

}  // namespace

// A mapping of a table file, made through an open file description of its own (which holds
// no locks: a mapping keeps its description alive as long as it stays), guarded against a cut
// of the file (see onBus).
struct TableMapping {
  const char* data;
  size_t length;
  int slot;
  // The page tables of bytes [0, populated) were filled by walks in place (SIZE_MAX: filling
  // is not to be tried).
  std::atomic<size_t> populated{0};
  // The farthest byte a walk in place of the mapping has reached, and whether a filler (see
  // fillAhead) is at work on it.
  std::atomic<size_t> walkedTo{0};
  std::atomic<bool> filling{false};
  TableMapping(const char* d, size_t n, int guard) : data(d), length(n), slot(guard) {}
  ~TableMapping() {
    unguardMapping(slot);
    munmap(const_cast<char*>(data), length);
  }
  // True once a read met a page the file no longer has: zeros stand there now.
  bool cut() const { return guardSlots[slot].cut.load(std::memory_order_acquire); }
  TableMapping(const TableMapping&) = delete;
  TableMapping& operator=(const TableMapping&) = delete;
};

struct SharedTableFile {
  std::uint64_t device = 0, inode = 0;
  bool local = false;
  // Under the registry's lock: the path of the last open, and the latest mapping.
  std::string path;
  std::shared_ptr<TableMapping> mapping;
  // Raised by every write of a record through any open of this file in this process: a walk's
  // chunk holds while no open of the file wrote a record since it was read.
  std::atomic<std::uint64_t> writes{0};
};

namespace {

// The table files this process has open, by (device, inode), and those closed whose mapping
// stays, the last closed first. A kept mapping holds its file, so the (device, inode) of an
// entry names one file as long as the entry lives. Never destroyed: opens may close during
// the program's exit.
struct FileRegistry {
  std::mutex mutex;
  std::map<std::pair<std::uint64_t, std::uint64_t>, std::weak_ptr<SharedTableFile>> files;
  std::list<std::shared_ptr<SharedTableFile>> kept;
  std::int64_t swept = 0;  // when the kept files' paths were last looked at (coarseMs)
};

FileRegistry& registry() {
  static FileRegistry* r = new FileRegistry;
  return *r;
}

std::shared_ptr<SharedTableFile> sharedFileOf(std::uint64_t device, std::uint64_t inode,
                                              const std::string& path, int fd) {
  FileRegistry& r = registry();
  std::lock_guard<std::mutex> hold(r.mutex);
  for (auto it = r.files.begin(); it != r.files.end();)
    it = it->second.expired() ? r.files.erase(it) : std::next(it);
  auto& slot = r.files[{device, inode}];
  std::shared_ptr<SharedTableFile> f = slot.lock();
  if (!f) {
    f = std::make_shared<SharedTableFile>();
    f->device = device;
    f->inode = inode;
    f->local = onLocalDisk(fd);
    slot = f;
  }
  f->path = path;
  r.kept.remove(f);  // open again
  return f;
}

// The last open of a file closing: its mapping stays while the file is among the kKeptFiles
// last closed and their mappings stay within kKeptBytes, so that the next open of the file reads
// pages touched already instead of touching them afresh. A kept file whose path names another
// file now (replaced, removed) lets its mapping go. Without `keep` the mapping goes at once.
void closedFile(std::shared_ptr<SharedTableFile> f, bool keep) {
  std::vector<std::shared_ptr<TableMapping>> gone;  // taken down after the lock
  {
    FileRegistry& r = registry();
    std::lock_guard<std::mutex> hold(r.mutex);
    if (!keep) {
      gone.push_back(std::move(f->mapping));
      r.kept.remove(f);
      return;
    }
    if (f.use_count() > 1 || !f->local || !f->mapping) return;  // other opens, or nothing to keep
    r.kept.push_front(f);
    // The paths of the others are looked at once a second at most.
    const std::int64_t now = coarseMs();
    const bool sweep = now - r.swept >= 1000;
    if (sweep) r.swept = now;
    size_t files = 0, bytes = 0;
    for (auto it = r.kept.begin(); it != r.kept.end();) {
      const bool same = (!sweep && it != r.kept.begin()) ||
                        core::namesFile((*it)->path, (*it)->device, (*it)->inode);
      const size_t length = (*it)->mapping ? (*it)->mapping->length : 0;
      if (!same || files + 1 > kKeptFiles || bytes + length > kKeptBytes) {
        gone.push_back(std::move((*it)->mapping));
        it = r.kept.erase(it);
      } else {
        ++files;
        bytes += length;
        ++it;
      }
    }
  }
}

// How much a batch of appends gathers before it writes.
constexpr size_t kChunkBytes = 512 * 1024;

}  // namespace

namespace {

int openTableFile(const std::string& path, bool exclusive, bool readOnly) {
  const bool needWrite = !readOnly || exclusive;
  // Not blocking on a pipe put under a table's name (refused as no table file); the mode is
  // set back at once.
  const int fd = ::open(path.c_str(), (needWrite ? O_RDWR : O_RDONLY) | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) throwOpenFailure(path, errno, needWrite);
  if (fcntl(fd, F_SETFL, 0) != 0) {
    const int error = errno;
    ::close(fd);
    throwOpenFailure(path, error, needWrite);
  }
  return fd;
}

[[noreturn]] void throwShorterThanHeader(const std::string& path) {
  throw Error(path, "Table is shorter than its header says", ErrorKind::Damaged);
}

[[noreturn]] void throwTooLarge(const std::string& path) {
  throw Error(path, "Table is larger than a table file may be (2 GiB)", ErrorKind::Damaged);
}

}  // namespace

bool TableFile::holds(std::int64_t records) const {
  return layout_.headerLength + records * layout_.recordLength + 1 <= kMaxTableBytes;
}

void throwOpenFailure(const std::string& path, int error, bool toWrite) {
  throw Error(path, std::string("Cannot open table (") + std::strerror(error) + ")",
              openFailureKind(error, toWrite));
}

TableFile::TableFile(const std::string& path, bool exclusive, bool readOnly)
    : TableFile(openTableFile(path, exclusive, readOnly), path, exclusive, readOnly) {}

TableFile::TableFile(int fd, const std::string& path, bool exclusive, bool readOnly)
    : path_(path), fd_(fd), exclusive_(exclusive), readOnly_(readOnly) {
  try {
    struct stat st;
    if (fstat(fd_, &st) != 0) throw Error(path, systemError("Cannot read table"), ErrorKind::Read);
    // A folder or a device under a table's name is no table, whatever a retry finds.
    if (!S_ISREG(st.st_mode)) throw Error(path, "Not a table file", ErrorKind::Damaged);
    // Refused before anything of it is read or mapped: what a file claims costs nothing then.
    if (st.st_size > kMaxTableBytes) throwTooLarge(path);
    device_ = st.st_dev;
    inode_ = st.st_ino;
    shared_ = sharedFileOf(device_, inode_, path, fd_);
    bool locked = exclusive ? setLock(fd_, F_WRLCK, 0, 0, false)
                            : setLock(fd_, F_RDLCK, kOpenLockOffset, 1, false);
    if (!locked) throw Error(path, "Table is in use by another program", ErrorKind::Open);

    // A large file's first page is taken in through its mapping before the header is read, and
    // the header is read without the system's read-ahead: from the disk, the first pages would
    // otherwise come in small and set the mapping's reading of the rows after them to small
    // pages too, where it takes them in huge ones (see mapForReading).
    if (shared_->local && static_cast<size_t>(st.st_size) >= kHuge) {
      mapFile();
      if (map_) madvise(const_cast<char*>(map_), pageSize(), MADV_POPULATE_READ);
    }
    posix_fadvise(fd_, 0, 0, POSIX_FADV_RANDOM);
    std::string head(dbf::kHeaderSize, '\0');
    ssize_t got = pread(fd_, head.data(), head.size(), 0);
    if (got < 0) throw Error(path, systemError("Cannot read table"), ErrorKind::Read);
    head.resize(got);
    int headerLength = dbf::statedHeaderLength(head);
    if (headerLength > dbf::kHeaderSize &&
        static_cast<std::uint64_t>(headerLength) <= static_cast<std::uint64_t>(st.st_size)) {
      head.resize(headerLength);
      got = pread(fd_, head.data(), headerLength, 0);
      if (got < 0) throw Error(path, systemError("Cannot read table"), ErrorKind::Read);
      head.resize(got);
    }
    posix_fadvise(fd_, 0, 0, POSIX_FADV_NORMAL);
    layout_ = dbf::parseHeader(head, st.st_size, path);
    if (!holds(layout_.recordCount)) throwTooLarge(path);
    // A file cut short (a copy broken off, a full disk) has lost rows its header still
    // counts: reading on would show the books without them, so it is damage, not data.
    // Appends write the record before the count, so no writer leaves this behind; the size
    // is taken again after the header was read, as another workstation may have appended
    // in between.
    struct stat now;
    if (fstat(fd_, &now) != 0) throw Error(path, systemError("Cannot read table"), ErrorKind::Read);
    const std::int64_t whole =
        (static_cast<std::int64_t>(now.st_size) - layout_.headerLength) / layout_.recordLength;
    if (static_cast<std::int64_t>(layout_.recordCount) > whole) throwShorterThanHeader(path);
    // The rows the header counts and the file was found to hold: a cut since is met by the reads.
    count_ = layout_.recordCount;
    blockRecords_ = std::max<std::uint32_t>(1, kCacheBytes / layout_.recordLength);
    while ((layout_.recordLength - 1) >> pieceShift_ >= 64) ++pieceShift_;
    if (!map_) mapFile();  // a large file's is made before its header is read
  } catch (...) {
    ::close(fd_);
    fd_ = -1;
    throw;
  }
}

TableFile::~TableFile() {
  if (batchDepth_ > 0) {
    batchDepth_ = 1;
    try {
      endAppendBatch();
    } catch (...) {
      // Rows past the count on disk are not records: the table stays as before the batch.
    }
  }
  if (journal_) journal_->fileClosing(*this);
  if (keepsJournal_) keptJournalTableClosed(*this);
  unmap();
  // An emptied table's mapping goes before the file is cut, the others may stay.
  if (shared_) closedFile(std::move(shared_), !trimOnClose_);
  if (trimOnClose_ && fd_ >= 0) {
    // An emptied table ends at its end mark again (after the mapping is gone, so no page of
    // it has to be taken back). A failure leaves bytes past the count, which are not records.
    const off_t end = layout_.headerLength + static_cast<off_t>(count_) * layout_.recordLength + 1;
    struct stat st;
    if (fstat(fd_, &st) == 0 && st.st_size > end && ftruncate(fd_, end) != 0) {
    }
  }
  if (fd_ >= 0) ::close(fd_);
}

const std::atomic<bool> TableFile::kNeverCut{false};

void TableFile::unmap() {
  inPlaceRecno_ = 0;
  mapping_.reset();
  map_ = nullptr;
  mapLength_ = 0;
  cutMark_ = &kNeverCut;
}

// Maps the file with room to grow: pages past its end are never touched (only records the
// count and the file's size vouch for are read), and the next growth past the room remaps. A
// mapping another open of the file made (or left) that reaches the file's end serves as it is.
void TableFile::mapFile() {
  inPlaceRecno_ = 0;
  struct stat st;
  if (fstat(fd_, &st) != 0) return;
  const size_t size = static_cast<size_t>(st.st_size);
  FileRegistry& r = registry();
  {
    std::lock_guard<std::mutex> hold(r.mutex);
    if (shared_->mapping && shared_->mapping->length >= size && !shared_->mapping->cut()) {
      mapping_ = shared_->mapping;
      map_ = mapping_->data;
      mapLength_ = mapping_->length;
      cutMark_ = &guardSlots[mapping_->slot].cut;
      return;
    }
  }
  const size_t page = pageSize();
  size_t length = size + size / 4 + (size_t(1) << 20);
  length = (length + page - 1) / page * page;
  // Through a description of its own, so that the mapping holds none of this open's locks. If
  // the path names another file by now, through the open's own, for this open only.
  int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat other;
  if (fd >= 0 &&
      (fstat(fd, &other) != 0 || other.st_dev != st.st_dev || other.st_ino != st.st_ino)) {
    ::close(fd);
    fd = -1;
  }
  void* p = mapForReading(length, fd >= 0 ? fd : fd_, shared_->local);
  const bool shareable = fd >= 0;
  if (fd >= 0) ::close(fd);
  if (p == MAP_FAILED) return;  // read through the block cache instead
  const int slot = guardMapping(static_cast<const char*>(p), length);
  if (slot < 0) {
    munmap(p, length);
    return;
  }
  auto m = std::make_shared<TableMapping>(static_cast<const char*>(p), length, slot);
  if (shareable) {
    std::lock_guard<std::mutex> hold(r.mutex);
    if (!shared_->mapping || shared_->mapping->length < length || shared_->mapping->cut())
      shared_->mapping = m;
  }
  mapping_ = std::move(m);
  map_ = mapping_->data;
  mapLength_ = mapping_->length;
  cutMark_ = &guardSlots[mapping_->slot].cut;
}

void TableFile::failIfCut() {
  if (!dropCutMapping()) return;
  throw Error(path_, "Table was cut short by another program while it was read",
              ErrorKind::Damaged);
}

bool TableFile::dropCutMapping() {
  if (!mapping_ || !mapping_->cut()) return false;
  {
    std::lock_guard<std::mutex> hold(registry().mutex);
    if (shared_->mapping == mapping_) shared_->mapping.reset();
  }
  unmap();
  dropCache();
  count_ = countFromFile(count_);
  mapFile();
  return true;
}

const char* TableFile::mappedRecords(std::uint32_t last) {
  if (!map_ || last == 0 || last > count_ || (pendingFirst_ != 0 && pendingFirst_ <= last))
    return nullptr;
  const size_t end = layout_.headerLength + static_cast<size_t>(last) * layout_.recordLength;
  // A file cut since its count was read is read record by record, to its rows present.
  struct stat st;
  if (end > mapLength_ || fstat(fd_, &st) != 0 || static_cast<size_t>(st.st_size) < end)
    return nullptr;
  return map_ + layout_.headerLength;
}

std::uint32_t TableFile::countFromFile(std::uint32_t stated) {
  struct stat st;
  return countFromSize(stated, fstat(fd_, &st) == 0 ? st.st_size : -1);
}

std::uint32_t TableFile::countFromSize(std::uint32_t stated, std::int64_t size) const {
  if (size < 0) return std::min(stated, count_);
  std::int64_t data = size - layout_.headerLength;
  std::int64_t whole = data > 0 ? data / layout_.recordLength : 0;
  return static_cast<std::uint32_t>(std::min<std::int64_t>(stated, whole));
}

void TableFile::refuseShorter(std::uint32_t stated, std::int64_t size) const {
  if (size >= 0 && countFromSize(stated, size) < stated) throwShorterThanHeader(path_);
}

std::uint32_t TableFile::requireWhole() {
  char bytes[4];
  if (pread(fd_, bytes, 4, dbf::kOffsetCount) != 4)
    throw Error(path_, systemError("Cannot read table header"), ErrorKind::Read);
  struct stat st;
  const std::uint32_t stated = dbf::getUint32(bytes);
  refuseShorter(stated, fstat(fd_, &st) == 0 ? st.st_size : -1);
  return stated;
}

bool TableFile::refreshCount() {
  // Within a batch the header lock is held: no one else appends, and the count on disk is
  // behind this open's until the batch ends.
  if (batchDepth_ > 0) return false;
  dropCutMapping();
  char bytes[4];
  if (map_) {
    // The mapping shows the header as the file holds it now: no read of it is needed.
    std::memcpy(bytes, map_ + dbf::kOffsetCount, 4);
  } else if (pread(fd_, bytes, 4, dbf::kOffsetCount) != 4) {
    return false;
  }
  std::uint32_t n = countFromFile(dbf::getUint32(bytes));
  if (n == count_) return false;
  if (n < count_) dropCache();
  count_ = n;
  return true;
}

void TableFile::dropCache() {
  inPlaceRecno_ = 0;
  cacheCount_ = 0;
  walkCount_ = 0;
  walkAt_ = 0;
}

const char* TableFile::walkRecord(std::uint32_t recno) {
  walkAt_ = 0;
  inPlaceRecno_ = 0;
  if (recno == 0 || recno > count_) {
    // The walk's last rows may have been read from zeros a cut left (see onBus).
    if (map_) failIfCut();
    return nullptr;
  }
  if (pendingFirst_ != 0 && recno >= pendingFirst_) return record(recno);
  const std::uint32_t rl = layout_.recordLength;
  if (map_) {
    // Within the stretch checked last and between two reads of the clock: the record as it is
    // in place (as record() reads it).
    const size_t end = layout_.headerLength + static_cast<size_t>(recno) * rl;
    const char* rec = ++sinceClock_ < kClockEvery && end - rl >= checkedFrom_ &&
                              end <= checkedTo_ && end <= mapLength_ && map_[end - 1] != 0
                          ? map_ + (end - rl)
                          : walkInPlace(recno);
    if (rec) {
      if (rec >= map_ && rec < map_ + mapLength_) {
        inPlaceRecno_ = recno;
        inPlace_ = rec;
      }
      askAhead(end);
    }
    return rec;
  }
  const bool inChunk = recno >= walkFirst_ && recno < walkFirst_ + walkCount_;
  if (!inChunk || walkGeneration_ != shared_->writes.load(std::memory_order_acquire) ||
      coarseMs() - walkRead_ >= walkFreshCoarseMs()) {
    // A walk going on past its chunk reads twice as much the next time, up to kWalkBytes; one
    // that starts, jumps or was stopped (a write, a lock, a refresh, time) starts small again,
    // so that a walk changing its rows as it goes reads little more than the rows it reaches.
    const bool onward = walkCount_ != 0 && recno == walkFirst_ + walkCount_;
    walkBytes_ = onward ? std::min(kWalkBytes, walkBytes_ * 2) : kWalkFirstBytes;
    std::uint32_t n = std::max<std::uint32_t>(1, walkBytes_ / rl);
    std::uint32_t last = pendingFirst_ != 0 ? pendingFirst_ - 1 : count_;
    n = std::min(n, last - recno + 1);
    const size_t want = static_cast<size_t>(n) * rl;
    if (want > walkCapacity_) {
      // Nothing in the buffer is kept: a larger one is taken as it is, neither filled nor copied.
      walkCount_ = 0;
      walk_.reset();
      walkCapacity_ = std::max(want, std::min(kWalkBytes, 2 * walkCapacity_));
      walk_.reset(new char[walkCapacity_]);
    }
    walkCount_ = 0;
    walkGeneration_ = shared_->writes.load(std::memory_order_acquire);
    walkRead_ = coarseMs();
    size_t got = 0;
    const std::int64_t at = layout_.headerLength + static_cast<std::int64_t>(recno - 1) * rl;
    while (got < want) {
      const ssize_t k = pread(fd_, walk_.get() + got, want - got, at + got);
      if (k < 0 && errno == EINTR) continue;
      if (k < 0) throw Error(path_, systemError("Cannot read table"), ErrorKind::Read);
      if (k == 0) break;
      got += static_cast<size_t>(k);
    }
    walkFirst_ = recno;
    walkCount_ = static_cast<std::uint32_t>(got / rl);
    if (walkCount_ == 0) {
      // The file is shorter than it was: only the whole records present count.
      count_ = recno - 1;
      return nullptr;
    }
  }
  walkAt_ = recno;
  return walk_.get() + static_cast<size_t>(recno - walkFirst_) * rl;
}

namespace {

// Raises `a` to `v` unless it is past it already; what it held before.
size_t raiseTo(std::atomic<size_t>& a, size_t v) {
  size_t seen = a.load(std::memory_order_relaxed);
  while (seen < v && !a.compare_exchange_weak(seen, v, std::memory_order_relaxed)) {
  }
  return seen;
}

// How far ahead of the farthest walk a filler fills, in steps of how many bytes, and how long
// it waits for a walk that stopped before it gives up.
constexpr size_t kFillLeadBytes = 64 << 20;
constexpr size_t kFillStepBytes = 2 << 20;
constexpr auto kFillPause = std::chrono::microseconds(200);
constexpr int kFillPatience = 500;

// Fills the page tables of bytes [from, to) of `m` on a thread of its own while a walk reads
// the bytes before them, so that the walk finds them filled instead of filling them itself
// (which costs about as much as the reading). It keeps at most kFillLeadBytes ahead of the
// walks, so that a walk stopped early does not have the rest of a large file read for it, and
// ends at `to`, at a page the file no longer has, or once the walks have stood still a while.
void fillAhead(std::shared_ptr<TableMapping> m, size_t from, size_t to) {
  int idle = 0;
  const size_t page = pageSize();
  while (from < to) {
    // A walk that overtook the filler fills its own stretch (up to walkedTo): the filler goes
    // on past it rather than filling the same pages beside it.
    const size_t walked = m->walkedTo.load(std::memory_order_relaxed);
    from = std::max(from, walked / page * page);
    if (from >= to) break;
    if (from >= walked + kFillLeadBytes) {
      if (++idle > kFillPatience) break;
      std::this_thread::sleep_for(kFillPause);
      continue;
    }
    idle = 0;
    const size_t step = std::min(to, from + kFillStepBytes);
    if (madvise(const_cast<char*>(m->data) + from, step - from, MADV_POPULATE_READ) != 0) {
      if (errno == EINTR || errno == EAGAIN) continue;
      break;  // cut short, or out of memory: the walks fault the rest in
    }
    from = std::max(step, raiseTo(m->populated, step));
  }
  m->filling.store(false, std::memory_order_release);
}

}  // namespace

// A walk reading the mapping in place. Every kPopulateBytes of the walk, and when kWalkFreshMs
// have passed (by the clock read every kClockEvery records), the file's size is checked against
// the records the walk may read: a file cut by another program ends the walk at its last whole
// record. A cut between two checks faults on a page past the new end, which then reads zeros
// (see onBus): the walk fails by name at its next step here or at its end. The page tables of the
// stretch ahead are filled in one call (MADV_POPULATE_READ) instead of a fault every few pages,
// unless an earlier walk of the mapping filled them or a filler (fillAhead), started by the first
// stretch of a large file on this machine's disks, is at work ahead of the walk.
const char* TableFile::walkInPlace(std::uint32_t recno) {
  const std::uint32_t rl = layout_.recordLength;
  const size_t end = layout_.headerLength + static_cast<size_t>(recno) * rl;
  const size_t at = end - rl;
  // The clock is read at every kClockEvery-th record only: even the coarse clock costs more
  // than the rest of a step of the walk.
  const bool clock = sinceClock_ >= kClockEvery;
  if (clock) sinceClock_ = 0;
  if (mapping_->cut()) failIfCut();
  if (end <= mapLength_ && (at < checkedFrom_ || end > checkedTo_ ||
                            (clock && coarseMs() - checkedAt_ >= walkFreshCoarseMs()))) {
    size_t data = layout_.headerLength + static_cast<size_t>(count_) * rl;
    struct stat st;
    if (fstat(fd_, &st) == 0 && static_cast<size_t>(st.st_size) < data) {
      count_ = countFromFile(count_);
      if (recno > count_) return nullptr;
      data = layout_.headerLength + static_cast<size_t>(count_) * rl;
    }
    checkedFrom_ = at;
    checkedTo_ = at + kPopulateBytes;
    checkedAt_ = coarseMs();
    TableMapping& m = *mapping_;
    raiseTo(m.walkedTo, checkedTo_);
    const size_t page = pageSize();
    const size_t filled = m.populated.load(std::memory_order_relaxed);
    const size_t to = std::min((data + page - 1) / page * page, checkedTo_ / page * page + page);
    // Only on from what is filled already: a walk that jumped far ahead leaves it to faults.
    // While a filler is at work ahead of the walk, the walk leaves the filling to it.
    if (filled < to && at <= filled + kPopulateBytes &&
        (filled < at || !m.filling.load(std::memory_order_acquire))) {
      // The rest of a file on this machine's disks is filled apart, on another processor, from
      // the end of this stretch on while the walk fills the stretch (of a share, only what the
      // walk reaches is read).
      const size_t last = (data + page - 1) / page * page;
      if (shared_->local && last > to + kPopulateBytes &&
          !m.filling.exchange(true, std::memory_order_acq_rel) &&
          !detail::leaveBeside([m = mapping_, to, last] { fillAhead(m, to, last); }))
        m.filling.store(false, std::memory_order_release);
      const size_t from = filled / page * page;
      if (madvise(const_cast<char*>(m.data) + from, to - from, MADV_POPULATE_READ) == 0) {
        raiseTo(m.populated, to);
      } else if (errno == EFAULT) {
        // A page past the file's end: cut since the check above.
        const std::uint32_t before = count_;
        count_ = countFromFile(count_);
        if (count_ == before) m.populated.store(SIZE_MAX, std::memory_order_relaxed);
        if (recno > count_) return nullptr;
      } else if (errno != EINTR && errno != EAGAIN && errno != ENOMEM) {
        m.populated.store(SIZE_MAX, std::memory_order_relaxed);  // a kernel without it
      }
    }
  }
  return record(recno);
}

// Asks for the cache lines the walk will read of the record seven ahead of the one ending at
// `end`: its deletion mark and the pieces read of the last two records (see noteRead), so that
// they are on their way from memory by the time the walk reaches them.
void TableFile::askAhead(size_t end) {
  const size_t rl = static_cast<size_t>(layout_.recordLength);
  const size_t ahead = end + 7 * rl;
  const std::uint64_t pieces = readNow_ | readBefore_;
  readBefore_ = readNow_;
  readNow_ = 0;
  if (ahead + rl > mapLength_) return;
  if (pieces != askedPieces_) planAsks(pieces);
  const char* const at = map_ + ahead;
  for (int i = 0; i < askCount_; ++i) __builtin_prefetch(at + askAt_[i]);
}

// The places askAhead asks for: the deletion mark, and of each stretch of pieces read its first
// byte, every 64th after it and its last, which wherever the record begins in a line are in
// every line the stretch touches.
void TableFile::planAsks(std::uint64_t pieces) {
  askedPieces_ = pieces;
  askCount_ = 0;
  const size_t rl = static_cast<size_t>(layout_.recordLength);
  const auto ask = [&](size_t offset) {
    if (askCount_ < static_cast<int>(std::size(askAt_)))
      askAt_[askCount_++] = static_cast<std::uint16_t>(offset);
  };
  if (!(pieces & 1)) ask(0);
  while (pieces) {
    const int first = std::countr_zero(pieces);
    const int run = std::countr_one(pieces >> first);
    pieces = run + first >= 64 ? 0 : pieces & (~std::uint64_t(0) << (first + run));
    const size_t from = static_cast<size_t>(first) << pieceShift_;
    const size_t to = std::min(rl, static_cast<size_t>(first + run) << pieceShift_);
    size_t offset = from;
    for (; offset < to; offset += 64) ask(offset);
    if (to - 1 > offset - 64) ask(to - 1);
  }
}

// A write of a record by this open: its cached copy and its chunk take the bytes in, the chunk
// staying valid if it was; other opens' chunks of the file are read again.
void TableFile::wroteRecord(std::uint32_t recno, const char* data, int from, int length) {
  if (recno >= cacheFirst_ && recno < cacheFirst_ + cacheCount_)
    std::memcpy(
        cache_.data() + static_cast<size_t>(recno - cacheFirst_) * layout_.recordLength + from,
        data + from, length);
  const std::uint64_t before = shared_->writes.fetch_add(1, std::memory_order_acq_rel);
  if (walkCount_ == 0) return;
  if (walkGeneration_ != before) {
    walkCount_ = 0;
    walkAt_ = 0;
    return;
  }
  walkGeneration_ = before + 1;
  if (recno >= walkFirst_ && recno < walkFirst_ + walkCount_)
    std::memcpy(walk_.get() + static_cast<size_t>(recno - walkFirst_) * layout_.recordLength + from,
                data + from, length);
}

const char* TableFile::readRecord(std::uint32_t recno) {
  if (recno == 0 || recno > count_) return nullptr;
  const std::uint32_t rl = layout_.recordLength;
  if (recno == walkAt_) {
    if (walkGeneration_ == shared_->writes.load(std::memory_order_acquire))
      return walk_.get() + static_cast<size_t>(recno - walkFirst_) * rl;
    walkAt_ = 0;  // another open of the file wrote a record: read it as it is now
    walkCount_ = 0;
  }
  if (pendingFirst_ != 0 && recno >= pendingFirst_)
    return pending_.data() + static_cast<size_t>(recno - pendingFirst_) * rl;
  if (map_) {
    const size_t end = layout_.headerLength + static_cast<size_t>(recno) * rl;
    if (end > mapLength_) mapFile();
    if (end <= mapLength_) {
      // Scans run in record order: ask early for a record a few ahead, whose page the
      // processor's own prefetching does not reach. Only once a record, and only in a scan:
      // each prefetch of a page not yet touched walks the page tables, which for the reads
      // of one record's fields, or for jumps, costs more than it brings.
      const size_t ahead = end + 7 * static_cast<size_t>(rl);
      if (recno == lastMapped_ + 1 && ahead < mapLength_) __builtin_prefetch(map_ + ahead);
      lastMapped_ = recno;
      const char* rec = map_ + (end - rl);
      // A row another program cut off the file reads zeros where the file has no bytes now
      // (past its end within its last page, or the zero pages put in for a page it lost: see
      // onBus), its last byte among them: such a row is checked against the file.
      if (rec[rl - 1] == 0 || mapping_->cut()) return rowInFile(recno);
      return rec;
    }
  }
  if (recno >= cacheFirst_ && recno < cacheFirst_ + cacheCount_)
    return cache_.data() + static_cast<size_t>(recno - cacheFirst_) * rl;
  // Reading on from the cached block, or back from it, reads a whole block (ending at the
  // record when moving backwards); a jump elsewhere (a key found, a bookmark) reads the one
  // record.
  std::uint32_t first = recno;
  std::uint32_t block = 1;
  if (cacheCount_ == 0 || recno == cacheFirst_ + cacheCount_ || recno == 1) {
    block = blockRecords_;
  } else if (recno + 1 == cacheFirst_) {
    block = blockRecords_;
    first = recno >= blockRecords_ ? recno - blockRecords_ + 1 : 1;
  }
  std::uint32_t n = std::min(block, count_ - first + 1);
  cache_.resize(static_cast<size_t>(n) * rl);
  ssize_t got = pread(fd_, cache_.data(), cache_.size(),
                      layout_.headerLength + static_cast<std::int64_t>(first - 1) * rl);
  if (got < 0) throw Error(path_, systemError("Cannot read table"), ErrorKind::Read);
  cacheFirst_ = first;
  cacheCount_ = static_cast<std::uint32_t>(got / rl);
  if (cacheCount_ < n) {
    // The file is shorter than it was: only the whole records present count.
    count_ = first - 1 + cacheCount_;
    if (recno > count_) return nullptr;
  }
  return cache_.data() + static_cast<size_t>(recno - cacheFirst_) * rl;
}

const char* TableFile::rowInFile(std::uint32_t recno) {
  const std::uint32_t rl = layout_.recordLength;
  const size_t end = layout_.headerLength + static_cast<size_t>(recno) * rl;
  struct stat st;
  if (fstat(fd_, &st) == 0 && static_cast<size_t>(st.st_size) >= end) {
    // A row that ends in a NUL byte, or one read again through a new mapping once the one that
    // met a cut is let go.
    if (!dropCutMapping()) return map_ + (end - rl);
    return readRecord(recno);
  }
  // The open reads on as the file is now; this read fails.
  dropCutMapping();
  dropCache();
  count_ = countFromFile(count_);
  throwRecordCut(path_, recno);
}

void throwRecordCut(const std::string& path, std::uint32_t recno) {
  throw Error(path,
              "Record " + std::to_string(recno) +
                  " lies past the end of the table: it was cut short by another program",
              ErrorKind::Damaged);
}

void TableFile::rowLost(std::uint32_t recno) {
  const size_t end = layout_.headerLength + static_cast<size_t>(recno) * layout_.recordLength;
  struct stat st;
  // A row that ends in a NUL byte in the file: the file holds it, and its last byte is still the
  // zero that was read (one the file got back meanwhile may have come after zeros were read).
  if (!cutMark_->load(std::memory_order_acquire) && fstat(fd_, &st) == 0 &&
      static_cast<size_t>(st.st_size) >= end) {
    std::atomic_thread_fence(std::memory_order_acquire);
    if (__atomic_load_n(map_ + end - 1, __ATOMIC_RELAXED) == 0 &&
        !cutMark_->load(std::memory_order_acquire))
      return;
  }
  lostWhileRead(recno);
}

void TableFile::copyLost(std::uint32_t recno, const char* at, std::string_view copy) {
  const size_t end = layout_.headerLength + static_cast<size_t>(recno) * layout_.recordLength;
  struct stat st;
  // Bytes the file holds as they were copied, NULs and all: the row's own (a field another
  // program left NUL-padded). Zeros a cut left differ from what the file got back since.
  if (fstat(fd_, &st) == 0 && static_cast<size_t>(st.st_size) >= end) {
    std::atomic_thread_fence(std::memory_order_acquire);
    if (std::memcmp(at, copy.data(), copy.size()) == 0 &&
        !cutMark_->load(std::memory_order_acquire))
      return;
  }
  lostWhileRead(recno);
}

void TableFile::lostWhileRead(std::uint32_t recno) {
  dropCutMapping();
  dropCache();
  count_ = countFromFile(count_);
  throw Error(
      path_,
      "Record " + std::to_string(recno) + " was cut short by another program while it was read",
      ErrorKind::Damaged);
}

void TableFile::failIfShorter(std::uint32_t rows) {
  failIfCut();
  // Rows a batch gathers are not in the file yet.
  if (pendingFirst_ != 0) rows = std::min(rows, pendingFirst_ - 1);
  const size_t end = layout_.headerLength + static_cast<size_t>(rows) * layout_.recordLength;
  struct stat st;
  if (fstat(fd_, &st) != 0 || static_cast<size_t>(st.st_size) >= end) return;
  dropCache();
  count_ = countFromFile(count_);
  throw Error(path_, "Table was cut short by another program while it was read",
              ErrorKind::Damaged);
}

void TableFile::waitLock(std::int64_t start, std::int64_t length, const char* what, int ms) {
  if (!lockWithin(start, length, ms, what))
    throw Error(path_,
                std::string("Gave up waiting for the ") + what + ", held by " +
                    holderOf(fd_, start, length),
                ErrorKind::Locked);
}

bool TableFile::lockWithin(std::int64_t start, std::int64_t length, int ms, const char* what) {
  if (exclusive_) return true;  // the whole file is ours already
  // Polling rather than a blocking wait, so that a lock another program keeps for ever gives
  // up after `ms` instead of freezing the window.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  auto pause = std::chrono::microseconds(50);
  for (;;) {
    if (setLock(fd_, F_WRLCK, start, length, false)) return true;
    if (errno != EAGAIN && errno != EACCES)
      throw Error(path_, systemError(std::string("Cannot lock ") + what), ErrorKind::Locked);
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(pause);
    pause = std::min(pause * 2, std::chrono::microseconds(5000));
  }
}

bool TableFile::tryLockRecord(std::uint32_t recno) {
  dropCache();
  if (exclusive_) return true;
  return setLock(fd_, F_WRLCK, kRecordLockBase + recno, 1, false);
}

bool TableFile::lockRecordForEdit(std::uint32_t recno) {
  dropCache();
  return lockWithin(kRecordLockBase + recno, 1, kEditLockWaitMs, "record lock");
}

void TableFile::lockRecord(std::uint32_t recno) {
  dropCache();
  waitLock(kRecordLockBase + recno, 1, "record lock");
}

void TableFile::unlockRecord(std::uint32_t recno) {
  if (std::find(held_.begin(), held_.end(), recno) != held_.end()) return;
  unlockRange(kRecordLockBase + recno, 1);
}

void TableFile::holdRecord(std::uint32_t recno, int waitMs) {
  if (std::find(held_.begin(), held_.end(), recno) != held_.end()) return;
  dropCache();
  waitLock(kRecordLockBase + recno, 1, "record lock", waitMs);
  held_.push_back(recno);
}

void TableFile::releaseHeld(std::uint32_t recno) {
  auto it = std::find(held_.begin(), held_.end(), recno);
  if (it == held_.end()) return;
  held_.erase(it);
  unlockRange(kRecordLockBase + recno, 1);
}

void TableFile::lockHeader() {
  if (headerDepth_ == 0) {
    walkCount_ = 0;
    walkAt_ = 0;
    waitLock(0, dbf::kHeaderSize, "table header lock");
    if (replaced()) {
      if (!exclusive_) unlockRange(0, dbf::kHeaderSize);
      throw Error(path_, "Table file was replaced by another program", ErrorKind::Replaced);
    }
  }
  ++headerDepth_;
}

void TableFile::unlockHeader() {
  if (headerDepth_ > 0 && --headerDepth_ == 0) unlockRange(0, dbf::kHeaderSize);
}

std::uint32_t TableFile::loadWord(int offset) const {
  if (map_) {
    // Aligned 4-byte loads from the shared page the writers' pwrite fills.
    std::uint32_t v =
        __atomic_load_n(reinterpret_cast<const std::uint32_t*>(map_ + offset), __ATOMIC_ACQUIRE);
    if constexpr (std::endian::native == std::endian::big) v = __builtin_bswap32(v);
    return v;
  }
  char bytes[4];
  if (pread(fd_, bytes, 4, offset) != 4) return 0;
  return dbf::getUint32(bytes);
}

TableFile::Changes TableFile::storedChanges() const {
  Changes c;
  for (int attempt = 0; attempt < 3 && !c.stable; ++attempt) {
    c.counter = loadWord(dbf::kOffsetChanges);
    c.lastRecord = loadWord(dbf::kOffsetChanges + 4);
    c.stable = c.counter % 2 == 0 && loadWord(dbf::kOffsetChanges) == c.counter;
  }
  return c;
}

// The engine keeps no .MDX. Before the first change of a table whose header says it has a
// production index, the flag is cleared and the .MDX renamed to .MDX.OLD, so that another
// dBase program opening the folder rebuilds its indexes instead of trusting one without our
// rows. Under the header lock, so of several workstations only the first does it.
void TableFile::retireProductionIndex() {
  indexRetired_ = true;
  if (!layout_.productionIndex) return;
  char flag = 0;
  if (pread(fd_, &flag, 1, dbf::kOffsetProductionIndex) != 1 || flag == 0) return;
  flag = 0;
  writeAll(dbf::kOffsetProductionIndex, &flag, 1, "Cannot write table header");
  const std::string folder = core::folderOf(path_);
  const std::string mdx = core::resolveFile(folder.empty() ? "." : folder,
                                            core::changeExtension(core::fileNameOf(path_), ".MDX"));
  if (!core::fileExists(mdx)) return;
  try {
    // The stale index goes aside under a name no table has.
    core::renameFile(mdx, mdx + ".OLD");
  } catch (const std::exception&) {
    // The cleared flag already tells other programs not to trust it.
  }
}

// Under the header lock, before the record is written: the counter goes odd and names the
// record. A counter left odd by a process killed mid-change stays odd until this change ends.
void TableFile::beginChange(std::uint32_t recno) {
  if (!indexRetired_) retireProductionIndex();
  char bytes[4];
  std::uint32_t c = 0;
  if (pread(fd_, bytes, 4, dbf::kOffsetChanges) == 4) c = dbf::getUint32(bytes);
  counterBefore_ = c;
  c += c % 2 == 0 ? 1 : 2;
  dbf::putUint32(bytes, c);
  writeAll(dbf::kOffsetChanges, bytes, 4, "Cannot write table header");
  dbf::putUint32(bytes, recno);
  writeAll(dbf::kOffsetChanges + 4, bytes, 4, "Cannot write table header");
  counterAfter_ = c + 1;
}

// After the record is written: the counter goes even again.
void TableFile::endChange() {
  char bytes[4];
  dbf::putUint32(bytes, counterAfter_);
  writeAll(dbf::kOffsetChanges, bytes, 4, "Cannot write table header");
}

void TableFile::unlockRange(std::int64_t start, std::int64_t length) {
  if (exclusive_) return;
  setLock(fd_, F_UNLCK, start, length, false);
}

void TableFile::writeAll(std::int64_t offset, const char* data, size_t length, const char* what) {
  size_t done = 0;
  while (done < length) {
    ssize_t n = pwrite(fd_, data + done, length - done, offset + done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      const int error = n < 0 ? errno : ENOSPC;
      throw Error(path_, systemError(what), writeFailureKind(error, ErrorKind::Write));
    }
    done += n;
  }
}

void TableFile::touchHeader(std::uint32_t count, bool writeCount) {
  char bytes[7];
  dbf::putDate(bytes, core::Date::today());
  if (writeCount) {
    dbf::putUint32(bytes + 3, count);
    writeAll(dbf::kOffsetDate, bytes, 7, "Cannot write table header");
  } else {
    writeAll(dbf::kOffsetDate, bytes, 3, "Cannot write table header");
  }
}

void TableFile::writeRecord(std::uint32_t recno, const char* data) {
  writeRecordPart(recno, data, 0, layout_.recordLength);
}

void TableFile::writeRecordPart(std::uint32_t recno, const char* data, int from, int length) {
  if (readOnly_) throw Error(path_, "Table is read-only", ErrorKind::Write);
  if (recno == 0 || recno > count_) throw Error(path_, "Record does not exist", ErrorKind::Other);
  const std::int64_t rl = layout_.recordLength;
  if (from < 0 || length <= 0 || from + length > rl) return;
  const std::int64_t offset = layout_.headerLength + (recno - 1) * rl;
  if (batchDepth_ > 0 && recno > batchStart_ && !journal_) {
    // A record this batch added lies past the count on disk: no other open reads it before the
    // batch's one change names it, and a kill before then takes it away with the rest. Its
    // bytes change where they are, gathered or written, without a change of their own.
    if (pendingFirst_ != 0 && recno >= pendingFirst_)
      std::memcpy(pending_.data() + static_cast<size_t>(recno - pendingFirst_) * rl + from,
                  data + from, length);
    else
      writeAll(offset + from, data + from, length, "Cannot write record");
    wroteRecord(recno, data, from, length);
    return;
  }
  if (pendingFirst_ != 0 && recno >= pendingFirst_) writePending();
  if (journal_) journal_->beforeWrite(*this, recno, data, from, length);
  HeaderLock header(*this);
  requireWhole();
  beginChange(recno);
  writeAll(offset + from, data + from, length, "Cannot write record");
  wroteRecord(recno, data, from, length);
  touchHeader(0, false);
  endChange();
}

std::uint32_t TableFile::appendRecord(const char* data) {
  if (readOnly_) throw Error(path_, "Table is read-only", ErrorKind::Write);
  if (journal_)
    if (const std::uint32_t reserved = journal_->reservedRecord(*this)) {
      writeRecord(reserved, data);
      return reserved;
    }
  return appendRecords(data, 1, false);
}

std::uint32_t TableFile::appendReserved(int count) {
  if (readOnly_) throw Error(path_, "Table is read-only", ErrorKind::Write);
  std::string blank(layout_.recordLength, ' ');
  blank[0] = static_cast<char>(dbf::kDeleted);
  return appendRecords(blank.data(), count, true) - static_cast<std::uint32_t>(count) + 1;
}

// Appends `count` copies of the image `data` (a record of a unit's own unless `reserved`) and
// returns the number of the last.
std::uint32_t TableFile::appendRecords(const char* data, int count, bool reserved) {
  const std::int64_t rl = layout_.recordLength;
  if (batchDepth_ > 0) {
    // The count was read when the batch began and the header lock is held since.
    if (!holds(static_cast<std::int64_t>(count_) + count))
      throw Error(path_, "Table is full", ErrorKind::Write);
    const std::uint32_t first = count_ + 1;
    if (journal_ && !reserved) journal_->beforeAppend(*this, first, data);
    if (pendingFirst_ == 0) pendingFirst_ = first;
    for (int i = 0; i < count; ++i) pending_.append(data, rl);
    count_ += static_cast<std::uint32_t>(count);
    if (pending_.size() >= kChunkBytes) writePending();
    return count_;
  }
  HeaderLock header(*this);
  // Under the header lock the count on disk is the truth: another process may have appended.
  // The header's first bytes (date, count, change counter) are read in one go, and written in
  // one go once the records are there, so a single append costs its record's write, the
  // header's and the counter's.
  char head[dbf::kOffsetChanges + 8];
  if (pread(fd_, head, sizeof head, 0) != static_cast<ssize_t>(sizeof head))
    throw Error(path_, systemError("Cannot read table header"), ErrorKind::Read);
  struct stat st;
  const std::int64_t oldSize = fstat(fd_, &st) == 0 ? st.st_size : -1;
  // The rows the header counts are there, or the append is refused: it never writes the count
  // down to the rows another program left.
  const std::uint32_t n = dbf::getUint32(head + dbf::kOffsetCount);
  refuseShorter(n, oldSize);
  if (!holds(static_cast<std::int64_t>(n) + count))
    throw Error(path_, "Table is full", ErrorKind::Write);
  const std::int64_t offset = layout_.headerLength + static_cast<std::int64_t>(n) * rl;
  if (journal_ && !reserved) journal_->beforeAppend(*this, n + 1, data);
  // The records and the end mark first, then the count: a process killed in between leaves
  // the table as it was before this append.
  std::string image;
  for (int i = 0; i < count; ++i) image.append(data, rl);
  image += static_cast<char>(dbf::kEndOfFile);
  // The byte the record overwrites, put back if the write fails so that a reader going to the
  // end mark sees no phantom row: the end mark where it is the file's last byte, else read.
  char replaced = static_cast<char>(dbf::kEndOfFile);
  const bool hadByte =
      oldSize == offset + 1 || (oldSize > offset && pread(fd_, &replaced, 1, offset) == 1);
  try {
    writeAll(offset, image.data(), image.size(), "Cannot write record");
  } catch (...) {
    if (oldSize >= 0 && ftruncate(fd_, std::max<std::int64_t>(oldSize, offset)) == 0 && hadByte &&
        pwrite(fd_, &replaced, 1, offset) != 1) {
    }
    throw;
  }
  const std::uint32_t recno = n + static_cast<std::uint32_t>(count);
  if (!indexRetired_) retireProductionIndex();
  // Date, count, the counter odd and the record changed, in one write; the bytes between them
  // are written back as they were read.
  std::uint32_t c = dbf::getUint32(head + dbf::kOffsetChanges);
  counterBefore_ = c;
  c += c % 2 == 0 ? 1 : 2;
  counterAfter_ = c + 1;
  dbf::putDate(head + dbf::kOffsetDate, core::Date::today());
  dbf::putUint32(head + dbf::kOffsetCount, recno);
  dbf::putUint32(head + dbf::kOffsetChanges, c);
  dbf::putUint32(head + dbf::kOffsetChanges + 4, recno);
  writeAll(dbf::kOffsetDate, head + dbf::kOffsetDate, sizeof head - dbf::kOffsetDate,
           "Cannot write table header");
  endChange();
  if (n != count_) dropCache();
  count_ = recno;
  return recno;
}

void TableFile::beginAppendBatch() {
  if (readOnly_) throw Error(path_, "Table is read-only", ErrorKind::Write);
  if (batchDepth_ > 0) {
    ++batchDepth_;
    return;
  }
  lockHeader();
  try {
    const std::uint32_t n = requireWhole();
    if (n != count_) dropCache();
    count_ = n;
  } catch (...) {
    unlockHeader();
    throw;
  }
  batchStart_ = count_;
  pendingFirst_ = 0;
  pending_.clear();
  pending_.reserve(kChunkBytes + layout_.recordLength + 1);
  batchDepth_ = 1;
}

// Writes the gathered records and an end mark after them; on a failed write the records
// gathered since the last write are dropped and the end mark put back at the count.
void TableFile::writePending() {
  if (pendingFirst_ == 0) return;
  const std::int64_t rl = layout_.recordLength;
  const std::int64_t offset =
      layout_.headerLength + static_cast<std::int64_t>(pendingFirst_ - 1) * rl;
  // The rows before the gathered ones are in the file still: written past a cut another
  // program made, the gathered rows would leave zeros before them that read as rows.
  struct stat st;
  if (fstat(fd_, &st) == 0 && st.st_size < offset) {
    count_ = pendingFirst_ - 1;
    pendingFirst_ = 0;
    pending_.clear();
    throwShorterThanHeader(path_);
  }
  pending_ += static_cast<char>(dbf::kEndOfFile);
  try {
    writeAll(offset, pending_.data(), pending_.size(), "Cannot write record");
  } catch (...) {
    count_ = pendingFirst_ - 1;
    pendingFirst_ = 0;
    pending_.clear();
    char end = static_cast<char>(dbf::kEndOfFile);
    if (pwrite(fd_, &end, 1, offset) != 1) {
    }
    throw;
  }
  pendingFirst_ = 0;
  pending_.clear();
}

void TableFile::endAppendBatch() {
  if (batchDepth_ == 0) return;
  if (--batchDepth_ > 0) return;
  try {
    writePending();
    if (count_ != batchStart_) {
      // One change naming the first new record: other opens take in every row past those
      // they saw.
      beginChange(batchStart_ + 1);
      touchHeader(count_, true);
      endChange();
    }
  } catch (...) {
    unlockHeader();
    throw;
  }
  unlockHeader();
}

void TableFile::truncate() {
  if (readOnly_) throw Error(path_, "Table is read-only", ErrorKind::Write);
  if (journal_) throw Error(path_, "A unit of work cannot empty a table", ErrorKind::Other);
  if (!exclusive_) {
    // Emptying under another process's feet would pull its rows away: only when no one else
    // has the table open.
    if (!setLock(fd_, F_WRLCK, kOpenLockOffset, 1, false))
      throw Error(path_, "Table is in use by another program", ErrorKind::Locked);
  }
  try {
    requireWhole();
    beginChange(0);
    touchHeader(0, true);
    endChange();
    shared_->writes.fetch_add(1, std::memory_order_acq_rel);
    if (exclusive_) {
      // No one else has the file: its length is cut when the open closes. Cutting it now
      // would take the pages this open maps away, and a work table emptied and filled again
      // for every person of a run would map them afresh each time. Bytes past the count are
      // not records; the next append writes over them.
      trimOnClose_ = true;
    } else if (ftruncate(fd_, layout_.headerLength) != 0) {
      throw Error(path_, systemError("Cannot empty table"),
                  writeFailureKind(errno, ErrorKind::Write));
    }
    char end = static_cast<char>(dbf::kEndOfFile);
    writeAll(layout_.headerLength, &end, 1, "Cannot empty table");
  } catch (...) {
    if (!exclusive_) setLock(fd_, F_RDLCK, kOpenLockOffset, 1, false);
    throw;
  }
  if (!exclusive_) setLock(fd_, F_RDLCK, kOpenLockOffset, 1, false);
  count_ = 0;
  batchStart_ = 0;
  pendingFirst_ = 0;
  pending_.clear();
  dropCache();
}

void TableFile::startFlush(FlushBatch& batch) {
  writePending();
  if (fd_ < 0 || readOnly_) return;
  countFlush();
  batch.add(fd_, true, path_, "Cannot flush table");
}

void TableFile::flush() {
  writePending();
  if (fd_ < 0 || readOnly_) return;
  countFlush();
  if (fdatasync(fd_) != 0) {
    const int error = errno;
    throw Error(path_, systemError("Cannot flush table"),
                writeFailureKind(error, ErrorKind::Write));
  }
}

bool TableFile::replaced() const {
  return !core::namesFile(path_, device_, inode_);
}

namespace {
std::atomic<std::uint64_t> flushes{0};
}  // namespace

std::uint64_t flushCount() {
  return flushes.load(std::memory_order_relaxed);
}

void countFlush() {
  flushes.fetch_add(1, std::memory_order_relaxed);
}

int lockForReplace(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return -1;
    throw Error(path, systemError("Cannot replace table"), ErrorKind::Write);
  }
  if (!setLock(fd, F_WRLCK, 0, 0, false)) {
    ::close(fd);
    throw Error(path, "Table is in use by another program", ErrorKind::Locked);
  }
  return fd;
}

}  // namespace db
