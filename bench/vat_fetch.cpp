// The fetch of a quarterly VAT-7 declaration's sums over 60 000 documents (20 000 in each
// month of the quarter, with the month before it), against a plain scan of the same tables
// reading one field of every row; the two times of one run give the ratio.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "data/pomocnicze.h"
#include "data/tworzenie_ksiegowosc.h"
#include "platform/dbase/table.h"
#include "vat_declarations/pobranie_vat7.h"
#include "wspolne.h"

namespace {

constexpr int kWMiesiacu = 20000;

struct Company {
  std::string folder = folderBench("vat7-bench");
  Company() {
    const char* rodzaje = "SZNUDTBA";
    for (int m = 0; m <= 3; ++m) {
      db::Table t("bMiesiac");
      t.setFolder(folder);
      utworzBazeMiesiaca(t, m == 0 ? nazwaMiesiaca(1, 12, "2014") : nazwaMiesiaca(1, m, "2015"));
      t.open();
      for (int i = 0; i < (m == 0 ? kWMiesiacu / 4 : kWMiesiacu); ++i) {
        t.append();
        t.fieldByName("REJESTR_SZ").setAsString(std::string(1, rodzaje[i % 8]));
        t.fieldByName("REJESTR_TN").setAsString(i % 5 == 0 ? "N" : "A");
        t.fieldByName("KWOTA_N22").setAsCurrency(core::Currency::fromRaw(1000000 + i));
        t.fieldByName("KWOTA_V22").setAsCurrency(core::Currency::fromRaw(230000 + i));
        t.fieldByName("KWOTA_N7").setAsCurrency(core::Currency::fromUnits(10));
        t.post();
      }
      t.close();
    }
  }
  ~Company() {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
};

Company& company() {
  static Company c;
  return c;
}

void BM_PlainScan(benchmark::State& state) {
  Company& c = company();
  for (auto _ : state) {
    core::Currency suma;
    for (int m = 0; m <= 3; ++m) {
      db::Table t("bBazaPomoc");
      t.setFolder(c.folder);
      t.setTableName(m == 0 ? nazwaMiesiaca(1, 12, "2014") : nazwaMiesiaca(1, m, "2015"));
      t.open();
      db::Field& f = t.fieldByName("KWOTA_N22");
      for (t.first(); !t.eof(); t.next()) suma += f.asCurrency();
      t.close();
    }
    benchmark::DoNotOptimize(suma);
  }
}
BENCHMARK(BM_PlainScan)->Unit(benchmark::kMillisecond);

void BM_FetchQuarter(benchmark::State& state) {
  Company& c = company();
  for (auto _ : state) {
    TDeklaracjaVat7 d = nowaDeklaracjaVat7("20151", nullptr, core::Date{}, "L");
    benchmark::DoNotOptimize(pobierzKwotyVat7(d, c.folder, c.folder + "KVAT2015.dBF", false));
  }
  state.counters["documents"] = 3 * kWMiesiacu;
}
BENCHMARK(BM_FetchQuarter)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
