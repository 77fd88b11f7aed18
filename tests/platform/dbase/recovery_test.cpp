// The rollback of units whose program is gone: by the opening of the folder and by units of
// other programs at work, once, and only into tables of the company folder; a journal that
// cannot be rolled back now is kept and its failure named by its kind.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/core/files.h"
#include "platform/dbase/error.h"
#include "platform/dbase/recovery.h"
#include "platform/dbase/unit_of_work.h"
#include "process_fixture.h"
#include "table_fixture.h"
#include "unit_of_work_fixture.h"

using namespace dbtest;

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
      SCOPED_TRACE(std::string(lazily ? "lazily" : "lockRows") + ", step " + std::to_string(step));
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

// Holds invariant 7 of the unit of work.
// A journal's names are judged before any of it is carried out, and the tables are opened
// after that: a table swapped in between for a link out of the company folder (its name made a
// symbolic link, or a second link of a file elsewhere, or its folder made a link to a folder
// elsewhere) is seen on the open file itself. The journal is refused whole and named, by the
// opening and by a unit at work, whose save over a table it names it refuses; the file elsewhere
// and the folder's other table it names stay as they were.
TEST(DbaseUnitOfWork, TableSwappedForALinkAfterItsNameWasJudgedIsNeverWritten) {
  enum How { SymbolicLink, HardLink, LinkedFolder };
  struct HookGuard {
    ~HookGuard() { db::detail::setNamesJudgedHook({}); }
  };
  for (const How how : {SymbolicLink, HardLink, LinkedFolder})
    for (const bool atWork : {false, true}) {
      SCOPED_TRACE("case " + std::to_string(how) + (atWork ? ", a unit at work" : ", the opening"));
      namespace fs = std::filesystem;
      fixtures::TempFolder root;
      const std::string company = root.subfolder("firma");
      const std::string elsewhere = root.subfolder("obce");
      root.subfolder("firma/dane");
      const std::string name = how == LinkedFolder ? "dane/A.DBF" : "A.DBF";
      makePeople(root, {{1, "Pierwszy", {}}, {2, "Drugi", {}}}, "firma/" + name);
      makePeople(root, {{10, "Licznik", {}}}, "firma/B.DBF");
      const std::string other = makePeople(root, {{1, "Obcy", {}}, {2, "Obcy2", {}}}, "obce/A.DBF");
      const std::string own = company + "/" + name, counter = company + "/B.DBF";
      const std::string journal = "unit-obcy-1-2-3.journal2";
      // Newest last: a rollback reaches B first.
      writeFile(company + "/" + journal,
                handJournal({{'D', "obcy zapis", 0, {}},
                             {'R', name, 1, changedRecord(own, 1)},
                             {'R', "B.DBF", 1, changedRecord(counter, 1)}}));
      const std::string otherBefore = bytesOf(other), counterBefore = bytesOf(counter);
      bool swapped = false;
      const HookGuard guard;
      db::detail::setNamesJudgedHook([&] {
        if (swapped) return;
        swapped = true;
        switch (how) {
          case SymbolicLink:
            fs::rename(own, root.file("odlozona.dbf"));
            fs::create_symlink(other, own);
            break;
          case HardLink:
            fs::rename(own, root.file("odlozona.dbf"));
            fs::create_hard_link(other, own);
            break;
          case LinkedFolder:
            fs::rename(company + "/dane", root.file("dane_odlozone"));
            fs::create_directory_symlink(elsewhere, company + "/dane");
            break;
        }
      });
      if (atWork) {
        db::Table b;
        b.setFolder(company);
        b.setTableName("B.DBF");
        b.open();
        try {
          db::UnitOfWork unit(company, "licznik");
          unit.lockRows({{&b, 1}});
          b.setRecNo(1);
          b.nextNumber("NR");
          unit.commit();
          ADD_FAILURE() << "saved over a refused journal";
        } catch (const db::Error& e) {
          EXPECT_EQ(e.file(), company + "/" + journal);
        }
        EXPECT_TRUE(db::takeUnitsRecoveredAtWork().empty());
        EXPECT_EQ(bytesOf(counter), counterBefore);
      } else {
        const std::vector<db::RecoveredUnit> found = db::recoverUnits(company);
        ASSERT_EQ(found.size(), 1u);
        EXPECT_FALSE(found[0].undone);
        EXPECT_EQ(found[0].refusal, db::Refusal::OutsideFolder);
        EXPECT_EQ(found[0].journal, journal);
        EXPECT_EQ(bytesOf(counter), counterBefore);
      }
      EXPECT_TRUE(swapped);
      EXPECT_EQ(bytesOf(other), otherBefore);
      EXPECT_TRUE(fs::exists(company + "/" + journal));
    }
}

// Holds invariant 13 of the unit of work.
// A unit dies after raising the counter; its journal gains a second link, so the opening of the
// folder refuses it. Another workstation's save over the counter is refused meanwhile, naming
// the journal (a save over a table it does not name goes through); once the link is gone, the
// next save rolls the dead unit back first. The counter then stands at its value before the
// dead unit plus the one raise that was saved, so no number is given twice.
TEST(DbaseUnitOfWork, JournalLeftAtTheOpeningRefusesSavesOverItsTablesUntilRolledBack) {
  fixtures::TempFolder folder, elsewhere;
  makeTables(folder);
  pid_t dead = spawn([&] {
    db::setKillStep(2);  // the commit, after the counter's write
    Tables t(folder);
    db::UnitOfWork unit(folder.path(), "licznik przerwany");
    unit.lockRows({{&t.b, 1}});
    t.b.setRecNo(1);
    t.b.nextNumber("NR");
    unit.commit();
  });
  ASSERT_EQ(exitCode(dead), 9);
  const std::vector<std::string> names = journalNames(folder);
  ASSERT_EQ(names.size(), 1u);
  const std::string journal = folder.file(names[0]);
  ASSERT_EQ(link(journal.c_str(), elsewhere.file(names[0]).c_str()), 0);
  const std::vector<db::RecoveredUnit> found = db::recoverUnits(folder.path());
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].refusal, db::Refusal::Linked);

  pid_t meanwhile = spawn([&] {
    if (refusalOfRaise(folder.path()) != journal) _exit(2);
    Tables t(folder);
    db::UnitOfWork unit(folder.path(), "obok");
    unit.enlist(t.a);
    renameRow(t.a, 1, "Obok");
    unit.commit();
  });
  EXPECT_EQ(exitCode(meanwhile), 0);
  EXPECT_EQ(counterOf(folder), 11);  // the dead unit's raise, still in place

  std::filesystem::remove(elsewhere.file(names[0]));
  pid_t after = spawn([&] {
    if (!refusalOfRaise(folder.path()).empty()) _exit(2);
  });
  EXPECT_EQ(exitCode(after), 0);
  EXPECT_EQ(counterOf(folder), 11);
  EXPECT_EQ(stateOf(folder).a, (std::vector<std::string>{"Obok", "Drugi"}));
  EXPECT_EQ(journals(folder), 0);
}
