#pragma once
// Flushes of several files made side by side. A posting flushes its journal and the folder
// before its first change and its tables at the commit; one after another, each waits for the
// disk's cache flush and the file system's commit alone. Handed to the system's asynchronous
// interface (io_uring) at once, they overlap, and the file system joins their commits. Where
// the kernel offers no such interface (too old, turned off, refused in a sandbox), the files
// are flushed one after another as before.
#include <string>
#include <vector>

namespace db {

class FlushBatch {
 public:
  FlushBatch() = default;
  // Waits for flushes still under way (a failure then goes unreported: the caller is already
  // failing).
  ~FlushBatch();
  FlushBatch(const FlushBatch&) = delete;
  FlushBatch& operator=(const FlushBatch&) = delete;

  // `fd` is to be flushed as fdatasync (`dataOnly`) or fsync does; a failure is reported as
  // `what` of `path`. The descriptor stays open until wait() returns.
  void add(int fd, bool dataOnly, std::string path, std::string what);
  // Starts the flushes (all added by then) and returns without waiting; the caller may flush
  // something else itself meanwhile.
  void start();
  // Returns when every flush is done (starting those not started yet). A failed one throws
  // db::Error (Write) naming the first file that failed; the others are complete by then.
  void wait();

  // False where the kernel cannot flush in the background: wait() then flushes in turn.
  static bool overlapped();
  // Test hook: with false, batches flush in turn as where the kernel has no io_uring.
  static void allowOverlap(bool allow);

 private:
  struct Item {
    int fd;
    bool dataOnly;
    std::string path;
    std::string what;
    bool submitted = false;
    bool done = false;
    bool refused = false;  // the ring refused the request
    int error = 0;
  };
  void begin(bool andWait);
  void submit(bool andWait);
  void reap();
  void drain();
  void abandonRing();
  void finishInTurn();

  std::vector<Item> items_;
  bool started_ = false;
  struct FlushRing* ring_ = nullptr;  // the thread's ring while this batch's flushes are in it
  unsigned inRing_ = 0;               // flushes submitted, not yet completed
};

}  // namespace db
