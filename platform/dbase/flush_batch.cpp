#include "platform/dbase/flush_batch.h"

#include <fcntl.h>
#include <linux/io_uring.h>
#include <linux/magic.h>
#include <pthread.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>

#include "platform/dbase/error.h"

namespace db {

namespace {

// Off once a ring could not be made for a reason that lasts (no io_uring in the kernel, turned
// off, refused), or by the test hook.
std::atomic<bool> ringsAllowed{true};

// Raised in the child at each fork(): the rings the child inherited are its parent's.
std::atomic<unsigned> forks{0};

int setupRing(unsigned entries, io_uring_params* params) {
  return static_cast<int>(syscall(__NR_io_uring_setup, entries, params));
}

int enterRing(int fd, unsigned toSubmit, unsigned minComplete) {
  return static_cast<int>(syscall(__NR_io_uring_enter, fd, toSubmit, minComplete,
                                  minComplete ? IORING_ENTER_GETEVENTS : 0, nullptr, 0));
}

}  // namespace

// The io_uring of one thread, made at its first batch and kept for the thread's life: its
// kernel workers stay too, so a batch costs no thread start. Only flushes go through it.
struct FlushRing {
  static constexpr unsigned kEntries = 16;

  int fd = -1;
  unsigned generation = 0;  // `forks` when made
  bool busy = false;        // a batch's flushes are in it
  unsigned entries = 0;
  unsigned *sqHead = nullptr, *sqTail = nullptr, *sqMask = nullptr, *sqArray = nullptr;
  unsigned *cqHead = nullptr, *cqTail = nullptr, *cqMask = nullptr;
  io_uring_sqe* sqes = nullptr;
  io_uring_cqe* cqes = nullptr;
  void* sqMap = MAP_FAILED;
  void* cqMap = MAP_FAILED;
  void* sqeMap = MAP_FAILED;
  size_t sqSize = 0, cqSize = 0, sqeSize = 0;

  // Null when the kernel gives no ring.
  static std::unique_ptr<FlushRing> make() {
    io_uring_params params;
    std::memset(&params, 0, sizeof params);
    const int fd = setupRing(kEntries, &params);
    if (fd < 0) {
      // No io_uring (ENOSYS), turned off or refused (EPERM, EACCES), or too old for these
      // parameters (EINVAL): it stays so. Short of memory or descriptors: next time again.
      if (errno == ENOSYS || errno == EPERM || errno == EACCES || errno == EINVAL)
        ringsAllowed.store(false);
      return nullptr;
    }
    static const bool watchingForks =
        pthread_atfork(nullptr, nullptr, [] { forks.fetch_add(1); }) == 0;
    if (!watchingForks) {
      // Without it a child of fork() would write into its parent's ring.
      ::close(fd);
      ringsAllowed.store(false);
      return nullptr;
    }
    auto ring = std::make_unique<FlushRing>();
    ring->fd = fd;
    ring->generation = forks.load();
    ring->entries = params.sq_entries;
    ring->sqSize = params.sq_off.array + params.sq_entries * sizeof(unsigned);
    ring->cqSize = params.cq_off.cqes + params.cq_entries * sizeof(io_uring_cqe);
    ring->sqeSize = params.sq_entries * sizeof(io_uring_sqe);
    ring->sqMap = mmap(nullptr, ring->sqSize, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_POPULATE, fd,
                       IORING_OFF_SQ_RING);
    ring->cqMap = mmap(nullptr, ring->cqSize, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_POPULATE, fd,
                       IORING_OFF_CQ_RING);
    ring->sqeMap = mmap(nullptr, ring->sqeSize, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_POPULATE,
                        fd, IORING_OFF_SQES);
    if (ring->sqMap == MAP_FAILED || ring->cqMap == MAP_FAILED || ring->sqeMap == MAP_FAILED)
      return nullptr;
    char* sq = static_cast<char*>(ring->sqMap);
    char* cq = static_cast<char*>(ring->cqMap);
    ring->sqHead = reinterpret_cast<unsigned*>(sq + params.sq_off.head);
    ring->sqTail = reinterpret_cast<unsigned*>(sq + params.sq_off.tail);
    ring->sqMask = reinterpret_cast<unsigned*>(sq + params.sq_off.ring_mask);
    ring->sqArray = reinterpret_cast<unsigned*>(sq + params.sq_off.array);
    ring->cqHead = reinterpret_cast<unsigned*>(cq + params.cq_off.head);
    ring->cqTail = reinterpret_cast<unsigned*>(cq + params.cq_off.tail);
    ring->cqMask = reinterpret_cast<unsigned*>(cq + params.cq_off.ring_mask);
    ring->cqes = reinterpret_cast<io_uring_cqe*>(cq + params.cq_off.cqes);
    ring->sqes = static_cast<io_uring_sqe*>(ring->sqeMap);
    return ring;
  }

