// Faults mended in the engine: the end mark after a failed append, amounts near the limit of
// the money type, filters nested without end, locate through the active tag.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>

#include "platform/dbase/error.h"
#include "process_fixture.h"
#include "table_fixture.h"

namespace table_faults_test {

using namespace dbtest;

namespace {

// Gives a test the kind of db::Error its action throws. When nothing is thrown it records a
// failure and returns Other, so a comparison with a specific kind fails as well; an exception of
// another type passes through.
db::ErrorKind kindOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const db::Error& e) {
    return e.kind();
  }
  ADD_FAILURE() << "no db::Error";
  return db::ErrorKind::Other;
}

constexpr int kHeader = 32 + 3 * 32 + 1;  // the people layout
// One byte for the deletion mark, then NR 6, NAZWISKO 20 and DATA 8, which makes 35.
constexpr int kRecord = 1 + 6 + 20 + 8;

}  // namespace

TEST(DbaseFaults, AFailedAppendPutsTheEndMarkBack) {
  fixtures::TempFolder folder;
  const std::string path = makePeople(folder, {{1, "A", {}}, {2, "B", {}}});
  const std::string before = readBytes(path);
  // 129 header bytes, two records of 35 and the end mark: 200. The size limit below counts from
  // this number.
  ASSERT_EQ(before.size(), static_cast<size_t>(kHeader + 2 * kRecord + 1));
  pid_t pid = spawn([&] {
    // The disk is full after a few more bytes.
    signal(SIGXFSZ, SIG_IGN);
    // The limit is 210 bytes. The third record would start at 199, over the old end mark, and run
    // to 234, so its write can only get part of the way. With SIGXFSZ ignored the write fails with
    // an error instead of ending the process, and the limit binds only the child.
    struct rlimit limit = {static_cast<rlim_t>(before.size() + 10),
                           static_cast<rlim_t>(before.size() + 10)};
    setrlimit(RLIMIT_FSIZE, &limit);
    db::Table t;
    t.setFolder(folder.path());
    t.setTableName("OSOBY.DBF");
    t.open();
    // If no error comes, kindOf returns Other and the child still leaves with 2. Its exit code is
    // how the parent learns the result.
    if (kindOf([&] { appendPeople(t, {{3, "C", {}}}); }) != db::ErrorKind::Write) _exit(2);
  });
  ASSERT_EQ(exitCode(pid), 0);
  const std::string after = readBytes(path);
  // Bytes 4 to 7, which statedCount reads as the row count, are left out of the comparison; the
  // rest must match byte for byte.
  EXPECT_EQ(after.substr(0, 4), before.substr(0, 4));
  EXPECT_EQ(after.substr(8), before.substr(8)) << "records and end mark as they were";
}

TEST(DbaseFaults, LargeAmountsReadBackExactlyOrAreRefused) {
  fixtures::TempFolder folder;
  const std::string path = folder.file("KWOTY.DBF");
  db::createTable(path, {db::FieldDef::currency("KWOTA")});
  db::Table t;
  t.setTableName(path);
  t.open();
  // Raw amounts count ten-thousandths. The last three would change on a way through double:
  // INT64_MAX would become 9223372036854775808 and 123456789012345678 would become
  // 123456789012345680.
  const std::int64_t exact[] = {9000000000000000000LL, INT64_MAX, -999999999999999999LL,
                                123456789012345678LL};
  for (std::int64_t raw : exact) {
    t.append();
    t.fieldByName("KWOTA").setAsCurrency(core::Currency::fromRaw(raw));
    t.post();
    t.refresh();
    t.last();
    EXPECT_EQ(t.fieldByName("KWOTA").asCurrency().raw(), raw);
  }
  t.append();
  // Typed as text it is refused at once; as a floating value, by the post.
  EXPECT_THROW(t.fieldByName("KWOTA").setAsString("999999999999999"), db::Error);
  // 999999999999999 is over the largest amount, 922337203685477,5807, though a double holds it
  // exactly. That is why asFloat can still read it at the end of the test.
  t.fieldByName("KWOTA").setAsFloat(999999999999999.0);
  EXPECT_EQ(kindOf([&] { t.post(); }), db::ErrorKind::Write);
  t.cancel();
  // The same value stored by another program is an error when read as an amount.
  t.close();
  std::string bytes = readBytes(path);
  // Skips the header (32), the one field descriptor (32), its closing byte and the record's
  // deletion mark, so the 20 characters overwrite KWOTA of the first record, where the table
  // stands once reopened.
  bytes.replace(32 + 32 + 1 + 1, 20, "     999999999999999");
  writeBytes(path, bytes);
  t.open();
  EXPECT_EQ(kindOf([&] { t.fieldByName("KWOTA").asCurrency(); }), db::ErrorKind::Read);
  EXPECT_DOUBLE_EQ(t.fieldByName("KWOTA").asFloat(), 999999999999999.0);
}

