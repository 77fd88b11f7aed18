// A document posting with its unit of work against the same posting without one (the number,
// the month row, the year row and the open item written and flushed as before the units,
// the open-item tables opened exclusively), saved in turn on one company, on the disk and in
// memory; and a month fetch of 3 000 documents, each its own unit. The closing lines give the
// medians and the ratio of this run. Beside them the same posting against SQLite in its
// rollback-journal modes (DELETE and PERSIST) on the same disk, with the flushes each makes,
// and the first save after the company's opening apart from the later ones.
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <sqlite3.h>

#include <algorithm>
#include <atomic>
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
#include "platform/dbase/table_file.h"
#include "platform/dbase/unit_of_work.h"
#include "przebieg.h"
#include "wspolne.h"

// Every flush to the disk SQLite makes is counted on its way to the C library. The engine
// counts its own (db::flushCount).
namespace {
std::atomic<long> systemFlushes{0};
}  // namespace

extern "C" int fdatasync(int fd) {
  static const auto real = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fdatasync"));
  ++systemFlushes;
  return real(fd);
}

extern "C" int fsync(int fd) {
  static const auto real = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
  ++systemFlushes;
  return real(fd);
}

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
// save without a unit flushes two tables (month, year); the unit flushes its journal once
// before its first change (the rows it appends are reserved records the journal names), at the
// first save the folder after naming it (the later ones write over the journal kept while the
// tables stay open), then the four tables it wrote (month, year, configuration, open items) at
// the commit: five from the second save on, each table's writes started before the first of
// them is flushed.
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

// The same posting in SQLite (a rollback journal, deleted or kept (PERSIST) at each commit;
// synchronous FULL): the counter raised, the document and its open item inserted, the month's
// year row summed, in one transaction.
class SqliteCompany {
 public:
  SqliteCompany(const std::string& folder, const char* journalMode)
      : path_(folder + "posting.sqlite"), journalMode_(journalMode) {
    connect();
    exec("CREATE TABLE konfig(id INTEGER PRIMARY KEY, system_nr INTEGER)");
    exec(
        "CREATE TABLE miesiac(system_nr INTEGER, nr_faktury TEXT, ksiegowano INTEGER, "
        "rejestr_sz TEXT, rejestr_kp TEXT, nrkontrah INTEGER, kontrahent TEXT, adres TEXT, "
        "kwota_n22 INTEGER, kwota_v22 INTEGER, przychod1 INTEGER, platnosc_t TEXT, "
        "platnosc_k INTEGER)");
    exec(
        "CREATE TABLE rok(id INTEGER PRIMARY KEY, kwota_n22 INTEGER, kwota_v22 INTEGER, "
        "przychod1 INTEGER)");
    exec(
        "CREATE TABLE roz(system_nr INTEGER, nr_faktury TEXT, nrkontrah INTEGER, "
        "kontrahent TEXT, kwota_wn INTEGER, platnosc_k INTEGER)");
    exec("CREATE INDEX roz_nr ON roz(system_nr)");
    exec("INSERT INTO konfig VALUES(1, 1)");
    for (int i = 1; i <= 13; ++i)
      exec("INSERT INTO rok VALUES(" + std::to_string(i) + ", 0, 0, 0)");
    prepareStatements();
  }
  ~SqliteCompany() { disconnect(); }
  // The database closed and opened again, its statements prepared (which reads its schema):
  // the next save is the first of the connection.
  void reopen() {
    disconnect();
    connect();
    prepareStatements();
  }
  void save(int i) {
    exec("BEGIN IMMEDIATE");
    if (sqlite3_step(number_) != SQLITE_ROW) std::abort();
    const sqlite3_int64 nr = sqlite3_column_int64(number_, 0);
    sqlite3_reset(number_);
    const std::string invoice = "FV/" + std::to_string(i);
    for (sqlite3_stmt* s : {document_, item_}) {
      sqlite3_bind_int64(s, 1, nr);
      sqlite3_bind_text(s, 2, invoice.c_str(), -1, SQLITE_TRANSIENT);
      if (sqlite3_step(s) != SQLITE_DONE) std::abort();
      sqlite3_reset(s);
    }
    if (sqlite3_step(year_) != SQLITE_DONE) std::abort();
    sqlite3_reset(year_);
    exec("COMMIT");
  }

