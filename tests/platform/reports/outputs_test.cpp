// The outputs of a prepared report: picture files read back by readers we did not write,
// printing into a PDF file, the preview window.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <regex>

#include "fixtures/temp_folder.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/gtest_driver.h"
#include "platform/reports/picture_files.h"
#include "platform/reports/preview.h"
#include "platform/reports/printing.h"
#include "platform/reports/render.h"
#include "tests/platform/reports/sample_report.h"

namespace {

// A file that cannot be opened reads as an empty string, so callers notice it through their checks
// on the content.
std::string readAll(const std::string& fileName) {
  std::ifstream in(fileName, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Reads a 16-bit little-endian word. The casts to unsigned char keep bytes from 0x80 up from being
// sign-extended into the high bits. The caller must make sure that at + 1 lies inside the string.
int word(const std::string& bytes, std::size_t at) {
  return static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8;
}

bool haveProgram(const char* path) {
  return access(path, X_OK) == 0;
}

int grey(QRgb c) {
  return qGray(c);
}

// The darkest pixel inside a box of the page (layout units at 96 dpi).
int darkest(const QImage& image, const rep::Rect& box) {
  // Starts from white, so a box that covers no whole pixel step returns 255 and fails any "darker
  // than" check. Box units equal pixels only in a picture rendered at 96 dpi.
  int d = 255;
  for (int y = static_cast<int>(box.top); y < static_cast<int>(box.bottom()); ++y)
    for (int x = static_cast<int>(box.left); x < static_cast<int>(box.right()); ++x)
      d = std::min(d, grey(image.pixel(x, y)));
  return d;
}

// The sample invoice's page saved as a picture and read back by Qt's reader.
struct SavedPage {
  // Members are initialised in the order they are declared: the invoice, the document prepared
  // from it, the file saved from its first page, then the picture loaded from that file.
  // Reordering the declarations would break this chain. The name kept is the one savePage returns,
  // with the extension it added.
  SavedPage(const fixtures::TempFolder& folder, const std::string& base, rep::PictureFormat format)
      : doc(invoice.report.prepare()),
        name(rep::savePage(doc.pages[0], folder.file(base), format)),
        back(QString::fromStdString(name)) {}
  reptest::SampleInvoice invoice;
  rep::Document doc;
  std::string name;
  QImage back;
};

}  // namespace

TEST(ReportOutput, RenderedPageLooksLikeTheModel) {
  reptest::SampleInvoice invoice;
  rep::Document doc = invoice.report.prepare();
  ASSERT_EQ(doc.pageCount(), 1);
  const rep::Page& page = doc.pages[0];
  QImage image = rep::renderPage(page);
  // An A4 sheet at 96 dpi: 210 / 25.4 * 96 = 793.7 and 297 / 25.4 * 96 = 1122.5, rounded to 794 x
  // 1123.
  EXPECT_EQ(image.width(), 794);
  EXPECT_EQ(image.height(), 1123);
  // Set TOLMAR_REPORT_PNG to a file name to keep the rendered page and look at it; the checks do
  // not depend on it.
  if (const char* look = std::getenv("TOLMAR_REPORT_PNG")) image.save(look, "PNG");
  EXPECT_EQ(grey(image.pixel(5, 5)), 255);
  // Each text is drawn inside its own box.
  for (const char* name : {"TYTUL", "NABYWCA", "SUMA_BRUTTO", "STRONA"}) {
    const rep::PageItem* item = page.itemNamed(name);
    ASSERT_NE(item, nullptr) << name;
    EXPECT_LT(darkest(image, item->box), 100) << name;
  }
  EXPECT_EQ(page.itemNamed("STRONA")->text, "Strona: 1 z 1");
  // The shaded buyer box prints grey.
  const int shade = grey(image.pixel(450, static_cast<int>(rep::mm(10) + 235)));
  // The range excludes both white paper (255) and the dark pixels of text, so only a light fill
  // passes.
  EXPECT_GT(shade, 180);
  EXPECT_LT(shade, 240);
}

TEST(ReportOutput, BmpFilesReadBack) {
  fixtures::TempFolder folder("tolmar-rep");
  SavedPage saved(folder, "LP_03_2024_1_05-04-2024", rep::PictureFormat::Bmp);
  const rep::Document& doc = saved.doc;
  const std::string& name = saved.name;
  const QImage& back = saved.back;
  ASSERT_EQ(name, folder.file("LP_03_2024_1_05-04-2024.bmp"));
  ASSERT_EQ(back.size(), QSize(794, 1123));
  EXPECT_EQ(back.pixel(0, 0), qRgb(255, 255, 255));
  EXPECT_LT(darkest(back, doc.pages[0].itemNamed("TYTUL")->box), 100);
  // The same pixels as the rendered page, the bottom-up row order included.
  QImage rendered = rep::renderPage(doc.pages[0]);
  // Both sides are converted to one format first, because images of different formats would not
  // compare equal even with the same colours.
  EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32),
            rendered.convertToFormat(QImage::Format_RGB32));

