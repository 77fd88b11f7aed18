// The payer's declarations of DEKPIT4: the monthly PIT-4 fetch by payout month across the year
// boundary and its computation, the PIT-4R month grid summed from the monthly rows and
// computed, the PIT-8AR fetch and computation, and the position maps of both files checked
// against the published numbering.
#include <gtest/gtest.h>

#include <tuple>

#include "data/GBazyLis.h"
#include "data/moduly.h"
#include "data/tworzenie_place.h"
#include "firma_pit.h"
#include "income_tax/deklaracja_pit11.h"
#include "income_tax/deklaracja_pit4.h"

namespace {

using pit_test::FirmaPit;
using pit_test::zl;

using Kwoty = std::initializer_list<std::pair<const char*, const char*>>;

// A payroll or contract row paid in `rok`/`miesiac` (payout year and month as stored).
void wyplata(const FirmaPit& f, const std::string& plik, const char* typ, const char* rok,
             const char* miesiac, Kwoty kwoty) {
  f.dodaj(plik, [&](db::Table& t) {
    t.fieldByName("LpTypListy").setAsString(typ);
    t.fieldByName("LpRkWypla").setAsString(rok);
    t.fieldByName("LpMcWypla").setAsString(miesiac);
    for (auto [pole, kwota] : kwoty) t.fieldByName(pole).setAsCurrency(zl(kwota));
  });
}

WierszDeklaracji pit4(const char* rokMiesiac) {
  WierszDeklaracji d;
  const std::string okres = rokMiesiac;
  nowaInformacjaPit4(d, core::Period::fromTexts(okres.substr(0, 4), okres.substr(4)), {});
  return d;
}

TEST(PobraniePit4, MiesiacWyplatyPrzezGraniceRoku) {
  FirmaPit f;
  // December 2014 list paid in January 2015: in the 2014 table, counts in January 2015.
  wyplata(f, "LpMc2014.dbf", "LP", "2015", "01", {{"Rozne002M4", "1000"}, {"Rozne008M4", "80"}});
  // Annual-settlement amounts of the year before are not taken.
  wyplata(f, "LpMc2014.dbf", "LP", "2015", "01",
          {{"Rozne002M4", "500"}, {"Rozne008M4", "40"}, {"Rocny001M4", "7"}});
  wyplata(f, "LpMc2015.dbf", "LP", "2015", "02", {{"Rozne002M4", "9000"}});  // another month
  wyplata(f, "LpMc2015.dbf", "LP", "", "", {{"Rozne002M4", "9000"}});        // never paid
  wyplata(f, "LpMc2015.dbf", "LD", "2015", "01",
          {{"Rozne002M4", "100.004"}, {"Rozne003M4", "0.002"}, {"Rozne008M4", "10"}});
  wyplata(f, "LpMc2015.dbf", "LS", "2015", "01", {{"Rozne002M4", "300"}, {"Rozne008M4", "30"}});
  wyplata(f, "LpMc2015.dbf", "LR", "2015", "01", {{"Rozne002M4", "300"}, {"Rozne008M4", "19"}});
  wyplata(f, "UmMc2014.dbf", "UN", "2015", "01", {{"Rozne001M4", "200"}, {"Rozne008M4", "20"}});
  wyplata(f, "UmMc2015.dbf", "R5", "2015", "01", {{"Rozne005M4", "50"}, {"Rozne008M4", "5"}});
  wyplata(f, "UmMc2015.dbf", "UZ", "2015", "01", {{"Rozne001M4", "400"}, {"Rozne008M4", "36"}});
  for (const char* typ : {"UB", "R6", "UC", "R7"})
    wyplata(f, "UmMc2015.dbf", typ, "2015", "01", {{"Rozne001M4", "100"}, {"Rozne008M4", "18"}});

  WierszDeklaracji d = pit4("201501");
  d.ustawKwote("C2_Zalicki", zl("1"));  // typed rows keep their amounts
  EXPECT_TRUE(pobierzPit4(d, f.program).empty());
  // Two "LP" rows, the additional list and two bills of outwork, none with a person's number.
  EXPECT_EQ(d.liczba("C1_PLiczba"), 5);
  EXPECT_EQ(d.kwota("C1_Wyplaty"), zl("1850.01"));
  EXPECT_EQ(d.kwota("C1_Zalicki"), zl("155"));
  EXPECT_EQ(d.kwota("CKwota_003"), zl("0"));
  EXPECT_EQ(d.kwota("CKwota_007"), zl("66"));
  EXPECT_EQ(d.kwota("C1do8Razem"), zl("156"));
  EXPECT_EQ(d.kwota("CKwota_008"), zl("222"));

  // The same lists in the year's own months: January 2014 has nothing of them.
  WierszDeklaracji s = pit4("201412");
  pobierzPit4(s, f.program);
  EXPECT_EQ(s.liczba("C1_PLiczba"), 0);
  EXPECT_EQ(s.kwota("C1_Zalicki"), zl("0"));
}

// Outwork bills as the bill computation stores them: the gross sits in the column of the bill's
// insurance and the health base repeats it less the social contributions. Each bill's payout is
// counted once, as a list row's is: 862,90 + 500 + 300.
TEST(PobraniePit4, WyplatyPracyNakladczejWgKolumnyUbezpieczenia) {
  FirmaPit f;
  wyplata(f, "UmMc2015.dbf", "UN", "2015", "04",
          {{"Lista007M4", "1000"},
           {"Ubezp001M4", "97.60"},
           {"Ubezp002M4", "15"},
           {"Ubezp003M4", "24.50"},
           {"Rozne002M4", "862.90"},
           {"Rozne008M4", "96"}});
  wyplata(f, "UmMc2015.dbf", "R5", "2015", "04",
          {{"Rozne001M4", "500"}, {"Rozne002M4", "500"}, {"Rozne008M4", "54"}});
  wyplata(f, "UmMc2015.dbf", "UN", "2015", "04", {{"Rozne005M4", "300"}, {"Rozne008M4", "43"}});
  WierszDeklaracji d = pit4("201504");
  EXPECT_TRUE(pobierzPit4(d, f.program).empty());
  EXPECT_EQ(d.kwota("C1_Wyplaty"), zl("1662.90"));
  EXPECT_EQ(d.kwota("C1_Zalicki"), zl("193"));
  EXPECT_EQ(d.liczba("C1_PLiczba"), 3);
}

TEST(PobraniePit4, NadplataZaliczanaNaZaliczkeReszteZwracana) {
  struct Przypadek {
    const char *zaliczka, *nadplata, *zaliczenie, *zwrot;
  };
  const Przypadek przypadki[] = {
      {"100", "300", "100", "200"},
      {"300", "100", "100", "0"},
      {"100", "100", "100", "0"},
      {"0", "50", "0", "50"},
  };
  for (const Przypadek& p : przypadki) {
    FirmaPit f;
    wyplata(f, "LpMc2015.dbf", "LP", "2015", "03",
            {{"Rozne008M4", p.zaliczka}, {"Rocny002M4", p.nadplata}, {"Rocny001M4", "12"}});
    WierszDeklaracji d = pit4("201503");
    pobierzPit4(d, f.program);
    EXPECT_EQ(d.kwota("CKwota_004"), zl(p.zaliczenie)) << p.zaliczka << " / " << p.nadplata;
    EXPECT_EQ(d.kwota("CKwota_005"), zl(p.zwrot)) << p.zaliczka << " / " << p.nadplata;
    EXPECT_EQ(d.kwota("CKwota_003"), zl("12"));
  }
}

// An advance returned on a correction (a negative advance of a row or a bill) is refunded to
// the taxpayer: it goes into the refund box the tax to pass is reduced by, never into the
// advances withheld, and an overpayment is set only against an advance withheld.
TEST(PobraniePit4, ZaliczkaZwroconaToZwrotNadplaty) {
  const struct {
    const char* opis;
    std::vector<
        std::tuple<const char*, const char*, std::vector<std::pair<const char*, const char*>>>>
        wyplaty;  // file, kind, amounts
    const char *zaliczki, *umowy, *zaliczenie, *zwrot, *doPrzekazania;
    std::size_t ostrzezen;
  } przypadki[] = {
      {"miesiąc samych korekt",
       {{"LpMc2015.dbf", "LD", {{"Rozne002M4", "-862,90"}, {"Rozne008M4", "-88"}}}},
       "0",
       "0",
       "0",
       "88",
       "0",
       1},
      {"korekta obok listy",
       {{"LpMc2015.dbf", "LP", {{"Rozne008M4", "500"}}},
        {"LpMc2015.dbf", "LD", {{"Rozne008M4", "-88"}}}},
       "500",
       "0",
       "0",
       "88",
       "412",
       0},
      {"korekty rachunku i listy specjalnej",
       {{"LpMc2015.dbf", "LS", {{"Rozne008M4", "-30"}}},
        {"UmMc2015.dbf", "UZ", {{"Rozne008M4", "-36"}}},
        {"UmMc2015.dbf", "UZ", {{"Rozne008M4", "100"}}},
        {"UmMc2015.dbf", "R5", {{"Rozne008M4", "-5"}}}},
       "0",
       "100",
       "0",
       "71",
       "29",
       0},
      {"nadpłata przy zwróconej zaliczce",
       {{"LpMc2015.dbf", "LP", {{"Rozne008M4", "-88"}, {"Rocny002M4", "50"}}},
        {"LpMc2015.dbf", "LP", {{"Rozne008M4", "300"}}}},
       "300",
       "0",
       "0",
       "138",
       "162",
       0},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    FirmaPit f;
    for (const auto& [plik, typ, kwoty] : p.wyplaty)
      f.dodaj(plik, [&](db::Table& t) {
        t.fieldByName("LpTypListy").setAsString(typ);
        t.fieldByName("LpRkWypla").setAsString("2015");
        t.fieldByName("LpMcWypla").setAsString("03");
        for (const auto& [pole, kwota] : kwoty) t.fieldByName(pole).setAsCurrency(zl(kwota));
      });
    WierszDeklaracji d = pit4("201503");
    const std::vector<std::string> komunikaty = pobierzPit4(d, f.program);
    EXPECT_EQ(d.kwota("C1_Zalicki"), zl(p.zaliczki));
    EXPECT_EQ(d.kwota("CKwota_007"), zl(p.umowy));
    EXPECT_EQ(d.kwota("CKwota_004"), zl(p.zaliczenie));
    EXPECT_EQ(d.kwota("CKwota_005"), zl(p.zwrot));
    EXPECT_EQ(d.kwota("CKwota_008"), zl(p.doPrzekazania));
    EXPECT_EQ(komunikaty.size(), p.ostrzezen);
  }
}

// What the form cannot show is said before the row is accepted: a box holding a negative
// amount, and a tax to pass that came out below 0 and is shown as 0.
TEST(ObliczeniePit4, KwotyUjemneZOstrzezeniem) {
  WierszDeklaracji d;
  d.ustawKwote("C1_Zalicki", zl("100"));
  d.ustawKwote("CKwota_005", zl("300"));
  EXPECT_EQ(obliczPit4(d),
            std::vector<std::string>{
                "Zwroty i zaliczenia nadpłat przewyższają pobrany podatek o 200,00 zł - kwota do "
                "przekazania została wpisana jako 0.\nFormularz PIT-4 nie przewiduje kwot "
                "ujemnych - sprawdź zwroty i korekty miesiąca."});
  WierszDeklaracji u;
  u.ustawKwote("C1_Zalicki", zl("500"));
  u.ustawKwote("C3_Zalicki", zl("-88"));
  u.ustawKwote("CKwota_007", zl("-1"));
  const std::vector<std::string> o = obliczPit4(u);
  ASSERT_EQ(o.size(), 1u);
  EXPECT_EQ(o[0],
            "Pola C3_Zalicki, CKwota_007 zawierają kwoty ujemne.\nFormularz PIT-4 nie przewiduje "
            "kwot ujemnych - zaliczki zwrócone podatnikom wykazuje się jako zwrot nadpłaty.");
  EXPECT_EQ(u.kwota("CKwota_008"), zl("411"));
  WierszDeklaracji z;
  z.ustawKwote("C1_Zalicki", zl("500"));
  EXPECT_TRUE(obliczPit4(z).empty());
}

// The annual grid likewise: negative boxes and a row 11 below 0 are named by month.
TEST(ObliczeniePit4R, KwotyUjemneZOstrzezeniem) {
  WierszDeklaracji d;
  d.ustawTekst("LpMiesiac", "13");
  d.ustawKwote(nazwaPolaDeklaracji(1, 3), zl("-88"));
  d.ustawKwote(nazwaPolaDeklaracji(1, 4), zl("100"));
  d.ustawKwote(nazwaPolaDeklaracji(7, 4), zl("150"));
  EXPECT_EQ(obliczPit4R(d),
            (std::vector<std::string>{
                "Siatka zawiera kwoty ujemne w miesiącach: 03.\nFormularz PIT-4R nie przewiduje "
                "kwot ujemnych - zaliczki zwrócone podatnikom wykazuje się w wierszu 7, popraw te "
                "kwoty przed zapisaniem pliku XML.",
                "Pobrany podatek do przekazania (wiersz 11) wyszedł ujemny w miesiącach: 03, 04 i "
                "został wpisany jako 0.\nFormularz PIT-4R nie przewiduje kwot ujemnych - sprawdź "
                "zwroty i korekty tych miesięcy."}));
  EXPECT_EQ(d.kwota(nazwaPolaDeklaracji(11, 3)), zl("0"));
  EXPECT_EQ(d.kwota(nazwaPolaDeklaracji(11, 4)), zl("0"));
}

TEST(ObliczeniePit4, KwotyNigdyPonizejZera) {
  struct Przypadek {
    Kwoty kwoty;
    const char *doPrzekazania, *doWplaty;
  };
  const Przypadek przypadki[] = {
      {{{"C1_Zalicki", "500"}, {"C3_Zalicki", "100"}, {"CKwota_009", "2"}}, "600", "598"},
      {{{"C1_Zalicki", "500"}, {"CKwota_009", "501"}}, "500", "0"},
      {{{"C1_Zalicki", "100"}, {"CKwota_004", "300"}}, "0", "0"},
      {{{"C1_Zalicki", "100"},
        {"CKwota_001", "10"},
        {"CKwota_002", "20"},
        {"CKwota_003", "30"},
        {"CKwota_004", "1"},
        {"CKwota_005", "2"},
        {"CKwota_006", "3"},
        {"CKwota_007", "40"}},
       "174",
       "174"},
  };
  for (const Przypadek& p : przypadki) {
    WierszDeklaracji d;
    for (auto [pole, kwota] : p.kwoty) d.ustawKwote(pole, zl(kwota));
    obliczPit4(d);
    EXPECT_EQ(d.kwota("CKwota_008"), zl(p.doPrzekazania));
    EXPECT_EQ(d.kwota("CKwota_010"), zl(p.doWplaty));
  }
}

TEST(AkceptacjaPit4, NipMiesiacRok) {
  WierszDeklaracji d = pit4("201503");
  d.ustawTekst("DawcaNIP", "526-000-12-46");
  EXPECT_TRUE(akceptacjaPit4(d));
  EXPECT_TRUE(akceptacjaPit4R(d));
  EXPECT_TRUE(akceptacjaPit8AR(d));
  d.ustawTekst("DawcaNIP", "526-000-12");
  EXPECT_FALSE(akceptacjaPit4(d));
  EXPECT_FALSE(akceptacjaPit8AR(d));
  d.ustawTekst("DawcaNIP", "5260001246");
  d.ustawTekst("LpMiesiac", "3");
  EXPECT_FALSE(akceptacjaPit4(d));
  d.ustawTekst("LpRok", "15");
  EXPECT_FALSE(akceptacjaPit4R(d));
}

// A row of DEKPIT4 with the fields named.
void wierszDekPit4(db::Table& t, const char* rok, const char* miesiac, Kwoty kwoty,
                   const char* symbol = "") {
  t.append();
  t.fieldByName("LpRok").setAsString(rok);
  t.fieldByName("LpMiesiac").setAsString(miesiac);
  t.fieldByName("SymbolDruk").setAsString(symbol);
  for (auto [pole, kwota] : kwoty) {
    if (std::string(pole) == "C1_PLiczba")
      t.fieldByName(pole).setAsInteger(std::stoi(kwota));
    else
      t.fieldByName(pole).setAsCurrency(zl(kwota));
  }
  t.post();
}

struct DekPit4 {
  db::Table t;
  explicit DekPit4(const FirmaPit& f) {
    t.setFolder(f.program);
    t.setTableName("DEKPIT4.dBF");
    utworzDekPit4(t);
    t.open();
  }
};

TEST(NowyPit4R, SumyMiesiecyWSiatce) {
  FirmaPit f;
  DekPit4 p(f);
  const Kwoty styczen = {{"C1_PLiczba", "3"},   {"C1_Zalicki", "100"}, {"C2_Zalicki", "5"},
                         {"C8_Zalicki", "6"},   {"C1do8Razem", "111"}, {"CKwota_001", "1"},
                         {"CKwota_002", "2"},   {"CKwota_003", "3"},   {"CKwota_004", "4"},
                         {"CKwota_005", "5"},   {"CKwota_006", "6"},   {"CKwota_007", "7"},
                         {"CKwota_008", "110"}, {"CKwota_009", "1"},   {"CKwota_010", "109"}};
  wierszDekPit4(p.t, "2015", "01", styczen);
  wierszDekPit4(p.t, "2015", "03", {{"C1_PLiczba", "1"}, {"C1_Zalicki", "10"}});
  wierszDekPit4(p.t, "2015", "03", {{"C1_PLiczba", "2"}, {"C1_Zalicki", "20"}});  // same month
  wierszDekPit4(p.t, "2014", "02", {{"C1_Zalicki", "999"}});                      // other year
  wierszDekPit4(p.t, "2015", "13", {{"C1_Zalicki", "999"}});                      // annual row
  wierszDekPit4(p.t, "2015", "00", {{"C1_Zalicki", "999"}}, kSymbolPit8AR);
  wierszDekPit4(p.t, "2015", "xx", {{"C1_Zalicki", "999"}});

  WierszDeklaracji d;
  nowyPit4R(d, p.t, "2015", {"Anna", "Nowak"});
  EXPECT_EQ(d.tekst("LpMiesiac"), "13");
  EXPECT_EQ(d.tekst("CelZlozeni"), "X");
  EXPECT_EQ(d.tekst("D_Nazwisko"), "Nowak");
  auto s = [&](int w, int m) { return d.kwota(nazwaPolaDeklaracji(w, m)); };
  EXPECT_EQ(d.liczba("Pole_00_01"), 3);
  EXPECT_EQ(d.liczba("Pole_00_03"), 3);
  const std::pair<int, const char*> oczekiwane[] = {
      {1, "100"}, {2, "11"}, {3, "111"}, {4, "1"},    {5, "2"},  {6, "3"},   {7, "9"},
      {8, "6"},   {9, "7"},  {10, "0"},  {11, "110"}, {12, "1"}, {13, "109"}};
  for (auto [w, kwota] : oczekiwane) EXPECT_EQ(s(w, 1), zl(kwota)) << "wiersz " << w;
  EXPECT_EQ(s(1, 3), zl("30"));
  for (int m : {2, 4, 12}) {
    EXPECT_FALSE(d.liczba(nazwaPolaDeklaracji(0, m)).has_value());
    for (int w = 1; w <= 13; ++w) EXPECT_FALSE(d.maWartosc(nazwaPolaDeklaracji(w, m)));
  }
  EXPECT_FALSE(d.maWartosc("Pole_10_01"));

  // "&Oblicz" stores rows 03, 11 and 13 of every month, zero included.
  obliczPit4R(d);
  for (int m = 1; m <= 12; ++m)
    for (int w : {3, 11, 13}) EXPECT_TRUE(d.maWartosc(nazwaPolaDeklaracji(w, m)));
  EXPECT_EQ(s(3, 2), zl("0"));
  EXPECT_EQ(s(11, 1), zl("111") + zl("2") + zl("3") + zl("7") - zl("1") - zl("9") - zl("6"));
  EXPECT_EQ(d.kwota("CKwota_010"), s(13, 1) + s(13, 3));

  // In 2007 the contract advances go into row 10 and row 09 stays empty.
  wierszDekPit4(p.t, "2007", "05", {{"CKwota_007", "7"}});
  WierszDeklaracji r2007;
  nowyPit4R(r2007, p.t, "2007", {});
  EXPECT_EQ(r2007.kwota("Pole_10_05"), zl("7"));
  EXPECT_FALSE(r2007.maWartosc("Pole_09_05"));
}

TEST(ObliczeniePit4R, Wiersz06PoKwietniuLiczySieZOstrzezeniem) {
  WierszDeklaracji d;
  d.ustawKwote("Pole_01_04", zl("100"));
  d.ustawKwote("Pole_06_04", zl("10"));
  EXPECT_TRUE(obliczPit4R(d).empty());
  d.ustawKwote("Pole_01_06", zl("100"));
  d.ustawKwote("Pole_06_06", zl("25"));
  d.ustawKwote("Pole_07_02", zl("50"));
  d.ustawKwote("Pole_12_06", zl("500"));
  const std::vector<std::string> o = obliczPit4R(d);
  // February's corrections above its advances are shown as 0, which is said too.
  ASSERT_EQ(o.size(), 2u);
  EXPECT_NE(o[0].find("06"), std::string::npos);
  EXPECT_NE(o[1].find("wiersz 11) wyszedł ujemny w miesiącach: 02 "), std::string::npos);
  EXPECT_EQ(d.kwota("Pole_11_06"), zl("125"));
  EXPECT_EQ(d.kwota("Pole_13_06"), zl("0"));  // the remuneration above the tax
  EXPECT_EQ(d.kwota("Pole_11_02"), zl("0"));  // corrections above the advances
  EXPECT_EQ(d.kwota("Pole_13_04"), zl("110"));
  EXPECT_EQ(d.kwota("CKwota_010"), zl("110"));
}

TEST(PozycjePit4R, WgNumeracjiFormularza) {
  // Row, first and last position of months 1-6 and of months 7-12, as the form numbers them.
  struct Wiersz {
    int wiersz, od1, do6, od7, do12;
  };
  const Wiersz wiersze[] = {
      {0, 9, 14, 21, 26},       {1, 15, 20, 27, 32},      {2, 33, 38, 39, 44},
      {3, 45, 50, 51, 56},      {4, 57, 62, 63, 68},      {5, 69, 74, 75, 80},
      {7, 85, 90, 91, 96},      {8, 97, 102, 103, 108},   {9, 109, 114, 115, 120},
      {10, 121, 126, 127, 132}, {11, 133, 138, 139, 144}, {12, 145, 150, 151, 156},
      {13, 157, 162, 163, 168}};
  for (const Wiersz& w : wiersze)
    for (int m = 1; m <= 12; ++m) {
      const int oczekiwana = m <= 6 ? w.od1 + (m - 1) : w.od7 + (m - 7);
      EXPECT_EQ(pozycjaPit4R(w.wiersz, m), oczekiwana) << w.wiersz << "/" << m;
      if (m == 6) {
        EXPECT_EQ(oczekiwana, w.do6);
      }
      if (m == 12) {
        EXPECT_EQ(oczekiwana, w.do12);
      }
    }
  for (int m = 1; m <= 4; ++m) EXPECT_EQ(pozycjaPit4R(6, m), 80 + m);
  for (int m = 5; m <= 12; ++m) EXPECT_FALSE(pozycjaPit4R(6, m).has_value());
}

TEST(PozycjePit8AR, WierszeFormularzaIGrupy) {
  const int grupy[] = {0, 1, 2, 3, 4, 17, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
  for (int r = 1; r <= 17; ++r) EXPECT_EQ(grupaPit8AR(r), grupy[r]) << r;
  EXPECT_EQ(pozycjaPit8AR(1, 1), 9);
  EXPECT_EQ(pozycjaPit8AR(5, 1), 57);
  EXPECT_EQ(pozycjaPit8AR(5, 12), 68);
  EXPECT_EQ(pozycjaPit8AR(9, 1), 105);
  EXPECT_EQ(pozycjaPit8AR(14, 12), 176);
  EXPECT_EQ(pozycjaPit8AR(17, 1), 201);
  EXPECT_EQ(pozycjaPit8AR(17, 12), 212);
  // Every box the computation reads: form rows 1 to 14 and 16.
  for (int r = 1; r <= 17; ++r) EXPECT_EQ(wierszCzytanyPit8AR(r), r != 15 && r != 17) << r;
}

TEST(PobraniePit8AR, MiesiaceZListRyczaltowychIRachunkow) {
  FirmaPit f;
  wyplata(f, "LpMc2014.dbf", "LR", "2015", "01", {{"Rozne008M4", "19"}});  // paid in January
  wyplata(f, "LpMc2015.dbf", "LR", "2015", "03", {{"Rozne008M4", "7.5"}});
  wyplata(f, "LpMc2015.dbf", "LR", "2016", "01", {{"Rozne008M4", "1000"}});  // next year
  for (const char* typ : {"LP", "LD", "LS"})
    wyplata(f, "LpMc2015.dbf", typ, "2015", "03", {{"Rozne008M4", "1000"}});
  for (const char* typ : {"UB", "R6", "UC", "R7"})
    wyplata(f, "UmMc2015.dbf", typ, "2015", "06", {{"Rozne008M4", "10"}});
  wyplata(f, "UmMc2015.dbf", "UZ", "2015", "06", {{"Rozne008M4", "1000"}});

  WierszDeklaracji d;
  nowyPit8AR(d, "2015", {});
  d.ustawKwote("Pole_13_02", zl("55"));  // typed into form row 14: replaced
  d.ustawKwote("Pole_08_02", zl("6"));   // typed into form row 9 (dividends): kept
  d.ustawKwote("Pole_01_02", zl("4"));   // typed into form row 1: kept
  d.ustawKwote("Pole_15_06", zl("1"));
  EXPECT_TRUE(pobierzPit8AR(d, f.program).empty());
  EXPECT_EQ(d.kwota("Pole_13_01"), zl("19"));
  EXPECT_EQ(d.kwota("Pole_13_03"), zl("7.5"));
  EXPECT_EQ(d.kwota("Pole_13_02"), zl("0"));
  EXPECT_EQ(d.kwota("Pole_08_02"), zl("6"));
  EXPECT_EQ(d.kwota("Pole_13_06"), zl("40"));
  EXPECT_EQ(d.kwota("Pole_14_02"), zl("10"));
  EXPECT_EQ(d.kwota("Pole_16_06"), zl("39"));
  EXPECT_EQ(d.kwota("CKwota_003"), zl("19") + zl("10") + zl("7.5") + zl("39"));
  WierszDeklaracji drugi = d;
  pobierzPit8AR(drugi, f.program);
  EXPECT_EQ(drugi.kwota("CKwota_003"), d.kwota("CKwota_003"));

  // A declaration of 2014 reads the tables of 2014 (and 2013): nothing of 2015.
  WierszDeklaracji starsza;
  nowyPit8AR(starsza, "2014", {});
  pobierzPit8AR(starsza, f.program);
  EXPECT_EQ(starsza.kwota("CKwota_003"), zl("0"));
}

TEST(ObliczeniePit8AR, UjemnaKwotaDoWplatyZostajeZOstrzezeniem) {
  WierszDeklaracji d;
  d.ustawKwote("Pole_17_04", zl("3"));  // form row 5 counts in row 15
  d.ustawKwote("Pole_03_04", zl("2"));
  d.ustawKwote("Pole_15_04", zl("10"));
  const std::vector<std::string> o = obliczPit8AR(d);
  ASSERT_EQ(o.size(), 1u);
  EXPECT_NE(o[0].find("04"), std::string::npos);
  EXPECT_EQ(d.kwota("Pole_14_04"), zl("5"));
  EXPECT_EQ(d.kwota("Pole_16_04"), zl("-5"));
  EXPECT_EQ(d.kwota("CKwota_003"), zl("-5"));
  EXPECT_TRUE(d.maWartosc("Pole_16_12"));
}

}  // namespace

namespace {

TEST(NowaInformacjaPit4, PlatnikWgRodzaju) {
  FirmaPit f;
  f.zmien("LPDAWCA.dBF", [](db::Table& t) {
    t.fieldByName("DawcaNIP").setAsString("526-000-12-46");
    t.fieldByName("NAZURZEDU").setAsString("US Mokotów");
    t.fieldByName("US_NAZWANR").setAsString("1449");
    t.fieldByName("NAZWAPELNA").setAsString("Spółka jawna");
    t.fieldByName("DawcaREGON").setAsString("12345");
    t.fieldByName("NAZWISKO").setAsString("Kowalski");
    t.fieldByName("PIERWSZEIM").setAsString("Jan");
    t.fieldByName("DATAURODZE").setAsDate(core::Date::fromYmd(1970, 5, 2));
    t.fieldByName("DawcMiejsc").setAsString("Warszawa");
  });
  struct Przypadek {
    const char *rodzaj, *rodzaj1, *rodzaj2, *nazwa1, *nazwa2, *miejscowosc;
  };
  const Przypadek przypadki[] = {
      {"P", "X", "", "Spółka jawna", "", "Warszawa"},
      // A general partnership is not a natural person (art. 38 ust. 1a ustawy o PIT, part B of
      // the form): box 1, as the file's `OsobaNiefizyczna` block has it.
      {"S", "X", "", "Spółka jawna", "", "Warszawa"},
      {"F", "", "X", "Kowalski Jan", "02-05-1970", ""},
  };
  for (const Przypadek& p : przypadki) {
    f.zmien("LPDAWCA.dBF",
            [&](db::Table& t) { t.fieldByName("OSOBAFIZPR").setAsString(p.rodzaj); });
    WierszDeklaracji d = pit4("201503");
    const std::vector<std::string> m =
        wypelnijPlatnikaPit4(d, BazyLista->bDawca, BazyKsiega->bPodatnik);
    EXPECT_EQ(m.size(), std::string(p.rodzaj) == "F" ? 1u : 0u) << p.rodzaj;
    if (!m.empty()) {
      EXPECT_EQ(m[0],
                "Wprowadź informacje o pracodawcy (osoba fizyczna) w funkcji \"Informacje o "
                "właścicielach firmy\" (menu \"Tabela\").");
    }
    EXPECT_EQ(d.tekst("DawcaNIP"), "526-000-12-46");
    EXPECT_EQ(d.tekst("NazUrzedu"), "US Mokotów");
    EXPECT_EQ(d.tekst("US_NazwaNr"), "");  // picked on the form
    EXPECT_EQ(d.tekst("D_Rodzaj1"), p.rodzaj1) << p.rodzaj;
    EXPECT_EQ(d.tekst("D_Rodzaj2"), p.rodzaj2) << p.rodzaj;
    EXPECT_EQ(d.tekst("D_Nazwa1"), p.nazwa1) << p.rodzaj;
    EXPECT_EQ(d.tekst("D_Nazwa2"), p.nazwa2) << p.rodzaj;
    EXPECT_EQ(d.tekst("DawcMiejsc"), p.miejscowosc) << p.rodzaj;

    WierszDeklaracji r;
    nowyPit8AR(r, "2015", {});
    wypelnijPlatnikaRoczny(r, BazyLista->bDawca, BazyKsiega->bPodatnik);
    EXPECT_EQ(r.tekst("US_NazwaNr"), "1449");
    EXPECT_EQ(r.tekst("D_Rodzaj1"), p.rodzaj1) << p.rodzaj;
    EXPECT_EQ(r.tekst("D_Rodzaj2"), p.rodzaj2) << p.rodzaj;
    EXPECT_EQ(r.tekst("DawcaRegon"), std::string(p.rodzaj) == "F" ? "" : "12345");
  }
  f.dodaj("PODATNIK.dBF", [](db::Table& t) {
    t.fieldByName("P_Nazwis").setAsString("Kowalski");
    t.fieldByName("P_Imie1").setAsString("Jan");
    t.fieldByName("P_Miejscow").setAsString("Radom");
    t.fieldByName("P_Urodziny").setAsDate(core::Date::fromYmd(1970, 5, 2));
  });
  WierszDeklaracji d = pit4("201503");
  EXPECT_TRUE(wypelnijPlatnikaPit4(d, BazyLista->bDawca, BazyKsiega->bPodatnik).empty());
  EXPECT_EQ(d.tekst("DawcMiejsc"), "Radom");
  WierszDeklaracji r;
  EXPECT_TRUE(wypelnijPlatnikaRoczny(r, BazyLista->bDawca, BazyKsiega->bPodatnik).empty());
  EXPECT_EQ(r.tekst("D_Nazwa2"), "Kowalski");
  EXPECT_EQ(r.tekst("P_IMIE1"), "Jan");
}

}  // namespace

namespace {

TEST(PobraniePit8AR, MiesiacSpozaRokuPrzerywaTabeleZKomunikatem) {
  FirmaPit f;
  wyplata(f, "LpMc2015.dbf", "LR", "2015", "02", {{"Rozne008M4", "5"}});
  wyplata(f, "LpMc2015.dbf", "LR", "2015", "13", {{"Rozne008M4", "7"}});
  wyplata(f, "UmMc2015.dbf", "UB", "2015", "02", {{"Rozne008M4", "3"}});
  WierszDeklaracji d;
  nowyPit8AR(d, "2015", {});
  const std::vector<std::string> m = pobierzPit8AR(d, f.program);
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0], "Błąd w otwarciu  LpMc2015.dbf");
  EXPECT_EQ(d.kwota("Pole_13_02"), zl("8"));  // the other source still counts
  EXPECT_EQ(d.kwota("CKwota_003"), zl("8"));
}

}  // namespace

