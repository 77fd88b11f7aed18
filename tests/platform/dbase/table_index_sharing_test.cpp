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

TEST(DbaseIndexSharing, ManyChangesElsewhereAreTakenInPastTheTagsOverlay) {
  // More changed rows than the overlay of a tag this size holds, so that taking them in merges
  // it into the tag's sorted base while the walk goes on.
  fixtures::TempFolder folder;
  std::vector<Person> rows;
  for (int nr = 1; nr <= 3000; ++nr) rows.push_back({nr, "N" + std::to_string(nr), {}});
  makePeople(folder, rows);
  db::Table t;
  point(t, folder);
  t.setIndexName("INr");
  t.open();
  ASSERT_TRUE(t.findKey(db::Value(2999LL)));
  pid_t pid = spawn([&] {
    db::Table other;
    point(other, folder);
    other.open();
    for (int r = 2; r <= 3000; r += 2) {  // even rows: NR raised by 10000
      other.setRecNo(r);
      other.edit();
      other.fieldByName("NR").setAsInteger(r + 10000);
      other.post();
    }
    for (int r = 1; r <= 3000; r += 20) {  // every twentieth row deleted
      other.setRecNo(r);
      other.remove();
    }
    std::vector<Person> more;
    for (int nr = 20001; nr <= 21200; ++nr) more.push_back({nr, "M", {}});
    appendPeople(other, more);
  });
  ASSERT_EQ(exitCode(pid), 0);

  std::vector<int> expected;
  for (int r = 1; r <= 3000; r += 2)
    if (r % 20 != 1) expected.push_back(r);
  for (int r = 2; r <= 3000; r += 2) expected.push_back(r + 10000);
  for (int nr = 20001; nr <= 21200; ++nr) expected.push_back(nr);
  // The cursor's row moves on to its neighbour in the new order.
  t.next();
  EXPECT_EQ(t.fieldByName("NR").asInteger(), 10002);
  EXPECT_EQ(numbers(t), expected);
  EXPECT_FALSE(t.findKey(db::Value(2LL)));
  EXPECT_FALSE(t.findKey(db::Value(21LL)));  // deleted
  ASSERT_TRUE(t.findKey(db::Value(12000LL)));
  EXPECT_EQ(t.fieldByName("NAZWISKO").asString(), "N2000");
  t.setRange(db::Value(2990LL), db::Value(10004LL));
  EXPECT_EQ(numbers(t), (std::vector<int>{2991, 2993, 2995, 2997, 2999, 10002, 10004}));
  t.cancelRange();
  // The other tag was built with the first and follows the same changes.
  t.setIndexName("INazwisko");
  ASSERT_TRUE(t.findKey(db::Value(std::string("N2000"))));
  EXPECT_EQ(t.fieldByName("NR").asInteger(), 12000);
  EXPECT_FALSE(t.findKey(db::Value(std::string("N21"))));
  EXPECT_EQ(t.recordCount(), static_cast<int>(expected.size()));
}

TEST(DbaseIndexSharing, ATagFirstReadAfterChangesHereAndElsewhereHoldsEveryRowOnce) {
  fixtures::TempFolder folder;
  makePeople(folder, {{1, "E", {}}, {2, "D", {}}, {3, "C", {}}, {4, "B", {}}, {5, "A", {}}});
  db::Table t;
  point(t, folder);
  t.setIndexName("INr");
  t.open();
  const auto rename = [](db::Table& at, int nr, const std::string& name) {
    if (!at.locate("NR", {db::Value(static_cast<long long>(nr))})) throw 1;
    at.edit();
    at.fieldByName("NAZWISKO").setAsString(name);
    at.post();
  };
  // While only INr is read by: an edit, an append and a deletion here, then an edit and an
  // append elsewhere.
  rename(t, 3, "Z");
  appendPeople(t, {{6, "AA", {}}});
  ASSERT_TRUE(t.findKey(db::Value(1LL)));
  t.remove();
  pid_t pid = spawn([&] {
    db::Table other;
    point(other, folder);
    other.open();
    rename(other, 4, "Y");
    appendPeople(other, {{7, "BA", {}}});
  });
  ASSERT_EQ(exitCode(pid), 0);
  t.setIndexName("INazwisko");
  EXPECT_EQ(column(t, "NAZWISKO"), (std::vector<std::string>{"A", "AA", "BA", "D", "Y", "Z"}));
  EXPECT_FALSE(t.findKey(db::Value(std::string("B"))));

  // Once read by, the tag follows the changes as the first one does.
  rename(t, 2, "B");
  pid = spawn([&] {
    db::Table other;
    point(other, folder);
    other.open();
    rename(other, 5, "ZZ");
  });
  ASSERT_EQ(exitCode(pid), 0);
  EXPECT_EQ(column(t, "NAZWISKO"), (std::vector<std::string>{"AA", "B", "BA", "Y", "Z", "ZZ"}));
  ASSERT_TRUE(t.findKey(db::Value(std::string("B"))));
  EXPECT_EQ(t.fieldByName("NR").asInteger(), 2);
  t.setIndexName("INr");
  EXPECT_EQ(numbers(t), (std::vector<int>{2, 3, 4, 5, 6, 7}));
}

}  // namespace table_index_sharing_test
