#include "payroll/kalkulatory.h"

#include <algorithm>
#include <cmath>

#include "data/otwarta_tabela.h"
#include "data/pomocnicze.h"
#include "payroll/wyliczenie_listy.h"
#include "platform/core/period.h"
#include "platform/core/text.h"

using core::Currency;
using core::ExactAmount;

namespace {

// The rows whose amounts are taken on the gross: everything but the two health rows.
constexpr WierszSkladki kNaBrutto[] = {Emerytalne, Rentowe,      Chorobowe,
                                       Wypadkowe,  FunduszPracy, FunduszGSP};
// The rows of the column sums: everything but the deductible health part, which is a part of
// the health contribution, not a contribution of its own.
constexpr WierszSkladki kWSumie[] = {Emerytalne, Rentowe,      Chorobowe, Wypadkowe,
                                     Zdrowotne,  FunduszPracy, FunduszGSP};

const char* kBrakBrutto =
    "Z podanych stawek nie można wyliczyć wynagrodzenia brutto!  Sprawdź parametry ...";
const char* kPozaZakresem =
    "Podane kwoty lub stawki są zbyt duże do obliczenia!  Sprawdź parametry ...";

Currency RZ(Currency c) {
  return zaokraglijDoZlotych(c);
}

double d(Currency c) {
  return c.toDouble();
}

// Whether every product of an amount and a rate stays far inside the range of money values.
bool wZakresie(const DaneKalkulatora& dane, Currency brutto) {
  double kwota =
      std::max({std::fabs(d(brutto)), std::fabs(d(dane.koszty)), std::fabs(d(dane.ulga))});
  double stawka = std::max(std::fabs(d(dane.stopa)), 100.0);
  for (int i = 0; i < kLiczbaWierszySkladek; ++i)
    stawka = std::max(
        {stawka, std::fabs(d(dane.stawki.pracownik[i])), std::fabs(d(dane.stawki.pracodawca[i]))});
  return kwota < 1e12 && kwota * stawka / 100 < 1e12;
}

// U, Z and D of the closed net-to-gross formulas: the employee's rates on the gross, of the
// health contribution and of its deductible part.
struct StawkiPracownika {
  Currency U, Z, D;
};
StawkiPracownika stawkiPracownika(const StawkiKalkulatora& s) {
  StawkiPracownika p;
  for (WierszSkladki w : kNaBrutto) p.U += s.pracownik[w];
  p.Z = s.pracownik[Zdrowotne];
  p.D = s.pracownik[ZdrowotneOdliczane];
  return p;
}

// What the closed formulas count exactly: amounts below 10^12 zł, rates within ±10 000 %.
constexpr std::int64_t kNajwiekszaKwota = 1'000'000'000'000 * Currency::kScale;
constexpr std::int64_t kNajwiekszaStawka = 10'000 * Currency::kScale;
bool policzalna(Currency c, std::int64_t granica) {
  return c.raw() > -granica && c.raw() < granica;
}

// The gross of a net at the rates of the formula, whose divisor factors as
// (100 - U) / 100 × czynnik: 100 × licznik × 100 / ((100 - U) × czynnik), the factor given in
// 10^-(4 + cyfryCzynnika) percent, kept to four decimals. Nothing when the rates leave no
// positive divisor or the gross is past 10^12 zł.
std::optional<Currency> bruttoZNetto(const ExactAmount& licznik, Currency stoMinusU,
                                     std::int64_t czynnik, std::int64_t skalaCzynnika) {
  const std::int64_t a = stoMinusU.raw();
  if (a == 0 || czynnik == 0 || (a < 0) != (czynnik < 0)) return std::nullopt;
  const ExactAmount brutto = licznik.scaled(100 * 100 * Currency::kScale, a)
                                 .scaled(Currency::kScale * skalaCzynnika, czynnik);
  try {
    const Currency c = brutto.round(core::kTenThousandth, core::Rounding::HalfAwayFromZero);
    if (policzalna(c, kNajwiekszaKwota)) return c;
  } catch (const core::AmountOutOfRange&) {
    // Reported: a divisor so small that the gross is past any amount gives no gross, which the
    // calculator shows as its "cannot compute the gross" message.
  }
  return std::nullopt;
}

// Whether the net, the relief, the costs and the rates of a net-to-gross are within what the
// formulas count exactly.
bool policzalneZNetto(const DaneKalkulatora& dane, const StawkiPracownika& p) {
  for (Currency c : {dane.kwota, dane.ulga, dane.koszty})
    if (!policzalna(c, kNajwiekszaKwota)) return false;
  for (Currency c : {dane.stopa, p.U, p.Z, p.D})
    if (!policzalna(c, kNajwiekszaStawka)) return false;
  return true;
}

// The contributions on the gross and the health contribution on the health base; the sums
// follow once the health contribution has been kept within the tax.
void skladki(WynikKalkulatora& w, const StawkiKalkulatora& s) {
  Currency potracone;
  for (WierszSkladki r : kNaBrutto) {
    w.pracownik[r] = skladka(s.pracownik[r], w.brutto);
    w.pracodawca[r] = skladka(s.pracodawca[r], w.brutto);
    potracone += w.pracownik[r];
  }
  w.podstawaZdrowotna = R2(w.brutto - potracone);
  for (WierszSkladki r : {Zdrowotne, ZdrowotneOdliczane}) {
    w.pracownik[r] = skladka(s.pracownik[r], w.podstawaZdrowotna);
    w.pracodawca[r] = skladka(s.pracodawca[r], w.podstawaZdrowotna);
  }
}

void sumy(WynikKalkulatora& w) {
  for (int r = 0; r < kLiczbaWierszySkladek; ++r) w.razem[r] = R2(w.pracownik[r] + w.pracodawca[r]);
  Currency pracownik, pracodawca;
  for (WierszSkladki r : kWSumie) {
    pracownik += w.pracownik[r];
    pracodawca += w.pracodawca[r];
  }
  w.sumaPracownika = R2(pracownik);
  w.sumaPracodawcy = R2(pracodawca);
  w.suma = R2(w.sumaPracownika + w.sumaPracodawcy);
  w.spoleczne51 =
      R2(w.razem[Emerytalne] + w.razem[Rentowe] + w.razem[Chorobowe] + w.razem[Wypadkowe]);
  w.zdrowotne52 = w.razem[Zdrowotne];
  w.fundusze53 = R2(w.razem[FunduszPracy] + w.razem[FunduszGSP]);
  w.zdrowotneNieodliczane = w.razem[Zdrowotne] - w.razem[ZdrowotneOdliczane];
  w.wyplata = R2(w.podstawaZdrowotna - w.zdrowotne52 - w.podatekDoWplaty);
  w.kosztPracodawcy = w.brutto + w.sumaPracodawcy;
}

bool zaliczkaWZlotych(const std::string& rok) {
  return core::Period::yearFromText(rok) >= 2006;
}

WynikKalkulatora niePoliczone(const char* komunikat) {
  WynikKalkulatora w;
  w.policzone = false;
  w.komunikat = komunikat;
  return w;
}

}  // namespace

