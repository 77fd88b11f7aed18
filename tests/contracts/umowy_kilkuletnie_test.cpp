/*
 * Checks the calculations behind multi-year contracts and the two runs that issue documents. The
 * first tests work on plain structures: from a net amount to the gross, the column that receives
 * it, and the text and pay of the hours. The table tests share one company with two contractors;
 * they mark rows, place the rate tables on the proper rows, start a run and read the resulting
 * bills, marks and counters. One run bills marked contracts in bKilkaLat, the other makes
 * contracts from marked people in bBiorca, and both write to bUmowy. Many helpers act on the
 * current row, so the cursor positions between calls matter.
 */
#include "contracts/umowy_kilkuletnie.h"

#include <gtest/gtest.h>

#include <cmath>

#include "../personnel/firma_kadr.h"
#include "contracts/rachunek_w_tabeli.h"
#include "contracts/umowy_z_listy.h"
#include "data/GBazy.h"
#include "data/GBazyUmo.h"
#include "data/pomocnicze.h"
#include "data/wiersz_wazny.h"
#include "platform/core/files.h"
#include "platform/core/text.h"

namespace umowy_kilkuletnie_test {

using core::Currency;
using core::Date;
using namespace umowy;

namespace {

// Amounts are written as text with a decimal comma, so the expected groszy are exact and do not
// pass through a double.
Currency zl(const char* t) {
  return Currency::parse(t);
}

// The rates of the contracts' worked example with the sickness contribution: all four titles
// insured, 9,76 + 1,50 + 2,45 = 13,71 %, health 9 / 7,75, costs 20 %, tax 18 %.
struct Zlecenie {
  Rachunek r;
  DaneDoRachunku d;
  // These summed rates must agree with the separate ones in d.skala: its first three add up to
  // 13.71 and its last two are 9 and 7.75. The search starts from st, while the bill is computed
  // from d.
  StawkiNetto st{13.71, 9, 7.75, 20, 18};
  Zlecenie() {
    r.rodzaj = "R1";
    r.dataRachun = Date::fromYmd(2012, 5, 10);
    r.dataWypla = Date::fromYmd(2012, 5, 17);
    d.rok.ogranicz30 = zl("105780");
    d.rok.umKosztyUZ = 20;
    d.rok.umPodatek = 18;
    d.skala = {9.76, 1.50, 2.45, 9.76, 6.50, 1.93, 2.45, 0.10, 9, 7.75};
    // All four titles are set, otherwise the bill would not carry the full 13.71 % that st
    // assumes.
    d.biorca.emerytalne = d.biorca.rentowe = d.biorca.chorobowe = d.biorca.wypadkowe = "X";
  }
};

TEST(BruttoZNetto, PoprawkaGroszowaDoWyplatyNetto) {
  Zlecenie z;
  // What is left of 100,00 gross: 86,29 after contributions, less health of 7,7661 and less tax of
  // 5,738285. The tax is 18 % of 69,032, that is 12,42576, reduced by the 7,75 % health part of
  // 6,687475.
  EXPECT_NEAR(dzielnikBrutto(z.st), 72.785615, 1e-9);
  EXPECT_NEAR(4000 * 100 / dzielnikBrutto(z.st), 5495.59, 0.005);
  // The divisor knows nothing of rounding to groszy and whole złote, so its 5495,59 is only a
  // starting point. The search ends 44 groszy lower, at the gross whose bill pays exactly 4000.
  const auto g = bruttoDlaWyplaty(z.r, z.d, zl("4000"), z.st);
  ASSERT_TRUE(g.has_value());
  EXPECT_EQ(*g, zl("5495,15"));
  // The gross has to be in its column before the bill is computed. Computing it forwards proves
  // the result of the search independently.
  umiescKwoteBrutto(z.r, *g);
  obliczRachunek(z.r, z.d);
  // Traced: 536,33 + 82,43 + 134,63 = 753,39 of contributions leave 4741,76; less health of 426,76
  // and tax of 315 this gives 4000,00.
  const std::pair<const char*, const char*> oczekiwane[] = {
      {"Lista007M4", "5495,15"}, {"Ubezp001M4", "536,33"}, {"Ubezp002M4", "82,43"},
      {"Ubezp003M4", "134,63"},  {"PracZdrZus", "426,76"}, {"Rozne008M4", "315"},
      {"Wypla001M4", "4000"}};
  for (const auto& [pole, kwota] : oczekiwane) EXPECT_EQ(z.r.kwoty[pole], zl(kwota)) << pole;
}

// An empty result means that no gross was found. The caller has to test it before use, since no
// approximate amount is returned in its place.
TEST(BruttoZNetto, OdmowaBezDodatniegoDzielnikaLubPoLimicieKrokow) {
  Zlecenie z;
  EXPECT_FALSE(bruttoDlaWyplaty(z.r, z.d, zl("4000"), {60, 20, 0, 0, 40}).has_value());
  // The estimate is 44 groszy above the gross sought: two steps are not enough.
  EXPECT_FALSE(bruttoDlaWyplaty(z.r, z.d, zl("4000"), z.st, 2).has_value());
  // The same search succeeds once the limit covers the distance from the estimate.
  EXPECT_TRUE(bruttoDlaWyplaty(z.r, z.d, zl("4000"), z.st, 60).has_value());
}

// The gross belongs in exactly one of four columns, chosen by the first contribution that applies:
// social, then health, then tax, and the last column when none does.
TEST(BruttoZNetto, KwotaWKolumnieWgZnacznikow) {
  struct {
    const char *spolecz, *zdrowot, *podatek, *pole;
  } przypadki[] = {{"T", "T", "T", "Lista007M4"},
                   {"N", "T", "T", "Rozne001M4"},
                   {"N", "N", "T", "Rozne005M4"},
                   {"N", "N", "N", "Rozne010M4"}};
  for (const auto& p : przypadki) {
    Rachunek r;
    r.czySpolecz = p.spolecz;
    r.czyZdrowot = p.zdrowot;
    r.czyPodatek = p.podatek;
    // An old amount is left in the first column on purpose. In the three cases that use another
    // column it has to be cleared, or the bill would count it as well.
    r.kwoty.ustaw("Lista007M4", zl("5"));
    umiescKwoteBrutto(r, zl("1000"));
    for (const char* pole : {"Lista007M4", "Rozne001M4", "Rozne005M4", "Rozne010M4"})
      EXPECT_EQ(r.kwoty[pole], std::string(pole) == p.pole ? zl("1000") : Currency())
          << p.spolecz << p.zdrowot << p.podatek << " " << pole;
    EXPECT_EQ(r.kwotaBruto, zl("1000"));
  }
}

TEST(OpisGodzinUmowy, OpisIKwotaMiesiaca) {
  // The first case gives 160 x 25,50 = 4080 plus 20 x 30,00 = 600, together 4680. A pair with no
  // hours adds neither text nor money, but the second pair keeps its leading " , " even when it
  // stands alone. With no hours at all the text is empty.
  struct {
    long long g1;
    const char* s1;
    long long g2;
    const char* s2;
    const char* opis;
    const char* kwota;
  } przypadki[] = {
      {160, "25,5", 20, "30",
       "Liczba godzin 160 x stawka 25,50 zł/godz. , liczba godzin 20 x stawka 30,00 zł/godz.",
       "4680"},
      {0, "25", 12, "10", " , liczba godzin 12 x stawka 10,00 zł/godz.", "120"},
      {0, "25", 0, "10", "", "0"},
      {3, "0,335", 0, "0", "Liczba godzin 3 x stawka 0,34 zł/godz.", "1,02"},
  };
  for (const auto& p : przypadki) {
    GodzinyMiesiaca g{p.g1, zl(p.s1), p.g2, zl(p.s2), {}};
    // Rounding the rate comes before the multiplication: 0,335 becomes 0,34 and three hours give
    // 1,02, which agrees with the rate printed in the text.
    g.stawka1 = zaokraglijDoGroszy(g.stawka1);
    EXPECT_EQ(OpisGodzinUmowy(g), p.opis);
    EXPECT_EQ(wynagrodzenieMiesiaca(g), zl(p.kwota)) << p.opis;
  }
}

// A company with two contractors and the multi-year table.
class UmowyKilkuletnie : public kadry_test::Kadry {
 protected:
  // The references are bound while the fixture is constructed, after its base, so the global
  // modules have to exist by then.
  db::Table& k = BazyUmowy->bKilkaLat;
  db::Table& u = BazyUmowy->bUmowy;
  db::Table& b = BazyLista->bBiorca;
  // One list serves both SetUp and TearDown, so a table added here is opened and closed alike.
  std::vector<db::Table*> tabele() {
    return {&k,
            &u,
            &BazyLista->bMinimalna,
            &BazyKsiega->bDochodowy,
            &BazyKsiega->bUbSkladki,
            &b,
            &BazyLista->bDawca,
            &BazyKsiega->bKonfig};
  }
  void SetUp() override {
    firma.dodajOsoby({{7, "Kowalski"}, {8, "Nowak", "Anna"}});
    for (db::Table* t : tabele()) t->open();
    // Both contractors start fully insured; a test that needs another state changes its own row
    // afterwards.
    for (b.first(); !b.eof(); b.next()) {
      b.edit();
      for (const char* pole : {"Emerytalne", "Rentowe", "Chorobowe", "Wypadkowe"})
        b.fieldByName(pole).setAsString("X");
      b.fieldByName("KosztyPrzy").setAsString("_");
      b.post();
    }
  }
  // Kowalski marked, with March hours in both pairs: 160 x 25,50 + 20 x 30,00 = 4 680,00.
  void godzinyMarcaKowalskiego() {
    b.first();
    b.edit();
    b.fieldByName("ZnakPomoc").setAsString("#");
    b.fieldByName("UmowaG1MAR").setAsInteger(160);
    b.fieldByName("UmowaK1MAR").setAsFloat(25.5);
    b.fieldByName("UmowaG2MAR").setAsInteger(20);
    b.fieldByName("UmowaK2MAR").setAsFloat(30);
    // Works on the row still being edited, so it has to come after the hours and rates and before
    // the post. It also rounds the rates, as the contractor list test shows with 40.004.
    ObliczWynagrodzenie(b);
    b.post();
  }
  // The contracts of March with their bills paid 10-04-2012.
  static UstawieniaWystawiania ustawieniaMarca() {
    // data1 is the date of the contract, data2 of the bill and data3 of the payout. The payout
    // falls in the next month, so mixing up the last two would show in the results.
    UstawieniaWystawiania ust;
    ust.data1 = Date::fromYmd(2012, 3, 1);
    ust.data2 = Date::fromYmd(2012, 3, 31);
    ust.data3 = Date::fromYmd(2012, 4, 10);
    ust.kodPierwszy = "A1";
    ust.opisPierwszy = "Prace porządkowe";
    return ust;
  }
  static TabeleStawek stawkiSerii() {
    // These are pointers to the shared tables, which have to stay open during the run. The tests
    // place them on the rows of the payout date beforehand.
    return {&BazyKsiega->bDochodowy, &BazyKsiega->bUbSkladki, &BazyLista->bMinimalna,
            &BazyLista->bDawca};
  }
  void TearDown() override {
    for (db::Table* t : tabele())
      if (t->active()) {
        // A test that ends early on an ASSERT can leave a row in Edit or Append; it is dropped
        // before the table is closed.
        if (t->state() != db::DataSetState::Browse) t->cancel();
        t->close();
      }
  }
  // A multi-year contract of mandate.
  void umowa(int nr, const char* nazwisko, const char* znak, const char* aktywna,
             const char* kwotaUmowy, double stawka = 0, double godziny = 0,
             const char* premia = "0", const char* flagi = "TTT") {
    k.append();
    k.fieldByName("LpTypListy").setAsString("U1");
    k.fieldByName("UmCzyUmowa").setAsString("U");
    k.fieldByName("NrPracowni").setAsInteger(nr);
    k.fieldByName("Nazwisko").setAsString(nazwisko);
    k.fieldByName("NazwiskoIm").setAsString(std::string(nazwisko) + " Jan");
    k.fieldByName("DataUmowy").setAsDate(Date::fromYmd(2011, 1, 3));
    k.fieldByName("UmNrUmowy").setAsInteger(12);
    k.fieldByName("ZnakPomoc").setAsString(znak);
    k.fieldByName("CzyAktywna").setAsString(aktywna);
    k.fieldByName("KwotaUmowy").setAsCurrency(zl(kwotaUmowy));
    k.fieldByName("Lista001M7").setAsFloat(stawka);
    k.fieldByName("Lista001M8").setAsFloat(godziny);
    // The product is taken exactly and rounded once to groszy, so no error of a double reaches the
    // stored pay.
    k.fieldByName("Lista001M4")
        .setAsCurrency(zaokraglijDoGroszy(core::ExactAmount::product(
            core::Currency::fromDouble(stawka), core::Currency::fromDouble(godziny))));
    k.fieldByName("Lista004M4").setAsCurrency(zl(premia));
    // Three letters are needed, in the order social, health, tax: "NNT" means that only tax is
    // withheld.
    const std::string f = flagi;
    k.fieldByName("CzySpolecz").setAsString(f.substr(0, 1));
    k.fieldByName("CzyZdrowot").setAsString(f.substr(1, 1));
    k.fieldByName("CzyPodatek").setAsString(f.substr(2, 1));
    k.post();
  }
  WynikRachunkow wystaw(Date rachunek, Date wyplata) {
    // The stock rate rows (from 2012) serve every date here.
    BazyLista->bMinimalna.first();
    BazyKsiega->bUbSkladki.first();
    // The tax row is always that of 2012, even for bills dated 2009 or 2010, so the expected
    // amounts do not depend on the dates used in a test.
    EXPECT_TRUE(ustawRokPodatkowy(BazyKsiega->bDochodowy, 2012));
    return wystawRachunkiKilkaLat(k, u,
                                  {BazyKsiega->bDochodowy, BazyKsiega->bUbSkladki,
                                   BazyLista->bMinimalna, b, BazyLista->bDawca},
                                  rachunek, wyplata, firma.program);
  }
  // Reads the marks in table order, trimmed so that a blank and an empty mark compare equal. It
  // leaves the table at its end, so the caller has to place the cursor again.
  std::vector<std::string> znaki() {
    std::vector<std::string> z;
    for (k.first(); !k.eof(); k.next())
      z.push_back(core::trim(k.fieldByName("ZnakPomoc").asString()));
    return z;
  }
};

TEST_F(UmowyKilkuletnie, RachunkiDoZaznaczonychUmow) {
  // Four contracts, four outcomes: a bill from hours, a contractor number missing from the table,
  // a bill without any deductions, and a contract that is not marked.
  umowa(7, "Kowalski", "#", "T", "0", 25, 160, "100");
  umowa(99, "Obcy", "#", "T", "500");
  umowa(8, "Nowak", "#", "T", "1000", 0, 0, "0", "NNN");
  umowa(8, "Nowak", " ", "N", "700");
  const WynikRachunkow w = wystaw(Date::fromYmd(2009, 3, 15), Date::fromYmd(2009, 3, 31));
  EXPECT_EQ(w.wystawione, 2);
  ASSERT_EQ(w.komunikaty.size(), 1u);
  EXPECT_EQ(w.komunikaty[0], "Brak zleceniobiorcy numer  \"99\"  w tabeli z pracownikami !");
  EXPECT_TRUE(w.pozostawione.empty());
  // A mark is cleared only when the bill was issued, so the contract of the unknown contractor
  // stays marked for another attempt.
  EXPECT_EQ(znaki(), (std::vector<std::string>{"", "#", "", ""}));
  ASSERT_EQ(u.recordCount(), 2);
  u.first();
  EXPECT_EQ(u.fieldByName("LpTypListy").asString(), "R1");
  EXPECT_EQ(u.fieldByName("UmCzyUmowa").asString(), "K");
  // The first six digits are the year and month of the bill, here March 2009.
  EXPECT_EQ(u.fieldByName("LpNrIndeks").asString(), "200903999");
  EXPECT_EQ(u.fieldByName("LpMcWypla").asString(), "03");
  // The tax is due on the 20th of the month after the payout; 20 April 2009 is a Monday, so the
  // date is not moved.
  EXPECT_EQ(u.fieldByName("DatPodatek").asDate(), Date::fromYmd(2009, 4, 20));
  // The bill covers the whole month of its date, whatever the date of the contract.
  EXPECT_EQ(u.fieldByName("Od_KiedyUM").asDate(), Date::fromYmd(2009, 3, 1));
  EXPECT_EQ(u.fieldByName("Do_KiedyUM").asDate(), Date::fromYmd(2009, 3, 31));
  EXPECT_EQ(u.fieldByName("UmNrUmowy").asInteger(), 12);
  // 160 h x 25,00 net with the stock rates of 13,71 %: the gross of the worked example.
  EXPECT_EQ(u.fieldByName("KwotaUmowy").asCurrency(), zl("5595,15"));
  EXPECT_EQ(u.fieldByName("KwotaBruto").asCurrency(), zl("5595,15"));
  EXPECT_EQ(u.fieldByName("LpNrReczny").asString(), "1");
  u.next();
  // Without any of the three deductions the gross goes to the last column and is paid out whole,
  // with no tax.
  EXPECT_EQ(u.fieldByName("Rozne010M4").asCurrency(), zl("1000"));
  EXPECT_EQ(u.fieldByName("Rozne005M4").asCurrency(), Currency());
  EXPECT_EQ(u.fieldByName("LpPodatek").asCurrency(), Currency());
  EXPECT_EQ(u.fieldByName("Wypla001M4").asCurrency(), zl("1000"));
  EXPECT_EQ(u.fieldByName("LpNrReczny").asString(), "2");
}

TEST_F(UmowyKilkuletnie, RachunekRyczaltowyZPodatkiem18Procent) {
  // A flat-rate specific-work contract of 150,00 without contributions: 18 % of 150 = 27,00
  // withheld, 123,00 paid; before, the bill stood with the rate 0 and no tax.
  umowa(8, "Nowak", "#", "T", "150", 0, 0, "0", "NNT");
  // umowa() writes the kind U1, so the row is opened again to change it to B1 before the run.
  k.last();
  k.edit();
  k.fieldByName("LpTypListy").setAsString("B1");
  k.post();
  const WynikRachunkow w = wystaw(Date::fromYmd(2012, 3, 15), Date::fromYmd(2012, 3, 31));
  EXPECT_EQ(w.wystawione, 1);
  ASSERT_EQ(u.recordCount(), 1);
  u.first();
  EXPECT_EQ(u.fieldByName("LpTypListy").asString(), "R6");
  EXPECT_EQ(u.fieldByName("Rozne012M9").asInteger(), 18);
  EXPECT_EQ(u.fieldByName("LpPodatek").asCurrency(), zl("27"));
  // The two payout fields are added, so the check holds however the amount is split between them.
  EXPECT_EQ(u.fieldByName("Wypla001M4").asCurrency() + u.fieldByName("Wypla002M4").asCurrency(),
            zl("123"));
}

TEST_F(UmowyKilkuletnie, PonownyRachunekTejSamejUmowy) {
  umowa(8, "Nowak", "#", "T", "1000");
  wystaw(Date::fromYmd(2010, 1, 20), Date::fromYmd(2010, 1, 29));
  // The first run cleared the mark and the run takes only marked contracts, so it has to be set
  // again. The table must stand on that contract.
  przelaczZnakKilkaLat(k);
  wystaw(Date::fromYmd(2010, 1, 20), Date::fromYmd(2010, 1, 29));
  ASSERT_EQ(u.recordCount(), 2);
  std::vector<std::string> numery;
  for (u.first(); !u.eof(); u.next()) {
    numery.push_back(u.fieldByName("LpNrReczny").asString());
    // 20 February 2010 is a Saturday, so the due date moves to Monday the 22nd.
    EXPECT_EQ(u.fieldByName("DatPodatek").asDate(), Date::fromYmd(2010, 2, 22));
    EXPECT_EQ(u.fieldByName("KwotaBruto").asCurrency(), zl("1000"));
  }
  // A second bill for the same contract and month is a new row with the next number; the first is
  // neither replaced nor refused.
  EXPECT_EQ(numery, (std::vector<std::string>{"1", "2"}));
}

TEST_F(UmowyKilkuletnie, RachunekNieobliczonyNazywaUmoweZostawionaZaznaczona) {
  umowa(7, "Kowalski", "#", "T", "1000");
  k.last();
  k.edit();
  k.fieldByName("LpTypListy").setAsString("C1");  // a kind without multi-year bills
  k.post();
  const WynikRachunkow w = wystaw(Date::fromYmd(2012, 3, 15), Date::fromYmd(2012, 3, 31));
  EXPECT_EQ(w.wystawione, 0);
  // A contract that could not be billed is reported by name and number, keeps its mark and leaves
  // no row among the bills.
  EXPECT_EQ(w.pozostawione, (std::vector<std::string>{"\"Kowalski Jan\" (nr 12)"}));
  EXPECT_NE(komunikatPozostawionych(w.pozostawione).find("\"Kowalski Jan\" (nr 12)"),
            std::string::npos);
  EXPECT_EQ(znaki(), (std::vector<std::string>{"#"}));
  EXPECT_EQ(u.recordCount(), 0);
  // An empty list gives an empty text, so a caller can tell that there is nothing to report.
  EXPECT_TRUE(komunikatPozostawionych({}).empty());
}

TEST_F(UmowyKilkuletnie, ZnakiTylkoAktywnychUmow) {
  umowa(7, "Kowalski", " ", "T", "100");
  umowa(8, "Nowak", "#", "N", "100");
  umowa(8, "Nowak", " ", "N", "100");
  // Setting or clearing marks in bulk touches active contracts only, so the inactive one that was
  // marked before keeps its "#" both times.
  zaznaczAktywne(k, true);
  EXPECT_EQ(znaki(), (std::vector<std::string>{"#", "#", ""}));
  zaznaczAktywne(k, false);
  EXPECT_EQ(znaki(), (std::vector<std::string>{"", "#", ""}));
  k.first();
  k.next();
  przelaczZnakKilkaLat(k);  // inactive: unmarked
  k.next();
  // The single switch never marks an inactive contract: this row was unmarked and stays so, while
  // the active first row below gets its "#".
  przelaczZnakKilkaLat(k);
  k.first();
  przelaczZnakKilkaLat(k);
  EXPECT_EQ(znaki(), (std::vector<std::string>{"#", "", ""}));
}

TEST_F(UmowyKilkuletnie, PowtorzenieZNumeremLubBez) {
  db::Table& konfig = BazyKsiega->bKonfig;
  // The source has a rate, hours, a commission and a mark, all of which the copy must lose, and a
  // wording of its own, which the copy must keep.
  umowa(7, "Kowalski", "#", "T", "800", 20, 10, "50");
  k.first();
  k.edit();
  k.fieldByName("UmLinia07A").setAsString("własne brzmienie");
  k.post();
  // "N" numbers the copy automatically: it takes 40 and moves the counter to 41. With "T" the
  // number is left at 0 for entry by hand and the counter stays at 40.
  for (const char* reczna : {"N", "T"}) {
    konfig.edit();
    konfig.fieldByName("Parametr_0").setAsString(reczna);
    konfig.fieldByName("UmDokument").setAsInteger(40);
    konfig.fieldByName("UmOpisNr").setAsString("/K");
    konfig.post();
    b.first();
    b.next();  // Nowak
    // The contract to repeat is the current row of k and its new party the current row of b, so
    // both are placed again in each round.
    k.first();
    const WynikPowtorzenia w = powtorzUmoweKilkaLat(k, b, &konfig);
    EXPECT_TRUE(w.dodana);
    k.last();
    const bool automatyczna = std::string(reczna) == "N";
    EXPECT_EQ(k.fieldByName("NrPracowni").asInteger(), 8);
    EXPECT_EQ(core::trim(k.fieldByName("NazwiskoIm").asString()), "Nowak Anna");
    EXPECT_EQ(k.fieldByName("UmNrUmowy").asInteger(), automatyczna ? 40 : 0) << reczna;
    EXPECT_EQ(konfig.fieldByName("UmDokument").asInteger(), automatyczna ? 41 : 40);
    EXPECT_EQ(core::trim(k.fieldByName("UmLinia07A").asString()), "własne brzmienie");
    EXPECT_EQ(k.fieldByName("KwotaUmowy").asCurrency(), Currency());
    EXPECT_EQ(k.fieldByName("Lista004M4").asCurrency(), Currency());
    EXPECT_EQ(core::trim(k.fieldByName("ZnakPomoc").asString()), "");
    EXPECT_EQ(k.fieldByName("CzyAktywna").asString(), "T");
  }
  std::vector<std::string> numery;
  for (k.first(); !k.eof(); k.next())
    numery.push_back(core::trim(k.fieldByName("LpNrReczny").asString()));
  // The running number is given in both modes: the source, added directly, has none, and its
  // copies get 1 and 2.
  EXPECT_EQ(numery, (std::vector<std::string>{"", "1", "2"}));
}

TEST_F(UmowyKilkuletnie, TrescKopiowanaRazZWzoruKtoryZostajeNietkniety) {
  const std::string plik = BazyUmowy->wzorUmowy(5).tableName();
  // The template column is read from the file before anything is copied, to be compared with the
  // same file at the end.
  const auto przed = firma.kolumna(plik, "UmLinia07A");
  b.first();
  for (const char* rodzaj : {"U1", "D1"}) {
    k.append();
    // The basic fields are filled first and the wording is copied into the same unposted row, so
    // the contract is saved once, complete.
    wypelnijNowaUmoweKilkaLat(k, rodzaj, b, Date::fromYmd(2012, 3, 15));
    ASSERT_TRUE(kopiujTrescWzoru(k, rodzaj));
    EXPECT_EQ(k.fieldByName("CzyAktywna").asString(), "T");
    EXPECT_EQ(k.fieldByName("CzyPodatek").asString(), "T");
    if (std::string(rodzaj) == "D1") {
      EXPECT_EQ(k.fieldByName("CzySpolecz").asString(), "N");
    }
    k.post();
  }
  k.first();
  EXPECT_EQ(k.fieldByName("UmLinia07A").asString(), przed.at(0));
  EXPECT_FALSE(core::trim(k.fieldByName("UmLinia01A").asString()).empty());
  // Changing the wording of a saved contract must not reach the template, so the contract has to
  // hold its own copy of the text.
  k.edit();
  k.fieldByName("UmLinia07A").setAsString("zmiana tylko tej umowy");
  k.post();
  EXPECT_EQ(firma.kolumna(plik, "UmLinia07A"), przed);
}

TEST_F(UmowyKilkuletnie, UszkodzonyWzorZglaszaSwojaPrzyczyne) {
  // A damaged template is thrown with its kind, for the form to name it; no template is no
  // failure of a table.
  const db::Table& wzor = BazyUmowy->wzorUmowy(5);
  // The template has to be closed at this point, so that the damaged file is what gets read when
  // the copying opens it.
  ASSERT_FALSE(wzor.active());
  core::writeFile(wzor.path(), "to nie jest tabela");
  b.first();
  k.append();
  wypelnijNowaUmoweKilkaLat(k, "U1", b, Date::fromYmd(2012, 3, 15));
  try {
    kopiujTrescWzoru(k, "U1");
    ADD_FAILURE() << "a damaged template was read";
  } catch (const db::Error& e) {
    EXPECT_EQ(e.kind(), db::ErrorKind::Damaged);
  }
  // A kind without a template returns false and throws nothing, which keeps it apart from a table
  // that cannot be read.
  EXPECT_FALSE(kopiujTrescWzoru(k, "??"));
  // The row appended for the attempt is given up, so no half-filled contract is stored.
  k.cancel();
}

// A run issuing a bill paid 10-04-2012 to a contractor whose bill of 105 000,00 paid 31-05-2012
// was computed alone (its whole gross under the cap of 105 780, system act art. 19 ust. 1) names
// that bill: after the 4 680,00 of April it may carry only 101 100.
TEST_F(UmowyKilkuletnie, SeriaNazywaRachunkiOZmienionymLimicie) {
  b.first();
  const Date maj = Date::fromYmd(2012, 5, 31);
  u.append();
  for (auto [pole, wartosc] : {std::pair{"LpTypListy", "UZ"}, std::pair{"UmCzyUmowa", "S"},
                               std::pair{"Nazwisko", "Kowalski"}, std::pair{"CzySpolecz", "T"},
                               std::pair{"CzyZdrowot", "T"}, std::pair{"CzyPodatek", "T"}})
    u.fieldByName(pole).setAsString(wartosc);
  u.fieldByName("NrPracowni").setAsInteger(b.fieldByName("NrPracowni").asInteger());
  u.fieldByName("UmNrRachun").setAsInteger(5);
  u.fieldByName("DataRachun").setAsDate(maj);
  u.fieldByName("DataWypla").setAsDate(maj);
  u.fieldByName("KwotaBruto").setAsCurrency(zl("105000"));
  // The period and the split of the gross into its column are set first, because the computation
  // further down starts from them.
  ustawOkresRachunku(u);
  rozdzielKwoteBrutto(u);
  // daneZTabel takes the current rows of the rate tables, so they are placed on the payout date of
  // this bill before it is called.
  ASSERT_TRUE(ustawRokPodatkowy(BazyKsiega->bDochodowy, 2012));
  ASSERT_TRUE(ustawWierszNaDzien(BazyKsiega->bUbSkladki, maj));
  ASSERT_TRUE(ustawWierszNaDzien(BazyLista->bMinimalna, maj));
  przeliczRachunek(u,
                   daneZTabel(BazyKsiega->bDochodowy, BazyKsiega->bUbSkladki, BazyLista->bMinimalna,
                              b, BazyLista->bDawca),
                   {}, kRachunekNowy);
  EXPECT_EQ(u.fieldByName("PodSkEmRen").asCurrency(), zl("105000"));
  u.post();
  godzinyMarcaKowalskiego();
  UstawieniaWystawiania ust = ustawieniaMarca();
  const TabeleStawek st = stawkiSerii();
  // The May bill moved the rate tables, and the run needs them on its own payout date, 10 April.
  ASSERT_TRUE(ustawWierszNaDzien(BazyKsiega->bUbSkladki, ust.data3));
  ASSERT_TRUE(ustawWierszNaDzien(BazyLista->bMinimalna, ust.data3));
  // The run writes the counter into the configuration row and leaves it unposted, so the row is
  // put into Edit here. The cancel afterwards discards the change.
  BazyKsiega->bKonfig.edit();
  const WynikWystawiania w = wystawUmowyZListy(b, u, &BazyKsiega->bKonfig, ust, st, firma.program);
  BazyKsiega->bKonfig.cancel();
  EXPECT_EQ(w.wystawione, 1);
  ASSERT_EQ(w.doPrzeliczenia.size(), 1u);
  EXPECT_NE(w.doPrzeliczenia[0].find("nr 5 z 31-05-2012"), std::string::npos)
      << w.doPrzeliczenia[0];
}

TEST_F(UmowyKilkuletnie, UmowyZRachunkiemZListyOsob) {
  db::Table& konfig = BazyKsiega->bKonfig;
  // Kowalski: March hours in both pairs; Nowak: no pension or disability insurance, hours only
  // in pair 2 of April.
  godzinyMarcaKowalskiego();
  b.next();
  b.edit();
  b.fieldByName("ZnakPomoc").setAsString("#");
  // Without pension and disability insurance the bill must come out with no social contributions,
  // which puts its gross in a different column from Kowalski's.
  b.fieldByName("Emerytalne").setAsString("_");
  b.fieldByName("Rentowe").setAsString("_");
  b.fieldByName("UmowaG2KWI").setAsInteger(10);
  b.fieldByName("UmowaK2KWI").setAsFloat(40.004);
  ObliczWynagrodzenie(b);
  EXPECT_EQ(b.fieldByName("UmowaK2KWI").asCurrency(), zl("40"));
  b.post();
  // Nowak's bill is dated in April.
  konfig.edit();
  konfig.fieldByName("UmDokument").setAsInteger(17);
  UstawieniaWystawiania ust = ustawieniaMarca();
  const TabeleStawek st = stawkiSerii();
  ASSERT_TRUE(ustawRokPodatkowy(BazyKsiega->bDochodowy, 2012));
  ASSERT_TRUE(ustawWierszNaDzien(BazyKsiega->bUbSkladki, ust.data3));
  ASSERT_TRUE(ustawWierszNaDzien(BazyLista->bMinimalna, ust.data3));
  // Only Kowalski first, then Nowak with the bill in April.
  b.last();
  b.edit();
  b.fieldByName("ZnakPomoc").setAsString(" ");
  b.post();
  WynikWystawiania w = wystawUmowyZListy(b, u, &konfig, ust, st, firma.program);
  EXPECT_EQ(w.wystawione, 1);
  b.last();
  b.edit();
  b.fieldByName("ZnakPomoc").setAsString("#");
  b.post();
  // The month of the bill date chooses the columns of hours. In April only Nowak's second pair
  // counts: 10 x 40,00 = 400,00. Kowalski lost his mark in the first run and is not billed twice.
  ust.data2 = Date::fromYmd(2012, 4, 5);
  w = wystawUmowyZListy(b, u, &konfig, ust, st, firma.program);
  EXPECT_EQ(w.wystawione, 1);
  // One number was taken in each run, 17 and 18, and the next one is still waiting in the unposted
  // row.
  EXPECT_EQ(konfig.fieldByName("UmDokument").asInteger(), 19);
  konfig.cancel();
  ASSERT_EQ(u.recordCount(), 2);
  u.first();
  EXPECT_EQ(u.fieldByName("LpTypListy").asString(), "UZ");
  EXPECT_EQ(u.fieldByName("UmNrUmowy").asInteger(), 17);
  EXPECT_EQ(u.fieldByName("LpNrReczny").asString(), "1");
  EXPECT_EQ(u.fieldByName("TrescOpis2").asString(),
            "Liczba godzin 160 x stawka 25,50 zł/godz. , liczba godzin 20 x stawka 30,00 zł/godz.");
  EXPECT_EQ(u.fieldByName("KwotaUmowy").asCurrency(), zl("4680"));
  EXPECT_EQ(u.fieldByName("Lista007M4").asCurrency(), zl("4680"));
  EXPECT_EQ(u.fieldByName("CzySpolecz").asString(), "T");
  EXPECT_GT(u.fieldByName("Wypla001M4").asCurrency(), Currency());
  u.next();
  EXPECT_EQ(u.fieldByName("UmNrUmowy").asInteger(), 18);
  EXPECT_EQ(u.fieldByName("LpNrReczny").asString(), "2");
  EXPECT_EQ(u.fieldByName("LpNrIndeks").asString(), "201204999");
  EXPECT_EQ(u.fieldByName("TrescOpis2").asString(), " , liczba godzin 10 x stawka 40,00 zł/godz.");
  EXPECT_EQ(u.fieldByName("CzySpolecz").asString(), "N");
  // No social contributions but health insurance: the gross of 400 goes to the second of the
  // columns covered by KwotaWKolumnieWgZnacznikow.
  EXPECT_EQ(u.fieldByName("Rozne001M4").asCurrency(), zl("400"));
  for (b.first(); !b.eof(); b.next())
    EXPECT_EQ(core::trim(b.fieldByName("ZnakPomoc").asString()), "");
}

TEST_F(UmowyKilkuletnie, SameUmowyBezNumeruZostawiajaZnaki) {
  b.first();
  b.edit();
  b.fieldByName("ZnakPomoc").setAsString("#");
  b.post();
  UstawieniaWystawiania ust;
  // Contracts alone need neither rates nor the configuration: the tables are passed empty and the
  // counter as nullptr, so the contract number stays 0.
  ust.zRachunkiem = false;
  ust.data1 = ust.data2 = Date::fromYmd(2012, 3, 1);
  ust.data3 = Date::fromYmd(2012, 3, 31);
  // This switch takes social contributions off the contract even though SetUp made the contractor
  // fully insured.
  ust.spoleczne = false;
  ust.trescOpis1 = "Sprzątanie";
  const WynikWystawiania w = wystawUmowyZListy(b, u, nullptr, ust, {}, firma.program);
  EXPECT_EQ(w.wystawione, 1);
  u.first();
  EXPECT_EQ(u.fieldByName("LpTypListy").asString(), "U1");
  EXPECT_EQ(u.fieldByName("UmNrUmowy").asInteger(), 0);
  EXPECT_EQ(u.fieldByName("CzySpolecz").asString(), "N");
  // Without a bill data3 is the end of the contract, not a payout date.
  EXPECT_EQ(u.fieldByName("Do_KiedyUM").asDate(), Date::fromYmd(2012, 3, 31));
  EXPECT_EQ(u.fieldByName("LpNrReczny").asString(), "1");
  b.first();
  // The mark is cleared only by a run with bills; after contracts alone the person stays marked.
  EXPECT_EQ(b.fieldByName("ZnakPomoc").asString(), "#");
}

TEST(UmowyZListy, DataWyplatyPrzedDataUmowyLubRachunku) {
  UstawieniaWystawiania u;
  u.data1 = Date::fromYmd(2012, 3, 1);
  u.data2 = Date::fromYmd(2012, 3, 31);
  u.data3 = Date::fromYmd(2012, 3, 30);
  // With a bill the payout may not come before the bill date: 30 March against 31 March gives a
  // message, while the same day is accepted.
  EXPECT_FALSE(bladDatWystawienia(u).empty());
  u.data3 = u.data2;
  EXPECT_TRUE(bladDatWystawienia(u).empty());
  u.zRachunkiem = false;
  // Without a bill this comparison is left out, and even a date over a year before data1 gives no
  // message.
  u.data3 = Date::fromYmd(2011, 1, 1);
  EXPECT_TRUE(bladDatWystawienia(u).empty());
}

}  // namespace

}  // namespace umowy_kilkuletnie_test

