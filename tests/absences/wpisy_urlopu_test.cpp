// The rules of a leave file entry: date checks, the code's paid flag and break code, the start
// calendar's suggestion, counting days and hours, writing a leave into a card's days.
#include "absences/wpisy_urlopu.h"

#include <gtest/gtest.h>

namespace {

using core::Currency;
using core::Date;

Currency h(const char* s) { return Currency::parse(s); }

const char* const kZlyMiesiac = "Początek i koniec urlopu muszą zawierać się w tym samym miesiącu!";
const char* const kZlaData = "Data początku lub końca urlopu wprowadzona jest błędne!  Sprawdź ...";
const char* const kKoniecPrzed =
    "Data końca urlopu musi być większa lub równa dacie początku urlopu!  Wprowadź poprawnie ...";

TEST(WpisyUrlopu, DatyUrlopu) {
  struct {
    const char* od;
    const char* doDnia;
    const char* komunikat;
  } const przypadki[] = {
      {"10-05-2012", "14-05-2012", ""},
      {"10-05-2012", "10-05-2012", ""},
      {"28-12-2011", "03-01-2012", kZlyMiesiac},
      {"10-05-2011", "05-05-2012", kZlyMiesiac},
      {"10-05-2012", "11-06-2012", kZlyMiesiac},
      {"14-05-2012", "10-05-2012", kKoniecPrzed},
      {"1-5-2012", "10-05-2012", kZlaData},
      {"10-05-2012", "", kZlaData},
      {"31-02-2012", "31-02-2012", kZlaData},
  };
  for (const auto& p : przypadki)
    EXPECT_EQ(sprawdzDatyUrlopu(p.od, p.doDnia), p.komunikat) << p.od << " .. " << p.doDnia;
}

TEST(WpisyUrlopu, KodPrzerwyIdzieZaKodem) {
  struct {
    const char* kod;
    const char* platny;
    const char* przerwa;
    bool pokaz;
  } const przypadki[] = {
      {"2", "N", "111", true},
      {"5", "N", "152", true},
      {"1", "T", "", false},
      {"3", "T", "", false},
  };
  for (const auto& p : przypadki) {
    const WyborKoduUrlopu w = wybierzKodUrlopu(p.kod, p.platny);
    EXPECT_EQ(w.czyPlatny, p.platny) << p.kod;
    EXPECT_EQ(w.kodPrzerwy, p.przerwa) << p.kod;
    EXPECT_EQ(w.pokazPrzerwe, p.pokaz) << p.kod;
  }
}

TEST(WpisyUrlopu, DzienKalendarzaPoczatku) {
  const Date pierwszy = Date::fromYmd(2012, 5, 1);
  const core::Period maj = core::Period::month(2012, 5);
  EXPECT_EQ(dzienKalendarzaPoczatku({}, maj, Date::fromYmd(2012, 5, 14)),
            Date::fromYmd(2012, 5, 15));
  EXPECT_EQ(dzienKalendarzaPoczatku({}, maj, {}), pierwszy);
  EXPECT_EQ(dzienKalendarzaPoczatku({}, maj, Date::fromYmd(2012, 4, 20)), pierwszy);
  EXPECT_EQ(dzienKalendarzaPoczatku({}, maj, Date::fromYmd(2012, 4, 30)), pierwszy);
  EXPECT_EQ(dzienKalendarzaPoczatku(Date::fromYmd(2012, 5, 7), maj, Date::fromYmd(2012, 5, 14)),
            Date::fromYmd(2012, 5, 7));
}

TEST(WpisyUrlopu, DniIGodzinyZPlanu) {
  // Monday to Sunday of 8-hour days with a free weekend.
  const std::vector<Currency> tydzien = {h("8"), h("8"), h("8"), h("8"), h("8"), h("0"), h("0")};
  const DniGodzinyUrlopu pelny = policzDniGodzinyUrlopu(tydzien);
  EXPECT_EQ(pelny.dni, 5);
  EXPECT_EQ(pelny.godziny, h("40"));
  // Half time: 4 hours a day.
  const DniGodzinyUrlopu pol = policzDniGodzinyUrlopu(tydzien, h("0,5"));
  EXPECT_EQ(pol.dni, 5);
  EXPECT_EQ(pol.godziny, h("20"));
  // A third of 8 hours on one day, rounded to grosze.
  EXPECT_EQ(policzDniGodzinyUrlopu({h("8")}, h("0,3333")).godziny, h("2,67"));
  EXPECT_EQ(policzDniGodzinyUrlopu({}).dni, 0);
}

// A month of 8-hour days, the 6th and 7th of every week free: 23 days, 184 hours.
DniKartyUrlopu kartaOsmiogodzinna() {
  DniKartyUrlopu k{};
  for (int d = 1; d <= 31; ++d) {
    const bool wolny = d % 7 == 6 || d % 7 == 0;
    k[static_cast<std::size_t>(d)].plan = wolny ? Currency{} : h("8");
    k[static_cast<std::size_t>(d)].praca = k[static_cast<std::size_t>(d)].plan;
  }
  return k;
}

TEST(WpisyUrlopu, UrlopWKarcie) {
  struct {
    const char* nazwa;
    int od, doDnia;
    const char* godziny;
    const char* platny;
    const char* kod;
    // day 1 .. 5 worked and absent hours, their symbol, the month's worked total
    std::array<const char*, 5> praca, nieobecnosc;
    const char* symbol;
    const char* praca00;
  } const przypadki[] = {
      {"JedenDzienCzescGodzin", 1, 1, "4", "T", "1",
       {"4", "8", "8", "8", "8"}, {"4", "0", "0", "0", "0"}, "Utr", "180"},
      {"PiecPelnychDni", 1, 5, "40", "T", "3",
       {"0", "0", "0", "0", "0"}, {"8", "8", "8", "8", "8"}, "Unz", "144"},
      {"KilkaDniMniejGodzin", 1, 3, "20", "T", "4",
       {"0", "0", "4", "8", "8"}, {"8", "8", "4", "0", "0"}, "Uok", "164"},
      {"BezplatnyBezNieobecnosci", 1, 2, "16", "N", "2",
       {"0", "0", "8", "8", "8"}, {"0", "0", "0", "0", "0"}, "Ubz", "168"},
      {"BezplatnyInny", 4, 5, "16", "N", "5",
       {"8", "8", "8", "0", "0"}, {"0", "0", "0", "0", "0"}, "Pbz", "168"},
      // 12 hours over days 2 .. 4: the 4th gets none and stays an ordinary worked day.
      {"OstatniDzienBezGodzin", 2, 4, "12", "T", "1",
       {"8", "0", "4", "8", "8"}, {"0", "8", "4", "0", "0"}, "Utr", "172"},
      {"BezplatnyOstatniDzienBezGodzin", 1, 3, "8", "N", "2",
       {"0", "8", "8", "8", "8"}, {"0", "0", "0", "0", "0"}, "Ubz", "176"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    DniKartyUrlopu k = kartaOsmiogodzinna();
    wpiszUrlopDoDni(k, p.od, p.doDnia, h(p.godziny), p.platny, p.kod, true);
    for (int d = 1; d <= 5; ++d) {
      EXPECT_EQ(k[static_cast<std::size_t>(d)].praca, h(p.praca[static_cast<std::size_t>(d - 1)]))
          << d;
      EXPECT_EQ(k[static_cast<std::size_t>(d)].nieobecnosc,
                h(p.nieobecnosc[static_cast<std::size_t>(d - 1)]))
          << d;
      // Only a day that took leave hours (less worked than its 8 planned) shows the symbol.
      const bool zGodzinami = d >= p.od && d <= p.doDnia &&
                              h(p.praca[static_cast<std::size_t>(d - 1)]) < h("8");
      EXPECT_EQ(k[static_cast<std::size_t>(d)].symbol, zGodzinami ? p.symbol : "") << d;
    }
    EXPECT_EQ(k[0].plan, h("184"));
    EXPECT_EQ(k[0].praca, h(p.praca00));
    // Removing gives the days back their plan.
    wpiszUrlopDoDni(k, p.od, p.doDnia, h(p.godziny), p.platny, p.kod, false);
    for (int d = 1; d <= 31; ++d) {
      EXPECT_EQ(k[static_cast<std::size_t>(d)].praca, k[static_cast<std::size_t>(d)].plan) << d;
      EXPECT_TRUE(k[static_cast<std::size_t>(d)].symbol.empty()) << d;
    }
    EXPECT_EQ(k[0].praca, h("184"));
    EXPECT_TRUE(k[0].nieobecnosc.isZero());
  }
}

}  // namespace

namespace {

TEST(WpisyUrlopu, KluczIPrzyjecieWpisu) {
  EXPECT_EQ(kluczNazwiskaUrlopu("Żółkiewska-Łęcka", 7), "ZOLKIEWSKA-LE_7");
  EXPECT_EQ(kluczNazwiskaUrlopu("Nowak", 12), "NOWAK_12");
  EXPECT_TRUE(wpisUrlopuPrzyjety("1", "2012"));
  EXPECT_TRUE(wpisUrlopuPrzyjety("0", "2012"));
  EXPECT_FALSE(wpisUrlopuPrzyjety("A", "2012"));
  EXPECT_FALSE(wpisUrlopuPrzyjety("", "2012"));
  EXPECT_FALSE(wpisUrlopuPrzyjety("1", "12"));
}

}  // namespace
