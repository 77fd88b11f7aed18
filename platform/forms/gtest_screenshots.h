#pragma once
// The screenshot check of the test binaries: each registered form is written at its size and
// at 1024 x 768, and a window that does not fit 1024 x 768 fails. Include only from test code.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QImage>
#include <QLineEdit>
#include <cstdlib>
#include <functional>
#include <string>

#include "platform/forms/edit_form.h"
#include "platform/forms/form.h"
#include "platform/forms/screenshot.h"
#include "platform/forms/test_driver.h"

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

// The focus rules of the form kit over the registered forms whose name `belongs` (every one
// when empty), each opened as the user opens it: an edit form opens with the focus in a box;
// a line edit the focus is put into or moved into by Enter has its text selected; Enter never
// stops on a calendar or search button. Messages the forms show are answered with their
// negative answer, forms opened from them are closed. Returns how many forms were opened.
inline int expectKitFocusRules(const std::function<bool(const std::string&)>& belongs = {}) {
  int opened = 0;
  for (const ScreenshotEntry& entry : registeredScreenshots()) {
    if (belongs && !belongs(entry.name)) continue;
    TestDriver driver;  // the forms' own messages are not the subject here
    std::shared_ptr<QWidget> widget = entry.make();
    auto* form = dynamic_cast<Form*>(widget.get());
    if (!form || form->isRunning()) continue;
    const auto where = [&](QWidget* w) {
      std::string name = w ? className(typeid(*w)) : "nothing";
      if (w && !w->objectName().isEmpty()) name += " " + w->objectName().toStdString();
      if (auto* b = qobject_cast<QAbstractButton*>(w)) name += " \"" + b->text().toStdString() + "\"";
      return entry.name + ": " + name;
    };
    const auto selected = [](QWidget* w) {
      auto* box = qobject_cast<QLineEdit*>(w);
      return !box || box->text().isEmpty() || box->selectedText() == box->text();
    };
    driver.onEveryForm([&](Form& f) {
      if (&f != form) {
        f.setModalResult(mrCancel);
        return;
      }
      ++opened;
      auto* edit = dynamic_cast<EditForm*>(&f);
      if (edit && !edit->viewOnly()) {
        EXPECT_TRUE(isBox(f.focusWidget())) << where(f.focusWidget()) << " has the focus";
      }
      EXPECT_TRUE(selected(f.focusWidget())) << where(f.focusWidget()) << " text not selected";
      if (!f.enterMovesFocus()) {
        f.setModalResult(mrCancel);
        return;
      }
      for (int step = 0; step < 80 && f.isRunning(); ++step) {
        QWidget* from = f.focusWidget();
        if (!from || qobject_cast<QAbstractButton*>(from)) break;
        if (!from->isVisible()) break;
        pressKey(*from, Qt::Key_Return);
        if (!f.isRunning() || Form::activeForm() != &f) break;
        QWidget* to = f.focusWidget();
        if (to == from) break;
        EXPECT_FALSE(isPickerButton(to)) << where(to) << " stops Enter";
        EXPECT_TRUE(selected(to)) << where(to) << " reached by Enter, text not selected";
      }
      if (f.isRunning()) f.setModalResult(mrCancel);
    });
    form->showModal();
  }
  return opened;
}

// The folder of TOLMAR_SCREENSHOTS (scripts/screenshots keeps the PNGs there), else `temporary`.
inline std::string screenshotFolder(const std::string& temporary) {
  const char* target = std::getenv("TOLMAR_SCREENSHOTS");
  return target && *target ? target : temporary;
}

}  // namespace ui
