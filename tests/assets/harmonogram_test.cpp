// The instalment schedules of the six methods against the straight-line and declining-balance
// rules of the income tax act (worked by hand), and the changes made to a schedule later:
// corrections, a rate change, a sale, a split of the write-off, row deletion and row edit.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "assets/harmonogram.h"

// A row as the failure messages show it.
static void PrintTo(const OperacjaSrodka& w, std::ostream* os) {
  *os << w.rekord << " " << w.dataOperac.toString() << " " << w.status << " " << w.stawkaAmo << " "
      << w.zmWartosc.toDouble() << "/" << w.zmUmorzen.toDouble() << " -> "
      << w.aktWartosc.toDouble() << "/" << w.aktUmorzen.toDouble() << " " << w.miesiacSro << "."
      << w.rokSro << " " << w.opisOperac;
}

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

// The write-offs of year `rok` in the rows.
Currency odpisyRoku(const std::vector<OperacjaSrodka>& w, int rok) {
  Currency suma;
  for (const auto& r : w)
    if (r.status == "A" && r.dataOperac.year() == rok) suma += r.zmUmorzen;
  return suma;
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
        // 24 months (50 %), accepted in June: 5 000,00 for July..December, 10 000,00 for
        // 2017, the last 5 000,00 in six months of 2018; the sixth takes the two grosze the
        // monthly 833,33 leaves, so that no 25th instalment of 0,02 follows.
        PrzypadekMetody{"Indywidualna24Miesiace",
                        "L",
                        "20000",
                        50,
                        20,
                        Date::fromYmd(2016, 6, 10),
                        {{2016, 7, "833,33", 50},
                         {2016, 12, "833,35", 50},
                         {2017, 12, "833,37", 50},
                         {2018, 5, "833,33", 50}},
                        24,
                        {2018, 6, "833,35", 50}},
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
                         {2027, 12, "83,37", 10},
                         {2031, 11, "83,33", 10}},
                        98,
                        {2031, 12, "32,71", 10}},
        PrzypadekMetody{"Jednorazowa30PotemLiniowa",
                        "A",
                        "10000",
                        20,
                        20,
                        Date::fromYmd(2023, 9, 5),
                        {{2023, 9, "3000", 30},
                         {2024, 1, "166,67", 20},
                         {2024, 12, "166,63", 20},
                         {2027, 5, "166,67", 20}},
                        43,
                        {2027, 6, "166,65", 20}},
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

// An improvement raises the initial value on its own date; the write-offs on the raised value
// start with the next month.
TEST(KorektaAmortyzacji, LiniowaOd15MarcaPrzeliczaOdKwietnia) {
  SrodekTrwaly s = srodek("L", "10000", 7, 7, Date::fromYmd(2023, 5, 15));
  auto w = policzone(s);
  ASSERT_EQ(korektaWartosci(s, wpis(Date::fromYmd(2025, 3, 15), "FK/1", "1200", "0"), w),
            SkutekZmiany::Zapisano);
  auto korekta = wMiesiacu(w, 2025, 3, "K");
  ASSERT_TRUE(korekta);
  EXPECT_EQ(korekta->dataOperac, Date::fromYmd(2025, 3, 15));
  EXPECT_EQ(korekta->opisOperac, "Dn.15-03-2025 FK/1");
  EXPECT_EQ(korekta->typOperac, "Korekta");
  EXPECT_EQ(korekta->miesiacSro, "03");
  EXPECT_EQ(korekta->aktWartosc, zl("11200"));
  // 408,33 in 2023, 700,00 in 2024, January and February of 2025.
  EXPECT_EQ(korekta->aktUmorzen, zl("1224,99"));
  // March still on 10 000,00; the row stands after the correction with the raised value.
  EXPECT_EQ(wMiesiacu(w, 2025, 3)->zmUmorzen, zl("58,33"));
  EXPECT_EQ(wMiesiacu(w, 2025, 3)->aktWartosc, zl("11200"));
  // New yearly 784,00: 65,33 a month, December brings April..December to 9/12 = 588,00.
  EXPECT_EQ(wMiesiacu(w, 2025, 4)->zmUmorzen, zl("65,33"));
  EXPECT_EQ(wMiesiacu(w, 2025, 12)->zmUmorzen, zl("65,36"));
  EXPECT_EQ(wMiesiacu(w, 2026, 12)->zmUmorzen, zl("65,37"));
  EXPECT_EQ(w.back().aktUmorzen, zl("11200"));
  EXPECT_EQ(w.back().aktWartosc, zl("11200"));
}

// Declining balance: from the month after the improvement the instalment is the rate on the
// year's opening net value raised by the improvement; the next year starts from the net
// value again.
TEST(KorektaAmortyzacji, DegresywnaPodwyzszaRateOdMiesiacaPoUlepszeniu) {
  // 90 300,00 at 20 % (classification 10 %), accepted in December 2014: 1 505,00 a month in
  // 2015, 1 204,00 a month in 2016 on the net 72 240,00. An improvement of 14 000,00 on
  // 20 April 2016: from May (72 240,00 + 14 000,00) x 20 % / 12 = 1 437,33.
  SrodekTrwaly s = srodek("D", "90300", 20, 10, Date::fromYmd(2014, 12, 10));
  auto w = policzone(s);
  ASSERT_EQ(korektaWartosci(s, wpis(Date::fromYmd(2016, 4, 20), "FV/77", "14000", "0"), w),
            SkutekZmiany::Zapisano);
  auto korekta = wMiesiacu(w, 2016, 4, "K");
  ASSERT_TRUE(korekta);
  EXPECT_EQ(korekta->dataOperac, Date::fromYmd(2016, 4, 20));
  EXPECT_EQ(korekta->aktWartosc, zl("104300"));
  EXPECT_EQ(wMiesiacu(w, 2016, 4)->zmUmorzen, zl("1204"));
  EXPECT_EQ(wMiesiacu(w, 2016, 5)->zmUmorzen, zl("1437,33"));
  EXPECT_EQ(wMiesiacu(w, 2016, 12)->zmUmorzen, zl("1437,33"));
  Currency rok2016;
  for (const auto& r : w)
    if (r.status == "A" && r.dataOperac.year() == 2016) rok2016 += r.zmUmorzen;
  EXPECT_EQ(rok2016, zl("16314,64"));  // 4 x 1 204,00 + 8 x 1 437,33
  // 2017: (104 300,00 - 18 060,00 - 16 314,64) x 20 % / 12 = 1 165,42.
  EXPECT_EQ(wMiesiacu(w, 2017, 1)->zmUmorzen, zl("1165,42"));
  EXPECT_EQ(wMiesiacu(w, 2017, 1)->aktWartosc, zl("104300"));
  EXPECT_EQ(w.back().aktUmorzen, zl("104300"));
}

