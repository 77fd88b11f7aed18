// The backup beside the tables and its restore, and the company copy to another folder and
// back: byte for byte, with the year of the set, and the checks before a copy. A set cut by a
// killed program, or one of whose copies is cut short or gone, is refused and the company
// stays as it was.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>

#include "data/pomocnicze.h"
#include "platform/core/date.h"
#include "platform/core/text.h"
#include "platform/dbase/process_fixture.h"
#include "platform/forms/gtest_driver.h"
#include "wspolne.h"

namespace {

using testy::bajty;

// Files of a small company and of its program folder, each with distinct bytes.
struct MalaFirma : testy::Foldery {
  std::map<std::string, std::string> pliki;  // path -> bytes
  void zapisz(const std::string& sciezka, const std::string& tresc) {
    core::writeFile(sciezka, tresc);
    pliki[sciezka] = tresc;
  }
  explicit MalaFirma(const std::string& folder = {}, const std::string& rok = "2024") {
    const std::string c = folder.empty() ? firma : folder;
    zapisz(c + "konfig.dbf", "konfig " + rok);
    zapisz(c + nazwaMiesiaca(1, 1, rok), "styczeń " + rok);
    zapisz(c + nazwaMiesiaca(1, 13, rok), "rok " + rok);
    zapisz(c + "KONTRAH.DBF", "kontrahenci");
    zapisz(c + "KONTRAH.MDX", "indeks kontrahentów");
    zapisz(c + "FAKN" + rok + ".dBF", "faktury " + rok);
    zapisz(c + "K_PD" + rok + ".MDX", "indeks korekt");
    zapisz(c + "UmZlec20.dBF", "wzór 20");
    zapisz(program + "Biuro.dbf", "klienci");
    zapisz(program + "urzad.dbf", "urzędy");
  }
};

TEST(Archiwum, NazwyKopii) {
  struct {
    const char* plik;
    bool miesiac, indeks, duze;
    const char* kopia;
  } przypadki[] = {
      {"konfig.dBF", false, false, false, "konfig.dBK"},
      {"STY2024.dBF", true, false, false, "STY2024.dBk"},
      {"ROK2024.dBF", true, false, false, "ROK2024.dBk"},
      {"kontrah.MDX", false, true, false, "kontrah.mdk"},
      {"Um_Kilka.mdx", false, true, false, "Um_Kilka.mdk"},
      {"K_PD2024.MDX", false, true, true, "K_PD2024.MDK"},
  };
  for (const auto& p : przypadki) {
    PlikZestawu z;
    z.plik = p.plik;
    z.tabelaMiesiaca = p.miesiac;
    z.indeks = p.indeks;
    z.duzeMdk = p.duze;
    EXPECT_EQ(nazwaKopii(z), p.kopia);
  }
  // Set rows in order: configuration, 13 month tables, then the listed rows (UmZlec1..21
  // counted one by one), then the other tables of the firm.
  const auto zestaw = zestawKopii("2024");
  EXPECT_EQ(zestaw[0].plik, "konfig.dBF");
  EXPECT_EQ(zestaw[13].plik, "ROK2024.dBF");
  EXPECT_EQ(zestaw[14].plik, "zdarzen.dBF");
  std::map<std::string, int> razy;
  for (const PlikZestawu& p : zestaw) ++razy[core::upper(p.plik)];
  for (const auto& [plik, n] : razy) EXPECT_EQ(n, 1) << plik;
  // Tables an opening of the firm needs, which a backup or a copy of the firm once left out.
  for (const char* plik : {"fakZapla.dbf", "LPZLECEN.dBF", "DEK_V27.dBF", "DEK_V27C.dBF",
                           "DEK_V27D.dBF", "LPIN2024.dBF", "LPSZKOLE.dBF", "KODSZKOL.dBF",
                           "UmZlec19.dBF", "UmZlec20.dBF", "UmZlec21.dBF"}) {
    bool wFirmie = false;
    for (const PlikZestawu& p : zestaw)
      wFirmie |= core::equalsIgnoreCase(p.plik, plik) && p.folder == Folder::Firmy &&
                 p.przywracany && p.kopiaFirmy == 1;
    EXPECT_TRUE(wFirmie) << plik;
  }
}

TEST(Archiwum, KopiaIOdtworzenieBajtWBajt) {
  MalaFirma f;
  testy::ZapisPostepu postep;
  archiwizujBazy(f.firma, "2024", postep);
  EXPECT_FALSE(postep.widoczny);
  EXPECT_TRUE(core::fileExists(f.firma + "konfig.dBK"));
  EXPECT_TRUE(core::fileExists(f.firma + "STY2024.dBk"));
  EXPECT_TRUE(core::fileExists(f.firma + "KONTRAH.mdk"));
  EXPECT_TRUE(core::fileExists(f.firma + "K_PD2024.MDK"));
  EXPECT_TRUE(core::fileExists(f.program + "Biuro.dBK"));
  EXPECT_EQ(stanArchiwum(f.firma, "2024").data, core::Date::today().toString());

  for (const auto& [sciezka, tresc] : f.pliki) core::writeFile(sciezka, "zmienione");
  odtworzBazy(f.firma, "2024", postep);
  for (const auto& [sciezka, tresc] : f.pliki) {
    if (sciezka == f.program + "Biuro.dbf")
      EXPECT_EQ(bajty(sciezka), "zmienione") << "the client firms are never restored";
    else
      EXPECT_EQ(bajty(sciezka), tresc) << sciezka;
  }
}

// A copy of the set that cannot be made beside its table (here a folder holds the name of the
// shared offices' copy) leaves the restore undone: no table of the other generation is put in
// place.
TEST(Archiwum, OdtworzenieBezJednejKopiiNieZmieniaNiczego) {
  MalaFirma f;
  testy::ZapisPostepu postep;
  archiwizujBazy(f.firma, "2024", postep);
  for (const auto& [sciezka, tresc] : f.pliki) core::writeFile(sciezka, "zmienione");
  core::createFolders(f.program + ".urzad.dbf.odtworzenie.tmp");
  ui::GTestDriver driver;
  driver.onMessage("jest niedostępna do kopiowania", ui::mrOk);
  EXPECT_THROW(odtworzBazy(f.firma, "2024", postep), OdmowaKopii);
  for (const auto& [sciezka, tresc] : f.pliki) EXPECT_EQ(bajty(sciezka), "zmienione") << sciezka;
  for (const auto& w : std::filesystem::directory_iterator(f.firma))
    EXPECT_NE(w.path().extension(), ".tmp") << "no copy is left beside its table";
}

// A copy made but not put in place (a folder holds the table's name) is named with what failed,
// not as a table "unavailable for copying"; the other tables are restored.
TEST(Archiwum, OdtworzenieNazywaTabeleKtorejNieWstawiono) {
  MalaFirma f;
  testy::ZapisPostepu postep;
  archiwizujBazy(f.firma, "2024", postep);
  for (const auto& [sciezka, tresc] : f.pliki) core::writeFile(sciezka, "zmienione");
  const std::string cel = f.firma + "KONTRAH.DBF";
  std::filesystem::remove(cel);
  core::createFolders(cel + "/zajete");
  ui::GTestDriver driver;
  driver.onMessage("nie została zastąpiona swoją kopią", ui::mrOk);
  odtworzBazy(f.firma, "2024", postep);
  ASSERT_EQ(driver.messageTexts().size(), 1u);
  const std::string tekst = driver.messageTexts()[0];
  EXPECT_TRUE(tekst.starts_with("Baza danych \"" + cel +
                                "\"  nie została zastąpiona swoją kopią:  Operacja na pliku  "))
      << tekst;
  EXPECT_TRUE(tekst.ends_with("  nie powiodła się.")) << tekst;
  EXPECT_EQ(bajty(f.firma + "konfig.dbf"), "konfig 2024");
  EXPECT_TRUE(std::filesystem::is_directory(cel));
}

TEST(Archiwum, OdtworzenieBierzeRokArchiwum) {
  MalaFirma f;
  testy::ZapisPostepu postep;
  // A copy of 2025's January from an earlier backup lies there as well.
  core::writeFile(f.firma + "STY2025.dBF", "styczeń 2025");
  core::writeFile(f.firma + "STY2025.dBk", "stara kopia 2025");
  archiwizujBazy(f.firma, "2024", postep);
  core::writeFile(f.firma + "STY2024.dBF", "zmieniony 2024");

  const StanArchiwum stan = stanArchiwum(f.firma, "2025");
  EXPECT_EQ(stan.rok, "2024");
  odtworzBazy(f.firma, stan.rok, postep);
  EXPECT_EQ(bajty(f.firma + "STY2024.dBF"), "styczeń 2024");
  EXPECT_EQ(bajty(f.firma + "STY2025.dBF"), "styczeń 2025") << "no other generation mixed in";
}

TEST(Archiwum, BezKopiiKonfiguracjiNieMaArchiwum) {
  MalaFirma f;
  core::writeFile(f.firma + "KONTRAH.dBK", "kopia");
  EXPECT_EQ(stanArchiwum(f.firma, "2024").data, "");
}

// A progress that ends its process, as a kill would, at its `krok`-th step.
struct Zabicie : Postep {
  int zostalo;
  explicit Zabicie(int krok) : zostalo(krok) {}
  void krok() override {
    if (--zostalo == 0) _exit(9);
  }
};

// Runs `praca` in a child process killed at the `krok`-th step of its progress.
void zabijPo(int krok, const std::function<void(Postep&)>& praca) {
  const pid_t dziecko = dbtest::spawn([&] {
    Zabicie postep(krok);
    praca(postep);
  });
  EXPECT_EQ(dbtest::exitCode(dziecko), 9) << "the run ended before its step " << krok;
}

// The files of the company and of its program folder as they are now.
std::map<std::string, std::string> stanPlikow(const MalaFirma& f) {
  std::map<std::string, std::string> stan;
  for (const auto& [sciezka, tresc] : f.pliki) stan[sciezka] = bajty(sciezka);
  return stan;
}

TEST(Archiwum, PrzerwanaArchiwizacjaNieJestOdtwarzana) {
  MalaFirma f;
  testy::ZapisPostepu postep;
  archiwizujBazy(f.firma, "2024", postep);  // a whole earlier generation
  EXPECT_EQ(stanArchiwum(f.firma, "2024").blad, "");
  for (const auto& [sciezka, tresc] : f.pliki) core::writeFile(sciezka, "nowsze " + tresc);
  const auto teraz = stanPlikow(f);
  // Killed after the first month, early on and further on.
  for (int krok : {1, 4, 60}) {
    SCOPED_TRACE(krok);
    zabijPo(krok, [&](Postep& p) { archiwizujBazy(f.firma, "2024", p); });
    const StanArchiwum stan = stanArchiwum(f.firma, "2024");
    EXPECT_FALSE(stan.data.empty());
    EXPECT_EQ(stan.rok, "2024");
    EXPECT_EQ(stan.blad,
              "Archiwum baz danych jest niekompletne: jego sporządzanie zostało przerwane albo "
              "nie wszystkie pliki zostały skopiowane.\nOdtworzenie danych z tej kopii nie jest "
              "możliwe; dane firmy nie zostały zmienione.");
    EXPECT_THROW(odtworzBazy(f.firma, "2024", postep), NiekompletnyZestaw);
    EXPECT_EQ(stanPlikow(f), teraz);
  }
  // The next backup that ends is whole and restores.
  archiwizujBazy(f.firma, "2024", postep);
  EXPECT_EQ(stanArchiwum(f.firma, "2024").blad, "");
  for (const auto& [sciezka, tresc] : f.pliki) core::writeFile(sciezka, "zmienione");
  EXPECT_GT(odtworzBazy(f.firma, "2024", postep), 0);
  for (const auto& [sciezka, tresc] : teraz) {
    if (sciezka != f.program + "Biuro.dbf") {
      EXPECT_EQ(bajty(sciezka), tresc) << sciezka;
    }
  }
}

TEST(Archiwum, ZestawZNiepelnaKopiaJestOdrzucany) {
  struct Przypadek {
    const char* opis;
    std::function<void(const std::string&)> przed;  // before the backup
    std::function<void(const std::string&)> po;     // after it
    std::string blad;                               // "" for a whole set
  };
  const std::string niepelny = "Archiwum baz danych jest niekompletne: plik  ";
  const std::string dalej =
      "\nOdtworzenie danych z tej kopii nie jest możliwe; dane firmy nie zostały zmienione.";
  const auto nic = [](const std::string&) {};
  const Przypadek przypadki[] = {
      {"whole", nic, nic, ""},
      {"a copy cut short", nic,
       [](const std::string& c) { std::filesystem::resize_file(c + "KONTRAH.dBK", 4); },
       niepelny + "KONTRAH.dBK  jest niepełny lub go brak." + dalej},
      {"a copy gone", nic, [](const std::string& c) { std::filesystem::remove(c + "STY2024.dBk"); },
       niepelny + "STY2024.dBk  jest niepełny lub go brak." + dalej},
      {"a file that could not be copied",
       [](const std::string& c) { std::filesystem::create_directory(c + "FAKN2024.dBK"); }, nic,
       "Archiwum baz danych jest niekompletne: jego sporządzanie zostało przerwane albo nie "
       "wszystkie pliki zostały skopiowane." +
           dalej},
  };
  const auto poprzednieOkno = oknoKomunikatu;
  std::vector<std::string> komunikaty;
  oknoKomunikatu = [&](const std::string& t) { komunikaty.push_back(t); };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    MalaFirma f;
    testy::ZapisPostepu postep;
    p.przed(f.firma);
    archiwizujBazy(f.firma, "2024", postep);
    p.po(f.firma);
    for (const auto& [sciezka, tresc] : f.pliki) core::writeFile(sciezka, "zmienione");
    const auto teraz = stanPlikow(f);
    EXPECT_EQ(bladArchiwum(f.firma, "2024"), p.blad);
    EXPECT_EQ(stanArchiwum(f.firma, "2024").blad, p.blad);
    if (p.blad.empty()) {
      odtworzBazy(f.firma, "2024", postep);
      EXPECT_EQ(bajty(f.firma + "KONTRAH.DBF"), "kontrahenci");
    } else {
      EXPECT_THROW(odtworzBazy(f.firma, "2024", postep), NiekompletnyZestaw);
      EXPECT_EQ(stanPlikow(f), teraz);
    }
  }
  oknoKomunikatu = poprzednieOkno;
  EXPECT_EQ(komunikaty.size(), 1u) << "the failed copy was reported";
}

