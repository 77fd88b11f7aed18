// The sums of a VAT-7 period from fixture month tables and a correction register: carried
// rows of the month before, quarters, rounding, the cash method and the VAT-ZD count.
#include "vat_declarations/pobranie_vat7.h"
#include <gtest/gtest.h>
#include "data/pomocnicze.h"
#include "data/tworzenie_ksiegowosc.h"
#include "fixtures/okres.h"
#include "fixtures/temp_folder.h"
#include "ledger/metoda_kasowa.h"
#include "platform/core/files.h"
#include "vat_declarations/wiersze_tabel.h"
#include "vat_declarations/zestawienie_vatue.h"

namespace pobranie_vat7_test {

namespace {

using vat_wiersze_test::Wiersz;
using vat_wiersze_test::wypelnij;

struct Firma {
  fixtures::TempFolder katalog{"pobranie-vat7"};
  std::string folder = katalog.path() + "/";
  std::string korekty = folder + "KVAT2015.dBF";

  void miesiac(int m, const std::string& rok, const std::vector<Wiersz>& wiersze) {
    db::Table t;
    t.setFolder(folder);
    utworzBazeMiesiaca(t, nazwaMiesiaca(1, m, rok));
    wypelnij(t, wiersze);
  }
  void rejestrKorekt(const std::vector<Wiersz>& wiersze, const std::string& plik = "KVAT2015.dBF") {
    db::Table t;
    t.setFolder(folder);
    utworzKorekteVAT(t, plik);
    wypelnij(t, wiersze);
    korekty = folder + plik;
  }
  TDeklaracjaVat7 pobierz(const std::string& okres, bool kasowa = false,
                          std::vector<std::string>* bledy = nullptr,
                          const char* wspolczynnik = nullptr) {
    TDeklaracjaVat7 d = nowaDeklaracjaVat7(fixtures::okres(okres), nullptr, core::Date{}, "L");
    if (wspolczynnik) d.ustawKwote("DD4_Netto", core::Currency::parse(wspolczynnik));
    auto b = pobierzKwotyVat7(d, TabeleFolderuVat7(folder, korekty).tabele(), kasowa);
    if (bledy) *bledy = b;
    return d;
  }
};

Wiersz sprzedaz(const char* tn, const char* netto, const char* vat) {
  return {{"Rejestr_SZ", "S"}, {"Rejestr_TN", tn}, {"Kwota_N22", netto}, {"Kwota_V22", vat}};
}

core::Currency zl(const char* tekst) {
  return core::Currency::parse(tekst);
}

TEST(PobranieVat7, StyczenZGrudniaPoprzedniegoRoku) {
  Firma f;
  f.miesiac(12, "2014", {sprzedaz("N", "100", "23"), sprzedaz("A", "999", "99")});
  f.miesiac(1, "2015",
            {sprzedaz("A", "1000,50", "230"), sprzedaz("", "10", "2"), sprzedaz("N", "5000", "1")});
  const TDeklaracjaVat7 d = f.pobierz("201501");
  // 100 carried + 1 000,50 + 10 of a blank VAT period = 1 110,50, rounded half away.
  EXPECT_EQ(d.kwota("DC6_Netto"), zl("1111"));
  EXPECT_EQ(d.kwota("DC6_Vat"), zl("255"));
}

TEST(PobranieVat7, StyczenBezGrudnia) {
  Firma f;
  f.miesiac(1, "2015", {sprzedaz("A", "1234,50", "0"), sprzedaz("N", "5000", "1")});
  const TDeklaracjaVat7 d = f.pobierz("201501");
  EXPECT_EQ(d.kwota("DC6_Netto"), zl("1235"));
}

TEST(PobranieVat7, NastepnyMiesiacWKwartale) {
  Firma f;
  f.miesiac(12, "2014", {sprzedaz("N", "1", "0")});
  f.miesiac(1, "2015", {sprzedaz("N", "10", "0")});
  f.miesiac(2, "2015", {sprzedaz("A", "100", "0")});
  f.miesiac(3, "2015", {sprzedaz("A", "1000", "0"), sprzedaz("N", "10000", "0")});
  f.miesiac(4, "2015", {sprzedaz("A", "100000", "0")});
  EXPECT_EQ(f.pobierz("20151").kwota("DC6_Netto"), zl("1111"));
  // The March row with "N" goes to April and to the second quarter.
  EXPECT_EQ(f.pobierz("201504").kwota("DC6_Netto"), zl("110000"));
  EXPECT_EQ(f.pobierz("20152").kwota("DC6_Netto"), zl("110000"));
  EXPECT_EQ(f.pobierz("201503").kwota("DC6_Netto"), zl("1000"));
}

// A supply taxed at the buyer (row 13) whose VAT falls in the next month is carried like any
// other document: into April's declaration, and from March into the second quarter.
TEST(PobranieVat7, OdwrotneObciazenieWNastepnymMiesiacu) {
  Firma f;
  auto odwrotne = [](const char* tn, const char* nbr) {
    return Wiersz{{"Rejestr_SZ", "A"}, {"Rejestr_TN", tn}, {"Kwota_NBR", nbr}};
  };
  f.miesiac(1, "2015", {odwrotne("N", "300")});
  f.miesiac(2, "2015", {odwrotne("A", "5")});
  f.miesiac(3, "2015", {odwrotne("A", "40"), odwrotne("N", "700"), odwrotne("", "2")});
  f.miesiac(4, "2015", {odwrotne("A", "20"), odwrotne("N", "9000")});
  const std::pair<const char*, const char*> przypadki[] = {
      {"201502", "305"}, {"201503", "42"}, {"201504", "720"}, {"20151", "347"}, {"20152", "9720"}};
  for (const auto& [okres, wiersz13] : przypadki)
    EXPECT_EQ(f.pobierz(okres).kwota("DC7_Vat"), zl(wiersz13)) << okres;
}

// Rows 2a and 12 are typed by the user and computed by no step: a fetch keeps them.
TEST(PobranieVat7, WpisaneWiersze2aI12Zostaja) {
  Firma f;
  f.miesiac(3, "2015", {sprzedaz("A", "1000", "230")});
  TDeklaracjaVat7 d = nowaDeklaracjaVat7(core::Period::month(2015, 3), nullptr, core::Date{}, "L");
  d.ustawKwote("MC7_Netto", zl("150"));
  d.ustawKwote("MC8_Netto", zl("1000"));
  d.ustawKwote("MC8_Vat", zl("230"));
  d.ustawKwote("DC8_Vat", zl("9"));
  pobierzKwotyVat7(d, TabeleFolderuVat7(f.folder, f.korekty).tabele(), false);
  EXPECT_EQ(d.kwota("MC7_Netto"), zl("150"));
  EXPECT_EQ(d.kwota("MC8_Netto"), zl("1000"));
  EXPECT_EQ(d.kwota("MC8_Vat"), zl("230"));
  EXPECT_EQ(d.kwota("DC6_Netto"), zl("1000"));
  // Row 16 is cleared as before.
  EXPECT_EQ(d.kwota("DC8_Vat"), zl("0"));
}

// A quarter worked by hand: sales at 23 % and 8 %, a correction invoice, export, an intra-EU
// supply and acquisition, a service bought under art. 28b that the user has put in row 12,
// fixed and mixed-use assets, bad debts on both sides and the excess carried from the
// previous quarter. The service is in the register as an import of services ("U"); typed in
// row 12, it is not taken into row 11 again, so the totals count it once.
TEST(PobranieVat7, KwartalZUslugaWWierszu12) {
  Firma f;
  auto wiersz = [](const char* sz, const char* opis, Wiersz kwoty) {
    kwoty.push_back({"Rejestr_SZ", sz});
    kwoty.push_back({"Rejestr_TN", "A"});
    kwoty.push_back({"TypOpisVat", opis});
    return kwoty;
  };
  // December's sale with its VAT in the next period belongs to the first quarter.
  f.miesiac(12, "2015", {sprzedaz("N", "1000", "230"), sprzedaz("A", "999", "99")});
  f.miesiac(1, "2016",
            {sprzedaz("A", "19000", "4370"), wiersz("S", "", {{"Kwota_N0E", "6000"}}),
             wiersz("S", "", {{"Kwota_NZW", "1500"}})});
  f.miesiac(2, "2016",
            {wiersz("D", "", {{"Kwota_N0K", "8000"}}),
             wiersz("N", "T", {{"Kwota_N22", "4000"}, {"Kwota_V22", "920"}}),
             wiersz("U", "T", {{"Kwota_N22", "5000"}, {"Kwota_V22", "1150"}})});
  f.miesiac(3, "2016",
            {sprzedaz("A", "5500", "1265"), sprzedaz("A", "-1000", "-230"),
             wiersz("S", "", {{"Kwota_N7", "2300,40"}, {"Kwota_V7", "184,03"}}),
             wiersz("Z", "A", {{"Kwota_N22", "10000"}, {"Kwota_V22", "2300"}}),
             wiersz("Z", "B", {{"Kwota_N22", "4000"}, {"Kwota_V22", "920"}}),
             wiersz("Z", "T", {{"Kwota_N22", "3000"}, {"Kwota_V22", "690"}}),
             sprzedaz("N", "7000", "1610")});
  auto zlyDlug = [](const char* nr, const char* sz, const char* netto, const char* vat) {
    return Wiersz{{"SYSTEM_NR", nr},    {"Rejestr_SZ", sz},  {"DokZaplata", "DOKUMENT"},
                  {"Deklara_mc", "03"}, {"Deklara_kw", "1"}, {"Deklara_rk", "2016"},
                  {"Kwota_N22", netto}, {"Kwota_V22", vat},  {"Kwota_NETT", netto},
                  {"Kwota_VATT", vat}};
  };
  f.rejestrKorekt({zlyDlug("1", "S", "500", "115"), zlyDlug("2", "Z", "400", "92")},
                  "KVAT2016.dBF");

  TDeklaracjaVat7 poprzednia;
  poprzednia.ustawKwote("DE9_Vat", zl("1000"));
  poprzednia.ustawKwote("DD4_Netto", zl("80"));
  TDeklaracjaVat7 d =
      nowaDeklaracjaVat7(core::Period::quarter(2016, 1), &poprzednia, core::Date{}, "L");
  d.ustawKwote("MC8_Netto", zl("5000"));
  d.ustawKwote("MC8_Vat", zl("1150"));
  // Fetched twice, as a user who types row 12 after a first fetch does.
  pobierzKwotyVat7(d, TabeleFolderuVat7(f.folder, f.korekty).tabele(), false);
  EXPECT_TRUE(pobierzKwotyVat7(d, TabeleFolderuVat7(f.folder, f.korekty).tabele(), false).empty());
  obliczDeklaracjeVat7(d, "L");
  // Row 6: 1 000 + 19 000 + 5 500 - 1 000 - 500 (bad debt) = 24 000, tax 5 520; row 5 from
  // 2 300,40 / 184,03. Base 1 500 + 6 000 + 24 000 + 2 300 + 8 000 + 4 000 + 5 000 = 50 800;
  // tax 5 520 + 184 + 920 + 1 150 = 7 774. Input tax: 2 300 + 80 % of 920 = 3 036 (assets),
  // 920 + 1 150 + 690 = 2 760 (others), excess 1 000, bad debt -92: 6 704; due 1 070.
  const std::pair<const char*, const char*> oczekiwane[] = {
      {"DC1_Netto", "1500"}, {"DC2_Netto", "6000"},  {"DC6_Netto", "24000"}, {"DC6_Vat", "5520"},
      {"DC5_Netto", "2300"}, {"DC5_Vat", "184"},     {"MC1_Netto", "8000"},  {"MC2_Netto", "4000"},
      {"MC2_Vat", "920"},    {"MC3_Netto", "0"},     {"MC3_Vat", "0"},       {"MC8_Netto", "5000"},
      {"MC8_Vat", "1150"},   {"DC9_Netto", "50800"}, {"DC9_Vat", "7774"},    {"MD1_Netto", "13200"},
      {"MD1_Vat", "3036"},   {"MD2_Netto", "12000"}, {"MD2_Vat", "2760"},    {"DD11_Przen", "1000"},
      {"DD12_Przen", "-92"}, {"DD43_Vat", "6704"},   {"DE1_Vat", "1070"},    {"DE4_Vat", "1070"},
      {"DE7_Vat", "0"},      {"DE9_Vat", "0"}};
  for (const auto& [pole, kwota] : oczekiwane) EXPECT_EQ(d.kwota(pole), zl(kwota)) << pole;
  EXPECT_EQ(d.liczba("Zalaczn_ZD"), 1);
}

// An import of services from a taxpayer of another EU state (art. 28b; the supplier's card names
// Germany) is row 12, P_29 2 000 / P_30 460; one from outside the EU is row 11, P_27 1 000 /
// P_28 230. Each is counted once, also after the user types row 12 as fetched and fetches
// again: tax due 460 + 230 = 690, nothing deductible ("N"), to pay 690.
TEST(PobranieVat7, ImportUslugOdPodatnikaUEWWierszu12) {
  Firma f;
  {
    db::Table k;
    k.setFolder(f.folder);
    utworzKontrahentow(k);
    wypelnij(k, {{{"NrKontrah", "7"}, {"KodKraju", "DE"}}, {{"NrKontrah", "8"}, {"KodKraju", ""}}});
  }
  auto usluga = [](const char* kontrahent, const char* netto, const char* vat) {
    return Wiersz{{"Rejestr_SZ", "U"},       {"Rejestr_TN", "A"},  {"TypOpisVat", "N"},
                  {"NrKontrah", kontrahent}, {"Kwota_N22", netto}, {"Kwota_V22", vat}};
  };
  f.miesiac(3, "2015", {usluga("7", "2000", "460"), usluga("8", "1000", "230")});
  TDeklaracjaVat7 d = nowaDeklaracjaVat7(core::Period::month(2015, 3), nullptr, core::Date{}, "L");
  for (int pobranie = 0; pobranie < 2; ++pobranie) {
    EXPECT_TRUE(
        pobierzKwotyVat7(d, TabeleFolderuVat7(f.folder, f.korekty).tabele(), false).empty());
    EXPECT_EQ(d.kwota("MC3_Netto"), zl("1000"));
    EXPECT_EQ(d.kwota("MC3_Vat"), zl("230"));
    EXPECT_EQ(d.kwota("MC8_Netto"), zl("2000"));
    EXPECT_EQ(d.kwota("MC8_Vat"), zl("460"));
  }
  obliczDeklaracjeVat7(d, "L");
  EXPECT_EQ(d.kwota("DC9_Vat"), zl("690"));
  EXPECT_EQ(d.kwota("DE4_Vat"), zl("690"));
}

// Without the buyer's VAT number there is no intra-EU supply at 0 % (art. 42 ust. 1 pkt 1) and
// no service the VAT-UE lists (art. 100 ust. 1 pkt 4): a row of the intra-EU register whose card
// has none counts in no box and is named, as the VAT-UE names it and leaves it out, so the two
// agree. March 2015, monthly and the first quarter (cash method) alike: card 5 (DE 811111111)
// 2 000 at 0 % and a service of 300; card 6 (DE, no number) 5 000 at 0 % and a service of 700.
// P_21 2 000, P_11 300, P_12 300; the VAT-UE part C 2 000, part E 300.
TEST(PobranieVat7, DostawaUEBezNumeruNabywcyJakWInformacjiVatUE) {
  Firma f;
  db::Table k;
  k.setFolder(f.folder);
  utworzKontrahentow(k);
  wypelnij(k, {{{"NrKontrah", "5"}, {"KodKraju", "DE"}, {"NrNip", "DE811111111"}},
               {{"NrKontrah", "6"}, {"KodKraju", "DE"}, {"NrNip", ""}}});
  auto dostawa = [](const char* kontrahent, const char* faktura, const char* zero,
                    const char* usluga, const char* netto) {
    return Wiersz{{"Rejestr_SZ", "D"},          {"Rejestr_TN", "A"},     {"NrKontrah", kontrahent},
                  {"Kontrahent", "Kunde GmbH"}, {"Nr_Faktury", faktura}, {"Kwota_N0K", zero},
                  {"Kwota_NBR", usluga},        {"Kwota_NETT", netto}};
  };
  const Wiersz d5 = dostawa("5", "FV/5", "2000", "300", "2300"),
               d6 = dostawa("6", "FV/6", "5000", "700", "5700");
  f.miesiac(1, "2015", {});
  f.miesiac(2, "2015", {});
  f.miesiac(3, "2015", {d5, d6});
  for (const auto& [okres, kasowa] :
       {std::pair{core::Period::month(2015, 3), false}, {core::Period::quarter(2015, 1), true}}) {
    TDeklaracjaVat7 d = nowaDeklaracjaVat7(okres, nullptr, core::Date{}, "L");
    const std::vector<std::string> bledy =
        pobierzKwotyVat7(d, TabeleFolderuVat7(f.folder, f.korekty).tabele(), kasowa);
    EXPECT_EQ(d.kwota("MC1_Netto"), zl("2000")) << kasowa;
    EXPECT_EQ(d.kwota("DC7_Netto"), zl("300")) << kasowa;
    EXPECT_EQ(d.kwota("MC7_Netto"), zl("300")) << kasowa;
    ASSERT_EQ(bledy.size(), 1u) << kasowa;
    EXPECT_NE(bledy[0].find("FV/6"), std::string::npos) << bledy[0];
    EXPECT_NE(bledy[0].find("art. 42 ust. 1 pkt 1"), std::string::npos) << bledy[0];

    TabelaMiesiecy miesiace(f.folder);
    const ZebraneZestawienieVatUE z =
        zbierzZestawienieVatUE(miesiace, okres, wczytajKartyKontrahentowUE(k));
    ASSERT_EQ(z.wiersze.size(), 1u) << kasowa;
    EXPECT_EQ(z.wiersze[0].kwotaNett, zl("2000")) << kasowa;
    EXPECT_EQ(z.wiersze[0].kwotaNbr, zl("300")) << kasowa;
    EXPECT_EQ(z.komunikaty, bledy) << kasowa;
  }
}

// Exempt sales (P_10 1 000) and a purchase for taxed and exempt sales (1 000 / 230, "O") deduct
// by the proportion (art. 90 ust. 2-3): at 100 % the fetch warns that it would deduct 230 in
// full; at 80 %, or without exempt sales, or without the mixed-use purchase, it says nothing.
// Monthly and quarterly alike.
TEST(PobranieVat7, ProporcjaStoProcentPrzySprzedazyZwolnionej) {
  const Wiersz zwolniona{{"Rejestr_SZ", "S"}, {"Rejestr_TN", "A"}, {"Kwota_NZW", "1000"}};
  const Wiersz mieszany{{"Rejestr_SZ", "Z"},
                        {"Rejestr_TN", "A"},
                        {"TypOpisVat", "O"},
                        {"Kwota_N22", "1000"},
                        {"Kwota_V22", "230"}};
  const Wiersz opodatkowany{{"Rejestr_SZ", "Z"},
                            {"Rejestr_TN", "A"},
                            {"TypOpisVat", "T"},
                            {"Kwota_N22", "1000"},
                            {"Kwota_V22", "230"}};
  const struct {
    const char* opis;
    std::vector<Wiersz> wiersze;
    const char* proporcja;
    bool uwaga;
  } przypadki[] = {
      {"zwolniona i mieszany, 100 %", {zwolniona, mieszany}, "100", true},
      {"zwolniona i mieszany, 80 %", {zwolniona, mieszany}, "80", false},
      {"bez sprzedaży zwolnionej", {mieszany}, "100", false},
      {"bez zakupu mieszanego", {zwolniona, opodatkowany}, "100", false},
  };
  for (const auto& p : przypadki) {
    for (const char* okres : {"201502", "20151"}) {
      SCOPED_TRACE(std::string(p.opis) + " " + okres);
      Firma f;
      f.miesiac(2, "2015", p.wiersze);
      std::vector<std::string> uwagi;
      f.pobierz(okres, false, &uwagi, p.proporcja);
      ASSERT_EQ(uwagi.size(), p.uwaga ? 1u : 0u);
      if (p.uwaga) {
        EXPECT_NE(uwagi[0].find("art. 90 ust. 8"), std::string::npos) << uwagi[0];
      }
    }
  }
}

// Row 12's typed amounts come out of the imports of services fetched into row 11; more typed
// than fetched leaves row 11 at 0 and says so.
TEST(PobranieVat7, Wiersz12PomniejszaWiersz11) {
  struct Przypadek {
    const char* nazwa;
    const char* uNetto;
    const char* uVat;
    const char* w12Netto;  // nullptr: row 12 not typed
    const char* w12Vat;
    const char* w11Netto;
    const char* w11Vat;
    bool uwaga;
  };
  const Przypadek przypadki[] = {
      {"cała usługa w wierszu 12", "5000", "1150", "5000", "1150", "0", "0", false},
      {"druga usługa zostaje w wierszu 11", "7000", "1610", "5000", "1150", "2000", "460", false},
      {"wiersz 12 nie wpisany", "5000", "1150", nullptr, nullptr, "5000", "1150", false},
      {"wiersz 12 ponad pobrane", "1000", "230", "5000", "1150", "0", "0", true},
  };
  for (const Przypadek& p : przypadki) {
    Firma f;
    f.miesiac(3, "2016",
              {{{"Rejestr_SZ", "U"},
                {"Rejestr_TN", "A"},
                {"Kwota_N22", p.uNetto},
                {"Kwota_V22", p.uVat}}});
    TDeklaracjaVat7 d =
        nowaDeklaracjaVat7(core::Period::month(2016, 3), nullptr, core::Date{}, "L");
    if (p.w12Netto) {
      d.ustawKwote("MC8_Netto", zl(p.w12Netto));
      d.ustawKwote("MC8_Vat", zl(p.w12Vat));
    }
    const std::vector<std::string> uwagi =
        pobierzKwotyVat7(d, TabeleFolderuVat7(f.folder, f.korekty).tabele(), false);
    EXPECT_EQ(d.kwota("MC3_Netto"), zl(p.w11Netto)) << p.nazwa;
    EXPECT_EQ(d.kwota("MC3_Vat"), zl(p.w11Vat)) << p.nazwa;
    EXPECT_EQ(d.maWartosc("MC8_Netto"), p.w12Netto != nullptr) << p.nazwa;
    if (!p.uwaga) {
      EXPECT_TRUE(uwagi.empty()) << p.nazwa;
      continue;
    }
    ASSERT_EQ(uwagi.size(), 1u) << p.nazwa;
    EXPECT_EQ(uwagi[0],
              "Wiersz 12 (import usług, do których stosuje się art. 28b ustawy) wykazuje więcej "
              "niż import usług pobrany z \"rejestrów vat\" (podstawa 1000,00, podatek 230,00).\n"
              "Wiersz 11 wykazano jako 0.  Sprawdź wiersz 12 ...");
  }
}

TEST(PobranieVat7, RodzajeRejestrowIGrupyZakupow) {
  Firma f;
  f.miesiac(5, "2015",
            {{{"Rejestr_SZ", "S"},
              {"Kwota_N7", "100"},
              {"Kwota_V7", "8"},
              {"Kwota_N12", "10"},
              {"Kwota_V12", "0,5"},
              {"Kwota_N2", "20"},
              {"Kwota_V2", "1"},
              {"Kwota_N0K", "30"},
              {"Kwota_N0E", "40"},
              {"Kwota_NZW", "50"},
              {"Kwota_NBR", "60"}},
             {{"Rejestr_SZ", "S"}, {"TypFaktury", "V"}, {"Kwota_NBR", "700"}},
             {{"Rejestr_SZ", "D"},
              {"Kwota_N22", "1"},
              {"Kwota_N0K", "2"},
              {"Kwota_N0E", "3"},
              {"Kwota_NBR", "4"}},
             {{"Rejestr_SZ", "N"}, {"TypOpisVat", "N"}, {"Kwota_N22", "200"}, {"Kwota_V22", "46"}},
             {{"Rejestr_SZ", "U"},
              {"TypOpisVat", "A"},
              {"Kwota_N22", "300"},
              {"Kwota_V22", "69"},
              {"Kwota_NZW", "5"}},
             {{"Rejestr_SZ", "B"}, {"TypOpisVat", "O"}, {"Kwota_N22", "400"}, {"Kwota_V22", "92"}},
             {{"Rejestr_SZ", "A"}, {"Kwota_NBR", "11"}, {"Kwota_NZW", "12"}},
             {{"Rejestr_SZ", "Z"}, {"Kwota_N22", "100,25"}, {"Kwota_V22", "23,06"}},
             {{"Rejestr_SZ", "Z"}, {"TypOpisVat", "D"}, {"Kwota_N7", "50"}, {"Kwota_V7", "4"}},
             {{"Rejestr_SZ", "X"}, {"Kwota_N22", "9999"}}});
  TDeklaracjaVat7 d = nowaDeklaracjaVat7(core::Period::month(2015, 5), nullptr, core::Date{}, "L");
  d.ustawKwote("MD6_Vat", zl("77"));
  d.ustawKwote("DC42_Vat", zl("5"));
  d.ustawKwote("DE8_Vat", zl("5"));
  pobierzKwotyVat7(d, TabeleFolderuVat7(f.folder, f.korekty).tabele(), false);
  const std::pair<const char*, const char*> oczekiwane[] = {
      {"DC5_Netto", "100"},     {"DC5_Vat", "8"},      {"DC41_Netto", "30"},  {"DC41_Vat", "2"},
      {"DC3_Netto", "30"},      {"DC2_Netto", "40"},   {"DC1_Netto", "50"},   {"DC7_Netto", "64"},
      {"MC1_Netto", "6"},       {"MC2_Netto", "200"},  {"MC2_Vat", "46"},     {"MC3_Netto", "305"},
      {"MC3_Vat", "69"},        {"MC4_Netto", "400"},  {"MC4_Vat", "92"},     {"DC7_Vat", "23"},
      {"DD31_Netto", "300"},    {"DD31_Vat", "69"},    {"DD32_Netto", "50"},  {"DD32_Vat", "4"},
      {"DD33_Netto", "100,25"}, {"DD33_Vat", "23,06"}, {"DD34_Netto", "400"}, {"DD34_Vat", "92"},
      {"MD6_Vat", "77"},        {"DC42_Vat", "5"},     {"DE8_Vat", "0"},      {"DC6_Netto", "0"},
      {"DD12_Przen", "0"}};
  for (const auto& [pole, kwota] : oczekiwane) EXPECT_EQ(d.kwota(pole), zl(kwota)) << pole;
  EXPECT_EQ(d.tekst("D_Nalicz_N"), "X");
  EXPECT_EQ(d.tekst("D_Nalezn_N"), "X");
}

Wiersz korekta(const char* nr, const char* sz, const char* zaplata, const char* mc, const char* vat,
               const char* netto = "0") {
  return {{"SYSTEM_NR", nr},    {"Rejestr_SZ", sz},   {"DokZaplata", zaplata},
          {"Deklara_mc", mc},   {"Deklara_kw", "1"},  {"Deklara_rk", "2015"},
          {"Kwota_V22", vat},   {"Kwota_N22", netto}, {"Kwota_VATT", vat},
          {"Kwota_NETT", netto}};
}

TEST(PobranieVat7, KorektaUlgiNaZleDlugiIZwiekszenie) {
  Firma f;
  f.rejestrKorekt({korekta("1", "Z", "DOKUMENT", "02", "0,50"),
                   korekta("2", "Z", "ZAPŁATA", "02", "46", "200"),
                   korekta("3", "S", "DOKUMENT", "02", "23", "100"),
                   korekta("3", "S", "ZAPŁATA", "02", "23", "100"),
                   korekta("4", "Z", "DOKUMENT", "01", "999")});
  const TDeklaracjaVat7 d = f.pobierz("201502");
  EXPECT_EQ(d.kwota("DD12_Przen"), zl("-1"));
  EXPECT_EQ(d.kwota("DD33_Netto"), zl("200"));
  EXPECT_EQ(d.kwota("DD33_Vat"), zl("46"));
  EXPECT_EQ(d.tekst("D_Nalicz_T"), "X");
  EXPECT_EQ(d.tekst("D_Nalicz_N"), "");
  // The sale's correction and its payment cancel out.
  EXPECT_EQ(d.kwota("DC6_Netto"), zl("0"));
  EXPECT_EQ(d.tekst("D_Nalezn_N"), "X");
}

TEST(PobranieVat7, MetodaKasowa) {
  Firma f;
  Wiersz niezaplacony = sprzedaz("A", "500", "115");
  niezaplacony.push_back({"StatusDoku", "A"});
  f.miesiac(2, "2015", {niezaplacony, sprzedaz("A", "100", "23")});
  f.rejestrKorekt({korekta("1", "Z", "DOKUMENT", "02", "50"),
                   korekta("2", "S", "DOKUMENT", "02", "10", "40"),
                   korekta("2", "S", "ZAPŁATA", "02", "10", "40")});
  const TDeklaracjaVat7 k = f.pobierz("201502", true);
  EXPECT_EQ(k.kwota("DC6_Netto"), zl("140"));
  EXPECT_EQ(k.kwota("DC6_Vat"), zl("33"));
  EXPECT_EQ(k.kwota("DD12_Przen"), zl("0"));
  const TDeklaracjaVat7 n = f.pobierz("201502", false);
  EXPECT_EQ(n.kwota("DC6_Netto"), zl("600"));
  EXPECT_EQ(n.kwota("DD12_Przen"), zl("-50"));
}

// February 2015: an unpaid sale 1 000 / 230 paid 400 / 92 in the month, an unpaid intra-EU
// supply of 5 000 and an unpaid intra-EU acquisition 2 000 / 460 paid in March, the supply and
// the acquisition fetched into the register as unpaid documents too.
//   Accrual: the sale's tax is due (art. 19a ust. 1) and corrected under art. 89a ust. 1 by
//     what is unpaid: P_19 1 000 − 1 000 + 400 = 400, P_20 92; the VAT-ZD names the buyer with
//     230 − 92 = 138, P_67 "1". The supply and the acquisition are no supplies within the
//     country (art. 89a ust. 1, art. 89b ust. 1): their register rows correct nothing, so P_21
//     5 000, P_23 2 000 / P_24 460 and its deduction 460 stand, no art. 89b ust. 1 correction
//     (P_48 0), and March, where only the acquisition's payment lies, has nothing.
//   Cash method, monthly and quarterly: the sale's tax falls due with the payment only
//     (art. 21 ust. 1): P_19 400, P_20 92, and no correction was made, so no VAT-ZD and P_67
//     "2" (art. 89a ust. 1 and 5). The supply and the acquisition stay outside the method
//     (art. 21 ust. 6, art. 20 ust. 5): P_21 5 000, P_23 2 000 / P_24 460 with its deduction
//     in the period of its tax, and the March payment changes no box.
TEST(PobranieVat7, MetodaKasowaBezKorektyZlychDlugowIPozaMetoda) {
  Firma f;
  Wiersz sprzedazA = sprzedaz("A", "1000", "230");
  sprzedazA.push_back({"StatusDoku", "A"});
  const Wiersz wdt{
      {"Rejestr_SZ", "D"}, {"Rejestr_TN", "A"}, {"Kwota_N0K", "5000"}, {"StatusDoku", "A"}};
  const Wiersz wnt{{"SYSTEM_NR", "3"},  {"Rejestr_SZ", "N"}, {"Rejestr_TN", "A"},
                   {"TypOpisVat", "T"}, {"StatusDoku", "A"}, {"Kwota_N22", "2000"},
                   {"Kwota_V22", "460"}};
  f.miesiac(2, "2015", {sprzedazA, wdt, wnt});
  Wiersz wdtWRejestrze = korekta("2", "D", "DOKUMENT", "02", "0");
  wdtWRejestrze.push_back({"Kwota_N0K", "5000"});
  f.rejestrKorekt({korekta("1", "S", "DOKUMENT", "02", "230", "1000"),
                   korekta("1", "S", "ZAPŁATA", "02", "92", "400"), wdtWRejestrze,
                   korekta("3", "N", "DOKUMENT", "02", "460", "2000"),
                   korekta("3", "N", "ZAPŁATA", "03", "460", "2000")});
  struct Przypadek {
    const char* firma;
    const char* okres;
    bool kasowa;
    const char *p19, *p20, *p21, *p23, *p24, *dd33, *nalezneT;
    long long zalacznikow;
  };
  const Przypadek przypadki[] = {
      {"memoriałowa, luty", "201502", false, "400", "92", "5000", "2000", "460", "460", "X", 1},
      {"memoriałowa, marzec", "201503", false, "0", "0", "0", "0", "0", "0", "", 0},
      {"memoriałowa, I kwartał", "20151", false, "400", "92", "5000", "2000", "460", "460", "X", 1},
      {"kasowa, luty", "201502", true, "400", "92", "5000", "2000", "460", "460", "", 0},
      {"kasowa, marzec", "201503", true, "0", "0", "0", "0", "0", "0", "", 0},
      {"kasowa, I kwartał", "20151", true, "400", "92", "5000", "2000", "460", "460", "", 0}};
  for (const Przypadek& p : przypadki) {
    TDeklaracjaVat7 d = nowaDeklaracjaVat7(fixtures::okres(p.okres), nullptr, core::Date{}, "L");
    d.ustawLiczbe("Zalaczn_ZD", 1);  // left from an earlier fetch
    pobierzKwotyVat7(d, TabeleFolderuVat7(f.folder, f.korekty).tabele(), p.kasowa);
    EXPECT_EQ(d.kwota("DC6_Netto"), zl(p.p19)) << p.firma;
    EXPECT_EQ(d.kwota("DC6_Vat"), zl(p.p20)) << p.firma;
    EXPECT_EQ(d.kwota("MC1_Netto"), zl(p.p21)) << p.firma;
    EXPECT_EQ(d.kwota("MC2_Netto"), zl(p.p23)) << p.firma;
    EXPECT_EQ(d.kwota("MC2_Vat"), zl(p.p24)) << p.firma;
    EXPECT_EQ(d.kwota("DD33_Vat"), zl(p.dd33)) << p.firma;
    EXPECT_EQ(d.kwota("DD12_Przen"), zl("0")) << p.firma;
    EXPECT_EQ(d.tekst("D_Nalezn_T"), p.nalezneT) << p.firma;
    EXPECT_EQ(d.liczba("Zalaczn_ZD").value_or(0), p.zalacznikow) << p.firma;
    std::vector<WierszKorektyVat> w;
    wczytajKorektyVat(TabeleFolderuVat7(f.folder, f.korekty).tabele().bKorektaVAT, w);
    const ZestawienieVatZD zd = zestawienieVatZD(w, d, p.kasowa);
    ASSERT_EQ(zd.pozycje.size(), static_cast<std::size_t>(p.zalacznikow)) << p.firma;
    if (!zd.pozycje.empty()) {
      EXPECT_EQ(zd.pozycje[0].vat, zl("138"));
    }
  }
}

// The tax the buyer owes falls due at the general point (art. 19a ust. 1 with art. 17 ust. 1
// pkt 4, 7 and 8), which the cash method of art. 21 ust. 1 (the firm's own supplies) does not
// move; the same tax is deducted in the same period (art. 86 ust. 10b pkt 3); the firm's supply
// taxed at its buyer is reported in P_31 in that period, as the VAT-27 lists it. No art. 89a or
// 89b correction touches them: their tax is no tax of the invoice. Worked for February 2015, all
// unpaid (StatusDoku "A"), each entered in the register in February and paid in March:
//   import of services 1 000 / 230: P_27 1 000, P_28 230;
//   purchase taxed at the buyer "T" 2 000 / 460 and "B" 300 / 69: P_34 2 300, P_35 529;
//   their input tax in the taxed purchases: P_44 3 300, P_45 759;
//   supply taxed at the buyer 5 000: P_31 5 000.
// March: nothing of them, on either method.
TEST(PobranieVat7, MetodaKasowaPodatekNabywcyWOkresieOgolnym) {
  Firma f;
  auto niezaplacony = [](const char* nr, const char* sz, const char* netto, const char* vat) {
    return Wiersz{{"SYSTEM_NR", nr},   {"Rejestr_SZ", sz},  {"Rejestr_TN", "A"},
                  {"TypOpisVat", "T"}, {"StatusDoku", "A"}, {"Kwota_N22", netto},
                  {"Kwota_V22", vat}};
  };
  const Wiersz a{{"SYSTEM_NR", "4"},
                 {"Rejestr_SZ", "A"},
                 {"Rejestr_TN", "A"},
                 {"StatusDoku", "A"},
                 {"Kwota_NBR", "5000"}};
  f.miesiac(2, "2015",
            {niezaplacony("1", "U", "1000", "230"), niezaplacony("2", "T", "2000", "460"),
             niezaplacony("3", "B", "300", "69"), a});
  std::vector<Wiersz> rejestr;
  for (const char* zaplata : {"DOKUMENT", "ZAPŁATA"}) {
    const char* mc = std::string(zaplata) == "DOKUMENT" ? "02" : "03";
    rejestr.push_back(korekta("1", "U", zaplata, mc, "230", "1000"));
    rejestr.push_back(korekta("2", "T", zaplata, mc, "460", "2000"));
    rejestr.push_back(korekta("3", "B", zaplata, mc, "69", "300"));
    Wiersz ra = korekta("4", "A", zaplata, mc, "0", "5000");
    ra.push_back({"Kwota_NBR", "5000"});
    rejestr.push_back(ra);
  }
  for (Wiersz& w : rejestr) w.insert(w.end(), {{"DokumentMC", "02"}, {"DokumentRK", "2015"}});
  f.rejestrKorekt(rejestr);
  struct Przypadek {
    const char* opis;
    const char* okres;
    bool kasowa;
    const char *p27, *p28, *p34, *p35, *p44, *p45, *p31, *p48;
  };
  const Przypadek przypadki[] = {
      {"kasowa, luty", "201502", true, "1000", "230", "2300", "529", "3300", "759", "5000", "0"},
      {"kasowa, marzec", "201503", true, "0", "0", "0", "0", "0", "0", "0", "0"},
      {"kasowa, I kwartał", "20151", true, "1000", "230", "2300", "529", "3300", "759", "5000",
       "0"},
      {"memoriałowa, luty", "201502", false, "1000", "230", "2300", "529", "3300", "759", "5000",
       "0"},
      {"memoriałowa, marzec", "201503", false, "0", "0", "0", "0", "0", "0", "0", "0"},
  };
  for (const Przypadek& p : przypadki) {
    const TDeklaracjaVat7 d = f.pobierz(p.okres, p.kasowa);
    EXPECT_EQ(d.kwota("MC3_Netto"), zl(p.p27)) << p.opis;
    EXPECT_EQ(d.kwota("MC3_Vat"), zl(p.p28)) << p.opis;
    EXPECT_EQ(d.kwota("MC4_Netto"), zl(p.p34)) << p.opis;
    EXPECT_EQ(d.kwota("MC4_Vat"), zl(p.p35)) << p.opis;
    EXPECT_EQ(d.kwota("DD33_Netto"), zl(p.p44)) << p.opis;
    EXPECT_EQ(d.kwota("DD33_Vat"), zl(p.p45)) << p.opis;
    EXPECT_EQ(d.kwota("DC7_Vat"), zl(p.p31)) << p.opis;
    EXPECT_EQ(d.kwota("DD12_Przen"), zl(p.p48)) << p.opis;
    EXPECT_EQ(d.tekst("D_Nalicz_T"), "") << p.opis;
  }
}

// The cash method is read from KONFIG; one that cannot be read is no company outside the method
// (its unpaid sales would fall due at once): the choice fails, and the refusal names the
// failure and what was refused.
TEST(PobranieVat7, MetodaKasowaZNieczytelnejKonfiguracjiOdmowiona) {
  Firma f;
  db::Table konfig("bKonfig");
  konfig.setFolder(f.folder);
  konfig.setTableName("KONFIG.dBF");
  utworzKonfig(konfig, true);
  struct Przypadek {
    const char* opis;
    const char* maPodatnik;
    bool kasowa;
  };
  for (const Przypadek& p : {Przypadek{"metoda kasowa", "M", true}, {"poza metodą", "_", false}}) {
    konfig.open();
    konfig.first();
    konfig.edit();
    konfig.fieldByName("MaPodatnik").setAsString(p.maPodatnik);
    konfig.post();
    konfig.close();
    EXPECT_EQ(czyMetodaKasowa(konfig), p.kasowa) << p.opis;
    EXPECT_FALSE(konfig.active()) << p.opis;
  }
  // Held by another workstation's month close: the retry text and the refusal.
  db::Table inny("bKonfig");
  inny.setFolder(f.folder);
  inny.setTableName("KONFIG.dBF");
  inny.setExclusive(true);
  inny.open();
  try {
    czyMetodaKasowa(konfig);
    ADD_FAILURE() << "KONFIG held elsewhere was taken for a company outside the method";
  } catch (const std::exception& e) {
    EXPECT_EQ(odmowaBezMetodyKasowej(e, "Kwoty deklaracji nie zostały pobrane"),
              "Błąd otwarcia:  konfiguracja firmy (KONFIG).  Powtórz za chwilę ...\nKwoty "
              "deklaracji nie zostały pobrane: bez konfiguracji firmy nie wiadomo, czy firma "
              "rozlicza VAT metodą kasową.");
  }
  inny.close();
  EXPECT_FALSE(konfig.active());
  // Damaged: the damage by its file's name.
  core::writeFile(f.folder + "KONFIG.dBF", "uszkodzona");
  try {
    czyMetodaKasowa(konfig);
    ADD_FAILURE() << "a damaged KONFIG was taken for a company outside the method";
  } catch (const std::exception& e) {
    const std::string t = odmowaBezMetodyKasowej(e, "Plik deklaracji nie został zapisany");
    EXPECT_NE(t.find("KONFIG.dBF"), std::string::npos) << t;
    EXPECT_NE(t.find("\nPlik deklaracji nie został zapisany: bez konfiguracji"), std::string::npos)
        << t;
  }
}

// A purchase of the month table, unpaid ("A") or paid ("B"), with its number and kind.
Wiersz zakup(const char* nr, const char* opis, const char* status, const char* netto,
             const char* vat) {
  return {{"SYSTEM_NR", nr},      {"Rejestr_SZ", "Z"},  {"Rejestr_TN", "A"}, {"TypOpisVat", opis},
          {"StatusDoku", status}, {"Kwota_N22", netto}, {"Kwota_V22", vat}};
}

// A register row of a document of January 2015 for the declaration period `mc` / `kw`.
Wiersz korektaDokumentu(const char* nr, const char* zaplata, const char* mc, const char* kw,
                        const char* netto, const char* vat) {
  return {{"SYSTEM_NR", nr},    {"Rejestr_SZ", "Z"},  {"DokZaplata", zaplata},
          {"Deklara_mc", mc},   {"Deklara_kw", kw},   {"Deklara_rk", "2015"},
          {"Kwota_N22", netto}, {"Kwota_V22", vat},   {"Kwota_NETT", netto},
          {"Kwota_VATT", vat},  {"DokumentMC", "01"}, {"DokumentRK", "2015"}};
}

// A quarterly payer on the cash method (art. 86 ust. 10e): the purchases of January paid in the
// second quarter are deducted in the second quarter, each in the box of its kind, the
// mixed-use one by the period's coefficient (art. 90), and no art. 89b ust. 4 increase is
// declared.
//   Q1: paid purchase 500 / 115 deducted (P_44 500, P_45 115); the unpaid fixed asset
//       10 000 / 2 300 ("A") and the unpaid mixed-use purchase 1 000 / 230 ("O") not.
//   Q2 (coefficient 87 %): the fixed asset in P_42 10 000 / P_43 2 300; the mixed-use one
//       1 000 × 87 % = 870, 230 × 87 % = 200,10 → P_44 870, P_45 200; P_64 "2". With a sale of
//       20 000 / 4 600: to pay 4 600 − 2 300 − 200 = 2 100.
TEST(PobranieVat7, MetodaKasowaKwartalSrodkaTrwalegoIZakupuMieszanego) {
  Firma f;
  f.miesiac(1, "2015",
            {zakup("11", "A", "A", "10000", "2300"), zakup("12", "O", "A", "1000", "230"),
             zakup("13", "T", "B", "500", "115")});
  f.miesiac(5, "2015", {sprzedaz("A", "20000", "4600")});
  f.rejestrKorekt({korektaDokumentu("11", "DOKUMENT", "", "1", "10000", "2300"),
                   korektaDokumentu("12", "DOKUMENT", "", "1", "1000", "230"),
                   korektaDokumentu("11", "ZAPŁATA", "", "2", "10000", "2300"),
                   korektaDokumentu("12", "ZAPŁATA", "", "2", "1000", "230")});
  TDeklaracjaVat7 q1 = f.pobierz("20151", true, nullptr, "87");
  EXPECT_EQ(q1.kwota("DD31_Vat"), zl("0"));
  EXPECT_EQ(q1.kwota("DD33_Netto"), zl("500"));
  EXPECT_EQ(q1.kwota("DD33_Vat"), zl("115"));
  EXPECT_EQ(q1.kwota("DD34_Vat"), zl("0"));
  EXPECT_EQ(q1.kwota("DD12_Przen"), zl("0"));

  TDeklaracjaVat7 q2 = f.pobierz("20152", true, nullptr, "87");
  EXPECT_EQ(q2.kwota("DD31_Netto"), zl("10000"));
  EXPECT_EQ(q2.kwota("DD31_Vat"), zl("2300"));
  EXPECT_EQ(q2.kwota("DD33_Netto"), zl("0"));
  EXPECT_EQ(q2.kwota("DD33_Vat"), zl("0"));
  EXPECT_EQ(q2.kwota("DD34_Netto"), zl("1000"));
  EXPECT_EQ(q2.kwota("DD34_Vat"), zl("230"));
  EXPECT_EQ(q2.kwota("DD12_Przen"), zl("0"));
  EXPECT_EQ(q2.tekst("D_Nalicz_T"), "");
  EXPECT_EQ(q2.tekst("D_Nalicz_N"), "X");
  obliczDeklaracjeVat7(q2, "L");
  EXPECT_EQ(q2.kwota("MD1_Netto"), zl("10000"));  // P_42
  EXPECT_EQ(q2.kwota("MD1_Vat"), zl("2300"));     // P_43
  EXPECT_EQ(q2.kwota("MD2_Netto"), zl("870"));    // P_44
  EXPECT_EQ(q2.kwota("MD2_Vat"), zl("200"));      // P_45
  EXPECT_EQ(q2.kwota("DD43_Vat"), zl("2500"));
  EXPECT_EQ(q2.kwota("DE4_Vat"), zl("2100"));
}

// The cash-method table of `rok` holding `dokumenty`, the month table of `miesiac` and the year
// table, open, the year table on its one row: what a payment is moved through.
struct TabeleMetodyKasowej {
  db::Table mk{"bMetodaKasowa"}, m{"bMiesiac"}, rok{"bRok"};
  TabeleMetodyKasowej(const std::string& folder, int miesiac, const std::string& rokTabel,
                      const std::vector<Wiersz>& dokumenty) {
    for (db::Table* t : {&mk, &m, &rok}) t->setFolder(folder);
    utworzMetodeKasowa(mk, "MKAS" + rokTabel + ".dBF");
    utworzBazeMiesiaca(rok, nazwaMiesiaca(1, 13, rokTabel));
    wypelnij(rok, {{{"SYSTEM_NR", "5"}}});
    wypelnij(mk, dokumenty);
    m.setTableName(nazwaMiesiaca(1, miesiac, rokTabel));
    for (db::Table* t : {&mk, &m, &rok}) t->open();
    rok.first();
  }
  void zamknij() {
    for (db::Table* t : {&mk, &m, &rok}) t->close();
  }
};

// The same quarter through the cash-method register: the waiting purchases' payments moved
// into May's table keep their kind, so the fixed asset is deducted in P_42/P_43 and the half
// paid of the mixed-use purchase (615 of 1 230: 500 / 115) by the coefficient of 87 %:
// 115 × 87 % = 100,05 → P_45 100, 500 × 87 % = 435 → P_44 435.
TEST(PobranieVat7, MetodaKasowaZaplatyZRejestruMetodyKasowej) {
  Firma f;
  f.miesiac(5, "2015", {});
  TabeleMetodyKasowej t(f.folder, 5, "2015",
                        {{{"SYSTEM_NR", "31"},
                          {"REJESTR_SZ", "P"},
                          {"TYPOPISVAT", "A"},
                          {"NR_FAKTURY", "ST/1"},
                          {"KWOTA_N22", "10000"},
                          {"KWOTA_V22", "2300"},
                          {"KWOTA_BRUT", "12300"}},
                         {{"SYSTEM_NR", "32"},
                          {"REJESTR_SZ", "P"},
                          {"TYPOPISVAT", "O"},
                          {"NR_FAKTURY", "M/1"},
                          {"KWOTA_N22", "1000"},
                          {"KWOTA_V22", "230"},
                          {"KWOTA_BRUT", "1230"}}});
  t.mk.first();
  przeniesZaplate(t.mk, t.m, t.rok, core::Date::fromYmd(2015, 5, 10), zl("12300"), true);
  t.mk.first();
  przeniesZaplate(t.mk, t.m, t.rok, core::Date::fromYmd(2015, 5, 20), zl("615"), false);
  t.zamknij();
  TDeklaracjaVat7 q2 = f.pobierz("20152", true, nullptr, "87");
  EXPECT_EQ(q2.kwota("DD31_Netto"), zl("10000"));
  EXPECT_EQ(q2.kwota("DD31_Vat"), zl("2300"));
  EXPECT_EQ(q2.kwota("DD34_Netto"), zl("500"));
  EXPECT_EQ(q2.kwota("DD34_Vat"), zl("115"));
  EXPECT_EQ(q2.tekst("D_Nalicz_N"), "X");
  obliczDeklaracjeVat7(q2, "L");
  EXPECT_EQ(q2.kwota("MD1_Vat"), zl("2300"));
  EXPECT_EQ(q2.kwota("MD2_Netto"), zl("435"));
  EXPECT_EQ(q2.kwota("MD2_Vat"), zl("100"));
}

// The base and the tax of a sale are the invoice's (art. 29a ust. 1, art. 106e ust. 1 pkt 12-14),
// and a payment brings in its share of both (art. 21 ust. 1 pkt 1), never figures worked back
// from the gross. March 2016, a quarterly cash-method trader:
//   1 000,00 / 230,00 paid in three parts of 410,00: the share of what was paid so far less
//   what moved before: 333,33 / 76,67, 333,34 / 76,66, 333,33 / 76,67, together the invoice's
//   1 000,00 / 230,00 (a share of each part on its own would give 999,99 / 230,01);
//   an invoice taxed line by line, 999,99 / 230,01, paid whole: 999,99 / 230,01;
//   4,49 / 0,23 at 5 % (the tax typed) paid whole: P_15 4 and P_16 0 (4,72 / 1,05 = 4,50 would
//   make P_15 5).
TEST(PobranieVat7, MetodaKasowaCzesciZaplatyNiosaKwotyFaktury) {
  Firma f;
  f.miesiac(3, "2016", {});
  TabeleMetodyKasowej t(f.folder, 3, "2016",
                        {{{"SYSTEM_NR", "41"},
                          {"REJESTR_SZ", "X"},
                          {"NR_FAKTURY", "FV/1"},
                          {"KWOTA_N22", "1000"},
                          {"KWOTA_V22", "230"},
                          {"KWOTA_BRUT", "1230"}},
                         {{"SYSTEM_NR", "42"},
                          {"REJESTR_SZ", "X"},
                          {"NR_FAKTURY", "FV/2"},
                          {"KWOTA_N22", "999,99"},
                          {"KWOTA_V22", "230,01"},
                          {"KWOTA_BRUT", "1230"}},
                         {{"SYSTEM_NR", "43"},
                          {"REJESTR_SZ", "X"},
                          {"NR_FAKTURY", "FV/3"},
                          {"KWOTA_N12", "4,49"},
                          {"KWOTA_V12", "0,23"},
                          {"KWOTA_BRUT", "4,72"}}});
  for (int dzien : {10, 15, 20}) {
    t.mk.first();
    przeniesZaplate(t.mk, t.m, t.rok, core::Date::fromYmd(2016, 3, dzien), zl("410"), dzien == 20);
  }
  for (const char* brutto : {"1230", "4,72"}) {
    t.mk.first();
    przeniesZaplate(t.mk, t.m, t.rok, core::Date::fromYmd(2016, 3, 25), zl(brutto), true);
  }
  EXPECT_TRUE(t.mk.isEmpty());
  const std::pair<const char*, const char*> oczekiwane[] = {{"333,33", "76,67"},
                                                            {"333,34", "76,66"},
                                                            {"333,33", "76,67"},
                                                            {"999,99", "230,01"},
                                                            {"4,49", "0,23"}};
  ASSERT_EQ(t.m.recordCount(), 5);
  t.m.first();
  for (const auto& [netto, vat] : oczekiwane) {
    const bool piec = std::string_view(netto) == "4,49";
    EXPECT_EQ(t.m.fieldByName(piec ? "KWOTA_N12" : "KWOTA_N22").asCurrency(), zl(netto)) << netto;
    EXPECT_EQ(t.m.fieldByName(piec ? "KWOTA_V12" : "KWOTA_V22").asCurrency(), zl(vat)) << netto;
    t.m.next();
  }
  t.zamknij();
  TDeklaracjaVat7 q1 = f.pobierz("20161", true);
  EXPECT_EQ(q1.kwota("DC6_Netto"), zl("2000"));  // 1 000,00 + 999,99
  EXPECT_EQ(q1.kwota("DC6_Vat"), zl("460"));     // 230,00 + 230,01
  EXPECT_EQ(q1.kwota("DC41_Netto"), zl("4"));
  EXPECT_EQ(q1.kwota("DC41_Vat"), zl("0"));
}

// Art. 89b ust. 1 corrects the tax that was deducted, and the payment restores the same under
// art. 89b ust. 4 (coefficient 87 %), each in the box of its kind:
//   mixed-use other purchase 1 000 / 230 ("O"): deducted 200,10, net 870;
//   mixed-use fixed asset 2 000 / 460 ("B"): deducted 400,20, net 1 740;
//   purchase without deduction 100 / 23 ("N"): nothing deducted, nothing corrected;
//   taxed purchase 100 / 23 ("T"): 23.
//   June: −(200,10 + 400,20 + 23) = −623,30 → P_48 −623 (not −736 of the whole VAT).
//   August: P_42 1 740 / P_43 400,20 → 400; P_44 970 / P_45 223,10 → 223; P_64 "1".
TEST(PobranieVat7, KorektaUlgiOdliczonegoPodatkuIJegoPrzywrocenie) {
  Firma f;
  f.miesiac(1, "2015",
            {zakup("21", "O", "A", "1000", "230"), zakup("22", "B", "A", "2000", "460"),
             zakup("23", "N", "A", "100", "23"), zakup("24", "T", "A", "100", "23")});
  std::vector<Wiersz> rejestr;
  for (const char* zaplata : {"DOKUMENT", "ZAPŁATA"}) {
    const char* mc = std::string(zaplata) == "DOKUMENT" ? "06" : "08";
    rejestr.push_back(korektaDokumentu("21", zaplata, mc, "", "1000", "230"));
    rejestr.push_back(korektaDokumentu("22", zaplata, mc, "", "2000", "460"));
    rejestr.push_back(korektaDokumentu("23", zaplata, mc, "", "100", "23"));
    rejestr.push_back(korektaDokumentu("24", zaplata, mc, "", "100", "23"));
  }
  f.rejestrKorekt(rejestr);
  const TDeklaracjaVat7 czerwiec = f.pobierz("201506", false, nullptr, "87");
  EXPECT_EQ(czerwiec.kwota("DD12_Przen"), zl("-623"));
  EXPECT_EQ(czerwiec.tekst("D_Nalicz_N"), "X");
  TDeklaracjaVat7 sierpien = f.pobierz("201508", false, nullptr, "87");
  EXPECT_EQ(sierpien.kwota("DD12_Przen"), zl("0"));
  EXPECT_EQ(sierpien.kwota("DD31_Netto"), zl("1740"));
  EXPECT_EQ(sierpien.kwota("DD31_Vat"), zl("400,20"));
  EXPECT_EQ(sierpien.kwota("DD32_Vat"), zl("0"));
  EXPECT_EQ(sierpien.kwota("DD33_Netto"), zl("970"));
  EXPECT_EQ(sierpien.kwota("DD33_Vat"), zl("223,10"));
  EXPECT_EQ(sierpien.kwota("DD34_Vat"), zl("0"));
  EXPECT_EQ(sierpien.tekst("D_Nalicz_T"), "X");
  obliczDeklaracjeVat7(sierpien, "L");
  EXPECT_EQ(sierpien.kwota("MD1_Vat"), zl("400"));
  EXPECT_EQ(sierpien.kwota("MD2_Vat"), zl("223"));
}

TEST(PobranieVat7, LiczbaZalacznikowVatZD) {
  const std::pair<int, int> arkusze[] = {{0, 0}, {1, 1}, {8, 1}, {9, 2}, {16, 2}, {17, 3}};
  for (auto [pozycji, oczekiwane] : arkusze) EXPECT_EQ(liczbaZalacznikowZD(pozycji), oczekiwane);

  Firma f;
  std::vector<Wiersz> w;
  for (int i = 1; i <= 9; ++i)
    w.push_back(korekta(std::to_string(i).c_str(), "S", "DOKUMENT", "02", "23", "100"));
  // A supply taxed at the buyer: its tax is the buyer's, the seller corrects nothing.
  w.push_back(korekta("12", "A", "DOKUMENT", "02", "23", "100"));
  // Paid in full within the period: not counted; paid in a later period: still counted.
  w.push_back(korekta("10", "S", "DOKUMENT", "02", "23", "100"));
  w.push_back(korekta("10", "S", "ZAPŁATA", "02", "23", "100"));
  w.push_back(korekta("11", "X", "DOKUMENT", "02", "23", "100"));
  w.push_back(korekta("1", "S", "ZAPŁATA", "03", "23", "100"));
  f.rejestrKorekt(w);
  const TDeklaracjaVat7 d = f.pobierz("201502");
  EXPECT_EQ(d.liczba("Zalaczn_ZD"), 2);
  EXPECT_EQ(d.tekst("D_Nalezn_T"), "X");
  EXPECT_EQ(d.tekst("D_Nalezn_N"), "");

  Firma osiem;
  w.erase(w.begin());
  osiem.rejestrKorekt(w);
  EXPECT_EQ(osiem.pobierz("201502").liczba("Zalaczn_ZD"), 1);
}

TEST(PobranieVat7, ZestawienieVatZDPomniejszaONaleznosciOkresu) {
  std::vector<WierszKorektyVat> w(4);
  w[0].systemNr = 7, w[0].rejestrSZ = "S", w[0].dokZaplata = "DOKUMENT";
  w[0].deklaraMc = "03", w[0].deklaraRk = "2015", w[0].kontrahent = "Pierwszy";
  w[0].netto = zl("1000"), w[0].vat = zl("230");
  w[1] = w[0];
  w[1].dokZaplata = "ZAPŁATA", w[1].netto = zl("400"), w[1].vat = zl("92");
  w[1].kontrahent = "Ostatni";
  w[2] = w[0];
  w[2].systemNr = 3, w[2].netto = zl("1234,50"), w[2].vat = zl("0,01");
  w[3] = w[2];
  w[3].systemNr = 9, w[3].deklaraMc = "04";
  TDeklaracjaVat7 d = nowaDeklaracjaVat7(core::Period::month(2015, 3), nullptr, core::Date{}, "L");
  const ZestawienieVatZD z = zestawienieVatZD(w, d, false);
  ASSERT_EQ(z.pozycje.size(), 2u);
  EXPECT_EQ(z.pozycje[0].vat, zl("0,01"));
  EXPECT_EQ(z.pozycje[1].netto, zl("600"));
  EXPECT_EQ(z.pozycje[1].vat, zl("138"));
  EXPECT_EQ(z.pozycje[1].kontrahent, "Ostatni");
  // 1 834,50 and 138,01 rounded half away from zero.
  EXPECT_EQ(z.sumaNetto, zl("1835"));
  EXPECT_EQ(z.sumaVat, zl("138"));
  EXPECT_TRUE(z.saWiersze);
  EXPECT_FALSE(
      zestawienieVatZD(w, nowaDeklaracjaVat7(core::Period::month(2015, 5), nullptr, {}, "L"), false)
          .saWiersze);
}

TEST(PobranieVat7, NieczytelnaTabelaMiesiacaJestZgloszona) {
  Firma f;
  f.miesiac(1, "2015", {sprzedaz("A", "10", "2")});
  core::writeFile(f.folder + "LUT2015.dBF", "uszkodzona");
  std::vector<std::string> bledy;
  const TDeklaracjaVat7 d = f.pobierz("20151", false, &bledy);
  // Damage reads by its cause; only a table another workstation holds is a failed opening.
  ASSERT_EQ(bledy.size(), 1u);
  EXPECT_EQ(bledy[0],
            "Plik  LUT2015.dBF  jest uszkodzony i nie może być odczytany.\nOdtwórz go z kopii "
            "bezpieczeństwa.   Sprawdź obliczenia ...");
  EXPECT_EQ(d.kwota("DC6_Netto"), zl("10"));
  core::removeFile(f.folder + "LUT2015.dBF");
  f.miesiac(2, "2015", {sprzedaz("A", "10", "2")});
  db::Table inny;
  inny.setFolder(f.folder);
  inny.setTableName("LUT2015.dBF");
  inny.setExclusive(true);
  inny.open();
  bledy.clear();
  f.pobierz("20151", false, &bledy);
  EXPECT_EQ(bledy,
            std::vector<std::string>{"Błąd otwarcia:  LUT2015.dBF   Sprawdź obliczenia ..."});
}

// The sales positions by the kind of document, one case per rule, worked by hand for a
// declaration of March 2015 on the accrual method. The boxes not named in a case are 0.
//   An invoice, an advance invoice (the tax falls due with the advance, art. 19a ust. 8), a
//   correction of either sign (art. 29a ust. 10 and 13: in its own period) and the till's
//   retail sales go into the rows of their rates (art. 41, art. 146a), each rounded to the
//   zloty after the slots are summed: 813,01 / 186,99 at 23 %, 92,59 / 7,41 at 8 %, 47,62 /
//   2,38 at 5 % give P_19 813, P_20 187, P_17 93, P_18 7, P_15 48, P_16 2.
//   An invoice issued in March for an April supply (art. 106i ust. 7) is April's.
//   A service to a taxpayer of another EU state entered in the intra-EU register is supplied
//   outside the country (art. 28b) and is one of art. 100 ust. 1 pkt 4: P_11 and P_12 alike.
//   A bad debt (art. 89a ust. 1) corrects the base and tax of the supply in the country only:
//   the exempt 300 and the 200 not taxed in the country stay in P_10 and P_11, an intra-EU
//   supply (its buyer is not registered in the country, art. 89a ust. 2 pkt 1) stays in P_21,
//   and the payment after the correction (art. 89a ust. 4) brings back the taxed part alone.
TEST(PobranieVat7, DokumentySprzedazyWgRodzaju) {
  auto dok = [](const char* sz, const char* tn, const char* typ, Wiersz kwoty) {
    kwoty.insert(kwoty.end(), {{"Rejestr_SZ", sz}, {"Rejestr_TN", tn}, {"TypFaktury", typ}});
    return kwoty;
  };
  auto zlyDlug = [](const char* sz, const char* zaplata, const char* mc, Wiersz kwoty) {
    kwoty.insert(kwoty.end(), {{"SYSTEM_NR", "1"},
                               {"Rejestr_SZ", sz},
                               {"DokZaplata", zaplata},
                               {"Deklara_mc", mc},
                               {"Deklara_rk", "2015"}});
    return kwoty;
  };
  const Wiersz zMieszana{
      {"Kwota_N22", "1000"}, {"Kwota_V22", "230"}, {"Kwota_NZW", "300"}, {"Kwota_NBR", "200"}};
  struct Przypadek {
    const char* nazwa;
    const char* okres;
    std::vector<Wiersz> marzec;
    std::vector<Wiersz> korekty;
    std::vector<std::pair<const char*, const char*>> pozycje;
  };
  const Przypadek przypadki[] = {
      {"faktura VAT 23 % i 8 %",
       "201503",
       {dok(
           "S", "A", "F",
           {{"Kwota_N22", "1000"}, {"Kwota_V22", "230"}, {"Kwota_N7", "500"}, {"Kwota_V7", "40"}})},
       {},
       {{"DC6_Netto", "1000"}, {"DC6_Vat", "230"}, {"DC5_Netto", "500"}, {"DC5_Vat", "40"}}},
      {"faktura zaliczkowa",
       "201503",
       {dok("S", "A", "X", {{"Kwota_N22", "2000"}, {"Kwota_V22", "460"}})},
       {},
       {{"DC6_Netto", "2000"}, {"DC6_Vat", "460"}}},
      {"korekta in minus",
       "201503",
       {dok("S", "A", "K", {{"Kwota_N22", "-500"}, {"Kwota_V22", "-115"}})},
       {},
       {{"DC6_Netto", "-500"}, {"DC6_Vat", "-115"}}},
      {"korekta in plus, 5 %",
       "201503",
       {dok("S", "A", "K", {{"Kwota_N12", "300"}, {"Kwota_V12", "15"}})},
       {},
       {{"DC41_Netto", "300"}, {"DC41_Vat", "15"}}},
      {"sprzedaż detaliczna z kasy",
       "201503",
       {dok("S", "A", "D",
            {{"Kwota_N22", "813,01"},
             {"Kwota_V22", "186,99"},
             {"Kwota_N7", "92,59"},
             {"Kwota_V7", "7,41"},
             {"Kwota_N2", "47,62"},
             {"Kwota_V2", "2,38"}})},
       {},
       {{"DC6_Netto", "813"},
        {"DC6_Vat", "187"},
        {"DC5_Netto", "93"},
        {"DC5_Vat", "7"},
        {"DC41_Netto", "48"},
        {"DC41_Vat", "2"}}},
      {"faktura przed dostawą, marzec",
       "201503",
       {dok("S", "N", "F", {{"Kwota_N22", "1000"}, {"Kwota_V22", "230"}})},
       {},
       {}},
      {"faktura przed dostawą, kwiecień",
       "201504",
       {dok("S", "N", "F", {{"Kwota_N22", "1000"}, {"Kwota_V22", "230"}})},
       {},
       {{"DC6_Netto", "1000"}, {"DC6_Vat", "230"}}},
      {"zwolniona, 0 %, eksport, poza krajem",
       "201503",
       {dok("S", "A", "F",
            {{"Kwota_NZW", "300"},
             {"Kwota_N0K", "400"},
             {"Kwota_N0E", "600"},
             {"Kwota_NBR", "700"}})},
       {},
       {{"DC1_Netto", "300"}, {"DC3_Netto", "400"}, {"DC2_Netto", "600"}, {"DC7_Netto", "700"}}},
      {"usługa dla podatnika UE",
       "201503",
       {dok("D", "A", "F", {{"Kwota_NBR", "4000"}})},
       {},
       {{"DC7_Netto", "4000"}, {"MC7_Netto", "4000"}}},
      {"WDT i usługa na jednej fakturze, korekta usługi",
       "201503",
       {dok("D", "A", "F", {{"Kwota_N0K", "5000"}, {"Kwota_NBR", "1000"}}),
        dok("D", "A", "J", {{"Kwota_NBR", "-250"}})},
       {},
       {{"MC1_Netto", "5000"}, {"DC7_Netto", "750"}, {"MC7_Netto", "750"}}},
      {"zły dług faktury z częścią zwolnioną i poza krajem",
       "201503",
       {dok("S", "A", "F", zMieszana)},
       {zlyDlug("S", "DOKUMENT", "03", zMieszana)},
       {{"DC1_Netto", "300"}, {"DC7_Netto", "200"}}},
      {"zły dług WDT",
       "201503",
       {dok("D", "A", "F", {{"Kwota_N0K", "5000"}})},
       {zlyDlug("D", "DOKUMENT", "03", {{"Kwota_N0K", "5000"}})},
       {{"MC1_Netto", "5000"}}},
      {"zapłata po korekcie złego długu",
       "201503",
       {},
       {zlyDlug("S", "DOKUMENT", "02", zMieszana), zlyDlug("S", "ZAPŁATA", "03", zMieszana)},
       {{"DC6_Netto", "1000"}, {"DC6_Vat", "230"}}},
      // Art. 89a ust. 1 and 2 pkt 1: an export is sold to no taxpayer registered in the
      // country and bears 0 %: P_22 stays 600 whatever the register holds.
      {"zły dług eksportu",
       "201503",
       {dok("S", "A", "F", {{"Kwota_N0E", "600"}})},
       {zlyDlug("S", "DOKUMENT", "03", {{"Kwota_N0E", "600"}})},
       {{"DC2_Netto", "600"}}},
      {"zły dług faktury z eksportem i 23 %",
       "201503",
       {dok("S", "A", "F", {{"Kwota_N22", "1000"}, {"Kwota_V22", "230"}, {"Kwota_N0E", "600"}})},
       {zlyDlug("S", "DOKUMENT", "03",
                {{"Kwota_N22", "1000"}, {"Kwota_V22", "230"}, {"Kwota_N0E", "600"}})},
       {{"DC2_Netto", "600"}}},
      // Art. 89a ust. 1: the base and the tax due charged on it are corrected together; a
      // domestic 0 % line (an intra-EU supply without the buyer's number included) bears no tax
      // and stays in P_13, alone or beside a taxed line.
      {"zły dług dostawy 0 %",
       "201503",
       {dok("S", "A", "F", {{"Kwota_N0K", "400"}})},
       {zlyDlug("S", "DOKUMENT", "03", {{"Kwota_N0K", "400"}})},
       {{"DC3_Netto", "400"}}},
      {"zły dług faktury z 0 % i 23 %",
       "201503",
       {dok("S", "A", "F", {{"Kwota_N22", "1000"}, {"Kwota_V22", "230"}, {"Kwota_N0K", "400"}})},
       {zlyDlug("S", "DOKUMENT", "03",
                {{"Kwota_N22", "1000"}, {"Kwota_V22", "230"}, {"Kwota_N0K", "400"}})},
       {{"DC3_Netto", "400"}}},
      {"zapłata dostawy 0 % po wpisie do rejestru",
       "201503",
       {},
       {zlyDlug("S", "DOKUMENT", "02", {{"Kwota_N0K", "400"}}),
        zlyDlug("S", "ZAPŁATA", "03", {{"Kwota_N0K", "400"}})},
       {}},
      {"zapłata eksportu po wpisie do rejestru",
       "201503",
       {},
       {zlyDlug("S", "DOKUMENT", "02", {{"Kwota_N0E", "600"}}),
        zlyDlug("S", "ZAPŁATA", "03", {{"Kwota_N0E", "600"}})},
       {}},
  };
  const char* pola[] = {"DC1_Netto",  "DC7_Netto", "MC7_Netto", "DC3_Netto",
                        "DC41_Netto", "DC41_Vat",  "DC5_Netto", "DC5_Vat",
                        "DC6_Netto",  "DC6_Vat",   "MC1_Netto", "DC2_Netto"};
  for (const Przypadek& p : przypadki) {
    Firma f;
    f.miesiac(3, "2015", p.marzec);
    if (!p.korekty.empty()) f.rejestrKorekt(p.korekty);
    const TDeklaracjaVat7 d = f.pobierz(p.okres);
    for (const char* pole : pola) {
      const char* oczekiwana = "0";
      for (const auto& [nazwa, kwota] : p.pozycje)
        if (std::string_view(nazwa) == pole) oczekiwana = kwota;
      EXPECT_EQ(d.kwota(pole), zl(oczekiwana)) << p.nazwa << ": " << pole;
    }
  }

  // The VAT-ZD names the base corrected, 1 000 of the invoice's net 1 500, with its tax 230
  // (art. 89a ust. 5).
  Firma f;
  f.miesiac(3, "2015", {dok("S", "A", "F", zMieszana)});
  Wiersz zgloszony = zlyDlug("S", "DOKUMENT", "03", zMieszana);
  zgloszony.insert(zgloszony.end(), {{"Kwota_NETT", "1500"}, {"Kwota_VATT", "230"}});
  f.rejestrKorekt({zgloszony});
  std::vector<WierszKorektyVat> rejestr;
  wczytajKorektyVat(TabeleFolderuVat7(f.folder, f.korekty).tabele().bKorektaVAT, rejestr);
  const ZestawienieVatZD zd = zestawienieVatZD(rejestr, f.pobierz("201503"), false);
  ASSERT_EQ(zd.pozycje.size(), 1u);
  EXPECT_EQ(zd.pozycje[0].netto, zl("1000"));
  EXPECT_EQ(zd.pozycje[0].vat, zl("230"));
  EXPECT_EQ(zd.sumaNetto, zl("1000"));
  // An invoice of 1 000 at 23 % and an export of 600 (net 1 600): the base corrected is 1 000.
  Firma e;
  Wiersz zEksportem = zlyDlug("S", "DOKUMENT", "03",
                              {{"Kwota_N22", "1000"}, {"Kwota_V22", "230"}, {"Kwota_N0E", "600"}});
  zEksportem.insert(zEksportem.end(), {{"Kwota_NETT", "1600"}, {"Kwota_VATT", "230"}});
  e.rejestrKorekt({zEksportem});
  std::vector<WierszKorektyVat> rejestrE;
  wczytajKorektyVat(TabeleFolderuVat7(e.folder, e.korekty).tabele().bKorektaVAT, rejestrE);
  const ZestawienieVatZD zdE = zestawienieVatZD(rejestrE, e.pobierz("201503"), false);
  ASSERT_EQ(zdE.pozycje.size(), 1u);
  EXPECT_EQ(zdE.pozycje[0].netto, zl("1000"));
  // So with a 0 % line of 400 beside it; a document wholly at 0 % corrects nothing and is not
  // notified.
  const std::pair<Wiersz, std::size_t> zZerowa[] = {
      {{{"Kwota_N22", "1000"},
        {"Kwota_V22", "230"},
        {"Kwota_N0K", "400"},
        {"Kwota_NETT", "1400"},
        {"Kwota_VATT", "230"}},
       1u},
      {{{"Kwota_N0K", "400"}, {"Kwota_NETT", "400"}}, 0u}};
  for (const auto& [kwoty, pozycji] : zZerowa) {
    Firma z;
    z.rejestrKorekt({zlyDlug("S", "DOKUMENT", "03", kwoty)});
    std::vector<WierszKorektyVat> rejestrZ;
    wczytajKorektyVat(TabeleFolderuVat7(z.folder, z.korekty).tabele().bKorektaVAT, rejestrZ);
    const ZestawienieVatZD zdZ = zestawienieVatZD(rejestrZ, z.pobierz("201503"), false);
    ASSERT_EQ(zdZ.pozycje.size(), pozycji);
    if (pozycji) {
      EXPECT_EQ(zdZ.pozycje[0].netto, zl("1000"));
    }
  }

  // Row 2a takes the fetched services unless the user typed a larger figure.
  const std::pair<const char*, const char*> wpisane[] = {{"150", "4000"}, {"5000", "5000"}};
  Firma uslugi;
  uslugi.miesiac(3, "2015", {dok("D", "A", "F", {{"Kwota_NBR", "4000"}})});
  for (const auto& [wpisana, oczekiwana] : wpisane) {
    TDeklaracjaVat7 d =
        nowaDeklaracjaVat7(core::Period::month(2015, 3), nullptr, core::Date{}, "L");
    d.ustawKwote("MC7_Netto", zl(wpisana));
    pobierzKwotyVat7(d, TabeleFolderuVat7(uslugi.folder, uslugi.korekty).tabele(), false);
    EXPECT_EQ(d.kwota("MC7_Netto"), zl(oczekiwana)) << wpisana;
  }
}

}  // namespace

}  // namespace pobranie_vat7_test
