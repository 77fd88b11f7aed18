/*
 * Turns a report's bands and data rows into pages of positioned items. The Band helpers and Report
 * build the design; Engine then makes one run over it. Its start opens the first page, and step
 * walks the rows through printBand, which breaks pages, adds up expressions and has place put the
 * items on the current page. endPage hands that page over. The engine works on the report's own
 * bands, expressions and row cursor, so a run changes them. prepare makes the whole run at once,
 * prepareOnDemand a page at a time.
 */
#include "platform/reports/report.h"

#include <QDate>
#include <QImage>
#include <QTime>
#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>

#include "platform/core/numfmt.h"
#include "platform/core/text.h"
#include "platform/reports/fonts.h"

namespace rep {

namespace {
// Slack for comparing sums of fractional heights, so that rounding does not push a band that just
// fits onto the next page.
constexpr double kEpsilon = 0.001;

// Most printables of a report are plain labels: they are known by their exact type, without
// walking the class tree once for each kind of printable asked about.
bool isPlainLabel(const Printable& p) {
  // typeid gives the object's real type, so a class derived from Label answers false here and
  // takes the slower dynamic_cast.
  return typeid(p) == typeid(Label);
}
template <class P>
auto* asLabel(P* p) {
  using L = std::conditional_t<std::is_const_v<P>, const Label, Label>;
  // Null for a printable that is no text, so callers also use this as the test for one.
  return isPlainLabel(*p) ? static_cast<L*>(p) : dynamic_cast<L*>(p);
}
}  // namespace

// ---- printables and bands ----

void Expression::setExpression(const std::string& text) {
  // Blanks are dropped first and the function name is matched in any case, but field names keep
  // theirs: "Sum(Net - Vat)" becomes Sum with the terms +Net and -Vat. A malformed text throws
  // std::invalid_argument.
  std::string s;
  for (char c : text)
    if (!std::isspace(static_cast<unsigned char>(c))) s += c;
  std::string upper = core::upper(s);
  function = Function::Value;
  terms.clear();
  auto takeArgument = [&](std::size_t prefix) {
    if (s.size() < prefix + 1 || s.back() != ')')
      throw std::invalid_argument("expression: " + text);
    // `prefix` counts the function name with its opening bracket: "SUM(A)" with 4 leaves "A".
    return s.substr(prefix, s.size() - prefix - 1);
  };
  std::string body = s;
  if (upper.rfind("SUM(", 0) == 0) {
    function = Function::Sum;
    body = takeArgument(4);
  } else if (upper == "COUNT") {
    function = Function::Count;
    body.clear();
  } else if (upper.rfind("COUNT(", 0) == 0) {
    function = Function::Count;
    body = takeArgument(6);
  }
  if (body.empty()) {
    // Only a count can do without fields; an empty text or "SUM()" is refused.
    if (function != Function::Count) throw std::invalid_argument("expression: " + text);
    return;
  }
  int sign = 1;
  std::string name;
  auto flush = [&] {
    // An empty name here means a sign with no field before it or after it, so "-A", "A--B" and
    // "A+" all throw.
    if (name.empty()) throw std::invalid_argument("expression: " + text);
    terms.push_back({sign, name});
    name.clear();
  };
  for (char c : body) {
    if (c == '+' || c == '-') {
      flush();
      // The sign belongs to the name that follows; flush has just stored the one before it.
      sign = c == '+' ? 1 : -1;
    } else if (std::isalnum(static_cast<unsigned char>(c)) || c == '_') {
      name += c;
    } else {
      throw std::invalid_argument("expression: " + text);
    }
  }
  flush();
}

core::Currency Expression::rowValue(Rows& rows) const {
  // A function set by the report takes the place of the parsed terms.
  if (valueOf) return valueOf(rows);
  core::Currency sum;
  for (const Term& t : terms) sum += t.sign < 0 ? -rows.currency(t.field) : rows.currency(t.field);
  return sum;
}

bool Picture::load() {
  // Without a file name, an image set directly counts as loaded.
  if (fileName.empty()) return image != nullptr;
  auto loaded = std::make_shared<QImage>();
  // The new image replaces the old one only after it has loaded, so a failure keeps the previous
  // picture.
  if (!loaded->load(QString::fromStdString(fileName))) return false;
  image = std::move(loaded);
  return true;
}

Label& Band::addLabel(std::string name, double left, double top, std::string caption, Font font,
                      double width, Alignment alignment) {
  Label& l = add<Label>(std::move(name));
  l.left = left;
  l.top = top;
  l.caption = std::move(caption);
  l.font = std::move(font);
  l.width = width;
  l.alignment = alignment;
  // No width given means the text sets its own width when placed.
  l.autoSize = width <= 0;
  return l;
}

DataText& Band::addField(std::string name, double left, double top, double width, std::string field,
                         Font font, Alignment alignment) {
  DataText& d = add<DataText>(std::move(name));
  d.left = left;
  d.top = top;
  d.width = width;
  d.field = std::move(field);
  d.font = std::move(font);
  d.alignment = alignment;
  d.autoSize = width <= 0;
  return d;
}

Expression& Band::addExpression(std::string name, double left, double top, double width,
                                const std::string& expression, Font font, Alignment alignment) {
  Expression& e = add<Expression>(std::move(name));
  e.left = left;
  e.top = top;
  e.width = width;
  e.font = std::move(font);
  e.alignment = alignment;
  e.autoSize = width <= 0;
  e.setExpression(expression);
  return e;
}

SystemData& Band::addSystemData(std::string name, double left, double top, SystemData::Kind kind,
                                std::string caption, Font font) {
  SystemData& s = add<SystemData>(std::move(name));
  s.left = left;
  s.top = top;
  s.kind = kind;
  s.caption = std::move(caption);
  s.font = std::move(font);
  s.autoSize = true;
  return s;
}

Shape& Band::addShape(std::string name, Shape::Kind kind, double left, double top, double width,
                      double height) {
  Shape& s = add<Shape>(std::move(name));
  s.kind = kind;
  s.left = left;
  s.top = top;
  s.width = width;
  s.height = height;
  return s;
}

Shape& Band::addRule(double top, double penWidth) {
  // The width of -1 is a marker: place replaces it with the distance to the band's right edge.
  Shape& s = addShape({}, Shape::Kind::HorizontalLine, 0, top, -1, 0);
  s.penWidth = penWidth;
  return s;
}

Picture& Band::addPicture(std::string name, double left, double top, double width, double height,
                          std::string fileName) {
  Picture& p = add<Picture>(std::move(name));
  p.left = left;
  p.top = top;
  p.width = width;
  p.height = height;
  p.fileName = std::move(fileName);
  return p;
}

Printable* Band::find(const std::string& name) const {
  for (const auto& p : printables)
    if (p->name == name) return p.get();
  return nullptr;
}

void wrapInBand(Label& label) {
  // All three flags work together: wrapping makes the lines, autoStretch lets the label grow, and
  // without the band's stretch its height would stay fixed.
  label.wordWrap = label.autoStretch = true;
  if (label.band()) label.band()->stretch = true;
}

int marginByte(long long stored) {
  // The second modulo brings negative values into 0 to 255: -1 gives 255, and 300 gives 44.
  return static_cast<int>(((stored % 256) + 256) % 256);
}

// ---- report ----

Report::Report() = default;
Report::~Report() = default;

void Report::setDataSet(db::DataSet& dataSet) {
  // ownedRows_ keeps the adapter alive while rows_ points at it, so both change together.
  ownedRows_ = rowsOf(dataSet);
  rows_ = ownedRows_.get();
}

Band& Report::addBand(BandType type, double height) {
  // Each band is allocated on its own, so references returned earlier stay valid when the vector
  // grows.
  bands_.push_back(std::make_unique<Band>(*this, type, height));
  return *bands_.back();
}

Band& Report::addGroup(const std::string& field, double headerHeight, double footerHeight) {
  Band& header = addBand(BandType::GroupHeader, headerHeight);
  header.groupField = field;
  // The header holds the only link by which the engine reaches its footer.
  if (footerHeight > 0) header.footer = &addBand(BandType::GroupFooter, footerHeight);
  return header;
}

Band* Report::band(BandType type) const {
  for (const auto& b : bands_)
    if (b->type() == type) return b.get();
  return nullptr;
}

double Report::paperWidthUnits(Orientation o) const {
  return mm(o == Orientation::Portrait ? page.paperWidth : page.paperHeight);
}

double Report::paperHeightUnits(Orientation o) const {
  // A custom height wins over continuous paper, which counts as 12 inches; neither depends on the
  // orientation.
  if (page.customHeight) return *page.customHeight;
  if (page.continuousPaper) return 12 * kUnitsPerInch;
  return mm(o == Orientation::Portrait ? page.paperHeight : page.paperWidth);
}

// ---- layout ----

class Engine {
 public:
  // Good for one run only: start does not reset the page count, the title flag or the collected
  // lists, so each run takes a new Engine.
  explicit Engine(Report& report) : r_(report) {}

