// One Polish order of names in an index tag, a filter and an ORDER BY.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/codepage.h"
#include "platform/dbase/collation.h"
#include "platform/dbase/query.h"
#include "table_fixture.h"

using namespace dbtest;

namespace {

const std::vector<std::string> kAlphabetical = {"Adam",  "anna",  "Ąbel",   "Cieślak", "Ćwik",
                                                "Lis",   "łoś",   "Łukasz", "Mazur",   "Sowa",
                                                "Śliwa", "Zając", "Źrebak", "Żak"};

std::string cp1250(const std::string& utf8) {
  return core::fromUtf8(utf8, core::CodePage::Windows1250);
}

// As a field of width 8 stores it.
std::string padded(const std::string& utf8) {
  std::string bytes = cp1250(utf8);
  bytes.resize(8, ' ');
  return bytes;
}

}  // namespace

TEST(Collation, OneOrderInATagAFilterAndAnOrderBy) {
  fixtures::TempFolder folder;
  std::vector<Person> rows;
  for (const char* name : {"Żak", "Lis", "Mazur", "Źrebak", "Ąbel", "Łukasz", "anna", "Śliwa",
                           "Zając", "Ćwik", "łoś", "Cieślak", "Sowa", "Adam"})
    rows.push_back({static_cast<int>(rows.size()) + 1, name, {}});
  const std::string path = makePeople(folder, rows);

  db::Table t;
  t.setFolder(folder.path());
  t.setTableName("OSOBY.DBF");
  t.setIndexDefs({{"INazwisko", "NAZWISKO"}});
  t.setIndexName("INazwisko");
  t.open();
  EXPECT_EQ(column(t, "NAZWISKO"), kAlphabetical);
  ASSERT_TRUE(t.findKey(db::Value(std::string("łoś"))));
  t.findNearest(db::Value(std::string("ł")));
  EXPECT_EQ(t.fieldByName("NAZWISKO").asString(), "łoś");

  t.setIndexName("");
  t.setFilter("(NAZWISKO>='L') and (NAZWISKO<'M')");
  t.setFiltered(true);
  EXPECT_EQ(column(t, "NAZWISKO"), (std::vector<std::string>{"Lis", "Łukasz", "łoś"}));
  t.setFilter("NAZWISKO>'Zz'");
  EXPECT_EQ(column(t, "NAZWISKO"), (std::vector<std::string>{"Żak", "Źrebak"}));
  t.close();

  db::Query q;
  q.addSql(db::selectAllFrom(path) + " ORDER BY NAZWISKO");
  q.open();
  std::vector<std::string> ordered;
  for (q.first(); !q.eof(); q.next()) ordered.push_back(q.fieldByName("NAZWISKO").asString());
  EXPECT_EQ(ordered, kAlphabetical);
}

