// The fetch of a PIT-11 and a PIT-40 from the payouts of two years' payroll and contract
// tables, and both computations (the PIT-40 by the published 2015 scale of the fixture).
#include <gtest/gtest.h>

#include <functional>

#include "data/pomocnicze.h"
#include "firma_pit.h"
#include "income_tax/deklaracja_pit11.h"
#include "platform/core/files.h"
#include "platform/dbase/table.h"

namespace {

using pit_test::dzien;
using pit_test::FirmaPit;
using pit_test::zl;

WierszDeklaracji pit11(int numer = 7) {
  WierszDeklaracji d;
  nowaInformacjaPit11(d, okresPit11("2015"), {});
  d.ustawLiczbe("NrPracowni", numer);
  return d;
}

WierszDeklaracji pit40(const char* rok = "2015", int numer = 7) {
  WierszDeklaracji d;
  nowyPit40(d, rok, {});
  d.ustawLiczbe("NrPracowni", numer);
  return d;
}

TEST(PobraniePit11, OkresWgDatyWyplatyPrzezGraniceRoku) {
  FirmaPit f;
  const std::pair<const char*, const char*> placa = {"Lista012M4", "1000"};
  f.lista(2014, 7, "LP", dzien(2015, 1, 10), {placa});  // December list paid in January: counts
  f.lista(2015, 7, "LP", dzien(2016, 1, 5), {{"Lista012M4", "2000"}});   // paid next year
  f.lista(2015, 7, "LP", core::Date{}, {{"Lista012M4", "4000"}});        // no payout date
  f.lista(2015, 8, "LP", dzien(2015, 6, 10), {{"Lista012M4", "8000"}});  // another person
  f.lista(2015, 7, "LP", dzien(2015, 12, 31), {{"Lista012M4", "16000"}});
  f.lista(2014, 7, "LP", dzien(2014, 12, 31), {{"Lista012M4", "32000"}});
  WierszDeklaracji d = pit11();
  EXPECT_TRUE(pobierzPit11(d, f.program).empty());
  EXPECT_EQ(d.kwota("C01_Przych"), zl("17000"));
}

TEST(PobraniePit11, KazdyWierszZaokraglanyOsobno) {
  FirmaPit f;
  f.lista(2015, 7, "LP", dzien(2015, 3, 10), {{"Lista012M4", "100.005"}});
  f.lista(2015, 7, "LP", dzien(2015, 4, 10), {{"Lista012M4", "100.005"}});
  WierszDeklaracji d = pit11();
  pobierzPit11(d, f.program);
  EXPECT_EQ(d.kwota("C01_Przych"), zl("200.02"));
  WierszDeklaracji p = pit40();
  pobierzPit40(p, f.program);
  EXPECT_EQ(p.kwota("C01_Przych"), zl("200.02"));
}

// One payout row of a kind and where its revenue, costs, advance and contributions go.
struct Rodzaj {
  bool lista;
  const char* typ;
  const char* podatek;
  // PIT-11: the fields of revenue, costs and advance ("" nowhere), and whether contributions
  // count; then the same for the PIT-40.
  const char *p11, *k11, *z11;
  bool skladki11;
  const char *p40, *k40, *z40;
  bool skladki40;
  // The revenue: a list's 1 000 with its benefit of 50 and allowances of 3 and 4, a bill's
  // 1 000 with the benefit of 50 paid with it.
  const char *przychod11, *przychod40;
};

// The revenue of a bill is all its advance was computed on, the sickness benefit paid with it
// included (art. 11 ust. 1 ustawy o PIT), whatever the kind: an outwork bill's benefit is in
// row 1 of both forms (the benefits paid by the payer, as the row's caption says), a mandate's
// or a managerial contract's in the row of art. 13. The PIT-40 puts the board's special list
// (art. 13 pkt 7) and the managerial contract (art. 13 pkt 9) in row 5 as the PIT-11 puts them
// in row 6, and leaves a lump-sum bill (art. 30 ust. 1 pkt 5a) out with its contributions.
TEST(PobraniePit, RodzajeWierszyDoPozycji) {
  const Rodzaj przypadki[] = {
      {true, "LP", "", "C01_Przych", "C01_Koszty", "C01_Zalicz", true, "C01_Przych", "C01_Koszty",
       "C01_Zalicz", true, "1057", "1057"},
      {true, "LD", "", "C01_Przych", "C01_Koszty", "C01_Zalicz", true, "C01_Przych", "C01_Koszty",
       "C01_Zalicz", true, "1057", "1057"},
      {true, "LS", "", "C07_Przych", "C07_Koszty", "C07_Zalicz", true, "C07_Przych", "C07_Koszty",
       "C07_Zalicz", true, "1057", "1057"},
      {true, "LR", "", "", "", "", false, "", "", "", false, "", ""},
      {false, "UM", "T", "C07_Przych", "C07_Koszty", "C07_Zalicz", true, "C07_Przych", "C07_Koszty",
       "C07_Zalicz", true, "1050", "1050"},
      {false, "R4", "T", "C07_Przych", "C07_Koszty", "C07_Zalicz", true, "C07_Przych", "C07_Koszty",
       "C07_Zalicz", true, "1050", "1050"},
      {false, "UN", "T", "C01_Przych", "C01_Koszty", "C01_Zalicz", true, "C01_Przych", "C01_Koszty",
       "C01_Zalicz", true, "1050", "1050"},
      {false, "R5", "T", "C01_Przych", "C01_Koszty", "C01_Zalicz", true, "C01_Przych", "C01_Koszty",
       "C01_Zalicz", true, "1050", "1050"},
      {false, "UA", "T", "CKwota_007", "C11_Koszty", "C11_Zalicz", true, "C08_Przych", "C08_Koszty",
       "C08_Zalicz", true, "1050", "1050"},
      {false, "UZ", "T", "C07_Przych", "C07_Koszty", "C07_Zalicz", true, "C07_Przych", "C07_Koszty",
       "C07_Zalicz", true, "1050", "1050"},
      {false, "R2", "T", "C07_Przych", "C07_Koszty", "C07_Zalicz", true, "C07_Przych", "C07_Koszty",
       "C07_Zalicz", true, "1050", "1050"},
      {false, "UB", "T", "", "", "", false, "", "", "", false, "", ""},
      {false, "R7", "T", "", "", "", false, "", "", "", false, "", ""},
      {false, "XX", "T", "", "", "", true, "", "", "", true, "", ""},
      {false, "UZ", "N", "", "", "", false, "", "", "", false, "", ""},
  };
  for (const Rodzaj& r : przypadki) {
    SCOPED_TRACE(std::string(r.lista ? "lista " : "rachunek ") + r.typ + " " + r.podatek);
    FirmaPit f;
    const std::initializer_list<std::pair<const char*, const char*>> kwoty = {
        {"Lista012M4", "1000"}, {"Rozne003M4", "50"},   {"Rozne013M4", "3"},  {"Rozne014M4", "4"},
        {"LpKoszty", "111.25"}, {"Rozne008M4", "77"},   {"Ubezp001M4", "10"}, {"Ubezp002M4", "2"},
        {"Ubezp003M4", "1.5"},  {"PracZdrowo", "66.66"}};
    if (r.lista)
      f.lista(2015, 7, r.typ, dzien(2015, 5, 10), kwoty);
    else
      f.rachunek(2015, 7, r.typ, r.podatek, dzien(2015, 5, 10), kwoty);
    WierszDeklaracji d = pit11();
    pobierzPit11(d, f.program);
    WierszDeklaracji p = pit40();
    pobierzPit40(p, f.program);
    for (const char* pole : {"C01_Przych", "C07_Przych", "CKwota_007", "C08_Przych"})
      EXPECT_EQ(d.kwota(pole), std::string(pole) == r.p11 ? zl(r.przychod11) : zl("0"))
          << "PIT-11 " << pole;
    for (const char* pole : {"C01_Przych", "C07_Przych", "C08_Przych"})
      EXPECT_EQ(p.kwota(pole), std::string(pole) == r.p40 ? zl(r.przychod40) : zl("0"))
          << "PIT-40 " << pole;
    if (*r.k11) {
      EXPECT_EQ(d.kwota(r.k11), zl("111.25"));
    }
    if (*r.z11) {
      EXPECT_EQ(d.kwota(r.z11), zl("77"));
    }
    if (*r.k40) {
      EXPECT_EQ(p.kwota(r.k40), zl("111.25"));
    }
    if (*r.z40) {
      EXPECT_EQ(p.kwota(r.z40), zl("77"));
    }
    EXPECT_EQ(d.kwota("CKwota_001"), r.skladki11 ? zl("13.5") : zl("0"));
    EXPECT_EQ(d.kwota("CKwota_002"), r.skladki11 ? zl("66.66") : zl("0"));
    EXPECT_EQ(p.kwota("CKwota_001"), r.skladki40 ? zl("13.5") : zl("0"));
    EXPECT_EQ(p.kwota("CKwota_007"), r.skladki40 ? zl("66.66") : zl("0"));
  }
}

// A year of person 7 in 2015, by hand from the act: employed from February (11 x 111,25 =
// 1 223,75 of costs, art. 22 ust. 2 pkt 1), with sick pay of 1 000 and a sickness benefit of 500
// on the lists; a board fee on the special list (art. 13 pkt 7); an outwork bill of 2 000 with a
// benefit of 400 paid with it (art. 12 ust. 1); a managerial contract of 4 000 (art. 13 pkt 9);
// a lump-sum bill of 150 (art. 30 ust. 1 pkt 5a), which is neither form's.
// Row 1: 31 500 + 2 400 = 33 900, costs 1 223,75 + 111,25 = 1 335, income 32 565, advances
// 3 000 + 300. Art. 13 (PIT-11 row 6, PIT-40 row 5): 6 000 + 4 000, costs 111,25, advances
// 1 080 + 700. Contributions 4 113 + 274,20 + 548,40 = 4 935,60; health 2 083,74 + 133,75 +
// 267,50 = 2 484,99. PIT-40: income 42 453,75 - 4 935,60 = 37 518,15, base 37 518; 18 % =
// 6 753,24 - 556,02 = 6 197,22 (art. 27 ust. 1); less the health 3 712,23, due 3 712 (art. 27b,
// art. 63 Ordynacji); advances 5 080: overpayment 1 368.
TEST(PobraniePit, RokOsobyWgTytulowWyplaty) {
  FirmaPit f;
  f.lista(2015, 7, "LP", dzien(2015, 12, 31),
          {{"Lista012M4", "30000"},
           {"Rozne001M4", "1000"},
           {"Rozne003M4", "500"},
           {"LpKoszty", "1223.75"},
           {"Rozne008M4", "3000"},
           {"Ubezp001M4", "2928"},
           {"Ubezp002M4", "450"},
           {"Ubezp003M4", "735"},
           {"PracZdrowo", "2083.74"}});
  f.lista(2015, 7, "LS", dzien(2015, 6, 30), {{"Lista012M4", "6000"}, {"Rozne008M4", "1080"}});
  f.rachunek(2015, 7, "UN", "T", dzien(2015, 4, 10),
             {{"Lista012M4", "2000"},
              {"Rozne003M4", "400"},
              {"LpKoszty", "111.25"},
              {"Rozne008M4", "300"},
              {"Ubezp001M4", "274.20"},
              {"PracZdrowo", "133.75"}});
  f.rachunek(2015, 7, "UM", "T", dzien(2015, 9, 10),
             {{"Lista012M4", "4000"},
              {"LpKoszty", "111.25"},
              {"Rozne008M4", "700"},
              {"Ubezp001M4", "548.40"},
              {"PracZdrowo", "267.50"}});
  f.rachunek(2015, 7, "UB", "T", dzien(2015, 10, 10),
             {{"Lista012M4", "150"}, {"Rozne008M4", "27"}, {"Ubezp001M4", "14.64"}});
  WierszDeklaracji i = pit11();
  pobierzPit11(i, f.program);
  WierszDeklaracji p = pit40();
  pobierzPit40(p, f.program);
  const std::pair<const char*, const char*> oczekiwane11[] = {
      {"C01_Przych", "33900"},   {"C01_Koszty", "1335"},  {"C01_Dochod", "32565"},
      {"C01_Zalicz", "3300"},    {"C07_Przych", "10000"}, {"C07_Koszty", "111.25"},
      {"C07_Dochod", "9888.75"}, {"C07_Zalicz", "1780"},  {"CKwota_001", "4935.60"},
      {"CKwota_002", "2484.99"}};
  for (auto [pole, kwota] : oczekiwane11) EXPECT_EQ(i.kwota(pole), zl(kwota)) << "PIT-11 " << pole;
  const std::pair<const char*, const char*> oczekiwane40[] = {
      {"C01_Przych", "33900"},   {"C01_Koszty", "1335"},     {"C01_Zalicz", "3300"},
      {"C07_Przych", "10000"},   {"C07_Koszty", "111.25"},   {"C07_Zalicz", "1780"},
      {"C10_Przych", "43900"},   {"C10_Dochod", "42453.75"}, {"C10_Zalicz", "5080"},
      {"CKwota_001", "4935.60"}, {"CKwota_003", "37518"},    {"CKwota_004", "6197.22"},
      {"CKwota_008", "2484.99"}, {"CKwota_009", "3712"},     {"CKwota_010", "0"},
      {"CKwota_011", "1368"}};
  for (auto [pole, kwota] : oczekiwane40) EXPECT_EQ(p.kwota(pole), zl(kwota)) << "PIT-40 " << pole;
}

TEST(PobraniePit11, PonownePobranieZostawiaWpisaneIZnakiKosztow) {
  FirmaPit f;
  f.rachunek(2015, 7, "UZ", "T", dzien(2015, 5, 10), {{"Lista012M4", "500"}});
  WierszDeklaracji d = pit11();
  d.ustawTekst("Informac_1", "X");
  d.ustawKwote("C03_Przych", zl("40"));
  d.ustawKwote("C02_Przych", zl("20"));
  d.ustawKwote("C11_Przych", zl("30"));
  d.ustawKwote("CKwota_003", zl("9"));
  d.ustawKwote("C07_Przych", zl("999"));
  pobierzPit11(d, f.program);
  const WierszDeklaracji pierwsze = d;
  pobierzPit11(d, f.program);
  for (const char* pole : {"C07_Przych", "C03_Przych", "C02_Przych", "C11_Przych", "CKwota_003"})
    EXPECT_EQ(d.kwota(pole), pierwsze.kwota(pole)) << pole;
  EXPECT_EQ(d.kwota("C07_Przych"), zl("500"));
  EXPECT_EQ(d.kwota("C03_Przych"), zl("40"));
  EXPECT_EQ(d.kwota("C03_Dochod"), zl("40"));
  // No employment revenue: the cost marks of the person go.
  EXPECT_EQ(d.tekst("Informac_1"), "");
}

TEST(PobraniePit, NieczytelnaTabelaZglaszanaIPobranieIdzieDalej) {
  FirmaPit f;
  f.rachunek(2015, 7, "UZ", "T", dzien(2015, 5, 10), {{"Lista012M4", "500"}});
  core::writeFile(f.program + "LpMc2015.dbf", "to nie jest tabela");
  WierszDeklaracji d = pit11();
  const std::vector<std::string> b = pobierzPit11(d, f.program);
  ASSERT_EQ(b.size(), 1u);
  EXPECT_EQ(b[0],
            "Plik  LpMc2015.dbf  jest uszkodzony i nie może być odczytany.\nOdtwórz go z kopii "
            "bezpieczeństwa.");
  EXPECT_EQ(d.kwota("C07_Przych"), zl("500"));
}

TEST(ObliczeniePit11, DochodWierszy) {
  WierszDeklaracji d;
  d.ustawKwote("C01_Przych", zl("5000"));
  d.ustawKwote("C02_Przych", zl("1000"));
  d.ustawKwote("C01_Koszty", zl("111.25"));
  d.ustawKwote("C07_Przych", zl("100"));
  d.ustawKwote("C07_Koszty", zl("250"));
  d.ustawKwote("C11_Przych", zl("10"));
  d.ustawKwote("CKwota_007", zl("1000"));
  d.ustawKwote("C11_Koszty", zl("500"));
  d.ustawKwote("C04_Przych", zl("7"));
  obliczPit11(d);
  EXPECT_EQ(d.kwota("C01_Dochod"), zl("5888.75"));
  EXPECT_EQ(d.kwota("C07_Dochod"), zl("-150"));
  EXPECT_EQ(d.kwota("C11_Dochod"), zl("510"));
  EXPECT_EQ(d.kwota("C04_Dochod"), zl("7"));
}

TEST(ObliczeniePit40, PrzykladWgSkali2015) {
  FirmaPit f;
  f.lista(2015, 7, "LP", dzien(2015, 6, 10),
          {{"Lista012M4", "48000"},
           {"LpKoszty", "1335"},
           {"Rozne008M4", "3500"},
           {"Ubezp001M4", "4684.80"},
           {"Ubezp002M4", "720"},
           {"Ubezp003M4", "1176"},
           {"PracZdrowo", "3209.99"}});
  WierszDeklaracji d = pit40();
  pobierzPit40(d, f.program);
  EXPECT_EQ(d.kwota("CKwota_001"), zl("6580.80"));
  EXPECT_EQ(d.kwota("CKwota_007"), zl("3209.99"));
  EXPECT_EQ(d.kwota("CKwota_008"), zl("3209.99"));
  EXPECT_EQ(d.kwota("C10_Dochod"), zl("46665"));
  EXPECT_EQ(d.kwota("CKwota_003"), zl("40084"));
  EXPECT_EQ(d.kwota("CKwota_004"), zl("6659.10"));
  EXPECT_EQ(d.kwota("CKwota_009"), zl("3449"));
  EXPECT_EQ(d.kwota("CKwota_010"), zl("0"));
  EXPECT_EQ(d.kwota("CKwota_011"), zl("51"));
}

// Thirteen payouts in 2015: the list of December 2014 paid 10-01-2015, then twelve lists of
// 3 000,00 each, December's paid 31-12-2015, each with the month's costs. The act allows the
// employment costs of the year up to 1 335 zł (art. 22 ust. 2 pkt 1 ustawy o PIT; 1 668,72 for
// the increased costs of pkt 2), not 13 x 111,25 = 1 446,25 (13 x 139,06 = 1 807,78). PIT-40,
// no contributions: income 39 000 - 1 335 = 37 665, tax 18 % - 556,02 = 6 223,68, due 6 224
// (with 1 446,25 of costs it would be 6 204); increased: 37 331,28, base 37 331, 6 163,56, 6 164.
TEST(PobraniePit, KosztyPracyTrzynastuWyplatWLimicieRoku) {
  struct Przypadek {
    const char *miesieczne, *oznaczenie, *koszty, *podstawa, *podatek, *nalezny;
  } przypadki[] = {{"111.25", "Informac_1", "1335", "37665", "6223.68", "6224"},
                   {"139.06", "Informac_3", "1668.72", "37331", "6163.56", "6164"}};
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.oznaczenie);
    FirmaPit f;
    const std::initializer_list<std::pair<const char*, const char*>> kwoty = {
        {"Lista012M4", "3000"}, {"LpKoszty", p.miesieczne}};
    f.lista(2014, 7, "LP", dzien(2015, 1, 10), kwoty);
    for (int m = 1; m <= 12; ++m)
      f.lista(2015, 7, "LP", m == 12 ? dzien(2015, 12, 31) : dzien(2015, m + 1, 10), kwoty);
    WierszDeklaracji d = pit40();
    d.ustawTekst(p.oznaczenie, "X");
    pobierzPit40(d, f.program);
    EXPECT_EQ(d.kwota("C01_Przych"), zl("39000"));
    EXPECT_EQ(d.kwota("C01_Koszty"), zl(p.koszty));
    EXPECT_EQ(d.kwota("CKwota_003"), zl(p.podstawa));
    EXPECT_EQ(d.kwota("CKwota_004"), zl(p.podatek));
    EXPECT_EQ(d.kwota("CKwota_009"), zl(p.nalezny));
    WierszDeklaracji i = pit11();
    i.ustawTekst(p.oznaczenie, "X");
    pobierzPit11(i, f.program);
    EXPECT_EQ(i.kwota("C01_Koszty"), zl(p.koszty));
  }
}

