#pragma once
// The generated cases of the payroll oracle: a person of each kind, the years 2014-2016 and the
// rows of their dated tables, pay across the yearly cap and the tax threshold, several bills of
// one day and bills entered in another order than they are paid.
#include <rapidcheck.h>

#include <algorithm>
#include <numeric>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "wyrocznia.h"

namespace law::payroll {

// An employee's months on the basic list from January, one to six.
struct PrzypadekListy {
  Osoba osoba = Osoba::Pracownik;
  int rok = 2015;
  std::vector<Grosze> place;  // the monthly salary of each month from January
  bool kosztyPodwyzszone = false;
  bool pit2 = true;
  int etatLicznik = 1, etatMianownik = 1;  // the working time of a part-time employee
  Dzien urodzenia{1980, 6, 15};            // a working pensioner's birthday
  bool kobieta = false;
  int chorobaOd = 1, dniChoroby = 0;  // the sick days of the last month, from the day given
  // A bonus on an additional list paid with the basic list of month `premiaMiesiac` (1-based;
  // 0 none).
  int premiaMiesiac = 0;
  Grosze premia = 0;
  // The maternity leave from day `macierzynskiDzienOd` of month `macierzynskiOd` (1-based; 0
  // none) through the last month, ending on its day `macierzynskiDzienDo` (0: the leave goes on
  // past the month), the benefit at `procentMacierzynskiego` % of the base.
  int macierzynskiOd = 0, macierzynskiDzienOd = 1, macierzynskiDzienDo = 0;
  int procentMacierzynskiego = 100;
  // The months of the year before the first list: 6 for lists of July to December. Not for the
  // one on sick pay or on maternity leave, whose bases take the months of the case from January.
  int odMiesiaca = 0;
  // An hourly-paid full-timer (the card's pay kind "G"): his rate and the hours of each month
  // worked; the month's pay is their product, `place` holds it.
  Grosze stawkaGodzinowa = 0;
  std::vector<int> godziny;
};

// The days of month `miesiac` (1-based) of the case on maternity leave: first and last day, none
// (0, 0) outside the leave.
inline std::pair<int, int> dniMacierzynskiegoWMiesiacu(const PrzypadekListy& p, int miesiac) {
  const int n = static_cast<int>(p.place.size());
  if (!p.macierzynskiOd || miesiac < p.macierzynskiOd || miesiac > n) return {0, 0};
  static constexpr int dni[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool przestepny = p.rok % 4 == 0;  // 2016 within 2014-2016
  const int ostatni = miesiac == 2 && przestepny ? 29 : dni[miesiac - 1];
  const int od = miesiac == p.macierzynskiOd ? p.macierzynskiDzienOd : 1;
  const int do_ = miesiac == n && p.macierzynskiDzienDo ? p.macierzynskiDzienDo : ostatni;
  return {od, do_};
}

// One person's bills of one month, and the order they are entered in.
struct RachunekPrzypadku {
  std::string rodzaj;
  int dzien = 1;
  Grosze kwota = 0;
};
struct PrzypadekRachunkow {
  Osoba osoba = Osoba::Zleceniobiorca;
  int rok = 2015, miesiac = 1;
  Grosze placa = 0;  // the salary of the month's basic list (the payer's own employee)
  std::vector<RachunekPrzypadku> rachunki;
  std::vector<int> kolejnoscWpisania;  // indices of `rachunki` in the order they are entered
};

// The month's whole pay from the payer: the salary and every bill of the month.
inline Grosze placaMiesiaca(const PrzypadekRachunkow& p) {
  Grosze miesiac = p.placa;
  for (const auto& r : p.rachunki) miesiac += r.kwota;
  return miesiac;
}

// The oracle's bills of a case in the order they are entered, each knowing the month's whole
// pay from the payer.
inline std::vector<Rachunek> rachunkiWyroczni(const PrzypadekRachunkow& p) {
  std::vector<Rachunek> wejscie;
  const Grosze miesiac = placaMiesiaca(p);
  for (int i : p.kolejnoscWpisania) {
    const RachunekPrzypadku& r = p.rachunki[static_cast<std::size_t>(i)];
    Rachunek x;
    x.osoba = p.osoba;
    x.rodzaj = r.rodzaj;
    x.wyplata = {p.rok, p.miesiac, r.dzien};
    x.kwota = r.kwota;
    x.placaMiesiaca = miesiac;
    wejscie.push_back(x);
  }
  return wejscie;
}

// The owner's month of his own DRA and the PIT-5 of the month after.
struct PrzypadekWlasciciela {
  Osoba osoba = Osoba::WlascicielPelny;
  int rok = 2015, miesiac = 2;
  Grosze wlasnaPodstawa = 0, wlasnaZdrowotna = 0;  // the owner's own bases
  // The deductible health rate of his card left empty: the act's 7,75 % holds.
  bool odliczanaPusta = false;
};

inline std::ostream& operator<<(std::ostream& o, const PrzypadekListy& p) {
  o << nazwa(p.osoba) << ", lista podstawowa " << p.rok << ", koszty "
    << (p.kosztyPodwyzszone ? "podwyzszone" : "zwykle") << ", PIT-2 " << (p.pit2 ? "tak" : "nie")
    << ", place:";
  if (p.osoba == Osoba::PracownikNiepelnyEtat)
    o << " (etat " << p.etatLicznik << '/' << p.etatMianownik << ")";
  if (p.osoba == Osoba::PracownikPoWieku)
    o << " (" << (p.kobieta ? "kobieta" : "mezczyzna") << " ur. " << p.urodzenia.rok << '-'
      << p.urodzenia.miesiac << '-' << p.urodzenia.dzien << ")";
  if (p.osoba == Osoba::PracownikChory)
    o << " (chory w ostatnim miesiacu od " << p.chorobaOd << ". dnia przez " << p.dniChoroby
      << " dni)";
  if (p.macierzynskiOd)
    o << " (urlop macierzynski od " << p.macierzynskiDzienOd << ". dnia miesiaca "
      << p.macierzynskiOd << " do "
      << (p.macierzynskiDzienDo ? std::to_string(p.macierzynskiDzienDo) + ". dnia ostatniego"
                                : std::string("konca ostatniego"))
      << " miesiaca, zasilek " << p.procentMacierzynskiego << " %)";
  if (p.premiaMiesiac)
    o << " (premia na liscie dodatkowej w miesiacu " << p.premiaMiesiac << ": " << p.premia / 100
      << ',' << (p.premia % 100) / 10 << p.premia % 10 << ")";
  if (p.odMiesiaca) o << " (od miesiaca " << p.odMiesiaca + 1 << ")";
  if (p.stawkaGodzinowa) {
    o << " (stawka godzinowa " << p.stawkaGodzinowa / 100 << ',' << (p.stawkaGodzinowa % 100) / 10
      << p.stawkaGodzinowa % 10 << ", godziny";
    for (int g : p.godziny) o << ' ' << g;
    o << ")";
  }
  for (Grosze g : p.place) o << ' ' << g / 100 << ',' << (g % 100) / 10 << g % 10;
  return o;
}
inline std::ostream& operator<<(std::ostream& o, const PrzypadekRachunkow& p) {
  o << nazwa(p.osoba) << ", " << p.rok << '-' << p.miesiac;
  if (p.placa) o << ", placa " << p.placa / 100 << ',' << p.placa % 100;
  for (const auto& r : p.rachunki) {
    o << "; " << r.rodzaj << " dnia " << r.dzien << " kwota " << r.kwota / 100 << ','
      << (r.kwota % 100) / 10 << r.kwota % 10;
    if (r.rodzaj == "UB" && r.kwota > zl(200)) o << " (UB ponad 200 zl)";
  }
  o << "; wpisane w kolejnosci";
  for (int i : p.kolejnoscWpisania) o << ' ' << i + 1;
  return o;
}
inline std::ostream& operator<<(std::ostream& o, const PrzypadekWlasciciela& p) {
  o << nazwa(p.osoba) << ", DRA " << p.rok << '-' << p.miesiac;
  if (p.osoba == Osoba::WlascicielWlasne)
    o << ", podstawa " << p.wlasnaPodstawa / 100 << ',' << p.wlasnaPodstawa % 100 << ", zdrowotna "
      << p.wlasnaZdrowotna / 100 << ',' << p.wlasnaZdrowotna % 100;
  if (p.odliczanaPusta) o << ", stopa zdrowotnej odliczanej pusta";
  return o;
}

namespace gen {

// An integer of [od, do_) over the whole range from the first case: the amounts must reach
// the cap, the threshold and the limits whatever the size RapidCheck starts from.
template <class T>
rc::Gen<T> zakres(T od, T do_) {
  return rc::gen::resize(rc::kNominalSize, rc::gen::inRange<T>(od, do_));
}
// Grosze between two amounts in złote.
inline rc::Gen<Grosze> kwota(std::int64_t odZl, std::int64_t doZl) {
  return zakres<Grosze>(odZl * 100, doZl * 100 + 1);
}

// A limit the acts set, one grosz below it, at it and one grosz above.
inline rc::Gen<Grosze> krawedz(Grosze granica) {
  return rc::gen::element(granica - 1, granica, granica + 1);
}

// A year of the dated tables; the rows change on 1 January and, for the accident rate, on
// 1 April 2015.
inline rc::Gen<int> rok() {
  return rc::gen::element(2014, 2015, 2016);
}

// Monthly pay: near the minimum wage, an ordinary one, or one that passes the yearly cap and the
// tax threshold within four months.
inline rc::Gen<Grosze> placa() {
  return rc::gen::weightedOneOf<Grosze>(
      {{2, kwota(1000, 2500)}, {3, kwota(2500, 9000)}, {3, kwota(25000, 60000)}});
}

// The pay of a kind of employee in a year: part time mostly about the minimum wage, on both
// sides of it; in the first year of work from 80 % of the minimum wage to a little above it.
inline rc::Gen<Grosze> placaOsoby(Osoba o, int r) {
  const Grosze minimalna = law::payroll::rok(r).minimalna;
  switch (o) {
    case Osoba::PracownikNiepelnyEtat:
      return rc::gen::weightedOneOf<Grosze>(
          {{4, zakres<Grosze>(minimalna / 3, minimalna + zl(300))},
           {1, kwota(2500, 9000)},
           {1, krawedz(minimalna)}});
    case Osoba::PracownikPierwszyRok:
      return rc::gen::weightedOneOf<Grosze>(
          {{3, zakres<Grosze>(procent(8000, minimalna), minimalna)},
           {1, zakres<Grosze>(minimalna, minimalna + zl(400))},
           {1, krawedz(procent(8000, minimalna))},
           {1, krawedz(minimalna)}});
    case Osoba::PracownikChory:
      return kwota(1750, 9000);
    case Osoba::PracownicaNaMacierzynskim:
      // Small salaries: the months of the case with the benefit stay below the yearly cap.
      return kwota(1750, 6000);
    default:
      return placa();
  }
}

// A working pensioner's birthday: the age of the exemption reached before the year, or in it,
// so that the exemption starts on some month of the case.
inline rc::Gen<Dzien> urodziny(int r, bool kobieta) {
  const int wiek = kobieta ? 55 : 60;
  return rc::gen::map(
      rc::gen::tuple(rc::gen::weightedOneOf<int>(
                         {{2, rc::gen::just(r - wiek)}, {1, zakres(r - wiek - 12, r - wiek)}}),
                     zakres(1, 13), zakres(1, 29)),
      [](const std::tuple<int, int, int>& t) {
        return Dzien{std::get<0>(t), std::get<1>(t), std::get<2>(t)};
      });
}

inline const std::vector<Osoba>& osobyList() {
  static const std::vector<Osoba> o = {
      Osoba::Pracownik,        Osoba::PracownikNiepelnyEtat, Osoba::PracownikPierwszyRok,
      Osoba::PracownikPoWieku, Osoba::PracownikChory,        Osoba::PracownicaNaMacierzynskim};
  return o;
}

// A case on maternity leave: full months first, then the leave from some month through the
// last one, beginning on its first day or within it and ending with the last month or within
// it; a fortnight at least when it begins and ends in one month. Small salaries (placaOsoby),
// the benefit at 100 % or, as she may apply, at 80 %.
inline rc::Gen<PrzypadekListy> listaMacierzynska(int r) {
  const auto przypadek = rc::gen::mapcat(zakres(2, 7), [r](int n) {
    const Osoba osoba = Osoba::PracownicaNaMacierzynskim;
    return rc::gen::build<PrzypadekListy>(
        rc::gen::set(&PrzypadekListy::osoba, rc::gen::just(osoba)),
        rc::gen::set(&PrzypadekListy::rok, rc::gen::just(r)),
        rc::gen::set(&PrzypadekListy::place,
                     rc::gen::container<std::vector<Grosze>>(n, placaOsoby(osoba, r))),
        rc::gen::set(&PrzypadekListy::kosztyPodwyzszone, rc::gen::arbitrary<bool>()),
        rc::gen::set(
            &PrzypadekListy::pit2,
            rc::gen::weightedOneOf<bool>({{4, rc::gen::just(true)}, {1, rc::gen::just(false)}})),
        rc::gen::set(&PrzypadekListy::kobieta, rc::gen::just(true)),
        rc::gen::set(&PrzypadekListy::macierzynskiOd, zakres(2, n + 1)),
        rc::gen::set(&PrzypadekListy::macierzynskiDzienOd,
                     rc::gen::weightedOneOf<int>({{2, rc::gen::just(1)}, {3, zakres(2, 29)}})),
        rc::gen::set(&PrzypadekListy::macierzynskiDzienDo,
                     rc::gen::weightedOneOf<int>({{3, rc::gen::just(0)}, {2, zakres(1, 29)}})),
        rc::gen::set(
            &PrzypadekListy::procentMacierzynskiego,
            rc::gen::weightedOneOf<int>({{4, rc::gen::just(100)}, {1, rc::gen::just(80)}})));
  });
  return rc::gen::map(przypadek, [](PrzypadekListy p) {
    if (p.macierzynskiOd == static_cast<int>(p.place.size()) && p.macierzynskiDzienDo &&
        p.macierzynskiDzienDo < p.macierzynskiDzienOd + 13)
      p.macierzynskiDzienDo = 0;
    return p;
  });
}

inline rc::Gen<PrzypadekListy> listyOdStycznia() {
  return rc::gen::mapcat(
      rc::gen::tuple(rc::gen::elementOf(osobyList()), rok(), rc::gen::arbitrary<bool>()),
      [](const std::tuple<Osoba, int, bool>& t) {
        const auto [osoba, r, kobieta] = t;
        if (osoba == Osoba::PracownicaNaMacierzynskim) return listaMacierzynska(r);
        return rc::gen::build<PrzypadekListy>(
            rc::gen::set(&PrzypadekListy::osoba, rc::gen::just(osoba)),
            rc::gen::set(&PrzypadekListy::rok, rc::gen::just(r)),
            rc::gen::set(&PrzypadekListy::place,
                         // One on sick pay has full months before the sick one.
                         rc::gen::mapcat(zakres(osoba == Osoba::PracownikChory ? 2 : 1, 7),
                                         [osoba, r](int n) {
                                           return rc::gen::container<std::vector<Grosze>>(
                                               n, placaOsoby(osoba, r));
                                         })),
            rc::gen::set(&PrzypadekListy::kosztyPodwyzszone, rc::gen::arbitrary<bool>()),
            rc::gen::set(&PrzypadekListy::pit2,
                         rc::gen::weightedOneOf<bool>(
                             {{4, rc::gen::just(true)}, {1, rc::gen::just(false)}})),
            rc::gen::set(&PrzypadekListy::etatMianownik, osoba == Osoba::PracownikNiepelnyEtat
                                                             ? rc::gen::element(2, 4, 8)
                                                             : rc::gen::just(1)),
            rc::gen::set(&PrzypadekListy::urodzenia, urodziny(r, kobieta)),
            rc::gen::set(&PrzypadekListy::kobieta, rc::gen::just(kobieta)),
            rc::gen::set(&PrzypadekListy::chorobaOd, zakres(1, 20)),
            rc::gen::set(&PrzypadekListy::dniChoroby,
                         osoba == Osoba::PracownikChory ? zakres(1, 10) : rc::gen::just(0)),
            // A bonus for one of the first months, some of them beyond the list's months
            // (none then); not for the one on sick pay, whose base the bonus would enter.
            rc::gen::set(
                &PrzypadekListy::premiaMiesiac,
                osoba == Osoba::PracownikChory
                    ? rc::gen::just(0)
                    : rc::gen::weightedOneOf<int>({{1, rc::gen::just(0)}, {3, zakres(1, 4)}})),
            rc::gen::set(
                &PrzypadekListy::premia,
                rc::gen::weightedOneOf<Grosze>({{3, kwota(100, 1500)}, {1, kwota(5000, 40000)}})));
      });
}

// The lists from January or from a later month, as far as December.
inline rc::Gen<PrzypadekListy> listy() {
  return rc::gen::map(
      rc::gen::pair(listyOdStycznia(),
                    rc::gen::weightedOneOf<int>({{1, rc::gen::just(0)}, {1, zakres(1, 12)}})),
      [](const std::pair<PrzypadekListy, int>& x) {
        PrzypadekListy p = x.first;
        if (p.osoba != Osoba::PracownikChory && p.osoba != Osoba::PracownicaNaMacierzynskim)
          p.odMiesiaca = std::min(x.second, 12 - static_cast<int>(p.place.size()));
        return p;
      });
}

inline const std::vector<Osoba>& osobyRachunkow() {
  static const std::vector<Osoba> o = {Osoba::PracownikZlecenie,
                                       Osoba::PracownikDzielo,
                                       Osoba::PracownikDo200,
                                       Osoba::Zleceniobiorca,
                                       Osoba::Student,
                                       Osoba::UbezpieczonyGdzieIndziej,
                                       Osoba::Autor,
                                       Osoba::Dzielo,
                                       Osoba::ZlecenieDo200};
  return o;
}

// The kind of bill a person of the kind is given.
inline std::string rodzajRachunku(Osoba o) {
  switch (o) {
    case Osoba::PracownikDzielo:
    case Osoba::Dzielo:
      return "UD";
    case Osoba::Autor:
      return "UA";
    case Osoba::PracownikDo200:
    case Osoba::ZlecenieDo200:
      return "UB";
    default:
      return "UZ";
  }
}

// The amount of a bill of the kind: a flat-rate bill mostly up to its 200 zł, at that limit
// and above it (the scale's then); an author's about his costs limit of the year; a mandate's
// about the yearly cap.
inline rc::Gen<RachunekPrzypadku> rachunekOsoby(Osoba o) {
  const std::string rodzaj = rodzajRachunku(o);
  rc::Gen<Grosze> k =
      rodzaj == "UB" ? rc::gen::weightedOneOf<Grosze>(
                           {{6, kwota(1, 200)}, {1, krawedz(zl(200))}, {1, kwota(200, 2000)}})
      : rodzaj == "UA" ? rc::gen::weightedOneOf<Grosze>({{2, kwota(500, 5000)},
                                                         {6, kwota(20000, 60000)},
                                                         {1, krawedz(2 * kLimitKosztowAutorskich)}})
                       : rc::gen::weightedOneOf<Grosze>({{4, kwota(50, 1800)},
                                                         {4, kwota(1800, 9000)},
                                                         {10, kwota(40000, 90000)},
                                                         {1, krawedz(zl(118770))}});
  // Days from a few, so that bills of one day are common.
  rc::Gen<int> dzien =
      rc::gen::weightedOneOf<int>({{3, rc::gen::element(5, 15, 25)}, {1, zakres(1, 29)}});
  return rc::gen::build<RachunekPrzypadku>(
      rc::gen::set(&RachunekPrzypadku::rodzaj, rc::gen::just(rodzaj)),
      rc::gen::set(&RachunekPrzypadku::dzien, dzien), rc::gen::set(&RachunekPrzypadku::kwota, k));
}

// A permutation of n, as the order of entry.
inline rc::Gen<std::vector<int>> kolejnosc(int n) {
  return rc::gen::map(rc::gen::container<std::vector<int>>(n, zakres(0, 1000)),
                      [n](const std::vector<int>& klucze) {
                        std::vector<int> k(n);
                        std::iota(k.begin(), k.end(), 0);
                        std::stable_sort(k.begin(), k.end(),
                                         [&](int a, int b) { return klucze[a] < klucze[b]; });
                        return k;
                      });
}

inline rc::Gen<PrzypadekRachunkow> rachunki() {
  return rc::gen::mapcat(
      rc::gen::tuple(rc::gen::elementOf(osobyRachunkow()), rok(), zakres(1, 13),
                     rc::gen::weightedOneOf<int>({{1, rc::gen::just(1)}, {3, zakres(2, 5)}})),
      [](const std::tuple<Osoba, int, int, int>& t) {
        const auto [osoba, r, m, n] = t;
        return rc::gen::map(
            rc::gen::tuple(
                rc::gen::container<std::vector<RachunekPrzypadku>>(n, rachunekOsoby(osoba)),
                kolejnosc(n), kwota(1850, 9000)),
            [osoba, r,
             m](const std::tuple<std::vector<RachunekPrzypadku>, std::vector<int>, Grosze>& x) {
              PrzypadekRachunkow p;
              p.osoba = osoba;
              p.rok = r;
              p.miesiac = m;
              p.rachunki = std::get<0>(x);
              p.kolejnoscWpisania = std::get<1>(x);
              if (pracownikPlatnika(osoba)) p.placa = std::get<2>(x);
              return p;
            });
      });
}

inline rc::Gen<PrzypadekWlasciciela> wlasciciele() {
  return rc::gen::build<PrzypadekWlasciciela>(
      rc::gen::set(&PrzypadekWlasciciela::osoba,
                   rc::gen::element(Osoba::WlascicielPelny, Osoba::WlascicielPreferencyjny,
                                    Osoba::WlascicielWlasne)),
      rc::gen::set(&PrzypadekWlasciciela::rok, rok()),
      rc::gen::set(&PrzypadekWlasciciela::miesiac, zakres(1, 13)),
      rc::gen::set(&PrzypadekWlasciciela::wlasnaPodstawa, kwota(2600, 9000)),
      rc::gen::set(&PrzypadekWlasciciela::wlasnaZdrowotna, kwota(3300, 9000)),
      rc::gen::set(&PrzypadekWlasciciela::odliczanaPusta, rc::gen::arbitrary<bool>()));
}

// Each kind of owner with the deductible health rate typed and left empty.
inline std::vector<PrzypadekWlasciciela> wlascicieleKomorek() {
  std::vector<PrzypadekWlasciciela> w;
  for (Osoba o : {Osoba::WlascicielPelny, Osoba::WlascicielPreferencyjny, Osoba::WlascicielWlasne})
    for (bool pusta : {false, true}) {
      PrzypadekWlasciciela p;
      p.osoba = o;
      p.rok = 2015;
      p.miesiac = 5;
      p.wlasnaPodstawa = zl(3000);
      // The least health base of 2015: 75 % of 4 139,43 zł.
      p.wlasnaZdrowotna = zl(3104, 57);
      p.odliczanaPusta = pusta;
      w.push_back(p);
    }
  return w;
}

// ---- The cases made for the cells and the limits ---------------------------------------------
// Whatever the seed, the roads enter these first: each expected cell of the coverage table is
// reached by one of them, and each amount the acts set is met one grosz below, at and above it.

// The basic lists of each kind of employee that reach every cell of the lists' roads: the cap
// and the threshold crossed on the basic and on the additional list, the Labour Fund at the
// minimum wage and at its 80 % (one grosz below, at, above), the Labour Fund of both lists of a
// month reaching the minimum wage together, the age of the funds' exemption within the case,
// sick pay, the maternity benefit beginning within a month and going on, ending within one, at
// 100 and 80 %, the PIT-40's threshold and an overpayment of it.
inline std::vector<PrzypadekListy> listyKomorek() {
  auto lista = [](Osoba o, int r, std::vector<Grosze> place) {
    PrzypadekListy p;
    p.osoba = o;
    p.rok = r;
    p.place = std::move(place);
    return p;
  };
  std::vector<PrzypadekListy> w;
  // The cap and the threshold within the basic months, the bonus past the threshold.
  auto wysoka = lista(Osoba::Pracownik, 2015, std::vector<Grosze>(6, zl(25000)));
  wysoka.premiaMiesiac = 4;
  wysoka.premia = zl(30000);
  w.push_back(wysoka);
  // The lists of July to December, the bonus with December's.
  auto polrocze = lista(Osoba::Pracownik, 2016, std::vector<Grosze>(6, zl(9000)));
  polrocze.odMiesiaca = 6;
  polrocze.premiaMiesiac = 6;
  polrocze.premia = zl(5000);
  polrocze.kosztyPodwyzszone = true;
  w.push_back(polrocze);
  // An hourly-paid full-timer at 12,50 zł: half the hours of January 2015 (the month recomputed
  // is above the minimum wage), then all of February's; and rates one grosz on either side of
  // the minimum wage recomputed to May 2015's 160 hours, 80 of them worked.
  auto godzinowy = [&lista](int r, int od, Grosze stawka, std::vector<int> godziny) {
    std::vector<Grosze> place;
    for (int g : godziny) place.push_back(stawka * g);
    auto p = lista(Osoba::Pracownik, r, place);
    p.odMiesiaca = od;
    p.stawkaGodzinowa = stawka;
    p.godziny = std::move(godziny);
    return p;
  };
  w.push_back(godzinowy(2015, 0, zl(12, 50), {art130_kp(2015, 1) / 2, art130_kp(2015, 2)}));
  for (Grosze stawka : {zl(10, 93), zl(10, 94)}) w.push_back(godzinowy(2015, 4, stawka, {80}));
  // No relief on the months' advances: the PIT-40 gives it back.
  auto bezPit2 = lista(Osoba::Pracownik, 2014, {zl(3000), zl(3000), zl(3000)});
  bezPit2.pit2 = false;
  bezPit2.kosztyPodwyzszone = true;
  w.push_back(bezPit2);
  // The minimum wage of half time and of the first year of work at its edges; the bonus of
  // one grosz brings the first month's pay of both lists to the minimum wage itself.
  for (int r : {2014, 2015, 2016}) {
    const Grosze minimalna = law::payroll::rok(r).minimalna;
    auto polowa = lista(Osoba::PracownikNiepelnyEtat, r, {minimalna - 1, minimalna, minimalna + 1});
    polowa.etatMianownik = 2;
    polowa.premiaMiesiac = 1;
    polowa.premia = 1;
    w.push_back(polowa);
    const Grosze osiemdziesiat = procent(8000, minimalna);
    auto pierwszy = lista(Osoba::PracownikPierwszyRok, r,
                          {osiemdziesiat - 1, osiemdziesiat, osiemdziesiat + 1});
    pierwszy.premiaMiesiac = 2;
    pierwszy.premia = zl(300);
    w.push_back(pierwszy);
  }
  // A man of 60 on 10 March 2015 (exempt from April) and a woman of 55 on the last day of April
  // (exempt from May): months before and after.
  auto pan = lista(Osoba::PracownikPoWieku, 2015, std::vector<Grosze>(4, zl(4000)));
  pan.urodzenia = {1955, 3, 10};
  pan.premiaMiesiac = 1;
  pan.premia = zl(500);
  w.push_back(pan);
  auto pani = lista(Osoba::PracownikPoWieku, 2015, std::vector<Grosze>(5, zl(3500)));
  pani.urodzenia = {1960, 4, 30};
  pani.kobieta = true;
  w.push_back(pani);
  auto chory = lista(Osoba::PracownikChory, 2014, {zl(4000), zl(4100), zl(4200)});
  chory.chorobaOd = 5;
  chory.dniChoroby = 7;
  w.push_back(chory);
  auto macierzynski =
      lista(Osoba::PracownicaNaMacierzynskim, 2015, std::vector<Grosze>(4, zl(3000)));
  macierzynski.kobieta = true;
  macierzynski.macierzynskiOd = 2;
  macierzynski.macierzynskiDzienOd = 10;
  w.push_back(macierzynski);
  auto osiemdziesiat =
      lista(Osoba::PracownicaNaMacierzynskim, 2016, {zl(2500), zl(2600), zl(2700)});
  osiemdziesiat.kobieta = true;
  osiemdziesiat.macierzynskiOd = 2;
  osiemdziesiat.macierzynskiDzienDo = 20;
  osiemdziesiat.procentMacierzynskiego = 80;
  w.push_back(osiemdziesiat);
  return w;
}

// A month's bills of each kind of person that reach every cell of the bills' roads: two bills
// of one day entered before an earlier one, the authors' limit and the cap crossed; then the
// limits at their edges, one bill each: the flat tax's 200 zł, the authors' costs limit of the
// year (85 528 zł of revenue give 42 764 zł of 50 % costs) and the yearly cap.
inline std::vector<PrzypadekRachunkow> rachunkiKomorek() {
  auto przypadek = [](Osoba o, int r, int m, std::vector<Grosze> kwoty, std::vector<int> dni) {
    PrzypadekRachunkow p;
    p.osoba = o;
    p.rok = r;
    p.miesiac = m;
    if (pracownikPlatnika(o)) p.placa = zl(3000);
    for (std::size_t i = 0; i < kwoty.size(); ++i)
      p.rachunki.push_back({rodzajRachunku(o), dni[i], kwoty[i]});
    p.kolejnoscWpisania.resize(kwoty.size());
    std::iota(p.kolejnoscWpisania.begin(), p.kolejnoscWpisania.end(), 0);
    return p;
  };
  std::vector<PrzypadekRachunkow> w;
  int rok = 2014, miesiac = 7;
  for (Osoba o : osobyRachunkow()) {
    const std::string rodzaj = rodzajRachunku(o);
    const std::vector<Grosze> kwoty =
        rodzaj == "UB"                  ? std::vector<Grosze>{zl(150), zl(50), zl(200)}
        : rodzaj == "UA"                ? std::vector<Grosze>{zl(60000), zl(60000), zl(500)}
        : o == Osoba::PracownikZlecenie ? std::vector<Grosze>{zl(60000), zl(60000), zl(1000)}
                                        : std::vector<Grosze>{zl(1000), zl(2500, 55), zl(300)};
    auto p = przypadek(o, rok, miesiac, kwoty, {15, 15, 5});
    if (o == Osoba::PracownikZlecenie) p.placa = zl(9000);
    w.push_back(p);
    // The years and the months of the second half in turn.
    if (++miesiac > 12) miesiac = 7, rok = rok == 2016 ? 2014 : rok + 1;
  }
  for (Grosze k : {zl(199, 99), zl(200), zl(200, 1)})
    w.push_back(przypadek(Osoba::ZlecenieDo200, 2015, 12, {k}, {28}));
  for (Grosze k : {zl(85527, 98), zl(85528), zl(85528, 2)})
    w.push_back(przypadek(Osoba::Autor, 2016, 3, {k}, {10}));
  for (Grosze d : {-1, 0, 1})
    w.push_back(przypadek(Osoba::Zleceniobiorca, 2015, 9,
                          {law::payroll::rok(2015).ograniczenie30 + d}, {20}));
  return w;
}

}  // namespace gen

// A board member's fees of one year on the special lists, one a month in some of its months
// (list 1), in one of them sometimes a second on another special list of the same day (list 2),
// each above the 200 zł of the flat tax; the card's relief switch, which the special list does
// not take.
struct PrzypadekZarzadu {
  int rok = 2015;
  struct Honorarium {
    int miesiac = 1, dzien = 1;
    Grosze kwota = 0;
    int lista = 1;
  };
  std::vector<Honorarium> honoraria;  // in the order of the months
  std::string ulga = "X";
};

inline std::ostream& operator<<(std::ostream& o, const PrzypadekZarzadu& p) {
  o << nazwa(Osoba::CzlonekZarzadu) << ", lista specjalna " << p.rok << ", ulga na karcie '"
    << p.ulga << "', honoraria:";
  for (const auto& h : p.honoraria)
    o << ' ' << h.miesiac << '/' << h.dzien << (h.lista > 1 ? " (lista 2) " : " ") << h.kwota / 100
      << ',' << (h.kwota % 100) / 10 << h.kwota % 10;
  return o;
}

namespace gen {

// Fees from 200,01 zł: near the flat tax's 200 zł, an ordinary one, a large one.
inline rc::Gen<Grosze> honorarium() {
  return rc::gen::weightedOneOf<Grosze>({{2, zakres<Grosze>(zl(200, 1), zl(500) + 1)},
                                         {3, kwota(500, 5000)},
                                         {2, kwota(5000, 30000)}});
}

inline rc::Gen<PrzypadekZarzadu> zarzad() {
  return rc::gen::mapcat(
      rc::gen::tuple(rok(), zakres(1, 7), kolejnosc(12),
                     rc::gen::element(std::string("X"), std::string("_"), std::string("2"))),
      [](const std::tuple<int, int, std::vector<int>, std::string>& t) {
        const auto& [r, n, miesiace, ulga] = t;
        // The first n months of a permutation of the year's, in their order.
        std::vector<int> wybrane(miesiace.begin(), miesiace.begin() + n);
        std::sort(wybrane.begin(), wybrane.end());
        return rc::gen::map(
            rc::gen::tuple(
                rc::gen::container<std::vector<std::pair<int, Grosze>>>(
                    static_cast<std::size_t>(n), rc::gen::pair(zakres(1, 29), honorarium())),
                // The month of a second fee (its index; n: none) and its amount.
                rc::gen::weightedOneOf<int>({{2, rc::gen::just(n)}, {1, zakres(0, n)}}),
                honorarium()),
            [r, wybrane,
             ulga](const std::tuple<std::vector<std::pair<int, Grosze>>, int, Grosze>& x) {
              const auto& [h, drugie, kwota] = x;
              PrzypadekZarzadu p;
              p.rok = r;
              p.ulga = ulga;
              for (std::size_t i = 0; i < wybrane.size(); ++i) {
                p.honoraria.push_back({wybrane[i] + 1, h[i].first, h[i].second});
                if (static_cast<int>(i) == drugie)
                  p.honoraria.push_back({wybrane[i] + 1, h[i].first, kwota, 2});
              }
              return p;
            });
      });
}

}  // namespace gen
}  // namespace law::payroll
