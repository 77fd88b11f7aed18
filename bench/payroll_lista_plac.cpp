// The pages of the basic payroll list of 1 000 persons laid out (portrait and landscape),
// against the baseline of a plain walk over the same rows reading the 36 amounts.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

#include "data/GBazy.h"
#include "data/GBazyLis.h"
#include "data/otwarcie.h"
#include "data/stan.h"
#include "data/tworzenie_ksiegowosc.h"
#include "data/tworzenie_place.h"
#include "payroll/komorki_listy.h"
#include "payroll/lL_dLisa.h"
#include "payroll/lL_dList.h"
#include "platform/dbase/table.h"
#include "przebieg.h"
#include "wspolne.h"

namespace {

constexpr int kOsoby = 1000;

// A company with the month's basic list of 1 000 persons, its tables open as the dispatcher
// leaves them for the printout.
struct Firma {
  std::string folder = folderBench("lista-bench");
  db::Table wiersze;
  Firma() {
    utworzFirmeBench(folder, "2024", "03");
    wiersze.setFolder(folder);
    wiersze.setTableName("LPMC2024.dBF");
    utworzListePlac(wiersze, "LPMC2024.dBF");
    wiersze.open();
    for (int i = 1; i <= kOsoby; ++i) {
      wiersze.append();
      wiersze.fieldByName("LpTypListy").setAsString("LP");
      wiersze.fieldByName("Nazwisko").setAsString("Pracownik" + std::to_string(i));
      wiersze.fieldByName("PierwszeIm").setAsString("Jan");
      wiersze.fieldByName("DataWypla").setAsDate(core::Date::fromYmd(2024, 3, 10));
      for (const PozycjaListy& p : pozycjeListyPlac())
        wiersze.fieldByName(p.rdzen + "M4").setAsCurrency(core::Currency::fromUnits(i % 97));
      wiersze.post();
    }
    BazyLista->bDawca.open();
    BazyKsiega->bKonfig.open();
    MKsiega().parametrOkna = "LISTA PŁAC za MARZEC 2024";
  }
  ~Firma() {
    wiersze.close();
    usunFirmeBench(folder);
  }
};

Firma& firma() {
  static Firma f;
  return f;
}

void BM_PrzejscieWierszy1000(benchmark::State& state) {
  db::Table& t = firma().wiersze;
  for (auto _ : state) {
    core::Currency s;
    for (t.first(); !t.eof(); t.next())
      for (const PozycjaListy& p : pozycjeListyPlac())
        s += t.fieldByName(p.rdzen + "M4").asCurrency();
    benchmark::DoNotOptimize(s);
  }
}

template <class W>
void BM_StronyListy1000(benchmark::State& state) {
  Firma& f = firma();
  int strony = 0;
  for (auto _ : state) {
    W w(f.wiersze, BazyKsiega->bKonfig, BazyLista->bDawca);
    strony = w.QuickRep1.prepare().pageCount();
  }
  state.counters["pages"] = strony;
}

// The ratios of the list pages to the plain walk.
const PodsumowanieBench kPodsumowanie("payroll_lista_plac", [](const RatioReporter& r) {
  r.ratio("portrait list pages / plain walk of the rows", "BM_StronyListy1000<TWydruk_ListyPlac>",
          "BM_PrzejscieWierszy1000");
  r.ratio("landscape list pages / plain walk of the rows",
          "BM_StronyListy1000<TWydruk_ListyPlac_Landscape>", "BM_PrzejscieWierszy1000");
});

}  // namespace

BENCHMARK(BM_PrzejscieWierszy1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StronyListy1000<TWydruk_ListyPlac>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StronyListy1000<TWydruk_ListyPlac_Landscape>)->Unit(benchmark::kMillisecond);