 private:
  void exec(const std::string& sql) {
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) std::abort();
  }
  void prepare(sqlite3_stmt** s, const char* sql) {
    if (sqlite3_prepare_v2(db_, sql, -1, s, nullptr) != SQLITE_OK) std::abort();
  }
  void connect() {
    if (sqlite3_open(path_.c_str(), &db_) != SQLITE_OK) std::abort();
    exec(std::string("PRAGMA journal_mode=") + journalMode_);
    exec("PRAGMA synchronous=FULL");
  }
  void disconnect() {
    for (sqlite3_stmt** s : {&number_, &document_, &item_, &year_}) {
      sqlite3_finalize(*s);
      *s = nullptr;
    }
    sqlite3_close(db_);
    db_ = nullptr;
  }
  void prepareStatements() {
    prepare(&number_,
            "UPDATE konfig SET system_nr = system_nr + 1 WHERE id = 1 "
            "RETURNING system_nr - 1");
    prepare(&document_,
            "INSERT INTO miesiac VALUES(?, ?, 40983, 'S', 'K', 7, 'KOWAL', "
            "'ul. Ozimska 19', 1000000, 220000, 1000000, 'P', 1220000)");
    prepare(&item_, "INSERT INTO roz VALUES(?, ?, 7, 'KOWAL', 1220000, 1220000)");
    prepare(&year_,
            "UPDATE rok SET kwota_n22 = kwota_n22 + 1000000, "
            "kwota_v22 = kwota_v22 + 220000, przychod1 = przychod1 + 1000000 "
            "WHERE id = 3");
  }
  std::string path_;
  const char* journalMode_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt *number_ = nullptr, *document_ = nullptr, *item_ = nullptr, *year_ = nullptr;
};

// The unit's save of an unpaid document, as the month window makes it, and SQLite's transaction
// of the same rows, in turn on the disk, each timed on its own with the flushes it made.
// Argument 0: SQLite deletes its journal at each commit; 1: it keeps it (PERSIST), as the
// unit keeps its own.
void BM_SaveAgainstSqlite(benchmark::State& state) {
  Company c;
  // The month window opens the open-item and cash tables at its first save and holds them.
  c.roz.open();
  c.kas.open();
  SqliteCompany lite(c.folder, state.range(0) == 0 ? "DELETE" : "PERSIST");
  RoznicaSumMiesiaca difference;
  std::vector<double> unit, sqlite;
  long unitFlushes = 0, sqliteFlushes = 0;
  using Clock = std::chrono::steady_clock;
  int i = 0;
  bool unitFirst = true;
  for (auto _ : state) {
    double took[2];
    for (int k = 0; k < 2; ++k) {
      const bool ours = (k == 0) == unitFirst;
      const long flushesBefore = ours ? static_cast<long>(db::flushCount()) : systemFlushes.load();
      const auto start = Clock::now();
      if (ours)
        saveWithUnit(c, difference, ++i);
      else
        lite.save(++i);
      took[ours] = std::chrono::duration<double>(Clock::now() - start).count();
      if (ours)
        unitFlushes += static_cast<long>(db::flushCount()) - flushesBefore;
      else
        sqliteFlushes += systemFlushes.load() - flushesBefore;
    }
    unitFirst = !unitFirst;
    sqlite.push_back(took[0]);
    unit.push_back(took[1]);
    state.SetIterationTime(took[0] + took[1]);
  }
  const double u = median(unit), l = median(sqlite);
  const double n = static_cast<double>(state.iterations());
  state.counters["unit_ms"] = u * 1e3;
  state.counters["sqlite_ms"] = l * 1e3;
  state.counters["ratio"] = l > 0 ? u / l : 0;
  state.counters["unit_flushes"] = n > 0 ? unitFlushes / n : 0;
  state.counters["sqlite_flushes"] = n > 0 ? sqliteFlushes / n : 0;
}
BENCHMARK(BM_SaveAgainstSqlite)
    ->ArgName("persist")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300);

