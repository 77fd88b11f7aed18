#include "platform/reports/preview.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <limits>

#include "platform/forms/dialogs.h"
#include "platform/forms/messages.h"
#include "platform/reports/printing.h"
#include "platform/reports/render.h"

namespace rep {

namespace {
const int kZooms[] = {50, 75, 100, 150, 200};
const int kTitleBarHeight = 30;
}  // namespace

const QSize PreviewWindow::kWindowSize{1000, 720};

PreviewWindow::PreviewWindow(Report& report, QWidget* parent)
    : PreviewWindow(report, printerNames(), parent) {}

PreviewWindow::PreviewWindow(Report& report, std::vector<std::string> printers, QWidget* parent)
    : QDialog(parent),
      report_(report),
      document_(report.prepareOnDemand()),
      countedPages_(report.pageCount()),
      printers_(std::move(printers)) {
  setWindowTitle(QString::fromStdString(report.caption.empty() ? report.title : report.caption));

  auto* bar = new QHBoxLayout;
  auto button = [&](const char* name, const QString& text, auto slot) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(name);
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, slot);
    bar->addWidget(b);
    return b;
  };
  button("firstPage", "|<", [this] { showPage(1); });
  button("priorPage", "<", [this] { showPage(current_ - 1); });
  pageText_ = new QLabel(this);
  pageText_->setObjectName("pageText");
  bar->addWidget(pageText_);
  button("nextPage", ">", [this] { showPage(current_ + 1); });
  button("lastPage", ">|", [this] { showPage(std::numeric_limits<int>::max()); });

  zoomBox_ = new QComboBox(this);
  zoomBox_->setObjectName("zoom");
  for (int z : kZooms) zoomBox_->addItem(QString::number(z) + " %", z);
  zoomBox_->setCurrentIndex(2);
  connect(zoomBox_, &QComboBox::currentIndexChanged, this,
          [this](int i) { setZoom(zoomBox_->itemData(i).toInt()); });
  bar->addWidget(zoomBox_);

  printerBox_ = new QComboBox(this);
  printerBox_->setObjectName("printer");
  printerBox_->addItem("Drukarka domyślna");
  for (const std::string& name : printers_) printerBox_->addItem(QString::fromStdString(name));
  setPrinterIndex(report.printer.printerIndex);
  bar->addWidget(printerBox_);
  button("print", "Drukuj", [this] {
    // A printer that fails must not take the program down through the event loop.
    try {
      print();
    } catch (const std::exception&) {
      ui::info(kPrintFailed);
    }
  });
  button("close", "Zamknij", [this] { accept(); });
  bar->addStretch();

  view_ = new QLabel;
  view_->setAlignment(Qt::AlignCenter);
  auto* scroll = new QScrollArea(this);
  scroll->setWidget(view_);
  scroll->setWidgetResizable(true);
  scroll->setBackgroundRole(QPalette::Dark);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(bar);
  layout->addWidget(scroll, 1);
  refresh();
  // Wide enough for a portrait page at 100 %, within a 1024 x 768 screen and the screen shown on.
  QSize size = kWindowSize;
  if (const QScreen* screen = this->screen())
    size = size.boundedTo(screen->availableGeometry().size() - QSize(0, kTitleBarHeight));
  resize(size);
}

void PreviewWindow::showPage(int number) {
  // Pages are laid out up to the one shown: past the last, the last is shown. A report that
  // fails on a later page says so and leaves the pages laid out before it.
  number = std::max(1, number);
  bool laidOut = false;
  try {
    laidOut = document_.pages.has(static_cast<std::size_t>(number) - 1);
  } catch (const std::exception&) {
    ui::info(kPrintFailed);
  }
  if (!laidOut) number = std::max(1, static_cast<int>(document_.pages.laidOut()));
  current_ = number;
  refresh();
}

void PreviewWindow::setZoom(int percent) {
  zoom_ = std::clamp(percent, 10, 400);
  refresh();
}

int PreviewWindow::printerIndex() const {
  return printerBox_->currentIndex() - 1;
}

void PreviewWindow::setPrinterIndex(int index) {
  const bool known = index >= 0 && index < static_cast<int>(printers_.size());
  printerBox_->setCurrentIndex(known ? index + 1 : 0);
}

void PreviewWindow::print() {
  ui::PrintChoice choice;
  choice.printerIndex = printerIndex();
  choice.copies = report_.printer.copies;
  choice.duplex = report_.printer.duplex;
  if (!ui::printDialog(choice, pageCount())) return;
  PrintSettings settings = report_.printer;
  settings.copies = choice.copies;
  settings.duplex = choice.duplex;
  settings.fromPage = choice.fromPage;
  settings.toPage = choice.toPage;
  settings.outputFile = choice.pdfFile;
  // A printer chosen in the dialog becomes the printer last chosen; a PDF file leaves it.
  if (choice.pdfFile.empty()) setPrinterIndex(choice.printerIndex);
  settings.printerIndex = printerIndex();
  report_.printer.printerIndex = settings.printerIndex;
  Document again = report_.prepare();
  if (printFunction)
    printFunction(again, settings);
  else
    printDocument(again, settings);
}

void PreviewWindow::refresh() {
  const Pages& pages = document_.pages;
  const bool any = pages.has(static_cast<std::size_t>(current_) - 1);
  // Until the last page is laid out the page count is known only when the report counted its
  // pages first; the page being laid out follows the pages laid out so far.
  if (pages.complete() || countedPages_ > 0) {
    const int count = pages.complete() ? static_cast<int>(pages.laidOut()) : countedPages_;
    pageText_->setText(QString("Strona %1 z %2").arg(count ? current_ : 0).arg(count));
  } else {
    pageText_->setText(
        QString("Strona %1 z co najmniej %2").arg(current_).arg(pages.laidOut() + 1));
  }
  if (!any) {
    view_->setPixmap(QPixmap());
    return;
  }
  view_->setPixmap(QPixmap::fromImage(renderPage(pages.load(static_cast<std::size_t>(current_) - 1),
                                                 kUnitsPerInch * zoom_ / 100.0)));
}

}  // namespace rep
