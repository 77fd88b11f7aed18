// The in-memory tag itself: entries built from a whole table, entries put, removed and put
// back after the build, deferred appends, the merge into one base, and positions held while
// the tag changes, against a plain ordered set of (key, record number) pairs.
#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "platform/core/currency.h"
#include "platform/dbase/error.h"
#include "platform/dbase/key_index.h"

namespace {

// A tag on a text field of four characters at offset 1 (after the deletion flag).
const db::FieldDef kField = db::FieldDef::character("NAZWA", 4);

std::string text(const std::string& t) {
  return (t + "    ").substr(0, 4);
}

std::string key(const std::string& t) {
  return db::KeyIndex::keyOf(kField, text(t));
}

// The record image holding `t`.
std::string image(const std::string& t) {
  return " " + text(t);
}

// What the tag must hold: its entries in order and each record's key.
struct Model {
  std::set<std::pair<std::string, std::uint32_t>> entries;
  std::map<std::uint32_t, std::string> keyOf;
  void put(const std::string& k, std::uint32_t r) {
    erase(r);
    entries.insert({k, r});
    keyOf[r] = k;
  }
  void erase(std::uint32_t r) {
    if (auto it = keyOf.find(r); it != keyOf.end()) {
      entries.erase({it->second, r});
      keyOf.erase(it);
    }
  }
};

std::vector<std::pair<std::string, std::uint32_t>> walk(const db::KeyIndex& x) {
  std::vector<std::pair<std::string, std::uint32_t>> out;
  for (auto it = x.begin(), end = x.end(); it != end; ++it)
    out.push_back({std::string(it->key), it->recno});
  return out;
}

std::vector<std::pair<std::string, std::uint32_t>> walkBack(const db::KeyIndex& x) {
  std::vector<std::pair<std::string, std::uint32_t>> out;
  for (auto it = x.end(), begin = x.begin(); it != begin;) {
    --it;
    out.push_back({std::string(it->key), it->recno});
  }
  return out;
}

db::KeyIndex builtFrom(const std::vector<std::string>& texts) {
  db::KeyIndex x({"INazwa", "NAZWA"}, 0, kField, 1);
  x.startBuild(static_cast<std::uint32_t>(texts.size()));
  for (size_t i = 0; i < texts.size(); ++i)
    x.buildRow(static_cast<std::uint32_t>(i + 1), image(texts[i]).data());
  x.finishBuild(static_cast<std::uint32_t>(texts.size()));
  return x;
}

// The records of `x` in its order.
std::vector<std::uint32_t> records(const db::KeyIndex& x) {
  std::vector<std::uint32_t> out;
  for (const auto& e : walk(x)) out.push_back(e.second);
  return out;
}

// The walk of a tag of `field` built at once from rows that store `stored` (a value a row, as
// wide as the field), and the order it must have: the values' keys, equal ones by record.
struct BuiltAndExpected {
  std::vector<std::pair<std::string, std::uint32_t>> walked, expected;
};
BuiltAndExpected builtAndExpected(const db::FieldDef& field,
                                  const std::vector<std::string>& stored) {
  BuiltAndExpected out;
  const auto rows = static_cast<std::uint32_t>(stored.size());
  for (std::uint32_t r = 0; r < rows; ++r)
    out.expected.push_back({db::KeyIndex::keyOf(field, stored[r]), r + 1});
  std::sort(out.expected.begin(), out.expected.end());
  db::KeyIndex x({"IPole", field.name}, 0, field, 1);
  x.startBuild(rows);
  for (std::uint32_t r = 0; r < rows; ++r) x.buildRow(r + 1, (" " + stored[r]).data());
  x.finishBuild(rows);
  out.walked = walk(x);
  return out;
}

}  // namespace

