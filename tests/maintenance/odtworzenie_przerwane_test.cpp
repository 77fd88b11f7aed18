// A restore killed during its renames, in a real process at each rename: the next opening
// keeps the hidden copies its mark lists, finishes the renames so the company is the backup
// whole, or says that the company is mixed when a copy is gone.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <map>

#include "data/odtwarzanie_w_toku.h"
#include "data/otwarcie.h"
#include "data/pomocnicze.h"
#include "platform/core/text.h"
#include "platform/dbase/process_fixture.h"
#include "platform/dbase/unit_of_work.h"
#include "wspolne.h"

namespace {

using testy::bajty;

constexpr const char* kZmienione = "zmienione po sporządzeniu archiwum";

// A company's files and the program folder's shared table, backed up, then all changed.
struct FirmaZArchiwum : testy::Foldery {
  std::map<std::string, std::string> kopia;  // path -> bytes of the backup
  FirmaZArchiwum() {
    const std::pair<std::string, std::string> pliki[] = {
        {firma + "konfig.dbf", "konfig"},       {firma + nazwaMiesiaca(1, 3, "2024"), "marzec"},
        {firma + "ROK2024.dBF", "rok"},         {firma + "KONTRAH.DBF", "kontrahenci"},
        {firma + "Roz2024.dbf", "rozrachunki"}, {firma + "FAKN2024.dBF", "faktury"},
        {program + "urzad.dbf", "urzędy"}};
    for (const auto& [sciezka, tresc] : pliki) {
      core::writeFile(sciezka, tresc);
      kopia[sciezka] = tresc;
    }
    testy::ZapisPostepu postep;
    archiwizujBazy(firma, "2024", postep);
    for (const auto& [sciezka, tresc] : kopia) core::writeFile(sciezka, kZmienione);
  }
  // The restore in a child process ended at its `krok`-th rename; its exit code.
  int odtworzZakonczoneW(long krok) {
    return dbtest::exitCode(dbtest::spawn([&] {
      db::setKillStep(krok);
      testy::ZapisPostepu postep;
      odtworzBazy(firma, "2024", postep);
    }));
  }
  int odtworzone() const {
    int n = 0;
    for (const auto& [sciezka, tresc] : kopia) n += bajty(sciezka) == tresc;
    return n;
  }
};

}  // namespace

TEST(PrzerwaneOdtworzenie, OtwarcieKonczyJeZUkrytychKopii) {
  int zabite = 0;
  for (long krok = 1;; ++krok) {
    SCOPED_TRACE(krok);
    FirmaZArchiwum f;
    const int kod = f.odtworzZakonczoneW(krok);
    if (kod == 0) break;  // past the last rename: the restore ran to its end
    ASSERT_EQ(kod, 9);
    ++zabite;
    EXPECT_EQ(f.odtworzone(), krok - 1) << "the renames before the kill";
    ASSERT_TRUE(core::fileExists(f.firma + kZnacznikOdtwarzania));

    // The clean-up of leftovers keeps the copies while the mark stands.
    usunPozostawionePliki(f.firma);
    const KopieOdtwarzania kopie = kopieZnacznikaOdtwarzania(f.firma);
    ASSERT_EQ(kopie.size(), f.kopia.size());
    for (std::size_t i = krok - 1; i < kopie.size(); ++i)
      EXPECT_TRUE(core::fileExists(kopie[i].first)) << kopie[i].first;

    const DokonczenieOdtwarzania d = dokonczOdtwarzanie(f.firma);
    EXPECT_TRUE(d.znacznik);
    EXPECT_TRUE(d.dokonczone);
    EXPECT_EQ(d.komunikat,
              "Przerwane odtwarzanie danych firmy z archiwum zostało dokończone: wszystkie "
              "tabele z archiwum są na swoich miejscach.");
    EXPECT_EQ(f.odtworzone(), static_cast<int>(f.kopia.size()));
    EXPECT_FALSE(core::fileExists(f.firma + kZnacznikOdtwarzania));
    for (const auto& [ukryta, cel] : kopie) EXPECT_FALSE(core::fileExists(ukryta)) << ukryta;
    // Nothing is left to finish.
    EXPECT_FALSE(dokonczOdtwarzanie(f.firma).znacznik);
  }
  EXPECT_EQ(zabite, 7) << "one kill before each rename";
}

