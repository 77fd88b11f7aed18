// The month's sort under a power failure at any moment of it and of the next save after it,
// by another workstation: the month table the disk then holds opens with every document.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "ledger/sortowanie_miesiaca.h"
#include "ledger/sumy_roku.h"
#include "ledger/zapis_dokumentu.h"
#include "platform/core/files.h"
#include "platform/dbase/process_fixture.h"
#include "stanowisko/proces.h"
#include "tabele_ksiegi.h"

namespace sortowanie_zasilanie_test {

namespace fs = std::filesystem;

// A model of the disk after a power failure, kept on the disk so that the processes of a test
// share it: of each file the content it had at its last flush (by its inode, whatever name it
// had then), and of the company folder the names (with their inodes) it had at its last flush;
// nothing written after. After every flush the month table the disk would hold at that moment
// is kept as one cut ("ciecie-N.dbf").
std::string obserwowany;  // the company folder (its real path), empty when none
std::string dysk;         // where the model is kept

std::map<std::string, std::string> nazwyNaDysku() {
  std::map<std::string, std::string> nazwy;
  std::ifstream plik(dysk + "/nazwy");
  std::string nazwa, inode;
  while (std::getline(plik, nazwa, '\t') && std::getline(plik, inode)) nazwy[nazwa] = inode;
  return nazwy;
}

void zapiszNazwy() {
  std::ofstream plik(dysk + "/nazwy.nowe");
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(obserwowany, ec)) {
    struct stat st;
    if (e.is_regular_file() && ::stat(e.path().c_str(), &st) == 0)
      plik << e.path().filename().string() << '\t' << st.st_ino << '\n';
  }
  plik.close();
  fs::rename(dysk + "/nazwy.nowe", dysk + "/nazwy", ec);
}

void zapiszTresc(const std::string& inode, const std::string& bajty) {
  std::ofstream(dysk + "/i" + inode, std::ios::binary)
      .write(bajty.data(), static_cast<std::streamsize>(bajty.size()));
}

void zapiszCiecie() {
  const auto nazwy = nazwyNaDysku();
  const auto miesiac = nazwy.find("MAR2012.dBF");
  int n = 0;
  while (fs::exists(dysk + "/ciecie-" + std::to_string(n) + ".dbf")) ++n;
  const std::string ciecie = dysk + "/ciecie-" + std::to_string(n) + ".dbf";
  const std::string tresc = miesiac == nazwy.end() ? "" : dysk + "/i" + miesiac->second;
  std::error_code ec;
  if (!tresc.empty() && fs::exists(tresc))
    fs::copy_file(tresc, ciecie, ec);
  else
    std::ofstream{ciecie};  // a name whose content never reached the disk: an empty file
}

void utrwalone(int fd) {
  if (obserwowany.empty()) return;
  char link[4096];
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  const ssize_t n = readlink(self.c_str(), link, sizeof link);
  if (n <= 0) return;
  const std::string sciezka(link, static_cast<size_t>(n));
  struct stat st;
  if (fstat(fd, &st) != 0) return;
  if (sciezka == obserwowany) {
    zapiszNazwy();
  } else if (fs::path(sciezka).parent_path() == fs::path(obserwowany) && S_ISREG(st.st_mode)) {
    std::string bajty(static_cast<size_t>(st.st_size), '\0');
    if (pread(fd, bajty.data(), bajty.size(), 0) != static_cast<ssize_t>(bajty.size())) return;
    zapiszTresc(std::to_string(st.st_ino), bajty);
  } else {
    return;
  }
  zapiszCiecie();
}

// The disk as the folder is now, every file and name on it.
void zacznijModel(const std::string& folder, const std::string& miejsce) {
  obserwowany = fs::canonical(folder).string();
  dysk = miejsce;
  for (const auto& e : fs::directory_iterator(obserwowany)) {
    struct stat st;
    if (e.is_regular_file() && ::stat(e.path().c_str(), &st) == 0)
      zapiszTresc(std::to_string(st.st_ino), core::readFile(e.path().string()));
  }
  zapiszNazwy();
}

}  // namespace sortowanie_zasilanie_test

extern "C" int fdatasync(int fd) {
  sortowanie_zasilanie_test::utrwalone(fd);
  return static_cast<int>(syscall(SYS_fdatasync, fd));
}

extern "C" int fsync(int fd) {
  sortowanie_zasilanie_test::utrwalone(fd);
  return static_cast<int>(syscall(SYS_fsync, fd));
}