const std::array<OpisWierszaSkladki, kLiczbaWierszySkladek>& wierszeSkladek() {
  static const std::array<OpisWierszaSkladki, kLiczbaWierszySkladek> wiersze = {{
      {"Emerytalne", "PracEmeryt", "PlatEmeryt"},
      {"Rentowe", "PracRentow", "PlatRentow"},
      {"Chorobowe", "PracChorob", "PlatChorob"},
      {"Wypadkowe", "PracWypadk", "PlatWypadk"},
      {"Zdrowotne", "PracZdrZus", "PlatZdrZus"},
      {"Zdrow.(odliczane)", "PracZdrowo", "PlatZdrowo"},
      {"Fundusz Pracy", "PracFunPra", "PlatFunPra"},
      {"Fun.Gw.Św.Prac.", "PracFunGSP", "PlatFunGSP"},
  }};
  return wiersze;
}

StawkiKalkulatora stawkiZWiersza(const Rekord& wiersz) {
  StawkiKalkulatora s;
  for (int r = 0; r < kLiczbaWierszySkladek; ++r) {
    s.pracownik[r] = wiersz.kwota(wierszeSkladek()[r].polePracownika);
    s.pracodawca[r] = wiersz.kwota(wierszeSkladek()[r].polePracodawcy);
  }
  return s;
}

void ustawStawkiSpoleczne(StawkiKalkulatora& s, const StawkiKalkulatora& wTabeli, bool wlaczone) {
  for (WierszSkladki r : kNaBrutto) {
    s.pracownik[r] = wlaczone ? wTabeli.pracownik[r] : Currency{};
    s.pracodawca[r] = wlaczone ? wTabeli.pracodawca[r] : Currency{};
  }
}

void ustawStawkiZdrowotne(StawkiKalkulatora& s, const StawkiKalkulatora& wTabeli, bool wlaczone) {
  for (WierszSkladki r : {Zdrowotne, ZdrowotneOdliczane}) {
    s.pracownik[r] = wlaczone ? wTabeli.pracownik[r] : Currency{};
    s.pracodawca[r] = wlaczone ? wTabeli.pracodawca[r] : Currency{};
  }
}

