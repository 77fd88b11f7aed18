#pragma once
// The one entry point of every printout: prints a report as the user's settings say (preview
// first or straight to the printer, which printer, both sides, economy mode, the margins of a
// pre-printed form) or saves its pages as pictures in the user's format. A failure of the
// report or of the printer shows the printout's fixed message and returns false.
#include <functional>
#include <string>
#include <vector>

#include "platform/reports/print_settings.h"
#include "platform/reports/printing.h"
#include "platform/reports/report.h"

class QWidget;

namespace rep {

// Where the prepared report goes; tests put their own in place of the window and the printer.
struct PrintDevices {
  std::function<void(Report&, int& printerIndex, QWidget* parent)> preview;
  std::function<void(const Document&, const PrintSettings&)> print;
};
// The preview window and the system's printers.
PrintDevices systemPrintDevices();

// Applies the settings to the report (printer, duplex, economy, margins) without printing.
void applySettings(Report& report, const UserPrintSettings& settings);

// Prints as the settings say. After a preview the printer chosen in it is stored in
// settings.printerIndex (the program keeps it as the printer last chosen). On failure shows
// `failureText` (default kPrintFailed) and returns false.
bool printAsSettings(Report& report, UserPrintSettings& settings,
                     const std::string& failureText = kPrintFailed, QWidget* parent = nullptr,
                     const PrintDevices& devices = systemPrintDevices());

// Saves the pages (only the first when `firstPageOnly`) as baseName + "_<n>" + extension in
// the settings' picture format (a single page: baseName + extension); returns the files
// written, or nothing after showing `failureText`.
std::vector<std::string> savePictures(Report& report, const UserPrintSettings& settings,
                                      const std::string& baseName, bool firstPageOnly,
                                      const std::string& failureText = kPrintFailed);

}  // namespace rep
