#pragma once
// The failure of a command whose fixed text asks the user to retry ("... jest niedostępna!
// Powtórz za chwilę ..."): that text only where a retry may mend the failure.
#include <exception>
#include <string>

namespace ui {

// A failure of a table or a file reads as ui::failureText: a damaged table or a read-only
// folder by the table's name, a passing failure (a table another workstation holds) by
// `fixedText`. A failure of neither, which no retry mends, reads as ui::showFailure names it.
std::string tableFailureText(const std::exception& failure, const std::string& fixedText);
void showTableFailure(const std::exception& failure, const std::string& fixedText);

}  // namespace ui
