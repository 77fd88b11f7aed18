// The year-end closing of a company with 16 500 rows in its carried tables (open items, both
// correction registers, the cash-method register), against one walk of those tables: each
// iteration closes a fresh copy of the company, the walk and the closing timed in turn.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/zamkniecie_roku.h"
#include "data/otwarta_tabela.h"
#include "data/tworzenie_ksiegowosc.h"
#include "platform/dbase/append_batch.h"
#include "przebieg.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Zrodlo {
  const char* plik;
  void (*utworz)(db::Table&, const std::string&);
  int wiersze;
};
// The row counts add up to the 16 500 named in the benchmark's summary line below; change them
// together.
const Zrodlo kZrodla[] = {{"ROZ2016.DBF", utworzRozrachunki, 6000},
                          {"K_PD2016.dBF", utworzKorektePD, 3000},
                          {"KVAT2016.dBF", utworzKorekteVAT, 3000},
                          {"MKas2016.dbf", utworzMetodeKasowa, 4500}};

// The company at December 2016, made once; every row of it is carried into 2017.
struct FirmaWzorcowa {
  std::string katalog;
  FirmaWzorcowa() {
    katalog = (fs::temp_directory_path() / "rok-bench-XXXXXX").string();
    if (!mkdtemp(katalog.data())) std::abort();
    // Added only after mkdtemp, whose template must end in the six X. The extra level leaves room
    // for the working copy beside the pattern.
    katalog += "/wzor/";
    fs::create_directories(katalog);
    db::Table konfig("bKonfig");
    konfig.setFolder(katalog);
    konfig.setTableName("KONFIG.dBF");
    utworzKonfig(konfig, true);
    konfig.setTableName("KONFIG.dBF");
    {
      OtwartaTabela k(konfig);
      konfig.edit();
      konfig.fieldByName("ROK").setAsString("2016");
      konfig.fieldByName("MIESIAC").setAsString("12");
      k.zapisz();
    }
    // Runs on through the four tables without restarting, so the first ends at 6000 and the second
    // begins with 6001.
    int nr = 0;
    for (const Zrodlo& z : kZrodla) {
      db::Table t("t");
      t.setFolder(katalog);
      z.utworz(t, z.plik);
      t.setTableName(z.plik);
      OtwartaTabela o(t);
      db::AppendBatch partia(t);
      // The table's own fields decide what is filled: with DokZaplata a document and Platnosc_K,
      // otherwise Kwota_WN where it exists, otherwise the number alone. Amounts run from 100 to
      // 999 and start again at i = 900.
      const bool korekta = t.findField("DokZaplata") != nullptr;
      for (int i = 0; i < z.wiersze; ++i) {
        t.append();
        t.fieldByName("System_Nr").setAsInteger(++nr);
        if (korekta) {
          t.fieldByName("DokZaplata").setAsString("DOKUMENT");
          t.fieldByName("Platnosc_K").setAsCurrency(core::Currency::fromUnits(100 + i % 900));
        } else if (t.findField("Kwota_WN")) {
          t.fieldByName("Kwota_WN").setAsCurrency(core::Currency::fromUnits(100 + i % 900));
        }
        t.post();
      }
      partia.end();
    }
  }
  ~FirmaWzorcowa() {
    std::error_code ec;
    // The path ends in a slash, so the first parent_path only strips that and the second reaches
    // the temporary folder; the pattern and the working copy go together.
    fs::remove_all(fs::path(katalog).parent_path().parent_path(), ec);
  }
};

const FirmaWzorcowa& wzor() {
  static FirmaWzorcowa f;
  return f;
}

long long przejdzZrodla(const std::string& katalog) {
  long long suma = 0;
  for (const Zrodlo& z : kZrodla) {
    db::Table t("t");
    t.setFolder(katalog);
    t.setTableName(z.plik);
    OtwartaTabela o(t);
    // Looked up once per table, so the walk measures moving and reading rather than a search by
    // name at each row.
    db::Field& nr = t.fieldByName("System_Nr");
    for (t.first(); !t.eof(); t.next()) suma += nr.asInteger();
  }
  return suma;
}

void BM_ZamkniecieRokuWobecPrzejscia(benchmark::State& state) {
  const std::string& zrodlo = wzor().katalog;
  const std::string katalog = fs::path(zrodlo).parent_path().parent_path().string() + "/firma/";
  std::vector<double> ratios, zamkniecieMs, przejscieMs;
  for (auto _ : state) {
    // Closing changes the company, so each iteration starts from a new copy. Deleting and copying
    // stay outside the framework's timing, and the old folder must go first because fs::copy fails
    // on files that already exist.
    state.PauseTiming();
    std::error_code ec;
    fs::remove_all(katalog, ec);
    fs::copy(zrodlo, katalog, fs::copy_options::recursive);
    state.ResumeTiming();
    const auto t0 = Clock::now();
    // The walk and the closing run on the same copy one after the other, so each ratio compares
    // times taken under like conditions.
    benchmark::DoNotOptimize(przejdzZrodla(katalog));
    const auto t1 = Clock::now();
    db::Table konfig("bKonfig");
    konfig.setFolder(katalog);
    konfig.setTableName("KONFIG.dBF");
    const WynikZamknieciaRoku w = zamknijRok(konfig, katalog, "2016");
    const auto t2 = Clock::now();
    if (!w.zamkniety || !w.bledy.empty()) state.SkipWithError("the closing failed");
    const double a = std::chrono::duration<double, std::milli>(t1 - t0).count();
    const double b = std::chrono::duration<double, std::milli>(t2 - t1).count();
    przejscieMs.push_back(a);
    zamkniecieMs.push_back(b);
    // A walk of 4 ms and a closing of 100 ms give 25. A walk too short to measure gives 0 instead
    // of a division by zero.
    ratios.push_back(a > 0 ? b / a : 0);
  }
  state.counters["walk_ms"] = medianaBench(przejscieMs);
  state.counters["closing_ms"] = medianaBench(zamkniecieMs);
  licznikiProporcjiBench(state, "per_walk", ratios);
}
// The count is fixed at seven, so the framework does not repeat the costly copying until a time
// target is met.
BENCHMARK(BM_ZamkniecieRokuWobecPrzejscia)->Unit(benchmark::kMillisecond)->Iterations(7);

// A namespace-scope object, so it is constructed at program start. The benchmark's name and
// "per_walk" must match the function and the counter set above.
const PodsumowanieBench kPodsumowanie("app_zamkniecie_roku", [](const RatioReporter& r) {
  wypiszProporcjeBench(r, "BM_ZamkniecieRokuWobecPrzejscia",
                       "year-end closing, 16 500 rows / walk of them", "per_walk");
});

}  // namespace