// Art. 22k ust. 1: from the year in which the degressive amount falls below the linear one the
// further write-offs are linear, and they stay linear after an improvement. A press of
// 60 000,00 zł at 28 % (classification 14 %) accepted on 10 December 2014: 2015 16 800,00,
// 2016 28 % of 43 200,00 = 12 096,00, 2017 28 % of 31 104,00 = 8 709,12; in 2018 28 % of
// 22 394,88 = 6 270,57 is below 14 % of 60 000,00 = 8 400,00: linear, 700,00 a month. Improved
// by 100 000,00 on 15 March 2019: January-March 3 x 700,00, from April 14 % of 160 000,00 =
// 22 400,00 a year, 9/12 of it 16 800,00, so 18 900,00 for 2019 and 22 400,00 for 2020.
TEST(KorektaAmortyzacji, DegresywnaPoPrzejsciuNaLiniowaZostajeLiniowa) {
  SrodekTrwaly s = srodek("D", "60000", 28, 14, Date::fromYmd(2014, 12, 10));
  auto w = policzone(s);
  ASSERT_EQ(korektaWartosci(s, wpis(Date::fromYmd(2019, 3, 15), "FV/19", "100000", "0"), w),
            SkutekZmiany::Zapisano);
  const auto roku = [&w](int rok) { return odpisyRoku(w, rok); };
  EXPECT_EQ(roku(2015), zl("16800"));
  EXPECT_EQ(roku(2016), zl("12096"));
  EXPECT_EQ(roku(2017), zl("8709,12"));
  EXPECT_EQ(roku(2018), zl("8400"));
  EXPECT_EQ(roku(2019), zl("18900"));
  EXPECT_EQ(roku(2020), zl("22400"));
  EXPECT_EQ(wMiesiacu(w, 2019, 3)->zmUmorzen, zl("700"));
  EXPECT_EQ(wMiesiacu(w, 2019, 4)->zmUmorzen, zl("1866,67"));
  EXPECT_DOUBLE_EQ(wMiesiacu(w, 2019, 4)->stawkaAmo, 14);
  EXPECT_EQ(w.back().aktUmorzen, zl("160000"));
}

// A correction row written on the first day of the month after the correction's date keeps
// working from its own month when a later change computes the schedule again.
TEST(KorektaAmortyzacji, ZapisanaOdPierwszegoDniaMiesiacaPoKorekcie) {
  SrodekTrwaly s = srodek("L", "10000", 7, 7, Date::fromYmd(2023, 5, 15));
  auto w = policzone(s);
  ASSERT_EQ(korektaWartosci(s, wpis(Date::fromYmd(2025, 3, 15), "FK/1", "1200", "0"), w),
            SkutekZmiany::Zapisano);
  auto k = std::find_if(w.begin(), w.end(), [](auto& r) { return r.status == "K"; });
  ASSERT_NE(k, w.end());
  k->dataOperac = Date::fromYmd(2025, 4, 1);
  k->miesiacSro = "04";
  std::iter_swap(k, k + 1);  // after the March instalment, as such a row stands
  ASSERT_EQ(korektaWartosci(s, wpis(Date::fromYmd(2026, 5, 5), "FK/2", "0", "0"), w),
            SkutekZmiany::Zapisano);
  EXPECT_EQ(wMiesiacu(w, 2025, 3)->zmUmorzen, zl("58,33"));
  EXPECT_EQ(wMiesiacu(w, 2025, 4)->zmUmorzen, zl("65,33"));
  EXPECT_EQ(wMiesiacu(w, 2025, 12)->zmUmorzen, zl("65,36"));
}

