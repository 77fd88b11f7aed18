/*
 * Reads, writes, copies and renames files through POSIX calls, along with helpers for paths and
 * file facts. writeFile and copyFiles put the bytes in a temporary file in the target's folder,
 * flush it, rename it over the target and then flush the folder; this order is what keeps a target
 * either old or whole. writeOwnFile is the exception and writes in place. Descriptor and
 * TemporaryFile clean up when an exception leaves a step halfway. Failures are mostly raised as
 * FileError with the path and the system's reason.
 */
#include "platform/core/files.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <memory>
#include <random>
#include <system_error>

#include "platform/core/file_name.h"
#include "platform/core/text.h"

namespace core {

namespace fs = std::filesystem;

namespace {

std::string errorText(int error) {
  return std::generic_category().message(error);
}

// Closes a descriptor when it goes out of scope.
class Descriptor {
 public:
  // Takes a failed open's negative result too; the caller tests get() afterwards.
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() { close(); }
  // A copy would close the same number twice, perhaps after the system had given it to another
  // file.
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  // May be called again: a closed descriptor gives 0. The destructor drops the result, so code
  // that writes calls this itself to learn of a failed close.
  int close() {
    if (fd_ < 0) return 0;
    const int result = ::close(fd_);
    // Cleared even when the close failed, because Linux has freed the number by then.
    fd_ = -1;
    return result;
  }

