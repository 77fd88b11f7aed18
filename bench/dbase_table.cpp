// The table engine against its baselines: a full scan of a wide month-like table summing one
// amount against plain read() of the same file and against SQLite summing the same column,
// findKey as the table grows (random keys and keys that are there), opening an indexed table,
// the walks of a file not yet mapped, and appending many records in one command. The closing
// table gives the ratios of this run.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <malloc.h>
#include <sched.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/dbase/schema.h"
#include "platform/dbase/table.h"
#include "przebieg.h"

namespace {

// The folder of the benchmark tables, removed when the program ends.
const std::string& benchFolder() {
  static FolderBench folder("dbase-bench");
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

// Counterparty names as a firm's books hold them: many share a long head (the kind of firm) and
// differ only in the last few characters.
const char* const kLongHeads[] = {"Przedsiębiorstwo Handlowe ŻUK ", "Zakład Usługowo-Handlowy ",
                                  "Firma Handlowo-Usługowa ", "Przedsiębiorstwo Usługowe "};

// `longHeads`: the names begin with one of kLongHeads, otherwise all with "Kontrahent ".
void fill(db::Table& t, int rows, int seed, bool longHeads = false) {
  std::mt19937 rng(seed);
  db::Field& nr = t.fieldByName("SYSTEM_NR");
  db::Field& name = t.fieldByName("KONTRAHENT");
  db::Field& date = t.fieldByName("KSIEGOWANO");
  db::Field& amount = t.fieldByName("KWOTA0");
  for (int i = 0; i < rows; ++i) {
    t.append();
    nr.setAsInteger(rng() % 999999);
    const std::uint32_t n = rng();
    name.setAsString((longHeads ? kLongHeads[n % 4] : "Kontrahent ") +
                     std::to_string(n / 4 % 100000));
    date.setAsDate(core::Date::fromSerial(40000 + rng() % 3000));
    amount.setAsCurrency(core::Currency::fromRaw(rng() % 100000000));
    t.post();
  }
}

// The table `name` in the benchmark folder with `rows` rows of `layout`, made once.
std::string makeTable(const std::string& name, int rows, const std::vector<db::FieldDef>& layout,
                      int seed, bool longHeads = false) {
  std::string path = benchFolder() + "/" + name;
  if (std::filesystem::exists(path)) return path;
  db::createTable(path, layout);
  db::Table t;
  t.setTableName(path);
  t.setExclusive(true);
  t.open();
  fill(t, rows, seed, longHeads);
  return path;
}

std::string makeWide(const std::string& name, int rows) {
  return makeTable(name, rows, wideLayout(), 1);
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

// Passes within one open after the first ones: the file's first walk in this process fills
// the page tables of its mapping, and the passes measured read it in place.
void BM_ScanTable(benchmark::State& state) {
  const std::string path = makeWide("SCAN.DBF", 200000);
  db::Table t;
  t.setTableName(path);
  t.open();
  db::Field& amount = t.fieldByName("KWOTA0");
  const bool readField = state.range(0) != 0;
  for (int pass = 0; pass < 3; ++pass)
    for (t.first(); !t.eof(); t.next()) {
    }
  for (auto _ : state) {
    long long sum = 0;
    for (t.first(); !t.eof(); t.next())
      if (readField) sum += amount.asCurrency().raw();
    benchmark::DoNotOptimize(sum);
  }
  state.SetBytesProcessed(state.iterations() * std::filesystem::file_size(path));
}
BENCHMARK(BM_ScanTable)->Arg(0)->Arg(1)->ArgName("readOneAmount")->Unit(benchmark::kMillisecond);

// The same rows in SQLite: the amounts as integers of ten-thousandths (as core::Currency).
std::string makeSqlite(const std::string& dbfPath) {
  std::string path = benchFolder() + "/scan.sqlite";
  if (std::filesystem::exists(path)) return path;
  sqlite3* db = nullptr;
  if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) std::abort();
  std::string create = "CREATE TABLE m (";
  std::string insert = "INSERT INTO m VALUES (";
  const auto layout = wideLayout();
  for (size_t i = 0; i < layout.size(); ++i) {
    const auto& f = layout[i];
    create +=
        (i ? ", " : "") + f.name + (f.type == db::FieldType::Character ? " TEXT" : " INTEGER");
    insert += i ? ", ?" : "?";
  }
  sqlite3_exec(db, (create + ")").c_str(), nullptr, nullptr, nullptr);
  sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db, (insert + ")").c_str(), -1, &st, nullptr);
  db::Table t;
  t.setTableName(dbfPath);
  t.open();
  for (t.first(); !t.eof(); t.next()) {
    for (int i = 0; i < t.fieldCount(); ++i) {
      db::Field& f = t.field(i);
      if (f.type() == db::FieldType::Character)
        sqlite3_bind_text(st, i + 1, f.asString().c_str(), -1, SQLITE_TRANSIENT);
      else if (f.type() == db::FieldType::Date)
        sqlite3_bind_int64(st, i + 1, f.asDate().serial());
      else
        sqlite3_bind_int64(st, i + 1, f.asCurrency().raw());
    }
    sqlite3_step(st);
    sqlite3_reset(st);
  }
  sqlite3_finalize(st);
  sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  return path;
}

void BM_SqliteSum(benchmark::State& state) {
  const std::string path = makeSqlite(makeWide("SCAN.DBF", 200000));
  sqlite3* db = nullptr;
  sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db, "SELECT SUM(KWOTA0) FROM m", -1, &st, nullptr);
  for (auto _ : state) {
    sqlite3_step(st);
    benchmark::DoNotOptimize(sqlite3_column_int64(st, 0));
    sqlite3_reset(st);
  }
  sqlite3_finalize(st);
  sqlite3_close(db);
}
BENCHMARK(BM_SqliteSum)->Unit(benchmark::kMillisecond);

