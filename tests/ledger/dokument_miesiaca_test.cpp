// Register kinds, their signs and sides, and the rate set chosen by the working period.
#include "ledger/dokument_miesiaca.h"

#include <gtest/gtest.h>

#include "tabele_ksiegi.h"

namespace {

// Each row pairs a register letter with the results expected from four functions, so a new letter
// needs one row here. The signs are separate columns because they can differ: 'N' gives 0 for net
// but 1 for tax.
TEST(DokumentMiesiaca, ZnakiIStronyRodzajowRejestru) {
  struct {
    char rejestr;
    int netto, podatek;
    StronaDokumentu strona;
    char rozrachunekBezPrzychodu, rozrachunekZPrzychodem;
  } przypadki[] = {
      {'S', 1, 1, StronaDokumentu::Sprzedaz, 'S', 'S'},
      {'Z', -1, -1, StronaDokumentu::Zakup, 'Z', 'Z'},
      {'D', 1, 1, StronaDokumentu::Sprzedaz, 'S', 'S'},
      {'N', 0, 1, StronaDokumentu::Zakup, 'Z', 'Z'},
      {'U', -1, -1, StronaDokumentu::Zakup, 'Z', 'Z'},
      {'T', -1, -1, StronaDokumentu::Zakup, 'Z', 'S'},
      {'A', -1, -1, StronaDokumentu::Sprzedaz, 'Z', 'S'},
      {'B', -1, -1, StronaDokumentu::Zakup, 'Z', 'S'},
      {'X', 1, 1, StronaDokumentu::Sprzedaz, 'S', 'S'},
      {'P', -1, -1, StronaDokumentu::Zakup, 'Z', 'Z'},
      {'_', -1, -1, StronaDokumentu::Brak, 'Z', 'S'},
  };
  for (const auto& p : przypadki) {
    // Puts the register letter in a failure message, since the rows share the same assertions.
    SCOPED_TRACE(std::string(1, p.rejestr));
    EXPECT_EQ(znakNetto(p.rejestr), p.netto);
    EXPECT_EQ(znakPodatku(p.rejestr), p.podatek);
    EXPECT_EQ(stronaDokumentu(p.rejestr), p.strona);
    EXPECT_EQ(stronaRozrachunku(p.rejestr, core::Currency()), p.rozrachunekBezPrzychodu);
    // One grosz is enough to move 'T', 'A', 'B' and '_' from 'Z' to 'S'; the other letters keep
    // the side they have at zero.
    EXPECT_EQ(stronaRozrachunku(p.rejestr, ksiega_test::zl("0,01")), p.rozrachunekZPrzychodem);
  }
}

TEST(DokumentMiesiaca, ZestawStawekWedlugOkresu) {
  const core::Date marzec2011 = core::Date::fromYmd(2011, 3, 15);
  // The date falls mid-month, yet March 2011 as a whole takes the second set and February does
  // not.
  EXPECT_FALSE(drugiZestawStawek(core::Period::month(2011, 2), marzec2011));
  EXPECT_TRUE(drugiZestawStawek(core::Period::month(2011, 3), marzec2011));
  // January 2012 and December 2010 show that the year counts before the month: comparing 1 or 12
  // with 3 alone would reverse both results.
  EXPECT_TRUE(drugiZestawStawek(core::Period::month(2012, 1), marzec2011));
  EXPECT_FALSE(drugiZestawStawek(core::Period::month(2010, 12), marzec2011));
  // An empty date sets no lower limit, so even 1999 takes the second set; an empty period takes
  // the first.
  EXPECT_TRUE(drugiZestawStawek(core::Period::month(1999, 1), core::Date()));
  EXPECT_FALSE(drugiZestawStawek(core::Period(), marzec2011));
}

TEST(DokumentMiesiaca, StawkiOkresuZKonfiguracji) {
  ksiega_test::TabeleKsiegi t;
  t.bKonfig.open();
  // December 2010 and January 2011 are adjacent months, so the two reads straddle the change of
  // set.
  const StawkiVat przed = stawkiOkresu(t.bKonfig, core::Period::month(2010, 12));
  EXPECT_EQ(przed.stawki, (std::array<double, 4>{22, 7, 3, 0}));
  EXPECT_EQ(przed.symbole[0], "22%");
  EXPECT_EQ(przed.symbole[2], "3%");
  const StawkiVat po = stawkiOkresu(t.bKonfig, core::Period::month(2011, 1));
  EXPECT_EQ(po.stawki, (std::array<double, 4>{23, 8, 5, 0}));
  EXPECT_EQ(po.symbole[0], "23%");
  EXPECT_EQ(po.symbole[1], "8%");
  // The last four slots have one set; the flags are shared by both sets.
  EXPECT_EQ(po.symbole[4], "0%K");
  EXPECT_EQ(po.symbole[6], "ZW.");
  // Slot 2 is off although its rate reads 5 above: a disabled rate still returns its value, so
  // callers must check the flag.
  EXPECT_EQ(po.wlaczone, (std::array<bool, 8>{true, true, false, false, true, false, true, false}));
  t.bKonfig.close();
}

}  // namespace