// Instalments stored before a later change stay as they are, one of the acceptance month
// included.
TEST(KorektaAmortyzacji, ZapisaneRatySprzedZmianyZostaja) {
  SrodekTrwaly s = srodek("L", "10000", 7, 7, Date::fromYmd(2023, 5, 15));
  auto w = policzone(s);
  OperacjaSrodka maj = w[1];
  maj.dataOperac = Date::fromYmd(2023, 5, 31);
  maj.miesiacSro = "05";
  maj.zmUmorzen = zl("20");
  w.insert(w.begin() + 1, maj);
  w[2].zmUmorzen = zl("38,33");  // June edited by hand
  ASSERT_EQ(korektaWartosci(s, wpis(Date::fromYmd(2025, 3, 15), "FK/1", "1200", "0"), w),
            SkutekZmiany::Zapisano);
  ASSERT_TRUE(wMiesiacu(w, 2023, 5));
  EXPECT_EQ(wMiesiacu(w, 2023, 5)->zmUmorzen, zl("20"));
  EXPECT_EQ(wMiesiacu(w, 2023, 6)->zmUmorzen, zl("38,33"));
  EXPECT_EQ(wMiesiacu(w, 2023, 6)->aktUmorzen, zl("58,33"));
  EXPECT_EQ(w.back().aktUmorzen, zl("11200"));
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
// Art. 22k ust. 7: the one-off write-off is made in the year of entry. A machine of 100 000,00 zł
// (group 14 %) written off in March 2016 and improved by 20 000,00 on 20 May 2017 has the
// improvement written off by the general rules: 14 % of 20 000,00 = 2 800,00 a year, from June
// 2017 233,33 a month and December 233,35 (7/12 = 1 633,33 for 2017); 2018-2023 2 800,00 each
// (18 433,33 so far), then 6 x 233,33 and the last 166,69 in July 2024. Editing the
// improvement computes its instalments again, deleting it takes them with it.
TEST(KorektaAmortyzacji, JednorazowaUlepszonaWKolejnymRokuLiniowo) {
  SrodekTrwaly s = srodek("J", "100000", 100, 14, Date::fromYmd(2016, 3, 10));
  s.numerKst = "491";
  auto w = policzone(s);
  ASSERT_EQ(korektaWartosci(s, wpis(Date::fromYmd(2017, 5, 20), "FV/5", "20000", "0"), w),
            SkutekZmiany::Zapisano);
  const auto roku = [&w](int rok) { return odpisyRoku(w, rok); };
  EXPECT_EQ(roku(2016), zl("100000"));
  EXPECT_FALSE(wMiesiacu(w, 2017, 5));
  EXPECT_EQ(wMiesiacu(w, 2017, 6)->zmUmorzen, zl("233,33"));
  EXPECT_DOUBLE_EQ(wMiesiacu(w, 2017, 6)->stawkaAmo, 14);
  EXPECT_EQ(wMiesiacu(w, 2017, 12)->zmUmorzen, zl("233,35"));
  EXPECT_EQ(roku(2017), zl("1633,33"));
  EXPECT_EQ(roku(2018), zl("2800"));
  EXPECT_EQ(roku(2023), zl("2800"));
  EXPECT_EQ(w.back().dataOperac, Date::fromYmd(2024, 7, 31));
  EXPECT_EQ(w.back().zmUmorzen, zl("166,69"));
  EXPECT_EQ(w.back().aktUmorzen, zl("120000"));
  EXPECT_EQ(w.back().aktWartosc, zl("120000"));

  // Edited to 10 000,00: 1 400,00 a year, 7/12 = 816,67 for 2017.
  auto korekta = std::find_if(w.begin(), w.end(), [](auto& r) { return r.status == "K"; });
  korekta->zmWartosc = zl("10000");
  poprawionoWiersz(s, w, static_cast<int>(korekta - w.begin()), zl("20000"), Currency());
  EXPECT_EQ(roku(2016), zl("100000"));
  EXPECT_EQ(roku(2017), zl("816,67"));
  EXPECT_EQ(w.back().aktUmorzen, zl("110000"));

  korekta = std::find_if(w.begin(), w.end(), [](auto& r) { return r.status == "K"; });
  usunWiersz(s, w, static_cast<int>(korekta - w.begin()));
  ASSERT_EQ(w.size(), 2u);
  EXPECT_EQ(w.back().aktUmorzen, zl("100000"));
  EXPECT_EQ(w.back().aktWartosc, zl("100000"));
}

// Art. 22g ust. 17: an asset is improved when the expenses of a tax year on it pass 3 500 zł.
// A raise of the value that brings the year's raises to no more than that asks first; the
// earlier 2 000,00 of 10 February 2017 counts in 2017 only.
TEST(KorektaAmortyzacji, UlepszenieDo3500ZPytaniem) {
  SrodekTrwaly s = srodek("L", "48000", 10, 10, Date::fromYmd(2016, 3, 10));
  auto w = policzone(s);
  ASSERT_EQ(korektaWartosci(s, wpis(Date::fromYmd(2017, 2, 10), "FV/1", "2000", "0"), w),
            SkutekZmiany::Zapisano);
  struct Przypadek {
    Date data;
    const char* wartosc;
    const char* umorzenie;
    const char* suma;  // nullptr: no question
  } przypadki[] = {
      {Date::fromYmd(2017, 6, 1), "1500", "0", "3 500,00"},
      {Date::fromYmd(2017, 6, 1), "1500,01", "0", nullptr},
      {Date::fromYmd(2016, 11, 5), "3500", "0", "3 500,00"},
      {Date::fromYmd(2016, 11, 5), "3500,01", "0", nullptr},
      {Date::fromYmd(2018, 1, 2), "100", "0", "100,00"},
      {Date::fromYmd(2017, 6, 1), "-500", "0", nullptr},
      {Date::fromYmd(2017, 6, 1), "0", "100", nullptr},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.data.toString() + " " + p.wartosc);
    const std::string pytanie =
        pytanieUlepszenia(s, wpis(p.data, "FV/2", p.wartosc, p.umorzenie), w);
    if (!p.suma) {
      EXPECT_EQ(pytanie, "");
      continue;
    }
    EXPECT_NE(pytanie.find(std::to_string(p.data.year()) + " r. wyniosą " + p.suma + " zł"),
              std::string::npos)
        << pytanie;
    EXPECT_NE(pytanie.find("art. 22g ust. 17"), std::string::npos) << pytanie;
    EXPECT_NE(pytanie.find("Czy mimo to"), std::string::npos) << pytanie;
  }
}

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
    EXPECT_EQ(zmianaStawki(s, wpis(Date::fromYmd(2023, 5, 20), "", stawka, "0"), w),
              SkutekZmiany::Brak)
        << stawka;
  }
  std::vector<OperacjaSrodka> w = {otwarcie(s)};
  ASSERT_EQ(zmianaStawki(s, wpis(Date::fromYmd(2023, 5, 20), "", "100", "0"), w),
            SkutekZmiany::Zapisano);
  // 100 %: 833,33 a month from June, the seven months of 2023 brought to 5 833,33; the
  // 4 166,67 left are five months of 2024, the fifth taking the two grosze of rounding.
  ASSERT_EQ(w.size(), 13u);
  EXPECT_EQ(w[1].dataOperac, Date::fromYmd(2023, 6, 30));
  EXPECT_EQ(w[1].zmUmorzen, zl("833,33"));
  EXPECT_EQ(wMiesiacu(w, 2023, 12)->zmUmorzen, zl("833,35"));
  EXPECT_EQ(w.back().dataOperac, Date::fromYmd(2024, 5, 31));
  EXPECT_EQ(w.back().zmUmorzen, zl("833,35"));
  EXPECT_EQ(w.back().aktUmorzen, zl("10000"));
  SrodekTrwaly d = srodek("D", "10000", 20, 10, Date::fromYmd(2023, 5, 15));
  EXPECT_EQ(zmianaStawki(d, wpis(Date::fromYmd(2023, 5, 20), "", "10", "0"), w),
            SkutekZmiany::Brak);
}

// Write-offs start in the month after the acceptance, whatever rate they take.
TEST(ZmianaStawki, NieliczonaOdMiesiacaPoPrzyjeciu) {
  SrodekTrwaly s = srodek("L", "10000", 7, 7, Date::fromYmd(2023, 5, 15));
  std::vector<OperacjaSrodka> w = {otwarcie(s)};
  ASSERT_EQ(zmianaStawki(s, wpis(Date::fromYmd(2023, 5, 20), "ZS/1", "10", "0"), w),
            SkutekZmiany::Zapisano);
  // 1 000,00 a year: 83,33 from June, December brings the seven months to 583,33.
  EXPECT_EQ(w[1].dataOperac, Date::fromYmd(2023, 6, 30));
  EXPECT_FALSE(wMiesiacu(w, 2023, 5));
  EXPECT_EQ(wMiesiacu(w, 2023, 6)->zmUmorzen, zl("83,33"));
  EXPECT_DOUBLE_EQ(wMiesiacu(w, 2023, 6)->stawkaAmo, 10);
  EXPECT_EQ(wMiesiacu(w, 2023, 12)->zmUmorzen, zl("83,35"));
  EXPECT_EQ(w.back().aktUmorzen, zl("10000"));
}