  // GTEST_SKIP returns from the test, so the checks that need no outside program all come before
  // it.
  if (!haveProgram(fixtures::kDebianPython)) GTEST_SKIP() << "no " << fixtures::kDebianPython;
  int rc = 0;
  // A second reader that shares no code with Qt: it checks the signature, that the size field
  // equals the file's length, and then prints width, height and bits per pixel from the info
  // header.
  std::string out = fixtures::runPython(
      "import struct,sys\n"
      "d=open(sys.argv[1],'rb').read()\n"
      "assert d[:2]==b'BM' and struct.unpack('<I',d[2:6])[0]==len(d)\n"
      "w,h,planes,bpp=struct.unpack('<iiHH',d[18:30])\n"
      "print(w,h,bpp)\n",
      name, rc);
  EXPECT_EQ(rc, 0) << out;
  EXPECT_EQ(out, "794 1123 24\n");
}

TEST(ReportOutput, JpegFilesReadBack) {
  fixtures::TempFolder folder("tolmar-rep");
  SavedPage saved(folder, "PLP_1_05-04-2024", rep::PictureFormat::Jpeg);
  const rep::Document& doc = saved.doc;
  const std::string& name = saved.name;
  const QImage& back = saved.back;
  ASSERT_EQ(name, folder.file("PLP_1_05-04-2024.jpg"));
  ASSERT_EQ(back.size(), QSize(794, 1123));
  // JPEG is lossy, so the limits are looser than for BMP: nearly white instead of exactly 255, and
  // 110 instead of 100 for the title's darkest pixel.
  EXPECT_GT(grey(back.pixel(3, 3)), 245);
  EXPECT_LT(darkest(back, doc.pages[0].itemNamed("TYTUL")->box), 110);

  if (haveProgram("/usr/bin/djpeg")) {
    int rc = 0;
    std::string ppm = fixtures::runCommand("/usr/bin/djpeg -pnm '" + name + "' | head -c 20", rc);
    // rfind with position 0 can match only at the start, so this is a prefix test. The PPM header
    // carries the width and height djpeg decoded.
    EXPECT_EQ(ppm.rfind("P6\n794 1123\n", 0), 0u) << ppm;
  }
  if (!haveProgram(fixtures::kDebianPython)) GTEST_SKIP() << "no " << fixtures::kDebianPython;
  int rc = 0;
  // Walks the JPEG segments from byte 2, after the start marker. Each has a two-byte marker and a
  // big-endian length that counts itself but not the marker, hence the step of 2 + l. It prints
  // the JFIF density unit (1 means dots per inch) and the density, then stops at the baseline
  // frame header with width, height and three colour components.
  std::string out = fixtures::runPython(
      "import struct,sys\n"
      "d=open(sys.argv[1],'rb').read()\n"
      "assert d[:2]==b'\\xff\\xd8' and d[-2:]==b'\\xff\\xd9'\n"
      "i=2\n"
      "while True:\n"
      "  m,l=d[i+1],struct.unpack('>H',d[i+2:i+4])[0]\n"
      "  if m==0xE0: print('JFIF', d[i+4:i+9]==b'JFIF\\0', d[i+11], "
      "struct.unpack('>H',d[i+12:i+14])[0])\n"
      "  if m==0xC0:\n"
      "    h,w=struct.unpack('>HH',d[i+5:i+9]); print(w,h,d[i+9]); break\n"
      "  i+=2+l\n",
      name, rc);
  EXPECT_EQ(rc, 0) << out;
  EXPECT_EQ(out, "JFIF True 1 96\n794 1123 3\n");
}

