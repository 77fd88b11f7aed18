// The fetch of the K and M lines from the company's month tables and from a second company
// folder, with the owner's shares.
#include <gtest/gtest.h>

#include "fixtures/okres.h"
#include "income_tax/dP5_pobranie.h"
#include "platform/core/files.h"
#include "platform/dbase/schema.h"
#include "tests/income_tax/firma_pit5.h"

using namespace pit5_test;

namespace {

Pola dokument(const char* kp, const char* przychod, const char* koszty,
              const char* wydatki5 = "0") {
  return {{"REJESTR_KP", kp}, {"PRZYCHOD1", przychod}, {"ZAKUP1", koszty}, {"WYDATKI5", wydatki5}};
}

class PobraniePit5 : public ::testing::Test, public FirmaPit5 {
 protected:
  PobraniePit5() {
    druga = katalog.subfolder("druga") + "/";
    miesiac(folderFirmy(), 3,
            {dokument("K", "1000", "100"), dokument("N", "200", "50"),
             dokument("_", "5000", "5000"), dokument("K", "0", "0", "77")});
    miesiac(folderFirmy(), 5, {dokument("K", "1000", "400")});
    for (int m : {7, 8, 9}) miesiac(folderFirmy(), m, {dokument("K", "100", "10")});
    miesiac(druga, 3, {dokument("K", "300", "30"), dokument("N", "40", "4")});
    karta({});
  }
  void karta(const Pola& pola) {
    db::Table& p = BazyKsiega->bPodatnik;
    p.open();
    if (p.isEmpty()) {
      p.append();
    } else {
      p.edit();
    }
    p.fieldByName("P_NIP").setAsString(kNip);
    p.fieldByName("CzyUdzialy").setAsString("K");
    p.fieldByName("DM1_Udzial").setAsString("K");
    p.fieldByName("DK1_Nazwa").setAsString("Sklep");
    p.fieldByName("DK1_NIP").setAsString("111-111-11-11");
    p.fieldByName("DM1Miejsce").setAsString("Kielce");
    for (const auto& [n, v] : pola) p.fieldByName(n).setAsString(v);
    p.post();
    p.close();
  }
  TDeklaracjaPit5 pobierz(const std::string& okres, const std::string& forma, Pola pola = {}) {
    TDeklaracjaPit5 d;
    d.ustawTekst("D_MIESIAC", okres);
    d.ustawTekst("CZYLINIOWY", forma);
    for (const auto& [n, v] : pola) d.ustawKwote(n, zl(v.c_str()));
    db::Table& p = BazyKsiega->bPodatnik;
    p.open();
    wynikPobrania = pobierzZKsiegi(d, p, folderFirmy(), "2015");
    komunikatyPobrania = wynikPobrania.komunikaty;
    p.close();
    return d;
  }
  std::string druga;
  WynikPobraniaPit5 wynikPobrania;
  std::vector<std::string> komunikatyPobrania;
};

}  // namespace

TEST_F(PobraniePit5, MiesiacWlasnejKsiegiDodanyDoPoprzedniego) {
  const TDeklaracjaPit5 d = pobierz("03", "O",
                                    {{"PK1_Przych", "10"},
                                     {"PK1_Koszty", "1"},
                                     {"PM1_Przych", "20"},
                                     {"PJ4ZalSuma", "321"},
                                     {"DL1_Przych", "9"}});
  EXPECT_TRUE(komunikatyPobrania.empty());
  const std::pair<const char*, const char*> kwoty[] = {
      {"DK1_PRZYCH", "1010"}, {"DK1_KOSZTY", "101"}, {"DM1_PRZYCH", "220"}, {"DM1_KOSZTY", "50"},
      {"DJ4ZALPOPR", "321"},  {"DL1_PRZYCH", "9"},   {"DK1_DOCHOD", "0"}};
  for (const auto& [pole, kwota] : kwoty) EXPECT_EQ(d.kwota(pole), zl(kwota)) << pole;
  EXPECT_EQ(d.tekst("DK1_Nazwa"), "Sklep");
  EXPECT_EQ(d.tekst("DK1_NIP"), "111-111-11-11");
  EXPECT_EQ(d.tekst("DM1Miejsce"), "Kielce");
  // No folder on the card: the other lines stay as they were.
  EXPECT_FALSE(d.maWartosc("DK2_PRZYCH"));
  // Twice in a row gives the same.
  TDeklaracjaPit5 drugi = d;
  db::Table& p = BazyKsiega->bPodatnik;
  p.open();
  pobierzZKsiegi(drugi, p, folderFirmy(), "2015");
  p.close();
  EXPECT_EQ(drugi.kwota("DK1_PRZYCH"), zl("1010"));
}