// A rate changes from the acceptance month or from January of a later year, nowhere else.
TEST(ZmianaStawki, OdStyczniaKolejnegoRoku) {
  SrodekTrwaly s = srodek("L", "10000", 7, 7, Date::fromYmd(2023, 5, 15));
  auto w = policzone(s);
  const auto przed = w;
  for (Date d : {Date::fromYmd(2024, 3, 10), Date::fromYmd(2023, 6, 1), Date::fromYmd(2024, 12, 1)})
    EXPECT_EQ(zmianaStawki(s, wpis(d, "ZS/2", "10", "0"), w), SkutekZmiany::Brak) << d.toString();
  EXPECT_EQ(w, przed);
  EXPECT_FALSE(zmianaStawkiDozwolona(s, Date::fromYmd(2024, 3, 10)));
  EXPECT_TRUE(zmianaStawkiDozwolona(s, Date::fromYmd(2023, 5, 31)));
  ASSERT_EQ(zmianaStawki(s, wpis(Date::fromYmd(2024, 1, 10), "ZS/2", "10", "0"), w),
            SkutekZmiany::Zapisano);
  EXPECT_EQ(wMiesiacu(w, 2023, 12)->zmUmorzen, zl("58,35"));
  EXPECT_DOUBLE_EQ(wMiesiacu(w, 2023, 12)->stawkaAmo, 7);
  EXPECT_EQ(wMiesiacu(w, 2024, 1)->zmUmorzen, zl("83,33"));
  EXPECT_DOUBLE_EQ(wMiesiacu(w, 2024, 1)->stawkaAmo, 10);
  // The twelve months of 2024 make 1 000,00: 11 x 83,33 + 83,37.
  EXPECT_EQ(wMiesiacu(w, 2024, 12)->zmUmorzen, zl("83,37"));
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

// Art. 22h ust. 1 pkt 1: the write-offs start in the month after acceptance and end with the
// month of the sale. Accepted 10-11-2016 and liquidated 25-11-2016 (10 000,00 at 20 %): no
// write-off at all; accepted and sold in December 2016: none in January 2017; sold in the first
// month of write-offs: that month's 166,67 alone.
TEST(KorektaAmortyzacji, SprzedazWMiesiacuPrzyjecia) {
  struct Przypadek {
    Date przyjecie, sprzedaz;
    std::size_t rat;
  } przypadki[] = {{Date::fromYmd(2016, 11, 10), Date::fromYmd(2016, 11, 25), 0},
                   {Date::fromYmd(2016, 12, 1), Date::fromYmd(2016, 12, 31), 0},
                   {Date::fromYmd(2016, 11, 10), Date::fromYmd(2016, 12, 5), 1}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.sprzedaz.toString());
    SrodekTrwaly s = srodek("L", "10000", 20, 20, p.przyjecie);
    auto w = policzone(s);
    ASSERT_EQ(sprzedazLikwidacja(s, wpis(p.sprzedaz, "LT/1", "-10000", "0"), w),
              SkutekZmiany::Zapisano);
    std::size_t rat = 0;
    for (const auto& r : w)
      if (r.status == "A") {
        ++rat;
        EXPECT_EQ(r.zmUmorzen, zl("166,67"));
        EXPECT_FALSE(r.dataOperac > p.sprzedaz.lastDayOfMonth());
      }
    EXPECT_EQ(rat, p.rat);
    EXPECT_EQ(w.back().status, "S");
  }
}

// Art. 22k ust. 7 and 1, art. 22d ust. 1: the one-off write-off above 3 500,00 zł and the
// degressive method only for groups 3-8 without passenger cars; the computation is refused.
TEST(MetodyAmortyzacji, MetodaNiedozwolonaDlaGrupy) {
  struct Przypadek {
    const char* metoda;
    const char* kst;
    const char* wartosc;
    bool dozwolona;
  } przypadki[] = {
      {"J", "741", "60000", false}, {"D", "741", "60000", false}, {"B", "741", "60000", false},
      {"J", "101", "60000", false}, {"D", "220", "60000", false}, {"J", "741", "3500", true},
      {"J", "742", "60000", true},  {"D", "742", "60000", true},  {"J", "491", "60000", true},
      {"D", "803", "60000", true},  {"L", "741", "60000", true},  {"J", "", "60000", true}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(std::string(p.metoda) + " " + p.kst + " " + p.wartosc);
    SrodekTrwaly s = srodek(p.metoda, p.wartosc, 20, 10, Date::fromYmd(2016, 3, 10));
    s.numerKst = p.kst;
    if (p.dozwolona) {
      EXPECT_EQ(metodaNiedozwolona(s), "");
      EXPECT_NO_THROW(policzone(s));
    } else {
      const std::string powod = metodaNiedozwolona(s);
      EXPECT_NE(powod.find(std::string("symbol KŚT ") + p.kst), std::string::npos) << powod;
      EXPECT_NE(powod.find(std::string(p.metoda) == "J" ? "art. 22k ust. 7" : "art. 22k ust. 1"),
                std::string::npos)
          << powod;
      EXPECT_THROW(policzone(s), OdmowaAmortyzacji);
    }
  }
}

