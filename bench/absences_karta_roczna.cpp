// The yearly working-time cards of 1 000 employees from the calendar source, with 20 000 leave
// and sickness entries, against a plain walk over the leave and sickness files as the baseline
// of this run.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "absences/karta_roczna.h"
#include "data/kalendarz.h"
#include "data/tworzenie_place.h"
#include "platform/dbase/table.h"

namespace {

constexpr int kOsoby = 1000;
constexpr int kWpisow = 10000;  // of each kind

std::string nowyFolder() {
  std::string path = (std::filesystem::temp_directory_path() / "roczna-bench-XXXXXX").string();
  // mkdtemp replaces the six X in place, so it needs the writable buffer of path, and creates the
  // folder; without one the run cannot go on.
  if (!mkdtemp(path.data())) std::abort();
  return path + "/";
}

// The working files of one run, filled once and shared by both benchmarks. The tables live in a
// temporary folder that the destructor removes.
struct Pliki {
  std::string folder = nowyFolder();
  db::Table biorca{"bBiorca"}, urlopy{"bUrlopy"}, zasilki{"bZasilki"}, robocze{"bRobocze"},
      karty{"bCzasPracy"};
  Pliki() {
    for (db::Table* t : {&biorca, &urlopy, &zasilki, &robocze, &karty}) t->setFolder(folder);
    biorca.setTableName("LPBIORCA.dBF");
    utworzBiorcow(biorca);
    urlopy.setTableName("LPURLOPY.dBF");
    utworzUrlopy(urlopy);
    zasilki.setTableName("LPZASILK.dBF");
    utworzZasilki(zasilki);
    robocze.setTableName("LPDNIROB.dBF");
    utworzKalendarzDniRoboczych(robocze, "2012", true);
    karty.setTableName("CZAS2012.dBF");
    utworzKartyCzasuPracy(karty, "CZAS2012.dBF");
    biorca.open();
    for (int i = 1; i <= kOsoby; ++i) {
      biorca.append();
      biorca.fieldByName("NrPracowni").setAsInteger(i);
      biorca.fieldByName("Nazwisko").setAsString("Kowalski" + std::to_string(i));
      biorca.fieldByName("WidocznyLP").setAsString("X");
      biorca.fieldByName("Czas_Pracy").setAsString("N");
      biorca.fieldByName("WymPracyC1").setAsString("1");
      biorca.fieldByName("WymPracyC2").setAsString("1");
      biorca.post();
    }
    urlopy.setIndexName("IODDNURLOP");
    zasilki.setIndexName("IodZasilek");
    urlopy.open();
    zasilki.open();
    const core::Date styczen = core::Date::fromYmd(2012, 1, 1);
    for (int i = 0; i < kWpisow; ++i) {
      // 37 and 360 share no factor, so the starts spread over 360 days before repeating: i = 10
      // gives 370 % 360 = 10, that is 11 January. The last start is 25 December.
      const core::Date od = styczen.addDays((i * 37) % 360);
      urlopy.append();
      urlopy.fieldByName("NrPracowni").setAsInteger(1 + i % kOsoby);
      urlopy.fieldByName("DataOdDnia").setAsDate(od);
      urlopy.fieldByName("DataDoDnia").setAsDate(od.addDays(4));
      urlopy.fieldByName("CzyPlatny").setAsString("T");
      urlopy.fieldByName("KodUrlopu").setAsString("1");
      urlopy.post();
      zasilki.append();
      // 7 and 1000 share no factor, so each employee still gets ten entries, but mostly from other
      // values of i than the leave: i = 1 is leave of employee 2 and sickness of employee 8.
      zasilki.fieldByName("NrPracowni").setAsInteger(1 + (i * 7) % kOsoby);
      zasilki.fieldByName("DataOdDnia").setAsDate(od.addDays(3));
      // A sickness entry lasts seven days, both ends counted. From the latest start it runs to 3
      // January 2013, so some entries cross the end of the year.
      zasilki.fieldByName("DataDoDnia").setAsDate(od.addDays(9));
      zasilki.fieldByName("KodZasilku").setAsString(std::to_string(i % 6));
      zasilki.post();
    }
    robocze.open();
    karty.open();
  }
  ~Pliki() {
    // The tables are closed before their files go. The error_code form of remove_all reports a
    // failure without throwing, which would end the program inside a destructor.
    for (db::Table* t : {&biorca, &urlopy, &zasilki, &robocze, &karty}) t->close();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
};

Pliki& pliki() {
  // Built on the first call, which both benchmarks make before their loop, so filling the files is
  // not in the measured time.
  static Pliki p;
  return p;
}

void BM_PrzejscieUrlopowIZasilkow(benchmark::State& state) {
  Pliki& p = pliki();
  for (auto _ : state) {
    long long n = 0;
    for (db::Table* t : {&p.urlopy, &p.zasilki})
      for (t->first(); !t->eof(); t->next()) n += t->fieldByName("NrPracowni").asInteger();
    // Keeps the sum in use, so that the compiler cannot drop the walk.
    benchmark::DoNotOptimize(n);
  }
}
BENCHMARK(BM_PrzejscieUrlopowIZasilkow)->Unit(benchmark::kMillisecond);

void BM_KartyRoczneWszystkich(benchmark::State& state) {
  Pliki& p = pliki();
  for (auto _ : state) {
    // The entries, the cards and the calendar are set up again in each iteration, so their cost
    // counts along with the thousand cards.
    const WpisyNieobecnosci wpisy(p.urlopy, p.zasilki);
    const KartyRoku karty(p.karty);
    const auto dni = kalendarzRoku(p.robocze, 2012);
    core::Currency suma;
    for (p.biorca.first(); !p.biorca.eof(); p.biorca.next())
      suma += wypelnijKarteRoczna(p.biorca, dni, wpisy, karty, 2012, {}, false).sumyMiesiecy[0][12];
    benchmark::DoNotOptimize(suma);
  }
}
BENCHMARK(BM_KartyRoczneWszystkich)->Unit(benchmark::kMillisecond);

}  // namespace