TEST(ReportOutput, WmfFilesHaveTheirHeadersAndConvert) {
  fixtures::TempFolder folder("tolmar-rep");
  reptest::SampleInvoice invoice;
  QImage logo(40, 20, QImage::Format_RGB32);
  logo.fill(Qt::darkGreen);
  // The logo has to be added before prepare(), since the saved page comes from the document that
  // prepare() builds. It is what puts the "<image" into the SVG checked below.
  invoice.report.bands()[0]->addPicture("LOGO", 600, 200, 80, 40, {}).image =
      std::make_shared<QImage>(logo);
  rep::Document doc = invoice.report.prepare();
  std::string name = rep::savePage(doc.pages[0], folder.file("LP_1"), rep::PictureFormat::Wmf);
  EXPECT_EQ(name, folder.file("LP_1.wmf"));
  const std::string bytes = readAll(name);
  // The placeable header takes 22 bytes and the standard one 18, so more than 40 bytes keep each
  // fixed-offset read below inside the string.
  ASSERT_GT(bytes.size(), 40u);
  // Placeable header: key, bounding box of the page, 960 units per inch, checksum.
  EXPECT_EQ(word(bytes, 0), 0xCDD7);
  EXPECT_EQ(word(bytes, 2), 0x9AC6);
  // Right and bottom edges of A4 in 960ths of an inch: 210 / 25.4 * 960 = 7937 and 297 / 25.4 *
  // 960 = 11225.
  EXPECT_EQ(word(bytes, 10), 7937);
  EXPECT_EQ(word(bytes, 12), 11225);
  EXPECT_EQ(word(bytes, 14), 960);
  int checksum = 0;
  // The checksum is the XOR of the ten words before it, bytes 0 to 19, and is itself stored at
  // byte 20.
  for (int i = 0; i < 10; ++i) checksum ^= word(bytes, 2 * i);
  EXPECT_EQ(word(bytes, 20), checksum);
  // Standard header: its size counts the file in words; the last record is the 3-word EOF.
  EXPECT_EQ(word(bytes, 22), 1);
  EXPECT_EQ(word(bytes, 24), 9);
  EXPECT_EQ(word(bytes, 26), 0x0300);
  // The size is a 32-bit count of 16-bit words, low word first. It leaves out the 22-byte
  // placeable header, which is not part of the standard metafile.
  EXPECT_EQ(static_cast<std::size_t>(word(bytes, 28) | word(bytes, 30) << 16) * 2,
            bytes.size() - 22);
  // The explicit length 6 is needed because the record is mostly zero bytes, and a plain C string
  // would end at the first of them.
  EXPECT_EQ(bytes.substr(bytes.size() - 6), std::string("\x03\0\0\0\0\0", 6));

  if (!haveProgram("/usr/bin/wmf2svg")) GTEST_SKIP() << "wmf2svg missing (package libwmf-bin)";
  int rc = 0;
  std::string svgName = folder.file("LP_1.svg");
  std::string log =
      fixtures::runCommand("/usr/bin/wmf2svg -o '" + svgName + "' '" + name + "' 2>&1", rc);
  ASSERT_EQ(rc, 0) << log;
  const std::string svg = readAll(svgName);
  if (const char* keep = std::getenv("TOLMAR_REPORT_SVG"))
    QFile::copy(QString::fromStdString(svgName), keep);
  for (const char* text :
       {"Sprzedawca:", "FAKTURA VAT", "12/2024", "Nabywca:", "Razem:", "Strona: 1 z 1", "Forma p"})
    EXPECT_NE(svg.find(text), std::string::npos) << text;
  EXPECT_NE(svg.find("<image"), std::string::npos);
  // Texts are stored in Windows-1250 (font character set 238); wmf2svg passes the bytes on.
  EXPECT_NE(svg.find("ul. D\xB3uga 12"), std::string::npos);
}

