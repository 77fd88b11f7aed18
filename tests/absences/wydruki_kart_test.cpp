// The monthly time-card printout in the page model, and its screenshot.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPixmap>
#include <memory>

#include "absences/karty_czasu.h"
#include "absences/lE_dCzMc.h"
#include "firma_kart.h"
#include "platform/forms/screenshot.h"
#include "platform/reports/render.h"

namespace karty_test::wydruki_kart_test {
namespace {

// A full-time card of February 2012 with five days of "Utr" (6-10 February), 2 night hours on
// the 1st, half a travel allowance on the 13th and two on the 14th.
void kartaLutego(db::Table& k) {
  // These three tables are open only while the card is being prepared and filled. The card table
  // stays open for the caller, who closes it.
  TBazyLista& b = *BazyLista;
  b.bBiorca.open();
  FirmaKart::dodajOsobe(b.bBiorca, Osoba{});
  b.bRobocze.open();
  b.bDawca.open();
  k.open();
  k.append();
  // Lays out the month's plan. February 2012 has 21 working days, hence the 168 planned hours the
  // test expects.
  przygotujKarteCzasuPracy(k, b.bBiorca, b.bRobocze, b.bDawca, zl("23"), zl("1500"),
                           core::Period::month(2012, 2));
  // Each of the five days moves its 8 hours from worked to absent, so 168 - 40 = 128 worked hours
  // remain.
  for (int d = 6; d <= 10; ++d) {
    const std::string dd = dzienKarty(d);
    k.fieldByName("NieSb_" + dd).setAsString("Utr");
    k.fieldByName("NieGd_" + dd).setAsCurrency(zl("8"));
    k.fieldByName("Praca_" + dd).setAsCurrency({});
  }
  k.fieldByName("Nocne_01").setAsCurrency(zl("2"));
  k.fieldByName("Deleg_13").setAsCurrency(zl("0,5"));
  k.fieldByName("Deleg_14").setAsCurrency(zl("2"));
  // The "_00" totals have to be summed after the day fields are changed and before the post, or
  // the stored card would carry totals that do not match its days.
  for (const char* r : {"Praca_", "Nocne_", "NieGd_", "Deleg_"}) zsumujRodzine(k, r);
  k.post();
  b.bDawca.close();
  b.bRobocze.close();
  b.bBiorca.close();
}

// "<brak>" marks an item that is not on the page at all, as opposed to one printed with empty
// text. The checks of the plan printout depend on that difference.
std::string tekst(const rep::Page& p, const std::string& nazwa) {
  const rep::PageItem* i = p.itemNamed(nazwa);
  return i ? i->text : std::string("<brak>");
}

TEST_F(Karty, WydrukMiesiacaPlanIWykonanie) {
  db::Table& k = BazyLista->bCzasPracy;
  kartaLutego(k);
  k.first();
  db::Table& konfig = BazyKsiega->bKonfig;
  konfig.open();
  {
    // The third argument picks the printout: 0 prints the plan alone, 1 adds the hours actually
    // worked.
    TCzasPracy_WydrukMiesiac plan(k, konfig, 0, false);
    const rep::Document d = plan.QuickRep1.prepare();
    ASSERT_EQ(d.pageCount(), 1);
    const rep::Page& p = d.pages[0];
    EXPECT_TRUE(p.hasText("KARTA EWIDENCYJNA CZASU PRACY PRACOWNIKA"));
    EXPECT_TRUE(p.hasText("Przedsiębiorstwo Handlowe TOLMAR"));
    EXPECT_EQ(tekst(p, "Plann_01"), "8,0");
    EXPECT_EQ(tekst(p, "Plann_04"), "");  // Saturday
    EXPECT_EQ(tekst(p, "Plann_00"), "168,0");
    EXPECT_EQ(tekst(p, "Praca_01"), "<brak>");  // the plan alone
    EXPECT_EQ(tekst(p, "Praca_00"), "<brak>");
    EXPECT_EQ(tekst(p, "Nr_29"), "29");
    // The month has 29 days; the items for days 30 and 31 remain on the page but carry no text.
    EXPECT_EQ(tekst(p, "Nr_30"), "");
    EXPECT_EQ(tekst(p, "Nr_31"), "");
    EXPECT_EQ(tekst(p, "Legenda_Zpo"), "Zpo - pozostałe zasiłki;");
  }
  struct {
    bool nocDodatek;
    const char* suma;
  } sumy[] = {
      // 128 worked + 40 absence hours, plus the 2 night hours only when they are hours of their
      // own.
      {false, "170,0"},
      {true, "168,0"},
  };
  for (const auto& s : sumy) {
    TCzasPracy_WydrukMiesiac wykonanie(k, konfig, 1, s.nocDodatek);
    const rep::Document d = wykonanie.QuickRep1.prepare();
    const rep::Page& p = d.pages[0];
    EXPECT_EQ(tekst(p, "NieSb_06"), "Utr");
    // Absence hours print without a decimal place, unlike the worked hours, which show "8,0".
    EXPECT_EQ(tekst(p, "NieGd_06"), "8");
    // A day with zero worked hours prints as blank, while an empty total such as Godz1_00 below
    // prints as "0,0".
    EXPECT_EQ(tekst(p, "Praca_06"), "");
    EXPECT_EQ(tekst(p, "Praca_01"), "8,0");
    EXPECT_EQ(tekst(p, "Nocne_01"), "2,0");
    EXPECT_EQ(tekst(p, "Deleg_13"), "0,5");
    EXPECT_EQ(tekst(p, "Deleg_00"), "2,5");
    EXPECT_EQ(tekst(p, "Godz1_00"), "0,0");
    EXPECT_EQ(tekst(p, "Praca_00"), "128,0");
    EXPECT_EQ(tekst(p, "SumaGodzin"), s.suma) << s.nocDodatek;
  }
  konfig.close();
  k.close();
}

std::shared_ptr<QWidget> stronaMiesiaca() {
  // No fixture runs around this function, so it creates the firm itself and has to keep it for as
  // long as the widget is in use.
  auto firma = std::make_shared<FirmaKart>();
  db::Table& k = BazyLista->bCzasPracy;
  kartaLutego(k);
  k.first();
  BazyKsiega->bKonfig.open();
  TCzasPracy_WydrukMiesiac w(k, BazyKsiega->bKonfig, 1, false);
  const rep::Document d = w.QuickRep1.prepare();
  BazyKsiega->bKonfig.close();
  k.close();
  auto label = std::make_shared<QLabel>();
  label->setPixmap(QPixmap::fromImage(rep::renderPage(d.pages.front())));
  // Ties the lifetime of the firm to that of the label. Members are destroyed in reverse order, so
  // the label goes first.
  struct Razem {
    std::shared_ptr<FirmaKart> f;
    std::shared_ptr<QLabel> l;
  };
  auto r = std::make_shared<Razem>(Razem{firma, label});
  // This shared_ptr points at the label but shares ownership of the whole Razem, so both parts
  // live until the caller drops the widget.
  return std::shared_ptr<QWidget>(r, label.get());
}

// Registered while static objects are initialised. The function is passed and not called, so no
// tables are opened at that point.
const ui::ScreenshotRegistrar r1({"TCzasPracy_WydrukMiesiac", stronaMiesiaca, {1123, 794}});

}  // namespace
}  // namespace karty_test::wydruki_kart_test
