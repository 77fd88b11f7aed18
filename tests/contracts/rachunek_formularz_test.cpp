/*
 * Drives the bill form and the contracts grid through real windows, with a driver that answers
 * messages and runs a handler inside each modal form. The handlers and the assertions after the
 * window closes look at one shared table, so a field set in a test is a field changed under the
 * form. Tables have to be open and the driver's replies registered before a window is shown or a
 * grid button clicked, because those calls return only when the modal work is done. One
 * registration also builds the same form for a screenshot.
 */
#include <gtest/gtest.h>

#include <QPushButton>

#include "../personnel/firma_kadr.h"
#include "contracts/zU_eRach.h"
#include "contracts/zU_gUmow.h"
#include "data/GBazy.h"
#include "data/GBazyUmo.h"
#include "data/stan.h"
#include "platform/forms/gtest_screenshots.h"
#include "platform/forms/qt_text.h"
#include "platform/forms/screenshot.h"
#include "platform/forms/test_driver.h"

namespace rachunek_formularz_test {

using core::Currency;
using core::Date;

namespace {

// Returns the global table itself, not a copy: the row a test reads here is the one the form is
// editing at that moment, posted or not.
db::Table& u() {
  return BazyUmowy->bUmowy;
}

// The bill's tables open, the contractor current and the payer proposing the payout a week
// after the bill.
struct TabeleRachunku {
  // The person is added before the tables open. The reference to the company is used only here and
  // not kept, but the company has to outlive this object, whose destructor still works on the
  // tables.
  TabeleRachunku(kadry_test::FirmaKadr& firma) {
    firma.dodajOsoby({{7, "Kowalski"}});
    for (db::Table* t : {&u(), &BazyLista->bBiorca, &BazyLista->bDawca}) t->open();
    db::Table& b = BazyLista->bBiorca;
    b.first();
    b.edit();
    // Three insurances are marked and sickness is not, which is why the computed bill further down
    // has 117,12 and 18 but 0 in Ubezp003M4.
    for (const char* pole : {"Emerytalne", "Rentowe", "Wypadkowe"})
      b.fieldByName(pole).setAsString("X");
    b.fieldByName("KosztyPrzy").setAsString("_");
    b.post();
    db::Table& d = BazyLista->bDawca;
    d.first();
    d.edit();
    // These two fields together make the payout proposal: with 7 here, a bill of 26 June gets 3
    // July.
    d.fieldByName("KiedyUmowa").setAsString("T");
    d.fieldByName("KtoryUmowa").setAsInteger(7);
    d.post();
  }
  // A test that stops early or cancels a form may leave a row half edited, so the edit is dropped
  // before the table closes. The tables are reached through globals and would otherwise stay open
  // after the test.
  ~TabeleRachunku() {
    for (db::Table* t : {&u(), &BazyLista->bBiorca, &BazyLista->bDawca}) {
      if (t->state() != db::DataSetState::Browse) t->cancel();
      t->close();
    }
  }
};

// What a contract hands over to a new bill. Each call returns a fresh value, so a test may alter
// its copy, as the R6 test does with the number.
umowy::PrzekazanieRachunku umowaNr15() {
  umowy::PrzekazanieRachunku p;
  p.dataUmowy = Date::fromYmd(2009, 6, 1);
  p.czySpolecz = p.czyZdrowot = p.czyPodatek = "T";
  p.biorKonto3 = "_";
  p.umNrUmowy = 15;
  p.umNrUmOpis = "/U";
  p.kwotaUmowy = Currency::fromUnits(2000);
  return p;
}

class RachunekFormularz : public kadry_test::Kadry {};

TEST_F(RachunekFormularz, NowyRachunekPrzejmujeUmoweIWymagaObliczenia) {
  TabeleRachunku tabele(firma);
  MKsiega().dataPodpowiadana = Date::fromYmd(2009, 6, 26);
  driver.onMessage("", ui::mrOk);
  // Registered before showModal, which blocks until the form closes; the checks in this handler
  // run while the form is open and its row still pending.
  driver.onForm<TOknoEdycji_Rachunek>([&](TOknoEdycji_Rachunek& f) {
    EXPECT_EQ(u().fieldByName("UmNrUmowy").asInteger(), 15);
    EXPECT_EQ(u().fieldByName("UmNrUmOpis").asString(), "/U");
    // 26 June plus the payer's 7 days is 3 July; the tax date is the 20th of the month after the
    // payout, so 20 August and not 20 July.
    EXPECT_EQ(u().fieldByName("DataWypla").asDate(), Date::fromYmd(2009, 7, 3));
    EXPECT_EQ(u().fieldByName("DatPodatek").asDate(), Date::fromYmd(2009, 8, 20));
    EXPECT_EQ(u().fieldByName("Rozne012M9").asInteger(), 0);
    EXPECT_TRUE(f.znacznikZmian->text().isEmpty());
    // Only the table field is set, no widget is touched, so the marker below proves that the form
    // notices changes made in the table.
    u().fieldByName("KwotaBruto").setAsCurrency(Currency::fromUnits(1000));
    EXPECT_EQ(ui::ss(f.znacznikZmian->text()), TOknoEdycji_Rachunek::kZmieniono);
    ui::press(*f.KlawZatwierdz);
    // With the marker set, accepting is refused and the form stays open; otherwise the later steps
    // would have no form to work on.
    EXPECT_EQ(f.modalResult(), ui::mrNone);
    // 2009 has no tax-year row in the program folder: refused, the marker stays set.
    ui::press(*f.KlawOblicz);
    EXPECT_FALSE(f.znacznikZmian->text().isEmpty());
    u().fieldByName("DataRachun").setAsDate(Date::fromYmd(2012, 6, 26));
    // A new payout date moves the tax date with it: 3 July 2012 gives 20 August 2012.
    u().fieldByName("DataWypla").setAsDate(Date::fromYmd(2012, 7, 3));
    EXPECT_EQ(u().fieldByName("DatPodatek").asDate(), Date::fromYmd(2012, 8, 20));
    ui::press(*f.KlawOblicz);
    EXPECT_TRUE(f.znacznikZmian->text().isEmpty());
    ui::press(*f.KlawZatwierdz);
  });
  TOknoEdycji_Rachunek f("R1");
  f.przekazanie = umowaNr15();
  // A leftover result must not survive into showModal: the handler expects mrNone and the end of
  // the test mrOk.
  f.setModalResult(6);
  ASSERT_EQ(f.showModal(), ui::mrOk);
  // The refused acceptance came before the refused computation, so its text is the first one
  // recorded.
  EXPECT_EQ(driver.messageTexts().front(),
            "Informacje na rachunku do Umowy zostały zmienione. Wykonaj funkcję \"OBLICZ\" lub "
            "zrezygnuj z wprowadzonych zmian.");
  // The index starts with 201206, the month of the bill date, 26 June, although the payout falls
  // in July.
  EXPECT_EQ(u().fieldByName("LpNrIndeks").asString(), "201206999");
  // The social insurance flag is T, so the whole gross goes to this column: the 1000 typed in the
  // form, not the 2000 of the contract.
  EXPECT_EQ(u().fieldByName("Lista007M4").asCurrency(), Currency::fromUnits(1000));
  EXPECT_GT(u().fieldByName("Wypla001M4").asCurrency(), Currency());
  // Accepting the form does not store the row; whoever opened it posts or cancels. The grid does
  // this itself in the tests below.
  u().post();
}

TEST_F(RachunekFormularz, RyczaltZaczynaOd18Procent) {
  TabeleRachunku tabele(firma);
  driver.onForm<TOknoEdycji_Rachunek>([&](TOknoEdycji_Rachunek& f) {
    EXPECT_EQ(u().fieldByName("Rozne012M9").asInteger(), 18);
    EXPECT_FALSE(f.KlawMinus->isVisible());
    f.setModalResult(ui::mrCancel);
  });
  TOknoEdycji_Rachunek f("R6");
  f.przekazanie = umowaNr15();
  // Number 0 makes this a bill without a contract, so afterwards the field may be either null or
  // 0.
  f.przekazanie.umNrUmowy = 0;
  f.setModalResult(6);
  EXPECT_EQ(f.showModal(), ui::mrCancel);
  EXPECT_TRUE(u().fieldByName("UmNrUmowy").isNull() ||
              u().fieldByName("UmNrUmowy").asInteger() == 0);
  u().cancel();
}

// Keeps alive all that the pictured form needs. The company is declared before the tables because
// their initialiser dereferences it.
struct ProbkaRachunku {
  std::shared_ptr<kadry_test::FirmaKadr> firma = std::make_shared<kadry_test::FirmaKadr>();
  std::unique_ptr<TabeleRachunku> tabele = std::make_unique<TabeleRachunku>(*firma);
  std::shared_ptr<QWidget> formularz;
  // The form goes first, while its tables are still open; then the tables cancel the pending row
  // and close; the company is released last, after this body.
  ~ProbkaRachunku() {
    formularz.reset();
    tabele.reset();
  }
};

const ui::ScreenshotRegistrar r1({"TOknoEdycji_Rachunek",
                                  [] {
                                    auto p = std::make_shared<ProbkaRachunku>();
                                    // The row must be appended before it is filled and before the
                                    // form is built on it. It is never posted: the destructor of
                                    // the tables cancels it.
                                    u().append();
                                    umowy::wypelnijNowyRachunek(
                                        u(), "R1", umowaNr15(), Date::fromYmd(2012, 6, 26),
                                        BazyLista->bBiorca, BazyLista->bDawca);
                                    auto f = std::make_shared<TOknoEdycji_Rachunek>("R1");
                                    p->formularz = f;
                                    // The returned pointer points at the form but shares ownership
                                    // of the whole sample, so the company and tables live as long
                                    // as the caller holds the widget.
                                    return std::shared_ptr<QWidget>(p, f.get());
                                  },
                                  {1000, 640}});

}  // namespace

namespace {

TEST_F(RachunekFormularz, RachunekDoWskazanejUmowyZSiatki) {
  TabeleRachunku tabele(firma);
  MKsiega().dataPodpowiadana = Date::fromYmd(2012, 6, 26);
  db::Table& t = u();
  for (const char* rodzaj : {"U1", "R1"}) {
    t.append();
    t.fieldByName("LpTypListy").setAsString(rodzaj);
    t.fieldByName("NrPracowni").setAsInteger(7);
    // The contract has number 4 and the existing bill 9; the new bill is expected to get 10, one
    // after the bill's number and not after the contract's.
    t.fieldByName("LpNrReczny").setAsString(rodzaj[0] == 'U' ? "4" : "9");
    t.fieldByName("UmNrUmowy").setAsInteger(15);
    t.fieldByName("UmNrUmOpis").setAsString("/U");
    t.fieldByName("KwotaUmowy").setAsCurrency(Currency::fromUnits(1200));
    t.post();
  }
  // Counts the forms shown, since the checks inside a handler that never ran would pass unnoticed.
  int pokazane = 0;
  driver.onForm<TOknoEdycji_Rachunek>([&](TOknoEdycji_Rachunek& f) {
    ++pokazane;
    EXPECT_EQ(u().fieldByName("LpTypListy").asString(), "R1");
    EXPECT_EQ(u().fieldByName("KwotaBruto").asCurrency(), Currency::fromUnits(1200));
    // Nothing was changed after the form opened, so it can be accepted without computing first.
    ui::press(*f.KlawZatwierdz);
  });
  TUmowyZleceniaDzielo_Tabela siatka;
  // The button works on the current row, so moving the cursor chooses between the bill (last) and
  // the contract (first).
  t.last();
  siatka.KlawRachunekDoUmowyClick();  // a bill: nothing happens
  EXPECT_EQ(pokazane, 0);
  t.first();
  siatka.KlawRachunekDoUmowyClick();
  EXPECT_EQ(pokazane, 1);
  // Two rows entered and one bill stored by the grid, with no post in the test.
  EXPECT_EQ(t.recordCount(), 3);
  EXPECT_EQ(kadry_test::FirmaKadr::kolumna(firma.program, t.tableName(), "LpNrReczny"),
            (std::vector<std::string>{"4", "9", "10"}));
}

// A bill to contract 15 of 1 200 zł made from the grid, dated in June 2012 and computed in its
// form, is saved with the amounts worked by hand: the contractor's pension 9,76 % 117,12 and
// disability 1,5 % 18,00 (no sickness insurance); health 9 % of 1 064,88 = 95,84, of it 7,75 %
// 82,53 off the tax; costs 20 % of 1 064,88 = 212,98; the tax 18 % of 852 (851,90 rounded to whole
// złoty) = 153,36, the advance 153,36 - 82,53 = 70,83, 71 zł; paid out 1 200 - 135,12 - 95,84
// - 71 = 898,04.
TEST_F(RachunekFormularz, RachunekZSiatkiObliczonyIZapisany) {
  TabeleRachunku tabele(firma);
  MKsiega().dataPodpowiadana = Date::fromYmd(2012, 6, 26);
  db::Table& t = u();
  t.append();
  t.fieldByName("LpTypListy").setAsString("U1");
  t.fieldByName("NrPracowni").setAsInteger(7);
  t.fieldByName("LpNrReczny").setAsString("4");
  t.fieldByName("UmNrUmowy").setAsInteger(15);
  t.fieldByName("UmNrUmOpis").setAsString("/U");
  t.fieldByName("KwotaUmowy").setAsCurrency(Currency::fromUnits(1200));
  // Set on the contract, not on the bill: the bill takes them over, and without them the
  // contributions and tax below would not arise.
  for (const char* pole : {"CzySpolecz", "CzyZdrowot", "CzyPodatek"})
    t.fieldByName(pole).setAsString("T");
  t.post();
  driver.onMessage("", ui::mrOk);
  driver.onForm<TOknoEdycji_Rachunek>([&](TOknoEdycji_Rachunek& f) {
    u().fieldByName("DataRachun").setAsDate(Date::fromYmd(2012, 6, 26));
    u().fieldByName("DataWypla").setAsDate(Date::fromYmd(2012, 7, 3));
    ui::press(*f.KlawOblicz);
    EXPECT_TRUE(f.znacznikZmian->text().isEmpty());
    ui::press(*f.KlawZatwierdz);
  });
  TUmowyZleceniaDzielo_Tabela siatka;
  t.first();
  siatka.KlawRachunekDoUmowyClick();
  // The streamed text is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(driver.failures().empty()) << driver.failures().front();
  const auto kolumna = [&](const char* pole) {
    return kadry_test::FirmaKadr::kolumna(firma.program, t.tableName(), pole);
  };
  // Stops the test if the bill is missing, because the loop below reads index 1, the row after the
  // contract.
  ASSERT_EQ(kolumna("LpTypListy"), (std::vector<std::string>{"U1", "R1"}));
  const std::pair<const char*, const char*> kwoty[] = {
      {"KwotaBruto", "1200"},  {"Ubezp001M4", "117,12"}, {"Ubezp002M4", "18"},
      {"Ubezp003M4", "0"},     {"PracZdrZus", "95,84"},  {"PracZdrowo", "82,53"},
      {"LpKoszty", "212,98"},  {"LpPodatek", "153,36"},  {"Rozne008M4", "71"},
      {"Wypla001M4", "898,04"}};
  for (const auto& [pole, kwota] : kwoty) EXPECT_EQ(kolumna(pole).at(1), kwota) << pole;
}

}  // namespace

namespace {

TEST_F(RachunekFormularz, RachunekDoUmowyKilkuletniejZTabeliUmowKilkuletnich) {
  TabeleRachunku tabele(firma);
  db::Table& k = BazyUmowy->bKilkaLat;
  k.open();
  // Only contract 21 fits both the type U1 and person 7: 22 is of another type and 23 belongs to
  // another person.
  const std::tuple<const char*, int, int> umowy[] = {{"U1", 7, 21}, {"D1", 7, 22}, {"U1", 8, 23}};
  for (const auto& [rodzaj, osoba, numer] : umowy) {
    k.append();
    k.fieldByName("LpTypListy").setAsString(rodzaj);
    k.fieldByName("NrPracowni").setAsInteger(osoba);
    k.fieldByName("UmNrUmowy").setAsInteger(numer);
    k.fieldByName("DataUmowy").setAsDate(Date::fromYmd(2010, 9, 1));
    k.fieldByName("KwotaUmowy").setAsCurrency(Currency::fromUnits(700));
    k.post();
  }
  // Closed before the click, so the grid has to open the table itself, and to close it again, as
  // checked after the form.
  k.close();
  driver.onMessage("umowy nr :\n\n21", ui::mrYes, 1);
  int pokazane = 0;
  driver.onForm<TOknoEdycji_Rachunek>([&](TOknoEdycji_Rachunek& f) {
    ++pokazane;
    EXPECT_EQ(u().fieldByName("LpTypListy").asString(), "R1");
    EXPECT_EQ(u().fieldByName("UmCzyUmowa").asString(), "K");
    EXPECT_EQ(u().fieldByName("UmNrUmowy").asInteger(), 21);
    f.setModalResult(ui::mrCancel);
  });
  TUmowyZleceniaDzielo_Tabela siatka;
  siatka.Tag = 0;
  // The end of the button name carries the contract type and the bill type: U1 is looked up, R1 is
  // issued.
  siatka.KlawKilkaLatClick("KlawKilkaLatU1R1");
  EXPECT_EQ(pokazane, 1);
  EXPECT_FALSE(k.active());
  // A family without a multi-year contract of the contractor: the message, no form.
  driver.onMessage("Brak  UMOWY KILKULETNIEJ", ui::mrOk);
  siatka.KlawKilkaLatClick("KlawKilkaLatA1R3");
  EXPECT_EQ(pokazane, 1);
  // The cancelled bill left no row, and the multi-year contract was not copied into this table.
  EXPECT_EQ(u().recordCount(), 0);
  EXPECT_EQ(siatka.findChild<QPushButton*>("KlawKilkaLatN1R5"), nullptr);
  EXPECT_NE(siatka.findChild<QPushButton*>("KlawKilkaLatB1R6"), nullptr);
}

TEST_F(RachunekFormularz, PojedynczyRachunekPytaOUmowyOsobyOdNajnowszej) {
  TabeleRachunku tabele(firma);
  db::Table& t = u();
  // For person 7 and type U1 only contracts 1 and 4 qualify; 2 has another type, 3 another person.
  const std::tuple<const char*, int, int> wiersze[] = {
      {"U1", 7, 1}, {"D1", 7, 2}, {"U1", 8, 3}, {"U1", 7, 4}};
  for (const auto& [rodzaj, osoba, numer] : wiersze) {
    t.append();
    t.fieldByName("LpTypListy").setAsString(rodzaj);
    t.fieldByName("NrPracowni").setAsInteger(osoba);
    t.fieldByName("UmNrUmowy").setAsInteger(numer);
    t.fieldByName("KwotaUmowy").setAsCurrency(Currency::fromUnits(100 * numer));
    t.post();
  }
  // No to the newest contract of person 7, Yes to the earlier one.
  driver.onMessage("umowy nr :\n\n4", ui::mrNo, 1);
  driver.onMessage("umowy nr :\n\n1", ui::mrYes, 1);
  driver.onForm<TOknoEdycji_Rachunek>(
      [&](TOknoEdycji_Rachunek& f) {
        EXPECT_EQ(u().fieldByName("UmNrUmowy").asInteger(), 1);
        f.setModalResult(ui::mrCancel);
      },
      1);
  TUmowyZleceniaDzielo_Tabela siatka;
  siatka.Tag = 0;
  siatka.KlawNowyRachunekClick("KlawNowyU1R1");
  // Exactly two questions, for 4 and then 1, so contracts 2 and 3 were not offered.
  EXPECT_EQ(driver.messageTexts().size(), 2u);
  EXPECT_EQ(t.recordCount(), 4);
  // Refusing every contract ends with the message that there is none to bill.
  driver.clearRecords();
  // A fragment common to the questions, so the same No answers both contract 4 and contract 1.
  driver.onMessage("Czy wystawić", ui::mrNo);
  driver.onMessage("Brak umowy", ui::mrOk);
  siatka.KlawNowyRachunekClick("KlawNowyU1R1");
  EXPECT_EQ(driver.messageTexts().back(),
            "Brak umowy do której można wystawić rachunek !\nWprowadź nową umowę ...");
}

}  // namespace

}  // namespace rachunek_formularz_test
