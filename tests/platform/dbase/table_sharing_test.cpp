// Several processes on one table: exclusive and shared opens, appends from two processes,
// seeing another process's rows, and a process killed while appending. Real processes
// (fork), synchronised through pipes.
#include <gtest/gtest.h>

#include <signal.h>
#include <set>

#include "platform/dbase/error.h"
#include "process_fixture.h"
#include "table_fixture.h"

using namespace dbtest;

namespace {

// Only configures the table and leaves it closed, so each test decides when the open, and the lock
// that comes with it, takes place; in the child processes that is after the fork.
void point(db::Table& t, const fixtures::TempFolder& folder, bool exclusive) {
  t.setFolder(folder.path());
  t.setTableName("OSOBY.DBF");
  t.setExclusive(exclusive);
}

}  // namespace

TEST(DbaseSharing, ExclusiveOpenKeepsOthersOut) {
  fixtures::TempFolder folder;
  makePeople(folder, {{1, "A", {}}});
  struct Case {
    bool childExclusive, parentExclusive, parentOpens;
  } cases[] = {
      {true, false, false}, {true, true, false}, {false, true, false}, {false, false, true}};
  // An exclusive open on either side must make the pair clash, and only shared with shared may
  // coexist. In {false, true, false} the child holds a shared open, so the parent's exclusive one
  // is refused.
  for (const Case& c : cases) {
    Pipe opened, done;
    pid_t pid = spawn([&] {
      db::Table t;
      point(t, folder, c.childExclusive);
      t.open();
      // Signalled only after the open, and followed by a wait, so the child's lock is held for the
      // whole of the parent's attempt.
      opened.signal();
      done.wait();
    });
    ASSERT_TRUE(opened.wait());
    db::Table t;
    point(t, folder, c.parentExclusive);
    if (c.parentOpens) {
      EXPECT_NO_THROW(t.open());
      // Closed here so that the open at the end of the loop is a fresh one in this case too.
      t.close();
    } else {
      EXPECT_THROW(t.open(), db::Error);
      EXPECT_FALSE(t.active());
    }
    done.signal();
    EXPECT_EQ(exitCode(pid), 0);
    EXPECT_NO_THROW(t.open());  // the lock ends with the other process's open
    t.close();
  }
}

// POSIX record locks belong to a process: they don't conflict inside it, and closing any
// descriptor of the file drops them. Such locks alone would give neither the refusals here nor the
// lock that outlives the close of a sibling.
TEST(DbaseSharing, TwoComponentsOfOneProcessExcludeEachOther) {
  fixtures::TempFolder folder;
  makePeople(folder, {{1, "A", {}}});
  db::Table a, b, c;
  point(a, folder, true);
  point(b, folder, false);
  point(c, folder, false);
  a.open();
  EXPECT_THROW(b.open(), db::Error);
  EXPECT_THROW(db::createTable(folder.file("OSOBY.DBF"), people()), db::Error);
  a.close();
  b.open();
  c.open();  // shared opens coexist
  EXPECT_THROW(b.emptyTable(), db::Error) << "emptied under another open";
  c.close();  // closing one keeps the other's lock
  EXPECT_THROW(a.open(), db::Error);
  b.close();
}

TEST(DbaseSharing, AppendsFromTwoProcessesAreAllKept) {
  fixtures::TempFolder folder;
  makePeople(folder, {});
  constexpr int kEach = 150;
  Pipe start;
  std::vector<pid_t> children;
  for (int who = 1; who <= 2; ++who) {
    // Each child opens its table before waiting, so both are ready to append when released and
    // their writes overlap; the parent signals once per child.
    children.push_back(spawn([&, who] {
      db::Table t;
      point(t, folder, false);
      t.open();
      start.wait();
      for (int i = 0; i < kEach; ++i)
        appendPeople(t, {{who * 1000 + i, "P" + std::to_string(who), {}}});
    }));
  }
  start.signal();
  start.signal();
  for (pid_t pid : children) EXPECT_EQ(exitCode(pid), 0);
  db::Table t;
  point(t, folder, false);
  t.open();
  EXPECT_EQ(t.recordCount(), 2 * kEach);
  std::set<int> seen;
  for (t.first(); !t.eof(); t.next()) {
    int nr = static_cast<int>(t.fieldByName("NR").asInteger());
    // Numbers run from 1000 to 1149 and from 2000 to 2149, so 1149 / 1000 = 1 demands the name P1.
    // A record mixing both writers' fields would fail here.
    EXPECT_EQ(t.fieldByName("NAZWISKO").asString(), "P" + std::to_string(nr / 1000));
    seen.insert(nr);
  }
  // With the record count also 300, 300 distinct numbers mean that no append overwrote or repeated
  // another.
  EXPECT_EQ(seen.size(), 2u * kEach);
}

