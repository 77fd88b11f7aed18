#include "platform/reports/fonts.h"

#include <QFontMetricsF>
#include <QImage>
#include <QString>
#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/text.h"
#include "platform/reports/report.h"

namespace rep {

std::string installedFamily(const std::string& designFamily) {
  QString f = QString::fromStdString(designFamily).trimmed().toLower();
  if (f == "arial" || f == "helvetica" || f == "ms sans serif") return "Liberation Sans";
  if (f == "times new roman" || f == "times") return "Liberation Serif";
  if (f == "courier new" || f == "courier") return "Liberation Mono";
  return designFamily;
}

const QPaintDevice* measuringDevice() {
  static QImage device = [] {
    QImage image(1, 1, QImage::Format_RGB32);
    const int dotsPerMeter = static_cast<int>(kUnitsPerInch / 0.0254 + 0.5);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    return image;
  }();
  return &device;
}

QFont qtFont(const Font& font, const QPaintDevice* device, double scale) {
  if (!device) device = measuringDevice();
  QFont f(QString::fromStdString(installedFamily(font.family)));
  // A point size on the device's own resolution gives exactly the pixel height asked.
  const double dpi = device->logicalDpiY() > 0 ? device->logicalDpiY() : kUnitsPerInch;
  f.setPointSizeF(font.pixelSize() * scale * 72.0 / dpi);
  f.setBold(font.bold);
  f.setItalic(font.italic);
  f.setUnderline(font.underline);
  f.setStyleStrategy(QFont::PreferOutline);
  f.setKerning(false);
  return f;
}

namespace {

// A font's metrics on the measuring device.
struct Metrics {
  Font font;
  QFontMetricsF metrics;
  double height;
  // Widths of texts measured in the font: the same amounts and captions come again and again.
  std::unordered_map<std::string, double> widths;
};

// The metrics of the fonts measured lately. A report measures every text item in one of a few
// fonts: the Qt font is resolved once per font, not once per item. Kept per thread and never
// destroyed (Qt objects must not outlive the application at exit).
Metrics& metricsEntry(const Font& font) {
  thread_local std::vector<Metrics>* cache = [] {
    auto* entries = new std::vector<Metrics>;
    entries->reserve(64);  // no entry moves while a caller holds its metrics
    return entries;
  }();
  for (Metrics& e : *cache) {
    const Font& f = e.font;
    if (f.size == font.size && f.sizeInPixels == font.sizeInPixels && f.bold == font.bold &&
        f.italic == font.italic && f.underline == font.underline && f.family == font.family)
      return e;
  }
  // A fitted font takes a size of its own per text: the list stays short all the same.
  if (cache->size() >= 64) cache->clear();
  QFontMetricsF metrics(qtFont(font), const_cast<QPaintDevice*>(measuringDevice()));
  const double height = metrics.height();
  cache->push_back({font, metrics, height, {}});
  return cache->back();
}

const QFontMetricsF& metricsOf(const Font& font) {
  return metricsEntry(font).metrics;
}

}  // namespace

double textWidth(const Font& font, const std::string& text) {
  Metrics& m = metricsEntry(font);
  if (auto known = m.widths.find(text); known != m.widths.end()) return known->second;
  const double w = m.metrics.horizontalAdvance(QString::fromStdString(text));
  if (m.widths.size() >= 4096) m.widths.clear();
  m.widths.emplace(text, w);
  return w;
}

bool isNumberText(const std::string& text) {
  std::string_view t = text;
  while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
  constexpr std::string_view kZl = "zł";
  if (t.size() >= kZl.size() && t.substr(t.size() - kZl.size()) == kZl) t.remove_suffix(kZl.size());
  bool digit = false;
  for (std::size_t i = 0; i < t.size(); ++i) {
    const char c = t[i];
    if (c >= '0' && c <= '9') {
      digit = true;
    } else if (c == '\xC2' && i + 1 < t.size() && t[i + 1] == '\xA0') {
      ++i;  // the no-break space of a thousands separator
    } else if (std::string_view(" ,.-+%()").find(c) == std::string_view::npos) {
      return false;
    }
  }
  return digit;
}

Font fittingFont(const Font& font, const std::string& text, double width) {
  // Half a unit to spare: a printer's metrics may differ from the measuring device's.
  const double room = width - 0.5;
  auto widest = [&text](const Font& f) {
    if (text.find('\n') == std::string::npos) return textWidth(f, text);
    double w = 0;
    for (const std::string& line : core::split(text, '\n')) w = std::max(w, textWidth(f, line));
    return w;
  };
  const double w = widest(font);
  if (w <= room || room <= 0) return font;
  Font f = font;
  f.size = font.size * room / w;
  while (f.size > 1 && widest(f) > room) f.size *= 0.97;
  return f;
}

double lineHeight(const Font& font) {
  return metricsEntry(font).height;
}

std::vector<std::string> wrapText(const Font& font, const std::string& text, double width) {
  const QFontMetricsF& metrics = metricsOf(font);
  const auto fits = [&](const QString& t) {
    return width <= 0 || metrics.horizontalAdvance(t) <= width + 0.01;
  };
  std::vector<std::string> lines;
  const QStringList paragraphs = QString::fromStdString(text).split('\n');
  for (const QString& paragraph : paragraphs) {
    const QStringList words = paragraph.split(' ');
    QString line;
    bool started = false;
    for (QString word : words) {
      QString candidate = started ? line + ' ' + word : word;
      if (started && !fits(candidate)) {
        lines.push_back(line.toStdString());
        line.clear();
        candidate = word;
      }
      // A word wider than the line is broken between characters, so nothing is cut off.
      while (!fits(candidate) && candidate.size() > 1) {
        qsizetype n = candidate.size() - 1;
        while (n > 1 && !fits(candidate.left(n))) --n;
        if (candidate.at(n).isLowSurrogate()) n += n > 1 ? -1 : 1;
        lines.push_back(candidate.left(n).toStdString());
        candidate = candidate.mid(n);
      }
      line = candidate;
      started = true;
    }
    lines.push_back(line.toStdString());
  }
  return lines;
}

}  // namespace rep
