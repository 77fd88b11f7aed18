#pragma once
// Message boxes in the system's shape (titles, buttons, default buttons) and the fixed
// failure texts of the table commands.
#include <exception>
#include <functional>
#include <string>

#include "platform/forms/modal_result.h"

namespace db {
class Error;
}

namespace ui {

enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Icon { None, Information, Question, Warning, Error };

// Titles of the system's message boxes.
inline const std::string kApplicationTitle = "System\"TOLMAR\"";
inline const std::string kTitleConfirm = "Potwierdzenie";
inline const std::string kTitleWarning = "Ostrzeżenie";
inline const std::string kTitleNotice = "Komunikat";
inline const std::string kTitleNetwork = "Komunikat sieciowy";

// The application title every information box carries; the start-up sets it.
const std::string& applicationTitle();
void setApplicationTitle(const std::string& title);

// Shows a message box and returns the button pressed (mrOk, mrYes, mrNo, mrCancel). The
// default button is the one Enter presses; mrNone picks the first button.
int messageBox(const std::string& text, const std::string& title, Buttons buttons,
               int defaultButton = mrNone, Icon icon = Icon::None);

// Information or error, OK button, application title.
void info(const std::string& text);
void error(const std::string& text);
// "Ostrzeżenie" / "Komunikat" boxes with an OK button.
void warning(const std::string& text);
void notice(const std::string& text);
// Yes/No question (default No unless given), titled "Potwierdzenie" unless given; returns
// mrYes or mrNo.
int ask(const std::string& text, int defaultButton = mrNo,
        const std::string& title = kTitleConfirm);
bool askYes(const std::string& text, int defaultButton = mrNo,
            const std::string& title = kTitleConfirm);
// Yes/No/Cancel question; returns mrYes, mrNo or mrCancel.
int askYesNoCancel(const std::string& text, int defaultButton = mrYes,
                   const std::string& title = kTitleConfirm);
// The question offering to retry a table held by another workstation.
int askNetwork(const std::string& text, int defaultButton = mrYes);

// Fixed failure texts naming a table file or the data it holds.
std::string openFailedText(const std::string& fileName);   // "Błąd otwarcia:  " ...
std::string writeFailedText(const std::string& fileName);  // "Błąd zapisu:  " ...
std::string databaseUnavailableText(const std::string& what);
// The same texts shown in an information box.
void showOpenFailed(const std::string& fileName);
void showWriteFailed(const std::string& fileName);
void showDatabaseUnavailable(const std::string& what);

// The Polish text a user reads for a failure of the table layer: the kind of failure and the
// table file's name, never an engine's English line or a full path.
std::string errorText(const db::Error& error);
void showError(const db::Error& error);

// A failure that reached an event handler, shown as failureText names it. Qt cannot pass an
// exception on through its event loop, so the handlers of the kits and the application object
// show it here and the program goes on.
void showFailure(const std::exception& failure);
// Runs a handler and shows what it lets out instead of passing it on; false when it failed.
bool runHandler(const std::function<void()>& handler);
// A table another program or workstation holds now (it is there but busy, locked, or its
// record is being edited): the one failure a retry may mend.
bool isPassingFailure(const std::exception& error);
// Every other failure: damage, a missing or read-only file, a fault of the program.
bool isLastingFailure(const std::exception& error);
// The text a command shows for `error`, the one mapping of every failure to what a user reads:
// a passing failure reads as the command's `fixedText` (its retry text; errorText when it has
// none), a failure of the table layer by its kind and the table's name (errorText), a failure
// of a file by the file's path, a core::UserError by its own text, and anything else, a fault
// of the program, as "Nieoczekiwany błąd programu." (never an exception's English what()).
std::string failureText(const std::exception& error, const std::string& fixedText);
// The same for a failure a routine kept to be shown later (its caller has no handler running
// then); anything not derived from std::exception is a fault of the program.
std::string failureText(const std::exception_ptr& error, const std::string& fixedText);
void showFailure(const std::exception& error, const std::string& fixedText);
// The retry question of a table that could not be opened: a lasting failure is shown and
// answers "no" without asking, so no loop of questions follows damage.
bool askRetry(const std::exception& error, const std::string& question);

}  // namespace ui