// A backup of an earlier version has no mark of its end: it restores when each table copy of
// the company folder holds what its header counts.
TEST(Archiwum, ZestawWczesniejszejWersji) {
  fixtures::TempFolder wzor{"archiwum-wzor"};
  db::createTable(wzor.file("wzor.dbf"), {db::FieldDef::character("NAZWA", 20)});
  testy::dodajWiersz(wzor.path() + "/", "wzor.dbf", {{"NAZWA", "Kowalski"}});
  testy::dodajWiersz(wzor.path() + "/", "wzor.dbf", {{"NAZWA", "Nowak"}});
  const std::string tabela = core::readFile(wzor.file("wzor.dbf"));
  struct Przypadek {
    const char* opis;
    const char* znacznik;  // nullptr: no mark file
    bool ucieta;           // the copy of the contractors cut by one byte
    const char* rok;       // the year the restore takes
    bool odtworzone;
  } przypadki[] = {
      {"no mark", nullptr, false, "2025", true},
      {"the year alone", "2024\n", false, "2024", true},
      {"the year alone, a copy cut short", "2024\n", true, "2024", false},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    MalaFirma f;
    testy::ZapisPostepu postep;
    archiwizujBazy(f.firma, "2024", postep);
    // The table copies as an earlier version left them.
    for (const auto& w : std::filesystem::directory_iterator(f.firma))
      if (core::upper(w.path().extension().string()) == ".DBK")
        core::writeFile(w.path().string(), tabela);
    if (p.ucieta) std::filesystem::resize_file(f.firma + "KONTRAH.dBK", tabela.size() - 2);
    std::filesystem::remove(f.firma + kPlikRokuArchiwum);
    if (p.znacznik) core::writeFile(f.firma + kPlikRokuArchiwum, p.znacznik);
    const StanArchiwum stan = stanArchiwum(f.firma, "2025");
    EXPECT_EQ(stan.rok, p.rok);
    if (p.odtworzone) {
      EXPECT_EQ(stan.blad, "");
      odtworzBazy(f.firma, stan.rok, postep);
      EXPECT_EQ(bajty(f.firma + "konfig.dbf"), tabela);
    } else {
      EXPECT_EQ(stan.blad,
                "Archiwum baz danych jest niekompletne: plik  KONTRAH.dBK  jest niepełny.\n"
                "Odtworzenie danych z tej kopii nie jest możliwe; dane firmy nie zostały "
                "zmienione.");
      EXPECT_THROW(odtworzBazy(f.firma, stan.rok, postep), NiekompletnyZestaw);
      EXPECT_EQ(bajty(f.firma + "konfig.dbf"), "konfig 2024");
    }
  }
}

