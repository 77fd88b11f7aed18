// A walk in record order reads the table in place through its mapping (in chunks ahead of it
// where the file cannot be mapped): a row changed ahead of the walk (by another open of this
// program, or by a program keeping no change counter once the walk locks its row or a chunk's
// time has passed) is walked as it is now, and the row the walk stands on shows another open's
// change at once. The mapping stays after the table is closed: the next open still reads the
// file as it is, and the closed open leaves no lock behind.
#include <gtest/gtest.h>
#include <sched.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <filesystem>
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

// Opens the table, walks it to the end and closes it, `times` times: the file is read through
// its mapping in place, which stays from one open to the next.
std::vector<std::string> walkClosed(const fixtures::TempFolder& folder, int times) {
  std::vector<std::string> names;
  for (int i = 0; i < times; ++i) {
    db::Table t;
    open(t, folder);
    names = column(t, "NAZWISKO");
  }
  return names;
}

// Cuts the table to its first `rows` records as another program does: the count, then the file.
void cutTo(const std::string& path, int rows) {
  const std::string bytes = readBytes(path);
  auto word = [&](int at) {
    return static_cast<unsigned char>(bytes[at]) | (static_cast<unsigned char>(bytes[at + 1]) << 8);
  };
  const int header = word(8), length = word(10);
  {
    std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
    const char count[4] = {static_cast<char>(rows & 0xFF), static_cast<char>(rows >> 8 & 0xFF), 0,
                           0};
    f.seekp(4);
    f.write(count, 4);
    f.seekp(header + rows * length);
    f.put('\x1A');
  }
  std::filesystem::resize_file(path, header + rows * length + 1);
}

}  // namespace

TEST(DbaseWalk, ATableWalkedAgainAndAgainAndClosedIsOpenedAsItIsNow) {
  struct Case {
    const char* what;
    std::function<void(const fixtures::TempFolder& folder, const std::string& path)> change;
    size_t rows;
    const char* row300;
  };
  const Case cases[] = {
      {"a row changed by a program without a change counter",
       [](const fixtures::TempFolder&, const std::string& path) {
         writeNameInPlace(path, 300, "Zmieniony");
       },
       kRows, "Zmieniony"},
      {"the file replaced by another of 500 rows",
       [](const fixtures::TempFolder& folder, const std::string& path) {
         std::vector<Person> rows;
         for (int i = 1; i <= 500; ++i) rows.push_back({i, "N" + std::to_string(i), {}});
         const std::string other = makePeople(folder, rows, "NOWE.DBF");
         ASSERT_EQ(std::rename(other.c_str(), path.c_str()), 0);
       },
       500, "N300"},
      {"the file cut to 1000 rows by another program", [](const fixtures::TempFolder&,
                                                          const std::string& path) {
         cutTo(path, 1000);
       },
       1000, "R300"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fixtures::TempFolder folder;
    const std::string path = makeRows(folder);
    ASSERT_EQ(walkClosed(folder, 4).size(), static_cast<size_t>(kRows));
    c.change(folder, path);
    const std::vector<std::string> names = walkClosed(folder, 1);
    ASSERT_EQ(names.size(), c.rows);
    EXPECT_EQ(names[299], c.row300);
    EXPECT_EQ(names[1], c.rows == 500 ? "N2" : "R2");
  }
}

TEST(DbaseWalk, ATableCutByAnotherProgramWhileWalkedInPlaceEndsTheWalkAtItsLastRow) {
  fixtures::TempFolder folder;
  const std::string path = makeRows(folder);
  walkClosed(folder, 3);
  db::Table walk;
  open(walk, folder);
  std::vector<std::string> names;
  for (walk.first(); !walk.eof(); walk.next()) {
    names.push_back(walk.fieldByName("NAZWISKO").asString());
    if (names.size() == 10) {
      cutTo(path, 1000);
      std::this_thread::sleep_for(std::chrono::milliseconds(3 * db::TableFile::kWalkFreshMs));
    }
  }
  ASSERT_EQ(names.size(), 1000u);
  EXPECT_EQ(names[999], "R1000");
}

TEST(DbaseWalk, AClosedOpenWhoseMappingStaysHoldsNoLock) {
  fixtures::TempFolder folder;
  makeRows(folder);
  walkClosed(folder, 4);
  db::Table t;
  t.setExclusive(true);
  open(t, folder);
  EXPECT_EQ(column(t, "NAZWISKO").size(), static_cast<size_t>(kRows));
}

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

namespace table_walk_test {

namespace {

// The bytes of `path` this process has in the page tables of its mappings (/proc/self/smaps).
long long mappedBytes(const std::string& path) {
  std::ifstream smaps("/proc/self/smaps");
  const std::string name = std::filesystem::canonical(path).string();
  long long bytes = 0;
  bool inFile = false;
  for (std::string line; std::getline(smaps, line);) {
    // A mapping's first line: its addresses, "from-to", then its flags, ... its file's name.
    if (std::isxdigit(static_cast<unsigned char>(line[0])) && line.find('-') < line.find(' '))
      inFile = line.size() >= name.size() && line.compare(line.size() - name.size(), name.size(),
                                                          name) == 0;
    else if (inFile && line.rfind("Rss:", 0) == 0)
      bytes += std::stoll(line.substr(4)) * 1024;
  }
  return bytes;
}

}  // namespace

// A walk of a large table has the rest of the file's mapping filled on another processor while
// it reads the first rows; cut by another program meanwhile, the file is walked to its last
// row, and the filling stops at the cut.
TEST(DbaseWalk, ALargeTableIsFilledAheadOfItsWalkAndACutEndsBoth) {
  fixtures::TempFolder folder;
  const std::string path = folder.path() + "/DUZA.DBF";
  db::createTable(path, {db::FieldDef::integer("NR"), db::FieldDef::character("OPIS", 240)});
  constexpr int kLarge = 60000;  // about 15 MB
  {
    db::Table t;
    t.setTableName(path);
    t.setExclusive(true);
    t.open();
    for (int i = 1; i <= kLarge; ++i) {
      t.append();
      t.fieldByName("NR").setAsInteger(i);
      t.fieldByName("OPIS").setAsString("Opis " + std::to_string(i));
      t.post();
    }
  }
  const long long size = static_cast<long long>(std::filesystem::file_size(path));
  db::Table walk;
  walk.setTableName(path);
  walk.open();
  db::Field& nr = walk.fieldByName("NR");
  walk.first();
  for (int i = 0; i < 10; ++i) walk.next();
  // With one processor to run on there is no filler: the walk fills as it goes.
  cpu_set_t processors;
  const bool several =
      sched_getaffinity(0, sizeof processors, &processors) == 0 && CPU_COUNT(&processors) > 1;
  long long mapped = 0;
  for (int wait = 0; several && wait < 400 && (mapped = mappedBytes(path)) < size * 9 / 10; ++wait)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  if (several) {
    EXPECT_GE(mapped, size * 9 / 10) << "filled apart";
  }
  cutTo(path, 1000);
  std::this_thread::sleep_for(std::chrono::milliseconds(3 * db::TableFile::kWalkFreshMs));
  int last = 0, rows = 11;
  for (; !walk.eof(); walk.next(), ++rows) last = nr.asInteger();
  EXPECT_EQ(rows - 1, 1000);
  EXPECT_EQ(last, 1000);
}

}  // namespace table_walk_test
