#pragma once
// Work on another processor beside the calling thread: a thread of its own kept off the
// caller's processor, so that it runs at the same time as the caller instead of taking turns
// with it there (where the system puts a new thread first).

#include <array>
#include <cstddef>
#include <exception>
#include <functional>

#include <pthread.h>

namespace db::detail {

class Beside {
 public:
  // Starts `work`, which must not throw; started() is false when there is no other processor or
  // no thread to be had, and then nothing runs.
  explicit Beside(std::function<void()> work);
  // Waits for the work to end.
  ~Beside() { join(); }
  void join();
  Beside(const Beside&) = delete;
  Beside& operator=(const Beside&) = delete;

  bool started() const { return started_; }
  // Starts `work` to run on by itself, nothing waiting for it; false as started() is.
  static bool leave(std::function<void()> work);

 private:
  pthread_t thread_{};
  bool started_ = false;
};

// work(from, to) over [0, count); of `least` or more, the second half beside this thread (and
// all here when there is no other processor). Both halves have ended on return; a failure of
// the half beside is thrown here, as the other half's would be.
template <typename Work>
void inHalves(size_t count, size_t least, const Work& work);

// As inHalves, each half's result kept: [0] the first's, [1] the second's (`none` when the
// first half was all).
template <typename Result, typename Work>
std::array<Result, 2> eachHalf(size_t count, size_t least, Result none, const Work& work) {
  std::array<Result, 2> results = {none, none};
  inHalves(count, least, [&](size_t from, size_t to) { results[from != 0] = work(from, to); });
  return results;
}

template <typename Work>
void inHalves(size_t count, size_t least, const Work& work) {
  if (count < least || count < 2) {
    work(size_t{0}, count);
    return;
  }
  const size_t half = count / 2;
  std::exception_ptr failed;
  Beside beside([&] {
    try {
      work(half, count);
    } catch (...) {
      failed = std::current_exception();
    }
  });
  work(size_t{0}, beside.started() ? half : count);
  beside.join();
  if (failed) std::rethrow_exception(failed);
}

}  // namespace db::detail
