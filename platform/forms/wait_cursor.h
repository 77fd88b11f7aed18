#pragma once
// The hourglass over the application for the life of a scope: long walks over a table show it
// and the normal cursor comes back in every case.
#include <QApplication>

namespace ui {

class WaitCursor {
 public:
  WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QApplication::restoreOverrideCursor(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace ui
