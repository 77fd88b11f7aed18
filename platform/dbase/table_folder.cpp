#include "platform/dbase/table_folder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>

#include "platform/core/files.h"
#include "platform/dbase/error.h"
#include "platform/dbase/table_file.h"

namespace db {

namespace {

std::mutex programFolderMutex;
std::string programFolderPath;  // empty: the program's own folder

std::string programFolder() {
  std::lock_guard<std::mutex> hold(programFolderMutex);
  return programFolderPath.empty() ? core::executableFolder() : programFolderPath;
}

bool sameEntry(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Closes a descriptor at the end of a scope.
struct Closing {
  int fd;
  ~Closing() {
    if (fd >= 0) ::close(fd);
  }
};

// True when the file open as `fd` is a regular file of one link, which the entry `base` of the
// folder open as `dir` names, that folder lying within `home` (folderWithin). What the open
// file is decides, not what its name led to when it was judged.
bool openWithinHome(const std::string& home, int dir, const std::string& base, int fd) {
  struct stat folder, file, entry;
  return ::stat(home.empty() ? "." : home.c_str(), &folder) == 0 && fstat(fd, &file) == 0 &&
         S_ISREG(file.st_mode) && file.st_nlink == 1 &&
         fstatat(dir, base.c_str(), &entry, AT_SYMLINK_NOFOLLOW) == 0 && sameEntry(entry, file) &&
         detail::folderWithin(folder, dir);
}

}  // namespace

void setProgramFolder(const std::string& folder) {
  std::lock_guard<std::mutex> hold(programFolderMutex);
  programFolderPath = folder;
}

namespace detail {

bool folderWithin(const struct stat& home, int dir) {
  struct stat program, at, above;
  const std::string shared = programFolder();
  const bool apart =
      !shared.empty() && ::stat(shared.c_str(), &program) == 0 && !sameEntry(program, home);
  int here = ::dup(dir);
  while (here >= 0) {
    const Closing closing{here};
    if (fstat(here, &at) != 0) return false;
    if (sameEntry(at, home)) return true;
    if (apart && sameEntry(at, program)) return false;
    const int up = ::openat(here, "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (up >= 0 && (fstat(up, &above) != 0 || sameEntry(above, at))) {  // the root
      ::close(up);
      return false;
    }
    here = up;
  }
  return false;
}

void throwOutside(const std::string& path) {
  throw Error(path, "Table lies outside the company folder", ErrorKind::Outside);
}

int openWithin(const std::string& home, const std::string& path, const std::string& named) {
  const std::string& shown = named.empty() ? path : named;
  const std::string parent = core::folderOf(path);
  const std::string base = core::fileNameOf(path);
  const int dir = ::open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) throwOpenFailure(shown, errno, true);
  const Closing closing{dir};
  // Not blocking on a pipe put under a table's name; the mode is set back once it is judged.
  const int fd = ::openat(dir, base.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    const int error = errno;
    if (error == ELOOP) throwOutside(shown);
    throwOpenFailure(shown, error, true);
  }
  if (!openWithinHome(home, dir, base, fd) || fcntl(fd, F_SETFL, 0) != 0) {
    ::close(fd);
    throwOutside(shown);
  }
  return fd;
}

}  // namespace detail

}  // namespace db