  // Starts a run: the report's own preparation, its first row and first page. False when the
  // rows hold nothing and the report then prints no page.
  bool start(Pages* out) {
    out_ = out;
    r_.pageNumber_ = 0;
    // Runs before the bands are collected and the orientation is read, so what it changes in them
    // still counts.
    if (r_.beforePrint) r_.beforePrint(r_);
    collect();
    orientation_ = r_.page.orientation;
    Rows* rows = r_.rows_;
    if (rows) rows->first();
    // A report without rows is not empty: it prints its page with the title and the summary but no
    // detail.
    const bool empty = rows && (rows->eof() || rows->isEmpty());
    if (empty && !r_.printIfEmpty) return false;
    newPage(orientation_);
    // The first page is already open here, so its header bands were printed with the cursor on the
    // first row.
    walking_ = rows && !empty && detail_;
    if (walking_) startRows(*rows);
    return true;
  }

  // Lays out rows until a page is finished, adding it to `out` (null: pages are only counted);
  // false once the last page is finished.
  bool step(Pages* out) {
    out_ = out;
    const int before = pagesEnded_;
    // A row is walked to its end even when it finishes a page, so one step can add more than one
    // page.
    while (walking_ && pagesEnded_ == before) {
      if (r_.rows_->eof())
        walking_ = false;
      else
        walkRow(*r_.rows_);
    }
    if (walking_) return true;
    // The summary may itself break the page; endPage then closes whichever page is open.
    if (summary_) printBand(*summary_, true);
    endPage(true);
    // Known only now, which is why a printed page count needs a run beforehand.
    r_.pageCount_ = pagesEnded_;
    return false;
  }

