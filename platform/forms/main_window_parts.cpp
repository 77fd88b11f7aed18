/*
 * Wraps Qt's actions, buttons, labels and bars so that callers pass and read std::string, which qs
 * and ss convert on the way in and out. A click travels from Qt's own signal through a lambda to
 * whatever onClick holds at that moment. Child labels and the bar are created with their widget as
 * parent, so Qt deletes them and the stored pointers own nothing.
 */
#include "platform/forms/main_window_parts.h"

#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QRegion>
#include <QVBoxLayout>

#include "platform/forms/icons.h"
#include "platform/forms/qt_text.h"

namespace ui {

MenuItem::MenuItem(const std::string& caption, QObject* parent, int tag)
    : QAction(qs(caption), parent), Tag(tag) {
  // The lambda looks at onClick on each trigger, so a handler may be assigned or replaced after
  // construction; while it is empty the click does nothing.
  connect(this, &QAction::triggered, this, [this] {
    if (onClick) onClick(*this);
  });
}

void MenuItem::setCaption(const std::string& caption) {
  setText(qs(caption));
}
std::string MenuItem::caption() const {
  return ss(text());
}
void MenuItem::setShortcutText(const std::string& keys) {
  // PortableText reads key names such as "Ctrl" the same way under every locale, so shortcut
  // strings in the code need no translation.
  setShortcut(QKeySequence(qs(keys), QKeySequence::PortableText));
}

ToolButton::ToolButton(const std::string& iconName, const std::string& hint, QWidget* parent,
                       int tag)
    : QToolButton(parent), Tag(tag) {
  QIcon icon = themeIcon(iconName);
  // Without a picture the button would be blank, so the hint becomes its caption, trimmed of outer
  // spaces; the tooltip keeps the hint as given.
  if (icon.isNull()) {
    setText(qs(hint).trimmed());
  } else {
    setIcon(icon);
  }
  setIconSize(QSize(24, 24));
  setToolTip(qs(hint));
  setAutoRaise(true);
  connect(this, &QToolButton::clicked, this, [this] {
    if (onClick) onClick(*this);
  });
}

std::string ToolButton::hint() const {
  return ss(toolTip());
}

StatusPanels::StatusPanels(const std::vector<int>& widths, QWidget* parent) : QStatusBar(parent) {
  setSizeGripEnabled(false);
  QFont bold = font();
  bold.setBold(true);
  for (int width : widths) {
    auto* panel = new QLabel(this);
    panel->setAlignment(Qt::AlignCenter);
    panel->setFont(bold);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setFixedWidth(width);
    addWidget(panel);
    // The order of the widths fixes the panel numbers, counted from 0.
    panels_.push_back(panel);
  }
}

void StatusPanels::setPanelText(int panel, const std::string& text) {
  // at() throws std::out_of_range for a number without a panel, also for a negative one.
  panels_.at(panel)->setText(qs(text));
}
std::string StatusPanels::panelText(int panel) const {
  return ss(panels_.at(panel)->text());
}
void StatusPanels::setPanelWidth(int panel, int width) {
  panels_.at(panel)->setFixedWidth(width);
}
int StatusPanels::panelWidth(int panel) const {
  return panels_.at(panel)->width();
}

ProgressGroup::ProgressGroup(QWidget* parent) : QFrame(parent) {
  setFrameStyle(QFrame::Box | QFrame::Raised);
  auto* layout = new QVBoxLayout(this);
  label_ = new QLabel("Proszę czekać . . .", this);
  label_->setAlignment(Qt::AlignCenter);
  bar_ = new QProgressBar(this);
  bar_->setTextVisible(false);
  layout->addWidget(label_);
  layout->addWidget(bar_);
  hide();
}

void ProgressGroup::setShown(bool shown) {
  // Clears the last run's value before the bar becomes visible; hiding leaves the value alone.
  if (shown) bar_->setValue(0);
  setVisible(shown);
  label_->setVisible(shown);
  bar_->setVisible(shown);
}

void ProgressGroup::setMaximum(int maximum) {
  bar_->setMinimum(0);
  bar_->setMaximum(maximum);
}
int ProgressGroup::maximum() const {
  return bar_->maximum();
}
void ProgressGroup::setPosition(int position) {
  bar_->setValue(position);
}
int ProgressGroup::position() const {
  return bar_->value();
}
void ProgressGroup::stepIt() {
  // Like a bar with step 1 that wraps around when it passes its maximum.
  int next = bar_->value() + 1;
  // With maximum 10, a step from 9 gives 10 and the next gives 0. QProgressBar ignores values
  // above its maximum, so without the wrap the bar would stay full.
  bar_->setValue(next > bar_->maximum() ? bar_->minimum() : next);
}
void ProgressGroup::setText(const std::string& text) {
  label_->setText(qs(text));
}
std::string ProgressGroup::text() const {
  return ss(label_->text());
}

StartPicture::StartPicture(const std::string& productLine, QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::SplashScreen),
      product_(qs(productLine)),
      wait_("Proszę czekać  . . .") {
  resize(520, 300);
}

std::string StartPicture::waitText() const {
  return ss(wait_);
}

void StartPicture::resizeEvent(QResizeEvent* event) {
  // The mask cuts the window itself to the ellipse and must follow each change of size.
  setMask(QRegion(rect(), QRegion::Ellipse));
  QWidget::resizeEvent(event);
}

void StartPicture::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // The radius is half the width, 260 at 520 x 300, so the top and bottom edges, 150 from the
  // centre, stay lighter than the left and right ends.
  QRadialGradient gradient(rect().center(), width() / 2.0);
  gradient.setColorAt(0, QColor(0xEF, 0xE2, 0xD1).lighter(110));
  gradient.setColorAt(1, QColor(0x1F, 0x3A, 0x70));
  painter.setBrush(gradient);
  painter.setPen(Qt::NoPen);
  painter.drawEllipse(rect());
  QFont big = font();
  big.setPointSize(16);
  big.setBold(true);
  painter.setFont(big);
  painter.setPen(QColor(0x0B, 0x1E, 0x50));
  // At height 300 the product line is centred in the band from 75 to 175, the wait text below in
  // the band from 180 to 240.
  painter.drawText(QRect(0, height() / 4, width(), height() / 3), Qt::AlignCenter, product_);
  QFont normal = font();
  normal.setPointSize(12);
  painter.setFont(normal);
  painter.drawText(QRect(0, height() * 3 / 5, width(), height() / 5), Qt::AlignCenter, wait_);
}

}  // namespace ui
