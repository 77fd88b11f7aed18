// Index tags, keys, ranges, locate, filters and master-detail links.
#include <gtest/gtest.h>

#include "platform/dbase/error.h"
#include "platform/dbase/key_index.h"
#include "table_fixture.h"

using namespace dbtest;

namespace {

// Tag names are matched without regard to case: the tests also choose these as "idata" and "INR".
const std::vector<db::IndexDef> kTags = {
    {"INazwisko", "NAZWISKO"}, {"IData", "DATA"}, {"INr", "NR"}};

// Six rows that tests refer to by record number, 1 to 6 in the order given. Nowak is in records 1
// and 4, NR 4 in 2 and 6, the date 2012-03-01 in 1 and 3, and record 4 has no date. Each test gets
// a fresh fixture, so its changes reach no other. The folder is declared before the table so that
// the table is destroyed first.
class Indexed : public ::testing::Test {
 protected:
  void SetUp() override {
    makePeople(folder, {{30, "Nowak", ymd(2012, 3, 1)},
                        {4, "kowal", ymd(2011, 1, 5)},
                        {100, "Kowalski", ymd(2012, 3, 1)},
                        {2, "Nowak", {}},
                        {-7, "Ąbel", ymd(2010, 7, 7)},
                        {4, "Adamczyk", ymd(2013, 1, 1)}});
    t.setFolder(folder.path());
    t.setTableName("OSOBY.DBF");
    t.setIndexDefs(kTags);
    t.open();
  }
  fixtures::TempFolder folder;
  db::Table t;
};

}  // namespace

TEST_F(Indexed, TagsOrderTheRows) {
  struct Case {
    const char* tag;
    std::vector<int> order;
  } cases[] = {
      {"", {30, 4, 100, 2, -7, 4}},
      // The Polish alphabet with case aside (Ą after A, kowal before Kowalski).
      {"INazwisko", {4, -7, 4, 100, 30, 2}},
      {"idata", {2, -7, 4, 30, 100, 4}},
      {"INR", {-7, 2, 4, 4, 30, 100}},
  };
  // An empty tag name means record order. Under idata the row without a date comes first, and
  // records 1 and 3, which share a date, stay in record order: 30, then 100.
  for (const Case& c : cases) {
    t.setIndexName(c.tag);
    EXPECT_EQ(numbers(t), c.order) << c.tag;
    t.last();
    EXPECT_EQ(t.fieldByName("NR").asInteger(), c.order.back()) << c.tag;
    EXPECT_EQ(t.recordCount(), 6);
  }
  // An unknown tag is refused when it is chosen, not at the first move.
  EXPECT_THROW(t.setIndexName("IBrak"), db::Error);
}

TEST_F(Indexed, EqualKeysStayInRecordOrder) {
  t.setIndexName("INr");
  // Records 2 and 6 both hold NR 4. The search must land on the first of them, so that next()
  // reaches the other.
  ASSERT_TRUE(t.findKey(4LL));
  EXPECT_EQ(t.recNo(), 2);
  t.next();
  EXPECT_EQ(t.recNo(), 6);
}