TEST(KopiaFirmy, Sprawdzenia) {
  testy::Foldery f;
  const std::string zrodlo = f.temp.subfolder("zrodlo") + "/";
  core::writeFile(zrodlo + "KONFIG.DBF", "k");
  const std::string pusty = f.temp.subfolder("pusty") + "/";
  core::writeFile(f.temp.file("plik"), "nie folder");
  struct {
    int kierunek;
    std::string zrodlo, cel, rok, komunikat;
    bool ostrzezenie;
  } przypadki[] = {
      {3, zrodlo, f.temp.file("a/b/Kopia SYSTEM TOLMAR/"), "2000", "", false},
      {3, zrodlo, pusty, "2050", "", true},
      {3, zrodlo, pusty, "1999", "Błąd w określeniu roku do kopiowania dokumentów !", false},
      {3, zrodlo, pusty, "2051", "Błąd w określeniu roku do kopiowania dokumentów !", false},
      {3, zrodlo, pusty, "205", "Błąd w określeniu roku do kopiowania dokumentów !", false},
      {3, zrodlo, pusty, "20a4", "Błąd w określeniu roku do kopiowania dokumentów !", false},
      {3, zrodlo, pusty, "", "Błąd w określeniu roku do kopiowania dokumentów !", false},
      {1, zrodlo, zrodlo, "2024", "Błąd:  - nie wolno kopiować pliku na ten sam plik !", false},
      {1, zrodlo, pusty + "../wyzej/", "2024",
       "Nieprawidłowa nazwa folderu  " + pusty + "../wyzej/  !  Sprawdź ...", false},
      {1, pusty, zrodlo, "2024", "Brak dokumentów do kopiowania:  " + pusty, false},
      {2, zrodlo, pusty, "2024", "Błąd:  - nie można zakładać katalogów na SERWERZE !", false},
      {1, zrodlo, f.temp.file("plik/F3/"), "2024",
       "Błąd w trakcie zakładania folderu  " + f.temp.file("plik/F3/") +
           " na dokumenty!  Sprawdź ...",
       false},
  };
  for (const auto& p : przypadki) {
    KopiaFirmy k{p.kierunek, p.zrodlo, p.cel, p.rok};
    bool ostrzezenie = false;
    EXPECT_EQ(przygotujKopieFirmy(k, ostrzezenie), p.komunikat) << p.cel << " " << p.rok;
    EXPECT_EQ(ostrzezenie, p.ostrzezenie) << p.cel;
  }
  EXPECT_TRUE(core::folderExists(f.temp.file("a/b/Kopia SYSTEM TOLMAR")));
}