  // The whole run.
  void run(Pages* out) {
    if (start(out))
      while (step(out)) {
      }
  }

  int pagesEnded() const { return pagesEnded_; }

 private:
  void collect() {
    // Groups are kept in the order they were added, the outermost first. For the other kinds, the
    // band added last is used.
    for (const auto& b : r_.bands_) {
      switch (b->type()) {
        case BandType::Title:
          title_ = b.get();
          break;
        case BandType::PageHeader:
          pageHeader_ = b.get();
          break;
        case BandType::ColumnHeader:
          columnHeader_ = b.get();
          break;
        case BandType::Detail:
          detail_ = b.get();
          break;
        case BandType::GroupHeader:
          groups_.push_back(b.get());
          break;
        case BandType::Summary:
          summary_ = b.get();
          break;
        case BandType::PageFooter:
          pageFooter_ = b.get();
          break;
        // Group footers and other bands are not collected; they print through the footer or child
        // link of another band.
        default:
          break;
      }
      for (const auto& p : b->printables)
        if (isPlainLabel(*p)) {
          continue;
        } else if (auto* e = dynamic_cast<Expression*>(p.get())) {
          // Clears what an earlier run, such as the counting run, has added up.
          e->clear();
          expressions_.push_back(e);
        }
    }
  }

