/*
 * Shows every message box through one function, messageBox, and turns exceptions into the Polish
 * text a user reads. The short helpers only choose title, buttons, default and icon; messageBox
 * then lets an active TestDriver answer or runs a real QMessageBox. Failures take the path
 * showFailure, failureText, errorText, info, so the wording is decided in one place and by the
 * exception's type. The application title is the only state kept here, shared by info, error and
 * the failure boxes.
 */
#include "platform/forms/messages.h"

#include <sys/stat.h>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <utility>
#include <vector>

#include "platform/core/file_name.h"
#include "platform/core/files.h"
#include "platform/core/user_error.h"
#include "platform/dbase/error.h"
#include "platform/forms/form.h"
#include "platform/forms/qt_text.h"
#include "platform/forms/test_driver.h"

namespace ui {

namespace {

// Stands in for any failure that has no text meant for a user.
const char* const kUnexpectedFailure = "Nieoczekiwany błąd programu.";

std::string& titleStorage() {
  // Made on the first call and then shared by the getter and the setter, so a new title shows from
  // the next box on.
  static std::string title = kApplicationTitle;
  return title;
}

// Results and captions in the order shown. The order matters: messageBox takes the first entry as
// the default when the caller gives mrNone, so a YesNo box then defaults to Yes.
std::vector<std::pair<int, QString>> buttonsOf(Buttons buttons) {
  switch (buttons) {
    case Buttons::Ok:
      return {{mrOk, "OK"}};
    case Buttons::OkCancel:
      return {{mrOk, "OK"}, {mrCancel, "Anuluj"}};
    case Buttons::YesNo:
      return {{mrYes, "&Tak"}, {mrNo, "&Nie"}};
    case Buttons::YesNoCancel:
      return {{mrYes, "&Tak"}, {mrNo, "&Nie"}, {mrCancel, "Anuluj"}};
  }
  // Reached only by a value outside the enum; it keeps the list from being empty, which the calls
  // of front() rely on.
  return {{mrOk, "OK"}};
}

QMessageBox::Icon qtIcon(Icon icon) {
  switch (icon) {
    case Icon::Information:
      return QMessageBox::Information;
    case Icon::Question:
      return QMessageBox::Question;
    case Icon::Warning:
      return QMessageBox::Warning;
    case Icon::Error:
      return QMessageBox::Critical;
    case Icon::None:
      break;
  }
  return QMessageBox::NoIcon;
}

// Runs the box modally over the active form and translates the button clicked back into its mr
// result. The buttons are custom ones, so the value exec() returns does not name the result; the
// kept pairs of result and button do.
int runMessageBox(const MessageRecord& record) {
  QMessageBox box(qtIcon(record.icon), qs(record.title), qs(record.text), QMessageBox::NoButton,
                  Form::activeForm());
  std::vector<std::pair<int, QPushButton*>> pushButtons;
  for (const auto& [result, caption] : buttonsOf(record.buttons)) {
    QPushButton* button = box.addButton(caption, QMessageBox::ActionRole);
    pushButtons.emplace_back(result, button);
    if (result == record.defaultButton) box.setDefaultButton(button);
    // Escape and closing the window need a button to stand for: Cancel where there is one, No in a
    // plain Yes/No box, OK when it is alone. In a YesNoCancel box No is left out, so Escape means
    // Cancel there.
    if (result == mrCancel || (result == mrNo && record.buttons == Buttons::YesNo) ||
        record.buttons == Buttons::Ok)
      box.setEscapeButton(button);
  }
  // A default that is not among the buttons, such as mrCancel in a YesNo box, matches nothing
  // above, so the first button takes its place.
  if (!box.defaultButton()) box.setDefaultButton(pushButtons.front().second);
  box.exec();
  for (const auto& [result, button] : pushButtons)
    if (box.clickedButton() == button) return result;
  // No button of ours was clicked. Apart from the OK box this gives mrCancel, which askYes and
  // askRetry treat as not yes.
  return record.buttons == Buttons::Ok ? mrOk : mrCancel;
}

// The refusal of a file that lies outside the company folder, by what it is: a journal in the
// folder with a second name elsewhere (while it stays, no save goes over the tables it names),
// a table in the folder with a second name, or a link to a file elsewhere.
std::string outsideText(const std::string& path, const std::string& file) {
  const std::string secondName =
      "Plik  " + file +
      "  w folderze firmy ma drugą nazwę (dowiązanie), być może w folderze innej firmy";
  // A journal is recognised by its name alone, before the file is looked at, because its text must
  // warn about the tables it names and not only about itself.
  if (file.ends_with(".journal2") || file.ends_with(".journal"))
    return secondName +
           ": dopóki ją ma, zmiany w tabelach, które wskazuje, nie są zapisywane.\n"
           "Usuń jego drugą nazwę ...";
  struct stat st;
  // lstat describes a symbolic link itself and not its target, so only a regular file with a link
  // count of 2 or more gets the second-name text. Everything else falls through to the text about
  // a link.
  if (lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink > 1)
    return secondName +
           ": zmiany w nim nie są zapisywane.\n"
           "Usuń jego drugą nazwę lub zastąp go w folderze firmy jego kopią ...";
  return "Plik  " + file +
         "  jest dowiązaniem do pliku spoza folderu firmy: zmiany w nim nie są zapisywane.\n"
         "Umieść plik tabeli w folderze firmy ...";
}

}  // namespace

const std::string& applicationTitle() {
  return titleStorage();
}
void setApplicationTitle(const std::string& title) {
  titleStorage() = title;
}

int messageBox(const std::string& text, const std::string& title, Buttons buttons,
               int defaultButton, Icon icon) {
  MessageRecord record{text, title, buttons, defaultButton, icon, mrNone};
  // Filled in before the branch, so the test driver and the real box see the same default button.
  if (record.defaultButton == mrNone) record.defaultButton = buttonsOf(buttons).front().first;
  int answer;
  // An active driver supplies the answer at once; box.exec() would wait for a person.
  if (TestDriver* driver = TestDriver::active()) {
    answer = driver->answerMessage(record);
  } else {
    answer = runMessageBox(record);
  }
  // Done after either kind of answer, so tests and real use leave the forms through the same step.
  Form::reactivateTop();
  return answer;
}

void info(const std::string& text) {
  messageBox(text, applicationTitle(), Buttons::Ok, mrOk, Icon::Information);
}
void error(const std::string& text) {
  messageBox(text, applicationTitle(), Buttons::Ok, mrOk, Icon::Error);
}
void warning(const std::string& text) {
  messageBox(text, kTitleWarning, Buttons::Ok, mrOk, Icon::Warning);
}
void notice(const std::string& text) {
  messageBox(text, kTitleNotice, Buttons::Ok, mrOk, Icon::Information);
}
int ask(const std::string& text, int defaultButton, const std::string& title) {
  return messageBox(text, title, Buttons::YesNo, defaultButton, Icon::Question);
}
bool askYes(const std::string& text, int defaultButton, const std::string& title) {
  return ask(text, defaultButton, title) == mrYes;
}
int askYesNoCancel(const std::string& text, int defaultButton, const std::string& title) {
  return messageBox(text, title, Buttons::YesNoCancel, defaultButton, Icon::Question);
}
int askNetwork(const std::string& text, int defaultButton) {
  return messageBox(text, kTitleNetwork, Buttons::YesNo, defaultButton, Icon::Question);
}

std::string openFailedText(const std::string& fileName) {
  return "Błąd otwarcia:  " + fileName + "  Powtórz za chwilę  ...";
}
std::string writeFailedText(const std::string& fileName) {
  return "Błąd zapisu:  " + fileName;
}
std::string databaseUnavailableText(const std::string& what) {
  return "Baza danych (z " + what + ") jest niedostępna !    Powtórz za chwilę  ...";
}
void showOpenFailed(const std::string& fileName) {
  info(openFailedText(fileName));
}
void showWriteFailed(const std::string& fileName) {
  info(writeFailedText(fileName));
}
void showDatabaseUnavailable(const std::string& what) {
  info(databaseUnavailableText(what));
}

std::string errorText(const db::Error& error) {
  // Only the table's file name: a user reads "KONTRAH.DBF", not the folder it lies in.
  const std::string& source = error.file();
  // "/dane/KONTRAH.DBF" becomes "KONTRAH.DBF"; a name without a slash is used whole.
  const auto slash = source.find_last_of('/');
  const std::string file = slash == std::string::npos ? source : source.substr(slash + 1);
  // The switch has no default, so a compiler that warns about unhandled enum values can point out
  // a kind added later. Other leaves the switch for the general text at the end.
  switch (error.kind()) {
    case db::ErrorKind::Open:
      return openFailedText(file);
    case db::ErrorKind::Missing:
      return "Brak pliku  " + file + "  w folderze danych.\nOdtwórz go z kopii bezpieczeństwa.";
    case db::ErrorKind::Write:
      return writeFailedText(file);
    case db::ErrorKind::DiskFull:
      // The folder, not the file: the file may be one the user never sees (a journal).
      return "Zapis nie jest możliwy: brak miejsca na dysku w folderze  " + core::folderOf(source) +
             "\nZwolnij miejsce na dysku i powtórz ...";
    case db::ErrorKind::RecordInUse:
      return "Informacje w tabeli  " + file +
             "  są zmieniane przez innego operatora!\nPowtórz za chwilę  ...";
    case db::ErrorKind::Locked:
      return "Tabela  " + file +
             "  jest zablokowana przez inne stanowisko.\nPowtórz za chwilę  ...";
    case db::ErrorKind::Replaced:
      return "Plik  " + file +
             "  został zastąpiony przez inny program w czasie pracy (np. odtworzenie danych).\n"
             "Zmiany nie zostały zapisane. Otwórz firmę ponownie.";
    case db::ErrorKind::Damaged:
      return "Plik  " + file +
             "  jest uszkodzony i nie może być odczytany.\nOdtwórz go z kopii bezpieczeństwa.";
    case db::ErrorKind::ReadOnly:
      return "Plik  " + file + "  nie może być zapisany: folder lub nośnik jest tylko do odczytu.";
    case db::ErrorKind::Outside:
      // Needs the full path to examine the file on disk, while the text shows only the short name.
      return outsideText(source, file);
    case db::ErrorKind::Read:
      return "Błąd odczytu:  " + file;
    case db::ErrorKind::Expression:
      return "Błędny warunek wyboru danych z tabeli:  " + file;
    case db::ErrorKind::Other:
      break;
  }
  return "Błąd pracy z tabelą:  " + file;
}
void showError(const db::Error& error) {
  info(errorText(error));
}

void showFailure(const std::exception& failure) {
  // The empty fixed text makes a busy or locked table read as errorText words it.
  info(failureText(failure, {}));
}

// True only when the handler returned normally. An empty std::function throws
// std::bad_function_call, so it too is shown as an unexpected failure and gives false. The box is
// shown inside the catch block, so an exception thrown while showing it is not caught here.
bool runHandler(const std::function<void()>& handler) {
  try {
    handler();
    return true;
  } catch (const std::exception& e) {
    showFailure(e);
  } catch (...) {
    info(kUnexpectedFailure);
  }
  return false;
}

bool isPassingFailure(const std::exception& error) {
  // Anything but a db::Error gives a null pointer here and so counts as lasting. A kind added to
  // this list also starts to use the command's fixed text in failureText and to offer a retry in
  // askRetry.
  const auto* e = dynamic_cast<const db::Error*>(&error);
  return e && (e->kind() == db::ErrorKind::Open || e->kind() == db::ErrorKind::Locked ||
               e->kind() == db::ErrorKind::RecordInUse);
}
bool isLastingFailure(const std::exception& error) {
  return !isPassingFailure(error);
}
// Tests the types one after another and the first match wins, so the order of the tests is part of
// the mapping.
std::string failureText(const std::exception& error, const std::string& fixedText) {
  // A file name too long for its file system is no passing failure: its own message says so.
  if (const auto* e = dynamic_cast<const core::FileNameTooLong*>(&error)) return e->message();
  if (const auto* e = dynamic_cast<const db::Error*>(&error))
    return isPassingFailure(error) && !fixedText.empty() ? fixedText : errorText(*e);
  if (const auto* e = dynamic_cast<const core::FileError*>(&error))
    return "Operacja na pliku  " + e->path() + "  nie powiodła się.";
  if (dynamic_cast<const core::UserError*>(&error)) {
    const std::string text = error.what();
    // A user error without a text falls through to the general line, so the box is never empty.
    if (!text.empty()) return text;
  }
  return kUnexpectedFailure;
}
std::string failureText(const std::exception_ptr& error, const std::string& fixedText) {
  // Must come first: rethrowing a null exception_ptr is undefined behaviour.
  if (!error) return kUnexpectedFailure;
  try {
    // An exception_ptr does not show its type, so it is thrown again and caught here to reach the
    // overload that can test it.
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return failureText(e, fixedText);
  } catch (...) {
    return kUnexpectedFailure;
  }
}
void showFailure(const std::exception& error, const std::string& fixedText) {
  info(failureText(error, fixedText));
}
bool askRetry(const std::exception& error, const std::string& question) {
  // For example, a Missing file shows its text once and returns false, while RecordInUse goes on
  // to the question. A caller that loops while this is true therefore ends on a lasting failure or
  // on any answer but Yes.
  if (isLastingFailure(error)) {
    showFailure(error, {});
    return false;
  }
  return askNetwork(question) == mrYes;
}

}  // namespace ui
