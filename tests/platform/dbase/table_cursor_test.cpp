// The table's cursor and edit states: moving, record numbers, bookmarks, edit, insert,
// cancel, delete, hidden deleted rows, emptying.
#include <gtest/gtest.h>

#include "platform/dbase/error.h"
#include "table_fixture.h"

using namespace dbtest;

namespace {

// Exercises one five-row table through its cursor calls and checks the position, state and file
// contents after each step. The fixture writes a fresh folder and opens the table before each
// test, so a test may delete or empty rows freely. NR starts equal to the record number, which
// lets nr() and recNo() be checked against each other. Where a result must have reached the disk,
// the test closes and reopens the table. The recorder counts notifications for the listener test
// alone.
struct Recorder : db::DataSetListener {
  int changed = 0, states = 0, records = 0;
  void dataSetChanged(db::DataSet&) override { ++changed; }
  void recordChanged(db::DataSet&, const db::Field*) override { ++records; }
  void stateChanged(db::DataSet&) override { ++states; }
};

class Cursor : public ::testing::Test {
 protected:
  void SetUp() override {
    makePeople(folder, {{1, "Adam", ymd(2012, 1, 1)},
                        {2, "Basia", ymd(2012, 2, 1)},
                        {3, "Celina", ymd(2012, 3, 1)},
                        {4, "Darek", ymd(2012, 4, 1)},
                        {5, "Ewa", ymd(2012, 5, 1)}});
    t.setFolder(folder.path());
    t.setTableName("osoby.dbf");
    t.open();
  }
  int nr() { return static_cast<int>(t.fieldByName("NR").asInteger()); }
  // Declared before the table so that it is destroyed after it: members go in reverse order, and
  // the table's file lives in this folder.
  fixtures::TempFolder folder;
  db::Table t{"bOsoby"};
};

}  // namespace

TEST_F(Cursor, MovesThroughTheRows) {
  EXPECT_TRUE(t.bof());
  EXPECT_FALSE(t.eof());
  EXPECT_EQ(t.recNo(), 1);
  EXPECT_EQ(t.recordCount(), 5);
  // Each step starts where the previous one ended, so their order matters. The moved count is a
  // magnitude cut at the table's ends: 5 forward from row 4 gives 1 and sets eof, 10 back from row
  // 4 gives 3 and sets bof.
  struct Step {
    const char* what;
    int by;  // 0: first, 99: last, else moveBy
    int moved, nr;
    bool bof, eof;
  } steps[] = {
      {"next", 1, 1, 2, false, false},   {"by 2", 2, 2, 4, false, false},
      {"by 5", 5, 1, 5, false, true},    {"next at end", 1, 0, 5, false, true},
      {"prior", -1, 1, 4, false, false}, {"back 10", -10, 3, 1, true, false},
      {"last", 99, 0, 5, false, true},   {"first", 0, 0, 1, true, false},
  };
  for (const Step& s : steps) {
    int moved = 0;
    if (s.by == 0)
      t.first();
    else if (s.by == 99)
      t.last();
    else
      moved = t.moveBy(s.by);
    // Only moveBy has its result kept; for first and last the table's moved value is a filler.
    if (s.by != 0 && s.by != 99) {
      EXPECT_EQ(moved, s.moved) << s.what;
    }
    EXPECT_EQ(nr(), s.nr) << s.what;
    EXPECT_EQ(t.recNo(), s.nr) << s.what;
    EXPECT_EQ(t.bof(), s.bof) << s.what;
    EXPECT_EQ(t.eof(), s.eof) << s.what;
  }
}

TEST_F(Cursor, RecordNumbersAndBookmarks) {
  t.setRecNo(3);
  EXPECT_EQ(nr(), 3);
  db::Bookmark b = t.bookmark();
  t.last();
  t.gotoBookmark(b);
  EXPECT_EQ(nr(), 3);
  // With five rows, 6 and 0 are the nearest numbers out of range. A refused jump must leave the
  // cursor on row 3.
  EXPECT_THROW(t.setRecNo(6), db::Error);
  EXPECT_THROW(t.setRecNo(0), db::Error);
  EXPECT_THROW(t.gotoBookmark(99), db::Error);
  EXPECT_EQ(nr(), 3);
}

TEST_F(Cursor, EditPostCancelAndAutomaticPostOnMove) {
  t.setRecNo(2);
  t.edit();
  EXPECT_EQ(t.state(), db::DataSetState::Edit);
  t.fieldByName("NAZWISKO").setAsString("Barbara");
  t.cancel();
  EXPECT_EQ(t.fieldByName("NAZWISKO").asString(), "Basia");
  t.edit();
  t.fieldByName("NAZWISKO").setAsString("Barbara");
  t.post();
  EXPECT_EQ(t.state(), db::DataSetState::Browse);
  t.edit();
  t.fieldByName("NAZWISKO").setAsString("Bronia");
  t.next();  // a modified record is posted before moving
  EXPECT_EQ(nr(), 3);
  // Reopening shows that the move itself saved "Bronia", as no post() was called for it.
  t.close();
  t.open();
  EXPECT_EQ(column(t, "NAZWISKO"),
            (std::vector<std::string>{"Adam", "Bronia", "Celina", "Darek", "Ewa"}));
}

