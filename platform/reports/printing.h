#pragma once
// Printing through the system's printers (Qt print support) and the preview window.
#include <string>
#include <vector>

#include "platform/reports/page.h"
#include "platform/reports/report.h"

class QWidget;

namespace rep {

// The message of a printer that cannot print, where a printout has no text of its own.
inline const std::string kPrintFailed = "Błąd wydruku!  Sprawdź drukarkę i powtórz za chwilę  ...";

// Names of the system's printers; a printer index counts in this list.
std::vector<std::string> printerNames();

// Prints the pages in the settings' range on the chosen printer (or into settings.outputFile
// as PDF), each page on paper of its own size and orientation. Throws std::runtime_error
// when the printer cannot be started.
void printDocument(const Document& document, const PrintSettings& settings);

// Runs the report and prints it at once.
void printReport(Report& report);

// Runs the report and shows its preview modally. The printer chosen in the preview is stored
// in the report's settings and in `printerIndex` (the caller's indeksDrukarki) when the
// window closes; then the report's afterPreview runs.
void previewReport(Report& report, int& printerIndex, QWidget* parent = nullptr);

}  // namespace rep
