/*
 * Writes typed text into a field, refusing non-decimal text for number fields and adding dashes to
 * eight-digit dates.
 */
#include "platform/forms/typed_text.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/numfmt.h"
#include "platform/core/text.h"

namespace ui {

void setTypedText(db::Field& field, const std::string& text) {
  if (field.type() == db::FieldType::Numeric || field.type() == db::FieldType::Float) {
    const std::string t = core::trim(text);
    // Blank text skips the check and reaches the field unchanged.
    if (!t.empty()) {
      const auto n = core::splitNumberText(t);
      if (!n || n->exponent != 0) throw std::invalid_argument("not a decimal number: " + t);
    }
  }
  field.setAsString(field.type() == db::FieldType::Date ? typedDateText(text) : text);
}

std::string typedDateText(const std::string& text) {
  const std::string t = core::trim(text);
  // Only length and digits are tested, so "99999999" becomes "99-99-9999"; other text returns
  // untrimmed.
  if (t.size() != 8 ||
      !std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return text;
  return t.substr(0, 2) + "-" + t.substr(2, 2) + "-" + t.substr(4);
}

}  // namespace ui
