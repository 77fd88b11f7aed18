// Maintenance on a disk that fills up on the way, in a real process: a table rebuilt by the
// structure update is put in place with every row or not at all, and the copies of a backup or
// a send that do not fit are named in one message.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

#include "data/pomocnicze.h"
#include "pelny_dysk.h"
#include "platform/dbase/process_fixture.h"
#include "platform/forms/gtest_driver.h"
#include "wspolne.h"

namespace {

constexpr int kOsob = 400;

// The persons of an older layout (without the last field), each numbered and named.
void starzyBiorcy(const testy::Foldery& f) {
  testy::staraTabela(f.firma, "LPBIORCA.dBF", "LPBIORCA", 1);
  testy::Tabela t(f.firma, "LPBIORCA.dBF");
  t.open();
  for (int i = 1; i <= kOsob; ++i) {
    t.append();
    t.fieldByName("NRPRACOWNI").setAsInteger(i);
    t.fieldByName("NAZWISKO").setAsString("Osoba " + std::to_string(i));
    t.post();
  }
  t.close();
}

// The persons the table holds in order, -1 at the first one missing or out of place.
int osoby(const testy::Foldery& f) {
  testy::Tabela t(f.firma, "LPBIORCA.dBF");
  t.open();
  int n = 0;
  for (t.first(); !t.eof(); t.next()) {
    ++n;
    if (t.fieldByName("NRPRACOWNI").asInteger() != n ||
        t.fieldByName("NAZWISKO").asString() != "Osoba " + std::to_string(n))
      return -1;
  }
  return n;
}

// The disk fills while the new persons table is written (it is longer than the old one, whose
// copy still fits): the rebuild fails naming the table, which stays with every person in its
// old layout; once there is room the next update brings all of them to the new layout.
TEST(AktualizacjaStrukturPelnyDysk, TabelaOsobCalaAlboWcale) {
  testy::Foldery f;
  starzyBiorcy(f);
  const int stara = dlugoscRekordu(f.firma, "LPBIORCA.dBF");
  ASSERT_LT(stara, 3722);
  const std::string przed = testy::bajty(f.firma + "LPBIORCA.dBF");
  ui::GTestDriver driver;
  const pid_t dziecko = dbtest::spawn([&] {
    driver.failure = [](const std::string& tekst) {
      std::fprintf(stderr, "%s\n", tekst.c_str());
      _exit(3);
    };
    // Room for the copy of the old table, not for the new one with its longer rows.
    testy::pelnyDyskPo(core::fileSize(f.firma + "LPBIORCA.dBF") + kOsob * (3722 - stara) / 2);
    testy::ZapisPostepu postep;
    const std::vector<std::string> nieudane =
        aktualizujStrukturyBaz(f.firma, "2024", false, postep);
    _exit(nieudane == std::vector<std::string>{"LPBIORCA.dBF"} ? 0 : 2);
  });
  EXPECT_EQ(dbtest::exitCode(dziecko), 0) << "the persons table was not named as not rebuilt";
  EXPECT_EQ(testy::bajty(f.firma + "LPBIORCA.dBF"), przed);
  EXPECT_EQ(dlugoscRekordu(f.firma, "LPBIORCA.dBF"), stara);
  EXPECT_EQ(osoby(f), kOsob);

  testy::ZapisPostepu postep;
  EXPECT_TRUE(aktualizujStrukturyBaz(f.firma, "2024", false, postep).empty());
  EXPECT_EQ(dlugoscRekordu(f.firma, "LPBIORCA.dBF"), 3722);
  EXPECT_EQ(osoby(f), kOsob);
}

// Tables of a firm as files of 20 000 bytes each (a copy takes their bytes as they are).
const char* const kTabeleFirmy[] = {"konfig.dBF", "KONTRAH.dBF", "ZDARZEN.dBF", "DOKUMENT.dBF",
                                    "PLATNOSC.dBF"};

void firmaZPlikow(const std::string& folder) {
  for (const char* plik : kTabeleFirmy) core::writeFile(folder + plik, std::string(20000, 'x'));
}

// On a disk with room for none of the copies the backup and the send each show one message
// that names every file not copied, not one box per file; the backup is then not whole.
TEST(KopiePelnyDysk, JedenKomunikatNazywaKazdyPlik) {
  const struct {
    const char* opis;
    std::function<void(const testy::Foldery&)> kopiuj;
    const char* przyrostek;  // of the copies named
  } przypadki[] = {
      {"the backup",
       [](const testy::Foldery& f) {
         testy::ZapisPostepu postep;
         archiwizujBazy(f.firma, "2024", postep);
       },
       ".dBK"},
      {"the send",
       [](const testy::Foldery& f) {
         testy::ZapisPostepu postep;
         kopiujFirme({1, f.firma, f.temp.file("nosnik/"), "2024"}, postep);
       },
       ".dBF"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    testy::Foldery f;
    firmaZPlikow(f.firma);
    core::createFolders(f.temp.file("nosnik"));
    const std::string zapis = f.temp.file("komunikaty.txt");
    const pid_t dziecko = dbtest::spawn([&] {
      std::vector<std::string> komunikaty;
      oknoKomunikatu = [&](const std::string& t) { komunikaty.push_back(t); };
      testy::pelnyDyskPo(10000);
      p.kopiuj(f);
      std::string tekst;
      for (const std::string& k : komunikaty) tekst += k + "\n--\n";
      core::writeFile(zapis, tekst);
      _exit(0);
    });
    ASSERT_EQ(dbtest::exitCode(dziecko), 0);
    const std::string tekst = core::readFile(zapis);
    EXPECT_EQ(tekst.rfind("Nie wszystkie pliki zostały skopiowane:\n   ", 0), 0u) << tekst;
    EXPECT_EQ(tekst.find("\n--\n"), tekst.size() - 4) << "more than one message: " << tekst;
    for (const char* plik : kTabeleFirmy) {
      const std::string rdzen = std::string(plik).substr(0, std::string(plik).size() - 4);
      EXPECT_NE(tekst.find(rdzen + p.przyrostek), std::string::npos) << rdzen;
    }
  }
  testy::Foldery f;
  firmaZPlikow(f.firma);
  const pid_t dziecko = dbtest::spawn([&] {
    oknoKomunikatu = [](const std::string&) {};
    testy::pelnyDyskPo(10000);
    testy::ZapisPostepu postep;
    archiwizujBazy(f.firma, "2024", postep);
    _exit(0);
  });
  ASSERT_EQ(dbtest::exitCode(dziecko), 0);
  EXPECT_NE(bladArchiwum(f.firma, "2024"), "") << "a backup short of its files is not whole";
}

}  // namespace
