// Flushes made side by side (io_uring) and in turn (where the kernel has none): more files than
// the ring holds at once are all flushed, and a flush that fails fails the batch naming its
// file, whether the ring reports the failure itself or hands the flush back to be made in turn.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "fixtures/temp_folder.h"
#include "platform/dbase/error.h"
#include "platform/dbase/flush_batch.h"

namespace {

struct Files {
  std::vector<int> fds;
  std::vector<std::string> paths;
  Files(const fixtures::TempFolder& folder, int count) {
    for (int i = 0; i < count; ++i) {
      paths.push_back(folder.file("F" + std::to_string(i) + ".DBF"));
      const int fd = ::open(paths.back().c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
      EXPECT_GE(fd, 0);
      EXPECT_EQ(::write(fd, "dane", 4), 4);
      fds.push_back(fd);
    }
  }
  ~Files() {
    for (int fd : fds) ::close(fd);
  }
};

// Restores the ring for the tests after this one.
struct InTurn {
  explicit InTurn(bool inTurn) {
    if (inTurn) db::FlushBatch::allowOverlap(false);
  }
  ~InTurn() { db::FlushBatch::allowOverlap(true); }
};

}  // namespace

TEST(DbaseFlushBatch, FlushesEveryFileSideBySideAndInTurn) {
  for (bool inTurn : {false, true}) {
    SCOPED_TRACE(inTurn ? "in turn" : "side by side");
    InTurn mode(inTurn);
    fixtures::TempFolder folder;
    // More than the ring's sixteen places: the rest go in as the first are done.
    Files files(folder, 40);
    db::FlushBatch batch;
    for (size_t i = 0; i < files.fds.size(); ++i)
      batch.add(files.fds[i], i % 2 == 0, files.paths[i], "Cannot flush table");
    batch.start();
    EXPECT_NO_THROW(batch.wait());
  }
}

// A pipe cannot be flushed (the ring hands such a refusal back, and the plain call then
// fails); a closed descriptor fails in the ring itself. Either fails the batch with the path
// of that file, after the files before it, the other files' flushes being made too.
TEST(DbaseFlushBatch, AFailedFlushFailsTheBatchNamingItsFile) {
  for (bool inTurn : {false, true}) {
    for (bool closed : {false, true}) {
      SCOPED_TRACE(std::string(inTurn ? "in turn" : "side by side") +
                   (closed ? ", closed descriptor" : ", pipe"));
      InTurn mode(inTurn);
      fixtures::TempFolder folder;
      Files files(folder, 3);
      int ends[2];
      ASSERT_EQ(::pipe(ends), 0);
      int bad = ends[1];
      if (closed) {
        bad = ::dup(ends[1]);
        ::close(bad);
      }
      db::FlushBatch batch;
      batch.add(files.fds[0], true, files.paths[0], "Cannot flush table");
      batch.add(bad, true, "/firma/ZEPSUTA.DBF", "Cannot flush table");
      batch.add(files.fds[1], true, files.paths[1], "Cannot flush table");
      batch.add(files.fds[2], false, files.paths[2], "Cannot flush table");
      try {
        batch.wait();
        ADD_FAILURE() << "the failed flush went unreported";
      } catch (const db::Error& e) {
        EXPECT_EQ(e.file(), "/firma/ZEPSUTA.DBF");
        EXPECT_EQ(e.kind(), db::ErrorKind::Write);
        EXPECT_EQ(std::string(e.what()).rfind("Cannot flush table (", 0), 0u) << e.what();
      }
      ::close(ends[0]);
      ::close(ends[1]);
    }
  }
}

// A batch given up on (its caller failed before waiting) waits for its flushes when it goes,
// and the next batch of the thread has the ring to itself.
TEST(DbaseFlushBatch, ABatchLeftUnwaitedLeavesTheRingClean) {
  fixtures::TempFolder folder;
  Files files(folder, 6);
  {
    db::FlushBatch abandoned;
    for (int i = 0; i < 3; ++i) abandoned.add(files.fds[i], true, files.paths[i], "x");
    abandoned.start();
  }
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  db::FlushBatch next;
  for (int i = 3; i < 6; ++i) next.add(files.fds[i], true, files.paths[i], "x");
  EXPECT_NO_THROW(next.wait());
  db::FlushBatch failing;
  failing.add(ends[1], true, "/firma/RURA", "x");
  EXPECT_THROW(failing.wait(), db::Error);
  ::close(ends[0]);
  ::close(ends[1]);
}
