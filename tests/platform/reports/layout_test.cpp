// The band engine's layout, read from the page model: which text stands where on which page.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QImage>
#include <cmath>

#include "fixtures/temp_folder.h"
#include "platform/core/numfmt.h"
#include "platform/reports/fonts.h"
#include "platform/reports/report.h"
#include "platform/reports/text_extents.h"
#include "tests/platform/reports/memory_rows.h"

using rep::Band;
using rep::BandType;
using rep::Document;
using rep::Page;
using rep::PageItem;
using reptest::MemoryRows;

namespace {

// Builds small reports in memory, lays them out with prepare() and compares the returned pages
// with the texts and positions expected. A test gives the report its rows, adds bands and
// handlers, then prepares it; several change the same report afterwards and prepare it again.
// Positions are in units of 96 to the inch, and rep::mm() turns millimetres into them. The helpers
// look items up by name or by text, and those that return a single item or position throw when
// nothing matches, so a missing item fails the test with a message instead of reading through a
// null pointer.
const PageItem& named(const Page& page, const std::string& name) {
  const PageItem* item = page.itemNamed(name);
  if (!item)
    throw std::runtime_error("no item " + name + " on page " + std::to_string(page.number));
  return *item;
}

// Collects across the whole document, page by page and in item order within a page; a name that is
// nowhere gives an empty list, not an exception.
std::vector<std::string> textsNamed(const Document& doc, const std::string& name) {
  std::vector<std::string> out;
  for (const Page& p : doc.pages)
    for (const PageItem* item : p.itemsNamed(name)) out.push_back(item->text);
  return out;
}

// The text must match in full, and the first match wins, so the text looked for should stand once
// on the page.
double topOf(const Page& page, const std::string& text) {
  for (const PageItem& item : page.items)
    if (item.kind == PageItem::Kind::Text && item.text == text) return item.box.top;
  throw std::runtime_error("no text " + text);
}

// Uses the same mask as the PSUMA and TOTAL expressions below, so a text from here can be compared
// with an engine text as a whole, leading blanks included.
std::string money(core::Currency c) {
  return core::formatFloat("### ### ##0.00", c);
}

}  // namespace

TEST(ReportLayout, BandsStandInTheirOrderAndPlaces) {
  MemoryRows rows({"NAZWA"});
  for (const char* n : {"a", "b", "c"}) rows.add({n});
  rep::Report r;
  r.page.topMargin = r.page.bottomMargin = 10;
  r.setRows(&rows);
  // The bands are added almost in reverse of their printed order, which shows that the band type
  // and not the order of the calls decides where a band stands.
  r.addBand(BandType::PageFooter, 30).addLabel("", 0, 0, "STOPKA");
  r.addBand(BandType::Summary, 25).addLabel("", 0, 0, "PODSUMOWANIE");
  r.addBand(BandType::Detail, 20).addField("", 0, 0, 100, "NAZWA");
  r.addBand(BandType::ColumnHeader, 20).addLabel("", 0, 0, "KOLUMNY");
  r.addBand(BandType::Title, 40).addLabel("", 0, 0, "TYTUL");
  r.addBand(BandType::PageHeader, 30).addLabel("", 0, 0, "NAGLOWEK");

  Document doc = r.prepare();
  ASSERT_EQ(doc.pageCount(), 1);
  const Page& p = doc.pages[0];
  EXPECT_EQ(p.texts(), (std::vector<std::string>{"NAGLOWEK", "TYTUL", "KOLUMNY", "a", "b", "c",
                                                 "PODSUMOWANIE", "STOPKA"}));
  const double top = rep::mm(10);
  // The tops add up from the heights before them: page header 30, then title 40 makes 70, column
  // header 20 makes 90, and three rows of 20 put c at 130 and the summary at 150.
  EXPECT_NEAR(topOf(p, "NAGLOWEK"), top, 1e-6);
  EXPECT_NEAR(topOf(p, "TYTUL"), top + 30, 1e-6);
  EXPECT_NEAR(topOf(p, "KOLUMNY"), top + 70, 1e-6);
  EXPECT_NEAR(topOf(p, "a"), top + 90, 1e-6);
  EXPECT_NEAR(topOf(p, "c"), top + 130, 1e-6);
  EXPECT_NEAR(topOf(p, "PODSUMOWANIE"), top + 150, 1e-6);
  // The page footer stands at the foot of the page, not after the last band.
  EXPECT_NEAR(topOf(p, "STOPKA"), rep::mm(297) - rep::mm(10) - 30, 1e-6);
  // The texts of this report stand at x 0, so the left edge is the left margin alone, which this
  // test leaves at its default of 10 mm.
  EXPECT_NEAR(named(p, "").box.left, rep::mm(10), 1e-6);
}

