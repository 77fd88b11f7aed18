#pragma once
// The failure of a command whose fixed text asks the user to retry ("... jest niedostępna!
// Powtórz za chwilę ..."): that text only where a retry may mend the failure.
#include <exception>
#include <string>

namespace ui {

// A command's failure as ui::failureText names it: `fixedText` (the command's own retry text)
// only for a table another workstation holds now, any other failure by its cause.
std::string tableFailureText(const std::exception& failure, const std::string& fixedText);
void showTableFailure(const std::exception& failure, const std::string& fixedText);

}  // namespace ui
