/*
 * Writes, finds, reads and ends the journals of units of work. A new journal begins with
 * journalHeader, whose seed yields the checksum basis that encode needs for each entry after it;
 * makeJournal puts those bytes into a locked and named file, and flushNewJournal must follow
 * before a table is written. On the way back readEntries derives the same basis from the seed in
 * the file and hands over entries until one does not match. It checks neither the file's length
 * nor its links: tooLong and linked answer that separately, on the open descriptor.
 */
#include "platform/dbase/journal_file.h"

#include <dirent.h>
#include <fcntl.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <random>

#include "platform/core/files.h"
#include "platform/dbase/error.h"
#include "platform/dbase/flush_batch.h"
#include "platform/dbase/table_file.h"

namespace db::detail {

namespace {

// Low byte first on any machine: 258 is stored as 02 01 00 00, which wordAt turns back into 258.
void putWord(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

constexpr std::uint32_t kChecksumBasis = 2166136261u;

// FNV-1a over `data`, going on from `h`.
std::uint32_t checksum(std::uint32_t h, const char* data, size_t length) {
  for (size_t i = 0; i < length; ++i) {
    // Without the cast a byte above 127 could be sign-extended and flip the upper bits of the sum
    // as well.
    h ^= static_cast<unsigned char>(data[i]);
    h *= 16777619u;
  }
  return h;
}

}  // namespace

void syncFolder(const std::string& folder) {
  // An empty folder name stands for the current directory, as in journalNames.
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) throw Error(folder, "Cannot open the folder to flush it", ErrorKind::Write);
  const int result = fsync(fd);
  ::close(fd);
  countFlush();
  if (result != 0) throw Error(folder, "Cannot flush the folder", ErrorKind::Write);
}

std::string journalHeader(std::uint32_t& basis) {
  static std::atomic<std::uint64_t> sequence{0};
  static const std::uint64_t salt = [] {
    std::random_device device;
    return (std::uint64_t(device()) << 32) ^ device() ^
           std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()) ^
           (std::uint64_t(getpid()) << 16);
  }();
  // The salt stays fixed for the process while the counter moves on, and each mixing step can be
  // undone, so different counter values give different seeds: two journals of one process do not
  // share a basis.
  std::uint64_t z = salt + 0x9E3779B97F4A7C15ull * ++sequence;  // splitmix64
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  std::string header(kMagic, kMagicLength);
  for (size_t i = 0; i < kSeedLength; ++i)
    header.push_back(static_cast<char>((z >> (8 * i)) & 0xFF));
  // Only the seed goes into the basis, not the first line; readEntries must start its sums the
  // same way.
  basis = checksum(kChecksumBasis, header.data() + kMagicLength, kSeedLength);
  return header;
}

// The checksum covers everything before it, lengths included. A 5-byte name and a 10-byte image
// make 1 + 4 + 5 + 4 + 4 + 10 + 4 = 32 bytes. The limits on name and image are not tested here:
// readEntries would stop at an entry past them and lose those that follow.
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

