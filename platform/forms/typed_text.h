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
// A date as typed: eight digits without the dashes, as into a masked date box, are the day,
// the month and the year ("15012016" is "15-01-2016"); any other text is given back as it is.
std::string typedDateText(const std::string& text);

}  // namespace ui
