// The structure update: old layouts come back at the current length with every row, a
// table that cannot be rebuilt is put back byte for byte and named, the month family is
// judged by January, and the persons and working-invoice tables keep what they held.
#include <gtest/gtest.h>

#include <filesystem>

#include "data/pomocnicze.h"
#include "data/tworzenie_ksiegowosc.h"
#include "platform/core/text.h"
#include "wspolne.h"

namespace {

using testy::bajty;

std::vector<std::string> aktualizuj(const testy::Foldery& f, const std::string& rok,
                                    bool wymus = false) {
  testy::ZapisPostepu postep;
  auto wynik = aktualizujStrukturyBaz(f.firma, rok, wymus, postep);
  EXPECT_EQ(postep.pozycja, 38);
  EXPECT_FALSE(postep.widoczny);
  return wynik;
}

int dlugosc(const std::string& folder, const std::string& plik) {
  return dlugoscRekordu(folder, plik);
}

TEST(AktualizacjaStruktur, StaryUkladZachowujeWiersze) {
  testy::Foldery f;
  testy::staraTabela(f.firma, "KONTRAH.dBF", "KONTRAH", 5);
  testy::dodajWiersz(f.firma, "KONTRAH.dBF",
                     {{"NRKONTRAH", "7"}, {"NAZWA0", "KOWALSKI"}, {"NRNIP", "123-456-32-18"}});
  testy::dodajWiersz(f.firma, "KONTRAH.dBF", {{"NRKONTRAH", "8"}, {"NAZWA0", "NOWAK"}});
  std::string stary = core::readFile(f.firma + "KONTRAH.dBF");
  stary[28] = '\x01';  // written by a program that kept a production index
  core::writeFile(f.firma + "KONTRAH.dBF", stary);
  ASSERT_LT(dlugosc(f.firma, "KONTRAH.dBF"), 618);

  EXPECT_TRUE(aktualizuj(f, "2003").empty());
  EXPECT_EQ(dlugosc(f.firma, "KONTRAH.dBF"), 618);
  testy::Tabela t(f.firma, "KONTRAH.dBF");
  t.open();
  ASSERT_EQ(t.recordCount(), 2);
  t.first();
  EXPECT_EQ(t.fieldByName("NRKONTRAH").asInteger(), 7);
  EXPECT_EQ(t.fieldByName("NAZWA0").asString(), "KOWALSKI");
  EXPECT_EQ(t.fieldByName("NRNIP").asString(), "123-456-32-18");
  t.next();
  EXPECT_EQ(t.fieldByName("NAZWA0").asString(), "NOWAK");
  t.close();
  // The copy stays beside the table, its index flag cleared.
  const std::string kopia = core::readFile(f.firma + "KONTRAH.dBA");
  EXPECT_EQ(kopia[28], '\0');
  EXPECT_EQ(kopia.substr(32), stary.substr(32));
}

TEST(AktualizacjaStruktur, AktualneTabeleBezKopii) {
  testy::Foldery f;
  testy::nowaTabela(f.firma, "KONTRAH.dBF", "KONTRAH");
  testy::nowaTabela(f.firma, "ZDARZEN.dBF", "ZDARZEN");
  testy::nowaTabela(f.program, "URZAD.dBF", "URZAD");
  EXPECT_TRUE(aktualizuj(f, "2003").empty());
  for (const auto& folder : {f.firma, f.program})
    for (const auto& wpis : std::filesystem::directory_iterator(folder))
      EXPECT_NE(core::upper(wpis.path().extension().string()), ".DBA") << wpis.path();
}

TEST(AktualizacjaStruktur, NieudanaPrzebudowaWracaINazywaTabele) {
  // A value the current layout cannot hold stops the move: a text where a number stands, and
  // a symbol of 22 characters where the field holds 15 (never cut).
  struct Przypadek {
    int pole;
    db::FieldDef stare;
    const char* wartosc;
  };
  const Przypadek przypadki[] = {
      {0, db::FieldDef::character("NRKONTRAH", 6), "abc"},
      {1, db::FieldDef::character("NAZWA0", 30), "HURTOWNIA-KOWALSKI-022"},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.wartosc);
    testy::Foldery f;
    std::vector<db::FieldDef> pola = opisTabeli("KONTRAH").pola;
    pola.resize(5);
    pola[p.pole] = p.stare;
    db::createTable(f.firma + "KONTRAH.dBF", pola);
    testy::dodajWiersz(f.firma, "KONTRAH.dBF", {{"NAZWA1", "pierwszy, zgodny"}});
    testy::dodajWiersz(f.firma, "KONTRAH.dBF", {{p.stare.name, p.wartosc}, {"NAZWA1", "KOWALSKI"}});
    core::writeFile(f.firma + "KONTRAH.MDX", "stary indeks");
    const std::string dane = bajty(f.firma + "KONTRAH.dBF");

    const std::vector<std::string> nieudane = aktualizuj(f, "2003");
    EXPECT_EQ(nieudane, std::vector<std::string>{"KONTRAH.dBF"});
    EXPECT_EQ(bajty(f.firma + "KONTRAH.dBF"), dane);
    EXPECT_EQ(bajty(f.firma + "KONTRAH.MDX"), "stary indeks");
  }
}

