// The re-indexing: every present table of the list opened exclusively with its tags built;
// the year's open items and cash tables report and let the run go on, any other failure ends
// it; missing files and other years are passed over.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "fixtures/temp_folder.h"
#include "platform/core/text.h"
#include "platform/dbase/error.h"
#include "wspolne.h"

namespace {

struct Indeksowanie : testy::Foldery {
  std::vector<std::string> komunikaty;
  testy::ZapisPostepu postep;
  void uruchom() {
    indeksujBazy(firma, "2024", postep, [this](const std::string& t) { komunikaty.push_back(t); });
  }
};

// A table of the layout of `klucz` without its field `pole`.
void tabelaBezPola(const std::string& folder, const std::string& plik, const std::string& klucz,
                   const std::string& pole) {
  std::vector<db::FieldDef> pola = opisTabeli(klucz).pola;
  std::erase_if(pola, [&](const db::FieldDef& f) { return core::upper(f.name) == pole; });
  ASSERT_EQ(pola.size() + 1, opisTabeli(klucz).pola.size()) << pole;
  db::createTable(folder + plik, pola);
}

TEST(Indeksowanie, ObecneTabelePrzechodzaBrakujacePomija) {
  Indeksowanie i;
  testy::nowaTabela(i.firma, "kontrah.dbf", "KONTRAH");
  testy::dodajWiersz(i.firma, "kontrah.dbf", {{"NAZWA0", "NOWAK"}});
  testy::nowaTabela(i.program, "URZAD.DBF", "URZAD");
  testy::nowaTabela(i.firma, "ROZ2024.DBF", "ROZ");
  core::writeFile(i.firma + "PRZ2023.DBF", "inny rok: nietknięty");
  const std::string kontrahenci = testy::bajty(i.firma + "kontrah.dbf");
  i.uruchom();
  EXPECT_TRUE(i.komunikaty.empty());
  EXPECT_EQ(i.postep.pozycja, 24);
  EXPECT_FALSE(i.postep.widoczny);
  EXPECT_EQ(testy::bajty(i.firma + "PRZ2023.DBF"), "inny rok: nietknięty");
  // The tags are built in memory: the table's file stays as it was.
  EXPECT_EQ(testy::bajty(i.firma + "kontrah.dbf"), kontrahenci);

  // Every tag of a present table is built from its data: a file without the key field of one
  // of its tags (here never the first) fails its step, in either folder.
  const struct {
    bool wProgramie;
    const char *plik, *klucz, *pole;
    int pozycja;        // where the bar stops
    bool zKomunikatem;  // the open items' message, the run goes on
  } przypadki[] = {
      {false, "kontrah.dbf", "KONTRAH", "NRNIP", 1, false},
      {true, "URZAD.DBF", "URZAD", "US_MIEJSCO", 2, false},
      {false, "ROZ2024.DBF", "ROZ", "PLATNOSC", 24, true},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.plik);
    Indeksowanie z;
    tabelaBezPola(p.wProgramie ? z.program : z.firma, p.plik, p.klucz, p.pole);
    if (p.zKomunikatem) {
      z.uruchom();
      ASSERT_EQ(z.komunikaty.size(), 1u);
      EXPECT_EQ(z.komunikaty[0].substr(0, 24), "Indeks do  ROZ2024.DBF  ");
    } else {
      EXPECT_THROW(z.uruchom(), db::Error);
      EXPECT_TRUE(z.komunikaty.empty());
    }
    EXPECT_EQ(z.postep.pozycja, p.pozycja);
    EXPECT_FALSE(z.postep.widoczny);
  }
}

TEST(Indeksowanie, RozIKasZKomunikatemInneKoncza) {
  Indeksowanie i;
  core::writeFile(i.firma + "ROZ2024.DBF", "uszkodzona");
  core::writeFile(i.firma + "KAS2024.DBF", "uszkodzona");
  i.uruchom();
  ASSERT_EQ(i.komunikaty.size(), 2u);
  EXPECT_EQ(i.komunikaty[0],
            "Indeks do  ROZ2024.DBF  nie został odświeżony!    Wykonaj wcześniej  "
            "\"Aktualizację struktur baz danych\".");
  EXPECT_EQ(i.komunikaty[1].substr(0, 24), "Indeks do  KAS2024.DBF  ");
  EXPECT_EQ(i.postep.pozycja, 24);

  core::writeFile(i.firma + "PRZ2024.DBF", "uszkodzona");
  i.komunikaty.clear();
  EXPECT_THROW(i.uruchom(), db::Error);
  EXPECT_EQ(i.postep.pozycja, 9) << "the run ends at the transfers";
  EXPECT_FALSE(i.postep.widoczny);
}

// The year's open items linked from another company's folder, or of a second name there: the
// re-index names the link and what mends it, not the structure update (which would cut the
// table loose from the other company's, or be refused alike), and the run goes on.
TEST(Indeksowanie, RozDowiazanaNazywaDowiazanie) {
  for (const bool symboliczne : {true, false}) {
    SCOPED_TRACE(symboliczne ? "link" : "second name");
    Indeksowanie i;
    fixtures::TempFolder inna;
    testy::nowaTabela(inna.path() + "/", "ROZ2024.DBF", "ROZ");
    const std::string obca = inna.file("ROZ2024.DBF"), nazwa = i.firma + "ROZ2024.DBF";
    if (symboliczne)
      std::filesystem::create_symlink(obca, nazwa);
    else
      ASSERT_EQ(link(obca.c_str(), nazwa.c_str()), 0);
    i.uruchom();
    ASSERT_EQ(i.komunikaty.size(), 1u);
    EXPECT_EQ(i.komunikaty[0],
              symboliczne
                  ? "Indeks do  ROZ2024.DBF  nie został odświeżony!    Plik  ROZ2024.DBF  jest "
                    "dowiązaniem do pliku spoza folderu firmy: zmiany w nim nie są zapisywane.\n"
                    "Umieść plik tabeli w folderze firmy ..."
                  : "Indeks do  ROZ2024.DBF  nie został odświeżony!    Plik  ROZ2024.DBF  w "
                    "folderze firmy ma drugą nazwę (dowiązanie), być może w folderze innej "
                    "firmy: zmiany w nim nie są zapisywane.\nUsuń jego drugą nazwę lub zastąp go "
                    "w folderze firmy jego kopią ...");
    EXPECT_EQ(i.postep.pozycja, 24);
  }
}

}  // namespace
