/*
 * Queues descriptors and remembers how far their writes were started, so that start() can run
 * repeatedly and wait() still covers every item.
 */
#include "platform/dbase/flush_batch.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/dbase/error.h"

namespace db {

void FlushBatch::add(int fd, bool dataOnly, std::string path, std::string what) {
  items_.push_back({fd, dataOnly, std::move(path), std::move(what)});
}

void FlushBatch::start() {
  // The result goes unchecked: this call only gets writes moving, and durability rests on the
  // flushes in wait().
  for (; started_ < items_.size(); ++started_)
    sync_file_range(items_[started_].fd, 0, 0, SYNC_FILE_RANGE_WRITE);
}

void FlushBatch::wait() {
  start();
  for (const Item& item : items_) {
    const int result = item.dataOnly ? fdatasync(item.fd) : fsync(item.fd);
    if (result != 0) {
      // Saved before building the message, which could change errno.
      const int error = errno;
      throw Error(item.path, item.what + " (" + std::strerror(error) + ")",
                  writeFailureKind(error, ErrorKind::Write));
    }
  }
}

}  // namespace db
