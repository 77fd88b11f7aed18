// Cash receipts KP saved by several real processes at once on one company folder, and a kill
// at each step of a voucher's save: every voucher number once, every open item paid exactly by
// the vouchers stored, and a voucher either whole (number, payments) or undone with the user
// told at the next opening.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "data/otwarcie.h"
#include "ledger/tabele_ksiegi.h"
#include "stanowisko/proces.h"

namespace kp_procesy_test {

namespace {

using ksiega_test::zl;

// Starts the workstation program saving `liczba` KP vouchers; returns its process.
pid_t stanowisko(const std::string& folder, int liczba, long krokZakonczenia = 0) {
  return stanowisko_test::uruchom({folder, "kp", std::to_string(liczba)}, krokZakonczenia);
}

using stanowisko_test::kodWyjscia;

// The company with the four open receivables 101 .. 104 of counterparty 7 the workstations pay.
struct Firma {
  ksiega_test::TabeleKsiegi t;
  long long licznik = 0;  // KPDOKUMENT before the vouchers

  explicit Firma(const char* kwota) {
    db::Table& r = t.bRozrachunki;
    r.open();
    for (long long nr = 101; nr <= 104; ++nr) {
      r.append();
      r.fieldByName("SYSTEM_NR").setAsInteger(nr);
      r.fieldByName("NRKONTRAH").setAsInteger(7);
      r.fieldByName("REJESTR_SZ").setAsString("S");
      r.fieldByName("NR_FAKTURY").setAsString("FV " + std::to_string(nr));
      r.fieldByName("PLATNOSC_K").setAsCurrency(zl(kwota));
      r.fieldByName("KWOTA_WN").setAsCurrency(zl(kwota));
      r.post();
    }
    r.close();
    t.bKonfig.open();
    licznik = t.bKonfig.fieldByName("KPDOKUMENT").asInteger();
    t.bKonfig.close();
  }
};

// What the folder holds after the workstations ended, read by tables of the test's own.
struct Stan {
  int dowody = 0;
  std::set<long long> numery;
  core::Currency wplacono;
  std::map<long long, core::Currency> otwarte;
  long long licznik = 0;
};

Stan stan(const std::string& folder) {
  db::Table kasa, roz, konfig;
  for (auto [t, nazwa] : {std::pair{&kasa, "KAS2012.dBF"}, std::pair{&roz, "Roz2012.dbf"},
                          std::pair{&konfig, "KONFIG.dBF"}}) {
    t->setFolder(folder);
    t->setTableName(nazwa);
    t->open();
  }
  Stan s;
  for (kasa.first(); !kasa.eof(); kasa.next()) {
    ++s.dowody;
    s.numery.insert(kasa.fieldByName("NRDOKUMENT").asInteger());
    s.wplacono += kasa.fieldByName("ZAPLATA0").asCurrency();
  }
  for (roz.first(); !roz.eof(); roz.next())
    s.otwarte[roz.fieldByName("SYSTEM_NR").asInteger()] = roz.fieldByName("KWOTA_WN").asCurrency();
  s.licznik = konfig.fieldByName("KPDOKUMENT").asInteger();
  return s;
}

}  // namespace

// Holds invariant 3 of the unit of work.
// Each process saves 20 vouchers paying 1,00 on two of the four items, so each item gets 10,00
// from each process: the items were opened at exactly what all processes pay together, and a
// payment lost or applied twice leaves one of them off zero.
TEST(DowodyKP, KilkaStanowiskNaraz) {
  struct Przypadek {
    int stanowiska;
    const char* kwotaPozycji;
  };
  for (const Przypadek& p : {Przypadek{2, "20"}, Przypadek{4, "40"}}) {
    SCOPED_TRACE(std::to_string(p.stanowiska) + " stanowiska");
    Firma f(p.kwotaPozycji);
    const int naStanowisko = 20;
    std::vector<pid_t> procesy;
    for (int i = 0; i < p.stanowiska; ++i) procesy.push_back(stanowisko(f.t.folder, naStanowisko));
    for (pid_t pid : procesy) EXPECT_EQ(kodWyjscia(pid), 0);
    const Stan s = stan(f.t.folder);
    const int razem = p.stanowiska * naStanowisko;
    EXPECT_EQ(s.dowody, razem);
    ASSERT_EQ(static_cast<int>(s.numery.size()), razem);
    EXPECT_EQ(*s.numery.begin(), f.licznik);
    EXPECT_EQ(*s.numery.rbegin(), f.licznik + razem - 1);
    EXPECT_EQ(s.licznik, f.licznik + razem);
    EXPECT_EQ(s.wplacono, zl("2") * razem);
    for (const auto& [nr, otwarta] : s.otwarte) EXPECT_EQ(otwarta, zl("0")) << "pozycja " << nr;
  }
}

// Holds invariant 1, invariant 2 and invariant 6 of the unit of work.
// The steps of saving a voucher paying items 101 and 102: the two open amounts, the number in
// KONFIG, the voucher row, the commit; step 6 is never reached.
TEST(DowodyKP, PrzerwanyNaKazdymKrokuCalyAlboWcale) {
  for (long krok = 1; krok <= 6; ++krok) {
    SCOPED_TRACE("krok " + std::to_string(krok));
    Firma f("10");
    EXPECT_EQ(kodWyjscia(stanowisko(f.t.folder, 1, krok)), krok <= 5 ? 9 : 0);
    const std::vector<std::string> komunikaty = wycofajPrzerwaneZapisy(f.t.folder);
    const Stan s = stan(f.t.folder);
    const bool caly = krok > 5;
    if (caly) {
      EXPECT_TRUE(komunikaty.empty());
    } else {
      ASSERT_EQ(komunikaty.size(), 1u);
      EXPECT_EQ(komunikaty[0],
                "Przerwany zapis został wycofany w całości: zapis dowodu KP z dnia 15-03-2012 na "
                "kwotę 2,00 zł.\nSprawdź dane i wprowadź je ponownie ...");
    }
    EXPECT_EQ(s.dowody, caly ? 1 : 0);
    EXPECT_EQ(s.numery, caly ? std::set<long long>{f.licznik} : std::set<long long>{});
    EXPECT_EQ(s.licznik, f.licznik + (caly ? 1 : 0));
    const std::map<long long, core::Currency> otwarte{{101, zl(caly ? "9" : "10")},
                                                      {102, zl(caly ? "9" : "10")},
                                                      {103, zl("10")},
                                                      {104, zl("10")}};
    EXPECT_EQ(s.otwarte, otwarte);
    EXPECT_TRUE(wycofajPrzerwaneZapisy(f.t.folder).empty());
  }
}

}  // namespace kp_procesy_test
