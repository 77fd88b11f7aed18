// Record locks, next numbers and bounded lock waits between real processes (fork), and the
// post that writes only the fields an edit changed.
#include <gtest/gtest.h>

#include <fcntl.h>

#include <chrono>
#include <fstream>
#include <set>
#include <thread>

#include "platform/dbase/error.h"
#include "platform/dbase/open_wait.h"
#include "platform/dbase/query.h"
#include "process_fixture.h"
#include "table_fixture.h"

namespace table_locks_test {

using namespace dbtest;

namespace {

// Leaves the table closed, so a test can still set what has to be set before open(), such as the
// exclusive mode.
void point(db::Table& t, const fixtures::TempFolder& folder) {
  t.setFolder(folder.path());
  t.setTableName("OSOBY.DBF");
}

// Other is also the result of an action that went through, so comparing with a specific kind
// proves that it threw as well. An exception that is not a db::Error passes on to the test.
db::ErrorKind kindOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const db::Error& e) {
    return e.kind();
  }
  return db::ErrorKind::Other;
}

// Offset of field NAZWISKO (after the mark and NR) in record `recno` of a people table.
std::int64_t nameOffset(const std::string& path, int recno) {
  std::string bytes = readBytes(path);
  // Bytes 8 and 9 hold the header's length, low byte first; the casts keep a byte of 0x80 or more
  // from turning negative.
  int headerLength =
      static_cast<unsigned char>(bytes[8]) | (static_cast<unsigned char>(bytes[9]) << 8);
  // A record is 35 bytes: mark 1, NR 6, NAZWISKO 20, DATA 8. For recno 2 the name starts at
  // headerLength + 35 + 7.
  return headerLength + static_cast<std::int64_t>(recno - 1) * 35 + 1 + 6;
}

// Writes bytes into the file as a program ignoring the engine's locks would.
void pokeFile(const std::string& path, std::int64_t offset, const std::string& bytes) {
  // Opening for both reading and writing keeps the file's content; for writing alone it would be
  // emptied.
  std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
  f.seekp(offset);
  f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::vector<long long> readNumbers(const std::string& path) {
  std::vector<long long> out;
  std::ifstream in(path);
  for (long long v; in >> v;) out.push_back(v);
  return out;
}

}  // namespace

TEST(DbaseLocks, SecondEditorOfARowIsRefusedAndNothingIsLost) {
  fixtures::TempFolder folder;
  makePeople(folder, {{1, "Pierwszy", {}}, {2, "Drugi", {}}});
  Pipe editing, release, posted;
  // The child keeps row 1 in edit until release, so the checks below run while another process
  // holds it.
  pid_t pid = spawn([&] {
    db::Table t;
    point(t, folder);
    t.open();
    t.edit();
    t.fieldByName("NAZWISKO").setAsString("Z innego stanowiska");
    editing.signal();
    release.wait();
    t.post();
    posted.signal();
  });
  ASSERT_TRUE(editing.wait());
  db::Table t;
  point(t, folder);
  t.open();
  EXPECT_EQ(kindOf([&] { t.edit(); }), db::ErrorKind::RecordInUse);
  EXPECT_EQ(t.state(), db::DataSetState::Browse);
  EXPECT_EQ(kindOf([&] { t.remove(); }), db::ErrorKind::RecordInUse);
  EXPECT_EQ(t.fieldByName("NAZWISKO").asString(), "Pierwszy") << "readers are not blocked";
  t.next();
  t.edit();  // another row of the table is free
  t.fieldByName("NAZWISKO").setAsString("Drugi zmieniony");
  t.post();
  // The child posts after this signal, so it must come before the wait for posted, or both
  // processes would wait for each other.
  release.signal();
  ASSERT_TRUE(posted.wait());
  EXPECT_EQ(exitCode(pid), 0);
  t.first();
  t.edit();  // free again after the other post
  t.fieldByName("DATA").setAsDate(ymd(2012, 5, 1));
  t.post();
  t.refresh();
  EXPECT_EQ(column(t, "NAZWISKO"),
            (std::vector<std::string>{"Z innego stanowiska", "Drugi zmieniony"}));
  t.first();
  EXPECT_EQ(t.fieldByName("DATA").asDate(), ymd(2012, 5, 1));
}

