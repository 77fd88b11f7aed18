// An EDI++ file of 5 000 invoices imported into a month that already holds 5 000 rows (the
// whole source read and checked first, the run one unit of work with the cards and the year
// row), against the month fetch of the same 5 000 documents from a drive into the same month
// (each document its own unit). The closing line gives the ratio of this run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "data/tworzenie_ksiegowosc.h"
#include "maintenance/import_dokumentow.h"
#include "maintenance/yT_kTran.h"
#include "platform/core/codepage.h"
#include "platform/core/files.h"
#include "platform/dbase/table.h"
#include "przebieg.h"
#include "wspolne.h"

namespace {

constexpr int kDokumentow = 5000;

// A company in March 2024 whose month holds `rows` invoices FV/1 .. FV/rows.
struct Company {
  std::string folder = folderBench("import-bench");
  explicit Company(int rows) {
    db::Table m("bMiesiac"), rok("bRok"), konfig("bKonfig"), kontrahent("bKontrahent");
    for (db::Table* t : {&m, &rok, &konfig, &kontrahent}) t->setFolder(folder);
    utworzBazeMiesiaca(m, "MAR2024.dBF");
    utworzRokBench(rok, "ROK2024.dBF");
    rok.close();
    kontrahent.setTableName("KONTRAH.dBF");
    utworzKontrahentow(kontrahent);
    konfig.setTableName("KONFIG.dBF");
    utworzKonfig(konfig, true);
    m.open();
    for (int i = 1; i <= rows; ++i) {
      m.append();
      m.fieldByName("NR_FAKTURY").setAsString("FV/" + std::to_string(i));
      m.fieldByName("REJESTR_SZ").setAsString("S");
      m.fieldByName("KWOTA_N22").setAsString("100");
      m.post();
    }
    m.close();
  }
  ~Company() {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
};

// 5 000 invoices FS with a NIP of nine digits (no cards), one VAT line each.
std::string ediFile(const std::string& folder) {
  // The header fields after the 28th up to the 51st the reader uses, empty.
  std::string pozostalePola;
  for (int i = 29; i <= 51; ++i) pozostalePola += ",\"\"";
  std::string t = "[INFO]\r\n\"1.05\",3,1250,\"Subiekt GT\"\r\n\r\n";
  for (int i = 1; i <= kDokumentow; ++i) {
    t += "[NAGLOWEK]\r\n\"FS\",1,0,1,\"\",\"\",\"" + std::to_string(i) +
         "/2024\",\"\",\"\",\"\",\"\",\"KLIENT\",\"Klient sp. z o.o.\",\"\",\"Tarnów\","
         "\"33-100\",\"Polna 1\",\"123456789\",\"\",\"\",\"\",20240305000000,20240305000000,"
         "\"\",\"\",\"\",\"\",100.00" +
         pozostalePola + "\r\n\r\n[ZAWARTOSC]\r\n\"23\",23.0000,100.00,23.00,123.00\r\n\r\n";
  }
  const std::string path = folder + "dane.epp";
  core::writeFile(path, core::fromUtf8(t, core::CodePage::Windows1250));
  return path;
}

// A month file on the drive with the same 5 000 documents, for the fetch.
void monthFile(const std::string& drive) {
  db::Table z("bBazaPomoc");
  z.setFolder(drive);
  utworzBazeMiesiaca(z, "MAR2024.dBF");
  z.open();
  for (int i = 1; i <= kDokumentow; ++i) {
    z.append();
    z.fieldByName("NR_FAKTURY").setAsString(std::to_string(i) + "/2024/FS");
    z.fieldByName("REJESTR_SZ").setAsString("S");
    z.fieldByName("KWOTA_N22").setAsString("100");
    z.post();
  }
}

double gEdi = 0, gFetch = 0;

void BM_ImportEdi(benchmark::State& state) {
  const std::string sources = folderBench("import-bench-src");
  const std::string path = ediFile(sources);
  double total = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto c = std::make_unique<Company>(kDokumentow);
    Rozmowa talk;
    Postep progress;
    const auto start = std::chrono::steady_clock::now();
    state.ResumeTiming();
    const WynikImportu w =
        importujDokumenty({c->folder, core::Period::month(2024, 3)}, "S", path, talk, progress);
    state.PauseTiming();
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (w.dolaczone != kDokumentow) state.SkipWithError("not every document was imported");
    c.reset();
    state.ResumeTiming();
  }
  gEdi = total / static_cast<double>(state.iterations());
  std::error_code ec;
  std::filesystem::remove_all(sources, ec);
}
BENCHMARK(BM_ImportEdi)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_MonthFetchBaseline(benchmark::State& state) {
  const std::string drive = folderBench("import-bench-drive");
  monthFile(drive);
  double total = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto c = std::make_unique<Company>(kDokumentow);
    Postep progress;
    const auto start = std::chrono::steady_clock::now();
    state.ResumeTiming();
    pobierzMiesiac(c->folder, drive, core::Period::month(2024, 3), progress);
    state.PauseTiming();
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    c.reset();
    state.ResumeTiming();
  }
  gFetch = total / static_cast<double>(state.iterations());
  std::error_code ec;
  std::filesystem::remove_all(drive, ec);
}
BENCHMARK(BM_MonthFetchBaseline)->Unit(benchmark::kMillisecond)->Iterations(3);

// The import against the month fetch.
const PodsumowanieBench kPodsumowanie("maintenance_import", [](const RatioReporter&) {
  if (gEdi > 0 && gFetch > 0)
    std::printf(
        "EDI++ import of %d documents into %d rows: %.3f s, %.2f x the month fetch (%.3f s)\n",
        kDokumentow, kDokumentow, gEdi, gEdi / gFetch, gFetch);
});

}  // namespace