TEST(KopiaFirmy, WyslanieIPobranieZpowrotem) {
  MalaFirma f;
  core::writeFile(f.firma + "STY2023.dBF", "styczeń 2023");
  const std::string nosnik = f.temp.file("nosnik/Klienci Biura/F1/");
  KopiaFirmy wyslij{1, f.firma, nosnik, "2024"};
  bool ostrzezenie = false;
  ASSERT_EQ(przygotujKopieFirmy(wyslij, ostrzezenie), "");
  testy::ZapisPostepu postep;
  kopiujFirme(wyslij, postep);
  EXPECT_GE(postep.maksimum, 102);
  EXPECT_LE(postep.pozycja, postep.maksimum) << "the bar does not wrap around";
  EXPECT_EQ(bajty(nosnik + "konfig.dbf"), "konfig 2024");
  EXPECT_EQ(bajty(nosnik + "STY2024.dBF"), "styczeń 2024");
  EXPECT_EQ(bajty(nosnik + "KONTRAH.MDX"), "indeks kontrahentów");
  EXPECT_FALSE(core::fileExists(nosnik + "STY2023.dBF")) << "only the chosen year travels";
  EXPECT_EQ(bajty(nosnik + "UmZlec20.dBF"), "wzór 20") << "every table of the firm travels";
  EXPECT_FALSE(core::fileExists(nosnik + "urzad.dbf")) << "shared tables only in 3 and 4";

  // On the other workstation the firm changes and is sent back; fetching it overwrites the
  // server's copy after safety copies that the local restore offers.
  const std::string inne = f.temp.subfolder("inne") + "/";
  for (const auto& w : std::filesystem::directory_iterator(f.firma))
    if (w.is_regular_file()) core::copyFile(w.path().string(), inne + w.path().filename().string());
  core::writeFile(inne + "KONTRAH.DBF", "kontrahenci z nośnika");
  kopiujFirme({1, inne, nosnik, "2024"}, postep);
  KopiaFirmy pobierz{2, nosnik, f.firma, "2024"};
  ASSERT_EQ(przygotujKopieFirmy(pobierz, ostrzezenie), "");
  kopiujFirme(pobierz, postep);
  EXPECT_EQ(bajty(f.firma + "KONTRAH.DBF"), "kontrahenci z nośnika");
  EXPECT_EQ(bajty(f.firma + "KONTRAH.dBK"), "kontrahenci");
  EXPECT_EQ(stanArchiwum(f.firma, "2025").rok, "2024");
  odtworzBazy(f.firma, "2024", postep);
  EXPECT_EQ(bajty(f.firma + "KONTRAH.DBF"), "kontrahenci");
  std::size_t pliki = 0;
  for (const auto& w : std::filesystem::directory_iterator(f.firma))
    pliki += core::upper(w.path().filename().string()) == "KONTRAH.DBF";
  EXPECT_EQ(pliki, 1u) << "one file per table whatever the letter case";
}

