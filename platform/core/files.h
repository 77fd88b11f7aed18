#pragma once
// Files and folders. Paths are native POSIX paths; file names of the tables are matched
// without regard to letter case ("KONFIG.DBF" finds "konfig.dbf").
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/date.h"

namespace core {

class FileError : public std::runtime_error {
 public:
  FileError(const std::string& path, const std::string& what)
      : std::runtime_error(what + ": " + path), path_(path) {}
  const std::string& path() const { return path_; }

 protected:
  // A failure whose text is the whole message the user reads.
  struct CalyTekst {};
  FileError(const std::string& path, const std::string& text, CalyTekst)
      : std::runtime_error(text), path_(path) {}

 private:
  std::string path_;
};

// Joins a folder and a name with exactly one "/" between them.
std::string joinPath(const std::string& folder, const std::string& name);
// The path of the file `name` in `folder` whatever its letter case there: the existing
// spelling when one exists, otherwise `folder`/`name` with the spelling given.
std::string resolveFile(const std::string& folder, const std::string& name);
// Full path splitting helpers.
std::string folderOf(const std::string& path);
std::string fileNameOf(const std::string& path);
std::string extensionOf(const std::string& path);  // with the dot, "" when none
std::string changeExtension(const std::string& path, const std::string& extension);

bool fileExists(const std::string& path);
// True when `path` names the file (device, inode) now: it was not removed, replaced or renamed.
bool namesFile(const std::string& path, std::uint64_t device, std::uint64_t inode);
// Existence ignoring letter case of the last component.
bool fileExistsIgnoreCase(const std::string& folder, const std::string& name);
bool folderExists(const std::string& path);
// Creates the folder and its parents; throws FileError on failure.
void createFolders(const std::string& path);
std::uintmax_t fileSize(const std::string& path);
// Modification time of a file; throws FileError when it is missing.
DateTime fileDate(const std::string& path);
// Free bytes on the file system that holds `path` (or its nearest existing parent).
std::uintmax_t freeSpace(const std::string& path);
// Copies `from` to `to` through a temporary name in the target folder and a rename, so the
// target is either the whole copy or untouched. Checks the free space of the target first;
// removes the partial copy on any failure; throws FileError.
void copyFile(const std::string& from, const std::string& to);
// Copies each (from, to) pair as copyFile does, their flushes waited for together: every copy
// is written and flushed before the first takes its name, then they take their names in turn
// and the names are flushed with their folders.
// Throws FileError; `placed`, when given, counts the copies that had taken their names by then.
void copyFiles(const std::vector<std::pair<std::string, std::string>>& copies,
               std::size_t* placed = nullptr);
// Makes the names renames gave in the folders of `paths` durable: a new name lives in its
// folder's own blocks, which flushing the file does not write. Each folder is flushed once. Best
// effort: a file system that cannot flush a folder (some removable or network ones) has no more
// to give, and the files themselves are already on the disk.
void syncFoldersOf(const std::vector<std::string>& paths);
// Removes a file; true when it existed.
bool removeFile(const std::string& path);
// The one way the program renames a file: `from` flushed to the disk before it takes the name
// `to`, and the folder of `to` flushed after, so that after a power failure `to` names either
// its old file or the whole new one, and the new name stays. Throws FileError.
void renameFile(const std::string& from, const std::string& to);
// The same for several files at once, their flushes waited for together: every file flushed
// before the first takes its name, then the renames in order, then each folder flushed once.
// Throws FileError naming the target, errno left at the cause; `placed`, when given, counts
// the files renamed by then.
void renameFiles(const std::vector<std::pair<std::string, std::string>>& renames,
                 std::size_t* placed = nullptr);
// The bytes of a regular file; anything else under the name (a pipe, a device) is refused.
std::string readFile(const std::string& path);
// Writes through a temporary file and a rename.
void writeFile(const std::string& path, const std::string& bytes);
// Writes `bytes` into the file at `path` in place (created, or emptied first), for a file in a
// folder a company's table may name: never through a link under the name nor into a file that
// has a second link, whose other name would change too (FileError before anything is written).
// A device under the name is written as it is.
void writeOwnFile(const std::string& path, const std::string& bytes);

// The folder of the running executable (the program folder).
std::string executableFolder();
std::string currentFolder();

}  // namespace core