// The page-sum pattern of the register printouts: the detail's amount handler adds to the page
// sum, the footer prints the page sum, the carried total and the running total, and adds the
// page sum to the carried total after it has printed.
TEST(ReportLayout, PageSumsCarryOverAcrossPages) {
  MemoryRows rows({"KWOTA"});
  // Gives uneven amounts that always have two digits of grosze, since 10 + i % 90 stays within 10
  // to 99: row 1 is 7,11 and row 2 is 1,12.
  for (int i = 1; i <= 120; ++i)
    rows.add({std::to_string(i * 7 % 13) + "," + std::to_string(10 + i % 90)});
  core::Currency grand;
  // The amounts are read back through the rows, so the expected sums start from the same parsed
  // values as the printed ones. Index i holds row i + 1.
  std::vector<core::Currency> amounts;
  rows.first();
  while (!rows.eof()) {
    amounts.push_back(rows.currency("KWOTA"));
    grand += amounts.back();
    rows.next();
  }

  rep::Report r;
  r.setRows(&rows);
  struct Sums {
    core::Currency page, carried;
  } sums;
  // The layout runs more than once when the page count has to be known for "1 z 3". Without this
  // reset the second run would start with the totals of the first, and page 1 would show a carried
  // amount.
  r.beforePrint = [&](rep::Report&) { sums = {}; };
  Band& header = r.addBand(BandType::PageHeader, 40);
  header.addSystemData("STRONA", 600, 0, rep::SystemData::Kind::PageNumberOfCount, "Strona: ");
  r.addBand(BandType::ColumnHeader, 20).addLabel("", 0, 0, "Kwota");
  Band& detail = r.addBand(BandType::Detail, 20);
  detail.addExpression("LP", 0, 0, 30, "COUNT");
  rep::DataText& cell = detail.addField("KW", 40, 0, 100, "KWOTA");
  // The handler sees the current record and runs once for each printed row in a run, so it can
  // both add to the page sum and set the text. Writing to st changes this one printing, not the
  // field's design.
  cell.onPrint = [&](rep::Printable&, rep::PrintState& st) {
    core::Currency v = rows.currency("KWOTA");
    sums.page += v;
    st.text = money(v);
  };
  Band& footer = r.addBand(BandType::PageFooter, 50);
  // The three footer labels only read the sums, so the order in which they print does not matter.
  footer.addLabel("SUMA", 0, 0, "", {}, 100).onPrint = [&](rep::Printable&, rep::PrintState& st) {
    st.text = money(sums.page);
  };
  footer.addLabel("PRZEN", 0, 15, "", {}, 100).onPrint = [&](rep::Printable&, rep::PrintState& st) {
    st.text = money(sums.carried);
  };
  footer.addLabel("RAZEM", 0, 30, "", {}, 100).onPrint = [&](rep::Printable&, rep::PrintState& st) {
    st.text = money(sums.carried + sums.page);
  };
  // The engine's own page sum, kept apart from the handlers' sums; the two are compared on each
  // page further down.
  rep::Expression& pageSum = footer.addExpression("PSUMA", 200, 0, 100, "SUM(KWOTA)");
  pageSum.reset = rep::ResetMode::Page;
  pageSum.mask = "### ### ##0.00";
  // Clearing the page sum has to wait until the band is done. If a label's handler did it, labels
  // printed after that one would show zero, and RAZEM could count the page twice or not at all.
  footer.afterPrint = [&](Band&) {
    sums.carried += sums.page;
    sums.page = {};
  };
  // No reset mode is set here, so the sum runs over the whole report, across the page breaks.
  Band& summary = r.addBand(BandType::Summary, 30);
  summary.addExpression("TOTAL", 200, 0, 100, "SUM(KWOTA)").mask = "### ### ##0.00";

  Document doc = r.prepare();
  // 1122.5 - 2 x 37.8 (margins) - 40 - 20 - 50 leaves room for 46 rows of 20.
  ASSERT_EQ(doc.pageCount(), 3);
  // Page 1 already names the final count of 3, which is known only after the last row has been
  // laid out.
  EXPECT_EQ(named(doc.pages[0], "STRONA").text, "Strona: 1 z 3");
  EXPECT_EQ(named(doc.pages[2], "STRONA").text, "Strona: 3 z 3");
  EXPECT_EQ(doc.pages[0].itemsNamed("KW").size(), 46u);
  // Two full pages take 2 x 46 = 92 of the 120 rows, which leaves 28 for the last one.
  EXPECT_EQ(doc.pages[2].itemsNamed("KW").size(), 28u);
  // The count is not reset at a page break: page 2 opens with row 46 + 1.
  EXPECT_EQ(named(doc.pages[1], "LP").text, "47");

  // Rows 1 to 46 are indexes 0 to 45 and rows 47 to 92 are indexes 46 to 91. If a band height
  // above changes, these bounds have to move with the rows per page.
  core::Currency page1, page2;
  for (int i = 0; i < 46; ++i) page1 += amounts[i];
  for (int i = 46; i < 92; ++i) page2 += amounts[i];
  // The first page still prints its carried line, as a formatted zero and not as a blank.
  EXPECT_EQ(named(doc.pages[0], "PRZEN").text, money({}));
  EXPECT_EQ(named(doc.pages[0], "SUMA").text, money(page1));
  EXPECT_EQ(named(doc.pages[0], "RAZEM").text, money(page1));
  EXPECT_EQ(named(doc.pages[1], "PRZEN").text, money(page1));
  EXPECT_EQ(named(doc.pages[1], "RAZEM").text, money(page1 + page2));
  EXPECT_EQ(named(doc.pages[2], "PRZEN").text, money(page1 + page2));
  EXPECT_EQ(named(doc.pages[2], "RAZEM").text, money(grand));
  EXPECT_EQ(named(doc.pages[2], "TOTAL").text, money(grand));
  for (const Page& p : doc.pages) EXPECT_EQ(named(p, "PSUMA").text, named(p, "SUMA").text);
  // The summary follows the last row; the last page's footer still prints at the foot.
  EXPECT_LT(named(doc.pages[2], "TOTAL").box.top, named(doc.pages[2], "SUMA").box.top);
}

