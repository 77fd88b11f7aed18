// The person picker, the small pickers, the fixed pay components file and the person list
// printout, through the forms test driver.
#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include "firma_kadr.h"
#include "personnel/lP_dPrac.h"
#include "personnel/lP_gStal.h"
#include "personnel/lP_sPrac.h"
#include "personnel/lZ_sKody.h"
#include "personnel/pracownicy.h"
#include "platform/forms/db_controls.h"
#include "platform/forms/db_grid.h"
#include "platform/forms/grid_form.h"
#include "platform/forms/qt_text.h"
#include "platform/reports/page.h"

namespace kadry_test {
namespace {

// Persons 1 and 4 share one set of visibility flags, while 2 and 3 have one each, so the groups of
// the picker give different lists. All tests here start with the shared table open.
class Wybor : public Kadry {
 protected:
  void SetUp() override {
    firma.dodajOsoby({{1, "Kowalski", "Jan", "X", "_", "_"},
                      {2, "Nowakowski", "Piotr", "_", "X", "_"},
                      {3, "Zarząd", "Adam", "_", "_", "X"},
                      {4, "Kowalczyk", "Ewa", "X", "_", "_"}});
    db::Table t;
    t.setFolder(firma.program);
    t.setTableName("LPBIORCA.dBF");
    t.open();
    t.locate("NrPracowni", {db::Value(4LL)});
    t.edit();
    // This makes person 4 the one the time-card mode lists. The mark below is left over on
    // purpose, for a test that expects the picker to clear it.
    t.fieldByName("Czas_Pracy").setAsString("T");
    t.fieldByName("ZnakPomoc").setAsString("#");
    t.post();
    t.close();
    BazyLista->bBiorca.open();
  }
  // Reads the shared table through its current filter and order, which is how the tests see what
  // the picker has set. The cursor ends behind the last row.
  std::vector<std::string> nazwiska() {
    db::Table& t = BazyLista->bBiorca;
    std::vector<std::string> w;
    for (t.first(); !t.eof(); t.next()) w.push_back(t.fieldByName("Nazwisko").asString());
    return w;
  }
};

TEST_F(Wybor, GrupyPozycjaDwaICzasPracy) {
  std::vector<std::vector<std::string>> widziane;
  driver.onForm<TSzukaj_Pracownikow>(
      [&](TSzukaj_Pracownikow& f) {
        // The group comes from RadioGroup1Tag, which the test sets before showing the form.
        EXPECT_EQ(f.RadioGroup1->checkedId(), 2);
        widziane.push_back(nazwiska());
        f.wybierzGrupe(3);
        widziane.push_back(nazwiska());
        ui::press(*f.KlawRezygnuj);
      },
      1);
  TSzukaj_Pracownikow p;
  p.RadioGroup1Tag = 2;
  EXPECT_EQ(p.showModal(), ui::mrCancel);
  // Item 2 of the picker lists the board member (only WidocznyLS set), unlike the grid's.
  EXPECT_EQ(widziane[0], (std::vector<std::string>{"Zarząd"}));
  EXPECT_EQ(widziane[1], (std::vector<std::string>{"Kowalczyk", "Kowalski"}));

  driver.onForm<TSzukaj_Pracownikow>([&](TSzukaj_Pracownikow& f) {
    EXPECT_TRUE(f.RamkaGrupy->isHidden());
    EXPECT_EQ(nazwiska(), (std::vector<std::string>{"Kowalczyk"}));
    // Group 1 would also list the other persons, so the unchanged single name shows that the
    // restriction of the time-card mode holds in spite of the choice.
    f.wybierzGrupe(1);  // the time-card filter stays
    EXPECT_EQ(nazwiska(), (std::vector<std::string>{"Kowalczyk"}));
    ui::press(*f.KlawZatwierdz);
  });
  TSzukaj_Pracownikow karta;
  karta.Tag = TSzukaj_Pracownikow::kTrybKartyCzasu;
  EXPECT_EQ(karta.showModal(), ui::mrOk);
  // After confirmation the shared table stands on the chosen person, and that is how the caller
  // learns who was picked.
  EXPECT_EQ(BazyLista->bBiorca.fieldByName("NrPracowni").asInteger(), 4);
}

TEST_F(Wybor, SzukanieOdPoczatkuKluczaIZaznaczanie) {
  driver.onForm<TSzukaj_Pracownikow>([&](TSzukaj_Pracownikow& f) {
    db::Table& t = BazyLista->bBiorca;
    // The marks of an earlier use are gone.
    EXPECT_FALSE(t.locate("ZnakPomoc", {db::Value(std::string("#"))}));
    // The wider group is needed, as the searches below look for persons who belong to different
    // groups.
    f.wybierzGrupe(1);
    // Lower-case letters from the start of the surname are enough: "now" moves to Nowakowski. The
    // later "zarzą" shows that this also works with a Polish letter.
    ui::typeText(*f.TekstDoSzukania, "now");
    EXPECT_EQ(t.fieldByName("Nazwisko").asString(), "Nowakowski");
    f.TekstDoSzukania->setText("12");  // digits dropped: no move
    EXPECT_EQ(t.fieldByName("Nazwisko").asString(), "Nowakowski");
    f.TekstDoSzukania->setText("zarzą");
    EXPECT_EQ(t.fieldByName("Nazwisko").asString(), "Zarząd");
    ui::press(*f.KlawZaznacz);
    ui::press(*f.KlawZaznacz);  // twice: unmarked
    f.TekstDoSzukania->setText("kowalc");
    ui::press(*f.KlawZaznacz);
    ui::press(*f.KlawZatwierdz);
  });
  TSzukaj_Pracownikow p;
  // Marking is switched on by the caller before the form is shown; the handler above then presses
  // the button.
  p.KlawZaznacz->setEnabled(true);
  EXPECT_EQ(p.showModal(), ui::mrOk);
  db::Table& t = BazyLista->bBiorca;
  std::vector<long long> zaznaczeni;
  for (t.first(); !t.eof(); t.next())
    if (t.fieldByName("ZnakPomoc").asString() == "#")
      zaznaczeni.push_back(t.fieldByName("NrPracowni").asInteger());
  // Zarząd was marked and unmarked again, so person 4, found with "kowalc", is the one left with
  // the mark. Marks are kept in the table and outlive the form.
  EXPECT_EQ(zaznaczeni, (std::vector<long long>{4}));
}

// With no row to choose, confirming must leave the form open, and Escape is then the way out with
// a cancelled result.
TEST_F(Wybor, PustaListaNieZatwierdza) {
  driver.onForm<TSzukaj_Pracownikow>([&](TSzukaj_Pracownikow& f) {
    ui::press(*f.KlawZatwierdz);
    EXPECT_FALSE(f.isHidden());
    ui::pressKey(*f.TabelaDokument, Qt::Key_Escape);
  });
  TSzukaj_Pracownikow p;
  p.RadioGroup1Tag = 2;
  db::Table& t = BazyLista->bBiorca;
  t.close();
  t.setFolder(firma.program);
  // Nobody dismissed with both flags "_" once the board member is on a contract too.
  {
    t.open();
    t.locate("NrPracowni", {db::Value(3LL)});
    t.edit();
    // With this flag set, person 3 no longer meets the condition of group 2, where he was the one
    // person listed, so the picker opens empty.
    t.fieldByName("WidocznyUZ").setAsString("X");
    t.post();
  }
  EXPECT_EQ(p.showModal(), ui::mrCancel);
}

// The two small pickers differ on an empty table: the one of organisational units refuses to
// confirm, while the one of positions accepts.
TEST_F(Wybor, MalePickeryKomorekStanowiskIKodow) {
  db::Table& k = BazyLista->bKomorka;
  db::Table& s = BazyLista->bStanowisko;
  k.open();
  s.open();
  driver.onForm<TKomorkaOrganizacyjna_Szukaj>([](TKomorkaOrganizacyjna_Szukaj& f) {
    ui::press(*f.command("KlawZatwierdz"));  // empty: stays open
    EXPECT_FALSE(f.isHidden());
    ui::press(*f.command("KlawRezygnuj"));
  });
  EXPECT_EQ(TKomorkaOrganizacyjna_Szukaj().showModal(), ui::mrCancel);
  driver.onForm<TStanowiskaWFirmie_Szukaj>(
      [](TStanowiskaWFirmie_Szukaj& f) { ui::press(*f.command("KlawZatwierdz")); }, 1);
  EXPECT_EQ(TStanowiskaWFirmie_Szukaj().showModal(), ui::mrOk);  // even empty
  for (auto [kod, nazwa] : {std::pair{"KS", "Księgowa"}, {"MG", "Kierownik magazynu"}}) {
    s.append();
    s.fieldByName("Kod_Stanow").setAsString(kod);
    s.fieldByName("Stanowisko").setAsString(nazwa);
    s.post();
  }
  driver.onForm<TStanowiskaWFirmie_Szukaj>(
      [](TStanowiskaWFirmie_Szukaj& f) {
        // Neither KS nor MG begins with "kier", so reaching MG shows that the search runs on the
        // name.
        ui::typeText(*f.Edit1(), "kier");  // the name, not the symbol
        ui::press(*f.command("KlawZatwierdz"));
      },
      1);
  EXPECT_EQ(TStanowiskaWFirmie_Szukaj().showModal(), ui::mrOk);
  EXPECT_EQ(s.fieldByName("Kod_Stanow").asString(), "MG");

  TBazyZus& z = *BazyZus;
  for (db::Table* t : {&z.bZusKod01, &z.bZusKod02, &z.bZusKod03, &z.bZusKod04}) t->open();
  // A blank code has no extensions of its own and selects the row that stands for a missing code.
  EXPECT_EQ(filtrRozszerzenKodu(" "), "NAZWA='b r a k   k o d u'");
  driver.onForm<TKodyUbezpieczeniaZus_Szukaj>([&](TKodyUbezpieczeniaZus_Szukaj& f) {
    ASSERT_TRUE(z.bZusKod01.locate("KodTytulu1", {db::Value(std::string(""))}));
    // The extensions follow the current row of the first table, so the filter must be renewed
    // after each move. With the blank code one row remains; with 01 the second field shows 10.
    f.filtrujRozszerzenia();
    EXPECT_EQ(z.bZusKod02.recordCount(), 1);
    EXPECT_EQ(z.bZusKod02.fieldByName("Nazwa").asString(), "b r a k   k o d u");
    ASSERT_TRUE(z.bZusKod01.locate("KodTytulu1", {db::Value(std::string("01"))}));
    f.filtrujRozszerzenia();
    EXPECT_EQ(ui::ss(f.EditKod[0]->text()), "01");
    EXPECT_EQ(ui::ss(f.EditKod[1]->text()), "10");
    ui::press(*f.KlawZatwierdz);
  });
  EXPECT_EQ(TKodyUbezpieczeniaZus_Szukaj().showModal(), ui::mrOk);
  // The filter was put on the shared table itself and is taken off here.
  z.bZusKod02.setFiltered(false);
}

TEST_F(Wybor, StaleSkladnikiTylkoUzywaneIPracownicyListy) {
  // Closed first, because the menu action opens the table itself and is expected to leave it
  // closed and without a filter.
  BazyLista->bBiorca.close();
  driver.onForm<TTabela_Pracownikow_StaleSkladniki>([](TTabela_Pracownikow_StaleSkladniki& f) {
    db::Table& t = BazyLista->bBiorca;
    EXPECT_EQ(t.recordCount(), 2);  // Kowalczyk and Kowalski: on payroll lists
    EXPECT_FALSE(f.pola.at("LISTA001M4")->isEnabled());
    // F5 starts correcting: the fields of the components in use are enabled and the grid is
    // locked, so the current person cannot change until the values are saved.
    ui::pressKey(*f.TabelaDokument, Qt::Key_F5);
    EXPECT_TRUE(f.poprawianie());
    EXPECT_TRUE(f.pola.at("LISTA001M4")->isEnabled());
    EXPECT_FALSE(f.pola.at("LISTA002M7")->isEnabled());  // overtime not used by the payer
    EXPECT_FALSE(f.TabelaDokument->isEnabled());
    // Typed with a decimal point, while the expected amount is written with a comma: both must
    // give 4321,50.
    ui::typeText(*f.pola.at("LISTA001M4"), "4321.5");
    ui::press(*f.KlawDobrze);
    EXPECT_FALSE(f.poprawianie());
    EXPECT_EQ(t.fieldByName("Lista001M4").asCurrency(), core::Currency::parse("4321,5"));
    // A text that matches nobody is replaced in the search box by the end-of-table notice.
    f.pattern().searchBox()->setText("nikt");
    f.pattern().search(true);
    EXPECT_EQ(ui::ss(f.pattern().searchBox()->text()), ui::GridFormPattern::kEndOfTable);
    f.closeForm();
  });
  mKartotekaStalychClick();
  EXPECT_FALSE(BazyLista->bBiorca.active());
  EXPECT_FALSE(BazyLista->bBiorca.filtered());
}

TEST_F(Wybor, WydrukDwieLinieNaOsobe) {
  db::Table& t = BazyLista->bBiorca;
  // The surname order puts Kowalczyk before Kowalski, so the details below go to person 4.
  t.first();  // Kowalczyk
  t.edit();
  t.fieldByName("BiorNrDomu").setAsString("5");
  t.fieldByName("BiorMiejsc").setAsString("Tarnów");
  t.fieldByName("KodTytulu1").setAsString("01");
  // The second part of the code is left blank, so the printout has two spaces between 01 and 0.
  t.fieldByName("KodTytulu3").setAsString("0");
  t.fieldByName("Lista001M4").setAsCurrency(core::Currency::parse("3200,50"));
  t.post();
  // Set before the report is prepared, since the report prints the rows the table shows at that
  // time.
  ustawFiltrGrupy(t, filtrGrupyTabeli(3));
  TWydruk_Pracownikow w(t, "Firma TOLMAR", "Tarnów", "15-03-2012");
  const rep::Document d = w.QuickRep1.prepare();
  // Stops the test if there is no page, as front() on an empty vector would be undefined.
  ASSERT_EQ(d.pages.size(), 1u);
  std::vector<std::string> teksty;
  for (const auto& e : d.pages.front().items) teksty.push_back(e.text);
  // Compares whole texts, so the spaces and commas in the expected strings count. The amount
  // 3200,50, for instance, is printed with a leading space and a space after the thousands.
  auto jest = [&](const std::string& s) {
    return std::find(teksty.begin(), teksty.end(), s) != teksty.end();
  };
  EXPECT_TRUE(jest("Wydruk katalogu pracowników"));
  EXPECT_TRUE(jest("Str.:1"));
  EXPECT_TRUE(jest("Kowalczyk Ewa, "));  // no second name: the comma stays
  EXPECT_TRUE(jest(" Tarnów,  5/"));     // no flat number: the house number and "/"
  EXPECT_TRUE(jest("01  0 "));           // blank parts keep their places
  EXPECT_TRUE(jest(" 3 200,50"));
  EXPECT_TRUE(jest("Kowalski Jan, "));
  EXPECT_FALSE(jest("Nowakowski Piotr, "));  // the grid's group limits the printout
}

}  // namespace
}  // namespace kadry_test
