/*
 * Turns a list of column descriptions into the bands of a printed table: a header, a detail row,
 * and optional page, group and total sums. The constructor creates labels and hidden sum
 * expressions once; the callbacks put on them fetch text, visibility and totals while the report
 * prints. The methods that add sum rows read those same expressions, and a group adds expressions
 * of its own. The callbacks keep a pointer to the printout, so it must stay at its address until
 * printing ends. addPageFrame stands apart and builds a page header from company lines, title,
 * date and page number.
 */
#include "platform/reports/columns.h"

#include "platform/reports/fonts.h"

#include <algorithm>

#include "platform/core/numfmt.h"

namespace rep {

Column textColumn(std::string caption, double width, std::function<std::string(Rows&)> first,
                  std::function<std::string(Rows&)> second) {
  Column c;
  c.caption = std::move(caption);
  c.width = width;
  c.text = std::move(first);
  if (second) c.under = CellLine{.text = std::move(second)};
  return c;
}

namespace {

// A function takes precedence over a field name, and with neither the result is a default amount.
core::Currency amountOf(const std::function<core::Currency(Rows&)>& amount,
                        const std::string& field, Rows& rows) {
  if (amount) return amount(rows);
  if (field.empty()) return {};
  return rows.currency(field);
}

bool anyUnder(const std::vector<Column>& columns) {
  return std::any_of(columns.begin(), columns.end(),
                     [](const Column& c) { return c.under.has_value(); });
}

}  // namespace

Column Column::lineNumber(std::string caption, double width) {
  Column c;
  c.caption = std::move(caption);
  c.width = width;
  c.alignment = Alignment::Right;
  c.runningNumber = true;
  return c;
}

ColumnPrintout::ColumnPrintout(Report& report, std::vector<Column> columns, ColumnStyle style)
    : report_(report), columns_(std::move(columns)), style_(std::move(style)) {
  // Must come before buildDetail, which stores its expressions in these slots by column index.
  sums_.resize(columns_.size());
  buildHeader();
  buildDetail();
}

// Hidden columns count too, so positions stay fixed. With left 0 and widths 40, 100 and 60, column
// 2 starts at 140, and an index of 3 gives the right edge, 200, on which totalWidth relies.
double ColumnPrintout::columnLeft(std::size_t column) const {
  double left = style_.left;
  for (std::size_t i = 0; i < column && i < columns_.size(); ++i) left += columns_[i].width;
  return left;
}

double ColumnPrintout::totalWidth() const {
  return columnLeft(columns_.size()) - style_.left;
}

double ColumnPrintout::lineHeight() const {
  return rep::lineHeight(style_.amount) + 2;
}

void ColumnPrintout::buildHeader() {
  const bool twoLines = anyUnder(columns_);
  const double first = rep::lineHeight(style_.header);
  const double height = 2 * style_.padding + first + (twoLines ? rep::lineHeight(style_.small) : 0);
  header_ = &report_.addBand(BandType::ColumnHeader, height);
  for (std::size_t i = 0; i < columns_.size(); ++i) {
    const Column& c = columns_[i];
    const double x = columnLeft(i);
    const std::string n = std::to_string(i + 1);
    if (style_.headerFrame)
      header_->addShape("HR_" + n, Shape::Kind::Rectangle, x, 0, c.width, height);
    Label& caption =
        header_->addLabel("H_" + n, x + style_.padding, style_.padding, c.caption, style_.header,
                          c.width - 2 * style_.padding, Alignment::Center);
    // Visibility is read while printing: a printout decides its columns in its setup.
    caption.onPrint = [this, i](Printable&, PrintState& st) { st.visible = columns_[i].visible; };
    if (c.under) {
      Label& second =
          header_->addLabel("H2_" + n, x + style_.padding, style_.padding + first, c.under->caption,
                            style_.small, c.width - 2 * style_.padding, Alignment::Center);
      second.onPrint = [this, i](Printable&, PrintState& st) {
        st.visible = columns_[i].under->visible;
      };
    }
  }
}

void ColumnPrintout::buildDetail() {
  const bool twoLines = anyUnder(columns_);
  const double height = style_.rowHeight + (twoLines ? rep::lineHeight(style_.small) : 0);
  detail_ = &report_.addBand(BandType::Detail, height);
  // A hidden counter whose count() numbers the rows for rowNumber.
  counter_ = &detail_->addExpression("LICZNIK", 0, 0, 0, "COUNT");
  counter_->enabled = false;
  for (std::size_t i = 0; i < columns_.size(); ++i) {
    const Column& c = columns_[i];
    const double x = columnLeft(i) + style_.padding;
    const double width = c.width - 2 * style_.padding;
    const std::string n = std::to_string(i + 1);
    const Font& font = c.isAmount() || c.runningNumber ? style_.amount : style_.cell;
    // Centres the text in the row: height 20 with a 14-unit line gives 3, and a line taller than
    // the row starts at 0.
    const double top = std::max(0.0, (style_.rowHeight - rep::lineHeight(font)) / 2);
    Label& cell = detail_->addLabel("D_" + n, x, top, {}, font, width, c.alignment);
    if (c.wrap) wrapInBand(cell);
    // Filled at print time from the current row. The font is fitted last because it depends on the
    // finished text and the box width.
    cell.onPrint = [this, i](Printable&, PrintState& st) {
      const Column& column = columns_[i];
      st.visible = column.visible;
      if (st.visible) st.text = cellText(column, nullptr, *report_.rows());
      if (st.visible && column.fit) st.font = fittingFont(st.font, st.text, st.box.width);
    };
    if (c.under) {
      Label& second = detail_->addLabel("D2_" + n, x, style_.rowHeight - 1, {}, style_.small, width,
                                        c.alignment);
      second.onPrint = [this, i](Printable&, PrintState& st) {
        const Column& column = columns_[i];
        st.visible = column.under->visible;
        if (st.visible) st.text = cellText(column, &*column.under, *report_.rows());
        if (st.visible && column.under->fit) st.font = fittingFont(st.font, st.text, st.box.width);
      };
    }
    if (c.summed) {
      // The sums are expressions of the engine, so they follow its page breaks and groups;
      // they print nothing themselves.
      for (auto [slot, reset] : {std::pair{&Accumulators::page, ResetMode::Page},
                                 std::pair{&Accumulators::running, ResetMode::Report}}) {
        // Page and report sums are fed by the same rowValue, so they differ only in when they
        // reset.
        Expression& e = detail_->add<Expression>("S_" + n);
        e.function = Expression::Function::Sum;
        e.enabled = false;
        e.reset = reset;
        e.valueOf = [this, i](Rows& rows) { return rowValue(i, rows); };
        sums_[i].*slot = &e;
      }
    }
  }
  if (style_.ruleUnderRows)
    detail_->addShape("KRESKA", Shape::Kind::HorizontalLine, style_.left, height - 1, totalWidth(),
                      0);
}

// Both lines of a column enter one sum, whether or not they are visible: 10.00 above 2.50 adds
// 12.50. An index out of range throws.
core::Currency ColumnPrintout::rowValue(std::size_t column, Rows& rows) const {
  const Column& c = columns_.at(column);
  core::Currency value = amountOf(c.amount, c.field, rows);
  if (c.under) value += amountOf(c.under->amount, c.under->field, rows);
  return value;
}

long long ColumnPrintout::rowNumber() const {
  return counter_->count();
}

// The order of the tests matters: the running number comes first, then a second line of plain
// text, then the printedIf condition, then amounts, and plain text or a field last.
std::string ColumnPrintout::cellText(const Column& column, const CellLine* line, Rows& rows) const {
  if (column.runningNumber && !line) return std::to_string(rowNumber());
  const auto& amount = line ? line->amount : column.amount;
  const std::string& field = line ? line->field : column.field;
  // A second line of computed text under an amount prints that text.
  if (line && line->text && !line->amount && line->field.empty()) return line->text(rows);
  // The condition blanks the first line only; rowValue does not ask it, so the sums still include
  // the row's amount.
  if (!line && column.printedIf && !column.printedIf(rows)) return {};
  if (column.isAmount()) {
    core::Currency value = amountOf(amount, field, rows);
    // The column's own zero text, even an empty one, wins over the style's; an empty text lets
    // zero print through the mask.
    const std::string& zero = column.zeroText ? *column.zeroText : style_.zeroText;
    if (value.isZero() && !zero.empty()) return zero;
    return core::formatFloat(column.mask.empty() ? style_.sumMask : column.mask, value);
  }
  const auto& text = line ? line->text : column.text;
  if (text) return text(rows);
  return field.empty() ? std::string() : rows.displayText(field);
}

// Sums ignore the zero text, so a zero sum is formatted by the mask like any other.
std::string ColumnPrintout::sumText(std::size_t column, core::Currency value) const {
  const Column& c = columns_[column];
  return core::formatFloat(c.mask.empty() ? style_.sumMask : c.mask, value);
}

// An explicit setting wins; otherwise the sum shows while either line of the column does.
bool ColumnPrintout::sumsShown(const Column& c) const {
  if (c.sumsVisible) return *c.sumsVisible;
  return c.visible || (c.under && c.under->visible);
}

core::Currency ColumnPrintout::sum(SumKind kind, std::size_t column, const Band* group) const {
  const Accumulators& a = sums_.at(column);
  // Only summed columns have expressions; the others yield a default amount.
  if (!a.page) return {};
  switch (kind) {
    case SumKind::Page:
      return a.page->total();
    // In mid-page the difference still holds: 140 in all with 40 on this page gives 100 carried.
    case SumKind::Carried:
      // The page sum is cleared once the page is done, so on a page header this is the
      // running total of the pages before.
      return a.running->total() - a.page->total();
    case SumKind::Running:
    case SumKind::Total:
      return a.running->total();
    case SumKind::Group:
      for (const auto& [header, e] : a.groups)
        if (header == group) return e->total();
      return {};
  }
  return {};
}

// Adds one row of sum labels at `top` in a band. The prefix keeps the label names of the different
// kinds apart, and the labels hold no figures until they print.
void ColumnPrintout::addSums(Band& band, double top, SumKind kind, const std::string& caption,
                             const Band* group) {
  const std::string prefix = kind == SumKind::Page      ? "SP_"
                             : kind == SumKind::Carried ? "SC_"
                             : kind == SumKind::Running ? "SR_"
                             : kind == SumKind::Total   ? "ST_"
                                                        : "SG_";
  std::size_t firstSummed = columns_.size();
  for (std::size_t i = 0; i < columns_.size(); ++i)
    if (columns_[i].summed) {
      firstSummed = i;
      break;
    }
  if (!caption.empty()) {
    // The caption fills the columns before the first sum: 40 and 100 wide with padding 2 leave
    // 136. If the first column is summed the width is not positive, and the label sizes itself
    // instead.
    const double width = columnLeft(firstSummed) - style_.left - 2 * style_.padding;
    const double shift =
        std::max(0.0, (rep::lineHeight(style_.amount) - rep::lineHeight(style_.sumCaption)) / 2);
    Label& label = band.addLabel(prefix + "NAPIS", style_.left + style_.padding, top + shift,
                                 caption, style_.sumCaption, std::max(0.0, width));
    if (width <= 0) label.autoSize = true;
  }
  for (std::size_t i = 0; i < columns_.size(); ++i) {
    if (!columns_[i].summed) continue;
    Label& cell =
        band.addLabel(prefix + std::to_string(i + 1), columnLeft(i) + style_.padding, top, {},
                      style_.amount, columns_[i].width - 2 * style_.padding, Alignment::Right);
    cell.onPrint = [this, i, kind, group](Printable&, PrintState& st) {
      st.visible = sumsShown(columns_[i]);
      if (st.visible) st.text = sumText(i, sum(kind, i, group));
    };
  }
}

Band& ColumnPrintout::addPageSums(std::vector<std::pair<SumKind, std::string>> rows) {
  const double line = lineHeight();
  // The rule is at 0, the first row at 2 and one unit stays below: two rows of 14 make 31, at 2
  // and 16.
  Band& footer = report_.addBand(BandType::PageFooter, 3 + line * rows.size());
  footer.addShape("KRESKA_SUM", Shape::Kind::HorizontalLine, style_.left, 0, totalWidth(), 0);
  double top = 2;
  for (const auto& [kind, caption] : rows) {
    addSums(footer, top, kind, caption);
    top += line;
  }
  return footer;
}

// The group needs its own accumulators, reset by its header, and they sit on the detail band so
// that each row feeds them. The header must already have a footer band, which takes the sum row.
Band& ColumnPrintout::groupWithSums(Band& header, const std::string& footerCaption) {
  for (std::size_t i = 0; i < columns_.size(); ++i) {
    if (!columns_[i].summed) continue;
    Expression& e = detail_->add<Expression>("SG_" + std::to_string(i + 1));
    e.function = Expression::Function::Sum;
    e.enabled = false;
    e.reset = ResetMode::Group;
    e.resetGroup = &header;
    e.valueOf = [this, i](Rows& rows) { return rowValue(i, rows); };
    sums_[i].groups.emplace_back(&header, &e);
  }
  header.footer->addShape("KRESKA_GRUPY", Shape::Kind::HorizontalLine, style_.left, 0, totalWidth(),
                          0);
  addSums(*header.footer, 2, SumKind::Group, footerCaption, &header);
  return header;
}

Band& ColumnPrintout::addGroup(const std::string& field, const std::string& footerCaption,
                               double headerHeight) {
  return groupWithSums(report_.addGroup(field, headerHeight, lineHeight() + 3), footerCaption);
}

Band& ColumnPrintout::addGroup(std::function<std::string(Rows&)> key,
                               const std::string& footerCaption, double headerHeight) {
  Band& header = report_.addGroup({}, headerHeight, lineHeight() + 3);
  header.groupKey = std::move(key);
  return groupWithSums(header, footerCaption);
}

Band& ColumnPrintout::addTotals(const std::string& caption) {
  Band& summary = report_.addBand(BandType::Summary, lineHeight() + 4);
  summary.addShape("KRESKA_RAZEM", Shape::Kind::HorizontalLine, style_.left, 0, totalWidth(), 0);
  addSums(summary, 2, SumKind::Total, caption);
  return summary;
}

Band& addPageFrame(Report& report, const PageFrame& frame) {
  const double line = lineHeight(frame.font);
  const double titleLine = lineHeight(frame.titleFont);
  // Printable width for the current orientation; page settings must be final before this call,
  // since positions are computed once.
  const double width = report.paperWidthUnits(report.page.orientation) -
                       mm(report.page.leftMargin) - mm(report.page.rightMargin);
  // Room for at least two lines, because the date and the page number stack on the right even when
  // there are fewer company lines.
  const double left = line * std::max<std::size_t>(frame.companyLines.size(), 2);
  const double middle = titleLine + (frame.period.empty() ? 0 : line);
  // The taller side decides: three company lines of 12 make 36, a title of 18 with a period line
  // of 12 makes 30, so the band is 42.
  Band& band = report.addBand(BandType::PageHeader, std::max(left, middle) + 6);
  for (std::size_t i = 0; i < frame.companyLines.size(); ++i)
    band.addLabel("FIRMA" + std::to_string(i + 1), 0, i * line, frame.companyLines[i], frame.font);
  band.addLabel("TYTUL", 0, 0, frame.title, frame.titleFont, width, Alignment::Center);
  if (!frame.period.empty())
    band.addLabel("OKRES", 0, titleLine, frame.period, frame.font, width, Alignment::Center);
  const double boxWidth = 160;
  if (frame.printDate.empty()) {
    SystemData& date =
        band.addSystemData("DATA", width - boxWidth, 0, SystemData::Kind::Date, {}, frame.font);
    date.width = boxWidth;
    date.alignment = Alignment::Right;
  } else {
    band.addLabel("DATA", width - boxWidth, 0, frame.printDate, frame.font, boxWidth,
                  Alignment::Right);
  }
  SystemData& page = band.addSystemData(
      "STRONA", width - boxWidth, line,
      frame.pageOfCount ? SystemData::Kind::PageNumberOfCount : SystemData::Kind::PageNumber,
      frame.pagePrefix, frame.font);
  page.width = boxWidth;
  page.alignment = Alignment::Right;
  return band;
}

}  // namespace rep
