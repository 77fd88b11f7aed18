#pragma once
// Work shared with another processor: a piece of work in parts, which the calling thread and a
// thread beside it take one at a time, the next part that no thread has taken, until none is
// left. The thread beside is kept off the caller's processor, so that it runs at the same time
// as the caller instead of taking turns with it there (where the system puts a new thread
// first); the caller never waits for it to start: what it has not taken when the caller runs
// out of parts, the caller does (on a loaded machine its processor may be slow to come). The
// threads beside wait for work once they end one (a few of them, for the process's life), so
// that the many pieces of a build do not each start a thread, which costs far more than a
// wakeup.

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <memory>

namespace db::detail {

class Parts {
 public:
  // Hands work(part) for part in [0, parts) to a thread beside, which takes parts until none
  // is left; `work` must not throw past a failure the caller is to see (it is thrown by
  // finish). No thread beside when there is no other processor or no thread to be had.
  Parts(size_t parts, std::function<void(size_t)> work);
  // As finish(false), a failure beside aside.
  ~Parts();
  Parts(const Parts&) = delete;
  Parts& operator=(const Parts&) = delete;

  bool beside() const { return beside_; }
  // Takes the parts that no thread has taken, doing them here when `doRest` (else leaving
  // them undone), waits for the part in hand beside, and throws the failure of a part there.
  void finish(bool doRest = true);

  struct State;

 private:
  std::shared_ptr<State> state_;
  bool beside_ = false;
  bool finished_ = false;
};

// Starts `work` on another processor to run on by itself, nothing waiting for it; false when
// there is no other processor or no thread to be had.
bool leaveBeside(std::function<void()> work);

// The parts [0, count) is cut into for work on two processors, when it has `least` or more.
inline size_t partsOf(size_t count, size_t least) {
  if (count < least || count < 2) return 1;
  return std::clamp<size_t>(count / std::max<size_t>(least / 4, 1), 2, 32);
}

// work(part) for part in [0, parts), shared with a thread beside this one (all here when there
// is no other processor). Every part has ended on return; a failure of a part beside is thrown
// here, as a part's here would be.
template <typename Work>
void forParts(size_t parts, const Work& work) {
  if (parts < 2) {
    if (parts == 1) work(size_t{0});
    return;
  }
  Parts shared(parts, [&](size_t p) { work(p); });
  shared.finish();
}

// work(from, to) over [0, count) in parts; of `least` or more, shared with a thread beside
// this one, as forParts.
template <typename Work>
void inParts(size_t count, size_t least, const Work& work) {
  const size_t parts = partsOf(count, least);
  forParts(parts, [&](size_t p) { work(count * p / parts, count * (p + 1) / parts); });
}

// As inParts, the results of the parts, `none` at first, combined by combine(a, b).
template <typename Result, typename Work, typename Combine>
Result eachPart(size_t count, size_t least, Result none, const Work& work, const Combine& combine) {
  const size_t parts = partsOf(count, least);
  std::array<Result, 32> results;
  results.fill(none);
  forParts(parts, [&](size_t p) { results[p] = work(count * p / parts, count * (p + 1) / parts); });
  Result all = none;
  for (size_t p = 0; p < parts; ++p) all = combine(all, results[p]);
  return all;
}

}  // namespace db::detail
