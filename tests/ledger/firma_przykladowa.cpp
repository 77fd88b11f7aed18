/*
 * Builds a throwaway company in a temporary folder and makes widget factories that draw over it.
 * The company's constructor and destructor swap the process-wide program folder, state and data
 * modules, so the order of their steps matters. A factory made by zrzut fills the tables, builds
 * the widget and returns a pointer that also owns the company and the clean-up; zrzutStrony sends
 * a rendered page down the same path.
 */
#include "firma_przykladowa.h"

#include <QLabel>
#include <QPixmap>

#include "data/GBazy.h"
#include "data/moduly.h"
#include "data/otwarcie.h"
#include "data/stan.h"
#include "data/tworzenie_ksiegowosc.h"
#include "fixtures/zrzuty.h"
#include "ledger/kK_sKont.h"
#include "platform/forms/screenshot.h"
#include "platform/reports/render.h"

namespace probki {

FirmaPrzykladowa::FirmaPrzykladowa(const std::string& prefiks)
    : katalog_(prefiks), poprzedniKatalog_(katalogProgramu()) {
  program_ = katalog_.subfolder("program") + "/";
  ustawKatalogProgramu(program_);
  zwolnijModulyDanych();
  MKsiega() = StanProgramu{};
  MKsiega().okresRoboczy = core::Period::month(2012, 3);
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
  // When a company made elsewhere is already open, the result is null and the caller draws over
  // that one. The weak pointer above keeps nothing alive, so the last holder's release closes the
  // company.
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
    // The widget must go before the clean-up touches its tables. The firma member is released only
    // after this body, so the data modules last through both steps.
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
    // Points at the widget but shares ownership of the whole record, so dropping the last copy
    // runs ~Zrzut.
    return std::shared_ptr<QWidget>(z, w);
  };
}

std::function<std::shared_ptr<QWidget>()> zrzutStrony(Dane dane,
                                                      std::function<rep::Document()> przygotuj) {
  return zrzut(std::move(dane), [przygotuj] {
    const rep::Document d = przygotuj();
    auto label = std::make_shared<QLabel>();
    if (!d.pages.empty()) {
      label->setPixmap(QPixmap::fromImage(rep::renderPage(d.pages.front())));
      QStringList teksty;
      for (const rep::PageItem& p : d.pages.front().items)
        if (p.kind == rep::PageItem::Kind::Text) teksty << QString::fromStdString(p.text);
      label->setProperty(fixtures::kTekstyStrony, teksty);
    }
    return std::shared_ptr<QWidget>(label);
  });
}

}  // namespace probki