// The same thirteen lists when the year's limit cannot be read: the costs stay as summed,
// 13 x 111,25 = 1 446,25, and the fetch names why, so the declaration is not sent unlimited
// without a word.
TEST(PobraniePit, BezLimituRokuKosztyNazwaneWKomunikacie) {
  struct Przypadek {
    const char* co;
    std::function<void(const std::string& poddoch)> psuj;
    const char* przyczyna;
  } przypadki[] = {
      {"tabela uszkodzona",
       [](const std::string& poddoch) { core::writeFile(poddoch, "to nie jest tabela"); },
       "  jest uszkodzony i nie może być odczytany."},
      {"brak roku",
       [](const std::string& poddoch) {
         db::Table t;
         t.setFolder(core::folderOf(poddoch) + "/");
         t.setTableName(core::fileNameOf(poddoch));
         t.open();
         for (t.first(); !t.eof(); t.next())
           if (t.fieldByName("Rok").asString() == "2015") {
             t.remove();
             break;
           }
         t.close();
       },
       "Brak tabeli z podatkiem dochodowym dla roku 2015!"}};
  // The PIT-40's tax by the scale says the same failure in a message of its own.
  struct Cisza {
    std::function<void(const std::string&)> poprzednie = oknoKomunikatu;
    Cisza() {
      oknoKomunikatu = [](const std::string&) {};
    }
    ~Cisza() { oknoKomunikatu = poprzednie; }
  } cisza;
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.co);
    FirmaPit f;
    const std::initializer_list<std::pair<const char*, const char*>> kwoty = {
        {"Lista012M4", "3000"}, {"LpKoszty", "111.25"}};
    f.lista(2014, 7, "LP", dzien(2015, 1, 10), kwoty);
    for (int m = 1; m <= 12; ++m)
      f.lista(2015, 7, "LP", m == 12 ? dzien(2015, 12, 31) : dzien(2015, m + 1, 10), kwoty);
    p.psuj(core::resolveFile(f.program, "PODDOCH.DBF"));
    WierszDeklaracji i = pit11();
    i.ustawTekst("Informac_1", "X");
    const std::vector<std::string> b = pobierzPit11(i, f.program);
    EXPECT_EQ(i.kwota("C01_Koszty"), zl("1446.25"));
    ASSERT_EQ(b.size(), 1u);
    EXPECT_NE(b[0].find(p.przyczyna), std::string::npos) << b[0];
    EXPECT_NE(b[0].find("nie zostały ograniczone do limitu roku"), std::string::npos) << b[0];
    WierszDeklaracji d = pit40();
    d.ustawTekst("Informac_1", "X");
    const std::vector<std::string> b40 = pobierzPit40(d, f.program);
    EXPECT_EQ(d.kwota("C01_Koszty"), zl("1446.25"));
    ASSERT_FALSE(b40.empty());
    EXPECT_NE(b40[0].find(p.przyczyna), std::string::npos) << b40[0];
  }
}