// findKey wants an equal key, while findNearest takes the first row at or after the key, or the
// last row when there is none: 31 under INr lands on 100, and "Kow" lands on kowal, NR 4. The key
// may come as another type than the field's, as "100" for a number or "05-01-2011", day first, for
// a date.
TEST_F(Indexed, FindKeyAndFindNearest) {
  struct Case {
    const char* tag;
    db::Value key;
    bool found;
    int nearestNr;  // the row findNearest lands on
  } cases[] = {
      {"INazwisko", std::string("Nowak"), true, 30},
      {"INazwisko", std::string("Kow"), false, 4},
      {"INazwisko", std::string("Kowalski"), true, 100},
      {"INazwisko", std::string("kowal"), true, 4},
      {"INazwisko", std::string("Zzz"), false, 2},  // past every name: the last row
      {"INr", 30LL, true, 30},
      {"INr", 31.0, false, 100},
      {"INr", std::string("100"), true, 100},
      {"IData", ymd(2012, 3, 1), true, 30},
      {"IData", ymd(2012, 1, 1), false, 30},
      {"IData", ymd(2099, 1, 1), false, 4},
      {"IData", std::string("05-01-2011"), true, 4},
  };
  for (const Case& c : cases) {
    t.setIndexName(c.tag);
    // A known starting row, so that a failed findKey can be seen to have left the cursor alone.
    t.setRecNo(1);
    EXPECT_EQ(t.findKey(c.key), c.found) << c.tag << " " << c.nearestNr;
    if (c.found) {
      EXPECT_EQ(t.fieldByName("NR").asInteger(), c.nearestNr);
    } else {
      EXPECT_EQ(t.recNo(), 1);  // not found: the cursor stays
    }
    t.findNearest(c.key);
    EXPECT_EQ(t.fieldByName("NR").asInteger(), c.nearestNr) << c.tag;
  }
  t.setIndexName("");
  // Without an active tag there is no key to search by, which is an error and not a plain "not
  // found".
  EXPECT_THROW(t.findKey(1LL), db::Error);
}

// Both bounds belong to the range: 0 to 30 under INr keeps the row with 30 and drops -7 and 100.
// Equal bounds give every row with that key, and a range that holds no key gives an empty view.
TEST_F(Indexed, RangesRestrictTheView) {
  struct Case {
    const char* tag;
    db::Value low, high;
    std::vector<int> rows;
  } cases[] = {
      {"INr", 0LL, 30LL, {2, 4, 4, 30}},
      {"INr", 5LL, 29LL, {}},
      {"INazwisko", std::string("Nowak"), std::string("Nowak"), {30, 2}},
      {"IData", ymd(2011, 1, 1), ymd(2012, 12, 31), {4, 30, 100}},
  };
  for (const Case& c : cases) {
    t.setIndexName(c.tag);
    t.setRange(c.low, c.high);
    EXPECT_EQ(numbers(t), c.rows) << c.tag;
    EXPECT_EQ(t.recordCount(), static_cast<int>(c.rows.size())) << c.tag;
    if (!c.rows.empty()) {
      t.last();
      EXPECT_EQ(t.fieldByName("NR").asInteger(), c.rows.back());
    }
    // The range is dropped before the next tag is chosen, and the count must return to all six
    // rows.
    t.cancelRange();
    EXPECT_EQ(t.recordCount(), 6);
  }
}

TEST_F(Indexed, IndexesFollowInsertEditAndDelete) {
  t.setIndexName("INr");
  appendPeople(t, {{3, "Trzeci", {}}});
  EXPECT_EQ(numbers(t), (std::vector<int>{-7, 2, 3, 4, 4, 30, 100}));
  ASSERT_TRUE(t.findKey(100LL));
  // The new key takes the row from the end of the order to between -7 and 2, and the cursor goes
  // with it, so next() gives 2.
  t.edit();
  t.fieldByName("NR").setAsInteger(1);
  t.post();
  EXPECT_EQ(t.fieldByName("NR").asInteger(), 1);  // the cursor follows the edited row
  t.next();
  EXPECT_EQ(t.fieldByName("NR").asInteger(), 2);
  EXPECT_FALSE(t.findKey(100LL));
  ASSERT_TRUE(t.findKey(30LL));
  t.remove();
  EXPECT_EQ(t.fieldByName("NR").asInteger(), 4);  // the last row went: back to the one before
  EXPECT_EQ(numbers(t), (std::vector<int>{-7, 1, 2, 3, 4, 4}));
  // The other tags were not in use; they are built from the data when chosen.
  t.setIndexName("INazwisko");
  EXPECT_EQ(column(t, "NAZWISKO"),
            (std::vector<std::string>{"Adamczyk", "Ąbel", "kowal", "Kowalski", "Nowak", "Trzeci"}));
  // The tag now in use has to move an edited row too: Aaa sorts before Adamczyk, so first() must
  // land on it.
  t.edit();
  t.fieldByName("NAZWISKO").setAsString("Aaa");
  t.post();
  t.first();
  EXPECT_EQ(t.fieldByName("NAZWISKO").asString(), "Aaa");
}