  std::string groupKeyOf(Band& header, Rows& rows) {
    if (header.groupKey) return header.groupKey(rows);
    // With neither a key function nor a field, each row has the same empty key, so the group spans
    // the whole report.
    return header.groupField.empty() ? std::string() : rows.text(header.groupField);
  }

  void startRows(Rows& rows) {
    keys_.resize(groups_.size());
    for (std::size_t i = 0; i < groups_.size(); ++i) keys_[i] = groupKeyOf(*groups_[i], rows);
    // Level 0 makes all the group headers print before the first row.
    changed_ = 0;
    firstRow_ = true;
  }

  // One row: the groups it starts, its detail band and the footers of the groups it ends.
  void walkRow(Rows& rows) {
    const std::size_t levels = groups_.size();
    // Decided before the group headers print, so that they move to the new page with the row.
    if (summaryOutrunsLastRow(rows)) breakPage(orientation_);
    // From the outermost changed group inwards. When no key changed, changed_ equals levels and no
    // header prints.
    for (std::size_t level = changed_; level < levels; ++level) {
      for (Expression* e : expressions_)
        if (e->reset == ResetMode::Group && e->resetGroup == groups_[level]) e->clear();
      printBand(*groups_[level], true, firstRow_);
    }
    firstRow_ = false;
    printBand(*detail_, true);
    // Looks ahead to the next row to learn which groups end with this one.
    rows.next();
    changed_ = levels;
    if (!rows.eof()) {
      std::vector<std::string> next(levels);
      for (std::size_t i = 0; i < levels; ++i) next[i] = groupKeyOf(*groups_[i], rows);
      for (std::size_t i = 0; i < levels; ++i)
        if (next[i] != keys_[i]) {
          changed_ = i;
          break;
        }
      keys_ = std::move(next);
      if (changed_ < levels) {
        // Group footers show the last row of their group.
        rows.prior();
        printFooters(changed_);
        rows.next();
      }
    } else {
      // After the last row every group ends.
      printFooters(0);
    }
  }

  // The current row is the last, and it and a summary kept with it do not fit the rest of the
  // page. Past the last row the cursor stays on it, as the rows promise.
  bool summaryOutrunsLastRow(Rows& rows) {
    // On a page with no body yet a break would gain no room and leave an empty page behind.
    if (!summary_ || !summary_->enabled || !summary_->keepWithLastRow || !bodyStarted_)
      return false;
    rows.next();
    if (!rows.eof()) {
      rows.prior();
      return false;
    }
    return y_ + measure(*detail_) + measure(*summary_) > footerTop() + kEpsilon;
  }

  void printFooters(std::size_t fromLevel) {
    // Innermost first: with three groups and fromLevel 1, level 2 prints before level 1.
    // Decrementing inside the test keeps the unsigned counter from wrapping at 0.
    for (std::size_t level = groups_.size(); level-- > fromLevel;)
      if (groups_[level]->footer) printBand(*groups_[level]->footer, true);
  }

  double contentLeft() const { return mm(r_.page.leftMargin); }
  double contentWidth() const {
    return r_.paperWidthUnits(orientation_) - mm(r_.page.leftMargin) - mm(r_.page.rightMargin);
  }
  double footerTop() const {
    double bottom = r_.paperHeightUnits(orientation_) - mm(r_.page.bottomMargin);
    // The footer's set height is reserved on each page, even on a last page that prints none.
    if (pageFooter_ && pageFooter_->enabled) bottom -= pageFooter_->height;
    return bottom;
  }

