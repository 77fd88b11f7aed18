/*
 * Sends prepared pages to a printer or a PDF file through Qt. printDocument draws the chosen pages
 * with drawPage and gives the printer each page's own paper from layoutOf. printReport prepares a
 * report and passes it straight on, while previewReport opens the modal window and carries the
 * printer index in and out. That index is a position in the system's printer list, which is read
 * anew at each print.
 */
#include "platform/reports/printing.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>
#include <stdexcept>

#include "platform/reports/preview.h"
#include "platform/reports/render.h"

namespace rep {

std::vector<std::string> printerNames() {
  std::vector<std::string> names;
  for (const QString& name : QPrinterInfo::availablePrinterNames())
    names.push_back(name.toStdString());
  return names;
}

namespace {

QPageLayout layoutOf(const Page& page) {
  const double shortSide = std::min(page.width, page.height);
  const double longSide = std::max(page.width, page.height);
  // The paper is described upright and the orientation turns it: a page of 1123 x 794 units
  // becomes 794 x 1123 paper, landscape.
  QPageSize size(QSizeF(toMm(shortSide), toMm(longSide)), QPageSize::Millimeter);
  return QPageLayout(size,
                     page.width > page.height ? QPageLayout::Landscape : QPageLayout::Portrait,
                     QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

}  // namespace

void printDocument(const Document& document, const PrintSettings& settings) {
  const int count = document.pageCount();
  const int from = settings.fromPage > 0 ? settings.fromPage : 1;
  // With 5 pages, a range of 0 to 9 prints 1 to 5, and one starting at 7 prints nothing.
  const int to = settings.toPage > 0 ? std::min(settings.toPage, count) : count;
  if (count == 0 || from > to) return;

  QPrinter printer(QPrinter::HighResolution);
  if (!settings.outputFile.empty()) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(settings.outputFile));
  } else {
    const QStringList names = QPrinterInfo::availablePrinterNames();
    // An index outside the list, such as -1, leaves Qt's default printer.
    if (settings.printerIndex >= 0 && settings.printerIndex < names.size())
      printer.setPrinterName(names[settings.printerIndex]);
  }
  printer.setDocName(QString::fromStdString(document.title));
  printer.setFullPage(true);
  printer.setCopyCount(std::max(1, settings.copies));
  printer.setDuplex(settings.duplex ? QPrinter::DuplexLongSide : QPrinter::DuplexNone);
  printer.setPageLayout(layoutOf(document.pages.load(from - 1)));

  QPainter painter;
  if (!painter.begin(&printer)) throw std::runtime_error("printer cannot start");
  const double scale = printer.resolution() / kUnitsPerInch;
  for (int n = from; n <= to; ++n) {
    const Page page = document.pages.load(n - 1);
    if (n > from) {
      // The layout must be set before newPage, since it applies from the next page on.
      printer.setPageLayout(layoutOf(page));
      printer.newPage();
    }
    drawPage(painter, page, scale);
  }
  painter.end();
}

void printReport(Report& report) {
  printDocument(report.prepare(), report.printer);
}

void previewReport(Report& report, int& printerIndex, QWidget* parent) {
  // Set before the window is built, because its constructor preselects this printer.
  report.printer.printerIndex = printerIndex;
  PreviewWindow window(report, parent);
  window.exec();
  printerIndex = window.printerIndex();
  report.printer.printerIndex = printerIndex;
  if (report.afterPreview) report.afterPreview(report);
}

}  // namespace rep
