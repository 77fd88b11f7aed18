#include "platform/reports/page.h"

namespace rep {

std::vector<std::string> Page::texts() const {
  std::vector<std::string> out;
  for (const PageItem& item : items)
    if (item.kind == PageItem::Kind::Text) out.push_back(item.text);
  return out;
}

bool Page::hasText(const std::string& text) const {
  for (const PageItem& item : items)
    if (item.kind == PageItem::Kind::Text && item.text == text) return true;
  return false;
}

std::vector<const PageItem*> Page::findTexts(const std::string& part) const {
  std::vector<const PageItem*> out;
  for (const PageItem& item : items)
    if (item.kind == PageItem::Kind::Text && item.text.find(part) != std::string::npos)
      out.push_back(&item);
  return out;
}

const PageItem* Page::itemNamed(const std::string& name) const {
  for (const PageItem& item : items)
    if (item.name == name) return &item;
  return nullptr;
}

std::vector<const PageItem*> Page::itemsNamed(const std::string& name) const {
  std::vector<const PageItem*> out;
  for (const PageItem& item : items)
    if (item.name == name) out.push_back(&item);
  return out;
}

std::vector<int> Document::pagesWithText(const std::string& text) const {
  std::vector<int> out;
  for (const Page& page : pages)
    if (page.hasText(text)) out.push_back(page.number);
  return out;
}

}  // namespace rep
