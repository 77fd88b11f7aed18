// The fetch of a quarterly VAT-7 declaration's sums over 60 000 documents (20 000 in each
// month of the quarter, with the month before it), against a plain scan of the same tables
// reading one field of every row; the two times of one run give the ratio.
#include "miesiace_kwartalu.h"
#include "vat_declarations/pobranie_vat7.h"

namespace {

constexpr int kWMiesiacu = 20000;

MiesiaceKwartalu& company() {
  static MiesiaceKwartalu c("vat7-bench", kWMiesiacu, [](db::Table& t, int i) {
    const char* rodzaje = "SZNUDTBA";
    t.fieldByName("REJESTR_SZ").setAsString(std::string(1, rodzaje[i % 8]));
    t.fieldByName("REJESTR_TN").setAsString(i % 5 == 0 ? "N" : "A");
    t.fieldByName("KWOTA_N22").setAsCurrency(core::Currency::fromRaw(1000000 + i));
    t.fieldByName("KWOTA_V22").setAsCurrency(core::Currency::fromRaw(230000 + i));
    t.fieldByName("KWOTA_N7").setAsCurrency(core::Currency::fromUnits(10));
  });
  return c;
}

void BM_PlainScan(benchmark::State& state) {
  skanujMiesiace(state, company(), "KWOTA_N22");
}
BENCHMARK(BM_PlainScan)->Unit(benchmark::kMillisecond);

void BM_FetchQuarter(benchmark::State& state) {
  MiesiaceKwartalu& c = company();
  for (auto _ : state) {
    TDeklaracjaVat7 d =
        nowaDeklaracjaVat7(core::Period::quarter(2015, 1), nullptr, core::Date{}, "L");
    benchmark::DoNotOptimize(pobierzKwotyVat7(
        d, TabeleFolderuVat7(c.folder, c.folder + "KVAT2015.dBF").tabele(), false));
  }
  state.counters["documents"] = 3 * kWMiesiacu;
}
BENCHMARK(BM_FetchQuarter)->Unit(benchmark::kMillisecond);

}  // namespace
