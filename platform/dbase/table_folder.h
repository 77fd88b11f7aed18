#pragma once
// Where a table file lies, judged before anything is written into it: the folder its tables
// belong to (a company's folder, or the program folder for the shared tables) is a boundary
// that no link of a table's name, and no second link of its file, may cross. Judged by the
// device and inode of the real folders on the way, not by the text of a path, and on the
// open file itself, so a link swapped in between the judging and the open is seen.
#include <sys/stat.h>

#include <string>

namespace db {

// The program folder. Its shared tables (the operators, their passwords and rights, the
// dictionaries) take part in no unit: unless it is the company folder itself, a unit refuses
// them and a rollback never writes into them, wherever the folder lies. Until it is set, the
// folder of the program's executable.
void setProgramFolder(const std::string& folder);

namespace detail {

// True when the folder open as `dir` is the folder told by `home` or lies below it: judged by
// the device and inode of each folder on the way up from it through "..", which no link
// redirects. The program folder, when it is not `home` itself (the office layout), is outside
// it wherever it lies: its passwords and operators are no client firm's.
bool folderWithin(const struct stat& home, int dir);

// Opens the table file `path` for reading and writing, by its name in its folder opened first
// and never through a link of that name, and judges the open file before it is read or written
// through: a regular file of one link, which its name in its folder names, that folder being
// `home` or lying below it (folderWithin). Returns the descriptor; throws db::Error (Outside)
// when the file is not so, or the failure of the open by its kind, naming `named` (the name the
// table was opened by, of which `path` is the real path) or else `path`.
int openWithin(const std::string& home, const std::string& path, const std::string& named = {});

[[noreturn]] void throwOutside(const std::string& path);

}  // namespace detail

}  // namespace db