// A person with two employments at once in 2015 (two contracts with the payer, each on its own
// lists), each with a year's fixed costs (1 335 zł, or 1 668,72 zł increased): 2 670 zł or
// 3 337,44 zł on the rows. The limit of
// the year follows the first mark of P_28: one relationship 1 335 zł / 1 668,72 zł (art. 22
// ust. 2 pkt 1, 2); more than one at once 2 002,05 zł / 2 502,56 zł (pkt 3, 4); the PIT-40's
// costs actually borne (mark 5, art. 22 ust. 11) are not cut, the PIT-11 has no such mark.
TEST(PobraniePit, KosztyPracyWgZnakuKosztow) {
  struct Przypadek {
    const char *znak, *roczne, *pit11, *pit40;
  } przypadki[] = {{"Informac_1", "1335", "1335", "1335"},
                   {"Informac_2", "1335", "2002.05", "2002.05"},
                   {"Informac_3", "1668.72", "1668.72", "1668.72"},
                   {"Informac_4", "1668.72", "2502.56", "2502.56"},
                   {"Informac_5", "1335", "1335", "2670"}};
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.znak);
    FirmaPit f;
    f.lista(2015, 7, "LP", dzien(2015, 12, 31), {{"Lista012M4", "36000"}, {"LpKoszty", p.roczne}});
    f.lista(2015, 7, "LP", dzien(2015, 12, 31), {{"Lista012M4", "12000"}, {"LpKoszty", p.roczne}});
    WierszDeklaracji i = pit11();
    i.ustawTekst(p.znak, "X");
    pobierzPit11(i, f.program);
    EXPECT_EQ(i.kwota("C01_Koszty"), zl(p.pit11)) << "PIT-11";
    WierszDeklaracji d = pit40();
    d.ustawTekst(p.znak, "X");
    pobierzPit40(d, f.program);
    EXPECT_EQ(d.kwota("C01_Koszty"), zl(p.pit40)) << "PIT-40";
  }
}