// Art. 22k ust. 7 and 1 speak of fixed assets, machines and means of transport: an intangible
// (kind "N") is none of them whatever its symbol, so a licence of 20 000,00 zł accepted on
// 10 March 2016 is written off linearly only (50 %: 10 000,00 a year, April-December 2016
// 9/12 of it = 7 500,00); up to 3 500,00 zł it may go at once (art. 22d ust. 1).
TEST(MetodyAmortyzacji, MetodaNiedozwolonaDlaRodzaju) {
  struct Przypadek {
    const char* rodzaj;
    const char* kst;
    const char* metoda;
    const char* wartosc;
    const char* artykul;  // nullptr: allowed
  } przypadki[] = {{"N", "WNiP", "J", "20000", "art. 22k ust. 7"},
                   {"N", "WNiP", "D", "20000", "art. 22k ust. 1"},
                   {"N", "", "J", "20000", "art. 22k ust. 7"},
                   {"N", "491", "J", "20000", "art. 22k ust. 7"},
                   {"N", "491", "B", "20000", "art. 22k ust. 1"},
                   {"N", "WNiP", "J", "3500,01", "art. 22k ust. 7"},
                   {"N", "WNiP", "J", "3500", nullptr},
                   {"N", "WNiP", "L", "20000", nullptr},
                   {"S", "491", "J", "20000", nullptr},
                   {"S", "491", "D", "20000", nullptr}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(std::string(p.rodzaj) + " " + p.kst + " " + p.metoda + " " + p.wartosc);
    SrodekTrwaly s = srodek(p.metoda, p.wartosc, 100, 50, Date::fromYmd(2016, 3, 10));
    s.rodzajSro = p.rodzaj;
    s.numerKst = p.kst;
    s.nazwaSro = "Licencja programu";
    const std::string powod = metodaNiedozwolona(s);
    if (!p.artykul) {
      EXPECT_EQ(powod, "");
      EXPECT_NO_THROW(policzone(s));
      continue;
    }
    EXPECT_NE(powod.find(p.artykul), std::string::npos) << powod;
    EXPECT_NE(powod.find("\"Licencja programu\""), std::string::npos) << powod;
    EXPECT_NE(powod.find("Wartość niematerialna i prawna"), std::string::npos) << powod;
    EXPECT_THROW(policzone(s), OdmowaAmortyzacji);
  }
  SrodekTrwaly licencja = srodek("L", "20000", 50, 50, Date::fromYmd(2016, 3, 10));
  licencja.rodzajSro = "N";
  licencja.numerKst = "WNiP";
  EXPECT_EQ(odpisyRoku(policzone(licencja), 2016), zl("7500"));
}

// Art. 22c pkt 1: land is not depreciated. A plot (group 0) is refused every method but "N",
// the one-off of a low value too; under "N" it stays in the register without an instalment.
TEST(MetodyAmortyzacji, GruntNieJestAmortyzowany) {
  struct Przypadek {
    const char* kst;
    const char* metoda;
    const char* wartosc;
    bool odmowa;
  } przypadki[] = {{"010", "L", "48000", true},  {"0", "L", "48000", true},
                   {"010", "D", "48000", true},  {"010", "J", "48000", true},
                   {"010", "J", "3000", true},   {"010", "A", "48000", true},
                   {"010", "N", "48000", false}, {"101", "L", "48000", false}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(std::string(p.kst) + " " + p.metoda + " " + p.wartosc);
    SrodekTrwaly s = srodek(p.metoda, p.wartosc, 2.5, 2.5, Date::fromYmd(2016, 3, 10));
    s.numerKst = p.kst;
    s.nazwaSro = "Działka";
    const std::string powod = metodaNiedozwolona(s);
    if (!p.odmowa) {
      EXPECT_EQ(powod, "");
      continue;
    }
    EXPECT_NE(powod.find("art. 22c pkt 1"), std::string::npos) << powod;
    EXPECT_NE(powod.find(std::string("symbol KŚT ") + p.kst), std::string::npos) << powod;
    EXPECT_THROW(policzone(s), OdmowaAmortyzacji);
  }
  SrodekTrwaly grunt = srodek("N", "48000", 0, 0, Date::fromYmd(2016, 3, 10));
  grunt.numerKst = "010";
  EXPECT_EQ(policzone(grunt).size(), 1u);
}

// The first-year 30 % (methods "A" and "B") left the act in 2007 (art. 22k ust. 7 took its
// place): an asset accepted from 2007 on is computed so only after a question that says so.
TEST(MetodyAmortyzacji, Metoda30ZPytaniemOdRoku2007) {
  struct Przypadek {
    const char* metoda;
    int rok;
    bool pytanie;
  } przypadki[] = {{"A", 2016, true}, {"B", 2014, true}, {"A", 2006, false}, {"L", 2016, false}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(std::string(p.metoda) + std::to_string(p.rok));
    SrodekTrwaly s = srodek(p.metoda, "60000", 20, 10, Date::fromYmd(p.rok, 3, 10));
    const std::string pytanie = ostrzezenieMetody30(s);
    EXPECT_EQ(!pytanie.empty(), p.pytanie) << pytanie;
    if (p.pytanie) {
      EXPECT_NE(pytanie.find("art. 22k ust. 7"), std::string::npos);
      EXPECT_NE(pytanie.find(std::to_string(p.rok) + " r."), std::string::npos);
    }
  }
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
  // The schedule stays as computed: December 2024 58,37, the last 25,03 in September 2037.
  EXPECT_EQ(wMiesiacu(w, 2024, 12)->zmUmorzen + wMiesiacu(w, 2024, 12)->zmUmorzen0, zl("58,37"));
  EXPECT_EQ(w.back().dataOperac, Date::fromYmd(2037, 9, 30));
  EXPECT_EQ(w.back().zmUmorzen + w.back().zmUmorzen0, zl("25,03"));
}

// A passenger car of 100 000,00 zł accepted on 12 May 2016 at 20 %, of which 84 000,00 zł
// (20 000 euro at 4,2000) is deductible: 1 400,00 of each 1 666,67 (art. 23 ust. 1 pkt 4).
// The year's December adjustment stays: June..December 2016 make 7/12 of 20 000,00. Each
// year's cost part is 84 % of its write-offs rounded to a grosz, its December taking the
// difference (2016: 84 % of 11 666,67 = 9 800,00 = 6 x 1 400,00 + 1 400,00, so December
// 1 666,65 splits into 1 400,00 + 266,65); over the whole schedule exactly 84 000,00.
TEST(PodzialUmorzenia, SamochodPonadLimitZachowujeWyrownanieGrudnia) {
  SrodekTrwaly s = srodek("L", "100000", 20, 20, Date::fromYmd(2016, 5, 12));
  auto w = policzone(s);
  ASSERT_EQ(podzialUmorzenia(wpis(Date::fromYmd(2016, 6, 1), "", "1400", "266,67"), w),
            SkutekZmiany::Zapisano);
  struct Miesiac {
    int rok, miesiac;
    const char *kup, *nkup;
  };
  for (const Miesiac& m :
       {Miesiac{2016, 6, "1400", "266,67"}, Miesiac{2016, 12, "1400", "266,65"},
        Miesiac{2017, 12, "1400", "266,63"}, Miesiac{2021, 5, "1400", "266,65"}}) {
    auto r = wMiesiacu(w, m.rok, m.miesiac);
    ASSERT_TRUE(r) << m.rok << "-" << m.miesiac;
    EXPECT_EQ(r->zmUmorzen, zl(m.kup)) << m.rok << "-" << m.miesiac;
    EXPECT_EQ(r->zmUmorzen0, zl(m.nkup)) << m.rok << "-" << m.miesiac;
  }
  Currency rok2016, kup;
  for (const auto& r : w) {
    if (r.status != "A") continue;
    if (r.dataOperac.year() == 2016) rok2016 += r.zmUmorzen + r.zmUmorzen0;
    kup += r.zmUmorzen;
  }
  EXPECT_EQ(rok2016, zl("11666,67"));
  EXPECT_EQ(kup, zl("84000"));
  EXPECT_EQ(w.back().dataOperac, Date::fromYmd(2021, 5, 31));
  EXPECT_EQ(w.back().aktUmorzen, zl("100000"));
}