TEST(Collation, CaseBreaksTiesAndTrailingBlanksDoNotCount) {
  struct Case {
    const char* a;
    const char* b;
    int order;
  } cases[] = {
      {"Kowal", "kowal", -1}, {"kowal", "Kowalski", -1},
      {"ab", "ab   ", 0},     {"Z", "Ź", -1},
      {"Ź", "Ż", -1},         {"L", "Ł", -1},
      {"Łz", "M", -1},        {"12", "A", -1},
      {" a", "a", -1},        {"é", "Ż", 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(db::collation::compare(cp1250(c.a), cp1250(c.b)), c.order) << c.a << " " << c.b;
    EXPECT_EQ(db::collation::compare(cp1250(c.b), cp1250(c.a)), -c.order) << c.a << " " << c.b;
    if (c.order != 0) {
      const std::string ka = db::collation::sortKey(padded(c.a));
      const std::string kb = db::collation::sortKey(padded(c.b));
      EXPECT_EQ(ka < kb, c.order < 0) << c.a << " " << c.b;
    }
  }
}

// A tag that keeps texts compares them as their keys compare, without writing the keys out.
TEST(Collation, TextsCompareAsTheirSortKeys) {
  // Windows-1250: \xA5 Ą, \xB9 ą, \xA3 Ł, \xB3 ł; NUL and blank both pad.
  const std::vector<std::string> texts = {"",
                                          std::string(8, ' '),
                                          std::string("ab\0\0\0\0\0\0", 8),
                                          "ab      ",
                                          "Ab      ",
                                          "aB      ",
                                          "\xA5"
                                          "b      ",
                                          "\xB9"
                                          "b      ",
                                          "Kontrahent 1",
                                          "Kontrahent 12",
                                          "Kontrahent 2",
                                          "\xA3\xB3",
                                          "\xB3\xA3",
                                          "~~~~~~~~",
                                          "\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF"};
  const auto sign = [](int c) { return c < 0 ? -1 : (c > 0 ? 1 : 0); };
  for (const std::string& a : texts) {
    const std::string ka = db::collation::sortKey(a);
    for (size_t offset = 0; offset < ka.size() + 8; offset += 3) {
      std::uint64_t expected = 0;
      for (size_t j = offset; j < offset + 8; ++j)
        expected = expected << 8 | (j < ka.size() ? static_cast<unsigned char>(ka[j]) : 0u);
      EXPECT_EQ(db::collation::sortKeyBytes(a, offset), expected) << a << " at " << offset;
    }
    for (const std::string& b : texts) {
      const std::string kb = db::collation::sortKey(b);
      EXPECT_EQ(db::collation::compareSortKeyWith(a, kb), sign(ka.compare(kb))) << a << "|" << b;
      // A key cut short, or one byte past a key, as a search may give.
      for (const std::string& k : {kb.substr(0, kb.size() / 2), kb + '\1', kb + '\0'})
        EXPECT_EQ(db::collation::compareSortKeyWith(a, k), sign(ka.compare(k))) << a << "|" << b;
      if (a.size() == b.size()) {
        EXPECT_EQ(db::collation::compareSortKeys(a, b), sign(ka.compare(kb))) << a << "|" << b;
        // From any byte the two keys agree before, at each of the three levels.
        const size_t agree =
            static_cast<size_t>(std::mismatch(ka.begin(), ka.end(), kb.begin()).first - ka.begin());
        for (size_t from = 0; from <= agree; ++from)
          EXPECT_EQ(db::collation::compareSortKeysFrom(a, b, from), sign(ka.compare(kb)))
              << a << "|" << b << " from " << from;
      }
    }
  }
}

// A mark tells two texts equal only when they are; the tags' sort skips reading such texts
// again. The texts share "Kontrahent " and differ after it in case, marks, NUL and digits.
TEST(Collation, AnEqualTextMarkIsNeverSharedByTwoTexts) {
  const std::string common = "Kontrahent ";
  const std::vector<std::string> tails = {"12",
                                          "12 ",
                                          std::string("12\0", 3),
                                          "ab",
                                          "Ab",
                                          "aB",
                                          "\xA5"
                                          "b",
                                          "\xB9"
                                          "b",
                                          "\xA3\xB3",
                                          "\xB3\xA3",
                                          "1234567",
                                          "12345678",
                                          "12345678x",
                                          "~!@#",
                                          ""};
  const size_t width = common.size() + 12;
  std::vector<std::string> texts;
  for (const std::string& t : tails)
    texts.push_back((common + t + std::string(width, ' ')).substr(0, width));
  const size_t from = common.size();
  size_t marked = 0;
  for (const std::string& a : texts) {
    const std::uint32_t ma = db::collation::equalTextMark(a, from);
    if (ma != 0) ++marked;
    for (const std::string& b : texts) {
      // Only texts whose keys agree in the eight bytes after the common start may be asked.
      if (db::collation::sortKeyBytes(a, from) != db::collation::sortKeyBytes(b, from)) continue;
      if (ma != 0 && ma == db::collation::equalTextMark(b, from)) {
        EXPECT_EQ(a, b) << a << "|" << b;
      }
    }
  }
  EXPECT_GE(marked, 8u);  // digits, letters of either case, blanks
  EXPECT_EQ(db::collation::equalTextMark(texts[2], from), 0u);   // a NUL
  EXPECT_EQ(db::collation::equalTextMark(texts[12], from), 0u);  // more than the eight bytes
}
