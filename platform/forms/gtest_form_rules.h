#pragma once
// The focus rules of the form kit checked over the forms a test binary registered with the
// screenshot tool. Include only from test code.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/forms/db_grid.h"
#include "platform/forms/edit_form.h"
#include "platform/forms/focus_rules.h"
#include "platform/forms/form.h"
#include "platform/forms/grid_form.h"
#include "platform/forms/screenshot.h"
#include "platform/forms/test_driver.h"
#include "platform/forms/test_driver_fallback.h"

namespace ui {

namespace form_rules {

// A control the user reaches with Tab in `window`, now.
inline bool reachable(QWidget& window, QWidget* w) {
  return w && w->window() == &window && !w->focusProxy() && w->isVisible() && w->isEnabled() &&
         (w->focusPolicy() & Qt::TabFocus);
}
inline bool typedInto(QWidget& window, QWidget* w) {
  auto* line = qobject_cast<QLineEdit*>(w);
  return reachable(window, w) && isBox(w) && !(line && line->isReadOnly());
}
inline bool isPressButton(QWidget* w) {
  return qobject_cast<QPushButton*>(w) || qobject_cast<QToolButton*>(w);
}
// The controls Tab reaches after `from`, in order, up to `to` (or round to `from`).
inline std::vector<QWidget*> chainAfter(QWidget& window, QWidget* from, QWidget* to) {
  std::vector<QWidget*> chain;
  for (QWidget* w = from->nextInFocusChain(); w && w != from && w != to && chain.size() < 2000;
       w = w->nextInFocusChain())
    if (reachable(window, w) && !from->isAncestorOf(w)) chain.push_back(w);
  return chain;
}
// " &Zatwierdź", "Zatwierdź / &Nowy": the button that accepts the form.
inline bool confirms(QWidget* w) {
  auto* button = qobject_cast<QAbstractButton*>(w);
  if (!button || !isPressButton(w)) return false;
  QString plain = button->text();
  plain.remove('&').remove(' ');
  return plain.startsWith(QStringLiteral("Zatwierdź"));
}
// "Nowy", "- Nowy", "&Nowy PIT-4": a command that adds a row.
inline bool addsRow(const QAbstractButton& button) {
  QString plain = button.text();
  plain.remove('&').remove('-').remove(' ');
  return plain.startsWith(QStringLiteral("Nowy"));
}

}  // namespace form_rules

// Opens each registered form whose name `belongs` (every one when empty) as the user opens it:
// an edit form opens with the focus in a box; a line edit the focus is put into or moved into
// by Enter has its text selected; Enter never stops on a calendar or search button, and from a
// box it reaches the confirm button only where no box comes first; Enter on a focused push or
// tool button presses it; F4 in a grid presses its "Nowy" command. Messages the forms show get
// their negative answer, forms opened from them are closed. Returns how many forms were
// opened.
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
        if (!form_rules::typedInto(f, from) || !form_rules::confirms(to)) continue;
        for (QWidget* w : form_rules::chainAfter(f, from, to)) {
          if (!form_rules::typedInto(f, w)) continue;
          ADD_FAILURE() << where(from) << ": Enter passes " << where(w) << " to " << where(to);
          break;
        }
      }
      // The keys that press buttons: the buttons are only looked at, their handlers do not run.
      QAbstractButton* pressed = nullptr;
      driver.keyboardPress = [&](QAbstractButton& b) { pressed = &b; };
      // A form that Enter closed (its result set) is looked at no further.
      const auto open = [&] { return Form::activeForm() == &f && f.modalResult() == mrNone; };
      for (QAbstractButton* b : f.findChildren<QAbstractButton*>()) {
        if (!open()) break;
        if (!form_rules::isPressButton(b) || !form_rules::reachable(f, b)) continue;
        b->setFocus(Qt::TabFocusReason);
        if (f.focusWidget() != b) continue;
        pressed = nullptr;
        pressKey(*b, Qt::Key_Return);
        EXPECT_EQ(pressed, b) << where(b) << ": Enter does not press it";
      }
      for (GridFormPattern* pattern : f.findChildren<GridFormPattern*>()) {
        if (!open()) break;
        const std::vector<QPushButton*> commands = pattern->commandButtons();
        const auto adds = std::find_if(commands.begin(), commands.end(), [](QPushButton* b) {
          return form_rules::addsRow(*b) && b->isEnabled();
        });
        DBGrid& grid = pattern->grid();
        if (adds == commands.end() || !form_rules::reachable(f, &grid)) continue;
        pressed = nullptr;
        pressKey(grid, Qt::Key_F4);
        EXPECT_EQ(pressed, *adds) << where(*adds) << ": F4 in the grid does not press it";
      }
      driver.keyboardPress = nullptr;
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
