// The unit of work itself: whole or absent after a failure and after a kill at each of its
// steps (real processes), the rows of two processes taken in opposite orders without waiting
// for each other for ever, a commit that a power failure does not undo over another program's
// saves, and a table a rollback would refuse taken into no unit.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>

#include <filesystem>
#include <fstream>

#include "platform/core/files.h"
#include "platform/dbase/error.h"
#include "platform/dbase/table_file.h"
#include "platform/dbase/unit_of_work.h"
#include "process_fixture.h"
#include "table_fixture.h"
#include "unit_of_work_fixture.h"

using namespace dbtest;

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
// flushes nothing (one flushed at its commit nothing before it), but what it wrote before the
// kill is the system's: it is undone as whole.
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

// Holds invariant 1, invariant 2 and invariant 6 of the unit of work.
TEST(DbaseUnitOfWork, UnitFlushedAtCommitKilledAtEachStepIsUndoneWhole) {
  killAtEachStep(db::Durability::AtCommit);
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

// Holds invariant 3 of the unit of work.
// Two processes write the same two rows in opposite orders, locking none ahead: each takes its
// first row, then asks for the other's. The one asking out of order (for a row before the one
// it holds) gives up after a short wait, naming the row's table, and is undone; the other waits
// for its row in full and commits.
TEST(DbaseUnitOfWork, UnitsWritingTwoRowsInOppositeOrdersLetTheInOrderOneThrough) {
  fixtures::TempFolder folder;
  makeTables(folder);
  Pipe first, second;
  pid_t inOrder = spawn([&] {
    Tables t(folder);
    db::UnitOfWork unit(folder.path(), "najpierw A");
    unit.enlist(t.a);
    unit.enlist(t.b);
    renameRow(t.a, 1, "Najpierw A");
    first.signal();
    if (!second.wait()) _exit(2);
    renameRow(t.b, 1, "Najpierw A");
    unit.commit();
  });
  pid_t outOfOrder = spawn([&] {
    Tables t(folder);
    db::UnitOfWork unit(folder.path(), "najpierw B");
    unit.enlist(t.a);
    unit.enlist(t.b);
    if (!first.wait()) _exit(2);
    renameRow(t.b, 1, "Najpierw B");
    second.signal();
    try {
      renameRow(t.a, 1, "Najpierw B");
    } catch (const db::Error& e) {
      _exit(e.kind() == db::ErrorKind::RecordInUse && e.file() == folder.file("A.DBF") ? 7 : 3);
    }
    _exit(4);
  });
  EXPECT_EQ(exitCode(outOfOrder), 7);
  EXPECT_EQ(exitCode(inOrder), 0);
  const State s = stateOf(folder);
  EXPECT_EQ(s.a, (std::vector<std::string>{"Najpierw A", "Drugi"}));
  EXPECT_EQ(s.b, (std::vector<std::string>{"Najpierw A"}));
}

// Holds invariant 5 of the unit of work.
// A table is closed before the unit that wrote its row ends (declared after the unit, as a
// form's helper may be). Another workstation's save of that row is refused while the unit is
// open, so neither the unit's rollback nor its commit writes over a save; after the unit's end
// the save goes through.
TEST(DbaseUnitOfWork, TableClosedBeforeItsUnitEndsKeepsItsRowToTheUnitsEnd) {
  for (const bool commit : {false, true}) {
    SCOPED_TRACE(commit ? "committed" : "rolled back");
    fixtures::TempFolder folder;
    makeTables(folder);
    const auto otherSave = [&] {
      return exitCode(spawn([&] {
        db::Table b;
        b.setFolder(folder.path());
        b.setTableName("B.DBF");
        b.open();
        try {
          renameRow(b, 1, "Inne stanowisko");
        } catch (const db::Error& e) {
          _exit(e.kind() == db::ErrorKind::RecordInUse ? 7 : 3);
        }
      }));
    };
    {
      db::UnitOfWork unit(folder.path(), "lista");
      {
        db::Table b;
        b.setFolder(folder.path());
        b.setTableName("B.DBF");
        b.open();
        unit.enlist(b);
        renameRow(b, 1, "Jednostka");
      }
      EXPECT_EQ(otherSave(), 7);
      if (commit) unit.commit();
    }
    EXPECT_EQ(stateOf(folder).b, (std::vector<std::string>{commit ? "Jednostka" : "Licznik"}));
    EXPECT_EQ(otherSave(), 0);
    EXPECT_EQ(stateOf(folder).b, (std::vector<std::string>{"Inne stanowisko"}));
  }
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
      try {
        // The table linked out is refused as it is opened for writing, before any unit.
        Tables t(folderOfA, company);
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
