// The VAT-UE gathering of a quarter over 60 000 intra-EU documents (20 000 in each month of the
// quarter, with the month before it) of 5 000 counterparties, against a plain scan of the same
// tables reading one field of every row; the two times of one run give the ratio.
#include "data/okres_vat.h"
#include "miesiace_kwartalu.h"
#include "vat_declarations/zestawienie_vatue.h"

namespace {

constexpr int kWMiesiacu = 20000;
constexpr int kKontrahentow = 5000;

struct Company {
  KartyKontrahentowUE karty;
  MiesiaceKwartalu miesiace{
      "vatue-bench", kWMiesiacu, [](db::Table& t, int i) {
        t.fieldByName("REJESTR_SZ").setAsString(i % 3 ? "D" : "N");
        t.fieldByName("REJESTR_TN").setAsString(i % 5 == 0 ? "N" : "A");
        t.fieldByName("NRKONTRAH").setAsInteger(1 + i % kKontrahentow);
        t.fieldByName("KONTRAHENT").setAsString("Kontrahent");
        t.fieldByName("KWOTA_NETT").setAsCurrency(core::Currency::fromRaw(1000000 + i));
        t.fieldByName("KWOTA_NBR").setAsCurrency(core::Currency::fromRaw(i % 7 ? 0 : 50000));
      }};
  Company() {
    for (int k = 1; k <= kKontrahentow; ++k)
      karty.emplace(k, KartaKontrahentaUE{k % 2 ? "DE" : "FR", std::to_string(100000000 + k)});
  }
};

Company& company() {
  static Company c;
  return c;
}

void BM_PlainScanUe(benchmark::State& state) {
  skanujMiesiace(state, company().miesiace, "KWOTA_NETT");
}
BENCHMARK(BM_PlainScanUe)->Unit(benchmark::kMillisecond);

void BM_GatherQuarter(benchmark::State& state) {
  Company& c = company();
  std::size_t wierszy = 0;
  TabelaMiesiecy miesiace(c.miesiace.folder);
  for (auto _ : state) {
    const ZebraneZestawienieVatUE z =
        zbierzZestawienieVatUE(miesiace, core::Period::quarter(2015, 1), c.karty);
    wierszy = z.wiersze.size();
    benchmark::DoNotOptimize(z);
  }
  state.counters["documents"] = 3 * kWMiesiacu;
  state.counters["rows"] = static_cast<double>(wierszy);
}
BENCHMARK(BM_GatherQuarter)->Unit(benchmark::kMillisecond);

}  // namespace
