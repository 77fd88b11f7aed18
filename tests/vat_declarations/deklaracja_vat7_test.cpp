// The VAT-7 box computation over a table of declarations, the carry-over into a new
// declaration and the coefficient box.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <vector>

#include "fixtures/okres.h"
#include "platform/core/text.h"
#include "vat_declarations/deklaracja_vat7.h"

namespace deklaracja_vat7_test {

namespace {

using Pola = std::vector<std::pair<const char*, const char*>>;

// Builds a declaration from the listed boxes only. A box left out stays without a value, which is
// not the same as a box holding zero: the rounding test below checks that an empty box stays
// empty.
TDeklaracjaVat7 deklaracja(const Pola& kwoty) {
  TDeklaracjaVat7 d;
  // Amounts are parsed from text, so a table can hold grosze exactly as a user would type them,
  // with a comma ("12,34") or a point ("0.85").
  for (const auto& [pole, wartosc] : kwoty) d.ustawKwote(pole, core::Currency::parse(wartosc));
  return d;
}

// One row of the computation table: the boxes typed before the run and the boxes compared after
// it.
struct PrzypadekObliczenia {
  const char* nazwa;
  // Passed on as the second argument. The first two rows differ only in it: with exempt sales
  // alone, "Z" leaves the period's purchases out of the deduction, while "L" deducts them.
  const char* jakLiczyc7;
  Pola dane;
  // Only the boxes listed here are compared, so a change in any other box goes unnoticed by that
  // row.
  Pola wynik;
};

// The settlement rows pin the order of the limits. Cash register relief of 300 against tax of 100
// is cut to 100 and the remaining 200 moves to DE6_Vat, which then counts in DE7_Vat. The DE3_Vat
// relief comes next and gets only what is left: 300 - 100 = 200 of the 500 typed. Input tax of
// 1200 against 1000 leaves DE5_Vat 200, and DE6_Vat 50 raises DE7_Vat to 250.
TEST(ObliczenieVat7, TabelaPrzypadkow) {
  // How the first rows add up: under "Z" DD43_Vat is only the carried amounts, 20 - 5 = 15; under
  // "L" it is 20 - 5 + 100 + 50 + 7 + 3 = 175. In the row 18 case MD6_Vat is added to the net
  // total, 1000 + 50 = 1050, and the tax is 230 - 30 + 11 = 211. Rounding comes before summing:
  // 100,50 becomes 101 and -0,50 becomes -1, so DD43_Vat is 100 and DE4_Vat 230 - 100 = 130. A
  // coefficient of 50 turns 333 into 166,5, hence 167.
  const PrzypadekObliczenia przypadki[] = {
      {"tylko sprzedaż zwolniona, Z",
       "Z",
       {{"DC1_Netto", "1000"},
        {"DD31_Vat", "100"},
        {"DD33_Vat", "50"},
        {"DD4_Netto", "100"},
        {"DD11_Przen", "20"},
        {"DD12_Przen", "-5"},
        {"MD3_Vat", "7"},
        {"MD4_Vat", "3"}},
       {{"DC9_Netto", "1000"},
        {"DC42_Netto", "0"},
        {"MD1_Vat", "0"},
        {"MD2_Vat", "0"},
        {"MD1_Netto", "0"},
        {"DD43_Vat", "15"},
        {"DE1_Vat", "0"},
        {"DE5_Vat", "15"},
        {"DE7_Vat", "15"},
        {"DE9_Vat", "15"}}},
      {"tylko sprzedaż zwolniona, L",
       "L",
       {{"DC1_Netto", "1000"},
        {"DD31_Vat", "100"},
        {"DD33_Vat", "50"},
        {"DD4_Netto", "100"},
        {"DD11_Przen", "20"},
        {"DD12_Przen", "-5"},
        {"MD3_Vat", "7"},
        {"MD4_Vat", "3"}},
       {{"DC42_Netto", "1"},
        {"MD1_Vat", "100"},
        {"MD2_Vat", "50"},
        {"DD43_Vat", "175"},
        {"DE5_Vat", "175"}}},
      {"wiersze 2a i 3a nie wchodzą do sumy",
       "L",
       {{"DC6_Netto", "1000"}, {"DC6_Vat", "230"}, {"MC7_Netto", "500"}, {"DC2A_Netto", "300"}},
       {{"DC9_Netto", "1000"}, {"DC9_Vat", "230"}, {"DE1_Vat", "230"}, {"DE4_Vat", "230"}}},
      {"wiersz 18 obniża podatek",
       "L",
       {{"DC6_Netto", "1000"},
        {"DC6_Vat", "230"},
        {"MC5_Vat", "30"},
        {"MD6_Vat", "50"},
        {"MD7_Vat", "11"}},
       {{"DC9_Netto", "1050"}, {"DC9_Vat", "211"}, {"DE4_Vat", "211"}}},
      {"należny 1 000 wobec naliczonego 1 200",
       "L",
       {{"DC6_Netto", "4348"},
        {"DC6_Vat", "1000"},
        {"DD33_Vat", "1200"},
        {"DD4_Netto", "100"},
        {"DE6_Vat", "50"}},
       {{"DD43_Vat", "1200"},
        {"DE1_Vat", "0"},
        {"DE4_Vat", "0"},
        {"DE5_Vat", "200"},
        {"DE7_Vat", "250"},
        {"DE9_Vat", "250"}}},
      {"kasy rejestrujące 300 przy podatku 100",
       "L",
       {{"DC6_Netto", "435"}, {"DC6_Vat", "100"}, {"DE2_Vat", "300"}},
       {{"DE1_Vat", "100"},
        {"DE2_Vat", "100"},
        {"DE6_Vat", "200"},
        {"DE4_Vat", "0"},
        {"DE7_Vat", "200"},
        {"DE9_Vat", "200"}}},
      {"zaniechanie ograniczone do reszty",
       "L",
       {{"DC6_Netto", "1305"}, {"DC6_Vat", "300"}, {"DE2_Vat", "100"}, {"DE3_Vat", "500"}},
       {{"DE3_Vat", "200"}, {"DE4_Vat", "0"}}},
      {"zwrot ponad nadwyżkę i terminy ponad zwrot",
       "L",
       {{"DD33_Vat", "500"},
        {"DD4_Netto", "100"},
        {"DE8_Vat", "600"},
        {"MD9_Vat", "300"},
        {"MD8_Vat", "200"},
        {"MD5_Vat", "100"}},
       {{"DE7_Vat", "500"},
        {"DE8_Vat", "500"},
        {"DE9_Vat", "0"},
        {"MD5_Vat", "100"},
        {"MD8_Vat", "200"},
        {"MD9_Vat", "300"}}},
      // A typed box still holding grosze is taken in whole złoty, as its box shows it.
      {"spis z natury 12,34",
       "L",
       {{"DC8_Vat", "12,34"}},
       {{"DC8_Vat", "12"}, {"DC9_Vat", "12"}, {"DE1_Vat", "12"}, {"DE4_Vat", "12"}}},
      {"grosze w sprzedaży, nadwyżce i korekcie",
       "L",
       {{"DC6_Netto", "1000,50"},
        {"DC6_Vat", "230,49"},
        {"DD11_Przen", "100,50"},
        {"MD4_Vat", "-0,50"}},
       {{"DC6_Netto", "1001"},
        {"DC9_Netto", "1001"},
        {"DC6_Vat", "230"},
        {"DC9_Vat", "230"},
        {"DD11_Przen", "101"},
        {"MD4_Vat", "-1"},
        {"DD43_Vat", "100"},
        {"DE4_Vat", "130"}}},
      {"wskaźnik 50 % z 333",
       "L",
       {{"DC6_Netto", "100"}, {"DD32_Netto", "333"}, {"DD32_Vat", "77"}, {"DD4_Netto", "50"}},
       {{"MD1_Netto", "167"}, {"MD1_Vat", "39"}}},
      {"wskaźnik 0 i 100 w grupach 2 i 4",
       "L",
       {{"DC6_Netto", "100"},
        {"DD22_Netto", "200"},
        {"DD24_Vat", "46"},
        {"DD21_Netto", "10"},
        {"DD4_Netto", "0"}},
       {{"MD1_Netto", "10"}, {"MD2_Vat", "0"}}},
      // 1 206 518 483 823,01 x 87 % = 1 049 671 080 926,0187; with 8 752 402 719 835,48 it is
      // 9 802 073 800 761,4987, below the half złoty (through a double it read as 762).
      {"wskaźnik 87 % przy kwotach bilionów złotych",
       "L",
       {{"DC6_Netto", "100"},
        {"DD21_Vat", "8752402719835,48"},
        {"DD22_Vat", "1206518483823,01"},
        {"DD4_Netto", "87"}},
       {{"MD1_Vat", "9802073800761"}}},
  };
  for (const PrzypadekObliczenia& p : przypadki) {
    TDeklaracjaVat7 d = deklaracja(p.dane);
    // The returned message is ignored here, even in the row whose terms 100 + 200 + 300 = 600
    // exceed the refund cut to 500. TerminyZwrotu checks the messages.
    obliczDeklaracjeVat7(d, p.jakLiczyc7);
    // Typed boxes may appear among the results too, because the computation rewrites some of them,
    // as when it lowers DE8_Vat from 600 to 500.
    for (const auto& [pole, oczekiwana] : p.wynik)
      EXPECT_EQ(d.kwota(pole), core::Currency::parse(oczekiwana)) << p.nazwa << ": " << pole;
  }
}

// The refund's terms are the user's: kept when they add up to the refund, otherwise the
// computation refuses them, naming the terms and the refund, and moves none of them.
TEST(ObliczenieVat7, TerminyZwrotu) {
  // The refund is first cut to the excess and only then compared with the terms, so 600 typed in
  // both places ends as a refund of 500 against terms of 600 and is refused. A refund with no term
  // typed at all is accepted, while a term without a refund is not.
  struct Przypadek {
    const char* nazwa;
    const char* zwrot;                   // typed DE8_Vat
    std::array<const char*, 3> terminy;  // 25, 60 and 180 days; nullptr: not typed
    const char* zwrotPo;                 // DE8_Vat after the computation
    const char* przeniesienie;           // DE9_Vat
    const char* komunikat;               // nullptr: accepted
  };
  // Excess 500 in every case: input tax 500, no tax due.
  const Przypadek przypadki[] = {
      {"terminy równe zwrotowi", "500", {"100", "400", nullptr}, "500", "0", nullptr},
      {"zwrot części nadwyżki w 60 dniach",
       "300",
       {nullptr, "300", nullptr},
       "300",
       "200",
       nullptr},
      {"bez zwrotu i terminów", nullptr, {nullptr, nullptr, nullptr}, "0", "500", nullptr},
      {"zwrot bez terminów", "200", {nullptr, nullptr, nullptr}, "200", "300", nullptr},
      {"zwrot w 60 dniach ponad nadwyżkę",
       "600",
       {nullptr, "600", nullptr},
       "500",
       "0",
       "Kwoty zwrotu w terminach 25, 60 i 180 dni (0,00 + 600,00 + 0,00 = 600,00) nie składają "
       "się na kwotę do zwrotu na rachunek bankowy (500,00).\nPopraw kwoty zwrotu ..."},
      {"terminy poniżej zwrotu",
       "500",
       {"100", nullptr, nullptr},
       "500",
       "0",
       "Kwoty zwrotu w terminach 25, 60 i 180 dni (100,00 + 0,00 + 0,00 = 100,00) nie składają "
       "się na kwotę do zwrotu na rachunek bankowy (500,00).\nPopraw kwoty zwrotu ..."},
      {"termin bez zwrotu",
       nullptr,
       {nullptr, nullptr, "100"},
       "0",
       "500",
       "Kwoty zwrotu w terminach 25, 60 i 180 dni (0,00 + 0,00 + 100,00 = 100,00) nie składają "
       "się na kwotę do zwrotu na rachunek bankowy (0,00).\nPopraw kwoty zwrotu ..."},
  };
  // The order must follow `terminy`, that is 25, 60 and 180 days, which is also the order of the
  // three amounts in the message.
  const char* pola[] = {"MD9_Vat", "MD8_Vat", "MD5_Vat"};
  for (const Przypadek& p : przypadki) {
    // Input tax of 500 in DD33_Vat at a coefficient of 100, with no sales, gives the excess of 500
    // every row relies on.
    TDeklaracjaVat7 d = deklaracja({{"DD33_Vat", "500"}, {"DD4_Netto", "100"}});
    // A nullptr leaves the box without a value instead of typing zero, so the rows also cover
    // boxes the user never touched.
    if (p.zwrot) d.ustawKwote("DE8_Vat", core::Currency::parse(p.zwrot));
    for (int i = 0; i < 3; ++i)
      if (p.terminy[i]) d.ustawKwote(pola[i], core::Currency::parse(p.terminy[i]));
    const std::optional<std::string> k = obliczDeklaracjeVat7(d, "L");
    EXPECT_EQ(d.kwota("DE7_Vat"), core::Currency::fromUnits(500)) << p.nazwa;
    EXPECT_EQ(d.kwota("DE8_Vat"), core::Currency::parse(p.zwrotPo)) << p.nazwa;
    // The carry-over is the excess less the refund after its cut: 500 - 300 = 200, and 0 when 600
    // was cut to 500.
    EXPECT_EQ(d.kwota("DE9_Vat"), core::Currency::parse(p.przeniesienie)) << p.nazwa;
    // The terms must come out as typed in refused rows as well; an untyped one reads as zero.
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(d.kwota(pola[i]), core::Currency::parse(p.terminy[i] ? p.terminy[i] : "0"))
          << p.nazwa << ": " << pola[i];
    // The whole text is compared, so an accepted row must return no message and a refused one must
    // show the sums with two decimals.
    EXPECT_EQ(k.value_or(""), p.komunikat ? p.komunikat : "") << p.nazwa;
  }
}

// The computation overwrites its own inputs: the second run finds DE2_Vat already cut from 300 to
// 100 and DE6_Vat already at 200. It must neither move the surplus again nor clear it, since a
// user may compute the same declaration many times.
TEST(ObliczenieVat7, PowtorzeniePonownieLiczyWszystko) {
  TDeklaracjaVat7 d = deklaracja({{"DC6_Netto", "435"}, {"DC6_Vat", "100"}, {"DE2_Vat", "300"}});
  obliczDeklaracjeVat7(d, "L");
  obliczDeklaracjeVat7(d, "L");
  EXPECT_EQ(d.kwota("DE2_Vat"), core::Currency::fromUnits(100));
  EXPECT_EQ(d.kwota("DE6_Vat"), core::Currency::fromUnits(200));
  EXPECT_EQ(d.kwota("DE7_Vat"), core::Currency::fromUnits(200));
}

TEST(NowaDeklaracjaVat7, WskaznikZPoprzedniej) {
  // A stored coefficient strictly between 0 and 1 is taken as a fraction and multiplied by 100, so
  // 0.85 becomes 85. Exactly 1 stays 1 per cent, and 33.5 is carried without rounding.
  const std::pair<const char*, const char*> przypadki[] = {
      {"0.85", "85"}, {"1", "1"}, {"2", "2"}, {"100", "100"}, {"0", "0"}, {"33.5", "33.5"}};
  for (const auto& [zapisany, oczekiwany] : przypadki) {
    TDeklaracjaVat7 p = deklaracja({{"DD4_Netto", zapisany}, {"DE9_Vat", "321"}});
    p.ustawTekst("P_NIP", "526-000-12-46");
    // No proportion of the previous year is passed, so the coefficient has to come from the
    // previous declaration even though January opens a year.
    TDeklaracjaVat7 d =
        nowaDeklaracjaVat7(core::Period::month(2015, 1), &p, core::Date::fromYmd(2015, 2, 3), "L");
    EXPECT_EQ(d.kwota("DD4_Netto"), core::Currency::parse(oczekiwany)) << zapisany;
    // The previous declaration's DE9_Vat opens the new one as DD11_Przen.
    EXPECT_EQ(d.kwota("DD11_Przen"), core::Currency::fromUnits(321));
    EXPECT_EQ(d.tekst("P_NIP"), "526-000-12-46");
    EXPECT_EQ(d.tekst("CelZlozeni"), "X");
    EXPECT_EQ(d.data("Wypelniono"), core::Date::fromYmd(2015, 2, 3));
  }
}

// The year's proportion (art. 90 ust. 4): a declaration within the year keeps the previous
// one's, the year's first takes the one of the previous year's sales, monthly and quarterly
// alike; without such sales (art. 90 ust. 8) the previous declaration's, or 100.
TEST(DeklaracjaVat7, ProporcjaNowejDeklaracji) {
  // The previous declaration holds 85 and the year's proportion, where there is one, is 87, so the
  // expected number tells which source was used: 85, 87 or the default of 100.
  struct Przypadek {
    const char* nazwa;
    const char* okres;
    const char* rokPoprzedniej;  // nullptr: no previous declaration
    // No value means the previous year had no sales to count, which differs from a proportion of
    // zero.
    std::optional<long long> proporcjaRoku;
    long long oczekiwana;
  };
  const Przypadek przypadki[] = {
      {"luty po styczniu", "201502", "2015", 87, 85},
      {"II kwartał po I", "20152", "2015", 87, 85},
      {"styczeń po grudniu", "201501", "2014", 87, 87},
      {"I kwartał po IV", "20151", "2014", 87, 87},
      {"I kwartał bez poprzedniej", "20151", nullptr, 87, 87},
      {"styczeń, rok bez sprzedaży", "201501", "2014", std::nullopt, 85},
      {"pierwsza deklaracja firmy", "20151", nullptr, std::nullopt, 100},
  };
  for (const Przypadek& p : przypadki) {
    TDeklaracjaVat7 poprzednia = deklaracja({{"DD4_Netto", "85"}});
    // The year written here decides whether the new period continues the same year: "2015" before
    // 201502 keeps 85, "2014" before 201501 takes 87.
    if (p.rokPoprzedniej) poprzednia.ustawTekst("D_ROK", p.rokPoprzedniej);
    std::optional<core::Currency> roku;
    if (p.proporcjaRoku) roku = core::Currency::fromUnits(*p.proporcjaRoku);
    const TDeklaracjaVat7 d =
        nowaDeklaracjaVat7(fixtures::okres(p.okres), p.rokPoprzedniej ? &poprzednia : nullptr,
                           core::Date{}, "L", roku);
    EXPECT_EQ(d.kwota("DD4_Netto"), core::Currency::fromUnits(p.oczekiwana)) << p.nazwa;
  }
}

// The boxes a user types hold whole złoty once left, as their file positions do; the purchase
// groups keep their grosze and the coefficient its fraction.
TEST(KwotyVat7, WpisaneKwotyZaokraglanePoWyjsciu) {
  struct Przypadek {
    const char* pole;
    const char* wpisana;
    const char* zostaje;
  };
  // Halves round away from zero: 2,5 gives 3 and -0,50 gives -1, while 0,49 gives 0. The row
  // "md4_vat" requires the box to be recognised whatever the case of its name. The last three rows
  // are boxes that must pass through unchanged.
  const Przypadek przypadki[] = {{"MD6_Vat", "1234,49", "1234"},   {"MD7_Vat", "283,94", "284"},
                                 {"DC8_Vat", "12,34", "12"},       {"DC42_Vat", "0,50", "1"},
                                 {"MD3_Vat", "-0,50", "-1"},       {"md4_vat", "-7,51", "-8"},
                                 {"DE2_Vat", "99,99", "100"},      {"DE3_Vat", "10,01", "10"},
                                 {"DE6_Vat", "3,5", "4"},          {"DE8_Vat", "3875,34", "3875"},
                                 {"MD9_Vat", "1,49", "1"},         {"MD8_Vat", "2,5", "3"},
                                 {"MD5_Vat", "0,49", "0"},         {"MC8_Vat", "230,45", "230"},
                                 {"DD31_Netto", "10,55", "10,55"}, {"DD24_Vat", "0,5", "0,5"},
                                 {"DD4_Netto", "33,5", "33,5"}};
  for (const Przypadek& p : przypadki) {
    TDeklaracjaVat7 d = deklaracja({{p.pole, p.wpisana}});
    zaokraglijWpisanaKwote(d, p.pole);
    EXPECT_EQ(d.kwota(p.pole), core::Currency::parse(p.zostaje)) << p.pole;
  }
  // Leaving an empty box must not put a zero into it.
  TDeklaracjaVat7 pusta;
  zaokraglijWpisanaKwote(pusta, "DE8_Vat");
  EXPECT_FALSE(pusta.maWartosc("DE8_Vat"));
}

TEST(NowaDeklaracjaVat7, OkresIZnaczniki) {
  TDeklaracjaVat7 m = nowaDeklaracjaVat7(core::Period::month(2015, 3), nullptr, core::Date{}, "L");
  EXPECT_EQ(m.tekst("D_ROK"), "2015");
  EXPECT_EQ(m.tekst("D_MIESIAC"), "03");
  EXPECT_EQ(m.tekst("DeklaVat7K"), "M");
  // The period is read back from the declaration's own fields, so what was written for a month or
  // a quarter has to lead back to the same period.
  EXPECT_EQ(m.okres(), core::Period::month(2015, 3));
  EXPECT_EQ(m.kwota("DD4_Netto"), core::Currency::fromUnits(100));
  // The carry-over box gets a value even when there is no previous declaration to take it from.
  EXPECT_TRUE(m.maWartosc("DD11_Przen"));
  EXPECT_EQ(m.tekst("D_Nalicz_N"), "X");
  EXPECT_EQ(m.tekst("D_Nalezn_N"), "X");
  EXPECT_FALSE(m.liczba("Zalaczn_ZD").has_value());
  TDeklaracjaVat7 k =
      nowaDeklaracjaVat7(core::Period::quarter(2015, 2), nullptr, core::Date{}, "L");
  EXPECT_EQ(k.tekst("D_KWARTAL"), "2");
  // A quarterly declaration leaves the month empty; only the quarter identifies its period.
  EXPECT_EQ(k.tekst("D_MIESIAC"), "");
  EXPECT_EQ(k.tekst("DeklaVat7K"), "K");
  EXPECT_EQ(k.okres(), core::Period::quarter(2015, 2));
  // The firm's first declaration, of a month or a quarter, is marked a filing.
  for (const TDeklaracjaVat7* d : {&m, &k}) {
    EXPECT_EQ(d->tekst("CelZlozeni"), "X");
    // Trimmed because a box holding only blanks counts as unmarked.
    EXPECT_EQ(core::trim(d->tekst("CelKorekta")), "");
  }
}

TEST(NowaDeklaracjaVat7, ZakupyOkresuBezSprzedazyPrzechodzaTylkoPrzyZ) {
  // The previous period had only exempt sales: with "Z" its purchases wait for this one.
  TDeklaracjaVat7 p = deklaracja({{"DC1_Netto", "1000"},
                                  {"DD21_Netto", "10"},
                                  {"DD31_Netto", "100"},
                                  {"DD31_Vat", "23"},
                                  {"DD24_Vat", "4"},
                                  {"DD34_Vat", "5"}});
  TDeklaracjaVat7 z = nowaDeklaracjaVat7(core::Period::month(2015, 2), &p, core::Date{}, "Z");
  // The previous period's own purchases join those it had itself carried: 10 + 100 = 110 net.
  // DD24_Vat likewise becomes 4 + 5 = 9, and DD21_Vat is 23 because nothing was carried there
  // before.
  EXPECT_EQ(z.kwota("DD21_Netto"), core::Currency::fromUnits(110));
  EXPECT_EQ(z.kwota("DD21_Vat"), core::Currency::fromUnits(23));
  EXPECT_EQ(z.kwota("DD24_Vat"), core::Currency::fromUnits(9));
  // The same previous declaration under "L" carries nothing, since that method already deducts
  // purchases in a period of exempt sales.
  TDeklaracjaVat7 l = nowaDeklaracjaVat7(core::Period::month(2015, 2), &p, core::Date{}, "L");
  EXPECT_EQ(l.kwota("DD21_Netto"), core::Currency{});
  EXPECT_EQ(l.kwota("DD24_Vat"), core::Currency{});
  // A period with taxable sales carries nothing, also with "Z".
  p.ustawKwote("DC6_Netto", core::Currency::fromUnits(1));
  EXPECT_EQ(
      nowaDeklaracjaVat7(core::Period::month(2015, 2), &p, core::Date{}, "Z").kwota("DD21_Netto"),
      core::Currency{});
}

TEST(WskaznikVat7, SprawdzenieIPrzeliczenie) {
  // Both ends of the range, 0 and 100, are valid; the smallest step above it, 100,01, is refused,
  // as are negative numbers and text that is no number.
  const std::pair<const char*, bool> teksty[] = {{"0", true},   {"100", true},     {"33,5", true},
                                                 {"-1", false}, {"100,01", false}, {"abc", false}};
  for (const auto& [tekst, dobry] : teksty) {
    double w = 0;
    // No returned message means the text was accepted.
    EXPECT_EQ(!sprawdzWskaznik(tekst, w).has_value(), dobry) << tekst;
  }
  double w = 0;
  EXPECT_EQ(*sprawdzWskaznik("abc", w),
            "Błędnie wprowadzona wartość wskaźnika!  Wprowadź poprawnie ...");
  // The proportion is rounded up to the whole percent.
  const std::pair<const char*, double> zaokraglone[] = {
      {"80,20", 81}, {"0,5", 1}, {"80", 80}, {"33,5", 34}, {"99,01", 100}, {"0", 0}, {"100", 100}};
  for (const auto& [tekst, procent] : zaokraglone) {
    // Reset to a value no valid text can give, so the "0" row proves that the result was really
    // written.
    w = -1;
    EXPECT_FALSE(sprawdzWskaznik(tekst, w).has_value()) << tekst;
    EXPECT_EQ(w, procent) << tekst;
  }
  // The quick recomputation leaves out the carried purchases.
  TDeklaracjaVat7 d = deklaracja({{"DD4_Netto", "50"},
                                  {"DD31_Netto", "100"},
                                  {"DD32_Netto", "333"},
                                  {"DD21_Netto", "1000"},
                                  {"DD33_Vat", "10"},
                                  {"DD11_Przen", "5"},
                                  {"MD4_Vat", "1"}});
  // Worked: 100 + 50 % of 333 = 266,5, rounded to 267; including the carried 1000 of DD21_Netto
  // would give 1267. DD43_Vat is then MD2_Vat 10 + DD11_Przen 5 + MD4_Vat 1 = 16.
  przeliczPoWskazniku(d);
  EXPECT_EQ(d.kwota("MD1_Netto"), core::Currency::fromUnits(267));
  EXPECT_EQ(d.kwota("MD2_Vat"), core::Currency::fromUnits(10));
  EXPECT_EQ(d.kwota("DD43_Vat"), core::Currency::fromUnits(16));
  d.ustawKwote("DE7_Vat", core::Currency::fromUnits(50));
  d.ustawKwote("DE8_Vat", core::Currency::fromUnits(80));
  // This step only subtracts, 50 - 80 = -30. Unlike obliczDeklaracjeVat7, it does not cut the
  // refund to the excess, so a negative carry-over can stand until the full computation runs.
  przeliczPoZwrocie(d);
  EXPECT_EQ(d.kwota("DE9_Vat"), core::Currency::fromUnits(-30));
}

// Only "K", with surrounding blanks ignored, selects the quarterly kind. The whole value is
// compared, so "KM" falls back to "M" just as an empty setting does.
TEST(RodzajDeklaracjiVat7, ZKonfiguracji) {
  EXPECT_EQ(rodzajDeklaracji("K"), "K");
  EXPECT_EQ(rodzajDeklaracji(" K "), "K");
  EXPECT_EQ(rodzajDeklaracji(""), "M");
  EXPECT_EQ(rodzajDeklaracji("KM"), "M");
}

}  // namespace

}  // namespace deklaracja_vat7_test