// The first save after the company is opened against the later ones, each beside SQLite's
// first and later transactions after its database is opened, on the disk. Each iteration
// opens the company as the program does (its tables, and, with prepared 1, this workstation's
// journal made at the opening; with 0 the first save makes it, as in a folder that took no
// new file at the opening) and saves kSaves documents, then closes it; SQLite opens its
// database again and runs as many transactions. Which of the two goes first alternates. The
// flushes of the first save and of a later one are counted.
void BM_FirstSaveAfterOpening(benchmark::State& state) {
  constexpr int kSaves = 3;
  const bool prepared = state.range(0) == 1;
  Company c;
  db::Table* const held[] = {&c.m, &c.rok, &c.konfig, &c.roz, &c.kas, &c.kontrahent};
  for (db::Table* t : held) t->close();
  SqliteCompany lite(c.folder, state.range(1) == 0 ? "DELETE" : "PERSIST");
  RoznicaSumMiesiaca difference;
  std::vector<double> first, later, liteFirst, liteLater, opening;
  long firstFlushes = 0, laterFlushes = 0;
  using Clock = std::chrono::steady_clock;
  const auto since = [](Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
  };
  int i = 0;
  bool unitFirst = true;
  for (auto _ : state) {
    double took = 0;
    for (int k = 0; k < 2; ++k) {
      if ((k == 0) == unitFirst) {
        const auto opened = Clock::now();
        if (prepared) db::prepareJournal(c.folder);
        for (db::Table* t : held) t->open();
        opening.push_back(since(opened));
        for (int n = 0; n < kSaves; ++n) {
          const long flushesBefore = static_cast<long>(db::flushCount());
          const auto start = Clock::now();
          saveWithUnit(c, difference, ++i);
          const double t = since(start);
          (n == 0 ? first : later).push_back(t);
          (n == 0 ? firstFlushes : laterFlushes) +=
              static_cast<long>(db::flushCount()) - flushesBefore;
          took += t;
        }
        for (db::Table* t : held) t->close();
        db::releaseJournal(c.folder);
      } else {
        lite.reopen();
        for (int n = 0; n < kSaves; ++n) {
          const auto start = Clock::now();
          lite.save(++i);
          const double t = since(start);
          (n == 0 ? liteFirst : liteLater).push_back(t);
          took += t;
        }
      }
    }
    unitFirst = !unitFirst;
    state.SetIterationTime(took);
  }
  const double f = median(first), l = median(later), lf = median(liteFirst), ll = median(liteLater);
  const double n = static_cast<double>(state.iterations());
  state.counters["opening_ms"] = median(opening) * 1e3;
  state.counters["first_ms"] = f * 1e3;
  state.counters["later_ms"] = l * 1e3;
  state.counters["first_per_later"] = l > 0 ? f / l : 0;
  state.counters["first_flushes"] = n > 0 ? firstFlushes / n : 0;
  state.counters["later_flushes"] = n > 0 ? laterFlushes / (n * (kSaves - 1)) : 0;
  state.counters["sqlite_first_ms"] = lf * 1e3;
  state.counters["sqlite_later_ms"] = ll * 1e3;
  state.counters["first_per_sqlite"] = lf > 0 ? f / lf : 0;
  state.counters["later_per_sqlite"] = ll > 0 ? l / ll : 0;
}
BENCHMARK(BM_FirstSaveAfterOpening)
    ->ArgNames({"prepared", "persist"})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Args({0, 0})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(60);

// A save of an unpaid document on a company whose open-item table already holds `items`
// items, kept open across the saves as a window holding it keeps it; in memory, so that the
// flushes do not hide the save's own work. The item is found through the table's tag of the
// documents' numbers: the save costs the same with 50 000 items as with 1 000. The first save
// after the items were appended builds the tag it reads by, and is reported against the later.
void BM_SaveWithOpenItems(benchmark::State& state) {
  const int items = static_cast<int>(state.range(0));
  if (!std::filesystem::is_directory("/dev/shm")) {
    state.SkipWithError("no /dev/shm");
    return;
  }
  Company c("/dev/shm");
  c.roz.open();
  for (int i = 1; i <= items; ++i) {
    c.roz.append();
    c.roz.fieldByName("SYSTEM_NR").setAsInteger(100000 + i);
    c.roz.fieldByName("REJESTR_SZ").setAsString("S");
    c.roz.fieldByName("NRKONTRAH").setAsInteger(7);
    c.roz.fieldByName("NR_FAKTURY").setAsString("FV/" + std::to_string(i));
    c.roz.fieldByName("PLATNOSC_T").setAsString("P");
    c.roz.fieldByName("PLATNOSC_K").setAsString("122");
    c.roz.fieldByName("KWOTA_WN").setAsString("122");
    c.roz.post();
  }
  RoznicaSumMiesiaca difference;
  std::vector<double> took;
  using Clock = std::chrono::steady_clock;
  int i = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    saveWithUnit(c, difference, ++i);
    took.push_back(std::chrono::duration<double>(Clock::now() - start).count());
    state.SetIterationTime(took.back());
  }
  state.counters["first_ms"] = took.empty() ? 0 : took.front() * 1e3;
  const std::vector<double> later(took.begin() + std::min<size_t>(1, took.size()), took.end());
  state.counters["save_ms"] = median(later) * 1e3;
  state.counters["first_per_later"] = median(later) > 0 ? took.front() / median(later) : 0;
}
BENCHMARK(BM_SaveWithOpenItems)
    ->ArgName("open_items")
    ->Arg(1000)
    ->Arg(50000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300);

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
    pobierzMiesiac(c->folder, drive, core::Period::month(2012, 3), progress);
    state.PauseTiming();
    c.reset();
    state.ResumeTiming();
  }
  std::error_code ec;
  std::filesystem::remove_all(drive, ec);
}
BENCHMARK(BM_MonthFetch)->Arg(3000)->Unit(benchmark::kMillisecond)->Iterations(5);

