#pragma once
// What the benchmarks share: a fresh scratch folder, a company set up in it, the year table of
// a company and the baseline walks over tables (the reporter of the ratios is in przebieg.h).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <system_error>

#include "data/moduly.h"
#include "data/otwarcie.h"
#include "data/stan.h"
#include "data/tworzenie_ksiegowosc.h"
#include "platform/dbase/table.h"

// A new empty folder "<nazwa>-XXXXXX" under `w` (the system's temporary folder unless given),
// with its trailing slash; a benchmark that cannot make it stops.
inline std::string folderBench(
    const std::string& nazwa,
    const std::filesystem::path& w = std::filesystem::temp_directory_path()) {
  std::string sciezka = (w / (nazwa + "-XXXXXX")).string();
  if (!mkdtemp(sciezka.data())) std::abort();
  return sciezka + "/";
}

// Makes `folder` the program's folder of a company working in `rok` / `miesiac` and makes the
// data modules over its tables (a company utworzFirmeBench made, in another process of this
// program).
inline void otworzFirmeBench(const std::string& folder, const std::string& rok,
                             const std::string& miesiac) {
  ustawKatalogProgramu(folder);
  MKsiega().okresRoboczy = core::Period::fromTexts(rok, miesiac);
  utworzModulyDanych();
}

// Makes `folder` the program's folder of a company working in `rok` / `miesiac`: its
// configuration table is created there and the data modules are made over it.
inline void utworzFirmeBench(const std::string& folder, const std::string& rok,
                             const std::string& miesiac) {
  MKsiega().okresRoboczy = core::Period::fromTexts(rok, miesiac);
  {
    db::Table konfig("bKonfig");
    konfig.setFolder(folder);
    konfig.setTableName("KONFIG.dBF");
    utworzKonfig(konfig, true);
  }
  otworzFirmeBench(folder, rok, miesiac);
}

// Frees the data modules of the company made by utworzFirmeBench and removes its folder.
inline void usunFirmeBench(const std::string& folder) {
  zwolnijModulyDanych();
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
}

// The year table `plik` in the folder of `rok` with its thirteen rows numbered 1 .. 13; the
// table is left open.
inline void utworzRokBench(db::Table& rok, const std::string& plik) {
  utworzBazeMiesiaca(rok, plik);
  rok.open();
  for (int i = 1; i <= 13; ++i) {
    rok.append();
    rok.fieldByName("SYSTEM_NR").setAsInteger(i);
    rok.post();
  }
}

// The baseline of a benchmark over a table: one walk over every row of `plik` in `folder` per
// iteration.
inline void przejdzTabeleBench(benchmark::State& state, const std::string& folder,
                               const std::string& plik) {
  db::Table t;
  t.setFolder(folder);
  t.setTableName(plik);
  t.open();
  for (auto _ : state) {
    int n = 0;
    for (t.first(); !t.eof(); t.next()) ++n;
    benchmark::DoNotOptimize(n);
  }
}

// The baseline of a benchmark over several tables: each of `pliki` in `folder` opened and
// walked over every row once per iteration.
inline void przejdzTabelamiBench(benchmark::State& state, const std::string& folder,
                                 std::initializer_list<std::string> pliki) {
  for (auto _ : state) {
    int n = 0;
    for (const std::string& plik : pliki) {
      db::Table t;
      t.setFolder(folder);
      t.setTableName(plik);
      t.open();
      for (t.first(); !t.eof(); t.next()) ++n;
    }
    benchmark::DoNotOptimize(n);
  }
}