TEST(ReportOutput, WritersReportFilesTheyCannotWrite) {
  reptest::SampleInvoice invoice;
  rep::Document doc = invoice.report.prepare();
  for (rep::PictureFormat f :
       {rep::PictureFormat::Bmp, rep::PictureFormat::Jpeg, rep::PictureFormat::Wmf})
    EXPECT_THROW(rep::savePage(doc.pages[0], "/nonexistent-folder/LP_1", f), std::runtime_error);
}

// The folder of the pictures is one a company's table names: a link put under a picture's name
// (to another firm's table, say) is replaced by the picture, never written through.
TEST(ReportOutput, APictureReplacesALinkUnderItsNameInsteadOfWritingThroughIt) {
  for (rep::PictureFormat f :
       {rep::PictureFormat::Bmp, rep::PictureFormat::Jpeg, rep::PictureFormat::Wmf}) {
    SCOPED_TRACE(static_cast<int>(f));
    fixtures::TempFolder folder("tolmar-rep");
    const std::string other = folder.file("KONFIG.DBF");
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before the picture is saved.
    std::ofstream(other, std::ios::binary) << "tabela innej firmy";
    const char* extension = f == rep::PictureFormat::Bmp    ? ".bmp"
                            : f == rep::PictureFormat::Jpeg ? ".jpg"
                                                            : ".wmf";
    // The link must carry the extension savePage adds for the format, or the picture would land
    // beside it and the test would prove nothing.
    ASSERT_EQ(symlink(other.c_str(), folder.file(std::string("LP_1") + extension).c_str()), 0);
    const SavedPage saved(folder, "LP_1", f);
    EXPECT_EQ(readAll(other), "tabela innej firmy");
    struct stat st;
    // lstat looks at the name itself and does not follow a link, so a link still in place would
    // fail the regular-file check. The other file's unchanged text covers the other half.
    ASSERT_EQ(lstat(saved.name.c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
  }
}

TEST(ReportOutput, PrintsThePageRangeIntoPdf) {
  fixtures::TempFolder folder("tolmar-rep");
  // Forty makes the invoice long enough to run onto a second page, which the ranges below need.
  reptest::SampleInvoice invoice(40);
  rep::Document doc = invoice.report.prepare();
  ASSERT_EQ(doc.pageCount(), 2);
  EXPECT_EQ(doc.pages[1].itemNamed("STRONA")->text, "Strona: 2 z 2");
  struct Case {
    int from, to, pages;
  } cases[] = {{0, 0, 2}, {2, 0, 1}, {1, 1, 1}, {2, 9, 1}};
  for (const Case& c : cases) {
    rep::PrintSettings settings;
    settings.outputFile = folder.file("wydruk.pdf");
    settings.fromPage = c.from;
    settings.toPage = c.to;
    settings.duplex = true;
    rep::printDocument(doc, settings);
    const std::string pdf = readAll(settings.outputFile);
    ASSERT_EQ(pdf.rfind("%PDF", 0), 0u);
    // Counts page objects in the raw PDF. The [^s] keeps out "/Type /Pages", the node of the page
    // tree, which would add one to the count.
    std::regex pageObject("/Type\\s*/Page[^s]");
    auto n = std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), pageObject),
                           std::sregex_iterator());
    EXPECT_EQ(n, c.pages) << c.from << "-" << c.to;
  }
}

