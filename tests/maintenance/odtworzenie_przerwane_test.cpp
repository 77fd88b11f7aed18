// A restore killed during its renames, in a real process at each rename: the next opening
// keeps the hidden copies its mark lists, finishes the renames so the company is the backup
// whole, or says that the company is mixed when a copy is gone.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "data/odtwarzanie_w_toku.h"
#include "data/otwarcie.h"
#include "data/pomocnicze.h"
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
