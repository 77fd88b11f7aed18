#pragma once
// What the benchmarks share: a fresh scratch folder and the year table of a company.
#include <cstdlib>
#include <filesystem>
#include <string>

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
