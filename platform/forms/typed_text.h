#pragma once
// What the user typed into a data-aware control, written into its field.
#include <string>

#include "platform/dbase/dataset.h"

namespace ui {

// Into a number field only a decimal text goes (sign, digits with blanks between groups, one
// decimal comma or point), stored digit by digit in the field's decimals and never through a
// binary floating value; a number with an exponent ("1e5") is refused with
// std::invalid_argument, as is any other text that is no number. Other fields take the text
// as it is.
void setTypedText(db::Field& field, const std::string& text);

}  // namespace ui