// What a report does: open the table, walk it once summing an amount, close it; SQLite the same
// with a fresh connection each time. The mapping of the closed table stays for the next open,
// so after the file's first walk (which fills the mapping's page tables) the opens read it in
// place with nothing more to fill.
// Opens the table at `path`, walks it once summing its first amount and closes it.
void scanOnce(const std::string& path) {
  db::Table t;
  t.setTableName(path);
  t.open();
  db::Field& amount = t.fieldByName("KWOTA0");
  long long sum = 0;
  for (t.first(); !t.eof(); t.next()) sum += amount.asCurrency().raw();
  benchmark::DoNotOptimize(sum);
}

void BM_ScanOncePerOpen(benchmark::State& state) {
  const std::string path = makeWide("SCAN.DBF", 200000);
  for (auto _ : state) scanOnce(path);
  state.SetBytesProcessed(state.iterations() * std::filesystem::file_size(path));
}
BENCHMARK(BM_ScanOncePerOpen)->Unit(benchmark::kMillisecond);

// SQLite's sum of the first amount from its open to its close; false when it cannot open.
bool sqliteSumOnce(const std::string& path) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return false;
  }
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db, "SELECT SUM(KWOTA0) FROM m", -1, &st, nullptr);
  sqlite3_step(st);
  benchmark::DoNotOptimize(sqlite3_column_int64(st, 0));
  sqlite3_finalize(st);
  sqlite3_close(db);
  return true;
}

void BM_SqliteSumOncePerOpen(benchmark::State& state) {
  const std::string path = makeSqlite(makeWide("SCAN.DBF", 200000));
  for (auto _ : state) sqliteSumOnce(path);
}
BENCHMARK(BM_SqliteSumOncePerOpen)->Unit(benchmark::kMillisecond);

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

