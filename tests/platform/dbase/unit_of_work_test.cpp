// Units of work across tables: whole or absent after a failure and after a kill at each of
// their steps (real processes), a live writer's journal left alone, and two processes taking
// the same rows in opposite orders without waiting for each other for ever.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <tuple>

#include "fixtures/dziennik_reczny.h"
#include "platform/core/files.h"
#include "platform/dbase/error.h"
#include "platform/dbase/table_file.h"
#include "platform/dbase/unit_of_work.h"
#include "process_fixture.h"
#include "table_fixture.h"

using namespace dbtest;

namespace {

struct Tables {
  db::Table a, b;
  explicit Tables(const fixtures::TempFolder& folder) : Tables(folder.path(), folder.path()) {}
  Tables(const std::string& folderOfA, const std::string& folderOfB) {
    for (auto [t, folder, name] :
         {std::tuple{&a, folderOfA, "A.DBF"}, std::tuple{&b, folderOfB, "B.DBF"}}) {
      t->setFolder(folder);
      t->setTableName(name);
      t->open();
    }
  }
};

void makeTables(const fixtures::TempFolder& folder) {
  makePeople(folder, {{1, "Pierwszy", {}}, {2, "Drugi", {}}}, "A.DBF");
  makePeople(folder, {{10, "Licznik", {}}}, "B.DBF");
}

// The posting of the tests: a row of A changed, a row appended to B and then changed, and a
// counter of B raised: five writes, then the commit.
void posting(Tables& t, db::UnitOfWork& unit) {
  unit.lockRows({{&t.b, 1}, {&t.a, 1}});
  t.a.setRecNo(1);
  t.a.edit();
  t.a.fieldByName("NAZWISKO").setAsString("Zmieniony");
  t.a.post();
  t.b.append();
  t.b.fieldByName("NR").setAsInteger(20);
  t.b.fieldByName("NAZWISKO").setAsString("Dopisany");
  t.b.post();
  t.b.edit();
  t.b.fieldByName("NAZWISKO").setAsString("Dopisany2");
  t.b.post();
  t.b.setRecNo(1);
  t.b.nextNumber("NR");
  t.a.setRecNo(2);
  t.a.remove();
}

struct State {
  std::vector<std::string> a, b;
};

State stateOf(const fixtures::TempFolder& folder) {
  Tables t(folder);
  return {column(t.a, "NAZWISKO"), column(t.b, "NAZWISKO") /* hides deleted rows */};
}

const State kBefore{{"Pierwszy", "Drugi"}, {"Licznik"}};
const State kAfter{{"Zmieniony"}, {"Licznik", "Dopisany2"}};

// The names of the journals in `folder`.
std::vector<std::string> journalNames(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(folder))
    if (e.path().filename().string().rfind("unit-", 0) == 0)
      names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> journalNames(const fixtures::TempFolder& folder) {
  return journalNames(folder.path());
}

int journals(const fixtures::TempFolder& folder) {
  return static_cast<int>(journalNames(folder).size());
}

// A file system of 256 KiB mounted at `at` for the scope; `mounted` false where this process
// may not mount one (not root).
struct SmallDisk {
  std::string at;
  bool mounted;
  explicit SmallDisk(std::string folder)
      : at(std::move(folder)), mounted(mount("tmpfs", at.c_str(), "tmpfs", 0, "size=256k") == 0) {}
  ~SmallDisk() {
    if (mounted) umount2(at.c_str(), MNT_DETACH);
  }
};

// Fills the disk of `folder` to its last block.
void fillDisk(const std::string& folder) {
  std::ofstream filler(folder + "/zapas", std::ios::binary);
  const std::string block(4096, 'z');
  while (filler.write(block.data(), block.size()) && filler.flush()) {
  }
}

}  // namespace

TEST(DbaseUnitOfWork, CommittedWholeAndFailedUndoneInItsOwnProgram) {
  fixtures::TempFolder folder;
  makeTables(folder);
  {
    Tables t(folder);
    db::UnitOfWork unit(folder.path(), "próba");
    posting(t, unit);
    // A failure before the commit: the unit goes out of scope uncommitted.
  }
  EXPECT_EQ(stateOf(folder).a, kBefore.a);
  EXPECT_EQ(stateOf(folder).b, kBefore.b);
  EXPECT_EQ(journals(folder), 0);
  {
    Tables t(folder);
    db::UnitOfWork unit(folder.path(), "próba");
    posting(t, unit);
    unit.commit();
    t.b.setRecNo(1);
    EXPECT_EQ(t.b.fieldByName("NR").asInteger(), 11);
  }
  EXPECT_EQ(stateOf(folder).a, kAfter.a);
  EXPECT_EQ(stateOf(folder).b, kAfter.b);
  EXPECT_EQ(journals(folder), 0);
  EXPECT_TRUE(db::recoverUnits(folder.path()).empty());
}

// A kill at each step: before each of the five writes, at the commit, and none. A bulk unit
// flushes nothing, but what it wrote before the kill is the system's: it is undone as whole.
namespace {
void killAtEachStep(db::Durability durability) {
  for (long step = 1; step <= 7; ++step) {
    SCOPED_TRACE("step " + std::to_string(step));
    fixtures::TempFolder folder;
    makeTables(folder);
    pid_t child = spawn([&] {
      db::setKillStep(step);
      Tables t(folder);
      db::UnitOfWork unit(folder.path(), "zapis próbny nr 7", durability);
      posting(t, unit);
      unit.commit();
    });
    const int code = exitCode(child);
    const bool killed = step <= 6;
    EXPECT_EQ(code, killed ? 9 : 0);
    const std::vector<db::RecoveredUnit> found = db::recoverUnits(folder.path());
    if (killed) {
      ASSERT_EQ(found.size(), 1u);
      EXPECT_TRUE(found[0].undone) << found[0].problem;
      EXPECT_EQ(found[0].description, "zapis próbny nr 7");
    } else {
      EXPECT_TRUE(found.empty());
    }
    const State s = stateOf(folder);
    EXPECT_EQ(s.a, killed ? kBefore.a : kAfter.a);
    EXPECT_EQ(s.b, killed ? kBefore.b : kAfter.b);
    Tables t(folder);
    t.b.setRecNo(1);
    EXPECT_EQ(t.b.fieldByName("NR").asInteger(), killed ? 10 : 11);
    EXPECT_EQ(journals(folder), 0);
  }
}
}  // namespace

// Holds invariant 1, invariant 2 and invariant 6 of the unit of work.
TEST(DbaseUnitOfWork, KillAtEachStepLeavesAllOrNothingAfterRecovery) {
  killAtEachStep(db::Durability::Flushed);
}

// Holds invariant 1, invariant 2 and invariant 6 of the unit of work.
TEST(DbaseUnitOfWork, BulkUnitKilledAtEachStepIsUndoneWhole) {
  killAtEachStep(db::Durability::Bulk);
}

// Holds invariant 2 of the unit of work.
// A row another program appended after a unit died before its own append is not taken for
// the unit's.
TEST(DbaseUnitOfWork, RecoveryLeavesAnotherProgramsRowUnderTheSameNumber) {
  fixtures::TempFolder folder;
  makeTables(folder);
  // Step 2 is the append to B: the unit dies with the append journaled, not written.
  pid_t child = spawn([&] {
    db::setKillStep(2);
    Tables t(folder);
    db::UnitOfWork unit(folder.path(), "przerwany");
    posting(t, unit);
  });
  ASSERT_EQ(exitCode(child), 9);
  {
    Tables t(folder);
    appendPeople(t.b, {{30, "Obcy", {}}});
  }
  ASSERT_EQ(db::recoverUnits(folder.path()).size(), 1u);
  EXPECT_EQ(stateOf(folder).a, kBefore.a);
  EXPECT_EQ(stateOf(folder).b, (std::vector<std::string>{"Licznik", "Obcy"}));
}

