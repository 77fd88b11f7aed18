// Creation of May's basic list for 1 000 persons on a year table that already holds eleven
// months of lists (11 000 rows): the year-to-date sums of every person come from one pass
// over the table. Then the same list with a sickness entry of May for every person, each row
// written with the payout stamp of its entry. The baseline of this run is a plain walk over
// the same year table.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "data/GBazy.h"
#include "data/GBazyLis.h"
#include "data/otwarcie.h"
#include "data/pomocnicze.h"
#include "data/stan.h"
#include "data/tworzenie_ksiegowosc.h"
#include "data/tworzenie_place.h"
#include "payroll/tabele_listy_plac.h"
#include "payroll/tworzenie_listy.h"
#include "platform/dbase/table.h"
#include "wspolne.h"

namespace {

constexpr int kOsoby = 1000;

// A single-company folder for 2015 with the persons and eleven lists (the months other than
// May), a copy of the year table to start each run from, and of the sickness table empty and
// with an entry of May for every person.
struct Firma {
  std::string folder = folderBench("place-bench");
  std::string lista = folder + "LPMC2015.dBF";
  std::string wzor = folder + "wzor.dbf";
  std::string zasilki;
  std::string bezZasilkow = folder + "bez-zasilkow.dbf";
  std::string zZasilkami = folder + "z-zasilkami.dbf";
  Firma() {
    utworzFirmeBench(folder, "2015", "05");
    MKsiega().czyFirmaOtwarta = true;
    db::Table b;
    b.setFolder(folder);
    b.setTableName("LPBIORCA.dBF");
    b.open();
    for (int i = 1; i <= kOsoby; ++i) {
      b.append();
      b.fieldByName("NrPracowni").setAsInteger(i);
      b.fieldByName("Nazwisko").setAsString("Pracownik" + std::to_string(i));
      b.fieldByName("PierwszeIm").setAsString("Jan");
      b.fieldByName("WidocznyLP").setAsString("X");
      b.fieldByName("Przyjecie").setAsDate(core::Date::fromYmd(2014, 1, 2));
      b.fieldByName("GodzinEtat").setAsString("E");
      b.fieldByName("KosztyPrzy").setAsString("_");
      b.fieldByName("UlgaTakNie").setAsString("X");
      b.fieldByName("Kalendarz").setAsString("0");
      b.fieldByName("Lista001M4").setAsCurrency(core::Currency::fromUnits(2000 + i));
      b.post();
    }
    b.close();
    db::Table l;
    l.setFolder(folder);
    l.setTableName("LPMC2015.dBF");
    l.open();
    for (int mc = 1; mc <= 12; ++mc) {
      if (mc == 5) continue;
      const std::string m = liczbaZZerami(mc, 2);
      for (int i = 1; i <= kOsoby; ++i) {
        l.append();
        l.fieldByName("LpTypListy").setAsString("LP");
        l.fieldByName("LpNrIndeks").setAsString("2015" + m + "000");
        l.fieldByName("LpRok").setAsString("2015");
        l.fieldByName("LpMiesiac").setAsString(m);
        l.fieldByName("LpRkWypla").setAsString("2015");
        l.fieldByName("NrPracowni").setAsInteger(i);
        l.fieldByName("Lista012M4").setAsCurrency(core::Currency::fromUnits(2000 + i));
        l.fieldByName("LpPodstawa").setAsCurrency(core::Currency::fromUnits(1700 + i));
        l.post();
      }
    }
    l.close();
    std::filesystem::copy_file(lista, wzor);
    db::Table z;
    z.setFolder(folder);
    z.setTableName("LPZASILK.dBF");
    zasilki = z.path();
    std::filesystem::copy_file(zasilki, bezZasilkow);
    z.open();
    for (int i = 1; i <= kOsoby; ++i) {
      z.append();
      z.fieldByName("LpRok").setAsString("2015");
      z.fieldByName("LpMiesiac").setAsString("05");
      z.fieldByName("NrPracowni").setAsInteger(i);
      z.fieldByName("KodZasilku").setAsString("0");
      z.fieldByName("KL4Wyplaty").setAsCurrency(core::Currency::fromUnits(200));
      z.fieldByName("DniZasilek").setAsInteger(2);
      z.fieldByName("DniZasRobo").setAsInteger(1);
      z.post();
    }
    z.close();
    std::filesystem::copy_file(zasilki, zZasilkami);
  }
  ~Firma() { usunFirmeBench(folder); }
};

Firma& firma() {
  static Firma f;
  return f;
}

void BM_PrzejscieRokuListTworzenia(benchmark::State& state) {
  przejdzTabeleBench(state, firma().folder, "wzor.dbf");
}
BENCHMARK(BM_PrzejscieRokuListTworzenia)->Unit(benchmark::kMillisecond);

// May's list made again from the year table of eleven months, the sickness table copied from
// `wzorZasilkow`.
void utworzenieListy(benchmark::State& state, const std::string& wzorZasilkow) {
  Firma& f = firma();
  ParametryListy p;
  p.D1 = core::Date::fromYmd(2015, 5, 1);
  p.D2 = core::Date::fromYmd(2015, 5, 31);
  p.W = p.D2;
  p.T = core::Date::fromYmd(2015, 6, 22);
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::copy_file(f.wzor, f.lista, std::filesystem::copy_options::overwrite_existing);
    std::filesystem::copy_file(wzorZasilkow, f.zasilki,
                               std::filesystem::copy_options::overwrite_existing);
    state.ResumeTiming();
    const WynikTworzenia w = UtworzNowaListePlac(tabeleListyPlac(), p);
    if (w.utworzonych != kOsoby) state.SkipWithError("not every row was made");
  }
}

void BM_UtworzenieListyTysiacaOsob(benchmark::State& state) {
  utworzenieListy(state, firma().bezZasilkow);
}
BENCHMARK(BM_UtworzenieListyTysiacaOsob)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_UtworzenieListyTysiacaOsobZZasilkami(benchmark::State& state) {
  utworzenieListy(state, firma().zZasilkami);
}
BENCHMARK(BM_UtworzenieListyTysiacaOsobZZasilkami)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
