// The sample forms of the form layer, registered with the screenshot tool; the shared test
// Screenshots.WriteRegistered (tests/fixtures/qt_main.cpp) renders them.
#include <gtest/gtest.h>
#include <QImage>
#include <cstdlib>
#include <filesystem>

#include "platform/forms/screenshot.h"
#include "sample_forms.h"

namespace {

// Builds each sample window on demand and hands it out as one shared pointer that also keeps its
// data alive. The grid and edit builders fill a Holder and return a pointer to its form. Members
// are destroyed in reverse order, so the form goes first, while the tables it was built on still
// exist. The registrars at the end tie a name, a builder and a size together during static
// initialisation.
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
  // The aliasing constructor shares ownership of the holder but points at the form, so dropping
  // the last pointer frees form and tables together.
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

}  // namespace