// A row another workstation holds for a moment, as a posting does, is waited for: the edit and
// the deletion go ahead once it is free, from what the other one wrote.
TEST(DbaseLocks, ARowHeldForAMomentIsWaitedFor) {
  fixtures::TempFolder folder;
  makePeople(folder, {{1, "Pierwszy", {}}, {2, "Drugi", {}}});
  // The first round edits row 1 and the second deletes it, so one table serves both and just row 2
  // is left at the end.
  for (bool usun : {false, true}) {
    Pipe holding;
    pid_t pid = spawn([&] {
      db::Table t;
      point(t, folder);
      t.open();
      t.edit();
      t.fieldByName("NAZWISKO").setAsString(usun ? "Do usunięcia" : "Z innego stanowiska");
      holding.signal();
      // The signal goes out before the pause, so the other side meets a held row, and 150 ms is
      // short enough for its bounded wait.
      std::this_thread::sleep_for(std::chrono::milliseconds(150));
      t.post();
    });
    ASSERT_TRUE(holding.wait());
    db::Table t;
    point(t, folder);
    t.open();
    if (usun) {
      t.remove();
    } else {
      t.edit();
      EXPECT_EQ(t.fieldByName("NAZWISKO").asString(), "Z innego stanowiska");
      t.post();
    }
    EXPECT_EQ(exitCode(pid), 0);
  }
  db::Table t;
  point(t, folder);
  t.open();
  EXPECT_EQ(column(t, "NAZWISKO"), (std::vector<std::string>{"Drugi"}));
}

// Both tables live in one process, so the record lock has to tell one open table from another, not
// just one process from another. Each b.edit() that goes through shows that a has let go, by
// cancel or by a close in the middle of an edit.
TEST(DbaseLocks, CancelAndCloseReleaseTheRecord) {
  fixtures::TempFolder folder;
  makePeople(folder, {{1, "A", {}}});
  db::Table a, b;
  point(a, folder);
  point(b, folder);
  a.open();
  b.open();
  a.edit();
  EXPECT_EQ(kindOf([&] { b.edit(); }), db::ErrorKind::RecordInUse);
  a.cancel();
  b.edit();
  b.cancel();
  a.edit();
  a.close();
  b.edit();
  b.cancel();
}

TEST(DbaseLocks, PostWritesOnlyChangedFieldsAndNeverRevivesADeletedRow) {
  fixtures::TempFolder folder;
  const std::string path = makePeople(folder, {{1, "Stary", {}}, {2, "Drugi", {}}});
  db::Table t;
  point(t, folder);
  t.open();
  t.edit();
  t.fieldByName("DATA").setAsDate(ymd(2012, 3, 4));
  // Meanwhile a program that ignores the locks changes the name of the row.
  pokeFile(path, nameOffset(path, 1), "Obcy" + std::string(16, ' '));
  // Writes DATA alone. Were the whole record written back, the old name read by edit() would cover
  // "Obcy".
  t.post();
  t.refresh();
  EXPECT_EQ(t.fieldByName("NAZWISKO").asString(), "Obcy");
  EXPECT_EQ(t.fieldByName("DATA").asDate(), ymd(2012, 3, 4));

  t.next();
  t.edit();
  t.fieldByName("NAZWISKO").setAsString("Edytowany");
  // Seven bytes before the name (NR's 6 and the mark itself) is the record's deletion mark, where
  // * means deleted.
  pokeFile(path, nameOffset(path, 2) - 7, "*");  // deleted meanwhile
  EXPECT_EQ(kindOf([&] { t.post(); }), db::ErrorKind::RecordInUse);
  t.cancel();
  t.refresh();
  EXPECT_EQ(column(t, "NAZWISKO"), (std::vector<std::string>{"Obcy"}));
}

TEST(DbaseLocks, TwoWorkstationsTakeNumbersWithoutDuplicatesOrGaps) {
  fixtures::TempFolder folder;
  makePeople(folder, {{0, "Licznik", {}}});
  constexpr int kEach = 1000;
  Pipe start;
  std::vector<pid_t> children;
  for (int who = 0; who < 2; ++who) {
    children.push_back(spawn([&, who] {
      db::Table t;
      point(t, folder);
      t.open();
      std::ofstream out(folder.file("numbers" + std::to_string(who)));
      start.wait();
      for (int i = 0; i < kEach; ++i) out << t.nextNumber("NR") << '\n';
    }));
  }
  // One signal for each child: both read the same pipe, and the start is held back until both are
  // forked.
  start.signal();
  start.signal();
  for (pid_t pid : children) EXPECT_EQ(exitCode(pid), 0);
  std::set<long long> all;
  for (int who = 0; who < 2; ++who)
    for (long long v : readNumbers(folder.file("numbers" + std::to_string(who))))
      EXPECT_TRUE(all.insert(v).second) << v;
  // 2000 distinct numbers from 1 to 2000 leave room for neither a duplicate nor a gap.
  ASSERT_EQ(all.size(), 2u * kEach);
  EXPECT_EQ(*all.begin(), 1);
  EXPECT_EQ(*all.rbegin(), 2 * kEach);
  db::Table t;
  point(t, folder);
  t.open();
  EXPECT_EQ(t.fieldByName("NR").asInteger(), 2 * kEach);
}