TEST(DbaseKeyIndex, ChangesAfterTheBuildAreMergedIntoTheOrder) {
  // Built from: 1 "B", 2 "A", 3 "C", 4 "B", 5 "A".
  struct Step {
    enum { Put, Erase, Defer, File } what;
    std::uint32_t recno;
    const char* text;
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
    std::vector<std::uint32_t> order;
  } cases[] = {
      {"as built: equal keys in record order", {}, {2, 5, 1, 4, 3}},
      {"a record moved to another key", {{Step::Put, 2, "D"}}, {5, 1, 4, 3, 2}},
      {"moved between two equal keys of the base", {{Step::Put, 3, "B"}}, {2, 5, 1, 3, 4}},
      {"moved away and back to its key",
       {{Step::Put, 1, "Z"}, {Step::Put, 1, "B"}},
       {2, 5, 1, 4, 3}},
      {"removed", {{Step::Erase, 4, ""}}, {2, 5, 1, 3}},
      {"removed, then filed again", {{Step::Erase, 4, ""}, {Step::Put, 4, "A"}}, {2, 4, 5, 1, 3}},
      {"appends before every key and among them",
       {{Step::Put, 6, " "}, {Step::Put, 7, "B"}, {Step::Put, 8, "A"}},
       {6, 2, 5, 8, 1, 4, 7, 3}},
      {"an appended record moved and removed",
       {{Step::Put, 6, "A"}, {Step::Put, 6, "C"}, {Step::Put, 7, "A"}, {Step::Erase, 7, ""}},
       {2, 5, 1, 4, 3, 6}},
      {"deferred appends filed on reading",
       {{Step::Defer, 0, ""}, {Step::Put, 6, "B"}, {Step::Put, 7, "A"}, {Step::File, 0, ""}},
       {2, 5, 7, 1, 4, 6, 3}},
      {"a change within deferring files the appends first",
       {{Step::Defer, 0, ""},
        {Step::Put, 6, "A"},
        {Step::Put, 2, "Z"},
        {Step::Put, 7, "A"},
        {Step::File, 0, ""}},
       {5, 6, 7, 1, 4, 3, 2}},
      {"every record removed",
       {{Step::Erase, 1, ""},
        {Step::Erase, 2, ""},
        {Step::Erase, 3, ""},
        {Step::Erase, 4, ""},
        {Step::Erase, 5, ""}},
       {}},
  };
  for (const Case& c : cases) {
    db::KeyIndex x = builtFrom({"B", "A", "C", "B", "A"});
    for (const Step& s : c.steps) {
      switch (s.what) {
        case Step::Put:
          x.put(key(s.text), s.recno);
          break;
        case Step::Erase:
          x.eraseRecord(s.recno);
          break;
        case Step::Defer:
          x.deferAppends(true);
          break;
        case Step::File:
          x.deferAppends(false);
          break;
      }
    }
    EXPECT_EQ(records(x), c.order) << c.name;
    EXPECT_EQ(x.size(), c.order.size()) << c.name;
    std::vector<std::uint32_t> back;
    for (const auto& e : walkBack(x)) back.push_back(e.second);
    EXPECT_EQ(back, std::vector<std::uint32_t>(c.order.rbegin(), c.order.rend())) << c.name;
  }
}

TEST(DbaseKeyIndex, SearchesFindTheFirstEntryNotBeforeTheKey) {
  db::KeyIndex x = builtFrom({"B", "A", "C", "B", "A"});
  x.put(key("B"), 6);  // in the overlay, after the base's B entries
  x.put(key("Q"), 3);  // the base's C entry dead, Q in the overlay
  struct Case {
    const char* text;
    std::uint32_t recno;
    bool upper;
    std::uint32_t found;  // 0: the end
  } cases[] = {
      {"A", 0, false, 2}, {"A", 3, false, 5},       {"A", UINT_MAX, true, 1}, {"B", 0, false, 1},
      {"B", 5, false, 6}, {"B", UINT_MAX, true, 3}, {"C", 0, false, 3},       {"Q", 3, true, 0},
      {"Z", 0, false, 0}, {" ", 0, false, 2},
  };
  for (const Case& c : cases) {
    auto it = c.upper ? x.upperBound(key(c.text), c.recno) : x.lowerBound(key(c.text), c.recno);
    const std::uint32_t found = it == x.end() ? 0 : it->recno;
    EXPECT_EQ(found, c.found) << c.text << " " << c.recno << (c.upper ? " upper" : " lower");
  }
  // The blank value's key, shorter than the field's keys, is before them all.
  EXPECT_EQ(x.lowerBound(db::KeyIndex::keyOfValue(kField, db::Value(), ""), 0)->recno, 2u);
  EXPECT_EQ(x.filedKey(3), key("Q"));
  EXPECT_EQ(x.filedKey(1), key("B"));
  EXPECT_FALSE(x.filedKey(7).has_value());
  EXPECT_TRUE(x.entryOf(7) == x.end());
  EXPECT_TRUE(x.filedRight(3, image("Q").data()));
  EXPECT_FALSE(x.filedRight(3, image("C").data()));
}

TEST(DbaseKeyIndex, APositionStaysAtItsRecordWhileTheTagChanges) {
  std::vector<std::string> texts;
  for (int i = 0; i < 3000; ++i) texts.push_back(std::string(1, static_cast<char>('A' + i % 7)));
  db::KeyIndex x = builtFrom(texts);
  auto held = x.entryOf(10);  // "C", the second among the C entries (3, 10, 17, ...)
  auto after = held;
  ++after;
  ASSERT_EQ(after->recno, 17u);
  // Enough changes of other records to merge the overlay into the base.
  for (std::uint32_t r = 1; r <= 3000; r += 2)
    if (r != 17) x.put(key("C"), r);
  EXPECT_EQ(held->recno, 10u);
  EXPECT_EQ(held->key, key("C"));
  ++held;
  EXPECT_EQ(held->recno, 11u);  // an odd record moved to C, after 10
  EXPECT_EQ(after->recno, 17u);
  --after;
  EXPECT_EQ(after->recno, 15u);
  const auto kept = after;
  auto moved = x.entryOf(17);
  x.put(key("A"), 17);  // the record's own entry moved: the position follows the record
  EXPECT_EQ(moved->recno, 17u);
  EXPECT_EQ(moved->key, key("A"));
  ++moved;
  EXPECT_EQ(moved->recno, 22u);  // the next A record of even number (the odd ones are C)
  EXPECT_TRUE(kept == x.entryOf(15));
  ++after;
  EXPECT_EQ(after->recno, 19u);
}

