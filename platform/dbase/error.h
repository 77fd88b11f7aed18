#pragma once
#include <stdexcept>
#include <string>

namespace db {

// Every failure of the table layer: which file (or query) and what failed.
class Error : public std::runtime_error {
 public:
  Error(std::string file, const std::string& what)
      : std::runtime_error(file.empty() ? what : what + ": " + file), file_(std::move(file)) {}
  const std::string& file() const { return file_; }

 private:
  std::string file_;
};

}  // namespace db
