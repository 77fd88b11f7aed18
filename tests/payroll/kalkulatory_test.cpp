// The employment and civil-contract calculators against amounts worked by hand on the seeded
// 2015 rates (9,76 / 1,50 / 2,45 employee, 9,76 / 6,50 / 1,80 / 2,45 / 0,10 employer, health
// 9,00 of which 7,75 deductible), costs 111,25 zł, relief 46,33 zł, tax 18 %.
#include <gtest/gtest.h>

#include "payroll/kalkulatory.h"
#include "payroll/wyliczenie_listy.h"
#include "seedy.h"

using core::Currency;
using namespace place_test;

namespace {

// One calculation with its input and the amounts expected from it. The rows are filled by
// position, so a field added or moved here shifts the meaning of each row below. Amounts are kept
// as text with a decimal comma and converted when used.
struct Przypadek {
  const char* opis;
  bool umowa;
  const char* kwota;
  bool zNetto;
  const char* koszty;  // zł for employment, percent for a contract
  // Percent. Zero is a valid value and brings health down to zero too, since it is capped by the
  // tax.
  const char* stopa;
  const char* ulga;
  // Decides the rounding of the advance: the 2015 rows round 198,91 to 199, the 2005 row to 198,9.
  const char* rok;
  // When false, dane() has the matching group of rates switched off.
  bool spoleczne, zdrowotne;
  // expected
  const char* brutto;
  // Gross less the employee's social contributions: 3 000 - 411,30 = 2 588,70.
  const char* podstawa;
  // The contribution after it is cut to the tax, so it can be below 9 % of the base.
  const char* zdrowotna;
  const char* odliczana;
  // Tax after relief but before the health deduction; the advance that follows is this less the
  // deductible part, rounded.
  const char* podatek;
  const char* zaliczka;
  const char* netto;
  // Gross plus the employer's contributions, 20,61 % at the seeded rates: 3 000 + 618,30.
  const char* koszt;
};

// The row at index 7, "umowa 20 %", is picked by number in SkladkiUmowyZKwotySiatki, so new rows
// belong after it. For the net rows the gross follows from the rates without rounding: 728,24 /
// (0,8629 * 0,8435) = 1 000,5274. For 700 the tax is 493 * 18 % - 46,33 = 42,41, below both 9 %
// and 7,75 % of the base, so both health amounts stop there and the advance is zero.
const Przypadek przypadki[] = {
    {"etat z brutto", false, "3000", false, "111,25", "18", "46,33", "2015", true, true, "3000",
     "2588,70", "232,98", "200,62", "399,53", "199", "2156,72", "3618,30"},
    {"etat z netto", false, "2156,72", true, "111,25", "18", "46,33", "2015", true, true,
     "2999,9853", "2588,69", "232,98", "200,62", "399,53", "199", "2156,71", "3618,2853"},
    {"etat: zdrowotna ograniczona do podatku", false, "800", false, "111,25", "18", "46,33", "2015",
     true, true, "800", "690,32", "57,89", "53,50", "57,89", "4", "628,43", "964,88"},
    {"etat: odliczana siega podatku", false, "700", false, "111,25", "18", "46,33", "2015", true,
     true, "700", "604,03", "42,41", "42,41", "42,41", "0", "561,62", "844,27"},
    {"etat: ulga wieksza od podatku", false, "300", false, "111,25", "18", "46,33", "2015", true,
     true, "300", "258,87", "0", "0", "0", "0", "258,87", "361,83"},
    {"etat: 2005 zaliczka do dziesiatek groszy", false, "3000", false, "111,25", "18", "46,33",
     "2005", true, true, "3000", "2588,70", "232,98", "200,62", "399,53", "198,9", "2156,82",
     "3618,30"},
    {"etat: pusta kwota", false, "0", false, "111,25", "18", "46,33", "2015", true, true, "0", "0",
     "0", "0", "0", "0", "0", "0"},
    {"umowa 20 %", true, "1000", false, "20", "18", "0", "2015", true, true, "1000", "862,90",
     "77,66", "66,87", "124,20", "57", "728,24", "1206,10"},
    {"umowa 50 %: zdrowotna ograniczona do podatku", true, "1000", false, "50", "18", "0", "2015",
     true, true, "1000", "862,90", "77,58", "66,87", "77,58", "11", "774,32", "1206,10"},
    {"umowa z netto", true, "728,24", true, "20", "18", "0", "2015", true, true, "1000,5274",
     "863,36", "77,70", "66,91", "124,38", "57", "728,66", "1206,7274"},
    {"umowa bez ubezpieczen spolecznych", true, "1000", false, "20", "18", "0", "2015", false, true,
     "1000", "1000", "90,00", "77,50", "144,00", "67", "843,00", "1000"},
    {"umowa bez ubezpieczenia zdrowotnego", true, "1000", false, "20", "18", "0", "2015", true,
     false, "1000", "862,90", "0", "0", "124,20", "124", "738,90", "1206,10"},
    {"umowa 0 % podatku", true, "1000", false, "20", "0", "0", "2015", true, true, "1000", "862,90",
     "0", "0", "0", "0", "862,90", "1206,10"},
    {"umowa 0 % kosztow", true, "1000", false, "0", "18", "0", "2015", true, true, "1000", "862,90",
     "77,66", "66,87", "155,34", "88", "697,24", "1206,10"},
    {"umowa: odliczana siega podatku", true, "1000", false, "60", "18", "0", "2015", true, true,
     "1000", "862,90", "62,10", "62,10", "62,10", "0", "800,80", "1206,10"},
    // A correction of -1 000 as a payroll row computes it: contributions -137,10, health base
    // -862,90, health 9 % -77,66, deductible 7,75 % -66,87; no costs and no relief on a
    // negative income, tax 18 % of -863 = -155,34 returned, advance -155,34 + 66,87 = -88,47,
    // -88; payout -862,90 + 77,66 + 88 = -697,24; cost -1 000 - 206,10 = -1 206,10.
    {"etat: korekta ujemna", false, "-1000", false, "111,25", "18", "46,33", "2015", true, true,
     "-1000", "-862,90", "-77,66", "-66,87", "-155,34", "-88", "-697,24", "-1206,10"},
    // The same as a bill of mandate with 20 % costs: costs -172,58, base -690,32, tax 18 % of
    // -690 = -124,20, advance -124,20 + 66,87 = -57,33, -57; payout -862,90 + 77,66 + 57 =
    // -728,24.
    {"umowa: korekta ujemna", true, "-1000", false, "20", "18", "0", "2015", true, true, "-1000",
     "-862,90", "-77,66", "-66,87", "-124,20", "-57", "-728,24", "-1206,10"},
    {"umowa: 2005 zaliczka do dziesiatek groszy", true, "1000", false, "20", "18", "0", "2005",
     true, true, "1000", "862,90", "77,66", "66,87", "124,20", "57,3", "727,94", "1206,10"},
};

// Turns a row into calculator input on the seeded 2015 rates, also for the rows of 2005, where the
// year alone differs.
DaneKalkulatora dane(const Przypadek& p) {
  DaneKalkulatora d;
  d.kwota = zl(p.kwota);
  d.zNetto = p.zNetto;
  d.koszty = zl(p.koszty);
  d.stopa = zl(p.stopa);
  d.ulga = zl(p.ulga);
  d.rok = p.rok;
  // The table's rates are kept apart from the working copy, because the two setters below need
  // them as the source when a group is switched on.
  const StawkiKalkulatora wTabeli = stawkiZWiersza(stawki2015());
  d.stawki = wTabeli;
  ustawStawkiSpoleczne(d.stawki, wTabeli, p.spoleczne);
  ustawStawkiZdrowotne(d.stawki, wTabeli, p.zdrowotne);
  return d;
}

}  // namespace

