// The personnel forms for the screenshot tool, each over a small sample company. With
// TOLMAR_SCREENSHOTS set to a folder, Screenshots.Kadry writes their PNGs there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "firma_kadr.h"
#include "personnel/lD_DniRo.h"
#include "personnel/lG_Gminy.h"
#include "personnel/lK_Komor.h"
#include "personnel/lM_Minim.h"
#include "personnel/lT_Stano.h"
#include "personnel/lU_KUrlo.h"
#include "platform/forms/gtest_screenshots.h"
#include "platform/forms/screenshot.h"

namespace kadry_test {
namespace {

// The sample company with its dictionaries filled and open, for as long as a form lives.
struct Probka {
  std::shared_ptr<FirmaKadr> firma = std::make_shared<FirmaKadr>();
  std::shared_ptr<QWidget> formularz;
  Probka() {
    TBazyLista& b = *BazyLista;
    for (db::Table* t : {&b.bKomorka, &b.bStanowisko, &b.bUrlopKod, &b.bGminaKod, &b.bMinimalna,
                         &b.bRobocze})
      t->open();
    for (auto [kod, nazwa] : {std::pair{"001", "Zarząd"}, {"MAG", "Magazyn"}, {"PRD", "Produkcja"}}) {
      b.bKomorka.append();
      b.bKomorka.fieldByName("KodKomorka").setAsString(kod);
      b.bKomorka.fieldByName("Nazwa").setAsString(nazwa);
      b.bKomorka.post();
    }
    for (auto [kod, nazwa] : {std::pair{"KS", "Księgowa"}, {"MG", "Magazynier"},
                              {"KIE", "Kierownik działu sprzedaży hurtowej"}}) {
      b.bStanowisko.append();
      b.bStanowisko.fieldByName("Kod_Stanow").setAsString(kod);
      b.bStanowisko.fieldByName("Stanowisko").setAsString(nazwa);
      b.bStanowisko.post();
    }
    const char* gminy[][3] = {{"1261011", "Tarnów", "tarnowski"},
                              {"0261011", "Bielsko-Biała", "bielski"},
                              {"1465011", "Warszawa", "Warszawa"}};
    for (auto* g : gminy) {
      b.bGminaKod.append();
      b.bGminaKod.fieldByName("KodGminy").setAsString(g[0]);
      b.bGminaKod.fieldByName("NazwaGminy").setAsString(g[1]);
      b.bGminaKod.fieldByName("NazwaPowia").setAsString(g[2]);
      b.bGminaKod.post();
    }
    b.bGminaKod.first();
  }
  ~Probka() {
    formularz.reset();
    TBazyLista& b = *BazyLista;
    for (db::Table* t : {&b.bKomorka, &b.bStanowisko, &b.bUrlopKod, &b.bGminaKod, &b.bMinimalna,
                         &b.bRobocze})
      if (t->active() && t->state() != db::DataSetState::Browse) t->cancel();
  }
};

template <class F>
std::function<std::shared_ptr<QWidget>()> zrzut(std::function<void(F&)> po = {}) {
  return [po] {
    auto p = std::make_shared<Probka>();
    auto f = std::make_shared<F>();
    if (po) po(*f);
    p->formularz = f;
    return std::shared_ptr<QWidget>(p, f.get());
  };
}

const ui::ScreenshotRegistrar r1({"TKomorkaOrganizacyjna_Tabela",
                                  zrzut<TKomorkaOrganizacyjna_Tabela>(),
                                  {760, 560}});
const ui::ScreenshotRegistrar r2({"TKomorkaOrganizacyjna_Edycja",
                                  zrzut<TKomorkaOrganizacyjna_Edycja>(),
                                  {560, 220}});
const ui::ScreenshotRegistrar r3({"TStanowiskaWFirmie_Tabela",
                                  zrzut<TStanowiskaWFirmie_Tabela>(),
                                  {760, 560}});
const ui::ScreenshotRegistrar r4({"TStanowiskaWFirmie_Edycja",
                                  zrzut<TStanowiskaWFirmie_Edycja>(),
                                  {820, 220}});
const ui::ScreenshotRegistrar r5({"TTabela_KodyUrlopow", zrzut<TTabela_KodyUrlopow>(), {760, 560}});
const ui::ScreenshotRegistrar r6({"TEdycja_KodyUrlopow", zrzut<TEdycja_KodyUrlopow>(), {600, 260}});
const ui::ScreenshotRegistrar r7({"TKodGminy_Tabela", zrzut<TKodGminy_Tabela>(), {760, 560}});
const ui::ScreenshotRegistrar r8({"TKodGminy_Edycja", zrzut<TKodGminy_Edycja>(), {560, 240}});
const ui::ScreenshotRegistrar r9({"TMinimalneWynagrodzenie_Tabela",
                                  zrzut<TMinimalneWynagrodzenie_Tabela>(),
                                  {560, 480}});
const ui::ScreenshotRegistrar r10({"TMinimalneWynagrodzenie_Edycja",
                                   zrzut<TMinimalneWynagrodzenie_Edycja>(),
                                   {520, 220}});
const ui::ScreenshotRegistrar r11({"TTabelaDniRobocze", zrzut<TTabelaDniRobocze>([](TTabelaDniRobocze& f) {
                                    BazyLista->bRobocze.locate(
                                        "DZIENWROKU",
                                        {db::Value(core::Date::fromYmd(2012, 3, 15))});
                                    f.kalendarzZTabeli();
                                  }),
                                  {1280, 1024}});

TEST(Screenshots, Kadry) {
  const char* cel = std::getenv("TOLMAR_SCREENSHOTS");
  fixtures::TempFolder temp("kadry-zrzuty");
  const std::string folder = cel && *cel ? cel : temp.path();
  EXPECT_EQ(ui::expectRegisteredScreenshots(folder), int(ui::registeredScreenshots().size()));
}

}  // namespace
}  // namespace kadry_test
