// The monthly settlement set of 1 000 insured persons from a year of payroll rows, contract
// bills, running contracts, benefits and leave: gathering the rows, recreating the three work
// tables and writing the KEDU text, against a plain walk over the same source tables as the
// baseline of this run.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "data/tworzenie_ksiegowosc.h"
#include "data/tworzenie_place.h"
#include "platform/dbase/table.h"
#include "przebieg.h"
#include "wspolne.h"
#include "zus/dokumenty_rozliczeniowe.h"
#include "zus/zestaw_rozliczeniowy.h"

namespace {

// With 1000 persons the loops below append 1000 person rows, 10 800 payroll rows (900 persons by
// 12 months), 1300 contract rows (100 persons by 13), 2000 benefit rows and 1000 leave rows. The
// plain walk therefore reads 16 100 rows per iteration.
constexpr int kOsoby = 1000;

// Owns the scratch folder, the eight tables in it and the source record handed to the settlement
// code. `zrodla` keeps the addresses of the tables beside it, so the object has to stay where it
// was constructed; firma() sees to that with one static instance.
struct Firma {
  std::string folder = folderBench("zestaw-zus-bench");
  db::Table biorca{"bBiorca"}, lista{"bListaPlac"}, umowy{"bUmowy"}, podatnik{"bPodatnik"},
      ubdzial{"bUbDzialalnosc"}, ubskala{"bUbSkladki"}, zasilki{"bZasilki"}, urlopy{"bUrlopy"};
  zus::ZrodlaZestawu zrodla;
  core::Period okres = core::Period::month(2015, 6);

  // Fills the amounts of the row being appended, so it has to run between append() and post(). The
  // figures agree with each other: 4000 less 390.40, 60 and 98 is 3451.60, and 9% of that is
  // 310.64. A change to one amount means recalculating the ones that follow from it.
  static void kwoty(db::Table& t) {
    const std::pair<const char*, const char*> k[] = {
        {"PodSkEmRen", "4000"},   {"Lista012M4", "4000"},   {"Rozne002M4", "3451.60"},
        {"Ubezp001M4", "390.40"}, {"Ubezp002M4", "60"},     {"Ubezp003M4", "98"},
        {"Rozne007M4", "310.64"}, {"PlatEmeryt", "390.40"}, {"PlatRentow", "260"},
        {"PlatWypadk", "72"},     {"PlatFunPra", "98"},     {"PlatFunGSP", "4"}};
    for (const auto& [pole, kwota] : k) t.fieldByName(pole).setAsString(kwota);
  }