TEST(ReportOutput, PreviewNavigatesZoomsAndPrintsOnTheChosenPrinter) {
  reptest::SampleInvoice invoice(40);
  int runs = 0;
  invoice.report.beforePrint = [&](rep::Report&) { ++runs; };
  invoice.report.printer.duplex = true;
  invoice.report.printer.printerIndex = 0;
  rep::PreviewWindow window(invoice.report, {"Drukarka A", "Drukarka B"}, nullptr);
  EXPECT_EQ(window.pageCount(), 2);
  EXPECT_EQ(window.printerIndex(), 0);
  auto click = [&](const char* name) { window.findChild<QPushButton*>(name)->click(); };
  auto pageText = [&] { return window.findChild<QLabel*>("pageText")->text().toStdString(); };
  EXPECT_EQ(pageText(), "Strona 1 z 2");
  // Two clicks on a two-page document: the second must stay on page 2. Further down, going back
  // from the first page must stay on page 1 in the same way.
  click("nextPage");
  click("nextPage");
  EXPECT_EQ(window.currentPage(), 2);
  EXPECT_EQ(pageText(), "Strona 2 z 2");
  click("firstPage");
  click("priorPage");
  EXPECT_EQ(window.currentPage(), 1);
  click("lastPage");
  EXPECT_EQ(window.currentPage(), 2);
  window.setZoom(200);
  // The width is scaled from the unrounded page: 793.7 * 2 = 1587.4 gives 1587, where doubling the
  // rounded 794 would give 1588.
  EXPECT_EQ(window.pageView()->pixmap().width(), 1587);

  // The list's entries lie one above the printer index, so entry 2 is "Drukarka B" with index 1.
  window.findChild<QComboBox*>("printer")->setCurrentIndex(2);
  EXPECT_EQ(window.printerIndex(), 1);
  rep::PrintSettings used;
  int printedPages = 0;
  // Takes the place of real printing, so the test can see the document and settings that would be
  // printed and needs no printer.
  window.printFunction = [&](const rep::Document& d, const rep::PrintSettings& s) {
    used = s;
    printedPages = d.pageCount();
  };
  ui::GTestDriver driver;
  driver.answerPrintDialog([](ui::PrintChoice& offered) {
    EXPECT_EQ(offered.printerIndex, 1);  // the dialog opens on the printer chosen
    EXPECT_TRUE(offered.duplex);
    EXPECT_TRUE(offered.pdfFile.empty());
    return true;
  });
  // Preparing the pages for the preview has already called beforePrint, so the test compares with
  // the count so far and not with zero.
  const int before = runs;
  click("print");
  EXPECT_EQ(runs, before + 2);  // printing runs the report again (two passes for the count)
  EXPECT_EQ(printedPages, 2);
  EXPECT_EQ(used.printerIndex, 1);
  EXPECT_TRUE(used.duplex);

  // Another printer chosen in the dialog becomes the chosen one; cancelling prints nothing.
  driver.answerPrintDialog([](ui::PrintChoice& c) {
    c.printerIndex = 0;
    c.fromPage = c.toPage = 2;
    return true;
  });
  // Two answers are queued here and used in order: the first click on "print" accepts with printer
  // 0 and page 2, the second cancels.
  driver.answerPrintDialog([](ui::PrintChoice&) { return false; });
  click("print");
  EXPECT_EQ(used.printerIndex, 0);
  EXPECT_EQ(used.fromPage, 2);
  EXPECT_EQ(used.toPage, 2);
  EXPECT_EQ(window.printerIndex(), 0);
  const int printed = runs;
  click("print");
  // An unchanged count shows that the report is not run again when the dialog is cancelled.
  EXPECT_EQ(runs, printed);
}

