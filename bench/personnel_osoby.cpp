// The person file of 5 000 persons: the picker's search by the beginning of a surname, a new
// person's number (the highest + 1 under the table's lock, the row posted) and the spreadsheet
// dump of the whole file, against a plain walk over every row of the same table as the
// baseline of this run.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "data/tworzenie_place.h"
#include "data/znaki.h"
#include "personnel/pracownicy.h"
#include "personnel/pracownicy_arkusz.h"
#include "platform/dbase/table.h"
#include "wspolne.h"

namespace {

constexpr int kOsoby = 5000;

const char* const kNazwiska[] = {"Kowalski", "Nowak",       "Wiśniewski", "Wójcik",    "Kowalczyk",
                                 "Kamiński", "Lewandowski", "Zieliński",  "Szymański", "Woźniak"};

// LPBIORCA with 5 000 persons, open on its surname index.
struct Plik {
  std::string folder = folderBench("osoby-bench");
  db::Table t{"bBiorca"};
  Plik() {
    t.setFolder(folder);
    t.setTableName("LPBIORCA.dBF");
    utworzBiorcow(t);
    t.setIndexName("INAZWISKO");
    t.open();
    for (int i = 1; i <= kOsoby; ++i) {
      const std::string nazwisko = std::string(kNazwiska[i % 10]) + std::to_string(i);
      t.append();
      t.fieldByName("NrPracowni").setAsInteger(i);
      t.fieldByName("Nazwisko").setAsString(nazwisko);
      t.fieldByName("Nazwisko0").setAsString(kluczSortowania(nazwisko, false, true));
      t.fieldByName("PierwszeIm").setAsString("Jan");
      t.fieldByName("WidocznyLP").setAsString("X");
      t.post();
    }
  }
  ~Plik() {
    t.close();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
};

Plik& plik() {
  static Plik p;
  return p;
}

void BM_PrzejscieTabeli(benchmark::State& state) {
  db::Table& t = plik().t;
  for (auto _ : state) {
    int n = 0;
    for (t.first(); !t.eof(); t.next()) ++n;
    benchmark::DoNotOptimize(n);
  }
}
BENCHMARK(BM_PrzejscieTabeli)->Unit(benchmark::kMillisecond);

void BM_SzukanieWWyborze(benchmark::State& state) {
  db::Table& t = plik().t;
  int i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(szukajNazwiskaOdPoczatku(t, kNazwiska[++i % 10]));
}
BENCHMARK(BM_SzukanieWWyborze)->Unit(benchmark::kMillisecond);

void BM_NumerNowegoPracownika(benchmark::State& state) {
  db::Table& t = plik().t;
  for (auto _ : state) {
    t.append();
    t.fieldByName("Nazwisko").setAsString("Nowy");
    benchmark::DoNotOptimize(t.postWithNextNumber("NrPracowni"));
  }
}
BENCHMARK(BM_NumerNowegoPracownika)->Unit(benchmark::kMillisecond);

void BM_ZrzutPracownikow(benchmark::State& state) {
  Plik& p = plik();
  for (auto _ : state)
    benchmark::DoNotOptimize(zrzutPracownikow(p.t, p.folder, core::DateTime::now()));
}
BENCHMARK(BM_ZrzutPracownikow)->Unit(benchmark::kMillisecond);

}  // namespace
