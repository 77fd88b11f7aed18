#pragma once
// Pieces of the main window: menu items and tool buttons that carry a Tag and start a
// command, the status bar's panels, the progress group long operations advance, and the
// elliptic start picture.
#include <QAction>
#include <QFrame>
#include <QStatusBar>
#include <QToolButton>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

class QLabel;
class QProgressBar;

namespace ui {

// A menu item: caption with its &-accelerator, visible, enabled, shortcut, Tag. The handler
// gets the item, so a command offered under several items tells them by their Tag.
class MenuItem : public QAction {
  Q_OBJECT
 public:
  explicit MenuItem(const std::string& caption, QObject* parent = nullptr, int tag = 0);
  int Tag = 0;
  void setCaption(const std::string& caption);
  std::string caption() const;
  void setShortcutText(const std::string& keys);  // "Ctrl+R", "Shift+Ctrl+F10", "F1"
  std::function<void(MenuItem&)> onClick;
};

// A tool button with a picture from the icon theme, a hint, a Tag and a command.
class ToolButton : public QToolButton {
  Q_OBJECT
 public:
  ToolButton(const std::string& iconName, const std::string& hint, QWidget* parent = nullptr,
             int tag = 0);
  int Tag = 0;
  std::string hint() const;
  std::function<void(ToolButton&)> onClick;
};

// Status bar with fixed panels of centred bold text.
class StatusPanels : public QStatusBar {
  Q_OBJECT
 public:
  explicit StatusPanels(const std::vector<int>& widths, QWidget* parent = nullptr);
  int panelCount() const { return int(panels_.size()); }
  void setPanelText(int panel, const std::string& text);
  std::string panelText(int panel) const;
  void setPanelWidth(int panel, int width);
  int panelWidth(int panel) const;

 private:
  std::vector<QLabel*> panels_;
};

// The progress group: a frame holding the text line and the bar, hidden until a long
// operation shows it, sets the maximum and advances the bar.
class ProgressGroup : public QFrame {
  Q_OBJECT
 public:
  explicit ProgressGroup(QWidget* parent = nullptr);
  // Shows or hides the frame, the text and the bar together; showing starts at 0.
  void setShown(bool shown);
  void setMaximum(int maximum);
  int maximum() const;
  void setPosition(int position);
  int position() const;
  // Advances by the step (1).
  void stepIt();
  void setText(const std::string& text);
  std::string text() const;
  QProgressBar* bar() const { return bar_; }

 private:
  QLabel* label_;
  QProgressBar* bar_;
};

// The start picture: an elliptic window with the product's name and "Proszę czekać  . . .".
class StartPicture : public QWidget {
  Q_OBJECT
 public:
  explicit StartPicture(const std::string& productLine, QWidget* parent = nullptr);
  std::string waitText() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QString product_;
  QString wait_;
};

}  // namespace ui
