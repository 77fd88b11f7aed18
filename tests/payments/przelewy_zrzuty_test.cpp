// The transfer-order forms and overprints for the screenshot tool, over a sample company;
// with TOLMAR_SCREENSHOTS set to a folder, Screenshots.Przelewy writes their PNGs there.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <cstdlib>

#include "data/GBazyLis.h"
#include "firma_przelewow.h"
#include "payments/pP_dBudz.h"
#include "payments/pP_dKont.h"
#include "payments/pP_dZus.h"
#include "payments/pP_eBudz.h"
#include "payments/pP_ePrze.h"
#include "payments/pP_eZus.h"
#include "payments/pP_gLpUm.h"
#include "payments/pP_gPrze.h"
#include "payments/polecenia_przelewu.h"
#include "platform/forms/gtest_driver.h"
#include "platform/forms/gtest_screenshots.h"
#include "platform/forms/screenshot.h"
#include "platform/reports/printout.h"
#include "platform/reports/render.h"

namespace przelewy_zrzuty_test {

namespace {

using przelewy_test::FirmaPrzelewow;

// The company, its open tables and the form; the form goes first, then the tables close.
struct Zrzut {
  // Declared first, so it is destroyed last: the destructor body still finds the company alive
  // while it closes the tables.
  std::unique_ptr<FirmaPrzelewow> firma = std::make_unique<FirmaPrzelewow>();
  // Plain pointers to tables owned elsewhere; whatever is listed here the destructor closes, so a
  // caller that opens one more table must add it.
  std::vector<db::Table*> otwarte;
  std::shared_ptr<QWidget> form;
  Zrzut() {
    TBazyKsiega& k = *BazyKsiega;
    for (db::Table* t : {&k.bKonfigDruki, &k.bBazaBank, &k.bKontrahent, &k.bUrzad,
                         &BazyFaktura->bRozrachunki, &BazyPlatnosci->bPrzelewy}) {
      t->open();
      otwarte.push_back(t);
    }
    BazyKsiega->bBazaBank.first();
  }
  ~Zrzut() {
    // This is the only owner of the form, so the reset destroys it here, while the tables it works
    // on are still open.
    form.reset();
    for (db::Table* t : otwarte) {
      // A row left in edit by zrzut is dropped, not posted, before the table closes.
      if (t->state() != db::DataSetState::Browse) t->cancel();
      t->close();
    }
  }
  // The order of the kind as the current row.
  static void polecenie(const char* rodzaj) {
    db::Table& p = BazyPlatnosci->bPrzelewy;
    // The result of locate is not used, so the sample company must hold an order of the kind asked
    // for.
    p.locate("REJESTR_SZ", {db::Value(std::string(rodzaj))});
  }
};

// Returns a factory; nothing is built until it is called, and each call makes a fresh company.
// Both pointers are captured as they are, so they must outlive the factory, as string literals do.
// A null rodzaj leaves the orders in browse, and a null tryb leaves the window parameter alone.
template <class F>
std::function<std::shared_ptr<QWidget>()> zrzut(const char* rodzaj = nullptr,
                                                const char* tryb = nullptr) {
  return [rodzaj, tryb] {
    auto z = std::make_shared<Zrzut>();
    // Set before F is constructed below, so the mode is already in place when the form is built.
    if (tryb) MKsiega().parametrOkna = tryb;
    if (rodzaj) {
      Zrzut::polecenie(rodzaj);
      BazyPlatnosci->bPrzelewy.edit();
    }
    auto f = std::make_shared<F>();
    z->form = f;
    // The returned pointer addresses the form but shares ownership of z, so the company and its
    // tables live as long as the widget is held. Releasing the last copy runs ~Zrzut. There is no
    // ownership cycle, because z->form counts its references to the form separately.
    return std::shared_ptr<QWidget>(z, f.get());
  };
}

// Builds its own payroll rows instead of picking an order, so it does not go through zrzut.
std::shared_ptr<QWidget> zrzutPlac() {
  auto z = std::make_shared<Zrzut>();
  db::Table& lp = BazyPlatnosci->bLpPrzelew;
  // The table is not among those the Zrzut constructor opens: it has to be created, then opened,
  // then listed for closing.
  utworzLpPrzelew(lp);
  lp.open();
  z->otwarte.push_back(&lp);
  przelewy_test::wiersz(lp, {{"LPTYPLISTY", "LP"},
                             {"DATAWYPLA", "30-06-2011"},
                             {"LPNRRECZNY", "06/2011/LP"},
                             {"NRPRACOWNI", "3"},
                             {"NAZWISKO", "Łukasik"},
                             {"PIERWSZEIM", "Zofia"},
                             {"BIORKODPOC", "30-002"},
                             {"BIORMIEJSC", "Kraków"},
                             {"BIORCULICA", "Zielona"},
                             {"BIORNRDOMU", "3"},
                             {"BIORCLOKAL", "7"},
                             {"BIORKONTO0", "61"},
                             {"BIORKONTO1", "10901362"},
                             {"BIORKONTO2", "0000 0001 0123 4567"},
                             {"WYPLA002M4", "2150,40"}});
  // The second row leaves out the address and account fields, so the form shows a complete and a
  // sparse payee side by side.
  przelewy_test::wiersz(lp, {{"LPTYPLISTY", "R1"},
                             {"DATAWYPLA", "28-06-2011"},
                             {"LPNRRECZNY", "12/UZ/2011"},
                             {"NAZWISKO", "Nowak"},
                             {"PIERWSZEIM", "Adam"},
                             {"WYPLA002M4", "800"}});
  // Adding rows moves the cursor, so it goes back to the first one before the form is built.
  lp.first();
  auto f = std::make_shared<TDefinicjaPrzelewu_ListyPlacUmowy>();
  f->ObliczSumeKwotNaPrzelewach();
  z->form = f;
  return std::shared_ptr<QWidget>(z, f.get());
}

// Shows a printout as a picture: the report is laid out, its first page is rendered into a label,
// and the label takes the form's place in Zrzut, with the same shared ownership as in zrzut.
template <class W>
std::function<std::shared_ptr<QWidget>()> nadruk(const char* rodzaj) {
  return [rodzaj] {
    auto z = std::make_shared<Zrzut>();
    Zrzut::polecenie(rodzaj);
    W w(BazyPlatnosci->bPrzelewy);
    rep::UserPrintSettings u;
    u.marginLeft = 10;
    u.marginTop = 10;
    // Margins have to be applied before prepare, which lays out the pages.
    rep::applySettings(w.QuickRep1, u);
    const rep::Document d = w.QuickRep1.prepare();
    auto label = std::make_shared<QLabel>();
    // Only the first page is shown, and front() needs at least one. The label keeps its own
    // pixmap, so the report and the document may go when the factory returns.
    label->setPixmap(QPixmap::fromImage(rep::renderPage(d.pages.front())));
    z->form = label;
    return std::shared_ptr<QWidget>(z, label.get());
  };
}

// The registrars are globals, constructed before main, when no QApplication exists yet and a
// widget cannot be created. That is why they take factories and not finished forms.
ui::ScreenshotRegistrar r1({"TTabelaPrzelewu_Archiwum",
                            zrzut<TTabelaPrzelewu_Archiwum>(),
                            {1280, 800}});
ui::ScreenshotRegistrar r2({"TDefinicjaPrzelewu_Kontrahenci",
                            zrzut<TDefinicjaPrzelewu_Kontrahenci>("P", "NA_OBCE_KONTO"),
                            {1200, 720}});
// Same form and order kind as r2; only the window parameter differs, so the two pictures show its
// two modes.
ui::ScreenshotRegistrar r3({"TDefinicjaPrzelewu_Kontrahenci_WlasneKonto",
                            zrzut<TDefinicjaPrzelewu_Kontrahenci>("P", "NA_WLASNE_KONTO"),
                            {1200, 720}});
ui::ScreenshotRegistrar r4({"TDefinicjaPrzelewu_Podatki",
                            zrzut<TDefinicjaPrzelewu_Podatki>("B"),
                            {1200, 720}});
ui::ScreenshotRegistrar r5({"TDefinicjaPrzelewu_Zus",
                            zrzut<TDefinicjaPrzelewu_Zus>("Z"),
                            {1200, 820}});
ui::ScreenshotRegistrar r6({"TDefinicjaPrzelewu_ListyPlacUmowy", zrzutPlac, {1280, 800}});
ui::ScreenshotRegistrar r7({"Wydruk_PrzelewKontrahenci",
                            nadruk<TWydrukPrzelewu_Kontrahenci2Odcinki>("P"),
                            {794, 1123}});
ui::ScreenshotRegistrar r8({"Wydruk_PrzelewPodatki",
                            nadruk<TWydrukPrzelewu_Podatki2Odcinki>("B"),
                            {794, 1123}});
ui::ScreenshotRegistrar r9({"Wydruk_PrzelewZus",
                            nadruk<TWydrukPrzelewu_Zus2Odcinki>("Z"),
                            {794, 1123}});

// Matches a case-sensitive part of the name. All nine names registered above contain it; a new
// screenshot for this test must contain it too.
bool mojZrzut(const std::string& nazwa) {
  return nazwa.find("Przelew") != std::string::npos;
}

TEST(Screenshots, Przelewy) {
  ui::GTestDriver driver;
  const char* cel = std::getenv("TOLMAR_SCREENSHOTS");
  fixtures::TempFolder temp("przelewy-zrzuty");
  // An unset and an empty variable both fall back to the temporary folder; the null check has to
  // come before the dereference.
  const std::string folder = cel && *cel ? cel : temp.path();
  ui::expectRegisteredScreenshots(folder, mojZrzut);
}

}  // namespace

}  // namespace przelewy_zrzuty_test
