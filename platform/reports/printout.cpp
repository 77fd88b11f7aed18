/*
 * Carries out a printout as the user's settings say. Both entry points first copy the settings
 * into the report with applySettings, then prepare it and pass it to a device or to savePage.
 * Exceptions end here: they become a message and a false or empty result.
 */
#include "platform/reports/printout.h"

#include <algorithm>
#include <exception>

#include "platform/forms/messages.h"
#include "platform/reports/printing.h"

namespace rep {

PrintDevices systemPrintDevices() {
  return {previewReport, printDocument};
}

void applySettings(Report& report, const UserPrintSettings& settings) {
  report.printer.printerIndex = settings.printerIndex;
  report.printer.duplex = settings.duplex;
  report.economy = settings.economy;
  // A margin that is not set leaves the report's own offset as it was.
  if (settings.marginLeft) report.offsetLeft = marginByte(*settings.marginLeft);
  if (settings.marginTop) report.offsetTop = marginByte(*settings.marginTop);
}

bool printAsSettings(Report& report, UserPrintSettings& settings, const std::string& failureText,
                     QWidget* parent, const PrintDevices& devices) {
  applySettings(report, settings);
  try {
    if (settings.preview) {
      // The preview works on a copy, so an exception leaves the user's stored printer unchanged.
      int printer = settings.printerIndex;
      devices.preview(report, printer, parent);
      settings.printerIndex = printer;
    } else {
      devices.print(report.prepare(), report.printer);
    }
    return true;
  } catch (const std::exception&) {
    ui::info(failureText);
    return false;
  }
}

std::vector<std::string> savePictures(Report& report, const UserPrintSettings& settings,
                                      const std::string& baseName, bool firstPageOnly,
                                      const std::string& failureText) {
  applySettings(report, settings);
  std::vector<std::string> files;
  try {
    Document document = report.prepare();
    const int count = firstPageOnly ? std::min(1, document.pageCount()) : document.pageCount();
    for (int n = 1; n <= count; ++n) {
      // Three pages give base_1, base_2 and base_3; a lone page keeps the bare name.
      const std::string name = count == 1 ? baseName : baseName + "_" + std::to_string(n);
      files.push_back(savePage(document.pages.load(n - 1), name, settings.pictureFormat));
    }
  } catch (const std::exception&) {
    ui::info(failureText);
    // After a failure the list is empty even if some pages were already written.
    files.clear();
  }
  return files;
}

}  // namespace rep
