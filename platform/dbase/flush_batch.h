#pragma once
// Flushes of several files made as one batch. A posting flushes its journal and the folder
// before its first change and its tables at the commit. The writes of every file in the batch
// are started towards the disk first, so each flush waits for writes already under way side by
// side instead of one file after another; the flushes are then made in turn on this thread.
// No descriptor is handed to anyone else: a file's locks go when its descriptor is closed.
#include <cstddef>
#include <string>
#include <vector>

namespace db {

class FlushBatch {
 public:
  FlushBatch() = default;
  FlushBatch(const FlushBatch&) = delete;
  FlushBatch& operator=(const FlushBatch&) = delete;

  // `fd` is to be flushed as fdatasync (`dataOnly`) or fsync does; a failure is reported as
  // `what` of `path`. The descriptor stays open until wait() returns.
  void add(int fd, bool dataOnly, std::string path, std::string what);
  // Starts the writes of the files added since the last start and returns without waiting;
  // the caller may go on with other work (and add more files) meanwhile.
  void start();
  // Flushes every file. A failed flush throws db::Error (Write) naming its file; the files
  // after it are not flushed then, as a commit's flushes in turn never were.
  void wait();

 private:
  struct Item {
    int fd;
    bool dataOnly;
    std::string path;
    std::string what;
  };
  std::vector<Item> items_;
  std::size_t started_ = 0;  // the items whose writes were started
};

}  // namespace db
