#pragma once
// Drawing the page model with QPainter: onto a printer page, into the preview, into an image.
#include <QImage>

#include "platform/reports/page.h"

class QPainter;

namespace rep {

// Draws `page` with its top-left corner at the painter's origin; `scale` device pixels per
// layout unit. The painter's device decides the font resolution.
void drawPage(QPainter& painter, const Page& page, double scale);
// The page as a white picture at `dpi` (96: one pixel a layout unit, 794 x 1123 for A4).
QImage renderPage(const Page& page, double dpi = kUnitsPerInch);

}  // namespace rep
