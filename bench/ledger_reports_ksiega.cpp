// The ledger printout (the landscape form, description and amounts on one line) of a large
// firm: the first page of a year of 300 000 documents in the preview against a whole printout
// of 30 000; the peak memory of a process that opens the 300 000 in the preview and pages
// through every page; and the first ledger of a month (25 000 documents) printed in a fresh
// process against its later ones.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFontMetricsF>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/pomocnicze.h"
#include "data/tworzenie_ksiegowosc.h"
#include "ledger_reports/ewidencja.h"
#include "ledger_reports/wydruki_rejestrow.h"
#include "platform/dbase/query.h"
#include "platform/dbase/table.h"
#include "platform/reports/preview.h"
#include "przebieg.h"
#include "wspolne.h"

namespace {

constexpr int kRokDuzejFirmy = 300000;
constexpr int kRokMalejFirmy = 30000;
constexpr int kMiesiac = 25000;

// A ledger of `wiersze` documents in `plik` of `folder`, numbered in the ledger's order.
void wypelnijKsiege(const std::string& folder, const std::string& plik, int wiersze) {
  db::Table t("bMiesiac");
  t.setFolder(folder);
  utworzBazeMiesiaca(t, plik);
  t.open();
  for (int i = 1; i <= wiersze; ++i) {
    t.append();
    t.fieldByName("SYSTEM_KPR").setAsInteger(i);
    t.fieldByName("REJESTR_KP").setAsString("K");
    t.fieldByName("KSIEGOWANO").setAsDate(core::Date::fromYmd(2024, 1 + i % 12, 1 + i % 28));
    t.fieldByName("NR_FAKTURY").setAsString("FV/" + std::to_string(i) + "/2024");
    t.fieldByName("KONTRAHENT").setAsString("Kontrahent nr " + std::to_string(i % 997));
    t.fieldByName("ADRES").setAsString("ul. Długa " + std::to_string(i % 89) + ", Kraków");
    t.fieldByName("ZDARZENIE").setAsString(i % 3 ? "Sprzedaż towarów" : "Zakup materiałów");
    t.fieldByName("PRZYCHOD1").setAsCurrency(core::Currency::fromUnits(100 + i % 97));
    t.fieldByName("PRZYCHOD2").setAsCurrency(core::Currency::fromUnits(i % 7));
    t.fieldByName("ZAKUP1").setAsCurrency(core::Currency::fromUnits(i % 13));
    t.fieldByName("WYDATKI2").setAsCurrency(core::Currency::fromUnits(i % 5));
    t.fieldByName("WYDATKI3").setAsCurrency(core::Currency::fromUnits(i % 11));
    t.post();
  }
  t.close();
}

struct Ksiegi {
  std::string folder = folderBench("ksiega-bench");
  Ksiegi() {
    wypelnijKsiege(folder, "ROK300.DBF", kRokDuzejFirmy);
    // The same documents as the month the menu's ledger query reads (January 2024).
    std::filesystem::copy_file(folder + "ROK300.DBF",
                               folder + nazwaMiesiaca(1, core::Period::month(2024, 1)));
    wypelnijKsiege(folder, "ROK30.DBF", kRokMalejFirmy);
    wypelnijKsiege(folder, "MIES25.DBF", kMiesiac);
  }
  ~Ksiegi() {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
};

Ksiegi& ksiegi() {
  static Ksiegi k;
  return k;
}

UstawieniaRejestru ustawieniaKsiegi() {
  UstawieniaRejestru u;
  u.tytul = "Podatkowa księga przychodów i rozchodów  za 2024";
  u.dataWydruku = "31-12-2024";
  u.firmaDruk = "Duża Firma sp. j.";
  u.miastoDruk = "Kraków";
  return u;
}

void otworz(db::Table& t, const std::string& folder, const std::string& plik) {
  t.setFolder(folder);
  t.setTableName(plik);
  t.open();
}

// The preview of the year's 300 000 documents as it opens: the first page laid out and drawn.
void BM_KsiegaPodgladPierwszejStrony300000(benchmark::State& state) {
  db::Table t;
  otworz(t, ksiegi().folder, "ROK300.DBF");
  const UstawieniaRejestru u = ustawieniaKsiegi();
  for (auto _ : state) {
    TWydrukKsiega2007_A4 w(t, u);
    rep::PreviewWindow okno(w.report, {}, nullptr);
    benchmark::DoNotOptimize(okno.currentPage());
  }
}

// The whole printout of a year of 30 000 documents laid out, as the printer takes it.
void BM_KsiegaCalyWydruk30000(benchmark::State& state) {
  db::Table t;
  otworz(t, ksiegi().folder, "ROK30.DBF");
  const UstawieniaRejestru u = ustawieniaKsiegi();
  int strony = 0;
  for (auto _ : state) {
    TWydrukKsiega2007_A4 w(t, u);
    strony = w.report.prepare().pageCount();
  }
  state.counters["pages"] = strony;
}

// A figure of /proc/self/status in kB ("VmHWM", "RssAnon").
long statusKb(const char* pole) {
  std::ifstream status("/proc/self/status");
  std::string line;
  const std::string prefix = std::string(pole) + ":";
  while (std::getline(status, line))
    if (line.rfind(prefix, 0) == 0) return std::stol(line.substr(prefix.size()));
  return -1;
}

QApplication& aplikacjaProcesu() {
  static char nazwa[] = "tolmar_bench";
  static char* argv[] = {nazwa, nullptr};
  static int argc = 1;
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication aplikacja(argc, argv);
  // What the main window does as it is first shown: a text in the application's font.
  benchmark::DoNotOptimize(QFontMetricsF(QApplication::font()).horizontalAdvance("Księga"));
  return aplikacja;
}

constexpr const char* kPodgladWNowymProcesie = "--podglad-ksiegi-w-nowym-procesie";

// In a process of its own (started with "<road>:<folder>"): the preview of the 300 000
// documents opened, every page read from its first to its last and the last shown; the rows
// come from the table itself (road "tabela") or from the menu's ledger query over the month
// that holds them, as "Księga" prints them (road "zapytanie"). Prints, in kB: the resident
// memory before the rows are opened, its peak, the peak of the process's own memory (the heap,
// read every 100 pages: the table's file mapped for reading is the system's cache, not the
// printout's), the bytes of the pages' records and the size of the table file; and the pages.
int podgladProcesu(const std::string& parametr) {
  const auto dwukropek = parametr.find(':');
  if (dwukropek == std::string::npos) return 2;
  const bool zapytanie = parametr.substr(0, dwukropek) == "zapytanie";
  const std::string folder = parametr.substr(dwukropek + 1);
  aplikacjaProcesu();
  const long przed = statusKb("VmHWM");
  long sterta = statusKb("RssAnon");
  db::Table t;
  db::Query q("bQueryPomoc");
  if (zapytanie) {
    for (const std::string& linia :
         zapytanieKsiegi(folder, core::Period::month(2024, 1), false).sql)
      q.addSql(linia);
    q.open();
  } else {
    otworz(t, folder, "ROK300.DBF");
  }
  TWydrukKsiega2007_A4 w(zapytanie ? static_cast<db::DataSet&>(q) : t, ustawieniaKsiegi());
  rep::PreviewWindow okno(w.report, {}, nullptr);
  const rep::Pages& strony = okno.document().pages;
  std::size_t elementy = 0;
  for (std::size_t i = 0; strony.has(i); ++i) {
    elementy += strony.load(i).items.size();
    if (i % 100 == 0) sterta = std::max(sterta, statusKb("RssAnon"));
  }
  okno.showPage(okno.pageCount());
  sterta = std::max(sterta, statusKb("RssAnon"));
  benchmark::DoNotOptimize(elementy);
  std::printf(
      "%ld %ld %ld %zu %ld %zu\n", przed, statusKb("VmHWM"), sterta, strony.recordBytes() / 1024,
      static_cast<long>(std::filesystem::file_size(folder + "ROK300.DBF") / 1024), strony.size());
  return 0;
}
const WejscieProcesuBench kWejsciePodgladu(kPodgladWNowymProcesie, podgladProcesu);

std::string polecenieProcesu(const char* argument, const std::string& droga = "") {
  return "'" + std::filesystem::read_symlink("/proc/self/exe").string() + "' " + argument + " '" +
         droga + ksiegi().folder + "'";
}

// The preview's memory with the rows read from the table (argument 0) or through the menu's
// ledger query (1).
void BM_KsiegaPamiecPodgladu300000(benchmark::State& state) {
  const std::string polecenie =
      polecenieProcesu(kPodgladWNowymProcesie, state.range(0) ? "zapytanie:" : "tabela:");
  long przed = 0, szczyt = 0, sterta = 0, plik = 0;
  std::size_t strony = 0, rekordy = 0;
  for (auto _ : state) {
    FILE* proces = popen(polecenie.c_str(), "r");
    if (!proces ||
        std::fscanf(proces, "%ld %ld %ld %zu %ld %zu", &przed, &szczyt, &sterta, &rekordy, &plik,
                    &strony) != 6 ||
        pclose(proces) != 0) {
      state.SkipWithError("the preview's process failed");
      return;
    }
  }
  state.counters["start_MB"] = static_cast<double>(przed) / 1024;
  state.counters["peak_MB"] = static_cast<double>(szczyt) / 1024;
  state.counters["heap_peak_MB"] = static_cast<double>(sterta) / 1024;
  state.counters["records_MB"] = static_cast<double>(rekordy) / 1024;
  state.counters["table_MB"] = static_cast<double>(plik) / 1024;
  state.counters["pages"] = static_cast<double>(strony);
}

constexpr const char* kMiesiacWNowymProcesie = "--ksiega-miesiaca-w-nowym-procesie";
constexpr int kWydrukowProcesu = 4;

// In a process of its own: the month's ledger printed kWydrukowProcesu times, the time of
// each in nanoseconds a line.
int miesiacProcesu(const std::string& folder) {
  aplikacjaProcesu();
  db::Table t;
  otworz(t, folder, "MIES25.DBF");
  const UstawieniaRejestru u = ustawieniaKsiegi();
  for (int i = 0; i < kWydrukowProcesu; ++i) {
    const auto t0 = std::chrono::steady_clock::now();
    {
      TWydrukKsiega2007_A4 w(t, u);
      benchmark::DoNotOptimize(w.report.prepare().pageCount());
    }
    std::printf("%lld\n",
                static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                           std::chrono::steady_clock::now() - t0)
                                           .count()));
  }
  return 0;
}
const WejscieProcesuBench kWejscieMiesiaca(kMiesiacWNowymProcesie, miesiacProcesu);

