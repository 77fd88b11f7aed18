// The register and depreciation routines over the company's SrTrEwid and SrTrAmor: numbering
// under the lock above both tables (also between two real processes), the opening row, the
// computation, the corrections with the asset's status, deletions, the row edit.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "assets/operacje_srodka.h"
#include "data/GBazySro.h"
#include "firma_srodkow.h"
#include "platform/core/text.h"
#include "platform/dbase/process_fixture.h"

namespace operacje_srodka_test {

namespace {

using core::Currency;
using core::Date;

// Amounts are written with a decimal comma, as in "58,33", and go through the same parser as the
// values the tests enter.
Currency zl(const char* t) {
  return Currency::parse(t);
}

class OperacjeSrodka : public ::testing::Test {
 protected:
  // Members are initialised in the order of declaration, so firma is constructed before e and a
  // dereference BazySrodki. It is also destroyed last, after TearDown has closed both tables.
  FirmaSrodkow firma;
  db::Table& e = BazySrodki->bSrTrEwidencja;
  db::Table& a = BazySrodki->bSrTrAmortyzacja;

  void SetUp() override {
    e.open();
    a.open();
  }
  void TearDown() override {
    a.close();
    e.close();
  }
  // Puts the register on the asset of number `numer`.
  void naSrodek(int numer) {
    // The routines taking e work on its current row, so a test calls this before them. The
    // assertion ends only this helper: after a failed locate the test goes on, with the register
    // on whatever row it has.
    ASSERT_TRUE(e.locate("System_Sro", {db::Value(static_cast<double>(numer))}));
  }
  // Each call reads the rows afresh into a vector of copies, so a result taken before an operation
  // can be compared with one taken after it. Element 0 is the opening row when the asset has one.
  std::vector<OperacjaSrodka> wiersze(int numer) { return czytajOperacje(a, numer); }
  std::string pole(const char* nazwa) { return e.fieldByName(nazwa).asString(); }
  // A row of the operation table that belongs to no asset.
  void osieroconyWiersz(int numer) {
    a.append();
    a.fieldByName("System_Sro").setAsInteger(numer);
    a.fieldByName("Status").setAsString("Z");
    a.post();
  }
};

TEST_F(OperacjeSrodka, NowySrodekZWierszemOtwarcia) {
  KartaSrodka k;
  ASSERT_EQ(wprowadzSrodek(k), 1);
  naSrodek(1);
  EXPECT_EQ(pole("Status"), "Z");
  EXPECT_EQ(pole("MiesiacSro"), "05");
  EXPECT_EQ(pole("RokSro"), "2023");
  auto w = wiersze(1);
  ASSERT_EQ(w.size(), 1u);
  EXPECT_EQ(w[0].typOperac, "Zakup/BO");
  EXPECT_EQ(w[0].opisOperac, "Zakup środka trwałego");
  EXPECT_EQ(w[0].status, "Z");
  EXPECT_EQ(w[0].dataOperac, k.przyjecie);
  EXPECT_EQ(w[0].zmWartosc, zl("10000"));
  EXPECT_EQ(w[0].aktWartosc, zl("10000"));
  EXPECT_EQ(w[0].aktUmorzen, Currency());
  EXPECT_EQ(w[0].miesiacSro, "05");
  // These two columns are checked on the table itself, on its first row, which is the only one at
  // this point.
  a.first();
  EXPECT_EQ(a.fieldByName("NrEwidency").asString(), "ST/1");
  EXPECT_EQ(a.fieldByName("Rodzaj_Sro").asString(), "S");
  // The same card again, with the same inventory number ST/1, is accepted and gets the next
  // System_Sro: the two numberings are independent.
  ASSERT_EQ(wprowadzSrodek(k), 2);
}

// A number is never one that rows of the operation table already carry, and none is given
// beyond the field's 65535.
TEST_F(OperacjeSrodka, NumerPonadWierszamiObuTabel) {
  // The register is still empty, so the 8 expected next can come only from the operation table:
  // its highest number 7, plus one.
  osieroconyWiersz(7);
  EXPECT_EQ(wprowadzSrodek(KartaSrodka{}), 8);
  osieroconyWiersz(kNajwiekszyNumerSrodka);
  const int przed = e.recordCount();
  EXPECT_EQ(wprowadzSrodek(KartaSrodka{}), 0);
  // A refusal returns 0 and leaves the new register row pending in Insert. The caller has to
  // cancel it, after which the record count is what it was before the attempt.
  EXPECT_EQ(e.state(), db::DataSetState::Insert);
  e.cancel();
  EXPECT_EQ(e.recordCount(), przed);
  // The single row is the orphan itself: the refused asset has left no opening row under the
  // highest number.
  EXPECT_EQ(wiersze(kNajwiekszyNumerSrodka).size(), 1u);
}

TEST_F(OperacjeSrodka, DwaProcesyDostajaRozneNumery) {
  // The parent closes its tables before starting the children, and each child opens its own, so
  // the two meet only through the files and their locks.
  a.close();
  e.close();
  constexpr int kKazdy = 15;
  dbtest::Pipe start;
  std::vector<pid_t> dzieci;
  for (int kto = 0; kto < 2; ++kto) {
    dzieci.push_back(dbtest::spawn([&, kto] {
      e.open();
      a.open();
      // Waiting after the tables are open makes both children start numbering at about the same
      // moment, which is when they can compete for a number.
      start.wait();
      for (int i = 0; i < kKazdy; ++i) {
        KartaSrodka k;
        k.nrEwidency = "P" + std::to_string(kto) + "/" + std::to_string(i);
        // The parent learns of a child's failure only through its exit code, so the child throws
        // here instead of using a test assertion.
        if (wprowadzSrodek(k) <= 0) throw std::runtime_error("bez numeru");
      }
      a.close();
      e.close();
    }));
  }
  // One signal for each of the two waiting children.
  start.signal();
  start.signal();
  for (pid_t pid : dzieci) EXPECT_EQ(dbtest::exitCode(pid), 0);
  e.open();
  a.open();
  // The set folds duplicates: 30 distinct numbers together with 30 records mean that no number was
  // given twice and no asset was lost.
  std::set<int> numery;
  for (e.first(); !e.eof(); e.next()) {
    int n = static_cast<int>(e.fieldByName("System_Sro").asInteger());
    numery.insert(n);
    auto w = czytajOperacje(a, n);
    ASSERT_EQ(w.size(), 1u) << n;
    EXPECT_EQ(w[0].status, "Z");
  }
  EXPECT_EQ(numery.size(), 2u * kKazdy);
  EXPECT_EQ(e.recordCount(), 2 * kKazdy);
}

TEST_F(OperacjeSrodka, NaliczenieRazIOdmowaDrugiego) {
  wprowadzSrodek(KartaSrodka{});
  naSrodek(1);
  ASSERT_EQ(naliczAmortyzacje(e, a), WynikNaliczenia::Naliczono);
  EXPECT_EQ(pole("Status"), "A");
  auto w = wiersze(1);
  // The opening row and 172 instalments: 7 for June to December 2023, 156 for the thirteen years
  // 2024 to 2036, and 9 for January to September 2037. The first years write off 408,33 and 13
  // times 700,00, the next eight months 466,64, which leaves 25,03 for the last one.
  ASSERT_EQ(w.size(), 173u);
  EXPECT_EQ(w[1].zmUmorzen, zl("58,33"));
  EXPECT_EQ(w.back().zmUmorzen, zl("25,03"));
  EXPECT_EQ(w.back().aktUmorzen, zl("10000"));
  EXPECT_EQ(w.back().opisOperac, "Amortyzacja WRZESIEŃ 2037");
  a.first();
  a.next();
  // The second write-off part is null in an ordinary instalment, not zero; a split fills it.
  EXPECT_TRUE(a.fieldByName("ZmUmorzen0").isNull()) << "left empty";
  // With status A a second computation is refused, and the schedule already stored stays as it is.
  EXPECT_EQ(naliczAmortyzacje(e, a), WynikNaliczenia::NieDozwolone);
  EXPECT_EQ(wiersze(1).size(), 173u);
}

TEST_F(OperacjeSrodka, ZerowaRataNicNieZapisuje) {
  KartaSrodka k;
  // A yearly 1% of 0,10 is 0,001, so a monthly instalment rounds to zero. The computation throws
  // before anything is stored: the status stays Z and the opening row stays alone.
  k.wartosc = "0,10";
  k.stawka = k.stawkaKst = 1;
  wprowadzSrodek(k);
  naSrodek(1);
  EXPECT_THROW(naliczAmortyzacje(e, a), OdmowaAmortyzacji);
  EXPECT_EQ(pole("Status"), "Z");
  EXPECT_EQ(wiersze(1).size(), 1u);

  KartaSrodka n;
  n.metoda = "N";
  wprowadzSrodek(n);
  naSrodek(2);
  // Having no instalments under method N is an ordinary result, not an exception as above, and the
  // status does not move to A.
  EXPECT_EQ(naliczAmortyzacje(e, a), WynikNaliczenia::BezRat);
  EXPECT_EQ(pole("Status"), "Z");
}

TEST_F(OperacjeSrodka, UsuniecieSrodkaZWierszemOtwarcia) {
  wprowadzSrodek(KartaSrodka{});
  wprowadzSrodek(KartaSrodka{});
  naSrodek(2);
  // The asset deleted is the one the register stands on, together with its operation rows; asset 1
  // keeps its own.
  usunSrodek(e, a);
  EXPECT_EQ(e.recordCount(), 1);
  EXPECT_TRUE(wiersze(2).empty());
  EXPECT_EQ(wiersze(1).size(), 1u);
}

TEST_F(OperacjeSrodka, PoprawkaPrzepisujeLubDopisujeOtwarcie) {
  wprowadzSrodek(KartaSrodka{});
  naSrodek(1);
  e.edit();
  e.fieldByName("WartoscAmo").setAsCurrency(zl("12000"));
  e.fieldByName("DatPrzyjec").setAsDate(Date::fromYmd(2023, 7, 3));
  // The routine is called while the register is still in Edit, with the changed fields not yet
  // posted. The month field and the opening row then follow the new date and value.
  zapiszPoprawkeSrodka(e, a);
  EXPECT_EQ(pole("MiesiacSro"), "07");
  auto w = wiersze(1);
  ASSERT_EQ(w.size(), 1u);
  EXPECT_EQ(w[0].aktWartosc, zl("12000"));
  EXPECT_EQ(w[0].dataOperac, Date::fromYmd(2023, 7, 3));
  EXPECT_EQ(w[0].status, "Z");

  // With the opening row gone, a correction that changes nothing still adds it again. The added
  // row has an empty status, unlike the Z of a row written with a new asset.
  a.first();
  a.remove();
  naSrodek(1);
  e.edit();
  zapiszPoprawkeSrodka(e, a);
  w = wiersze(1);
  ASSERT_EQ(w.size(), 1u);
  EXPECT_EQ(w[0].status, "");
  EXPECT_EQ(w[0].typOperac, "Zakup/BO");
}

TEST_F(OperacjeSrodka, PowtorzenieKopiujeKarte) {
  wprowadzSrodek(KartaSrodka{});
  naSrodek(1);
  e.edit();
  e.fieldByName("Kontrahent").setAsString("Dostawca");
  e.post();
  ASSERT_EQ(powtorzSrodek(e, a), 2);
  naSrodek(2);
  EXPECT_EQ(pole("NrEwidency"), "ST/1");
  EXPECT_EQ(pole("Status"), "Z");
  // The copy keeps the inventory number but not the contractor, and it starts with status Z and an
  // opening row of its own.
  EXPECT_EQ(core::trim(pole("Kontrahent")), "");
  EXPECT_EQ(wiersze(2).size(), 1u);
}

// The correction panel's fields as the user enters them, then the confirmation.
SkutekZmiany zatwierdz(db::Table& e, db::Table& a, RodzajZmiany rodzaj, Date data,
                       const char* wartosc, const char* umorzenie, const char* dokument = "D/1",
                       std::function<bool()> pytanie = {}) {
  // The entry is left unposted in Edit for zatwierdzZmiane. The meaning of the two amounts depends
  // on the kind of change: for a rate change the first is the new rate, for a split they are the
  // two parts of the instalment, and for a sale they are negative.
  e.edit();
  e.fieldByName("DatKorekty").setAsDate(data);
  e.fieldByName("DokKorekty").setAsString(dokument);
  e.fieldByName("WarKorekty").setAsCurrency(Currency::parse(wartosc));
  e.fieldByName("UmoKorekty").setAsCurrency(Currency::parse(umorzenie));
  return zatwierdzZmiane(e, a, rodzaj, pytanie);
}

TEST_F(OperacjeSrodka, KorektaIZmianaStawkiUstawiajaStatus) {
  wprowadzSrodek(KartaSrodka{});
  naSrodek(1);
  // No computation was run before: the rate change itself builds the schedule and moves the status
  // from Z to A. At 10% the instalment is 10 000,00 × 10% / 12 = 83,33.
  ASSERT_EQ(zatwierdz(e, a, RodzajZmiany::ZmianaStawki, Date::fromYmd(2023, 5, 20), "10", "0"),
            SkutekZmiany::Zapisano);
  EXPECT_EQ(pole("Status"), "A");
  EXPECT_DOUBLE_EQ(e.fieldByName("Stawka_Amo").asFloat(), 10);
  EXPECT_EQ(wiersze(1)[1].zmUmorzen, zl("83,33"));

  ASSERT_EQ(zatwierdz(e, a, RodzajZmiany::Korekta, Date::fromYmd(2025, 3, 15), "1200", "0", "FK/1"),
            SkutekZmiany::Zapisano);
  auto w = wiersze(1);
  auto k = std::find_if(w.begin(), w.end(), [](const auto& r) { return r.status == "K"; });
  ASSERT_NE(k, w.end());
  EXPECT_EQ(k->dataOperac, Date::fromYmd(2025, 3, 15));
  EXPECT_EQ(k->opisOperac, "Dn.15-03-2025 FK/1");
  // The write-offs end at the corrected value, 10 000,00 + 1 200,00.
  EXPECT_EQ(w.back().aktUmorzen, zl("11200"));

  // Nothing written: the entry stays stored in the asset.
  EXPECT_EQ(zatwierdz(e, a, RodzajZmiany::Korekta, Date::fromYmd(2020, 1, 1), "5", "0", "X/9"),
            SkutekZmiany::Brak);
  EXPECT_EQ(core::trim(pole("DokKorekty")), "X/9");
  EXPECT_EQ(wiersze(1).size(), w.size());
}

TEST_F(OperacjeSrodka, SprzedazIUsuniecieJejWiersza) {
  wprowadzSrodek(KartaSrodka{});
  naSrodek(1);
  ASSERT_EQ(naliczAmortyzacje(e, a), WynikNaliczenia::Naliczono);
  // Kept from before the sale, to compare with the schedule that deleting the sale row has to
  // bring back.
  const auto harmonogram = wiersze(1);
  ASSERT_EQ(zatwierdz(e, a, RodzajZmiany::Sprzedaz, Date::fromYmd(2025, 3, 20), "-10000",
                      "-1283,32", "LT/1"),
            SkutekZmiany::Zapisano);
  EXPECT_EQ(pole("Status"), "S");
  EXPECT_EQ(core::trim(pole("DokLikwida")), "LT/1");
  EXPECT_EQ(e.fieldByName("DatLikwida").asDate(), Date::fromYmd(2025, 3, 20));
  auto w = wiersze(1);
  // The opening row, 7 instalments of 2023, 12 of 2024, 3 of 2025 up to the month of the sale, and
  // the sale row. The write-offs to that point are 408,33 + 700,00 + 174,99 = 1 283,32, the amount
  // the sale takes off.
  ASSERT_EQ(w.size(), 24u);
  EXPECT_EQ(w.back().status, "S");
  EXPECT_EQ(w.back().aktWartosc, Currency());

  EXPECT_FALSE(usunOperacje(e, a, w.front().rekord)) << "the opening row stays";
  ASSERT_TRUE(usunOperacje(e, a, w.back().rekord));
  EXPECT_EQ(pole("Status"), "A");
  EXPECT_TRUE(e.fieldByName("DatLikwida").asDate().isEmpty());
  EXPECT_EQ(core::trim(pole("DokLikwida")), "");
  // The instalments the sale stopped come back: the schedule is whole again, to the value.
  const auto po = wiersze(1);
  ASSERT_EQ(po.size(), harmonogram.size());
  EXPECT_EQ(po.back().dataOperac, harmonogram.back().dataOperac);
  EXPECT_EQ(po.back().aktUmorzen, harmonogram.back().aktUmorzen);
}

TEST_F(OperacjeSrodka, LikwidacjaZSamymOtwarciemWracaDoZ) {
  wprowadzSrodek(KartaSrodka{});
  naSrodek(1);
  ASSERT_EQ(zatwierdz(e, a, RodzajZmiany::Sprzedaz, Date::fromYmd(2023, 6, 1), "-10000", "0"),
            SkutekZmiany::Zapisano);
  // No instalments were computed before this sale, so deleting its row leaves only the opening row
  // and the status returns to Z; with a schedule behind it, it returns to A.
  ASSERT_TRUE(usunOperacje(e, a, wiersze(1).back().rekord));
  EXPECT_EQ(pole("Status"), "Z");
}

TEST_F(OperacjeSrodka, PodzialZPytaniemIUsuniecieNaliczenia) {
  wprowadzSrodek(KartaSrodka{});
  naSrodek(1);
  ASSERT_EQ(naliczAmortyzacje(e, a), WynikNaliczenia::Naliczono);
  int pytania = 0;
  auto nie = [&] {
    ++pytania;
    return false;
  };
  // The parts add up to 50,00 while the January instalment is 58,33, so the question is asked, and
  // the answer no abandons the change.
  EXPECT_EQ(zatwierdz(e, a, RodzajZmiany::Podzial, Date::fromYmd(2024, 1, 5), "40", "10", "", nie),
            SkutekZmiany::Odstapiono);
  EXPECT_EQ(pytania, 1);
  EXPECT_EQ(
      zatwierdz(e, a, RodzajZmiany::Podzial, Date::fromYmd(2024, 1, 5), "40", "18,33", "", nie),
      SkutekZmiany::Zapisano);
  EXPECT_EQ(pytania, 1) << "equal sums ask nothing";
  auto w = wiersze(1);
  // Index 8 is January 2024: the opening row is 0 and June to December 2023 take 1 to 7.
  EXPECT_EQ(w[8].zmUmorzen, zl("40"));
  EXPECT_EQ(w[8].zmUmorzen0, zl("18,33"));
  EXPECT_EQ(pole("Status"), "A");

  // The deleted split row takes both parts back from the later rows.
  const auto nastepny = w[9];
  ASSERT_TRUE(usunOperacje(e, a, w[8].rekord));
  // The row that followed has moved up to index 8, and its running total is lower by 40,00 +
  // 18,33.
  EXPECT_EQ(wiersze(1)[8].aktUmorzen, nastepny.aktUmorzen - zl("58,33"));

  usunNaliczenieSrodka(e, a);
  EXPECT_EQ(wiersze(1).size(), 1u);
  EXPECT_EQ(pole("Status"), "Z");
}

TEST_F(OperacjeSrodka, PoprawaRatyPrzenosiSumy) {
  wprowadzSrodek(KartaSrodka{});
  naSrodek(1);
  ASSERT_EQ(naliczAmortyzacje(e, a), WynikNaliczenia::Naliczono);
  auto w = wiersze(1);
  a.gotoBookmark(w[1].rekord);
  a.edit();
  a.fieldByName("ZmUmorzen").setAsCurrency(zl("100"));
  a.post();
  // The row is posted first, so its former amounts have to be passed in: no change of value and a
  // write-off of 58,33. The difference carried to the later rows is 100,00 - 58,33 = 41,67.
  zapiszPoprawkeOperacji(e, a, w[1].rekord, Currency(), zl("58,33"));
  auto po = wiersze(1);
  EXPECT_EQ(po[1].aktUmorzen, zl("100"));
  EXPECT_EQ(po[2].aktUmorzen, w[2].aktUmorzen + zl("41,67"));
  // The last instalment absorbs the whole difference and may turn negative, here -16,64, so that
  // the total still ends at the value.
  EXPECT_EQ(po.back().zmUmorzen, zl("25,03") - zl("41,67"));
  EXPECT_EQ(po.back().aktUmorzen, zl("10000"));
}

// Through the tables: a correction dated before one already entered keeps it, the rows stand
// in the table in the order of their months, and deleting a correction takes back the
// instalments computed on it (the write-offs end at the value, art. 22h ust. 1 pkt 1).
TEST_F(OperacjeSrodka, KorektyWDowolnejKolejnosciIUsuniecieKorekty) {
  KartaSrodka k;
  k.nazwa = "Frezarka FU-2";
  k.wartosc = "48000";
  k.stawka = k.stawkaKst = 10;
  k.przyjecie = Date::fromYmd(2016, 1, 10);
  wprowadzSrodek(k);
  naSrodek(1);
  ASSERT_EQ(naliczAmortyzacje(e, a), WynikNaliczenia::Naliczono);
  // September is entered before June on purpose: the second correction has to be placed ahead of
  // the first and the instalments after it computed again.
  ASSERT_EQ(zatwierdz(e, a, RodzajZmiany::Korekta, Date::fromYmd(2016, 9, 15), "6000", "0", "FV/9"),
            SkutekZmiany::Zapisano);
  ASSERT_EQ(zatwierdz(e, a, RodzajZmiany::Korekta, Date::fromYmd(2016, 6, 20), "4000", "0", "FV/6"),
            SkutekZmiany::Zapisano);
  auto w = wiersze(1);
  std::vector<std::string> korekty;
  for (std::size_t i = 1; i < w.size(); ++i) {
    if (w[i].status == "K") korekty.push_back(w[i].opisOperac);
    // Each row's running totals are those of the row before plus its own changes, across
    // instalments and corrections alike.
    EXPECT_EQ(w[i].aktWartosc, w[i - 1].aktWartosc + w[i].zmWartosc) << i;
    EXPECT_EQ(w[i].aktUmorzen, w[i - 1].aktUmorzen + w[i].zmUmorzen) << i;
  }
  EXPECT_EQ(korekty, (std::vector<std::string>{"Dn.20-06-2016 FV/6", "Dn.15-09-2016 FV/9"}));
  EXPECT_EQ(w.back().aktWartosc, zl("58000"));
  EXPECT_EQ(w.back().aktUmorzen, zl("58000"));
  // June on 48 000,00, July on 52 000,00, October on 58 000,00.
  EXPECT_EQ(w[5].dataOperac, Date::fromYmd(2016, 6, 20));
  // A correction stands before the instalment of its month and counts from the next one: June is
  // still 48 000,00 × 10% / 12 = 400,00, July is 433,33 on 52 000,00.
  EXPECT_EQ(w[6].zmUmorzen, zl("400"));
  EXPECT_EQ(w[7].zmUmorzen, zl("433,33"));
  EXPECT_EQ(w[11].zmUmorzen, zl("483,33"));

  auto wrzesien = std::find_if(
      w.begin(), w.end(), [](auto& r) { return r.status == "K" && r.dataOperac.month() == 9; });
  ASSERT_TRUE(usunOperacje(e, a, wrzesien->rekord));
  w = wiersze(1);
  EXPECT_EQ(w.back().aktWartosc, zl("52000"));
  EXPECT_EQ(w.back().aktUmorzen, zl("52000"));
  for (const auto& r : w) EXPECT_LE(r.aktUmorzen, r.aktWartosc);
  // October has moved from index 11 to 10 with the deleted row, and its instalment falls from
  // 483,33 back to 433,33.
  EXPECT_EQ(w[10].zmUmorzen, zl("433,33"));
}

// One-off write-offs of the year above 3 500,00 zł are limited to 50 000 euro (art. 22k
// ust. 7): 211 000 zł in 2014, 209 000 zł in 2015, 212 000 zł in 2016. The warning comes
// before the asset that passes the limit; low-value assets do not count.
TEST_F(OperacjeSrodka, JednorazoweOdpisyPonadLimitRoku) {
  // The cases run in order on the same tables, so each total builds on the earlier assets of its
  // year that were computed.
  struct Przypadek {
    const char* wartosc;
    int rok;
    bool ostrzezenie;
  };
  const Przypadek przypadki[] = {
      {"150000", 2016, false},   // 150 000,00 of 212 000,00
      {"3000", 2016, false},     // low-value, outside the limit
      {"62000", 2016, false},    // 212 000,00: the limit reached, not passed
      {"100", 2015, false},      // low-value, another year
      {"208900", 2015, false},   // 208 900,00 of 209 000,00
      {"3600", 2015, true},      // 212 500,00 of 209 000,00
      {"62000,01", 2016, true},  // 274 000,01 of 212 000,00
      // 2017: its limit unknown, the one of 2016 stands in and is named.
      {"200000", 2017, false},   // 200 000,00 of 212 000,00
      {"12000,01", 2017, true},  // 212 000,01 of 212 000,00
  };
  int numer = 0;
  for (const auto& p : przypadki) {
    KartaSrodka k;
    k.nazwa = std::string("Maszyna ") + p.wartosc;
    k.nrEwidency = "ST/" + std::to_string(numer + 1);
    k.metoda = "J";
    k.wartosc = p.wartosc;
    k.stawka = 100;
    k.przyjecie = Date::fromYmd(p.rok, 3, 10);
    numer = wprowadzSrodek(k);
    naSrodek(numer);
    // The warning is asked for before the asset is computed, so the routine has to add its value
    // to the write-offs already stored for the year.
    const std::string uwaga = ostrzezenieJednorazowej(e, a);
    EXPECT_EQ(!uwaga.empty(), p.ostrzezenie) << p.wartosc << " " << uwaga;
    if (!uwaga.empty()) {
      EXPECT_NE(uwaga.find(p.rok == 2015 ? "209 000,00" : "212 000,00"), std::string::npos)
          << uwaga;
      EXPECT_EQ(uwaga.find("roku 2016; limitu roku 2017 program nie zna") != std::string::npos,
                p.rok == 2017)
          << uwaga;
      // An asset that drew the warning is not computed, so its write-off does not enter the total
      // of the later cases.
      continue;
    }
    ASSERT_EQ(naliczAmortyzacje(e, a), WynikNaliczenia::Naliczono);
  }
}

// The limit of 2017 (that of 2016, 212 000,00 zł) counts the one-off write-offs of the assets
// entered in 2017: the linear instalments of a machine written off in 2016 and improved by
// 20 000,00 in May 2017 (1 633,33 in 2017) are not among them, so 211 000,00 stays below it.
TEST_F(OperacjeSrodka, LimitJednorazowychBezRatUlepszen) {
  KartaSrodka k;
  k.metoda = "J";
  k.wartosc = "100000";
  k.stawka = 100;
  k.stawkaKst = 14;
  k.przyjecie = Date::fromYmd(2016, 3, 10);
  naSrodek(wprowadzSrodek(k));
  ASSERT_EQ(naliczAmortyzacje(e, a), WynikNaliczenia::Naliczono);
  e.edit();
  e.fieldByName("DatKorekty").setAsDate(Date::fromYmd(2017, 5, 20));
  e.fieldByName("DokKorekty").setAsString("FV/5");
  e.fieldByName("WarKorekty").setAsCurrency(zl("20000"));
  e.fieldByName("UmoKorekty").setAsCurrency(Currency());
  ASSERT_EQ(zatwierdzZmiane(e, a, RodzajZmiany::Korekta, {}), SkutekZmiany::Zapisano);
  // Neither machine is computed, so the second does not add to the first. Had the improvement's 1
  // 633,33 counted, 211 000,00 would come to 212 633,33 and wrongly draw the warning; 212 000,01
  // passes the limit by itself.
  for (const char* wartosc : {"211000", "212000,01"}) {
    SCOPED_TRACE(wartosc);
    KartaSrodka nowa = k;
    nowa.nazwa = std::string("Prasa ") + wartosc;
    nowa.nrEwidency = std::string("ST/") + wartosc;
    nowa.wartosc = wartosc;
    nowa.przyjecie = Date::fromYmd(2017, 9, 1);
    naSrodek(wprowadzSrodek(nowa));
    EXPECT_EQ(ostrzezenieJednorazowej(e, a).empty(), std::string(wartosc) == "211000");
  }
}

}  // namespace

}  // namespace operacje_srodka_test