namespace umowy_kilkuletnie_test {

// Flat-rate contracts for specific work ("B1") of at most 200 zł with someone who is not the
// payer's employee: the run's bills are taxed at 18 % of the amount in whole złote (art. 30
// ust. 1 pkt 5a), as the bill forms propose them, and nothing else is charged on them.
TEST_F(UmowyKilkuletnie, RachunekRyczaltowyZeStawkaUstawy) {
  // 200 is the upper limit and still taxed at the flat rate: 36. For 99,99 the base is rounded to
  // 100, so the tax is 18 and 81,99 is paid.
  const struct {
    const char* kwota;
    const char* podatek;
    const char* wyplata;
  } przypadki[] = {{"150", "27", "123"}, {"200", "36", "164"}, {"99,99", "18", "81,99"}};
  for (const auto& p : przypadki) {
    umowa(8, "Nowak", "#", "T", p.kwota, 0, 0, "0", "NNT");
    // The row just posted by umowa() is still the current one, so the edit changes the kind of the
    // contract that was added last.
    k.edit();
    k.fieldByName("LpTypListy").setAsString("B1");
    k.post();
  }
  const WynikRachunkow w = wystaw(Date::fromYmd(2012, 3, 15), Date::fromYmd(2012, 3, 31));
  EXPECT_EQ(w.wystawione, 3);
  ASSERT_EQ(u.recordCount(), 3);
  u.first();
  // The run issues bills in the order of the contracts, so stepping through u keeps each bill
  // beside its case.
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.kwota);
    EXPECT_EQ(u.fieldByName("LpTypListy").asString(), "R6");
    EXPECT_EQ(u.fieldByName("Rozne012M9").asInteger(), 18);
    EXPECT_EQ(u.fieldByName("LpPodatek").asCurrency(), zl(p.podatek));
    EXPECT_EQ(u.fieldByName("Rozne008M4").asCurrency(), zl(p.podatek));
    EXPECT_EQ(u.fieldByName("Wypla001M4").asCurrency(), zl(p.wyplata));
    u.next();
  }
}

}  // namespace umowy_kilkuletnie_test