namespace {

// A flat-rate bill to the payer's own employee is taxed by the scale (art. 30 ust. 1 pkt 5a
// covers only a person who is not the payer's employee); its computation leaves the rate 0, and
// its advance is one of row 9 of the PIT-4R (art. 13 pkt 8), on the PIT-11 in row 6 and not in
// row 14 of the PIT-8AR. The same kinds with their 18 % stay on the PIT-8AR alone.
TEST(PobraniePit4, RachunekRyczaltowyPracownikaWedlugSkali) {
  FirmaPit f;
  wyplata(f, "UmMc2015.dbf", "UB", "2015", "01",
          {{"Rozne001M4", "150"}, {"Rozne008M4", "9"}, {"Rozne012M9", "0"}});
  wyplata(f, "UmMc2015.dbf", "R7", "2015", "01",
          {{"Rozne001M4", "100"}, {"Rozne008M4", "18"}, {"Rozne012M9", "18"}});
  WierszDeklaracji d = pit4("201501");
  EXPECT_TRUE(pobierzPit4(d, f.program).empty());
  EXPECT_EQ(d.kwota("CKwota_007"), zl("9"));
  WierszDeklaracji r;
  nowyPit8AR(r, "2015", {});
  pobierzPit8AR(r, f.program);
  EXPECT_EQ(r.kwota(nazwaPolaDeklaracji(grupaPit8AR(14), 1)), zl("18"));

  FirmaPit g;
  g.rachunek(
      2015, 7, "UB", "T", core::Date::fromYmd(2015, 5, 10),
      {{"Lista012M4", "150"}, {"LpKoszty", "25.89"}, {"Rozne008M4", "9"}, {"Rozne012M9", "0"}});
  WierszDeklaracji p;
  nowaInformacjaPit11(p, okresPit11("2015"), {});
  p.ustawLiczbe("NrPracowni", 7);
  pobierzPit11(p, g.program);
  EXPECT_EQ(p.kwota("C07_Przych"), zl("150"));
  EXPECT_EQ(p.kwota("C07_Koszty"), zl("25.89"));
  EXPECT_EQ(p.kwota("C07_Zalicz"), zl("9"));
}

}  // namespace