TEST_F(Cursor, WritingOutsideEditStateThrows) {
  EXPECT_THROW(t.fieldByName("NR").setAsInteger(3), db::Error);
  db::Table closed;
  EXPECT_THROW(closed.first(), db::Error);
}

TEST_F(Cursor, InsertAppendsAndCancelReturns) {
  t.setRecNo(2);
  t.insert();
  // A row not yet posted has no record number, so it reads 0.
  EXPECT_EQ(t.recNo(), 0);
  EXPECT_TRUE(t.fieldByName("NAZWISKO").isNull());
  t.fieldByName("NR").setAsInteger(6);
  t.cancel();
  EXPECT_EQ(nr(), 2);
  EXPECT_EQ(t.recordCount(), 5);
  t.append();
  t.fieldByName("NR").setAsInteger(6);
  t.post();
  // The append began on row 2, yet the posted row takes the number after the last one, 5 + 1.
  EXPECT_EQ(t.recNo(), 6);
  EXPECT_EQ(nr(), 6);
  EXPECT_EQ(t.recordCount(), 6);
}

TEST_F(Cursor, DeletedRowsAreHiddenUnlessShown) {
  t.setRecNo(3);
  t.remove();
  EXPECT_EQ(nr(), 4);  // the next row becomes current
  t.last();
  t.remove();
  EXPECT_EQ(nr(), 4);  // deleting the last row moves back
  EXPECT_EQ(numbers(t), (std::vector<int>{1, 2, 4}));
  EXPECT_EQ(t.recordCount(), 3);
  t.setShowDeleted(true);
  EXPECT_EQ(numbers(t), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(t.recordCount(), 5);
  // Deletion only marks a row, so the others keep their numbers and 3 still finds the deleted one.
  t.setRecNo(3);
  EXPECT_TRUE(t.isDeleted());
  t.setShowDeleted(false);
  t.close();
  t.open();
  EXPECT_EQ(t.recordCount(), 3);
  EXPECT_EQ(numbers(t), (std::vector<int>{1, 2, 4}));
}

TEST_F(Cursor, DeletingEveryRowLeavesAnEmptyView) {
  while (!t.isEmpty()) t.remove();
  EXPECT_TRUE(t.eof());
  EXPECT_TRUE(t.bof());
  EXPECT_EQ(t.recNo(), 0);
  EXPECT_EQ(t.recordCount(), 0);
  EXPECT_EQ(t.fieldByName("NAZWISKO").asString(), "");
  t.edit();  // on an empty view edit starts a new row
  EXPECT_EQ(t.state(), db::DataSetState::Insert);
  t.cancel();
}

TEST_F(Cursor, EmptyTableRemovesEveryRow) {
  t.emptyTable();
  EXPECT_EQ(t.recordCount(), 0);
  EXPECT_TRUE(t.isEmpty());
  // The emptied table stays open and usable, and no earlier row shows beside the new one.
  appendPeople(t, {{9, "Zenon", {}}});
  EXPECT_EQ(numbers(t), (std::vector<int>{9}));
  t.close();
  t.emptyTable();  // closed: opened exclusively for the moment
  t.open();
  EXPECT_EQ(t.recordCount(), 0);
}

TEST_F(Cursor, HooksAndListeners) {
  Recorder r;
  t.addListener(&r);
  std::vector<std::string> calls;
  t.onNewRecord = [&](db::DataSet& d) {
    calls.push_back("new");
    d.fieldByName("NAZWISKO").setAsString("Nowy");
  };
  t.beforePost = [&](db::DataSet&) { calls.push_back("beforePost"); };
  t.afterPost = [&](db::DataSet&) { calls.push_back("afterPost"); };
  t.afterScroll = [&](db::DataSet&) { calls.push_back("scroll"); };
  t.beforeDelete = [&](db::DataSet&) { calls.push_back("delete"); };
  t.append();
  t.post();
  EXPECT_EQ(t.fieldByName("NAZWISKO").asString(), "Nowy");
  t.first();
  t.remove();
  // append() reports no scroll; first() gives the first one, and remove() the second as the cursor
  // settles on another row.
  EXPECT_EQ(calls, (std::vector<std::string>{"new", "beforePost", "afterPost", "scroll", "delete",
                                             "scroll"}));
  // One change into Insert and one back to Browse; first() and remove() add none.
  EXPECT_EQ(r.states, 2);
  EXPECT_GE(r.changed, 2);
  int before = r.changed;
  t.disableControls();
  t.next();
  t.next();
  EXPECT_EQ(r.changed, before);
  t.enableControls();
  // The two moves made while controls were disabled arrive as a single notification.
  EXPECT_EQ(r.changed, before + 1);
  // The recorder is local while the table belongs to the fixture and outlives it, so the pointer
  // must be withdrawn here.
  t.removeListener(&r);
}

TEST_F(Cursor, OpenFailuresLeaveTheTableClosed) {
  t.close();
  t.setTableName("BRAK.DBF");
  EXPECT_THROW(t.open(), db::Error);
  EXPECT_FALSE(t.active());
  t.setTableName("OSOBY.DBF");
  // The table file exists this time and the unknown index name makes the open fail; the error
  // still names the table's file.
  t.setIndexName("NIEMA");
  try {
    t.open();
    FAIL();
  } catch (const db::Error& e) {
    EXPECT_NE(e.file().find("OSOBY.DBF"), std::string::npos);
  }
  EXPECT_FALSE(t.active());
}