// A table of a few rows, and one large enough to be mapped in huge pages, whose first rows the
// other process changes in place.
TEST(DbaseSharing, SharedOpenSeesAnotherProcesssRows) {
  for (const int rows : {2, 80000}) {
    SCOPED_TRACE(rows);
    fixtures::TempFolder folder;
    std::vector<Person> people;
    for (int r = 1; r <= rows; ++r) people.push_back({r, std::string(1, 'A' + r % 26), {}});
    makePeople(folder, people);
    db::Table t;
    point(t, folder, false);
    t.setIndexDefs({{"INr", "NR"}});
    t.open();
    t.last();
    db::Table byNumber;
    point(byNumber, folder, false);
    byNumber.setIndexDefs({{"INr", "NR"}});
    byNumber.setIndexName("INr");
    byNumber.open();
    byNumber.last();
    pid_t pid = spawn([&] {
      db::Table other;
      point(other, folder, false);
      other.open();
      // The two numbers fall at opposite ends of the index: rows + 1 follows the row both views
      // stand on, while 0, though appended last, sorts before every other row.
      appendPeople(other, {{rows + 1, "C", {}}, {0, "Zero", {}}});
      other.first();
      other.edit();
      other.fieldByName("NAZWISKO").setAsString("Zmieniony");
      other.post();
    });
    ASSERT_EQ(exitCode(pid), 0);
    t.next();  // moving past the end takes in the appended rows
    EXPECT_FALSE(t.eof());
    EXPECT_EQ(t.fieldByName("NR").asInteger(), rows + 1);
    EXPECT_EQ(t.recordCount(), rows + 2);
    t.refresh();
    t.first();
    EXPECT_EQ(t.fieldByName("NAZWISKO").asString(), "Zmieniony");
    byNumber.next();
    EXPECT_EQ(byNumber.fieldByName("NR").asInteger(), rows + 1);
    byNumber.refresh();
    // For rows = 2 the list is 0, 1, 2, 3: the old rows with one appended row on either side.
    std::vector<int> expected(static_cast<size_t>(rows) + 2);
    for (int r = 0; r <= rows + 1; ++r) expected[static_cast<size_t>(r)] = r;
    EXPECT_EQ(numbers(byNumber), expected);
  }
}

TEST(DbaseSharing, AProcessKilledWhileAppendingLosesNoPostedRow) {
  fixtures::TempFolder folder;
  makePeople(folder, {});
  Pipe posted;
  pid_t pid = spawn([&] {
    db::Table t;
    point(t, folder, false);
    t.open();
    for (int i = 1;; ++i) {
      // The row's content follows from its position, so the reader can recompute it: row 27 has 27
      // % 26 = 1 and holds twenty letters b.
      appendPeople(t, {{i % 100000, std::string(20, 'a' + i % 26), ymd(2012, 1, 1)}});
      posted.signal();
    }
  });
  int acknowledged = 0;
  while (acknowledged < 300 && posted.wait()) ++acknowledged;
  kill(pid, SIGKILL);
  exitCode(pid);
  db::Table t;
  point(t, folder, false);
  t.open();
  // The child signals after the append returns, so each signal counted stands for a posted row. It
  // may post more before the kill lands, hence at least and not exactly.
  EXPECT_GE(t.recordCount(), acknowledged);
  int n = 0;
  for (t.first(); !t.eof(); t.next()) {
    ++n;
    EXPECT_EQ(t.fieldByName("NR").asInteger(), n);
    EXPECT_EQ(t.fieldByName("NAZWISKO").asString(), std::string(20, 'a' + n % 26));
  }
  EXPECT_EQ(n, t.recordCount());
}

TEST(DbaseSharing, AnEmptySharedViewFillsWhenAnotherProcessAppends) {
  for (const char* tag : {"", "INr"}) {
    fixtures::TempFolder folder;
    makePeople(folder, {});
    db::Table t;
    point(t, folder, false);
    t.setIndexDefs({{"INr", "NR"}});
    t.setIndexName(tag);
    t.open();
    ASSERT_TRUE(t.isEmpty());
    pid_t pid = spawn([&] {
      db::Table other;
      point(other, folder, false);
      other.open();
      // Appended in descending order so that the two views must differ: 2, 1 in record order and
      // 1, 2 through the index.
      appendPeople(other, {{2, "B", {}}, {1, "A", {}}});
    });
    ASSERT_EQ(exitCode(pid), 0);
    // The view was opened with no rows to stand on, so this step has to look at the table again
    // instead of stopping at the end it already knew.
    t.next();
    EXPECT_FALSE(t.isEmpty()) << tag;
    EXPECT_EQ(t.recordCount(), 2) << tag;
    EXPECT_EQ(numbers(t), (*tag ? std::vector<int>{1, 2} : std::vector<int>{2, 1})) << tag;
  }
}
