// The training overview built from a training file of 20 000 trainings (the work table
// SKOLENIE created, every training of the year appended with its sort keys) and a work
// certificate's lines from 5 000 leave and sickness entries of one person read from their
// files, each against a plain walk over the same source table as the baseline of this run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "data/katalog.h"
#include "personnel/dokumenty_kadr.h"
#include "personnel/szkolenia.h"
#include "platform/dbase/table.h"

namespace {

constexpr int kSzkolenia = 20000;
constexpr int kWpisy = 5000;

std::string nowyFolder() {
  std::string path = (std::filesystem::temp_directory_path() / "dokumenty-bench-XXXXXX").string();
  if (!mkdtemp(path.data())) std::abort();
  return path + "/";
}

const char* const kNazwiska[] = {"Kowalski", "Nowak",       "Wiśniewski", "Wójcik",    "Kowalczyk",
                                 "Kamiński", "Lewandowski", "Zieliński",  "Szymański", "Woźniak"};

struct Pliki {
  std::string folder = nowyFolder();
  db::Table szkolenia{"bSzkolenia"}, urlopy{"bUrlopy"}, zasilki{"bZasilki"};
  db::Table skolenie{"bBazaPomoc"};
  Pliki() {
    szkolenia.setFolder(folder);
    utworzTabele(szkolenia, opisTabeli("LPSZKOLE"), "LPSZKOLE.dBF", false);
    szkolenia.open();
    for (int i = 0; i < kSzkolenia; ++i) {
      szkolenia.append();
      szkolenia.fieldByName("NrPracowni").setAsInteger(i % 500 + 1);
      szkolenia.fieldByName("Nazwisko").setAsString(kNazwiska[i % 10]);
      szkolenia.fieldByName("KodSzkolen").setAsString("BH");
      szkolenia.fieldByName("Nazwa").setAsString("Szkolenie okresowe BHP");
      szkolenia.fieldByName("Data_plan")
          .setAsDate(core::Date::fromYmd(2012, 1, 1).addDays(i % 366));
      szkolenia.post();
    }
    urlopy.setFolder(folder);
    utworzTabele(urlopy, opisTabeli("LPURLOPY"), "LPURLOPY.dBF", false);
    urlopy.setIndexName("IodDnUrlop");
    urlopy.open();
    zasilki.setFolder(folder);
    utworzTabele(zasilki, opisTabeli("LPZASILK"), "LPZASILK.dBF", false);
    zasilki.setIndexName("IodZasilek");
    zasilki.open();
    for (int i = 0; i < kWpisy / 2; ++i) {
      const core::Date od = core::Date::fromYmd(2000, 1, 3).addDays(i * 2);
      urlopy.append();
      urlopy.fieldByName("NRPRACOWNI").setAsInteger(1);
      urlopy.fieldByName("COWPISANO").setAsString("-");
      urlopy.fieldByName("KodUrlopu").setAsString(i % 5 == 0 ? "2" : "1");
      urlopy.fieldByName("CZYPLATNY").setAsString(i % 5 == 0 ? "N" : "T");
      urlopy.fieldByName("DATAODDNIA").setAsDate(od);
      urlopy.fieldByName("DATADODNIA").setAsDate(od);
      urlopy.fieldByName("LISTA006M8").setAsString("1");
      urlopy.fieldByName("LISTA006MG").setAsString("8");
      urlopy.post();
      zasilki.append();
      zasilki.fieldByName("NRPRACOWNI").setAsInteger(1);
      zasilki.fieldByName("KodZasilku").setAsString(std::to_string(i % 5));
      zasilki.fieldByName("DATAODDNIA").setAsDate(od);
      zasilki.fieldByName("DATADODNIA").setAsDate(od.addDays(1));
      zasilki.fieldByName("DNIZASILEK").setAsString("2");
      zasilki.post();
    }
  }
  ~Pliki() {
    for (db::Table* t : {&szkolenia, &urlopy, &zasilki, &skolenie}) t->close();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
};

Pliki& pliki() {
  static Pliki p;
  return p;
}

// The training overview against one walk of the trainings it reads, the two timed in turn
// within each iteration so that a load on the machine weighs on both alike; the first overview
// of the process (the fixture's first use) is reported apart from the later ones.
void BM_PrzegladSzkolenWobecPrzejscia(benchmark::State& state) {
  using Zegar = std::chrono::steady_clock;
  Pliki& p = pliki();
  WyborSzkolen w;
  w.od = core::Date::fromYmd(2012, 1, 1);
  w.do_ = core::Date::fromYmd(2012, 12, 31);
  auto przeglad = [&] {
    const auto t0 = Zegar::now();
    utworzTabeleSkolenia(p.skolenie, p.folder);
    benchmark::DoNotOptimize(wypelnijTabeleSkolenia(p.skolenie, p.szkolenia, w));
    p.skolenie.close();
    return std::chrono::duration<double, std::milli>(Zegar::now() - t0).count();
  };
  const double pierwszy = przeglad();
  double przegladMs = 0, przejscieMs = 0;
  for (auto _ : state) {
    const auto t0 = Zegar::now();
    int n = 0;
    for (p.szkolenia.first(); !p.szkolenia.eof(); p.szkolenia.next())
      n += static_cast<int>(p.szkolenia.fieldByName("NrPracowni").asInteger());
    benchmark::DoNotOptimize(n);
    przejscieMs += std::chrono::duration<double, std::milli>(Zegar::now() - t0).count();
    przegladMs += przeglad();
  }
  const double k = static_cast<double>(state.iterations());
  state.counters["first_ms"] = pierwszy;
  state.counters["later_ms"] = przegladMs / k;
  state.counters["walk_ms"] = przejscieMs / k;
  state.counters["later_per_walk"] = przejscieMs > 0 ? przegladMs / przejscieMs : 0;
}
BENCHMARK(BM_PrzegladSzkolenWobecPrzejscia)->Unit(benchmark::kMillisecond);

void BM_PrzejscieSzkolen(benchmark::State& state) {
  db::Table& t = pliki().szkolenia;
  for (auto _ : state) {
    int n = 0;
    for (t.first(); !t.eof(); t.next())
      n += static_cast<int>(t.fieldByName("NrPracowni").asInteger());
    benchmark::DoNotOptimize(n);
  }
}
BENCHMARK(BM_PrzejscieSzkolen)->Unit(benchmark::kMillisecond);

void BM_PrzegladSzkolen(benchmark::State& state) {
  Pliki& p = pliki();
  WyborSzkolen w;
  w.od = core::Date::fromYmd(2012, 1, 1);
  w.do_ = core::Date::fromYmd(2012, 12, 31);
  for (auto _ : state) {
    utworzTabeleSkolenia(p.skolenie, p.folder);
    benchmark::DoNotOptimize(wypelnijTabeleSkolenia(p.skolenie, p.szkolenia, w));
    p.skolenie.close();
  }
}
BENCHMARK(BM_PrzegladSzkolen)->Unit(benchmark::kMillisecond);

void BM_PrzejscieUrlopowIZasilkowKadr(benchmark::State& state) {
  Pliki& p = pliki();
  for (auto _ : state) {
    int n = 0;
    for (db::Table* t : {&p.urlopy, &p.zasilki})
      for (t->first(); !t->eof(); t->next()) ++n;
    benchmark::DoNotOptimize(n);
  }
}
BENCHMARK(BM_PrzejscieUrlopowIZasilkowKadr)->Unit(benchmark::kMillisecond);

void BM_SwiadectwoPracy(benchmark::State& state) {
  Pliki& p = pliki();
  for (auto _ : state) {
    const auto u = wpisyUrlopow(p.urlopy, 1);
    const auto z = wpisyZasilkow(p.zasilki, 1);
    benchmark::DoNotOptimize(obliczSwiadectwo(u, z, core::Date::fromYmd(2013, 6, 30)));
  }
}
BENCHMARK(BM_SwiadectwoPracy)->Unit(benchmark::kMillisecond);

}  // namespace
