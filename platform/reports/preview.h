#pragma once
// The preview window: the prepared pages at a zoom, page navigation, the printer choice and
// a print button with the print dialog (printers or a PDF file). Its caption is the report's
// caption. Thin on purpose: everything it shows comes from the page model. The pages are laid
// out as they are shown, and only the page shown is held whole, so a long printout opens at
// once and pages through in the memory of its pages' compact records.
#include <QDialog>
#include <QSize>
#include <functional>
#include <string>
#include <vector>

#include "platform/reports/page.h"
#include "platform/reports/report.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace rep {

class PreviewWindow : public QDialog {
 public:
  // Runs the report; `printers` are the names offered (the system's printers by default).
  PreviewWindow(Report& report, QWidget* parent = nullptr);
  PreviewWindow(Report& report, std::vector<std::string> printers, QWidget* parent);

  // The page count: lays out the pages not laid out yet.
  int pageCount() const { return document_.pageCount(); }
  int currentPage() const { return current_; }
  void showPage(int number);
  int zoom() const { return zoom_; }
  void setZoom(int percent);
  // Index into the printer list; -1 the default printer.
  int printerIndex() const;
  void setPrinterIndex(int index);
  // Asks the print dialog (preset to the chosen printer, the report's copies and both sides),
  // runs the report again and prints it as chosen there: on a printer, which then becomes the
  // chosen one, or into a PDF file. Nothing when the dialog is cancelled.
  void print();
  // Replaces the printing of print() (tests).
  std::function<void(const Document&, const PrintSettings&)> printFunction;
  const Document& document() const { return document_; }
  // The picture shown now.
  const QLabel* pageView() const { return view_; }
  // The size the window opens at (less on a smaller screen).
  static const QSize kWindowSize;

 private:
  void refresh();

  Report& report_;
  Document document_;
  // The page count the report counted before laying out (0 when it prints none).
  int countedPages_ = 0;
  std::vector<std::string> printers_;
  int current_ = 1;
  int zoom_ = 100;
  QLabel* view_ = nullptr;
  QLabel* pageText_ = nullptr;
  QComboBox* zoomBox_ = nullptr;
  QComboBox* printerBox_ = nullptr;
};

}  // namespace rep
