#pragma once
// The band report: bands holding printables at positions in layout units (pixels at 96 per
// inch; rep::mm() converts millimetres), run over rows and laid out into a Document.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/currency.h"
#include "platform/reports/page.h"
#include "platform/reports/rows.h"

namespace db {
class DataSet;
}

namespace rep {

class Band;
class Report;

// What one printing of a printable will put on the page. A print handler may change any of it
// for this printing only; the printable's design stays as it is.
struct PrintState {
  std::string text;
  Rect box;  // relative to the band
  bool visible = true;
  Font font;
};

class Printable {
 public:
  virtual ~Printable() = default;
  std::string name;
  double left = 0, top = 0, width = 0, height = 0;
  bool enabled = true;
  // Runs each time the printable prints, after the band's beforePrint.
  std::function<void(Printable&, PrintState&)> onPrint;
  Band* band() const { return band_; }

 private:
  friend class Band;
  Band* band_ = nullptr;
};

struct Frame {
  bool left = false, top = false, right = false, bottom = false;
  double width = 1;
  Color color = kBlack;
  void all(bool on = true) { left = top = right = bottom = on; }
};

// A text of its own (caption) in a font, aligned in its box.
class Label : public Printable {
 public:
  std::string caption;
  Font font;
  Alignment alignment = Alignment::Left;
  // The box takes the width of the text (a right-aligned text keeps its right edge).
  bool autoSize = false;
  // Long text breaks into lines within the box (see wrapText); "\n" always breaks.
  bool wordWrap = false;
  // The box (and a stretching band) grows to hold every wrapped line.
  bool autoStretch = false;
  Frame frame;
};

// The text of a field of the report's rows; a mask (core::formatFloat notation) formats
// the field's number, otherwise the field's display text is printed.
class DataText : public Label {
 public:
  std::string field;
  std::string mask;
};

enum class ResetMode { Report, Page, Group };

// A computed value: SUM or COUNT over the detail rows printed since the last reset, or the
// value of the current row. The value is a sum of fields with signs, or a function; the
// caption is printed before it, the mask (core::formatFloat) formats it (COUNT: a whole number
// unless a mask other than the default is set).
class Expression : public Label {
 public:
  enum class Function { Value, Sum, Count };
  Function function = Function::Value;
  struct Term {
    int sign = 1;
    std::string field;
  };
  std::vector<Term> terms;
  // Replaces `terms` when set.
  std::function<core::Currency(Rows&)> valueOf;
  ResetMode reset = ResetMode::Report;
  Band* resetGroup = nullptr;  // the group header whose new group resets it
  std::string mask = "0.00";

  // Reads "SUM(A+B-C)", "COUNT", "COUNT(A)", "A+B"; throws std::invalid_argument otherwise.
  void setExpression(const std::string& text);
  // The running aggregate (Sum: the money sum; Count: the count as whole units).
  core::Currency total() const { return total_; }
  long long count() const { return count_; }
  void clear() {
    total_ = {};
    count_ = 0;
  }

 private:
  friend class Engine;
  core::Currency rowValue(Rows& rows) const;
  core::Currency total_;
  long long count_ = 0;
};

// Page number, page count, date, time; `caption` is printed before the value.
class SystemData : public Label {
 public:
  enum class Kind { PageNumber, PageCount, PageNumberOfCount, Date, Time, DateTime, Title };
  Kind kind = Kind::PageNumber;
};

class Shape : public Printable {
 public:
  enum class Kind { Rectangle, HorizontalLine, VerticalLine, TopAndBottom, LeftAndRight };
  Kind kind = Kind::Rectangle;
  double penWidth = 1;
  Color penColor = kBlack;
  bool pen = true;
  FillStyle fill = FillStyle::None;
  Color fillColor = kWhite;
  // A grey box of an official form; the report's economy mode prints it white.
  bool shaded = false;
};

// A BMP or JPEG file, or an image given directly.
class Picture : public Printable {
 public:
  std::string fileName;
  std::shared_ptr<const QImage> image;
  bool stretch = true;
  // Loads fileName into image; false when the file is missing or not a picture.
  bool load();
};

enum class BandType {
  Title,
  PageHeader,
  ColumnHeader,
  Detail,
  GroupHeader,
  GroupFooter,
  Child,
  Summary,
  PageFooter
};

class Band {
 public:
  Band(Report& report, BandType type, double bandHeight)
      : height(bandHeight), report_(report), type_(type) {}
  Band(const Band&) = delete;
  Band& operator=(const Band&) = delete;

  BandType type() const { return type_; }
  Report& report() const { return report_; }

  double height;
  bool enabled = true;
  // Grows to hold stretching texts.
  bool stretch = false;
  // Starts on a fresh page (a group header: each new group on its own page).
  bool forceNewPage = false;
  // A summary that stands on the page of the last row: when the two do not fit the rest of a
  // page, the last row starts the next one, so no page holds the summary alone.
  bool keepWithLastRow = false;
  // The page this band stands on has this orientation (a new page is started when it differs).
  std::optional<Orientation> orientation;
  // Band width when it differs from the printable width of the page.
  std::optional<double> width;

  // Group header: the group's key is the text of a field or of a function of the row.
  std::string groupField;
  std::function<std::string(Rows&)> groupKey;
  Band* footer = nullptr;  // its group footer
  // Printed right after this band, when this band printed.
  Band* child = nullptr;

  // Before the band prints; set `print` false to leave it out for this row.
  std::function<void(Band&, bool& print)> beforePrint;
  std::function<void(Band&)> afterPrint;