  Firma() {
    // The folder is set on the eight tables first, because the creating calls and the open() loop
    // below rely on it.
    for (db::Table* t : {&biorca, &lista, &umowy, &podatnik, &ubdzial, &ubskala, &zasilki, &urlopy})
      t->setFolder(folder);
    biorca.setTableName("LPBIORCA.dBF");
    utworzBiorcow(biorca);
    lista.setTableName("LPMC2015.DBF");
    utworzListePlac(lista, "LPMC2015.DBF");
    umowy.setTableName("UMMC2015.DBF");
    utworzUmowy(umowy, "UMMC2015.DBF");
    podatnik.setTableName("PODATNIK.dBF");
    utworzPodatnika(podatnik);
    ubdzial.setTableName("UBDZIAL.dBF");
    utworzDzialalnoscUb(ubdzial, true);
    ubskala.setTableName("UBSKALA.dBF");
    utworzSkladkiUb(ubskala, true);
    zasilki.setTableName("LPZASILK.dBF");
    utworzZasilki(zasilki);
    urlopy.setTableName("LPURLOPY.dBF");
    utworzUrlopy(urlopy);
    // Opening waits until the eight files have been created. Rows are appended below to five of
    // the tables; podatnik, ubdzial and ubskala get none here.
    for (db::Table* t : {&biorca, &lista, &umowy, &podatnik, &ubdzial, &ubskala, &zasilki, &urlopy})
      t->open();
    for (int i = 1; i <= kOsoby; ++i) {
      // The LL suffix is needed because the number does not fit in 32 bits. The result has eleven
      // digits and differs for each person: 80000000001 for the first, 80000001000 for the last.
      const std::string pesel = std::to_string(80000000000LL + i);
      biorca.append();
      biorca.fieldByName("NrPracowni").setAsInteger(i);
      biorca.fieldByName("Nazwisko").setAsString("Kowalski" + std::to_string(i));
      biorca.fieldByName("PierwszeIm").setAsString("Jan");
      biorca.fieldByName("BiorcPESEL").setAsString(pesel);
      // The persons marked "_" here are the multiples of ten, the same ones who get contract rows
      // instead of payroll rows below.
      biorca.fieldByName("WidocznyLP").setAsString(i % 10 ? "X" : "_");
      biorca.fieldByName("WidocznyUZ").setAsString("X");
      // The first element spells out std::pair so that the type of the list can be deduced; the
      // others may then be plain braces. The same form is used for the contract row below.
      for (const auto& [pole, kod] : {std::pair{"KodTytulu1", "01"},
                                      {"KodTytulu2", "10"},
                                      {"KodTytulu3", "0"},
                                      {"KodTytulu4", "0"}})
        biorca.fieldByName(pole).setAsString(kod);
      biorca.post();
      // A year of monthly pay for nine persons in ten.
      if (i % 10)
        for (int m = 1; m <= 12; ++m) {
          lista.append();
          lista.fieldByName("NrPracowni").setAsInteger(i);
          lista.fieldByName("LpRkWypla").setAsString("2015");
          // The month is stored as two characters, so June becomes "06" and December "12".
          lista.fieldByName("LpMcWypla").setAsString((m < 10 ? "0" : "") + std::to_string(m));
          kwoty(lista);
          lista.post();
        }
      // A health-only contract running through the year for the tenth, with its monthly bills.
      if (i % 10 == 0) {
        // One "U" row for the contract and twelve "R" rows for its bills go into the same table,
        // which is why that table later serves two roles in `zrodla`.
        umowy.append();
        umowy.fieldByName("NrPracowni").setAsInteger(i);
        umowy.fieldByName("UmCzyUmowa").setAsString("U");
        umowy.fieldByName("CzySpolecz").setAsString("N");
        umowy.fieldByName("CzyZdrowot").setAsString("T");
        umowy.fieldByName("BiorcPESEL").setAsString(pesel);
        umowy.fieldByName("Od_KiedyUM").setAsDate(core::Date::fromYmd(2015, 1, 1));
        umowy.fieldByName("Do_KiedyUM").setAsDate(core::Date::fromYmd(2015, 12, 31));
        for (const auto& [pole, kod] : {std::pair{"KodTytulu1", "04"},
                                        {"KodTytulu2", "11"},
                                        {"KodTytulu3", "0"},
                                        {"KodTytulu4", "0"}})
          umowy.fieldByName(pole).setAsString(kod);
        umowy.post();
        for (int m = 1; m <= 12; ++m) {
          umowy.append();
          umowy.fieldByName("NrPracowni").setAsInteger(i);
          umowy.fieldByName("UmCzyUmowa").setAsString("R");
          umowy.fieldByName("CzySpolecz").setAsString("N");
          umowy.fieldByName("CzyZdrowot").setAsString("T");
          umowy.fieldByName("LpRkWypla").setAsString("2015");
          umowy.fieldByName("LpMcWypla").setAsString((m < 10 ? "0" : "") + std::to_string(m));
          umowy.fieldByName("Rozne002M4").setAsString("1000");
          umowy.fieldByName("Rozne007M4").setAsString("90");
          umowy.post();
        }
      }
      // Two sickness entries and one unpaid leave a person over the year.
      for (int k = 0; k < 2; ++k) {
        // The remainder keeps the month within 1 to 12, and the step of five puts a person's two
        // entries in different months. For person 10 they fall in 1 + 10 = 11 and 1 + 15 % 12 = 4.
        const int m = 1 + (i + k * 5) % 12;
        zasilki.append();
        zasilki.fieldByName("NrPracowni").setAsInteger(i);
        zasilki.fieldByName("KodZasilku").setAsString(i % 50 == 0 ? "4" : "1");
        zasilki.fieldByName("DataOdDnia").setAsDate(core::Date::fromYmd(2015, m, 3));
        zasilki.fieldByName("DataDoDnia").setAsDate(core::Date::fromYmd(2015, m, 12));
        zasilki.fieldByName("LpRkWypla").setAsString("2015");
        zasilki.fieldByName("LpMcWypla").setAsString((m < 10 ? "0" : "") + std::to_string(m));
        zasilki.fieldByName("KL4Wyplaty").setAsString("800");
        // Matches the dates above: the 3rd to the 12th, both ends counted, is ten days.
        zasilki.fieldByName("DniZasilek").setAsInteger(10);
        zasilki.fieldByName("KodPrzerwy").setAsString("313");
        zasilki.post();
      }
      urlopy.append();
      urlopy.fieldByName("NrPracowni").setAsInteger(i);
      urlopy.fieldByName("LpRok").setAsString("2015");
      // The test looks at the month before one is added to it: a remainder of 8 gives "09", a
      // remainder of 9 gives "10".
      urlopy.fieldByName("LpMiesiac")
          .setAsString((i % 12 < 9 ? "0" : "") + std::to_string(1 + i % 12));
      urlopy.fieldByName("CzyPlatny").setAsString("N");
      urlopy.fieldByName("KodPrzerwy").setAsString("111");
      // The leave falls in the month of the person's first sickness entry, but the 20th to the
      // 22nd cannot overlap the 3rd to the 12th.
      urlopy.fieldByName("DataOdDnia").setAsDate(core::Date::fromYmd(2015, 1 + i % 12, 20));
      urlopy.fieldByName("DataDoDnia").setAsDate(core::Date::fromYmd(2015, 1 + i % 12, 22));
      urlopy.post();
    }
    zrodla.listyPlac = {&lista};
    // Bills and running contracts are both read from `umowy`, since its rows hold both kinds.
    zrodla.rachunki = {&umowy};
    zrodla.umowyTrwajace = {&umowy};
    zrodla.osoby = &biorca;
    zrodla.podatnik = &podatnik;
    zrodla.ubdzial = &ubdzial;
    zrodla.ubskala = &ubskala;
    zrodla.zasilki = &zasilki;
    zrodla.urlopy = &urlopy;
  }
  // The tables are closed before their files are deleted. The error_code form of remove_all
  // reports a failed removal through `ec` instead of throwing out of the destructor.
  ~Firma() {
    for (db::Table* t : {&biorca, &lista, &umowy, &podatnik, &ubdzial, &ubskala, &zasilki, &urlopy})
      t->close();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
};

// The data is built on the first call and shared by both benchmarks. Each calls this before its
// timing loop, so building the tables is not part of the measured time.
Firma& firma() {
  static Firma f;
  return f;
}

// Reads one field per row, so that the baseline includes fetching a value and not just moving the
// cursor. The sum goes to DoNotOptimize to keep the reads from being dropped.
void BM_PrzejscieZrodel(benchmark::State& state) {
  Firma& f = firma();
  for (auto _ : state) {
    long long n = 0;
    for (db::Table* t : {&f.biorca, &f.lista, &f.umowy, &f.zasilki, &f.urlopy})
      for (t->first(); !t->eof(); t->next()) n += t->fieldByName("NrPracowni").asInteger();
    benchmark::DoNotOptimize(n);
  }
}
BENCHMARK(BM_PrzejscieZrodel)->Unit(benchmark::kMillisecond);

// Each iteration repeats the whole chain, including writing the work tables into the same folder
// again. The length of the text is carried out of the loop so that the result counts as used.
void BM_ZestawRozliczeniowy(benchmark::State& state) {
  Firma& f = firma();
  std::size_t dlugosc = 0;
  for (auto _ : state) {
    // The callback takes a text and does nothing with it, so showing messages adds nothing to the
    // time.
    const zus::ZestawRozliczeniowy z =
        zus::zbierzZestawRozliczeniowy(f.okres, f.zrodla, [](const std::string&) {});
    zus::zapiszTabeleZestawu(f.folder, z);
    zus::PlikKedu kedu(core::Date::fromYmd(2015, 7, 10));
    zus::NaglowekRozliczenia n{f.okres, "2", "1.80", {}, core::Date::fromYmd(2015, 7, 10)};
    zus::dopiszDokumentyRozliczeniowe(kedu, z, n, &f.podatnik, &f.ubdzial,
                                      [](const std::string&) {});
    dlugosc = kedu.tresc().size();
    // Set inside the loop because `z` lives for one iteration; the value of the last one remains.
    state.counters["ubezpieczeni"] = z.liczbaUbezpieczonych;
  }
  benchmark::DoNotOptimize(dlugosc);
}
BENCHMARK(BM_ZestawRozliczeniowy)->Unit(benchmark::kMillisecond);

// The ratio of the settlement set to the plain walk.
const PodsumowanieBench kPodsumowanie("zus_zestaw_rozliczeniowy", [](const RatioReporter& r) {
  r.ratio("zestaw rozliczeniowy / przejście źródeł", "BM_ZestawRozliczeniowy",
          "BM_PrzejscieZrodel");
});

}  // namespace