TEST(Kalkulatory, WynikiLiczoneRecznie) {
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    const WynikKalkulatora w = p.umowa ? obliczWynagrodzenieZleceniobiorcy(dane(p))
                                       : obliczWynagrodzeniePracownika(dane(p));
    // An uncomputed result holds no amounts worth comparing. ASSERT leaves the whole test, so the
    // rows after a failing one are not tried.
    ASSERT_TRUE(w.policzone);
    // Compared to four decimals: a gross derived from a net is not rounded to the grosz, as in 2
    // 999,9853.
    EXPECT_EQ(w.brutto, zl(p.brutto));
    EXPECT_EQ(w.podstawaZdrowotna, zl(p.podstawa));
    EXPECT_EQ(w.pracownik[Zdrowotne], zl(p.zdrowotna));
    EXPECT_EQ(w.pracownik[ZdrowotneOdliczane], zl(p.odliczana));
    EXPECT_EQ(w.podatek, zl(p.podatek));
    EXPECT_EQ(w.podatekDoWplaty, zl(p.zaliczka));
    EXPECT_EQ(w.wyplata, zl(p.netto));
    EXPECT_EQ(w.kosztPracodawcy, zl(p.koszt));
    // The grid's sums hold together with the amounts above.
    EXPECT_EQ(w.zdrowotne52, w.pracownik[Zdrowotne]);
    // The part of health the tax does not give back: 57,89 - 53,50 = 4,39 for a gross of 800.
    EXPECT_EQ(w.zdrowotneNieodliczane, w.pracownik[Zdrowotne] - w.pracownik[ZdrowotneOdliczane]);
    EXPECT_EQ(w.suma, w.sumaPracownika + w.sumaPracodawcy);
    // The same total reached two ways. For the contract of 1 000: 317,70 + 25,50 + 77,66 = 420,86,
    // and by payer 214,76 + 206,10. The deductible health amount is a part of the full one and is
    // not added again.
    EXPECT_EQ(w.spoleczne51 + w.fundusze53 + w.zdrowotne52, w.suma);
  }
}