// findKey of keys the table holds: every search a hit, counted.
void BM_FindKeyHit(benchmark::State& state) {
  const std::string path = makeWide("FIND200000.DBF", 200000);
  db::Table t;
  t.setTableName(path);
  t.setIndexDefs(kTags);
  t.setIndexName("ISystemNr");
  t.open();
  std::vector<long long> keys;
  for (t.first(); !t.eof(); t.next()) keys.push_back(t.fieldByName("SYSTEM_NR").asInteger());
  std::mt19937 rng(11);
  long long hits = 0;
  for (auto _ : state) hits += t.findKey(keys[rng() % keys.size()]);
  state.counters["hits"] = static_cast<double>(hits) / state.iterations();
}
BENCHMARK(BM_FindKeyHit)->Unit(benchmark::kMicrosecond);

void BM_OpenIndexed(benchmark::State& state) {
  const std::string path = makeWide("OPEN.DBF", 50000);
  const bool both = state.range(0) != 0;
  for (auto _ : state) {
    db::Table t;
    t.setTableName(path);
    t.setIndexDefs(kTags);
    t.setIndexName("ISystemNr");
    t.open();
    if (both) t.setIndexName("IKontrah");  // built when first read by
    benchmark::DoNotOptimize(t.recNo());
  }
}
BENCHMARK(BM_OpenIndexed)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("secondTagActive")
    ->Unit(benchmark::kMillisecond);

// A large narrow table (open-item-like rows) opened with both of its tags built, against one
// open and walk of the same file, the two sides timed in turn within each iteration so that
// a load on the machine weighs on both alike.
std::vector<db::FieldDef> narrowLayout() {
  return {db::FieldDef::word("SYSTEM_NR"), db::FieldDef::character("KONTRAHENT", 40),
          db::FieldDef::date("KSIEGOWANO"), db::FieldDef::floating("KWOTA0")};
}

std::string makeNarrow(const std::string& name, int rows, bool longHeads) {
  return makeTable(name, rows, narrowLayout(), 5, longHeads);
}

// While it lives, the benchmark's thread (and so every thread the engine starts from it) may
// run on the one processor it is on, as in a process held to one processor; `on` false leaves
// it as it was.
class OneProcessor {
 public:
  explicit OneProcessor(bool on) {
    if (!on || sched_getaffinity(0, sizeof before_, &before_) != 0) return;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(sched_getcpu(), &one);
    held_ = sched_setaffinity(0, sizeof one, &one) == 0;
  }
  ~OneProcessor() {
    if (held_) sched_setaffinity(0, sizeof before_, &before_);
  }
  OneProcessor(const OneProcessor&) = delete;
  OneProcessor& operator=(const OneProcessor&) = delete;

 private:
  cpu_set_t before_{};
  bool held_ = false;
};

// The anonymous memory this process holds, free heap memory given back first, so that what
// an open table holds is the difference made by its open.
long long anonymousBytes() {
  malloc_trim(0);
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("RssAnon:", 0) == 0) return std::stoll(line.substr(8)) * 1024;
  return 0;
}

