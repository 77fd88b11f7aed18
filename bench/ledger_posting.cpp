// A document posting with its unit of work against the same posting without one (the number,
// the month row, the year row and the open item written and flushed as before the units,
// the open-item tables opened exclusively), saved in turn on one company, on the disk and in
// memory; and a month fetch of 3 000 documents, each its own unit. The closing lines give the
// medians and the ratio of this run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "data/tworzenie_ksiegowosc.h"
#include "ledger/numer_systemowy.h"
#include "ledger/zapis_dokumentu.h"
#include "maintenance/yT_kTran.h"
#include "platform/dbase/table.h"
#include "wspolne.h"

namespace {

// One company in March 2012: the tables a document posting writes.
struct Company {
  std::string folder;
  db::Table m{"bMiesiac"}, rok{"bRok"}, konfig{"bKonfig"}, roz{"bRozrachunki"}, kas{"bKasa"},
      kontrahent{"bKontrahent"};
  explicit Company(const std::filesystem::path& in = std::filesystem::temp_directory_path())
      : folder(folderBench("posting-bench", in)) {
    for (db::Table* t : {&m, &rok, &konfig, &roz, &kas, &kontrahent}) t->setFolder(folder);
    utworzBazeMiesiaca(m, "MAR2012.dBF");
    utworzRokBench(rok, "ROK2012.dBF");
    rok.setRecNo(3);
    utworzRozrachunki(roz, "Roz2012.dbf");
    utworzDokumentyPlatnosci(kas, "KAS2012.dBF");
    kontrahent.setTableName("KONTRAH.dBF");
    utworzKontrahentow(kontrahent);
    konfig.setTableName("KONFIG.dBF");
    utworzKonfig(konfig, true);
    for (db::Table* t : {&m, &konfig, &kontrahent}) t->open();
  }
  ~Company() {
    for (db::Table* t : {&m, &rok, &konfig, &roz, &kas, &kontrahent}) t->close();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
  void newDocument(int i) {
    m.append();
    const std::pair<const char*, std::string> fields[] = {{"NR_FAKTURY", "FV/" + std::to_string(i)},
                                                          {"KSIEGOWANO", "15-03-2012"},
                                                          {"REJESTR_SZ", "S"},
                                                          {"REJESTR_KP", "K"},
                                                          {"NRKONTRAH", "7"},
                                                          {"KWOTA_N22", "100"},
                                                          {"KWOTA_V22", "22"},
                                                          {"PRZYCHOD1", "100"},
                                                          {"PLATNOSC_T", "P"},
                                                          {"PLATNOSC_K", "122"}};
    for (const auto& [field, value] : fields) m.fieldByName(field).setAsString(value);
  }
};

// The document save as it was before the units: the number, the month row and the year row
// written and flushed, the open-item tables opened exclusively for the open item and closed.
void saveWithoutUnit(Company& c, RoznicaSumMiesiaca& difference, int i) {
  c.newDocument(i);
  difference.wyczysc();
  c.m.fieldByName("SYSTEM_NR").setAsInteger(nastepnyNumerSystemowy(c.konfig));
  c.m.post();
  c.m.flush();
  difference.dodaj(c.m);
  difference.zapisz(c.rok);
  c.rok.flush();
  c.roz.setExclusive(true);
  c.kas.setExclusive(true);
  c.roz.open();
  c.kas.open();
  zapiszRozrachunki(c.m, c.roz, c.kas, c.kontrahent);
  c.roz.close();
  c.kas.close();
  c.roz.setExclusive(false);
  c.kas.setExclusive(false);
}

// The same document saved as the program does now: one unit of work over every table.
void saveWithUnit(Company& c, RoznicaSumMiesiaca& difference, int i) {
  const TabeleDokumentu tables{c.m, c.rok, c.konfig, c.roz, c.kas, c.kontrahent};
  c.newDocument(i);
  zapiszDokument(tables, ZapisDokumentu::Nowy, difference);
}

double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// The two saves in turn, each timed on its own, on one company whose tables grow through the
// run: a moment of load on the disk (other programs flushing) falls on both alike, and the
// medians leave out the odd slow flush. Argument 0: a folder on the disk, as the program
// works; 1: a folder in memory (/dev/shm), where a flush costs nothing, which leaves the
// unit's own work (journal, record locks) to compare. On the disk the flushes decide: the
// save without a unit flushes two tables (month, year); the unit flushes its journal before
// its first change and before each appended row (the document, its open item) and then the
// four tables it wrote (month, year, configuration, open items) at the commit: seven.
void BM_SaveDocument(benchmark::State& state) {
  const bool inMemory = state.range(0) == 1;
  if (inMemory && !std::filesystem::is_directory("/dev/shm")) {
    state.SkipWithError("no /dev/shm");
    return;
  }
  Company c(inMemory ? std::filesystem::path("/dev/shm") : std::filesystem::temp_directory_path());
  RoznicaSumMiesiaca withoutDifference, withDifference;
  std::vector<double> without, with;
  using Clock = std::chrono::steady_clock;
  int i = 0;
  bool unitFirst = true;
  for (auto _ : state) {
    // Which save goes first alternates, so neither always follows the other's flushes.
    double took[2];
    for (int k = 0; k < 2; ++k) {
      const bool unit = (k == 0) == unitFirst;
      const auto start = Clock::now();
      if (unit)
        saveWithUnit(c, withDifference, ++i);
      else
        saveWithoutUnit(c, withoutDifference, ++i);
      took[unit] = std::chrono::duration<double>(Clock::now() - start).count();
    }
    unitFirst = !unitFirst;
    without.push_back(took[0]);
    with.push_back(took[1]);
    state.SetIterationTime(took[0] + took[1]);
  }
  const double w = median(with), wo = median(without);
  state.counters["without_ms"] = wo * 1e3;
  state.counters["with_ms"] = w * 1e3;
  state.counters["ratio"] = wo > 0 ? w / wo : 0;
}
BENCHMARK(BM_SaveDocument)
    ->ArgName("in_memory")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(400);

void BM_MonthFetch(benchmark::State& state) {
  const int documents = static_cast<int>(state.range(0));
  const std::string drive = folderBench("posting-bench");
  {
    db::Table z("bBazaPomoc");
    z.setFolder(drive);
    utworzBazeMiesiaca(z, "MAR2012.dBF");
    z.open();
    for (int i = 1; i <= documents; ++i) {
      z.append();
      z.fieldByName("NR_FAKTURY").setAsString("FV/" + std::to_string(i));
      z.fieldByName("REJESTR_SZ").setAsString("S");
      z.fieldByName("KWOTA_N22").setAsString("100");
      z.post();
    }
  }
  for (auto _ : state) {
    state.PauseTiming();
    auto c = std::make_unique<Company>();
    c->m.close();
    c->rok.close();
    c->konfig.close();
    Postep progress;
    state.ResumeTiming();
    pobierzMiesiac(c->folder, drive, "2012", "03", progress);
    state.PauseTiming();
    c.reset();
    state.ResumeTiming();
  }
  std::error_code ec;
  std::filesystem::remove_all(drive, ec);
}
BENCHMARK(BM_MonthFetch)->Arg(3000)->Unit(benchmark::kMillisecond)->Iterations(5);

// Prints each benchmark as the console does and keeps what the closing summary needs.
class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, Run> runs;  // by name
  void ReportRuns(const std::vector<Run>& r) override {
    for (const Run& run : r) runs[run.run_name.str()] = run;
    ConsoleReporter::ReportRuns(r);
  }
  const Run* find(const std::string& prefix) const {
    for (const auto& [name, run] : runs)
      if (name.rfind(prefix, 0) == 0) return &run;
    return nullptr;
  }
};

double counter(const benchmark::BenchmarkReporter::Run& run, const char* name) {
  auto it = run.counters.find(name);
  return it == run.counters.end() ? 0 : it->second.value;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  SummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\n");
  const std::pair<const char*, const char*> saves[] = {
      {"BM_SaveDocument/in_memory:0", "on the disk"},
      {"BM_SaveDocument/in_memory:1", "in memory, no flush cost"}};
  for (const auto& [name, where] : saves)
    if (const auto* run = reporter.find(name))
      std::printf(
          "Document save %-26s median without unit %7.3f ms, with unit %7.3f ms, "
          "ratio %5.2f\n",
          where, counter(*run, "without_ms"), counter(*run, "with_ms"), counter(*run, "ratio"));
  if (const auto* run = reporter.find("BM_MonthFetch/3000"))
    std::printf("Month fetch of 3 000 documents: %.0f ms a fetch (mean of %lld)\n",
                run->GetAdjustedRealTime(), static_cast<long long>(run->iterations));
  benchmark::Shutdown();
  return 0;
}
