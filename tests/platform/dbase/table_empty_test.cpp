// Emptying a table held alone: the rows appended after it are the only records, an index sees
// no row of before, and the file ends at its end mark again once the table is closed.
#include <gtest/gtest.h>

#include "table_fixture.h"

namespace table_empty_test {

using namespace dbtest;

namespace {

std::size_t le16(const std::string& b, std::size_t at) {
  return static_cast<unsigned char>(b[at]) | (static_cast<unsigned char>(b[at + 1]) << 8);
}

}  // namespace

TEST(DbaseEmptyTable, HeldAloneRefilledAndClosedEndsAtItsRecords) {
  fixtures::TempFolder folder;
  const std::string path =
      makePeople(folder, {{1, "A", {}}, {2, "B", {}}, {3, "C", {}}, {4, "D", {}}});
  db::Table t;
  t.setFolder(folder.path());
  t.setTableName("OSOBY.DBF");
  t.setIndexDefs({{"INazw", "NAZWISKO"}});
  t.setIndexName("INazw");
  t.setExclusive(true);
  t.open();
  for (int round = 0; round < 2; ++round) {
    t.emptyTable();
    EXPECT_TRUE(t.isEmpty());
    appendPeople(t, {{9, "Z", {}}, {8, "Y", {}}});
    EXPECT_EQ(t.recordCount(), 2);
    EXPECT_EQ(column(t, "NAZWISKO"), (std::vector<std::string>{"Y", "Z"}));
  }
  t.close();
  const std::string bytes = readBytes(path);
  EXPECT_EQ(bytes.size(), le16(bytes, 8) + 2 * le16(bytes, 10) + 1);
  EXPECT_EQ(bytes.back(), '\x1A');
  db::Table again;
  again.setFolder(folder.path());
  again.setTableName("OSOBY.DBF");
  again.open();
  EXPECT_EQ(numbers(again), (std::vector<int>{9, 8}));
}

}  // namespace table_empty_test
