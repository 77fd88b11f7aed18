#pragma once
// The laid-out pages of a report: what stands where on each page. Positions are layout units,
// screen pixels at 96 per inch (10 units = 2,65 mm), measured from the paper's top-left corner.
// The preview, the printer, the picture files and the tests all read this model.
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

// The prepared report: its pages.
struct Document {
  std::string title;
  std::vector<Page> pages;
  int pageCount() const { return static_cast<int>(pages.size()); }
  // Page numbers (1-based) on which a text stands.
  std::vector<int> pagesWithText(const std::string& text) const;
};

}  // namespace rep
