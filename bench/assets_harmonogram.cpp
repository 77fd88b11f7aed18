// The depreciation schedules of 1 000 assets at 10 % (straight-line from mid-year, 120
// instalments each, and declining-balance at 20 % with the switch), against a baseline of the
// same number of rows only built in memory, in the same run.
#include <benchmark/benchmark.h>

#include <vector>

#include "assets/harmonogram.h"

namespace {

constexpr int kSrodkow = 1000;

std::vector<SrodekTrwaly> srodki(const char* metoda, double stawka) {
  std::vector<SrodekTrwaly> s(kSrodkow);
  for (int i = 0; i < kSrodkow; ++i) {
    s[i].systemSro = i + 1;
    s[i].nazwaSro = "Środek " + std::to_string(i + 1);
    s[i].metodaAmo = metoda;
    s[i].stawkaAmo = stawka;
    s[i].stawkaKst = 10;
    s[i].wartoscAmo = core::Currency::fromUnits(1000 + 37 * i);
    s[i].datPrzyjec = core::Date::fromYmd(2020 + i % 5, 1 + i % 12, 10);
  }
  return s;
}

OperacjaSrodka otwarcie(const SrodekTrwaly& s) {
  OperacjaSrodka w;
  w.dataOperac = s.datPrzyjec;
  w.miesiacSro = (s.datPrzyjec.month() < 10 ? "0" : "") + std::to_string(s.datPrzyjec.month());
  w.rokSro = std::to_string(s.datPrzyjec.year());
  w.aktWartosc = w.zmWartosc = s.wartoscAmo;
  w.status = "Z";
  return w;
}

void harmonogramy(benchmark::State& state, const char* metoda, double stawka) {
  const auto s = srodki(metoda, stawka);
  std::size_t wierszy = 0;
  for (auto _ : state) {
    wierszy = 0;
    for (const auto& srodek : s) wierszy += naliczRaty(srodek, {otwarcie(srodek)}).size();
    benchmark::DoNotOptimize(wierszy);
  }
  state.counters["wiersze"] = static_cast<double>(wierszy);
}

void BM_Liniowa10(benchmark::State& state) {
  harmonogramy(state, "L", 10);
}
void BM_Degresywna20(benchmark::State& state) {
  harmonogramy(state, "D", 20);
}

// Baseline: 120 rows per asset made and filled with fixed values, no computation.
void BM_SameWiersze(benchmark::State& state) {
  for (auto _ : state) {
    std::size_t wierszy = 0;
    for (int i = 0; i < kSrodkow; ++i) {
      std::vector<OperacjaSrodka> w(120);
      for (auto& r : w) {
        r.typOperac = "Amortyzacja";
        r.opisOperac = "Amortyzacja STYCZEŃ 2024";
        r.status = "A";
      }
      wierszy += w.size();
    }
    benchmark::DoNotOptimize(wierszy);
  }
}

BENCHMARK(BM_SameWiersze)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Liniowa10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Degresywna20)->Unit(benchmark::kMillisecond);

}  // namespace
