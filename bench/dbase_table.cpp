// The table engine against its baselines: a full scan of a wide month-like table against
// plain read() of the same file, findKey as the table grows, opening an indexed table, and
// appending many records in one command.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "platform/dbase/schema.h"
#include "platform/dbase/table.h"

namespace {

// A temporary folder for the benchmark tables, removed when the program ends.
struct BenchFolder {
  std::string path;
  BenchFolder() {
    path = (std::filesystem::temp_directory_path() / "dbase-bench-XXXXXX").string();
    if (!mkdtemp(path.data())) std::abort();
  }
  ~BenchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};

const std::string& benchFolder() {
  static BenchFolder folder;
  return folder.path;
}

// A month-table-like layout: 50 fields, about 600 bytes of texts, amounts and dates.
std::vector<db::FieldDef> wideLayout() {
  std::vector<db::FieldDef> f = {
      db::FieldDef::word("SYSTEM_NR"),           db::FieldDef::word("NRKONTRAH"),
      db::FieldDef::character("KONTRAHENT", 60), db::FieldDef::character("ADRES", 60),
      db::FieldDef::character("NRNIP", 13),      db::FieldDef::character("ZDARZENIE", 30),
      db::FieldDef::character("NR_FAKTURY", 20), db::FieldDef::date("WYSTAWIONO"),
      db::FieldDef::date("KSIEGOWANO")};
  for (int i = 0; f.size() < 50; ++i)
    f.push_back(db::FieldDef::floating("KWOTA" + std::to_string(i)));
  return f;
}

void fill(db::Table& t, int rows, int seed) {
  std::mt19937 rng(seed);
  db::Field& nr = t.fieldByName("SYSTEM_NR");
  db::Field& name = t.fieldByName("KONTRAHENT");
  db::Field& date = t.fieldByName("KSIEGOWANO");
  db::Field& amount = t.fieldByName("KWOTA0");
  for (int i = 0; i < rows; ++i) {
    t.append();
    nr.setAsInteger(rng() % 999999);
    name.setAsString("Kontrahent " + std::to_string(rng() % 100000));
    date.setAsDate(core::Date::fromSerial(40000 + rng() % 3000));
    amount.setAsCurrency(core::Currency::fromRaw(rng() % 100000000));
    t.post();
  }
}

std::string makeWide(const std::string& name, int rows) {
  std::string path = benchFolder() + "/" + name;
  if (std::filesystem::exists(path)) return path;
  db::createTable(path, wideLayout());
  db::Table t;
  t.setTableName(path);
  t.setExclusive(true);
  t.open();
  fill(t, rows, 1);
  return path;
}

const std::vector<db::IndexDef> kTags = {{"ISystemNr", "SYSTEM_NR"}, {"IKontrah", "KONTRAHENT"}};

void BM_ReadFileBaseline(benchmark::State& state) {
  const std::string path = makeWide("SCAN.DBF", 200000);
  std::vector<char> buf(64 * 1024);
  for (auto _ : state) {
    int fd = open(path.c_str(), O_RDONLY);
    long long sum = 0;
    ssize_t n;
    while ((n = read(fd, buf.data(), buf.size())) > 0) sum += buf[n / 2];
    close(fd);
    benchmark::DoNotOptimize(sum);
  }
  state.SetBytesProcessed(state.iterations() * std::filesystem::file_size(path));
}
BENCHMARK(BM_ReadFileBaseline)->Unit(benchmark::kMillisecond);

void BM_ScanTable(benchmark::State& state) {
  const std::string path = makeWide("SCAN.DBF", 200000);
  db::Table t;
  t.setTableName(path);
  t.open();
  db::Field& amount = t.fieldByName("KWOTA0");
  const bool readField = state.range(0) != 0;
  for (auto _ : state) {
    long long sum = 0;
    for (t.first(); !t.eof(); t.next())
      if (readField) sum += amount.asCurrency().raw();
    benchmark::DoNotOptimize(sum);
  }
  state.SetBytesProcessed(state.iterations() * std::filesystem::file_size(path));
}
BENCHMARK(BM_ScanTable)->Arg(0)->Arg(1)->ArgName("readOneAmount")->Unit(benchmark::kMillisecond);

void BM_FindKey(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  const std::string path = makeWide("FIND" + std::to_string(rows) + ".DBF", rows);
  db::Table t;
  t.setTableName(path);
  t.setIndexDefs(kTags);
  t.setIndexName("ISystemNr");
  t.open();
  std::mt19937 rng(7);
  long long found = 0;
  for (auto _ : state) found += t.findKey(static_cast<long long>(rng() % 999999));
  state.counters["found"] = static_cast<double>(found) / state.iterations();
}
BENCHMARK(BM_FindKey)->Arg(2000)->Arg(20000)->Arg(200000)->Unit(benchmark::kMicrosecond);

void BM_OpenIndexed(benchmark::State& state) {
  const std::string path = makeWide("OPEN.DBF", 50000);
  const bool both = state.range(0) != 0;
  for (auto _ : state) {
    db::Table t;
    t.setTableName(path);
    t.setIndexDefs(kTags);
    t.setIndexName("ISystemNr");
    t.open();
    if (both) t.setIndexName("IKontrah");  // builds the second tag
    benchmark::DoNotOptimize(t.recNo());
  }
}
BENCHMARK(BM_OpenIndexed)->Arg(0)->Arg(1)->ArgName("bothTagsBuilt")->Unit(benchmark::kMillisecond);

void BM_Append100k(benchmark::State& state) {
  const bool exclusive = state.range(0) != 0;
  const std::string path = benchFolder() + "/APPEND.DBF";
  for (auto _ : state) {
    state.PauseTiming();
    db::createTable(path, wideLayout());
    db::Table t;
    t.setTableName(path);
    t.setExclusive(exclusive);
    t.open();
    state.ResumeTiming();
    fill(t, 100000, 3);
    t.flush();
  }
}
BENCHMARK(BM_Append100k)
    ->Arg(1)
    ->Arg(0)
    ->ArgName("exclusive")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
