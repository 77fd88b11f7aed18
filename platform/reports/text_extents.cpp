#include "platform/reports/text_extents.h"

#include <algorithm>

#include "platform/reports/report.h"

namespace rep {

namespace {

// A text drawn into a box of its own width may touch a neighbour by rounding.
constexpr double kTolerance = 0.5;

double widestLine(const PageItem& item) {
  double w = 0;
  for (const std::string& line : item.lines) w = std::max(w, textWidth(item.font, line));
  return w;
}

}  // namespace

Rect inkOf(const PageItem& item) {
  if (item.kind != PageItem::Kind::Text || item.lines.empty()) return {};
  const double w = widestLine(item);
  if (w <= 0) return {};
  Rect ink = item.box;
  ink.width = w;
  if (item.alignment == Alignment::Right) ink.left = item.box.right() - w;
  if (item.alignment == Alignment::Center) ink.left = item.box.left + (item.box.width - w) / 2;
  ink.height = lineHeight(item.font) * static_cast<double>(item.lines.size());
  if (item.clip && item.box.width > 0) {
    const double left = std::max(ink.left, item.box.left);
    const double right = std::min(ink.right(), item.box.right());
    ink.left = left;
    ink.width = std::max(0.0, right - left);
    if (item.box.height > 0) ink.height = std::min(ink.height, item.box.bottom() - ink.top);
  }
  return ink;
}

std::vector<std::pair<const PageItem*, const PageItem*>> overlappingTexts(const Page& page) {
  std::vector<std::pair<const PageItem*, Rect>> inks;
  for (const PageItem& item : page.items) {
    const Rect r = inkOf(item);
    if (r.width > 0 && r.height > 0) inks.emplace_back(&item, r);
  }
  std::vector<std::pair<const PageItem*, const PageItem*>> out;
  for (std::size_t i = 0; i < inks.size(); ++i)
    for (std::size_t j = i + 1; j < inks.size(); ++j) {
      const Rect& a = inks[i].second;
      const Rect& b = inks[j].second;
      const double across = std::min(a.right(), b.right()) - std::max(a.left, b.left);
      const double down = std::min(a.bottom(), b.bottom()) - std::max(a.top, b.top);
      if (across > kTolerance && down > kTolerance) out.emplace_back(inks[i].first, inks[j].first);
    }
  return out;
}

std::vector<const PageItem*> cutTexts(const Page& page) {
  std::vector<const PageItem*> out;
  for (const PageItem& item : page.items) {
    if (item.kind != PageItem::Kind::Text || !item.clip || item.box.width <= 0) continue;
    // Blanks after the last character of a text placed from its left or right edge leave no
    // ink where the box cuts them; a centred text's blanks move its characters, so they count.
    double w = 0;
    for (const std::string& line : item.lines) {
      std::string l = line;
      if (item.alignment != Alignment::Center)
        while (!l.empty() && l.back() == ' ') l.pop_back();
      w = std::max(w, textWidth(item.font, l));
    }
    if (w > item.box.width + kTolerance) out.push_back(&item);
  }
  return out;
}

}  // namespace rep