TEST(Kalkulatory, SkladkiUmowyZKwotySiatki) {
  // Index 7 is the contract of 1 000 with 20 % costs.
  DaneKalkulatora d = dane(przypadki[7]);
  const WynikKalkulatora w = obliczWynagrodzenieZleceniobiorcy(d);
  // Both sides of each contribution, including the zeros where one side pays nothing, such as the
  // employer's sickness contribution.
  const struct {
    WierszSkladki wiersz;
    const char *pracownik, *pracodawca;
  } kwoty[] = {{Emerytalne, "97,60", "97,60"}, {Rentowe, "15,00", "65,00"},
               {Chorobowe, "24,50", "0"},      {Wypadkowe, "0", "18,00"},
               {FunduszPracy, "0", "24,50"},   {FunduszGSP, "0", "1,00"}};
  for (const auto& k : kwoty) {
    SCOPED_TRACE(wierszeSkladek()[k.wiersz].podpis);
    EXPECT_EQ(w.pracownik[k.wiersz], zl(k.pracownik));
    EXPECT_EQ(w.pracodawca[k.wiersz], zl(k.pracodawca));
  }
  // 20 % of the base after contributions, 862,90, not of the gross.
  EXPECT_EQ(w.kosztyUzyskania, zl("172,58"));
  // Social contributions 137,10 plus health 77,66.
  EXPECT_EQ(w.sumaPracownika, zl("214,76"));
  EXPECT_EQ(w.sumaPracodawcy, zl("206,10"));
  // Pension, disability, sickness and accident from both sides: 137,10 + 180,60. The two funds are
  // summed separately below.
  EXPECT_EQ(w.spoleczne51, zl("317,70"));
  EXPECT_EQ(w.fundusze53, zl("25,50"));
}

// With tax at 100 % and no contributions or costs set, a further złoty of gross adds nothing to
// the net: the divisor is 1 - 1 = 0. The calculator must refuse with a message in the result
// instead of dividing.
TEST(Kalkulatory, NettoBezDodatniegoDzielnikaNieDajeBrutto) {
  for (bool umowa : {false, true}) {
    DaneKalkulatora d;
    d.kwota = zl("1000");
    d.zNetto = true;
    d.stopa = zl("100");
    d.rok = "2015";
    const WynikKalkulatora w =
        umowa ? obliczWynagrodzenieZleceniobiorcy(d) : obliczWynagrodzeniePracownika(d);
    EXPECT_FALSE(w.policzone);
    EXPECT_NE(w.komunikat.find("nie można wyliczyć wynagrodzenia brutto"), std::string::npos);
  }
}

// A rate of 99 999 999 % multiplies the amount almost a million times, to about 9 * 10^17 zł. Both
// calculators must report the result as not computed rather than return a wrong amount.
TEST(Kalkulatory, ZbytDuzeKwotyNieSaLiczone) {
  DaneKalkulatora d;
  d.kwota = zl("900000000000");
  d.stawki.pracownik[Emerytalne] = zl("99999999");
  d.rok = "2015";
  EXPECT_FALSE(obliczWynagrodzeniePracownika(d).policzone);
  EXPECT_FALSE(obliczWynagrodzenieZleceniobiorcy(d).policzone);
}