namespace {

// Reads the journal open as `fd` from its start in pieces, holding no more than the entry at
// hand besides what was decoded: entries longer than a unit writes end it as a cut entry does.
class JournalReader {
 public:
  explicit JournalReader(int fd) : fd_(fd) {}
  // The next `n` bytes, or null when the file ends before them.
  const char* take(size_t n) {
    // The pointer handed out lies in buffer_ and holds only until the next call, which may shift
    // or reallocate it; readEntries copies or sums each piece before taking another.
    while (buffer_.size() - at_ < n && !ended_) {
      // Used bytes are dropped and offset_ moves on by as many, so offset_ + have stays the next
      // unread position. With 65536 bytes held and 65530 used, 6 remain, offset_ grows by 65530
      // and the read goes on 65536 past the old start.
      if (at_ > 0) {
        buffer_.erase(0, at_);
        offset_ += static_cast<off_t>(at_);
        at_ = 0;
      }
      const size_t have = buffer_.size();
      // The loop runs only while fewer than n bytes are left, and at_ is 0 here, so n - have
      // cannot wrap.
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

std::string uniqueName() {
  static std::atomic<unsigned> sequence{0};
  // One byte is held back, so a host name cut to fit still ends in a zero.
  char host[256] = {0};
  if (gethostname(host, sizeof host - 1) != 0 || !host[0]) std::strcpy(host, "host");
  // A slash would turn the file name into a path.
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

}  // namespace

bool changesTable(char kind) {
  return kind == 'R' || kind == 'A' || kind == 'S';
}

Reading readEntries(int fd, const std::function<bool(Decoded&&)>& visit) {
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
    // Tested before take, which would otherwise buffer whatever length a damaged entry claims, up
    // to 4 GB.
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
    // Zero padding ends the reading here too: 17 zero bytes parse as an entry with empty name and
    // image, but its closing 0 matches only if the basis itself is 0.
    if (!closing || wordAt(closing) != sum) break;
    // Counted after the checksum, so stale entries never make a journal overfull. Earlier entries
    // have already gone to visit by the time Overfull is returned.
    if (++count > kMaxEntries) return Reading::Overfull;
    // Entries of one table often follow each other; comparing with the last name added spares the
    // search. The 64th table is still accepted, the 65th is not.
    if (changesTable(d.kind) && (tables.empty() || tables.back() != d.name) &&
        std::find(tables.begin(), tables.end(), d.name) == tables.end()) {
      if (tables.size() == kMaxTables) return Reading::Overfull;
      tables.push_back(d.name);
    }
    if (!visit(std::move(d))) return Reading::Stopped;
  }
  return Reading::Whole;
}

std::string descriptionOf(const std::vector<Decoded>& entries) {
  return !entries.empty() && entries.front().kind == 'D' ? entries.front().name : std::string();
}

bool tooLong(int fd) {
  struct stat st;
  // A failed fstat answers true, here and in linked and removed: a file that cannot be examined
  // gets the answer that rules it out.
  return fstat(fd, &st) != 0 || st.st_size > kMaxJournalLength;
}

bool linked(int fd) {
  struct stat st;
  return fstat(fd, &st) != 0 || st.st_nlink > 1;
}

bool removed(int fd) {
  struct stat st;
  return fstat(fd, &st) != 0 || st.st_nlink == 0;
}

bool isVoid(int fd) {
  char first[kMagicLength];
  ssize_t n;
  do n = pread(fd, first, sizeof first, 0);
  while (n < 0 && errno == EINTR);
  // A file too short for a first line, or one that cannot be read, counts as void as well.
  return n != static_cast<ssize_t>(sizeof first) ||
         (std::memcmp(first, kMagic, kMagicLength) != 0 &&
          std::memcmp(first, kMagicUnseeded, kMagicLength) != 0);
}

int openJournal(const std::string& path) {
  // O_NOFOLLOW refuses a symbolic link and O_NONBLOCK keeps a device from holding up the open. The
  // type is then tested on the descriptor, so the file tested is the file used.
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

bool isTemporary(const std::string& name) {
  return endsWith(name, kTempSuffix) || endsWith(name, kEarlierTempSuffix);
}

std::vector<std::string> journalNames(const std::string& folder, bool withTemp) {
  std::vector<std::string> names;
  // A folder that cannot be opened gives the same empty list as one without journals.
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
  // readdir promises no order.
  std::sort(names.begin(), names.end());
  return names;
}

void writeFully(int fd, const std::string& bytes, off_t at, const std::string& path) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = pwrite(fd, bytes.data() + done, bytes.size() - done, at + done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write of 0 bytes sets no errno, so a full disk is reported in its place.
      const int error = n < 0 ? errno : ENOSPC;
      throw Error(path, std::string("Cannot write journal (") + std::strerror(error) + ")",
                  writeFailureKind(error, ErrorKind::Write));
    }
    done += n;
  }
}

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
    // The order matters: another program may remove the file between its creation and the lock, so
    // the link count is read only once the lock is held. Five attempts are made, each under a new
    // name.
    if (lockWhole(fd) && !removed(fd)) break;
    ::close(fd);
    fd = -1;
    if (attempt == 4) throw Error(temp, "Cannot lock journal", ErrorKind::Write);
  }
  // 100 bytes of entries grow to 32768; longer content is left as it is.
  if (bytes.size() < kKeptLength) bytes.resize(kKeptLength, '\0');
  // On failure the name is removed before the close gives up the lock, so the file is not left
  // unlocked under its temporary name.
  try {
    writeFully(fd, bytes, 0, temp);
    // A journal, no table: named first and flushed with its folder (flushNewJournal) before
    // any table is written.
    if (std::rename(temp.c_str(), named.c_str()) != 0)
      throw Error(temp, "Cannot name journal", ErrorKind::Write);
  } catch (...) {
    ::unlink(temp.c_str());
    ::close(fd);
    throw;
  }
  // The rename keeps the lock, which belongs to the file and not its name. The caller now owns fd,
  // and closing it releases the lock.
  path = named;
  return fd;
}

void flushNewJournal(const std::string& folder, int fd, const std::string& path) {
  FlushBatch journal;
  countFlush();
  // fdatasync is enough, since it also writes the file length needed to read the data back.
  journal.add(fd, true, path, "Cannot flush journal");
  journal.start();
  syncFolder(folder);
  journal.wait();
}

void retire(int fd, const std::string& path) {
  // Zeros match neither first line, so isVoid answers true and readEntries visits nothing. The
  // caller still has to close fd.
  const char blank[kMagicLength] = {};
  if (pwrite(fd, blank, sizeof blank, 0) == static_cast<ssize_t>(sizeof blank)) {
    countFlush();
    fdatasync(fd);
  }
  ::unlink(path.c_str());
}

// Inode numbers are unique only within one device, so both must agree.
bool sameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace db::detail
