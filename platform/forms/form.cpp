#include "platform/forms/form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <optional>
#include <vector>

#include "platform/core/text.h"
#include "platform/forms/db_controls.h"
#include "platform/forms/focus_rules.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"
#include "platform/forms/test_driver.h"

namespace ui {

namespace {

// Forms running modally, innermost last.
std::vector<Form*>& modalStack() {
  static std::vector<Form*> stack;
  return stack;
}

std::optional<QRect>& workAreaOverride() {
  static std::optional<QRect> area;
  return area;
}

bool isEnterKey(int key) {
  return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// Selects the text of the box that has the focus (a line edit or an editable list).
void selectFocusedText(QWidget& window) {
  QWidget* focus = window.focusWidget();
  auto* box = qobject_cast<QLineEdit*>(focus);
  if (auto* combo = qobject_cast<QComboBox*>(focus); combo && combo->isEditable())
    box = combo->lineEdit();
  if (box) box->selectAll();
}

}  // namespace

QRect workArea() {
  if (workAreaOverride()) return *workAreaOverride();
  if (QScreen* screen = QGuiApplication::primaryScreen()) return screen->availableGeometry();
  return QRect(0, 0, 1024, 768);
}
void setWorkArea(const QRect& area) {
  workAreaOverride() = area;
}
void clearWorkArea() {
  workAreaOverride().reset();
}

Form::Form(QWidget* parent) : QDialog(parent) {
  setAttribute(Qt::WA_DeleteOnClose, false);
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

Form::~Form() {
  auto& stack = modalStack();
  stack.erase(std::remove(stack.begin(), stack.end(), this), stack.end());
  if (running_) qApp->removeEventFilter(this);
}

Form* Form::activeForm() {
  return modalStack().empty() ? nullptr : modalStack().back();
}

void Form::reactivateTop() {
  if (Form* top = activeForm()) {
    // Called from handlers and destructors: a failing activation is shown, not passed on.
    if (top->running_ && !top->closed_) runHandler([top] { top->activate(); });
  }
}

int Form::showModal() {
  if (running_) return modalResult_;
  running_ = true;
  closed_ = false;
  closePending_ = false;
  activations_ = 0;
  modalStack().push_back(this);
  qApp->installEventFilter(this);
  setWindowModality(Qt::ApplicationModal);

  formShow();
  setVisible(true);
  activate();

  if (TestDriver* driver = TestDriver::active()) {
    driver->runForm(*this);
    if (!closed_ && closePending_) processPendingClose();
  } else {
    if (closePending_) processPendingClose();
    if (!closed_) {
      inExec_ = true;
      exec();
      inExec_ = false;
    }
  }
  if (!closed_) {
    // The loop ended without our close (the application quit): close without a question.
    closed_ = true;
    formClose();
  }
  setVisible(false);
  qApp->removeEventFilter(this);
  auto& stack = modalStack();
  stack.erase(std::remove(stack.begin(), stack.end(), this), stack.end());
  running_ = false;
  int result = modalResult_;
  reactivateTop();
  return result;
}

void Form::activate() {
  if (activationHolds_ > 0) {
    activationPending_ = true;
    return;
  }
  QWidget* before = focusWidget();
  const bool again = reactivating();
  formActivate();
  ++activations_;
  // The box the form puts the focus into takes typing in place of its text; a box the focus
  // comes back to keeps the text typed into it as it was.
  if (!again || focusWidget() != before) selectFocusedText(*this);
}

Form::ActivationHold::ActivationHold(Form& form) : form_(form) {
  ++form_.activationHolds_;
}

Form::ActivationHold::~ActivationHold() {
  if (--form_.activationHolds_ > 0 || !form_.activationPending_) return;
  form_.activationPending_ = false;
  if (form_.running_ && !form_.closed_) runHandler([this] { form_.activate(); });
}

void Form::setModalResult(int result) {
  modalResult_ = result;
  if (running_ && !closed_ && result != mrNone) schedulePendingClose();
}

void Form::schedulePendingClose() {
  if (closePending_) return;
  closePending_ = true;
  // Like a modal loop that looks at the result after each handler: the close happens once
  // the handler that set the result has returned.
  QTimer::singleShot(0, this, [this] { processPendingClose(); });
}

void Form::closeIfRequested() {
  processPendingClose();
}

void Form::processPendingClose() {
  if (!closePending_) return;
  closePending_ = false;
  if (closed_ || modalResult_ == mrNone) return;
  if (!tryClose()) modalResult_ = mrNone;
}

bool Form::acceptTypedInput() {
  for (DBEdit* edit : findChildren<DBEdit*>()) {
    if (!edit->holdsRefusedText() || !edit->isEnabled() || edit->isReadOnly()) continue;
    std::string caption = buddyCaption(*edit);
    if (caption.empty()) caption = edit->link().fieldName();
    info(edit->refusedTextMessage(caption));
    edit->setFocus();
    return false;
  }
  return true;
}

bool Form::tryClose() {
  if ((modalResult_ == mrOk || modalResult_ == mrRetry || modalResult_ == mrYes) &&
      !acceptTypedInput())
    return false;
  // Runs from the close timer and the close button: a failing close query keeps the form open.
  runHandler([this] {
    bool canClose = true;
    formCloseQuery(canClose);
    if (!canClose) return;
    closed_ = true;
    formClose();
  });
  if (!closed_) return false;
  if (inExec_) QDialog::done(modalResult_);
  return true;
}

void Form::closeForm() {
  if (!running_ || closed_) {
    if (!running_) hide();
    return;
  }
  int previous = modalResult_;
  if (modalResult_ == mrNone) modalResult_ = mrCancel;
  closePending_ = false;
  if (!tryClose()) modalResult_ = previous == mrNone ? mrNone : previous;
}

void Form::closeEvent(QCloseEvent* event) {
  if (!running_ || closed_) {
    event->accept();
    return;
  }
  // The window's close button: the result is mrCancel, the close query may refuse.
  int previous = modalResult_;
  modalResult_ = mrCancel;
  if (tryClose()) {
    event->accept();
  } else {
    modalResult_ = previous;
    event->ignore();
  }
}

void Form::reject() {
  // QDialog maps Esc to reject(); only forms that ask for it close on Esc.
  if (escapeCloses_) setModalResult(mrCancel);
}

void Form::keyPressEvent(QKeyEvent* event) {
  // Enter must not press a default button behind the form's back, nor Esc close the form:
  // both go through the form-level keys only.
  if (isEnterKey(event->key()) || event->key() == Qt::Key_Escape) {
    event->ignore();
    return;
  }
  QDialog::keyPressEvent(event);
}

void Form::setCaption(const std::string& caption) {
  setWindowTitle(qs(caption));
}
std::string Form::caption() const {
  return ss(windowTitle());
}

void Form::fitToWorkArea() {
  setGeometry(workArea());
  // On a real desktop the window manager adds the title bar: maximized, the whole frame stays
  // within the screen's free area instead of the buttons at the bottom falling below it.
  if (!workAreaOverride() && QGuiApplication::platformName() != QLatin1String("offscreen"))
    setWindowState(windowState() | Qt::WindowMaximized);
}

void Form::addKey(int key, std::function<void()> action, Qt::KeyboardModifiers modifiers) {
  keys_[{key, int(modifiers)}] = std::move(action);
}

bool Form::handleFormKey(QKeyEvent& event) {
  if (keyPreview && keyPreview(event)) return true;
  Qt::KeyboardModifiers mods =
      event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  auto it = keys_.find({event.key(), int(mods)});
  if (it != keys_.end()) {
    it->second();
    return true;
  }
  if (event.key() == Qt::Key_Escape && escapeCloses_ && mods == Qt::NoModifier) {
    setModalResult(mrCancel);
    return true;
  }
  if (isPlainEnter(event)) {
    // Enter presses a push or tool button, whether or not it is a default button; every other
    // control, check boxes and radio buttons included, hands the focus on.
    QWidget* focus = focusWidget();
    if (qobject_cast<QPushButton*>(focus) || qobject_cast<QToolButton*>(focus)) {
      pressFromKeyboard(*static_cast<QAbstractButton*>(focus));
      return true;
    }
    if (enterMovesFocus_) {
      // A box holding a text its field refused says so and keeps the focus.
      if (auto* edit = qobject_cast<DBEdit*>(focus); edit && !edit->checkValue()) return true;
      focusNextControl();
      return true;
    }
  }
  return false;
}

bool isPlainEnter(const QKeyEvent& event) {
  return isEnterKey(event.key()) &&
         !(event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
}

void pressFromKeyboard(QAbstractButton& button) {
  if (!button.isEnabled()) return;
  if (TestDriver* driver = TestDriver::active(); driver && driver->keyboardPress) {
    driver->keyboardPress(button);
    return;
  }
  button.click();
}

void Form::focusNextControl() {
  QWidget* from = focusWidget();
  auto* radio = qobject_cast<QAbstractButton*>(from);
  QButtonGroup* group = radio ? radio->group() : nullptr;
  focusNextChild();
  for (int guard = 0; guard < 64; ++guard) {
    QWidget* next = focusWidget();
    if (!next || next == from) break;
    auto* button = qobject_cast<QAbstractButton*>(next);
    // A radio group is one stop: the focus leaves it for the control after it. A calendar or
    // search button is no stop either: the next Enter would open it and the keys typed after
    // it would pick from it.
    const bool sameGroup = group && button && button->group() == group;
    if (!sameGroup && !isPickerButton(next)) break;
    focusNextChild();
  }
  selectFocusedText(*this);
}

void markPickerButton(QWidget* button) {
  if (button) button->setProperty("tolmarPickerButton", true);
}

bool isPickerButton(const QWidget* widget) {
  auto* button = qobject_cast<const QAbstractButton*>(widget);
  if (!button || button->isCheckable()) return false;
  if (button->property("tolmarPickerButton").toBool()) return true;
  if (qobject_cast<const QToolButton*>(button)) return true;
  // "...", ". .": a caption of dots only.
  const std::string dots = core::replaceAll(core::replaceAll(ss(button->text()), "&", ""), " ", "");
  return dots.size() >= 2 && dots.find_first_not_of('.') == std::string::npos;
}

bool Form::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn && running_ && !closed_) {
    // A box the program or the keyboard moves the focus into has its text selected, so typing
    // replaces it; a click puts the cursor where it points.
    auto* box = qobject_cast<QLineEdit*>(watched);
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    if (box && box->window() == this && reason != Qt::MouseFocusReason &&
        focusMovedWithinWindow(reason))
      box->selectAll();
  }
  if (event->type() == QEvent::KeyPress && running_ && !closed_ && activeForm() == this) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget && (widget == this || widget->window() == this)) {
      auto* key = static_cast<QKeyEvent*>(event);
      // The key reaches the form once, before the control that has the focus.
      if (widget == focusWidget() || (widget == this && !focusWidget())) {
        // A key whose handler failed is consumed: the failure is shown instead.
        bool handled = true;
        runHandler([&] { handled = handleFormKey(*key); });
        if (handled) return true;
      }
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace ui