  // The page is built in one page object, reused from page to page: its items keep their room,
  // so a long printout takes the memory of one page and the compact records of the others.
  void newPage(Orientation orientation) {
    orientation_ = orientation;
    page_.items.clear();
    page_.number = pagesEnded_ + 1;
    page_.orientation = orientation;
    page_.width = r_.paperWidthUnits(orientation);
    page_.height = r_.paperHeightUnits(orientation);
    r_.pageNumber_ = page_.number;
    y_ = mm(r_.page.topMargin);
    bodyStarted_ = false;
    // Header bands print with flowing false, because a page break from inside newPage would call
    // it again.
    if (pageHeader_ && (r_.pageNumber_ > 1 || r_.pageHeaderOnFirstPage))
      printBand(*pageHeader_, false);
    if (title_ && !titleDone_) {
      // Set even if the title turns out to be disabled, so it cannot turn up on a later page.
      titleDone_ = true;
      printBand(*title_, false);
    }
    if (columnHeader_) printBand(*columnHeader_, false);
  }

  void endPage(bool last) {
    if (pageFooter_ && (!last || r_.pageFooterOnLastPage)) {
      // The footer stands at the foot of the page, however little was printed above it.
      y_ = footerTop();
      printBand(*pageFooter_, false);
    }
    for (Expression* e : expressions_)
      if (e->reset == ResetMode::Page) e->clear();
    // Counted even when no pages are stored, which is all a counting run is for.
    ++pagesEnded_;
    if (out_) out_->push_back(page_);
  }

  void breakPage(Orientation orientation) {
    endPage(false);
    newPage(orientation);
  }

  bool printBand(Band& band, bool flowing, bool firstGroup = false) {
    if (!band.enabled) return false;
    bool print = true;
    // Runs before the band is measured, so texts it changes count towards the fit. A band it
    // declines also skips its child.
    if (band.beforePrint) band.beforePrint(band, print);
    if (!print) return false;
    if (flowing) {
      if (band.orientation && *band.orientation != orientation_) {
        // A change of orientation always needs a new page, even if nothing stands on this one yet.
        breakPage(*band.orientation);
      } else if (band.forceNewPage && bodyStarted_ && !firstGroup) {
        breakPage(orientation_);
      }
      // A band too tall for any page is placed on a fresh one and runs over its end; without the
      // bodyStarted_ test it would add an empty page first.
      if (y_ + measure(band) > footerTop() + kEpsilon && bodyStarted_) breakPage(orientation_);
    }
    if (band.type() != BandType::PageHeader && band.type() != BandType::ColumnHeader &&
        band.type() != BandType::PageFooter)
      bodyStarted_ = true;
    // Comes after the page break and before place: the footer of the page just closed leaves this
    // row out, while the row itself can show a running total that includes it.
    if (band.type() == BandType::Detail) accumulate();
    y_ += place(band);
    if (band.afterPrint) band.afterPrint(band);
    if (band.child) printBand(*band.child, flowing);
    return true;
  }

  void accumulate() {
    Rows* rows = r_.rows_;
    for (Expression* e : expressions_) {
      if (e->function == Expression::Function::Value) continue;
      // Counts detail bands that really print, as disabled or declined ones have left printBand
      // before this.
      ++e->count_;
      if (e->function == Expression::Function::Sum && rows) e->total_ += e->rowValue(*rows);
    }
  }