// The tax year's scale row with the 2015 rates, so the tax of a base is known.
void dodajSkale(FirmaPit& f, const char* rok, int stopa = 18) {
  f.dodaj("podDoch.dbf", [&](db::Table& t) {
    t.fieldByName("Rok").setAsString(rok);
    t.fieldByName("Stopa1").setAsInteger(stopa);
    t.fieldByName("Stopa2").setAsInteger(32);
    t.fieldByName("Podstawa0").setAsCurrency(zl("556.02"));
    t.fieldByName("Podstawa1").setAsCurrency(zl("85528"));
  });
}

TEST(ObliczeniePit40, OdliczeniaOdPodatku) {
  // Base 10000 gives the scale tax 10000 * 18 % - 556,02 = 1243,98.
  struct Przypadek {
    const char *dochod, *zdrowotna, *inne, *zaliczki;
    const char *podstawa, *nalezny, *zdrowotnaPo, *innePo, *doZaplaty, *nadplata;
  } przypadki[] = {
      {"10000", "1500", "0", "0", "10000", "0", "1243.98", "0", "0", "0"},
      {"10000", "700", "600", "0", "10000", "0", "700", "543.98", "0", "0"},
      {"10000", "700.40", "0", "0", "10000", "544", "700.40", "0", "544", "0"},
      {"10000.49", "0", "0", "1300", "10000", "1244", "0", "0", "0", "56"},
      {"0", "0", "0", "120", "0", "0", "0", "0", "0", "120"},
      {"1000", "0", "0", "10", "1000", "0", "0", "0", "0", "10"},  // scale below 0
      // Above the first bracket: 14 839,02 + 32 % of (100 000 - 85 528) = 19 470,06 (art. 27
      // ust. 1), due 19 470.
      {"100000", "0", "0", "15000", "100000", "19470", "0", "0", "4470", "0"},
  };
  FirmaPit f;
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(std::string(p.dochod) + " " + p.zdrowotna + " " + p.inne);
    WierszDeklaracji d = pit40();
    d.ustawKwote("C01_Przych", zl(p.dochod));
    d.ustawKwote("C01_Zalicz", zl(p.zaliczki));
    d.ustawKwote("CKwota_008", zl(p.zdrowotna));
    d.ustawKwote("CKwota_017", zl(p.inne));
    obliczPit40(d);
    EXPECT_EQ(d.kwota("CKwota_003"), zl(p.podstawa));
    EXPECT_EQ(d.kwota("CKwota_009"), zl(p.nalezny));
    EXPECT_EQ(d.kwota("CKwota_008"), zl(p.zdrowotnaPo));
    EXPECT_EQ(d.kwota("CKwota_017"), zl(p.innePo));
    EXPECT_EQ(d.kwota("CKwota_012"), zl("0"));
    EXPECT_EQ(d.kwota("CKwota_010"), zl(p.doZaplaty));
    EXPECT_EQ(d.kwota("CKwota_011"), zl(p.nadplata));
    EXPECT_GE(d.kwota("CKwota_004"), zl("0"));
  }
}

