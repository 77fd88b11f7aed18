// A month's ZUS statement over the payroll tables of two years (12 000 rows each, 1 000 persons
// paid monthly) and the sorting of one of them. The baseline of this run is a plain walk over
// both year tables.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "data/GBazyLis.h"
#include "data/moduly.h"
#include "data/otwarcie.h"
#include "data/pomocnicze.h"
#include "data/stan.h"
#include "data/tworzenie_ksiegowosc.h"
#include "data/tworzenie_place.h"
#include "payroll_reports/skladki_plac.h"
#include "payroll_reports/sortowanie_list.h"
#include "platform/dbase/table.h"
#include "przebieg.h"
#include "wspolne.h"

namespace {

constexpr int kOsoby = 1000;

struct Firma {
  std::string folder = folderBench("skladki-bench");
  Firma() {
    utworzFirmeBench(folder, "2024", "01");
    MKsiega().czyFirmaOtwarta = true;
    for (const char* rok : {"2023", "2024"}) {
      db::Table l;
      l.setFolder(folder);
      l.setTableName(std::string("LpMc") + rok + ".dbf");
      utworzListePlac(l, l.tableName());
      l.open();
      // Months from December down, so that the sort has work to do.
      for (int mc = 12; mc >= 1; --mc) {
        const std::string m = liczbaZZerami(mc, 2);
        const bool grudzien = mc == 12;
        for (int i = kOsoby; i >= 1; --i) {
          l.append();
          l.fieldByName("LpTypListy").setAsString("LP");
          l.fieldByName("LpNrIndeks").setAsString(rok + m + "000");
          l.fieldByName("LpRok").setAsString(rok);
          l.fieldByName("LpMiesiac").setAsString(m);
          // Lists are paid the month after; December's in January of the next year.
          l.fieldByName("LpRkWypla")
              .setAsString(grudzien ? std::to_string(std::atoi(rok) + 1) : std::string(rok));
          l.fieldByName("LpMcWypla").setAsString(grudzien ? "01" : liczbaZZerami(mc + 1, 2));
          l.fieldByName("NrPracowni").setAsInteger(i);
          l.fieldByName("Nazwisko").setAsString("Pracownik" + std::to_string(i));
          l.fieldByName("Ubezp001M4").setAsCurrency(core::Currency::fromUnits(200 + i));
          l.fieldByName("PlatEmeryt").setAsCurrency(core::Currency::fromUnits(200 + i));
          l.post();
        }
      }
      l.close();
    }
  }
  ~Firma() {
    usunFirmeBench(folder);
  }
};

Firma& firma() {
  static Firma f;
  return f;
}

void BM_PrzejscieDwochLat(benchmark::State& state) {
  przejdzTabelamiBench(state, firma().folder, {"LpMc2023.dbf", "LpMc2024.dbf"});
}
BENCHMARK(BM_PrzejscieDwochLat)->Unit(benchmark::kMillisecond);

void BM_ZestawienieZusMiesiaca(benchmark::State& state) {
  Firma& f = firma();
  for (auto _ : state) {
    db::Table p;
    p.setFolder(f.folder);
    p.setTableName("NAZWISKO.DBF");
    utworzListePlac(p, "NAZWISKO.DBF");
    p.open();
    zbierzWierszeSkladek(41, f.folder, core::Period::month(2024, 1), {}, p, BazyLista->bBiorca);
    if (p.recordCount() != kOsoby) state.SkipWithError("not every row was taken");
    p.close();
  }
}
BENCHMARK(BM_ZestawienieZusMiesiaca)->Unit(benchmark::kMillisecond);

void BM_SortowanieRokuList(benchmark::State& state) {
  Firma& f = firma();
  for (auto _ : state)
    if (posortujListyPlac(BazyLista->bListaPlac, f.folder, "2024") != WynikSortowania::Posortowano)
      state.SkipWithError("the sort failed");
}
BENCHMARK(BM_SortowanieRokuList)->Unit(benchmark::kMillisecond)->Iterations(3);

// The ratios of the statement and the sort to the plain walk.
const PodsumowanieBench kPodsumowanie("payroll_reports_skladki", [](const RatioReporter& r) {
  r.ratio("Zestawienie ZUS miesiąca / przejście dwóch lat", "BM_ZestawienieZusMiesiaca",
          "BM_PrzejscieDwochLat");
  r.ratio("Sortowanie roku list / przejście dwóch lat", "BM_SortowanieRokuList/iterations:3",
          "BM_PrzejscieDwochLat");
});

}  // namespace
