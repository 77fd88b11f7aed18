// The asset card's checks and copies, and the register grid: a new asset through the card,
// the kind filter, the refused deletion, the order; with their screenshots.
#include <gtest/gtest.h>

#include <QRadioButton>

#include "assets/karta_srodka.h"
#include "assets/operacje_srodka.h"
#include "assets/tE_eEwid.h"
#include "assets/tE_gEwid.h"
#include "data/GBazy.h"
#include "data/GBazySro.h"
#include "kits/kartoteki_formularze.h"
#include "platform/core/text.h"
#include "platform/forms/gtest_driver.h"
#include "platform/forms/screenshot.h"
#include "zrzuty_srodkow.h"

namespace ewidencja_test {

namespace {

using core::Currency;

// One row of the table below. The texts are put on the card as they stand, amounts and rates
// through Currency::parse with a decimal comma. nazwa becomes part of the GoogleTest name, so it
// must be unique and made of letters and digits.
struct PrzypadekKarty {
  const char* nazwa;
  const char* rodzaj;
  const char* metoda;
  const char* wartosc;
  const char* stawka;
  BladKarty wynik;
};

// The trailing underscore keeps the fixture apart from KartaSrodka, the card data used inside the
// test. GoogleTest builds a new fixture, and with it a new firma, for every row.
class KartaSrodka_ : public ::testing::TestWithParam<PrzypadekKarty> {
 protected:
  FirmaSrodkow firma;
};

TEST_P(KartaSrodka_, Sprawdzenie) {
  const auto& p = GetParam();
  db::Table& e = BazySrodki->bSrTrEwidencja;
  e.open();
  e.append();
  nowaKartaSrodka(e);
  // A complete sample card goes in first and the row's fields overwrite it afterwards. A case thus
  // differs from the sample only in kind, method, value and rates, and the expected result can be
  // traced to those.
  wypelnijKarte(KartaSrodka{});
  e.fieldByName("Rodzaj_Sro").setAsString(p.rodzaj);
  e.fieldByName("Metoda_Amo").setAsString(p.metoda);
  e.fieldByName("WartoscAmo").setAsCurrency(Currency::parse(p.wartosc));
  // The one rate of the row goes into both Stawka_Amo and Stawka_KST, so the two never disagree in
  // these cases.
  e.fieldByName("Stawka_Amo").setAsCurrency(Currency::parse(p.stawka));
  e.fieldByName("Stawka_KST").setAsCurrency(Currency::parse(p.stawka));
  EXPECT_EQ(sprawdzKarteSrodka(e), p.wynik);
  // The check reads the row while it is still being entered; cancel() drops it, so nothing is
  // posted.
  e.cancel();
  e.close();
}

// The rows mark the limits of the check. Value 0 passes for kind "W" but not "S", and -1 fails
// even for "W". Rate 0 passes with method "N" but fails with "L"; 100 passes and 100,01 does not.
// Kinds are case-sensitive: "S" is accepted, "s" refused.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, KartaSrodka_,
    testing::Values(
        PrzypadekKarty{"WyposazenieZero", "W", "L", "0", "20", BladKarty::Poprawna},
        PrzypadekKarty{"SrodekZero", "S", "L", "0", "20", BladKarty::BrakWartosci},
        PrzypadekKarty{"Ujemna", "W", "L", "-1", "20", BladKarty::BrakWartosci},
        PrzypadekKarty{"BezAmortyzacjiStawki0", "S", "N", "100", "0", BladKarty::Poprawna},
        PrzypadekKarty{"Stawka0", "S", "L", "100", "0", BladKarty::BlednaStawkaKst},
        PrzypadekKarty{"Stawka10001", "S", "L", "100", "100,01", BladKarty::BlednaStawkaKst},
        PrzypadekKarty{"Stawka100", "S", "D", "100", "100", BladKarty::Poprawna},
        PrzypadekKarty{"MalaLitera", "s", "L", "100", "20", BladKarty::BlednyRodzaj},
        PrzypadekKarty{"InwestycjaWToku", "T", "L", "100", "20", BladKarty::Poprawna},
        PrzypadekKarty{"ZlaMetoda", "S", "X", "100", "20", BladKarty::BlednaMetoda}),
    [](const auto& info) { return info.param.nazwa; });

class Ewidencja : public ::testing::Test {
 protected:
  // Must stay the first member: members are initialised in order of declaration, and the
  // references below read BazySrodki, so the company fixture has to be set up before them.
  ZrzutSrodkow z;
  ui::GTestDriver driver;
  db::Table& e = BazySrodki->bSrTrEwidencja;
  db::Table& a = BazySrodki->bSrTrAmortyzacja;
};

TEST_F(Ewidencja, KlasyfikacjaNaZablokowanejKarcieBezStawek) {
  przykladoweSlowniki(z);
  db::Table& k = BazySrodki->bSrTrKartoteka;
  e.open();
  z.otwarte.push_back(&e);
  e.append();
  nowaKartaSrodka(e);
  k.first();
  k.next();  // 105, 2,5 %
  // With true the number and name are copied but the rate stays 0, as on a card whose basis is
  // locked. The second call, with false, fills the same row's two rates with 2,5.
  kopiujKlasyfikacje(k, e, true);
  EXPECT_EQ(core::trim(e.fieldByName("Numer_KST").asString()), "105");
  EXPECT_EQ(core::trim(e.fieldByName("Nazwa_Sro").asString()), "Budynki przemysłowe");
  EXPECT_EQ(e.fieldByName("Stawka_Amo").asFloat(), 0);
  kopiujKlasyfikacje(k, e, false);
  EXPECT_DOUBLE_EQ(e.fieldByName("Stawka_KST").asFloat(), 2.5);
  EXPECT_DOUBLE_EQ(e.fieldByName("Stawka_Amo").asFloat(), 2.5);
  e.cancel();
}

TEST_F(Ewidencja, KontrahentUcietyDo60Znakow) {
  db::Table& k = BazyKsiega->bKontrahent;
  k.open();
  e.open();
  z.otwarte.push_back(&e);
  z.otwarte.push_back(&k);
  k.append();
  k.fieldByName("Nazwa1").setAsString("Przedsiębiorstwo Handlowo-Usługowe");
  k.fieldByName("Nazwa2").setAsString("\"Jantar\" spółka cywilna Kowalski i S-ka");
  k.fieldByName("Adres1").setAsString("ul. Ozimska 19");
  k.fieldByName("Adres2").setAsString("Opole");
  k.fieldByName("KodPocz").setAsString("45-001");
  k.fieldByName("NrNip").setAsString("754-000-11-22");
  // The contractor is posted before the copy, so kopiujKontrahenta() reads a saved row.
  k.post();
  e.append();
  kopiujKontrahenta(k, e);
  // Nazwa1 has 34 characters, the joining space makes 35, and 25 more of Nazwa2 reach 60, which
  // leaves just the "K" of "Kowalski". The limit counts characters and not bytes: the four Polish
  // letters in the result would make it 64 bytes in UTF-8.
  EXPECT_EQ(e.fieldByName("Kontrahent").asString(),
            "Przedsiębiorstwo Handlowo-Usługowe \"Jantar\" spółka cywilna K");
  EXPECT_EQ(core::length(e.fieldByName("Kontrahent").asString()), 60u);
  // The address is put together as postal code, Adres2, then Adres1, so the town comes before the
  // street.
  EXPECT_EQ(e.fieldByName("Adres").asString(), "45-001 Opole ul. Ozimska 19");
  EXPECT_EQ(e.fieldByName("NrNip").asString(), "754-000-11-22");
  e.cancel();
}

TEST_F(Ewidencja, NowySrodekPrzezKarteZFiltremWyposazenia) {
  e.open();
  z.otwarte.push_back(&e);
  TEwidencjaSrodkowTrwalych_Tabela grid;
  // The filter is on when the card is called up. The card has to open with it cleared, otherwise a
  // new asset of another kind could be hidden from the grid as soon as it is saved.
  grid.ustawRodzaj(2);
  driver.onMessage("Brak  numeru ewidencyjnego", ui::mrOk, 1);
  driver.onForm<TEwidencjaSrodkowTrwalych_Edycja>(
      [this](TEwidencjaSrodkowTrwalych_Edycja& k) {
        EXPECT_TRUE(e.filter().empty()) << "every kind shows before the card opens";
        EXPECT_EQ(k.ListaMetoda->currentText().toStdString(), "L - liniowa");
        // The first press meets a card without an inventory number: the message appears and the
        // card stays open. The second press, after the fields are filled, saves it.
        ui::press(*k.KlawZatwierdz);
        EXPECT_TRUE(k.isRunning());
        KartaSrodka karta;
        wypelnijKarte(karta);
        ui::press(*k.KlawZatwierdz);
      },
      1);
  // The message and form handlers must be registered before this call, because the card is opened
  // and closed within it. The checks below therefore see the finished save.
  grid.pattern().runCommand("KlawNowy");
  ASSERT_EQ(e.recordCount(), 1);
  e.first();
  EXPECT_EQ(e.fieldByName("System_Sro").asInteger(), 1);
  EXPECT_EQ(e.fieldByName("Status").asString(), "Z");
  EXPECT_FALSE(a.active()) << "the operation table is closed again";
  a.open();
  // Saving the card also wrote one operation row for asset 1. The table is opened here just to
  // read it, as the card left it closed.
  EXPECT_EQ(czytajOperacje(a, 1).size(), 1u);
  a.close();
}

// The card refuses the method the act does not allow the asset, as the computation would: a
// licence (kind "N") at once above 3 500 zł (art. 22k ust. 7) and a plot (group 0) depreciated
// at all (art. 22c pkt 1); with the method changed the card is saved.
TEST_F(Ewidencja, KartaOdmawiaMetodyNiedozwolonej) {
  e.open();
  z.otwarte.push_back(&e);
  TEwidencjaSrodkowTrwalych_Tabela grid;
  driver.onMessage("nie może być amortyzowana jednorazowo", ui::mrOk, 1);
  driver.onMessage("grunty nie podlegają amortyzacji (art. 22c pkt 1", ui::mrOk, 1);
  struct Przypadek {
    const char *rodzaj, *kst, *metoda;
    int dozwolona;  // the list's item: "L - liniowa", "N - bez amortyzacji"
  } przypadki[] = {{"N", "WNiP", "J", 0}, {"S", "010", "L", 3}};
  for (const auto& p : przypadki) {
    // Registered again on each pass for a single card. Capturing p by reference works because
    // runCommand() at the end of the same pass finishes with the card before p changes.
    driver.onForm<TEwidencjaSrodkowTrwalych_Edycja>(
        [&](TEwidencjaSrodkowTrwalych_Edycja& k) {
          KartaSrodka karta;
          // The inventory number is built from the classification symbol, so the two cards get
          // different numbers, "ST/WNiP" and "ST/010".
          karta.nrEwidency = std::string("ST/") + p.kst;
          karta.rodzaj = p.rodzaj;
          karta.symbolKst = p.kst;
          karta.metoda = p.metoda;
          karta.wartosc = "20000";
          wypelnijKarte(karta);
          ui::press(*k.KlawZatwierdz);
          EXPECT_TRUE(k.isRunning()) << p.kst;
          k.ListaMetoda->wybierz(p.dozwolona);
          ui::press(*k.KlawZatwierdz);
        },
        1);
    grid.pattern().runCommand("KlawNowy");
  }
  ASSERT_EQ(e.recordCount(), 2);
  // The saved rows are put through the rule once more: an empty text means that the method is
  // allowed.
  for (e.first(); !e.eof(); e.next())
    EXPECT_EQ(metodaNiedozwolonaKarty(e), "") << e.fieldByName("Numer_KST").asString();
}

TEST_F(Ewidencja, UsuniecieNaliczonegoOdmowione) {
  przykladowaEwidencja(z);
  a.close();
  TEwidencjaSrodkowTrwalych_Tabela grid;
  e.first();
  // A precondition, hence ASSERT: the refusal is tested on an asset with status "A", and with
  // another status the rest would prove nothing.
  ASSERT_EQ(e.fieldByName("Status").asString(), "A");
  const int przed = e.recordCount();
  driver.onMessage("ma naliczone raty amortyzacyjne.   Działanie niedozwolone!", ui::mrOk, 1);
  grid.pattern().runCommand("KlawUsun");
  EXPECT_EQ(e.recordCount(), przed);
}

// The result is fed back in, so the three steps form a cycle: acceptance date, inventory number,
// name, acceptance date. An index outside the cycle, such as "ISystemSro", leads back to
// "IDataPrzy".
TEST_F(Ewidencja, IndeksWracaPoTrzechNacisnieciach) {
  std::string i = "IDataPrzy";
  for (const char* nastepny : {"INumerEwi", "INazwaSro", "IDataPrzy"}) {
    i = nastepnyIndeksEwidencji(i);
    EXPECT_EQ(i, nastepny);
  }
  EXPECT_EQ(nastepnyIndeksEwidencji("ISystemSro"), "IDataPrzy");
}

// Defined above the registrars that use it; objects of one source file are initialised in the
// order they are written.
const QSize kRozmiar{1280, 1024};

ui::ScreenshotRegistrar r1({"TEwidencjaSrodkowTrwalych_Tabela",
                            [] {
                              return zrzutSrodkow<TEwidencjaSrodkowTrwalych_Tabela>(
                                  [](ZrzutSrodkow& z) {
                                    przykladowaEwidencja(z);
                                    BazySrodki->bSrTrAmortyzacja.close();
                                  });
                            },
                            kRozmiar});
ui::ScreenshotRegistrar r2({"TEwidencjaSrodkowTrwalych_Edycja",
                            [] {
                              return zrzutSrodkow<TEwidencjaSrodkowTrwalych_Edycja>(
                                  [](ZrzutSrodkow& z) {
                                    przykladowaEwidencja(z);
                                    BazySrodki->bSrTrEwidencja.first();
                                    // The row is put into edit state so that the card is drawn
                                    // over a record being changed, as it is after "KlawPopraw".
                                    BazySrodki->bSrTrEwidencja.edit();
                                  });
                            },
                            kRozmiar});

}  // namespace

