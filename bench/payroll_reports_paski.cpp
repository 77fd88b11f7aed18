// The payslip run of the month's basic list of 1 000 persons (what the payslip command for
// everyone does after its question: the query over the year table and the pages laid out,
// four slips to a page), against the baseline of a plain walk over the same rows.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "data/GBazy.h"
#include "data/GBazyLis.h"
#include "data/otwarcie.h"
#include "data/stan.h"
#include "data/tworzenie_ksiegowosc.h"
#include "data/tworzenie_place.h"
#include "payroll_reports/lL_dPask.h"
#include "payroll_reports/lSqlMenu.h"
#include "platform/dbase/query.h"
#include "platform/dbase/table.h"
#include "przebieg.h"
#include "wspolne.h"

namespace {

// Measures how long a month's payslips take from query to laid out pages, beside a bare walk over
// the same table. firma() fills the table once and closes it; the walk then opens it for itself,
// while the payslip run reaches it by file name through the shared bQueryPomoc. The constructor
// also opens bDawca, which the report is given, so firma() has to be called before a report is
// built.
constexpr int kOsoby = 1000;

struct Firma {
  std::string folder = folderBench("paski-bench");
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
      // Type, year and month place each row on the March 2024 list, the period the query asks for.
      wiersze.fieldByName("LpRok").setAsString("2024");
      wiersze.fieldByName("LpMiesiac").setAsString("03");
      wiersze.fieldByName("NrPracowni").setAsInteger(i);
      wiersze.fieldByName("Nazwisko").setAsString("Pracownik" + std::to_string(i));
      wiersze.fieldByName("PierwszeIm").setAsString("Jan");
      wiersze.fieldByName("Lista001M4").setAsCurrency(core::Currency::fromUnits(3000 + i));
      // Zero for each third person, 333 of the 1 000, so the slips are not all alike.
      wiersze.fieldByName("Lista001M8").setAsFloat(i % 3 ? 168 : 0);
      wiersze.fieldByName("Lista001M7").setAsFloat(25.5);
      wiersze.fieldByName("Ubezp001M4").setAsCurrency(core::Currency::fromUnits(i % 97));
      wiersze.fieldByName("Rozne007M4").setAsCurrency(core::Currency::fromUnits(i % 89));
      wiersze.fieldByName("Wypla001M4").setAsCurrency(core::Currency::fromUnits(2000 + i));
      wiersze.post();
    }
    wiersze.close();
    BazyLista->bDawca.open();
    MKsiega().parametrOkna = "MARZEC 2024";
    MKsiega().wartoscPrzekazana = core::Currency::fromUnits(51);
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

void BM_PrzejscieWierszyPaskow1000(benchmark::State& state) {
  Firma& f = firma();
  // Opened outside the loop, so that the passes time the rows alone.
  f.wiersze.open();
  for (auto _ : state) {
    core::Currency s;
    for (f.wiersze.first(); !f.wiersze.eof(); f.wiersze.next())
      s += f.wiersze.fieldByName("Lista001M4").asCurrency() +
           f.wiersze.fieldByName("Wypla001M4").asCurrency();
    // A walk that meets every row ends at 6 001 000: 3 500 500 from Lista001M4 and 2 500 500 from
    // Wypla001M4.
    benchmark::DoNotOptimize(s);
  }
  f.wiersze.close();
}

void BM_Paski1000(benchmark::State& state) {
  Firma& f = firma();
  int strony = 0;
  db::Query& q = BazyLista->bQueryPomoc;
  for (auto _ : state) {
    // The query outlives the pass, so its old text has to go before the two parts are added again.
    q.clearSql();
    q.addSql(db::selectAllFrom(f.folder + "LPMC2024.DBF"));
    q.addSql(warunekPolecenia(*polecenieListy(51), core::Period::month(2024, 3)));
    q.prepare();
    q.open();
    TWydruk_PaskowPracowniczych p(q, BazyLista->bDawca);
    // The pages are laid out while the query is still open, and only their number is kept after it
    // closes.
    strony = p.QuickRep1.prepare().pageCount();
    q.close();
    q.unprepare();
  }
  state.counters["pages"] = strony;
}

// The ratio of the payslips to the plain walk.
const PodsumowanieBench kPodsumowanie("payroll_reports_paski", [](const RatioReporter& r) {
  // The names must match the runs exactly; giving either benchmark a fixed iteration count would
  // add "/iterations:n" to its name.
  r.ratio("payslip pages / plain walk of the rows", "BM_Paski1000",
          "BM_PrzejscieWierszyPaskow1000");
});

}  // namespace

BENCHMARK(BM_PrzejscieWierszyPaskow1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Paski1000)->Unit(benchmark::kMillisecond);
