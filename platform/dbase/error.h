#pragma once
#include <cerrno>
#include <stdexcept>
#include <string>

namespace db {

// What kind of failure a table operation met; the forms layer turns each kind into one Polish
// text naming the table file.
enum class ErrorKind {
  Other,        // anything not listed below
  Open,         // the file is there but could not be opened now (another program holds it)
  Missing,      // no file at the table's path
  Read,         // reading failed after opening
  Write,        // writing failed (an I/O error)
  DiskFull,     // writing failed: no room left on the disk (or in the user's quota)
  Damaged,      // the file is not a sound dBase table (header, counts, cut records)
  ReadOnly,     // the file or its folder cannot be written (read-only medium, no permission)
  Locked,       // another program holds the table or its header past the bounded wait
  Replaced,     // another program put a new file at the table's path while it was open
  RecordInUse,  // another workstation is editing the record
  Outside,      // the table's file lies outside the company folder (a link), a save refused
  Expression,   // a filter or query text could not be parsed or evaluated
};

// The kind of a failed system call that was to write: a read-only medium or a refused
// permission is ReadOnly, a full disk or quota DiskFull, anything else `otherwise`.
inline ErrorKind writeFailureKind(int systemError, ErrorKind otherwise) {
  if (systemError == ENOSPC || systemError == EDQUOT) return ErrorKind::DiskFull;
  return systemError == EROFS || systemError == EACCES || systemError == EPERM ? ErrorKind::ReadOnly
                                                                               : otherwise;
}

// The kind of a failed open(2) of a table: no file Missing, a folder under its name Damaged,
// for a write `writeFailureKind`, a refused read or an I/O error Read; what is left (no
// descriptor free, the file busy) Open.
inline ErrorKind openFailureKind(int systemError, bool toWrite) {
  if (systemError == ENOENT || systemError == ENOTDIR) return ErrorKind::Missing;
  if (systemError == EISDIR) return ErrorKind::Damaged;
  if (toWrite) {
    const ErrorKind kind = writeFailureKind(systemError, ErrorKind::Open);
    if (kind != ErrorKind::Open) return kind;
  }
  return systemError == EACCES || systemError == EPERM || systemError == EIO ? ErrorKind::Read
                                                                             : ErrorKind::Open;
}

// Every failure of the table layer: which file (or query), what failed and of which kind.
class Error : public std::runtime_error {
 public:
  Error(std::string file, const std::string& what, ErrorKind kind = ErrorKind::Other)
      : std::runtime_error(file.empty() ? what : what + ": " + file),
        file_(std::move(file)),
        kind_(kind) {}
  const std::string& file() const { return file_; }
  ErrorKind kind() const { return kind_; }

 private:
  std::string file_;
  ErrorKind kind_;
};

}  // namespace db