// Arguments: the rows, whether the names share long heads, whether held to one processor.
void BM_OpenTwoTagsAgainstScan(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  const bool longHeads = state.range(1) != 0;
  const std::string path = makeNarrow(
      "NARROW" + std::to_string(rows) + (longHeads ? "L" : "") + ".DBF", rows, longHeads);
  const OneProcessor held(state.range(2) != 0);
  using Clock = std::chrono::steady_clock;
  double openSeconds = 0, scanSeconds = 0;
  long long tagBytes = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    scanOnce(path);
    const auto t1 = Clock::now();
    Clock::time_point t2;
    {
      state.PauseTiming();
      const long long before = anonymousBytes();
      state.ResumeTiming();
      db::Table t;
      t.setTableName(path);
      t.setIndexDefs(kTags);
      t.setIndexName("ISystemNr");
      t.open();
      t.setIndexName("IKontrah");
      benchmark::DoNotOptimize(t.recNo());
      t2 = Clock::now();
      state.PauseTiming();
      tagBytes = std::max(tagBytes, anonymousBytes() - before);
      state.ResumeTiming();
    }
    scanSeconds += std::chrono::duration<double>(t1 - t0).count();
    openSeconds += std::chrono::duration<double>(t2 - t1).count();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["scan_ms"] = 1e3 * scanSeconds / n;
  state.counters["open2tags_ms"] = 1e3 * openSeconds / n;
  state.counters["open_per_scan"] = scanSeconds > 0 ? openSeconds / scanSeconds : 0;
  state.counters["tags_MB"] = static_cast<double>(tagBytes) / 1e6;
  state.counters["tags_per_table"] =
      static_cast<double>(tagBytes) / static_cast<double>(std::filesystem::file_size(path));
}
BENCHMARK(BM_OpenTwoTagsAgainstScan)
    ->ArgsProduct({{100000, 1000000}, {0, 1}, {0}})
    ->Args({1000000, 0, 1})
    ->Args({1000000, 1, 1})
    ->ArgNames({"rows", "longHeads", "oneProcessor"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// The argument that makes this program walk a table in a fresh process (see below).
constexpr const char* kFreshProcess = "--walks-in-a-fresh-process";

// The command that starts this program for the walks of a fresh process with `parameter`.
std::string freshProcessCommand(const std::string& parameter) {
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  return "'" + self + "' " + kFreshProcess + " '" + parameter + "'";
}

// Puts `path` on the disk, drops its pages from the system's cache and has a process of its own
// open and walk it, as an earlier run of the program reads a firm's table from the disk.
void readByAnEarlierRun(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY);
  if (fd < 0) return;
  fdatasync(fd);
  posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
  close(fd);
  const std::string command = freshProcessCommand("dbf:0:" + path) + " > /dev/null";
  if (std::system(command.c_str()) != 0) std::fprintf(stderr, "walk of %s failed\n", path.c_str());
}

// The walks of a file this process has not mapped yet, one after another within one open:
// the first fills the page tables of the mapping as it goes, the later ones find them filled.
// Each iteration walks a fresh copy of the wide table (a new file), kWalks times, each walk
// timed on its own; the first, the second and the third walk are reported against the median of
// the later ones of the same iteration. The arguments hold the benchmark to one processor, and
// leave the copy's pages in the system's cache as the copy wrote them (small pages), or as an
// earlier run of the program left them after it read the file from the disk (the way a firm's
// tables are there once the program has run since the machine started).
void BM_WalksOfAFreshFile(benchmark::State& state) {
  constexpr int kWalks = 6;
  const std::string path = makeWide("SCAN.DBF", 200000);
  const OneProcessor held(state.range(0) != 0);
  const bool readEarlier = state.range(1) != 0;
  const std::string copy = benchFolder() + "/WALKS.DBF";
  using Clock = std::chrono::steady_clock;
  std::vector<double> ratios[3], later;
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove(copy);
    std::filesystem::copy_file(path, copy);
    if (readEarlier) readByAnEarlierRun(copy);
    state.ResumeTiming();
    {
      db::Table t;
      t.setTableName(copy);
      t.open();
      db::Field& amount = t.fieldByName("KWOTA0");
      double took[kWalks];
      for (double& walk : took) {
        const auto start = Clock::now();
        long long sum = 0;
        for (t.first(); !t.eof(); t.next()) sum += amount.asCurrency().raw();
        benchmark::DoNotOptimize(sum);
        walk = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
      }
      std::vector<double> rest(took + 3, took + kWalks);
      std::sort(rest.begin(), rest.end());
      const double median = rest[rest.size() / 2];
      for (int k = 0; k < 3; ++k) ratios[k].push_back(median > 0 ? took[k] / median : 0);
      later.push_back(median);
    }
  }
  std::filesystem::remove(copy);
  const auto median = [](std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
  };
  state.counters["later_ms"] = median(later);
  state.counters["first_per_later"] = median(ratios[0]);
  state.counters["second_per_later"] = median(ratios[1]);
  state.counters["third_per_later"] = median(ratios[2]);
}
BENCHMARK(BM_WalksOfAFreshFile)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"oneProcessor", "readEarlier"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

