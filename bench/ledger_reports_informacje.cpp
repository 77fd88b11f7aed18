// The monthly information over a month of 60 000 documents, the yearly analysis by register
// over twelve months of 5 000 documents each, and the flat-rate register of 50 000 rows (over
// a thousand pages) laid out, each against a plain walk over the same rows reading the same fields
// (the baseline of this run). The closing table gives the ratios.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "data/pomocnicze.h"
#include "data/tworzenie_ksiegowosc.h"
#include "ledger_reports/eW_dRycz.h"
#include "ledger_reports/informacja_miesieczna.h"
#include "ledger_reports/informacja_roczna.h"
#include "platform/dbase/table.h"
#include "przebieg.h"
#include "wspolne.h"

namespace {

// A month table of `rows` documents of every kind, in `folder`.
void fill(db::Table& t, const std::string& folder, const std::string& file, int rows) {
  t.setFolder(folder);
  utworzBazeMiesiaca(t, file);
  t.open();
  const char* kinds[] = {"S", "Z", "N", "D", "B", "S", "Z"};
  for (int i = 0; i < rows; ++i) {
    t.append();
    t.fieldByName("REJESTR_SZ").setAsString(kinds[i % 7]);
    t.fieldByName("REJESTR_TN").setAsString(i % 5 == 0 ? "N" : "A");
    t.fieldByName("REJESTR_KP").setAsString("K");
    t.fieldByName("TYPREJESTR").setAsString(i % 2 ? "HAN" : "USL");
    t.fieldByName("TYPFAKTURY").setAsString(std::to_string(1 + i % 5));
    t.fieldByName("NR_FAKTURY").setAsString("FV/" + std::to_string(i));
    t.fieldByName("KWOTA_N22").setAsCurrency(core::Currency::fromUnits(100 + i % 97));
    t.fieldByName("KWOTA_V22").setAsCurrency(core::Currency::fromUnits(23));
    t.fieldByName("PRZYCHOD1").setAsCurrency(core::Currency::fromUnits(100 + i % 97));
    t.fieldByName("ZAKUP1").setAsCurrency(core::Currency::fromUnits(i % 13));
    t.post();
  }
  t.close();
}

struct Companies {
  std::string month = folderBench("info-month"), year = folderBench("info-year");
  Companies() {
    db::Table t("bMiesiac");
    fill(t, month, "LUT2012.dBF", 1000);
    fill(t, month, "MAR2012.dBF", 60000);
    for (int m = 1; m <= 12; ++m) fill(t, year, nazwaMiesiaca(1, m, "2012"), 5000);
    fill(t, year, "MIEPOMOC.DBF", 50000);
  }
  ~Companies() {
    std::error_code ec;
    std::filesystem::remove_all(month, ec);
    std::filesystem::remove_all(year, ec);
  }
};

Companies& companies() {
  static Companies c;
  return c;
}

// The baseline: every row of the tables, the twelve VAT amounts and the nine ledger columns.
long long walk(db::Table& t) {
  long long n = 0;
  t.open();
  for (t.first(); !t.eof(); t.next()) {
    for (const char* f : kKwotyVat) n += t.fieldByName(f).asCurrency().raw();
    for (const char* f : kKolumnyKsiegi) n += t.fieldByName(f).asCurrency().raw();
    n += t.fieldByName("REJESTR_SZ").asString().size();
  }
  t.close();
  return n;
}

void BM_WalkMonth60000(benchmark::State& state) {
  db::Table t("bMiesiac");
  t.setFolder(companies().month);
  t.setTableName("MAR2012.dBF");
  for (auto _ : state) benchmark::DoNotOptimize(walk(t));
}

void BM_MonthlyInformation60000(benchmark::State& state) {
  db::Table t("bMiesiac");
  t.setFolder(companies().month);
  for (auto _ : state)
    benchmark::DoNotOptimize(obliczInformacjeMiesieczna(t, core::Period::month(2012, 3)));
}

void BM_WalkYear12x5000(benchmark::State& state) {
  db::Table t("bBazaPomoc");
  t.setFolder(companies().year);
  for (auto _ : state)
    for (int m = 1; m <= 12; ++m) {
      t.setTableName(nazwaMiesiaca(1, m, "2012"));
      benchmark::DoNotOptimize(walk(t));
    }
}

void BM_YearlyAnalysis12x5000(benchmark::State& state) {
  db::Table t("bBazaPomoc");
  const std::string& year = companies().year;  // made before the timing
  for (auto _ : state)
    benchmark::DoNotOptimize(informacjaWgRejestru(t, year, core::Period::month(2012, 12), "HAN"));
}

void BM_FlatRateRegister1000Pages(benchmark::State& state) {
  db::Table t("bBazaPomoc");
  t.setFolder(companies().year);
  t.setTableName("MIEPOMOC.DBF");
  t.open();
  UstawieniaRyczaltu u;
  u.tytul = "Ewidencja przychodów zryczałtowanych za MARZEC 2012";
  u.stawki = [] { return std::optional<std::array<double, 5>>({3, 5.5, 8.5, 17, 20}); };
  long long pages = 0;
  for (auto _ : state) {
    TWydrukPrzychodowZryczaltowanych w(t, u);
    pages = w.QuickRep1.prepare().pageCount();
  }
  state.counters["pages"] = static_cast<double>(pages);
  t.close();
}

// The ratios of the reports to the plain walks.
const PodsumowanieBench kPodsumowanie("ledger_reports_informacje", [](const RatioReporter& r) {
  r.ratio("monthly information / plain walk of the same month", "BM_MonthlyInformation60000",
          "BM_WalkMonth60000");
  r.ratio("yearly analysis / plain walk of the same twelve months", "BM_YearlyAnalysis12x5000",
          "BM_WalkYear12x5000");
  r.ratio("flat-rate register laid out / plain walk of 60 000 rows",
          "BM_FlatRateRegister1000Pages/iterations:1", "BM_WalkMonth60000");
});

}  // namespace

BENCHMARK(BM_WalkMonth60000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MonthlyInformation60000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WalkYear12x5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_YearlyAnalysis12x5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FlatRateRegister1000Pages)->Unit(benchmark::kMillisecond)->Iterations(1);
