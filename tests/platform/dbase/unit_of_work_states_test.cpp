// The states of a unit of work: a rollback that fails leaves it refusing every change until a
// rollback puts it all back, or, at its end, its journal whole for the next opening of the
// folder; and in the builds that check the invariants, a step of the protocol left out stops
// the program at the check of the invariant it breaks, before the harm.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>

#include <functional>
#include <string>

#include "platform/dbase/error.h"
#include "platform/dbase/invariant.h"
#include "platform/dbase/recovery.h"
#include "platform/dbase/unit_of_work.h"
#include "process_fixture.h"
#include "table_fixture.h"
#include "unit_of_work_fixture.h"

namespace unit_of_work_states_test {

using namespace dbtest;

namespace {

// A's second record starts at this offset (the people layout: a header of 32 + 3 * 32 + 1
// bytes, records of 35): a file size limit of this process under it fails every write there.
constexpr rlim_t kSecondRecordOfA = 32 + 3 * 32 + 1 + 35;

void limitFileSize(rlim_t limit) {
  struct rlimit now;
  getrlimit(RLIMIT_FSIZE, &now);
  now.rlim_cur = limit;
  setrlimit(RLIMIT_FSIZE, &now);
}

// The kind of the db::Error `action` throws; Other when it throws none.
db::ErrorKind refusalOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const db::Error& e) {
    return e.kind();
  }
  return db::ErrorKind::Other;
}

}  // namespace

// Holds invariant 13 and invariant 6 of the unit of work.
// A rollback that fails (the disk refuses the write of a record's image: a file size limit
// under it) leaves the unit RollbackFailed: its journal whole, no change, commit or new row
// taken, each refused with the failure's kind. A rollback tried again once the cause is gone
// puts everything back; a unit that ends still failed leaves its journal for the next opening
// of the folder, which puts it back.
TEST(DbaseUnitOfWork, FailedRollbackRefusesEveryChangeUntilTheUnitIsPutBack) {
  for (const bool triedAgain : {true, false}) {
    SCOPED_TRACE(triedAgain ? "rolled back again" : "left to the opening");
    fixtures::TempFolder folder;
    makeTables(folder);
    pid_t child = spawn([&] {
      signal(SIGXFSZ, SIG_IGN);
      Tables t(folder);
      db::UnitOfWork unit(folder.path(), "zapis");
      unit.lockRows({{&t.a, 2}});
      renameRow(t.a, 2, "Zmieniony");
      limitFileSize(kSecondRecordOfA);
      if (refusalOf([&] { unit.rollback(); }) != db::ErrorKind::Write) _exit(2);
      if (unit.state() != db::UnitState::RollbackFailed || !unit.active()) _exit(3);
      if (journals(folder) != 1) _exit(4);
      // Writes below the limit would go through: the unit refuses them itself.
      if (refusalOf([&] { renameRow(t.a, 1, "Inny"); }) != db::ErrorKind::Write) _exit(5);
      if (t.a.state() != db::DataSetState::Browse) t.a.cancel();
      if (refusalOf([&] { unit.commit(); }) != db::ErrorKind::Write) _exit(6);
      if (refusalOf([&] { unit.lockRows({{&t.b, 1}}); }) != db::ErrorKind::Write) _exit(7);
      if (refusalOf([&] { unit.reserveAppends(t.b, 1); }) != db::ErrorKind::Write) _exit(8);
      if (!triedAgain) return;  // the unit ends failed
      limitFileSize(RLIM_INFINITY);
      unit.rollback();
      if (unit.state() != db::UnitState::RolledBack) _exit(9);
      // The tables take changes again, outside the unit.
      renameRow(t.a, 1, "Pierwszy");
    });
    ASSERT_EQ(exitCode(child), 0);
    const std::vector<db::RecoveredUnit> found = db::recoverUnits(folder.path());
    if (triedAgain) {
      EXPECT_TRUE(found.empty());
    } else {
      ASSERT_EQ(found.size(), 1u);
      EXPECT_TRUE(found[0].undone) << found[0].problem;
    }
    EXPECT_EQ(stateOf(folder).a, kBefore.a);
    EXPECT_EQ(journals(folder), 0);
  }
}

// Holds invariant 1 and invariant 5 of the unit of work.
// A unit that leaves out the write of its journal before a change stops at the check of
// invariant 1, before the table is written; one that leaves out the end of its journal at the
// commit stops at the check of invariant 5, before its rows are let go, its journal whole for
// the next opening of the folder.
TEST(DbaseUnitOfWorkDeathTest, StepLeftOutStopsAtTheCheckOfTheInvariantItBreaks) {
  if (!db::invariantsChecked()) GTEST_SKIP() << "this build does not check the invariants";
  const struct {
    db::LeftOutStep step;
    const char* check;
    int journalsLeft;
  } cases[] = {
      {db::LeftOutStep::JournalWrite, "invariant 1 broken", 0},
      {db::LeftOutStep::JournalEnd, "invariant 5 broken", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.check);
    fixtures::TempFolder folder;
    makeTables(folder);
    EXPECT_DEATH(
        {
          db::leaveOutStep(c.step);
          Tables t(folder);
          db::UnitOfWork unit(folder.path(), "zapis");
          posting(t, unit);
          unit.commit();
        },
        c.check);
    EXPECT_EQ(journals(folder), c.journalsLeft);
    db::recoverUnits(folder.path());
    EXPECT_EQ(stateOf(folder).a, kBefore.a);
    EXPECT_EQ(stateOf(folder).b, kBefore.b);
  }
}

}  // namespace unit_of_work_states_test
