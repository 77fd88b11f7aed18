// The training overview built from a training file of 200 000 trainings (the work table
// SKOLENIE created, every training of the year appended with its sort keys) and a work
// certificate's lines from 5 000 leave and sickness entries of one person read from their
// files, each against a plain walk over the same source table as the baseline of this run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "data/katalog.h"
#include "personnel/dokumenty_kadr.h"
#include "personnel/szkolenia.h"
#include "platform/dbase/table.h"
#include "przebieg.h"

namespace {

constexpr int kSzkolenia = 200000;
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

// The processor time this process has used, in ms: on a loaded machine it swings less than
// the time on the clock.
double czasProcesora() {
  timespec t;
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

struct Czasy {
  double przeglad = 0, przegladProcesora = 0, przejscie = 0;  // ms
};

// One overview of the year's trainings of `zrodlo` into the work table `skolenie` in `folder`,
// and one walk of `zrodlo` beside it, in the order `najpierwPrzeglad` says.
Czasy przegladIPrzejscie(db::Table& skolenie, db::Table& zrodlo, const std::string& folder,
                         bool najpierwPrzeglad) {
  using Zegar = std::chrono::steady_clock;
  WyborSzkolen w;
  w.od = core::Date::fromYmd(2012, 1, 1);
  w.do_ = core::Date::fromYmd(2012, 12, 31);
  Czasy c;
  for (int k = 0; k < 2; ++k) {
    const auto t0 = Zegar::now();
    if ((k == 0) == najpierwPrzeglad) {
      const double p0 = czasProcesora();
      utworzTabeleSkolenia(skolenie, folder);
      benchmark::DoNotOptimize(wypelnijTabeleSkolenia(skolenie, zrodlo, w));
      skolenie.close();
      c.przegladProcesora = czasProcesora() - p0;
      c.przeglad = std::chrono::duration<double, std::milli>(Zegar::now() - t0).count();
    } else {
      int n = 0;
      for (zrodlo.first(); !zrodlo.eof(); zrodlo.next())
        n += static_cast<int>(zrodlo.fieldByName("NrPracowni").asInteger());
      benchmark::DoNotOptimize(n);
      c.przejscie = std::chrono::duration<double, std::milli>(Zegar::now() - t0).count();
    }
  }
  return c;
}

// The argument that makes this program run the overviews of a fresh process (see below).
constexpr const char* kNowyProces = "--przeglad-w-nowym-procesie";
constexpr int kPrzegladyProcesu = 4;

// In a process of its own, started for it: kPrzegladyProcesu overviews of the training file in
// `folder`, each in turn with a walk of it (the overview first in the first pair), their times
// printed a line each.
int przegladyProcesu(const std::string& folder) {
  db::Table szkolenia{"bSzkolenia"}, skolenie{"bBazaPomoc"};
  szkolenia.setFolder(folder);
  szkolenia.setTableName("LPSZKOLE.dBF");
  szkolenia.open();
  for (int i = 0; i < kPrzegladyProcesu; ++i) {
    const Czasy c = przegladIPrzejscie(skolenie, szkolenia, folder, i % 2 == 0);
    // Whole nanoseconds: the two processes read numbers under different locales (the reading
    // one has the Qt application's, with its decimal comma).
    const auto ns = [](double ms) { return static_cast<long long>(ms * 1e6); };
    std::printf("%lld %lld %lld\n", ns(c.przeglad), ns(c.przegladProcesora), ns(c.przejscie));
  }
  return 0;
}
const WejscieProcesuBench kWejsciePrzegladow(kNowyProces, przegladyProcesu);

// The training overview against one walk of the trainings it reads, the two timed in turn
// within each iteration so that a load on the machine weighs on both alike. The first overview
// of a process is reported apart from the later ones: each iteration starts this program
// afresh for kPrzegladyProcesu overviews of the same file (the file in the system's cache, as
// the walks of this process left it).
void BM_PrzegladSzkolenWobecPrzejscia(benchmark::State& state) {
  Pliki& p = pliki();
  for (p.szkolenia.first(); !p.szkolenia.eof(); p.szkolenia.next()) {
  }
  const std::string polecenie = "'" + std::filesystem::read_symlink("/proc/self/exe").string() +
                                "' " + kNowyProces + " '" + p.folder + "'";
  std::vector<double> pierwsze, pozniejsze, pierwszeProcesora, pozniejszeProcesora, przejscia;
  for (auto _ : state) {
    FILE* proces = popen(polecenie.c_str(), "r");
    if (!proces) {
      state.SkipWithError("the overviews' process could not be started");
      return;
    }
    Czasy c;
    double czas = 0;
    long long przeglad = 0, przegladProcesora = 0, przejscie = 0;
    for (int i = 0; i < kPrzegladyProcesu && std::fscanf(proces, "%lld %lld %lld", &przeglad,
                                                         &przegladProcesora, &przejscie) == 3;
         ++i) {
      c.przeglad = przeglad / 1e6;
      c.przegladProcesora = przegladProcesora / 1e6;
      c.przejscie = przejscie / 1e6;
      (i == 0 ? pierwsze : pozniejsze).push_back(c.przeglad);
      (i == 0 ? pierwszeProcesora : pozniejszeProcesora).push_back(c.przegladProcesora);
      przejscia.push_back(c.przejscie);
      czas += c.przeglad + c.przejscie;
    }
    const int wynik = pclose(proces);
    if (wynik != 0 || pierwsze.empty()) {
      state.SkipWithError("the overviews' process failed");
      return;
    }
    state.SetIterationTime(czas / 1e3);
  }
  const auto mediana = [](std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
  };
  const double pierwszy = mediana(pierwsze), pozniej = mediana(pozniejsze),
               przejscie = mediana(przejscia);
  state.counters["first_ms"] = pierwszy;
  state.counters["later_ms"] = pozniej;
  state.counters["walk_ms"] = przejscie;
  state.counters["first_per_later"] = pozniej > 0 ? pierwszy / pozniej : 0;
  const double pierwszyProcesora = mediana(pierwszeProcesora),
               pozniejProcesora = mediana(pozniejszeProcesora);
  state.counters["first_cpu_ms"] = pierwszyProcesora;
  state.counters["later_cpu_ms"] = pozniejProcesora;
  state.counters["first_per_later_cpu"] =
      pozniejProcesora > 0 ? pierwszyProcesora / pozniejProcesora : 0;
  state.counters["later_per_walk"] = przejscie > 0 ? pozniej / przejscie : 0;
  state.counters["first_per_walk"] = przejscie > 0 ? pierwszy / przejscie : 0;
}
BENCHMARK(BM_PrzegladSzkolenWobecPrzejscia)
    ->UseManualTime()
    ->Iterations(7)
    ->Unit(benchmark::kMillisecond);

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

// The overview against the walk of the trainings it reads.
const PodsumowanieBench kPodsumowanie("personnel_dokumenty", [](const RatioReporter& r) {
  if (const auto* run = r.find("BM_PrzegladSzkolenWobecPrzejscia")) {
    const auto& c = run->counters;
    std::printf("%-58s %6.2f\n", "training overview / one walk of the trainings",
                c.at("later_per_walk").value);
    std::printf("%-58s %6.2f\n", "  the first overview of a process / that walk",
                c.at("first_per_walk").value);
  }
});

}  // namespace
