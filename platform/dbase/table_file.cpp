#include "platform/dbase/table_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/dbase/error.h"

namespace db {

namespace {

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

std::string systemError(const std::string& what) {
  return what + " (" + std::strerror(errno) + ")";
}

constexpr size_t kCacheBytes = 64 * 1024;

}  // namespace

TableFile::TableFile(const std::string& path, bool exclusive, bool readOnly)
    : path_(path), exclusive_(exclusive), readOnly_(readOnly) {
  const bool needWrite = !readOnly || exclusive;
  fd_ = ::open(path.c_str(), (needWrite ? O_RDWR : O_RDONLY) | O_CLOEXEC);
  if (fd_ < 0) throw Error(path, systemError("Cannot open table"));
  try {
    struct stat st;
    if (fstat(fd_, &st) != 0) throw Error(path, systemError("Cannot read table"));
    if (!S_ISREG(st.st_mode)) throw Error(path, "Not a table file");
    bool locked = exclusive ? setLock(fd_, F_WRLCK, 0, 0, false)
                            : setLock(fd_, F_RDLCK, kOpenLockOffset, 1, false);
    if (!locked) throw Error(path, "Table is in use by another program");

    std::string head(dbf::kHeaderSize, '\0');
    ssize_t got = pread(fd_, head.data(), head.size(), 0);
    if (got < 0) throw Error(path, systemError("Cannot read table"));
    head.resize(got);
    int headerLength = dbf::statedHeaderLength(head);
    if (headerLength > dbf::kHeaderSize &&
        static_cast<std::uint64_t>(headerLength) <= static_cast<std::uint64_t>(st.st_size)) {
      head.resize(headerLength);
      got = pread(fd_, head.data(), headerLength, 0);
      if (got < 0) throw Error(path, systemError("Cannot read table"));
      head.resize(got);
    }
    layout_ = dbf::parseHeader(head, st.st_size, path);
    count_ = countFromFile(layout_.recordCount);
    blockRecords_ = std::max<std::uint32_t>(1, kCacheBytes / layout_.recordLength);
  } catch (...) {
    ::close(fd_);
    fd_ = -1;
    throw;
  }
}

TableFile::~TableFile() {
  if (fd_ >= 0) ::close(fd_);
}

std::uint32_t TableFile::countFromFile(std::uint32_t stated) {
  struct stat st;
  if (fstat(fd_, &st) != 0) return std::min(stated, count_);
  std::int64_t data = static_cast<std::int64_t>(st.st_size) - layout_.headerLength;
  std::int64_t whole = data > 0 ? data / layout_.recordLength : 0;
  return static_cast<std::uint32_t>(std::min<std::int64_t>(stated, whole));
}

bool TableFile::refreshCount() {
  char bytes[4];
  if (pread(fd_, bytes, 4, dbf::kOffsetCount) != 4) return false;
  std::uint32_t n = countFromFile(dbf::getUint32(bytes));
  if (n == count_) return false;
  if (n < count_) dropCache();
  count_ = n;
  return true;
}

void TableFile::dropCache() {
  cacheCount_ = 0;
}

const char* TableFile::record(std::uint32_t recno) {
  if (recno == 0 || recno > count_) return nullptr;
  const std::uint32_t rl = layout_.recordLength;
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
  if (got < 0) throw Error(path_, systemError("Cannot read table"));
  cacheFirst_ = first;
  cacheCount_ = static_cast<std::uint32_t>(got / rl);
  if (cacheCount_ < n) {
    // The file is shorter than it was: only the whole records present count.
    count_ = first - 1 + cacheCount_;
    if (recno > count_) return nullptr;
  }
  return cache_.data() + static_cast<size_t>(recno - cacheFirst_) * rl;
}

void TableFile::lockRange(std::int64_t start, std::int64_t length) {
  if (exclusive_) return;  // the whole file is ours already
  if (!setLock(fd_, F_WRLCK, start, length, true))
    throw Error(path_, systemError("Cannot lock table"));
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
    if (n <= 0) throw Error(path_, systemError(what));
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
  if (readOnly_) throw Error(path_, "Table is read-only");
  if (recno == 0 || recno > count_) throw Error(path_, "Record does not exist");
  const std::int64_t rl = layout_.recordLength;
  const std::int64_t offset = layout_.headerLength + (recno - 1) * rl;
  lockRange(offset, rl);
  try {
    writeAll(offset, data, rl, "Cannot write record");
  } catch (...) {
    unlockRange(offset, rl);
    throw;
  }
  unlockRange(offset, rl);
  if (recno >= cacheFirst_ && recno < cacheFirst_ + cacheCount_)
    std::memcpy(cache_.data() + static_cast<size_t>(recno - cacheFirst_) * rl, data, rl);
  lockRange(0, dbf::kHeaderSize);
  try {
    touchHeader(0, false);
  } catch (...) {
    unlockRange(0, dbf::kHeaderSize);
    throw;
  }
  unlockRange(0, dbf::kHeaderSize);
}

std::uint32_t TableFile::appendRecord(const char* data) {
  if (readOnly_) throw Error(path_, "Table is read-only");
  const std::int64_t rl = layout_.recordLength;
  lockRange(0, dbf::kHeaderSize);
  std::uint32_t recno = 0;
  try {
    // Under the header lock the count on disk is the truth: another process may have appended.
    char bytes[4];
    if (pread(fd_, bytes, 4, dbf::kOffsetCount) != 4)
      throw Error(path_, systemError("Cannot read table header"));
    std::uint32_t n = countFromFile(dbf::getUint32(bytes));
    if (n == UINT32_MAX) throw Error(path_, "Table is full");
    struct stat st;
    std::int64_t oldSize = fstat(fd_, &st) == 0 ? st.st_size : -1;
    const std::int64_t offset = layout_.headerLength + static_cast<std::int64_t>(n) * rl;
    // The record and the end mark first, then the count: a process killed in between leaves
    // the table as it was before this append.
    std::string image(data, rl);
    image += static_cast<char>(dbf::kEndOfFile);
    try {
      writeAll(offset, image.data(), image.size(), "Cannot write record");
    } catch (...) {
      if (oldSize >= 0 && ftruncate(fd_, std::max<std::int64_t>(oldSize, offset)) != 0) {
      }
      throw;
    }
    touchHeader(n + 1, true);
    recno = n + 1;
    if (recno != count_ + 1) dropCache();
    count_ = recno;
  } catch (...) {
    unlockRange(0, dbf::kHeaderSize);
    throw;
  }
  unlockRange(0, dbf::kHeaderSize);
  return recno;
}

void TableFile::truncate() {
  if (readOnly_) throw Error(path_, "Table is read-only");
  if (!exclusive_) {
    // Emptying under another process's feet would pull its rows away: only when no one else
    // has the table open.
    if (!setLock(fd_, F_WRLCK, kOpenLockOffset, 1, false))
      throw Error(path_, "Table is in use by another program");
  }
  try {
    touchHeader(0, true);
    if (ftruncate(fd_, layout_.headerLength) != 0)
      throw Error(path_, systemError("Cannot empty table"));
    char end = static_cast<char>(dbf::kEndOfFile);
    writeAll(layout_.headerLength, &end, 1, "Cannot empty table");
  } catch (...) {
    if (!exclusive_) setLock(fd_, F_RDLCK, kOpenLockOffset, 1, false);
    throw;
  }
  if (!exclusive_) setLock(fd_, F_RDLCK, kOpenLockOffset, 1, false);
  count_ = 0;
  dropCache();
}

void TableFile::flush() {
  if (fd_ >= 0 && !readOnly_ && fsync(fd_) != 0)
    throw Error(path_, systemError("Cannot flush table"));
}

int lockForReplace(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return -1;
    throw Error(path, systemError("Cannot replace table"));
  }
  if (!setLock(fd, F_WRLCK, 0, 0, false)) {
    ::close(fd);
    throw Error(path, "Table is in use by another program");
  }
  return fd;
}

}  // namespace db
