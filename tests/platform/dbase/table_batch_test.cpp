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

// A row the batch added changes in place, whether still gathered or already written in one of
// the batch's writes: another open sees the changed rows once the batch ends, and a kill before
// the end leaves the table as it was, the changes gone with the rows.
TEST(DbaseAppendBatch, ItsOwnRowsChangeWrittenOrGathered) {
  for (const bool exclusive : {true, false}) {
    SCOPED_TRACE(exclusive ? "exclusive" : "shared");
    fixtures::TempFolder folder;
    const std::string path = makePeople(folder, {{1, "A", {}}});
    const std::string before = readBytes(path);
    std::vector<Person> rows;
    for (int i = 0; i < 40000; ++i) rows.push_back({2 + i % 1000, "X", {}});
    const auto changeRows = [](db::Table& t) {
      for (const int recno : {2, 20000, 40001}) {
        t.setRecNo(recno);
        t.edit();
        t.fieldByName("NR").setAsInteger(7000 + recno % 1000);
        t.post();
      }
    };
    pid_t pid = spawn([&] {
      db::Table t;
      open(t, folder, exclusive);
      db::beginAppendBatch(t);
      appendPeople(t, rows);
      changeRows(t);
      kill(getpid(), SIGKILL);
    });
    EXPECT_EQ(exitCode(pid), -1);
    EXPECT_EQ(readBytes(path).substr(0, 8), before.substr(0, 8));
    {
      db::Table t;
      open(t, folder, exclusive);
      EXPECT_EQ(numbers(t), (std::vector<int>{1}));
      db::AppendBatch batch(t);
      appendPeople(t, rows);
      changeRows(t);
      batch.end();
    }
    db::Table again;
    open(again, folder);
    ASSERT_EQ(again.recordCount(), 40001);
    const std::vector<int> got = numbers(again);
    EXPECT_EQ(got[1], 7002);
    EXPECT_EQ(got[19999], 7000);
    EXPECT_EQ(got[40000], 7001);
    EXPECT_EQ(got[2], 3);
    EXPECT_EQ(got[39999], 2 + 39998 % 1000);
  }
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

// The tags file a batch's rows when they are read, not row by row: every read inside the batch
// (a walk, a step from the row just posted, a search, a bookmark, a delete, another tag, an
// edit) and after it sees every row, equal keys in record order.
TEST(DbaseAppendBatch, TagsShowTheBatchsRowsInsideAndAfterIt) {
  for (const bool exclusive : {true, false}) {
    SCOPED_TRACE(exclusive ? "exclusive" : "shared");
    fixtures::TempFolder folder;
    makePeople(folder, {{1, "B", ymd(2012, 1, 3)}, {2, "A", ymd(2012, 1, 1)}});
    db::Table t;
    t.setIndexDefs({{"INazw", "NAZWISKO"}, {"IData", "DATA"}});
    t.setIndexName("INazw");
    open(t, folder, exclusive);
    {
      db::AppendBatch batch(t);
      appendPeople(t, {{3, "B", ymd(2012, 1, 2)}, {4, "A", ymd(2012, 1, 3)}});
      // From the row just posted: A2 A4 | B1 B3.
      t.next();
      EXPECT_EQ(t.fieldByName("NR").asInteger(), 1);
      t.prior();
      EXPECT_EQ(t.fieldByName("NR").asInteger(), 4);
      appendPeople(t, {{5, "B", ymd(2012, 1, 1)}, {6, "C", {}}, {7, "B", ymd(2012, 1, 2)}});
      EXPECT_EQ(numbers(t), (std::vector<int>{2, 4, 1, 3, 5, 7, 6}));
      appendPeople(t, {{8, "C", ymd(2012, 1, 4)}, {9, "A", ymd(2012, 1, 2)}});
      EXPECT_TRUE(t.findKey(std::string("C")));
      EXPECT_EQ(t.fieldByName("NR").asInteger(), 6);
      EXPECT_TRUE(t.findKey(std::string("A")));
      EXPECT_EQ(t.fieldByName("NR").asInteger(), 2);
      appendPeople(t, {{10, "A", ymd(2012, 1, 1)}});
      const db::Bookmark b = t.bookmark();
      t.first();
      t.gotoBookmark(b);
      t.next();
      EXPECT_EQ(t.fieldByName("NR").asInteger(), 1);
      // Deleted just after its post: the cursor goes on to the next row by the tag.
      appendPeople(t, {{11, "A", ymd(2012, 1, 5)}});
      t.remove();
      EXPECT_EQ(t.fieldByName("NR").asInteger(), 1);
      appendPeople(t, {{12, "B", ymd(2012, 1, 3)}});
      // A tag not used before is built from the rows as they stand, then deferred as well.
      t.setIndexName("IData");
      EXPECT_EQ(numbers(t), (std::vector<int>{6, 2, 5, 10, 3, 7, 9, 1, 4, 12, 8}));
      appendPeople(t, {{13, "D", ymd(2012, 1, 1)}, {14, "D", ymd(2012, 1, 3)}});
      t.next();
      EXPECT_EQ(t.fieldByName("NR").asInteger(), 8);
      // A row of the batch given another key before the batch ends.
      t.setRecNo(13);
      t.edit();
      t.fieldByName("DATA").setAsDate(ymd(2012, 1, 4));
      t.post();
      appendPeople(t, {{15, "A", ymd(2012, 1, 4)}});
      batch.end();
    }
    const std::vector<int> byDate{6, 2, 5, 10, 3, 7, 9, 1, 4, 12, 14, 8, 13, 15};
    const std::vector<int> byName{2, 4, 9, 10, 15, 1, 3, 5, 7, 12, 6, 8, 13, 14};
    EXPECT_EQ(numbers(t), byDate);
    t.setIndexName("INazw");
    EXPECT_EQ(numbers(t), byName);
    EXPECT_TRUE(t.findKey(std::string("D")));
    EXPECT_EQ(t.fieldByName("NR").asInteger(), 13);
    t.close();
    // Read afresh from the file: the same orders.
    db::Table again;
    again.setIndexDefs({{"INazw", "NAZWISKO"}, {"IData", "DATA"}});
    again.setIndexName("IData");
    open(again, folder);
    EXPECT_EQ(numbers(again), byDate);
    again.setIndexName("INazw");
    EXPECT_EQ(numbers(again), byName);
  }
}