TEST(PrzerwaneOdtworzenie, BezKopiiFirmaJestNazwanaMieszana) {
  FirmaZArchiwum f;
  ASSERT_EQ(f.odtworzZakonczoneW(3), 9);
  const KopieOdtwarzania kopie = kopieZnacznikaOdtwarzania(f.firma);
  ASSERT_EQ(kopie.size(), 7u);
  // A copy not yet put in place is lost (as the clean-up of an earlier version removed it).
  std::filesystem::remove(kopie[5].first);
  const DokonczenieOdtwarzania d = dokonczOdtwarzanie(f.firma);
  EXPECT_TRUE(d.znacznik);
  EXPECT_FALSE(d.dokonczone);
  EXPECT_EQ(d.komunikat,
            "Odtwarzanie danych firmy z archiwum zostało przerwane i nie dało się go dokończyć "
            "(brak kopii pliku  " +
                core::fileNameOf(kopie[5].second) +
                " ).\nTabele firmy pochodzą częściowo z archiwum, a częściowo sprzed "
                "odtwarzania: odtwórz dane z archiwum ponownie.");
  EXPECT_TRUE(core::fileExists(f.firma + kZnacznikOdtwarzania)) << "said again at each opening";

  // Restored again, whole: the mark goes.
  testy::ZapisPostepu postep;
  odtworzBazy(f.firma, "2024", postep);
  EXPECT_FALSE(core::fileExists(f.firma + kZnacznikOdtwarzania));
  EXPECT_EQ(f.odtworzone(), 7);
}

namespace {

// Every file below `korzen` with its bytes (a folder link or a pipe by what it is), but the
// file of the company's holds.
std::map<std::string, std::string> drzewo(const std::string& korzen) {
  namespace fs = std::filesystem;
  std::map<std::string, std::string> pliki;
  for (const auto& e : fs::recursive_directory_iterator(korzen)) {
    const std::string p = e.path().string();
    if (e.path().filename() == "FIRMA.LCK") continue;
    if (e.is_symlink())
      pliki[p] = "-> " + fs::read_symlink(e.path()).string();
    else if (e.is_regular_file())
      pliki[p] = core::readFile(p);
    else if (!e.is_directory())
      pliki[p] = "<inny>";
  }
  return pliki;
}

// The office layout: the program folder with the passwords, the operators and a shared table,
// and two client firms' folders, each with its configuration and a few tables.
struct BiuroZKlientami : testy::Foldery {
  std::string f2 = temp.subfolder("F2") + "/";
  BiuroZKlientami() {
    ustawTrybBiura(true);
    for (const std::string& f : {firma, f2})
      for (const char* t : {"KONFIG.DBF", "KONTRAH.DBF", "MAR2024.dBF"})
        core::writeFile(f + t, std::string(t) + " z " + f);
    for (const char* t : {"hasla.dbf", "operator.dbf", "urzad.dbf"})
      core::writeFile(program + t, std::string(t) + " biura");
  }
  void znacznik(const std::string& folder, const std::string& wiersze) const {
    core::writeFile(folder + kZnacznikOdtwarzania, "TOLMAR odtworzenie danych\n" + wiersze);
  }
};

}  // namespace