TEST(ReportLayout, GroupsBreakOnEveryLevelAndResetTheirSums) {
  MemoryRows rows({"ROK", "GRUPA", "NAZWA", "KWOTA"});
  rows.add({"2023", "A", "a1", "1"});
  rows.add({"2023", "A", "a2", "2"});
  rows.add({"2023", "B", "b1", "10"});
  rows.add({"2024", "B", "b2", "20"});
  rows.add({"2024", "C", "c1", "100"});
  rep::Report r;
  r.setRows(&rows);
  // Groups nest in the order they are added, so the year is the outer level and GRUPA the inner
  // one. The returned band is the header; its footer is reached through it.
  Band& year = r.addGroup("ROK", 20, 20);
  year.addField("ROKH", 0, 0, 80, "ROK");
  rep::Expression& yearSum = year.footer->addExpression("ROKSUM", 0, 0, 80, "SUM(KWOTA)");
  // Both settings belong together: the mode says that a group break clears the sum, and resetGroup
  // says which group's break. With the inner group here, the year's sum would lose its earlier
  // groups.
  yearSum.reset = rep::ResetMode::Group;
  yearSum.resetGroup = &year;
  Band& group = r.addGroup("GRUPA", 20, 20);
  group.addField("GH", 0, 0, 80, "GRUPA");
  rep::Expression& sum = group.footer->addExpression("GSUM", 0, 0, 80, "SUM(KWOTA)");
  sum.reset = rep::ResetMode::Group;
  sum.resetGroup = &group;
  rep::Expression& count = group.footer->addExpression("GCNT", 100, 0, 40, "COUNT");
  count.reset = rep::ResetMode::Group;
  count.resetGroup = &group;
  // A plain field in the footer shows the last row of the group that closes, a2 for group A,
  // although the break shows only when b1 is reached.
  group.footer->addField("GLAST", 200, 0, 80, "NAZWA");
  r.addBand(BandType::Detail, 20).addField("ROW", 0, 0, 80, "NAZWA");
  r.addBand(BandType::Summary, 20).addExpression("TOT", 0, 0, 80, "SUM(KWOTA)");

  Document doc = r.prepare();
  // The inner footer prints before the outer one. Group A gives 1 + 2 = 3, B of 2023 gives 10, and
  // that year closes with 13; 2024 has 20 for B and 100 for C, so 120, and the report ends with
  // 133.
  ASSERT_EQ(doc.pageCount(), 1);
  // Group B goes on in 2024, yet the new year closes and reopens it.
  EXPECT_EQ(
      doc.pages[0].texts(),
      (std::vector<std::string>{"2023",  "A", "a1", "a2",     "3,00", "2",  "a2",     "B",     "b1",
                                "10,00", "1", "b1", "13,00",  "2024", "B",  "b2",     "20,00", "1",
                                "b2",    "C", "c1", "100,00", "1",    "c1", "120,00", "133,00"}));

  // Each group on a page of its own (the first one stays under the title).
  group.forceNewPage = true;
  // The report has been prepared once already; bands and settings may still change, and the next
  // prepare() lays it out anew.
  r.addBand(BandType::Title, 30).addLabel("", 0, 0, "TYTUL");
  doc = r.prepare();
  // The groups start four times, as A, B of 2023, B of 2024 and C, which gives four pages. B
  // counts twice because the change of year reopens it.
  ASSERT_EQ(doc.pageCount(), 4);
  EXPECT_EQ(doc.pagesWithText("TYTUL"), std::vector<int>{1});
  EXPECT_EQ(textsNamed(doc, "GH"), (std::vector<std::string>{"A", "B", "B", "C"}));
  EXPECT_EQ(doc.pages[0].itemsNamed("GH").size(), 1u);
  EXPECT_EQ(doc.pages[3].itemsNamed("ROW")[0]->text, "c1");
  EXPECT_EQ(doc.pagesWithText("133,00"), std::vector<int>{4});
}

TEST(ReportLayout, HandlersChangeOneRecordAndChildBandsFollowTheirParent) {
  MemoryRows rows({"NAZWA"});
  for (const char* n : {"a", "b", "c", "d"}) rows.add({n});
  rep::Report r;
  r.setRows(&rows);
  Band& detail = r.addBand(BandType::Detail, 20);
  detail.addField("ROW", 0, 0, 80, "NAZWA");
  rep::Label& extra = detail.addLabel("EXTRA", 100, 0, "dodatek", {}, 60);
  // The handler changes a state made for one printing: the label is hidden in row a and reworded
  // and widened in row c, while rows without a match print as designed.
  extra.onPrint = [&](rep::Printable&, rep::PrintState& st) {
    if (rows.text("NAZWA") == "a") st.visible = false;
    if (rows.text("NAZWA") == "c") {
      st.text = "zmienione";
      st.box.width = 150;
    }
  };
  // Clearing print drops the whole band for b, and its child band with it. It takes no room
  // either, so c stands one row and one child, 20 + 15 = 35, below a.
  detail.beforePrint = [&](Band&, bool& print) { print = rows.text("NAZWA") != "b"; };
  Band& child = r.addBand(BandType::Child, 15);
  child.addLabel("CHILD", 0, 0, "pod spodem");
  // Ties the child band to the rows; it then prints after each detail band that was printed.
  detail.child = &child;

  Document doc = r.prepare();
  const Page& p = doc.pages[0];
  EXPECT_EQ(p.texts(), (std::vector<std::string>{"a", "pod spodem", "c", "zmienione", "pod spodem",
                                                 "d", "dodatek", "pod spodem"}));
  auto extras = p.itemsNamed("EXTRA");
  // The label is hidden for a and its band is skipped for b, so the two items left belong to c,
  // with the width set in the handler, and to d, with the designed 60.
  ASSERT_EQ(extras.size(), 2u);
  EXPECT_DOUBLE_EQ(extras[0]->box.width, 150);
  EXPECT_DOUBLE_EQ(extras[1]->box.width, 60);  // the design is untouched
  EXPECT_EQ(extra.caption, "dodatek");
  // Row, child, row: each child right under its row.
  EXPECT_NEAR(topOf(p, "c") - topOf(p, "a"), 35, 1e-6);
}