TEST(AktualizacjaStruktur, RodzinaMiesiecyWgStycznia) {
  testy::Foldery f;
  // 2003: January short, so every month of the year is rebuilt, March already current too.
  testy::staraTabela(f.firma, nazwaMiesiaca(1, 1, "2003"), "MIESIAC", 1);
  testy::nowaTabela(f.firma, nazwaMiesiaca(1, 3, "2003"), "MIESIAC");
  testy::dodajWiersz(f.firma, nazwaMiesiaca(1, 1, "2003"), {{"NR_FAKTURY", "FV 1/2003"}});
  // 2002: January current, so its old February stays as it is.
  testy::nowaTabela(f.firma, nazwaMiesiaca(1, 1, "2002"), "MIESIAC");
  testy::staraTabela(f.firma, nazwaMiesiaca(1, 2, "2002"), "MIESIAC", 1);

  EXPECT_TRUE(aktualizuj(f, "2003").empty());
  EXPECT_EQ(dlugosc(f.firma, nazwaMiesiaca(1, 1, "2003")), 833);
  EXPECT_TRUE(core::fileExistsIgnoreCase(f.firma, "MAR2003.dBA"));
  EXPECT_LT(dlugosc(f.firma, nazwaMiesiaca(1, 2, "2002")), 833);
  EXPECT_FALSE(core::fileExistsIgnoreCase(f.firma, "LUT2002.dBA"));
  testy::Tabela t(f.firma, nazwaMiesiaca(1, 1, "2003"));
  t.open();
  t.first();
  EXPECT_EQ(t.fieldByName("NR_FAKTURY").asString(), "FV 1/2003");
  t.close();
}

TEST(AktualizacjaStruktur, OsobyWgNazwPol) {
  testy::Foldery f;
  // An older persons table without its last fields (PESEL_NIP among the optional ones).
  std::vector<db::FieldDef> pola = opisTabeli("LPBIORCA").pola;
  std::vector<db::FieldDef> stare;
  for (const db::FieldDef& p : pola)
    if (p.name != "PESEL_NIP") stare.push_back(p);
  db::createTable(f.firma + "LPBIORCA.dBF", stare);
  testy::dodajWiersz(f.firma, "LPBIORCA.dBF",
                     {{"NRPRACOWNI", "3"},
                      {"NAZWISKO", "Łukasiewicz"},
                      {"NAZWISKO0", "stare"},
                      {"ZNAKPOMOC", "?"}});
  EXPECT_TRUE(aktualizuj(f, "2003").empty());
  EXPECT_EQ(dlugosc(f.firma, "LPBIORCA.dBF"), 3722);
  testy::Tabela t(f.firma, "LPBIORCA.dBF");
  t.open();
  ASSERT_EQ(t.recordCount(), 1);
  t.first();
  EXPECT_EQ(t.fieldByName("NRPRACOWNI").asInteger(), 3);
  EXPECT_EQ(t.fieldByName("NAZWISKO").asString(), "Łukasiewicz");
  EXPECT_EQ(t.fieldByName("NAZWISKO0").asString(), "LlUKASIEWICZ");
  EXPECT_EQ(t.fieldByName("ZNAKPOMOC").asString(), "");
  EXPECT_EQ(t.fieldByName("PESEL_NIP").asString(), "");
  t.close();
}