TEST(DbaseKeyIndex, ACopyOfAPositionReadsItsOwnKey) {
  db::KeyIndex x = builtFrom({"B", "A", "C"});
  auto a = x.begin();
  ASSERT_EQ(a->key, key("A"));
  auto b = a;  // copied once its key was read
  ++a;
  EXPECT_EQ(a->key, key("B"));
  EXPECT_EQ(b->key, key("A"));
  std::vector<db::KeyIndex::Iter> kept(3, b);
  b = a;
  ++a;
  EXPECT_EQ(a->key, key("C"));
  EXPECT_EQ(b->key, key("B"));
  for (const auto& k : kept) EXPECT_EQ(k->key, key("A"));
}

TEST(DbaseKeyIndex, LongRunsOfDeadBaseEntriesAreSteppedOver) {
  // 300 records under one key; those moved away leave runs of dead entries longer than a
  // word of marks, at the start, in the middle and at the end of the base.
  db::KeyIndex x = builtFrom(std::vector<std::string>(300, "B"));
  std::vector<std::uint32_t> order;
  for (std::uint32_t r = 1; r <= 300; ++r) {
    const bool moved = r <= 130 || (r > 140 && r <= 270) || r > 280;
    if (moved) x.put(key(r % 2 ? "A" : "C"), r);
  }
  for (std::uint32_t r = 1; r <= 300; r += 2)
    if (r <= 130 || (r > 140 && r <= 270) || r > 280) order.push_back(r);
  for (std::uint32_t r = 131; r <= 140; ++r) order.push_back(r);
  for (std::uint32_t r = 271; r <= 280; ++r) order.push_back(r);
  for (std::uint32_t r = 2; r <= 300; r += 2)
    if (r <= 130 || (r > 140 && r <= 270) || r > 280) order.push_back(r);
  EXPECT_EQ(records(x), order);
  std::vector<std::uint32_t> back;
  for (const auto& e : walkBack(x)) back.push_back(e.second);
  EXPECT_EQ(back, std::vector<std::uint32_t>(order.rbegin(), order.rend()));
  EXPECT_EQ(x.lowerBound(key("B"), 0)->recno, 131u);
  EXPECT_EQ(x.lowerBound(key("B"), 141)->recno, 271u);
  EXPECT_EQ(x.upperBound(key("B"), 280)->recno, 2u);
}

TEST(DbaseKeyIndex, ABatchOfAppendsLargerThanTheOverlayGoesIntoTheBase) {
  db::KeyIndex x = builtFrom({"B", "A"});
  Model m;
  m.put(key("B"), 1);
  m.put(key("A"), 2);
  x.deferAppends(true);
  for (std::uint32_t r = 3; r <= 3002; ++r) {
    const std::string k = key(std::string(1, static_cast<char>('A' + r % 3)));
    x.put(k, r);
    m.put(k, r);
  }
  EXPECT_TRUE(x.hasDeferred());
  x.put(key("Z"), 1);  // a change of an older record files the batch first
  m.put(key("Z"), 1);
  EXPECT_FALSE(x.hasDeferred());
  x.put(key("A"), 3003);
  m.put(key("A"), 3003);
  x.deferAppends(false);
  const std::vector<std::pair<std::string, std::uint32_t>> expected(m.entries.begin(),
                                                                    m.entries.end());
  EXPECT_EQ(walk(x), expected);
}

