// The printout kit: columns described once giving header, cells and sums; page sums, carried
// and running totals across page breaks; group sums; the page frame; the one entry point that
// prints as the user's settings say.
#include <gtest/gtest.h>
#include <filesystem>
#include <stdexcept>

#include "fixtures/temp_folder.h"
#include "platform/forms/gtest_driver.h"
#include "platform/reports/columns.h"
#include "platform/reports/printout.h"
#include "tests/platform/reports/sample_register.h"

namespace {

using rep::Page;
using rep::PageItem;
using rep::SumKind;
using reptest::Register;

std::string textOf(const Page& page, const std::string& name) {
  const PageItem* item = page.itemNamed(name);
  return item ? item->text : "<none>";
}

// An amount as printed, without the blanks the mask's empty digit places leave in front.
std::string amountOf(const Page& page, const std::string& name) {
  std::string t = textOf(page, name);
  return t.substr(std::min(t.find_first_not_of(' '), t.size()));
}

// "1 234,50" from whole grosze, written out independently of the number formatter.
std::string zl(long long grosze) {
  std::string whole = std::to_string(grosze / 100);
  for (int at = int(whole.size()) - 3; at > 0; at -= 3) whole.insert(at, " ");
  char cents[4];
  std::snprintf(cents, sizeof cents, "%02lld", grosze % 100);
  return whole + "," + cents;
}

TEST(ColumnPrintout, PageSumsCarriedAndRunningTotalsFollowThePageBreaks) {
  Register r(100);
  r.kit->addPageSums();
  r.kit->addTotals(" Razem :");
  rep::Document doc = r.report.prepare();
  ASSERT_GE(doc.pageCount(), 3);

  long long before = 0;  // grosze of the net amounts on the earlier pages
  int rowsBefore = 0;
  int expectedLp = 1;
  for (const Page& page : doc.pages) {
    SCOPED_TRACE("page " + std::to_string(page.number));
    long long onPage = 0;
    auto cells = page.itemsNamed("D_1");
    for (const PageItem* lp : cells) {
      EXPECT_EQ(lp->text, std::to_string(expectedLp));
      onPage += 100LL * expectedLp++;
    }
    const int n = int(cells.size());
    EXPECT_EQ(amountOf(page, "SP_3"), zl(onPage));
    EXPECT_EQ(amountOf(page, "SC_3"), zl(before));
    EXPECT_EQ(amountOf(page, "SR_3"), zl(before + onPage));
    // The second line's amounts count in the column's sums: 1,25 a row.
    EXPECT_EQ(amountOf(page, "SP_4"), zl(125LL * n));
    EXPECT_EQ(amountOf(page, "SC_4"), zl(125LL * rowsBefore));
    EXPECT_EQ(textOf(page, "SP_NAPIS"), "Suma");
    EXPECT_EQ(textOf(page, "SC_NAPIS"), "Przen.");
    EXPECT_EQ(textOf(page, "SR_NAPIS"), "Razem");
    EXPECT_EQ(textOf(page, "STRONA"),
              "Strona: " + std::to_string(page.number) + " z " + std::to_string(doc.pageCount()));
    EXPECT_EQ(textOf(page, "TYTUL"), "Rejestr sprzedaży VAT");
    EXPECT_EQ(textOf(page, "OKRES"), "za miesiąc: Styczeń 2024");
    EXPECT_EQ(textOf(page, "FIRMA1"), "Biuro Rachunkowe Żuk");
    EXPECT_EQ(textOf(page, "DATA"), "31-01-2024");
    // The header repeats on every page, both lines.
    EXPECT_EQ(textOf(page, "H_3"), "Netto");
    EXPECT_EQ(textOf(page, "H2_4"), "Vat 8%");
    before += onPage;
    rowsBefore += n;
  }
  EXPECT_EQ(expectedLp, 101);
  const Page& last = doc.pages.back();
  EXPECT_EQ(amountOf(last, "ST_3"), "5 050,00");
  EXPECT_EQ(amountOf(last, "ST_4"), "125,00");
  EXPECT_EQ(textOf(last, "ST_NAPIS"), " Razem :");
  EXPECT_EQ(amountOf(last, "SR_3"), "5 050,00");
  EXPECT_EQ(amountOf(doc.pages[0], "D_3"), "1,00");
  EXPECT_EQ(amountOf(doc.pages[0], "D2_4"), "0,25");
  // Sums stand right under their cells.
  const PageItem* cell = doc.pages[0].itemNamed("D_3");
  const PageItem* sum = doc.pages[0].itemNamed("SP_3");
  EXPECT_DOUBLE_EQ(cell->box.right(), sum->box.right());
  EXPECT_LT(doc.pages[0].itemNamed("H_3")->box.top, cell->box.top);
  // The summary follows the last row; the last page footer stands at the foot.
  EXPECT_LT(last.itemNamed("ST_3")->box.top, last.itemNamed("SP_3")->box.top);

  // A second run starts from zero (the page count makes every prepare run twice).
  rep::Document again = r.report.prepare();
  EXPECT_EQ(amountOf(again.pages.back(), "ST_3"), "5 050,00");
}

TEST(ColumnPrintout, GroupSumsResetZeroTextAndHiddenColumns) {
  rep::ColumnStyle style;
  style.zeroText = ".";
  Register r(6, style);
  r.rows.add({"Zerowa", "0,00", "0,00", "0,00", "Z"});
  r.kit->columns()[3].visible = false;  // the 23% slot is not in use; its 8% line is
  r.kit->addGroup("REJ", "Razem rejestr:");
  r.kit->addTotals();
  rep::Document doc = r.report.prepare();
  ASSERT_EQ(doc.pageCount(), 1);
  const Page& page = doc.pages[0];
  auto groupSums = page.itemsNamed("SG_3");
  ASSERT_EQ(groupSums.size(), 2u);
  auto trimmed = [](const PageItem* item) {
    return item->text.substr(item->text.find_first_not_of(' '));
  };
  EXPECT_EQ(trimmed(groupSums[0]), "6,00");   // rows 1..3
  EXPECT_EQ(trimmed(groupSums[1]), "15,00");  // rows 4..6 and the zero row
  EXPECT_EQ(trimmed(page.itemsNamed("SG_4")[1]), "3,75");
  EXPECT_EQ(amountOf(page, "ST_3"), "21,00");
  EXPECT_EQ(page.itemsNamed("D_3").back()->text, ".");
  EXPECT_EQ(page.itemsNamed("D2_4").back()->text, ".");
  // Hidden first line: no header caption, no cells; the visible second line keeps the sums.
  EXPECT_EQ(page.itemNamed("H_4"), nullptr);
  EXPECT_TRUE(page.itemsNamed("D_4").empty());
  EXPECT_EQ(page.itemsNamed("D2_4").size(), 7u);
  EXPECT_EQ(amountOf(page, "ST_4"), "7,50");
  r.kit->columns()[3].under->visible = false;
  rep::Document hidden = r.report.prepare();
  EXPECT_EQ(hidden.pages[0].itemNamed("ST_4"), nullptr);
  EXPECT_EQ(hidden.pages[0].itemNamed("SG_4"), nullptr);
}

TEST(PrintAsSettings, PreviewOrPrinterAsTheUserChose) {
  Register r(3);
  std::vector<std::string> calls;
  rep::PrintSettings printed;
  rep::PrintDevices devices;
  devices.preview = [&](rep::Report& report, int& printer, QWidget*) {
    calls.push_back("preview " + std::to_string(printer));
    EXPECT_TRUE(report.economy);
    printer = 2;  // chosen in the preview
  };
  devices.print = [&](const rep::Document& doc, const rep::PrintSettings& s) {
    calls.push_back("print " + std::to_string(doc.pageCount()));
    printed = s;
  };
  rep::UserPrintSettings settings;
  settings.printerIndex = 1;
  settings.economy = true;
  settings.marginLeft = 300;  // a byte: 44
  settings.marginTop = 12;
  EXPECT_TRUE(
      rep::printAsSettings(r.report, settings, "Błąd wydruku  \"Rejestr\"", nullptr, devices));
  EXPECT_EQ(settings.printerIndex, 2);
  EXPECT_EQ(r.report.offsetLeft, 44);
  EXPECT_EQ(r.report.offsetTop, 12);
  settings.preview = false;
  settings.duplex = true;
  EXPECT_TRUE(
      rep::printAsSettings(r.report, settings, "Błąd wydruku  \"Rejestr\"", nullptr, devices));
  EXPECT_EQ(calls, (std::vector<std::string>{"preview 1", "print 1"}));
  EXPECT_EQ(printed.printerIndex, 2);
  EXPECT_TRUE(printed.duplex);

  ui::GTestDriver driver;
  driver.onMessage("Błąd wydruku  \"Rejestr\"", ui::mrOk, 1);
  devices.print = [](const rep::Document&, const rep::PrintSettings&) {
    throw std::runtime_error("printer cannot start");
  };
  EXPECT_FALSE(
      rep::printAsSettings(r.report, settings, "Błąd wydruku  \"Rejestr\"", nullptr, devices));
  EXPECT_EQ(driver.messageTexts(), std::vector<std::string>{"Błąd wydruku  \"Rejestr\""});
}

TEST(PrintAsSettings, PagesSavedAsPicturesInTheUsersFormat) {
  Register r(100);
  r.kit->addPageSums();
  fixtures::TempFolder folder("tolmar-pictures");
  rep::UserPrintSettings settings;
  settings.pictureFormat = rep::PictureFormat::Jpeg;
  auto all = rep::savePictures(r.report, settings, folder.file("REJ"), false);
  ASSERT_GE(all.size(), 3u);
  EXPECT_EQ(all[0], folder.file("REJ_1.jpg"));
  for (const auto& file : all) EXPECT_GT(std::filesystem::file_size(file), 1000u) << file;
  settings.pictureFormat = rep::PictureFormat::Bmp;
  EXPECT_EQ(rep::savePictures(r.report, settings, folder.file("PIERWSZA"), true),
            std::vector<std::string>{folder.file("PIERWSZA.bmp")});

  ui::GTestDriver driver;
  driver.onMessage("Błąd wydruku", ui::mrOk, 1);
  EXPECT_TRUE(rep::savePictures(r.report, settings, folder.file("brak/folder/REJ"), true).empty());
  EXPECT_EQ(driver.messages().size(), 1u);
}

}  // namespace