// Without a printer the preview still prints: into the PDF file chosen in the dialog.
TEST(ReportOutput, PreviewPrintsIntoAPdfFileChosenInThePrintDialog) {
  fixtures::TempFolder folder("tolmar-rep");
  reptest::SampleInvoice invoice;
  rep::PreviewWindow window(invoice.report, {}, nullptr);
  const std::string file = folder.file("faktura.pdf");
  ui::GTestDriver driver;
  driver.answerPrintDialog([&](ui::PrintChoice& c) {
    c.pdfFile = file;
    return true;
  });
  window.findChild<QPushButton*>("print")->click();
  EXPECT_TRUE(driver.messageTexts().empty());
  // Choosing a file leaves the printer index at -1: the output goes to PDF without any printer
  // becoming the chosen one.
  EXPECT_EQ(window.printerIndex(), -1);
  const std::string pdf = readAll(file);
  ASSERT_EQ(pdf.rfind("%PDF", 0), 0u);
  if (!haveProgram("/usr/bin/pdftotext")) {
    GTEST_SKIP() << "pdftotext (poppler-utils) is not installed: the PDF's text is not read";
  }
  const std::string text = folder.file("faktura.txt");
  // The output is requested in UTF-8 so that "ul. Długa 12" can be found by its bytes. The quotes
  // keep paths with spaces whole.
  ASSERT_EQ(std::system(("/usr/bin/pdftotext -enc UTF-8 '" + file + "' '" + text + "'").c_str()),
            0);
  const std::string read = readAll(text);
  EXPECT_NE(read.find("FAKTURA VAT 12/2024"), std::string::npos) << read;
  EXPECT_NE(read.find("ul. Długa 12"), std::string::npos) << read;
}

// The system's own print dialog offers a PDF file also where no printer is installed.
TEST(ReportOutput, SystemPrintDialogOffersAPdfFile) {
  fixtures::TempFolder folder("tolmar-rep");
  const std::string file = folder.file("wydruk.pdf");
  QStringList offered;
  // printDialog blocks until the dialog closes, so the answer is queued beforehand. The timer
  // fires inside the dialog's own event loop, when it is already the active modal widget.
  QTimer::singleShot(0, [&] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    auto* printers = dialog->findChild<QComboBox*>("printers");
    auto* fileName = dialog->findChild<QLineEdit*>("filename");
    ASSERT_NE(printers, nullptr);
    ASSERT_NE(fileName, nullptr);
    for (int i = 0; i < printers->count(); ++i) offered << printers->itemText(i);
    // The PDF entry is expected last in the list; the check on offered.last() after the dialog
    // confirms it.
    printers->setCurrentIndex(printers->count() - 1);
    fileName->setText(QString::fromStdString(file));
    // The slot is called by name because the dialog is known here only as a QWidget, which has no
    // accept().
    QMetaObject::invokeMethod(dialog, "accept");
  });
  ui::PrintChoice choice;
  choice.printerIndex = -1;
  ASSERT_TRUE(ui::printDialog(choice, 2)) << offered.join('|').toStdString();
  EXPECT_TRUE(offered.last().contains("PDF")) << offered.join('|').toStdString();
  EXPECT_EQ(choice.pdfFile, file);
}

