/*
 * Draws the page model with QPainter, the same way for printers, the preview and images. drawPage
 * goes through the items in their stored order, so later ones cover earlier ones, and multiplies
 * layout units by the scale. renderPage wraps it for an image, deriving the scale from the dpi.
 */
#include "platform/reports/render.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

#include "platform/reports/fonts.h"
#include "platform/reports/report.h"

namespace rep {

namespace {

QColor qtColor(Color c) {
  // The colour is packed as 0xRRGGBB: 0xFF8000 gives red 255, green 128, blue 0.
  return QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF);
}

QRectF scaled(const Rect& r, double s) {
  return QRectF(r.left * s, r.top * s, r.width * s, r.height * s);
}

QPen qtPen(const PageItem& item, double s) {
  QPen pen(qtColor(item.penColor));
  // At least one device pixel, so thin lines do not fade at small scales.
  pen.setWidthF(std::max(1.0, item.penWidth * s));
  pen.setCapStyle(Qt::FlatCap);
  return pen;
}

void drawText(QPainter& painter, const PageItem& item, double s) {
  QFont font = qtFont(item.font, painter.device(), s);
  painter.setFont(font);
  painter.setPen(qtColor(item.font.color));
  QFontMetricsF metrics(font, painter.device());
  // Lines are spaced in layout units so that every device puts them where the model says.
  const double lineStep = lineHeight(item.font) * s;
  const QRectF box = scaled(item.box, s);
  painter.save();
  if (item.clip) {
    // The accents of capitals (Ć, Ż, Ź) rise above the ascent the font states; the clip keeps
    // the text's full height above the first baseline, so a box one line high shows them.
    const double rise = -metrics.tightBoundingRect(QStringLiteral("ĆŻŹŚŃÓÉ")).top();
    const double above = std::max(0.0, std::ceil(rise - metrics.ascent())) + 1;
    painter.setClipRect(box.adjusted(0, -above, 1, 1));
  }
  double y = box.top();
  for (const std::string& line : item.lines) {
    QString text = QString::fromStdString(line);
    double w = metrics.horizontalAdvance(text);
    double x = box.left();
    // For a box at 10, 100 wide, and a text 40 wide, right alignment starts at 70 and centring at
    // 40.
    if (item.alignment == Alignment::Right) x = box.right() - w;
    if (item.alignment == Alignment::Center) x = box.left() + (box.width() - w) / 2;
    // QPainter takes the baseline here, so the ascent is added to the line's top.
    painter.drawText(QPointF(x, y + metrics.ascent()), text);
    y += lineStep;
  }
  painter.restore();
}

}  // namespace

void drawPage(QPainter& painter, const Page& page, double s) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  for (const PageItem& item : page.items) {
    switch (item.kind) {
      case PageItem::Kind::Text:
        drawText(painter, item, s);
        break;
      case PageItem::Kind::Line:
        painter.setPen(qtPen(item, s));
        painter.drawLine(QPointF(item.box.left * s, item.box.top * s),
                         QPointF(item.box.right() * s, item.box.bottom() * s));
        break;
      case PageItem::Kind::Rectangle:
        // Pen and brush are set for each rectangle, as the painter still holds those of the item
        // before.
        painter.setPen(item.pen ? qtPen(item, s) : QPen(Qt::NoPen));
        painter.setBrush(item.fill == FillStyle::Solid ? QBrush(qtColor(item.fillColor))
                                                       : QBrush(Qt::NoBrush));
        painter.drawRect(scaled(item.box, s));
        painter.setBrush(Qt::NoBrush);
        break;
      case PageItem::Kind::Picture:
        if (item.picture) painter.drawImage(scaled(item.box, s), *item.picture);
        break;
    }
  }
  painter.restore();
}

QImage renderPage(const Page& page, double dpi) {
  // 96 dpi gives a scale of 1; 192 dpi doubles the image's sides.
  const double s = dpi / kUnitsPerInch;
  QImage image(static_cast<int>(std::lround(page.width * s)),
               static_cast<int>(std::lround(page.height * s)), QImage::Format_RGB32);
  // 96 dpi is 3780 dots per metre. It is set before the painter opens, because drawText takes its
  // font metrics from the device.
  const int dotsPerMeter = static_cast<int>(std::lround(dpi / 0.0254));
  image.setDotsPerMeterX(dotsPerMeter);
  image.setDotsPerMeterY(dotsPerMeter);
  image.fill(Qt::white);
  QPainter painter(&image);
  drawPage(painter, page, s);
  // The painter must let go of the image before it is returned.
  painter.end();
  return image;
}

}  // namespace rep
