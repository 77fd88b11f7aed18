// The yearly plan of 2 000 assets with ten years of instalment rows each (240 000 operation
// rows), computed into the register and printed (laid out) as the register with its plan,
// against a baseline of one plain pass over the same two tables, in the same run.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "assets/plan_amortyzacji.h"
#include "assets/tSqlMenu.h"
#include "assets/wydruki_srodkow.h"
#include "data/tworzenie_place.h"
#include "platform/dbase/table.h"

namespace {

constexpr int kSrodkow = 2000;

std::string newFolder() {
  std::string path = (std::filesystem::temp_directory_path() / "plan-bench-XXXXXX").string();
  if (!mkdtemp(path.data())) std::abort();
  return path + "/";
}

struct Rejestr {
  std::string folder = newFolder();
  db::Table e{"bSrTrEwidencja"}, a{"bSrTrAmortyzacja"};
  Rejestr() {
    e.setFolder(folder);
    a.setFolder(folder);
    utworzEwidencjeSrodkow(e);
    utworzAmortyzacje(a);
    e.open();
    a.open();
    for (int i = 1; i <= kSrodkow; ++i) {
      e.append();
      e.fieldByName("System_Sro").setAsInteger(i);
      e.fieldByName("Nazwa_Sro").setAsString("Środek trwały nr " + std::to_string(i));
      e.fieldByName("Numer_KST").setAsString(std::to_string(100 + i % 800));
      e.fieldByName("Rodzaj_Sro").setAsString("S");
      e.fieldByName("RokSro").setAsString("2015");
      e.fieldByName("Metoda_Amo").setAsString("L");
      e.fieldByName("Stawka_Amo").setAsFloat(10);
      e.fieldByName("WartoscAmo").setAsCurrency(core::Currency::fromUnits(12000));
      e.post();
      for (int rok = 2015; rok < 2025; ++rok)
        for (int m = 1; m <= 12; ++m) {
          a.append();
          a.fieldByName("System_Sro").setAsInteger(i);
          a.fieldByName("RokSro").setAsString(std::to_string(rok));
          a.fieldByName("MiesiacSro").setAsString((m < 10 ? "0" : "") + std::to_string(m));
          a.fieldByName("Status").setAsString("A");
          a.fieldByName("ZmUmorzen").setAsCurrency(core::Currency::fromUnits(100));
          a.fieldByName("AktWartosc").setAsCurrency(core::Currency::fromUnits(12000));
          a.fieldByName("AktUmorzen")
              .setAsCurrency(core::Currency::fromUnits(100 * ((rok - 2015) * 12 + m)));
          a.post();
        }
    }
  }
  ~Rejestr() {
    e.close();
    a.close();
    std::filesystem::remove_all(folder);
  }
};

Rejestr& rejestr() {
  static Rejestr r;
  return r;
}

void BM_PlanIWydruk(benchmark::State& state) {
  Rejestr& r = rejestr();
  std::size_t stron = 0;
  for (auto _ : state) {
    obliczPlanAmortyzacji(r.e, r.a, "2020");
    const auto k = kryteriumEwidencji(0, "2020");
    WierszeZWarunkiem w(r.e, k->warunek);
    TWydrukSrodkiTrwale_PlanAmortyzacji p(w, {"Firma", "Miasto", k->tytul, "15-03-2020", "."});
    stron = p.QuickRep1.prepare().pages.size();
  }
  state.counters["strony"] = static_cast<double>(stron);
}

// Baseline: one pass over the register and the operation rows reading the fields the plan
// reads, nothing computed or written.
void BM_PrzejscieTabel(benchmark::State& state) {
  Rejestr& r = rejestr();
  for (auto _ : state) {
    core::Currency suma;
    for (r.a.first(); !r.a.eof(); r.a.next())
      suma +=
          r.a.fieldByName("ZmUmorzen").asCurrency() + r.a.fieldByName("AktUmorzen").asCurrency();
    for (r.e.first(); !r.e.eof(); r.e.next()) suma += r.e.fieldByName("WartoscAmo").asCurrency();
    benchmark::DoNotOptimize(suma);
  }
}

BENCHMARK(BM_PrzejscieTabel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlanIWydruk)->Unit(benchmark::kMillisecond);

}  // namespace