TEST(ReportLayout, StretchingBandsGrowWithWrappedMemoText) {
  const std::string memo =
      "Usługa transportowa wraz z rozładunkiem i wniesieniem towaru na trzecie piętro budynku "
      "biurowego przy ulicy Długiej";
  MemoryRows rows({"OPIS"});
  rows.add({"krótki"});
  rows.add({memo});
  rows.add({"koniec"});
  rep::Report r;
  r.setRows(&rows);
  Band& detail = r.addBand(BandType::Detail, 20);
  rep::DataText& text = detail.addField("MEMO", 0, 2, 120, "OPIS");
  // Wrapping splits the text into lines and autoStretch lets its box grow with them. The band has
  // its own switch, set next, so that the following row moves down as well.
  text.wordWrap = text.autoStretch = true;
  detail.stretch = true;

  Document doc = r.prepare();
  auto items = doc.pages[0].itemsNamed("MEMO");
  ASSERT_EQ(items.size(), 3u);
  const double lh = rep::lineHeight(text.font);
  ASSERT_GT(items[1]->lines.size(), 2u);
  // The small surplus over 120 leaves room for rounding in the measured widths.
  for (const std::string& line : items[1]->lines)
    EXPECT_LE(rep::textWidth(text.font, line), 120.01) << line;
  // The text's box is exactly as high as its lines, and the band below it ends there too: the next
  // row starts after the text's offset of 2 plus the lines.
  EXPECT_NEAR(items[1]->box.height, items[1]->lines.size() * lh, 1e-6);
  EXPECT_NEAR(items[2]->box.top - items[1]->box.top, 2 + items[1]->lines.size() * lh, 1e-6);
  // The short text needs less than the designed height, and the band keeps its 20 instead of
  // shrinking to the text.
  EXPECT_NEAR(items[1]->box.top - items[0]->box.top, 20, 1e-6);

  // Stretched rows that no longer fit move whole to the next page.
  MemoryRows many({"OPIS"});
  for (int i = 0; i < 40; ++i) many.add({memo});
  // Only the rows are exchanged; the bands and their stretching stay. The report works on the
  // object passed by pointer, so many has to live until prepare() is done.
  r.setRows(&many);
  r.addBand(BandType::PageFooter, 20).addLabel("STOPKA", 0, 0, "stopka");
  doc = r.prepare();
  ASSERT_GT(doc.pageCount(), 1);
  for (const Page& p : doc.pages) {
    // The footer's top is the lower limit for the rows of its page, so a stretched text that was
    // split or left hanging over would show here.
    const double footerTop = named(p, "STOPKA").box.top;
    for (const PageItem* item : p.itemsNamed("MEMO"))
      EXPECT_LE(item->box.bottom(), footerTop + 1e-6);
  }
}

// A text wrapped in its band: a word wider than the column breaks inside the word, so every
// character is printed and no line runs past the column; the band grows with the lines.
TEST(ReportLayout, WrappedTextBreaksOverlongWordsAndGrowsItsBand) {
  // Written twice in a row without a blank, the word offers no place to break and is far wider
  // than the column of 80.
  const std::string slowo = "Konstantynopolitańczykowianeczka";
  MemoryRows rows({"OPIS"});
  rows.add({"Remont " + slowo + slowo + " budynku"});
  rows.add({"koniec"});
  rep::Report r;
  r.setRows(&rows);
  Band& detail = r.addBand(BandType::Detail, 20);
  rep::DataText& text = detail.addField("MEMO", 10, 2, 80, "OPIS");
  // One call sets up the text and also the band that holds it, as the check of detail.stretch
  // shows.
  rep::wrapInBand(text);
  EXPECT_TRUE(detail.stretch);

  Document doc = r.prepare();
  const auto items = doc.pages.at(0).itemsNamed("MEMO");
  ASSERT_EQ(items.size(), 2u);
  const std::vector<std::string>& lines = items[0]->lines;
  ASSERT_GE(lines.size(), 4u);
  std::string together;
  // Joins the lines with a bar at each break, so the checks below can tell where a line ended.
  for (const std::string& line : lines) {
    EXPECT_LE(rep::textWidth(text.font, line), 80.01) << line;
    together += (together.empty() ? "" : "|") + line;
  }
  // Every character in order; a blank is dropped only where the line breaks at it.
  std::string letters;
  // Works byte by byte, which is enough for Polish letters too: in UTF-8 the bytes of such a
  // letter never equal a bar or a blank, and their order is kept.
  for (char c : together)
    if (c != '|' && c != ' ') letters += c;
  EXPECT_EQ(letters, "Remont" + slowo + slowo + "budynku") << together;
  // The long word starts on a line of its own; its first letters do not fill up the rest of the
  // line after Remont.
  EXPECT_EQ(lines.front(), "Remont");
  // The last piece of the broken word leaves room on its line, and the next word goes on there
  // instead of starting a new one.
  EXPECT_EQ(together.find("|budynku"), std::string::npos) << together;
  EXPECT_NEAR(items[1]->box.top - items[0]->box.top, 2 + lines.size() * rep::lineHeight(text.font),
              1e-6);
}

