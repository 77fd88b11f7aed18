#pragma once
// Generated fixed assets and their events for the depreciation oracle: every method the act
// allows and the ones it refuses (a passenger car at once or degressively), values around the
// low-value limit, acceptance on any day of 2014-2016, improvements and a sale, with weight on
// the acceptance month, December and the year's turn.
#include <rapidcheck.h>

#include <algorithm>
#include <ostream>

#include "law/assets/amortyzacja.h"

namespace law::amortyzacja {

struct Grupa {
  const char* kst;
  int stawka;  // the rate of the act's list of rates for the group
};
// Groups of the classification with their rates: buildings, structures, machines of groups 3-6
// and 8, a passenger car (741), other means of transport, tools.
inline constexpr Grupa kGrupy[] = {{"101", 250},  {"220", 450},  {"310", 1400},
                                   {"491", 1400}, {"626", 1800}, {"741", 2000},
                                   {"742", 2000}, {"803", 2000}, {"808", 1400}};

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

inline rc::Gen<Srodek> srodek() {
  return rc::gen::mapcat(
      rc::gen::tuple(rc::gen::inRange<std::size_t>(0, std::size(kGrupy)),
                     rc::gen::element('L', 'L', 'L', 'D', 'D', 'J', 'J', 'A', 'B'),
                     rc::gen::oneOf(rc::gen::inRange<Grosze>(100000, 350001),
                                    rc::gen::inRange<Grosze>(350001, 30000000)),
                     rc::gen::inRange(2014 * 12, 2017 * 12), rc::gen::inRange(1, 32),
                     rc::gen::inRange(0, 3)),
      [](const std::tuple<std::size_t, char, Grosze, int, int, int>& t) {
        const auto& [g, metoda, wartosc, miesiac, dzien, obnizka] = t;
        Srodek s;
        s.kst = kGrupy[g].kst;
        s.stawkaKst = kGrupy[g].stawka;
        s.metoda = metoda;
        s.wartosc = wartosc;
        // The degressive rate doubles the group's; a linear one may be lowered (art. 22i ust. 5).
        s.stawka = metoda == 'D'   ? 2 * s.stawkaKst
                   : metoda == 'J' ? 10000
                                   : std::max(250, s.stawkaKst - obnizka * 250);
        s.przyjecie = dzienMiesiaca(miesiac, dzien);
        auto ulepszenie = rc::gen::apply(
            [](Dzien d, Grosze kwota) {
              return Ulepszenie{d, kwota};
            },
            dzienPo(s.przyjecie, 30), rc::gen::inRange<Grosze>(10000, 5000000));
        auto ulepszenia = metoda == 'J' || metoda == 'A' || metoda == 'B'
                              ? rc::gen::just(std::vector<Ulepszenie>{})
                              : rc::gen::container<std::vector<Ulepszenie>>(ulepszenie);
        // Rate changes of a linear asset (art. 22i ust. 5): in the month of entry, in a later
        // January, or in another month, which the act does not allow.
        auto zmiana = rc::gen::apply(
            [](Dzien d, int stawka) {
              return ZmianaStawki{d, stawka};
            },
            dzienZmianyStawki(s.przyjecie),
            rc::gen::inRange(s.stawkaKst / 100 + 1, s.stawkaKst / 50 + 1));
        // One linear asset in three changes its rate, to between half the group's rate and
        // all of it, so that the schedule stays within the table roads' years.
        auto zmiany =
            metoda == 'L' ? rc::gen::weightedOneOf<std::vector<ZmianaStawki>>(
                                {{2, rc::gen::just(std::vector<ZmianaStawki>{})},
                                 {1, rc::gen::container<std::vector<ZmianaStawki>>(zmiana)}})
                          : rc::gen::just(std::vector<ZmianaStawki>{});
        return rc::gen::apply(
            [s](std::vector<Ulepszenie> u, std::vector<ZmianaStawki> zs,
                rc::Maybe<Dzien> sprzedaz) {
              std::optional<Dzien> zbycie;
              if (sprzedaz) zbycie = *sprzedaz;
              Srodek w = s;
              if (u.size() > 2) u.resize(2);
              std::sort(u.begin(), u.end(),
                        [](const Ulepszenie& a, const Ulepszenie& b) { return a.data < b.data; });
              // An improvement after the sale has nothing to improve.
              if (zbycie) std::erase_if(u, [&](const Ulepszenie& x) { return *zbycie < x.data; });
              w.ulepszenia = std::move(u);
              if (zs.size() > 2) zs.resize(2);
              for (auto& z : zs) z.stawka *= 50;
              std::stable_sort(
                  zs.begin(), zs.end(),
                  [](const ZmianaStawki& a, const ZmianaStawki& b) { return a.data < b.data; });
              if (zbycie)
                std::erase_if(zs, [&](const ZmianaStawki& x) { return *zbycie < x.data; });
              w.zmianyStawki = std::move(zs);
              w.zbycie = zbycie;
              return w;
            },
            ulepszenia, zmiany,
            rc::gen::weightedOneOf<rc::Maybe<Dzien>>(
                {{2, rc::gen::just(rc::Maybe<Dzien>())},
                 {1, rc::gen::map(dzienPo(s.przyjecie, 40),
                                  [](Dzien d) { return rc::Maybe<Dzien>(d); })}}));
      });
}

inline std::string zlote(Grosze g) {
  std::string gr = std::to_string(g % 100);
  return std::to_string(g / 100) + "," + (gr.size() < 2 ? "0" : "") + gr;
}

inline std::ostream& operator<<(std::ostream& o, const Dzien& d) {
  return o << d.dzien << '-' << d.miesiac << '-' << d.rok;
}

inline std::ostream& operator<<(std::ostream& o, const Srodek& s) {
  o << "KŚT " << s.kst << ", metoda " << s.metoda << ", wartość " << zlote(s.wartosc) << ", stawka "
    << s.stawka / 100.0 << " % (grupy " << s.stawkaKst / 100.0 << " %), przyjęty " << s.przyjecie;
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
