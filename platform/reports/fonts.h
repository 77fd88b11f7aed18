#pragma once
// Qt fonts for the design fonts: the stand-in family at the character height the design asks,
// on any paint device.
#include <QFont>

#include "platform/reports/page.h"

class QPaintDevice;

namespace rep {

// A QFont whose characters are font.pixelSize() * scale device pixels high on `device`
// (nullptr: a 96 dpi measuring device).
QFont qtFont(const Font& font, const QPaintDevice* device = nullptr, double scale = 1.0);
// The 96 dpi device that measures texts in layout units.
const QPaintDevice* measuringDevice();

}  // namespace rep