TEST(DbaseKeyIndex, RandomChangesMatchAnOrderedSet) {
  const std::vector<std::string> alphabet = {" ", "A", "a", "\xA5", "B", "KO", "Ko", "Z", "ZZZZ"};
  for (unsigned seed : {1u, 2u, 3u}) {
    std::mt19937 rng(seed);
    const auto anyText = [&] { return alphabet[rng() % alphabet.size()]; };
    std::vector<std::string> texts;
    const std::uint32_t built = seed == 1 ? 0 : 1500 * seed;
    for (std::uint32_t r = 1; r <= built; ++r) texts.push_back(anyText());
    db::KeyIndex x = builtFrom(texts);
    Model m;
    for (std::uint32_t r = 1; r <= built; ++r) m.put(key(texts[r - 1]), r);
    std::uint32_t top = built;
    std::vector<db::KeyIndex::Iter> held;
    std::vector<std::uint32_t> heldRecords;
    for (int step = 0; step < 4000; ++step) {
      const unsigned what = rng() % 20;
      if (what < 9 && top > 0) {  // a record takes a key
        const std::uint32_t r = 1 + rng() % top;
        const std::string k = key(anyText());
        x.put(k, r);
        m.put(k, r);
      } else if (what < 14) {  // an append, sometimes within deferring, by key or by image
        const bool defer = what == 13;
        if (defer) x.deferAppends(true);
        const std::string t = anyText();
        if (rng() % 2 == 0)
          x.put(key(t), ++top);
        else
          x.putRecord(++top, image(t).data());
        m.put(key(t), top);
        if (defer) x.deferAppends(false);
      } else if (what < 16 && top > 0) {
        const std::uint32_t r = 1 + rng() % top;
        x.eraseRecord(r);
        m.erase(r);
      } else if (what < 18) {  // a search, and the step after it
        const std::string k = key(anyText());
        const std::uint32_t r = rng() % 3 == 0 ? UINT_MAX : rng() % (top + 2);
        const bool upper = rng() % 2 == 0;
        auto it = upper ? x.upperBound(k, r) : x.lowerBound(k, r);
        auto expected = upper ? m.entries.upper_bound({k, r}) : m.entries.lower_bound({k, r});
        if (expected == m.entries.end()) {
          ASSERT_TRUE(it == x.end()) << "seed " << seed << " step " << step;
        } else {
          ASSERT_EQ(it->recno, expected->second) << "seed " << seed << " step " << step;
          ASSERT_EQ(it->key, expected->first);
        }
        if (!m.keyOf.empty() && rng() % 2 == 0) {  // a position held over the next changes
          const std::uint32_t h = std::next(m.keyOf.begin(), rng() % m.keyOf.size())->first;
          held.push_back(x.entryOf(h));
          heldRecords.push_back(h);
        }
      } else {
        // Held positions: still at their record's entry (when it has one), stepping to its
        // neighbours in the set.
        for (size_t i = 0; i < held.size(); ++i) {
          const std::uint32_t r = heldRecords[i];
          auto k = m.keyOf.find(r);
          if (k == m.keyOf.end()) continue;  // removed: the position is spent
          auto e = m.entries.find({k->second, r});
          auto it = held[i];
          ASSERT_EQ(it->recno, r) << "seed " << seed << " step " << step;
          ASSERT_EQ(it->key, k->second);
          auto next = it;
          ++next;
          if (std::next(e) == m.entries.end())
            ASSERT_TRUE(next == x.end());
          else
            ASSERT_EQ(next->recno, std::next(e)->second);
          if (e != m.entries.begin()) {
            auto prior = it;
            --prior;
            ASSERT_EQ(prior->recno, std::prev(e)->second);
          }
        }
        held.clear();
        heldRecords.clear();
      }
      if (step % 500 == 499) {
        using Entries = std::vector<std::pair<std::string, std::uint32_t>>;
        const Entries expected(m.entries.begin(), m.entries.end());
        ASSERT_EQ(walk(x), expected) << "seed " << seed << " step " << step;
        ASSERT_EQ(walkBack(x), Entries(expected.rbegin(), expected.rend()));
        ASSERT_EQ(x.size(), expected.size());
        for (std::uint32_t r = 1; r <= top + 1; ++r) {
          auto k = m.keyOf.find(r);
          if (k == m.keyOf.end()) {
            ASSERT_FALSE(x.filedKey(r).has_value()) << r;
            ASSERT_TRUE(x.entryOf(r) == x.end()) << r;
          } else {
            ASSERT_EQ(x.filedKey(r), k->second) << r;
            ASSERT_EQ(x.entryOf(r)->recno, r);
            // A text's key ends with the text.
            ASSERT_TRUE(x.filedRight(r, (" " + k->second.substr(10)).data())) << r;
          }
        }
      }
    }
  }
}

TEST(DbaseKeyIndex, KeysOfOneFieldHaveOneWidthAndKeepTheirOrder) {
  // A blank number sorts before every number, as a blank date before every date.
  const db::FieldDef number = db::FieldDef::integer("NR");
  const db::FieldDef date = db::FieldDef::date("DATA");
  struct Case {
    db::FieldDef field;
    std::vector<std::string> stored;  // in the tag's order
  } cases[] = {
      {number,
       {"           ", "       -1.5", "         -0", "          0", "          7", "        1e3"}},
      {date, {"        ", "20091231", "20100101"}},
      {kField, {"    ", "A   ", "a   ", "\xA5   ", "B   "}},  // \xA5: Ą
  };
  for (const Case& c : cases) {
    std::string previous;
    for (size_t i = 0; i < c.stored.size(); ++i) {
      const std::string k = db::KeyIndex::keyOf(c.field, c.stored[i]);
      EXPECT_EQ(k.size(), db::KeyIndex::keyWidth(c.field)) << c.stored[i];
      if (i > 0) {
        EXPECT_LE(previous, k) << c.stored[i];
      }
      previous = k;
    }
  }
  // -0 and 0 are one key; a blank number is the blank value's key.
  EXPECT_EQ(db::KeyIndex::keyOf(number, "         -0"), db::KeyIndex::keyOf(number, "          0"));
  EXPECT_EQ(db::KeyIndex::keyOf(number, "           "),
            db::KeyIndex::keyOfValue(number, db::Value(), ""));
}

