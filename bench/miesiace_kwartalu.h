#pragma once
// What the VAT benchmarks share: a temporary company folder with the month tables of the
// first quarter of 2015 and of December 2014 (a quarter of the rows), and the baseline, a
// plain scan of those tables reading one field of every row.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "data/pomocnicze.h"
#include "data/tworzenie_ksiegowosc.h"
#include "platform/dbase/table.h"
#include "wspolne.h"

struct MiesiaceKwartalu {
  std::string folder;
  // `wiersz` fills row i of a table in insert state.
  MiesiaceKwartalu(const char* nazwa, int wMiesiacu,
                   const std::function<void(db::Table&, int)>& wiersz) {
    folder = folderBench(nazwa);
    for (int m = 0; m <= 3; ++m) {
      db::Table t("bMiesiac");
      t.setFolder(folder);
      utworzBazeMiesiaca(t, plik(m));
      t.open();
      for (int i = 0; i < (m == 0 ? wMiesiacu / 4 : wMiesiacu); ++i) {
        t.append();
        wiersz(t, i);
        t.post();
      }
      t.close();
    }
  }
  ~MiesiaceKwartalu() {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
  // Month 0 is December 2014, 1..3 the months of 2015.
  static std::string plik(int m) {
    return m == 0 ? nazwaMiesiaca(1, 12, "2014") : nazwaMiesiaca(1, m, "2015");
  }
};

inline void skanujMiesiace(benchmark::State& state, const MiesiaceKwartalu& c, const char* pole) {
  for (auto _ : state) {
    core::Currency suma;
    for (int m = 0; m <= 3; ++m) {
      db::Table t("bBazaPomoc");
      t.setFolder(c.folder);
      t.setTableName(MiesiaceKwartalu::plik(m));
      t.open();
      db::Field& f = t.fieldByName(pole);
      for (t.first(); !t.eof(); t.next()) suma += f.asCurrency();
      t.close();
    }
    benchmark::DoNotOptimize(suma);
  }
}