TEST(ReportLayout, EmptyRowsPrintNothingUnlessAskedTo) {
  MemoryRows rows({"NAZWA"});
  rep::Report r;
  r.setRows(&rows);
  r.addBand(BandType::Title, 20).addLabel("", 0, 0, "TYTUL");
  r.addBand(BandType::Detail, 20).addField("", 0, 0, 50, "NAZWA");
  r.addBand(BandType::Summary, 20).addLabel("", 0, 0, "RAZEM");
  // With no rows and this switch off the document has no pages at all, so code that reads pages[0]
  // must look at the count first.
  r.printIfEmpty = false;
  EXPECT_EQ(r.prepare().pageCount(), 0);
  r.printIfEmpty = true;
  Document doc = r.prepare();
  ASSERT_EQ(doc.pageCount(), 1);
  // With the switch on, title and summary print once each, while the detail band, which needs a
  // record, does not.
  EXPECT_EQ(doc.pages[0].texts(), (std::vector<std::string>{"TYTUL", "RAZEM"}));
}

TEST(ReportLayout, PreprintedFormsTakeTheMarginByte) {
  struct Case {
    long long stored;
    int units;
  } cases[] = {{0, 0}, {44, 44}, {255, 255}, {256, 0}, {300, 44}, {-1, 255}};
  // Only the low byte of the stored number counts: 300 - 256 = 44, 256 becomes 0 and -1 wraps
  // round to 255.
  for (const Case& c : cases) EXPECT_EQ(rep::marginByte(c.stored), c.units) << c.stored;

  // A transfer form: margins 0, one title band, the lower copy 398 below the upper one.
  rep::Report r;
  // With the margins at 0 the offsets alone shift the print, so each position checked below is an
  // offset plus the designed place.
  r.page.leftMargin = r.page.topMargin = r.page.rightMargin = r.page.bottomMargin = 0;
  r.offsetLeft = rep::marginByte(300);
  r.offsetTop = rep::marginByte(10);
  Band& title = r.addBand(BandType::Title, 1000);
  title.addLabel("NAZWA", 227, 318, "Odbiorca", rep::Font::pixels("Arial", 15), 497);
  title.addLabel("NAZWA2", 227, 318 + 398, "Odbiorca", rep::Font::pixels("Arial", 15), 497);
  // Page 2 on its own margins, turned to landscape.
  Band& summary = r.addBand(BandType::Summary, 700);
  // The orientation belongs to the band and holds for the page it prints on; page 1 stays upright.
  summary.orientation = rep::Orientation::Landscape;
  summary.addLabel("POZ", 374, 22, "poz. 42");
  // The handler runs before the band's texts are placed, so the new offsets already hold for this
  // page: 40 + 374 from the left and 50 + 22 from the top. Page 1 keeps its 44 and 10.
  summary.beforePrint = [&](Band&, bool&) {
    r.offsetLeft = rep::marginByte(40);
    r.offsetTop = rep::marginByte(50);
  };

  Document doc = r.prepare();
  ASSERT_EQ(doc.pageCount(), 2);
  EXPECT_DOUBLE_EQ(named(doc.pages[0], "NAZWA").box.left, 44 + 227);
  EXPECT_DOUBLE_EQ(named(doc.pages[0], "NAZWA").box.top, 10 + 318);
  EXPECT_DOUBLE_EQ(named(doc.pages[0], "NAZWA2").box.top, 10 + 716);
  EXPECT_EQ(doc.pages[0].orientation, rep::Orientation::Portrait);
  EXPECT_EQ(doc.pages[1].orientation, rep::Orientation::Landscape);
  // Landscape swaps the two sides of the A4 sheet.
  EXPECT_NEAR(doc.pages[1].width, rep::mm(297), 1e-9);
  EXPECT_NEAR(doc.pages[1].height, rep::mm(210), 1e-9);
  EXPECT_DOUBLE_EQ(named(doc.pages[1], "POZ").box.left, 40 + 374);
  EXPECT_DOUBLE_EQ(named(doc.pages[1], "POZ").box.top, 50 + 22);
}

