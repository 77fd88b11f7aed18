// Batches of appends: the rows read back as posted (an edit of one in the middle of the batch
// included), the count on disk is written at the end, other opens take in every row, and a
// process killed mid-batch leaves the table as it was before it.
#include <gtest/gtest.h>

#include <signal.h>

#include "platform/dbase/append_batch.h"
#include "process_fixture.h"
#include "table_fixture.h"

using namespace dbtest;

namespace {

std::uint32_t storedCount(const std::string& path) {
  const std::string bytes = readBytes(path);
  return static_cast<unsigned char>(bytes[4]) | (static_cast<unsigned char>(bytes[5]) << 8) |
         (static_cast<unsigned char>(bytes[6]) << 16) |
         (static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[7])) << 24);
}

void open(db::Table& t, const fixtures::TempFolder& folder, bool exclusive = false) {
  t.setFolder(folder.path());
  t.setTableName("OSOBY.DBF");
  t.setExclusive(exclusive);
  t.open();
}

}  // namespace

TEST(DbaseAppendBatch, RowsReadBackAndTheCountIsWrittenAtTheEnd) {
  fixtures::TempFolder folder;
  const std::string path = makePeople(folder, {{1, "A", {}}, {2, "B", {}}});
  db::Table t, other;
  open(t, folder);
  other.setIndexDefs({{"INazw", "NAZWISKO"}});
  other.setIndexName("INazw");
  open(other, folder);
  EXPECT_EQ(column(other, "NAZWISKO"), (std::vector<std::string>{"A", "B"}));
  {
    db::AppendBatch batch(t);
    appendPeople(t, {{3, "E", {}}, {4, "C", {}}, {5, "D", {}}});
    // The middle row changed before the batch ends.
    t.setRecNo(4);
    t.edit();
    t.fieldByName("NR").setAsInteger(40);
    t.post();
    EXPECT_EQ(numbers(t), (std::vector<int>{1, 2, 3, 40, 5}));
    EXPECT_EQ(t.recordCount(), 5);
    EXPECT_EQ(storedCount(path), 2u) << "the count on disk waits for the end";
    batch.end();
  }
  EXPECT_EQ(storedCount(path), 5u);
  EXPECT_EQ(column(other, "NAZWISKO"), (std::vector<std::string>{"A", "B", "C", "D", "E"}));
  other.setIndexName("");
  EXPECT_EQ(numbers(other), (std::vector<int>{1, 2, 3, 40, 5}));
  // Appends after the batch go on from its last row.
  appendPeople(t, {{6, "F", {}}});
  t.close();
  db::Table again;
  open(again, folder);
  EXPECT_EQ(numbers(again), (std::vector<int>{1, 2, 3, 40, 5, 6}));
}

TEST(DbaseAppendBatch, AProcessKilledMidBatchLeavesTheTableAsBefore) {
  fixtures::TempFolder folder;
  const std::string path = makePeople(folder, {{1, "A", {}}, {2, "B", {}}});
  const std::string before = readBytes(path);
  pid_t pid = spawn([&] {
    db::Table t;
    open(t, folder, true);
    db::beginAppendBatch(t);
    // Enough rows for several of the batch's writes to reach the file.
    std::vector<Person> rows;
    for (int i = 0; i < 40000; ++i) rows.push_back({100 + i % 1000, "X", {}});
    appendPeople(t, rows);
    kill(getpid(), SIGKILL);
  });
  EXPECT_EQ(exitCode(pid), -1);
  const std::string after = readBytes(path);
  ASSERT_GT(after.size(), before.size()) << "rows of the batch reached the file";
  EXPECT_EQ(after.substr(0, 8), before.substr(0, 8)) << "the count and date as they were";
  db::Table t;
  open(t, folder);
  EXPECT_EQ(t.recordCount(), 2);
  EXPECT_EQ(numbers(t), (std::vector<int>{1, 2}));
  appendPeople(t, {{3, "C", {}}});
  t.close();
  open(t, folder);
  EXPECT_EQ(numbers(t), (std::vector<int>{1, 2, 3}));
}