  std::vector<std::unique_ptr<Printable>> printables;

  template <class T>
  T& add(std::string name = {}) {
    auto item = std::make_unique<T>();
    T& ref = *item;
    ref.name = std::move(name);
    ref.band_ = this;
    printables.push_back(std::move(item));
    return ref;
  }
  Label& addLabel(std::string name, double left, double top, std::string caption, Font font = {},
                  double width = 0, Alignment alignment = Alignment::Left);
  DataText& addField(std::string name, double left, double top, double width, std::string field,
                     Font font = {}, Alignment alignment = Alignment::Left);
  Expression& addExpression(std::string name, double left, double top, double width,
                            const std::string& expression, Font font = {},
                            Alignment alignment = Alignment::Right);
  SystemData& addSystemData(std::string name, double left, double top, SystemData::Kind kind,
                            std::string caption = {}, Font font = {});
  Shape& addShape(std::string name, Shape::Kind kind, double left, double top, double width,
                  double height);
  // A horizontal rule across the band at `top`.
  Shape& addRule(double top, double penWidth = 1);
  Picture& addPicture(std::string name, double left, double top, double width, double height,
                      std::string fileName);
  Printable* find(const std::string& name) const;
  template <class T>
  T& get(const std::string& name) const {
    return dynamic_cast<T&>(*find(name));
  }

 private:
  Report& report_;
  BandType type_;
};

struct PageSetup {
  Orientation orientation = Orientation::Portrait;
  // Paper in millimetres as it stands in portrait (A4 210 x 297).
  double paperWidth = 210, paperHeight = 297;
  // Page height in layout units replacing the paper's (continuous paper of 12 inches: 1152).
  std::optional<double> customHeight;
  double leftMargin = 10, topMargin = 10, rightMargin = 10, bottomMargin = 10;  // mm
  // Fan-fold paper of 12 inches (1152 units) when no custom height is given.
  bool continuousPaper = false;
};

struct PrintSettings {
  // Index into printerNames(); -1 (or out of range) the system's default printer.
  int printerIndex = -1;
  bool duplex = false;
  int copies = 1;
  // Pages to print, 1-based; 0 for the first or last page of the document.
  int fromPage = 0, toPage = 0;
  // Writes a PDF file instead of printing (the print path and tests use it).
  std::string outputFile;
};

// A pre-printed form's margin setting as the printouts use it: one unsigned byte, the stored
// number modulo 256 (300 acts as 44, -1 as 255).
int marginByte(long long stored);

class Report {
 public:
  Report();
  ~Report();
  Report(const Report&) = delete;
  Report& operator=(const Report&) = delete;

  // Print-job title.
  std::string title;
  // The printout's name for the user: the preview's window caption (the title when empty).
  // A report may set it while it runs.
  std::string caption;
  PageSetup page;
  PrintSettings printer;
  // With rows that hold nothing: true prints the title, headers and summary all the same,
  // false gives no page at all.
  bool printIfEmpty = true;
  bool pageHeaderOnFirstPage = true;
  bool pageFooterOnLastPage = true;
  // Shaded shapes print white.
  bool economy = false;
  // Shift of every printable in layout units: pre-printed forms with the user's margins.
  double offsetLeft = 0, offsetTop = 0;
  // Date text of SystemData Date (empty: today, "dd-MM-yyyy").
  std::string printDate;

  // The rows the detail band walks (not owned), or a data set adapted and kept by the report.
  void setRows(Rows* rows) { rows_ = rows; }
  void setDataSet(db::DataSet& dataSet);
  Rows* rows() const { return rows_; }

  // At the start of every run (each prepare, preview or print).
  std::function<void(Report&)> beforePrint;
  // When the preview window closes (printer index already stored in `printer`).
  std::function<void(Report&)> afterPreview;

  Band& addBand(BandType type, double height);
  // A group header with its key field and its footer (footer height 0: no footer).
  Band& addGroup(const std::string& field, double headerHeight, double footerHeight = 0);
  const std::vector<std::unique_ptr<Band>>& bands() const { return bands_; }
  Band* band(BandType type) const;

  // Lays out every page. Runs twice when a page count is printed.
  Document prepare();
  // The same pages, laid out as they are read (the page count, when printed, is counted
  // first): the first page of a long printout is there at once. The report and its rows must
  // stay as they are while the pages are read.
  Document prepareOnDemand();
  // While laying out: the page being built and the page count (0 until known).
  int pageNumber() const { return pageNumber_; }
  int pageCount() const { return pageCount_; }

  // Paper size in layout units for an orientation.
  double paperWidthUnits(Orientation o) const;
  double paperHeightUnits(Orientation o) const;

 private:
  friend class Engine;
  // Whether a printable prints the page count.
  bool countsPages() const;
  std::vector<std::unique_ptr<Band>> bands_;
  Rows* rows_ = nullptr;
  std::unique_ptr<Rows> ownedRows_;
  int pageNumber_ = 0;
  int pageCount_ = 0;
};

// Text measuring in layout units with the installed stand-in fonts.
double textWidth(const Font& font, const std::string& text);
double lineHeight(const Font& font);
// Breaks text into lines no wider than `width`: at blanks, inside a word only when the word
// alone is wider; "\n" always breaks.
std::vector<std::string> wrapText(const Font& font, const std::string& text, double width);
// The label's text wraps within its width and its band grows to hold every line, so the
// bands after it move down.
void wrapInBand(Label& label);

}  // namespace rep