namespace sortowanie_zasilanie_test {
namespace {

constexpr int kDokumentow = 40;

// The documents of a month table file, -1 when it does not open.
int dokumentyWPliku(const std::string& folder, const std::string& plik) {
  db::Table t("bMiesiac");
  t.setFolder(folder);
  t.setTableName(plik);
  t.setReadOnly(true);
  try {
    t.open();
  } catch (const std::exception&) {
    return -1;
  }
  const int n = t.recordCount();
  t.close();
  return n;
}

// One document saved as the document grid saves it, through tables of its own.
void zapiszJedenDokument(const std::string& folder, const std::string& numer) {
  db::Table bMiesiac{"bMiesiac"}, bRok{"bRok"}, bKonfig{"bKonfig"}, bRozrachunki{"bRozrachunki"},
      bKasa{"bKasa"}, bKontrahent{"bKontrahent"};
  for (auto [t, nazwa] : {std::pair<db::Table*, const char*>{&bMiesiac, "MAR2012.dBF"},
                          {&bRok, "ROK2012.dBF"},
                          {&bKonfig, "KONFIG.dBF"},
                          {&bRozrachunki, "Roz2012.dbf"},
                          {&bKasa, "KAS2012.dBF"},
                          {&bKontrahent, "KONTRAH.dBF"}}) {
    t->setFolder(folder);
    t->setTableName(nazwa);
  }
  for (db::Table* t : {&bMiesiac, &bRok, &bKonfig, &bKontrahent}) t->open();
  bRok.setRecNo(3);
  const TabeleDokumentu tabele{bMiesiac, bRok, bKonfig, bRozrachunki, bKasa, bKontrahent};
  RoznicaSumMiesiaca roznica;
  bMiesiac.append();
  for (auto [pole, wartosc] : {std::pair<const char*, std::string>{"NR_FAKTURY", numer},
                               {"KSIEGOWANO", "15-03-2012"},
                               {"REJESTR_SZ", "S"},
                               {"REJESTR_KP", "K"},
                               {"NRKONTRAH", "7"},
                               {"KWOTA_N22", "100"},
                               {"KWOTA_V22", "22"},
                               {"PRZYCHOD1", "100"}})
    bMiesiac.fieldByName(pole).setAsString(wartosc);
  zapiszDokument(tabele, ZapisDokumentu::Nowy, roznica);
}

// The documents are saved by another workstation; the month is sorted here, and another
// workstation then saves one more. Cut at every flush of the two, the disk holds the month
// with all its documents (before the sort, sorted, or with the new one too).
TEST(SortowanieMiesiaca, ZanikZasilaniaPoSortowaniuINastepnymZapisie) {
  ksiega_test::TabeleKsiegi t;
  t.bKontrahent.append();
  t.bKontrahent.fieldByName("NRKONTRAH").setAsInteger(7);
  t.bKontrahent.post();
  t.bKontrahent.close();
  t.bMiesiac.close();
  ASSERT_EQ(stanowisko_test::kodWyjscia(
                stanowisko_test::uruchom({t.folder, std::to_string(kDokumentow), "FV"})),
            0);
  t.bKontrahent.open();
  fixtures::TempFolder model("zasilanie");
  zacznijModel(t.folder, model.path());

  sortujMiesiac(t.bMiesiac, RodzajSortowania::DataINumer, 1);
  t.bMiesiac.close();
  const pid_t drugie = dbtest::spawn([&] {
    zapiszJedenDokument(t.folder, "PO/1");
    _exit(0);
  });
  EXPECT_EQ(dbtest::exitCode(drugie), 0);
  obserwowany.clear();

  EXPECT_EQ(dokumentyWPliku(t.folder, "MAR2012.dBF"), kDokumentow + 1);
  int ciec = 0;
  for (; fs::exists(model.path() + "/ciecie-" + std::to_string(ciec) + ".dbf"); ++ciec) {
    const int dokumenty = dokumentyWPliku(model.path(), "ciecie-" + std::to_string(ciec) + ".dbf");
    EXPECT_GE(dokumenty, kDokumentow)
        << "a power failure at flush " << ciec << " leaves the month without its documents";
  }
  EXPECT_GT(ciec, 2) << "the sort and the save flushed nothing";
}

}  // namespace
}  // namespace sortowanie_zasilanie_test