// An amount field's keys follow the stored digits across the whole range of an amount and past
// it (a table written elsewhere); a field of more decimals keys its numbers by their doubles.
TEST(DbaseKeyIndex, AmountKeysFollowTheDigits) {
  const db::FieldDef amount = db::FieldDef::currency("KWOTA");
  const db::FieldDef fine = db::FieldDef::floating("KURS", 6);
  const std::vector<std::string> ordered = {
      "",
      "-9.99e15",  // below the range of an amount
      "-99999999999999.9999",
      "-0.0001",
      "0",
      "1e3",
      "922337203685477.5806",
      "922337203685477.5807",
      "999999999999999.9999",  // past it
  };
  for (size_t i = 1; i < ordered.size(); ++i)
    EXPECT_LT(db::KeyIndex::keyOf(amount, ordered[i - 1]), db::KeyIndex::keyOf(amount, ordered[i]))
        << ordered[i];
  // A search value names the key its digits give, whatever its kind.
  const std::string k = db::KeyIndex::keyOf(amount, "922337203685477.5806");
  EXPECT_EQ(db::KeyIndex::keyOfValue(amount, core::Currency::parse("922337203685477,5806"), ""), k);
  EXPECT_EQ(db::KeyIndex::keyOfValue(amount, std::string("922 337 203 685 477,5806"), ""), k);
  EXPECT_EQ(db::KeyIndex::keyOfValue(amount, 0.1 + 0.2, ""), db::KeyIndex::keyOf(amount, "0.3"));
  EXPECT_EQ(db::KeyIndex::keyOfValue(amount, 1000LL, ""), db::KeyIndex::keyOf(amount, "1e3"));
  EXPECT_EQ(db::KeyIndex::keyOfValue(amount, 999999999999999.9999, ""),
            db::KeyIndex::keyOf(amount, "999999999999999.9999"));
  EXPECT_EQ(db::KeyIndex::keyOf(fine, "1.000001"),
            db::KeyIndex::keyOfValue(fine, std::string("1,000001"), ""));
  EXPECT_LT(db::KeyIndex::keyOf(fine, "1.000001"), db::KeyIndex::keyOf(fine, "1.000002"));
  // Whole numbers, read on their own way, as every other form: blanks before and after them, a
  // sign, NUL padding, as many digits as an amount holds and more.
  const db::FieldDef word = db::FieldDef::word("NR");
  for (const std::string& stored : std::vector<std::string>{
           "     7", "    -7", "   -0 ", "7     ", "  +7  ", std::string("  7\0\0\0", 6), "      ",
           "- 7   ", "12345678901234", "-12345678901234", "123456789012345", "922337203685477",
           "922337203685478", "1.5", " 1,5  "}) {
    std::string t(stored);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\0')) t.pop_back();
    while (!t.empty() && t.front() == ' ') t.erase(0, 1);
    std::string expected;
    try {
      expected = db::KeyIndex::keyOfValue(word, t.empty() ? db::Value() : db::Value(t), "");
    } catch (const db::Error&) {
      expected = db::KeyIndex::keyOf(word, "");  // no number: blank
    }
    EXPECT_EQ(db::KeyIndex::keyOf(word, stored), expected) << stored;
  }
}

TEST(DbaseKeyIndex, TextsEqualButForCaseAndMarksSortAsTheirWholeKeys) {
  // Windows-1250: \xB3 ł, \xA3 Ł, \xF3 ó, \xD3 Ó, \x9F ź, \x8F Ź, \xB9 ą, \xA5 Ą. The texts of a
  // set agree at the first level, many of them in all of it, and differ at the later ones
  // near their ends; they repeat in a shuffled order, in tags small and large.
  const std::vector<std::string> towns = {
      "\xB3\xF3"
      "d\x9F",
      "\xA3\xF3"
      "d\x9F",
      "\xB3\xD3"
      "d\x9F",
      "\xA3\xD3"
      "D\x8F",
      "\xB3\xF3"
      "D\x9F",
      "\xB3\xF3"
      "d\x8F",
      "\xA3\xD3"
      "d\x9F",
      "lodz",
      "Lodz",
      "LODZ",
      "lodZ",
      "\xB3"
      "odz",
      "l\xF3"
      "dz"};
  const std::vector<std::string> words = {"ab",
                                          "Ab",
                                          "aB",
                                          "AB",
                                          "\xB9"
                                          "b",
                                          "\xA5"
                                          "b",
                                          "\xA5"
                                          "B",
                                          "a",
                                          "A",
                                          ""};
  // Counterparties' names: long heads that share most of their bytes with one another, some
  // in capitals (\xEA ę, \xCA Ę, \xB3 ł, \xAF Ż).
  const std::vector<std::string> firms = {
      "Przedsi\xEA"
      "biorstwo Handlowe \xAF"
      "UK ",
      "PRZEDSI\xCA"
      "BIORSTWO HANDLOWE \xAF"
      "UK ",
      "Przedsi\xEA"
      "biorstwo Handlowe ",
      "Przedsi\xEA"
      "biorstwo Us\xB3ugowe ",
      "Zak\xB3"
      "ad Us\xB3ugowo-Handlowy "};
  struct Case {
    std::vector<std::string> prefixes;
    const std::vector<std::string>* texts;
    int rows;
    int width = 20;
  } cases[] = {
      {{""}, &towns, 30},
      {{""}, &towns, 400},
      {{"Kontrahent "}, &towns, 40},
      {{"Kontrahent "}, &towns, 1000},
      {{"Kontrahent "}, &words, 25},
      {{"Kontrahent "}, &words, 300},
      {{"Kontrahent "}, &words, 300000},  // runs of equal heads on two processors
      {firms, &towns, 2000, 40},
      {firms, &words, 100000, 40},  // long runs of one head
      {firms, &towns, 300000, 40},  // the same on two processors
  };
  std::mt19937 rng(3);
  for (const Case& c : cases) {
    const db::FieldDef field = db::FieldDef::character("MIASTO", c.width);
    const size_t width = static_cast<size_t>(c.width);
    std::vector<std::string> images;
    std::vector<std::pair<std::string, std::uint32_t>> expected;
    for (int i = 0; i < c.rows; ++i) {
      const std::string& prefix =
          c.prefixes.size() == 1 ? c.prefixes[0] : c.prefixes[rng() % c.prefixes.size()];
      const std::string t =
          (prefix + (*c.texts)[rng() % c.texts->size()] + std::string(width, ' ')).substr(0, width);
      images.push_back(" " + t);
      expected.push_back({db::KeyIndex::keyOf(field, t), static_cast<std::uint32_t>(i + 1)});
    }
    std::sort(expected.begin(), expected.end());
    db::KeyIndex x({"IMiasto", "MIASTO"}, 0, field, 1);
    x.startBuild(static_cast<std::uint32_t>(c.rows));
    for (int i = 0; i < c.rows; ++i)
      x.buildRow(static_cast<std::uint32_t>(i + 1), images[i].data());
    x.finishBuild(static_cast<std::uint32_t>(c.rows));
    EXPECT_EQ(walk(x), expected) << c.prefixes[0] << " " << c.rows;
  }
}

