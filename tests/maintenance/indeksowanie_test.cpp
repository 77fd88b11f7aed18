// The re-indexing: every present table of the list opened exclusively with its tags built;
// the year's open items and cash tables report and let the run go on, any other failure ends
// it; missing files and other years are passed over.
#include <gtest/gtest.h>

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

TEST(Indeksowanie, ObecneTabelePrzechodzaBrakujacePomija) {
  Indeksowanie i;
  testy::nowaTabela(i.firma, "kontrah.dbf", "KONTRAH");
  testy::dodajWiersz(i.firma, "kontrah.dbf", {{"NAZWA0", "NOWAK"}});
  testy::nowaTabela(i.program, "URZAD.DBF", "URZAD");
  testy::nowaTabela(i.firma, "ROZ2024.DBF", "ROZ");
  core::writeFile(i.firma + "PRZ2023.DBF", "inny rok: nietknięty");
  i.uruchom();
  EXPECT_TRUE(i.komunikaty.empty());
  EXPECT_EQ(i.postep.pozycja, 24);
  EXPECT_FALSE(i.postep.widoczny);
  EXPECT_EQ(testy::bajty(i.firma + "PRZ2023.DBF"), "inny rok: nietknięty");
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

}  // namespace
