// A small work table summed by key through its tag, as the pay cards build theirs: for each
// person the table is emptied, then in one append batch every source amount finds its key and
// adds to that row, or appends a row of its own; the rows are then walked in the tag's order. SQLite does the same with an indexed table. The two sides are timed in turn
// within each iteration, so that a load on the machine weighs on both alike; the iteration's
// ratio is the engine's time over SQLite's.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/dbase/append_batch.h"
#include "platform/dbase/schema.h"
#include "platform/dbase/table.h"
#include "przebieg.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kOsoby = 1000;
constexpr int kMiesiace = 12;
constexpr int kSkladniki = 8;  // the amounts of one month that land in the work table

// The key of component k: every month adds to the same keys, so after the first month each
// amount finds its row.
std::string kluczSkladnika(int k) {
  return "SKL" + std::to_string(100 + k);
}

long long kwota(int osoba, int miesiac, int k) {
  return 100 + (osoba * 31 + miesiac * 7 + k) % 5000;
}

double sumujTabela(db::Table& t) {
  db::Field& kod = t.fieldByName("KOD");
  db::Field& suma = t.fieldByName("KWOTA");
  double razem = 0;
  for (int o = 0; o < kOsoby; ++o) {
    t.emptyTable();
    db::AppendBatch partia(t);
    for (int m = 1; m <= kMiesiace; ++m)
      for (int k = 0; k < kSkladniki; ++k) {
        const std::string klucz = kluczSkladnika(k);
        const core::Currency dodaj = core::Currency::fromUnits(kwota(o, m, k));
        if (t.findKey(klucz)) {
          t.edit();
          suma.setAsCurrency(suma.asCurrency() + dodaj);
        } else {
          t.append();
          kod.setAsString(klucz);
          suma.setAsCurrency(dodaj);
        }
        t.post();
      }
    partia.end();
    for (t.first(); !t.eof(); t.next()) razem += suma.asFloat();
  }
  return razem;
}

double sumujSqlite(sqlite3* db) {
  sqlite3_stmt *zmien = nullptr, *dodaj = nullptr, *czytaj = nullptr;
  sqlite3_prepare_v2(db, "UPDATE w SET KWOTA = KWOTA + ? WHERE KOD = ?", -1, &zmien, nullptr);
  sqlite3_prepare_v2(db, "INSERT INTO w VALUES (?, ?)", -1, &dodaj, nullptr);
  sqlite3_prepare_v2(db, "SELECT KWOTA FROM w ORDER BY KOD", -1, &czytaj, nullptr);
  double razem = 0;
  for (int o = 0; o < kOsoby; ++o) {
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "DELETE FROM w", nullptr, nullptr, nullptr);
    for (int m = 1; m <= kMiesiace; ++m)
      for (int k = 0; k < kSkladniki; ++k) {
        const std::string klucz = kluczSkladnika(k);
        const long long grosze = kwota(o, m, k) * 100;
        sqlite3_bind_int64(zmien, 1, grosze);
        sqlite3_bind_text(zmien, 2, klucz.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_step(zmien);
        sqlite3_reset(zmien);
        if (sqlite3_changes(db) == 0) {
          sqlite3_bind_text(dodaj, 1, klucz.c_str(), -1, SQLITE_TRANSIENT);
          sqlite3_bind_int64(dodaj, 2, grosze);
          sqlite3_step(dodaj);
          sqlite3_reset(dodaj);
        }
      }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    while (sqlite3_step(czytaj) == SQLITE_ROW) razem += sqlite3_column_int64(czytaj, 0) / 100.0;
    sqlite3_reset(czytaj);
  }
  sqlite3_finalize(zmien);
  sqlite3_finalize(dodaj);
  sqlite3_finalize(czytaj);
  return razem;
}

void BM_WorkTableSummedByKeyAgainstSqlite(benchmark::State& state) {
  FolderBench folder("dbase-work");
  const std::string path = folder.path + "/LPKARTA.DBF";
  db::createTable(path, {db::FieldDef::character("KOD", 10), db::FieldDef::floating("KWOTA")});
  db::Table t;
  t.setTableName(path);
  t.setExclusive(true);
  t.setIndexDefs({{"IKod", "KOD"}});
  t.setIndexName("IKod");
  t.open();

  sqlite3* db = nullptr;
  if (sqlite3_open((folder.path + "/w.sqlite").c_str(), &db) != SQLITE_OK) std::abort();
  sqlite3_exec(db, "PRAGMA synchronous=OFF", nullptr, nullptr, nullptr);
  sqlite3_exec(db, "PRAGMA journal_mode=MEMORY", nullptr, nullptr, nullptr);
  sqlite3_exec(db, "CREATE TABLE w (KOD TEXT, KWOTA INTEGER)", nullptr, nullptr, nullptr);
  sqlite3_exec(db, "CREATE INDEX iw ON w (KOD)", nullptr, nullptr, nullptr);
  // A person's rows are one transaction, written to the system without waiting for the disk, as
  // the engine writes them in one append batch.

  std::vector<double> ratios, tableMs, sqliteMs;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    benchmark::DoNotOptimize(sumujTabela(t));
    const auto t1 = Clock::now();
    benchmark::DoNotOptimize(sumujSqlite(db));
    const auto t2 = Clock::now();
    const double a = std::chrono::duration<double, std::milli>(t1 - t0).count();
    const double b = std::chrono::duration<double, std::milli>(t2 - t1).count();
    tableMs.push_back(a);
    sqliteMs.push_back(b);
    ratios.push_back(b > 0 ? a / b : 0);
  }
  sqlite3_close(db);
  state.counters["table_ms"] = medianaBench(tableMs);
  state.counters["sqlite_ms"] = medianaBench(sqliteMs);
  licznikiProporcjiBench(state, "per_sqlite", ratios);
}
BENCHMARK(BM_WorkTableSummedByKeyAgainstSqlite)->Unit(benchmark::kMillisecond)->Iterations(5);

const PodsumowanieBench kPodsumowanie("dbase_work_table", [](const RatioReporter& r) {
  wypiszProporcjeBench(r, "BM_WorkTableSummedByKeyAgainstSqlite",
                       "work table summed by key / SQLite", "per_sqlite");
});

}  // namespace
