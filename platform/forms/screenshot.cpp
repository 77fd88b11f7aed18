#include "platform/forms/screenshot.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>

#include "platform/forms/qt_text.h"

namespace ui {

namespace {

std::vector<ScreenshotEntry>& registry() {
  static std::vector<ScreenshotEntry> entries;
  return entries;
}

}  // namespace

bool saveScreenshot(QWidget& widget, const std::string& path, QSize size) {
  if (size.isValid() && !size.isEmpty()) widget.resize(size);
  bool wasVisible = widget.isVisible();
  // Shown (on whatever platform runs: offscreen in tests) so layouts take their final sizes.
  if (!wasVisible) widget.show();
  QApplication::processEvents();
  QPixmap picture = widget.grab();
  if (!wasVisible) widget.hide();
  return !picture.isNull() && picture.save(qs(path), "PNG");
}

void registerScreenshot(ScreenshotEntry entry) {
  registry().push_back(std::move(entry));
}

const std::vector<ScreenshotEntry>& registeredScreenshots() {
  return registry();
}

std::vector<std::string> writeRegisteredScreenshots(const std::string& folder) {
  std::vector<std::string> written;
  QDir().mkpath(qs(folder));
  for (const auto& entry : registry()) {
    std::shared_ptr<QWidget> widget = entry.make();
    if (!widget) continue;
    std::string path = folder + "/" + entry.name + ".png";
    if (saveScreenshot(*widget, path, entry.size)) written.push_back(path);
  }
  return written;
}

}  // namespace ui