 private:
  int fd_;
};

// A short hidden name in the target's folder that no other file has, for writing before the
// rename: its own name, not the target's with a suffix, so that a target name as long as the
// file system allows can still be written.
std::string temporaryNameFor(const std::string& target) {
  static std::mt19937_64 random{std::random_device{}()};
  // A bare name has no folder part, and the current folder is used for it.
  const std::string folder = folderOf(target).empty() ? "." : folderOf(target);
  const std::size_t bytes = fileNameOf(target).size();
  const std::size_t limit = fileNameLimit(folder);
  // Refused here, before a file is created. The temporary name has a fixed 21 bytes, so without
  // this test a target name that is too long would come to light only at the rename.
  if (bytes > limit) throw FileNameTooLong(target, bytes, limit);
  for (;;) {
    char name[32];
    std::snprintf(name, sizeof name, ".%016llx.tmp", static_cast<unsigned long long>(random()));
    std::string candidate = joinPath(folder, name);
    // Just a first look: the name could be taken before it is opened, which is why the callers
    // open it with O_EXCL.
    if (!fileExists(candidate)) return candidate;
  }
}

void writeAll(int fd, const char* data, std::size_t size, const std::string& path) {
  while (size > 0) {
    // A write may take fewer bytes than asked. If 60 of 100 are taken, data moves on by 60 and the
    // loop goes round with 40. An interrupted call is simply repeated.
    const ssize_t written = ::write(fd, data, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      throw FileError(path, "cannot write (" + errorText(errno) + ")");
    }
    data += written;
    size -= static_cast<std::size_t>(written);
  }
}

// Removes a temporary file unless released: the partial copy never stays behind.
class TemporaryFile {
 public:
  // Owns the file by its name; an empty path means there is nothing to remove. Call release once
  // the file has its final name, or when it was never created.
  explicit TemporaryFile(std::string path) : path_(std::move(path)) {}
  ~TemporaryFile() {
    if (!path_.empty()) ::unlink(path_.c_str());
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  const std::string& path() const { return path_; }
  void release() { path_.clear(); }

 private:
  std::string path_;
};

// Reads a descriptor to its end, handing each chunk to `sink`.
template <typename Sink>
void readChunks(int fd, const std::string& path, Sink sink) {
  // The sink gets up to 64 KiB at a time and must use or copy the bytes before it returns, since
  // the next read overwrites them.
  char buffer[1 << 16];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      throw FileError(path, "cannot read (" + errorText(errno) + ")");
    }
    if (got == 0) return;
    sink(buffer, static_cast<std::size_t>(got));
  }
}

// Makes `path` anew through a temporary name in its folder and a rename, so the file is
// either whole or as it was; `fill` writes the bytes into the open temporary.
template <typename Fill>
void replaceFile(const std::string& path, Fill fill) {
  // Declared before the descriptor, so that on a failure the file is closed first and then
  // removed.
  TemporaryFile temporary(temporaryNameFor(path));
  {
    // O_EXCL fails if the name has appeared since it was chosen. The release below then matters:
    // without it the destructor would remove a file that belongs to someone else.
    Descriptor fd(::open(temporary.path().c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
    if (fd.get() < 0) {
      temporary.release();  // nothing was created
      throw FileError(path, "cannot create (" + errorText(errno) + ")");
    }
    fill(fd.get());
    // The bytes must be on the disk before the rename; otherwise a crash could leave the final
    // name on an incomplete file. The close is checked too, as some file systems report a write
    // error only there.
    if (::fsync(fd.get()) != 0 || fd.close() != 0)
      throw FileError(path, "cannot write (" + errorText(errno) + ")");
  }
  // If this throws before the rename, the temporary is still owned here and is removed, and the
  // target stays as it was.
  renameFile(temporary.path(), path);
  temporary.release();
}

}  // namespace

// Names the file without its folder and gives both lengths in bytes. In UTF-8 a Polish letter
// takes two bytes, so the count can be higher than the number of letters the user sees.
FileNameTooLong::FileNameTooLong(const std::string& path, std::size_t bytes, std::size_t limit)
    : FileError(path,
                "Nazwa pliku  \"" + fileNameOf(path) + "\"  jest za długa: ma " +
                    std::to_string(bytes) + " bajtów, a system plików pozwala najwyżej na " +
                    std::to_string(limit) + "!  Plik nie został zapisany, skróć jego nazwę ...",
                CalyTekst{}) {}

std::size_t fileNameLimit(const std::string& folder) {
  const long limit = ::pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
  // pathconf gives -1 both on an error and where there is no limit; NAME_MAX stands in for either.
  return limit > 0 ? static_cast<std::size_t>(limit) : NAME_MAX;
}

// Leaves one slash at the joint: "/a//" and "/b" give "/a/b". The root keeps its own slash, so "/"
// and "b" give "/b". With an empty folder the name comes back unchanged.
std::string joinPath(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  std::size_t end = folder.size();
  while (end > 1 && folder[end - 1] == '/') --end;
  std::size_t start = 0;
  while (start < name.size() && name[start] == '/') ++start;
  std::string base = folder.substr(0, end);
  if (base == "/") return base + name.substr(start);
  return base + "/" + name.substr(start);
}

// Finds a file whatever the case of its name. The exact spelling wins without reading the folder;
// when nothing matches, or the folder cannot be read, the exact path is returned, so the result
// need not exist.
std::string resolveFile(const std::string& folder, const std::string& name) {
  const std::string exact = joinPath(folder, name);
  if (fileExists(exact)) return exact;
  std::error_code error;
  fs::directory_iterator it(folder.empty() ? "." : folder, error);
  // Of several spellings of one name the first in byte order, so the choice never depends
  // on the order of the folder's entries.
  std::string found;
  if (!error) {
    for (const auto& entry : it) {
      const std::string candidate = entry.path().filename().string();
      // Entries of other kinds match as well as files. For "data.dbf", with "Data.dbf" and
      // "DATA.DBF" present, the result is "DATA.DBF", since 'A' sorts before 'a'.
      if (equalsIgnoreCase(candidate, name) && (found.empty() || candidate < found))
        found = candidate;
    }
  }
  return found.empty() ? exact : joinPath(folder, found);
}

// "a.txt" gives "", "/a.txt" gives "/" and "dir/a.txt" gives "dir". Callers that open the folder
// must turn "" into ".".
std::string folderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return {};
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string fileNameOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The result includes the dot: "a.tar.gz" gives ".gz". A name that merely starts with a dot has no
// extension, and dots in folder names do not count.
std::string extensionOf(const std::string& path) {
  const std::string name = fileNameOf(path);
  const auto dot = name.rfind('.');
  if (dot == std::string::npos || dot == 0) return {};
  return name.substr(dot);
}

std::string changeExtension(const std::string& path, const std::string& extension) {
  const std::string ext = extensionOf(path);
  const std::string stem = path.substr(0, path.size() - ext.size());
  // The dot in the new extension is optional: "x/a.dbf" becomes "x/a.cdx" with either "cdx" or
  // ".cdx". An empty extension leaves "x/a".
  if (extension.empty() || extension[0] == '.') return stem + extension;
  return stem + "." + extension;
}

// Device and inode together identify a file, whatever its name. After a replacement by rename the
// path leads to another inode, and this gives false.
bool namesFile(const std::string& path, std::uint64_t device, std::uint64_t inode) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && static_cast<std::uint64_t>(st.st_dev) == device &&
         static_cast<std::uint64_t>(st.st_ino) == inode;
}

// Symbolic links are followed. A folder or a pipe gives false, and so does a path that cannot be
// examined.
bool fileExists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool fileExistsIgnoreCase(const std::string& folder, const std::string& name) {
  return fileExists(resolveFile(folder, name));
}

bool folderExists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

void createFolders(const std::string& path) {
  if (path.empty()) throw FileError(path, "cannot create folder");
  std::error_code error;
  fs::create_directories(path, error);
  // Looks again after creating, so success means that a folder really stands at the path.
  if (error || !folderExists(path))
    throw FileError(path,
                    "cannot create folder (" + (error ? error.message() : "not a folder") + ")");
}

std::uintmax_t fileSize(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
    throw FileError(path, "cannot read file size");
  return static_cast<std::uintmax_t>(info.st_size);
}

DateTime fileDate(const std::string& path) {
  struct stat info {};
  // Any kind of path is accepted, a folder as well as a file.
  if (::stat(path.c_str(), &info) != 0) throw FileError(path, "file not found");
  std::tm t{};
  const std::time_t seconds = info.st_mtim.tv_sec;
  localtime_r(&seconds, &t);
  // A leap second is cut to 59, which DateTime requires. Nanoseconds are cut down to milliseconds:
  // 987654321 gives 987.
  return DateTime(Date::fromYmd(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday), t.tm_hour, t.tm_min,
                  t.tm_sec > 59 ? 59 : t.tm_sec, static_cast<int>(info.st_mtim.tv_nsec / 1000000));
}

std::uintmax_t freeSpace(const std::string& path) {
  fs::path probe = path.empty() ? fs::path(".") : fs::path(path);
  std::error_code error;
  // Climbs to the nearest folder that exists, so space can be asked for before the folder is made:
  // for "/data/new/sub" with only "/data" present, it is "/data" that is measured. The root is its
  // own parent and ends the climb.
  while (!fs::exists(probe, error) && probe.has_parent_path() && probe.parent_path() != probe)
    probe = probe.parent_path();
  const auto info = fs::space(probe, error);
  if (error) throw FileError(path, "cannot read free space (" + error.message() + ")");
  // The space open to ordinary processes, which can be less than all that is free.
  return info.available;
}

namespace {

// Copies the rest of `from` into `to` in the kernel, in large pieces; through a buffer where
// the two file systems cannot copy so.
void copyBytes(int from, int to, const std::string& fromPath, const std::string& toPath) {
  bool copied = false;
  for (;;) {
    // With null offsets the call moves both descriptors' own positions, so each round goes on
    // where the last one stopped, up to 1 GiB at a time.
    const ssize_t n = ::copy_file_range(from, nullptr, to, nullptr, std::size_t{1} << 30, 0);
    if (n > 0) {
      copied = true;
      continue;
    }
    if (n == 0) return;
    const int error = errno;
    if (error == EINTR) continue;
    // The buffer is used only while nothing has been copied; the same error later on is a real
    // failure.
    if (!copied && (error == EXDEV || error == ENOSYS || error == EINVAL || error == EOPNOTSUPP))
      break;
    // Decides which path the message blames: no space, a quota, a size limit or a read-only file
    // system concern the target.
    const bool target = error == ENOSPC || error == EDQUOT || error == EFBIG || error == EROFS;
    throw FileError(
        target ? toPath : fromPath,
        std::string(target ? "cannot write (" : "cannot read (") + errorText(error) + ")");
  }
  readChunks(from, fromPath,
             [&](const char* data, std::size_t size) { writeAll(to, data, size, toPath); });
}

}  // namespace

void copyFiles(const std::vector<std::pair<std::string, std::string>>& copies,
               std::size_t* placed) {
  // Set at once, so the count is right even if the first copy fails.
  if (placed) *placed = 0;
  // Holds what one copy needs until its rename. The target is declared after the temporary and so
  // is destroyed first: closed, then removed.
  struct Copy {
    struct stat info {};
    std::unique_ptr<TemporaryFile> temporary;
    std::unique_ptr<Descriptor> target;
  };
  std::vector<Copy> made(copies.size());
  for (std::size_t i = 0; i < copies.size(); ++i) {
    const auto& [from, to] = copies[i];
    Copy& c = made[i];
    Descriptor source(::open(from.c_str(), O_RDONLY | O_CLOEXEC));
    if (source.get() < 0) throw FileError(from, "cannot open (" + errorText(errno) + ")");
    // Asks the open descriptor, not the path, so size, type and times belong to the very file
    // being copied.
    if (::fstat(source.get(), &c.info) != 0 || !S_ISREG(c.info.st_mode))
      throw FileError(from, "not a file");
    const std::string folder = folderOf(to).empty() ? "." : folderOf(to);
    // Earlier copies have been written by now, and a target about to be replaced still takes its
    // own space, so old and new must fit together.
    if (freeSpace(folder) < static_cast<std::uintmax_t>(c.info.st_size))
      throw FileError(to, "not enough free space");
    c.temporary = std::make_unique<TemporaryFile>(temporaryNameFor(to));
    // Stays open until the flush below, so a batch holds one descriptor for each copy.
    c.target = std::make_unique<Descriptor>(
        ::open(c.temporary->path().c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
    if (c.target->get() < 0) {
      c.temporary->release();  // nothing was created
      throw FileError(to, "cannot create (" + errorText(errno) + ")");
    }
    copyBytes(source.get(), c.target->get(), from, to);
    // The copy's writes start towards the disk now; its flush below waits for them beside
    // the others' instead of one copy after another.
    ::sync_file_range(c.target->get(), 0, 0, SYNC_FILE_RANGE_WRITE);
  }
  // Every copy whole on disk before the first takes its name.
  for (std::size_t i = 0; i < copies.size(); ++i)
    if (::fsync(made[i].target->get()) != 0 || made[i].target->close() != 0)
      throw FileError(copies[i].second, "cannot write (" + errorText(errno) + ")");
  std::vector<std::pair<std::string, std::string>> renames;
  for (std::size_t i = 0; i < copies.size(); ++i) {
    Copy& c = made[i];
    // The copy keeps the source's modification time, as a file copy does.
    const struct timespec times[2] = {c.info.st_atim, c.info.st_mtim};
    ::utimensat(AT_FDCWD, c.temporary->path().c_str(), times, 0);
    renames.emplace_back(c.temporary->path(), copies[i].second);
  }
  // Filled in by renameFiles even when it throws, which tells the handler how far it got.
  std::size_t renamed = 0;
  try {
    renameFiles(renames, &renamed);
  } catch (...) {
    // Renames done are not undone. If the second of three fails, renamed is 1: the first target
    // stays in place, and the other two temporaries are removed as `made` is destroyed.
    for (std::size_t i = 0; i < renamed; ++i) made[i].temporary->release();
    if (placed) *placed = renamed;
    throw;
  }
  for (Copy& c : made) c.temporary->release();
  if (placed) *placed = renamed;
}

// A rename lasts through a crash only once its folder is flushed. Each folder is flushed once,
// however many paths lie in it, and one that cannot be opened or flushed is passed over without an
// error.
void syncFoldersOf(const std::vector<std::string>& paths) {
  std::vector<std::string> folders;
  for (const std::string& p : paths) {
    const std::string folder = folderOf(p).empty() ? "." : folderOf(p);
    if (std::find(folders.begin(), folders.end(), folder) != folders.end()) continue;
    folders.push_back(folder);
    Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() >= 0) ::fsync(fd.get());
  }
}

void copyFile(const std::string& from, const std::string& to) {
  copyFiles({{from, to}});
}

// True if the file was removed, false if there was none; any other failure throws.
bool removeFile(const std::string& path) {
  if (::unlink(path.c_str()) == 0) return true;
  if (errno == ENOENT) return false;
  throw FileError(path, "cannot remove (" + errorText(errno) + ")");
}

void renameFile(const std::string& from, const std::string& to) {
  renameFiles({{from, to}});
}

// Flushes all the sources, renames them in order, then flushes the folders. A source that cannot
// be flushed throws before any name has changed. Each pair must lie on one file system, as rename
// does not cross between them.
void renameFiles(const std::vector<std::pair<std::string, std::string>>& renames,
                 std::size_t* placed) {
  if (placed) *placed = 0;
  // A file flushed already costs its flush nothing more; one still being written is on the
  // disk before its new name is.
  for (const auto& [from, to] : renames) {
    Descriptor fd(::open(from.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0 || ::fsync(fd.get()) != 0)
      throw FileError(from,
                      "cannot flush before its rename to " + to + " (" + errorText(errno) + ")");
  }
  std::vector<std::string> targets;
  for (const auto& [from, to] : renames) {
    if (::rename(from.c_str(), to.c_str()) != 0) {
      // Saved because flushing the folders and building the message may change errno.
      const int error = errno;
      // The renames already done stay, so their folders are flushed before the failure is
      // reported.
      syncFoldersOf(targets);
      FileError failure(to, "cannot replace with " + from + " (" + errorText(error) + ")");
      errno = error;  // for a caller that names the failure in its own terms
      throw failure;
    }
    targets.push_back(to);
    // Counted after each success, so on a throw it gives the length of the finished part of the
    // list.
    if (placed) ++*placed;
  }
  syncFoldersOf(targets);
}

std::string readFile(const std::string& path) {
  // Not waiting on a pipe (or reading a device) put under a file's name: only a regular file
  // is read, the open not blocking until that is known.
  Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (fd.get() < 0) throw FileError(path, "cannot open (" + errorText(errno) + ")");
  struct stat st;
  // Clearing the flags takes O_NONBLOCK off again once the file is known to be regular.
  if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) || ::fcntl(fd.get(), F_SETFL, 0) != 0)
    throw FileError(path, "cannot open (no regular file)");
  std::string bytes;
  readChunks(fd.get(), path, [&](const char* data, std::size_t size) { bytes.append(data, size); });
  return bytes;
}

// The path ends up on a new file, so the old one's permissions are not carried over, and a
// symbolic link at the path is itself replaced.
void writeFile(const std::string& path, const std::string& bytes) {
  replaceFile(path, [&](int fd) { writeAll(fd, bytes.data(), bytes.size(), path); });
}

// Rewrites the file in place, keeping its inode and permissions. A failure midway leaves it partly
// written, and nothing is flushed to the disk here.
void writeOwnFile(const std::string& path, const std::string& bytes) {
  Descriptor fd(
      ::open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644));
  if (fd.get() < 0) throw FileError(path, "cannot open (" + errorText(errno) + ")");
  struct stat st;
  // Refuses a file that has a second name, whose content would change along with it. This has to
  // come before the truncation, which is why the open does not use O_TRUNC.
  if (::fstat(fd.get(), &st) != 0 || (S_ISREG(st.st_mode) && st.st_nlink != 1))
    throw FileError(path, "cannot open (a file of several links)");
  // Only a regular file is emptied; a device or pipe is written as it is. Clearing O_NONBLOCK lets
  // the writes wait as usual.
  if ((S_ISREG(st.st_mode) && ::ftruncate(fd.get(), 0) != 0) || ::fcntl(fd.get(), F_SETFL, 0) != 0)
    throw FileError(path, "cannot write (" + errorText(errno) + ")");
  writeAll(fd.get(), bytes.data(), bytes.size(), path);
  if (fd.close() != 0) throw FileError(path, "cannot write (" + errorText(errno) + ")");
}

std::string executableFolder() {
  std::error_code error;
  // On Linux this link leads to the running program's file, whatever the current folder is.
  const fs::path exe = fs::read_symlink("/proc/self/exe", error);
  if (error) throw FileError("/proc/self/exe", "cannot find the program folder");
  return exe.parent_path().string();
}

std::string currentFolder() {
  std::error_code error;
  const fs::path here = fs::current_path(error);
  if (error) throw FileError(".", "cannot read the current folder");
  return here.string();
}

}  // namespace core
