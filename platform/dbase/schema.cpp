#include "platform/dbase/schema.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>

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

namespace {

// A new table file on its way to its name: written under a hidden temporary name beside it,
// the lock of the file it replaces held until it is in place.
struct NewFile {
  std::string path;  // as the caller named it, for failures
  std::string target;
  std::string temporary;
  int held = -1;
  int fd = -1;
  bool placed = false;
  NewFile() = default;
  NewFile(const NewFile&) = delete;
  NewFile& operator=(const NewFile&) = delete;
  ~NewFile() {
    if (fd >= 0) close(fd);
    if (!temporary.empty() && !placed) unlink(temporary.c_str());
    if (held >= 0) close(held);
  }
};

[[noreturn]] void fail(const NewFile& f, const char* what, int error, ErrorKind kind) {
  errno = error;
  throw Error(f.path, errnoText(what), kind);
}

}  // namespace

void createTables(const std::vector<NewTable>& tables, std::size_t* created) {
  if (created) *created = 0;
  for (const NewTable& t : tables) {
    dbf::validateFields(t.fields, t.path);
    validateIndexes(t.fields, t.indexes, t.path);
  }
  const mode_t mask = umask(0);
  umask(mask);
  std::vector<std::unique_ptr<NewFile>> made;
  for (const NewTable& t : tables) {
    made.push_back(std::make_unique<NewFile>());
    NewFile& f = *made.back();
    f.path = t.path;
    const std::string folder = core::folderOf(t.path);
    f.target = core::resolveFile(folder, core::fileNameOf(t.path));
    // Refuse to replace a table that is open anywhere; hold its lock until the new file is in
    // place.
    f.held = lockForReplace(f.target);
    // A hidden name ending in ".tmp", as every file written before it takes its name: what a
    // killed program leaves behind is known as such at the next opening of the company.
    std::string tmp = core::joinPath(folder.empty() ? "." : folder,
                                     "." + core::fileNameOf(f.target) + ".XXXXXX.tmp");
    f.fd = mkostemps(tmp.data(), 4, O_CLOEXEC);
    if (f.fd < 0) fail(f, "Cannot create table", errno, writeFailureKind(errno, ErrorKind::Write));
    f.temporary = tmp;
    std::string bytes = dbf::buildHeader(t.fields, 0, core::Date::today());
    bytes += static_cast<char>(dbf::kEndOfFile);
    for (size_t done = 0; done < bytes.size();) {
      const ssize_t n = write(f.fd, bytes.data() + done, bytes.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) fail(f, "Cannot write table", n < 0 ? errno : ENOSPC, ErrorKind::Write);
      done += static_cast<size_t>(n);
    }
    if (fchmod(f.fd, 0666 & ~mask) != 0) fail(f, "Cannot create table", errno, ErrorKind::Write);
    // The file's writes start towards the disk now; its flush below waits for them beside
    // the others' instead of one file after another.
    sync_file_range(f.fd, 0, 0, SYNC_FILE_RANGE_WRITE);
  }
  // Every new file whole on disk before the first takes its name.
  for (auto& f : made) {
    if (fsync(f->fd) != 0) fail(*f, "Cannot write table", errno, ErrorKind::Write);
    const int fd = f->fd;
    f->fd = -1;
    if (close(fd) != 0) fail(*f, "Cannot write table", errno, ErrorKind::Write);
  }
  // The new names on the disk too, before anything relies on the tables being there.
  std::vector<std::pair<std::string, std::string>> renames;
  for (auto& f : made) renames.emplace_back(f->temporary, f->target);
  std::size_t placed = 0;
  try {
    core::renameFiles(renames, &placed);
  } catch (const core::FileError&) {
    const int error = errno;
    for (std::size_t i = 0; i < placed; ++i) made[i]->placed = true;
    if (created) *created = placed;
    fail(*made[placed], "Cannot create table", error, ErrorKind::Write);
  }
  for (auto& f : made) f->placed = true;
  if (created) *created = placed;
}

void createTable(const std::string& path, const std::vector<FieldDef>& fields,
                 const std::vector<IndexDef>& indexes) {
  createTables({{path, fields, indexes}});
}

}  // namespace db