// The limit is found from an instalment's deductible part rounded once, as the act rounds:
// 84 381,11 at 20 % from January 2014 (1 406,35 a month), 20 000 euro at 3,8372 = 76 744,00;
// 1 406,35 x 76 744 / 84 381,11 = 1 279,06499..., entered as 1 279,06 + 127,29. 2014 then
// holds 15 469,87 of write-offs, 14 069,73 of them a cost (December 1 279,13 + 127,24), not
// the 14 069,68 of the entered proportion.
TEST(PodzialUmorzenia, LimitZCzesciZaokraglonejRaz) {
  SrodekTrwaly s = srodek("L", "84381,11", 20, 20, Date::fromYmd(2014, 1, 1));
  auto w = policzone(s);
  ASSERT_EQ(podzialUmorzenia(wpis(Date::fromYmd(2014, 2, 15), "", "1279,06", "127,29"), w),
            SkutekZmiany::Zapisano);
  Currency koszt;
  for (const auto& r : w)
    if (r.status == "A" && r.dataOperac.year() == 2014) koszt += r.zmUmorzen;
  EXPECT_EQ(koszt, zl("14069,73"));
  auto grudzien = wMiesiacu(w, 2014, 12);
  ASSERT_TRUE(grudzien);
  EXPECT_EQ(grudzien->zmUmorzen, zl("1279,13"));
  EXPECT_EQ(grudzien->zmUmorzen0, zl("127,24"));
}

// The split of the car above goes on when its schedule is computed again after it. Each
// write-off is a cost in the share 84 000,00 / the value it is computed on, and each year's
// last instalment brings the cost through it to those shares rounded to a grosz:
// - improved by 20 000,00 on 15-09-2016: from October 2 000,00 a month at 84 000 / 120 000 =
//   70 %; 2016: 4 x 1 666,67 x 84 % + 3 x 2 000,00 x 70 % = 9 800,01 (December 1 400,01);
//   through 2017 5 600,01 + 30 000,00 x 70 % = 26 600,01, so 16 800,00 for 2017;
// - the rate lowered to 10 % from January 2017: 10 000,00 for 2017 at 84 %, 8 400,00
//   (January 833,33 = 700,00 + 133,33);
// - sold on 20-03-2017: January to March at 84 %, through March (11 666,67 + 5 000,01) x 84 %
//   = 14 000,01, so March brings 2017 to 4 200,01.
TEST(PodzialUmorzenia, PrzeliczenieZachowujePodzial) {
  enum class Zdarzenie { Ulepszenie, ZmianaStawki, Sprzedaz };
  struct {
    Zdarzenie zdarzenie;
    const char *koszt2016, *koszt2017;
    int rok, miesiac;
    const char *kup, *nkup;
  } przypadki[] = {
      {Zdarzenie::Ulepszenie, "9800,01", "16800", 2016, 12, "1400,01", "599,99"},
      {Zdarzenie::ZmianaStawki, "9800", "8400", 2017, 1, "700", "133,33"},
      {Zdarzenie::Sprzedaz, "9800", "4200,01", 2017, 3, "1400,01", "266,66"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(static_cast<int>(p.zdarzenie));
    SrodekTrwaly s = srodek("L", "100000", 20, 20, Date::fromYmd(2016, 5, 12));
    auto w = policzone(s);
    ASSERT_EQ(podzialUmorzenia(wpis(Date::fromYmd(2016, 6, 1), "", "1400", "266,67"), w),
              SkutekZmiany::Zapisano);
    SkutekZmiany skutek = SkutekZmiany::Brak;
    switch (p.zdarzenie) {
      case Zdarzenie::Ulepszenie:
        skutek = korektaWartosci(s, wpis(Date::fromYmd(2016, 9, 15), "FV/9", "20000", "0"), w);
        break;
      case Zdarzenie::ZmianaStawki:
        skutek = zmianaStawki(s, wpis(Date::fromYmd(2017, 1, 10), "", "10", "0"), w);
        break;
      case Zdarzenie::Sprzedaz:
        skutek = sprzedazLikwidacja(s, wpis(Date::fromYmd(2017, 3, 20), "FS/3", "0", "0"), w);
        break;
    }
    ASSERT_EQ(skutek, SkutekZmiany::Zapisano);
    Currency koszt2016, koszt2017;
    for (const auto& x : w) {
      if (x.status != "A") continue;
      if (x.dataOperac.year() == 2016) koszt2016 += x.zmUmorzen;
      if (x.dataOperac.year() == 2017) koszt2017 += x.zmUmorzen;
    }
    EXPECT_EQ(koszt2016, zl(p.koszt2016));
    EXPECT_EQ(koszt2017, zl(p.koszt2017));
    auto r = wMiesiacu(w, p.rok, p.miesiac);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->zmUmorzen, zl(p.kup));
    EXPECT_EQ(r->zmUmorzen0, zl(p.nkup));
  }
}

