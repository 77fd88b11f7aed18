// A payroll list walked as the user walks it: made from the menu, a bonus typed into its row
// through the list's window and computed there, and the month's list then posted into the tax
// ledger by its command, against the entries worked by hand from the rates of May 2015.
#include <gtest/gtest.h>

#include <unistd.h>
#include <QApplication>
#include <QLineEdit>

#include "data/GBazy.h"
#include "ledger/tabele_dowodu_wewnetrznego.h"
#include "payroll/firma_plac.h"
#include "payroll/pL_eList.h"
#include "payroll/pL_gList.h"
#include "payroll/polecenia_plac.h"
#include "payroll_reports/dekrety_plac.h"
#include "payroll_reports/polecenie_dekretow_plac.h"
#include "platform/core/text.h"
#include "platform/dbase/process_fixture.h"
#include "platform/forms/db_controls.h"
#include "platform/forms/gtest_driver.h"

namespace {

// The rows of the working month's ledger table: number, event, date, wages, other expenses.
std::vector<std::vector<std::string>> wierszeKsiegi() {
  db::Table& m = BazyKsiega->bMiesiac;
  m.open();
  std::vector<std::vector<std::string>> w;
  for (m.first(); !m.eof(); m.next()) {
    std::vector<std::string> r;
    for (const char* p : {"NR_FAKTURY", "ZDARZENIE", "KSIEGOWANO", "WYDATKI2", "WYDATKI3"})
      r.push_back(core::trimRight(m.fieldByName(p).asString()));
    w.push_back(std::move(r));
  }
  m.close();
  return w;
}

// May's list of one employee at 3 000 zł, made from the menu.
void utworzListeMaja(place_test::FirmaPlac& firma, ui::GTestDriver& driver) {
  MKsiega().okresKonfiguracji = core::Period::month(2015, 5);
  firma.dodajPracownika(1, "Kowalski", "3000");
  driver.onMessage("Czy utworzyć \"Listę płac\" za miesiąc  MAJ 2015", ui::mrYes, 1);
  driver.onMessage("zostało zakończone", ui::mrOk);
  mTworzenieClick("WSZYSCY");
}

// One employee at 3 000 zł with a bonus of 200 typed into the list: gross 3 200. The payer's
// contributions at the rates of 2015 (pension 9,76 %, disability 6,50 %, accident 1,80 %,
// Labour Fund 2,45 %, FGŚP 0,10 %): 312,32 + 208,00 + 57,60 + 78,40 + 3,20 = 659,52. The list
// is paid on the month's last day, so both entries fall in May. The command run a second time
// finds both numbers and adds nothing.
TEST(ListaDoKsiegi, UtworzonaPoprawionaWOknieIZaksiegowana) {
  place_test::FirmaPlac firma;
  ui::GTestDriver driver;
  utworzListeMaja(firma, driver);

  driver.onForm<TListaPlac_Tabela>([](TListaPlac_Tabela& f) {
    ui::pressKey(*f.grid(), Qt::Key_F5);
    ui::pressKey(*f.grid(), Qt::Key_Escape);
  });
  driver.onForm<TListaPlac_Edycja>([](TListaPlac_Edycja& e) {
    e.activateWindow();
    QApplication::processEvents();
    // The bonus typed over what the box shows and the box left with Enter.
    ui::DBEdit* premia = e.pole("LISTA005M4");
    premia->setFocus();
    premia->selectAll();
    ui::typeText(*premia, "200");
    ui::pressKey(*premia, Qt::Key_Return);
    ui::press(*e.KlawOblicz);
    ASSERT_TRUE(e.KlawDobrze->isEnabled());
    ui::press(*e.KlawDobrze);
  });
  mLpPrzegladanieClick();

  driver.onMessage("Czy wpisać informacje z listy płac  za  MAJ 2015", ui::mrYes);
  const WynikDekretow w = wpiszDekretyDoKsiegi("LISTA");
  EXPECT_TRUE(w.udane);
  EXPECT_EQ(w.zaksiegowane, 2);
  const std::vector<std::vector<std::string>> oczekiwane = {
      {"NARZUTY 05/2015", "Narzuty do listy płac 05/2015", "31-05-2015", "0", "659,52"},
      {"LP 05/2015", "Lista płac za 05/2015", "31-05-2015", "3200", "0"}};
  EXPECT_EQ(wierszeKsiegi(), oczekiwane);

  const WynikDekretow drugi = wpiszDekretyDoKsiegi("LISTA");
  EXPECT_EQ(drugi.zaksiegowane, 0);
  EXPECT_EQ(drugi.juzBylo, 2);
  EXPECT_EQ(wierszeKsiegi(), oczekiwane);
  EXPECT_TRUE(driver.failures().empty()) << driver.failures().front();
}

// Two workstations post May's list at the same moment, one by the menu command: the two
// entries (wages 3 000; contributions 292,80 + 195,00 + 54,00 + 73,50 + 3,00 = 618,30) are in
// the ledger once, the one workstation posting what the other did not and finding the rest.
TEST(ListaDoKsiegi, DwaStanowiskaKsiegujaRaz) {
  place_test::FirmaPlac firma;
  ui::GTestDriver driver;
  utworzListeMaja(firma, driver);
  driver.onMessage("Czy wpisać informacje z listy płac  za  MAJ 2015", ui::mrYes);
  dbtest::Pipe start;
  const pid_t inne = dbtest::spawn([&] {
    start.wait();
    const WynikDekretow w =
        zaksiegujDekretyPlac("LISTA", tabeleDowoduWewnetrznego(), MKsiega().okresRoboczy);
    _exit(w.udane ? 10 * w.zaksiegowane + w.juzBylo : 99);
  });
  start.signal();
  const WynikDekretow w = wpiszDekretyDoKsiegi("LISTA");
  const int kod = dbtest::exitCode(inne);
  ASSERT_NE(kod, 99);
  EXPECT_TRUE(w.udane);
  EXPECT_EQ(w.zaksiegowane + kod / 10, 2);
  EXPECT_EQ(w.juzBylo + kod % 10, 2);
  EXPECT_EQ(wierszeKsiegi(),
            (std::vector<std::vector<std::string>>{
                {"NARZUTY 05/2015", "Narzuty do listy płac 05/2015", "31-05-2015", "0", "618,3"},
                {"LP 05/2015", "Lista płac za 05/2015", "31-05-2015", "3000", "0"}}));
  EXPECT_TRUE(driver.failures().empty()) << driver.failures().front();
}

}  // namespace