// The small pages of [from, from + bytes) in memory (a page not mapped is not).
size_t residentPages(const char* from, size_t bytes) {
  const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
  size_t resident = 0;
  for (size_t at = 0; at < bytes; at += page) {
    unsigned char in = 0;
    if (mincore(const_cast<char*>(from + at), page, &in) == 0 && (in & 1) != 0) ++resident;
  }
  return resident;
}

// A tag's block holds no more than the bytes it keeps take, rounded to a small page, whether it
// keeps them all or is shrunk to them once the sort's work past them is done: nothing past them
// stays in memory, however they fall against the huge pages of the rest, and they read as
// written.
TEST(DbaseKeyIndex, AKeyBufferHoldsNoMoreThanTheBytesItKeeps) {
  constexpr size_t kMiB = 1 << 20, kPage = 4096;
  struct Case {
    size_t bytes, kept;  // kept 0: the whole buffer, not shrunk
  } const cases[] = {
      {3 * kMiB + 100, 0},  {5 * kMiB + 100, 3 * kMiB + 100},
      {6 * kMiB, 4 * kMiB}, {9 * kMiB, kMiB + 1},
      {2 * kMiB - 10, 0},   {3 * kMiB, 3 * kMiB - kPage + 1},
  };
  for (const Case& c : cases) {
    db::KeyIndex::KeyBuffer b(c.bytes, true, c.kept);
    for (size_t i = 0; i < c.bytes; ++i) b.get()[i] = static_cast<char>(i % 251);
    const size_t kept = c.kept == 0 ? c.bytes : c.kept;
    if (c.kept != 0) b.shrink(c.kept);
    ASSERT_EQ(b.size(), kept);
    bool same = true;
    for (size_t i = 0; i < kept; ++i) same = same && b.get()[i] == static_cast<char>(i % 251);
    EXPECT_TRUE(same) << c.bytes << " " << c.kept;
    // As far as the end of the huge page that all the bytes end in.
    const size_t upTo = (c.bytes + 2 * kMiB - 1) / (2 * kMiB) * (2 * kMiB);
    EXPECT_LE(residentPages(b.get(), upTo), (kept + kPage - 1) / kPage) << c.bytes << " " << c.kept;
  }
}

// A tag of many rows is ordered on two processors, by halves of its first byte's buckets: the
// order is that of one, for numbers spread wide and numbers crowded into a few buckets.
TEST(DbaseKeyIndex, ATagOfManyRowsKeepsTheOrderOfOneKeyAtATime) {
  const db::FieldDef number = db::FieldDef::integer("NR");
  std::mt19937 rng(7);
  const std::function<long long()> spreads[] = {
      [&] { return static_cast<long long>(rng() % 999999) - 400000; },
      [&] { return static_cast<long long>(rng() % 3) * 1000000 + rng() % 5; },
  };
  for (const auto& spread : spreads) {
    const int rows = 300000;
    std::vector<std::string> images;
    std::vector<std::pair<std::string, std::uint32_t>> expected;
    for (int i = 0; i < rows; ++i) {
      std::string stored = std::to_string(spread());
      stored.insert(0, static_cast<size_t>(number.width) - stored.size(), ' ');
      images.push_back(" " + stored);
      expected.push_back({db::KeyIndex::keyOf(number, stored), static_cast<std::uint32_t>(i + 1)});
    }
    std::sort(expected.begin(), expected.end());
    db::KeyIndex x({"INr", "NR"}, 0, number, 1);
    x.startBuild(static_cast<std::uint32_t>(rows));
    for (int i = 0; i < rows; ++i) x.buildRow(static_cast<std::uint32_t>(i + 1), images[i].data());
    x.finishBuild(static_cast<std::uint32_t>(rows));
    EXPECT_EQ(walk(x), expected);
  }
}

