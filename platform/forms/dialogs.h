#pragma once
// The system's standard dialogs. Under a test driver they take the driver's next answer.
#include <string>
#include <vector>

namespace ui {

// The file chosen, "" when cancelled. `filter` in Qt's notation ("Tabele (*.dbf)").
std::string openFileName(const std::string& title, const std::string& folder = {},
                         const std::string& filter = {});
std::string saveFileName(const std::string& title, const std::string& folder = {},
                         const std::string& filter = {});
// The folder chosen, "" when cancelled.
std::string chooseFolder(const std::string& title, const std::string& folder = {});
// Printer set-up on the printer `printerIndex` (-1: the system's default printer). On OK
// stores the chosen printer's index among printerNames() and returns true.
bool printerSetup(int& printerIndex);
// Names of the system's printers, in the order printer indexes count them.
std::vector<std::string> printerNames();

}  // namespace ui
