#include "platform/dbase/beside.h"

#include <sched.h>

#include <memory>

namespace db::detail {

namespace {

void* run(void* work) {
  std::unique_ptr<std::function<void()>> w(static_cast<std::function<void()>*>(work));
  (*w)();
  return nullptr;
}

// Starts `work` on every processor this thread may use but its own; the thread is joinable
// unless `detached`.
bool start(std::function<void()> work, bool detached, pthread_t& thread) {
  cpu_set_t allowed;
  if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) return false;
  const int here = sched_getcpu();
  if (here >= 0 && here < CPU_SETSIZE) CPU_CLR(here, &allowed);
  if (CPU_COUNT(&allowed) == 0) return false;
  pthread_attr_t attr;
  if (pthread_attr_init(&attr) != 0) return false;
  pthread_attr_setaffinity_np(&attr, sizeof allowed, &allowed);
  if (detached) pthread_attr_setdetachstate(&attr, PTHREAD_CREATE_DETACHED);
  pthread_attr_setstacksize(&attr, 256 * 1024);
  auto w = std::make_unique<std::function<void()>>(std::move(work));
  const bool started = pthread_create(&thread, &attr, run, w.get()) == 0;
  pthread_attr_destroy(&attr);
  if (started) w.release();  // the thread's own now
  return started;
}

}  // namespace

Beside::Beside(std::function<void()> work) {
  started_ = start(std::move(work), false, thread_);
}

void Beside::join() {
  if (started_) pthread_join(thread_, nullptr);
  started_ = false;
}

bool Beside::leave(std::function<void()> work) {
  pthread_t thread;
  return start(std::move(work), true, thread);
}

}  // namespace db::detail
