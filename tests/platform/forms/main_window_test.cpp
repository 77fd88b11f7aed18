// Pieces of the main window, the standard dialogs through the driver, and the icon theme.
#include <gtest/gtest.h>
#include <QApplication>
#include <QBitmap>
#include <QProgressBar>

#include "platform/forms/dialogs.h"
#include "platform/forms/gtest_driver.h"
#include "platform/forms/icons.h"
#include "sample_forms.h"

namespace {

// The numbers follow from how TGlowne wires its items: the handler copies the item's Tag into
// lastTag and adds one to runs. MWariantA is built with tag 1 and MWariantB with tag 2.
TEST(MainWindowParts, MenuItemsAndToolButtonsCarryTheirTagToTheCommand) {
  sample::TGlowne window;
  EXPECT_EQ(window.MRejestracjaDokumentow->caption(),
            "Rejestracja  &dokumentów w księdze i rejestrze Vat");
  EXPECT_EQ(window.MRejestracjaDokumentow->shortcut(), QKeySequence("Ctrl+R"));
  window.MWariantB->trigger();
  EXPECT_EQ(window.lastTag, 2);
  window.MWariantA->trigger();
  EXPECT_EQ(window.lastTag, 1);
  window.SpeedButton1->click();  // repeats the menu command
  // The tag was 1 before the click, so 0 shows that the handler ran with MRejestracjaDokumentow,
  // which is built without a tag.
  EXPECT_EQ(window.lastTag, 0);
  EXPECT_EQ(window.runs, 3);
  window.SpeedButton3->click();  // a button without a command does nothing
  EXPECT_EQ(window.runs, 3);
  EXPECT_EQ(window.SpeedButton3->hint(), " Wydruk raportu kasowego ");
  window.MWariantA->setEnabled(false);
  // A disabled QAction ignores trigger(), so the count stays at 3.
  window.MWariantA->trigger();
  EXPECT_EQ(window.runs, 3);
  window.MWariantA->setVisible(false);
  EXPECT_FALSE(window.MWariantA->isVisible());
}

TEST(MainWindowParts, StatusPanelsAndProgressGroup) {
  sample::TGlowne window;
  EXPECT_EQ(window.PasekStanu->panelCount(), 3);
  EXPECT_EQ(window.PasekStanu->panelText(1), "Operator: Zażółć Gęślą");
  window.PasekStanu->setPanelWidth(0, 440);
  EXPECT_EQ(window.PasekStanu->panelWidth(0), 440);
  // A child widget counts as visible only while its window is shown. Without this call the group
  // would read as hidden whatever setShown did.
  window.show();
  auto* p = window.postep;
  EXPECT_FALSE(p->isVisible());
  p->setShown(true);
  EXPECT_TRUE(p->isVisible());
  EXPECT_EQ(p->text(), "Proszę czekać . . .");
  p->setMaximum(3);
  for (int i = 0; i < 3; ++i) p->stepIt();
  EXPECT_EQ(p->position(), 3);
  p->setShown(false);
  EXPECT_FALSE(p->isVisible());
  // The group was hidden at position 3, so 0 here proves that showing it again starts a new run.
  p->setShown(true);
  EXPECT_EQ(p->position(), 0);
  window.hide();
}

TEST(MainWindowParts, StartPictureIsAnEllipse) {
  ui::StartPicture picture("System  zarządzania \"TOLMAR\" ");
  picture.resize(400, 200);
  picture.show();
  QRegion mask = picture.mask();
  // The centre of a 400 by 200 ellipse is (200, 100). The point (2, 2) gives 0.99² + 0.98², about
  // 1.94, which is more than 1 and so lies outside; the opposite corner behaves alike.
  EXPECT_TRUE(mask.contains(QPoint(200, 100)));
  EXPECT_FALSE(mask.contains(QPoint(2, 2)));
  EXPECT_FALSE(mask.contains(QPoint(397, 197)));
  EXPECT_EQ(picture.waitText(), "Proszę czekać  . . .");
  picture.hide();
}

TEST(StandardDialogs, AnsweredByTheDriver) {
  ui::GTestDriver driver;
  // The open, save and folder dialogs draw on one queue, so the answers must be given in the order
  // of the calls below.
  driver.answerFileDialog("/tmp/wyciąg.txt");
  driver.answerFileDialog("");
  driver.answerFileDialog("/media/pendrive");
  driver.answerPrinterSetup(2);
  driver.answerPrinterSetup(-2);
  EXPECT_EQ(ui::openFileName("Otwórz"), "/tmp/wyciąg.txt");
  EXPECT_EQ(ui::saveFileName("Zapisz"), "");
  EXPECT_EQ(ui::chooseFolder("Folder"), "/media/pendrive");
  // Starts at a value no answer uses, so the 2 must come from the driver.
  int printer = -1;
  EXPECT_TRUE(ui::printerSetup(printer));
  EXPECT_EQ(printer, 2);
  EXPECT_FALSE(ui::printerSetup(printer));  // cancelled: the printer stays
  EXPECT_EQ(printer, 2);
}

TEST(StandardDialogs, UnexpectedDialogIsReported) {
  ui::TestDriver driver;
  EXPECT_EQ(ui::openFileName("Otwórz"), "");
  EXPECT_EQ(driver.failures().size(), 1u);
}

TEST(Icons, ComeFromTheTheme) {
  // A machine without the theme skips the test instead of failing it.
  if (!ui::iconThemeAvailable())
    GTEST_SKIP() << "icon theme breeze or Qt's SVG icon loader (libqt6svg6) is missing";
  for (const char* name :
       {ui::icons::kFirst, ui::icons::kPageBack, ui::icons::kPrior, ui::icons::kNext,
        ui::icons::kPageForward, ui::icons::kLast, ui::icons::kNew, ui::icons::kEdit,
        ui::icons::kDelete, ui::icons::kPrint, ui::icons::kCalendar, ui::icons::kExit})
    EXPECT_FALSE(ui::themeIcon(name).pixmap(22, 22).isNull()) << name;
}

}  // namespace
