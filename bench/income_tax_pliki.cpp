// The PIT e-declaration files over a declaration table of 1 000 marked PIT-11: one file per
// person, and the collective PIT-11Z of 1 000 positions, against writing files of the same
// size (the baseline of this run). The closing lines give the medians and the ratios.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "data/moduly.h"
#include "data/tworzenie_place.h"
#include "income_tax/plik_pit11.h"
#include "platform/core/files.h"
#include "platform/dbase/table.h"
#include "przebieg.h"
#include "wspolne.h"

namespace {

// Sets the rows in the declaration table, the files in one baseline pass and the count PlikiPit11
// expects, so all three change together. The "1 000 files" in the closing printf is fixed text and
// would need changing by hand.
constexpr int kOsob = 1000;

// The member order matters: pliki is initialised from folder by plain concatenation, so folder
// must be declared first and end with a separator.
struct Firma {
  std::string folder = folderBench("pit11-bench");
  std::string pliki = folder + "PlikiXML/";
  db::Table dek{"bDekPit11"}, podatnik{"bPodatnik"}, dawca{"bDawca"};
  Firma() {
    ustawKatalogProgramu(folder);
    std::filesystem::create_directories(pliki);
    dek.setFolder(folder);
    utworzDekPit11(dek);
    dek.open();
    for (int i = 0; i < kOsob; ++i) {
      dek.append();
      // Writes to the record dek is currently appending, so it may be called only between append()
      // and post().
      auto t = [&](const char* pole, const std::string& w) {
        dek.fieldByName(pole).setAsString(w);
      };
      t("SymbolDruk", "PIT-11");
      t("ZnakPomoc", "#");
      t("US_NazwaNr", "1471");
      t("CelZlozeni", "X");
      t("D_Rodzaj1", "X");
      t("DawcaNIP", "526-000-12-46");
      t("D_Nazwa1", "Przedsiębiorstwo Handlowe & Syn sp. z o.o.");
      t("DawcaRegon", "012345678");
      t("PESEL_NIP", "P");
      // The LL suffix is needed because the number does not fit in 32 bits. Each row gets its own
      // value: i = 0 gives 80010100000 and i = 999 gives 80010100999.
      t("BiorcPESEL", std::to_string(80010100000LL + i));
      t("Nazwisko", "Kowalska-Żak " + std::to_string(i));
      t("PierwszeIm", "Łucja");
      t("OBOWIAZEK", "1");
      t("P_Kraj_Pr", "PL");
      t("BiorcUlica", "Długa");
      t("BiorNrDomu", "5");
      t("BiorMiejsc", "Warszawa");
      t("BiorKodPoc", "00-950");
      t("Informac_1", "X");
      dek.fieldByName("NrPracowni").setAsInteger(i + 1);
      dek.fieldByName("Od_DataPit").setAsDate(core::Date::fromYmd(2015, 1, 1));
      dek.fieldByName("Do_DataPit").setAsDate(core::Date::fromYmd(2015, 12, 31));
      dek.fieldByName("DataUrodze").setAsDate(core::Date::fromYmd(1980, 1, 1));
      // The amounts agree with each other: 48000 less costs of 1335 leaves the 46665 written as
      // income.
      dek.fieldByName("C01_Przych").setAsCurrency(core::Currency::parse("48000"));
      dek.fieldByName("C01_Koszty").setAsCurrency(core::Currency::parse("1335"));
      dek.fieldByName("C01_Dochod").setAsCurrency(core::Currency::parse("46665"));
      dek.fieldByName("C01_Zalicz").setAsCurrency(core::Currency::parse("3500"));
      dek.fieldByName("CKwota_001").setAsCurrency(core::Currency::parse("6580.80"));
      dek.fieldByName("CKwota_002").setAsCurrency(core::Currency::parse("3209.99"));
      dek.post();
    }
    podatnik.setFolder(folder);
    podatnik.setTableName("PODATNIK.dBF");
    dawca.setFolder(folder);
    utworzDawce(dawca, true);
  }
  // Runs at program exit, since the only instance is a static; the table is closed before its
  // folder is deleted.
  ~Firma() {
    dek.close();
    std::filesystem::remove_all(folder);
  }
};

// Built on the first call and then shared by every benchmark and repetition. The callers fetch it
// before their timing loop, so filling the table is not measured.
Firma& firma() {
  static Firma f;
  return f;
}

// One iteration writes 1000 files of 2600 bytes, about 2.6 MB; later iterations write to the same
// names again.
void ZapisPlikow(benchmark::State& s) {
  Firma& f = firma();
  const std::string tresc(2600, 'x');
  for (auto _ : s)
    for (int i = 0; i < kOsob; ++i)
      core::writeFile(f.pliki + "baza_" + std::to_string(i) + ".XML", tresc);
}

void PlikiPit11(benchmark::State& s) {
  Firma& f = firma();
  for (auto _ : s) {
    const WynikPlikowPit w = zapiszPlikiPit11(f.dek, true, f.pliki, f.folder);
    if (static_cast<int>(w.zapisane.size()) != kOsob) s.SkipWithError("not every file written");
  }
}

// Here one iteration yields a single file for all the rows, so its ratio sets one large file
// against the baseline's thousand small ones.
void PlikPit11Z(benchmark::State& s) {
  Firma& f = firma();
  for (auto _ : s) {
    const WynikPlikowPit w = zapiszPlikPit11Z(f.dek, f.podatnik, f.dawca, f.folder);
    if (w.zapisane.size() != 1) s.SkipWithError("PIT-11Z not written");
  }
}

// The function names registered here are the keys the summary looks medians up by, so a rename
// must be repeated there.
BENCHMARK(ZapisPlikow)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(PlikiPit11)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(PlikPit11Z)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

// The medians of the run and their ratios to the baseline.
const PodsumowanieBench kPodsumowanie("income_tax_pliki", [](const RatioReporter& r) {
  // Dividing by 1e6 turns nanoseconds into milliseconds: 250000000 becomes 250.0. A zero median on
  // either side prints no line, which also keeps the ratio from dividing by zero.
  const double baza = r.median("ZapisPlikow") / 1e6;
  for (const char* n : {"PlikiPit11", "PlikPit11Z"})
    if (baza > 0 && r.median(n) > 0)
      std::printf("%s: %.1f ms median, %.2f x writing 1 000 files of the same size (%.1f ms)\n", n,
                  r.median(n) / 1e6, r.median(n) / 1e6 / baza, baza);
});

}  // namespace