TEST(AktualizacjaStruktur, OsobyBezPolaObowiazkowegoWracaja) {
  testy::Foldery f;
  std::vector<db::FieldDef> stare;
  for (const db::FieldDef& p : opisTabeli("LPBIORCA").pola)
    if (p.name != "PierwszeIm") stare.push_back(p);
  ASSERT_LT(stare.size(), opisTabeli("LPBIORCA").pola.size()) << "a mandatory field is left out";
  db::createTable(f.firma + "LPBIORCA.dBF", stare);
  testy::dodajWiersz(f.firma, "LPBIORCA.dBF", {{"NRPRACOWNI", "3"}, {"NAZWISKO", "Nowak"}});
  const std::string dane = bajty(f.firma + "LPBIORCA.dBF");
  EXPECT_EQ(aktualizuj(f, "2003"), std::vector<std::string>{"LPBIORCA.dBF"});
  EXPECT_EQ(bajty(f.firma + "LPBIORCA.dBF"), dane);
}

TEST(AktualizacjaStruktur, WymuszonaZachowujeFaktureRobocza) {
  testy::Foldery f;
  MKsiega().okresRoboczy = core::Period::month(2003, MKsiega().okresRoboczy.month());
  testy::nowaTabela(f.firma, "FAKNAG.dBF", "FAKNAG");
  const std::string pole = opisTabeli("FAKNAG").pola[1].name;
  {
    testy::Tabela t(f.firma, "FAKNAG.dBF");
    t.open();
    t.append();
    t.fieldByName(pole).setAsString("7");
    t.post();
    t.close();
  }
  EXPECT_TRUE(aktualizuj(f, "2003", true).empty());
  EXPECT_TRUE(core::fileExistsIgnoreCase(f.firma, "FAKNAG.dBA"));
  testy::Tabela t(f.firma, "FAKNAG.dBF");
  t.open();
  ASSERT_EQ(t.recordCount(), 1);
  t.first();
  EXPECT_EQ(t.fieldByName(pole).asString(), "7");
  t.close();
}

}  // namespace

namespace {

// One month of a year that cannot be rebuilt (a text where the layout holds a number) leaves
// the whole year as it was, every table of it named: the year is never left in two layouts.
TEST(AktualizacjaStruktur, NieudanyMiesiacZostawiaCalyRok) {
  testy::Foldery f;
  testy::staraTabela(f.firma, nazwaMiesiaca(1, 1, "2003"), "MIESIAC", 1);
  testy::dodajWiersz(f.firma, nazwaMiesiaca(1, 1, "2003"), {{"NR_FAKTURY", "FV 1/2003"}});
  std::vector<db::FieldDef> pola = opisTabeli("MIESIAC").pola;
  pola.pop_back();
  std::size_t liczba = 0;
  while (pola[liczba].type != db::FieldType::Numeric) ++liczba;
  pola[liczba] = db::FieldDef::character(pola[liczba].name, 6);
  db::createTable(f.firma + nazwaMiesiaca(1, 3, "2003"), pola);
  testy::dodajWiersz(f.firma, nazwaMiesiaca(1, 3, "2003"), {{pola[liczba].name, "abc"}});
  const std::string styczen = bajty(f.firma + nazwaMiesiaca(1, 1, "2003"));
  const std::string marzec = bajty(f.firma + nazwaMiesiaca(1, 3, "2003"));

  const std::vector<std::string> nieudane = aktualizuj(f, "2003");
  EXPECT_EQ(nieudane,
            (std::vector<std::string>{nazwaMiesiaca(1, 3, "2003"), nazwaMiesiaca(1, 1, "2003")}));
  EXPECT_EQ(bajty(f.firma + nazwaMiesiaca(1, 1, "2003")), styczen);
  EXPECT_EQ(bajty(f.firma + nazwaMiesiaca(1, 3, "2003")), marzec);
}

}  // namespace
