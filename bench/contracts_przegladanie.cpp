// The contract browse over two years of 20 000 documents each: both years' tables read, the
// rows chosen copied into NAZWISK2.DBF and the query over it opened; by payout date (the
// month's 1 700 bills) and by the kinds of the contracts of mandate. The baseline of this run
// is a plain walk over the same two tables.
#include <benchmark/benchmark.h>

#include <string>

#include "data/sumowanie_wierszy.h"
#include "contracts/przegladanie_umow.h"
#include "data/GBazy.h"
#include "data/GBazyLis.h"
#include "data/otwarcie.h"
#include "data/stan.h"
#include "data/tworzenie_ksiegowosc.h"
#include "data/tworzenie_place.h"
#include "platform/dbase/query.h"
#include "platform/dbase/table.h"
#include "wspolne.h"

namespace {

constexpr int kDokumentyRoku = 20000;

struct Firma {
  std::string folder = folderBench("umowy-bench");
  Firma() {
    utworzFirmeBench(folder, "2012", "03");
    MKsiega().czyFirmaOtwarta = true;
    const char* const rodzaje[] = {"UZ", "R1", "UD", "R2", "U1", "UB", "R6"};
    for (int rok : {2011, 2012}) {
      db::Table t("bUmowy");
      t.setFolder(folder);
      const std::string plik = "UMMC" + std::to_string(rok) + ".dBF";
      utworzUmowy(t, plik);
      t.setTableName(plik);
      t.open();
      // Every field follows from i, so both years hold the same pattern and each run chooses the
      // same rows. Days stay within 1 to 28, valid in every month. March takes the rows with i %
      // 12 == 2, which is 1 667 a year: i = 2 is 3 March, i = 14 is 15 March.
      for (int i = 0; i < kDokumentyRoku; ++i) {
        const core::Date data = core::Date::fromYmd(rok, 1 + i % 12, 1 + i % 28);
        t.append();
        // Seven kinds share no factor with the twelve months, so every month gets all of them,
        // with about 2 857 rows of each kind a year.
        t.fieldByName("LpTypListy").setAsString(rodzaje[i % 7]);
        t.fieldByName("Nazwisko").setAsString("Zleceniobiorca" + std::to_string(i % 900));
        t.fieldByName("PierwszeIm").setAsString("Jan");
        t.fieldByName("NrPracowni").setAsInteger(i % 900);
        t.fieldByName("UmNrUmowy").setAsInteger(i);
        t.fieldByName("DataUmowy").setAsDate(data);
        t.fieldByName("DataRachun").setAsDate(data);
        t.fieldByName("DataWypla").setAsDate(data);
        // The month and this mark both depend on i modulo 3, so "X" falls only in January, April,
        // July and October; every March row holds "_".
        t.fieldByName("BIORKONTO3").setAsString(i % 3 ? "_" : "X");
        t.fieldByName("KwotaBruto").setAsCurrency(core::Currency::fromUnits(1000 + i % 500));
        t.fieldByName("Wypla001M4").setAsCurrency(core::Currency::fromUnits(800 + i % 400));
        t.post();
      }
      t.close();
    }
  }
  ~Firma() {
    usunFirmeBench(folder);
  }
};

// The first benchmark to call this pays for writing both years, before its timed loop starts;
// later calls reuse the same files.
Firma& firma() {
  static Firma f;
  return f;
}

void BM_PrzejscieDwochLatUmow(benchmark::State& state) {
  przejdzTabelamiBench(state, firma().folder, {"UMMC2011.dBF", "UMMC2012.dBF"});
}
BENCHMARK(BM_PrzejscieDwochLatUmow)->Unit(benchmark::kMillisecond);

// Shared body of the two browse benchmarks, which differ only in kod; the period passed is March
// 2012 in both. Collecting the rows, opening the query, counting and closing are all inside the
// timing.
void przegladaj(benchmark::State& state, int kod) {
  Firma& f = firma();
  const KryteriumUmow k{kod, core::Date::fromYmd(2012, 3, 1), core::Date::fromYmd(2012, 3, 31)};
  for (auto _ : state) {
    // The callback writes to the same bBazaPomoc that is passed as the first argument, so the two
    // must be changed together.
    const WyborUmow w = zbierzUmowyWgKryterium(BazyLista->bBazaPomoc, f.folder, 2012, k, [](const std::string& t, db::DataSet& z) { return sumujWierszUmowyDoBazyPomoc(t, z, BazyLista->bBazaPomoc); });
    db::Query& q = BazyLista->bQueryPomoc;
    otworzZapytaniePrzegladania(q, w.plikRoboczy, kod);
    // The query must show as many rows as were collected. Zero is tested separately, because an
    // empty choice would agree with an empty query and pass as a very fast run.
    if (q.recordCount() != w.wiersze || w.wiersze == 0) state.SkipWithError("rows lost");
    // The query object is shared by all iterations, so it is closed before the next one collects
    // its rows and opens it again.
    q.close();
    state.counters["wiersze"] = w.wiersze;
  }
}

void BM_PrzegladanieWgDatyWyplaty(benchmark::State& state) {
  przegladaj(state, kryterium_umow::kDataWyplaty);
}
BENCHMARK(BM_PrzegladanieWgDatyWyplaty)->Unit(benchmark::kMillisecond);

void BM_PrzegladanieUmowZlecenia(benchmark::State& state) {
  przegladaj(state, kryterium_umow::kZlecenia);
}
BENCHMARK(BM_PrzegladanieUmowZlecenia)->Unit(benchmark::kMillisecond);

}  // namespace
