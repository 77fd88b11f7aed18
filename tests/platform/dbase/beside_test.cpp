// Work split in halves, the second beside the calling thread: every index is worked once, and
// a failure of either half reaches the caller.
#include "platform/dbase/beside.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

namespace {

TEST(DbaseBeside, HalvesCoverEveryIndexOnceAndTheirFailuresReachTheCaller) {
  for (size_t count : {size_t{0}, size_t{1}, size_t{5}, size_t{100001}}) {
    std::vector<std::atomic<int>> seen(count);
    db::detail::inHalves(count, 10, [&](size_t from, size_t to) {
      for (size_t i = from; i < to; ++i) ++seen[i];
    });
    for (size_t i = 0; i < count; ++i) ASSERT_EQ(seen[i].load(), 1) << count << " " << i;
  }
  for (bool second : {false, true}) {
    EXPECT_THROW(db::detail::inHalves(1000, 10,
                                      [&](size_t from, size_t to) {
                                        // the last index, or the first: wherever it is worked
                                        if (second ? to == 1000 : from == 0)
                                          throw std::runtime_error("x");
                                      }),
                 std::runtime_error)
        << second;
  }
}

}  // namespace
