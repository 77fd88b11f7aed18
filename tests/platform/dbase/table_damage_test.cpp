// Missing, truncated and damaged files: a clear db::Error naming the file, never a crash;
// record counts that disagree with the file size.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/dbase/error.h"
#include "table_fixture.h"

namespace table_damage_test {

using namespace dbtest;

namespace {

void setCount(std::string& b, std::uint32_t n) {
  for (int i = 0; i < 4; ++i) b[4 + i] = static_cast<char>((n >> (8 * i)) & 0xFF);
}

// Reads every field of every row the table shows.
int readAll(db::Table& t) {
  int rows = 0;
  for (t.first(); !t.eof(); t.next()) {
    ++rows;
    for (int i = 0; i < t.fieldCount(); ++i) {
      db::Field& f = t.field(i);
      f.asString();
      f.asValue();
      f.isNull();
      f.displayText();
      if (f.type() != db::FieldType::Character) {
        f.asFloat();
        f.asCurrency();
        f.asBoolean();
      }
    }
  }
  return rows;
}

constexpr int kHeader = 32 + 3 * 32 + 1;  // the people layout
constexpr int kRecord = 1 + 6 + 20 + 8;

}  // namespace

TEST(DbaseDamage, DamagedHeadersAreErrors) {
  fixtures::TempFolder folder;
  std::string good = readBytes(makePeople(folder, {{1, "A", {}}, {2, "B", {}}}));
  struct Case {
    const char* what;
    std::function<void(std::string&)> damage;
  } cases[] = {
      {"empty file", [](std::string& b) { b.clear(); }},
      {"cut inside the header", [](std::string& b) { b.resize(20); }},
      {"cut inside the descriptors", [](std::string& b) { b.resize(80); }},
      {"not a dBase version", [](std::string& b) { b[0] = 0x00; }},
      {"header zeroed", [](std::string& b) { b.replace(0, kHeader, kHeader, '\0'); }},
      {"header overwritten with text",
       [](std::string& b) { b.replace(0, 40, "Lorem ipsum dolor sit amet, consectetur."); }},
      {"dBase 7 layout", [](std::string& b) { b[0] = 0x04; }},
      {"header length too small", [](std::string& b) { b[8] = 40, b[9] = 0; }},
      {"header length past the end", [](std::string& b) { b[8] = 0, b[9] = 0x70; }},
      {"record length zero", [](std::string& b) { b[10] = 0, b[11] = 0; }},
      {"record shorter than the fields", [](std::string& b) { b[10] = 20; }},
      {"no fields", [](std::string& b) { b[32] = 0x0D; }},
      {"unknown field type", [](std::string& b) { b[32 + 11] = 'X'; }},
      {"field without a name", [](std::string& b) { b[64] = 0; }},
      {"field of width zero", [](std::string& b) { b[64 + 16] = 0; }},
      {"date of width 3", [](std::string& b) { b[96 + 16] = 3; }},
      {"record longer than the fields", [](std::string& b) { b[10] = kRecord + 1; }},
      {"header length cutting the last descriptor", [](std::string& b) { b[8] = kHeader - 20; }},
      {"header length ending before the terminator", [](std::string& b) { b[8] = kHeader - 1; }},
      {"terminator missing", [](std::string& b) { b[kHeader - 1] = ' '; }},
  };
  for (const Case& c : cases) {
    std::string b = good;
    c.damage(b);
    writeBytes(folder.file("OSOBY.DBF"), b);
    db::Table t;
    t.setFolder(folder.path());
    t.setTableName("OSOBY.DBF");
    try {
      t.open();
      ADD_FAILURE() << c.what << ": opened";
    } catch (const db::Error& e) {
      EXPECT_EQ(e.file(), folder.file("OSOBY.DBF")) << c.what;
      // Damage, never a busy file: no retry mends it, and no open waits for it.
      EXPECT_EQ(e.kind(), db::ErrorKind::Damaged) << c.what;
    }
    EXPECT_FALSE(t.active()) << c.what;
  }
  db::Table missing;
  missing.setFolder(folder.path());
  missing.setTableName("BRAK.DBF");
  const auto kindOf = [&missing] {
    try {
      missing.open();
    } catch (const db::Error& e) {
      return e.kind();
    }
    return db::ErrorKind::Other;
  };
  EXPECT_EQ(kindOf(), db::ErrorKind::Missing);
  missing.setFolder(folder.path() + "/nie/ma");
  EXPECT_EQ(kindOf(), db::ErrorKind::Missing);
  missing.setFolder("");
  missing.setTableName(folder.path());  // a folder, not a file
  EXPECT_EQ(kindOf(), db::ErrorKind::Damaged);
}

TEST(DbaseDamage, SpaceAfterTheTerminatorIsAllowed) {
  fixtures::TempFolder folder;
  std::string b = readBytes(makePeople(folder, {{1, "A", {}}, {2, "B", {}}}));
  b.insert(kHeader, 263, '\0');  // as Visual FoxPro leaves room after the descriptors
  b[8] = static_cast<char>((kHeader + 263) & 0xFF);
  b[9] = static_cast<char>((kHeader + 263) >> 8);
  writeBytes(folder.file("OSOBY.DBF"), b);
  db::Table t;
  t.setFolder(folder.path());
  t.setTableName("OSOBY.DBF");
  t.open();
  EXPECT_EQ(column(t, "NAZWISKO"), (std::vector<std::string>{"A", "B"}));
  appendPeople(t, {{3, "C", {}}});
  t.close();
  t.open();
  EXPECT_EQ(numbers(t), (std::vector<int>{1, 2, 3}));
}

TEST(DbaseDamage, RecordCountAgainstFileSize) {
  fixtures::TempFolder folder;
  std::string good = readBytes(makePeople(folder, {{1, "A", {}}, {2, "B", {}}, {3, "C", {}}}));
  struct Case {
    const char* what;
    std::uint32_t count;
    int size;  // bytes kept (-1: all, with extra bytes appended when above the size)
    int rows;
  } cases[] = {
      {"no end mark", 3, kHeader + 3 * kRecord, 3},
      {"count below the records present", 2, -1, 2},
      {"zero count", 0, -1, 0},
  };
  for (const Case& c : cases) {
    std::string b = good;
    setCount(b, c.count);
    if (c.size >= 0) b.resize(c.size);
    writeBytes(folder.file("OSOBY.DBF"), b);
    db::Table t;
    t.setFolder(folder.path());
    t.setTableName("OSOBY.DBF");
    t.open();
    EXPECT_EQ(t.recordCount(), c.rows) << c.what;
    EXPECT_EQ(readAll(t), c.rows) << c.what;
    t.last();
    // An append goes after the whole records the file holds.
    appendPeople(t, {{9, "Nowy", {}}});
    t.close();
    t.open();
    EXPECT_EQ(numbers(t).back(), 9) << c.what;
    EXPECT_EQ(t.recordCount(), c.rows + 1) << c.what;
  }
}

// A table file past the 2 GiB a table file holds (a month table made sparse takes no room on
// the disk whatever size it claims) is refused by name at its open, before anything of it is
// read. A table just within it opens, and an append that would pass it is refused, the file
// left as it was.
TEST(DbaseDamage, TableLargerThanATableFileHoldsIsRefusedByName) {
  fixtures::TempFolder folder;
  const std::string good = readBytes(makePeople(folder, {{1, "A", {}}}));
  const std::string path = folder.file("OSOBY.DBF");
  constexpr long long kLimit = 1LL << 31;
  // Rows at the limit: the header, the rows and the end mark fill 2 GiB at most.
  constexpr long long kAtLimit = (kLimit - kHeader - 1) / kRecord;
  struct Case {
    const char* what;
    long long size;
    long long count;
    bool opens;
  } cases[] = {
      {"20 GB, its rows counted", 20LL << 30, ((20LL << 30) - kHeader) / kRecord, false},
      {"3 GB, one row counted", 3LL << 30, 1, false},
      {"2 GiB, its rows counted", kHeader + kAtLimit * kRecord + 1, kAtLimit, true},
  };
  for (const Case& c : cases) {
    std::string b = good;
    setCount(b, static_cast<std::uint32_t>(c.count));
    writeBytes(path, b);
    std::filesystem::resize_file(path, static_cast<std::uintmax_t>(c.size));
    db::Table t;
    t.setFolder(folder.path());
    t.setTableName("OSOBY.DBF");
    try {
      t.open();
      EXPECT_TRUE(c.opens) << c.what << ": opened";
      t.append();
      t.fieldByName("NR").setAsInteger(2);
      t.post();
      ADD_FAILURE() << c.what << ": appended past the limit";
    } catch (const db::Error& e) {
      EXPECT_EQ(e.kind(), c.opens ? db::ErrorKind::Write : db::ErrorKind::Damaged)
          << c.what << ": " << e.what();
      EXPECT_EQ(e.file(), path) << c.what;
    }
    EXPECT_EQ(static_cast<long long>(std::filesystem::file_size(path)), c.size) << c.what;
  }
}

// A header counting more rows than the file holds is a table cut short: refused by name, so
// the books are never read without their lost rows.
TEST(DbaseDamage, TableShorterThanItsHeaderIsDamaged) {
  fixtures::TempFolder folder;
  std::string good = readBytes(makePeople(folder, {{1, "A", {}}, {2, "B", {}}, {3, "C", {}}}));
  struct Case {
    const char* what;
    std::uint32_t count;
    int size;  // bytes kept (-1: all)
  } cases[] = {
      {"count above the records present", 10, -1},
      {"huge count", 0xFFFFFFFFu, -1},
      {"last record cut short", 3, kHeader + 2 * kRecord + 5},
      {"cut after the header", 3, kHeader},
  };
  for (const Case& c : cases) {
    std::string b = good;
    setCount(b, c.count);
    if (c.size >= 0) b.resize(c.size);
    writeBytes(folder.file("OSOBY.DBF"), b);
    for (bool exclusive : {false, true}) {
      db::Table t;
      t.setFolder(folder.path());
      t.setTableName("OSOBY.DBF");
      t.setExclusive(exclusive);
      try {
        t.open();
        ADD_FAILURE() << c.what << ": opened";
      } catch (const db::Error& e) {
        EXPECT_EQ(e.kind(), db::ErrorKind::Damaged) << c.what;
        EXPECT_EQ(e.file(), folder.file("OSOBY.DBF")) << c.what;
      }
      EXPECT_FALSE(t.active()) << c.what;
    }
    EXPECT_EQ(readBytes(folder.file("OSOBY.DBF")), b) << c.what << ": the file was changed";
  }
}

TEST(DbaseDamage, GarbageInFieldsReadsAsBlank) {
  fixtures::TempFolder folder;
  std::string b = readBytes(makePeople(folder, {{1, "A", {}}}));
  std::string rec = std::string(" ") + "12x4.5" + std::string(20, '\0') + "2012x301";
  b.replace(kHeader, kRecord, rec);
  writeBytes(folder.file("OSOBY.DBF"), b);
  db::Table t;
  t.setFolder(folder.path());
  t.setTableName("OSOBY.DBF");
  t.setIndexDefs({{"INr", "NR"}, {"IData", "DATA"}});
  t.setIndexName("INr");
  t.open();
  EXPECT_EQ(t.fieldByName("NR").asFloat(), 0.0);
  EXPECT_TRUE(t.fieldByName("DATA").asDate().isEmpty());
  EXPECT_EQ(t.fieldByName("NAZWISKO").asString(), "");
  t.setIndexName("IData");
  EXPECT_EQ(readAll(t), 1);
}

TEST(DbaseDamage, FuzzFindingsOpenWithAnErrorOrNotAtAll) {
  const std::filesystem::path dir = std::filesystem::path(TOLMAR_TEST_DIR) / "fixtures" / "dbase";
  if (!std::filesystem::exists(dir)) GTEST_SKIP() << "no fixtures in " << dir;
  fixtures::TempFolder folder;
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (entry.path().extension() != ".dbf") continue;
    ++files;
    std::filesystem::copy_file(entry.path(), folder.file("F.DBF"),
                               std::filesystem::copy_options::overwrite_existing);
    db::Table t;
    t.setFolder(folder.path());
    t.setTableName("F.DBF");
    t.setIndexDefs({{"I", "A"}});
    try {
      t.open();
      readAll(t);
      if (t.fieldExists("A")) {
        t.setIndexName("I");
        readAll(t);
      }
    } catch (const db::Error&) {
    }
  }
  EXPECT_GT(files, 0);
}

}  // namespace table_damage_test
