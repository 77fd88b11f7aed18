#pragma once
// The limit of a file name's length on its file system, and the failure of a write refused
// for a longer name.
#include <cstddef>
#include <string>

#include "platform/core/files.h"

namespace core {

// A file name longer than its file system allows (NAME_MAX, 255 bytes on Linux): the file
// writers (writeFile, copyFile) refuse it before anything is written. `message()`, and `what()`
// as well, is the Polish text the user reads, whoever shows it.
class FileNameTooLong : public FileError {
 public:
  FileNameTooLong(const std::string& path, std::size_t bytes, std::size_t limit);
  std::string message() const { return what(); }
};

// The longest file name, in bytes, that the file system of `folder` takes.
std::size_t fileNameLimit(const std::string& folder);

}  // namespace core
