#pragma once
// Renders forms to PNG files, so they can be looked at without a display.
#include <QSize>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ui {

// Lays the widget out at `size` (its own size when empty), renders it and writes a PNG.
// Returns false when the file cannot be written.
bool saveScreenshot(QWidget& widget, const std::string& path, QSize size = {});

// A form registered with the screenshot tool: a name (the PNG's file name without ".png"),
// a factory that builds the form ready to be rendered (the pointer may own whatever the form
// needs, such as its tables), and the size to render it at (an empty size: the form's own,
// as a dialog shows itself).
struct ScreenshotEntry {
  std::string name;
  std::function<std::shared_ptr<QWidget>()> make;
  QSize size{1024, 768};
};
void registerScreenshot(ScreenshotEntry entry);
const std::vector<ScreenshotEntry>& registeredScreenshots();
// The smallest screen the program serves: every window must fit it.
inline constexpr QSize kSmallestScreen{1024, 768};

// One registered form written: "<folder>/<name>.png" at the entry's size and, for a window
// (a dialog or a main window; a printed page is none), "<folder>/<name>-1024x768.png" laid
// out for the smallest screen. A window whose layout needs more than that screen comes out
// larger there, so `fitsSmallestScreen` tells whether every control stays reachable.
struct WrittenScreenshot {
  std::string path;
  QSize size;
  std::string smallPath;  // empty when the entry is not a window
  QSize smallSize;
  bool written = false;
  bool fitsSmallestScreen() const {
    return smallPath.empty() ||
           (smallSize.width() <= kSmallestScreen.width() &&
            smallSize.height() <= kSmallestScreen.height());
  }
};
WrittenScreenshot writeScreenshot(const ScreenshotEntry& entry, const std::string& folder);
// Writes every registered form; returns the files written at the entries' sizes.
std::vector<std::string> writeRegisteredScreenshots(const std::string& folder);

// Registers at start-up: static ui::ScreenshotRegistrar r{{"name", factory}};
struct ScreenshotRegistrar {
  explicit ScreenshotRegistrar(ScreenshotEntry entry) { registerScreenshot(std::move(entry)); }
};

}  // namespace ui
