// The monthly depreciation information: the month table by kind, the month boxes, the voucher
// posted into the ledger (once, whole or not at all), the voucher and information printouts
// and the form; with the form's screenshot.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <array>

#include "assets/informacja_srodkow.h"
#include "assets/polecenia_srodkow.h"
#include "assets/sI_dInfo.h"
#include "assets/sI_iInfo.h"
#include "data/GBazy.h"
#include "data/GBazySro.h"
#include "data/otwarcie.h"
#include "data/stan.h"
#include "fixtures/zrzuty.h"
#include "ledger/dowod_wewnetrzny.h"
#include "ledger/tabele_dowodu_wewnetrznego.h"
#include "platform/core/text.h"
#include "platform/dbase/error.h"
#include "platform/dbase/process_fixture.h"
#include "platform/dbase/unit_of_work.h"
#include "platform/forms/gtest_driver.h"
#include "platform/forms/qt_text.h"
#include "platform/forms/screenshot.h"
#include "zrzuty_srodkow.h"

namespace informacja_test {

namespace {

using core::Currency;

// Input and expected amounts go through the same parser, with a dot as the decimal mark, so the
// tests compare Currency with Currency and no floating point comes in.
Currency zl(const char* t) {
  return Currency::parse(t);
}

// One operation row as text. The month stays a string so that a case can store values such as "4"
// or "13". The last member defaults to "0", so rows that do not test that column can leave it out.
struct Wiersz {
  const char* rodzaj;
  const char* miesiac;
  const char* rok;
  const char* status;
  const char* zmUmorzen;
  const char* zmUmorzen0 = "0";
};

// The table must already be open. The row is posted before returning, so a sum taken straight
// afterwards sees it. System_Sro is the same in each row, so the tests tell rows apart only by the
// values in Wiersz.
void dopiszOperacje(db::Table& a, const Wiersz& w) {
  a.append();
  a.fieldByName("System_Sro").setAsInteger(1);
  a.fieldByName("Rodzaj_Sro").setAsString(w.rodzaj);
  a.fieldByName("MiesiacSro").setAsString(w.miesiac);
  a.fieldByName("RokSro").setAsString(w.rok);
  a.fieldByName("Status").setAsString(w.status);
  a.fieldByName("ZmUmorzen").setAsCurrency(zl(w.zmUmorzen));
  a.fieldByName("ZmUmorzen0").setAsCurrency(zl(w.zmUmorzen0));
  a.post();
}

// Members are initialised in declaration order, so firma is built before the reference to the
// table is bound through BazySrodki. Keep firma first.
class Informacja : public ::testing::Test {
 protected:
  FirmaSrodkow firma;
  db::Table& a = BazySrodki->bSrTrAmortyzacja;
  void SetUp() override { a.open(); }
  // Runs after a failed assertion too, so the table does not stay open into the next test. The
  // check covers a test that has closed it already.
  void TearDown() override {
    if (a.active()) a.close();
  }
};

TEST_F(Informacja, RokBezWierszyDajeZeraWKazdejKomorce) {
  // The four kind columns, the monthly total and the running total must all be zero in each month,
  // so the whole grid of 12 by 6 cells is walked.
  const InformacjaMiesieczna info = policzInformacjeMiesieczna(a, "2024");
  for (int m = 1; m <= 12; ++m)
    for (int k = 0; k < 6; ++k) EXPECT_EQ(info.wartosc(m, k), Currency{});
}

// Each case puts an amount in one cell and then checks all 48 kind cells, so an amount that lands
// in a wrong month or column fails twice: at its own cell and at the stray one.
TEST_F(Informacja, SumujeOdpisyKupWgRodzajuIMiesiaca) {
  // Each case: the rows, and the month and column that must hold the amount (the rest 0).
  struct Przypadek {
    const char* opis;
    std::vector<Wiersz> wiersze;
    int miesiac, kolumna;
    const char* kwota;
  };
  // The 0.005 case pins where rounding happens: 0.005 becomes 0.01, then 0.01 + 0.005 = 0.015
  // becomes 0.02. Rounding once at the end would give 0.01. In the last case seven rows go in and
  // one counts, giving 3. The month "4" without its zero is ignored here, although miesiacZPola
  // accepts "3" from the month box.
  const Przypadek przypadki[] = {
      {"rata środka trwałego", {{"S", "03", "2024", "A", "100.50"}}, 3, 0, "100.50"},
      {"likwidacja w marcu", {{"W", "03", "2024", "S", "7.25"}}, 3, 1, "7.25"},
      {"niematerialne", {{"N", "12", "2024", "A", "1"}}, 12, 2, "1"},
      {"inwestycje w obcych", {{"O", "01", "2024", "A", "2"}}, 1, 3, "2"},
      {"n.k.u.p. nie wchodzi", {{"S", "05", "2024", "A", "10", "99"}}, 5, 0, "10"},
      {"0,005 dwa razy: 0,01 i 0,02",
       {{"S", "02", "2024", "A", "0.005"}, {"S", "02", "2024", "A", "0.005"}},
       2,
       0,
       "0.02"},
      {"rodzaj T, inny rok, korekta, otwarcie, zły miesiąc pomijane",
       {{"T", "04", "2024", "A", "5"},
        {"S", "04", "2023", "A", "5"},
        {"S", "04", "2024", "K", "5"},
        {"S", "04", "2024", "Z", "5"},
        {"S", "13", "2024", "A", "5"},
        {"S", "4", "2024", "A", "5"},
        {"S", "04", "2024", "A", "3"}},
       4,
       0,
       "3"},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    // The cases share one open table, so the rows of the previous case must go before the next
    // sum.
    a.emptyTable();
    for (const Wiersz& w : p.wiersze) dopiszOperacje(a, w);
    int kroki = 0;
    // The callback reports progress per row read, not per row counted: the last case expects seven
    // steps although six of its rows add nothing.
    const InformacjaMiesieczna info = policzInformacjeMiesieczna(a, "2024", [&] { ++kroki; });
    EXPECT_EQ(kroki, static_cast<int>(p.wiersze.size()));
    for (int m = 1; m <= 12; ++m)
      for (int k = 0; k < 4; ++k)
        EXPECT_EQ(info.wartosc(m, k), m == p.miesiac && k == p.kolumna ? zl(p.kwota) : Currency{})
            << m << "/" << k;
    // Only one kind has an amount in each case, so the monthly total must equal that single cell.
    EXPECT_EQ(info.wartosc(p.miesiac, InformacjaMiesieczna::kMiesiecznie), zl(p.kwota));
  }
}

// January gives 100.01 + 0.99 = 101. May has no rows and still shows 101, June adds 50 for 151,
// and November adds 12.34, which December carries as 163.34. Months without operations must repeat
// the running total, not fall back to zero.
TEST_F(Informacja, NarastajacoGrudniaRownaSumieRoku) {
  dopiszOperacje(a, {"S", "01", "2024", "A", "100.01"});
  dopiszOperacje(a, {"W", "01", "2024", "A", "0.99"});
  dopiszOperacje(a, {"N", "06", "2024", "A", "50"});
  dopiszOperacje(a, {"O", "11", "2024", "S", "12.34"});
  const InformacjaMiesieczna info = policzInformacjeMiesieczna(a, "2024");
  EXPECT_EQ(info.wartosc(1, InformacjaMiesieczna::kMiesiecznie), zl("101"));
  EXPECT_EQ(info.wartosc(1, InformacjaMiesieczna::kNarastajaco), zl("101"));
  EXPECT_EQ(info.wartosc(5, InformacjaMiesieczna::kNarastajaco), zl("101"));
  EXPECT_EQ(info.wartosc(6, InformacjaMiesieczna::kNarastajaco), zl("151"));
  EXPECT_EQ(info.wartosc(12, InformacjaMiesieczna::kNarastajaco), zl("163.34"));
}

TEST(MiesiacZPola, PrzyjmujeJedenDoDwunastuZZeremLubBez) {
  // The whole text has to be a number from 1 to 12. A leading space or zero is accepted, but
  // trailing letters as in "3a" are refused, not cut off to 3.
  const std::pair<const char*, std::optional<int>> przypadki[] = {{"03", 3},
                                                                  {"3", 3},
                                                                  {" 3", 3},
                                                                  {"12", 12},
                                                                  {"1", 1},
                                                                  {"01", 1},
                                                                  {"00", std::nullopt},
                                                                  {"0", std::nullopt},
                                                                  {"13", std::nullopt},
                                                                  {"ab", std::nullopt},
                                                                  {"", std::nullopt},
                                                                  {"3a", std::nullopt},
                                                                  {"-1", std::nullopt}};
  for (const auto& [tekst, oczekiwany] : przypadki)
    EXPECT_EQ(miesiacZPola(tekst), oczekiwany) << tekst;
  // The month is padded to two digits, so the length is fixed for a four-digit year: 2 + 1 + 4 + 1
  // + 11 = 19. The duplicate check in the ledger compares that many characters, as OdmowyBezZapisu
  // shows.
  EXPECT_EQ(numerDowoduAmortyzacji(3, "2012"), "03/2012/AMORTYZACJA");
  EXPECT_EQ(core::length(numerDowoduAmortyzacji(3, "2012")), 19u);
}

// The ledger tables of the fixture company's working month, March 2024.
class DowodAmortyzacji : public ::testing::Test {
 protected:
  // Must stay ahead of t, because members are initialised in declaration order and the tables are
  // taken from the company set up here.
  FirmaSrodkow firma;
  TabeleDowodu t = tabeleDowoduWewnetrznego();
  // The posting joins the lines in pairs with a space: the first two become KONTRAHENT, the last
  // two ADRES.
  const std::array<std::string, 4> naglowek{"Jantar s.c.", "Jan Kowalski", "ul. Ozimska 19",
                                            "45-001 Opole"};

