/*
 * Drives the contract entry form the way a user reaches it and checks what ends up in the tables.
 * TabeleUmowy prepares one contractor, the payer and the number counter; the tests then call the
 * grid's click handler with a button name, and a callback registered beforehand with the driver
 * edits the current contracts row and presses the form's buttons. The callback has to be
 * registered before the click, since the form is shown within that call. Form and tests share the
 * global tables, so results are read back from them afterwards. The last part builds the same form
 * for a screenshot.
 */
#include <gtest/gtest.h>

#include <QPushButton>

#include "../personnel/firma_kadr.h"
#include "contracts/zU_eUmow.h"
#include "contracts/zU_gUmow.h"
#include "data/GBazy.h"
#include "data/GBazyUmo.h"
#include "data/stan.h"
#include "platform/core/text.h"
#include "platform/forms/gtest_screenshots.h"
#include "platform/forms/screenshot.h"
#include "platform/forms/test_driver.h"

namespace umowa_formularz_test {

using core::Date;

namespace {

db::Table& u() {
  return BazyUmowy->bUmowy;
}

// The contracts table, the contractor (insured and registered, no flat number) and the payer
// open; KONFIG's counter at `licznik` with numbering by hand as `reczna` says.
struct TabeleUmowy {
  // The person is added before the tables open, so that `first()` has a contractor row to edit.
  // `licznik` is the next number to hand out, not the last one used: starting at 41, two contracts
  // get 41 and 42 and leave 43.
  TabeleUmowy(kadry_test::FirmaKadr& firma, long long licznik = 1, bool reczna = false) {
    firma.dodajOsoby({{7, "Kowalski"}});
    for (db::Table* t : {&u(), &BazyLista->bBiorca, &BazyLista->bDawca}) t->open();
    db::Table& b = BazyLista->bBiorca;
    b.first();
    b.edit();
    for (const char* pole : {"Emerytalne", "Rentowe"}) b.fieldByName(pole).setAsString("X");
    // Both insurance dates lie before the contract dates used here, February 2009 and June 2012.
    b.fieldByName("DSpoleczne").setAsDate(Date::fromYmd(2009, 1, 1));
    b.fieldByName("DZdrowotne").setAsDate(Date::fromYmd(2009, 1, 1));
    b.fieldByName("BiorKodPoc").setAsString("33-100");
    b.fieldByName("BiorMiejsc").setAsString("Tarnów");
    b.fieldByName("BiorcUlica").setAsString("Krakowska");
    b.fieldByName("BiorNrDomu").setAsString("5");
    b.post();
    db::Table& d = BazyLista->bDawca;
    d.first();
    d.edit();
    d.fieldByName("NazwaPelna").setAsString("Firma Handlowa Sp. z o.o.");
    d.fieldByName("DawcaKodPo").setAsString("33-100");
    d.fieldByName("DawcMiejsc").setAsString("Tarnów");
    d.post();
    db::Table& k = BazyKsiega->bKonfig;
    // Remembers whether KONFIG was opened here, so that the destructor closes it only in that
    // case.
    otwartaKonfig = !k.active();
    if (otwartaKonfig) k.open();
    k.edit();
    k.fieldByName("UmDokument").setAsInteger(licznik);
    k.fieldByName("UmOpisNr").setAsString("/U");
    k.fieldByName("Parametr_0").setAsString(reczna ? "T" : "N");
    k.post();
  }
  // A row still being edited or appended is cancelled before its table closes, so a form left
  // unaccepted stores nothing. KONFIG is cancelled too, but stays open if it was open beforehand.
  ~TabeleUmowy() {
    for (db::Table* t : {&u(), &BazyLista->bBiorca, &BazyLista->bDawca, &BazyKsiega->bKonfig}) {
      if (t->state() != db::DataSetState::Browse) t->cancel();
      if (t != &BazyKsiega->bKonfig || otwartaKonfig) t->close();
    }
  }
  // Refreshes before reading, to see the stored counter, and leaves KONFIG open or closed as it
  // found it.
  static long long licznik() {
    db::Table& k = BazyKsiega->bKonfig;
    const bool otwarta = k.active();
    if (!otwarta) k.open();
    k.refresh();
    const long long n = k.fieldByName("UmDokument").asInteger();
    if (!otwarta) k.close();
    return n;
  }
  bool otwartaKonfig = false;
};

class UmowaFormularz : public kadry_test::Kadry {};

TEST_F(UmowaFormularz, NowaUmowaZSiatkiBierzeKolejneNumeryIUzgadniaZnaczniki) {
  TabeleUmowy tabele(firma, 41);
  MKsiega().dataPodpowiadana = Date::fromYmd(2009, 2, 10);
  int pokazane = 0;
  driver.onForm<TOknoEdycji_Umowa>([&](TOknoEdycji_Umowa& f) {
    ++pokazane;
    EXPECT_EQ(u().fieldByName("LpTypListy").asString(), "U1");
    EXPECT_EQ(u().fieldByName("UmCzyUmowa").asString(), "U");
    EXPECT_EQ(u().fieldByName("NazwiskoIm").asString(), "Kowalski Jan");
    // The "/" stands also without a flat number.
    EXPECT_EQ(u().fieldByName("AdresMiesz").asString(), "33-100 Tarnów Krakowska 5/");
    EXPECT_EQ(u().fieldByName("CzySpolecz").asString(), "T");
    EXPECT_EQ(u().fieldByName("CzyZdrowot").asString(), "T");
    // The callback serves both clicks: 40 + 1 = 41 on the first form, 40 + 2 = 42 on the second.
    EXPECT_EQ(u().fieldByName("UmNrUmowy").asInteger(), 40 + pokazane);
    // The contract date fills the empty period to the end of its month.
    u().fieldByName("DataUmowy").setAsDate(Date::fromYmd(2009, 2, 10));
    EXPECT_EQ(u().fieldByName("Od_KiedyUM").asDate(), Date::fromYmd(2009, 2, 10));
    EXPECT_EQ(u().fieldByName("Do_KiedyUM").asDate(), Date::fromYmd(2009, 2, 28));
    // The period is no longer empty, so a second change of the contract date must leave its start
    // at the 10th.
    u().fieldByName("DataUmowy").setAsDate(Date::fromYmd(2009, 2, 12));
    EXPECT_EQ(u().fieldByName("Od_KiedyUM").asDate(), Date::fromYmd(2009, 2, 10));
    // The "N" does not survive acceptance: both rows are expected below with "T".
    u().fieldByName("CzyPodatek").setAsString("N");
    ui::press(*f.KlawFirma);
    ui::press(*f.KlawZatwierdz);
  });
  TUmowyZleceniaDzielo_Tabela siatka;
  siatka.Tag = 0;
  siatka.KlawNowaUmowaClick("KlawNowaU1");
  siatka.KlawNowaUmowaClick("KlawNowaU1");
  EXPECT_EQ(pokazane, 2);
  EXPECT_EQ(TabeleUmowy::licznik(), 43);
  EXPECT_EQ(kadry_test::FirmaKadr::kolumna(firma.program, u().tableName(), "UmNrUmowy"),
            (std::vector<std::string>{"41", "42"}));
  EXPECT_EQ(kadry_test::FirmaKadr::kolumna(firma.program, u().tableName(), "CzyPodatek"),
            (std::vector<std::string>{"T", "T"}));
  // The other numbering starts from 1 although the counter started at 41.
  EXPECT_EQ(kadry_test::FirmaKadr::kolumna(firma.program, u().tableName(), "LpNrReczny"),
            (std::vector<std::string>{"1", "2"}));
  // "&Firma" filled the shared wording of the kind.
  db::Table& wzor = BazyUmowy->wzorUmowy(5);
  wzor.open();
  EXPECT_EQ(core::trim(wzor.fieldByName("UmLinia02C").asString()), "Firma Handlowa Sp. z o.o.");
  wzor.close();
}

// The number is taken on acceptance, not when the form opens, so cancelling leaves the counter at
// 5. What "&Firma" wrote into the shared wording must be undone as well.
TEST_F(UmowaFormularz, RezygnacjaOdrzucaWierszWypelnienieFirmyILicznikStoi) {
  TabeleUmowy tabele(firma, 5);
  driver.onForm<TOknoEdycji_Umowa>([&](TOknoEdycji_Umowa& f) {
    ui::press(*f.KlawFirma);
    ui::press(*f.KlawRezygnuj);
  });
  TUmowyZleceniaDzielo_Tabela siatka;
  siatka.Tag = 0;
  siatka.KlawNowaUmowaClick("KlawNowaU1");
  EXPECT_EQ(u().recordCount(), 0);
  EXPECT_EQ(TabeleUmowy::licznik(), 5);
  db::Table& wzor = BazyUmowy->wzorUmowy(5);
  wzor.open();
  EXPECT_NE(core::trim(wzor.fieldByName("UmLinia02C").asString()), "Firma Handlowa Sp. z o.o.");
  wzor.close();
}

TEST(UmowaFormularzNumer, NumerOpuszczonyRecznieLubPoWyczerpaniu) {
  struct Przypadek {
    const char* nazwa;
    const char* przycisk;
    long long licznik;
    bool reczna;
    // `numer` 0 means the contract was stored without a number; `licznikPo` is the counter after
    // acceptance.
    long long numer, licznikPo;
    // Expected value of both the social and the health flag.
    const char* spolecz;
  };
  // 65535 is the last number given out and moves the counter to 65536. From there the contract is
  // still saved, but with number 0, and the counter stays put.
  const Przypadek przypadki[] = {
      {"numbering by hand", "KlawNowaU1", 7, true, 0, 7, "T"},
      {"a work contract never charges contributions", "KlawNowaD1", 7, false, 7, 8, "N"},
      {"the last number", "KlawNowaB1", 65535, false, 65535, 65536, "N"},
      {"numbers used up", "KlawNowaC1", 65536, false, 0, 65536, "N"},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    // Each case gets its own company and driver, so one row and the case's own counter are all it
    // can find.
    kadry_test::FirmaKadr firmaPrzypadku;
    ui::GTestDriver sterownik;
    TabeleUmowy tabele(firmaPrzypadku, p.licznik, p.reczna);
    sterownik.onMessage("Wyczerpano numery", ui::mrOk);
    sterownik.onForm<TOknoEdycji_Umowa>(
        [&](TOknoEdycji_Umowa& f) {
          EXPECT_EQ(u().fieldByName("CzySpolecz").asString(), p.spolecz);
          EXPECT_EQ(u().fieldByName("CzyZdrowot").asString(), p.spolecz);
          ui::press(*f.KlawZatwierdz);
        },
        1);
    TUmowyZleceniaDzielo_Tabela siatka;
    siatka.Tag = 0;
    siatka.KlawNowaUmowaClick(p.przycisk);
    u().refresh();
    u().last();
    EXPECT_EQ(u().recordCount(), 1);
    EXPECT_EQ(u().fieldByName("UmNrUmowy").asInteger(), p.numer);
    EXPECT_EQ(TabeleUmowy::licznik(), p.licznikPo);
  }
}

// Keeps alive everything the pictured form depends on. `firma` must be declared before `tabele`,
// which is built from it.
struct ProbkaUmowy {
  std::shared_ptr<kadry_test::FirmaKadr> firma = std::make_shared<kadry_test::FirmaKadr>();
  std::unique_ptr<TabeleUmowy> tabele = std::make_unique<TabeleUmowy>(*firma);
  std::shared_ptr<QWidget> formularz;
  // The form goes first, while its tables are still open. The wording table is closed here because
  // TabeleUmowy does not handle it; `firma`, declared first, is destroyed last.
  ~ProbkaUmowy() {
    formularz.reset();
    BazyUmowy->bUmowa2z.close();
    tabele.reset();
  }
};

const ui::ScreenshotRegistrar r1({"TOknoEdycji_Umowa",
                                  [] {
                                    auto p = std::make_shared<ProbkaUmowy>();
                                    BazyUmowy->bUmowa2z.open();
                                    u().append();
                                    // Fills the appended row directly, without the grid, and never
                                    // posts it; TabeleUmowy's destructor cancels it.
                                    umowy::wypelnijNowaUmowe(u(), "U1", BazyLista->bBiorca,
                                                             Date::fromYmd(2012, 6, 26));
                                    auto f = std::make_shared<TOknoEdycji_Umowa>();
                                    p->formularz = f;
                                    // The returned pointer shows the form but owns the whole
                                    // sample, so releasing the widget runs ProbkaUmowy's ordered
                                    // clean-up.
                                    return std::shared_ptr<QWidget>(p, f.get());
                                  },
                                  {1000, 720}});

}  // namespace

}  // namespace umowa_formularz_test
