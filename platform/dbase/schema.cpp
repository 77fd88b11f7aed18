#include "platform/dbase/schema.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/dbase/dbf.h"
#include "platform/dbase/error.h"
#include "platform/dbase/table_file.h"

namespace db {

int recordLength(const std::vector<FieldDef>& fields) {
  int n = 1;
  for (const FieldDef& f : fields) n += f.width;
  return n;
}

namespace {

void validateIndexes(const std::vector<FieldDef>& fields, const std::vector<IndexDef>& indexes,
                     const std::string& path) {
  for (size_t i = 0; i < indexes.size(); ++i) {
    const IndexDef& x = indexes[i];
    if (x.name.empty()) throw Error(path, "Index without a name", ErrorKind::Other);
    for (size_t j = 0; j < i; ++j)
      if (core::equalsIgnoreCase(indexes[j].name, x.name))
        throw Error(path, "Duplicate index " + x.name, ErrorKind::Other);
    const FieldDef* key = nullptr;
    for (const FieldDef& f : fields)
      if (core::equalsIgnoreCase(f.name, x.field)) key = &f;
    if (!key)
      throw Error(path, "Index " + x.name + " names an unknown field " + x.field, ErrorKind::Other);
    if (key->type != FieldType::Character && key->type != FieldType::Numeric &&
        key->type != FieldType::Float && key->type != FieldType::Date)
      throw Error(path, "Index " + x.name + " has a key of an unsupported type", ErrorKind::Other);
  }
}

std::string errnoText(const char* what) {
  return std::string(what) + " (" + std::strerror(errno) + ")";
}

}  // namespace

void createTable(const std::string& path, const std::vector<FieldDef>& fields,
                 const std::vector<IndexDef>& indexes) {
  dbf::validateFields(fields, path);
  validateIndexes(fields, indexes, path);
  const std::string folder = core::folderOf(path);
  const std::string target = core::resolveFile(folder, core::fileNameOf(path));

  // Refuse to replace a table that is open anywhere; hold its lock until the new file is in
  // place.
  int held = lockForReplace(target);
  // A hidden name ending in ".tmp", as every file written before it takes its name: what a
  // killed program leaves behind is known as such at the next opening of the company.
  std::string tmp =
      core::joinPath(folder.empty() ? "." : folder, "." + core::fileNameOf(target) + ".XXXXXX.tmp");
  int fd = mkostemps(tmp.data(), 4, O_CLOEXEC);
  if (fd < 0) {
    const int error = errno;
    if (held >= 0) close(held);
    errno = error;
    throw Error(path, errnoText("Cannot create table"), writeFailureKind(error, ErrorKind::Write));
  }
  std::string bytes = dbf::buildHeader(fields, 0, core::Date::today());
  bytes += static_cast<char>(dbf::kEndOfFile);
  bool ok = true;
  size_t done = 0;
  while (ok && done < bytes.size()) {
    ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0)
      ok = false;
    else
      done += n;
  }
  mode_t mask = umask(0);
  umask(mask);
  std::string failure;
  if (!ok)
    failure = errnoText("Cannot write table");
  else if (fchmod(fd, 0666 & ~mask) != 0)
    failure = errnoText("Cannot create table");
  else if (fsync(fd) != 0)
    failure = errnoText("Cannot write table");
  close(fd);
  if (failure.empty() && rename(tmp.c_str(), target.c_str()) != 0)
    failure = errnoText("Cannot create table");
  if (!failure.empty()) unlink(tmp.c_str());
  if (held >= 0) close(held);
  if (!failure.empty()) throw Error(path, failure, ErrorKind::Write);
}

}  // namespace db
