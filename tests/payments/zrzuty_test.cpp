// The settlement forms and printouts for the screenshot tool, drawn over the sample company.
// With TOLMAR_SCREENSHOTS set to a folder, Screenshots.WriteRegistered writes their PNGs there.
#include <QLabel>
#include <QPixmap>

#include "firma_platnosci.h"
#include "payments/dokument_zaplaty.h"
#include "payments/lista_rozrachunkow.h"
#include "payments/pK_dKasa.h"
#include "payments/pK_dRaport.h"
#include "payments/pK_eBank.h"
#include "payments/pK_eKasa.h"
#include "payments/pK_gKasa.h"
#include "payments/pR_dRozr.h"
#include "payments/pR_eRozr.h"
#include "payments/pR_gRozr.h"
#include "payments/rozrachunki.h"
#include "platform/dbase/value.h"
#include "platform/forms/screenshot.h"
#include "platform/reports/render.h"

namespace zrzuty_test {

namespace {

using namespace platnosci_test;

// The sample company with its data, for as long as a form lives; the tables' pending rows are
// cancelled and their filters cleared when it goes.
struct Zrzut {
  std::shared_ptr<FirmaPlatnosci> firma = std::make_shared<FirmaPlatnosci>();
  std::shared_ptr<QWidget> formularz;
  Zrzut() {
    dodajKontrahentow();
    dodajRozrachunki();
    dodajDokumenty();
    otworz(BazyKsiega->bKonfig);
  }
  ~Zrzut() {
    formularz.reset();
    for (db::Table* t : {&BazyFaktura->bRozrachunki, &BazyPlatnosci->bKasa})
      if (t->active() && t->state() != db::DataSetState::Browse) t->cancel();
  }
};

template <class F>
std::function<std::shared_ptr<QWidget>()> zrzut(std::function<void()> przed,
                                                std::function<void(F&)> po = {}) {
  return [przed, po] {
    auto z = std::make_shared<Zrzut>();
    if (przed) przed();
    auto f = std::make_shared<F>();
    if (po) po(*f);
    z->formularz = f;
    return std::shared_ptr<QWidget>(z, f.get());
  };
}

std::shared_ptr<QWidget> strona(const std::function<rep::Document()>& przygotuj) {
  auto z = std::make_shared<Zrzut>();
  const rep::Document d = przygotuj();
  auto label = std::make_shared<QLabel>();
  label->setPixmap(QPixmap::fromImage(rep::renderPage(d.pages.front())));
  z->formularz = label;
  return std::shared_ptr<QWidget>(z, label.get());
}

void nowyKp() {
  MKsiega().parametrOkna = "KP";
  db::Table& k = BazyPlatnosci->bKasa;
  k.insert();
  nowyDowodKasowy(k, BazyKsiega->bKonfig, "KP", core::Date::fromYmd(2012, 3, 15));
  db::Table& kontrahenci = BazyKsiega->bKontrahent;
  kontrahenci.locate("NRKONTRAH", {db::Value(1LL)});
  kopiujKontrahentaDokumentu(k, kontrahenci);
  db::Table& r = BazyFaktura->bRozrachunki;
  przygotujWyborPozycji(r, k, "KP");
  wybierzPozycjeDokumentu(k, 1, r, "KP");
  r.next();
  wybierzPozycjeDokumentu(k, 2, r, "KP");
  k.fieldByName("ZAPLATA2").setAsCurrency(zl("200"));
  obliczSumeDokumentu(k);
  zakonczWyborPozycji(r);
}

ui::ScreenshotRegistrar r1({"TRozrachunkiKontrahenci_Tabela",
                            zrzut<TRozrachunkiKontrahenci_Tabela>(
                                [] {
                                  db::Table& r = BazyFaktura->bRozrachunki;
                                  oznaczNieuregulowaneRozrachunki(r);
                                  r.setFilter(filtrNieuregulowanych(""));
                                  r.setFiltered(true);
                                  MKsiega().parametrOkna = "W";
                                },
                                [](TRozrachunkiKontrahenci_Tabela& f) { f.FormShow(); }),
                            {1280, 1024}});
ui::ScreenshotRegistrar r2({"TRozrachunkiKontrahenci_Edycja",
                            zrzut<TRozrachunkiKontrahenci_Edycja>([] {
                              db::Table& r = BazyFaktura->bRozrachunki;
                              r.first();
                              r.edit();
                            }),
                            {}});
ui::ScreenshotRegistrar r3({"TEdycja_DokumentowKasowych",
                            zrzut<TEdycja_DokumentowKasowych>(nowyKp),
                            {}});
ui::ScreenshotRegistrar r4({"TEdycja_DokumentowBankowych",
                            zrzut<TEdycja_DokumentowBankowych>([] {
                              MKsiega().parametrOkna = "KW";
                              db::Table& k = BazyPlatnosci->bKasa;
                              k.last();
                              k.edit();
                            }),
                            {}});
ui::ScreenshotRegistrar r5({"TTabela_DokumentowKasowychBankowych",
                            zrzut<TTabela_DokumentowKasowychBankowych>({}),
                            {1280, 1024}});
ui::ScreenshotRegistrar r6({"TTabela_DokumentowKasowychBankowych_Bank",
                            [] {
                              auto z = std::make_shared<Zrzut>();
                              auto f = std::make_shared<TTabela_DokumentowKasowychBankowych>(
                                  TrybArchiwum::Bankowy);
                              z->formularz = f;
                              return std::shared_ptr<QWidget>(z, f.get());
                            },
                            {1280, 1024}});
ui::ScreenshotRegistrar r7({"Wydruk_Rozrachunki",
                            [] {
                              return strona([] {
                                TRozrachunkiKontrahenci_Wydruk w(
                                    BazyFaktura->bRozrachunki,
                                    {"Przedsiębiorstwo Handlowe TOLMAR", "Tarnów", "15-03-2012",
                                     "."},
                                    true);
                                return w.QuickRep1.prepare();
                              });
                            },
                            {794, 1123}});
ui::ScreenshotRegistrar r8({"Wydruk_DowodKasowy",
                            [] {
                              return strona([] {
                                nowyKp();
                                TWydruk_DokumentowKasowych w(dowodKasowy(BazyPlatnosci->bKasa));
                                return w.QuickRep4.prepare();
                              });
                            },
                            {794, 1123}});
ui::ScreenshotRegistrar r9({"Wydruk_RaportKasowy",
                            [] {
                              return strona([] {
                                TWydruk_RaportuKasowegoBankowego w(
                                    BazyPlatnosci->bKasa,
                                    {"Przedsiębiorstwo Handlowe TOLMAR", "Tarnów",
                                     "RAPORT KASOWY za okres od dnia 01-03-2012 do dnia "
                                     "31-03-2012.",
                                     "15-03-2012"},
                                    zl("300"));
                                return w.QuickRep1.prepare();
                              });
                            },
                            {794, 1123}});

}  // namespace

}  // namespace zrzuty_test
