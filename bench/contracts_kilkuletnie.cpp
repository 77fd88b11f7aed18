// The bill run of the multi-year contracts: 1 000 marked contracts paid by the hour, each
// billed with its gross found from the net amount, computed and posted into the year's
// contracts table. The baseline of this run is marking the same 1 000 contracts.
#include <benchmark/benchmark.h>

#include <string>

#include "contracts/rachunek_w_tabeli.h"
#include "contracts/umowy_kilkuletnie.h"
#include "data/GBazy.h"
#include "data/GBazyLis.h"
#include "data/GBazyUmo.h"
#include "data/moduly.h"
#include "data/otwarcie.h"
#include "data/stan.h"
#include "data/tworzenie_ksiegowosc.h"
#include "data/wiersz_wazny.h"
#include "platform/dbase/table.h"
#include "wspolne.h"

namespace {

constexpr int kUmowy = 1000;
// Contract i goes to person 1 + i % 50, so i = 49 gives person 50, i = 50 gives person 1 again,
// and each person ends up with 20 contracts.
constexpr int kOsoby = 50;

// The folder member is initialised before the constructor body runs, so its path is ready for
// creating the firm. The tables belong to the shared data modules, not to this struct, so both
// benchmarks work on the same rows and leave their changes to each other.
struct Firma {
  std::string folder = folderBench("kilkuletnie-bench");
  Firma() {
    utworzFirmeBench(folder, "2012", "03");
    MKsiega().czyFirmaOtwarta = true;
    db::Table& b = BazyLista->bBiorca;
    b.open();
    for (int i = 1; i <= kOsoby; ++i) {
      b.append();
      b.fieldByName("NrPracowni").setAsInteger(i);
      b.fieldByName("Nazwisko").setAsString("Zleceniobiorca" + std::to_string(i));
      for (const char* pole : {"Emerytalne", "Rentowe", "Chorobowe", "Wypadkowe"})
        b.fieldByName(pole).setAsString("X");
      b.post();
    }
    db::Table& k = BazyUmowy->bKilkaLat;
    k.open();
    // The net amount in Lista001M4 must stay the product of Lista001M7 and Lista001M8: i = 0 gives
    // 25 * 40 = 1000, i = 119 gives 25 * 159 = 3975, and i = 120 starts again at 1000.
    for (int i = 0; i < kUmowy; ++i) {
      k.append();
      k.fieldByName("LpTypListy").setAsString("U1");
      k.fieldByName("NrPracowni").setAsInteger(1 + i % kOsoby);
      k.fieldByName("NazwiskoIm").setAsString("Zleceniobiorca" + std::to_string(1 + i % kOsoby));
      k.fieldByName("CzyAktywna").setAsString("T");
      for (const char* p : {"CzySpolecz", "CzyZdrowot", "CzyPodatek"})
        k.fieldByName(p).setAsString("T");
      k.fieldByName("Lista001M7").setAsFloat(25);
      k.fieldByName("Lista001M8").setAsFloat(40 + i % 120);
      k.fieldByName("Lista001M4").setAsFloat(25.0 * (40 + i % 120));
      k.fieldByName("Lista004M4").setAsFloat(100);
      k.post();
    }
    // The bill run takes these tables by reference along with bKilkaLat and bBiorca, so they are
    // opened once here and stay open through the iterations.
    for (db::Table* t : {&BazyUmowy->bUmowy, &BazyKsiega->bDochodowy, &BazyKsiega->bUbSkladki,
                         &BazyLista->bMinimalna, &BazyLista->bDawca})
      t->open();
  }
  ~Firma() {
    usunFirmeBench(folder);
  }
};

// The static is built on the first call and destroyed at program exit, which is when the folder is
// removed. Calling this before the timed loop keeps the set-up out of the measurement.
Firma& firma() {
  static Firma f;
  return f;
}

void BM_ZaznaczenieUmow(benchmark::State& state) {
  firma();
  for (auto _ : state) umowy::zaznaczAktywne(BazyUmowy->bKilkaLat, true);
}
BENCHMARK(BM_ZaznaczenieUmow)->Unit(benchmark::kMillisecond);

void BM_RachunkiDoUmowKilkuletnich(benchmark::State& state) {
  Firma& f = firma();
  const core::Date wyplata = core::Date::fromYmd(2012, 3, 31);
  for (auto _ : state) {
    // Each iteration has to start from the same state: the contracts marked, no bills left by the
    // previous iteration, and the rate and tax tables set for the payout date. This is done with
    // the clock stopped, so only the bill run is timed.
    state.PauseTiming();
    umowy::zaznaczAktywne(BazyUmowy->bKilkaLat, true);
    BazyUmowy->bUmowy.emptyTable();
    ustawWierszNaDzien(BazyKsiega->bUbSkladki, wyplata);
    ustawWierszNaDzien(BazyLista->bMinimalna, wyplata);
    umowy::ustawRokPodatkowy(BazyKsiega->bDochodowy, 2012);
    state.ResumeTiming();
    const umowy::WynikRachunkow w = umowy::wystawRachunkiKilkaLat(
        BazyUmowy->bKilkaLat, BazyUmowy->bUmowy,
        {BazyKsiega->bDochodowy, BazyKsiega->bUbSkladki, BazyLista->bMinimalna, BazyLista->bBiorca,
         BazyLista->bDawca},
        wyplata, wyplata, f.folder);
    // A run that issues fewer bills would look faster, so any count other than 1 000 turns the
    // result into an error.
    if (w.wystawione != kUmowy) state.SkipWithError("bills missing");
  }
}
BENCHMARK(BM_RachunkiDoUmowKilkuletnich)->Unit(benchmark::kMillisecond);

}  // namespace
