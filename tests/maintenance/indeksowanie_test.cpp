// The re-indexing: every present table of the list opened exclusively with its tags built;
// the year's open items and cash tables report and let the run go on, any other failure ends
// it; missing files and other years are passed over.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <tuple>

#include "fixtures/temp_folder.h"
#include "platform/core/text.h"
#include "platform/dbase/error.h"
#include "platform/dbase/process_fixture.h"
#include "platform/forms/messages.h"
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
            "Plik  ROZ2024.DBF  jest uszkodzony i nie może być odczytany.\nOdtwórz go z kopii "
            "bezpieczeństwa.");
  EXPECT_EQ(i.komunikaty[1].substr(0, 19), "Plik  KAS2024.DBF  ");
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

// Beside each kind of damage of the year's open items or cash table the re-indexing names the
// table and what mends it, and goes on: the restore for a damaged table, "try again" for one
// another workstation holds, the structure update only for a table of an older layout (which
// that update brings to its layout, after which the re-indexing passes).
TEST(Indeksowanie, RozIKasNazywajaUszkodzenie) {
  const std::string uszkodzony =
      "  jest uszkodzony i nie może być odczytany.\nOdtwórz go z kopii bezpieczeństwa.";
  for (const auto& [plik, klucz, przedrostek] :
       {std::tuple{"ROZ2024.DBF", "ROZ", "ROZ"}, std::tuple{"KAS2024.DBF", "KAS", "KAS"}}) {
    const struct {
      const char* opis;
      std::function<void(const std::string&)> zepsuj;
      std::string komunikat;
    } przypadki[] = {
        {"0 bytes", [](const std::string& s) { core::writeFile(s, ""); },
         "Plik  " + std::string(plik) + uszkodzony},
        {"no dBase table", [](const std::string& s) { core::writeFile(s, std::string(600, 'x')); },
         "Plik  " + std::string(plik) + uszkodzony},
        {"cut short under its header",
         [](const std::string& s) {
           const std::string b = core::readFile(s);
           core::writeFile(s, b.substr(0, b.size() - 100));
         },
         "Plik  " + std::string(plik) + uszkodzony},
        {"an older layout",
         [&](const std::string& s) {
           // Without the key field of a tag, as older layouts were.
           std::vector<db::FieldDef> pola = opisTabeli(klucz).pola;
           const std::string pole = core::upper(opisTabeli(klucz).indeksy.back().field);
           std::erase_if(pola, [&](const db::FieldDef& f) { return core::upper(f.name) == pole; });
           core::removeFile(s);
           db::createTable(s, pola);
         },
         std::string("Indeks do  ") + przedrostek +
             "2024.DBF  nie został odświeżony!    Wykonaj wcześniej  \"Aktualizację struktur "
             "baz danych\"."},
    };
    for (const auto& p : przypadki) {
      SCOPED_TRACE(std::string(plik) + ": " + p.opis);
      Indeksowanie i;
      testy::nowaTabela(i.firma, plik, klucz);
      for (int n = 0; n < 3; ++n) testy::dodajWiersz(i.firma, plik, {});
      testy::nowaTabela(i.firma, "PRZ2024.DBF", "PRZ");
      p.zepsuj(i.firma + plik);
      i.uruchom();
      EXPECT_EQ(i.komunikaty, std::vector<std::string>{p.komunikat});
      EXPECT_EQ(i.postep.pozycja, 24) << "the run goes on";
    }
  }
}

// A table another workstation holds alone is named with "try again", not sent to the update.
TEST(Indeksowanie, RozTrzymanyPrzezInneStanowisko) {
  Indeksowanie i;
  testy::nowaTabela(i.firma, "ROZ2024.DBF", "ROZ");
  dbtest::Pipe otwarta, koniec;
  const pid_t inne = dbtest::spawn([&] {
    testy::Tabela t(i.firma, "ROZ2024.DBF");
    t.setExclusive(true);
    t.open();
    otwarta.signal();
    koniec.wait();
  });
  ASSERT_TRUE(otwarta.wait());
  i.uruchom();
  koniec.signal();
  EXPECT_EQ(dbtest::exitCode(inne), 0);
  ASSERT_EQ(i.komunikaty.size(), 1u);
  EXPECT_EQ(i.komunikaty[0], ui::openFailedText("ROZ2024.DBF"));
}

}  // namespace
