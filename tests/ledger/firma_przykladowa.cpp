#include "firma_przykladowa.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <cstdlib>

#include "data/GBazy.h"
#include "data/moduly.h"
#include "data/otwarcie.h"
#include "data/stan.h"
#include "data/tworzenie_ksiegowosc.h"
#include "ledger/kK_sKont.h"
#include "platform/forms/gtest_screenshots.h"
#include "platform/forms/screenshot.h"
#include "platform/reports/render.h"

namespace probki {

FirmaPrzykladowa::FirmaPrzykladowa(const std::string& prefiks)
    : katalog_(prefiks), poprzedniKatalog_(katalogProgramu()) {
  program_ = katalog_.subfolder("program") + "/";
  ustawKatalogProgramu(program_);
  zwolnijModulyDanych();
  MKsiega() = StanProgramu{};
  MKsiega().rokRoboczy = "2012";
  MKsiega().miesiacRoboczy = "03";
  {
    db::Table konfig("bKonfig");
    konfig.setFolder(program_);
    konfig.setTableName("KONFIG.dBF");
    utworzKonfig(konfig, true);
  }
  utworzModulyDanych();
  MKsiega().czyFirmaOtwarta = true;
}

FirmaPrzykladowa::~FirmaPrzykladowa() {
  // The counterparty picker is kept for the program's life; it must not outlive the tables.
  zwolnijKontrahent_Szukaj();
  zwolnijModulyDanych();
  MKsiega() = StanProgramu{};
  ustawKatalogProgramu(poprzedniKatalog_);
}

std::shared_ptr<FirmaPrzykladowa> firmaPrzykladowa() {
  static std::weak_ptr<FirmaPrzykladowa> wspolna;
  std::shared_ptr<FirmaPrzykladowa> firma = wspolna.lock();
  if (!firma && !(BazyKsiega && MKsiega().czyFirmaOtwarta)) {
    firma = std::make_shared<FirmaPrzykladowa>();
    wspolna = firma;
  }
  return firma;
}

namespace {

struct Zrzut {
  std::shared_ptr<FirmaPrzykladowa> firma;
  std::shared_ptr<QWidget> widget;
  std::function<void()> sprzatnij;
  ~Zrzut() {
    widget.reset();
    if (sprzatnij) sprzatnij();
  }
};

}  // namespace

std::function<std::shared_ptr<QWidget>()> zrzut(Dane dane,
                                                std::function<std::shared_ptr<QWidget>()> buduj,
                                                std::function<void()> sprzatnij) {
  return [dane, buduj, sprzatnij] {
    auto z = std::make_shared<Zrzut>();
    z->firma = firmaPrzykladowa();
    if (dane) dane();
    z->widget = buduj();
    z->sprzatnij = sprzatnij;
    QWidget* w = z->widget.get();
    return std::shared_ptr<QWidget>(z, w);
  };
}

std::function<std::shared_ptr<QWidget>()> zrzutStrony(Dane dane,
                                                      std::function<rep::Document()> przygotuj) {
  return zrzut(std::move(dane), [przygotuj] {
    const rep::Document d = przygotuj();
    auto label = std::make_shared<QLabel>();
    if (!d.pages.empty()) label->setPixmap(QPixmap::fromImage(rep::renderPage(d.pages.front())));
    return std::shared_ptr<QWidget>(label);
  });
}

void zapiszZrzuty(const std::function<bool(const std::string&)>& nalezy,
                  const std::string& prefiks) {
  const char* cel = std::getenv("TOLMAR_SCREENSHOTS");
  fixtures::TempFolder temp(prefiks);
  const std::string folder = cel && *cel ? cel : temp.path();
  ui::expectRegisteredScreenshots(folder, nalezy);
}

}  // namespace probki
