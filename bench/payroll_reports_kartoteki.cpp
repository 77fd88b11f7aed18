// The yearly pay cards of 1 000 persons with twelve lists and a bill each, printed to the page
// model through the dispatcher: the cards from lists (38) and the short cards (37), against the
// baseline of a plain walk over the same year's rows reading the card's amounts; and the first
// cards of a fresh process against its later ones.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <QFontMetricsF>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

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

// The cards of a code (first argument) printed to pages kept as the program keeps them, packed
// records (second argument 0), or whole as they were laid out (1): the floor of the records.
void BM_Kartoteki1000(benchmark::State& state) {
  Firma& f = firma();
  const int kod = static_cast<int>(state.range(0));
  rep::setPageStorage(state.range(1) ? rep::PageStorage::Whole : rep::PageStorage::Records);
  ui::TestDriver driver;
  driver.onMessage("", ui::mrYes);
  for (auto _ : state) {
    f.strony = 0;
    wykonajPolecenieSqlMenu(kod);
  }
  rep::setPageStorage(rep::PageStorage::Records);
  state.counters["pages"] = f.strony;
}

// The processor time this process has used, in ms: on a loaded machine it swings less than
// the time on the clock.
double czasProcesora() {
  timespec t;
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The argument that makes this program print the cards in a fresh process (see below).
constexpr const char* kNowyProces = "--kartoteki-w-nowym-procesie";
constexpr int kKartotekiProcesu = 4;

// In a process of its own, started for it with "<code>:<folder>", standing for the program after
// its start: the cards of that code printed kKartotekiProcesu times over the company in the
// folder, the time of each (whole nanoseconds, read under another locale), its processor time,
// its page faults and its pages printed a line each.
int kartotekiProcesu(const std::string& parametr) {
  const auto dwukropek = parametr.find(':');
  if (dwukropek == std::string::npos) return 2;
  const int kod = std::stoi(parametr.substr(0, dwukropek));
  static char nazwa[] = "tolmar_bench";
  static char* argv[] = {nazwa, nullptr};
  static int argc = 1;
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication aplikacja(argc, argv);
  // What the program's main window does as it is first shown: a text laid out in the
  // application's font (the system's font list read once), before any printout.
  benchmark::DoNotOptimize(QFontMetricsF(QApplication::font()).horizontalAdvance("Księga"));
  MKsiega().podgladWydruku = false;
  otworzFirmeBench(parametr.substr(dwukropek + 1), "2024", "12");
  int strony = 0;
  urzadzeniaWydruku().print = [&strony](const rep::Document& d, const rep::PrintSettings&) {
    strony += d.pageCount();
  };
  {
    ui::TestDriver driver;
    driver.onMessage("", ui::mrYes);
    for (int i = 0; i < kKartotekiProcesu; ++i) {
      strony = 0;
      rusage przed, po;
      getrusage(RUSAGE_SELF, &przed);
      const double p0 = czasProcesora();
      const auto t0 = std::chrono::steady_clock::now();
      wykonajPolecenieSqlMenu(kod);
      const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                          std::chrono::steady_clock::now() - t0)
                          .count();
      const auto nsProcesora = static_cast<long long>((czasProcesora() - p0) * 1e6);
      getrusage(RUSAGE_SELF, &po);
      std::printf("%lld %lld %ld %d\n", static_cast<long long>(ns), nsProcesora,
                  po.ru_minflt - przed.ru_minflt, strony);
    }
  }
  zwolnijModulyDanych();
  return 0;
}
const WejscieProcesuBench kWejscieKartotek(kNowyProces, kartotekiProcesu);