// The external archive cut by a kill is not taken over the company: neither the check nor the
// copy itself changes anything, safety copies included. The next whole archive restores.
TEST(KopiaFirmy, PrzerwaneArchiwumZewnetrzneJestOdrzucane) {
  MalaFirma f;
  const std::string nosnik = f.temp.file("nosnik/Kopia SYSTEM TOLMAR/");
  const KopiaFirmy archiwum{3, f.firma, nosnik, "2024"}, odtworzenie{4, nosnik, f.firma, "2024"};
  bool ostrzezenie = false;
  ASSERT_EQ(przygotujKopieFirmy(archiwum, ostrzezenie), "");
  testy::ZapisPostepu postep;
  kopiujFirme(archiwum, postep);
  for (const auto& [sciezka, tresc] : f.pliki) core::writeFile(sciezka, "nowsze " + tresc);
  const auto przed = stanPlikow(f);
  auto kopie = [&] {
    std::size_t n = 0;
    for (const auto& w : std::filesystem::directory_iterator(f.firma))
      n += core::upper(w.path().extension().string()) == ".DBK";
    return n;
  };
  const std::string blad = "Kopia danych w folderze  " + nosnik +
                           "  jest niekompletna: jej sporządzanie zostało przerwane albo nie "
                           "wszystkie pliki zostały skopiowane.\nOdtworzenie danych z tej kopii "
                           "nie jest możliwe; dane firmy nie zostały zmienione.";
  for (int krok : {1, 3}) {
    SCOPED_TRACE(krok);
    zabijPo(krok, [&](Postep& p) { kopiujFirme(archiwum, p); });
    EXPECT_EQ(przygotujKopieFirmy(odtworzenie, ostrzezenie), blad);
    EXPECT_THROW(kopiujFirme(odtworzenie, postep), NiekompletnyZestaw);
    EXPECT_EQ(stanPlikow(f), przed);
    EXPECT_EQ(kopie(), 0u) << "no safety copy was made";
  }
  kopiujFirme(archiwum, postep);
  ASSERT_EQ(przygotujKopieFirmy(odtworzenie, ostrzezenie), "");
  for (const auto& [sciezka, tresc] : f.pliki) core::writeFile(sciezka, "zmienione");
  kopiujFirme(odtworzenie, postep);
  EXPECT_EQ(bajty(f.firma + "KONTRAH.DBF"), "nowsze kontrahenci");
  EXPECT_EQ(bajty(f.firma + "KONTRAH.dBK"), "zmienione") << "the safety copy of the restore";
}

}  // namespace
