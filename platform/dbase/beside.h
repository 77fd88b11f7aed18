#pragma once
// Work shared with another processor: a piece of work cut up, which the calling thread and a
// thread beside it take one at a time, the next piece that no thread has taken, until none is
// left. The thread beside is kept off the caller's processor, so that it runs at the same time
// as the caller instead of taking turns with it there (where the system puts a new thread
// first); the caller never waits for it to start: what it has not taken when the caller runs
// out of pieces, the caller does (on a loaded machine its processor may be slow to come). The
// threads beside wait for work once they end one (a few of them, for the process's life), so
// that the many pieces of a build do not each start a thread, which costs far more than a
// wakeup.

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <memory>

namespace db::detail {

class Pieces {
 public:
  // Hands work(piece) for piece in [0, pieces) to a thread beside, which takes pieces until none
  // is left; `work` must not throw past a failure the caller is to see (it is thrown by
  // finish). No thread beside when there is no other processor or no thread to be had.
  Pieces(size_t pieces, std::function<void(size_t)> work);
  // As finish(false), a failure beside aside.
  ~Pieces();
  Pieces(const Pieces&) = delete;
  Pieces& operator=(const Pieces&) = delete;

  bool beside() const { return beside_; }
  // Takes the pieces that no thread has taken, doing them here when `doRest` (else leaving
  // them undone), waits for the piece in hand beside, and throws the failure of a piece there.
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

// The pieces [0, count) is cut into for work on two processors, when it has `least` or more.
inline size_t piecesOf(size_t count, size_t least) {
  if (count < least || count < 2) return 1;
  return std::clamp<size_t>(count / std::max<size_t>(least / 4, 1), 2, 32);
}

// work(piece) for piece in [0, pieces), shared with a thread beside this one (all here when there
// is no other processor). Every piece has ended on return; a failure of a piece beside is thrown
// here, as a piece's here would be.
template <typename Work>
void forPieces(size_t pieces, const Work& work) {
  if (pieces < 2) {
    if (pieces == 1) work(size_t{0});
    return;
  }
  Pieces shared(pieces, [&](size_t p) { work(p); });
  shared.finish();
}

// work(from, to) over [0, count) in pieces; of `least` or more, shared with a thread beside
// this one, as forPieces.
template <typename Work>
void inPieces(size_t count, size_t least, const Work& work) {
  const size_t pieces = piecesOf(count, least);
  forPieces(pieces, [&](size_t p) { work(count * p / pieces, count * (p + 1) / pieces); });
}

// As inPieces, the results of the pieces, `none` at first, combined by combine(a, b).
template <typename Result, typename Work, typename Combine>
Result eachPiece(size_t count, size_t least, Result none, const Work& work,
                 const Combine& combine) {
  const size_t pieces = piecesOf(count, least);
  std::array<Result, 32> results;
  results.fill(none);
  forPieces(pieces,
            [&](size_t p) { results[p] = work(count * p / pieces, count * (p + 1) / pieces); });
  Result all = none;
  for (size_t p = 0; p < pieces; ++p) all = combine(all, results[p]);
  return all;
}

}  // namespace db::detail
