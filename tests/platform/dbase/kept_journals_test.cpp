// The journals a program keeps between its units and prepares at a company's opening: reused
// without a new file, the program's own alone, one per folder however it is spelled, gone with
// the company or the last table, kept on a full disk, and removed untold when left by a dead
// program.
#include <gtest/gtest.h>

#include <sys/mount.h>

#include <filesystem>
#include <fstream>

#include "platform/dbase/error.h"
#include "platform/dbase/unit_of_work.h"
#include "process_fixture.h"
#include "table_fixture.h"
#include "unit_of_work_fixture.h"

using namespace dbtest;

namespace {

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