TEST_F(PobraniePit5, UdzialyWlasciciela) {
  struct Przypadek {
    const char* flaga;
    const char* kolumna;
    const char* udzial;
    const char* przychod;
    const char* koszty;
    const char* naDeklaracji;  // the line's "Udział %" ("" left blank: no share applied)
  };
  const Przypadek przypadki[] = {
      {"P", "Udzialy_05", "33,33", "333,30", "133,32", "33,33"},
      {"U", "Udzialy_05", "50", "500", "200", "50"},
      {"U", "Udzialy_05", "", "0", "0", "0"},  // an empty month column is no share
      {"K", "Udzialy_05", "10", "1000", "400", ""},
      {"U", "Udzialy_04", "10", "0", "0", "0"},
  };
  for (const Przypadek& c : przypadki) {
    karta({{"CzyUdzialy", c.flaga}, {"Udzialy_04", ""}, {"Udzialy_05", ""}, {c.kolumna, c.udzial}});
    const TDeklaracjaPit5 d = pobierz("05", "O", {{"PK1_Przych", "0"}});
    EXPECT_EQ(d.kwota("DK1_PRZYCH"), zl(c.przychod)) << c.flaga << " " << c.udzial;
    EXPECT_EQ(d.kwota("DK1_KOSZTY"), zl(c.koszty)) << c.flaga << " " << c.udzial;
    if (*c.naDeklaracji)
      EXPECT_EQ(d.kwota("DK1_UDZIAL"), zl(c.naDeklaracji)) << c.flaga << " " << c.udzial;
    else
      EXPECT_FALSE(d.maWartosc("DK1_UDZIAL")) << c.flaga;
  }
}

TEST_F(PobraniePit5, KwartalTrzeciZUdzialamiWrzesnia) {
  karta({{"CzyUdzialy", "U"}, {"Udzialy_07", "10"}, {"Udzialy_09", "50"}});
  const TDeklaracjaPit5 d = pobierz("3", "N", {{"PK1_Przych", "1"}});
  EXPECT_EQ(d.kwota("DK1_PRZYCH"), zl("151"));  // (3 x 100) x 50 % + 1
  EXPECT_EQ(d.kwota("DK1_KOSZTY"), zl("15"));
}

TEST(OkresPobraniaPit5, MiesiacLubKwartalFormy) {
  struct Przypadek {
    const char* miesiac;
    const char* forma;
    const char* okres;  // as fixtures::okres reads it
    std::vector<int> miesiace;
    const char* przyrostek;
  };
  const Przypadek przypadki[] = {
      {"3", "N", "20153", {7, 8, 9}, "09"},
      {"3", "O", "201503", {3}, "03"},
      {"3", "K", "20153", {7, 8, 9}, "09"},
      {"4", "N", "20154", {10, 11, 12}, "12"},
      {"05", "L", "201505", {5}, "05"},
      {" 5", "", "201505", {5}, "05"},
      {"5", "K", "", {}, ""},
      {"13", "O", "", {}, ""},
      {"", "O", "", {}, ""},
  };
  for (const Przypadek& c : przypadki) {
    TDeklaracjaPit5 d;
    d.ustawTekst("D_MIESIAC", c.miesiac);
    d.ustawTekst("CZYLINIOWY", c.forma);
    const core::Period okres = okresPobrania(d, "2015");
    EXPECT_EQ(okres, fixtures::okres(c.okres)) << c.miesiac << " " << c.forma;
    EXPECT_EQ(miesiaceOkresu(okres), c.miesiace) << c.miesiac << " " << c.forma;
    EXPECT_EQ(przyrostekUdzialu(okres), c.przyrostek) << c.miesiac << " " << c.forma;
  }
}

// A month that names no period reads nothing and leaves the lines as carried.
TEST_F(PobraniePit5, OkresBezMiesiacaNicNieCzyta) {
  const TDeklaracjaPit5 d = pobierz("xx", "O", {{"PK1_Przych", "10"}});
  EXPECT_EQ(d.kwota("DK1_PRZYCH"), zl("10"));
}