constexpr int kFreshWalks = 6;

// In a process of its own, started for it with "dbf:<ms>:<path>" or "sqlite:<path>": the table's
// first walk summing its first amount, the open included, and kFreshWalks - 1 walks more within
// the same open, <ms> apart (what a report does with its rows between two walks); or SQLite's
// first sum of the same amount, from its open to its close. Each time is printed in whole
// nanoseconds on a line of its own.
int walksOfAFreshProcess(const std::string& parameter) {
  using Clock = std::chrono::steady_clock;
  const auto colon = parameter.find(':');
  if (colon == std::string::npos) return 2;
  const std::string kind = parameter.substr(0, colon), path = parameter.substr(colon + 1);
  const auto print = [](Clock::time_point since) {
    std::printf(
        "%lld\n",
        static_cast<long long>(
            std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - since).count()));
  };
  if (kind == "sqlite") {
    const auto start = Clock::now();
    if (!sqliteSumOnce(path)) return 1;
    print(start);
    return 0;
  }
  const auto second = path.find(':');
  if (second == std::string::npos) return 2;
  const int apart = std::stoi(path.substr(0, second));
  auto start = Clock::now();
  db::Table t;
  t.setTableName(path.substr(second + 1));
  t.open();
  db::Field& amount = t.fieldByName("KWOTA0");
  for (int walk = 0; walk < kFreshWalks; ++walk) {
    if (walk > 0) {
      std::this_thread::sleep_for(std::chrono::milliseconds(apart));
      start = Clock::now();
    }
    long long sum = 0;
    for (t.first(); !t.eof(); t.next()) sum += amount.asCurrency().raw();
    benchmark::DoNotOptimize(sum);
    print(start);
  }
  return 0;
}
const WejscieProcesuBench kFreshProcessEntry(kFreshProcess, walksOfAFreshProcess);

// The walks of a table in a fresh process against SQLite's first sum in a fresh process: each
// iteration starts this program twice, for the walks (back to back, or the argument's ms apart)
// and for SQLite, in turns whose order alternates (both files in the system's cache). The first
// walk (with the open), the second, the third and the median of the later ones are each reported
// against SQLite's first sum of the same iteration: the median ratio over the iterations, and the
// least and greatest of the first's.
void BM_WalksInAFreshProcess(benchmark::State& state) {
  const std::string made = makeWide("SCAN.DBF", 200000);
  const std::string sqlite = makeSqlite(made);
  // The table walked is a copy that this process never mapped, so that its pages can leave the
  // system's cache. Both files go into the cache as a program that used them a moment ago left
  // them: the table read from the disk by a run of this program, SQLite's file read whole, as
  // SQLite reads.
  const std::string dbf = benchFolder() + "/FRESH.DBF";
  std::filesystem::copy_file(made, dbf, std::filesystem::copy_options::overwrite_existing);
  readByAnEarlierRun(dbf);
  {
    std::vector<char> buf(1 << 20);
    const int fd = open(sqlite.c_str(), O_RDONLY);
    while (read(fd, buf.data(), buf.size()) > 0) {
    }
    close(fd);
  }
  const auto times = [&](const std::string& parameter) {
    std::vector<double> ms;
    FILE* p = popen(freshProcessCommand(parameter).c_str(), "r");
    if (!p) return ms;
    long long ns = 0;
    while (std::fscanf(p, "%lld", &ns) == 1) ms.push_back(static_cast<double>(ns) / 1e6);
    if (pclose(p) != 0) ms.clear();
    return ms;
  };
  std::vector<double> ratios[4], sqliteMs, firstMs;
  bool walksFirst = true;
  for (auto _ : state) {
    std::vector<double> walks, first;
    for (int side = 0; side < 2; ++side)
      ((side == 0) == walksFirst ? walks : first) =
          times(((side == 0) == walksFirst ? "dbf:" + std::to_string(state.range(0)) + ":" + dbf
                                           : "sqlite:" + sqlite));
    walksFirst = !walksFirst;
    if (walks.size() != kFreshWalks || first.size() != 1 || first[0] <= 0) {
      state.SkipWithError("a fresh process failed");
      return;
    }
    std::vector<double> later(walks.begin() + 3, walks.end());
    std::sort(later.begin(), later.end());
    for (int k = 0; k < 3; ++k) ratios[k].push_back(walks[k] / first[0]);
    ratios[3].push_back(later[later.size() / 2] / first[0]);
    sqliteMs.push_back(first[0]);
    firstMs.push_back(walks[0]);
    state.SetIterationTime((walks[0] + first[0]) / 1e3);
  }
  const auto median = [](std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
  };
  state.counters["sqlite_first_ms"] = median(sqliteMs);
  state.counters["first_ms"] = median(firstMs);
  state.counters["first_per_sqlite"] = median(ratios[0]);
  state.counters["first_per_sqlite_min"] = *std::min_element(ratios[0].begin(), ratios[0].end());
  state.counters["first_per_sqlite_max"] = *std::max_element(ratios[0].begin(), ratios[0].end());
  state.counters["second_per_sqlite"] = median(ratios[1]);
  state.counters["third_per_sqlite"] = median(ratios[2]);
  state.counters["later_per_sqlite"] = median(ratios[3]);
}
BENCHMARK(BM_WalksInAFreshProcess)
    ->Arg(0)
    ->Arg(100)
    ->ArgName("msApart")
    ->UseManualTime()
    ->Iterations(7)
    ->Unit(benchmark::kMillisecond);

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