WynikKalkulatora obliczWynagrodzeniePracownika(const DaneKalkulatora& dane) {
  WynikKalkulatora w;
  w.brutto = dane.kwota;
  if (dane.zNetto) {
    // 100 - U - T + UT/100 - Z + D + UZ/100 - UD/100 = (100 - U) / 100 × (100 - T - Z + D).
    const StawkiPracownika p = stawkiPracownika(dane.stawki);
    const Currency sto = Currency::fromUnits(100);
    const std::optional<Currency> brutto =
        policzalneZNetto(dane, p)
            ? bruttoZNetto(ExactAmount(dane.kwota - dane.ulga) -
                               core::Rate::fromAmount(dane.stopa).of(dane.koszty),
                           sto - p.U, (sto - dane.stopa - p.Z + p.D).raw(), 1)
            : std::nullopt;
    if (!brutto) return niePoliczone(kBrakBrutto);
    w.brutto = *brutto;
  }
  if (!wZakresie(dane, w.brutto)) return niePoliczone(kPozaZakresem);
  skladki(w, dane.stawki);
  // As a payroll row: the costs never turn the income into a taxed loss, a negative income (a
  // correction) has none, and its negative base returns the tax on it without the relief.
  const bool zwrot = w.podstawaZdrowotna < Currency{};
  w.kosztyUzyskania = zwrot ? Currency{} : dane.koszty;
  const Currency K = std::max(Currency{}, std::min(w.kosztyUzyskania, w.podstawaZdrowotna));
  w.podatek = skladka(dane.stopa, RZ(w.podstawaZdrowotna - K)) - (zwrot ? Currency{} : dane.ulga);
  if (!zwrot && w.podatek <= Currency{}) w.podatek = Currency{};
  const ZdrowotnaIZaliczka z =
      zdrowotnaWGranicachPodatku(w.podatek, w.pracownik[Zdrowotne], w.pracownik[ZdrowotneOdliczane],
                                 zaliczkaWZlotych(dane.rok));
  w.pracownik[Zdrowotne] = z.zdrowotna;
  w.pracownik[ZdrowotneOdliczane] = z.odliczana;
  w.podatekDoWplaty = z.zaliczka;
  sumy(w);
  return w;
}

WynikKalkulatora obliczWynagrodzenieZleceniobiorcy(const DaneKalkulatora& dane) {
  WynikKalkulatora w;
  w.brutto = dane.kwota;
  if (dane.zNetto) {
    // With the costs V in percent the divisor gains VT/100 - UVT/10000, so its factor is
    // 100 - T - Z + D + VT/100, in 10^-10 percent an integer.
    const StawkiPracownika p = stawkiPracownika(dane.stawki);
    const Currency sto = Currency::fromUnits(100);
    const std::optional<Currency> brutto =
        policzalneZNetto(dane, p) ? bruttoZNetto(dane.kwota, sto - p.U,
                                                 (sto - dane.stopa - p.Z + p.D).raw() * 1'000'000 +
                                                     dane.koszty.raw() * dane.stopa.raw(),
                                                 1'000'000)
                                  : std::nullopt;
    if (!brutto) return niePoliczone(kBrakBrutto);
    w.brutto = *brutto;
  }
  if (!wZakresie(dane, w.brutto)) return niePoliczone(kPozaZakresem);
  skladki(w, dane.stawki);
  w.kosztyUzyskania = skladka(dane.koszty, w.podstawaZdrowotna);
  w.podatek = skladka(dane.stopa, RZ(w.podstawaZdrowotna - w.kosztyUzyskania));
  // Costs above the whole base would make a negative tax; there is none to pay then. A
  // negative base (a correction) returns its tax, as the bill of the same gross does.
  if (w.podatek < Currency{} && !(w.podstawaZdrowotna < Currency{})) w.podatek = Currency{};
  // The deductible part is the contractor's and the payer's together.
  const Currency odliczana = R2(w.pracownik[ZdrowotneOdliczane] + w.pracodawca[ZdrowotneOdliczane]);
  const ZdrowotnaIZaliczka z = zdrowotnaWGranicachPodatku(w.podatek, w.pracownik[Zdrowotne],
                                                          odliczana, zaliczkaWZlotych(dane.rok));
  w.pracownik[Zdrowotne] = z.zdrowotna;
  // The contractor's part of what was deducted.
  w.pracownik[ZdrowotneOdliczane] =
      std::min(std::max(w.pracownik[ZdrowotneOdliczane], Currency{}), z.odliczana);
  w.podatekDoWplaty = z.zaliczka;
  sumy(w);
  return w;
}

std::optional<Rekord> wierszSkaliPodatku(db::Table& skala, const std::string& rok) {
  OtwartaTabela t(skala);
  for (t->first(); !t->eof(); t->next())
    if (core::equalsIgnoreCase(core::trim(t->fieldByName("Rok").asString()), core::trim(rok)))
      return Rekord::zBiezacego(*t);
  return std::nullopt;
}

StawkiKalkulatora stawkiNaDzien(const std::vector<Rekord>& wiersze, core::Date dzien) {
  const Rekord* wazny = wierszWaznyNaDzien(wiersze, dzien);
  if (!wazny) {
    const auto najwczesniejszy =
        std::min_element(wiersze.begin(), wiersze.end(), [](const Rekord& a, const Rekord& b) {
          return a.data("DataOdDnia") < b.data("DataOdDnia");
        });
    if (najwczesniejszy != wiersze.end()) wazny = &*najwczesniejszy;
  }
  return wazny ? stawkiZWiersza(*wazny) : StawkiKalkulatora{};
}

StawkiKalkulatora stawkiWaznePierwszegoDnia(db::Table& skladki, core::Date dzien) {
  std::vector<Rekord> wiersze;
  {
    OtwartaTabela t(skladki);
    for (t->first(); !t->eof(); t->next()) wiersze.push_back(Rekord::zBiezacego(*t));
  }
  return stawkiNaDzien(wiersze, dzien);
}
