// The health contribution deducted from the tax and the advance left, on the zero and negative
// amounts of corrections, for the payroll rows, the bills and the calculators alike: the part
// deducted is never more than the tax and never below zero, so a tax of 0 leaves no advance and
// an advance never exceeds its tax. Amounts worked by hand on the 2015 rates (9,76 / 1,50 /
// 2,45 employee, health 9 of which 7,75 deductible) and the 2012 example bill.
#include <gtest/gtest.h>

#include <functional>

#include "contracts/obliczanie_rachunku.h"
#include "payroll/kalkulatory.h"
#include "payroll/wyliczenie_listy.h"
#include "seedy.h"

namespace zaliczka_zdrowotna_test {

using core::Currency;
using core::Date;
using namespace place_test;

namespace {

struct Wynik {
  Currency podatek, zdrowotna, odliczana, zaliczka;
};

// An additional-list row of 2015 with pay `placa` and a taxed benefit (Rozne003M4) `zasilek`.
Wynik wierszListy(const char* placa, const char* zasilek) {
  const Rekord stawki = stawki2015(), skalaRoku = skala("2015"), ustawienia = dawca(),
               pracownik = osoba();
  Rekord w;
  w.ustawTekstPrzyciety("LpTypListy", "LD");
  w.ustawDate("DataWypla", Date::fromYmd(2015, 5, 29));
  w.ustawKwote("Lista001M4", zl(placa));
  w.ustawKwote("Rozne003M4", zl(zasilek));
  WyliczListePlac(w, DaneWyliczenia{pracownik, ustawienia, stawki, skalaRoku, zl("1750")});
  return {w.kwota("LpPodatek"), w.kwota("Rozne007M4"), w.kwota("PracZdrowo"),
          w.kwota("Rozne008M4")};
}

// A contract of mandate paid in 2012 without social insurance: pay `placa` and other taxed
// income (Rozne005M4) `inne`.
Wynik rachunek(const char* placa, const char* inne) {
  umowy::Rachunek r;
  r.rodzaj = "UZ";
  r.kwoty.ustaw("Lista007M4", zl(placa));
  r.kwoty.ustaw("Rozne005M4", zl(inne));
  r.dataRachun = Date::fromYmd(2012, 5, 10);
  r.dataWypla = Date::fromYmd(2012, 5, 17);
  umowy::DaneDoRachunku d;
  d.rok.ogranicz30 = zl("105780");
  d.rok.umKosztyUZ = 20;
  d.rok.umKosztyUA = 50;
  d.rok.umPodatek = 18;
  d.skala = {9.76, 1.50, 2.45, 9.76, 6.50, 1.93, 2.45, 0.10, 9, 7.75};
  d.biorca.kosztyPrzy = "_";
  umowy::obliczRachunek(r, d);
  return {r.kwoty["LpPodatek"], r.kwoty["Rozne007M4"], r.kwoty["PracZdrowo"],
          r.kwoty["Rozne008M4"]};
}

// The calculators with the 2015 rates: employment with costs 111,25 and relief 46,33, or a
// contract with 20 % costs.
Wynik kalkulator(bool umowa, const char* brutto) {
  DaneKalkulatora d;
  d.kwota = zl(brutto);
  d.koszty = zl(umowa ? "20" : "111,25");
  d.ulga = zl(umowa ? "0" : "46,33");
  d.stopa = zl("18");
  d.rok = "2015";
  d.stawki = stawkiZWiersza(stawki2015());
  const WynikKalkulatora w =
      umowa ? obliczWynagrodzenieZleceniobiorcy(d) : obliczWynagrodzeniePracownika(d);
  return {w.podatek, w.pracownik[Zdrowotne], w.pracownik[ZdrowotneOdliczane], w.podatekDoWplaty};
}

}  // namespace

TEST(ZaliczkaIZdrowotna, ZeroweIUjemneKwotyWierszyRachunkowIKalkulatorow) {
  const struct {
    const char* opis;
    std::function<Wynik()> licz;
    const char* podatek;
    const char* zdrowotna;
    const char* odliczana;
    const char* zaliczka;
  } przypadki[] = {
      // Contributions -685,50, health base -4 314,50, tax base 0: health -388,31, its 7,75 %
      // (-334,37) deducts nothing from a tax of 0.
      {"wiersz: podstawa 0, zdrowotna ujemna", [] { return wierszListy("-5000", "4314,50"); }, "0",
       "-388,31", "0", "0"},
      // Tax base -4 314,50 + 6 000 = 1 685,50: 1 686 x 18 % = 303,48, no relief on the list.
      {"wiersz: podatek dodatni, zdrowotna ujemna", [] { return wierszListy("-5000", "6000"); },
       "303,48", "-388,31", "0", "303"},
      {"wiersz: wszystko 0", [] { return wierszListy("0", "0"); }, "0", "0", "0", "0"},
      // Health base -1 000, costs 20 % of 0, tax base 0.
      {"rachunek: podstawa 0, zdrowotna ujemna", [] { return rachunek("-1000", "1000"); }, "0",
       "-90", "0", "0"},
      // Health base 1 000, costs 20 % of -1 000 = -200, base -800: -800 x 18 % = -144 returned,
      // with no deduction of a contribution that was charged.
      {"rachunek: podatek zwracany, zdrowotna dodatnia", [] { return rachunek("1000", "-2000"); },
       "-144", "90", "0", "-144"},
      // Contributions -137,10, health base -862,90, health -77,66 (-66,87 deductible); as on a
      // payroll row of that gross, a negative income has no costs and no relief: -863 x 18 % =
      // -155,34 returned, advance -155,34 + 66,87 = -88,47, -88.
      {"kalkulator listy płac: brutto -1000", [] { return kalkulator(false, "-1000"); }, "-155,34",
       "-77,66", "-66,87", "-88"},
      // Costs 20 % of -862,90 = -172,58, base -690, as on a bill: -124,20 returned, advance
      // -124,20 + 66,87 = -57,33, -57.
      {"kalkulator umowy: brutto -1000", [] { return kalkulator(true, "-1000"); }, "-124,20",
       "-77,66", "-66,87", "-57"},
      {"kalkulator listy płac: brutto 0", [] { return kalkulator(false, "0"); }, "0", "0", "0",
       "0"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    const Wynik w = p.licz();
    EXPECT_EQ(w.podatek, zl(p.podatek));
    EXPECT_EQ(w.zdrowotna, zl(p.zdrowotna));
    EXPECT_EQ(w.odliczana, zl(p.odliczana));
    EXPECT_EQ(w.zaliczka, zl(p.zaliczka));
  }
}

}  // namespace zaliczka_zdrowotna_test