TEST(DbaseFaults, FiltersNestedWithoutEndAreErrorsAndLongChainsWork) {
  fixtures::TempFolder folder;
  makePeople(folder, {{1, "A", {}}, {2, "B", {}}, {3, "C", {}}});
  db::Table t;
  t.setFolder(folder.path());
  t.setTableName("OSOBY.DBF");
  t.open();
  const int deep = 100000;
  // One text nests by brackets, the other by a run of "not ". While filtering is off setFilter
  // takes either without complaint, and the error comes when setFiltered(true) needs the
  // expression; switching it off again readies the next round.
  for (const std::string& text : {std::string(deep, '(') + "NR=1" + std::string(deep, ')'), [&] {
                                    std::string s;
                                    for (int i = 0; i < deep; ++i) s += "not ";
                                    return s + "NR=1";
                                  }()}) {
    t.setFilter(text);
    EXPECT_EQ(kindOf([&] { t.setFiltered(true); }), db::ErrorKind::Expression);
    t.setFiltered(false);
  }
  // Length alone is no error: 100000 "or" terms side by side must work. They name 1000 to 100999,
  // which no row has, so only NR 2 stays.
  std::string chain = "NR=2";
  for (int i = 0; i < deep; ++i) chain += " or NR=" + std::to_string(1000 + i);
  t.setFilter(chain);
  t.setFiltered(true);
  EXPECT_EQ(numbers(t), (std::vector<int>{2}));
  t.setFilter("(((NR=1) or (NR=3)))");
  EXPECT_EQ(numbers(t), (std::vector<int>{1, 3}));
}

TEST(DbaseFaults, LocateThroughTheActiveTagFindsWhatAWalkFinds) {
  fixtures::TempFolder folder;
  makePeople(folder, {{5, "Nowak", ymd(2012, 1, 2)},
                      {3, "Kowal", ymd(2012, 1, 1)},
                      {5, "Adam", ymd(2012, 1, 1)},
                      {3, "Kowal", ymd(2012, 1, 3)},
                      {0, "", {}}});
  using Row = db::Table;
  auto nr = [](Row& t) { return t.fieldByName("NR").asFloat(); };
  auto name = [](Row& t) { return t.fieldByName("NAZWISKO").asString(); };
  auto date = [](Row& t) { return t.fieldByName("DATA").asDate(); };
  struct Case {
    std::string fields;
    std::vector<db::Value> values;
    std::function<bool(Row&)> wanted;  // the test's own reading of the row
  } cases[] = {
      {"NR", {db::Value(5LL)}, [&](Row& t) { return nr(t) == 5; }},
      {"NR", {db::Value(5.4)}, [&](Row& t) { return nr(t) == 5; }},
      {"NR", {db::Value(4LL)}, [&](Row&) { return false; }},
      {"NAZWISKO", {db::Value(std::string("Kowal"))}, [&](Row& t) { return name(t) == "Kowal"; }},
      {"NAZWISKO;DATA",
       {db::Value(std::string("Kowal")), db::Value(ymd(2012, 1, 3))},
       [&](Row& t) { return name(t) == "Kowal" && date(t) == ymd(2012, 1, 3); }},
      {"DATA;NR",
       {db::Value(ymd(2012, 1, 1)), db::Value(5LL)},
       [&](Row& t) { return date(t) == ymd(2012, 1, 1) && nr(t) == 5; }},
      {"NAZWISKO", {db::Value(std::string(""))}, [&](Row& t) { return name(t).empty(); }},
      {"NAZWISKO", {db::Value(std::string("Brak"))}, [&](Row&) { return false; }},
  };
  // Each tag may make another row the first match. For NR 5 the walk meets record 1 in record
  // order and under INr, but record 3 (Adam) under INazwisko and IData.
  for (const char* tag : {"", "INr", "INazwisko", "IData"}) {
    db::Table t;
    t.setFolder(folder.path());
    t.setTableName("OSOBY.DBF");
    t.setIndexDefs({{"INr", "NR"}, {"INazwisko", "NAZWISKO"}, {"IData", "DATA"}});
    t.setIndexName(tag);
    t.open();
    for (const Case& c : cases) {
      // Record numbers start at 1, so 0 can stand for no match. The walk stops after the first
      // wanted row.
      int expected = 0;
      for (t.first(); !t.eof() && expected == 0; t.next())
        if (c.wanted(t)) expected = t.recNo();
      // Parks the cursor on the last row, so a locate that only searched onward from it would miss
      // the earlier matches.
      t.last();
      const bool found = t.locate(c.fields, c.values);
      EXPECT_EQ(found, expected != 0) << tag << " " << c.fields;
      if (found) {
        EXPECT_EQ(t.recNo(), expected) << tag << " " << c.fields;
      }
    }
  }
}

}  // namespace table_faults_test