double counter(const benchmark::BenchmarkReporter::Run& run, const char* name) {
  auto it = run.counters.find(name);
  return it == run.counters.end() ? 0 : it->second.value;
}

// The medians of the saves against their partners and the time of the month fetch.
const PodsumowanieBench kPodsumowanie("ledger_posting", [](const RatioReporter& r) {
  const std::pair<const char*, const char*> saves[] = {
      {"BM_SaveDocument/in_memory:0", "on the disk"},
      {"BM_SaveDocument/in_memory:1", "in memory, no flush cost"}};
  for (const auto& [name, where] : saves)
    if (const auto* run = r.find(name))
      std::printf(
          "Document save %-26s median without unit %7.3f ms, with unit %7.3f ms, "
          "ratio %5.2f\n",
          where, counter(*run, "without_ms"), counter(*run, "with_ms"), counter(*run, "ratio"));
  const auto* few = r.find("BM_SaveWithOpenItems/open_items:1000");
  const auto* many = r.find("BM_SaveWithOpenItems/open_items:50000");
  if (few && many)
    std::printf(
        "Document save in memory with 1 000 open items %7.3f ms, with 50 000 %7.3f ms, "
        "ratio %5.2f\n",
        counter(*few, "save_ms"), counter(*many, "save_ms"),
        counter(*few, "save_ms") > 0 ? counter(*many, "save_ms") / counter(*few, "save_ms") : 0);
  for (const auto* run : {few, many})
    if (run)
      std::printf("  %s: first save %7.3f ms, later %7.3f ms, first/later %6.2f\n",
                  run->run_name.str().c_str(), counter(*run, "first_ms"), counter(*run, "save_ms"),
                  counter(*run, "first_per_later"));
  const std::pair<const char*, const char*> modes[] = {
      {"BM_SaveAgainstSqlite/persist:0", "rollback journal (DELETE)"},
      {"BM_SaveAgainstSqlite/persist:1", "rollback journal (PERSIST)"}};
  for (const auto& [name, mode] : modes)
    if (const auto* run = r.find(name))
      std::printf(
          "Document save on the disk: median unit %7.3f ms (%.1f flushes), SQLite %s %7.3f ms "
          "(%.1f flushes), ratio %5.2f\n",
          counter(*run, "unit_ms"), counter(*run, "unit_flushes"), mode, counter(*run, "sqlite_ms"),
          counter(*run, "sqlite_flushes"), counter(*run, "ratio"));
  const std::pair<const char*, const char*> firsts[] = {
      {"BM_FirstSaveAfterOpening/prepared:1/persist:0",
       "journal made at the opening, SQLite DELETE"},
      {"BM_FirstSaveAfterOpening/prepared:1/persist:1",
       "journal made at the opening, SQLite PERSIST"},
      {"BM_FirstSaveAfterOpening/prepared:0/persist:0",
       "journal made by the first save, SQLite DELETE"}};
  for (const auto& [name, how] : firsts)
    if (const auto* run = r.find(name))
      std::printf(
          "First save after opening (%s): %7.3f ms (%.1f flushes), later %7.3f ms (%.1f flushes), "
          "first/later %5.2f; against SQLite's first %5.2f, later %5.2f\n",
          how, counter(*run, "first_ms"), counter(*run, "first_flushes"), counter(*run, "later_ms"),
          counter(*run, "later_flushes"), counter(*run, "first_per_later"),
          counter(*run, "first_per_sqlite"), counter(*run, "later_per_sqlite"));
  if (const auto* run = r.find("BM_MonthFetch/3000"))
    std::printf("Month fetch of 3 000 documents: %.0f ms a fetch (mean of %lld)\n",
                run->GetAdjustedRealTime(), static_cast<long long>(run->iterations));
});

}  // namespace
