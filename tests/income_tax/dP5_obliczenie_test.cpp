// The computation of a PIT-5 declaration and the totals of its contribution rows.
#include <gtest/gtest.h>

#include "income_tax/dP5_deklaracja.h"
#include "tests/income_tax/firma_pit5.h"

using namespace pit5_test;

namespace {

bool tekstowe(const std::string& pole) {
  return pole == "CZYLINIOWY" || pole == "D_ROK";
}

TDeklaracjaPit5 deklaracja(const Pola& pola) {
  TDeklaracjaPit5 d;
  d.ustawTekst("CZYLINIOWY", "O");
  d.ustawTekst("D_ROK", "2015");
  for (const auto& [p, v] : pola)
    if (tekstowe(p))
      d.ustawTekst(p, v);
    else
      d.ustawKwote(p, zl(v.c_str()));
  return d;
}

struct Przypadek {
  const char* nazwa;
  Pola wejscie;
  Pola oczekiwane;
};

const Przypadek kPrzypadki[] = {
    {"strata jednej linii przesuwa dochód innej w działalności",
     {{"DK1_PRZYCH", "1000"}, {"DK1_KOSZTY", "1500"}, {"DK2_PRZYCH", "800"}, {"DK2_KOSZTY", "100"}},
     {{"DK1_DOCHOD", "0"},
      {"DK1_STRATA", "500"},
      {"DK2_DOCHOD", "700"},
      {"DC1_DOCHOD", "200"},
      {"DC1_STRATA", "0"}}},
    {"strata z najmu nie zmniejsza dochodu z działalności",
     {{"DK1_PRZYCH", "2000"}, {"DK1_KOSZTY", "1000"}, {"DM1_KOSZTY", "300"}},
     {{"DC3_DOCHOD", "1000"}, {"DC3_STRATA", "300"}, {"DC2_STRATA", "300"}}},
    {"sumy załącznika to sumy dochodów i strat linii",
     {{"AB1_PRZYCH", "500"},
      {"AB1_KOSZTY", "200"},
      {"AB2_PRZYCH", "100"},
      {"AB2_KOSZTY", "300"},
      {"AC1_PRZYCH", "50"}},
     {{"AB7_PRZYCH", "600"},
      {"AB7_KOSZTY", "500"},
      {"AB7_DOCHOD", "300"},
      {"AB7_STRATA", "200"},
      {"DC1_DOCHOD", "100"},
      {"AC7_DOCHOD", "50"},
      {"DC2_DOCHOD", "50"},
      {"DC3_PRZYCH", "650"}}},
    {"strefa ekonomiczna poza częścią C",
     {{"DL1_PRZYCH", "900"}, {"DK1_PRZYCH", "100"}},
     {{"DL1_DOCHOD", "900"}, {"DC1_PRZYCH", "100"}, {"DC3_DOCHOD", "100"}}},
    {"straty lat ubiegłych powyżej dochodu",
     {{"DK1_PRZYCH", "1000"}, {"DD1DOCHOD3", "1500"}},
     {{"DD1DOCHOD4", "0"}, {"DI1_PODST2", "0"}}},
    {"nadwyżka odliczeń zmniejsza tylko składki społeczne",
     {{"DK1_PRZYCH", "500"}, {"KWSP_ZAP01", "800"}, {"DE1SKLADKI", "5"}, {"DE1_ODLICZ", "100"}},
     {{"KWSP_ZAP13", "800"}, {"DE1SKLADKI", "400"}, {"DE1_ODLICZ", "100"}, {"DH1_DOCHOD", "0"}}},
    {"kwota zwiększająca podstawę ponad stratę",
     {{"DK1_KOSZTY", "300"}, {"DL1_KWOTA", "500"}, {"DI1_PODST1", "7"}},
     {{"DC1_STRATA", "300"}, {"DI1_PODST1", "500"}, {"DI1_PODST2", "200"}}},
    {"kwota zwiększająca nie większa od straty",
     {{"DK1_KOSZTY", "300"}, {"DL2_KWOTA", "300"}},
     {{"DI1_PODST2", "0"}}},
    {"podstawa 1234,50 w górę",
     {{"DK1_PRZYCH", "1234,50"}, {"CZYLINIOWY", "L"}},
     {{"DI1_PODST2", "1235"}}},
    {"podstawa 1234,49 w dół",
     {{"DK1_PRZYCH", "1234,49"}, {"CZYLINIOWY", "L"}},
     {{"DI1_PODST2", "1234"}}},
    {"składka zdrowotna powyżej podatku",
     {{"DK1_PRZYCH", "2000"}, {"CZYLINIOWY", "N"}, {"KWZD_ZAP02", "450"}},
     {{"DJ1PODATEK", "380"}, {"DJ2ZDROWOT", "380"}, {"DJ4PODATEK", "0"}, {"KWZD_ZAP13", "450"}}},
    {"zaliczki wcześniejsze powyżej podatku",
     {{"DK1_PRZYCH", "1000"}, {"CZYLINIOWY", "L"}, {"DJ4ZALPOPR", "500"}},
     {{"DJ4PODATEK", "190"}, {"DJ4ZALMIES", "0"}, {"DJ4ZALSUMA", "500"}, {"DJ5PODATEK", "0"}}},
    {"zaliczka 2005 do dziesiątek groszy",
     {{"DK1_PRZYCH", "1000"}, {"CZYLINIOWY", "L"}, {"DJ4ZALPOPR", "66,55"}, {"D_ROK", "2005"}},
     {{"DJ4ZALMIES", "123,5"}, {"DJ4ZALSUMA", "190,05"}, {"DJ5PODATEK", "123,5"}}},
    {"zaliczka od 2006 do złotych",
     {{"DK1_PRZYCH", "1000"}, {"CZYLINIOWY", "L"}, {"DJ4ZALPOPR", "66,55"}, {"D_ROK", "2006"}},
     {{"DJ4ZALMIES", "123"}}},
    {"decyzja urzędu pochłania zaliczkę",
     {{"DK1_PRZYCH", "1000"}, {"CZYLINIOWY", "L"}, {"DJ3_KWDEC", "190"}, {"DJ5REMLIKW", "12,34"}},
     {{"DJ4ZALMIES", "190"}, {"DJ5PODATEK", "12,34"}}},
    {"decyzja urzędu mniejsza od zaliczki",
     {{"DK1_PRZYCH", "1000"}, {"CZYLINIOWY", "L"}, {"DJ3_KWDEC", "90"}, {"DJ5REMLIKW", "1"}},
     {{"DJ5PODATEK", "101"}}},
    // The published 2015 scale: 18 % less 556,02 zł up to 85 528 zł.
    {"przykład marca 2015 według skali",
     {{"DK1_PRZYCH", "20000"},
      {"KWSP_ZAP01", "754,67"},
      {"KWSP_ZAP02", "754,67"},
      {"KWSP_ZAP03", "754,67"},
      {"KWZD_ZAP01", "240,60"},
      {"KWZD_ZAP02", "240,60"},
      {"KWZD_ZAP03", "240,60"},
      {"DJ4ZALPOPR", "1200"}},
     {{"DE1SKLADKI", "2264,01"},
      {"DH1_DOCHOD", "17735,99"},
      {"DI1_PODST2", "17736"},
      {"DJ1PODATEK", "2636,46"},
      {"DJ2ZDROWOT", "721,80"},
      {"DJ4PODATEK", "1914,66"},
      {"DJ4ZALMIES", "715"},
      {"DJ4ZALSUMA", "1915"},
      {"DJ5PODATEK", "715"}}},
    {"ten sam przykład liniowo",
     {{"DK1_PRZYCH", "20000"},
      {"KWSP_ZAP01", "2264,01"},
      {"KWZD_ZAP03", "721,80"},
      {"DJ4ZALPOPR", "1200"},
      {"CZYLINIOWY", "L"}},
     {{"DI1_PODST2", "17736"},
      {"DJ1PODATEK", "3369,84"},
      {"DJ4ZALMIES", "1448"},
      {"DJ4ZALSUMA", "2648"}}},
};

class ObliczeniePit5 : public ::testing::Test, public FirmaPit5 {};

}  // namespace

