// The instalment schedules of the six methods against the straight-line and declining-balance
// rules of the income tax act (worked by hand), and the changes made to a schedule later:
// corrections, a rate change, a sale, a split of the write-off, row deletion and row edit.
#include <gtest/gtest.h>

#include <optional>

#include "assets/harmonogram.h"

namespace harmonogram_test {

namespace {

using core::Currency;
using core::Date;

Currency zl(const char* tekst) {
  return Currency::parse(tekst);
}

SrodekTrwaly srodek(const char* metoda, const char* wartosc, double stawka, double stawkaKst,
                    Date przyjecie) {
  SrodekTrwaly s;
  s.systemSro = 1;
  s.nrEwidency = "ST/1";
  s.rodzajSro = "S";
  s.nazwaSro = "Tokarka TUR-50";
  s.datPrzyjec = przyjecie;
  s.metodaAmo = metoda;
  s.stawkaAmo = stawka;
  s.stawkaKst = stawkaKst;
  s.wartoscAmo = zl(wartosc);
  s.status = "Z";
  return s;
}

// The opening row the register writes, with an opening write-off when the asset brings one.
OperacjaSrodka otwarcie(const SrodekTrwaly& s, const char* umorzenie = "0") {
  OperacjaSrodka w;
  w.rekord = 1;
  w.dataOperac = s.datPrzyjec;
  w.miesiacSro = (s.datPrzyjec.month() < 10 ? "0" : "") + std::to_string(s.datPrzyjec.month());
  w.rokSro = std::to_string(s.datPrzyjec.year());
  w.typOperac = "Zakup/BO";
  w.zmWartosc = w.aktWartosc = s.wartoscAmo;
  w.aktUmorzen = zl(umorzenie);
  w.opisOperac = "Zakup środka trwałego";
  w.status = "Z";
  return w;
}

// The asset's rows after the computation, opening row first.
std::vector<OperacjaSrodka> policzone(const SrodekTrwaly& s) {
  std::vector<OperacjaSrodka> w = {otwarcie(s)};
  auto raty = naliczRaty(s, w);
  w.insert(w.end(), raty.begin(), raty.end());
  return w;
}

std::optional<OperacjaSrodka> wMiesiacu(const std::vector<OperacjaSrodka>& w, int rok, int mies,
                                        const char* status = "A") {
  for (const auto& r : w)
    if (r.status == status && r.dataOperac.year() == rok && r.dataOperac.month() == mies) return r;
  return std::nullopt;
}

struct Rata {
  int rok, miesiac;
  const char* kwota;
  double stawka;
};

struct PrzypadekMetody {
  const char* nazwa;
  const char* metoda;
  const char* wartosc;
  double stawka, stawkaKst;
  Date przyjecie;
  std::vector<Rata> raty;
  long ileRat;  // -1: not checked here
  Rata ostatnia;
};

class MetodyAmortyzacji : public testing::TestWithParam<PrzypadekMetody> {};

TEST_P(MetodyAmortyzacji, HarmonogramWedlugUstawy) {
  const auto& p = GetParam();
  SrodekTrwaly s = srodek(p.metoda, p.wartosc, p.stawka, p.stawkaKst, p.przyjecie);
  auto raty = naliczRaty(s, {otwarcie(s)});
  if (p.ileRat >= 0) {
    ASSERT_EQ(static_cast<long>(raty.size()), p.ileRat);
  }
  for (const auto& r : p.raty) {
    auto w = wMiesiacu(raty, r.rok, r.miesiac);
    ASSERT_TRUE(w) << r.rok << "-" << r.miesiac;
    EXPECT_EQ(w->zmUmorzen, zl(r.kwota)) << r.rok << "-" << r.miesiac;
    EXPECT_DOUBLE_EQ(w->stawkaAmo, r.stawka) << r.rok << "-" << r.miesiac;
  }
  if (raty.empty() || p.ostatnia.rok == 0) return;
  const auto& ost = raty.back();
  EXPECT_EQ(ost.dataOperac, Date::fromYmd(p.ostatnia.rok, p.ostatnia.miesiac, 1).lastDayOfMonth());
  EXPECT_EQ(ost.zmUmorzen, zl(p.ostatnia.kwota));
  EXPECT_EQ(ost.aktUmorzen, s.wartoscAmo) << "fully written off";
  // The running totals hold row by row; every row is an instalment of the last day.
  Currency u;
  for (const auto& r : raty) {
    u += r.zmUmorzen;
    EXPECT_EQ(r.aktUmorzen, u);
    EXPECT_EQ(r.aktWartosc, s.wartoscAmo);
    EXPECT_EQ(r.dataOperac, r.dataOperac.lastDayOfMonth());
    EXPECT_EQ(r.status, "A");
    EXPECT_EQ(r.typOperac, "Amortyzacja");
    EXPECT_EQ(r.zmWartosc, Currency());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Przypadki, MetodyAmortyzacji,
    testing::Values(
        PrzypadekMetody{"Liniowa7Maj2023",
                        "L",
                        "10000",
                        7,
                        7,
                        Date::fromYmd(2023, 5, 15),
                        {{2023, 6, "58,33", 7},
                         {2023, 11, "58,33", 7},
                         {2023, 12, "58,35", 7},
                         {2024, 1, "58,33", 7},
                         {2024, 11, "58,33", 7},
                         {2024, 12, "58,37", 7}},
                        172,
                        {2037, 9, "25,03", 7}},
        PrzypadekMetody{"LiniowaOdGrudnia",
                        "L",
                        "1200",
                        10,
                        10,
                        Date::fromYmd(2023, 12, 10),
                        {{2024, 1, "10", 10}, {2024, 12, "10", 10}},
                        120,
                        {2033, 12, "10", 10}},
        PrzypadekMetody{"Degresywna20Pazdziernik2023",
                        "D",
                        "10000",
                        20,
                        10,
                        Date::fromYmd(2023, 10, 2),
                        {{2023, 11, "166,67", 20},
                         {2023, 12, "166,67", 20},
                         {2024, 1, "161,11", 20},
                         {2024, 12, "161,11", 20},
                         {2025, 6, "128,89", 20},
                         {2026, 3, "103,11", 20},
                         {2027, 1, "83,33", 10},
                         {2031, 11, "83,33", 10}},
                        98,
                        {2031, 12, "32,87", 10}},
        PrzypadekMetody{"Jednorazowa30PotemLiniowa",
                        "A",
                        "10000",
                        20,
                        20,
                        Date::fromYmd(2023, 9, 5),
                        {{2023, 9, "3000", 30}, {2024, 1, "166,67", 20}, {2027, 5, "166,67", 20}},
                        43,
                        {2027, 6, "166,53", 20}},
        PrzypadekMetody{"Jednorazowa30PotemDegresywna",
                        "B",
                        "10000",
                        20,
                        10,
                        Date::fromYmd(2023, 9, 5),
                        {{2023, 9, "3000", 30}, {2024, 1, "166,67", 20}, {2025, 1, "133,33", 20}},
                        -1,
                        {0, 0, "", 0}},
        PrzypadekMetody{"JednorazowaCala",
                        "J",
                        "4500",
                        100,
                        20,
                        Date::fromYmd(2024, 2, 29),
                        {{2024, 2, "4500", 100}},
                        1,
                        {2024, 2, "4500", 100}},
        PrzypadekMetody{
            "BezAmortyzacji", "N", "4500", 0, 0, Date::fromYmd(2024, 2, 1), {}, 0, {0, 0, "", 0}}),
    [](const auto& info) { return info.param.nazwa; });

// Method "B": the years above, its end here.
TEST(Amortyzacja, MetodaBKonczySiePelnymUmorzeniem) {
  SrodekTrwaly s = srodek("B", "10000", 20, 10, Date::fromYmd(2023, 9, 5));
  auto raty = naliczRaty(s, {otwarcie(s)});
  ASSERT_GT(raty.size(), 2u);
  EXPECT_EQ(raty.back().aktUmorzen, s.wartoscAmo);
  EXPECT_EQ(raty[0].opisOperac, "Amortyzacja 30% WRZESIEŃ 2023");
  EXPECT_EQ(raty[1].opisOperac, "Amortyzacja STYCZEŃ 2024");
  EXPECT_FALSE(wMiesiacu(raty, 2023, 12));
}

TEST(Amortyzacja, OpisJednorazowejWPazdziernikuUcietyDo30Znakow) {
  SrodekTrwaly s = srodek("A", "10000", 20, 20, Date::fromYmd(2023, 10, 5));
  auto raty = naliczRaty(s, {otwarcie(s)});
  ASSERT_FALSE(raty.empty());
  EXPECT_EQ(raty[0].opisOperac, "Amortyzacja 30% PAŹDZIERNIK 20");
}

TEST(Amortyzacja, UmorzenieOtwarciaZostajeWKazdymWierszu) {
  SrodekTrwaly s = srodek("A", "10000", 20, 20, Date::fromYmd(2023, 9, 5));
  auto raty = naliczRaty(s, {otwarcie(s, "1000")});
  ASSERT_FALSE(raty.empty());
  EXPECT_EQ(raty[0].zmUmorzen, zl("2700"));  // 30 % of the net value
  EXPECT_EQ(raty[0].aktUmorzen, zl("3700"));
  EXPECT_EQ(raty.back().aktUmorzen, zl("10000"));

  SrodekTrwaly l = srodek("L", "10000", 10, 10, Date::fromYmd(2023, 1, 5));
  auto liniowe = naliczRaty(l, {otwarcie(l, "9950")});
  ASSERT_EQ(liniowe.size(), 1u);
  EXPECT_EQ(liniowe[0].zmUmorzen, zl("50"));
  EXPECT_EQ(liniowe[0].aktUmorzen, zl("10000"));
}

// A monthly amount of 0,00 with value left would write zero rows for ever: refused for every
// method, naming the asset, before any row.
TEST(Amortyzacja, ZerowaRataMiesiecznaOdmowiona) {
  for (const char* metoda : {"L", "D", "A", "B"}) {
    SrodekTrwaly s = srodek(metoda, "0,10", 1, 1, Date::fromYmd(2023, 5, 15));
    try {
      naliczRaty(s, {otwarcie(s)});
      ADD_FAILURE() << metoda << " not refused";
    } catch (const OdmowaAmortyzacji& e) {
      EXPECT_NE(std::string(e.what()).find("Tokarka TUR-50"), std::string::npos) << metoda;
    }
  }
  SrodekTrwaly bezWiersza = srodek("L", "1000", 10, 10, Date::fromYmd(2023, 5, 15));
  EXPECT_THROW(naliczRaty(bezWiersza, {}), OdmowaAmortyzacji);
}

// --- Changes after acquisition ---

WpisKorekty wpis(Date data, const char* dokument, const char* wartosc, const char* umorzenie) {
  return {data, dokument, zl(wartosc), zl(umorzenie)};
}

TEST(KorektaAmortyzacji, LiniowaOd15MarcaPrzeliczaOdKwietnia) {
  SrodekTrwaly s = srodek("L", "10000", 7, 7, Date::fromYmd(2023, 5, 15));
  auto w = policzone(s);
  ASSERT_EQ(korektaWartosci(s, wpis(Date::fromYmd(2025, 3, 15), "FK/1", "1200", "0"), w),
            SkutekZmiany::Zapisano);
  auto korekta = wMiesiacu(w, 2025, 4, "K");
  ASSERT_TRUE(korekta);
  EXPECT_EQ(korekta->dataOperac, Date::fromYmd(2025, 4, 1));
  EXPECT_EQ(korekta->opisOperac, "Dn.15-03-2025 FK/1");
  EXPECT_EQ(korekta->typOperac, "Korekta");
  EXPECT_EQ(korekta->miesiacSro, "04");
  EXPECT_EQ(korekta->aktWartosc, zl("11200"));
  // 408,33 in 2023, 700,00 in 2024, three instalments of 2025 kept.
  EXPECT_EQ(korekta->aktUmorzen, zl("1283,32"));
  EXPECT_EQ(wMiesiacu(w, 2025, 3)->zmUmorzen, zl("58,33"));
  // New yearly 784,00: 65,33 a month, December brings April..December to 9/12 = 588,00.
  EXPECT_EQ(wMiesiacu(w, 2025, 4)->zmUmorzen, zl("65,33"));
  EXPECT_EQ(wMiesiacu(w, 2025, 12)->zmUmorzen, zl("65,36"));
  EXPECT_EQ(wMiesiacu(w, 2026, 12)->zmUmorzen, zl("65,37"));
  EXPECT_EQ(w.back().aktUmorzen, zl("11200"));
  EXPECT_EQ(w.back().aktWartosc, zl("11200"));
}

TEST(KorektaAmortyzacji, DegresywnaOdStyczniaNastepnegoRoku) {
  SrodekTrwaly s = srodek("D", "10000", 20, 10, Date::fromYmd(2023, 10, 2));
  auto w = policzone(s);
  ASSERT_EQ(korektaWartosci(s, wpis(Date::fromYmd(2025, 6, 10), "FK/2", "2000", "0"), w),
            SkutekZmiany::Zapisano);
  EXPECT_EQ(wMiesiacu(w, 2025, 12)->zmUmorzen, zl("128,89"));
  auto korekta = wMiesiacu(w, 2026, 1, "K");
  ASSERT_TRUE(korekta);
  EXPECT_EQ(korekta->dataOperac, Date::fromYmd(2026, 1, 1));
  EXPECT_EQ(korekta->aktWartosc, zl("12000"));
  // Net 12 000,00 - 3 813,34 = 8 186,66 at 20 %: 136,44 a month.
  EXPECT_EQ(wMiesiacu(w, 2026, 1)->zmUmorzen, zl("136,44"));
  EXPECT_EQ(wMiesiacu(w, 2026, 1)->aktWartosc, zl("12000"));
  EXPECT_EQ(w.back().aktUmorzen, zl("12000"));
}

TEST(KorektaAmortyzacji, JednorazowaINieamortyzowana) {
  SrodekTrwaly j = srodek("J", "4500", 100, 20, Date::fromYmd(2024, 2, 10));
  auto w = policzone(j);
  ASSERT_EQ(korektaWartosci(j, wpis(Date::fromYmd(2024, 5, 20), "FK/3", "500", "0"), w),
            SkutekZmiany::Zapisano);
  ASSERT_EQ(w.size(), 4u);
  EXPECT_EQ(w[2].status, "K");
  EXPECT_EQ(w[2].dataOperac, Date::fromYmd(2024, 5, 20));
  EXPECT_EQ(w[3].zmUmorzen, zl("500"));
  EXPECT_EQ(w[3].dataOperac, Date::fromYmd(2024, 5, 31));
  EXPECT_EQ(w[3].aktUmorzen, zl("5000"));

  SrodekTrwaly n = srodek("N", "4500", 0, 0, Date::fromYmd(2024, 2, 10));
  std::vector<OperacjaSrodka> wn = {otwarcie(n)};
  ASSERT_EQ(korektaWartosci(n, wpis(Date::fromYmd(2024, 5, 20), "FK/4", "-500", "0"), wn),
            SkutekZmiany::Zapisano);
  ASSERT_EQ(wn.size(), 2u);
  EXPECT_EQ(wn[1].aktWartosc, zl("4000"));
}

// Nothing is written for an empty or early date or a method without a correction procedure;
// the command tells the user so.
TEST(KorektaAmortyzacji, BezZapisu) {
  SrodekTrwaly s = srodek("L", "10000", 7, 7, Date::fromYmd(2023, 5, 15));
  auto w = policzone(s);
  const auto przed = w;
  EXPECT_EQ(korektaWartosci(s, wpis(Date(), "X", "100", "0"), w), SkutekZmiany::Brak);
  EXPECT_EQ(korektaWartosci(s, wpis(Date::fromYmd(2023, 5, 14), "X", "100", "0"), w),
            SkutekZmiany::Brak);
  EXPECT_EQ(sprzedazLikwidacja(s, wpis(Date::fromYmd(2023, 5, 1), "X", "0", "0"), w),
            SkutekZmiany::Brak);
  EXPECT_EQ(zmianaStawki(s, wpis(Date(), "X", "10", "0"), w), SkutekZmiany::Brak);
  for (const char* metoda : {"A", "B"}) {
    SrodekTrwaly a = srodek(metoda, "10000", 20, 20, Date::fromYmd(2023, 5, 15));
    EXPECT_EQ(korektaWartosci(a, wpis(Date::fromYmd(2024, 1, 5), "X", "100", "0"), w),
              SkutekZmiany::Brak);
  }
  EXPECT_EQ(w, przed);
}

TEST(ZmianaStawki, ZakresStawki) {
  SrodekTrwaly s = srodek("L", "10000", 7, 7, Date::fromYmd(2023, 5, 15));
  for (const char* stawka : {"0", "100,01", "-5"}) {
    std::vector<OperacjaSrodka> w = {otwarcie(s)};
    EXPECT_EQ(zmianaStawki(s, wpis(Date::fromYmd(2023, 6, 1), "", stawka, "0"), w),
              SkutekZmiany::Brak)
        << stawka;
  }
  std::vector<OperacjaSrodka> w = {otwarcie(s)};
  ASSERT_EQ(zmianaStawki(s, wpis(Date::fromYmd(2023, 6, 1), "", "100", "0"), w),
            SkutekZmiany::Zapisano);
  // 100 %: 833,33 a month from the acceptance month, the eight months of 2023 brought to
  // 6 666,67, then four instalments and the last grosz in May 2024.
  ASSERT_EQ(w.size(), 14u);
  EXPECT_EQ(w[1].dataOperac, Date::fromYmd(2023, 5, 31));
  EXPECT_EQ(w[1].zmUmorzen, zl("833,33"));
  EXPECT_EQ(w.back().zmUmorzen, zl("0,01"));
  EXPECT_EQ(w.back().aktUmorzen, zl("10000"));
  SrodekTrwaly d = srodek("D", "10000", 20, 10, Date::fromYmd(2023, 5, 15));
  EXPECT_EQ(zmianaStawki(d, wpis(Date::fromYmd(2023, 6, 1), "", "10", "0"), w), SkutekZmiany::Brak);
}

TEST(ZmianaStawki, NieliczonaOdMiesiacaPrzyjecia) {
  SrodekTrwaly s = srodek("L", "10000", 7, 7, Date::fromYmd(2023, 5, 15));
  std::vector<OperacjaSrodka> w = {otwarcie(s)};
  ASSERT_EQ(zmianaStawki(s, wpis(Date::fromYmd(2023, 5, 20), "ZS/1", "10", "0"), w),
            SkutekZmiany::Zapisano);
  // 1 000,00 a year: 83,33 from May, December brings the eight months to 666,67.
  EXPECT_EQ(w[1].dataOperac, Date::fromYmd(2023, 5, 31));
  EXPECT_EQ(wMiesiacu(w, 2023, 5)->zmUmorzen, zl("83,33"));
  EXPECT_DOUBLE_EQ(wMiesiacu(w, 2023, 5)->stawkaAmo, 10);
  EXPECT_EQ(wMiesiacu(w, 2023, 12)->zmUmorzen, zl("83,36"));
  EXPECT_EQ(w.back().aktUmorzen, zl("10000"));
}

TEST(ZmianaStawki, OdMiesiacaZmianyWlacznie) {
  SrodekTrwaly s = srodek("L", "10000", 7, 7, Date::fromYmd(2023, 5, 15));
  auto w = policzone(s);
  ASSERT_EQ(zmianaStawki(s, wpis(Date::fromYmd(2024, 3, 10), "ZS/2", "10", "0"), w),
            SkutekZmiany::Zapisano);
  EXPECT_EQ(wMiesiacu(w, 2024, 2)->zmUmorzen, zl("58,33"));
  EXPECT_EQ(wMiesiacu(w, 2024, 3)->zmUmorzen, zl("83,33"));
  EXPECT_DOUBLE_EQ(wMiesiacu(w, 2024, 3)->stawkaAmo, 10);
  // March..December: 10/12 of 1 000,00 = 833,33 against 10 x 83,33 = 833,30.
  EXPECT_EQ(wMiesiacu(w, 2024, 12)->zmUmorzen, zl("83,36"));
  EXPECT_EQ(w.back().aktUmorzen, zl("10000"));
}

TEST(Sprzedaz, WPolowieHarmonogramu) {
  SrodekTrwaly s = srodek("L", "10000", 7, 7, Date::fromYmd(2023, 5, 15));
  auto w = policzone(s);
  ASSERT_EQ(
      sprzedazLikwidacja(s, wpis(Date::fromYmd(2025, 3, 20), "LT/1", "-10000", "-1283,32"), w),
      SkutekZmiany::Zapisano);
  const auto& sprzedaz = w.back();
  EXPECT_EQ(sprzedaz.status, "S");
  EXPECT_EQ(sprzedaz.typOperac, "Likwidacja");
  EXPECT_EQ(sprzedaz.opisOperac, "Likwidacja/Sprzedaż LT/1");
  EXPECT_EQ(sprzedaz.dataOperac, Date::fromYmd(2025, 3, 20));
  EXPECT_EQ(sprzedaz.zmWartosc, zl("-10000"));
  EXPECT_EQ(sprzedaz.zmUmorzen, zl("-1283,32"));
  EXPECT_EQ(sprzedaz.aktWartosc, Currency());
  EXPECT_EQ(sprzedaz.aktUmorzen, Currency());
  const auto& marzec = w[w.size() - 2];
  EXPECT_EQ(marzec.dataOperac, Date::fromYmd(2025, 3, 31));
  EXPECT_EQ(w.size(), 1u + 7 + 12 + 3 + 1);
}

TEST(PodzialUmorzenia, RownaSumaPrzepisujeRatyDoKonca) {
  SrodekTrwaly s = srodek("L", "10000", 7, 7, Date::fromYmd(2023, 5, 15));
  auto w = policzone(s);
  WpisKorekty p = wpis(Date::fromYmd(2024, 1, 10), "", "40", "18,33");
  int od = wierszPodzialu(p, w);
  ASSERT_GE(od, 0);
  EXPECT_EQ(w[od].dataOperac, Date::fromYmd(2024, 1, 31));
  EXPECT_EQ(w[od].zmUmorzen, zl("58,33"));  // equal sums: no question
  ASSERT_EQ(podzialUmorzenia(p, w), SkutekZmiany::Zapisano);
  EXPECT_EQ(w[od].zmUmorzen, zl("40"));
  EXPECT_EQ(w[od].zmUmorzen0, zl("18,33"));
  EXPECT_EQ(w[od].aktUmorzen, zl("466,66"));
  EXPECT_EQ(wMiesiacu(w, 2023, 12)->zmUmorzen0, Currency());
  for (const auto& r : w) EXPECT_LE(r.aktUmorzen, r.aktWartosc);
  EXPECT_EQ(w.back().aktUmorzen, zl("10000"));
  EXPECT_EQ(w.back().zmUmorzen + w.back().zmUmorzen0, zl("25,55"));
}

// A split larger than the instalment never writes off more than the value: the instalment
// that reaches it takes the rest and the ones after it go; a sale row keeps its changes.
TEST(PodzialUmorzenia, TylkoRatyIOstatniaDoReszty) {
  SrodekTrwaly s = srodek("L", "10000", 7, 7, Date::fromYmd(2023, 5, 15));
  auto w = policzone(s);
  ASSERT_EQ(sprzedazLikwidacja(s, wpis(Date::fromYmd(2037, 12, 20), "LT/9", "0", "0"), w),
            SkutekZmiany::Zapisano);
  ASSERT_EQ(podzialUmorzenia(wpis(Date::fromYmd(2030, 1, 1), "", "80", "20"), w),
            SkutekZmiany::Zapisano);
  for (const auto& r : w) EXPECT_LE(r.aktUmorzen, r.aktWartosc);
  EXPECT_EQ(w.back().status, "S");
  EXPECT_EQ(w.back().zmUmorzen, Currency());
  EXPECT_EQ(w.back().aktUmorzen, zl("10000"));
  const auto& ostatniaRata = w[w.size() - 2];
  EXPECT_EQ(ostatniaRata.status, "A");
  EXPECT_EQ(ostatniaRata.aktUmorzen, zl("10000"));
  EXPECT_LT(ostatniaRata.zmUmorzen + ostatniaRata.zmUmorzen0, zl("100"));
}

TEST(UsuniecieWiersza, RataZPodzialuOddajeObieCzesci) {
  SrodekTrwaly s = srodek("L", "10000", 7, 7, Date::fromYmd(2023, 5, 15));
  auto w = policzone(s);
  WpisKorekty p = wpis(Date::fromYmd(2024, 1, 10), "", "40", "18,33");
  ASSERT_EQ(podzialUmorzenia(p, w), SkutekZmiany::Zapisano);
  int od = wierszPodzialu(p, w);
  const auto ostatniPrzed = w.back();
  const auto nastepnyPrzed = w[od + 1];
  usunWiersz(w, od);
  EXPECT_EQ(w[od].dataOperac, nastepnyPrzed.dataOperac);
  EXPECT_EQ(w[od].aktUmorzen, nastepnyPrzed.aktUmorzen - zl("58,33"));
  EXPECT_EQ(w.back().aktUmorzen, ostatniPrzed.aktUmorzen - zl("58,33"));
  EXPECT_EQ(w.back().zmUmorzen, ostatniPrzed.zmUmorzen);  // nothing recomputed
}

TEST(PoprawaWiersza, RataZ5833Na100) {
  SrodekTrwaly s = srodek("L", "10000", 7, 7, Date::fromYmd(2023, 5, 15));
  auto w = policzone(s);
  const auto przed = w;
  w[1].zmUmorzen = zl("100");
  poprawionoWiersz(w, 1, Currency(), zl("58,33"));
  EXPECT_EQ(w[1].aktUmorzen, zl("100"));
  for (std::size_t i = 2; i + 1 < w.size(); ++i)
    EXPECT_EQ(w[i].aktUmorzen, przed[i].aktUmorzen + zl("41,67")) << i;
  EXPECT_EQ(w.back().zmUmorzen, zl("25,03") - zl("41,67"));
  EXPECT_EQ(w.back().aktUmorzen, zl("10000"));
}

// The closing step writes the remainder into an instalment only, never into a correction.
TEST(PoprawaWiersza, OstatniNieRataNieBierzeReszty) {
  SrodekTrwaly n = srodek("N", "4500", 0, 0, Date::fromYmd(2024, 2, 10));
  std::vector<OperacjaSrodka> w = {otwarcie(n)};
  ASSERT_EQ(korektaWartosci(n, wpis(Date::fromYmd(2024, 5, 20), "FK/4", "-500", "0"), w),
            SkutekZmiany::Zapisano);
  w[1].zmWartosc = zl("-700");
  poprawionoWiersz(w, 1, zl("-500"), Currency());
  EXPECT_EQ(w[1].aktWartosc, zl("3800"));
  EXPECT_EQ(w[1].zmUmorzen, Currency());
  EXPECT_EQ(w[1].aktUmorzen, Currency());
}

TEST(UsuniecieNaliczenia, ZostajeWierszOtwarcia) {
  SrodekTrwaly s = srodek("L", "10000", 7, 7, Date::fromYmd(2023, 5, 15));
  auto w = policzone(s);
  ASSERT_EQ(korektaWartosci(s, wpis(Date::fromYmd(2025, 3, 15), "FK/1", "1200", "0"), w),
            SkutekZmiany::Zapisano);
  usunNaliczenie(w);
  ASSERT_EQ(w.size(), 1u);
  EXPECT_EQ(w[0].status, "Z");
}

}  // namespace

}  // namespace harmonogram_test