TEST(ObliczeniePit40, ZaokraglenieIRokDo2007) {
  FirmaPit f;
  dodajSkale(f, "2007");
  dodajSkale(f, "2008");
  for (auto [dochod, podstawa] : {std::pair{"12345.50", "12346"}, std::pair{"12345.49", "12345"}}) {
    WierszDeklaracji d = pit40();
    d.ustawKwote("C01_Przych", zl(dochod));
    obliczPit40(d);
    EXPECT_EQ(d.kwota("CKwota_003"), zl(podstawa));
  }
  for (auto [rok, zmienia] : {std::pair{"2007", true}, std::pair{"2008", false}}) {
    WierszDeklaracji d = pit40(rok);
    d.ustawKwote("C01_Przych", zl("10000"));
    d.ustawKwote("C01_Zalicz", zl("1300"));
    d.ustawKwote("CKwota_013", zl("5"));
    d.ustawKwote("CKwota_014", zl("20"));
    d.ustawKwote("CKwota_015", zl("7"));
    obliczPit40(d);
    EXPECT_EQ(d.kwota("CKwota_011"), zl("56")) << rok;
    EXPECT_EQ(d.kwota("CKwota_013"), zmienia ? zl("0") : zl("5")) << rok;
    EXPECT_EQ(d.kwota("CKwota_015"), zmienia ? zl("36") : zl("7")) << rok;
  }
}

