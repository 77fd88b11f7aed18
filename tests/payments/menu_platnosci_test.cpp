// The settlement items of the "Płatności" menu and their tool buttons in the main window:
// enabled once attached, and each opens its form after the administrator logged in.
#include <gtest/gtest.h>

#include "app/aMKsiega.h"
#include "data/GBazy.h"
#include "fixtures/okno_glowne.h"
#include "payments/pK_eKasa.h"
#include "payments/pK_gKasa.h"
#include "payments/pR_gRozr.h"
#include "payments/polecenia_rozrachunkow.h"
#include "platform/forms/gtest_driver.h"

namespace {

TEST(MenuPlatnosci, PozycjeWlaczoneIOtwierajaFormularze) {
  // Declared outside the block so that it outlives the company and its main window.
  ui::GTestDriver driver;
  {
    fixtures::MenuFirmy firma("platnosci-menu",
                              [](TMKsiega& o) { podlaczPoleceniaRozrachunkow(o); });
    TMKsiega& okno = *firma.okno;
    ASSERT_TRUE(fixtures::zaloguj(okno, "16"));

    const std::string P = "MPlatnosci";
    // These five are both checked and run below. A path lists captions from the menu downwards, so
    // p.back() names the item in a failure message.
    const TMKsiega::Sciezka pozycje[] = {{P, "&Wszystkie nieuregulowane dokumenty"},
                                         {P, "nieuregulowane &Należności", "wszystkie"},
                                         {P, "nieuregulowane &Zobowiązania", "wszystkie"},
                                         {P, "Wystawianie dokumentu   K P"},
                                         {P, "Archiwum dokumentów kasowych"}};
    for (const auto& p : pozycje) {
      // A missing item ends the test here, before the next line would call a method through a null
      // pointer.
      ASSERT_NE(okno.pozycja(p), nullptr) << p.back();
      EXPECT_TRUE(okno.pozycja(p)->isEnabled()) << p.back();
    }
    // Checked for being enabled only; these items are not run.
    for (const TMKsiega::Sciezka& p :
         {TMKsiega::Sciezka{P, "nieuregulowane &Należności", "wg daty wystawienia"},
          {P, "nieuregulowane &Zobowiązania", "wg terminu płatności"},
          {P, "nieuregulowane dokumenty z &Kontrahentem"},
          {P, "Szukanie zapłat dokumentów dla kontrahenta"},
          {P, "Wydruk raportu z płatnościami dla kontrahenta"},
          {P, "Wystawianie dokumentu   K W"},
          {P, "Wydruk raportu kasowego"},
          {P, "Rejestracja wyciągów bankowych"},
          {P, "Wydruk raportu bankowego"}})
      EXPECT_TRUE(okno.pozycja(p)->isEnabled()) << p.back();
    for (const char* b : {"SpeedButton26", "SpeedButton27", "SpeedButton28", "SpeedButton29",
                          "SpeedButton34", "SpeedButton35", "SpeedButton36"})
      EXPECT_TRUE(okno.przycisk(b)->isEnabled()) << b;

    // The answers are registered before the first item is run, since a form is shown during
    // wykonaj and has to be closed by the driver. One answer per class covers repeated showings.
    driver.onForm<TRozrachunkiKontrahenci_Tabela>(ui::mrCancel);
    driver.onForm<TEdycja_DokumentowKasowych>(ui::mrCancel);
    driver.onForm<TTabela_DokumentowKasowychBankowych>(ui::mrCancel);
    for (const auto& p : pozycje) okno.wykonaj(p);
    okno.kliknij("SpeedButton28");
    // Five menu items and one button make six forms, in the order they were run.
    EXPECT_EQ(driver.formsShown(),
              (std::vector<std::string>{
                  "TRozrachunkiKontrahenci_Tabela", "TRozrachunkiKontrahenci_Tabela",
                  "TRozrachunkiKontrahenci_Tabela", "TEdycja_DokumentowKasowych",
                  "TTabela_DokumentowKasowychBankowych", "TRozrachunkiKontrahenci_Tabela"}));
    // The class name can't tell the lists apart, as three items and the button show the same form;
    // the parameter left after the last click can.
    EXPECT_EQ(MKsiega().parametrOkna, "Z");
    // Checked inside the block, while the modules still exist: the closed forms must not leave
    // these tables open.
    for (db::Table* t : {&BazyKsiega->bKontrahent, &BazyKsiega->bKonfig})
      EXPECT_FALSE(t->active()) << t->name;
  }
}

}  // namespace
