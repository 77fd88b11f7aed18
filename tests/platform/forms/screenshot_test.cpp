// The screenshot tool. With TOLMAR_SCREENSHOTS set to a folder, Screenshots.WriteRegistered
// writes the PNG of every registered form there (scripts/screenshots runs it that way).
#include <gtest/gtest.h>
#include <QImage>
#include <cstdlib>
#include <filesystem>

#include "platform/forms/screenshot.h"
#include "sample_forms.h"

namespace {

struct Holder {
  std::shared_ptr<sample::Tables> tables;
  std::shared_ptr<QWidget> form;
};

std::shared_ptr<QWidget> gridForm() {
  auto holder = std::make_shared<Holder>();
  holder->tables = std::make_shared<sample::Tables>(30);
  auto form = std::make_shared<sample::TKontrahent_Tabela>(*holder->tables);
  form->pattern->searchBox()->setText("Firma");
  holder->form = form;
  return std::shared_ptr<QWidget>(holder, form.get());
}

std::shared_ptr<QWidget> editForm() {
  auto holder = std::make_shared<Holder>();
  holder->tables = std::make_shared<sample::Tables>(3);
  holder->form = std::make_shared<sample::TKontrahent_Edycja>(*holder->tables);
  return std::shared_ptr<QWidget>(holder, holder->form.get());
}

ui::ScreenshotRegistrar edycja({"TKontrahent_Edycja", editForm, {620, 440}});
ui::ScreenshotRegistrar tabela({"TKontrahent_Tabela", gridForm, {1024, 768}});
ui::ScreenshotRegistrar glowne({"TGlowne",
                                [] {
                                  auto w = std::make_shared<sample::TGlowne>();
                                  w->postep->setShown(true);
                                  w->postep->setMaximum(10);
                                  w->postep->setPosition(4);
                                  return std::shared_ptr<QWidget>(w);
                                },
                                {1024, 768}});
ui::ScreenshotRegistrar start({"StartPicture",
                               [] {
                                 return std::shared_ptr<QWidget>(std::make_shared<ui::StartPicture>(
                                     "System  zarządzania \"TOLMAR\" "));
                               },
                               {520, 300}});

TEST(Screenshots, WriteRegistered) {
  const char* target = std::getenv("TOLMAR_SCREENSHOTS");
  fixtures::TempFolder temp("tolmar-shots");
  std::string folder = target && *target ? target : temp.path();
  auto written = ui::writeRegisteredScreenshots(folder);
  EXPECT_EQ(written.size(), ui::registeredScreenshots().size());
  for (size_t i = 0; i < written.size(); ++i) {
    QImage image(QString::fromStdString(written[i]));
    ASSERT_FALSE(image.isNull()) << written[i];
    EXPECT_EQ(image.size(), ui::registeredScreenshots()[i].size) << written[i];
  }
}

}  // namespace