// The first cards after the program starts against the later ones of the same process: each
// iteration starts this program afresh for kKartotekiProcesu printings of the cards (the tables
// in the system's cache, as the earlier processes left them); the ratio of the first to the
// median of the later ones of each process, their median, least and greatest over the processes.
void BM_KartotekiWNowymProcesie(benchmark::State& state) {
  Firma& f = firma();
  const std::string polecenie = "'" + std::filesystem::read_symlink("/proc/self/exe").string() +
                                "' " + kNowyProces + " '" + std::to_string(state.range(0)) + ":" +
                                f.folder + "'";
  std::vector<double> pierwsze, pozniejsze, ilorazy, ilorazyProcesora, bledyPierwszych,
      bledyPozniejszych;
  int strony = 0;
  for (auto _ : state) {
    FILE* proces = popen(polecenie.c_str(), "r");
    if (!proces) {
      state.SkipWithError("the cards' process could not be started");
      return;
    }
    std::vector<double> czasy, procesora, bledy;
    long long ns = 0, nsProcesora = 0;
    long bledyStron = 0;
    while (czasy.size() < kKartotekiProcesu &&
           std::fscanf(proces, "%lld %lld %ld %d", &ns, &nsProcesora, &bledyStron, &strony) == 4) {
      czasy.push_back(static_cast<double>(ns) / 1e6);
      procesora.push_back(static_cast<double>(nsProcesora) / 1e6);
      bledy.push_back(static_cast<double>(bledyStron));
    }
    if (pclose(proces) != 0 || czasy.size() != kKartotekiProcesu) {
      state.SkipWithError("the cards' process failed");
      return;
    }
    // The first of the process against the median of its later ones.
    const auto pierwszyWobec = [](std::vector<double> v) {
      std::vector<double> reszta(v.begin() + 1, v.end());
      std::sort(reszta.begin(), reszta.end());
      return std::make_pair(v[0], reszta[reszta.size() / 2]);
    };
    const auto [pierwszy, pozniej] = pierwszyWobec(czasy);
    const auto [pierwszyProcesora, pozniejProcesora] = pierwszyWobec(procesora);
    const auto [bledyPierwszego, bledyPozniej] = pierwszyWobec(bledy);
    pierwsze.push_back(pierwszy);
    pozniejsze.push_back(pozniej);
    ilorazy.push_back(pierwszy / pozniej);
    ilorazyProcesora.push_back(pierwszyProcesora / pozniejProcesora);
    bledyPierwszych.push_back(bledyPierwszego);
    bledyPozniejszych.push_back(bledyPozniej);
    double razem = 0;
    for (double c : czasy) razem += c;
    state.SetIterationTime(razem / 1e3);
  }
  const auto mediana = [](std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
  };
  state.counters["first_ms"] = mediana(pierwsze);
  state.counters["later_ms"] = mediana(pozniejsze);
  state.counters["first_per_later"] = mediana(ilorazy);
  state.counters["first_per_later_min"] = *std::min_element(ilorazy.begin(), ilorazy.end());
  state.counters["first_per_later_max"] = *std::max_element(ilorazy.begin(), ilorazy.end());
  state.counters["first_per_later_cpu"] = mediana(ilorazyProcesora);
  state.counters["first_page_faults"] = mediana(bledyPierwszych);
  state.counters["later_page_faults"] = mediana(bledyPozniejszych);
  state.counters["pages"] = strony;
}

// The ratios of the cards to the plain walk, and of the first cards of a process to its later
// ones.
const PodsumowanieBench kPodsumowanie("payroll_reports_kartoteki", [](const RatioReporter& r) {
  r.ratio("cards from lists of 1 000 persons / plain walk of the year's rows",
          "BM_Kartoteki1000/38/0/iterations:1", "BM_PrzejscieWierszyRoku");
  r.ratio("short cards of 1 000 persons / plain walk of the year's rows",
          "BM_Kartoteki1000/37/0/iterations:1", "BM_PrzejscieWierszyRoku");
  r.ratio("cards from lists, page records / pages kept whole", "BM_Kartoteki1000/38/0/iterations:1",
          "BM_Kartoteki1000/38/1/iterations:1");
  r.ratio("short cards, page records / pages kept whole", "BM_Kartoteki1000/37/0/iterations:1",
          "BM_Kartoteki1000/37/1/iterations:1");
  for (const char* kod : {"38", "37"})
    if (const auto* run = r.find(std::string("BM_KartotekiWNowymProcesie/") + kod + "/")) {
      const auto& c = run->counters;
      std::printf("%-58s %6.2f (%.2f .. %.2f)\n",
                  (std::string("first cards ") + kod + " of a process / its later ones").c_str(),
                  c.at("first_per_later").value, c.at("first_per_later_min").value,
                  c.at("first_per_later_max").value);
      std::printf("%-58s %6.2f\n", "  in processor time", c.at("first_per_later_cpu").value);
      // A page fault brings one fresh page of memory (4 KiB) into the process.
      std::printf("%-58s %6.1f\n", "  fresh memory a page of the first printing, KiB",
                  c.at("first_page_faults").value * 4.0 / c.at("pages").value);
    }
});

}  // namespace

BENCHMARK(BM_PrzejscieWierszyRoku)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Kartoteki1000)
    ->Args({38, 0})
    ->Args({38, 1})
    ->Args({37, 0})
    ->Args({37, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_KartotekiWNowymProcesie)
    ->Arg(38)
    ->Arg(37)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