// The read and write calls this process has made so far (the "syscr" and "syscw" lines of
// /proc/self/io): pread, pwrite and their kind; locks and file status are not among them.
long long ioCalls() {
  std::FILE* f = std::fopen("/proc/self/io", "r");
  if (!f) return 0;
  long long total = 0, v = 0;
  char name[32];
  while (std::fscanf(f, "%31[^:]: %lld\n", name, &v) == 2)
    if (std::string(name) == "syscr" || std::string(name) == "syscw") total += v;
  std::fclose(f);
  return total;
}

// One row appended outside a batch, on a table open shared as every workstation opens it,
// against SQLite inserting one row in a transaction of its own; neither flushes (SQLite with
// synchronous OFF), so both sides measure the calls a single row costs, not the disk.
void BM_AppendOne(benchmark::State& state) {
  const std::string path = benchFolder() + "/ONE.DBF";
  db::createTable(path, narrowLayout());
  db::Table t;
  t.setTableName(path);
  t.open();
  db::Field& nr = t.fieldByName("SYSTEM_NR");
  db::Field& name = t.fieldByName("KONTRAHENT");
  int i = 0;
  const long long before = ioCalls();
  for (auto _ : state) {
    t.append();
    nr.setAsInteger(++i);
    name.setAsString("Kontrahent");
    t.post();
  }
  state.counters["io_calls_per_row"] =
      static_cast<double>(ioCalls() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_AppendOne)->Unit(benchmark::kMicrosecond);

void BM_SqliteInsertOne(benchmark::State& state) {
  const std::string path = benchFolder() + "/one.sqlite";
  std::filesystem::remove(path);
  sqlite3* db = nullptr;
  if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) std::abort();
  sqlite3_exec(db, "PRAGMA synchronous=OFF", nullptr, nullptr, nullptr);
  sqlite3_exec(db,
               "CREATE TABLE o (SYSTEM_NR INTEGER, KONTRAHENT TEXT, KSIEGOWANO INTEGER, "
               "KWOTA0 INTEGER)",
               nullptr, nullptr, nullptr);
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db, "INSERT INTO o VALUES (?, 'Kontrahent', 0, 0)", -1, &st, nullptr);
  int i = 0;
  const long long before = ioCalls();
  for (auto _ : state) {
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_bind_int(st, 1, ++i);
    sqlite3_step(st);
    sqlite3_reset(st);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  }
  state.counters["io_calls_per_row"] =
      static_cast<double>(ioCalls() - before) / static_cast<double>(state.iterations());
  sqlite3_finalize(st);
  sqlite3_close(db);
}
BENCHMARK(BM_SqliteInsertOne)->Unit(benchmark::kMicrosecond);

