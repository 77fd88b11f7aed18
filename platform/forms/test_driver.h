#pragma once
// The test driver: while one exists, modal forms and message boxes do not wait for a user.
// A test says what a modal form of a given class does when shown (a script that sets its
// controls and presses a button, or just a result) and how each message box is answered;
// every message shown is recorded. A form or message box nobody expected is reported through
// `failure` with its class or text and closed with Cancel (or the box's negative answer).
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/forms/dialogs.h"
#include "platform/forms/form.h"

class QAbstractButton;
class QLineEdit;
class QWidget;
#include "platform/forms/messages.h"

namespace ui {

struct MessageRecord {
  std::string text;
  std::string title;
  Buttons buttons = Buttons::Ok;
  int defaultButton = mrNone;
  Icon icon = Icon::None;
  int answer = mrNone;
};

class TestDriver {
 public:
  TestDriver();
  ~TestDriver();
  TestDriver(const TestDriver&) = delete;
  TestDriver& operator=(const TestDriver&) = delete;

  // What a form of class F does each time it is shown (times < 0: every time; otherwise for
  // that many showings). Rules are tried in the order they were given. The script runs
  // after the form's show and activation; it should close the form (press a button that sets
  // the modal result, or call setModalResult).
  template <class F>
  void onForm(std::function<void(F&)> script, int times = -1) {
    addFormRule(
        typeid(F), [script](Form& f) { script(static_cast<F&>(f)); }, times);
  }
  template <class F>
  void onForm(int result, int times = -1) {
    addFormRule(
        typeid(F), [result](Form& f) { f.setModalResult(result); }, times);
  }
  // Answers message boxes whose text contains `containing` ("" matches every box).
  void onMessage(const std::string& containing, int answer, int times = -1);
  // Standard dialogs: the next file, folder or printer choices, in order ("" / -2: cancelled).
  void answerFileDialog(const std::string& path);
  void answerPrinterSetup(int printerIndex);
  // The next print dialog: the script sees the choice offered, may change it, and returns
  // true for OK.
  void answerPrintDialog(std::function<bool(PrintChoice&)> script);

  const std::vector<MessageRecord>& messages() const { return messages_; }
  // Texts of the messages shown, in order.
  std::vector<std::string> messageTexts() const;
  // Class names of the modal forms shown, in order.
  const std::vector<std::string>& formsShown() const { return formsShown_; }
  void clearRecords();

  // While set, a button the keyboard presses through the form kit (Enter on it, its key in
  // a grid) is handed to this instead of being pressed, so a test sees which button a key
  // presses without running its handler.
  std::function<void(QAbstractButton&)> keyboardPress;

  // Reported failures (unexpected forms and boxes, answers a box does not offer).
  std::function<void(const std::string&)> failure;
  const std::vector<std::string>& failures() const { return failures_; }

  static TestDriver* active();

  // Hooks of the form layer.
  void runForm(Form& form);
  int answerMessage(MessageRecord record);
  bool nextFileAnswer(std::string& path);
  bool nextPrinterAnswer(int& index);
  bool nextPrintDialogAnswer(PrintChoice& choice);

 private:
  struct FormRule {
    std::type_index type;
    std::function<void(Form&)> script;
    int remaining;
  };
  struct MessageRule {
    std::string containing;
    int answer;
    int remaining;
  };
  void addFormRule(std::type_index type, std::function<void(Form&)> script, int times);
  void fail(const std::string& what);

  std::vector<FormRule> formRules_;
  std::vector<MessageRule> messageRules_;
  std::vector<std::string> fileAnswers_;
  std::vector<int> printerAnswers_;
  std::vector<std::function<bool(PrintChoice&)>> printDialogAnswers_;
  std::vector<MessageRecord> messages_;
  std::vector<std::string> formsShown_;
  std::vector<std::string> failures_;
  TestDriver* previous_ = nullptr;
};

// Presses a button as the user would: its handler runs, and a close it asked for happens.
void press(QAbstractButton& button);
// Sends a key press to a control, with the focus on it (the form's keys see it first).
void pressKey(QWidget& target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
              const std::string& text = {});
// Types text into a line edit as keystrokes would (its edit signals fire).
void typeText(QLineEdit& edit, const std::string& text);

// Of `controls`, those the window's focus chain reaches, in the order Tab and Enter reach them.
std::vector<QWidget*> inFocusOrder(QWidget& window, const std::vector<QWidget*>& controls);

// Readable class name of an object (for messages about forms).
std::string className(const std::type_info& type);

}  // namespace ui
