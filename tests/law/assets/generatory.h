#pragma once
// Generated fixed assets and their events for the depreciation oracle, each field a user fills on
// the card and in the correction panel drawn over its whole domain (tests/law/assets/README.md):
// the kind of item, a symbol of every group of the classification and of none, every method of
// the card, the group's rate, a lowered, a raised and an individual one, acceptance on any day of
// 2010-2016, improvements and price corrections of either sign, a sale in any later year; with
// weight on the limits of the act at their edge. `Wymog` fixes fields, so that a case of a given
// value or a given rule of the act is made by construction rather than by the odds.
#include <rapidcheck.h>

#include <algorithm>
#include <optional>
#include <ostream>

#include "law/assets/amortyzacja.h"

namespace law::amortyzacja {

struct Grupa {
  const char* kst;
  int stawka;  // the rate of the act's list of rates for the group
};
// Symbols of every group of the classification with their rates: land (no rate in the act: the
// rate the card asks for), buildings, structures, machines of groups 3-6 and 8, a passenger car
// (741), other means of transport, tools of group 9; and the symbols of intangibles, which are
// of no group (a licence at 50 %, other rights at 20 %).
inline constexpr Grupa kGrupy[] = {{"010", 250},  {"101", 250},  {"220", 450},  {"310", 1400},
                                   {"491", 1400}, {"580", 1400}, {"626", 1800}, {"741", 2000},
                                   {"742", 2000}, {"803", 2000}, {"808", 1400}, {"910", 2000},
                                   {"LIC", 5000}, {"WNiP", 2000}};
inline constexpr std::size_t kGrupa803 = 9, kGrupa741 = 7;

inline int ileDni(int rok, int miesiac) {
  static const int d[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool przestepny = rok % 4 == 0 && (rok % 100 != 0 || rok % 400 == 0);
  return miesiac == 2 && przestepny ? 29 : d[miesiac - 1];
}

inline Dzien dzienMiesiaca(int numer, int dzien) {
  Dzien d{numer / 12, numer % 12 + 1, 1};
  d.dzien = std::clamp(dzien, 1, ileDni(d.rok, d.miesiac));
  return d;
}

// The field values of the coverage table (tests/law/assets/README.md).
inline const char* const kRodzajeStawki[] = {"grupy", "obniżona", "podwyższona", "indywidualna"};

// Fields a case must hold; an empty one is drawn.
struct Wymog {
  std::optional<char> rodzaj{}, metoda{};
  std::optional<std::size_t> grupa{};  // index into kGrupy
  std::optional<int> stawka{};         // index into kRodzajeStawki
  std::optional<int> rok{};            // of acceptance
  std::optional<int> wartosc{};        // 0 up to 3 500 zł, 1 at its edge, 2 above
  std::optional<int> ulepszen{};       // improvements and price corrections
  std::optional<bool> ujemne{};        // a lowering among them
  std::optional<bool> poRoku{};        // all of them in the years after acceptance
  std::optional<bool> zmianaStawki{}, zbycie{};
  std::optional<int> zdarzeniaDo{};  // events within this many months of acceptance
  // Exact values of a cell: the initial value, the card's rate, the amount of every raise.
  std::optional<Grosze> wartoscPoczatkowa{}, kwotaUlepszenia{};
  std::optional<int> stawkaKarty{};
  std::optional<int> dzienRoku{};      // acceptance on 1 January (1) or 31 December (2)
  std::optional<int> rodzajZmiany{};   // the rate change in the month of entry (0), a January
                                       // (1), another month (2)
  std::optional<int> latDoZbycia{};    // the sale so many tax years after acceptance
  std::optional<int> miesiacZbycia{};  // or in the month of acceptance (0) or the next one (1)
};

inline void bezZdarzenPoZbyciu(Srodek& s) {
  if (!s.zbycie) return;
  std::erase_if(s.ulepszenia, [&](const Ulepszenie& x) { return *s.zbycie < x.data; });
  std::erase_if(s.zmianyStawki, [&](const ZmianaStawki& x) { return *s.zbycie < x.data; });
}

// The exact values `w` fixes, written into a drawn case: the events keep their order and stay
// on or after the acceptance and before the sale.
inline Srodek wymus(const Wymog& w, Srodek s) {
  if (w.dzienRoku) {
    s.przyjecie = *w.dzienRoku == 1 ? Dzien{s.przyjecie.rok, 1, 1} : Dzien{s.przyjecie.rok, 12, 31};
    for (auto& u : s.ulepszenia) u.data = std::max(u.data, s.przyjecie);
    for (auto& z : s.zmianyStawki) z.data = std::max(z.data, s.przyjecie);
    if (s.zbycie) s.zbycie = std::max(*s.zbycie, s.przyjecie);
  }
  if (w.kwotaUlepszenia)
    for (auto& u : s.ulepszenia) u.kwota = *w.kwotaUlepszenia;
  const int n = s.przyjecie.numerMiesiaca();
  if (w.rodzajZmiany)
    for (auto& z : s.zmianyStawki) {
      const int m = *w.rodzajZmiany == 0   ? n
                    : *w.rodzajZmiany == 1 ? (s.przyjecie.rok + 1) * 12
                    : *w.rodzajZmiany == 3 ? (s.przyjecie.rok + 1) * 12 + 1
                    : *w.rodzajZmiany == 4 ? n + 12
                    : (n + 2) % 12 == 0    ? n + 3
                                           : n + 2;
      z.data = m == n ? s.przyjecie : dzienMiesiaca(m, 15);
    }
  if (w.latDoZbycia)
    s.zbycie = std::max(s.przyjecie, dzienMiesiaca((s.przyjecie.rok + *w.latDoZbycia) * 12 +
                                                       s.przyjecie.miesiac - 1,
                                                   s.przyjecie.dzien));
  if (w.miesiacZbycia) s.zbycie = dzienMiesiaca(n + *w.miesiacZbycia, 28);
  if (s.zbycie) s.zbycie = std::max(*s.zbycie, s.przyjecie);
  bezZdarzenPoZbyciu(s);
  return s;
}

template <typename T>
rc::Gen<T> albo(const std::optional<T>& wymog, rc::Gen<T> los) {
  return wymog ? rc::gen::just(*wymog) : std::move(los);
}

// A day `0..dalej` months after `od` (the same month most often, then its December).
inline rc::Gen<Dzien> dzienPo(Dzien od, int dalej) {
  return rc::gen::apply(
      [od](int wybor, int miesiecy, int dzien) {
        const int n = od.numerMiesiaca();
        int m = wybor == 0 ? n : wybor == 1 ? n + (11 - n % 12) : n + miesiecy;
        Dzien d = dzienMiesiaca(m, dzien);
        return d < od ? od : d;
      },
      rc::gen::inRange(0, 4), rc::gen::inRange(0, dalej + 1), rc::gen::inRange(1, 32));
}

// The day of a rate change: the month of entry, a January of the next three years, or any
// month of them.
inline rc::Gen<Dzien> dzienZmianyStawki(Dzien przyjecie) {
  return rc::gen::apply(
      [przyjecie](int wybor, int lat, int miesiecy, int dzien) {
        const int n = przyjecie.numerMiesiaca();
        const int m = wybor == 0 ? n : wybor <= 2 ? (przyjecie.rok + lat) * 12 : n + miesiecy;
        Dzien d = dzienMiesiaca(m, dzien);
        return d < przyjecie ? przyjecie : d;
      },
      rc::gen::inRange(0, 4), rc::gen::inRange(1, 4), rc::gen::inRange(0, 37),
      rc::gen::inRange(1, 32));
}

// The card's rate of the kind drawn: the group's; lowered (art. 22i ust. 5); raised by the
// coefficients of art. 22i ust. 2 (1,2 for buildings, 1,4 for machines and means of transport in
// heavy use, 2,0 for machines of groups 4, 6 and 8 subject to fast progress); individual of
// art. 22j (10 years, 60, 36, 30 or 24 months); degressive up to twice the group's (art. 22k
// ust. 1); a one-off 100 %; none without depreciation.
inline int stawkaKarty(char metoda, const Grupa& g, int rodzaj, int krok) {
  if (metoda == 'N') return 0;
  if (metoda == 'J') return 10000;
  if (metoda == 'D' || metoda == 'B') return g.stawka * (10 + krok % 11) / 10;
  static const int wspolczynnik[] = {12, 14, 20};
  static const int indywidualna[] = {1000, 2000, 3333, 4000, 5000};
  switch (rodzaj) {
    case 1:
      return std::max(100, g.stawka - (1 + krok % 4) * 250);
    case 2:
      return std::min(10000, g.stawka * wspolczynnik[krok % 3] / 10);
    case 3:
      return indywidualna[krok % 5];
    default:
      return g.stawka;
  }
}

// An improvement (or a lowering of the price) of `od`'s asset within `dalej` months, or in the
// years after acceptance; its amount at the edges of 3 500 zł, small or up to 50 000 zł, or a
// lowering of up to a fifth of the value.
inline rc::Gen<Ulepszenie> ulepszenie(const Srodek& s, int dalej, std::optional<bool> ujemne,
                                      std::optional<bool> poRoku) {
  auto kwota =
      rc::gen::weightedOneOf<Grosze>({{1, rc::gen::element<Grosze>(349999, 350000, 350001)},
                                      {4, rc::gen::inRange<Grosze>(100, 5000001)}});
  auto obnizka = rc::gen::inRange<Grosze>(-std::max<Grosze>(s.wartosc / 5, 2), 0);
  auto dzien = poRoku && *poRoku
                   ? rc::gen::apply(
                         [s](int miesiecy, int dzien) {
                           return dzienMiesiaca((s.przyjecie.rok + 1) * 12 + miesiecy, dzien);
                         },
                         rc::gen::inRange(0, std::max(1, dalej - 12 + s.przyjecie.miesiac)),
                         rc::gen::inRange(1, 32))
                   : dzienPo(s.przyjecie, dalej);
  // A one-off asset is only improved: its lowering is not drawn (tests/law/assets/README.md).
  const bool mozeUjemne = s.metoda != 'J' && s.metoda != 'N';
  auto znak = ujemne ? rc::gen::just(*ujemne && mozeUjemne)
                     : rc::gen::map(rc::gen::inRange(0, 5),
                                    [mozeUjemne](int i) { return mozeUjemne && i == 0; });
  // A lowering within a year of acceptance, so that it never falls below the write-offs made
  // (the act is silent on such a correction).
  const Dzien rokPo = dzienMiesiaca(s.przyjecie.numerMiesiaca() + 11, 28);
  return rc::gen::apply(
      [rokPo](Dzien d, Grosze k, Grosze o, bool minus) {
        return minus ? Ulepszenie{std::min(d, rokPo), std::min<Grosze>(o, -1)} : Ulepszenie{d, k};
      },
      dzien, kwota, obnizka, znak);
}

inline rc::Gen<Srodek> srodek(const Wymog& w = {}) {
  auto los = rc::gen::mapcat(
      rc::gen::tuple(
          albo<std::size_t>(w.grupa, rc::gen::inRange<std::size_t>(0, std::size(kGrupy))),
          albo<char>(w.metoda, rc::gen::element('L', 'L', 'L', 'D', 'D', 'J', 'J', 'N', 'A', 'B')),
          albo<char>(w.rodzaj, rc::gen::element('S', 'S', 'S', 'O', 'N')),
          albo<int>(w.wartosc, rc::gen::element(0, 1, 2, 2, 2)),
          rc::gen::tuple(rc::gen::inRange<Grosze>(100, 350000),
                         rc::gen::element<Grosze>(349999, 350000, 350001),
                         rc::gen::inRange<Grosze>(350001, 30000000)),
          albo<int>(w.rok, rc::gen::element(2010, 2012, 2013, 2014, 2014, 2015, 2015, 2016, 2016)),
          rc::gen::tuple(rc::gen::inRange(0, 12), rc::gen::inRange(1, 32),
                         rc::gen::element(0, 0, 0, 1, 2)),
          albo<int>(w.stawka, rc::gen::element(0, 0, 1, 2, 3)), rc::gen::inRange(0, 60)),
      [w](const std::tuple<std::size_t, char, char, int, std::tuple<Grosze, Grosze, Grosze>, int,
                           std::tuple<int, int, int>, int, int>& t) {
        const auto& [g, metoda, rodzaj, przedzial, wartosci, rok, dzien, stawka, krok] = t;
        const auto& [miesiac, dzienMies, krawedzRoku] = dzien;
        Srodek s;
        // A symbol of an intangible is on an intangible's card only.
        s.rodzaj = g >= 12 && rodzaj != 'N' ? 'N' : rodzaj;
        s.kst = kGrupy[g].kst;
        s.stawkaKst = kGrupy[g].stawka;
        s.metoda = metoda;
        s.wartosc = w.wartoscPoczatkowa ? *w.wartoscPoczatkowa
                    : przedzial == 0    ? std::get<0>(wartosci)
                    : przedzial == 1    ? std::get<1>(wartosci)
                                        : std::get<2>(wartosci);
        s.stawka = w.stawkaKarty.value_or(stawkaKarty(metoda, kGrupy[g], stawka, krok));
        s.podstawaStawki = metoda == 'L' || metoda == 'A' ? stawka : 0;
        // Methods A and B belong to the years before 2007.
        const int r = (metoda == 'A' || metoda == 'B') && !w.rok && krok % 2 ? 2005 : rok;
        // The year's first and last day have weight: the year of entry at its edge.
        s.przyjecie = krawedzRoku == 1   ? Dzien{r, 1, 1}
                      : krawedzRoku == 2 ? Dzien{r, 12, 31}
                                         : dzienMiesiaca(r * 12 + miesiac, dzienMies);
        const int dalej = w.zdarzeniaDo.value_or(36);
        auto ulepszenia = rc::gen::container<std::vector<Ulepszenie>>(
            w.ulepszen ? *w.ulepszen : std::size_t{0}, ulepszenie(s, dalej, w.ujemne, w.poRoku));
        auto dowolneUlepszenia = rc::gen::map(
            rc::gen::container<std::vector<Ulepszenie>>(ulepszenie(s, dalej, w.ujemne, w.poRoku)),
            [](std::vector<Ulepszenie> u) {
              if (u.size() > 2) u.resize(2);
              return u;
            });
        auto wszystkieUlepszenia = metoda == 'A' || metoda == 'B' || metoda == 'N'
                                       ? rc::gen::just(std::vector<Ulepszenie>{})
                                   : w.ulepszen ? ulepszenia
                                                : dowolneUlepszenia;
        // Rate changes of a linear asset (art. 22i ust. 5): in the month of entry, in a later
        // January, or in another month, which the act does not allow; to between half the
        // asset's rate and all of it.
        auto zmiana = rc::gen::apply(
            [](Dzien d, int stawka) {
              return ZmianaStawki{d, stawka};
            },
            dzienZmianyStawki(s.przyjecie),
            rc::gen::inRange(std::max(1, s.stawka / 100 + 1), std::max(2, s.stawka / 50 + 1)));
        auto zmiany =
            metoda != 'L' ? rc::gen::just(std::vector<ZmianaStawki>{})
            : w.zmianaStawki
                ? (*w.zmianaStawki ? rc::gen::container<std::vector<ZmianaStawki>>(1, zmiana)
                                   : rc::gen::just(std::vector<ZmianaStawki>{}))
                : rc::gen::weightedOneOf<std::vector<ZmianaStawki>>(
                      {{2, rc::gen::just(std::vector<ZmianaStawki>{})},
                       {1, rc::gen::container<std::vector<ZmianaStawki>>(zmiana)}});
        // A sale or liquidation in any year up to ten after acceptance.
        auto sprzedaz = rc::gen::map(dzienPo(s.przyjecie, w.zdarzeniaDo ? dalej : 120),
                                     [](Dzien d) { return rc::Maybe<Dzien>(d); });
        auto zbycie = w.zbycie ? (*w.zbycie ? sprzedaz : rc::gen::just(rc::Maybe<Dzien>()))
                               : rc::gen::weightedOneOf<rc::Maybe<Dzien>>(
                                     {{2, rc::gen::just(rc::Maybe<Dzien>())}, {1, sprzedaz}});
        return rc::gen::apply(
            [s](std::vector<Ulepszenie> u, std::vector<ZmianaStawki> zs,
                rc::Maybe<Dzien> sprzedaz) {
              std::optional<Dzien> zbycie;
              if (sprzedaz) zbycie = *sprzedaz;
              Srodek w = s;
              std::sort(u.begin(), u.end(),
                        [](const Ulepszenie& a, const Ulepszenie& b) { return a.data < b.data; });
              // A sale after the improvements: an improvement after it has nothing to improve.
              if (zbycie && !u.empty() && *zbycie < u.back().data) zbycie = u.back().data;
              w.ulepszenia = std::move(u);
              if (zs.size() > 2) zs.resize(2);
              for (auto& z : zs) z.stawka *= 50;
              std::stable_sort(
                  zs.begin(), zs.end(),
                  [](const ZmianaStawki& a, const ZmianaStawki& b) { return a.data < b.data; });
              w.zmianyStawki = std::move(zs);
              w.zbycie = zbycie;
              bezZdarzenPoZbyciu(w);
              return w;
            },
            wszystkieUlepszenia, zmiany, zbycie);
      });
  return rc::gen::map(los, [w](Srodek s) { return wymus(w, s); });
}

inline std::string zlote(Grosze g) {
  if (g < 0) return "-" + zlote(-g);
  std::string gr = std::to_string(g % 100);
  return std::to_string(g / 100) + "," + (gr.size() < 2 ? "0" : "") + gr;
}

inline std::ostream& operator<<(std::ostream& o, const Dzien& d) {
  return o << d.dzien << '-' << d.miesiac << '-' << d.rok;
}

inline std::ostream& operator<<(std::ostream& o, const Srodek& s) {
  o << "rodzaj " << s.rodzaj << ", KŚT " << s.kst << ", metoda " << s.metoda << ", wartość "
    << zlote(s.wartosc) << ", stawka " << s.stawka / 100.0 << " % (grupy " << s.stawkaKst / 100.0
    << " %), przyjęty " << s.przyjecie;
  for (const auto& u : s.ulepszenia) o << "; ulepszenie " << u.data << " o " << zlote(u.kwota);
  for (const auto& z : s.zmianyStawki)
    o << "; zmiana stawki " << z.data << " na " << z.stawka / 100.0 << " %";
  if (s.zbycie) o << "; sprzedaż " << *s.zbycie;
  return o;
}

}  // namespace law::amortyzacja

namespace rc {
template <>
struct Arbitrary<law::amortyzacja::Srodek> {
  static Gen<law::amortyzacja::Srodek> arbitrary() { return law::amortyzacja::srodek(); }
};
}  // namespace rc
