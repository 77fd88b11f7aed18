#pragma once
// The laid-out pages of a report: what stands where on each page. Positions are layout units,
// screen pixels at 96 per inch (10 units = 2,65 mm), measured from the paper's top-left corner.
// The preview, the printer, the picture files and the tests all read this model.
#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

class QImage;

namespace rep {

constexpr double kUnitsPerInch = 96.0;
constexpr double kUnitsPerMm = kUnitsPerInch / 25.4;

// Millimetres to layout units and back.
constexpr double mm(double millimetres) {
  return millimetres * kUnitsPerMm;
}
constexpr double toMm(double units) {
  return units / kUnitsPerMm;
}

struct Rect {
  double left = 0, top = 0, width = 0, height = 0;
  double right() const { return left + width; }
  double bottom() const { return top + height; }
};

// 0xRRGGBB
using Color = unsigned int;
constexpr Color kBlack = 0x000000;
constexpr Color kWhite = 0xFFFFFF;
// The grey of shaded boxes.
constexpr Color kShade = 0xD8D8D8;

// A font as the designs name it ("Arial", "Times New Roman"), in points or in pixels.
struct Font {
  std::string family = "Arial";
  double size = 8;
  bool sizeInPixels = false;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  Color color = kBlack;

  static Font points(std::string family, double size) {
    Font f;
    f.family = std::move(family);
    f.size = size;
    return f;
  }
  static Font pixels(std::string family, double size) {
    Font f = points(std::move(family), size);
    f.sizeInPixels = true;
    return f;
  }
  Font& withBold(bool on = true) {
    bold = on;
    return *this;
  }
  Font& withItalic(bool on = true) {
    italic = on;
    return *this;
  }
  Font& withUnderline(bool on = true) {
    underline = on;
    return *this;
  }
  // Character height in layout units.
  double pixelSize() const { return sizeInPixels ? size : size * kUnitsPerInch / 72.0; }
};

// The installed family that stands in for a design family with the same metrics
// (Arial -> Liberation Sans, Times New Roman -> Liberation Serif, Courier New -> Liberation Mono).
std::string installedFamily(const std::string& designFamily);

enum class Alignment { Left, Center, Right };

enum class Orientation { Portrait, Landscape };

enum class FillStyle { None, Solid };

struct PageItem {
  enum class Kind { Text, Line, Rectangle, Picture };
  Kind kind = Kind::Text;
  // The printable that made the item ("QRLabel30"); empty for frame lines.
  std::string name;
  // Text: the box the text stands in; Rectangle and Picture: their box; Line: from
  // (left, top) to (right(), bottom()).
  Rect box;

  // Text
  std::string text;
  // The text as it is printed, one entry a line (word wrap and line breaks applied).
  std::vector<std::string> lines;
  Font font;
  Alignment alignment = Alignment::Left;
  // Characters outside the box are not printed.
  bool clip = true;

  // Line and Rectangle
  double penWidth = 1;
  Color penColor = kBlack;
  bool pen = true;
  FillStyle fill = FillStyle::None;
  Color fillColor = kWhite;

  // Picture
  std::shared_ptr<const QImage> picture;
};

struct Page {
  int number = 0;  // 1-based
  // Paper size in layout units (794 x 1123 for A4 portrait).
  double width = 0, height = 0;
  Orientation orientation = Orientation::Portrait;
  std::vector<PageItem> items;

  // Every text of the page in print order.
  std::vector<std::string> texts() const;
  bool hasText(const std::string& text) const;
  // Texts whose content contains `part`.
  std::vector<const PageItem*> findTexts(const std::string& part) const;
  // The first text item of a printable name, nullptr when none.
  const PageItem* itemNamed(const std::string& name) const;
  std::vector<const PageItem*> itemsNamed(const std::string& name) const;
};

// How the pages of the documents made from now on are kept: as packed records, the program's
// way, or whole as they were laid out, at about a hundred times the memory. The benchmarks print
// both, so that what the records cost in time is seen beside the floor.
enum class PageStorage { Records, Whole };
void setPageStorage(PageStorage storage);

// The pages of a prepared report. Each is kept as a compact record of its items (texts, fonts
// and names shared through tables of the document), so a printout of thousands of pages holds a
// few kilobytes a page; a page is made whole again when it is read. Pages may be laid out on
// demand: a source adds them as they are asked for, and `size()` (or reading past the pages laid
// out) lays out the rest. A copy holds every page, laid out first.
class Pages {
 public:
  Pages();
  Pages(const Pages& other);
  Pages(Pages&& other) noexcept;
  Pages& operator=(const Pages& other);
  Pages& operator=(Pages&& other) noexcept;
  ~Pages();

  std::size_t size() const;
  bool empty() const { return !has(0); }
  // The page made whole, kept while the pages last: references stay valid. For reading many
  // pages of a long printout one at a time, load() keeps nothing.
  const Page& operator[](std::size_t index) const;
  const Page& at(std::size_t index) const;
  const Page& front() const { return at(0); }
  const Page& back() const { return at(size() - 1); }
  // The page made afresh from its record; throws std::out_of_range past the last page.
  Page load(std::size_t index) const;
  // Whether the page exists, laying out pages only up to it.
  bool has(std::size_t index) const;
  // The pages laid out so far, and whether they are all.
  std::size_t laidOut() const;
  bool complete() const;
  // Bytes the records take.
  std::size_t recordBytes() const;

  void push_back(const Page& page);
  // Lays out pages on demand: `more` adds at least one page with push_back, or returns false
  // when every page is added. Ends with the last page or when the pages go.
  void setSource(std::function<bool(Pages&)> more);

  class const_iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = Page;
    using difference_type = std::ptrdiff_t;
    using pointer = const Page*;
    using reference = const Page&;
    const_iterator() = default;
    const_iterator(const Pages* pages, std::size_t index) : pages_(pages), index_(index) {}
    reference operator*() const { return (*pages_)[index_]; }
    pointer operator->() const { return &(*pages_)[index_]; }
    const_iterator& operator++() {
      ++index_;
      return *this;
    }
    const_iterator operator++(int) {
      const_iterator before = *this;
      ++index_;
      return before;
    }
    bool operator==(const const_iterator& o) const { return index_ == o.index_; }
    bool operator!=(const const_iterator& o) const { return index_ != o.index_; }

   private:
    const Pages* pages_ = nullptr;
    std::size_t index_ = 0;
  };
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, size()}; }

 private:
  struct Store;
  void layOutUpTo(std::size_t index) const;
  void finish() const;
  std::unique_ptr<Store> store_;
};

// The prepared report: its pages.
struct Document {
  std::string title;
  Pages pages;
  int pageCount() const { return static_cast<int>(pages.size()); }
  // Page numbers (1-based) on which a text stands.
  std::vector<int> pagesWithText(const std::string& text) const;
};

}  // namespace rep