// A mark in a client firm's folder is refused whole, naming the line that names anything but a
// table of that firm and its hidden copy, regular files of one link in its folder: nothing
// anywhere is renamed, and the opening says so instead of "dokończone".
TEST(PrzerwaneOdtworzenie, ZnacznikSpozaTabelFirmyJestOdrzucanyINicNieJestPrzenoszone) {
  namespace fs = std::filesystem;
  enum Przygotowanie { Brak, KopiaDowiazaniem, KopiaDrugimLinkiem, CelDowiazaniem, ZnacznikF2 };
  struct Przypadek {
    const char* opis;
    std::string wiersze;  // the mark's lines after its header; {firma} {f2} {program} {temp}
    Przygotowanie przygotowanie = Brak;
  };
  const Przypadek przypadki[] = {
      {"the office's password store by its full path",
       "{firma}.hasla.dbf.odtworzenie.tmp\t{program}hasla.dbf\t5\n"},
      {"a shared table of the program folder by its full path",
       "{program}.urzad.dbf.odtworzenie.tmp\t{program}urzad.dbf\t5\n"},
      {"another firm's month table through \"..\"",
       "../F2/.MAR2024.dBF.odtworzenie.tmp\t../F2/MAR2024.dBF\t5\n"},
      {"another firm's KONFIG.DBF moved into this one", "../F2/KONFIG.DBF\tKONFIG.DBF\t5\n"},
      {"a file outside the program's folders", ".a.odtworzenie.tmp\t{temp}/poza.txt\t5\n"},
      {"a copy not under the restore's name", "KONTRAH.DBF\tKONFIG.DBF\t5\n"},
      {"a file that is no table of the firm", ".opis.txt.odtworzenie.tmp\topis.txt\t5\n"},
      {"a shared table's name in a client's folder", ".urzad.dbf.odtworzenie.tmp\turzad.dbf\t5\n"},
      {"a copy that is a link to another firm's table",
       ".KONTRAH.DBF.odtworzenie.tmp\tKONTRAH.DBF\t5\n", KopiaDowiazaniem},
      {"a copy that is a second link of another firm's table",
       ".KONTRAH.DBF.odtworzenie.tmp\tKONTRAH.DBF\t5\n", KopiaDrugimLinkiem},
      {"a table whose name is a link to another firm's table",
       ".KONTRAH.DBF.odtworzenie.tmp\tKONTRAH.DBF\t5\n", CelDowiazaniem},
      {"a good line, then one naming another firm",
       ".KONFIG.DBF.odtworzenie.tmp\tKONFIG.DBF\t5\n../F2/.MAR2024.dBF.odtworzenie.tmp\t"
       "../F2/MAR2024.dBF\t5\n"},
      {"a line of two fields", ".KONFIG.DBF.odtworzenie.tmp\tKONFIG.DBF\n"},
      {"the mark a link to another firm's mark", "", ZnacznikF2},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    BiuroZKlientami b;
    std::string wiersze = p.wiersze;
    for (const auto& [znak, folder] : {std::pair<std::string, std::string>{"{firma}", b.firma},
                                       {"{f2}", b.f2},
                                       {"{program}", b.program},
                                       {"{temp}", b.temp.path()}})
      wiersze = core::replaceAll(wiersze, znak, folder);
    // Every copy a line names lies where it says, holding other bytes than its target.
    core::writeFile(b.firma + ".hasla.dbf.odtworzenie.tmp", "podstawione hasła");
    core::writeFile(b.program + ".urzad.dbf.odtworzenie.tmp", "podstawione urzędy");
    core::writeFile(b.f2 + ".MAR2024.dBF.odtworzenie.tmp", "podstawiony miesiąc");
    core::writeFile(b.firma + ".a.odtworzenie.tmp", "podstawiony plik");
    core::writeFile(b.temp.path() + "/poza.txt", "plik spoza folderów programu");
    core::writeFile(b.firma + ".KONFIG.DBF.odtworzenie.tmp", "kopia KONFIG");
    core::writeFile(b.firma + ".opis.txt.odtworzenie.tmp", "opis");
    core::writeFile(b.firma + ".urzad.dbf.odtworzenie.tmp", "urzędy");
    const std::string kontrah = b.firma + ".KONTRAH.DBF.odtworzenie.tmp";
    if (p.przygotowanie == KopiaDowiazaniem) fs::create_symlink(b.f2 + "KONTRAH.DBF", kontrah);
    if (p.przygotowanie == KopiaDrugimLinkiem) fs::create_hard_link(b.f2 + "KONTRAH.DBF", kontrah);
    if (p.przygotowanie == CelDowiazaniem) {
      core::writeFile(kontrah, "kopia KONTRAH");
      fs::remove(b.firma + "KONTRAH.DBF");
      fs::create_symlink(b.f2 + "KONTRAH.DBF", b.firma + "KONTRAH.DBF");
    }
    if (p.przygotowanie == ZnacznikF2) {
      b.znacznik(b.f2, ".KONFIG.DBF.odtworzenie.tmp\tKONFIG.DBF\t5\n");
      core::writeFile(b.f2 + ".KONFIG.DBF.odtworzenie.tmp", "kopia KONFIG F2");
      fs::create_symlink(b.f2 + kZnacznikOdtwarzania, b.firma + kZnacznikOdtwarzania);
    } else {
      b.znacznik(b.firma, wiersze);
    }
    const auto przed = drzewo(b.temp.path());

    EXPECT_TRUE(kopieZnacznikaOdtwarzania(b.firma).empty()) << "no copy is kept for it";
    const DokonczenieOdtwarzania d = dokonczOdtwarzanie(b.firma);
    EXPECT_TRUE(d.znacznik);
    EXPECT_FALSE(d.dokonczone);
    EXPECT_EQ(d.komunikat.rfind("Znacznik przerwanego odtwarzania danych  .odtworzenie.w_toku  "
                                "w folderze firmy wskazuje plik, którego odtwarzanie danych tej "
                                "firmy nie zmienia:\n",
                                0),
              0u)
        << d.komunikat;
    EXPECT_NE(d.komunikat.find("Żaden plik nie został przeniesiony."), std::string::npos);
    EXPECT_EQ(drzewo(b.temp.path()), przed) << "nothing is renamed anywhere";
  }
}

