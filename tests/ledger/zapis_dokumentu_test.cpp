// Documents saved by several real processes at once on one company folder, and a kill at
// each step of a save: every number once, the year row the sum of the month, every unpaid
// document with its open item, and a posting either whole or undone with the user told.
#include "ledger/zapis_dokumentu.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <thread>

#include "data/otwarcie.h"
#include "ledger/dowod_wewnetrzny.h"
#include "platform/core/text.h"
#include "stanowisko/proces.h"
#include "tabele_ksiegi.h"

namespace zapis_dokumentu_test {

namespace {

using ksiega_test::zl;

// Starts the workstation program (saving `liczba` documents, or with 0 fetching the month
// from the folder "naped" of the company's temporary folder); returns its process.
pid_t stanowisko(const std::string& folder, int liczba, const std::string& znacznik,
                 long krokZakonczenia = 0) {
  if (liczba > 0)
    return stanowisko_test::uruchom({folder, std::to_string(liczba), znacznik}, krokZakonczenia);
  return stanowisko_test::uruchom({folder, "pobranie", folder + "naped/"}, krokZakonczenia);
}

using stanowisko_test::kodWyjscia;

// What the company folder holds after the workstations ended.
struct Stan {
  int dokumenty = 0;
  std::set<long long> numery;
  std::vector<std::string> nrFaktur;
  int nieoplacone = 0;
  int nieoplaconeBezPozycji = 0;
  int pozycje = 0;
  core::Currency rokNetto, rokVat, rokPrzychod;
  long long licznik = 0;
};

Stan stan(const std::string& folder) {
  db::Table m, roz, rok, konfig;
  for (auto [t, nazwa] : {std::pair{&m, "MAR2012.dBF"}, std::pair{&roz, "Roz2012.dbf"},
                          std::pair{&rok, "ROK2012.dBF"}, std::pair{&konfig, "KONFIG.dBF"}}) {
    t->setFolder(folder);
    t->setTableName(nazwa);
    t->open();
  }
  Stan s;
  std::map<long long, core::Currency> otwarte;
  for (roz.first(); !roz.eof(); roz.next()) {
    ++s.pozycje;
    otwarte[roz.fieldByName("SYSTEM_NR").asInteger()] = roz.fieldByName("KWOTA_WN").asCurrency();
  }
  for (m.first(); !m.eof(); m.next()) {
    ++s.dokumenty;
    const long long nr = m.fieldByName("SYSTEM_NR").asInteger();
    s.numery.insert(nr);
    s.nrFaktur.push_back(m.fieldByName("NR_FAKTURY").asString());
    if (m.fieldByName("PLATNOSC_T").asString() != "P") continue;
    ++s.nieoplacone;
    auto it = otwarte.find(nr);
    if (it == otwarte.end() || it->second != zl("122")) ++s.nieoplaconeBezPozycji;
  }
  rok.setRecNo(3);
  s.rokNetto = rok.fieldByName("KWOTA_N22").asCurrency();
  s.rokVat = rok.fieldByName("KWOTA_V22").asCurrency();
  s.rokPrzychod = rok.fieldByName("PRZYCHOD1").asCurrency();
  konfig.first();
  s.licznik = konfig.fieldByName("SYSTEM_NR").asInteger();
  return s;
}

struct Firma {
  ksiega_test::TabeleKsiegi t;
  Firma() {
    t.bKontrahent.append();
    t.bKontrahent.fieldByName("NRKONTRAH").setAsInteger(7);
    t.bKontrahent.fieldByName("NAZWA0").setAsString("KOWAL");
    t.bKontrahent.post();
  }
};

struct Rownolegle {
  int stanowiska;
  int dokumentow;
  const char* rokNetto;
  const char* rokVat;
  int nieoplacone;
};

}  // namespace

// Holds invariant 3 of the unit of work.
TEST(ZapisDokumentu, KilkaStanowiskNaraz) {
  for (const Rownolegle& p :
       {Rownolegle{2, 50, "10000", "2200", 50}, Rownolegle{4, 25, "10000", "2200", 52}}) {
    SCOPED_TRACE(std::to_string(p.stanowiska) + " stanowiska");
    Firma f;
    const long long licznik = stan(f.t.folder).licznik;
    std::vector<pid_t> procesy;
    for (int i = 0; i < p.stanowiska; ++i)
      procesy.push_back(stanowisko(f.t.folder, p.dokumentow, "S" + std::to_string(i)));
    for (pid_t pid : procesy) EXPECT_EQ(kodWyjscia(pid), 0);
    const Stan s = stan(f.t.folder);
    const int razem = p.stanowiska * p.dokumentow;
    EXPECT_EQ(s.dokumenty, razem);
    EXPECT_EQ(static_cast<int>(s.numery.size()), razem);
    EXPECT_EQ(s.licznik, licznik + razem);
    EXPECT_EQ(s.rokNetto, zl(p.rokNetto));
    EXPECT_EQ(s.rokVat, zl(p.rokVat));
    EXPECT_EQ(s.rokPrzychod, zl(p.rokNetto));
    EXPECT_EQ(s.nieoplacone, p.nieoplacone);
    EXPECT_EQ(s.nieoplaconeBezPozycji, 0);
    EXPECT_EQ(s.pozycje, p.nieoplacone);
  }
}

// Holds invariant 1, invariant 2 and invariant 6 of the unit of work.
// The steps of saving an unpaid document: the number in KONFIG, the month row, the year row,
// the open item, the commit; step 6 is never reached.
TEST(ZapisDokumentu, PrzerwanyNaKazdymKrokuCalyAlboWcale) {
  for (long krok = 1; krok <= 6; ++krok) {
    SCOPED_TRACE("krok " + std::to_string(krok));
    Firma f;
    const long long licznik = stan(f.t.folder).licznik;
    EXPECT_EQ(kodWyjscia(stanowisko(f.t.folder, 1, "FV", krok)), krok <= 5 ? 9 : 0);
    const std::vector<std::string> komunikaty = wycofajPrzerwaneZapisy(f.t.folder);
    const Stan s = stan(f.t.folder);
    if (krok <= 5) {
      ASSERT_EQ(komunikaty.size(), 1u);
      EXPECT_EQ(komunikaty[0],
                "Przerwany zapis został wycofany w całości: zapis dokumentu numer \"FV/1\".\n"
                "Sprawdź dane i wprowadź je ponownie ...");
      EXPECT_EQ(s.dokumenty, 0);
      EXPECT_EQ(s.pozycje, 0);
      EXPECT_EQ(s.rokNetto, zl("0"));
      EXPECT_EQ(s.licznik, licznik);
    } else {
      EXPECT_TRUE(komunikaty.empty());
      EXPECT_EQ(s.nrFaktur, std::vector<std::string>{"FV/1"});
      EXPECT_EQ(s.pozycje, 1);
      EXPECT_EQ(s.nieoplaconeBezPozycji, 0);
      EXPECT_EQ(s.rokNetto, zl("100"));
      EXPECT_EQ(s.licznik, licznik + 1);
    }
  }
}

// Holds invariant 1, invariant 2 and invariant 6 of the unit of work.
// The month fetch of three documents, killed at each step: the fetch is one unit (the month
// rows, the numbers and the year row together), so a kill at any step leaves none of the
// documents, the year row and the counter as they were, and the next opening undoes it once;
// the first step the fetch no longer reaches finds all three whole.
TEST(ZapisDokumentu, PobranieMiesiacaPrzerwaneZostawiaCaleDokumenty) {
  for (long krok = 1;; ++krok) {
    SCOPED_TRACE("krok " + std::to_string(krok));
    ASSERT_LE(krok, 30) << "the fetch of three documents takes a few steps";
    Firma f;
    const std::string naped = f.t.katalog.subfolder("naped") + "/";
    {
      db::Table z("bBazaPomoc");
      z.setFolder(naped);
      utworzBazeMiesiaca(z, "MAR2012.dBF");
      z.open();
      for (const char* numer : {"FV/1", "FV/2", "FV/3"}) {
        z.append();
        for (auto [pole, wartosc] : {std::pair{"NR_FAKTURY", numer},
                                     {"REJESTR_SZ", "S"},
                                     {"REJESTR_KP", "K"},
                                     {"KWOTA_N22", "100"},
                                     {"KWOTA_V22", "22"},
                                     {"PRZYCHOD1", "100"}})
          z.fieldByName(pole).setAsString(wartosc);
        z.post();
      }
    }
    const long long licznik = stan(f.t.folder).licznik;
    const pid_t pid = stanowisko(f.t.folder, 0, "", krok);
    const bool zabity = kodWyjscia(pid) == 9;
    const std::vector<std::string> komunikaty = wycofajPrzerwaneZapisy(f.t.folder);
    const int cale = zabity ? 0 : 3;
    const Stan s = stan(f.t.folder);
    EXPECT_EQ(komunikaty.size(), zabity ? 1u : 0u);
    EXPECT_EQ(s.dokumenty, cale);
    EXPECT_EQ(s.rokNetto, zl("100") * cale);
    EXPECT_EQ(s.licznik, licznik + cale);
    if (zabity) continue;
    EXPECT_GT(krok, 6) << "each document's number, row and year row is a step of the fetch";
    break;
  }
}

// Holds invariant 3 and invariant 6 of the unit of work.
// A save killed at each step leaves the number row of KONFIG and the year row unlocked with
// its journal still beside the tables. This workstation had the company open before and saves
// its own document before anyone opens the company again: its save rolls the killed one back
// first and tells it once, so the next opening finds nothing to undo over its change. The year
// row and the number are those of this document alone.
TEST(ZapisDokumentu, WycofujePrzerwanyZapisInnegoStanowiskaPrzedZmianaWierszy) {
  for (long krok = 1; krok <= 5; ++krok) {
    SCOPED_TRACE("krok " + std::to_string(krok));
    Firma f;
    f.t.bKonfig.open();
    const long long licznik = stan(f.t.folder).licznik;
    EXPECT_EQ(kodWyjscia(stanowisko(f.t.folder, 1, "FV", krok)), 9);
    const TabeleDokumentu tabele{f.t.bMiesiac,     f.t.bRok,  f.t.bKonfig,
                                 f.t.bRozrachunki, f.t.bKasa, f.t.bKontrahent};
    RoznicaSumMiesiaca roznica;
    f.t.bMiesiac.append();
    for (auto [pole, wartosc] : {std::pair{"NR_FAKTURY", "B/1"},
                                 {"KSIEGOWANO", "15-03-2012"},
                                 {"REJESTR_SZ", "S"},
                                 {"REJESTR_KP", "K"},
                                 {"NRKONTRAH", "7"},
                                 {"KWOTA_N22", "100"},
                                 {"KWOTA_V22", "22"},
                                 {"PRZYCHOD1", "100"},
                                 {"PLATNOSC_T", "P"},
                                 {"PLATNOSC_K", "122"}})
      f.t.bMiesiac.fieldByName(pole).setAsString(wartosc);
    zapiszDokument(tabele, ZapisDokumentu::Nowy, roznica);
    EXPECT_EQ(zapisyWycofaneWTrakciePracy(),
              std::vector<std::string>{
                  "Przerwany zapis został wycofany w całości: zapis dokumentu numer \"FV/1\".\n"
                  "Sprawdź dane i wprowadź je ponownie ..."});
    EXPECT_TRUE(zapisyWycofaneWTrakciePracy().empty());
    EXPECT_TRUE(wycofajPrzerwaneZapisy(f.t.folder).empty());
    const Stan s = stan(f.t.folder);
    EXPECT_EQ(s.nrFaktur, std::vector<std::string>{"B/1"});
    EXPECT_EQ(s.numery, std::set<long long>{licznik});
    EXPECT_EQ(s.licznik, licznik + 1);
    EXPECT_EQ(s.rokNetto, zl("100"));
    EXPECT_EQ(s.rokVat, zl("22"));
    EXPECT_EQ(s.pozycje, 1);
    EXPECT_EQ(s.nieoplaconeBezPozycji, 0);
  }
}

namespace {

bool jestStrace() {
  return std::system("strace -V >/dev/null 2>&1") == 0;
}

// The system calls of one workstation saving one unpaid document, as strace shows them (file
// descriptors with their paths): the renames, the flushes and the writes.
std::vector<std::string> wywolaniaZapisu(const std::string& folder) {
  const std::string log = folder + "strace.txt";
  // A workstation built with AddressSanitizer saves without its leak check: LeakSanitizer
  // cannot work in a traced program.
  const std::string polecenie =
      "ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\" "
      "strace -f -y -qq -s 2 -e trace=rename,renameat,renameat2,fsync,fdatasync,pwrite64 -o '" +
      log + "' '" + TOLMAR_STANOWISKO + "' '" + folder + "' 1 FV";
  EXPECT_EQ(std::system(polecenie.c_str()), 0);
  std::vector<std::string> linie;
  std::ifstream in(log);
  for (std::string linia; std::getline(in, linia);) linie.push_back(linia);
  std::filesystem::remove(log);
  return linie;
}

bool zawiera(const std::string& tekst, const std::string& czesc) {
  return tekst.find(czesc) != std::string::npos;
}

// A write into a table of the company (a .DBF file, any letter case).
bool zapisTabeli(const std::string& linia) {
  return zawiera(linia, "pwrite64(") && zawiera(core::upper(linia), ".DBF>");
}

// A table write that changes no row: the header's first bytes (date, count, change counter) or
// deleted blank records (room reserved for appends), as strace shows them: the data's first
// two bytes, then its length and its offset.
bool zapisBezZmianyWierszy(const std::string& linia) {
  const size_t koniec = linia.rfind(") =");
  const size_t przecinek = linia.rfind(", ", koniec);
  if (koniec == std::string::npos || przecinek == std::string::npos) return false;
  const long long przesuniecie = std::atoll(linia.c_str() + przecinek + 2);
  return przesuniecie < 32 || zawiera(linia, ">, \"* \"");
}

}  // namespace

// Holds invariant 1 and invariant 2 of the unit of work.
// The journal is named by a rename: after it the folder is flushed before any table write, so
// the name survives a power failure that the table writes might survive; before it the save
// changes no row (it only reserves the records its appends fill). The flushes of the save are
// printed.
TEST(ZapisDokumentu, DziennikNazwanyIUtrwalonyPrzedPierwszymZapisemTabeli) {
  if (!jestStrace()) GTEST_SKIP() << "strace is not installed (scripts/setup installs it)";
  Firma f;
  const std::string katalog = std::filesystem::canonical(f.t.katalog.path()).string();
  const std::vector<std::string> linie = wywolaniaZapisu(f.t.folder);
  size_t nazwanie = linie.size(), zapis = linie.size();
  for (size_t i = 0; i < linie.size(); ++i) {
    if (nazwanie == linie.size() && zawiera(linie[i], "rename") &&
        zawiera(linie[i], ".journal2.tmp"))
      nazwanie = i;
    if (zapisTabeli(linie[i]) && nazwanie == linie.size()) {
      EXPECT_TRUE(zapisBezZmianyWierszy(linie[i]))
          << "a row was written before its journal was in place: " << linie[i];
    }
    if (zapis == linie.size() && nazwanie < i && zapisTabeli(linie[i])) zapis = i;
  }
  ASSERT_LT(nazwanie, linie.size()) << "no journal was named";
  ASSERT_LT(zapis, linie.size()) << "no table was written after the journal was named";
  bool folderUtrwalony = false;
  for (size_t i = nazwanie + 1; i < zapis; ++i)
    if ((zawiera(linie[i], "fsync(") || zawiera(linie[i], "fdatasync(")) &&
        zawiera(linie[i], "<" + katalog + ">"))
      folderUtrwalony = true;
  EXPECT_TRUE(folderUtrwalony) << "the folder was not flushed between the journal's rename and "
                                  "the first table write";
  int utrwalenia = 0;
  for (const std::string& l : linie)
    if (zawiera(l, "fsync(") || zawiera(l, "fdatasync(")) ++utrwalenia;
  std::printf("Flushes of one unpaid document's save: %d\n", utrwalenia);
}

// Another program puts a copy of a table (taken before the save) in place of the table while
// the save is at its commit, after the writes: the save's rows in that table went into the
// old file. The save fails with the replaced table's message and none of it stays in the
// other tables: no document, no open item, the counter and the year row as before.
TEST(ZapisDokumentu, TabelaZastapionaWCzasieZapisuWycofujeGoWeWszystkichTabelach) {
  for (const char* nazwa : {"ROK2012.dBF", "Roz2012.dbf", "KONFIG.dBF", "MAR2012.dBF"}) {
    SCOPED_TRACE(nazwa);
    Firma f;
    const long long licznik = stan(f.t.folder).licznik;
    const std::string plik = f.t.folder + nazwa;
    std::filesystem::copy_file(plik, plik + ".kopia");
    // The steps of an unpaid document: its number, its month row, its open item, the year row,
    // the commit.
    const pid_t pid = stanowisko_test::uruchom({f.t.folder, "1", "FV"}, 0, 5);
    ASSERT_TRUE(stanowisko_test::zatrzymany(pid));
    std::filesystem::rename(plik + ".kopia", plik);
    kill(pid, SIGCONT);
    EXPECT_EQ(kodWyjscia(pid), 1);
    EXPECT_TRUE(wycofajPrzerwaneZapisy(f.t.folder).empty());
    const Stan s = stan(f.t.folder);
    EXPECT_EQ(s.dokumenty, 0);
    EXPECT_EQ(s.pozycje, 0);
    EXPECT_EQ(s.licznik, licznik);
    EXPECT_EQ(s.rokNetto, zl("0"));
    EXPECT_EQ(s.rokPrzychod, zl("0"));
  }
}

// Internal vouchers posted while another workstation is in the middle of saving documents
// (stopped at its first write, holding its opens of the month, the year table and KONFIG and
// its locks of the year row and the counter): the posting waits for the rows as a document
// save does, instead of failing on the other workstation's opens, and then posts each voucher
// once, the same number again being found under the lock.
TEST(DowodWewnetrzny, KsiegowanyObokStanowiskaZapisujacegoDokumenty) {
  Firma f;
  const long long licznik = stan(f.t.folder).licznik;
  const pid_t pid = stanowisko_test::uruchom({f.t.folder, "3", "FV"}, 0, 1);
  ASSERT_TRUE(stanowisko_test::zatrzymany(pid));
  auto dowod = [](const char* numer, const char* kwota) {
    DowodWewnetrzny d;
    d.numer = numer;
    d.miesiac = d.miesiacRoboczy = "03";
    d.ksiegowano = core::Date::fromYmd(2012, 3, 31);
    d.kontrahent = "Lista płac";
    d.zdarzenie = "Wynagrodzenia";
    d.kwota = zl(kwota);
    return d;
  };
  const std::vector<DowodWewnetrzny> dowody{dowod("03/2012/LISTA 1", "1000"),
                                            dowod("03/2012/LISTA 2", "250.50"),
                                            dowod("03/2012/LISTA 1", "1000")};
  const TabeleDowodu tabele{f.t.bKonfig,      f.t.bRok,  f.t.bMiesiac,
                            f.t.bRozrachunki, f.t.bKasa, f.t.bKontrahent};
  std::vector<WynikDowodu> wyniki;
  std::thread ksiegowanie([&] { wyniki = zaksiegujDowodyWewnetrzne(tabele, dowody); });
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  kill(pid, SIGCONT);
  ksiegowanie.join();
  EXPECT_EQ(kodWyjscia(pid), 0);
  ASSERT_EQ(wyniki.size(), 3u);
  EXPECT_EQ(wyniki[0].stan, StanDowodu::Zaksiegowany) << wyniki[0].komunikat;
  EXPECT_EQ(wyniki[1].stan, StanDowodu::Zaksiegowany) << wyniki[1].komunikat;
  EXPECT_EQ(wyniki[2].stan, StanDowodu::JuzZaksiegowany) << wyniki[2].komunikat;
  EXPECT_NE(wyniki[0].systemNr, wyniki[1].systemNr);
  const Stan s = stan(f.t.folder);
  EXPECT_EQ(s.dokumenty, 5);
  EXPECT_EQ(s.numery.size(), 5u);
  EXPECT_EQ(s.licznik, licznik + 5);
  EXPECT_EQ(s.rokNetto, zl("300"));
  db::Table rok;
  rok.setFolder(f.t.folder);
  rok.setTableName("ROK2012.dBF");
  rok.open();
  rok.setRecNo(3);
  EXPECT_EQ(rok.fieldByName("WYDATKI3").asCurrency(), zl("1250.50"));
}

}  // namespace zapis_dokumentu_test
