/*
 * Renders widgets to PNG files, one at a time or for a whole process-wide list of entries.
 * Start-up registration fills that list, and the writer then builds each form through its factory,
 * saves it, and for dialogs and main windows saves it again under a temporary small work area.
 */
#include "platform/forms/screenshot.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QImage>
#include <QMainWindow>
#include <QPixmap>

#include "platform/forms/form.h"
#include "platform/forms/qt_text.h"

namespace ui {

namespace {

// A function-local static is built on first use, so registrars in other source files may run
// before this file's statics.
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
  // Pending layout and paint events must run before the grab.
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

WrittenScreenshot writeScreenshot(const ScreenshotEntry& entry, const std::string& folder) {
  WrittenScreenshot result;
  QDir().mkpath(qs(folder));
  std::shared_ptr<QWidget> widget = entry.make();
  if (!widget) return result;
  result.path = folder + "/" + entry.name + ".png";
  if (!saveScreenshot(*widget, result.path, entry.size)) return result;
  // Measured from the saved picture, because a layout's minimum can override the requested size.
  result.size = QImage(qs(result.path)).size();
  result.written = true;
  if (qobject_cast<QDialog*>(widget.get()) || qobject_cast<QMainWindow*>(widget.get())) {
    // The window as it is laid out on the smallest screen: its work area too.
    setWorkArea(QRect(QPoint(0, 0), kSmallestScreen));
    result.smallPath = folder + "/" + entry.name + "-1024x768.png";
    // A failure here also clears `written`, although the first picture exists.
    result.written = saveScreenshot(*widget, result.smallPath, kSmallestScreen);
    clearWorkArea();
    result.smallSize = QImage(qs(result.smallPath)).size();
  }
  return result;
}

std::vector<std::string> writeRegisteredScreenshots(const std::string& folder) {
  std::vector<std::string> written;
  for (const auto& entry : registry()) {
    const WrittenScreenshot w = writeScreenshot(entry, folder);
    if (w.written) written.push_back(w.path);
  }
  return written;
}

}  // namespace ui
