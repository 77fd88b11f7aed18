// The ZUS table forms for the screenshot tool, over the sample company's seed rows.
#include <memory>

#include "data/GBazy.h"
#include "data/GBazyLis.h"
#include "data/stan.h"
#include "personnel/firma_kadr.h"
#include "platform/forms/screenshot.h"
#include "zus/lT_tRZus.h"
#include "zus/lT_tZZus.h"
#include "zus/uD_eDzia.h"
#include "zus/uD_gDzia.h"
#include "zus/uS_eSkal.h"
#include "zus/uS_gSkal.h"

namespace {

// The company with both tables open on their last row, for as long as a form lives.
struct Probka {
  // The default initializer runs before the constructor body, so the company exists before the
  // tables below are opened.
  std::shared_ptr<kadry_test::FirmaKadr> firma = std::make_shared<kadry_test::FirmaKadr>();
  std::shared_ptr<QWidget> formularz;
  Probka() {
    for (db::Table* t : {&BazyKsiega->bUbSkladki, &BazyKsiega->bUbDzialalnosc}) {
      t->open();
      t->last();
    }
    BazyLista->bBiorca.open();
    // Set before any form exists, because zrzut builds the Probka first and the form second.
    MKsiega().parametrOkna = "ZUA";
  }
  ~Probka() {
    // The form is released first, while the tables and the company still exist. After that, a
    // table left in an edit or insert state has the pending row cancelled, and a closed or
    // browsing table is left alone.
    formularz.reset();
    for (db::Table* t : {&BazyKsiega->bUbSkladki, &BazyKsiega->bUbDzialalnosc})
      if (t->active() && t->state() != db::DataSetState::Browse) t->cancel();
  }
};

// F needs a default constructor and QWidget as a base.
template <class F>
std::function<std::shared_ptr<QWidget>()> zrzut() {
  return [] {
    auto p = std::make_shared<Probka>();
    auto f = std::make_shared<F>();
    p->formularz = f;
    // The aliasing constructor of shared_ptr returns a pointer to the form that owns the Probka.
    // When the caller drops it, ~Probka runs and destroys the form, then the company goes.
    // Returning f alone would end the Probka here and cancel the tables under a living form.
    return std::shared_ptr<QWidget>(p, f.get());
  };
}

// The registrars are built during static initialisation, but they receive just the factory: no
// company or form is created until that factory is called.
const ui::ScreenshotRegistrar r1({"TStawkiUbezpieczenioweZus_Tabela",
                                  zrzut<TStawkiUbezpieczenioweZus_Tabela>(),
                                  {1024, 700}});
const ui::ScreenshotRegistrar r2({"TStawkiUbezpieczenioweZus_Edycja",
                                  zrzut<TStawkiUbezpieczenioweZus_Edycja>(),
                                  {760, 420}});
const ui::ScreenshotRegistrar r3({"TKwotyUbezpieczeniaZusDzialalnosc_Tabela",
                                  zrzut<TKwotyUbezpieczeniaZusDzialalnosc_Tabela>(),
                                  {1024, 700}});
const ui::ScreenshotRegistrar r4({"TKwotyUbezpieczeniaZusDzialalnosc_Edycja",
                                  zrzut<TKwotyUbezpieczeniaZusDzialalnosc_Edycja>(),
                                  {760, 560}});
const ui::ScreenshotRegistrar r5({"TTransmisjaDoPlatnikaZgloszeniowe",
                                  zrzut<TTransmisjaDoPlatnikaZgloszeniowe>(),
                                  {760, 260}});
const ui::ScreenshotRegistrar r6({"TTransmisjaDoPlatnikaRozliczeniowe",
                                  zrzut<TTransmisjaDoPlatnikaRozliczeniowe>(),
                                  {720, 300}});

}  // namespace
