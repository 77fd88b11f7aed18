#pragma once
// The base of every modal form: a dialog with the modal-result semantics, the form events in
// the order the system's forms rely on, a free Tag and form-level keys.
//
// Event order of one showModal(): formShow, formActivate (again each time a form or message
// box opened from this form closes), then, when the form closes, formCloseQuery and formClose.
// Creation is the constructor of the concrete form.
#include <QDialog>
#include <QRect>
#include <functional>
#include <map>
#include <string>

#include "platform/forms/modal_result.h"

class QAbstractButton;
class QKeyEvent;

namespace ui {

class Form : public QDialog {
  Q_OBJECT

 public:
  explicit Form(QWidget* parent = nullptr);
  ~Form() override;

  // Runs the form modally and returns its modal result. Under a test driver the driver's
  // script for this class plays the user instead of the event loop.
  int showModal();
  // Before showModal() a caller may preset the result; the form reads it while it is shown
  // and activated. Setting a non-zero result while the form runs closes it once the current
  // handler returns (the close query may keep it open, which resets the result to mrNone).
  int modalResult() const { return modalResult_; }
  void setModalResult(int result);
  // Closes the form as its close button would (modal result mrCancel unless one is set).
  void closeForm();
  bool isRunning() const { return running_; }
  // Carries out a close that a handler asked for by setting the result (normally done once
  // control returns to the event loop; test scripts call it through ui::press).
  void closeIfRequested();

  int Tag = 0;

  void setCaption(const std::string& caption);
  std::string caption() const;
  // Places the form over the whole work area of the screen, maximized on a real desktop.
  void fitToWorkArea();

  // Form-level keys, seen before the focused control (a key handled here does not reach it).
  void addKey(int key, std::function<void()> action,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  // A general key preview; return true when the key is consumed.
  std::function<bool(QKeyEvent&)> keyPreview;
  // Enter in a control other than a button moves the focus to the next control. Enter on a
  // focused push or tool button presses it, in every form.
  void setEnterMovesFocus(bool on) { enterMovesFocus_ = on; }
  // Moves the focus to the next control as Enter does (a radio group counts as one control).
  void focusNextControl();
  // Esc closes the form with mrCancel.
  void setEscapeCloses(bool on) { escapeCloses_ = on; }

  // While a hold lives, activations of the form wait; when the last hold ends, one activation
  // that came in meanwhile runs. A handler that shows a form and then posts its row holds the
  // activation, so the activation runs after the handler as the user sees it.
  class ActivationHold {
   public:
    explicit ActivationHold(Form& form);
    ~ActivationHold();
    ActivationHold(const ActivationHold&) = delete;
    ActivationHold& operator=(const ActivationHold&) = delete;

   private:
    Form& form_;
  };

  // The form that runs modally on top (nullptr when none).
  static Form* activeForm();
  // Called after a modal form or message box closed: activates the form now on top.
  static void reactivateTop();

 protected:
  virtual void formShow() {}
  virtual void formActivate() {}
  // Inside formActivate: the form was activated before in this showing, so this activation
  // brings it back from a message or a form shown over it.
  bool reactivating() const { return activations_ > 0; }
  virtual void formCloseQuery(bool& canClose) { (void)canClose; }
  virtual void formClose() {}

  void closeEvent(QCloseEvent* event) override;
  void reject() override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  friend class TestDriver;
  void activate();
  // Runs the close query and the close event; true when the form closed.
  bool tryClose();
  // On an accepting result: a data-aware box holding a text its field refused is named in a
  // message and gets the focus, and the form stays open.
  bool acceptTypedInput();
  void schedulePendingClose();
  void processPendingClose();
  bool handleFormKey(QKeyEvent& event);

  int modalResult_ = mrNone;
  bool running_ = false;
  bool closed_ = false;
  bool closePending_ = false;
  bool inExec_ = false;
  bool enterMovesFocus_ = false;
  bool escapeCloses_ = false;
  int activationHolds_ = 0;
  int activations_ = 0;
  bool activationPending_ = false;
  std::map<std::pair<int, int>, std::function<void()>> keys_;
};

// Presses a button from the keyboard (Enter on it, its key in a grid) as a click would; a
// disabled button stays unpressed.
void pressFromKeyboard(QAbstractButton& button);

// The work area forms are fitted to: the primary screen's available area, or the area a
// test or the screenshot tool sets.
QRect workArea();
void setWorkArea(const QRect& area);
void clearWorkArea();

}  // namespace ui