// The ratios of the engine to its baselines.
const PodsumowanieBench kPodsumowanie("dbase_table", [](const RatioReporter& r) {
  r.ratio("scan summing one amount / read() of the file", "BM_ScanTable/readOneAmount:1",
          "BM_ReadFileBaseline");
  r.ratio("scan summing one amount / SQLite SUM", "BM_ScanTable/readOneAmount:1", "BM_SqliteSum");
  r.ratio("scan without reading a field / read()", "BM_ScanTable/readOneAmount:0",
          "BM_ReadFileBaseline");
  r.ratio("one scan per open / read() of the file", "BM_ScanOncePerOpen", "BM_ReadFileBaseline");
  r.ratio("one scan per open / SQLite, one per open", "BM_ScanOncePerOpen",
          "BM_SqliteSumOncePerOpen");
  r.ratio("one row appended / SQLite, one row a transaction", "BM_AppendOne", "BM_SqliteInsertOne");
  for (const char* rows : {"100000", "1000000"})
    for (const char* heads : {"0", "1"})
      for (const char* one : {"0", "1"})
        if (const auto* run = r.find(std::string("BM_OpenTwoTagsAgainstScan/rows:") + rows +
                                     "/longHeads:" + heads + "/oneProcessor:" + one + "/")) {
          const auto& c = run->counters;
          const std::string what = std::string("open with two tags built / one scan, ") + rows +
                                   " rows" + (*heads == '1' ? ", long heads" : "") +
                                   (*one == '1' ? ", one processor" : "");
          std::printf("%-58s %6.2f (%.2f ms)\n", what.c_str(), c.at("open_per_scan").value,
                      c.at("open2tags_ms").value);
          std::printf("%-58s %6.2f (%.0f MB)\n", "  memory of the two tags / size of the table",
                      c.at("tags_per_table").value, c.at("tags_MB").value);
        }
  for (const char* earlier : {"0", "1"})
    for (const char* one : {"0", "1"})
      if (const auto* run = r.find(std::string("BM_WalksOfAFreshFile/oneProcessor:") + one +
                                   "/readEarlier:" + earlier + "/")) {
        const std::string what = std::string("first walk of a fresh file / later ones") +
                                 (*earlier == '1' ? ", read earlier" : ", just copied") +
                                 (*one == '1' ? ", one processor" : "");
        std::printf("%-58s %6.2f\n", what.c_str(), run->counters.at("first_per_later").value);
      }
  r.ratio("open with the second tag read too / open with one", "BM_OpenIndexed/secondTagActive:1",
          "BM_OpenIndexed/secondTagActive:0");
  for (const char* apart : {"0", "100"})
    if (const auto* run = r.find(std::string("BM_WalksInAFreshProcess/msApart:") + apart + "/")) {
      const auto& c = run->counters;
      std::printf("walks of a fresh process %s ms apart, against SQLite's first sum:\n", apart);
      std::printf("%-58s %6.2f (%.2f .. %.2f)\n", "  first walk, with the open",
                  c.at("first_per_sqlite").value, c.at("first_per_sqlite_min").value,
                  c.at("first_per_sqlite_max").value);
      std::printf("%-58s %6.2f\n", "  second walk", c.at("second_per_sqlite").value);
      std::printf("%-58s %6.2f\n", "  third walk", c.at("third_per_sqlite").value);
      std::printf("%-58s %6.2f\n", "  later walks", c.at("later_per_sqlite").value);
    }
});

}  // namespace