// The cost part of each year and of the whole schedule of the car above: the limit of
// 20 000 euro at the average rate of the acceptance day (art. 23 ust. 1 pkt 4 i ust. 5) is a
// multiple of 2 zł, found from the entered part when it gives that part back; a split no
// such amount gives keeps the entered proportion (100 000,00 x 1 000,02 / 1 666,67 =
// 60 001,08).
TEST(PodzialUmorzenia, CzescKosztowaLatICalegoOkresu) {
  struct {
    const char *kup, *nkup, *kup2016, *kup2017, *razem;
  } przypadki[] = {
      // 84 000,00 / 100 000,00 of 11 666,67 and of 20 000,00.
      {"1400", "266,67", "9800", "16800", "84000"},
      // 20 000 euro at 4,2123 = 84 246,00: 1 666,67 x 0,84246 = 1 404,10.
      {"1404,1", "262,57", "9828,70", "16849,20", "84246"},
      {"1000,02", "666,65", "7000,13", "12000,21", "60001,08"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.kup);
    SrodekTrwaly s = srodek("L", "100000", 20, 20, Date::fromYmd(2016, 5, 12));
    auto w = policzone(s);
    ASSERT_EQ(podzialUmorzenia(wpis(Date::fromYmd(2016, 6, 1), "", p.kup, p.nkup), w),
              SkutekZmiany::Zapisano);
    Currency rok2016, rok2017, razem, nkup;
    for (const auto& r : w) {
      if (r.status != "A") continue;
      const int rok = r.dataOperac.year();
      (rok == 2016 ? rok2016 : rok == 2017 ? rok2017 : razem) += r.zmUmorzen;
      nkup += r.zmUmorzen0;
    }
    EXPECT_EQ(rok2016, zl(p.kup2016));
    EXPECT_EQ(rok2017, zl(p.kup2017));
    EXPECT_EQ(rok2016 + rok2017 + razem, zl(p.razem));
    EXPECT_EQ(rok2016 + rok2017 + razem + nkup, zl("100000"));
  }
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
  usunWiersz(s, w, od);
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
  poprawionoWiersz(s, w, 1, Currency(), zl("58,33"));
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
  poprawionoWiersz(n, w, 1, zl("-500"), Currency());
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

// --- Corrections and rate changes in any order of entry ---

// A machine of 48 000,00 at 10 %, accepted on 10 January 2016: 400,00 a month from February.
SrodekTrwaly maszyna() {
  return srodek("L", "48000", 10, 10, Date::fromYmd(2016, 1, 10));
}

struct Zmiana {
  bool stawka;  // a rate change; a value correction otherwise
  Date data;
  const char* dokument;
  const char* kwota;
};

std::vector<OperacjaSrodka> wprowadzone(const SrodekTrwaly& s, const std::vector<Zmiana>& zmiany) {
  auto w = policzone(s);
  for (const auto& z : zmiany) {
    WpisKorekty k = wpis(z.data, z.dokument, z.kwota, "0");
    EXPECT_EQ(z.stawka ? zmianaStawki(s, k, w) : korektaWartosci(s, k, w), SkutekZmiany::Zapisano)
        << z.data.toString();
  }
  return w;
}

struct PrzypadekKolejnosci {
  const char* nazwa;
  std::vector<Zmiana> zmiany;  // in the order of entry; also entered the other way round
  const char* wartosc;         // the value in the end (art. 22g ust. 17)
  std::vector<Rata> raty;
};

class KolejnoscWprowadzania : public testing::TestWithParam<PrzypadekKolejnosci> {};

TEST_P(KolejnoscWprowadzania, TeSameKwotyWKazdejKolejnosci) {
  const auto& p = GetParam();
  SrodekTrwaly s = maszyna();
  auto wprost = wprowadzone(s, p.zmiany);
  auto odwrotnie = wprowadzone(s, {p.zmiany.rbegin(), p.zmiany.rend()});
  EXPECT_EQ(wprost, odwrotnie);
  long korekt = std::count_if(p.zmiany.begin(), p.zmiany.end(), [](auto& z) { return !z.stawka; });
  EXPECT_EQ(std::count_if(wprost.begin(), wprost.end(), [](auto& r) { return r.status == "K"; }),
            korekt)
      << "every correction row kept";
  for (const auto& r : p.raty) {
    auto w = wMiesiacu(wprost, r.rok, r.miesiac);
    ASSERT_TRUE(w) << r.rok << "-" << r.miesiac;
    EXPECT_EQ(w->zmUmorzen, zl(r.kwota)) << r.rok << "-" << r.miesiac;
    EXPECT_DOUBLE_EQ(w->stawkaAmo, r.stawka) << r.rok << "-" << r.miesiac;
  }
  // Rows in the order of their months, each total the previous one with the row's changes.
  for (std::size_t i = 1; i < wprost.size(); ++i) {
    EXPECT_FALSE(wprost[i].dataOperac < wprost[i - 1].dataOperac &&
                 wprost[i].dataOperac.month() != wprost[i - 1].dataOperac.month())
        << i;
    EXPECT_EQ(wprost[i].aktWartosc, wprost[i - 1].aktWartosc + wprost[i].zmWartosc) << i;
    EXPECT_EQ(wprost[i].aktUmorzen, wprost[i - 1].aktUmorzen + wprost[i].zmUmorzen) << i;
  }
  EXPECT_EQ(wprost.back().aktWartosc, zl(p.wartosc));
  EXPECT_EQ(wprost.back().aktUmorzen, zl(p.wartosc));
}

INSTANTIATE_TEST_SUITE_P(
    Przypadki, KolejnoscWprowadzania,
    testing::Values(
        // +6 000,00 in September, then a forgotten +4 000,00 of June: 52 000,00 from July
        // (5 200,00 a year, July..December 2 600,00), 58 000,00 from October (5 800,00 a year,
        // October..December 1 450,00).
        PrzypadekKolejnosci{"UlepszeniePozniejWprowadzone",
                            {{false, Date::fromYmd(2016, 9, 15), "FV/9", "6000"},
                             {false, Date::fromYmd(2016, 6, 20), "FV/6", "4000"}},
                            "58000",
                            {{2016, 6, "400", 10},
                             {2016, 7, "433,33", 10},
                             {2016, 9, "433,33", 10},
                             {2016, 10, "483,33", 10},
                             {2016, 12, "483,34", 10},
                             {2017, 12, "483,37", 10}}},
        // 5 % from January 2017: 200,00 a month on 48 000,00, 225,00 on 54 000,00 from
        // October.
        PrzypadekKolejnosci{"StawkaPrzedUlepszeniem",
                            {{false, Date::fromYmd(2017, 9, 15), "FV/9", "6000"},
                             {true, Date::fromYmd(2017, 1, 10), "ZS/1", "5"}},
                            "54000",
                            {{2016, 12, "400", 10},
                             {2017, 1, "200", 5},
                             {2017, 9, "200", 5},
                             {2017, 10, "225", 5},
                             {2017, 12, "225", 5},
                             {2018, 1, "225", 5}}},
        // 5 % from 2018, then 8 % from 2017: 2017 takes 8 % (320,00 a month), 2018 keeps 5 %.
        PrzypadekKolejnosci{"DwieZmianyStawki",
                            {{true, Date::fromYmd(2018, 1, 5), "ZS/2", "5"},
                             {true, Date::fromYmd(2017, 1, 5), "ZS/1", "8"}},
                            "48000",
                            {{2017, 1, "320", 8}, {2017, 12, "320", 8}, {2018, 1, "200", 5}}}),
    [](const auto& info) { return info.param.nazwa; });

// Deleting a correction gives back the schedule of the value without it: the write-offs end
// at the value (art. 22h ust. 1 pkt 1), not at the value with the deleted improvement.
// A sale or liquidation deleted: the instalments it stopped come back, and the schedule is the
// one the asset had before it (48 000,00 at 10 %: 400,00 a month up to the last 400,00 of
// January 2026; degressive: 1 204,00 a month in 2016).
TEST(UsuniecieWiersza, SprzedazUsunietaWznawiaRaty) {
  for (SrodekTrwaly s : {maszyna(), srodek("D", "90300", 20, 10, Date::fromYmd(2014, 12, 10))}) {
    auto w = policzone(s);
    ASSERT_EQ(sprzedazLikwidacja(s, wpis(Date::fromYmd(2016, 6, 20), "LT/1", "0", "0"), w),
              SkutekZmiany::Zapisano);
    ASSERT_LT(w.size(), policzone(s).size()) << "the sale stops the instalments";
    auto sp = std::find_if(w.begin(), w.end(), [](auto& r) { return r.status == "S"; });
    ASSERT_NE(sp, w.end());
    usunWiersz(s, w, static_cast<int>(sp - w.begin()));
    EXPECT_EQ(w, policzone(s)) << s.metodaAmo;
    EXPECT_EQ(w.back().aktUmorzen, s.wartoscAmo) << s.metodaAmo;
  }
  auto w = policzone(maszyna());
  EXPECT_EQ(w.back().dataOperac, Date::fromYmd(2026, 1, 31));
  EXPECT_EQ(wMiesiacu(w, 2016, 9)->zmUmorzen, zl("400"));
}

TEST(UsuniecieWiersza, KorektaZabieraRatyLiczoneOdNiej) {
  for (SrodekTrwaly s : {maszyna(), srodek("D", "90300", 20, 10, Date::fromYmd(2014, 12, 10))}) {
    auto w = policzone(s);
    ASSERT_EQ(korektaWartosci(s, wpis(Date::fromYmd(2016, 4, 20), "FV/9", "6000", "0"), w),
              SkutekZmiany::Zapisano);
    auto k = std::find_if(w.begin(), w.end(), [](auto& r) { return r.status == "K"; });
    ASSERT_NE(k, w.end());
    usunWiersz(s, w, static_cast<int>(k - w.begin()));
    EXPECT_EQ(w, policzone(s)) << s.metodaAmo;
    EXPECT_EQ(w.back().aktUmorzen, s.wartoscAmo) << s.metodaAmo;
    for (const auto& r : w) EXPECT_LE(r.aktUmorzen, r.aktWartosc) << s.metodaAmo;
  }
  // 48 000,00: 4 400,00 in 2016, 4 800,00 a year 2017..2025, the last 400,00 in January 2026.
  auto w = policzone(maszyna());
  EXPECT_EQ(w.size(), 121u);
  EXPECT_EQ(w.back().dataOperac, Date::fromYmd(2026, 1, 31));
  EXPECT_EQ(w.back().zmUmorzen, zl("400"));
  // Degressive: 2016 back to 12 x 1 204,00.
  auto d = policzone(srodek("D", "90300", 20, 10, Date::fromYmd(2014, 12, 10)));
  EXPECT_EQ(wMiesiacu(d, 2016, 5)->zmUmorzen, zl("1204"));

  // A one-off asset's correction goes with the instalment that wrote it off.
  SrodekTrwaly j = srodek("J", "4500", 100, 20, Date::fromYmd(2024, 2, 10));
  auto wj = policzone(j);
  ASSERT_EQ(korektaWartosci(j, wpis(Date::fromYmd(2024, 5, 20), "FK/3", "500", "0"), wj),
            SkutekZmiany::Zapisano);
  usunWiersz(j, wj, 2);
  ASSERT_EQ(wj.size(), 2u);
  EXPECT_EQ(wj.back().aktWartosc, zl("4500"));
  EXPECT_EQ(wj.back().aktUmorzen, zl("4500"));
}

// An edited correction (amount or date) gives the schedule of the correction so entered.
TEST(PoprawaWiersza, KorektaJakWprowadzonaOdNowa) {
  SrodekTrwaly s = maszyna();
  struct Przypadek {
    const char* kwota;
    Date data;
  };
  for (const auto& p : {Przypadek{"2000", Date::fromYmd(2016, 9, 15)},
                        Przypadek{"6000", Date::fromYmd(2016, 6, 20)},
                        Przypadek{"6000", Date::fromYmd(2017, 3, 1)}}) {
    auto w = wprowadzone(s, {{false, Date::fromYmd(2016, 9, 15), "FV/9", "6000"}});
    auto k = std::find_if(w.begin(), w.end(), [](auto& r) { return r.status == "K"; });
    ASSERT_NE(k, w.end());
    const int i = static_cast<int>(k - w.begin());
    w[i].zmWartosc = zl(p.kwota);
    w[i].dataOperac = p.data;
    w[i].opisOperac = "Dn.15-09-2016 FV/9";
    poprawionoWiersz(s, w, i, zl("6000"), Currency());
    auto wprost = wprowadzone(s, {{false, p.data, "FV/9", p.kwota}});
    for (auto& r : wprost)
      if (r.status == "K") r.opisOperac = "Dn.15-09-2016 FV/9";
    EXPECT_EQ(w, wprost) << p.kwota << " " << p.data.toString();
  }
}

}  // namespace

}  // namespace harmonogram_test