  ~FlushRing() {
    if (sqeMap != MAP_FAILED) munmap(sqeMap, sqeSize);
    if (cqMap != MAP_FAILED) munmap(cqMap, cqSize);
    if (sqMap != MAP_FAILED) munmap(sqMap, sqSize);
    // Flushes still in it (only after a failure of the ring itself) run to their end or are
    // cancelled by the kernel; their files are flushed again in turn.
    if (fd >= 0) ::close(fd);
  }

  // Queues a flush of `fd`, `tag` coming back with its completion.
  void queue(int target, bool dataOnly, std::uint64_t tag) {
    const unsigned tail = *sqTail;
    const unsigned slot = tail & *sqMask;
    io_uring_sqe& sqe = sqes[slot];
    std::memset(&sqe, 0, sizeof sqe);
    sqe.opcode = IORING_OP_FSYNC;
    sqe.fd = target;
    sqe.fsync_flags = dataOnly ? IORING_FSYNC_DATASYNC : 0;
    // Straight to a kernel worker: a flush blocks, and the submitting call is to return at once.
    sqe.flags = IOSQE_ASYNC;
    sqe.user_data = tag;
    sqArray[slot] = slot;
    __atomic_store_n(sqTail, tail + 1, __ATOMIC_RELEASE);
  }
};

namespace {

thread_local std::unique_ptr<FlushRing> threadRing;

// The thread's ring for a batch, null when there is none to be had (or it is in use by
// another batch of the thread).
FlushRing* takeRing() {
  if (!ringsAllowed.load(std::memory_order_relaxed)) return nullptr;
  // The parent's ring, shared through fork(): the child closes its copy and makes its own.
  if (threadRing && threadRing->generation != forks.load()) threadRing.reset();
  if (!threadRing) threadRing = FlushRing::make();
  if (!threadRing || threadRing->busy) return nullptr;
  threadRing->busy = true;
  return threadRing.get();
}

// A file system kept in memory only (tmpfs, ramfs) has nothing to flush: handing its flushes
// to kernel workers would cost their wake-ups and gain nothing.
bool keptInMemory(int fd) {
  struct statfs fs;
  return fstatfs(fd, &fs) == 0 && (fs.f_type == static_cast<decltype(fs.f_type)>(TMPFS_MAGIC) ||
                                   fs.f_type == static_cast<decltype(fs.f_type)>(RAMFS_MAGIC));
}

// A flush the ring could not make: made again in turn, the plain call's answer then counts.
bool retriedInTurn(int error) {
  return error == EINVAL || error == EOPNOTSUPP || error == ECANCELED || error == EAGAIN ||
         error == EINTR;
}

}  // namespace

bool FlushBatch::overlapped() {
  FlushRing* ring = takeRing();
  if (!ring) return false;
  ring->busy = false;
  return true;
}

void FlushBatch::allowOverlap(bool allow) {
  ringsAllowed.store(allow);
}

FlushBatch::~FlushBatch() {
  drain();
}

void FlushBatch::add(int fd, bool dataOnly, std::string path, std::string what) {
  items_.push_back({fd, dataOnly, std::move(path), std::move(what)});
}

void FlushBatch::start() {
  begin(false);
}

void FlushBatch::begin(bool andWait) {
  if (started_) return;
  started_ = true;
  if (items_.empty()) return;
  if (!keptInMemory(items_.front().fd)) ring_ = takeRing();
  if (ring_) {
    submit(andWait);
    return;
  }
  // Flushed in turn at wait(): their pages are on their way meanwhile, so the flushes wait
  // for writes already under way side by side.
  for (Item& item : items_) sync_file_range(item.fd, 0, 0, SYNC_FILE_RANGE_WRITE);
}

void FlushBatch::wait() {
  // Not started: nothing is done meanwhile, so the flushes are handed over and waited for in
  // one call.
  begin(true);
  while (ring_) {
    reap();
    if (inRing_ == 0) {
      bool left = false;
      for (const Item& item : items_) left = left || (!item.submitted && !item.done);
      if (!left) break;
      submit(true);
      continue;
    }
    // Woken once, when all are done, not at each.
    if (enterRing(ring_->fd, 0, inRing_) < 0 && errno != EINTR) abandonRing();
  }
  if (ring_) {
    ring_->busy = false;
    ring_ = nullptr;
  }
  finishInTurn();
  for (const Item& item : items_)
    if (item.error != 0)
      throw Error(item.path, item.what + " (" + std::strerror(item.error) + ")", ErrorKind::Write);
}

// Hands the flushes not yet in the ring to it, as many as it has room for; with `andWait`
// the same call waits for all in the ring to be done.
void FlushBatch::submit(bool andWait) {
  unsigned queued = 0;
  for (size_t i = 0; i < items_.size() && inRing_ + queued < ring_->entries; ++i) {
    Item& item = items_[i];
    if (item.submitted || item.done) continue;
    ring_->queue(item.fd, item.dataOnly, i);
    item.submitted = true;
    ++queued;
  }
  while (queued > 0) {
    const int n = enterRing(ring_->fd, queued, andWait ? inRing_ + queued : 0);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // Queued flushes the kernel did not take would go with a later batch's: the ring goes.
      abandonRing();
      return;
    }
    queued -= static_cast<unsigned>(n);
    inRing_ += static_cast<unsigned>(n);
  }
}