TEST(Kalkulatory, StawkiWazneWDniu) {
  // A rates row reduced to its starting day and one rate, which serves as the mark of the row
  // chosen.
  auto wiersz = [](int rok, int miesiac, const char* emerytalna) {
    Rekord r;
    r.ustawDate("DataOdDnia", core::Date::fromYmd(rok, miesiac, 1));
    r.ustawKwote("PracEmeryt", zl(emerytalna));
    return r;
  };
  // Not in date order, as rows may stand in the table: the walk back in entry order takes the
  // last row entered that starts on or before the day.
  const std::vector<Rekord> wiersze = {wiersz(2015, 4, "3"), wiersz(2012, 2, "1"),
                                       wiersz(2014, 4, "2")};
  // For May 2015 the answer is "2", although the row of April 2015 starts later, because the row
  // of 2014 was entered last. The third case is the starting day itself, which counts as covered.
  // A day before all the rows gets the earliest one by date, "1", not the first entered.
  const struct {
    core::Date dzien;
    const char* stawka;
  } dni[] = {{core::Date::fromYmd(2015, 5, 1), "2"},
             {core::Date::fromYmd(2015, 3, 1), "2"},
             {core::Date::fromYmd(2014, 4, 1), "2"},
             {core::Date::fromYmd(2011, 1, 1), "1"}};
  for (const auto& d : dni) {
    SCOPED_TRACE(d.dzien.toString());
    EXPECT_EQ(stawkiNaDzien(wiersze, d.dzien).pracownik[Emerytalne], zl(d.stawka));
  }
  // An empty table gives zero rates, not a failure.
  EXPECT_EQ(stawkiNaDzien({}, core::Date::fromYmd(2015, 5, 1)).pracownik[Emerytalne], Currency{});
}

// Where the two meet (a basic-list row of a full-time employee under the yearly cap and
// charged the Labour Fund), the employment calculator and the payroll engine give one pay.
TEST(Kalkulatory, ZgodnyZWyliczeniemListyPlac) {
  // The amounts reach the different branches: plain tax, health cut to the tax, the deductible
  // part cut as well, no tax at all, and a gross with grosze.
  for (const char* brutto : {"3000", "800", "700", "300", "12345,67"}) {
    SCOPED_TRACE(brutto);
    Rekord wiersz;
    wiersz.ustawTekstPrzyciety("LpTypListy", "LP");
    wiersz.ustawDate("DataWypla", core::Date::fromYmd(2015, 5, 29));
    wiersz.ustawKwote("Lista001M4", zl(brutto));
    wiersz.ustawKwote("DniRobocze", zl("20"));
    // The call is qualified because the variable being declared already hides the function of the
    // same name in its own initialiser.
    const Rekord osoba = place_test::osoba(), ustawienia = dawca(), stawki = stawki2015(),
                 skalaRoku = skala("2015");
    // The engine writes its results back into wiersz, which is read by column name below.
    WyliczListePlac(wiersz, DaneWyliczenia{osoba, ustawienia, stawki, skalaRoku, Currency{}});

    DaneKalkulatora d;
    d.kwota = zl(brutto);
    // Typed in by hand, so costs, relief and rate must stay equal to what the engine takes from
    // the seeded person and scale; a change in the seeds has to be repeated here.
    d.koszty = zl("111,25");
    d.ulga = zl("46,33");
    d.stopa = zl("18");
    d.rok = "2015";
    d.stawki = stawkiZWiersza(stawki);
    const WynikKalkulatora w = obliczWynagrodzeniePracownika(d);
    // From here each calculator field is paired with the payroll column holding the same amount.
    // The intermediate amounts are compared too, so a difference shows at the step where it arises
    // and not just in the payout.
    EXPECT_EQ(w.podstawaZdrowotna, wiersz.kwota("Rozne002M4"));
    EXPECT_EQ(w.pracownik[Zdrowotne], wiersz.kwota("Rozne007M4"));
    EXPECT_EQ(w.pracownik[ZdrowotneOdliczane], wiersz.kwota("PracZdrowo"));
    EXPECT_EQ(w.podatek, wiersz.kwota("LpPodatek"));
    EXPECT_EQ(w.podatekDoWplaty, wiersz.kwota("Rozne008M4"));
    EXPECT_EQ(w.zdrowotneNieodliczane, wiersz.kwota("LpRoznica"));
    EXPECT_EQ(w.wyplata, wiersz.kwota("Wypla001M4"));
    EXPECT_EQ(w.kosztPracodawcy, wiersz.kwota("Pracodawca"));
  }
}
