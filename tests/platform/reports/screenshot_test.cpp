// Printouts of the kit rendered for looking at: with TOLMAR_SCREENSHOTS set to a folder,
// Screenshots.WriteRegistered writes their first pages there (scripts/screenshots).
#include <gtest/gtest.h>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <cstdlib>

#include "fixtures/temp_folder.h"
#include "platform/forms/screenshot.h"
#include "platform/reports/render.h"
#include "tests/platform/reports/sample_register.h"

namespace {

std::shared_ptr<QWidget> registerPage() {
  reptest::Register r(60);
  r.kit->addPageSums();
  r.kit->addTotals(" Razem :");
  rep::Document doc = r.report.prepare();
  auto label = std::make_shared<QLabel>();
  label->setPixmap(QPixmap::fromImage(rep::renderPage(doc.pages.back())));
  return label;
}

ui::ScreenshotRegistrar rejestr({"Wydruk_RejestrKolumnowy", registerPage, {794, 1123}});

TEST(Screenshots, WriteRegistered) {
  const char* target = std::getenv("TOLMAR_SCREENSHOTS");
  fixtures::TempFolder temp("tolmar-shots");
  std::string folder = target && *target ? target : temp.path();
  auto written = ui::writeRegisteredScreenshots(folder);
  ASSERT_EQ(written.size(), ui::registeredScreenshots().size());
  for (const auto& file : written) EXPECT_FALSE(QImage(QString::fromStdString(file)).isNull());
}

}  // namespace