  std::string designText(const Printable& p) {
    if (isPlainLabel(p)) return static_cast<const Label&>(p).caption;
    Rows* rows = r_.rows_;
    if (auto* e = dynamic_cast<const Expression*>(&p)) {
      if (e->function == Expression::Function::Count)
        return e->caption + (e->mask == "0.00"
                                 ? core::intToStr(e->count_)
                                 : core::formatFloat(e->mask, static_cast<double>(e->count_)));
      core::Currency v = e->function == Expression::Function::Sum
                             ? e->total_
                             : (rows ? e->rowValue(*rows) : core::Currency());
      return e->caption + core::formatFloat(e->mask, v);
    }
    if (auto* d = dynamic_cast<const DataText*>(&p)) {
      if (!rows || d->field.empty()) return {};
      // A mask formats the field as a currency value; without one the rows supply the text.
      if (!d->mask.empty()) return core::formatFloat(d->mask, rows->currency(d->field));
      return rows->displayText(d->field);
    }
    if (auto* s = dynamic_cast<const SystemData*>(&p)) {
      std::string value;
      switch (s->kind) {
        case SystemData::Kind::PageNumber:
          value = std::to_string(r_.pageNumber_);
          break;
        case SystemData::Kind::PageCount:
          // Holds the result of the counting run; during that run itself it is still 0.
          value = std::to_string(r_.pageCount_);
          break;
        case SystemData::Kind::PageNumberOfCount:
          value = std::to_string(r_.pageNumber_) + " z " + std::to_string(r_.pageCount_);
          break;
        case SystemData::Kind::Date:
          value = dateText();
          break;
        case SystemData::Kind::Time:
          value = timeText();
          break;
        case SystemData::Kind::DateTime:
          value = dateText() + " " + timeText();
          break;
        case SystemData::Kind::Title:
          value = r_.title;
          break;
      }
      return s->caption + value;
    }
    if (auto* l = dynamic_cast<const Label*>(&p)) return l->caption;
    return {};
  }

  std::string dateText() const {
    // A date set in the report takes the place of today's.
    if (!r_.printDate.empty()) return r_.printDate;
    return QDate::currentDate().toString("dd-MM-yyyy").toStdString();
  }
  static std::string timeText() { return QTime::currentTime().toString("hh:mm:ss").toStdString(); }

  std::vector<std::string> linesOf(const Label& l, const std::string& text, double width) {
    // Wrapping needs a positive width; otherwise only the line breaks in the text count.
    if (l.wordWrap && width > 0) return wrapText(l.font, text, width);
    return core::split(text, '\n');
  }

  double bandWidth(const Band& band) const { return band.width ? *band.width : contentWidth(); }

  // Height of the band with its stretching texts, before any print handler runs.
  double measure(Band& band) {
    double h = band.height;
    if (!band.stretch) return h;
    for (const auto& p : band.printables) {
      auto* l = asLabel(p.get());
      if (!l || !l->enabled || !l->autoStretch) continue;
      auto lines = linesOf(*l, designText(*l), l->width);
      // The lowest text decides: a band 20 high with three lines of 16 starting at 4 measures 52.
      h = std::max(h, l->top + lines.size() * lineHeight(l->font));
    }
    return h;
  }

  // The most items the printables of a band can put on the page: a text and its frame's four
  // lines, a shape's two lines.
  static std::size_t itemsAtMost(const Band& band) {
    std::size_t n = 0;
    for (const auto& p : band.printables) {
      if (auto* l = asLabel(static_cast<const Printable*>(p.get())))
        n += 1 + l->frame.left + l->frame.top + l->frame.right + l->frame.bottom;
      else
        n += 2;
    }
    return n;
  }

  double place(Band& band) {
    Page& page = page_;
    // Room for the whole band before it is placed, growing at least twofold: the page's items
    // (each with its texts and lines) are never moved while a band is placed, and seldom
    // between bands.
    const std::size_t needed = page.items.size() + itemsAtMost(band);
    if (needed > page.items.capacity())
      page.items.reserve(std::max(needed, 2 * page.items.capacity()));
    // The offsets shift only the items. y_ and footerTop leave them out, so they never change
    // which bands fit on a page.
    const double x0 = contentLeft() + r_.offsetLeft;
    const double y0 = y_ + r_.offsetTop;
    double height = band.height;
    for (const auto& holder : band.printables) {
      Printable& p = *holder;
      // A working copy for this one print: the handler can change text, font, box or visibility in
      // it without altering the design.
      PrintState st;
      st.box = {p.left, p.top, p.width, p.height};
      st.visible = p.enabled;
      auto* label = asLabel(&p);
      if (label) {
        st.text = designText(p);
        st.font = label->font;
      }
      // Called after the text is worked out, so the handler sees the final text and may replace
      // it.
      if (p.onPrint) p.onPrint(p, st);
      if (!st.visible) continue;
      if (label) {
        emitText(page, *label, st, x0, y0, band.stretch ? &height : nullptr);
      } else if (auto* s = dynamic_cast<Shape*>(&p)) {
        // A shape 10 from the left in a band 700 wide becomes 690 wide.
        if (st.box.width < 0) st.box.width = bandWidth(band) - st.box.left;
        emitShape(page, *s, st.box, x0, y0);
      } else if (auto* pic = dynamic_cast<Picture*>(&p)) {
        // Loaded at first use and then kept. A picture that cannot be loaded is left out and tried
        // again next time.
        if (!pic->image) pic->load();
        if (!pic->image) continue;
        PageItem item;
        item.kind = PageItem::Kind::Picture;
        item.name = p.name;
        Rect box = st.box;
        if (!pic->stretch || box.width <= 0 || box.height <= 0) {
          // One image pixel becomes one layout unit: 200 pixels take 200 units.
          box.width = pic->image->width();
          box.height = pic->image->height();
        }
        item.box = {x0 + box.left, y0 + box.top, box.width, box.height};
        item.picture = pic->image;
        page.items.push_back(std::move(item));
      }
    }
    // May exceed what measure found, since handlers can lengthen a text in between.
    return height;
  }