namespace {

TEST_F(Ewidencja, FiltrRodzajuIPoprawaZablokowanejKarty) {
  przykladowaEwidencja(z);
  a.close();
  TEwidencjaSrodkowTrwalych_Tabela grid;
  // Kind 2 leaves the one piece of equipment, W/1, and kind 0 lifts the filter and brings back the
  // four sample assets.
  grid.ustawRodzaj(2);
  ASSERT_EQ(e.recordCount(), 1);
  EXPECT_EQ(core::trim(e.fieldByName("NrEwidency").asString()), "W/1");
  grid.ustawRodzaj(0);
  EXPECT_EQ(e.recordCount(), 4);
  e.first();
  ASSERT_EQ(e.fieldByName("Status").asString(), "A");
  driver.onForm<TEwidencjaSrodkowTrwalych_Edycja>(
      [](TEwidencjaSrodkowTrwalych_Edycja& k) {
        // The first asset has status "A", so its value and method are locked, while the name and
        // the classification button stay usable. This is the case in which kopiujKlasyfikacje() is
        // called with true and leaves the rates alone.
        EXPECT_TRUE(k.podstawaZablokowana());
        EXPECT_FALSE(k.EditWartosc->isEnabled());
        EXPECT_FALSE(k.ListaMetoda->isEnabled());
        EXPECT_TRUE(k.EditNazwa->isEnabled());
        EXPECT_TRUE(k.KlawKlasyfikacja->isEnabled());
        // Written straight to the table's field, past the card's edit box; the confirm press then
        // has to post it together with the card.
        BazySrodki->bSrTrEwidencja.fieldByName("NrSeryjny").setAsString("SN-77");
        ui::press(*k.KlawZatwierdz);
      },
      1);
  grid.pattern().runCommand("KlawPopraw");
  e.first();
  EXPECT_EQ(core::trim(e.fieldByName("NrSeryjny").asString()), "SN-77");
}

}  // namespace

}  // namespace ewidencja_test