TEST(ObliczeniePit40, SkalaIOkresZRokuDeklaracji) {
  FirmaPit f;
  // The working year is 2015; a PIT-40 of 2014 sums 2014's payouts and taxes by 2014's scale
  // (set here to 19 % so it differs from 2015's).
  {
    db::Table t;
    t.setFolder(f.program);
    t.setTableName("podDoch.dbf");
    t.open();
    for (t.first(); !t.eof(); t.next())
      if (t.fieldByName("Rok").asString() == "2014") {
        t.edit();
        t.fieldByName("Stopa1").setAsInteger(19);
        t.post();
      }
  }
  f.lista(2014, 7, "LP", dzien(2014, 6, 10), {{"Lista012M4", "10000"}});
  f.lista(2015, 7, "LP", dzien(2015, 6, 10), {{"Lista012M4", "1"}});
  WierszDeklaracji d = pit40("2014");
  pobierzPit40(d, f.program);
  EXPECT_EQ(d.kwota("C01_Przych"), zl("10000"));
  EXPECT_EQ(d.kwota("CKwota_004"), zl("1343.98"));
}

TEST(NowaInformacjaPit11, PlatnikUrzadIOsoba) {
  FirmaPit f;
  f.zmien("LPDAWCA.dBF", [](db::Table& t) {
    t.fieldByName("DawcaNIP").setAsString("526-000-12-46");
    t.fieldByName("OSOBAFIZPR").setAsString("S");
    t.fieldByName("NAZWAPELNA").setAsString("Spółka jawna");
    t.fieldByName("DawcaREGON").setAsString("12345");
  });
  WierszDeklaracji d;
  nowaInformacjaPit11(d, okresPit11("2015"), {"Anna", "Nowak"});
  EXPECT_TRUE(wypelnijPlatnikaPit(d, BazyLista->bDawca, BazyKsiega->bPodatnik).empty());
  // A general partnership is a payer that is not a natural person (part B of the form).
  EXPECT_EQ(d.tekst("D_Rodzaj1"), "X");
  EXPECT_EQ(d.tekst("D_Rodzaj2"), "");
  EXPECT_EQ(d.tekst("D_Nazwa1"), "Spółka jawna");
  EXPECT_EQ(d.tekst("LpMiesiac"), "12");
  EXPECT_EQ(d.tekst("LpRok"), "2015");
  EXPECT_EQ(d.data("Do_DataPit"), dzien(2015, 12, 31));
  EXPECT_EQ(d.tekst("D_Nazwisko"), "Nowak");

  f.zmien("LPDAWCA.dBF", [](db::Table& t) { t.fieldByName("OSOBAFIZPR").setAsString("F"); });
  WierszDeklaracji fiz;
  const std::vector<std::string> m =
      wypelnijPlatnikaPit(fiz, BazyLista->bDawca, BazyKsiega->bPodatnik);
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0], kBrakWlascicieli);
  EXPECT_EQ(fiz.tekst("D_Rodzaj2"), "X");

  f.dodaj("URZAD.DBF", [](db::Table& t) {
    t.fieldByName("NrUrzedu").setAsInteger(3);
    t.fieldByName("US_Nazwa0").setAsString("US Mokotów");
    t.fieldByName("US_KodPocz").setAsString("02-013");
    t.fieldByName("US_Miejsco").setAsString("Warszawa");
    t.fieldByName("US_Ulica").setAsString("Wiśniowa");
    t.fieldByName("US_NrDomu").setAsString("10");
    t.fieldByName("KOD_URZEDU").setAsString("1449");
  });
  WierszDeklaracji osoba;
  osoba.ustawTekst("NAZURZEDU", "Urząd z kartoteki");
  osoba.ustawLiczbe("KodUrzedu", 0);
  osoba.ustawTekst("Bio2Miejsc", "Kraków");
  osoba.ustawTekst("BiorMiejsc", "Warszawa");
  osoba.ustawTekst("KOSZTYPRZY", "X");
  WierszDeklaracji u;
  wypelnijUrzadPit(u, osoba, BazyKsiega->bUrzad);
  EXPECT_EQ(u.tekst("NazUrzedu"), "Urząd z kartoteki");
  EXPECT_EQ(u.tekst("US_NazwaNr"), "");
  osoba.ustawLiczbe("KodUrzedu", 3);
  wypelnijUrzadPit(u, osoba, BazyKsiega->bUrzad);
  EXPECT_EQ(u.tekst("NazUrzedu"), "US Mokotów,02-013 Warszawa,Wiśniowa 10");
  EXPECT_EQ(u.tekst("US_NazwaNr"), "1449");
  WierszDeklaracji o11, o40;
  wypelnijOsobePit(o11, osoba, false);
  wypelnijOsobePit(o40, osoba, true);
  EXPECT_EQ(o11.tekst("BiorMiejsc"), "Kraków");
  EXPECT_EQ(o40.tekst("BiorMiejsc"), "Warszawa");
  EXPECT_EQ(o11.tekst("Informac_3"), "X");
  EXPECT_EQ(o11.tekst("Infor_PIT8"), "X");
}

TEST(AkceptacjaPit, NipPlatnika) {
  for (auto [nip, dobry] :
       {std::pair{"526-000-12-46", true}, std::pair{"526-000-12-4", false}, std::pair{"", false}}) {
    WierszDeklaracji d;
    d.ustawTekst("DawcaNIP", nip);
    EXPECT_EQ(nipPlatnikaPit(d), dobry) << nip;
  }
}

}  // namespace
