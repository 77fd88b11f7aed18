// The suggested date changed from the main window, by its menu item and by its tool button,
// is the posting date a new document of the document grid starts with.
#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QPushButton>

#include "app/aMKsiega.h"
#include "app/xK_sKale.h"
#include "fixtures/okno_glowne.h"
#include "ledger/eM_eMies.h"
#include "ledger/eM_gMies.h"
#include "ledger/polecenia_ksiegi.h"
#include "platform/forms/db_controls.h"
#include "platform/forms/grid_form.h"
#include "platform/forms/gtest_driver.h"

namespace {

const TMKsiega::Sciezka kZmianaDaty = {"MRejestracja", "Zmiana daty podpowiadanej w programie"};
const TMKsiega::Sciezka kRejestracja = {"MRejestracja",
                                        "Rejestracja  &dokumentów w księdze i rejestrze Vat"};

// The calendar as a user works it: a day chosen, then Zatwierdź or Rezygnuj.
void wybierzDzien(ui::GTestDriver& driver, QDate dzien, bool zatwierdz) {
  driver.onForm<TSzukaj_Kalendarz>(
      [dzien, zatwierdz](TSzukaj_Kalendarz& k) {
        k.Kalendarz->setSelectedDate(dzien);
        ui::press(zatwierdz ? *k.KlawZatwierdz : *k.KlawRezygnuj);
      },
      1);
}

// The posting date a new document of the grid starts with.
std::string dataNowegoDokumentu(ui::GTestDriver& driver, TMKsiega& okno) {
  std::string data;
  driver.onForm<TBazaMiesiac_Edycja>(
      [&data](TBazaMiesiac_Edycja& e) {
        data = e.DBEdit23->link().field()->asString();
        ui::press(*e.KlawRezygnuj);
      },
      1);
  driver.onForm<TBazaMiesiac_Tabela>(
      [](TBazaMiesiac_Tabela& t) {
        t.wzor->runCommand("KlawNowy");
        t.setModalResult(ui::mrCancel);
      },
      1);
  okno.wykonaj(kRejestracja);
  return data;
}

TEST(DataPodpowiadana, ZmianaWKalendarzuTrafiaDoNowegoDokumentu) {
  ui::GTestDriver driver;
  fixtures::MenuFirmy firma("data-podpowiadana", [](TMKsiega& o) { podlaczPoleceniaKsiegi(o); });
  TMKsiega& okno = *firma.okno;
  // Before the login the command does nothing.
  okno.kliknij("SpeedButton2");
  EXPECT_TRUE(driver.formsShown().empty());
  ASSERT_TRUE(fixtures::zaloguj(okno, "16"));
  EXPECT_TRUE(okno.pozycja(kZmianaDaty)->isEnabled());
  EXPECT_TRUE(okno.przycisk("SpeedButton2")->isEnabled());
  okno.dataPodpowiadana = core::Date::fromYmd(2012, 3, 30);

  wybierzDzien(driver, QDate(2012, 3, 5), true);
  okno.wykonaj(kZmianaDaty);
  EXPECT_EQ(okno.dataPodpowiadana, core::Date::fromYmd(2012, 3, 5));
  EXPECT_EQ(okno.PasekStanu->panelText(2), "05-03-2012");
  EXPECT_EQ(dataNowegoDokumentu(driver, okno), "05-03-2012");

  // Rezygnuj keeps the date, and the status bar still shows it.
  wybierzDzien(driver, QDate(2012, 2, 1), false);
  okno.kliknij("SpeedButton2");
  EXPECT_EQ(okno.dataPodpowiadana, core::Date::fromYmd(2012, 3, 5));
  EXPECT_EQ(okno.PasekStanu->panelText(2), "05-03-2012");

  // The tool button runs the same command.
  wybierzDzien(driver, QDate(2012, 2, 29), true);
  okno.kliknij("SpeedButton2");
  EXPECT_EQ(okno.PasekStanu->panelText(2), "29-02-2012");
  EXPECT_EQ(dataNowegoDokumentu(driver, okno), "29-02-2012");
  EXPECT_EQ(
      driver.formsShown(),
      (std::vector<std::string>{"TSzukaj_Kalendarz", "TBazaMiesiac_Tabela", "TBazaMiesiac_Edycja",
                                "TSzukaj_Kalendarz", "TSzukaj_Kalendarz", "TBazaMiesiac_Tabela",
                                "TBazaMiesiac_Edycja"}));
}

}  // namespace
