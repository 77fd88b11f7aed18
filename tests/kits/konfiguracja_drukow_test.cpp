// The print-margin settings: the tabs each menu item shows, margins the printouts can use
// (0 to 255) accepted and others refused, cancelling leaving the record as it was.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>

#include "kits/kF_oDekl.h"
#include "kits/polecenia_konfiguracji_drukow.h"
#include "payments/firma_przelewow.h"
#include "platform/forms/gtest_driver.h"
#include "platform/forms/gtest_screenshots.h"
#include "platform/forms/qt_text.h"
#include "platform/forms/screenshot.h"

namespace konfiguracja_drukow_test {

namespace {

using przelewy_test::FirmaPrzelewow;

// Types over what the box shows, as a user who selected it does.
void wpisz(QLineEdit* pole, const std::string& tekst) {
  // Without the selection the new digits would join the old ones instead of replacing them.
  pole->selectAll();
  ui::typeText(*pole, tekst);
}

// Reads the stored record, not the form's box. It opens and closes the shared table itself, so
// call it only when no form is working on that table.
long long margines(const char* pole) {
  db::Table& k = BazyKsiega->bKonfigDruki;
  k.open();
  const long long w = k.fieldByName(pole).asInteger();
  k.close();
  return w;
}

TEST(KonfiguracjaDrukow, ZakresMarginesu) {
  // Both edges are tried from each side: 0 and 255 pass, -1 and 256 fail. Empty text and "1a" are
  // refused as well, not read as 0 or 1.
  const std::pair<const char*, bool> przypadki[] = {{"0", true},    {"10", true},   {"255", true},
                                                    {"256", false}, {"300", false}, {"-1", false},
                                                    {"", false},    {"1a", false}};
  for (auto [tekst, dobry] : przypadki) EXPECT_EQ(marginesPoprawny(tekst), dobry) << tekst;
}

TEST(KonfiguracjaDrukow, MarginesyPrzelewow) {
  FirmaPrzelewow firma;
  ui::GTestDriver driver;
  // The answers for the message and the form are set up before the command runs, since the form is
  // handled while KonfiguracjaPPClick is still running.
  driver.onMessage(kBladMarginesu, ui::mrOk);
  driver.onForm<TKonfiguracja_DeklaracjiPodatkowych_Przelewow>(
      [](TKonfiguracja_DeklaracjiPodatkowych_Przelewow& f) {
        EXPECT_TRUE(f.zakladkaWidoczna(f.TabSheet3));
        EXPECT_FALSE(f.zakladkaWidoczna(f.TabSheet1));
        EXPECT_FALSE(f.zakladkaWidoczna(f.TabSheet2));
        EXPECT_FALSE(f.zakladkaWidoczna(f.TabSheet4));
        EXPECT_EQ(f.pages()->currentWidget(), f.TabSheet3);
        // 300 would print as 44: refused, the form stays open.
        wpisz(f.margines("PP_MarLeft"), "300");
        f.confirm();
        // A refused confirmation leaves no modal result, so the same form can be corrected and
        // confirmed again below.
        EXPECT_EQ(f.modalResult(), ui::mrNone);
        wpisz(f.margines("PP_MarLeft"), "255");
        wpisz(f.margines("PPZMarTop"), "0");
        f.confirm();
      },
      1);
  KonfiguracjaPPClick();
  // Exactly one message: the 300 was refused, and the second confirmation with 255 and 0 raised
  // none.
  EXPECT_EQ(driver.messageTexts(), std::vector<std::string>{kBladMarginesu});
  EXPECT_EQ(margines("PP_MarLeft"), 255);
  EXPECT_EQ(margines("PPZMarTop"), 0);

  driver.onForm<TKonfiguracja_DeklaracjiPodatkowych_Przelewow>(
      [](TKonfiguracja_DeklaracjiPodatkowych_Przelewow& f) {
        wpisz(f.margines("PP_MarLeft"), "7");
        wpisz(f.margines("V71MarTop"), "9");
        f.setModalResult(ui::mrCancel);
      });
  KonfiguracjaPPClick();
  // The 7 typed before cancelling is dropped and the 255 saved in the first round stays; V71MarTop
  // likewise keeps its 50 instead of 9.
  EXPECT_EQ(margines("PP_MarLeft"), 255);
  EXPECT_EQ(margines("V71MarTop"), 50);
}

TEST(KonfiguracjaDrukow, MarginesUkrytejZakladkiNieBlokujeZapisu) {
  FirmaPrzelewow firma;
  db::Table& k = BazyKsiega->bKonfigDruki;
  k.open();
  k.edit();
  // Written straight to the table, because the form would refuse 300 on a visible tab.
  k.fieldByName("V71MARTOP").setAsInteger(300);  // kept from an earlier entry
  k.post();
  k.close();
  ui::GTestDriver driver;
  driver.onForm<TKonfiguracja_DeklaracjiPodatkowych_Przelewow>(
      [](TKonfiguracja_DeklaracjiPodatkowych_Przelewow& f) {
        wpisz(f.margines("PP_MarTop"), "20");
        f.confirm();
        EXPECT_EQ(f.modalResult(), ui::mrOk);
      });
  KonfiguracjaPPClick();
  EXPECT_TRUE(driver.messageTexts().empty());
  EXPECT_EQ(margines("PP_MarTop"), 20);
  // The hidden margin neither blocks saving nor gets altered: 300 is still there beside the new
  // 20.
  EXPECT_EQ(margines("V71MarTop"), 300);
}

struct Zrzut {
  std::unique_ptr<FirmaPrzelewow> firma = std::make_unique<FirmaPrzelewow>();
  std::shared_ptr<TKonfiguracja_DeklaracjiPodatkowych_Przelewow> form;
  // The form goes first, while its table and company still exist. An unfinished edit is then
  // cancelled, so closing doesn't meet a half-changed record, and the company is destroyed last,
  // as a member.
  ~Zrzut() {
    form.reset();
    db::Table& k = BazyKsiega->bKonfigDruki;
    if (k.active() && k.state() != db::DataSetState::Browse) k.cancel();
    k.close();
  }
};

// Returns a function, so no company is opened at registration. The argument is an unchecked index
// into the four tabs, 0 to 3.
std::function<std::shared_ptr<QWidget>()> zrzut(int zakladka) {
  return [zakladka] {
    auto z = std::make_shared<Zrzut>();
    BazyKsiega->bKonfigDruki.open();
    z->form = std::make_shared<TKonfiguracja_DeklaracjiPodatkowych_Przelewow>();
    auto& f = *z->form;
    QWidget* strony[] = {f.TabSheet1, f.TabSheet2, f.TabSheet3, f.TabSheet4};
    f.pages()->setCurrentWidget(strony[zakladka]);
    // The returned pointer shares ownership of the Zrzut, so company and form live as long as the
    // widget is held.
    return std::shared_ptr<QWidget>(z, z->form.get());
  };
}

// Index 2 is TabSheet3, the tab the transfers command shows; index 0 below is TabSheet1.
ui::ScreenshotRegistrar r1({"TKonfiguracja_DeklaracjiPodatkowych_Przelewow_Przelewy",
                            zrzut(2),
                            {1000, 700}});
ui::ScreenshotRegistrar r2({"TKonfiguracja_DeklaracjiPodatkowych_Przelewow_Vat7",
                            zrzut(0),
                            {1000, 700}});

TEST(Screenshots, KonfiguracjaDrukow) {
  ui::GTestDriver driver;
  const char* cel = std::getenv("TOLMAR_SCREENSHOTS");
  fixtures::TempFolder temp("marginesy-zrzuty");
  const std::string folder = cel && *cel ? cel : temp.path();
  ui::expectRegisteredScreenshots(folder, [](const std::string& nazwa) {
    // Searching from position 0 and requiring 0 makes this a prefix test, which limits the run to
    // this form's two pictures.
    return nazwa.rfind("TKonfiguracja_DeklaracjiPodatkowych", 0) == 0;
  });
}

}  // namespace

}  // namespace konfiguracja_drukow_test
