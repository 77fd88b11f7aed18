// A document posting with its unit of work against the same posting without one (the number,
// the month row, the year row and the open item written and flushed as before the units,
// the open-item tables opened exclusively), and a month fetch of 3 000 documents, each its
// own unit. The closing table gives the ratio of this run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "data/tworzenie_ksiegowosc.h"
#include "ledger/numer_systemowy.h"
#include "ledger/zapis_dokumentu.h"
#include "maintenance/yT_kTran.h"
#include "platform/dbase/table.h"

namespace {

std::string newFolder() {
  std::string path = (std::filesystem::temp_directory_path() / "posting-bench-XXXXXX").string();
  if (!mkdtemp(path.data())) std::abort();
  return path + "/";
}

// One company in March 2012: the tables a document posting writes.
struct Company {
  std::string folder = newFolder();
  db::Table m{"bMiesiac"}, rok{"bRok"}, konfig{"bKonfig"}, roz{"bRozrachunki"}, kas{"bKasa"},
      kontrahent{"bKontrahent"};
  Company() {
    for (db::Table* t : {&m, &rok, &konfig, &roz, &kas, &kontrahent}) t->setFolder(folder);
    utworzBazeMiesiaca(m, "MAR2012.dBF");
    utworzBazeMiesiaca(rok, "ROK2012.dBF");
    rok.open();
    for (int i = 1; i <= 13; ++i) {
      rok.append();
      rok.fieldByName("SYSTEM_NR").setAsInteger(i);
      rok.post();
    }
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

void BM_SaveDocumentWithoutUnit(benchmark::State& state) {
  Company c;
  RoznicaSumMiesiaca difference;
  int i = 0;
  for (auto _ : state) {
    c.newDocument(++i);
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
}
BENCHMARK(BM_SaveDocumentWithoutUnit)->Unit(benchmark::kMillisecond)->Iterations(100);

void BM_SaveDocumentWithUnit(benchmark::State& state) {
  Company c;
  RoznicaSumMiesiaca difference;
  const TabeleDokumentu tables{c.m, c.rok, c.konfig, c.roz, c.kas, c.kontrahent};
  int i = 0;
  for (auto _ : state) {
    c.newDocument(++i);
    zapiszDokument(tables, ZapisDokumentu::Nowy, difference);
  }
}
BENCHMARK(BM_SaveDocumentWithUnit)->Unit(benchmark::kMillisecond)->Iterations(100);

void BM_MonthFetch(benchmark::State& state) {
  const int documents = static_cast<int>(state.range(0));
  const std::string drive = newFolder();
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
BENCHMARK(BM_MonthFetch)->Arg(3000)->Unit(benchmark::kMillisecond)->Iterations(1);

// Prints each benchmark as the console does and keeps its time for the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> times;  // name -> real time per iteration
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) times[r.run_name.str()] = r.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  auto with = reporter.times.find("BM_SaveDocumentWithUnit/iterations:100");
  auto without = reporter.times.find("BM_SaveDocumentWithoutUnit/iterations:100");
  if (with != reporter.times.end() && without != reporter.times.end() && without->second > 0)
    std::printf("\nRatio of this run: document save with its unit / without  %6.2f\n",
                with->second / without->second);
  benchmark::Shutdown();
  return 0;
}
