// A batch of flushes: every file is flushed, a flush that fails fails the batch naming its
// file, and no file's lock outlives the closing of its descriptor after a batch.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "fixtures/temp_folder.h"
#include "platform/dbase/error.h"
#include "platform/dbase/flush_batch.h"

namespace flush_batch_test {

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

bool lockWhole(int fd) {
  struct flock lock;
  std::memset(&lock, 0, sizeof lock);
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  return fcntl(fd, F_OFD_SETLK, &lock) == 0;
}

TEST(DbaseFlushBatch, FlushesEveryFile) {
  fixtures::TempFolder folder;
  Files files(folder, 40);
  db::FlushBatch batch;
  for (size_t i = 0; i < files.fds.size(); ++i)
    batch.add(files.fds[i], i % 2 == 0, files.paths[i], "Cannot flush table");
  batch.start();
  EXPECT_NO_THROW(batch.wait());
}

// A pipe cannot be flushed; a closed descriptor neither. Either fails the batch with the path
// of that file.
TEST(DbaseFlushBatch, AFailedFlushFailsTheBatchNamingItsFile) {
  for (bool closed : {false, true}) {
    SCOPED_TRACE(closed ? "closed descriptor" : "pipe");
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

// A table's locks are on its descriptor's open file: once the descriptor is closed after a
// batch, the file can be locked again at once (a flush handed to kernel workers kept the open
// file, and with it the lock, alive for a while after the close).
TEST(DbaseFlushBatch, NoLockOutlivesItsDescriptorAfterABatch) {
  fixtures::TempFolder folder;
  const std::string path = folder.file("ROZ2012.DBF");
  for (int round = 0; round < 200; ++round) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, "dane", 4), 4);
    ASSERT_TRUE(lockWhole(fd));
    const int other = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    {
      db::FlushBatch batch;
      batch.add(fd, true, path, "Cannot flush table");
      batch.add(other, true, path, "Cannot flush table");
      batch.wait();
    }
    ::close(other);
    ::close(fd);
    const int again = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    EXPECT_TRUE(lockWhole(again)) << "round " << round;
    ::close(again);
  }
}

}  // namespace flush_batch_test
