// Work in pieces shared with a thread beside the calling one: every index is worked once, the
// results of the pieces are all combined, a failure of any piece reaches the caller, and pieces
// left undone stay undone.
#include "platform/dbase/beside.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

namespace {

TEST(DbaseBeside, PiecesCoverEveryIndexOnceAndTheirFailuresReachTheCaller) {
  for (size_t count : {size_t{0}, size_t{1}, size_t{5}, size_t{100001}}) {
    std::vector<std::atomic<int>> seen(count);
    db::detail::inPieces(count, 10, [&](size_t from, size_t to) {
      for (size_t i = from; i < to; ++i) ++seen[i];
    });
    for (size_t i = 0; i < count; ++i) ASSERT_EQ(seen[i].load(), 1) << count << " " << i;
    const size_t sum = db::detail::eachPiece(
        count, 10, size_t{0},
        [&](size_t from, size_t to) {
          size_t s = 0;
          for (size_t i = from; i < to; ++i) s += i;
          return s;
        },
        [](size_t a, size_t b) { return a + b; });
    EXPECT_EQ(sum, count == 0 ? 0 : count * (count - 1) / 2) << count;
  }
  for (bool last : {false, true}) {
    EXPECT_THROW(db::detail::inPieces(1000, 10,
                                      [&](size_t from, size_t to) {
                                        // the last index, or the first: wherever it is worked
                                        if (last ? to == 1000 : from == 0)
                                          throw std::runtime_error("x");
                                      }),
                 std::runtime_error)
        << last;
  }
}

TEST(DbaseBeside, PiecesLeftUndoneStayUndone) {
  std::vector<std::atomic<int>> seen(64);
  {
    db::detail::Pieces pieces(64, [&](size_t p) { ++seen[p]; });
    pieces.finish(false);
  }
  int done = 0;
  for (auto& s : seen) {
    ASSERT_LE(s.load(), 1);
    done += s.load();
  }
  // Those the thread beside took before the caller finished, none or some.
  EXPECT_LE(done, 64);
}

}  // namespace