// Texts that share stretches of every length, most of them, and part anywhere after them: in a
// byte of other weights, in one of the same first weight (case, a letter's mark) or in a byte of
// the same weights (blank and NUL), so that a stretch guessed from a few of the texts may reach
// past where some of them part. The order is that of their whole keys, equal ones by record.
TEST(DbaseKeyIndex, TextsThatPartAnywhereAfterLongSharedStretchesKeepTheOrderOfTheirKeys) {
  const std::string letters =
      "aAbB \xB3\xA3"
      "lL\xB9\xA5"
      "1";
  std::mt19937 rng(11);
  for (const int rows : {60, 700, 5000, 70000, 300000}) {
    for (const int width : {12, 40}) {
      const db::FieldDef field = db::FieldDef::character("NAZWA", width);
      // A few stems, each a long run of one letter or of random ones, that the texts begin with.
      std::vector<std::string> stems;
      for (int s = 0; s < 6; ++s) {
        std::string stem;
        const size_t length = rng() % static_cast<size_t>(width);
        for (size_t i = 0; i < length; ++i)
          stem += s % 2 ? letters[rng() % letters.size()] : letters[static_cast<size_t>(s)];
        stems.push_back(stem);
      }
      std::vector<std::string> stored;
      for (int r = 0; r < rows; ++r) {
        std::string t = stems[rng() % stems.size()];
        // Most rows part only in their last bytes, a few soon after the stem.
        const size_t tail = rng() % 8 == 0 ? rng() % 6 : rng() % 3;
        for (size_t i = 0; i < tail; ++i) t += letters[rng() % letters.size()];
        if (rng() % 50 == 0 && !t.empty()) t[rng() % t.size()] = '\0';
        stored.push_back((t + std::string(static_cast<size_t>(width), ' '))
                             .substr(0, static_cast<size_t>(width)));
      }
      const auto [walked, expected] = builtAndExpected(field, stored);
      ASSERT_EQ(walked, expected) << rows << " " << width;
    }
  }
}

// Keys that are not texts, ordered as numbers when the bits in which they differ leave room for
// the record beside them, by their refs when they do not: the order is the keys' and then the
// records', for each kind and spread, with equal keys in many rows.
TEST(DbaseKeyIndex, KeysThatAreNotTextsKeepTheirOrderHoweverWideTheyDiffer) {
  struct Case {
    db::FieldDef field;
    std::function<std::string(std::mt19937&)> stored;
  };
  const auto padded = [](const std::string& t, int width) {
    return std::string(static_cast<size_t>(width) - std::min(t.size(), size_t(width)), ' ') + t;
  };
  const Case cases[] = {
      {db::FieldDef::word("NR"),
       [&](std::mt19937& g) { return padded(std::to_string(g() % 50), 6); }},
      {db::FieldDef::integer("NR"),
       [&](std::mt19937& g) {
         return padded(std::to_string(static_cast<long long>(g() % 2000000000) - 1000000000), 11);
       }},
      {db::FieldDef::floating("KURS", 6),
       [&](std::mt19937& g) {
         const double v = (static_cast<double>(g()) - 2147483648.0) / 1024.0;
         char b[32];
         std::snprintf(b, sizeof b, "%.6f", v);
         return padded(b, 20);
       }},
      {db::FieldDef::date("DATA"),
       [&](std::mt19937& g) {
         char b[16];
         std::snprintf(b, sizeof b, "%04u%02u%02u", static_cast<unsigned>(1990 + g() % 40),
                       static_cast<unsigned>(1 + g() % 12), static_cast<unsigned>(1 + g() % 28));
         return g() % 20 == 0 ? std::string(8, ' ') : std::string(b);
       }},
      {db::FieldDef::boolean("TAK"),
       [&](std::mt19937& g) { return std::string(1, "TF "[g() % 3]); }},
  };
  std::mt19937 rng(5);
  for (const Case& c : cases) {
    for (const int rows : {100, 5000, 100000}) {
      std::vector<std::string> stored;
      for (int r = 0; r < rows; ++r) stored.push_back(c.stored(rng));
      const auto [walked, expected] = builtAndExpected(c.field, stored);
      ASSERT_EQ(walked, expected) << c.field.name << " " << rows;
    }
  }
}