TEST(ReportLayout, PageSetupSizesThePages) {
  MemoryRows rows({"N"});
  // A hundred rows are more than any page below can hold, so the first page is full in each case.
  for (int i = 0; i < 100; ++i) rows.add({std::to_string(i)});
  rep::Report r;
  r.setRows(&rows);
  r.page.topMargin = r.page.bottomMargin = 0;
  // With no vertical margins the page height divided by 24 gives the rows: 1122.5 makes 46, 793.7
  // makes 33, 1152 makes exactly 48 and 600 exactly 25. The exact cases show that a row ending
  // right at the page's edge still fits.
  r.addBand(BandType::Detail, 24).addField("ROW", 0, 0, 50, "N");
  struct Case {
    rep::Orientation orientation;
    std::optional<double> height;
    bool continuous;
    double width, pageHeight;
    std::size_t rowsOnFirstPage;
  } cases[] = {
      {rep::Orientation::Portrait, {}, false, rep::mm(210), rep::mm(297), 46},
      {rep::Orientation::Landscape, {}, false, rep::mm(297), rep::mm(210), 33},
      // Continuous paper of 12 inches, by its flag or as a page height.
      {rep::Orientation::Portrait, 1152.0, false, rep::mm(210), 1152, 48},
      {rep::Orientation::Portrait, {}, true, rep::mm(210), 1152, 48},
      {rep::Orientation::Portrait, 600.0, true, rep::mm(210), 600, 25},
  };
  for (const Case& c : cases) {
    // The same report serves all cases, so all three settings are written each time; one left out
    // would keep its value from the case before.
    r.page.orientation = c.orientation;
    // A height given here wins over the continuous paper flag, as the last case shows with 600;
    // the flag alone stands for 1152.
    r.page.customHeight = c.height;
    r.page.continuousPaper = c.continuous;
    Document doc = r.prepare();
    EXPECT_NEAR(doc.pages[0].width, c.width, 1e-9);
    EXPECT_NEAR(doc.pages[0].height, c.pageHeight, 1e-9);
    EXPECT_EQ(doc.pages[0].itemsNamed("ROW").size(), c.rowsOnFirstPage);
  }
}

TEST(ReportLayout, ShapesFramesAndEconomyPrint) {
  rep::Report r;
  Band& title = r.addBand(BandType::Title, 200);
  rep::Shape& box = title.addShape("BOX", rep::Shape::Kind::Rectangle, 10, 10, 100, 30);
  box.shaded = true;
  title.addRule(50, 2);
  rep::Label& framed = title.addLabel("FRAMED", 10, 60, "ramka", {}, 80);
  // Switches on the four sides of the frame, which reach the page as four separate lines.
  framed.frame.all();
  framed.height = 20;
  title.addShape("V", rep::Shape::Kind::VerticalLine, 200, 0, 10, 100);

  Document doc = r.prepare();
  const Page& p = doc.pages[0];
  EXPECT_EQ(named(p, "BOX").fill, rep::FillStyle::Solid);
  EXPECT_EQ(named(p, "BOX").fillColor, rep::kShade);
  int lines = 0;
  bool rule = false;
  for (const PageItem& item : p.items) {
    // Only line items count: one for the rule, four for the frame and one for the vertical line.
    // The rectangle is an item of another kind.
    if (item.kind != PageItem::Kind::Line) continue;
    ++lines;
    // The rule runs across the whole band: 190 mm between the 10 mm margins.
    if (item.box.height == 0 && std::abs(item.box.width - rep::mm(190)) < 1e-6) rule = true;
  }
  EXPECT_TRUE(rule);
  EXPECT_EQ(lines, 1 + 4 + 1);
  // A vertical line stands in the middle of its box: 200 plus half of the width 10 gives 205,
  // counted from the left margin.
  EXPECT_DOUBLE_EQ(named(p, "V").box.left, rep::mm(10) + 205);

  r.economy = true;
  // Economy printing keeps the box but turns its shade to white. The item belongs to a temporary
  // document that lives until the end of this statement, so a reference to it must not be kept.
  EXPECT_EQ(named(r.prepare().pages[0], "BOX").fillColor, rep::kWhite);
}

TEST(ReportLayout, PicturesComeFromBmpAndJpegFiles) {
  fixtures::TempFolder folder("tolmar-rep");
  QImage image(72, 11, QImage::Format_RGB32);
  image.fill(Qt::blue);
  ASSERT_TRUE(image.save(QString::fromStdString(folder.file("faktura0.bmp")), "BMP"));
  ASSERT_TRUE(image.save(QString::fromStdString(folder.file("logo.jpg")), "JPEG"));
  rep::Report r;
  Band& title = r.addBand(BandType::Title, 120);
  // The picture of 72 x 11 is stretched to its box, ten times its size both ways.
  title.addPicture("BMP", 0, 0, 720, 110, folder.file("faktura0.bmp"));
  rep::Picture& jpeg = title.addPicture("JPG", 0, 0, 0, 0, folder.file("logo.jpg"));
  // Without stretching the item takes the picture's own size, one unit to a pixel, so the empty
  // box of 0 x 0 becomes 72 x 11.
  jpeg.stretch = false;
  // A picture whose file is not there leaves no item on the page and does not stop the printout.
  title.addPicture("MISSING", 0, 0, 10, 10, folder.file("brak.bmp"));
  Document doc = r.prepare();
  const Page& p = doc.pages[0];
  ASSERT_TRUE(named(p, "BMP").picture);
  EXPECT_EQ(named(p, "BMP").picture->width(), 72);
  EXPECT_DOUBLE_EQ(named(p, "BMP").box.width, 720);
  EXPECT_DOUBLE_EQ(named(p, "JPG").box.width, 72);
  EXPECT_DOUBLE_EQ(named(p, "JPG").box.height, 11);
  EXPECT_EQ(p.itemNamed("MISSING"), nullptr);
}