TEST(DbaseLocks, NextNumberDuringAnEditKeepsTheNumberAtPost) {
  fixtures::TempFolder folder;
  makePeople(folder, {{41, "Licznik", {}}});
  db::Table t;
  point(t, folder);
  t.open();
  t.edit();
  t.fieldByName("NAZWISKO").setAsString("Zmieniony");
  // 41 becomes 42 in the row being edited too; otherwise the later post could put back the 41 that
  // edit() read.
  EXPECT_EQ(t.nextNumber("NR"), 42);
  EXPECT_EQ(t.fieldByName("NR").asInteger(), 42);
  t.post();
  t.refresh();
  EXPECT_EQ(t.fieldByName("NR").asInteger(), 42);
  EXPECT_EQ(t.fieldByName("NAZWISKO").asString(), "Zmieniony");
  EXPECT_THROW(t.nextNumber("NAZWISKO"), db::Error);
}

TEST(DbaseLocks, TwoWorkstationsAppendNumberedByTheLargestKey) {
  fixtures::TempFolder folder;
  makePeople(folder, {{7, "Istniejacy", {}}});
  constexpr int kEach = 1000;
  Pipe start;
  std::vector<pid_t> children;
  for (int who = 0; who < 2; ++who) {
    children.push_back(spawn([&, who] {
      db::Table t;
      point(t, folder);
      t.open();
      start.wait();
      for (int i = 0; i < kEach; ++i) {
        t.append();
        t.fieldByName("NAZWISKO").setAsString("P" + std::to_string(who));
        // The number is taken at the post, not at append(), so rows the other process posted
        // meanwhile count towards the largest key.
        t.postWithNextNumber("NR");
      }
    }));
  }
  start.signal();
  start.signal();
  for (pid_t pid : children) EXPECT_EQ(exitCode(pid), 0);
  db::Table t;
  point(t, folder);
  t.open();
  std::vector<int> nr = numbers(t);
  ASSERT_EQ(nr.size(), 2u * kEach + 1);
  std::set<int> distinct(nr.begin(), nr.end());
  EXPECT_EQ(distinct.size(), nr.size());
  EXPECT_EQ(*distinct.begin(), 7);
  EXPECT_EQ(*distinct.rbegin(), 7 + 2 * kEach);
}

TEST(DbaseLocks, AForeignLockGivesUpAfterAboutFiveSeconds) {
  fixtures::TempFolder folder;
  const std::string path = makePeople(folder, {{1, "A", {}}});
  Pipe locked, done;
  pid_t pid = spawn([&] {
    // Another program holding the header lock and never letting go.
    int fd = ::open(path.c_str(), O_RDWR);
    // Zeroed because an open-file-description lock requires l_pid to be 0.
    struct flock fl = {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    // Bytes 0 to 31 are the fixed part of the header. F_OFD_SETLK does not wait, and the lock
    // lasts until the child's descriptor closes at its exit.
    fl.l_start = 0;
    fl.l_len = 32;
    if (fcntl(fd, F_OFD_SETLK, &fl) != 0) throw 1;
    locked.signal();
    done.wait();
  });
  ASSERT_TRUE(locked.wait());
  db::Table t;
  point(t, folder);
  t.open();
  auto started = std::chrono::steady_clock::now();
  try {
    appendPeople(t, {{2, "B", {}}});
    ADD_FAILURE() << "the append did not give up";
  } catch (const db::Error& e) {
    EXPECT_EQ(e.kind(), db::ErrorKind::Locked);
    EXPECT_NE(std::string(e.what()).find("header lock"), std::string::npos) << e.what();
    EXPECT_EQ(e.file(), path);
  }
  // The bound is a second under the nominal five, so small timing differences do not fail the
  // test, while a refusal without waiting does.
  EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::seconds(4));
  done.signal();
  EXPECT_EQ(exitCode(pid), 0);
  // Drops the row the failed append left pending; the count of 2 afterwards shows that the failed
  // try added nothing to the table.
  t.cancel();
  appendPeople(t, {{2, "B", {}}});
  EXPECT_EQ(t.recordCount(), 2);
}

