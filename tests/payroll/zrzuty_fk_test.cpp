// The export form to the financial-accounting system and the repair tools for the
// screenshot tool, over the sample payroll company.
#include <gtest/gtest.h>

#include <memory>

#include "data/GBazy.h"
#include "data/stan.h"
#include "firma_plac.h"
#include "payroll/pN_Narze.h"
#include "payroll/pT_DoFK.h"
#include "platform/forms/screenshot.h"

namespace place_test::zrzuty_fk_test {
namespace {

// The company and the form, the configuration row open for editing as the command leaves it.
struct ZrzutFK {
  std::shared_ptr<FirmaPlac> firma = std::make_shared<FirmaPlac>();
  std::shared_ptr<QWidget> formularz;
  ~ZrzutFK() {
    formularz.reset();
    db::Table& k = BazyKsiega->bKonfig;
    if (k.active() && k.state() != db::DataSetState::Browse) k.cancel();
    k.close();
  }
};

const ui::ScreenshotRegistrar r1({"TTransmisjaDokumentow_DoFK",
                                  [] {
                                    auto p = std::make_shared<ZrzutFK>();
                                    db::Table& k = BazyKsiega->bKonfig;
                                    k.open();
                                    k.first();
                                    k.edit();
                                    k.fieldByName("PATH5").setAsString("/srv/fk/2015/");
                                    auto f = std::make_shared<TTransmisjaDokumentow_DoFK>();
                                    p->formularz = f;
                                    return std::shared_ptr<QWidget>(p, f.get());
                                  },
                                  {}});

const ui::ScreenshotRegistrar r2({"TTabela_RozneFunkcje",
                                  [] {
                                    auto p = std::make_shared<ZrzutFK>();
                                    MKsiega().operatorZalogowany = 16;
                                    auto f = std::make_shared<TTabela_RozneFunkcje>();
                                    p->formularz = f;
                                    return std::shared_ptr<QWidget>(p, f.get());
                                  },
                                  {}});

}  // namespace
}  // namespace place_test::zrzuty_fk_test
