/*
 * Runs the system's file, folder, printer and print dialogs and returns the outcome as plain
 * strings, indexes or a PrintChoice. Each dialog function first looks for an active TestDriver and
 * takes its next answer without opening a window; otherwise the Qt dialog opens over the active
 * form. Both paths end in Form::reactivateTop(). Printer indexes are positions in the list Qt
 * reports at the time of the call, so a stored index holds only while that list stays the same.
 */
#include "platform/forms/dialogs.h"

#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>

#include "platform/forms/form.h"
#include "platform/forms/qt_text.h"
#include "platform/forms/test_driver.h"

namespace ui {

namespace {

// The dialog comes in as a callable, so nothing of it is built or shown when a driver answers.
template <class Ask>
std::string fileDialog(Ask ask) {
  std::string chosen;
  if (TestDriver* driver = TestDriver::active()) {
    // If the driver leaves `chosen` alone, it stays "" and reads as cancelled.
    driver->nextFileAnswer(chosen);
  } else {
    chosen = ss(ask(Form::activeForm()));
  }
  Form::reactivateTop();
  return chosen;
}

}  // namespace

std::string openFileName(const std::string& title, const std::string& folder,
                         const std::string& filter) {
  return fileDialog([&](QWidget* parent) {
    return QFileDialog::getOpenFileName(parent, qs(title), qs(folder), qs(filter));
  });
}

std::string saveFileName(const std::string& title, const std::string& folder,
                         const std::string& filter, bool confirmOverwrite) {
  return fileDialog([&](QWidget* parent) {
    return QFileDialog::getSaveFileName(
        parent, qs(title), qs(folder), qs(filter), nullptr,
        confirmOverwrite ? QFileDialog::Options() : QFileDialog::DontConfirmOverwrite);
  });
}

std::string chooseFolder(const std::string& title, const std::string& folder) {
  return fileDialog([&](QWidget* parent) {
    return QFileDialog::getExistingDirectory(parent, qs(title), qs(folder));
  });
}

std::vector<std::string> printerNames() {
  std::vector<std::string> names;
  for (const QString& name : QPrinterInfo::availablePrinterNames()) names.push_back(ss(name));
  return names;
}

bool printerSetup(int& printerIndex) {
  bool accepted = false;
  if (TestDriver* driver = TestDriver::active()) {
    // -1 is a valid answer (the default printer), so "no answer" needs a value below it.
    int answer = -2;
    if (driver->nextPrinterAnswer(answer) && answer >= -1) {
      printerIndex = answer;
      accepted = true;
    }
  } else {
    QStringList names = QPrinterInfo::availablePrinterNames();
    QPrinter printer;
    // An index outside the list, -1 included, leaves the printer as constructed, on the system's
    // default.
    if (printerIndex >= 0 && printerIndex < names.size())
      printer.setPrinterName(names[printerIndex]);
    QPrintDialog dialog(&printer, Form::activeForm());
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    if (dialog.exec() == QDialog::Accepted) {
      // A name not found in `names` gives -1, which later calls read as the default printer.
      printerIndex = int(names.indexOf(printer.printerName()));
      accepted = true;
    }
  }
  Form::reactivateTop();
  return accepted;
}

bool printDialog(PrintChoice& choice, int pageCount) {
  bool accepted = false;
  if (TestDriver* driver = TestDriver::active()) {
    accepted = driver->nextPrintDialogAnswer(choice);
  } else {
    const QStringList names = QPrinterInfo::availablePrinterNames();
    QPrinter printer(QPrinter::HighResolution);
    // A PDF file name takes precedence over the printer index.
    if (!choice.pdfFile.empty()) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(qs(choice.pdfFile));
    } else if (choice.printerIndex >= 0 && choice.printerIndex < names.size()) {
      printer.setPrinterName(names[choice.printerIndex]);
    }
    printer.setCopyCount(std::max(1, choice.copies));
    printer.setDuplex(choice.duplex ? QPrinter::DuplexLongSide : QPrinter::DuplexNone);
    QPrintDialog dialog(&printer, Form::activeForm());
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, pageCount > 1);
    // A page count of 0 still gives the valid range 1 to 1.
    dialog.setMinMax(1, std::max(1, pageCount));
    if (dialog.exec() == QDialog::Accepted) {
      // Replaces the whole choice; on cancel the caller's values stay untouched.
      choice = printChoiceOf(printer);
      accepted = true;
    }
  }
  Form::reactivateTop();
  return accepted;
}

PrintChoice printChoiceOf(const QPrinter& printer) {
  PrintChoice choice;
  if (printer.outputFormat() == QPrinter::PdfFormat) {
    choice.pdfFile = ss(printer.outputFileName());
  } else {
    choice.printerIndex = int(QPrinterInfo::availablePrinterNames().indexOf(printer.printerName()));
  }
  choice.copies = printer.copyCount();
  // Short-side printing also becomes true here, and printDialog would preset it as long-side next
  // time.
  choice.duplex = printer.duplex() != QPrinter::DuplexNone;
  // Pages stay 0 and 0 unless a range was picked; choosing 2 to 5 gives fromPage 2, toPage 5.
  if (printer.printRange() == QPrinter::PageRange) {
    choice.fromPage = printer.fromPage();
    choice.toPage = printer.toPage();
  }
  return choice;
}

}  // namespace ui
