// The creation of the month's basic list under a power failure at each of its flushes: each
// person's row and the payout stamps of the sickness entries it pays are on the disk together
// or not at all.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <map>
#include <string>

#include "firma_plac.h"
#include "fixtures/model_zasilania.h"
#include "payroll/tabele_listy_plac.h"
#include "payroll/tworzenie_listy.h"
#include "platform/core/text.h"
#include "platform/dbase/process_fixture.h"
#include "platform/dbase/recovery.h"

namespace tworzenie_listy_zasilanie_test {
namespace {

using core::Date;
using namespace place_test;

// What a company folder holds of the May list, by person: its rows on the list, and of its
// sickness entries those stamped with the list's payout and all of them.
struct StanOsoby {
  int wiersze = 0, ostemplowane = 0, zasilki = 0;
  bool operator==(const StanOsoby&) const = default;
};
std::ostream& operator<<(std::ostream& o, const StanOsoby& s) {
  return o << s.wiersze << " wierszy, " << s.ostemplowane << " z " << s.zasilki
           << " zasiłków ostemplowanych";
}

std::map<int, StanOsoby> stanListy(const std::string& folder) {
  std::map<int, StanOsoby> stan;
  db::Table lista, zasilki;
  lista.setFolder(folder);
  lista.setTableName("LPMC2015.dBF");
  zasilki.setFolder(folder);
  zasilki.setTableName("LPZASILK.dBF");
  lista.open();
  for (lista.first(); !lista.eof(); lista.next())
    if (core::trim(lista.fieldByName("LpNrIndeks").asString()) == "201505000")
      ++stan[static_cast<int>(lista.fieldByName("NrPracowni").asInteger())].wiersze;
  lista.close();
  zasilki.open();
  for (zasilki.first(); !zasilki.eof(); zasilki.next()) {
    StanOsoby& s = stan[static_cast<int>(zasilki.fieldByName("NrPracowni").asInteger())];
    ++s.zasilki;
    if (core::trim(zasilki.fieldByName("LpMcWypla").asString()) == "05" &&
        zasilki.fieldByName("DataWypla").asDate() == Date::fromYmd(2015, 5, 31))
      ++s.ostemplowane;
  }
  zasilki.close();
  return stan;
}

// The list's tables of the data modules, opened in `folder` instead.
struct TabeleWFolderze {
  std::array<db::Table, 11> t;
  explicit TabeleWFolderze(const std::string& folder) {
    const TabeleListyPlac m = tabeleListyPlac();
    const std::array<db::Table*, 11> wzory = {
        &m.bListaPlac, &m.bBiorca,  &m.bDawca,    &m.bMinimalna, &m.bRobocze,  &m.bCzasPracy,
        &m.bUrlopy,    &m.bZasilki, &m.bDekPit11, &m.bDochodowy, &m.bUbSkladki};
    for (size_t i = 0; i < t.size(); ++i) {
      t[i].setFolder(folder);
      t[i].setTableName(wzory[i]->tableName());
    }
  }
  TabeleListyPlac tabele() {
    return {t[0], t[1], t[2], t[3], t[4], t[5], t[6], t[7], t[8], t[9], t[10]};
  }
};

// Holds invariant 4 and invariant 6 of the unit of work.
// The May list of eight persons made in another process, the power failing at each flush of
// it: half of them are paid sickness benefit (one of them from two entries), whose payout the
// list stamps on the entries. Once the company is opened again, each person's row is on the
// list with all his entries stamped, or neither: never a row whose entries stay unstamped
// (the next list would never pay them) nor stamps without a row. The next creation over each
// such disk ends with every row once and every entry stamped once.
TEST(TworzenieListy, ZanikZasilaniaNaKazdymUtrwaleniuWierszZZasilkamiAlboNic) {
  constexpr int kOsob = 8;
  FirmaPlac f;
  std::map<int, StanOsoby> po;
  for (int nr = 1; nr <= kOsob; ++nr) {
    f.dodajPracownika(nr, "Pracownik" + std::to_string(nr), "3000");
    po[nr].wiersze = 1;
    if (nr % 2 == 0) continue;
    for (int i = 0; i < (nr == 3 ? 2 : 1); ++i) {
      f.dodajZasilek(nr);
      ++po[nr].zasilki;
      ++po[nr].ostemplowane;
    }
  }
  const std::string model = f.katalog.subfolder("zasilanie");
  const pid_t tworzenie = dbtest::spawn([&] {
    fixtures::zasilanie::zacznijModelZasilania(f.program, model);
    const WynikTworzenia w = UtworzNowaListePlac(tabeleListyPlac(), maj2015());
    fixtures::zasilanie::zakonczModelZasilania();
    if (w.utworzonych != kOsob) throw std::runtime_error("not every row was made");
  });
  ASSERT_EQ(dbtest::exitCode(tworzenie), 0);
  ASSERT_EQ(stanListy(f.program), po);

  int ciec = 0;
  for (; std::filesystem::exists(model + "/ciecie-" + std::to_string(ciec)); ++ciec) {
    SCOPED_TRACE("a power failure at flush " + std::to_string(ciec));
    const std::string ciecie = model + "/ciecie-" + std::to_string(ciec) + "/";
    db::recoverUnits(ciecie);
    for (const auto& [nr, s] : stanListy(ciecie)) {
      EXPECT_LE(s.wiersze, 1) << "person " << nr << ": " << s;
      EXPECT_EQ(s.ostemplowane, s.wiersze * s.zasilki) << "person " << nr << ": " << s;
    }
    TabeleWFolderze t(ciecie);
    UtworzNowaListePlac(t.tabele(), maj2015());
    EXPECT_EQ(stanListy(ciecie), po);
  }
  EXPECT_GE(ciec, 2) << "the creation flushed its tables";
}

}  // namespace
}  // namespace tworzenie_listy_zasilanie_test
