#pragma once
// Qt fonts for the design fonts: the stand-in family at the character height the design asks,
// on any paint device.
#include <QFont>
#include <string>

#include "platform/reports/page.h"

class QPaintDevice;

namespace rep {

// A QFont whose characters are font.pixelSize() * scale device pixels high on `device`
// (nullptr: a 96 dpi measuring device).
QFont qtFont(const Font& font, const QPaintDevice* device = nullptr, double scale = 1.0);
// The 96 dpi device that measures texts in layout units.
const QPaintDevice* measuringDevice();

// Whether a text is an amount, a number or a date ("-1 205 058,25", "12,5 %", "100,00 zł",
// "31-12-2015"): only digits, blanks, separators, signs, brackets and a trailing "zł". The
// engine prints such a text that is wider than its box (a label neither sized to its text nor
// wrapped) in a smaller type, so that no digit is ever cut.
bool isNumberText(const std::string& text);
// The font, made smaller when needed, in which every line of `text` fits `width`; a print
// handler may set it for a text that must not be cut (a name in a narrow cell).
Font fittingFont(const Font& font, const std::string& text, double width);

}  // namespace rep
