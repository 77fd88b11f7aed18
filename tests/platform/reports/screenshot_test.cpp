// Printouts of the kit registered for looking at: the shared test Screenshots.WriteRegistered
// (tests/fixtures/qt_main.cpp) renders them (scripts/screenshots keeps the PNGs).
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

}  // namespace