// Holds invariant 6 of the unit of work.
TEST(DbaseUnitOfWork, LiveWritersJournalIsLeftAlone) {
  fixtures::TempFolder folder;
  makeTables(folder);
  Pipe started, release;
  pid_t child = spawn([&] {
    Tables t(folder);
    db::UnitOfWork unit(folder.path(), "w toku");
    posting(t, unit);
    started.signal();
    release.wait();
    unit.commit();
  });
  ASSERT_TRUE(started.wait());
  EXPECT_TRUE(db::recoverUnits(folder.path()).empty());
  EXPECT_EQ(journals(folder), 1);
  release.signal();
  EXPECT_EQ(exitCode(child), 0);
  EXPECT_EQ(stateOf(folder).a, kAfter.a);
  EXPECT_EQ(journals(folder), 0);
}

// Holds invariant 7 of the unit of work.
// A table lying in the company folder is journaled by its name, so that a workstation that
// reaches the folder by another path rolls it back; a table whose name there is a link to a
// file elsewhere, by the real path of that file.
TEST(DbaseUnitOfWork, JournalNamesTablesOfTheFolderByNameAndLinkedOnesByTheirRealPath) {
  fixtures::TempFolder folder;
  makeTables(folder);
  const std::string elsewhere = folder.subfolder("gdzie_indziej");
  std::filesystem::rename(folder.file("A.DBF"), elsewhere + "/A.DBF");
  std::filesystem::create_symlink(elsewhere + "/A.DBF", folder.file("A.DBF"));
  // Step 2 is the append to B: the unit dies after changing A's row through the link.
  pid_t child = spawn([&] {
    db::setKillStep(2);
    Tables t(folder);
    db::UnitOfWork unit(folder.path(), "przez dowiązanie");
    posting(t, unit);
  });
  ASSERT_EQ(exitCode(child), 9);
  std::string journal;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
    if (entry.path().filename().string().rfind("unit-", 0) == 0) {
      std::ifstream in(entry.path(), std::ios::binary);
      journal.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
  const std::string real = std::filesystem::canonical(elsewhere + "/A.DBF").string();
  EXPECT_NE(journal.find(real), std::string::npos);
  EXPECT_NE(journal.find("B.DBF"), std::string::npos);
  EXPECT_EQ(journal.find("/B.DBF"), std::string::npos);
  ASSERT_EQ(db::recoverUnits(folder.path()).size(), 1u);
  EXPECT_EQ(stateOf(folder).a, kBefore.a);
  EXPECT_EQ(stateOf(folder).b, kBefore.b);
}

// Holds invariant 1 and invariant 10 of the unit of work.
// A journal is named before its content is flushed (the two flushes run together, before any
// table is written), so a power failure may leave it named and empty or cut short within its
// first bytes: nothing was changed, so it is removed and nothing is reported as rolled back.
TEST(DbaseUnitOfWork, NamedJournalWhoseContentNeverReachedTheDiskIsRemovedUntold) {
  for (const char* content : {"", "TOLMAR unit jou"}) {
    fixtures::TempFolder folder;
    makeTables(folder);
    {
      std::ofstream out(folder.file("unit-1-2-3.journal"), std::ios::binary);
      out << content;
    }
    ASSERT_EQ(journals(folder), 1);
    EXPECT_TRUE(db::recoverUnits(folder.path()).empty());
    EXPECT_EQ(journals(folder), 0);
    EXPECT_EQ(stateOf(folder).a, kBefore.a);
    EXPECT_EQ(stateOf(folder).b, kBefore.b);
  }
}

// Holds invariant 3 of the unit of work.
// Two processes raise the same two counters, naming the rows in opposite orders: the fixed
// order of the locks lets every unit through, and the rows a unit holds are waited for.
TEST(DbaseUnitOfWork, OppositeOrdersNeitherDeadlockNorLoseAnUpdate) {
  fixtures::TempFolder folder;
  makeTables(folder);
  constexpr int kUnits = 50;
  std::vector<pid_t> children;
  for (int p = 0; p < 2; ++p) {
    children.push_back(spawn([&, p] {
      Tables t(folder);
      for (int i = 0; i < kUnits; ++i) {
        db::UnitOfWork unit(folder.path(), "licznik");
        if (p == 0)
          unit.lockRows({{&t.a, 1}, {&t.b, 1}});
        else
          unit.lockRows({{&t.b, 1}, {&t.a, 1}});
        t.a.setRecNo(1);
        t.a.nextNumber("NR");
        t.b.setRecNo(1);
        t.b.nextNumber("NR");
        unit.commit();
      }
    }));
  }
  for (pid_t c : children) EXPECT_EQ(exitCode(c), 0);
  Tables t(folder);
  t.a.setRecNo(1);
  t.b.setRecNo(1);
  EXPECT_EQ(t.a.fieldByName("NR").asInteger(), 1 + 2 * kUnits);
  EXPECT_EQ(t.b.fieldByName("NR").asInteger(), 10 + 2 * kUnits);
}

// Holds invariant 3 and invariant 6 of the unit of work.
// A unit killed after its writes leaves its rows unlocked while its journal still holds their
// images. A workstation that had the tables open before raises the very counter the dead unit
// raised, in its own unit, and commits; the next opening of the folder then finds nothing to
// undo over that change: the counter is its value before the dead unit plus the live one's
// raise, and the dead unit is undone whole (at each of its steps), with its description kept
// for the live workstation's user. The live unit takes the counter row through lockRows, or
// lazily through the next-number routine.
TEST(DbaseUnitOfWork, LiveUnitRollsBackADeadUnitBeforeWritingItsRow) {
  for (const bool lazily : {false, true}) {
    for (long step = 1; step <= 6; ++step) {
      SCOPED_TRACE(std::string(lazily ? "lazily" : "lockRows") + ", step " +
                   std::to_string(step));
      fixtures::TempFolder folder;
      makeTables(folder);
      Pipe opened, killed;
      pid_t live = spawn([&] {
        Tables t(folder);
        opened.signal();
        killed.wait();
        db::UnitOfWork unit(folder.path(), "licznik");
        if (!lazily) unit.lockRows({{&t.b, 1}});
        unit.enlist(t.b);
        t.b.setRecNo(1);
        t.b.nextNumber("NR");
        unit.commit();
        const std::vector<db::RecoveredUnit> told = db::takeUnitsRecoveredAtWork();
        if (told.size() != 1 || told[0].description != "zapis przerwany" ||
            !db::takeUnitsRecoveredAtWork().empty())
          _exit(3);
      });
      ASSERT_TRUE(opened.wait());
      pid_t dead = spawn([&] {
        db::setKillStep(step);
        Tables t(folder);
        db::UnitOfWork unit(folder.path(), "zapis przerwany");
        posting(t, unit);
        unit.commit();
      });
      EXPECT_EQ(exitCode(dead), 9);
      killed.signal();
      EXPECT_EQ(exitCode(live), 0);
      EXPECT_TRUE(db::recoverUnits(folder.path()).empty());
      const State s = stateOf(folder);
      EXPECT_EQ(s.a, kBefore.a);
      EXPECT_EQ(s.b, kBefore.b);
      Tables t(folder);
      t.b.setRecNo(1);
      EXPECT_EQ(t.b.fieldByName("NR").asInteger(), 11);
      EXPECT_EQ(journals(folder), 0);
    }
  }
}

// Holds invariant 6 of the unit of work.
// Two live units find the same dead journal at once, each having taken a row it covers: one
// rolls it back, the other lets its row go for that and waits, then finds it gone; it is
// rolled back once and both changes stay. Run several times for the orders the two can meet
// in.
TEST(DbaseUnitOfWork, TwoLiveUnitsRollBackTheSameDeadUnitOnce) {
  for (int round = 0; round < 4; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    fixtures::TempFolder folder;
    makeTables(folder);
    Pipe opened, start;
    std::vector<pid_t> live;
    for (int p = 0; p < 2; ++p) {
      live.push_back(spawn([&, p] {
        Tables t(folder);
        opened.signal();
        start.wait();
        db::UnitOfWork unit(folder.path(), "żywy");
        if (p == 0) {
          unit.lockRows({{&t.b, 1}});
          t.b.setRecNo(1);
          t.b.nextNumber("NR");
        } else {
          unit.lockRows({{&t.a, 1}});
          t.a.setRecNo(1);
          t.a.edit();
          t.a.fieldByName("NAZWISKO").setAsString("Żywy");
          t.a.post();
        }
        unit.commit();
        // The exit code tells how many dead units this process rolled back (past 10, so that
        // a failure, 1, is not taken for one).
        _exit(10 + static_cast<int>(db::takeUnitsRecoveredAtWork().size()));
      }));
    }
    ASSERT_TRUE(opened.wait());
    ASSERT_TRUE(opened.wait());
    pid_t dead = spawn([&] {
      db::setKillStep(6);  // the commit: every write done, the journal left
      Tables t(folder);
      db::UnitOfWork unit(folder.path(), "zapis przerwany");
      posting(t, unit);
      unit.commit();
    });
    ASSERT_EQ(exitCode(dead), 9);
    ASSERT_EQ(journals(folder), 1);
    start.signal();
    start.signal();
    int recovered = 0;
    for (pid_t c : live) {
      const int code = exitCode(c);
      EXPECT_TRUE(code == 10 || code == 11) << code;
      recovered += code - 10;
    }
    EXPECT_EQ(recovered, 1);
    EXPECT_TRUE(db::recoverUnits(folder.path()).empty());
    const State s = stateOf(folder);
    EXPECT_EQ(s.a, (std::vector<std::string>{"Żywy", "Drugi"}));
    EXPECT_EQ(s.b, kBefore.b);
    Tables t(folder);
    t.b.setRecNo(1);
    EXPECT_EQ(t.b.fieldByName("NR").asInteger(), 11);
    EXPECT_EQ(journals(folder), 0);
  }
}

// A journal kept between units.
namespace {

void renameRow(db::Table& table, std::uint32_t recno, const char* name) {
  table.setRecNo(recno);
  table.edit();
  table.fieldByName("NAZWISKO").setAsString(name);
  table.post();
}

}  // namespace

// Holds invariant 11 and invariant 12 of the unit of work.
// While the tables of its units stay open, the program keeps its journal between units: the
// next unit writes over it with no new file and no flush of the folder; nobody else takes it
// for a dead unit's; it goes with the last of those tables.
TEST(DbaseUnitOfWork, JournalKeptWhileTheTablesStayOpenAndRemovedWithThem) {
  fixtures::TempFolder folder;
  makeTables(folder);
  {
    Tables t(folder);
    std::uint64_t flushes[2];
    for (int i = 0; i < 2; ++i) {
      const std::uint64_t before = db::flushCount();
      db::UnitOfWork unit(folder.path(), "zmiana");
      unit.lockRows({{&t.a, 1}, {&t.b, 1}});
      renameRow(t.a, 1, i == 0 ? "Raz" : "Dwa");
      t.b.setRecNo(1);
      t.b.nextNumber("NR");
      unit.commit();
      flushes[i] = db::flushCount() - before;
      EXPECT_EQ(journals(folder), 1);
    }
    // The first: the journal, the folder, the two tables and the journal made void; the second
    // without the folder.
    EXPECT_EQ(flushes[0], 5u);
    EXPECT_EQ(flushes[1], 4u);
    pid_t other = spawn([&] {
      if (!db::recoverUnits(folder.path()).empty()) _exit(3);
      Tables mine(folder);
      db::UnitOfWork unit(folder.path(), "gdzie indziej");
      unit.lockRows({{&mine.a, 2}});
      renameRow(mine.a, 2, "Obok");
      unit.commit();
      if (!db::takeUnitsRecoveredAtWork().empty()) _exit(4);
    });
    EXPECT_EQ(exitCode(other), 0);
    t.a.close();
    EXPECT_EQ(journals(folder), 1);
  }
  EXPECT_EQ(journals(folder), 0);
  EXPECT_EQ(stateOf(folder).a, (std::vector<std::string>{"Dwa", "Obok"}));
  Tables t(folder);
  t.b.setRecNo(1);
  EXPECT_EQ(t.b.fieldByName("NR").asInteger(), 12);
}

// Holds invariant 11 and invariant 12 of the unit of work.
// The journal prepared at the company's opening is the one the first unit writes, with the
// flushes of a later unit (no folder flush); a child made by fork neither uses nor removes it,
// and another program takes it for a live writer's. It outlives the tables that close and goes
// when the company is let go.
TEST(DbaseUnitOfWork, JournalPreparedAtTheOpeningServesTheFirstUnitAndLivesWithTheCompany) {
  fixtures::TempFolder folder;
  makeTables(folder);
  ASSERT_TRUE(db::prepareJournal(folder.path()));
  ASSERT_TRUE(db::prepareJournal(folder.path()));  // once for the folder
  const std::vector<std::string> prepared = journalNames(folder);
  ASSERT_EQ(prepared.size(), 1u);
  pid_t child = spawn([&] {
    Tables t(folder);
    db::UnitOfWork unit(folder.path(), "w potomku");
    unit.lockRows({{&t.a, 2}});
    renameRow(t.a, 2, "Potomek");
    unit.commit();
    if (journalNames(folder).size() != 2) _exit(3);  // its own beside its parent's
  });
  EXPECT_EQ(exitCode(child), 0);
  EXPECT_EQ(journalNames(folder), prepared);
  {
    Tables t(folder);
    const std::uint64_t before = db::flushCount();
    db::UnitOfWork unit(folder.path(), "pierwszy zapis");
    unit.lockRows({{&t.a, 1}, {&t.b, 1}});
    renameRow(t.a, 1, "Raz");
    t.b.setRecNo(1);
    t.b.nextNumber("NR");
    unit.commit();
    // The journal, the two tables and the journal made void.
    EXPECT_EQ(db::flushCount() - before, 4u);
    EXPECT_EQ(journalNames(folder), prepared);
  }
  pid_t other = spawn([&] {
    if (!db::recoverUnits(folder.path()).empty()) _exit(3);
    Tables mine(folder);
    db::UnitOfWork unit(folder.path(), "gdzie indziej");
    unit.lockRows({{&mine.b, 1}});
    mine.b.setRecNo(1);
    mine.b.nextNumber("NR");
    unit.commit();
    if (!db::takeUnitsRecoveredAtWork().empty()) _exit(4);
  });
  EXPECT_EQ(exitCode(other), 0);
  EXPECT_EQ(journalNames(folder), prepared);  // the tables closed, the company still open
  db::releaseJournal(folder.path());
  EXPECT_EQ(journals(folder), 0);
  EXPECT_EQ(stateOf(folder).a, (std::vector<std::string>{"Raz", "Potomek"}));
  Tables t(folder);
  t.b.setRecNo(1);
  EXPECT_EQ(t.b.fieldByName("NR").asInteger(), 12);
}

// Holds invariant 12 of the unit of work.
// A folder that takes no new file (read-only, or its disk full) prepares no journal and
// leaves nothing behind; its tables open and read as before.
TEST(DbaseUnitOfWork, FolderTakingNoNewFilePreparesNoJournal) {
  for (const bool full : {false, true}) {
    SCOPED_TRACE(full ? "full disk" : "read-only");
    fixtures::TempFolder root;
    const std::string disk = root.subfolder("dysk");
    const SmallDisk small(disk);
    if (!small.mounted) GTEST_SKIP() << "a small file system cannot be mounted here (not root?)";
    makePeople(root, {{1, "Pierwszy", {}}}, "dysk/A.DBF");
    if (full)
      fillDisk(disk);
    else
      ASSERT_EQ(mount(nullptr, disk.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
    EXPECT_FALSE(db::prepareJournal(disk));
    EXPECT_TRUE(journalNames(disk).empty());
    db::Table a;
    a.setFolder(disk);
    a.setTableName("A.DBF");
    a.setReadOnly(!full);
    a.open();
    EXPECT_EQ(column(a, "NAZWISKO"), std::vector<std::string>{"Pierwszy"});
    a.close();
    db::releaseJournal(disk);
  }
}

// Holds invariant 10 of the unit of work.
// A unit killed after writing over a kept journal is rolled back alone: the entries of the
// earlier, committed unit left past its own (here exactly after them) are not taken for its.
TEST(DbaseUnitOfWork, KilledUnitInAKeptJournalUndoesNoneOfTheEarlierUnit) {
  fixtures::TempFolder folder;
  makeTables(folder);
  pid_t child = spawn([&] {
    Tables t(folder);
    {
      db::UnitOfWork unit(folder.path(), "zmiana");
      unit.lockRows({{&t.a, 1}, {&t.a, 2}});
      renameRow(t.a, 1, "Jeden");
      renameRow(t.a, 2, "Dwa");
      unit.commit();
    }
    db::setKillStep(1);  // the first write of the next unit, after its journal
    db::UnitOfWork unit(folder.path(), "zmiana");
    unit.lockRows({{&t.a, 1}});
    renameRow(t.a, 1, "Trzy");
  });
  ASSERT_EQ(exitCode(child), 9);
  ASSERT_EQ(journals(folder), 1);
  const std::vector<db::RecoveredUnit> found = db::recoverUnits(folder.path());
  ASSERT_EQ(found.size(), 1u);
  EXPECT_TRUE(found[0].undone) << found[0].problem;
  EXPECT_EQ(stateOf(folder).a, (std::vector<std::string>{"Jeden", "Dwa"}));
  EXPECT_EQ(journals(folder), 0);
}

// Holds invariant 6 and invariant 12 of the unit of work.
// A program that died between units left its kept journal void, and one that died before its
// first unit the journal it prepared: the opening of the folder, or a unit of another program
// on its way, removes it and tells of no rolled-back unit.
TEST(DbaseUnitOfWork, DeadProgramsKeptJournalIsRemovedUntold) {
  for (const bool prepared : {false, true})
    for (const bool atWork : {false, true}) {
      SCOPED_TRACE(atWork ? "by a unit at work" : "by the opening of the folder");
      SCOPED_TRACE(prepared ? "prepared at the opening, no unit" : "kept after a unit");
      fixtures::TempFolder folder;
      makeTables(folder);
      pid_t child = spawn([&] {
        if (prepared) {
          if (!db::prepareJournal(folder.path())) _exit(3);
          _exit(0);
        }
        Tables t(folder);
        db::UnitOfWork unit(folder.path(), "zmiana");
        posting(t, unit);
        unit.commit();
        _exit(0);  // the tables still open
      });
      ASSERT_EQ(exitCode(child), 0);
      ASSERT_EQ(journals(folder), 1);
      const State expected = prepared ? kBefore : kAfter;
      if (atWork) {
        Tables t(folder);
        db::UnitOfWork unit(folder.path(), "następna");
        unit.lockRows({{&t.b, 1}});
        t.b.setRecNo(1);
        t.b.nextNumber("NR");
        unit.commit();
        EXPECT_TRUE(db::takeUnitsRecoveredAtWork().empty());
      } else {
        EXPECT_TRUE(db::recoverUnits(folder.path()).empty());
      }
      EXPECT_EQ(journals(folder), 0);
      EXPECT_EQ(stateOf(folder).a, expected.a);
      EXPECT_EQ(stateOf(folder).b, expected.b);
    }
}

// Holds invariant 11 of the unit of work.
// A kept journal that another program removed is not written again: nobody would find it.
// The next unit makes a new one, and its kill is rolled back.
TEST(DbaseUnitOfWork, KeptJournalRemovedMeanwhileIsNotUsed) {
  fixtures::TempFolder folder;
  makeTables(folder);
  pid_t child = spawn([&] {
    Tables t(folder);
    {
      db::UnitOfWork unit(folder.path(), "zmiana");
      unit.lockRows({{&t.a, 1}});
      renameRow(t.a, 1, "Jeden");
      unit.commit();
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
      if (entry.path().filename().string().rfind("unit-", 0) == 0)
        std::filesystem::remove(entry.path());
    db::setKillStep(2);  // after the first write of the next unit
    db::UnitOfWork unit(folder.path(), "zmiana");
    unit.lockRows({{&t.a, 1}, {&t.a, 2}});
    renameRow(t.a, 1, "Dwa");
    renameRow(t.a, 2, "Trzy");
  });
  ASSERT_EQ(exitCode(child), 9);
  ASSERT_EQ(db::recoverUnits(folder.path()).size(), 1u);
  EXPECT_EQ(stateOf(folder).a, (std::vector<std::string>{"Jeden", "Drugi"}));
}

// A model of the disk after a power failure: of each file of the watched folder it holds what
// the file held at its last flush, and of the folder the names it held at its last flush;
// nothing written after. Every flush of this program and its children passes through here.
namespace {

std::string flushedFolder;  // the folder watched (its real path), empty when none
std::string flushedCopy;    // where its flushed state is kept

void keepFlushed(int fd) {
  if (flushedFolder.empty()) return;
  namespace fs = std::filesystem;
  char link[4096];
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  const ssize_t n = readlink(self.c_str(), link, sizeof link);
  if (n <= 0) return;
  const std::string path(link, static_cast<size_t>(n));
  std::error_code ec;
  if (path == flushedFolder) {
    // The names: a new one comes empty (its content is flushed on its own), a removed one goes.
    for (const auto& e : fs::directory_iterator(flushedFolder, ec))
      if (e.is_regular_file() && !fs::exists(flushedCopy + "/" + e.path().filename().string()))
        std::ofstream(flushedCopy + "/" + e.path().filename().string());
    for (const auto& e : fs::directory_iterator(flushedCopy, ec))
      if (!fs::exists(flushedFolder + "/" + e.path().filename().string())) fs::remove(e.path(), ec);
    return;
  }
  if (fs::path(path).parent_path() != fs::path(flushedFolder)) return;
  struct stat st;
  if (fstat(fd, &st) != 0) return;
  std::string bytes(static_cast<size_t>(st.st_size), '\0');
  if (pread(fd, bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size())) return;
  const std::string temp = flushedCopy + "/.kopia-" + std::to_string(getpid());
  std::ofstream(temp, std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  fs::rename(temp, flushedCopy + "/" + fs::path(path).filename().string(), ec);
}

}  // namespace

extern "C" int fdatasync(int fd) {
  keepFlushed(fd);
  return static_cast<int>(syscall(SYS_fdatasync, fd));
}

extern "C" int fsync(int fd) {
  keepFlushed(fd);
  return static_cast<int>(syscall(SYS_fsync, fd));
}

// Holds invariant 4 and invariant 5 of the unit of work.
// Workstation A commits a unit raising the counter and changing a row, and keeps its tables
// open; B then raises the counter in five units; the power fails. A's commit point reached the
// disk before its rows were let go: the next opening rolls nothing back, the counter holds all
// six raises, A's row stays.
TEST(DbaseUnitOfWork, PowerFailureAfterACommitUndoesNoneOfItOverAnotherProgramsSaves) {
  namespace fs = std::filesystem;
  fixtures::TempFolder folder, disk;
  makeTables(folder);
  for (const auto& e : fs::directory_iterator(folder.path()))
    fs::copy_file(e.path(), disk.file(e.path().filename().string()));
  flushedFolder = fs::canonical(folder.path()).string();
  flushedCopy = disk.path();
  Pipe committed, never;
  pid_t a = spawn([&] {
    Tables t(folder);
    db::UnitOfWork unit(folder.path(), "zapis A");
    unit.lockRows({{&t.a, 1}, {&t.b, 1}});
    renameRow(t.a, 1, "Zapis A");
    t.b.setRecNo(1);
    t.b.nextNumber("NR");
    unit.commit();
    committed.signal();
    never.wait();
  });
  ASSERT_TRUE(committed.wait());
  pid_t b = spawn([&] {
    Tables t(folder);
    for (int i = 0; i < 5; ++i) {
      db::UnitOfWork unit(folder.path(), "zapis B");
      unit.lockRows({{&t.b, 1}});
      t.b.setRecNo(1);
      t.b.nextNumber("NR");
      unit.commit();
    }
    _exit(0);  // the power fails with the tables open
  });
  EXPECT_EQ(exitCode(b), 0);
  kill(a, SIGKILL);
  exitCode(a);
  flushedFolder.clear();
  const std::vector<db::RecoveredUnit> found = db::recoverUnits(disk.path());
  EXPECT_TRUE(found.empty()) << found.size() << " rolled back, the first: "
                             << (found.empty() ? "" : found[0].description);
  EXPECT_EQ(stateOf(disk).a, (std::vector<std::string>{"Zapis A", "Drugi"}));
  Tables t(disk);
  t.b.setRecNo(1);
  EXPECT_EQ(t.b.fieldByName("NR").asInteger(), 16);
}

// Holds invariant 9 of the unit of work.
// A journal's name that leads to no regular file (a link to a device that never ends) is
// passed over; a journal longer than any unit writes (a sparse file of 8 GB) is refused and
// named. Both go quickly, by the opening of the folder and by a unit at work, and change
// nothing: the tables stay, the name stays.
TEST(DbaseUnitOfWork, EndlessOrHugeJournalIsPassedOverOrRefusedQuickly) {
  for (const bool device : {true, false}) {
    SCOPED_TRACE(device ? "a link to /dev/zero" : "a sparse file of 8 GB");
    fixtures::TempFolder folder;
    makeTables(folder);
    const std::string name = "unit-obcy-1-2-3.journal";
    const std::string path = folder.file(name);
    if (device) {
      ASSERT_EQ(symlink("/dev/zero", path.c_str()), 0);
    } else {
      const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_EXCL, 0666);
      ASSERT_GE(fd, 0);
      const std::string head = std::string("TOLMAR unit journal 2\n") + "12345678";
      ASSERT_EQ(write(fd, head.data(), head.size()), static_cast<ssize_t>(head.size()));
      ASSERT_EQ(ftruncate(fd, off_t(8) << 30), 0);
      close(fd);
    }
    // Under an alarm: reading such a journal whole takes minutes and all the memory there is.
    pid_t child = spawn([&] {
      alarm(10);
      const std::vector<db::RecoveredUnit> found = db::recoverUnits(folder.path());
      if (device && !found.empty()) _exit(3);
      if (!device && (found.size() != 1 || found[0].undone ||
                      found[0].refusal != db::Refusal::TooLong || found[0].journal != name))
        _exit(4);
      Tables t(folder);
      db::UnitOfWork unit(folder.path(), "licznik");
      unit.lockRows({{&t.b, 1}});
      t.b.setRecNo(1);
      t.b.nextNumber("NR");
      unit.commit();
    });
    EXPECT_EQ(exitCode(child), 0);
    struct stat st;
    EXPECT_EQ(lstat(path.c_str(), &st), 0);
    EXPECT_EQ(stateOf(folder).a, kBefore.a);
    Tables t(folder);
    t.b.setRecNo(1);
    EXPECT_EQ(t.b.fieldByName("NR").asInteger(), 11);
  }
}

namespace {

using fixtures::handJournal;

std::string bytesOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The image of record `recno` of the table at `path`.
std::string recordOf(const std::string& path, std::uint32_t recno) {
  const std::string bytes = bytesOf(path);
  const auto u16 = [&](size_t at) {
    return static_cast<size_t>(static_cast<unsigned char>(bytes[at])) |
           static_cast<size_t>(static_cast<unsigned char>(bytes[at + 1])) << 8;
  };
  const size_t header = u16(8), length = u16(10);
  return bytes.substr(header + (recno - 1) * length, length);
}

// The same, its last byte made 'X'.
std::string changedRecord(const std::string& path, std::uint32_t recno) {
  std::string image = recordOf(path, recno);
  image.back() = 'X';
  return image;
}

void writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace

// Holds invariant 7 of the unit of work.
// A company folder brought from elsewhere may hold a journal naming any table of the machine.
// A rollback writes only into tables inside the company folder: a journal naming another table
// (by its absolute path, through "..", through a linked folder, by a second link of the file,
// in the program folder though the company folder lies inside it) is refused whole and named,
// and nothing of it is written, neither there nor into the folder's own table it names too.
TEST(DbaseUnitOfWork, JournalNamingATableOutsideTheFolderIsRefusedWhole) {
  enum How { Absolute, Up, LinkedFolder, SecondLink, ProgramFolder };
  for (const How how : {Absolute, Up, LinkedFolder, SecondLink, ProgramFolder}) {
    SCOPED_TRACE("case " + std::to_string(how));
    fixtures::TempFolder root;
    const std::string company = root.subfolder("firma");
    makePeople(root, {{1, "Pierwszy", {}}, {2, "Drugi", {}}}, "firma/A.DBF");
    const std::string other = makePeople(root, {{7, "Cudzy", {}}}, "KONFIG.DBF");
    const std::string real = std::filesystem::canonical(other).string();
    std::string name;
    switch (how) {
      case Absolute:
      case ProgramFolder:
        name = real;
        break;
      case Up:
        name = "../KONFIG.DBF";
        break;
      case LinkedFolder:
        std::filesystem::create_directory_symlink(root.path(), company + "/dane");
        name = "dane/KONFIG.DBF";
        break;
      case SecondLink:
        std::filesystem::create_hard_link(other, company + "/K2.DBF");
        name = "K2.DBF";
        break;
    }
    const std::string own = company + "/A.DBF";
    const std::string ownImage = changedRecord(own, 1), otherImage = changedRecord(other, 1);
    const std::string ownBefore = bytesOf(own), otherBefore = bytesOf(other);
    const std::string journal = "unit-obcy-1-2-3.journal";
    writeFile(company + "/" + journal, handJournal({{'D', "obcy zapis", 0, {}},
                                                    {'R', "A.DBF", 1, ownImage},
                                                    {'R', name, 1, otherImage}}));
    if (how == ProgramFolder) db::setProgramFolder(root.path());
    const std::vector<db::RecoveredUnit> found = db::recoverUnits(company);
    if (how == ProgramFolder) db::setProgramFolder(core::executableFolder());
    ASSERT_EQ(found.size(), 1u);
    EXPECT_FALSE(found[0].undone);
    EXPECT_EQ(found[0].refusal, db::Refusal::OutsideFolder);
    EXPECT_EQ(found[0].journal, journal);
    EXPECT_NE(found[0].problem.find(journal), std::string::npos) << found[0].problem;
    EXPECT_EQ(bytesOf(other), otherBefore);
    EXPECT_EQ(bytesOf(own), ownBefore);
    EXPECT_TRUE(std::filesystem::exists(company + "/" + journal));
  }
}

// Holds invariant 6 and invariant 10 of the unit of work.
// An earlier release lists "unit-….journal" and "unit-….journal.tmp" and removes, unread, a
// journal whose first line it does not know: a journal is named apart from those, so that such
// a release on another workstation never sees it. Journals under those names, of either
// version, are still rolled back.
TEST(DbaseUnitOfWork, JournalNamedApartFromAnEarlierReleasesWhoseJournalsStillRollBack) {
  fixtures::TempFolder folder;
  makeTables(folder);
  pid_t child = spawn([&] {
    db::setKillStep(2);  // the append to B: A's row changed
    Tables t(folder);
    db::UnitOfWork unit(folder.path(), "przerwany");
    posting(t, unit);
  });
  ASSERT_EQ(exitCode(child), 9);
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
    if (entry.path().filename().string().rfind("unit-", 0) == 0)
      names.push_back(entry.path().filename().string());
  ASSERT_EQ(names.size(), 1u);
  const auto endsWith = [](const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
  };
  EXPECT_FALSE(endsWith(names[0], ".journal") || endsWith(names[0], ".journal.tmp")) << names[0];
  // The same journal (version 2) under an earlier name, and one of version 1 beside it that
  // changed A's second row.
  std::filesystem::rename(folder.file(names[0]), folder.file("unit-stary-1-2-3.journal"));
  const std::string second = recordOf(folder.file("A.DBF"), 2);
  writeFile(folder.file("unit-stary-4-5-6.journal"),
            handJournal({{'D', "pierwsze wydanie", 0, {}}, {'R', "A.DBF", 2, second}}));
  writeFile(folder.file("A.DBF"), [&] {
    std::string a = bytesOf(folder.file("A.DBF"));
    const std::string changed = changedRecord(folder.file("A.DBF"), 2);
    a.replace(a.find(second), second.size(), changed);
    return a;
  }());
  const std::vector<db::RecoveredUnit> found = db::recoverUnits(folder.path());
  ASSERT_EQ(found.size(), 2u);
  for (const db::RecoveredUnit& u : found) EXPECT_TRUE(u.undone) << u.problem;
  EXPECT_EQ(stateOf(folder).a, kBefore.a);
  EXPECT_EQ(stateOf(folder).b, kBefore.b);
  EXPECT_EQ(recordOf(folder.file("A.DBF"), 2), second);
  EXPECT_EQ(journals(folder), 0);
}

// Holds invariant 12 of the unit of work.
// A full disk (a small file system of its own, when one can be mounted): a unit whose table
// cannot grow fails, with the disk named full and its folder; the journal the program keeps
// stays, so the next unit, which needs no new room, saves.
TEST(DbaseUnitOfWork, FullDiskIsNamedAndKeepsTheJournal) {
  fixtures::TempFolder root;
  const std::string disk = root.subfolder("dysk");
  const SmallDisk small(disk);
  if (!small.mounted) GTEST_SKIP() << "a small file system cannot be mounted here (not root?)";
  makePeople(root, {{1, "Pierwszy", {}}, {2, "Drugi", {}}}, "dysk/A.DBF");
  makePeople(root, {{10, "Licznik", {}}}, "dysk/B.DBF");
  const auto journalsThere = [&] { return journalNames(disk).size(); };
  db::Table a, b;
  for (auto [t, name] : {std::pair{&a, "A.DBF"}, std::pair{&b, "B.DBF"}}) {
    t->setFolder(disk);
    t->setTableName(name);
    t->open();
  }
  const auto save = [&](const char* name, int appended) {
    db::UnitOfWork unit(disk, "zapis");
    unit.lockRows({{&a, 1}, {&b, 1}});
    if (appended > 0) unit.reserveAppends(a, appended);
    renameRow(a, 1, name);
    b.setRecNo(1);
    b.nextNumber("NR");
    unit.commit();
  };
  save("Raz", 0);
  ASSERT_EQ(journalsThere(), 1u);
  fillDisk(disk);
  try {
    save("Zbyt wiele", 400);
    ADD_FAILURE() << "the table grew on a full disk";
  } catch (const db::Error& e) {
    EXPECT_EQ(e.kind(), db::ErrorKind::DiskFull) << e.what();
  }
  // The window that failed to save closes its tables and opens them again for the next one.
  a.close();
  b.close();
  EXPECT_EQ(journalsThere(), 1u);
  a.open();
  b.open();
  save("Dwa", 0);
  EXPECT_EQ(column(a, "NAZWISKO"), (std::vector<std::string>{"Dwa", "Drugi"}));
  b.setRecNo(1);
  EXPECT_EQ(b.fieldByName("NR").asInteger(), 12);
  a.close();
  b.close();
  EXPECT_EQ(journalsThere(), 1u);
  // A journal that cannot be made names the disk full too (a child keeps none of its own).
  pid_t child = spawn([&] {
    a.open();
    try {
      db::UnitOfWork unit(disk, "zapis");
      unit.lockRows({{&a, 2}});
      renameRow(a, 2, "Trzy");
      unit.commit();
    } catch (const db::Error& e) {
      _exit(e.kind() == db::ErrorKind::DiskFull ? 5 : 6);
    }
  });
  EXPECT_EQ(exitCode(child), 5);
}

// Holds invariant 7 of the unit of work.
// The office layout: client firms in folders of their own beside the program folder, whose
// shared tables (the operators with their passwords and rights among them) are no client's. A
// journal in a client's folder naming a table of the program folder, by its absolute path or
// through "..", is refused whole and named when the client is opened; nothing of it is written
// anywhere. Where the program folder is the company folder (a single company) its tables are
// the company's, and a journal of them rolls back.
TEST(DbaseUnitOfWork, ClientFoldersJournalNeverWritesTheProgramFoldersTables) {
  fixtures::TempFolder root;
  const std::string program = root.subfolder("program");
  root.subfolder("Klienci Biura");
  const std::string client = root.subfolder("Klienci Biura/F1");
  makePeople(root, {{1, "haslo", {}}}, "program/hasla.dbf");
  makePeople(root, {{16, "Administrator", {}}}, "program/operator.dbf");
  makePeople(root, {{1, "Pierwszy", {}}}, "Klienci Biura/F1/A.DBF");
  db::setProgramFolder(program + "/");
  struct Case {
    std::string company, name;
    bool refused;
  };
  const Case cases[] = {
      {client, program + "/hasla.dbf", true},
      {client, "../../program/operator.dbf", true},
      {program, "hasla.dbf", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.company + " naming " + c.name);
    const std::string shared = program + "/" + std::filesystem::path(c.name).filename().string();
    const std::string own = client + "/A.DBF";
    const std::string sharedBefore = bytesOf(shared), ownBefore = bytesOf(own);
    const std::string sharedImage = changedRecord(shared, 1);
    const std::string journal = "unit-obcy-1-2-3.journal2";
    std::vector<fixtures::HandEntry> entries{{'D', "obcy zapis", 0, {}}};
    if (c.refused) entries.push_back({'R', "A.DBF", 1, changedRecord(own, 1)});
    entries.push_back({'R', c.name, 1, sharedImage});
    writeFile(c.company + "/" + journal, handJournal(entries));
    const std::vector<db::RecoveredUnit> found = db::recoverUnits(c.company);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(bytesOf(own), ownBefore);
    if (!c.refused) {
      EXPECT_TRUE(found[0].undone) << found[0].problem;
      EXPECT_EQ(recordOf(shared, 1), sharedImage);
      continue;
    }
    EXPECT_FALSE(found[0].undone);
    EXPECT_EQ(found[0].refusal, db::Refusal::OutsideFolder);
    EXPECT_EQ(found[0].journal, journal);
    EXPECT_EQ(bytesOf(shared), sharedBefore);
    EXPECT_TRUE(std::filesystem::exists(c.company + "/" + journal));
    std::filesystem::remove(c.company + "/" + journal);
  }
  db::setProgramFolder(core::executableFolder());
}

// Holds invariant 8 of the unit of work.
// A journal's name that is a second link of another company's dead journal: rolling it back
// would write the other company's images into this company's tables of the same names and
// void the shared file, so that the other's interrupted save were never undone. Such a
// journal, under a journal's name or a temporary one, is refused and named by the opening of
// either folder, passed over by a unit at work, and never written, voided or removed; once
// its second name is gone, its own company rolls it back.
TEST(DbaseUnitOfWork, JournalWithASecondLinkIsRefusedAndNeverWritten) {
  for (const char* suffix : {".journal2", ".journal2.tmp"}) {
    SCOPED_TRACE(suffix);
    fixtures::TempFolder victim, hostile;
    makeTables(victim);
    makeTables(hostile);
    pid_t child = spawn([&] {
      db::setKillStep(2);  // the append to B: A's row changed
      Tables t(victim);
      db::UnitOfWork unit(victim.path(), "przerwany");
      posting(t, unit);
    });
    ASSERT_EQ(exitCode(child), 9);
    const std::vector<std::string> names = journalNames(victim);
    ASSERT_EQ(names.size(), 1u);
    const std::string journal = victim.file(names[0]);
    const std::string linkName = std::string("unit-obcy-1-2-3") + suffix;
    ASSERT_EQ(link(journal.c_str(), hostile.file(linkName).c_str()), 0);
    const std::string bytes = bytesOf(journal);
    const std::string victimA = bytesOf(victim.file("A.DBF"));
    const std::string victimB = bytesOf(victim.file("B.DBF"));

    std::vector<db::RecoveredUnit> found = db::recoverUnits(hostile.path());
    ASSERT_EQ(found.size(), 1u);
    EXPECT_FALSE(found[0].undone);
    EXPECT_EQ(found[0].refusal, db::Refusal::Linked);
    EXPECT_EQ(found[0].journal, linkName);
    {
      Tables t(hostile);
      db::UnitOfWork unit(hostile.path(), "obok");
      unit.lockRows({{&t.a, 1}, {&t.b, 1}});
      renameRow(t.a, 2, "Obok");
      unit.commit();
    }
    EXPECT_TRUE(db::takeUnitsRecoveredAtWork().empty());
    EXPECT_EQ(stateOf(hostile).a, (std::vector<std::string>{"Pierwszy", "Obok"}));
    EXPECT_EQ(stateOf(hostile).b, kBefore.b);

    found = db::recoverUnits(victim.path());
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].refusal, db::Refusal::Linked);
    EXPECT_EQ(found[0].journal, names[0]);
    EXPECT_EQ(bytesOf(journal), bytes);
    EXPECT_EQ(bytesOf(hostile.file(linkName)), bytes);
    EXPECT_EQ(bytesOf(victim.file("A.DBF")), victimA);
    EXPECT_EQ(bytesOf(victim.file("B.DBF")), victimB);

    std::filesystem::remove(hostile.file(linkName));
    found = db::recoverUnits(victim.path());
    ASSERT_EQ(found.size(), 1u);
    EXPECT_TRUE(found[0].undone) << found[0].problem;
    EXPECT_EQ(stateOf(victim).a, kBefore.a);
    EXPECT_EQ(stateOf(victim).b, kBefore.b);
  }
}

// Holds invariant 7 of the unit of work.
// A table whose name in the company folder is a link to a file outside it, a table whose file
// has a second link, and (the office layout) a table of the program folder: the next opening
// refuses a journal naming any of them, so a unit takes none of them. The save is refused
// before its first change, naming the table, and a kill on its way finds nothing to roll back
// or to refuse.
TEST(DbaseUnitOfWork, SaveThroughATableLinkedOutsideTheFolderIsRefusedBeforeItsFirstChange) {
  enum How { LinkedOut, SecondLink, ProgramTable };
  for (const How how : {LinkedOut, SecondLink, ProgramTable}) {
    SCOPED_TRACE("case " + std::to_string(how));
    fixtures::TempFolder root;
    const std::string company = root.subfolder("firma");
    const std::string elsewhere = root.subfolder("program");
    makePeople(root, {{1, "Pierwszy", {}}, {2, "Drugi", {}}}, "program/A.DBF");
    makePeople(root, {{10, "Licznik", {}}}, "firma/B.DBF");
    std::string folderOfA = company;
    if (how == LinkedOut)
      std::filesystem::create_symlink(elsewhere + "/A.DBF", company + "/A.DBF");
    else if (how == SecondLink)
      std::filesystem::create_hard_link(elsewhere + "/A.DBF", company + "/A.DBF");
    else
      folderOfA = elsewhere;
    db::setProgramFolder(elsewhere);
    const std::string a = bytesOf(elsewhere + "/A.DBF"), b = bytesOf(company + "/B.DBF");
    pid_t child = spawn([&] {
      db::setKillStep(2);
      Tables t(folderOfA, company);
      try {
        db::UnitOfWork unit(company, "przez dowiązanie");
        posting(t, unit);
        unit.commit();
      } catch (const db::Error& e) {
        _exit(e.kind() == db::ErrorKind::Outside && core::fileNameOf(e.file()) == "A.DBF" ? 5 : 6);
      }
    });
    EXPECT_EQ(exitCode(child), 5);
    db::setProgramFolder(core::executableFolder());
    EXPECT_TRUE(db::recoverUnits(company).empty());
    EXPECT_EQ(bytesOf(elsewhere + "/A.DBF"), a);
    EXPECT_EQ(bytesOf(company + "/B.DBF"), b);
    EXPECT_EQ(journalNames(company).size(), 0u);
  }
}

namespace {

// A crafted journal of `length` bytes (version 1) holding nothing but records reserved for
// appends past the end of A.DBF, the shortest entries there are, all with sound checksums.
void writeReservations(const std::string& path, size_t length) {
  std::string bytes = fixtures::kHandJournalHead;
  fixtures::appendHandEntry(bytes, {'D', "obcy", 0, {}});
  for (std::uint32_t recno = 1000;; ++recno) {
    const size_t at = bytes.size();
    fixtures::appendHandEntry(bytes, {'S', "A.DBF", recno, {}});
    if (bytes.size() > length) {
      bytes.resize(at);
      break;
    }
  }
  writeBytes(path, bytes);
}

// The counter the tests' units raise: NR of B's first row.
int counterOf(const fixtures::TempFolder& folder) {
  Tables t(folder);
  t.b.setRecNo(1);
  return static_cast<int>(t.b.fieldByName("NR").asInteger());
}

// The peak memory of this process so far, in KiB.
long peakMemory() {
  struct rusage usage;
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

}  // namespace

// Holds invariant 9 of the unit of work.
// A crafted journal just under the longest a unit writes, of millions of the shortest entries:
// read entry by entry, it is refused at the first entry past what a unit writes, quickly and
// without holding its entries, both by the opening of the folder (named) and by units of another
// workstation while a live process holds it (which read it afresh at each save). The tables and
// the journal stay as they are.
TEST(DbaseUnitOfWork, CraftedJournalOfCountlessEntriesIsRefusedQuicklyWithoutHoldingThem) {
  for (const bool live : {false, true}) {
    SCOPED_TRACE(live ? "held by a live process" : "found at the opening");
    fixtures::TempFolder folder;
    makeTables(folder);
    const std::string name = "unit-obcy-1-2-3.journal2";
    writeReservations(folder.file(name), (size_t(64) << 20) - 64);
    const std::string bytes = readBytes(folder.file(name));
    Pipe held, done;
    pid_t holder = -1;
    if (live)
      holder = spawn([&] {
        const int fd = open(folder.file(name).c_str(), O_RDWR);
        struct flock whole = {};
        whole.l_type = F_WRLCK;
        whole.l_whence = SEEK_SET;
        if (fd < 0 || fcntl(fd, F_OFD_SETLK, &whole) != 0) _exit(3);
        held.signal();
        done.wait();
        _exit(0);
      });
    if (live) {
      ASSERT_TRUE(held.wait());
    }
    pid_t reader = spawn([&] {
      alarm(10);
      const long before = peakMemory();
      if (!live) {
        const std::vector<db::RecoveredUnit> found = db::recoverUnits(folder.path());
        if (found.size() != 1 || found[0].undone || found[0].refusal != db::Refusal::TooLong ||
            found[0].journal != name)
          _exit(4);
      }
      Tables t(folder);
      for (int i = 0; i < 2; ++i) {
        db::UnitOfWork unit(folder.path(), "licznik");
        unit.lockRows({{&t.b, 1}});
        t.b.setRecNo(1);
        t.b.nextNumber("NR");
        unit.commit();
      }
      if (peakMemory() - before > 32 * 1024) _exit(5);
    });
    EXPECT_EQ(exitCode(reader), 0);
    if (live) {
      done.signal();
      EXPECT_EQ(exitCode(holder), 0);
    }
    EXPECT_TRUE(readBytes(folder.file(name)) == bytes);
    EXPECT_EQ(counterOf(folder), 12);
  }
}

// Holds invariant 13 of the unit of work.
// A journal whose image does not fit its table (a byte short, as after the table's layout
// changed) is damage, not a busy table: the opening of the folder names the journal as damaged,
// at every opening, and a unit at work that takes the record it covers fails with the same,
// not with a record in use for ever. Nothing is written and the journal stays.
TEST(DbaseUnitOfWork, JournalWhoseImageDoesNotFitItsTableIsNamedDamaged) {
  fixtures::TempFolder folder;
  makeTables(folder);
  const std::string name = "unit-obcy-1-2-3.journal2";
  std::string image = changedRecord(folder.file("A.DBF"), 1);
  image.pop_back();
  writeFile(folder.file(name),
            handJournal({{'D', "zapis z innym układem", 0, {}}, {'R', "A.DBF", 1, image}}));
  const std::string before = bytesOf(folder.file("A.DBF"));
  for (int opening = 0; opening < 2; ++opening) {
    const std::vector<db::RecoveredUnit> found = db::recoverUnits(folder.path());
    ASSERT_EQ(found.size(), 1u);
    EXPECT_FALSE(found[0].undone);
    EXPECT_EQ(found[0].description, "zapis z innym układem");
    EXPECT_EQ(found[0].failure, db::ErrorKind::Damaged) << found[0].problem;
    EXPECT_EQ(found[0].failedFile, folder.file(name));
  }
  Tables t(folder);
  db::UnitOfWork unit(folder.path(), "zmiana");
  for (int attempt = 0; attempt < 2; ++attempt) {
    try {
      unit.lockRows({{&t.a, 1}});
      ADD_FAILURE() << "the record a damaged journal covers was taken";
    } catch (const db::Error& e) {
      EXPECT_EQ(e.kind(), db::ErrorKind::Damaged) << e.what();
      EXPECT_EQ(e.file(), folder.file(name));
    }
  }
  EXPECT_EQ(bytesOf(folder.file("A.DBF")), before);
  EXPECT_TRUE(std::filesystem::exists(folder.file(name)));
}

// Holds invariant 12 of the unit of work.
// One company folder reached by several paths ("d/firma", "d/firma/./", "//d/firma", a link to
// it) keeps one journal on a workstation: the one prepared at the opening serves the units of
// every spelling, and each unit's own journal is taken by the next unit whatever path it
// names, for as long as the tables stay open. None of them takes another's for a dead unit's.
TEST(DbaseUnitOfWork, OneFolderSpelledSeveralWaysKeepsOneJournal) {
  for (const bool prepared : {true, false}) {
    SCOPED_TRACE(prepared ? "prepared at the opening" : "kept after a unit");
    fixtures::TempFolder root;
    const std::string company = root.subfolder("firma");
    makePeople(root, {{1, "Pierwszy", {}}, {2, "Drugi", {}}}, "firma/A.DBF");
    makePeople(root, {{10, "Licznik", {}}}, "firma/B.DBF");
    std::filesystem::create_directory_symlink(company, root.file("skrot"));
    if (prepared) {
      ASSERT_TRUE(db::prepareJournal(company));
    }
    const std::string spellings[] = {company, company + "/./", "/" + company, root.file("skrot")};
    {
      Tables t(company, company);
      int raised = 0;
      for (const std::string& spelling : spellings) {
        SCOPED_TRACE(spelling);
        db::UnitOfWork unit(spelling, "licznik");
        unit.lockRows({{&t.b, 1}});
        t.b.setRecNo(1);
        t.b.nextNumber("NR");
        unit.commit();
        ++raised;
        EXPECT_EQ(journalNames(company).size(), 1u);
        EXPECT_TRUE(db::takeUnitsRecoveredAtWork().empty());
      }
      t.b.setRecNo(1);
      EXPECT_EQ(t.b.fieldByName("NR").asInteger(), 10 + raised);
    }
    EXPECT_EQ(journalNames(company).size(), prepared ? 1u : 0u);
    if (prepared) db::releaseJournal(company + "/./");
    EXPECT_EQ(journalNames(company).size(), 0u);
  }
}
