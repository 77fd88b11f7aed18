// The cash-method move and the margin transfer killed at each step, in a child process working
// on the company folder with tables of its own: after the next opening every document is
// either whole (month row, year row, its source changed) or not there, and the user is told
// which move was undone.
#include <gtest/gtest.h>

#include <functional>
#include <tuple>

#include "data/otwarcie.h"
#include "data/tworzenie_ksiegowosc.h"
#include "ledger/marza.h"
#include "ledger/metoda_kasowa.h"
#include "platform/dbase/process_fixture.h"
#include "platform/dbase/unit_of_work.h"
#include "tabele_ksiegi.h"

namespace przeniesienia_przerwane_test {

namespace {

using ksiega_test::zl;

// Runs `przeniesienie` in a child process that the engine ends at its `krok`-th step; the
// child's exit code (9 when it was ended there).
int przerwane(long krok, const std::function<void()>& przeniesienie) {
  return dbtest::exitCode(dbtest::spawn([&] {
    db::setKillStep(krok);
    przeniesienie();
  }));
}

void otworz(db::Table& t, const std::string& folder, const char* nazwa) {
  t.setFolder(folder);
  t.setTableName(nazwa);
  t.open();
}

int wiersze(const std::string& folder, const char* nazwa) {
  db::Table t;
  otworz(t, folder, nazwa);
  int n = 0;
  for (t.first(); !t.eof(); t.next()) ++n;
  return n;
}

core::Currency rokMarca(const std::string& folder, const char* pole) {
  db::Table rok;
  otworz(rok, folder, "ROK2012.dBF");
  rok.setRecNo(3);
  return rok.fieldByName(pole).asCurrency();
}

}  // namespace

// Holds invariant 1, invariant 2 and invariant 6 of the unit of work.
// A purchase of gross 123,00 paid in full: the month row, the year row, the waiting document
// removed, the commit; step 5 is never reached.
TEST(PrzerwanePrzeniesienie, MetodaKasowaCalaAlboWcale) {
  for (long krok = 1; krok <= 5; ++krok) {
    SCOPED_TRACE("krok " + std::to_string(krok));
    ksiega_test::TabeleKsiegi t;
    {
      db::Table mk("bMetodaKasowa");
      mk.setFolder(t.folder);
      utworzMetodeKasowa(mk, "MKAS2012.dBF");
      mk.open();
      mk.append();
      for (auto [pole, wartosc] : {std::pair{"SYSTEM_NR", "77"},
                                   {"REJESTR_SZ", "P"},
                                   {"NR_FAKTURY", "FV/1"},
                                   {"KWOTA_N22", "100"},
                                   {"KWOTA_V22", "23"},
                                   {"KWOTA_NETT", "100"},
                                   {"KWOTA_VATT", "23"},
                                   {"KWOTA_BRUT", "123"},
                                   {"MK_KWBRUTO", "0"}})
        mk.fieldByName(pole).setAsString(wartosc);
      mk.post();
    }
    const int kod = przerwane(krok, [&] {
      db::Table mk, m, rok;
      otworz(mk, t.folder, "MKAS2012.dBF");
      otworz(m, t.folder, "MAR2012.dBF");
      otworz(rok, t.folder, "ROK2012.dBF");
      rok.setRecNo(3);
      mk.first();
      przeniesZaplate(mk, m, rok, core::Date::fromYmd(2012, 3, 15), zl("123"), true);
    });
    const bool caly = krok > 4;
    EXPECT_EQ(kod, caly ? 0 : 9);
    const std::vector<std::string> komunikaty = wycofajPrzerwaneZapisy(t.folder);
    if (caly) {
      EXPECT_TRUE(komunikaty.empty());
    } else {
      EXPECT_EQ(komunikaty, std::vector<std::string>{
                                "Przerwany zapis został wycofany w całości: przeniesienie "
                                "dokumentu numer \"FV/1\" z metody kasowej do ewidencji Vat.\n"
                                "Sprawdź dane i wprowadź je ponownie ..."});
    }
    EXPECT_EQ(wiersze(t.folder, "MAR2012.dBF"), caly ? 1 : 0);
    EXPECT_EQ(wiersze(t.folder, "MKAS2012.dBF"), caly ? 0 : 1);
    EXPECT_EQ(rokMarca(t.folder, "KWOTA_N22"), zl(caly ? "-100" : "0"));
    EXPECT_EQ(rokMarca(t.folder, "KWOTA_V22"), zl(caly ? "-23" : "0"));
  }
}

// Holds invariant 1, invariant 2 and invariant 6 of the unit of work.
// Two purchases of the margin register, each a unit of three steps (its month row, the year
// row, the commit): those before the kill stay whole, the one in progress is undone, and
// step 7 is never reached.
TEST(PrzerwanePrzeniesienie, MarzaZostawiaCaleDokumenty) {
  for (long krok = 1; krok <= 7; ++krok) {
    SCOPED_TRACE("krok " + std::to_string(krok));
    ksiega_test::TabeleKsiegi t;
    {
      db::Table r("bMarzaRejestr");
      utworzMarzaRejestr(r, t.folder, "MARZAREJ.dBF");
      r.open();
      for (auto [nr, kp, kwota] : {std::tuple{501, "2", "600"}, std::tuple{502, "3", "400"}}) {
        r.append();
        r.fieldByName("SYSTEM_NR").setAsInteger(nr);
        r.fieldByName("INDEXMARZA").setAsString("A1");
        r.fieldByName("REJESTR_SZ").setAsString("Z");
        r.fieldByName("REJESTR_KP").setAsString(kp);
        r.fieldByName("RODZ_MARZA").setAsString("H");
        r.fieldByName("NR_FAKTURY").setAsString("D " + std::to_string(nr));
        r.fieldByName("KWOTA_NBR").setAsString(kwota);
        r.post();
      }
    }
    const int kod = przerwane(krok, [&] {
      db::Table r, m, rok;
      otworz(r, t.folder, "MARZAREJ.dBF");
      otworz(m, t.folder, "MAR2012.dBF");
      otworz(rok, t.folder, "ROK2012.dBF");
      rok.setRecNo(3);
      przeniesDokumentyMarzy(r, m, rok);
    });
    const int cale = krok <= 6 ? static_cast<int>((krok - 1) / 3) : 2;
    EXPECT_EQ(kod, krok <= 6 ? 9 : 0);
    const std::vector<std::string> komunikaty = wycofajPrzerwaneZapisy(t.folder);
    if (krok <= 6) {
      ASSERT_EQ(komunikaty.size(), 1u);
      EXPECT_EQ(komunikaty[0],
                "Przerwany zapis został wycofany w całości: przeniesienie "
                "dokumentu numer \"D " +
                    std::to_string(501 + cale) +
                    "\" z rejestru Vat marża.\nSprawdź dane i wprowadź je "
                    "ponownie ...");
    } else {
      EXPECT_TRUE(komunikaty.empty());
    }
    EXPECT_EQ(wiersze(t.folder, "MAR2012.dBF"), cale);
    EXPECT_EQ(rokMarca(t.folder, "ZAKUP1"), zl(cale >= 1 ? "600" : "0"));
    EXPECT_EQ(rokMarca(t.folder, "ZAKUP2"), zl(cale >= 2 ? "400" : "0"));
  }
}

}  // namespace przeniesienia_przerwane_test