TEST(DbaseLocks, ALiveQueryLocksTheRowItEditsAndPostsOnlyWhatChanged) {
  fixtures::TempFolder folder;
  const std::string path = makePeople(folder, {{1, "Jeden", {}}, {2, "Dwa", {}}});
  db::Query q;
  q.requestLive = true;
  q.addSql(db::selectAllFrom(path));
  q.open();
  db::Table t;
  point(t, folder);
  t.open();
  // Changed after the query took its rows: the query's post must not write it back.
  t.edit();
  t.fieldByName("NAZWISKO").setAsString("Nowszy");
  t.post();
  // The query stands on row 1, taken before the name changed. Its edit holds the same record lock
  // as a table's edit, and its post must write DATA alone.
  q.edit();
  EXPECT_EQ(kindOf([&] { t.edit(); }), db::ErrorKind::RecordInUse);
  q.fieldByName("DATA").setAsDate(ymd(2013, 1, 2));
  q.post();
  t.refresh();
  EXPECT_EQ(t.fieldByName("NAZWISKO").asString(), "Nowszy");
  EXPECT_EQ(t.fieldByName("DATA").asDate(), ymd(2013, 1, 2));
  t.next();
  t.edit();
  q.next();
  EXPECT_EQ(kindOf([&] { q.edit(); }), db::ErrorKind::RecordInUse);
  EXPECT_EQ(kindOf([&] { q.remove(); }), db::ErrorKind::RecordInUse);
  t.cancel();
  q.remove();
  t.refresh();
  EXPECT_EQ(t.recordCount(), 1);
}

namespace {

// Another program (a restore) renames a new table over the path of an open one: every later
// write of the open table is reported, and the new file is left as it was put there.
TEST(DbaseLocks, WriteIntoATableFileReplacedUnderItIsReported) {
  const std::vector<std::pair<const char*, std::function<void(db::Table&)>>> writes = {
      {"append",
       [](db::Table& t) {
         t.append();
         t.fieldByName("NR").setAsInteger(9);
         t.post();
       }},
      {"post of an edit",
       [](db::Table& t) {
         t.first();
         t.edit();
         t.fieldByName("NAZWISKO").setAsString("Zmieniony");
         t.post();
       }},
  };
  for (const auto& [what, write] : writes) {
    SCOPED_TRACE(what);
    // Two folders, so both tables can carry the same file name until one is renamed over the
    // other. The new table has a row 2, which is where an append going by the old count of 1 would
    // land.
    fixtures::TempFolder folder, restored;
    const std::string path = makePeople(folder, {{1, "Pierwszy", {}}});
    const std::string nowy = makePeople(restored, {{1, "Z archiwum", {}}, {2, "Drugi", {}}});
    db::Table t;
    point(t, folder);
    t.open();
    pid_t pid = spawn([&] {
      // A rename leaves open descriptors on the old file: without a check, the write would go
      // there without an error and be lost.
      if (std::rename(nowy.c_str(), path.c_str()) != 0) throw 1;
    });
    ASSERT_EQ(exitCode(pid), 0);
    const std::string after = readBytes(path);
    EXPECT_EQ(kindOf([&] { write(t); }), db::ErrorKind::Replaced);
    EXPECT_EQ(readBytes(path), after);
  }
}

}  // namespace

// An open that another program's exclusive hold refuses is tried again within the bounded
// wait: once the holder lets go a moment later, it succeeds; a missing file is refused at once.
TEST(DbaseLocks, OpenWaitsForAnotherProgramsExclusiveHold) {
  fixtures::TempFolder folder;
  makePeople(folder, {{1, "Pierwszy", {}}});
  Pipe holding, trying;
  pid_t pid = spawn([&] {
    db::Table t;
    point(t, folder);
    t.setExclusive(true);
    t.open();
    holding.signal();
    // Holds the file until the plain open below has been refused; the 300 ms after that give the
    // waiting open a held file to retry on.
    trying.wait();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    t.close();
  });
  ASSERT_TRUE(holding.wait());
  db::Table t;
  point(t, folder);
  t.setExclusive(true);
  EXPECT_EQ(kindOf([&] { t.open(); }), db::ErrorKind::Open) << "a plain open refuses at once";
  trying.signal();
  EXPECT_NO_THROW(db::openWaitingForLock(t));
  EXPECT_TRUE(t.active());
  t.close();
  EXPECT_EQ(exitCode(pid), 0);

  db::Table missing;
  missing.setFolder(folder.path());
  missing.setTableName("BRAK.DBF");
  EXPECT_EQ(kindOf([&] { db::openWaitingForLock(missing); }), db::ErrorKind::Missing);
}

}  // namespace table_locks_test