void FlushBatch::reap() {
  unsigned head = *ring_->cqHead;
  while (head != __atomic_load_n(ring_->cqTail, __ATOMIC_ACQUIRE)) {
    const io_uring_cqe& cqe = ring_->cqes[head & *ring_->cqMask];
    ++head;
    if (inRing_ > 0) --inRing_;
    if (cqe.user_data >= items_.size()) continue;
    Item& item = items_[cqe.user_data];
    if (cqe.res < 0 && retriedInTurn(-cqe.res)) {
      // Left for finishInTurn. Refused as a request (a kernel too old for its flags):
      // known there when the plain call then succeeds.
      item.refused = cqe.res == -EINVAL || cqe.res == -EOPNOTSUPP;
      continue;
    }
    item.done = true;
    item.error = cqe.res < 0 ? -cqe.res : 0;
  }
  __atomic_store_n(ring_->cqHead, head, __ATOMIC_RELEASE);
}

// Waits, reporting nothing, for the flushes still in the ring (a batch given up on).
void FlushBatch::drain() {
  while (ring_ && inRing_ > 0) {
    if (enterRing(ring_->fd, 0, inRing_) < 0 && errno != EINTR) {
      abandonRing();
      break;
    }
    reap();
  }
  if (ring_) {
    ring_->busy = false;
    ring_ = nullptr;
  }
}

// The ring failed in itself (not a flush in it): it is closed, and the batches of this
// program flush in turn from now on.
void FlushBatch::abandonRing() {
  ringsAllowed.store(false);
  threadRing.reset();
  ring_ = nullptr;
  inRing_ = 0;
}

// Flushes what the ring did not: everything where there is no ring, a flush the ring refused.
// The first failure ends it, as a commit's flushes in turn did.
void FlushBatch::finishInTurn() {
  for (Item& item : items_) {
    if (item.done) continue;
    item.done = true;
    const int result = item.dataOnly ? fdatasync(item.fd) : fsync(item.fd);
    if (result != 0) {
      item.error = errno;
      return;
    }
    // The file can be flushed, the ring cannot do it: the batches flush in turn from now on.
    if (item.refused) ringsAllowed.store(false);
  }
}

}  // namespace db