// The first option sets case aside, the second accepts the beginning of a text. "Kow" with the
// second alone passes over kowal and finds Kowalski, NR 100; with both, "kow" stops at kowal, NR
// 4. An empty date is a value to match like the others, which picks record 4 from the two Nowaks.
TEST_F(Indexed, LocateByFieldsWithOptions) {
  struct Case {
    std::string fields;
    std::vector<db::Value> values;
    db::LocateOptions options;
    int nr;  // 0: not found
  } cases[] = {
      {"NAZWISKO", {std::string("Nowak")}, {}, 30},
      {"nazwisko", {std::string("nowak")}, {}, 0},
      {"NAZWISKO", {std::string("nowak")}, {true, false}, 30},
      {"NAZWISKO", {std::string("Kow")}, {false, true}, 100},
      {"NAZWISKO", {std::string("kow")}, {true, true}, 4},
      {"NAZWISKO", {std::string("ąBEL")}, {true, false}, -7},
      {"NAZWISKO;DATA", {std::string("Nowak"), core::Date()}, {}, 2},
      {"NR;NAZWISKO", {4LL, std::string("Adamczyk")}, {}, 4},
      {"DATA", {ymd(2012, 3, 1)}, {}, 30},
      {"NR", {100.0}, {}, 100},
      {"NR", {std::string("-7")}, {}, -7},
      {"NR", {55LL}, {}, 0},
  };
  for (const Case& c : cases) {
    // Starts in the middle of the table. Nowak must still be found in record 1, NR 30, and not in
    // record 4 further on, so locate searches from the first row; a failed search leaves the
    // cursor here.
    t.setRecNo(3);
    bool found = t.locate(c.fields, c.values, c.options);
    EXPECT_EQ(found, c.nr != 0) << c.fields << " " << c.nr;
    if (found) {
      EXPECT_EQ(t.fieldByName("NR").asInteger(), c.nr) << c.fields;
    } else {
      EXPECT_EQ(t.recNo(), 3);
    }
  }
  EXPECT_THROW(t.locate("BRAK", {1LL}), db::Error);
  t.setIndexName("INr");
  ASSERT_TRUE(t.locate("NR", {4LL}));  // in the order of the active index
  EXPECT_EQ(t.recNo(), 2);
}

// A filter narrows the walk, the count and findKey alike. A date is written as quoted text, day
// first: from 01-01-2012 on there are records 1, 3 and 6, and NR<50 then drops record 3, which
// leaves 30 and 4.
TEST_F(Indexed, FiltersApplyToNavigationAndCounts) {
  struct Case {
    std::string filter;
    std::vector<int> rows;
  } cases[] = {
      {"NAZWISKO='Nowak'", {30, 2}},
      {"NR>4", {30, 100}},
      {"(DATA>='01-01-2012') and (NR<50)", {30, 4}},
      {"NAZWISKO='Nikt'", {}},
  };
  for (const Case& c : cases) {
    t.setFilter(c.filter);
    t.setFiltered(true);
    EXPECT_EQ(numbers(t), c.rows) << c.filter;
    EXPECT_EQ(t.recordCount(), static_cast<int>(c.rows.size())) << c.filter;
    t.setFiltered(false);
    EXPECT_EQ(t.recordCount(), 6);
  }
  t.setFilter("NR>4");
  t.setFiltered(true);
  // Choosing a tag while the filter is on must keep both: the tag's order and the filter's rows.
  t.setIndexName("INr");
  EXPECT_EQ(numbers(t), (std::vector<int>{30, 100}));
  EXPECT_TRUE(t.findKey(100LL));
  EXPECT_FALSE(t.findKey(2LL));  // filtered out
  // Filtering is on here, so the text is read at once and the error comes from setFilter itself.
  EXPECT_THROW(t.setFilter("NR >"), db::Error);
}

