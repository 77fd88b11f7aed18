// The card files' menu items and tool button in the main window: enabled once attached, and
// each opens its form after the administrator logged in.
#include <gtest/gtest.h>

#include "app/aMKsiega.h"
#include "data/GBazy.h"
#include "fixtures/okno_glowne.h"
#include "ledger/kD_Doku.h"
#include "ledger/kK_gKont.h"
#include "ledger/kR_Rejs.h"
#include "ledger/kW_Wewn.h"
#include "ledger/kZ_gZdar.h"
#include "ledger/polecenia_kartotek.h"
#include "platform/forms/gtest_driver.h"

namespace {

// Attaches the card files' commands to the main window through the fixture's callback, logs in,
// and then runs five menu paths and one tool button. The driver answers every form with mrCancel,
// so each command returns at once, and the recorded form names show which command opened what and
// in which order. At the end the five tables behind the forms must be closed again.
TEST(MenuKartotek, PozycjeWlaczoneIOtwierajaFormularze) {
  ui::GTestDriver driver;
  {
    fixtures::MenuFirmy firma("kartoteki-menu", [](TMKsiega& o) { podlaczPoleceniaKartotek(o); });
    TMKsiega& okno = *firma.okno;
    ASSERT_TRUE(fixtures::zaloguj(okno, "16"));

    // The first text names the menu, the last the item's caption; the captions are looked up as
    // written, double blanks included.
    const TMKsiega::Sciezka pozycje[] = {
        {"MTabela", "Tabela  kontrahentów"},
        {"MRejestracja", "Tabela  podpowiedzi  zdarzeń gospodarczych"},
        {"MKonfiguracja", "Definiowanie nazw wystawianych dokumentów sprzedaży"},
        {"MKonfiguracja", "Kryteria analizy firmy wg sprzedaży, zakupów, księgi przychodów"},
        {"MKonfiguracja", "Tabela z przykładami dowodów wewnętrznych"}};
    for (const auto& p : pozycje) {
      // A missing item ends the test here, because the next line dereferences the pointer.
      ASSERT_NE(okno.pozycja(p), nullptr) << p.back();
      EXPECT_TRUE(okno.pozycja(p)->isEnabled()) << p.back();
    }
    EXPECT_TRUE(okno.przycisk("SpeedButton19")->isEnabled());

    // The answers must be in place before the first command runs, since the forms appear while the
    // command is still executing.
    driver.onForm<TKontrahent_Tabela>(ui::mrCancel);
    driver.onForm<TTabela_ZdarzenGospodarczych>(ui::mrCancel);
    driver.onForm<TTypyDokumentow_Tabela>(ui::mrCancel);
    driver.onForm<TRejestryDoAnalizy_Tabela>(ui::mrCancel);
    driver.onForm<TDowodWewnetrzny_Tabela>(ui::mrCancel);
    for (const auto& p : pozycje) okno.wykonaj(p);
    okno.kliknij("SpeedButton19");
    // Five answers but six names: the tool button opens TTabela_ZdarzenGospodarczych a second
    // time, after the five menu items.
    EXPECT_EQ(driver.formsShown(), (std::vector<std::string>{
                                       "TKontrahent_Tabela", "TTabela_ZdarzenGospodarczych",
                                       "TTypyDokumentow_Tabela", "TRejestryDoAnalizy_Tabela",
                                       "TDowodWewnetrzny_Tabela", "TTabela_ZdarzenGospodarczych"}));
    for (db::Table* t : {&BazyKsiega->bKontrahent, &BazyKsiega->bZdarzenia, &BazyKsiega->bDokument,
                         &BazyKsiega->bRejestr, &BazyKsiega->bWewDowod})
      EXPECT_FALSE(t->active()) << t->name;
  }
}

}  // namespace