  void emitText(Page& page, const Label& l, const PrintState& st, double x0, double y0,
                double* bandHeight) {
    PageItem item;
    item.kind = PageItem::Kind::Text;
    item.name = l.name;
    item.text = st.text;
    item.font = st.font;
    item.alignment = l.alignment;
    Rect box = st.box;
    // A number in a column of fixed width gets a font chosen to fit it, since a clipped amount
    // could be read as a different one.
    if (!l.autoSize && !l.wordWrap && box.width > 0 && isNumberText(st.text))
      item.font = fittingFont(st.font, st.text, box.width);
    item.lines = linesOf(l, st.text, box.width);
    double needed = item.lines.size() * lineHeight(item.font);
    if (l.autoSize) {
      double w = 0;
      for (const auto& line : item.lines) w = std::max(w, textWidth(st.font, line));
      // The edge or centre of the designed box stays put: for a box at 100, 50 wide, and a text 80
      // wide, right alignment moves the left side to 70 and centring to 85.
      if (l.alignment == Alignment::Right && box.width > 0) box.left = box.right() - w;
      if (l.alignment == Alignment::Center && box.width > 0) box.left += (box.width - w) / 2;
      box.width = w;
      item.clip = false;
    }
    // A box without a height takes that of its text; one with a height can only grow, and only
    // with autoStretch.
    if (box.height <= 0 || (l.autoStretch && needed > box.height)) box.height = needed;
    // Compared before the page position is added, as the band's height counts from its own top.
    if (bandHeight && l.autoStretch) *bandHeight = std::max(*bandHeight, box.bottom());
    item.box = {x0 + box.left, y0 + box.top, box.width, box.height};
    // Copied because the item is moved away on the next line and the frame still needs the box.
    const Rect b = item.box;
    page.items.push_back(std::move(item));
    const Frame& f = l.frame;
    auto line = [&](double x1, double y1, double x2, double y2) {
      PageItem li;
      li.kind = PageItem::Kind::Line;
      li.box = {x1, y1, x2 - x1, y2 - y1};
      li.penWidth = f.width;
      li.penColor = f.color;
      page.items.push_back(li);
    };
    if (f.top) line(b.left, b.top, b.right(), b.top);
    if (f.bottom) line(b.left, b.bottom(), b.right(), b.bottom());
    if (f.left) line(b.left, b.top, b.left, b.bottom());
    if (f.right) line(b.right(), b.top, b.right(), b.bottom());
  }