  // The voucher's month is given apart from its period, which stays March 2024. That is how
  // dowod(4) makes a voucher that does not match the working month.
  DowodWewnetrzny dowod(int miesiac = 3, const char* kwota = "1234.56") {
    return dowodAmortyzacji(miesiac, core::Period::month(2024, 3), naglowek, zl(kwota));
  }
  // A snapshot with one value from each of the three tables a posting changes. Comparing two
  // snapshots shows in one step that none of these values moved.
  struct Stan {
    int wiersze = 0;
    long long systemNr = 0;
    Currency wydatki3Roku;
    bool operator==(const Stan&) const = default;
  };
  // Opens the three tables, reads them and closes them again, so call it while they are closed.
  // The posting then also starts from closed tables.
  Stan stan() {
    Stan s;
    for (db::Table* x : {&t.bMiesiac, &t.bRok, &t.bKonfig}) x->open();
    s.wiersze = t.bMiesiac.recordCount();
    t.bKonfig.first();
    s.systemNr = t.bKonfig.fieldByName("SYSTEM_NR").asInteger();
    t.bRok.first();
    // Two rows on from the first is the third, the year row for March. A voucher for another month
    // would not show up in this value.
    t.bRok.moveBy(2);
    s.wydatki3Roku = t.bRok.fieldByName("WYDATKI3").asCurrency();
    for (db::Table* x : {&t.bMiesiac, &t.bRok, &t.bKonfig}) x->close();
    return s;
  }
  // Rows already in the month: each with its ledger mark and entry number.
  void wiersze(const std::vector<std::pair<const char*, int>>& w, const char* numer = "FV/1") {
    // Only the month table is written. SYSTEM_NR in the configuration stays as it was, so rows
    // added here take no number, and a test can add them before or after its first snapshot when
    // it compares numbers.
    t.bMiesiac.open();
    for (const auto& [kp, kpr] : w) {
      t.bMiesiac.append();
      t.bMiesiac.fieldByName("REJESTR_KP").setAsString(kp);
      t.bMiesiac.fieldByName("SYSTEM_KPR").setAsInteger(kpr);
      t.bMiesiac.fieldByName("NR_FAKTURY").setAsString(numer);
      t.bMiesiac.post();
    }
    t.bMiesiac.close();
  }
};

TEST_F(DowodAmortyzacji, WpisujeRazWierszKsiegiZNumeremIWierszemRoku) {
  const Stan przed = stan();
  const WynikDowodu w = zaksiegujDowodWewnetrzny(t, dowod());
  // A fatal assertion, since the checks below read the row this posting should have added.
  ASSERT_EQ(w.stan, StanDowodu::Zaksiegowany) << w.komunikat;
  const Stan po = stan();
  EXPECT_EQ(po.wiersze, przed.wiersze + 1);
  EXPECT_EQ(po.systemNr, przed.systemNr + 1);
  EXPECT_EQ(po.wydatki3Roku, przed.wydatki3Roku + zl("1234.56"));
  // The voucher takes the counter's present value and leaves the counter one higher: with n stored
  // before, the row gets n and the configuration holds n + 1.
  EXPECT_EQ(w.systemNr, przed.systemNr);
  // The posting has to give the tables back closed and with exclusive mode off, or later users of
  // the same table objects would inherit its mode.
  EXPECT_FALSE(t.bMiesiac.active() || t.bRok.active() || t.bKonfig.active());
  EXPECT_FALSE(t.bMiesiac.exclusive() || t.bRok.exclusive() || t.bKonfig.exclusive());

  t.bMiesiac.open();
  t.bMiesiac.last();
  // KSIEGOWANO is the last day of the month, not the day of posting.
  const std::pair<const char*, const char*> pola[] = {{"NR_FAKTURY", "03/2024/AMORTYZACJA"},
                                                      {"KONTRAHENT", "Jantar s.c. Jan Kowalski"},
                                                      {"ADRES", "ul. Ozimska 19 45-001 Opole"},
                                                      {"ZDARZENIE", "Amortyzacja środków trwałych"},
                                                      {"KSIEGOWANO", "31-03-2024"},
                                                      {"REJESTR_TN", "A"},
                                                      {"REJESTR_SZ", "_"},
                                                      {"REJESTR_KP", "K"},
                                                      {"PLATNOSC_T", "_"},
                                                      {"SYSTEM_KPR", "1"},
                                                      {"WYSTAWIONO", ""}};
  // Trailing blanks are trimmed so that the check does not depend on how the field is padded.
  for (const auto& [pole, wartosc] : pola)
    EXPECT_EQ(core::trimRight(t.bMiesiac.fieldByName(pole).asString()), wartosc) << pole;
  EXPECT_EQ(t.bMiesiac.fieldByName("WYDATKI3").asCurrency(), zl("1234.56"));
  EXPECT_FALSE(t.bMiesiac.fieldByName("KWOTA_N22").isNull());
  EXPECT_EQ(t.bMiesiac.fieldByName("SYSTEM_NR").asInteger(), przed.systemNr);
  t.bMiesiac.close();

  // A second press posts nothing and says nothing.
  EXPECT_EQ(zaksiegujDowodWewnetrzny(t, dowod()).stan, StanDowodu::JuzZaksiegowany);
  EXPECT_EQ(stan(), po);
}

TEST_F(DowodAmortyzacji, NumerKsiegiPoOstatnimWierszuK) {
  struct Przypadek {
    const char* opis;
    std::vector<std::pair<const char*, int>> wiersze;
    int oczekiwany;
  };
  // The next number is that of the last K row plus one, and rows of other kinds after it are
  // passed over: K 5 followed by "_" gives 6. The last K row decides even without a number of its
  // own: 7 then 0 gives 0 + 1 = 1, not 8.
  const Przypadek przypadki[] = {
      {"pusty miesiąc", {}, 1},
      {"ostatni wiersz K", {{"K", 4}, {"K", 5}}, 6},
      {"po K wiersz tylko VAT: numer dalej, nie 1", {{"K", 5}, {"_", 0}}, 6},
      {"tylko wiersze VAT", {{"_", 3}}, 1},
      {"ostatni K bez numeru", {{"K", 7}, {"K", 0}}, 1},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    // The voucher posted by the previous case is itself a row of this month. Left in place, it
    // would make the next posting answer JuzZaksiegowany.
    t.bMiesiac.open();
    t.bMiesiac.emptyTable();
    t.bMiesiac.close();
    wiersze(p.wiersze);
    const WynikDowodu w = zaksiegujDowodWewnetrzny(t, dowod());
    ASSERT_EQ(w.stan, StanDowodu::Zaksiegowany) << w.komunikat;
    EXPECT_EQ(w.systemKpr, p.oczekiwany);
  }
}

TEST_F(DowodAmortyzacji, OdmowyBezZapisu) {
  const Stan przed = stan();
  // Another month than the working one: its message, nothing opened.
  WynikDowodu w = zaksiegujDowodWewnetrzny(t, dowod(4));
  EXPECT_EQ(w.stan, StanDowodu::InnyMiesiac);
  EXPECT_EQ(w.komunikat,
            "Wybrany do transmisji miesiąc 04 nie jest zgodny z bieżącym miesiącem księgowania w "
            "programie! ");
  // A 20-character number beginning with the voucher's 19 is the same voucher.
  wiersze({{"K", 1}}, "03/2024/AMORTYZACJAX");
  const Stan zWierszem = stan();
  EXPECT_EQ(zaksiegujDowodWewnetrzny(t, dowod()).stan, StanDowodu::JuzZaksiegowany);
  EXPECT_EQ(stan(), zWierszem);
  // The counter is compared with the value from before the rows were added: neither the refused
  // month nor the recognised duplicate may use up a number.
  EXPECT_EQ(zWierszem.systemNr, przed.systemNr);
}

TEST_F(DowodAmortyzacji, AwariaWierszaRokuZostawiaTrzyTabeleBezZmian) {
  wiersze({{"K", 1}});
  const Stan przed = stan();
  // The failure is raised inside the posting, just as the year row is about to be saved. The month
  // row and the counter must then stay unchanged with it.
  t.bRok.beforePost = [](db::DataSet&) {
    throw db::Error("ROK2024.dBF", "awaria", db::ErrorKind::Write);
  };
  const WynikDowodu w = zaksiegujDowodWewnetrzny(t, dowod());
  // The hook has to go before the second posting below, which would otherwise fail in the same
  // way.
  t.bRok.beforePost = nullptr;
  EXPECT_EQ(w.stan, StanDowodu::Blad);
  // A write that failed is named as such: no retry is offered for it.
  EXPECT_EQ(w.komunikat, "Błąd zapisu:  ROK2024.dBF");
  EXPECT_EQ(stan(), przed);
  EXPECT_FALSE(t.bMiesiac.active() || t.bRok.active() || t.bKonfig.active());
  // Posted afterwards, the voucher takes the number the failed posting did not keep.
  ASSERT_EQ(zaksiegujDowodWewnetrzny(t, dowod()).stan, StanDowodu::Zaksiegowany);
  EXPECT_EQ(stan().systemNr, przed.systemNr + 1);
}

// Holds invariant 3 of the unit of work.
// Two workstations post the same month's voucher at the same moment: one voucher, one number.
TEST_F(DowodAmortyzacji, DwaProcesyDajaJedenDowod) {
  wiersze({{"K", 1}});
  const Stan przed = stan();
  // Both children block on the pipe until the parent has started them, which brings their postings
  // as close together as possible.
  dbtest::Pipe start;
  std::vector<pid_t> procesy;
  for (int i = 0; i < 2; ++i)
    procesy.push_back(dbtest::spawn([&] {
      start.wait();
      const WynikDowodu w = zaksiegujDowodWewnetrzny(tabeleDowoduWewnetrznego(), dowod());
      // _exit ends the child at once, so it does not run the destructors of its copy of the
      // fixture or carry on with the test run. The code tells the parent the result: 0 posted, 2
      // already there, 3 anything else.
      _exit(w.stan == StanDowodu::Zaksiegowany ? 0 : w.stan == StanDowodu::JuzZaksiegowany ? 2 : 3);
    }));
  // One signal for each waiting child.
  start.signal();
  start.signal();
  std::vector<int> kody;
  for (pid_t p : procesy) kody.push_back(dbtest::exitCode(p));
  // Either process may win, so the codes are sorted: the first must be 0 and the second must not,
  // which means exactly one posting went through.
  std::sort(kody.begin(), kody.end());
  ASSERT_EQ(kody[0], 0);
  EXPECT_NE(kody[1], 0);
  const Stan po = stan();
  EXPECT_EQ(po.wiersze, przed.wiersze + 1);
  EXPECT_EQ(po.systemNr, przed.systemNr + 1);
  EXPECT_EQ(po.wydatki3Roku, przed.wydatki3Roku + zl("1234.56"));
}

// Holds invariant 1, invariant 2 and invariant 6 of the unit of work.
// The posting killed at each step of its unit: after the next opening of the folder the
// voucher is there with its number and year row, or none of the three changed.
TEST_F(DowodAmortyzacji, PrzerwanyZapisCalyAlboWcale) {
  const Stan przed = stan();
  const std::string folder = t.bKonfig.folder();
  // The kill point moves one step further in each round. Once it lies beyond the last step of the
  // unit, the posting completes and the test ends. A killed round must leave the tables as they
  // were, so the next one can post the same voucher again.
  for (long krok = 1; krok <= 10; ++krok) {
    SCOPED_TRACE("krok " + std::to_string(krok));
    const int kod = dbtest::exitCode(dbtest::spawn([&] {
      // Set inside the child, so the parent process keeps running without a kill point.
      db::setKillStep(krok);
      zaksiegujDowodWewnetrzny(tabeleDowoduWewnetrznego(), dowod());
    }));
    // Recovery has to come before the snapshot, because the killed child may have left a half-done
    // write in the folder.
    wycofajPrzerwaneZapisy(folder);
    const Stan po = stan();
    // Exit code 9 marks a child that was killed at its step.
    if (kod == 9) {
      EXPECT_EQ(po, przed);
      continue;
    }
    EXPECT_EQ(kod, 0);
    // Completing in the first round would mean that no kill had been tested at all.
    EXPECT_GT(krok, 1);
    EXPECT_EQ(po.wiersze, przed.wiersze + 1);
    EXPECT_EQ(po.systemNr, przed.systemNr + 1);
    EXPECT_EQ(po.wydatki3Roku, przed.wydatki3Roku + zl("1234.56"));
    return;
  }
  FAIL() << "the posting never completed";
}

TEST_F(DowodAmortyzacji, DlugiNaglowekUcietyIZerowaKwotaWpisana) {
  // Two lines of 40 joined by a space make 81 characters. The field keeps the first 60: 40
  // letters, the space and 19 more.
  const std::string linia(40, 'A');
  const DowodWewnetrzny d =
      dowodAmortyzacji(3, core::Period::month(2024, 3), {linia, linia, "x", "y"}, Currency{});
  ASSERT_EQ(zaksiegujDowodWewnetrzny(t, d).stan, StanDowodu::Zaksiegowany);
  t.bMiesiac.open();
  t.bMiesiac.last();
  EXPECT_EQ(t.bMiesiac.fieldByName("KONTRAHENT").asString(), core::left(linia + " " + linia, 60));
  EXPECT_EQ(t.bMiesiac.fieldByName("WYDATKI3").asCurrency(), Currency{});
  t.bMiesiac.close();
}

TEST_F(DowodAmortyzacji, WydrukDowoduIInformacji) {
  InformacjaMiesieczna info;
  // The array counts months from 0, so index 1 is February, while wartosc() counts from 1. The
  // printed cells also count from 1, hence K2_5 for this value.
  info.wartosci[1][InformacjaMiesieczna::kMiesiecznie] = zl("1234.56");
  TWydrukSrodkiTrwale_DowodWewnetrzny d(naglowek, "31-03-2024", numerDowoduAmortyzacji(2, "2024"),
                                        "LUTY 2024", zl("1234.56"));
  const rep::Document doc = d.QuickRep1.prepare();
  ASSERT_EQ(doc.pages.size(), 1u);
  const rep::Page& p = doc.pages.front();
  EXPECT_EQ(p.itemsNamed("NUMER")[0]->text, "Dowód wewnętrzny Nr 02/2024/AMORTYZACJA");
  EXPECT_EQ(p.itemsNamed("DATA")[0]->text, "31-03-2024");
  EXPECT_EQ(p.itemsNamed("OKRES")[0]->text, "LUTY 2024");
  EXPECT_EQ(p.itemsNamed("KWOTA")[0]->text, "1 234,56 zł");
  // rfind with position 0 can match only at the start, so this checks the beginning of the amount
  // in words.
  EXPECT_EQ(p.itemsNamed("SLOWNIE")[0]->text.rfind("jeden tysiąc", 0), 0u)
      << p.itemsNamed("SLOWNIE")[0]->text;

  TWydrukSrodkiTrwale_InformacjaRoczna r(tekstyInformacji(info), naglowek, "2024");
  const rep::Document dr = r.QuickRep1.prepare();
  ASSERT_EQ(dr.pages.size(), 1u);
  EXPECT_EQ(dr.pages.front().itemsNamed("K2_5")[0]->text, "1 234,56");
  // The running total stays at 0,00 although the month has an amount: the texts are made from the
  // stored cells and nothing is summed again on the way to the printout.
  EXPECT_EQ(dr.pages.front().itemsNamed("K2_6")[0]->text, "0,00");
  EXPECT_EQ(dr.pages.front().itemsNamed("ROK")[0]->text, " Rok bieżący : 2024");
}

// The form over sample rows: the table's texts, the month box, Esc.
void przykladoweOperacje(ZrzutSrodkow& z) {
  z.otworz({&BazySrodki->bSrTrAmortyzacja});
  db::Table& a = BazySrodki->bSrTrAmortyzacja;
  // Each month gets 583.33 + 41.67 = 625. With the 1200 added below, March comes to 1825 and the
  // running total to 625 + 625 + 1825 = 3075.
  for (const char* m : {"01", "02", "03"}) {
    dopiszOperacje(a, {"S", m, "2024", "A", "583.33"});
    dopiszOperacje(a, {"W", m, "2024", "A", "41.67"});
  }
  dopiszOperacje(a, {"N", "03", "2024", "S", "1200"});
}

TEST(InformacjaFormularz, PokazujeTabeleIZamykaEscBezCtrl) {
  ZrzutSrodkow z;
  // The rows must be there before the form is built, because its cells are checked straight after
  // construction.
  przykladoweOperacje(z);
  TSrodkiTrwale_Informacja f;
  EXPECT_EQ(ui::ss(f.Label1->text()), "Aktualnie przeglądany rok podatkowy :  2024");
  EXPECT_EQ(ui::ss(f.komorki[2][0]->text()), "583,33");
  EXPECT_EQ(ui::ss(f.komorki[2][2]->text()), "1 200,00");
  EXPECT_EQ(ui::ss(f.komorki[2][4]->text()), "1 825,00");
  EXPECT_EQ(ui::ss(f.komorki[2][5]->text()), "3 075,00");
  EXPECT_EQ(ui::ss(f.ComboBox1->currentText()), "03");
  // Escape with Ctrl is still reported as handled but leaves the form open. Without a modifier it
  // sets mrCancel.
  QKeyEvent zCtrl(QEvent::KeyPress, Qt::Key_Escape, Qt::ControlModifier);
  EXPECT_TRUE(f.keyPreview(zCtrl));
  EXPECT_EQ(f.modalResult(), ui::mrNone);
  QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  EXPECT_TRUE(f.keyPreview(esc));
  EXPECT_EQ(f.modalResult(), ui::mrCancel);
}

TEST(InformacjaFormularz, ZlyMiesiacOdmowionyPrzyciskWpisujeDowod) {
  ZrzutSrodkow z;
  przykladoweOperacje(z);
  ui::GTestDriver driver;
  TSrodkiTrwale_Informacja f;
  f.ComboBox1->setEditText("1x");
  // The answer is registered before the click, since the message appears while the click handler
  // is still running.
  driver.onMessage("jest niepoprawny", ui::mrOk, 1);
  f.BitBtn3Click();
  // "3" is March, the working month: asked and posted.
  f.ComboBox1->setEditText("3");
  driver.onMessage("Czy wpisać dowód wewnętrzny", ui::mrYes, 1);
  f.BitBtn3Click();
  // The exact list also proves that the refused month stopped at its own message: the question
  // about posting comes once, for "3".
  EXPECT_EQ(driver.messageTexts(),
            (std::vector<std::string>{
                "Miesiąc \"1x\" jest niepoprawny!   Wybierz miesiąc od 01 do 12 ...",
                "Czy wpisać dowód wewnętrzny do \"Podatkowej księgi przychodów\" ?"}));
  db::Table& m = BazyKsiega->bMiesiac;
  m.open();
  m.last();
  EXPECT_EQ(core::trimRight(m.fieldByName("NR_FAKTURY").asString()), "03/2024/AMORTYZACJA");
  // The voucher carries the total of March alone, 1825, not the running total of 3075.
  EXPECT_EQ(m.fieldByName("WYDATKI3").asCurrency(), zl("1825"));
  m.close();
}

TEST(InformacjaFormularz, PolecenieOtwieraTabeleOperacjiIZamykaJa) {
  FirmaSrodkow firma;
  ui::GTestDriver driver;
  // Filled in beforehand so that the check after the command can show that it was cleared.
  MKsiega().parametrOkna = "WA 12345";
  bool otwarta = false;
  // The handler runs while the form is shown, which is the only moment to see which tables the
  // command holds open. otwarta starts as false, so the test also fails if the form never appears.
  driver.onForm<TSrodkiTrwale_Informacja>(
      [&](TSrodkiTrwale_Informacja& f) {
        otwarta = BazySrodki->bSrTrAmortyzacja.active() && !BazyKsiega->bKonfig.active();
        ui::press(*f.KlawExit);
      },
      1);
  MRozlicznieSrTrClick();
  EXPECT_TRUE(otwarta);
  EXPECT_EQ(MKsiega().parametrOkna, "");
  EXPECT_FALSE(BazySrodki->bSrTrAmortyzacja.active());
  // The register printouts by criterion ask first; No ends them with nothing opened.
  driver.onMessage("Czy wydrukować  \"Ewidencję środków trwałych z planem", ui::mrNo, 1);
  mPrzegladanieSrodkowTrwalychWgKryterium(100);
  EXPECT_FALSE(BazySrodki->bSrTrEwidencja.active());
  // The count covers the whole test: the information command above showed no message of its own.
  EXPECT_EQ(driver.messageTexts().size(), 1u);
}

// Initialising this constant registers the screenshots before main runs. The value itself only
// gives the lambda something to initialise.
const bool zarejestrowane = [] {
  ui::registerScreenshot({"TSrodkiTrwale_Informacja", [] {
                            return zrzutSrodkow<TSrodkiTrwale_Informacja>(przykladoweOperacje);
                          }});
  ui::registerScreenshot({"Wydruk_DowodWewnetrznyAmortyzacji",
                          [] {
                            // The amount and month agree with March of the sample rows, so this
                            // picture matches the one of the form.
                            TWydrukSrodkiTrwale_DowodWewnetrzny d(
                                {"Jantar s.c.", "Jan Kowalski", "ul. Ozimska 19", "45-001 Opole"},
                                "31-03-2024", "03/2024/AMORTYZACJA", "MARZEC 2024", zl("1825"));
                            return pierwszaStronaWydruku(d.QuickRep1);
                          },
                          QSize{794, 1123}});
  ui::registerScreenshot({"Wydruk_InformacjaRocznaAmortyzacji",
                          [] {
                            // Has to outlive the sum below, which reads the table that the sample
                            // rows were opened and written in.
                            ZrzutSrodkow z;
                            przykladoweOperacje(z);
                            const InformacjaMiesieczna info =
                                policzInformacjeMiesieczna(BazySrodki->bSrTrAmortyzacja, "2024");
                            TWydrukSrodkiTrwale_InformacjaRoczna r(
                                tekstyInformacji(info),
                                {"Jantar s.c.", "Jan Kowalski", "ul. Ozimska 19", "45-001 Opole"},
                                "2024");
                            return pierwszaStronaWydruku(r.QuickRep1);
                          },
                          QSize{794, 1123}});
  return true;
}();

}  // namespace

}  // namespace informacja_test
