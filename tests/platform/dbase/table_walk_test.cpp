// A walk in record order reads the table in chunks ahead of it: a row changed ahead of the walk
// (by another open of this program, or by a program keeping no change counter once the walk
// locks its row or the chunk's time has passed) is walked as it is now, and the row the walk
// stands on shows another open's change at once.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <thread>

#include "platform/dbase/table_file.h"
#include "table_fixture.h"

namespace table_walk_test {

using namespace dbtest;

namespace {

constexpr int kRows = 3000;

std::string makeRows(const fixtures::TempFolder& folder) {
  std::vector<Person> rows;
  for (int i = 1; i <= kRows; ++i) rows.push_back({i, "R" + std::to_string(i), {}});
  return makePeople(folder, rows);
}

void open(db::Table& t, const fixtures::TempFolder& folder) {
  t.setFolder(folder.path());
  t.setTableName("OSOBY.DBF");
  t.open();
}

// Writes the name of record `recno` straight into the file, as a program that keeps no change
// counter does.
void writeNameInPlace(const std::string& path, int recno, const std::string& name) {
  const std::string bytes = readBytes(path);
  auto word = [&](int at) {
    return static_cast<unsigned char>(bytes[at]) | (static_cast<unsigned char>(bytes[at + 1]) << 8);
  };
  const int header = word(8), length = word(10);
  const int nrWidth = static_cast<unsigned char>(bytes[32 + 16]);
  std::string field = name;
  field.resize(20, ' ');
  std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
  f.seekp(header + (recno - 1) * length + 1 + nrWidth);
  f.write(field.data(), static_cast<std::streamsize>(field.size()));
}

}  // namespace

TEST(DbaseWalk, ARowChangedAheadOfTheWalkIsWalkedAsItIsNow) {
  struct Case {
    const char* what;
    std::function<void(db::Table& walk, db::Table& other, const std::string& path)> change;
  };
  const Case cases[] = {
      {"another open of this program",
       [](db::Table&, db::Table& other, const std::string&) {
         other.setRecNo(300);
         other.edit();
         other.fieldByName("NAZWISKO").setAsString("Zmieniony");
         other.post();
       }},
      {"a program without a change counter, then the walk's row locked",
       [](db::Table& walk, db::Table&, const std::string& path) {
         writeNameInPlace(path, 300, "Zmieniony");
         walk.edit();
         walk.cancel();
       }},
      {"a program without a change counter, the chunk's time passed",
       [](db::Table&, db::Table&, const std::string& path) {
         writeNameInPlace(path, 300, "Zmieniony");
         std::this_thread::sleep_for(std::chrono::milliseconds(3 * db::TableFile::kWalkFreshMs));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fixtures::TempFolder folder;
    const std::string path = makeRows(folder);
    db::Table walk, other;
    open(walk, folder);
    open(other, folder);
    std::vector<std::string> names;
    for (walk.first(); !walk.eof(); walk.next()) {
      names.push_back(walk.fieldByName("NAZWISKO").asString());
      if (names.size() == 10) c.change(walk, other, path);
    }
    ASSERT_EQ(names.size(), static_cast<size_t>(kRows));
    EXPECT_EQ(names[9], "R10");
    EXPECT_EQ(names[298], "R299");
    EXPECT_EQ(names[299], "Zmieniony");
    EXPECT_EQ(names[300], "R301");
  }
}

TEST(DbaseWalk, TheRowTheWalkStandsOnShowsAnotherOpensChange) {
  fixtures::TempFolder folder;
  makeRows(folder);
  db::Table walk, other;
  open(walk, folder);
  open(other, folder);
  walk.first();
  for (int i = 1; i < 10; ++i) walk.next();
  ASSERT_EQ(walk.fieldByName("NAZWISKO").asString(), "R10");
  other.setRecNo(10);
  other.edit();
  other.fieldByName("NAZWISKO").setAsString("Zmieniony");
  other.post();
  EXPECT_EQ(walk.fieldByName("NAZWISKO").asString(), "Zmieniony");
  walk.next();
  EXPECT_EQ(walk.fieldByName("NAZWISKO").asString(), "R11");
}

}  // namespace table_walk_test
