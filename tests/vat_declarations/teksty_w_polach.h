#pragma once
// The check every form drawn on blank paper passes: no text of a page runs into another, none
// is cut by its box.
#include <gtest/gtest.h>

#include <string>

#include "platform/reports/page.h"
#include "platform/reports/text_extents.h"

namespace vat7_test {

inline void tekstyWPolach(const rep::Document& doc) {
  for (const rep::Page& p : doc.pages) {
    SCOPED_TRACE("page " + std::to_string(p.number));
    for (const auto& [a, b] : rep::overlappingTexts(p))
      ADD_FAILURE() << "\"" << a->text << "\" runs into \"" << b->text << "\"";
    for (const rep::PageItem* c : rep::cutTexts(p)) ADD_FAILURE() << "cut: " << c->text;
  }
}

}  // namespace vat7_test
