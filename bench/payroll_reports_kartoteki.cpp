// The yearly pay cards of 1 000 persons with twelve lists and a bill each, printed to the page
// model through the dispatcher: the cards from lists (38) and the short cards (37), against the
// baseline of a plain walk over the same year's rows reading the card's amounts.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "data/GBazy.h"
#include "data/GBazyLis.h"
#include "data/otwarcie.h"
#include "data/stan.h"
#include "data/tworzenie_ksiegowosc.h"
#include "data/tworzenie_place.h"
#include "kits/urzadzenia_wydruku.h"
#include "payroll_reports/lSqlMenu.h"
#include "platform/dbase/table.h"
#include "platform/forms/messages.h"
#include "platform/forms/test_driver.h"
#include "platform/reports/printout.h"
#include "przebieg.h"
#include "wspolne.h"

namespace {

constexpr int kOsoby = 1000;

std::string dwie(int m) {
  return (m < 10 ? "0" : "") + std::to_string(m);
}

struct Firma {
  std::string folder = folderBench("kartoteki-bench");
  db::Table lista;
  int strony = 0;
  Firma() {
    MKsiega().podgladWydruku = false;
    utworzFirmeBench(folder, "2024", "12");
    db::Table biorca;
    biorca.setFolder(folder);
    biorca.setTableName("LPBIORCA.dBF");
    biorca.open();
    db::Table umowy;
    umowy.setFolder(folder);
    umowy.setTableName("UMMC2024.dBF");
    utworzUmowy(umowy, "UMMC2024.dBF");
    umowy.open();
    lista.setFolder(folder);
    lista.setTableName("LPMC2024.dBF");
    utworzListePlac(lista, "LPMC2024.dBF");
    lista.open();
    auto wiersz = [](db::Table& t, const char* typ, int nr, int m) {
      t.append();
      t.fieldByName("LpTypListy").setAsString(typ);
      t.fieldByName("LpRok").setAsString("2024");
      t.fieldByName("LpMiesiac").setAsString(dwie(m));
      t.fieldByName("LpNrIndeks").setAsString("2024" + dwie(m) + "000");
      t.fieldByName("NrPracowni").setAsInteger(nr);
      t.fieldByName("LpRkWypla").setAsString("2024");
      t.fieldByName("LpMcWypla").setAsString(dwie(m));
      t.fieldByName("DataWypla").setAsDate(core::Date::fromYmd(2024, m, 10));
      t.fieldByName("Lista001M4").setAsCurrency(core::Currency::fromUnits(3000 + nr));
      t.fieldByName("Lista012M4").setAsCurrency(core::Currency::fromUnits(3000 + nr));
      t.fieldByName("LpPodstawa").setAsCurrency(core::Currency::fromUnits(2500 + m));
      t.fieldByName("Ubezp001M4").setAsCurrency(core::Currency::fromUnits(m));
      t.post();
    };
    for (int nr = 1; nr <= kOsoby; ++nr) {
      biorca.append();
      biorca.fieldByName("NrPracowni").setAsInteger(nr);
      biorca.fieldByName("Nazwisko").setAsString("Pracownik" + std::to_string(nr));
      biorca.fieldByName("WidocznyLP").setAsString("X");
      biorca.post();
      wiersz(umowy, "UZ", nr, 1 + nr % 12);
    }
    for (int m = 1; m <= 12; ++m)
      for (int nr = 1; nr <= kOsoby; ++nr) wiersz(lista, "LP", nr, m);
    biorca.close();
    umowy.close();
    urzadzeniaWydruku().print = [this](const rep::Document& d, const rep::PrintSettings&) {
      strony += d.pageCount();
    };
  }
  ~Firma() {
    lista.close();
    usunFirmeBench(folder);
  }
};

Firma& firma() {
  static Firma f;
  return f;
}

void BM_PrzejscieWierszyRoku(benchmark::State& state) {
  db::Table& t = firma().lista;
  for (auto _ : state) {
    core::Currency s;
    for (t.first(); !t.eof(); t.next())
      for (const char* p : {"Lista001M4", "Lista012M4", "LpPodstawa", "Ubezp001M4"})
        s += t.fieldByName(p).asCurrency();
    benchmark::DoNotOptimize(s);
  }
}

void BM_Kartoteki1000(benchmark::State& state) {
  Firma& f = firma();
  const int kod = static_cast<int>(state.range(0));
  ui::TestDriver driver;
  driver.onMessage("", ui::mrYes);
  for (auto _ : state) {
    f.strony = 0;
    wykonajPolecenieSqlMenu(kod);
  }
  state.counters["pages"] = f.strony;
}

// The ratios of the cards to the plain walk.
const PodsumowanieBench kPodsumowanie("payroll_reports_kartoteki", [](const RatioReporter& r) {
  r.ratio("cards from lists of 1 000 persons / plain walk of the year's rows",
          "BM_Kartoteki1000/38/iterations:1", "BM_PrzejscieWierszyRoku");
  r.ratio("short cards of 1 000 persons / plain walk of the year's rows",
          "BM_Kartoteki1000/37/iterations:1", "BM_PrzejscieWierszyRoku");
});

}  // namespace

BENCHMARK(BM_PrzejscieWierszyRoku)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Kartoteki1000)->Arg(38)->Arg(37)->Unit(benchmark::kMillisecond)->Iterations(1);