// Counterparty names, most of them beginning with one of a few long heads (the kind of firm) and
// parting only in their last characters, which a tag of many rows learns from a sample of them
// and weighs past at once; among them names that begin as a head does but part from it within
// it, names that are a head alone, heads longer than the slot leaves room for, and names of no
// head at all, some of them ordered before, between or after the heads' names ("Przedsiębiorstwo
// Handlowe" alone). Where the names part within a head by bytes of the same first weight (case,
// a blank for a NUL), the tag cannot tell equal names from their marks, nor put the names of a
// head together, as it can elsewhere; so too where two heads are one in other case. The order is
// that of their whole keys, equal ones by record.
TEST(DbaseKeyIndex, NamesThatShareLongHeadsKeepTheOrderOfTheirKeys) {
  std::vector<std::string> heads = {
      "Przedsi\xEA"
      "biorstwo Handlowe \xAF"
      "UK ",
      "Przedsi\xEA"
      "biorstwo Us\xB3"
      "ugowe ",
      "Zak\xB3"
      "ad Us\xB3"
      "ugowo-Handlowy ",
      "Firma Handlowo-Us\xB3"
      "ugowa ",
      "Sp\xF3\xB3"
      "dzielnia Mieszkaniowa Lokatorsko-W\xB3"
      "asno\x9C"
      "ciowa "};
  const std::string tails = "0123456789 aA\xB3\xA3";
  const std::vector<std::string> noHead = {"Jan Kowalski",
                                           "Abacki",
                                           "Przedsi\xEA"
                                           "biorstwo",
                                           "Przedsi\xEA"
                                           "biorstwo Handlowe",
                                           "Zak\xB3"
                                           "ad Us\xB3"
                                           "ugowo",
                                           "\xAF"
                                           "abka"};
  std::mt19937 rng(17);
  for (const int kind : {0, 1, 2}) {
    const bool sameWeights = kind == 1;
    // The last: a head and the same in capitals.
    if (kind == 2)
      heads.push_back(
          "FIRMA HANDLOWO-US\xA3"
          "UGOWA ");
    for (const int rows : {5000, 70000}) {
      for (const int width : {28, 40, 64}) {
        const db::FieldDef field = db::FieldDef::character("KONTRAHENT", width);
        std::vector<std::string> stored;
        for (int r = 0; r < rows; ++r) {
          std::string t = heads[rng() % heads.size()];
          switch (rng() % 16) {
            case 0: {  // parts from its head within it
              const size_t at = rng() % t.size();
              const char other[] = {'#', '~', '7'};  // of weights no head holds
              if (!sameWeights)
                t[at] = other[rng() % sizeof other];
              else if (t[at] == ' ')
                t[at] = '\0';
              else
                t[at] = static_cast<char>(std::toupper(static_cast<unsigned char>(t[at])));
              break;
            }
            case 1:  // a head alone
              break;
            case 2:  // no head
              t = noHead[rng() % noHead.size()];
              break;
            default: {
              const size_t tail = 1 + rng() % 6;
              for (size_t i = 0; i < tail; ++i) t += tails[rng() % tails.size()];
            }
          }
          stored.push_back((t + std::string(static_cast<size_t>(width), ' '))
                               .substr(0, static_cast<size_t>(width)));
        }
        const auto [walked, expected] = builtAndExpected(field, stored);
        ASSERT_EQ(walked, expected) << kind << " " << rows << " " << width;
      }
    }
  }
}

namespace {

// Runs `work` on a thread whose stack is as small as that of the threads a build shares its
// work with.
void onSmallStack(const std::function<void()>& work) {
  pthread_attr_t attr;
  ASSERT_EQ(pthread_attr_init(&attr), 0);
  ASSERT_EQ(pthread_attr_setstacksize(&attr, 256 * 1024), 0);
  pthread_t thread;
  const auto run = [](void* w) -> void* {
    (*static_cast<const std::function<void()>*>(w))();
    return nullptr;
  };
  ASSERT_EQ(pthread_create(&thread, &attr, run, const_cast<std::function<void()>*>(&work)), 0);
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&attr);
}

}  // namespace

// Keys of a field whose key is its bytes, in two groups of 50 000 that part only in their eighth
// byte, with a few keys in each group parting from the others eleven bits lower each time: the
// sort spreads each group's keys again and again by eleven bits of their first eight bytes, as
// deep as those go, both groups at once on two processors. Run on a stack as small as a helper
// thread's, the build orders them as their bytes do, equal keys by record.
TEST(DbaseKeyIndex, KeysSpreadAsDeepAsTheirHeadsGoAreOrderedOnASmallStack) {
  const db::FieldDef field{"KOD", db::FieldType::Logical, 24, 0};
  std::mt19937 rng(23);
  std::vector<std::string> stored;
  const auto add = [&](std::uint64_t head) {
    std::string bytes(24, ' ');
    for (int i = 0; i < 8; ++i) bytes[i] = static_cast<char>(head >> (56 - 8 * i) & 0xFF);
    stored.push_back(bytes);
  };
  for (const std::uint64_t group : {std::uint64_t{0x40} << 56, std::uint64_t{0x20} << 56}) {
    for (int i = 0; i < 50000; ++i) add(group | (rng() & 0xFF));
    for (const int bit : {51, 40, 29, 18})
      for (int i = 0; i < 3; ++i) add(group | std::uint64_t{1} << bit | (rng() & 0xFF));
  }
  std::shuffle(stored.begin(), stored.end(), rng);
  BuiltAndExpected result;
  onSmallStack([&] { result = builtAndExpected(field, stored); });
  ASSERT_EQ(result.walked.size(), stored.size());
  EXPECT_TRUE(result.walked == result.expected);
}
