#include "platform/forms/icons.h"

#include <QDir>
#include <QStringList>

#include "platform/forms/qt_text.h"

namespace ui {

namespace {

void setUpTheme() {
  static bool done = false;
  if (done) return;
  done = true;
  QStringList paths = QIcon::themeSearchPaths();
  for (const char* folder : {"/usr/share/icons", "/usr/local/share/icons"})
    if (!paths.contains(folder) && QDir(folder).exists()) paths << folder;
  QIcon::setThemeSearchPaths(paths);
  // Our own choice of theme, so the pictures are the same on every desktop.
  if (QDir("/usr/share/icons/breeze").exists()) QIcon::setThemeName("breeze");
  QIcon::setFallbackThemeName("hicolor");
}

}  // namespace

QIcon themeIcon(const std::string& name) {
  setUpTheme();
  return QIcon::fromTheme(qs(name));
}

bool iconThemeAvailable() {
  QIcon icon = themeIcon(icons::kNext);
  return !icon.isNull() && !icon.pixmap(22, 22).isNull();
}

}  // namespace ui
