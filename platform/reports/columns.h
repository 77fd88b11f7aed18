#pragma once
// The printout kit for register and list printouts: columns described once, from which the
// column header, the detail cells and every row of sums are laid out.
//
// Sums: each summed column keeps, while the report runs, the sum of the rows of this page,
// the running total from the first row and, per group, the sum of the group's rows. A row of
// sums prints one of the kinds under the columns:
//   Page     the rows of this page ("Suma")
//   Carried  the rows of the earlier pages ("Przen.", "z przeniesienia"; 0 on page 1)
//   Running  the rows from the first through this page ("Razem")
//   Total    every row of the printout (the summary)
//   Group    the rows of the current group (a group footer)
// Every run (each prepare, preview or print) starts from zero.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/currency.h"
#include "platform/reports/report.h"

namespace rep {

// What one line of a cell prints: a field's text or amount, a computed text or a computed
// amount (a second line with only a text prints it also under an amount). Hidden lines print
// nothing (their amounts still count in the sums).
struct CellLine {
  std::string caption = {};  // the column header's line
  std::string field = {};
  std::function<std::string(Rows&)> text = {};
  std::function<core::Currency(Rows&)> amount = {};
  bool visible = true;
  // A text wider than the cell prints in a smaller type, so that none of it is cut.
  bool fit = false;
};

struct Column {
  // The first line of the header and of the cell.
  std::string caption = {};
  std::string field = {};
  std::function<std::string(Rows&)> text = {};
  std::function<core::Currency(Rows&)> amount = {};
  bool visible = true;
  // A second line under the first, in the small font; its amount adds to the column's sums.
  std::optional<CellLine> under = {};

  double width = 60;
  Alignment alignment = Alignment::Left;
  // A text longer than the cell breaks into lines within it, and the row grows to hold them.
  bool wrap = false;
  // A text wider than the cell prints in a smaller type, so that none of it is cut.
  bool fit = false;
  // An amount column formats its amounts with the mask (core::formatFloat notation).
  std::string mask = {};
  // Printed in place of a detail amount that is 0 in this column (default: the style's); an
  // empty text prints the 0 as an amount.
  std::optional<std::string> zeroText = {};
  bool summed = false;
  // Footer cells print (default: when the first or the second line is visible).
  std::optional<bool> sumsVisible = {};

  // The cell prints the row's running number in the printout (1, 2, ...).
  bool runningNumber = false;
  // When set, the first line prints only for the rows it accepts (the amount still counts).
  std::function<bool(Rows&)> printedIf = {};

  // A running-number column.
  static Column lineNumber(std::string caption = "Lp.", double width = 24);
  bool isAmount() const { return amount || !mask.empty(); }
};

enum class SumKind { Page, Carried, Running, Total, Group };

// A text column of one or two computed lines.
Column textColumn(std::string caption, double width, std::function<std::string(Rows&)> first,
                  std::function<std::string(Rows&)> second = {});

struct ColumnStyle {
  Font header = Font::points("Arial", 7);
  Font cell = Font::points("Arial", 8);
  // Second lines of headers and cells.
  Font small = Font::points("Arial", 6);
  // Amount cells and sums (a printout's font-size setting changes this one).
  Font amount = Font::points("Arial", 8);
  Font sumCaption = Font::points("Arial", 7).withBold();
  // Left edge of the first column in the band.
  double left = 0;
  // Detail band height of one line (a second line adds a small line).
  double rowHeight = 16;
  double padding = 2;
  bool headerFrame = true;
  // A rule under every detail row.
  bool ruleUnderRows = false;
  // Printed in place of a detail amount that is 0 (sums always print their value).
  std::string zeroText;
  // Mask of the sums of a column without a mask of its own.
  std::string sumMask = "### ### ##0.00";
};

class ColumnPrintout {
 public:
  // Adds the column header band and the detail band to the report.
  ColumnPrintout(Report& report, std::vector<Column> columns, ColumnStyle style = {});
  ColumnPrintout(const ColumnPrintout&) = delete;
  ColumnPrintout& operator=(const ColumnPrintout&) = delete;

  Band& columnHeader() const { return *header_; }
  Band& detail() const { return *detail_; }
  const std::vector<Column>& columns() const { return columns_; }
  std::vector<Column>& columns() { return columns_; }
  const ColumnStyle& style() const { return style_; }
  // Left edge of a column in the bands.
  double columnLeft(std::size_t column) const;
  double totalWidth() const;

  // A row of sums at `top` of `band`: the caption in the box of the first column that is not
  // summed (or left of the first column), the sums under their columns. A Group row names its
  // group header (see addGroup).
  void addSums(Band& band, double top, SumKind kind, const std::string& caption = {},
               const Band* group = nullptr);
  // The page footer with a row per kind ("Suma", "Przen.", "Razem" by default), under a rule.
  Band& addPageSums(std::vector<std::pair<SumKind, std::string>> rows = {
                        {SumKind::Page, "Suma"},
                        {SumKind::Carried, "Przen."},
                        {SumKind::Running, "Razem"}});
  // A group on a field (or on a key of the row) with its sums in the footer; returns the
  // group header.
  Band& addGroup(const std::string& field, const std::string& footerCaption,
                 double headerHeight = 0);
  Band& addGroup(std::function<std::string(Rows&)> key, const std::string& footerCaption,
                 double headerHeight = 0);
  // The summary band with the totals of the printout.
  Band& addTotals(const std::string& caption = "Razem");

  // A sum of a column while the report runs (0 for a column that is not summed).
  core::Currency sum(SumKind kind, std::size_t column, const Band* group = nullptr) const;
  // The value a row adds to a column's sums.
  core::Currency rowValue(std::size_t column, Rows& rows) const;
  // The rows printed so far in this run.
  long long rowNumber() const;
  double lineHeight() const;

 private:
  struct Accumulators {
    Expression* page = nullptr;
    Expression* running = nullptr;
    std::vector<std::pair<const Band*, Expression*>> groups;
  };
  std::string cellText(const Column& column, const CellLine* line, Rows& rows) const;
  std::string sumText(std::size_t column, core::Currency value) const;
  bool sumsShown(const Column& column) const;
  void buildHeader();
  void buildDetail();
  Band& groupWithSums(Band& header, const std::string& footerCaption);

  Report& report_;
  std::vector<Column> columns_;
  ColumnStyle style_;
  Band* header_ = nullptr;
  Band* detail_ = nullptr;
  Expression* counter_ = nullptr;
  std::vector<Accumulators> sums_;
};

// The standard page frame: the company lines at the left, the title (and the period under
// it) in the middle, the print date and "Strona: X z Y" (or "Strona: X") at the right.
struct PageFrame {
  std::vector<std::string> companyLines = {};
  std::string title = {};
  std::string period = {};
  // The date printed (empty: the report's printDate or today).
  std::string printDate = {};
  bool pageOfCount = true;
  // What stands before the page number.
  std::string pagePrefix = "Strona: ";
  Font font = Font::points("Arial", 8);
  Font titleFont = Font::points("Arial", 10).withBold();
};
// Adds the page header band with the frame; returns it (a form adds its own lines to it).
Band& addPageFrame(Report& report, const PageFrame& frame);

}  // namespace rep
