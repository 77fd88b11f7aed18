// Indexes of a shared table while other processes change keys, append and delete: a search
// never answers from a stale entry and an index walk lists every row once, in order.
#include <gtest/gtest.h>

#include <fstream>

#include "process_fixture.h"
#include "table_fixture.h"

namespace table_index_sharing_test {

using namespace dbtest;

namespace {

void point(db::Table& t, const fixtures::TempFolder& folder) {
  t.setFolder(folder.path());
  t.setTableName("OSOBY.DBF");
  t.setIndexDefs({{"INr", "NR"}, {"INazwisko", "NAZWISKO"}});
}

// In another process: for each (old, new) the row whose NR is old gets NR new (new < 0:
// the row is deleted); then the rows of `appended` are added.
void elsewhere(const fixtures::TempFolder& folder, std::vector<std::pair<int, int>> changes,
               std::vector<Person> appended = {}) {
  pid_t pid = spawn([&] {
    db::Table t;
    point(t, folder);
    t.open();
    for (auto [from, to] : changes) {
      if (!t.locate("NR", {db::Value(static_cast<long long>(from))})) throw 1;
      if (to < 0) {
        t.remove();
        continue;
      }
      t.edit();
      t.fieldByName("NR").setAsInteger(to);
      t.post();
    }
    appendPeople(t, appended);
  });
  ASSERT_EQ(exitCode(pid), 0);
}

}  // namespace

TEST(DbaseIndexSharing, AKeyChangedElsewhereIsNeverFoundUnderItsOldValueNorWalkedTwice) {
  fixtures::TempFolder folder;
  makePeople(folder, {{1, "A", {}}, {2, "B", {}}, {3, "C", {}}, {4, "D", {}}, {5, "E", {}}});
  db::Table t;
  point(t, folder);
  t.setIndexName("INr");
  t.open();
  ASSERT_TRUE(t.findKey(db::Value(5LL)));

  elsewhere(folder, {{5, 500}});  // one change
  EXPECT_FALSE(t.findKey(db::Value(5LL)));
  ASSERT_TRUE(t.findKey(db::Value(500LL)));
  EXPECT_EQ(t.fieldByName("NAZWISKO").asString(), "E");
  EXPECT_EQ(numbers(t), (std::vector<int>{1, 2, 3, 4, 500}));

  // A local edit of that key files the row once, under its new key.
  ASSERT_TRUE(t.findKey(db::Value(500LL)));
  t.edit();
  t.fieldByName("NR").setAsInteger(0);
  t.post();
  EXPECT_EQ(numbers(t), (std::vector<int>{0, 1, 2, 3, 4}));

  // Several changes at once, a deletion and appended rows.
  elsewhere(folder, {{1, 40}, {2, -1}, {3, 30}}, {{7, "F", {}}, {2, "G", {}}});
  EXPECT_FALSE(t.findKey(db::Value(1LL)));
  EXPECT_FALSE(t.findKey(db::Value(3LL)));
  ASSERT_TRUE(t.findKey(db::Value(2LL)));
  EXPECT_EQ(t.fieldByName("NAZWISKO").asString(), "G");
  EXPECT_EQ(numbers(t), (std::vector<int>{0, 2, 4, 7, 30, 40}));
  t.setRange(db::Value(3LL), db::Value(35LL));
  EXPECT_EQ(numbers(t), (std::vector<int>{4, 7, 30}));
  t.cancelRange();

  // The other tag follows too.
  t.setIndexName("INazwisko");
  elsewhere(folder, {{4, 44}});
  EXPECT_EQ(column(t, "NAZWISKO"), (std::vector<std::string>{"A", "C", "D", "E", "F", "G"}));
  ASSERT_TRUE(t.findKey(db::Value(std::string("D"))));
  EXPECT_EQ(t.fieldByName("NR").asInteger(), 44);
}

TEST(DbaseIndexSharing, AnEntryStaleUnknownToTheCounterIsCheckedAgainstItsRecord) {
  // A program that keeps no change counter rewrites a key in place.
  fixtures::TempFolder folder;
  const std::string path =
      makePeople(folder, {{1, "A", {}}, {2, "B", {}}, {3, "C", {}}, {4, "D", {}}});
  db::Table t;
  point(t, folder);
  t.setIndexName("INr");
  t.open();
  ASSERT_TRUE(t.findKey(db::Value(2LL)));
  {
    std::string bytes = readBytes(path);
    const int header =
        static_cast<unsigned char>(bytes[8]) | (static_cast<unsigned char>(bytes[9]) << 8);
    std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(header + 1 * 35 + 1);  // NR of record 2
    f.write("   900", 6);
  }
  EXPECT_FALSE(t.findKey(db::Value(2LL)));
  EXPECT_TRUE(t.findKey(db::Value(900LL)));
  EXPECT_EQ(numbers(t), (std::vector<int>{1, 3, 4, 900}));
}

}  // namespace table_index_sharing_test