// A mark that is a pipe or larger than any restore writes is refused without being read.
TEST(PrzerwaneOdtworzenie, ZnacznikKtoryNieJestZwyklymPlikiemJestOdrzucany) {
  for (const bool potok : {true, false}) {
    SCOPED_TRACE(potok ? "a pipe" : "two megabytes");
    BiuroZKlientami b;
    const std::string znacznik = b.firma + kZnacznikOdtwarzania;
    if (potok)
      ASSERT_EQ(mkfifo(znacznik.c_str(), 0600), 0);
    else
      core::writeFile(znacznik, std::string(2 << 20, 'x'));
    const DokonczenieOdtwarzania d = dokonczOdtwarzanie(b.firma);
    EXPECT_TRUE(d.znacznik);
    EXPECT_FALSE(d.dokonczone);
    EXPECT_NE(d.komunikat.find(kZnacznikOdtwarzania), std::string::npos);
  }
}

// A restore of every file of the backup set killed at its first rename, in a real process: in
// the single-company layout (the shared tables in the company folder) and in a client firm's
// folder of an office (its own tables), the next opening takes the mark the restore wrote and
// finishes it, every file the backup's again.
TEST(PrzerwaneOdtworzenie, ZnacznikCalegoZestawuJestPrzyjmowany) {
  for (const bool biuro : {false, true}) {
    SCOPED_TRACE(biuro ? "a client firm of an office" : "a single company");
    testy::Foldery f;
    const std::string firma = biuro ? f.firma : f.program;
    if (biuro) ustawTrybBiura(true);
    std::map<std::string, std::string> kopia;
    for (const PlikZestawu& p : zestawKopii("2024")) {
      const std::string sciezka = (p.folder == Folder::Programu ? f.program : firma) + p.plik;
      core::writeFile(sciezka, "archiwum " + p.plik);
      kopia[sciezka] = "archiwum " + p.plik;
    }
    testy::ZapisPostepu postep;
    archiwizujBazy(firma, "2024", postep);
    for (const auto& [sciezka, tresc] : kopia) core::writeFile(sciezka, kZmienione);
    const int kod = dbtest::exitCode(dbtest::spawn([&] {
      db::setKillStep(1);
      testy::ZapisPostepu p;
      odtworzBazy(firma, "2024", p);
    }));
    ASSERT_EQ(kod, 9);
    const DokonczenieOdtwarzania d = dokonczOdtwarzanie(firma);
    EXPECT_TRUE(d.dokonczone) << d.komunikat;
    int odtworzone = 0, przywracane = 0;
    for (const PlikZestawu& p : zestawKopii("2024")) {
      const std::string sciezka = (p.folder == Folder::Programu ? f.program : firma) + p.plik;
      if (!p.przywracany) continue;
      // The office's shared tables stay as the other client firms left them.
      if (biuro && p.folder == Folder::Programu) {
        EXPECT_EQ(bajty(sciezka), kZmienione) << sciezka;
        continue;
      }
      ++przywracane;
      odtworzone += bajty(sciezka) == kopia[sciezka];
    }
    EXPECT_EQ(odtworzone, przywracane);
  }
}
