// The yearly leave-usage printout of 1 000 employees over 20 000 leave rows, laid out in pages,
// against a plain walk over the leave file as the baseline of this run.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "absences/kartoteka_urlopow.h"
#include "absences/lU_dWyko.h"
#include "data/tworzenie_place.h"
#include "platform/dbase/table.h"
#include "wspolne.h"

namespace {

constexpr int kOsoby = 1000;
constexpr int kWpisow = 20000;

struct Pliki {
  std::string folder = folderBench("wykorzystanie-bench");
  db::Table biorca{"bBiorca"}, urlopy{"bUrlopy"}, konfig{"bKonfig"};
  Pliki() {
    for (db::Table* t : {&biorca, &urlopy}) t->setFolder(folder);
    biorca.setTableName("LPBIORCA.dBF");
    utworzBiorcow(biorca);
    urlopy.setTableName("LPURLOPY.dBF");
    utworzUrlopy(urlopy);
    biorca.open();
    for (int i = 1; i <= kOsoby; ++i) {
      biorca.append();
      biorca.fieldByName("NrPracowni").setAsInteger(i);
      biorca.fieldByName("Nazwisko").setAsString("Kowalski" + std::to_string(i));
      biorca.fieldByName("PierwszeIm").setAsString("Jan");
      biorca.fieldByName("WidocznyLP").setAsString("X");
      biorca.post();
    }
    // The filter and the index are set while the table is closed and take effect from the
    // reopening. Each row carries "X", so the filter keeps all 1 000 employees.
    biorca.close();
    biorca.setFilter("WIDOCZNYLP='X'");
    biorca.setFiltered(true);
    biorca.setIndexName("INazwisko");
    biorca.open();
    urlopy.open();
    const core::Date styczen = core::Date::fromYmd(2012, 1, 1);
    for (int i = 0; i < kWpisow; ++i) {
      // One row in ten is a "+" row dated 1 January, the others are "-" rows spread over 2012. For
      // i = 11: employee 12, "-", code 4, and 407 % 360 = 47 days after 1 January, so 17 February.
      const bool wymiar = i % 10 == 0;
      const core::Date od =
          wymiar ? core::Date::fromYmd(2011 + i % 2, 1, 1) : styczen.addDays((i * 37) % 360);
      urlopy.append();
      // The number repeats every 1 000 rows, which gives each employee twenty of them.
      urlopy.fieldByName("NrPracowni").setAsInteger(1 + i % kOsoby);
      urlopy.fieldByName("CoWpisano").setAsString(wymiar ? "+" : "-");
      urlopy.fieldByName("KodUrlopu").setAsString(std::to_string(1 + i % 4));
      urlopy.fieldByName("DataOdDnia").setAsDate(od);
      urlopy.fieldByName("Lista006M8").setAsInteger(wymiar ? 26 : 1);
      // Eight times the figure above in both cases: 26 and 208, 1 and 8.
      urlopy.fieldByName("Lista006MG").setAsInteger(wymiar ? 208 : 8);
      urlopy.post();
    }
  }
  ~Pliki() {
    // Closing comes first, as the folder is deleted with the files in it.
    for (db::Table* t : {&biorca, &urlopy}) t->close();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
};

Pliki& pliki() {
  // One set of files serves both benchmarks; it is made on first use, ahead of the timed loops.
  static Pliki p;
  return p;
}

void BM_PrzejscieUrlopow(benchmark::State& state) {
  Pliki& p = pliki();
  for (auto _ : state) {
    long long n = 0;
    for (p.urlopy.first(); !p.urlopy.eof(); p.urlopy.next())
      n += p.urlopy.fieldByName("NrPracowni").asInteger();
    benchmark::DoNotOptimize(n);
  }
}
BENCHMARK(BM_PrzejscieUrlopow)->Unit(benchmark::kMillisecond);

void BM_WykorzystanieUrlopowWydruk(benchmark::State& state) {
  Pliki& p = pliki();
  for (auto _ : state) {
    // A new report is built for each iteration, so the time covers its construction as well as the
    // layout by prepare().
    TWydruk_UrlopoweWykorzystanie wydruk(p.biorca, p.urlopy, p.konfig, 2012, "15-02-2012");
    const rep::Document d = wydruk.QuickRep1.prepare();
    benchmark::DoNotOptimize(d.pageCount());
    // Overwritten in each iteration; the data do not change between them, so the last page count
    // stands for the run.
    state.counters["strony"] = d.pageCount();
  }
}
BENCHMARK(BM_WykorzystanieUrlopowWydruk)->Unit(benchmark::kMillisecond);

}  // namespace