TEST_F(PobraniePit5, DrugiFolderFirmy) {
  struct Przypadek {
    std::string folder;
    bool wypelniona;
  };
  const Przypadek przypadki[] = {
      {druga, true},
      {druga.substr(0, druga.size() - 1), true},         // without the final separator
      {druga.substr(0, druga.size() - 1) + "\\", true},  // the stored backslash form
      {"  " + druga + "  ", true},
      {"/tmp", false},                      // 4 characters count as unset
      {katalog.subfolder("pusta"), false},  // no table of the period's last month
      {"", false},
  };
  for (const Przypadek& c : przypadki) {
    karta({{"DK2Sciezka", c.folder},
           {"DK2_Udzial", "P"},
           {"DK2_Udz_03", "50"},
           {"DK2_Nazwa", "Hurtownia"},
           {"DM2Sciezka", c.folder},
           {"DM2_Udzial", "K"}});
    const TDeklaracjaPit5 d =
        pobierz("03", "O", {{"PK2_Przych", "5"}, {"PM2_Przych", "6"}, {"DK2_KOSZTY", "99"}});
    EXPECT_TRUE(komunikatyPobrania.empty()) << c.folder;
    if (c.wypelniona) {
      EXPECT_EQ(d.kwota("DK2_PRZYCH"), zl("155")) << c.folder;
      EXPECT_EQ(d.kwota("DK2_KOSZTY"), zl("15")) << c.folder;
      EXPECT_EQ(d.kwota("DM2_PRZYCH"), zl("46")) << c.folder;
      EXPECT_EQ(d.kwota("DM2_KOSZTY"), zl("4")) << c.folder;
      EXPECT_EQ(d.tekst("DK2_Nazwa"), "Hurtownia") << c.folder;
    } else {
      EXPECT_FALSE(d.maWartosc("DK2_PRZYCH")) << c.folder;
      EXPECT_EQ(d.kwota("DK2_KOSZTY"), zl("99")) << c.folder;
      EXPECT_EQ(d.tekst("DK2_Nazwa"), "") << c.folder;
    }
  }
}

TEST_F(PobraniePit5, NieczytelnaKolumnaUdzialuZgloszonaLiniaBezZmian) {
  // The owner card of an older layout without the share columns of line 1.
  db::Table stara("bStaraKarta");
  stara.setFolder(katalog.subfolder("stara") + "/");
  stara.setTableName("PODATNIK.dBF");
  db::createTable(stara.path(),
                  {db::FieldDef::character("P_NIP", 13), db::FieldDef::character("CzyUdzialy", 1),
                   db::FieldDef::character("DM1_Udzial", 1)});
  dopisz(stara, {{{"P_NIP", kNip}, {"CzyUdzialy", "U"}, {"DM1_Udzial", "K"}}});
  TDeklaracjaPit5 d;
  d.ustawTekst("D_MIESIAC", "03");
  d.ustawKwote("DK1_PRZYCH", zl("12"));
  stara.open();
  const std::vector<std::string> k = pobierzZKsiegi(d, stara, folderFirmy(), "2015").komunikaty;
  stara.close();
  EXPECT_EQ(d.kwota("DK1_PRZYCH"), zl("12"));
  ASSERT_GE(k.size(), 2u);
  EXPECT_EQ(k[0],
            "Nie można odczytać udziału z kolumny \"Udzialy_03\" karty podatnika.  Kwoty w polu "
            "\" K1 \" nie zostały zmienione.  Sprawdź ...");
  // Line M1 takes its amounts whole but cannot copy its name: the line's own failure.
  EXPECT_EQ(k[1], "Błąd! Wprowadzenie danych do pola \" M1 \".");
}

TEST_F(PobraniePit5, NieczytelnaTabelaMiesiaca) {
  core::writeFile(folderFirmy() + nazwaMiesiaca(1, 4, "2015"), "to nie jest tabela");
  TDeklaracjaPit5 d = pobierz("2", "K");
  ASSERT_EQ(komunikatyPobrania.size(), 1u);
  EXPECT_EQ(komunikatyPobrania[0], "Plik  " + nazwaMiesiaca(1, 4, "2015") +
                                       "  jest uszkodzony i nie może być odczytany.\n"
                                       "Odtwórz go z kopii bezpieczeństwa.");
  // April cannot be read; May is still added, and the fetch says it is not whole.
  EXPECT_EQ(d.kwota("DK1_PRZYCH"), zl("1000"));
  EXPECT_FALSE(wynikPobrania.tabeleOdczytane);
}

// The shared work component left by another form on a table of its own with an index of that
// table's (as the VAT-UE table leaves it) does not touch the fetch: the months are read whole.
TEST_F(PobraniePit5, WspolnaTabelaRoboczaInnegoFormularza) {
  db::Table& pomoc = BazyKsiega->bBazaPomoc;
  pomoc.close();
  pomoc.setIndexDefs({{"IKONTRAH", "NRKONTRAH"}});
  pomoc.setIndexName("IKONTRAH");
  const TDeklaracjaPit5 d = pobierz("03", "O");
  EXPECT_TRUE(komunikatyPobrania.empty());
  EXPECT_TRUE(wynikPobrania.tabeleOdczytane);
  EXPECT_EQ(d.kwota("DK1_PRZYCH"), zl("1000"));
  pomoc.setIndexName("");
  pomoc.setIndexDefs({});
}