TEST(ReportLayout, TextsAlignSizeAndFormat) {
  MemoryRows rows({"KWOTA"});
  rows.add({"1234,5"});
  rep::Report r;
  r.setRows(&rows);
  Band& detail = r.addBand(BandType::Detail, 20);
  // The mask turns the field's text into a number and formats that; the field without a mask below
  // prints the text just as the row holds it.
  rep::DataText& masked = detail.addField("MASK", 0, 0, 100, "KWOTA", {}, rep::Alignment::Right);
  masked.mask = "### ### ##0.00";
  detail.addField("PLAIN", 0, 0, 100, "KWOTA");
  // The designed box runs from 100 to 160. Sizing to the text moves the left edge and leaves the
  // right one at 160.
  rep::Label& right = detail.addLabel("RIGHT", 100, 0, "Strona:", {}, 60, rep::Alignment::Right);
  right.autoSize = true;
  Document doc = r.prepare();
  const Page& p = doc.pages[0];
  EXPECT_EQ(named(p, "MASK").text, core::formatFloat("### ### ##0.00", 1234.5));
  EXPECT_EQ(named(p, "PLAIN").text, "1234,5");
  // An auto-sized right-aligned text keeps its right edge and takes the text's width.
  EXPECT_NEAR(named(p, "RIGHT").box.right(), rep::mm(10) + 160, 1e-6);
  EXPECT_NEAR(named(p, "RIGHT").box.width, rep::textWidth(right.font, "Strona:"), 1e-6);
}

TEST(ReportLayout, ExpressionsParse) {
  struct Case {
    const char* text;
    bool valid;
    // COUNT takes no fields and so has no terms, while a bare field name is a Value with one.
    // Upper or lower case and blanks make no difference to the parser.
    rep::Expression::Function function;
    std::size_t terms;
  } cases[] = {
      {"SUM(Kwota_N22)", true, rep::Expression::Function::Sum, 1},
      {"sum( Kwota_N22 + Kwota_V22 - Kwota_NBR )", true, rep::Expression::Function::Sum, 3},
      {"COUNT", true, rep::Expression::Function::Count, 0},
      {"Kwota_N7", true, rep::Expression::Function::Value, 1},
      {"SUM()", false, {}, 0},
      {"SUM(A+)", false, {}, 0},
      {"SUM(A*B)", false, {}, 0},
      {"SUM(A", false, {}, 0},
  };
  for (const Case& c : cases) {
    rep::Expression e;
    if (!c.valid) {
      // Empty brackets, a sign with nothing after it, an operator other than plus or minus and a
      // missing closing bracket are refused when the text is set, before a report runs.
      EXPECT_THROW(e.setExpression(c.text), std::invalid_argument) << c.text;
      continue;
    }
    e.setExpression(c.text);
    EXPECT_EQ(e.function, c.function) << c.text;
    EXPECT_EQ(e.terms.size(), c.terms) << c.text;
  }
  rep::Expression e;
  e.setExpression("SUM(A-B)");
  // A minus is kept as the sign of the term that follows it, so A-B is stored as two terms to be
  // added, the second one with -1.
  EXPECT_EQ(e.terms[1].sign, -1);
  EXPECT_EQ(e.terms[1].field, "B");
}

TEST(ReportLayout, DesignFontsMapToMetricCompatibleFamilies) {
  struct Case {
    const char* design;
    const char* installed;
  } cases[] = {{"Arial", "Liberation Sans"},
               {"Times New Roman", "Liberation Serif"},
               {"Courier New", "Liberation Mono"}};
  for (const Case& c : cases) {
    EXPECT_EQ(rep::installedFamily(c.design), c.installed);
    // The check above covers only the mapping of names. QFontInfo tells which font Qt really
    // found, so this one fails on a machine without the fonts.
    QFontInfo info(rep::qtFont(rep::Font::points(c.design, 8)));
    EXPECT_EQ(info.family().toStdString(), c.installed) << "font missing: fonts-liberation";
  }
  // Points are 72 to the inch and layout units 96, so 9 points make 9 x 96 / 72 = 12 pixels.
  EXPECT_NEAR(rep::Font::points("Arial", 9).pixelSize(), 12, 1e-9);
  EXPECT_NEAR(rep::Font::pixels("Times New Roman", 19).pixelSize(), 19, 1e-9);
  // 19 pixel Times: the em of a digit run scales with the size asked.
  const double w19 = rep::textWidth(rep::Font::pixels("Times New Roman", 19), "1 234 568");
  const double w38 = rep::textWidth(rep::Font::pixels("Times New Roman", 38), "1 234 568");
  EXPECT_NEAR(w38 / w19, 2.0, 0.05);
}

