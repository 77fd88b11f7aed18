#pragma once
// The focus rules of the form kit checked over the forms a test binary registered with the
// screenshot tool. Include only from test code.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "platform/forms/edit_form.h"
#include "platform/forms/focus_rules.h"
#include "platform/forms/form.h"
#include "platform/forms/screenshot.h"
#include "platform/forms/test_driver.h"
#include "platform/forms/test_driver_fallback.h"

namespace ui {

// Opens each registered form whose name `belongs` (every one when empty) as the user opens it:
// an edit form opens with the focus in a box; a line edit the focus is put into or moved into
// by Enter has its text selected; Enter never stops on a calendar or search button. Messages
// the forms show get their negative answer, forms opened from them are closed. Returns how
// many forms were opened.
inline int expectKitFocusRules(const std::function<bool(const std::string&)>& belongs = {}) {
  int opened = 0;
  for (const ScreenshotEntry& entry : registeredScreenshots()) {
    if (belongs && !belongs(entry.name)) continue;
    std::shared_ptr<QWidget> widget = entry.make();
    TestDriver driver;  // the forms' own messages are not the subject here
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
    onEveryForm(driver, [&](Form& f) {
      if (&f != form) {
        f.setModalResult(mrCancel);
        return;
      }
      ++opened;
      // As on a desktop: the form's window is the active one, so focus changes reach its boxes.
      f.activateWindow();
      QApplication::processEvents();
      if (Form::activeForm() != &f) return;
      // A box the user can type into, shown now (a form or page of check boxes has none).
      bool boxShown = false;
      for (QWidget* w : f.findChildren<QWidget*>()) {
        auto* line = qobject_cast<QLineEdit*>(w);
        if (isBox(w) && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
            !(line && line->isReadOnly()))
          boxShown = true;
      }
      auto* edit = dynamic_cast<EditForm*>(&f);
      // A form that writes files may open on its cancel button, on purpose.
      const bool onCancel = edit && f.focusWidget() == edit->KlawRezygnuj;
      if (edit && !edit->viewOnly() && boxShown && !onCancel) {
        EXPECT_TRUE(isBox(f.focusWidget())) << where(f.focusWidget()) << " has the focus";
      }
      if (edit) {
        EXPECT_TRUE(selected(f.focusWidget())) << where(f.focusWidget()) << " text not selected";
      }
      for (int step = 0; step < 80 && f.isRunning(); ++step) {
        QWidget* from = f.focusWidget();
        if (!from || !from->isVisible() || qobject_cast<QAbstractButton*>(from)) break;
        pressKey(*from, Qt::Key_Return);
        if (Form::activeForm() != &f) break;
        QWidget* to = f.focusWidget();
        if (to == from) break;  // Enter does not move on in this form or this box
        EXPECT_FALSE(isPickerButton(to)) << where(to) << " stops Enter";
        EXPECT_TRUE(selected(to)) << where(to) << " reached by Enter, text not selected";
      }
      if (Form::activeForm() == &f) f.setModalResult(mrCancel);
    });
    // A form whose sample state does not bear running (its factory prepares a picture) is left
    // to the screenshot test.
    try {
      form->showModal();
    } catch (const std::exception&) {
    }
  }
  return opened;
}

// Lays the window out on the smallest screen, as its 1024 x 768 screenshot shows it, and
// expects every label shown to read whole: not cut by the window or a panel it sits in, and
// as wide (a wrapping label: as high) as its text needs. Returns how many labels were looked at.
inline int expectLabelsWholeOnSmallestScreen(QWidget& window) {
  setWorkArea(QRect(QPoint(0, 0), kSmallestScreen));
  window.resize(kSmallestScreen);
  window.show();
  QApplication::processEvents();
  int looked = 0;
  for (QLabel* label : window.findChildren<QLabel*>()) {
    if (!label->isVisibleTo(&window) || label->text().trimmed().isEmpty()) continue;
    ++looked;
    const std::string text = label->text().toStdString();
    const QRect area = label->contentsRect();
    if (label->wordWrap()) {
      EXPECT_LE(label->heightForWidth(label->width()), label->height()) << "\"" << text << "\"";
    } else {
      EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), area.width())
          << "\"" << text << "\"";
    }
    // Each panel around the label shows all of it.
    QRect seen(label->mapTo(&window, QPoint(0, 0)), label->size());
    for (QWidget* w = label->parentWidget(); w; w = w == &window ? nullptr : w->parentWidget()) {
      const QRect inside(w->mapTo(&window, QPoint(0, 0)), w->size());
      EXPECT_TRUE(inside.contains(seen)) << "\"" << text << "\" cut by " << className(typeid(*w));
    }
  }
  window.hide();
  clearWorkArea();
  return looked;
}

}  // namespace ui