TEST_F(Indexed, MasterDetailShowsTheMastersRows) {
  db::createTable(folder.file("POZ.DBF"),
                  {db::FieldDef::word("NR"), db::FieldDef::character("TOWAR", 10)});
  db::Table detail;
  detail.setFolder(folder.path());
  detail.setTableName("POZ.DBF");
  detail.setIndexDefs({{"INr", "NR"}});
  detail.open();
  const std::pair<int, const char*> rows[] = {{4, "a"}, {30, "b"}, {4, "c"}, {100, "d"}};
  for (auto [nr, towar] : rows) {
    detail.append();
    detail.fieldByName("NR").setAsInteger(nr);
    detail.fieldByName("TOWAR").setAsString(towar);
    detail.post();
  }
  // Destroyed before the detail table, which was declared earlier; each pass ends with
  // clearMasterSource, so the link is gone by then.
  db::DataSource ds(&t);
  // The link has to give the same rows with and without a tag on its field.
  for (const char* tag : {"", "INr"}) {
    detail.setIndexName(tag);
    detail.setMasterSource(&ds, "NR", "NR");
    struct Step {
      int masterRec;
      std::vector<std::string> towary;
    } steps[] = {{1, {"b"}}, {2, {"a", "c"}}, {4, {}}, {6, {"a", "c"}}, {3, {"d"}}};
    for (const Step& s : steps) {
      // Only the master is moved; the detail follows by its NR. Record 4 has NR 2, which no detail
      // row has, so the view is empty.
      t.setRecNo(s.masterRec);
      EXPECT_EQ(column(detail, "TOWAR"), s.towary) << tag << " " << s.masterRec;
      EXPECT_EQ(detail.recordCount(), static_cast<int>(s.towary.size()));
    }
    t.setRecNo(1);  // NR 30
    // The appended row takes NR from the master's current row, here 30, without the test setting
    // it.
    detail.append();
    EXPECT_EQ(detail.fieldByName("NR").asInteger(), 30);
    detail.fieldByName("TOWAR").setAsString("e");
    detail.post();
    EXPECT_EQ(column(detail, "TOWAR"), (std::vector<std::string>{"b", "e"}));
    // Goes to the row "e" just added, the last of the two linked to NR 30, and removes it, so that
    // the second pass starts from the same four rows.
    detail.first();
    detail.last();
    detail.remove();
    t.setFilter("NR=12345");
    t.setFiltered(true);  // a master without rows: no detail rows
    EXPECT_TRUE(detail.isEmpty());
    EXPECT_EQ(detail.recordCount(), 0);
    t.setFiltered(false);
    EXPECT_EQ(detail.recordCount(), 1);
    detail.clearMasterSource();
    EXPECT_EQ(detail.recordCount(), 4);
  }
}

