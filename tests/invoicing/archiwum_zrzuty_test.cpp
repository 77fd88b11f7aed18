// Pictures to look at: the archive window and its line dialog as registered forms, and the
// first page of the statement, of both analyses and of an archived invoice's reprint. With
// TOLMAR_SCREENSHOTS set to a folder the PNGs go there.
#include <gtest/gtest.h>

#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <cstdlib>

#include "app/xD_sData.h"
#include "archiwum_firma.h"
#include "invoicing/fA_eFakt.h"
#include "invoicing/fA_gFakt.h"
#include "invoicing/fF_dFakt.h"
#include "invoicing/fM_gMaga.h"
#include "invoicing/polecenia_archiwum_faktur.h"
#include "invoicing/wydruk_archiwum_faktur.h"
#include "platform/forms/screenshot.h"
#include "platform/reports/render.h"

namespace faktury_test::archiwum_zrzuty_test {
namespace {

// The year of invoices with the archive open on the invoice of four rates.
struct RokFaktur : ArchiwumFirmy {
  // No test runner drives this object, so the constructor calls SetUp itself. The print settings
  // are stored before the archive opens, and naFakture comes last because it needs the open
  // archive.
  RokFaktur() {
    SetUp();
    ustawKonfig({{"FirmaDruk", "Przedsiębiorstwo ALFA s.c."}, {"MiastoDruk", "Warszawa"}});
    otworzArchiwum();
    naFakture(8);
  }
  // Undoes the constructor in reverse: the archive is closed while the company still exists, then
  // TearDown runs.
  ~RokFaktur() override {
    zamknijArchiwum();
    TearDown();
  }
  // testing::Test leaves TestBody pure virtual, so an empty body is needed to create the fixture
  // as an ordinary object.
  void TestBody() override {}
  using ArchiwumFirmy::driver;
  using ArchiwumFirmy::naFakture;
  using ArchiwumFirmy::otworzArchiwum;
  using ArchiwumFirmy::zamknijArchiwum;
};

template <class F>
std::shared_ptr<QWidget> zrzut() {
  // Member order matters: the company is built before the form that works on its tables, and
  // destroyed after it.
  struct Calosc {
    RokFaktur rok;
    F formularz;
  };
  auto c = std::make_shared<Calosc>();
  // The line dialog is shown with the current archived line already in edit state, while the other
  // forms open on the tables as they stand.
  if constexpr (std::is_same_v<F, TArchiwumFaktur_EdycjaPopraw>) {
    BazyFaktura->bFakPozArch.edit();
    c->formularz.show();
  } else {
    c->formularz.show();
  }
  // The returned pointer addresses the form but shares ownership of the whole Calosc, so the
  // company lives until the last copy of the pointer is dropped.
  return std::shared_ptr<QWidget>(c, &c->formularz);
}

// The constant exists for its initializer, which registers the pictures during static
// initialization. The functions are handed over here, not called.
const bool zarejestrowane = [] {
  ui::registerScreenshot(
      {"TArchiwumFaktur_Przegladanie", zrzut<TArchiwumFaktur_Przegladanie>, {1016, 701}});
  // The header being corrected.
  ui::registerScreenshot({"TArchiwumFaktur_Przegladanie_Poprawa",
                          [] {
                            auto okno = zrzut<TArchiwumFaktur_Przegladanie>();
                            // The cast is valid because zrzut built exactly this form type and
                            // returned it as a plain QWidget.
                            static_cast<TArchiwumFaktur_Przegladanie&>(*okno).klawPoprawClick();
                            return okno;
                          },
                          {1016, 701}});
  ui::registerScreenshot(
      {"TArchiwumFaktur_EdycjaPopraw", zrzut<TArchiwumFaktur_EdycjaPopraw>, {760, 300}});
  return true;
}();

TEST(Screenshots, PierwszeStronyWydrukowArchiwumFaktur) {
  fixtures::TempFolder temp("archiwum-png");
  const char* cel = std::getenv("TOLMAR_SCREENSHOTS");
  // An unset and an empty variable are treated alike: both send the pictures to the temporary
  // folder.
  const std::string folder = cel && *cel ? cel : temp.path();
  RokFaktur rok;
  std::vector<rep::Document> wydruki;
  const auto poprzedni = wydrukArchiwumFaktur;
  // The replaced hook keeps each prepared document instead of printing it, and returns true as a
  // completed print would.
  wydrukArchiwumFaktur = [&](rep::Report& r, const std::string&) {
    wydruki.push_back(r.prepare());
    return true;
  };
  rok.zamknijArchiwum();
  rok.driver.onForm<TSzukaj_ZakresDaty>([](TSzukaj_ZakresDaty& f) {
    f.OdDataZakres->setText("01-01-2012");
    f.DoDataZakres->setText("31-01-2012");
    ui::press(*f.KlawZatwierdz);
  });
  rok.driver.onForm<TMagazyn_Szukaj>(
      [](TMagazyn_Szukaj& f) {
        BazyFaktura->bMagazyn.first();
        f.setModalResult(1);
      },
      1);
  // The three commands must run in this order, since the documents are matched by position with
  // the file names in nazwy.
  MZestFakturClick(0);
  mDlaPojedynczegoTowaruClick(1);
  mDlaPojedynczegoTowaruClick(2);
  // The hook refers to the local vector, so it is put back before the first ASSERT, which could
  // leave the function early.
  wydrukArchiwumFaktur = poprzedni;
  ASSERT_EQ(wydruki.size(), 3u);
  const char* nazwy[] = {"TArchiwumFaktur_WydrukZestawienia", "TArchiwumFaktur_WydrukAnalizy_1",
                         "TArchiwumFaktur_WydrukAnalizy_2"};
  for (std::size_t i = 0; i < wydruki.size(); ++i) {
    ASSERT_GE(wydruki[i].pageCount(), 1) << nazwy[i];
    EXPECT_TRUE(rep::renderPage(wydruki[i].pages[0])
                    .save(QString::fromStdString(folder + "/" + nazwy[i] + ".png")));
  }
  // The reprint prints the archive's current invoice.
  rok.otworzArchiwum();
  rok.naFakture(8);
  // The settings table is opened by hand around przygotuj, because the reprint is prepared
  // directly here and not through a command.
  BazyKsiega->bKonfig.open();
  TFaktura_Wydruk faktura;
  const rep::Document d = faktura.przygotuj();
  BazyKsiega->bKonfig.close();
  ASSERT_GE(d.pageCount(), 1);
  EXPECT_TRUE(d.pages[0].hasText("8/FV/2012") || !d.pages[0].findTexts("8/FV/2012").empty());
  EXPECT_TRUE(
      rep::renderPage(d.pages[0]).save(QString::fromStdString(folder + "/Archiwum_Faktura_8.png")));
}

}  // namespace
}  // namespace faktury_test::archiwum_zrzuty_test