TEST_F(ObliczeniePit5, KrokiObliczenia) {
  for (const Przypadek& p : kPrzypadki) {
    TDeklaracjaPit5 d = deklaracja(p.wejscie);
    obliczDeklaracjePit5(d, "2015", katalogProgramu());
    for (const auto& [pole, wartosc] : p.oczekiwane)
      EXPECT_EQ(d.kwota(pole), zl(wartosc.c_str())) << p.nazwa << ": " << pole;
    // Each run starts again from the stored amounts.
    TDeklaracjaPit5 drugi = d;
    obliczDeklaracjePit5(drugi, "2015", katalogProgramu());
    for (const auto& [pole, wartosc] : p.oczekiwane)
      EXPECT_EQ(drugi.kwota(pole), zl(wartosc.c_str())) << p.nazwa << " (drugi raz): " << pole;
  }
  EXPECT_TRUE(komunikaty.empty());
}

TEST_F(ObliczeniePit5, BrakSkaliRokuDajePodatekZeroZKomunikatem) {
  TDeklaracjaPit5 d = deklaracja({{"DK1_PRZYCH", "20000"}});
  obliczDeklaracjePit5(d, "1999", katalogProgramu());
  EXPECT_TRUE(d.kwota("DJ1PODATEK").isZero());
  EXPECT_TRUE(d.kwota("DJ5PODATEK").isZero());
  ASSERT_EQ(komunikaty.size(), 1u);
  EXPECT_EQ(komunikaty[0], "Brak tabeli z podatkiem dochodowym dla przeglądanego roku!");
}

TEST(SumySkladekPit5, WpisanaKwotaZastepowanaSumaZaplaconych) {
  TDeklaracjaPit5 d;
  d.ustawKwote("DE1SKLADKI", zl("999"));
  d.ustawKwote("DJ2ZDROWOT", zl("999"));
  for (const char* p : {"KWSP_DOS01", "KWSP_DOS12", "KWSP_ZAP05"}) d.ustawKwote(p, zl("100,10"));
  d.ustawKwote("KWZD_ZAP12", zl("20,02"));
  d.ustawKwote("KWZD_DOS07", zl("3"));
  sumujSkladkiSpoleczne(d);
  sumujSkladkiZdrowotne(d);
  EXPECT_EQ(d.kwota("KWSP_DOS13"), zl("200,20"));
  EXPECT_EQ(d.kwota("KWSP_ZAP13"), zl("100,10"));
  EXPECT_EQ(d.kwota("DE1SKLADKI"), zl("100,10"));
  EXPECT_EQ(d.kwota("KWZD_DOS13"), zl("3"));
  EXPECT_EQ(d.kwota("DJ2ZDROWOT"), zl("20,02"));
}