// A text that does not fit its box: amounts, numbers and dates print in a smaller type so that
// no digit is cut, in the page model and so in every output drawn from it; other texts keep
// their type (and their clipping).
TEST(ReportLayout, NumbersShrinkToTheirBoxInsteadOfLosingDigits) {
  MemoryRows rows({"KWOTA"});
  rows.add({"1205058.25"});
  rep::Report r;
  r.setRows(&rows);
  Band& b = r.addBand(BandType::Detail, 40);
  const rep::Font times = rep::Font::points("Times New Roman", 8);
  // The cases draw the line between numbers and other texts: a sign, a percent sign, a currency or
  // the dashes of a date still count as a number, while a word before the digits, as in "Razem
  // 12", does not. An amount that fits keeps its type.
  struct Przypadek {
    const char* name;
    const char* text;
    double width;
    bool smaller;  // printed in a smaller type
  } cases[] = {
      {"Suma", "1 205 058,25", 52, true},
      {"Duza", "-12 345 678,00 zł", 60, true},
      {"Procent", "100,00 %", 30, true},
      {"Data", "31-12-2015", 36, true},
      {"Mala", "205,00", 52, false},
      {"Gmina", "Łódź-Śródmieście", 50, false},
      {"Opis", "Razem 12", 20, false},
  };
  double x = 0;
  for (const Przypadek& c : cases) {
    b.addLabel(c.name, x, 0, c.text, times, c.width, rep::Alignment::Right);
    // Leaves a gap of 10 between the boxes, so the second label starts at 52 + 10 = 62.
    x += c.width + 10;
  }
  // A summed field and a data text of the rows shrink as well.
  b.addExpression("Wyrazenie", 0, 20, 40, "SUM(KWOTA)", times).mask = "### ### ##0.00";
  // Here the text comes from the row and passes through a mask first; the shrinking has to measure
  // the formatted text, not the stored one.
  b.addField("Pole", 50, 20, 30, "KWOTA", times, rep::Alignment::Right).mask = "0.00";

  const Document doc = r.prepare();
  const Page& p = doc.pages.at(0);
  for (const Przypadek& c : cases) {
    const PageItem& item = named(p, c.name);
    EXPECT_EQ(item.text, c.text) << c.name;
    // The box keeps its designed width; only the type gets smaller.
    EXPECT_NEAR(item.box.width, c.width, 1e-9) << c.name;
    if (c.smaller) {
      EXPECT_LT(item.font.size, 8) << c.name;
      EXPECT_LE(rep::textWidth(item.font, item.text), item.box.width) << c.name;
      // The lower limit, 8 x 0.6 = 4.8 points, would catch a fit that shrinks far more than the
      // box asks for.
      EXPECT_GT(item.font.size, 8 * 0.6) << c.name << ": no smaller than needed";
    } else {
      // Compared exactly, because a text that is not shrunk keeps the very size it was given.
      EXPECT_EQ(item.font.size, 8) << c.name;
    }
  }
  for (const char* name : {"Wyrazenie", "Pole"}) {
    const PageItem& item = named(p, name);
    EXPECT_LT(item.font.size, 8) << name;
    EXPECT_LE(rep::textWidth(item.font, item.text), item.box.width) << name;
  }
  EXPECT_EQ(named(p, "Wyrazenie").text, "1 205 058,25");
}

// Which texts of a page run into each other: a long text sized to itself reaches the next
// field, a right-aligned amount reaches back to a text before its box, a text cut to its box
// reaches nothing beyond it but is reported as cut; texts on different lines or merely
// touching are apart.
TEST(ReportLayout, TextsRunningIntoEachOther) {
  const rep::Font f = rep::Font::pixels("Arial", 16);
  // The positions in the cases are built from measured widths, so they hold for whatever font is
  // used to measure.
  const double dlugi = rep::textWidth(f, "Przedsiębiorstwo Handlowe");
  const double krotki = rep::textWidth(f, "Abc");
  struct Przypadek {
    const char* opis;
    double x1, w1;
    const char* t1;
    double x2, y2, w2;
    rep::Alignment a2;
    bool zachodza, uciety;
  };
  // A width of 0 lets a text take its own size. In the first case the number starts 20 before the
  // name ends, in the second 4 after it. In the fifth the box ends 40 past the name, and the
  // number, being wider than that, reaches back over it. In the last the name is cut 2 units
  // before the number starts.
  const Przypadek przypadki[] = {
      {"a long name over the number beside it", 0, 0, "Przedsiębiorstwo Handlowe", dlugi - 20, 0, 0,
       rep::Alignment::Left, true, false},
      {"the number after the name's end", 0, 0, "Przedsiębiorstwo Handlowe", dlugi + 4, 0, 0,
       rep::Alignment::Left, false, false},
      {"the next line", 0, 0, "Przedsiębiorstwo Handlowe", 0, 30, 0, rep::Alignment::Left, false,
       false},
      {"a right-aligned amount reaching back", 0, 0, "Abc", 0, 0, 200, rep::Alignment::Right, false,
       false},
      {"a right-aligned amount over a short text", 0, 0, "Przedsiębiorstwo Handlowe", 0, 0,
       dlugi + 40, rep::Alignment::Right, true, false},
      {"a text cut to its narrow box", 0, krotki + 2, "Przedsiębiorstwo Handlowe", krotki + 4, 0, 0,
       rep::Alignment::Left, false, true},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    rep::Report r;
    r.printIfEmpty = true;
    Band& b = r.addBand(BandType::Title, 100);
    b.addLabel("PIERWSZY", 0, 0, p.t1, f, p.w1);
    b.addLabel("DRUGI", p.x2, p.y2, "1 234 567", f, p.w2, p.a2);
    // The page is copied because prepare() returns a temporary document; a reference into it would
    // dangle after this statement, while the results below still refer to the page's items.
    const Page page = r.prepare().pages.at(0);
    const auto zachodzace = rep::overlappingTexts(page);
    EXPECT_EQ(!zachodzace.empty(), p.zachodza);
    if (!zachodzace.empty()) {
      // The pair comes in the order in which the labels were added, also when the second text is
      // the one that reaches back.
      EXPECT_EQ(zachodzace[0].first->name, "PIERWSZY");
      EXPECT_EQ(zachodzace[0].second->name, "DRUGI");
    }
    // Cut texts are reported apart from overlaps: the cut name counts once here, although it runs
    // into nothing.
    EXPECT_EQ(rep::cutTexts(page).size(), p.uciety ? 1u : 0u);
  }
}