// The first ledger of each fresh process against the median of its later ones.
void BM_KsiegaMiesiacaWNowymProcesie(benchmark::State& state) {
  const std::string polecenie = polecenieProcesu(kMiesiacWNowymProcesie);
  std::vector<double> ilorazy;
  for (auto _ : state) {
    FILE* proces = popen(polecenie.c_str(), "r");
    std::vector<double> czasy;
    long long ns = 0;
    while (proces && czasy.size() < kWydrukowProcesu && std::fscanf(proces, "%lld", &ns) == 1)
      czasy.push_back(static_cast<double>(ns));
    if (!proces || pclose(proces) != 0 || czasy.size() != kWydrukowProcesu) {
      state.SkipWithError("the ledger's process failed");
      return;
    }
    ilorazy.push_back(czasy[0] / medianaBench({czasy.begin() + 1, czasy.end()}));
    double razem = 0;
    for (double c : czasy) razem += c;
    state.SetIterationTime(razem / 1e9);
  }
  licznikiProporcjiBench(state, "first_per_later", ilorazy);
}

const PodsumowanieBench kPodsumowanie("ledger_reports_ksiega", [](const RatioReporter& r) {
  r.ratio("first page of 300 000 in the preview / whole printout of 30 000",
          "BM_KsiegaPodgladPierwszejStrony300000", "BM_KsiegaCalyWydruk30000/iterations:3");
  for (const char* droga : {"0", "1"})
    if (const auto* run = r.find(std::string("BM_KsiegaPamiecPodgladu300000/") + droga + "/")) {
      const auto& c = run->counters;
      std::printf("%s\n", *droga == '0' ? "the rows read from the table:"
                                        : "the rows read through the menu's ledger query:");
      std::printf("%-58s %6.1f MB\n", "  peak heap paging through 300 000 in the preview",
                  c.at("heap_peak_MB").value);
      std::printf("%-58s %6.1f MB\n", "    of it the pages' records", c.at("records_MB").value);
      std::printf("%-58s %6.1f MB\n", "  peak resident memory with the table's file mapped",
                  c.at("peak_MB").value);
      std::printf("%-58s %6.1f MB\n", "  the table file", c.at("table_MB").value);
      std::printf("%-58s %6.2f\n", "  peak heap / the table file",
                  c.at("heap_peak_MB").value / c.at("table_MB").value);
    }
  wypiszProporcjeBench(r, "BM_KsiegaMiesiacaWNowymProcesie",
                       "first month's ledger of a process / its later ones", "first_per_later");
});

}  // namespace

BENCHMARK(BM_KsiegaPodgladPierwszejStrony300000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KsiegaCalyWydruk30000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_KsiegaPamiecPodgladu300000)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_KsiegaMiesiacaWNowymProcesie)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
