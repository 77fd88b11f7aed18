// The fetch of the income-tax correction register and the unpaid-documents analysis over two
// years of month tables holding 60 000 documents, against a plain read of the same rows (the
// baseline of this run). The closing lines give the medians and the ratios.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "data/katalog.h"
#include "data/pomocnicze.h"
#include "data/tworzenie_ksiegowosc.h"
#include "platform/dbase/table.h"
#include "przebieg.h"
#include "vat_declarations/korekty.h"
#include "wspolne.h"

namespace {

constexpr int kDokumentowMiesiaca = 2500;  // 24 months: 60 000 documents

// The 24 month tables are filled once and then shared by the three benchmarks, which add only
// their own result tables to the same folder.
struct Firma {
  std::string folder;
  Firma() {
    folder = folderBench("korekty-bench");
    // Runs on through both years without a reset, so each of the 60 000 documents gets its own
    // invoice number.
    int nr = 1;
    for (int rok : {2011, 2012})
      for (int m = 1; m <= 12; ++m) {
        db::Table t;
        t.setFolder(folder);
        utworzBazeMiesiaca(t, nazwaMiesiaca(1, m, std::to_string(rok)));
        t.open();
        for (int i = 0; i < kDokumentowMiesiaca; ++i, ++nr) {
          t.append();
          // The remainder keeps the number within 0..65534. With 60 000 documents it never wraps;
          // from 2731 a month (65 544 in all) numbers would start to repeat.
          t.fieldByName("SYSTEM_NR").setAsInteger(nr % 65535);
          t.fieldByName("NR_FAKTURY").setAsString("FZ " + std::to_string(nr));
          t.fieldByName("KONTRAHENT").setAsString("Hurtownia Spożywcza Zbyszko");
          t.fieldByName("NRKONTRAH").setAsInteger(nr % 50);
          // A third unpaid, their correction dates spread over the year.
          t.fieldByName("STATUSDOKU").setAsString(i % 3 == 0 ? "A" : "B");
          t.fieldByName("KWOTA_BRUT").setAsCurrency(core::Currency::fromUnits(123));
          // Odd rows are paid in full (123 of 123), even ones leave 63 open. This is independent
          // of the status above: row 3 has status A and the full payment.
          t.fieldByName("PLATNOSC_K").setAsCurrency(core::Currency::fromUnits(i % 2 ? 123 : 60));
          t.fieldByName("ZAKUP1").setAsCurrency(core::Currency::fromUnits(100));
          t.fieldByName("DATAKOR_PD").setAsDate(core::Date::fromYmd(rok, 1 + i % 12, 15));
          t.post();
        }
        t.close();
      }
  }
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  ~Firma() {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
};

// Built on the first call, whichever benchmark makes it. Each calls it ahead of its timing loop,
// so filling the tables is never measured.
Firma& firma() {
  static Firma f;
  return f;
}

// The baseline: every row of the 24 tables read with the fields the fetch looks at.
void Odczyt(benchmark::State& state) {
  Firma& f = firma();
  for (auto _ : state) {
    long long n = 0;
    for (int rok : {2011, 2012})
      for (int m = 1; m <= 12; ++m) {
        db::Table t;
        t.setFolder(f.folder);
        t.setTableName(nazwaMiesiaca(1, m, std::to_string(rok)));
        t.open();
        // Both fields are looked up once per table, so the row loop carries no search by name.
        db::Field& status = t.fieldByName("STATUSDOKU");
        db::Field& data = t.fieldByName("DATAKOR_PD");
        // Adds 1 or 0 per row. The date is read only where the status is A, which is 834 of a
        // month's 2500 rows.
        for (t.first(); !t.eof(); t.next()) n += status.asString() == "A" && !data.asDate().isEmpty();
        t.close();
      }
    benchmark::DoNotOptimize(n);
  }
}

void PobranieKorektyPD(benchmark::State& state) {
  Firma& f = firma();
  for (auto _ : state) {
    state.PauseTiming();
    db::Table r;
    r.setFolder(f.folder);
    utworzKorektePD(r, "K_PD2012.dBF");
    r.setTableName("K_PD2012.dBF");
    r.setIndexName("Ind_SYSTEM");
    r.open();
    ParametryPobrania p;
    p.folder = f.folder;
    // The period and the two dates below name the same month and have to be changed together.
    p.okres = core::Period::month(2012, 5);
    p.od = core::Date::fromYmd(2012, 5, 1);
    p.doDnia = core::Date::fromYmd(2012, 5, 31);
    state.ResumeTiming();
    WynikPobrania w = pobierzDokumenty(r, RodzajKorekty::PodatekDochodowy, p);
    benchmark::DoNotOptimize(w.dodane);
    state.PauseTiming();
    // Closed by hand while the clock is stopped, since the destructor of r runs only after timing
    // has resumed.
    r.close();
    state.ResumeTiming();
  }
}

void AnalizaPlatnosci(benchmark::State& state) {
  Firma& f = firma();
  for (auto _ : state) {
    state.PauseTiming();
    db::Table l;
    l.setFolder(f.folder);
    utworzTabele(l, opisTabeli("K_PLATNO"), "K_PLATNO.dBF");
    l.setIndexName("");
    l.setExclusive(true);
    l.open();
    state.ResumeTiming();
    WynikAnalizy w = zbudujAnalize(l, {f.folder, core::Period::month(2012, 5), 0});
    benchmark::DoNotOptimize(w.niezapisane);
    state.PauseTiming();
    l.close();
    state.ResumeTiming();
  }
}

// The summary below reads the median aggregate, which exists only because of the repetitions.
BENCHMARK(Odczyt)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(PobranieKorektyPD)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(AnalizaPlatnosci)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

// The medians of the run and their ratios to the baseline.
const PodsumowanieBench kPodsumowanie("vat_korekty", [](const RatioReporter& r) {
  // Nanoseconds to milliseconds. It is 0 when a filter left the baseline out, and then no line is
  // printed.
  const double baza = r.median("Odczyt") / 1e6;
  // These must match the registered function names exactly, or median() returns 0 and the line is
  // dropped. With medians of 750 ms and a 500 ms baseline the ratio shows 1.50.
  for (const char* n : {"PobranieKorektyPD", "AnalizaPlatnosci"})
    if (baza > 0 && r.median(n) > 0)
      std::printf("%s: %.1f ms median, %.2f x the plain read (%.1f ms)\n", n, r.median(n) / 1e6,
                  r.median(n) / 1e6 / baza, baza);
});

}  // namespace
