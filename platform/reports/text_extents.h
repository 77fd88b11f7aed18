#pragma once
// Where the characters of the texts of a laid-out page stand, so that a printout can be
// checked for a text that runs into another field or is cut by its box.
#include <utility>
#include <vector>

#include "platform/reports/page.h"

namespace rep {

// Where the characters of a text item stand: each line as wide as it prints, placed by the
// item's alignment, one line height each; a clipped item's characters end at its box. An
// empty rectangle for an empty text.
Rect inkOf(const PageItem& item);
// Pairs of texts of the page whose characters run into each other (a name printed over the
// number beside it), each pair once, in page order.
std::vector<std::pair<const PageItem*, const PageItem*>> overlappingTexts(const Page& page);
// Texts of the page that their box cuts: wider than the box they are clipped to.
std::vector<const PageItem*> cutTexts(const Page& page);

}  // namespace rep
