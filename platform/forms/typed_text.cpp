#include "platform/forms/typed_text.h"

#include <stdexcept>

#include "platform/core/numfmt.h"
#include "platform/core/text.h"

namespace ui {

void setTypedText(db::Field& field, const std::string& text) {
  if (field.type() == db::FieldType::Numeric || field.type() == db::FieldType::Float) {
    const std::string t = core::trim(text);
    if (!t.empty()) {
      const auto n = core::splitNumberText(t);
      if (!n || n->exponent != 0) throw std::invalid_argument("not a decimal number: " + t);
    }
  }
  field.setAsString(text);
}

}  // namespace ui
