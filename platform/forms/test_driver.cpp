/*
 * Stands in for the user while tests run modal forms and message boxes. A test stores rules and
 * answers in a driver; runForm and answerMessage take the first rule that matches, and the methods
 * for standard dialogs take queued answers from the front. Whatever has no answer goes to the
 * failure callback and ends in a negative result, so the test goes on instead of waiting. Drivers
 * nest through previous_, and the newest one is current.
 */
#include "platform/forms/test_driver.h"

#include <cxxabi.h>

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>

#include "platform/forms/test_driver_fallback.h"

namespace ui {

namespace {

TestDriver*& current() {
  static TestDriver* driver = nullptr;
  return driver;
}

// Scripts are kept outside the driver object, keyed by its address; the destructor must erase the
// entry or a later driver at the same address would inherit it.
std::map<const TestDriver*, std::function<void(Form&)>>& everyFormScripts() {
  static std::map<const TestDriver*, std::function<void(Form&)>> scripts;
  return scripts;
}

bool offers(Buttons buttons, int answer) {
  switch (buttons) {
    case Buttons::Ok:
      return answer == mrOk;
    case Buttons::OkCancel:
      return answer == mrOk || answer == mrCancel;
    case Buttons::YesNo:
      return answer == mrYes || answer == mrNo;
    case Buttons::YesNoCancel:
      return answer == mrYes || answer == mrNo || answer == mrCancel;
  }
  return false;
}

// The answer that does the least: Cancel, else No, else OK.
int negativeAnswer(Buttons buttons) {
  switch (buttons) {
    case Buttons::Ok:
      return mrOk;
    case Buttons::YesNo:
      return mrNo;
    case Buttons::OkCancel:
    case Buttons::YesNoCancel:
      return mrCancel;
  }
  return mrCancel;
}

}  // namespace

void press(QAbstractButton& button) {
  button.click();
  // A handler may only have requested the close; it is carried out here, after click() has
  // returned.
  if (auto* form = qobject_cast<Form*>(button.window())) form->closeIfRequested();
}

void pressKey(QWidget& target, int key, Qt::KeyboardModifiers modifiers, const std::string& text) {
  target.setFocus();
  QKeyEvent press(QEvent::KeyPress, key, modifiers, QString::fromStdString(text));
  QApplication::sendEvent(&target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, QString::fromStdString(text));
  QApplication::sendEvent(&target, &release);
  // Done after both events, so that a close it performs cannot come between them.
  if (auto* form = qobject_cast<Form*>(target.window())) form->closeIfRequested();
}

// Walks the focus chain once around from the window, keeping only listed controls and each one
// once. With the chain window, a, b, c and the controls {c, a} the result is a, c.
std::vector<QWidget*> inFocusOrder(QWidget& window, const std::vector<QWidget*>& controls) {
  std::vector<QWidget*> order;
  for (QWidget* w = window.nextInFocusChain(); w && w != &window; w = w->nextInFocusChain())
    if (std::find(controls.begin(), controls.end(), w) != controls.end() &&
        std::find(order.begin(), order.end(), w) == order.end())
      order.push_back(w);
  return order;
}

void typeText(QLineEdit& edit, const std::string& text) {
  edit.setFocus();
  for (QChar c : QString::fromStdString(text)) {
    // Key code 0 with the character as text makes the edit insert it as typed input.
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(&edit, &press);
  }
}

std::string className(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle allocates with malloc, so the name is released with free; when it fails the raw
  // type name serves.
  std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

// Drivers must be destroyed in reverse order of creation, because each destructor puts its own
// predecessor back.
TestDriver::TestDriver() : previous_(current()) {
  current() = this;
  // A test may replace this callback, and failures() then stops collecting.
  failure = [this](const std::string& what) { failures_.push_back(what); };
}

TestDriver::~TestDriver() {
  current() = previous_;
  everyFormScripts().erase(this);
}

void onEveryForm(TestDriver& driver, std::function<void(Form&)> script) {
  everyFormScripts()[&driver] = std::move(script);
}

TestDriver* TestDriver::active() {
  return current();
}

void TestDriver::fail(const std::string& what) {
  if (failure) failure(what);
}

void TestDriver::addFormRule(std::type_index type, std::function<void(Form&)> script, int times) {
  formRules_.push_back({type, std::move(script), times});
}

void TestDriver::onMessage(const std::string& containing, int answer, int times) {
  messageRules_.push_back({containing, answer, times});
}

void TestDriver::answerFileDialog(const std::string& path) {
  fileAnswers_.push_back(path);
}
void TestDriver::answerPrinterSetup(int printerIndex) {
  printerAnswers_.push_back(printerIndex);
}

void TestDriver::answerPrintDialog(std::function<bool(PrintChoice&)> script) {
  printDialogAnswers_.push_back(std::move(script));
}

std::vector<std::string> TestDriver::messageTexts() const {
  std::vector<std::string> texts;
  for (const auto& m : messages_) texts.push_back(m.text);
  return texts;
}

// Drops only what was recorded as shown; rules, queued answers and failures stay.
void TestDriver::clearRecords() {
  messages_.clear();
  formsShown_.clear();
}

void TestDriver::runForm(Form& form) {
  std::string name = className(typeid(form));
  formsShown_.push_back(name);
  // A form that closed itself while being shown or activated needs no script.
  if (form.closePending_ || form.closed_) return;
  std::function<void(Form&)> script;
  for (auto& rule : formRules_) {
    // A count of 0 is used up and a negative one never runs out. The type must be the form's exact
    // class, so a rule for a base class does not match.
    if (rule.remaining == 0 || rule.type != std::type_index(typeid(form))) continue;
    if (rule.remaining > 0) --rule.remaining;
    script = rule.script;  // the rule list may grow while the script runs
    break;
  }
  if (!script) {
    // Consulted only when no class rule matched.
    auto fallback = everyFormScripts().find(this);
    if (fallback != everyFormScripts().end()) script = fallback->second;
  }
  if (script) {
    script(form);
    if (form.closePending_) form.processPendingClose();
    // A script that leaves the form open is a test failure, and the form is closed as cancelled so
    // that the caller can go on.
    if (!form.closed_) {
      fail("modal form " + name + " is still open after its script");
      form.modalResult_ = mrCancel;
      form.closed_ = true;
      form.formClose();
    }
    return;
  }
  fail("unexpected modal form " + name + " (caption \"" + form.caption() + "\")");
  form.modalResult_ = mrCancel;
  form.closed_ = true;
  form.formClose();
}

int TestDriver::answerMessage(MessageRecord record) {
  for (auto& rule : messageRules_) {
    if (rule.remaining == 0) continue;
    if (!rule.containing.empty() && record.text.find(rule.containing) == std::string::npos)
      continue;
    if (rule.remaining > 0) --rule.remaining;
    record.answer = rule.answer;
    // An answer the box lacks is reported and replaced: mrYes on an OkCancel box returns mrCancel.
    if (!offers(record.buttons, rule.answer)) {
      fail("message box \"" + record.text + "\" has no button for answer " +
           std::to_string(rule.answer));
      record.answer = negativeAnswer(record.buttons);
    }
    messages_.push_back(record);
    return record.answer;
  }
  fail("unexpected message box \"" + record.text + "\" (title \"" + record.title + "\")");
  record.answer = negativeAnswer(record.buttons);
  messages_.push_back(record);
  return record.answer;
}

bool TestDriver::nextFileAnswer(std::string& path) {
  if (fileAnswers_.empty()) {
    fail("unexpected file or folder dialog");
    return false;
  }
  path = fileAnswers_.front();
  fileAnswers_.erase(fileAnswers_.begin());
  return true;
}

bool TestDriver::nextPrinterAnswer(int& index) {
  if (printerAnswers_.empty()) {
    fail("unexpected printer setup dialog");
    return false;
  }
  index = printerAnswers_.front();
  printerAnswers_.erase(printerAnswers_.begin());
  return true;
}

bool TestDriver::nextPrintDialogAnswer(PrintChoice& choice) {
  if (printDialogAnswers_.empty()) {
    fail("unexpected print dialog");
    return false;
  }
  // The script is moved out and removed before it runs, so it may queue further answers itself.
  auto script = std::move(printDialogAnswers_.front());
  printDialogAnswers_.erase(printDialogAnswers_.begin());
  return script(choice);
}

}  // namespace ui