  void emitShape(Page& page, const Shape& s, Rect box, double x0, double y0) {
    box.left += x0;
    box.top += y0;
    auto line = [&](double x1, double y1, double x2, double y2) {
      PageItem li;
      li.kind = PageItem::Kind::Line;
      li.name = s.name;
      li.box = {x1, y1, x2 - x1, y2 - y1};
      li.penWidth = s.penWidth;
      li.penColor = s.penColor;
      page.items.push_back(li);
    };
    switch (s.kind) {
      case Shape::Kind::Rectangle: {
        PageItem item;
        item.kind = PageItem::Kind::Rectangle;
        item.name = s.name;
        item.box = box;
        item.pen = s.pen;
        item.penWidth = s.penWidth;
        item.penColor = s.penColor;
        item.fill = s.fill;
        item.fillColor = s.fillColor;
        if (s.shaded) {
          // Shading overrides the shape's own fill. In economy mode it is still a solid white, so
          // it goes on covering what lies beneath.
          item.fill = FillStyle::Solid;
          item.fillColor = r_.economy ? kWhite : kShade;
        }
        page.items.push_back(std::move(item));
        break;
      }
      case Shape::Kind::HorizontalLine: {
        // A box thicker than the pen carries its line in the middle: at top 20 and height 10 it
        // runs at 25.
        double y = box.height > s.penWidth ? box.top + box.height / 2 : box.top;
        line(box.left, y, box.right(), y);
        break;
      }
      case Shape::Kind::VerticalLine: {
        double x = box.width > s.penWidth ? box.left + box.width / 2 : box.left;
        line(x, box.top, x, box.bottom());
        break;
      }
      case Shape::Kind::TopAndBottom:
        line(box.left, box.top, box.right(), box.top);
        line(box.left, box.bottom(), box.right(), box.bottom());
        break;
      case Shape::Kind::LeftAndRight:
        line(box.left, box.top, box.left, box.bottom());
        line(box.right(), box.top, box.right(), box.bottom());
        break;
    }
  }

  Report& r_;
  Pages* out_ = nullptr;
  Page page_;
  int pagesEnded_ = 0;
  bool walking_ = false;
  // Keys of the row under the cursor, one for each group level.
  std::vector<std::string> keys_;
  std::size_t changed_ = 0;  // first group level that starts anew on the next row
  bool firstRow_ = true;
  Orientation orientation_ = Orientation::Portrait;
  // Top of the next band, without the report's print offset.
  double y_ = 0;
  // Whether the page holds more than its page and column headers; only then can a band that does
  // not fit move on.
  bool bodyStarted_ = false;
  bool titleDone_ = false;
  // These pointers lead into the report's bands, which must stay in place as long as the engine
  // lives.
  std::vector<Expression*> expressions_;
  std::vector<Band*> groups_;
  Band *title_ = nullptr, *pageHeader_ = nullptr, *columnHeader_ = nullptr, *detail_ = nullptr,
       *summary_ = nullptr, *pageFooter_ = nullptr;
};

bool Report::countsPages() const {
  // Disabled bands and printables count too, since a handler may enable them later.
  for (const auto& b : bands_)
    for (const auto& p : b->printables)
      if (isPlainLabel(*p))
        continue;
      else if (auto* s = dynamic_cast<SystemData*>(p.get()))
        if (s->kind == SystemData::Kind::PageCount ||
            s->kind == SystemData::Kind::PageNumberOfCount)
          return true;
  return false;
}

Document Report::prepare() {
  Document doc;
  pageCount_ = 0;
  // The counting run calls the report's handlers as well, so with a printed page count they all
  // run twice.
  if (countsPages()) Engine(*this).run(nullptr);
  doc.title = title;
  Engine(*this).run(&doc.pages);
  pageCount_ = doc.pageCount();
  return doc;
}

Document Report::prepareOnDemand() {
  Document doc;
  pageCount_ = 0;
  if (countsPages()) Engine(*this).run(nullptr);
  doc.title = title;
  // The source shares ownership of the engine, which holds references to the report and its rows.
  // Both must outlive the document while pages are still to come.
  auto engine = std::make_shared<Engine>(*this);
  if (engine->start(&doc.pages))
    doc.pages.setSource([engine](Pages& out) { return engine->step(&out); });
  return doc;
}

}  // namespace rep
