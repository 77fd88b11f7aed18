#pragma once
// The screenshot check of the test binaries: each registered form is written at its size and
// at 1024 x 768, and a window that does not fit 1024 x 768 fails. Include only from test code.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <functional>
#include <string>

#include "platform/forms/screenshot.h"

namespace ui {

// Writes the registered forms whose name `belongs` (every one when empty) into `folder` and
// checks their sizes; returns how many were written.
inline int expectRegisteredScreenshots(
    const std::string& folder, const std::function<bool(const std::string&)>& belongs = {}) {
  int written = 0;
  for (const ScreenshotEntry& entry : registeredScreenshots()) {
    if (belongs && !belongs(entry.name)) continue;
    const WrittenScreenshot w = writeScreenshot(entry, folder);
    EXPECT_TRUE(w.written) << entry.name;
    if (!w.written) continue;
    ++written;
    if (entry.size.isValid()) {
      EXPECT_EQ(w.size, entry.size) << w.path;
    }
    EXPECT_TRUE(w.fitsSmallestScreen())
        << w.smallPath << " is " << w.smallSize.width() << " x " << w.smallSize.height();
  }
  return written;
}

// The folder of TOLMAR_SCREENSHOTS (scripts/screenshots keeps the PNGs there), else `temporary`.
inline std::string screenshotFolder(const std::string& temporary) {
  const char* target = std::getenv("TOLMAR_SCREENSHOTS");
  return target && *target ? target : temporary;
}

}  // namespace ui
