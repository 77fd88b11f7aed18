// The pages of a document kept as compact records, and pages laid out as they are read: every
// item reads back as it was laid out, and a long printout lays out only the pages read.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "platform/forms/gtest_driver.h"
#include "platform/reports/preview.h"
#include "platform/reports/printing.h"
#include "platform/reports/report.h"
#include "tests/platform/reports/memory_rows.h"

using rep::Band;
using rep::BandType;
using rep::Document;
using rep::Page;
using rep::PageItem;
using reptest::MemoryRows;

namespace {

void expectSameItem(const PageItem& a, const PageItem& b, std::size_t i) {
  SCOPED_TRACE("item " + std::to_string(i));
  EXPECT_EQ(a.kind, b.kind);
  EXPECT_EQ(a.name, b.name);
  for (auto [x, y] : {std::pair{a.box.left, b.box.left},
                      {a.box.top, b.box.top},
                      {a.box.width, b.box.width},
                      {a.box.height, b.box.height},
                      {a.penWidth, b.penWidth}}) {
    EXPECT_EQ(x, y);
    EXPECT_EQ(std::signbit(x), std::signbit(y));
  }
  EXPECT_EQ(a.text, b.text);
  EXPECT_EQ(a.lines, b.lines);
  EXPECT_EQ(a.font.family, b.font.family);
  EXPECT_EQ(a.font.size, b.font.size);
  EXPECT_EQ(a.font.sizeInPixels, b.font.sizeInPixels);
  EXPECT_EQ(a.font.bold, b.font.bold);
  EXPECT_EQ(a.font.italic, b.font.italic);
  EXPECT_EQ(a.font.underline, b.font.underline);
  EXPECT_EQ(a.font.color, b.font.color);
  EXPECT_EQ(a.alignment, b.alignment);
  EXPECT_EQ(a.clip, b.clip);
  EXPECT_EQ(a.penColor, b.penColor);
  EXPECT_EQ(a.pen, b.pen);
  EXPECT_EQ(a.fill, b.fill);
  EXPECT_EQ(a.fillColor, b.fillColor);
  EXPECT_EQ(a.picture, b.picture);
}

void expectSamePage(const Page& a, const Page& b) {
  EXPECT_EQ(a.number, b.number);
  EXPECT_EQ(a.width, b.width);
  EXPECT_EQ(a.height, b.height);
  EXPECT_EQ(a.orientation, b.orientation);
  ASSERT_EQ(a.items.size(), b.items.size());
  for (std::size_t i = 0; i < a.items.size(); ++i) expectSameItem(a.items[i], b.items[i], i);
}

// Items of every kind with the values a record writes shortest (zero, the value before, a
// float) and those it must write whole (a third, a negative zero, the largest double).
Page samplePage(int number) {
  Page page;
  page.number = number;
  page.width = 1122.5196850393702;
  page.height = 793.7007874015748;
  page.orientation = rep::Orientation::Landscape;
  auto text = [&](std::string name, std::string t, rep::Rect box) -> PageItem& {
    PageItem item;
    item.name = std::move(name);
    item.text = t;
    item.lines = {t};
    item.box = box;
    page.items.push_back(item);
    return page.items.back();
  };
  text("QRLabel1", "Podatkowa księga przychodów i rozchodów", {37.8, 37.8, 500, 20});
  text("QRLabel1", "", {37.8, 37.8, 0, 20}).lines = {""};
  PageItem& wrapped = text("UWAGI", "Zapłata\nprzelewem na konto", {1.0 / 3, -0.0, 120.25, 1e-9});
  wrapped.lines = {"Zapłata", "przelewem na", "konto"};
  wrapped.font = rep::Font::points("Times New Roman", 7.5).withBold().withItalic();
  wrapped.font.color = 0x112233;
  wrapped.alignment = rep::Alignment::Right;
  wrapped.clip = false;
  PageItem& blank = text("", "", {0, 0, 0, 0});
  blank.lines.clear();
  PageItem& big = text("KWOTA", "1 234,56", {std::numeric_limits<double>::max(), 5e-324, 3, 3});
  big.font = rep::Font::pixels("Courier New", 13).withUnderline();
  PageItem line;
  line.kind = PageItem::Kind::Line;
  line.box = {10, 20, 700.125, 0};
  line.penWidth = 2;
  page.items.push_back(line);
  line.penWidth = 0.3;
  line.penColor = 0xFF0000;
  page.items.push_back(line);
  PageItem shade;
  shade.kind = PageItem::Kind::Rectangle;
  shade.name = "Shape1";
  shade.box = {50, 60, 70, 80};
  shade.pen = false;
  shade.fill = rep::FillStyle::Solid;
  shade.fillColor = rep::kShade;
  page.items.push_back(shade);
  PageItem picture;
  picture.kind = PageItem::Kind::Picture;
  picture.name = "Logo";
  picture.box = {5, 5, 40, 40};
  auto image = std::make_shared<QImage>(4, 4, QImage::Format_RGB32);
  image->fill(Qt::red);
  picture.picture = image;
  page.items.push_back(picture);
  return page;
}

TEST(PageRecords, EveryItemReadsBackAsItWasLaidOut) {
  rep::Pages pages;
  const Page first = samplePage(1), second = samplePage(2);
  pages.push_back(first);
  pages.push_back(second);
  ASSERT_EQ(pages.size(), 2u);
  expectSamePage(pages.load(0), first);
  expectSamePage(pages[1], second);
  EXPECT_EQ(pages[1].items.back().picture, second.items.back().picture);
  // A page kept by reading it stays where it is while other pages are read.
  const Page* kept = &pages[0];
  for (int i = 0; i < 3; ++i) EXPECT_EQ(&pages[0], kept);
  const rep::Pages copy = pages;
  ASSERT_EQ(copy.size(), 2u);
  expectSamePage(copy[0], first);
  EXPECT_THROW(pages.load(2), std::out_of_range);
  EXPECT_THROW(pages.at(2), std::out_of_range);
  // The record is a small part of the items it holds.
  EXPECT_LT(pages.recordBytes(), 2 * first.items.size() * sizeof(PageItem) / 4);
}

// The names of a page are written against the item before and the item at the same place on
// the page before: a page whose items shift (a card with one row more) or come in another order
// reads back its own names, and so do pages kept whole, the floor of the benchmarks.
TEST(PageRecords, ShiftedItemsReadBackTheirOwnNamesKeptAsRecordsOrWhole) {
  for (auto storage : {rep::PageStorage::Records, rep::PageStorage::Whole}) {
    SCOPED_TRACE(storage == rep::PageStorage::Whole ? "kept whole" : "records");
    rep::setPageStorage(storage);
    rep::Pages pages;
    const Page first = samplePage(1);
    Page shifted = samplePage(2);
    PageItem extra;
    extra.name = "WIERSZ";
    extra.text = "dodatkowy";
    shifted.items.insert(shifted.items.begin() + 1, extra);
    Page reversed = samplePage(3);
    std::reverse(reversed.items.begin(), reversed.items.end());
    for (const Page* p : std::initializer_list<const Page*>{&first, &shifted, &reversed, &first})
      pages.push_back(*p);
    rep::setPageStorage(rep::PageStorage::Records);
    ASSERT_EQ(pages.size(), 4u);
    expectSamePage(pages.load(0), first);
    expectSamePage(pages.load(1), shifted);
    expectSamePage(pages.load(2), reversed);
    expectSamePage(pages.load(3), first);
    const rep::Pages copy = pages;
    expectSamePage(copy.load(2), reversed);
  }
}

// A register of `rows` amounts 1,00 .. rows,00 with a page sum in the footer and the total in
// the summary; `printed` counts the detail rows laid out.
struct PagedRegister {
  MemoryRows rows{{"LP", "KWOTA"}};
  rep::Report report;
  int printed = 0;
  int failAt = 0;  // the row whose reading fails (none when 0)
  explicit PagedRegister(int count, bool pageCount = false) {
    for (int i = 1; i <= count; ++i) rows.add({std::to_string(i), std::to_string(i) + ",00"});
    report.setRows(&rows);
    Band& header = report.addBand(BandType::PageHeader, 30);
    header.addSystemData(
        "STRONA", 0, 0,
        pageCount ? rep::SystemData::Kind::PageNumberOfCount : rep::SystemData::Kind::PageNumber,
        "Strona: ");
    Band& detail = report.addBand(BandType::Detail, 20);
    detail.addField("LP", 0, 0, 50, "LP");
    detail.addField("KW", 100, 0, 100, "KWOTA").mask = "0.00";
    detail.beforePrint = [this](Band&, bool&) {
      if (++printed == failAt) throw std::runtime_error("odczyt wiersza");
    };
    Band& footer = report.addBand(BandType::PageFooter, 20);
    footer.addExpression("PSUMA", 100, 0, 100, "SUM(KWOTA)").reset = rep::ResetMode::Page;
    report.addBand(BandType::Summary, 20).addExpression("TOTAL", 100, 0, 100, "SUM(KWOTA)");
  }
};

const PageItem& itemOf(const Page& page, const std::string& name) {
  const PageItem* item = page.itemNamed(name);
  if (!item) throw std::runtime_error("no " + name + " on page " + std::to_string(page.number));
  return *item;
}

TEST(PagesOnDemand, LayOutOnlyThePagesReadWithTheSameSums) {
  PagedRegister r(500);
  Document whole = r.report.prepare();
  ASSERT_GT(whole.pageCount(), 5);
  r.printed = 0;
  Document lazy = r.report.prepareOnDemand();
  ASSERT_TRUE(lazy.pages.has(1));
  EXPECT_EQ(lazy.pages.laidOut(), 2u);
  EXPECT_FALSE(lazy.pages.complete());
  EXPECT_LT(r.printed, 500 / 4);
  // 1122.5 - 2 x 37.8 (margins) - 30 - 20 leaves room for 49 rows of 20: page 1 sums 1 .. 49.
  EXPECT_EQ(itemOf(lazy.pages.load(0), "PSUMA").text, "1225,00");
  EXPECT_EQ(lazy.pageCount(), whole.pageCount());
  EXPECT_TRUE(lazy.pages.complete());
  EXPECT_EQ(r.printed, 500);
  EXPECT_EQ(itemOf(lazy.pages.back(), "TOTAL").text, "125250,00");
  for (std::size_t i = 0; i < whole.pages.size(); ++i)
    expectSamePage(lazy.pages[i], whole.pages[i]);
}

TEST(PagesOnDemand, PreviewOpensOnTheFirstPageAndCountsWhenTheLastIsLaidOut) {
  PagedRegister r(500);
  rep::PreviewWindow window(r.report, {}, nullptr);
  auto pageText = [&] { return window.findChild<QLabel*>("pageText")->text().toStdString(); };
  EXPECT_EQ(pageText(), "Strona 1 z co najmniej 2");
  EXPECT_LT(r.printed, 500 / 4);
  window.findChild<QPushButton*>("nextPage")->click();
  EXPECT_EQ(window.currentPage(), 2);
  EXPECT_EQ(pageText(), "Strona 2 z co najmniej 3");
  window.findChild<QPushButton*>("lastPage")->click();
  EXPECT_EQ(r.printed, 500);
  const std::string count = std::to_string(window.pageCount());
  EXPECT_EQ(pageText(), "Strona " + count + " z " + count);
  window.showPage(window.pageCount() + 5);
  EXPECT_EQ(std::to_string(window.currentPage()), count);

  // A printout that prints its page count counts its pages before the first is shown.
  PagedRegister counted(100, true);
  rep::PreviewWindow second(counted.report, {}, nullptr);
  EXPECT_EQ(second.findChild<QLabel*>("pageText")->text().toStdString(), "Strona 1 z 3");
}

// A row that cannot be read on a later page: the preview says the printout failed and stays on
// the pages laid out before it.
TEST(PagesOnDemand, PreviewSaysALaterPageFailedAndKeepsThePagesBefore) {
  PagedRegister r(500);
  r.failAt = 60;  // on the second page
  ui::GTestDriver driver;
  driver.onMessage(rep::kPrintFailed, ui::mrOk);
  rep::PreviewWindow window(r.report, {}, nullptr);
  EXPECT_TRUE(driver.messageTexts().empty());
  window.findChild<QPushButton*>("nextPage")->click();
  EXPECT_EQ(driver.messageTexts(), std::vector<std::string>{rep::kPrintFailed});
  EXPECT_EQ(window.currentPage(), 1);
  EXPECT_EQ(window.findChild<QLabel*>("pageText")->text().toStdString(), "Strona 1 z 1");
  window.findChild<QPushButton*>("lastPage")->click();
  EXPECT_EQ(window.currentPage(), 1);
  EXPECT_EQ(driver.messageTexts().size(), 1u);
}

}  // namespace
