#pragma once
// The system's standard dialogs. Under a test driver they take the driver's next answer.
#include <string>
#include <vector>

class QPrinter;

namespace ui {

// The file chosen, "" when cancelled. `filter` in Qt's notation ("Tabele (*.dbf)").
std::string openFileName(const std::string& title, const std::string& folder = {},
                         const std::string& filter = {});
// `folder` may name the file proposed. Without `confirmOverwrite` a file that exists is taken
// without the dialog's own question (the caller asks what is done with it).
std::string saveFileName(const std::string& title, const std::string& folder = {},
                         const std::string& filter = {}, bool confirmOverwrite = true);
// The folder chosen, "" when cancelled.
std::string chooseFolder(const std::string& title, const std::string& folder = {});
// Printer set-up on the printer `printerIndex` (-1: the system's default printer). On OK
// stores the chosen printer's index among printerNames() and returns true.
bool printerSetup(int& printerIndex);
// Names of the system's printers, in the order printer indexes count them.
std::vector<std::string> printerNames();

// What the print dialog decides: a printer (index among printerNames(), -1 the system's
// default) or a PDF file, the copies, both sides and the pages (0: from the first or to the
// last page).
struct PrintChoice {
  int printerIndex = -1;
  std::string pdfFile;
  int copies = 1;
  bool duplex = false;
  int fromPage = 0, toPage = 0;
};
// The system's print dialog, offering the printers and printing into a PDF file (also when no
// printer is installed), preset to `choice`; `pageCount` bounds the page range. On OK stores
// the choice and returns true.
bool printDialog(PrintChoice& choice, int pageCount);
// The choice a print dialog left in its printer.
PrintChoice printChoiceOf(const QPrinter& printer);

}  // namespace ui