TEST(ReportOutput, PreviewOpensReadableWithTheReportsCaption) {
  reptest::SampleInvoice invoice;
  invoice.report.title = "12024O";  // the print job's name, made for a file name
  {
    rep::PreviewWindow window(invoice.report, {}, nullptr);
    // With no caption set, the window falls back to the report's title.
    EXPECT_EQ(window.windowTitle().toStdString(), "12024O");
  }
  // The caption is set only while the report runs, so the window can show it only if it reads the
  // caption after preparing the pages.
  invoice.report.beforePrint = [](rep::Report& r) { r.caption = "FAKTURA VAT   12/2024"; };
  rep::PreviewWindow window(invoice.report, {}, nullptr);
  window.show();
  EXPECT_EQ(window.windowTitle().toStdString(), "FAKTURA VAT   12/2024");
  // A 1024 x 768 screen holds it, and a portrait page at 100 % shows its whole width.
  EXPECT_LE(window.frameGeometry().width(), 1024);
  EXPECT_LE(window.frameGeometry().height(), 768);
  auto* scroll = window.findChild<QScrollArea*>();
  ASSERT_NE(scroll, nullptr);
  // Measures the viewport and not the scroll area, since a vertical scroll bar takes its width
  // from the viewport.
  EXPECT_GE(scroll->viewport()->width(), window.pageView()->pixmap().width());
  EXPECT_GE(scroll->viewport()->height(), 500);
}

TEST(ReportOutput, PreviewStoresThePrinterChosenForTheCaller) {
  reptest::SampleInvoice invoice;
  bool afterPreview = false;
  invoice.report.afterPreview = [&](rep::Report& r) {
    afterPreview = true;
    EXPECT_EQ(r.printer.printerIndex, 0);
  };
  // Starts at -1 so that the final 0 proves the choice was written back to the caller's variable.
  int indeksDrukarki = -1;
  // Queued before previewReport because that call returns only after the window closes; the timer
  // then acts as the user inside it.
  QTimer::singleShot(0, [] {
    auto* window = dynamic_cast<rep::PreviewWindow*>(QApplication::activeModalWidget());
    ASSERT_NE(window, nullptr);
    auto* printers = window->findChild<QComboBox*>("printer");
    // On a machine without printers the list has no second entry, so one is added. Entry 1 stands
    // for printer index 0, the value expected in both the report and the caller's variable.
    if (printers->count() < 2) printers->addItem("Drukarka testowa");
    printers->setCurrentIndex(1);
    window->findChild<QPushButton*>("close")->click();
  });
  rep::previewReport(invoice.report, indeksDrukarki);
  EXPECT_TRUE(afterPreview);
  EXPECT_EQ(indeksDrukarki, 0);
}

namespace {

// Accented capitals stand whole in a box one line high: clipping to the box cuts nothing of
// "Ć", "Ż" or "Ź" at the preview's 100 % nor at the printer's resolution, so the preview shows
// what prints.
TEST(ReportOutput, ClippedTextKeepsTheAccentsOfCapitals) {
  for (double size : {8.0, 9.0, 10.0, 12.0}) {
    for (bool bold : {false, true}) {
      rep::Page page;
      page.width = 300;
      // The page is higher than the text box, which starts at 20, so accents that reach above the
      // box would still be drawn in the unclipped picture and show up as a difference.
      page.height = 60;
      rep::PageItem item;
      item.kind = rep::PageItem::Kind::Text;
      item.font = rep::Font::points("Arial", size);
      item.font.bold = bold;
      item.text = "ĆŻŹŚŃÓ ZAŻÓŁĆ";
      // The page is built by hand and does not pass through prepare(), so the lines and the box
      // are filled in here. The 4 extra units of width leave the box's height as the tight side.
      item.lines = {item.text};
      item.box = {10, 20, rep::textWidth(item.font, item.text) + 4, rep::lineHeight(item.font)};
      page.items = {item};
      for (double dpi : {96.0, 300.0}) {
        const QImage clipped = rep::renderPage(page, dpi);
        page.items[0].clip = false;
        const QImage whole = rep::renderPage(page, dpi);
        // Clipping is switched back on because the same page is drawn again at the next
        // resolution; otherwise the 300 dpi round would compare two unclipped pictures.
        page.items[0].clip = true;
        EXPECT_TRUE(clipped == whole) << size << " pt " << (bold ? "bold " : "") << dpi << " dpi";
      }
    }
  }
}

}  // namespace
