// The journal file: named apart from an earlier release's, counted only by its checksums
// under its seed, read in bounded pieces (an endless, a huge or a crafted journal costs what a
// real one does), and never written through a second link.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "fixtures/dziennik_reczny.h"
#include "platform/dbase/error.h"
#include "platform/dbase/unit_of_work.h"
#include "process_fixture.h"
#include "table_fixture.h"
#include "unit_of_work_fixture.h"

using namespace dbtest;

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

// The peak memory of this process so far, in KiB.
long peakMemory() {
  struct rusage usage;
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

}  // namespace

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

// Holds invariant 9 and invariant 13 of the unit of work.
// A journal's name that leads to no regular file (a link to a device that never ends) is
// passed over; a journal longer than any unit writes (a sparse file of 8 GB) is refused and
// named, by the opening and by a unit at work, whose save it refuses (its tables cannot be
// told). Both go quickly and change nothing: the tables stay, the name stays.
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
      if (refusalOfRaise(folder.path()) != (device ? std::string() : path)) _exit(5);
    });
    EXPECT_EQ(exitCode(child), 0);
    struct stat st;
    EXPECT_EQ(lstat(path.c_str(), &st), 0);
    EXPECT_EQ(stateOf(folder).a, kBefore.a);
    Tables t(folder);
    t.b.setRecNo(1);
    EXPECT_EQ(t.b.fieldByName("NR").asInteger(), device ? 11 : 10);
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
    // The folder's own save over the tables the journal names is refused, naming the journal,
    // which would be rolled back over it once its second link goes; under a temporary name,
    // which is never rolled back, it goes through.
    const bool refused = std::string(suffix) == ".journal2";
    try {
      Tables t(hostile);
      db::UnitOfWork unit(hostile.path(), "obok");
      unit.lockRows({{&t.a, 1}, {&t.b, 1}});
      renameRow(t.a, 2, "Obok");
      unit.commit();
      EXPECT_FALSE(refused) << "saved over a journal with a second link";
    } catch (const db::Error& e) {
      EXPECT_TRUE(refused) << e.what();
      EXPECT_EQ(e.kind(), db::ErrorKind::Outside);
      EXPECT_EQ(e.file(), hostile.file(linkName));
    }
    EXPECT_TRUE(db::takeUnitsRecoveredAtWork().empty());
    EXPECT_EQ(stateOf(hostile).a,
              refused ? kBefore.a : (std::vector<std::string>{"Pierwszy", "Obok"}));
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

// Holds invariant 9 and invariant 13 of the unit of work.
// A crafted journal just under the longest a unit writes, of millions of the shortest entries:
// read entry by entry, it is refused at the first entry past what a unit writes, quickly and
// without holding its entries, both by the opening of the folder (named; the saves then
// refused, naming it) and by units of another workstation while a live process holds it (which
// read it afresh at each save and go on). The journal stays as it is.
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
      for (int i = 0; i < 2; ++i)
        if (refusalOfRaise(folder.path()) != (live ? std::string() : folder.file(name))) _exit(6);
      if (peakMemory() - before > 32 * 1024) _exit(5);
    });
    EXPECT_EQ(exitCode(reader), 0);
    if (live) {
      done.signal();
      EXPECT_EQ(exitCode(holder), 0);
    }
    EXPECT_TRUE(readBytes(folder.file(name)) == bytes);
    EXPECT_EQ(counterOf(folder), live ? 12 : 10);
  }
}
