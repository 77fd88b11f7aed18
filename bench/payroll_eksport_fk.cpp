// The export of a year's payroll lists (12 000 rows: 1 000 persons, twelve months, five
// organisational units) into an empty FKPLACE.DBF, the export of as many single contract
// bills, and the repair that fills LISTA001M0 over the same year table. The baseline of this
// run is a plain walk over the year table.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/GBazy.h"
#include "data/GBazyLis.h"
#include "data/otwarcie.h"
#include "data/stan.h"
#include "data/tworzenie_ksiegowosc.h"
#include "data/pomocnicze.h"
#include "data/tworzenie_place.h"
#include "payroll/eksport_fk.h"
#include "payroll/naprawa_danych.h"
#include "platform/dbase/schema.h"
#include "platform/dbase/table.h"
#include "wspolne.h"

namespace {

// Times three payroll jobs on one company folder filled once with the year 2015: the posting of
// the lists, the posting of the contract bills and the repair of the year table. firma() builds
// the data on first use, and wzor.dbf keeps a copy of the list table for the baseline walk and for
// resetting the repair. Both exports write to a second folder, where FKPLACE.DBF is laid out anew
// with the timer paused, and check the count in their result against the one the data must give.
constexpr int kOsoby = 1000;
const char* const kKomorki[] = {"ADM", "PRD", "HAN", "MAG", "TRA"};

// A year's rows of the payroll or the contracts table, one per person and month.
void wypelnijRok(const std::string& folder, const std::string& plik) {
  // Opens the table without creating it, so utworzFirmeBench has to run first. Lista001M0 is not
  // set here; the repair is what fills it.
  db::Table t;
  t.setFolder(folder);
  t.setTableName(plik);
  t.open();
  for (int mc = 1; mc <= 12; ++mc) {
    const std::string m = liczbaZZerami(mc, 2);
    for (int i = 1; i <= kOsoby; ++i) {
      t.append();
      // Each tenth person goes on the LD list, the others on LP. Such an i also divides by 5, so
      // LD holds the unit ADM alone, while LP has all five (person 5 is its ADM): six pairs of
      // list and unit a month, which BM_EksportListRokuDoFK counts on.
      t.fieldByName("LpTypListy").setAsString(i % 10 == 0 ? "LD" : "LP");
      t.fieldByName("LpNrIndeks").setAsString("2015" + m + "000");
      t.fieldByName("LpRok").setAsString("2015");
      t.fieldByName("LpMiesiac").setAsString(m);
      t.fieldByName("LpNrSystem").setAsString(i % 10 == 0 ? "001" : "000");
      t.fieldByName("LpNrReczny").setAsString(std::to_string(i));
      t.fieldByName("DataWypla").setAsDate(core::Date::fromYmd(2015, mc, 10));
      t.fieldByName("NrPracowni").setAsInteger(i);
      t.fieldByName("Nazwisko").setAsString("Pracownik" + std::to_string(i));
      t.fieldByName("KomorkaOrg").setAsString(kKomorki[i % 5]);
      t.fieldByName("Lista001M4").setAsCurrency(core::Currency::fromUnits(2000 + i));
      t.fieldByName("Lista012M4").setAsCurrency(core::Currency::fromUnits(2000 + i));
      t.fieldByName("Rozne001M4").setAsCurrency(core::Currency::fromUnits(i % 3 == 0 ? 150 : 0));
      t.fieldByName("Wypla002M4").setAsCurrency(core::Currency::fromUnits(1500 + i));
      t.fieldByName("Pracodawca").setAsCurrency(core::Currency::fromUnits(2400 + i));
      // The payroll and the contracts table are both filled here, and a layout may lack this
      // field.
      if (t.fieldExists("KwotaBruto"))
        t.fieldByName("KwotaBruto").setAsCurrency(core::Currency::fromUnits(2000 + i));
      t.post();
    }
  }
}

struct Firma {
  std::string folder = folderBench("fk-bench");
  std::string fk = folderBench("fk-peer");
  Firma() {
    utworzFirmeBench(folder, "2015", "01");
    MKsiega().czyFirmaOtwarta = true;
    wypelnijRok(folder, "LPMC2015.dBF");
    wypelnijRok(folder, "UMMC2015.dBF");
    // Copied after the fill and before the repair can write to the list table.
    std::filesystem::copy_file(folder + "LPMC2015.dBF", folder + "wzor.dbf");
  }
  ~Firma() {
    usunFirmeBench(folder);
    // With the error_code a failed removal does not throw out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(fk, ec);
  }
  // An empty posting table as the other system lays it out.
  void pustaTabelaFK() const {
    std::vector<db::FieldDef> p = {
        {"NR_SYSTEM", db::FieldType::Numeric, 10, 0}, db::FieldDef::character("SZABLON", 10),
        db::FieldDef::character("ONR_DOWOD", 20),     db::FieldDef::character("ONR_WLASNY", 20),
        db::FieldDef::character("O_TRESC", 50),       db::FieldDef::date("O_DATA"),
        db::FieldDef::character("O_ZLECENIE", 10),    {"ONR_KONTR", db::FieldType::Numeric, 10, 0},
        db::FieldDef::character("ONR_BAZA", 1),       db::FieldDef::character("I_KSIEGUJ", 1)};
    // KWOTA1 to KWOTA16, numbered without a leading zero, follow the ten fields above: 26 in all.
    for (int n = 1; n <= 16; ++n)
      p.push_back({"KWOTA" + std::to_string(n), db::FieldType::Numeric, 15, 2});
    db::createTable(fk + "FKPLACE.DBF", p);
  }
  ParametryEksportuFK parametry() const {
    ParametryEksportuFK p;
    p.path5 = fk;
    p.folderFirmy = folder;
    p.okresRoboczy = core::Period::month(2015, 12);
    p.od = core::Date::fromYmd(2015, 1, 1);
    p.doDnia = core::Date::fromYmd(2015, 12, 31);
    // Answers no to whatever the export asks, as nobody is there to reply.
    p.zapytaj = [](const std::string&) { return false; };
    return p;
  }
};

// Built on the first call, which each benchmark makes before its timed loop, and destroyed at
// program exit. The benchmarks share it, so changes one makes in the folder are there for the
// next.
Firma& firma() {
  static Firma f;
  return f;
}

void BM_PrzejscieRokuList(benchmark::State& state) {
  // Walks the copy, because the repair works on LPMC2015.dBF itself.
  przejdzTabeleBench(state, firma().folder, "wzor.dbf");
}
BENCHMARK(BM_PrzejscieRokuList)->Unit(benchmark::kMillisecond);

void BM_EksportListRokuDoFK(benchmark::State& state) {
  Firma& f = firma();
  for (auto _ : state) {
    state.PauseTiming();
    f.pustaTabelaFK();
    state.ResumeTiming();
    const WynikEksportuFK w = eksportujListyDoFK({BazyLista->bBazaPomoc, BazyLista->bDawca}, f.parametry());
    // Twelve months of the six pairs made by wypelnijRok: 72.
    if (w.dodane != 12 * 6) state.SkipWithError("not every list and unit was posted");
  }
}
BENCHMARK(BM_EksportListRokuDoFK)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_EksportRachunkowRokuDoFK(benchmark::State& state) {
  Firma& f = firma();
  for (auto _ : state) {
    state.PauseTiming();
    f.pustaTabelaFK();
    state.ResumeTiming();
    const WynikEksportuFK w = eksportujUmowyDoFK({BazyLista->bBazaPomoc, BazyLista->bDawca}, f.parametry());
    // Here each row counts as a bill of its own: 12 x 1 000 = 12 000.
    if (w.dodane != 12 * kOsoby) state.SkipWithError("not every bill was posted");
  }
}
BENCHMARK(BM_EksportRachunkowRokuDoFK)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_UzupelnieniePodstawyRoku(benchmark::State& state) {
  Firma& f = firma();
  for (auto _ : state) {
    state.PauseTiming();
    // Puts back the rows as wypelnijRok left them, so no pass meets the writes of the one before.
    // The copying and opening are not timed; the destruction of t at the end of the pass is, and
    // it comes before the next copy replaces the file.
    std::filesystem::copy_file(f.folder + "wzor.dbf", f.folder + "LPMC2015.dBF",
                               std::filesystem::copy_options::overwrite_existing);
    db::Table t;
    t.setFolder(f.folder);
    t.setTableName("LPMC2015.dBF");
    t.open();
    state.ResumeTiming();
    benchmark::DoNotOptimize(uzupelnijPodstaweWynagrodzenia(t));
  }
}
BENCHMARK(BM_UzupelnieniePodstawyRoku)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
