#include "platform/dbase/beside.h"

#include <pthread.h>
#include <sched.h>
#include <time.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <mutex>
#include <vector>

namespace db::detail {

namespace {

// The processors this thread may use but its own; false when there is none.
bool others(cpu_set_t& allowed) {
  if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) return false;
  const int here = sched_getcpu();
  if (here >= 0 && here < CPU_SETSIZE) CPU_CLR(here, &allowed);
  return CPU_COUNT(&allowed) != 0;
}

void* run(void* work) {
  std::unique_ptr<std::function<void()>> w(static_cast<std::function<void()>*>(work));
  (*w)();
  return nullptr;
}

// Starts `work` on a detached thread put on `allowed`.
bool start(std::function<void()> work, const cpu_set_t& allowed) {
  pthread_attr_t attr;
  if (pthread_attr_init(&attr) != 0) return false;
  pthread_attr_setaffinity_np(&attr, sizeof allowed, &allowed);
  pthread_attr_setdetachstate(&attr, PTHREAD_CREATE_DETACHED);
  pthread_attr_setstacksize(&attr, 256 * 1024);
  auto w = std::make_unique<std::function<void()>>(std::move(work));
  pthread_t thread;
  const bool started = pthread_create(&thread, &attr, run, w.get()) == 0;
  pthread_attr_destroy(&attr);
  if (started) w.release();  // the thread's own now
  return started;
}

void pause() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#endif
}

std::uint64_t nanosNow() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<std::uint64_t>(t.tv_sec) * 1000000000u + static_cast<std::uint64_t>(t.tv_nsec);
}

struct Helper;
void giveBack(Helper* h);

// A thread that waits for work and, once it has done one, waits among the idle ones for the
// next. After its work it looks for more for a while before it sleeps, since a build hands out
// its next piece soon and a sleeping processor is slow to wake; while it looks, a thread put on
// its processor runs in turn with it.
struct Helper {
  pthread_t thread{};
  cpu_set_t placed{};  // the processors it was put on
  std::mutex lock;
  std::condition_variable wake;
  std::function<void()> work;
  std::atomic<bool> given{false};
  bool leaving = false;  // told to end instead of working
  static constexpr std::uint64_t kLookNanos = 100000;

  void serve() {
    thread = pthread_self();  // read once it is idle, after its first work
    for (;;) {
      if (!given.load(std::memory_order_acquire)) {
        const std::uint64_t until = nanosNow() + kLookNanos;
        while (!given.load(std::memory_order_acquire) && nanosNow() < until) {
          for (int i = 0; i < 32; ++i) pause();
          sched_yield();
        }
        std::unique_lock<std::mutex> hold(lock);
        wake.wait(hold, [&] { return given.load(std::memory_order_acquire); });
      }
      if (leaving) {
        delete this;
        return;
      }
      std::function<void()> w = std::move(work);
      work = nullptr;
      given.store(false, std::memory_order_relaxed);
      w();
      w = nullptr;
      giveBack(this);
    }
  }
  void give(std::function<void()> w) {
    work = std::move(w);
    {
      std::lock_guard<std::mutex> hold(lock);
      given.store(true, std::memory_order_release);
    }
    wake.notify_one();
  }
};

// The helpers waiting for work. Never destroyed (a helper may outlive every static object); a
// child made by fork starts with none, since the parent's helpers are not in it.
struct Pool {
  std::mutex lock;
  std::vector<Helper*> idle;
};
constexpr size_t kIdleHelpers = 8;

Pool* pool = [] {
  pthread_atfork([] { pool->lock.lock(); }, [] { pool->lock.unlock(); }, [] { pool = new Pool; });
  return new Pool;
}();

void giveBack(Helper* h) {
  {
    std::lock_guard<std::mutex> hold(pool->lock);
    if (pool->idle.size() < kIdleHelpers) {
      pool->idle.push_back(h);
      return;
    }
  }
  // One too many waiting: it ends (its thread is detached).
  h->leaving = true;
  h->given.store(true, std::memory_order_release);
}

// Starts `work` on a helper put on `allowed`; false when there is no thread to be had.
bool hand(std::function<void()> work, const cpu_set_t& allowed) {
  Helper* h = nullptr;
  {
    std::lock_guard<std::mutex> hold(pool->lock);
    if (!pool->idle.empty()) {
      h = pool->idle.back();
      pool->idle.pop_back();
    }
  }
  if (!h) {
    h = new Helper;
    h->placed = allowed;
    if (!start([h] { h->serve(); }, allowed)) {
      delete h;
      return false;
    }
  } else if (!CPU_EQUAL(&h->placed, &allowed) &&
             pthread_setaffinity_np(h->thread, sizeof allowed, &allowed) == 0) {
    h->placed = allowed;
  }
  h->give(std::move(work));
  return true;
}

}  // namespace

// What the caller and the thread beside share; the thread beside holds it as long as it
// runs, so that a thread that comes after the caller has finished touches nothing else.
struct Pieces::State {
  static constexpr int kWaiting = 0, kWorking = 1, kEnded = 2, kClosed = 3;
  std::atomic<size_t> next{0};
  size_t pieces = 0;
  std::function<void(size_t)> work;
  std::atomic<int> beside{kWaiting};
  std::exception_ptr failed;

  // Pieces until none is left; the first failure of this thread's in `failure`, after which no
  // thread takes another piece.
  void take(std::exception_ptr& failure) {
    for (size_t p; (p = next.fetch_add(1, std::memory_order_relaxed)) < pieces;) {
      try {
        work(p);
      } catch (...) {
        failure = std::current_exception();
        next.store(pieces, std::memory_order_relaxed);
        return;
      }
    }
  }
};

Pieces::Pieces(size_t pieces, std::function<void(size_t)> work)
    : state_(std::make_shared<State>()) {
  state_->pieces = pieces;
  state_->work = std::move(work);
  cpu_set_t allowed;
  if (pieces < 2 || !others(allowed)) return;
  beside_ = hand(
      [s = state_] {
        int waiting = State::kWaiting;
        if (!s->beside.compare_exchange_strong(waiting, State::kWorking)) return;
        s->take(s->failed);
        s->beside.store(State::kEnded, std::memory_order_release);
        s->beside.notify_one();
      },
      allowed);
}

Pieces::~Pieces() {
  if (finished_) return;
  try {
    finish(false);
  } catch (...) {
  }
}

void Pieces::finish(bool doRest) {
  if (finished_) return;
  finished_ = true;
  State& s = *state_;
  std::exception_ptr failed;
  if (doRest)
    s.take(failed);
  else
    s.next.store(s.pieces, std::memory_order_relaxed);
  // A thread beside that has not begun never will; one that has is waited for.
  int waiting = State::kWaiting;
  if (!s.beside.compare_exchange_strong(waiting, State::kClosed)) {
    for (int i = 0; i < 4096 && s.beside.load(std::memory_order_acquire) == State::kWorking; ++i)
      pause();
    for (int b; (b = s.beside.load(std::memory_order_acquire)) == State::kWorking;)
      s.beside.wait(b);
  }
  if (failed) std::rethrow_exception(failed);
  if (s.failed) std::rethrow_exception(s.failed);
}

bool leaveBeside(std::function<void()> work) {
  cpu_set_t allowed;
  if (!others(allowed)) return false;
  return start(std::move(work), allowed);
}

}  // namespace db::detail