// A tag built over many rows at once orders them as a comparison of their keys does: texts that
// share long beginnings, differ only in length or case, Polish letters, blanks and repeats;
// numbers of both signs; empty and set dates. Equal keys stay in record order.
TEST_F(Indexed, ManyRowsBuiltAtOnceOrderAsTheirKeys) {
  const char* stems[] = {"",           "Kontrahent",  "Kontrahent ",         "Kontrahent 1",
                         "kontrahent", "Kontrahęnt",  "Kontrahent 12345678", "Źdźbło",
                         "Ąbel",       "Kontrahent9", "Kontrahent 123456789"};
  std::vector<Person> rows;
  unsigned seed = 12345;
  // A fixed seed and unsigned arithmetic, which wraps, give the same sequence of numbers from 0 to
  // 32767 on each run.
  auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 16) & 0x7FFF; };
  for (int i = 0; i < 700; ++i) {
    std::string name = stems[next() % std::size(stems)];
    if (next() % 3 == 0) name += std::to_string(next() % 50);
    core::Date d = next() % 5 == 0 ? core::Date() : ymd(2010 + next() % 4, 1 + next() % 12, 1);
    // NR runs from -100 to 99. The name is cut to the field's 20 bytes, which only touches the two
    // longest stems; both are plain ASCII, so no Polish letter is split.
    rows.push_back({static_cast<int>(next() % 200) - 100, name.substr(0, 20), d});
  }
  makePeople(folder, rows, "WIELE.DBF");
  db::Table many;
  many.setFolder(folder.path());
  many.setTableName("WIELE.DBF");
  many.setIndexDefs(kTags);
  many.open();
  struct Tag {
    const char* name;
    const char* field;
  } tags[] = {{"INazwisko", "NAZWISKO"}, {"INr", "NR"}, {"IData", "DATA"}};
  for (const Tag& tag : tags) {
    std::vector<std::pair<std::string, int>> expected;  // key, record number
    // Back to record order first, since the previous pass left its tag active. The keys are taken
    // from the rows themselves, so the expected order does not depend on the tag under test.
    for (many.setIndexName(""), many.first(); !many.eof(); many.next())
      expected.push_back({db::KeyIndex::keyOfValue(many.fieldByName(tag.field).def(),
                                                   many.fieldByName(tag.field).asValue(), ""),
                          many.recNo()});
    // Compares keys only. Being stable, the sort leaves equal keys in the record order of the
    // walk, which is the order the tag must give.
    std::stable_sort(expected.begin(), expected.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    many.setIndexName(tag.name);
    std::vector<int> order;
    for (many.first(); !many.eof(); many.next()) order.push_back(many.recNo());
    // Stops here on a difference, because the loop below indexes both lists by the same position.
    ASSERT_EQ(order.size(), expected.size()) << tag.name;
    for (size_t i = 0; i < order.size(); ++i)
      ASSERT_EQ(order[i], expected[i].second) << tag.name << " at " << i;
  }
}

// An amount's key comes from its digits: amounts a double cannot tell apart keep their order
// and a search finds the one it names.
TEST(AmountKeys, LargeAmountsKeepTheirOrderAndAreFound) {
  fixtures::TempFolder folder;
  db::createTable(folder.file("KWOTY.DBF"),
                  {db::FieldDef::word("NR"), db::FieldDef::currency("KWOTA")});
  db::Table t;
  t.setFolder(folder.path());
  t.setTableName("KWOTY.DBF");
  t.setIndexDefs({{"IKwota", "KWOTA"}});
  t.open();
  // In record order; 922 337 203 685 477,5807 and ,5806 are one double, as are
  // 99 999 999 999 999,99 and ,9875.
  const char* kwoty[] = {"922337203685477,5807", "922337203685477,5806",
                         "99999999999999,99",    "-5",
                         "99999999999999,9875",  "0,0001"};
  for (int i = 0; i < 6; ++i) {
    t.append();
    t.fieldByName("NR").setAsInteger(i + 1);
    t.fieldByName("KWOTA").setAsCurrency(core::Currency::parse(kwoty[i]));
    t.post();
  }
  t.setIndexName("IKwota");
  // NR is the record number, so the list reads as amounts going up: -5, then 0,0001, then ,9875
  // before ,99 and ,5806 before ,5807.
  EXPECT_EQ(numbers(t), (std::vector<int>{4, 6, 5, 3, 2, 1}));
  // The key may be an amount, text with blanks between the thousands, a floating value or a whole
  // number; each must lead to the same digits as the stored amount.
  struct Case {
    db::Value key;
    int nr;
  } cases[] = {
      {core::Currency::parse("922337203685477,5806"), 2},
      {core::Currency::parse("922337203685477,5807"), 1},
      {core::Currency::parse("99999999999999,9875"), 5},
      {std::string("99 999 999 999 999,99"), 3},
      {0.0001, 6},
      {-5LL, 4},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(t.findKey(c.key)) << c.nr;
    EXPECT_EQ(t.fieldByName("NR").asInteger(), c.nr);
  }
  // One ten-thousandth below a stored amount and the same double as it, so a key made through
  // double would wrongly find record 5.
  EXPECT_FALSE(t.findKey(core::Currency::parse("99999999999999,9874")));
}
