#pragma once
// What the roads share: a figure of the program compared with the oracle's, the known faults
// that are reported and not failed, and the coverage table of the payroll oracle.
#include <gtest/gtest.h>
#include <rapidcheck.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../../pokrycie.h"
#include "../wyrocznia.h"
#include "platform/core/currency.h"

namespace law::payroll::drogi {

inline core::Currency naWalute(Grosze g) {
  return core::Currency::fromRaw(g * 100);
}
inline std::string tekst(Grosze g) {
  std::ostringstream o;
  if (g < 0) o << '-';
  const Grosze a = g < 0 ? -g : g;
  o << a / 100 << ',' << (a % 100) / 10 << a % 10;
  return o.str();
}
// An amount of a program's row in grosze, as its forms show it: a field that keeps four places
// (the month's tax of the scale, exact before the advance is rounded to the złoty) is read to
// the grosz half away from zero, not cut off.
inline Grosze zWaluty(core::Currency c) {
  const std::int64_t r = c.raw();
  return r < 0 ? -((-r + 50) / 100) : (r + 50) / 100;
}

// The amount positions of a declaration's file ("<P_n>1234.56</P_n>"), by number; a position the
// file leaves out is not in the map (the forms leave out an empty amount).
inline std::map<int, Grosze> pozycjeDeklaracji(const std::string& xml) {
  std::map<int, Grosze> p;
  for (std::size_t i = xml.find("<P_"); i != std::string::npos; i = xml.find("<P_", i + 1)) {
    const std::size_t koniec = xml.find('>', i);
    const std::string numer = xml.substr(i + 3, koniec - i - 3);
    if (numer.empty() || numer.find_first_not_of("0123456789") != std::string::npos) continue;
    const std::size_t zamkniecie = xml.find("</P_", koniec);
    const std::string wartosc = xml.substr(koniec + 1, zamkniecie - koniec - 1);
    if (wartosc.find_first_not_of("-0123456789.") != std::string::npos) continue;
    p[std::stoi(numer)] = core::Currency::parse(wartosc).raw() / 100;
  }
  return p;
}
inline Grosze pozycja(const std::map<int, Grosze>& p, int n) {
  const auto i = p.find(n);
  return i == p.end() ? 0 : i->second;
}

// A field of a program's row, what the oracle gives for it and its docs/law row.
struct Pole {
  const char* pole;
  Grosze Wyplata::*wartosc;
  const char* wiersz;
};

// A disagreement the oracle found before the mends landed: for the kind of person (or every
// kind) in the fields named (or every field), reported as "known fault" and not failed. The
// list is emptied as the mends land; a disagreement not in it fails.
struct ZnanyBlad {
  std::string droga;           // empty: every road
  std::set<Osoba> osoby;       // empty: every kind
  std::set<std::string> pola;  // empty: every field
  std::string wiersz, punkt;
  Grosze najwyzej = 0;  // when not 0: known only for a difference of at most this
  // When not empty: known only in a case whose description holds this text (the mark its
  // printout gives the case, e.g. "ponad 200 zl").
  std::string wPrzypadku;
};

// The marks the cases' printouts give what a known fault is restricted to.
namespace znaki {
inline constexpr const char* kUbPonad200 = "UB ponad 200 zl";
inline constexpr const char* kPonizej80 = "ponizej 80 % minimalnej";
inline constexpr const char* kOdliczanaPusta = "stopa zdrowotnej odliczanej pusta";
inline constexpr const char* kGodzinowy = "stawka godzinowa";
}  // namespace znaki

// A flat-rate bill above 200 zł whose contract states at most 200 zł: the program judges the
// flat tax by the contract's amount (art. 30 ust. 1 pkt 5a: "kwota należności określona w
// umowie"), the oracle by the bill's; which of them the act means for such a bill is not settled.
inline ZnanyBlad znanyUbPonad200() {
  return {.droga = "",
          .osoby = {Osoba::ZlecenieDo200},
          .pola = {},
          .wiersz = "PIT-8AR.md flat tax (art. 30 ust. 1 pkt 5a)",
          .punkt = "flat-rate bill above 200 zl",
          .najwyzej = 0,
          .wPrzypadku = znaki::kUbPonad200};
}

class Zgodnosc {
 public:
  explicit Zgodnosc(std::vector<ZnanyBlad> znane) : znane_(std::move(znane)) {
    // The check of the mends reads every disagreement (1), or those of the points whose name
    // holds the text given, as a failure, so that RapidCheck shrinks it.
    if (const char* e = std::getenv("TOLMAR_LAW_BEZ_ZNANYCH"); e && *e) {
      const std::string w = e;
      std::erase_if(znane_, [&](const ZnanyBlad& z) {
        return w == "1" || z.punkt.find(w) != std::string::npos;
      });
    }
  }
  // One figure: the same, a known fault (noted) or a failure of the property.
  void porownaj(const std::string& droga, Osoba osoba, const std::string& pole,
                const std::string& wiersz, Grosze program, Grosze wyrocznia,
                const std::string& przypadek) {
    if (program == wyrocznia) return;
    for (const ZnanyBlad& z : znane_)
      if ((z.droga.empty() || z.droga == droga) && (z.osoby.empty() || z.osoby.count(osoba)) &&
          (z.wPrzypadku.empty() || przypadek.find(z.wPrzypadku) != std::string::npos) &&
          (z.pola.empty() || z.pola.count(pole)) &&
          (!z.najwyzej || std::abs(program - wyrocznia) <= z.najwyzej)) {
        // One line per point and kind: the fields of the first case that showed it.
        const std::string klucz = z.punkt + " | " + droga + " | " + nazwa(osoba);
        auto& [pierwszy, pola] = znalezione_[klucz];
        if (pierwszy.empty()) pierwszy = przypadek;
        if (pierwszy == przypadek && pola.find("\n    " + pole + ":") == std::string::npos)
          pola += "\n    " + pole + ": program " + tekst(program) + ", akt " + tekst(wyrocznia) +
                  " (" + z.wiersz + ")";
        return;
      }
    RC_FAIL(droga + ", " + nazwa(osoba) + ", pole " + pole + " (" + wiersz + "): program " +
            tekst(program) + ", akt " + tekst(wyrocznia) + "; " + przypadek);
  }
  void wypisz() const {
    for (const auto& [k, w] : znalezione_)
      std::cout << "known fault: " << k << "\n  " << w.first << w.second << "\n";
  }

 private:
  std::vector<ZnanyBlad> znane_;
  std::map<std::string, std::pair<std::string, std::string>> znalezione_;
};

namespace wiersze {
inline constexpr const char* kCap = "KEDU.md RCA III.B.4 (art. 19 ust. 1)";
inline constexpr const char* kEmRen = "KEDU.md RCA III.B.7 .. III.B.12 (art. 16, 22 ust. 1)";
inline constexpr const char* kChor = "KEDU.md RCA III.B.5, III.B.9 (art. 11, 20 ust. 1)";
inline constexpr const char* kWyp = "KEDU.md RCA III.B.14 (art. 28 ustawy wypadkowej)";
inline constexpr const char* kFp = "KEDU.md the Labour Fund of a row (art. 104 ust. 1)";
inline constexpr const char* kFgsp = "KEDU.md DRA block VIII p2 (art. 9 ust. 1 FGSP)";
inline constexpr const char* kZdrowotna = "KEDU.md RCA III.C.1, III.C.4 (art. 79, 81, 83)";
inline constexpr const char* kOdliczana = "PIT-11.md health 7,75 % (art. 27b ust. 1)";
inline constexpr const char* kKoszty = "PIT-11.md costs (art. 22 ust. 2, ust. 9, 9a)";
inline constexpr const char* kZaliczka = "PIT-4R.md advances (art. 32, 41 ust. 1)";
inline constexpr const char* kRyczalt = "PIT-8AR.md flat tax (art. 30 ust. 1 pkt 5a)";
inline constexpr const char* kNetto = "PIT-11.md revenue and net pay";
inline constexpr const char* kDraX = "KEDU.md owner's DRA block X p2 .. p5";
inline constexpr const char* kPit5Spol = "PIT-5.md part E.1 (art. 26 ust. 1 pkt 2 lit. a)";
inline constexpr const char* kPit5Zdr = "PIT-5.md part J.2 (art. 27b ust. 1)";
inline constexpr const char* kCapPrzekroczony =
    "KEDU.md RCA III.B.4, the cap crossed (art. 19 ust. 1)";
inline constexpr const char* kProg = "PIT-4R.md the 32 % from the threshold (art. 32 ust. 1)";
inline constexpr const char* kLimitAutorski = "PIT-11.md authors' costs limit (art. 22 ust. 9a)";
inline constexpr const char* kJedenDzien = "KEDU.md RCA III.B.4, bills of one day in order";
inline constexpr const char* kKolejnosc = "KEDU.md RCA III.B.4, bills entered out of order";
inline constexpr const char* kRca = "KEDU.md RCA III.B.4 .. III.C.4 of the month's row";
inline constexpr const char* kPit11 = "PIT-11.md rows 1 and 6, contributions (art. 39 ust. 1)";
inline constexpr const char* kMacierzynski =
    "KEDU.md the maternity benefit of an employee (art. 31 ust. 1, 36 ustawy zasilkowej)";
inline constexpr const char* kMacierzynskiCaly =
    "KEDU.md the maternity benefit of an employee, a month wholly on leave (art. 80 KP)";
inline constexpr const char* kMacierzynskiCzesc =
    "KEDU.md the maternity benefit of an employee, the leave begins or ends (par. 12 ust. 1)";
inline constexpr const char* kMacierzynski80 =
    "KEDU.md the maternity benefit of an employee, 80 % (art. 31 ust. 3 ustawy zasilkowej)";
inline constexpr const char* kRcaZasilku =
    "KEDU.md RCA III.B.4, III.B.15, III.B.16 under title 1240 (art. 6 ust. 1 pkt 19)";
inline constexpr const char* kRsaZasilku =
    "KEDU.md RSA III.B.1 .. III.B.6, the maternity benefit's code 311";
inline constexpr const char* kPit11Zasilek =
    "PIT-11.md P_29, the maternity benefit paid by the payer (art. 31, 32 ust. 1)";
inline constexpr const char* kFpNiepelny =
    "KEDU.md the Labour Fund of a part-time employee (art. 104 ust. 1)";
inline constexpr const char* kFpGodzinowy =
    "KEDU.md the Labour Fund of an hourly-paid full-timer (art. 104 ust. 1)";
inline constexpr const char* kFpPierwszyRok =
    "KEDU.md the Labour Fund of an employee in his first year of work (art. 6 ust. 2)";
inline constexpr const char* kFpWiek =
    "KEDU.md the Labour Fund and FGSP of a person past the age (art. 104b ust. 2)";
inline constexpr const char* kFpPrzedWiekiem =
    "KEDU.md the Labour Fund and FGSP of a person past the age, before it (art. 104b ust. 2)";
inline constexpr const char* kChorobowe =
    "KEDU.md the sick pay of an employee (art. 92 KP, art. 36 ustawy zasilkowej)";
inline constexpr const char* kPit11Autorskie =
    "PIT-11.md P_57 .. P_61 of the file, authors' rights with their sub-row (art. 18)";
inline constexpr const char* kPit11Plik =
    "PIT-11.md P_29 .. P_33, P_70, P_72 of the file (art. 39 ust. 1)";
inline constexpr const char* kPit40Plik =
    "PIT-11.md PIT-40 P_29 .. P_32, P_61 .. P_77 of the file (art. 37, art. 27 ust. 1)";
inline constexpr const char* kPit40Prog =
    "PIT-11.md PIT-40 P_67, the base above 85 528 zl (art. 27 ust. 1)";
inline constexpr const char* kPit40Nadplata = "PIT-11.md PIT-40 P_77, an overpayment (art. 37)";
inline constexpr const char* kPit4RPlik =
    "PIT-4R.md P_15 .. P_32 row 1 of the file (art. 38 ust. 1a)";
inline constexpr const char* kPit4R9Plik =
    "PIT-4R.md P_109 .. P_120 row 9 of the file (art. 41 ust. 1)";
inline constexpr const char* kPit8ARPlik =
    "PIT-8AR.md P_165 .. P_176 row 14 of the file (art. 30 ust. 1 pkt 5a)";
inline constexpr const char* kFpListyMiesiaca =
    "KEDU.md the Labour Fund of a row, the month's lists together (art. 104 ust. 1)";
inline constexpr const char* kTytul = "KEDU.md contracts with the own employee (art. 8 ust. 2a)";
inline constexpr const char* kZarzadBezTytulu =
    "KEDU.md a member of a company's organ appointed by resolution (art. 6 ust. 1, art. 66 ust. 1)";
inline constexpr const char* kZarzad =
    "PIT-11.md P_49 .. P_52 (row 6), a board member's fee (art. 22 ust. 9 pkt 5, art. 41 ust. 1)";
inline constexpr const char* kZarzadDrugaLista =
    "PIT-11.md P_49 .. P_52 (row 6), a board member's second fee of a month (art. 22 ust. 9 pkt 5)";
inline constexpr const char* kPit11Wiersz6Plik =
    "PIT-11.md P_49 .. P_52 row 6 of the file, P_29 .. P_33, P_70, P_72 none (art. 13 pkt 7)";
inline constexpr const char* kPit40Wiersz5Plik =
    "PIT-11.md PIT-40 P_44 .. P_47 row 5 of the file, P_29 .. P_32 none (art. 13 pkt 7)";
}  // namespace wiersze

// The fields of a payroll row or a bill, the same names on both but for the revenue: a list's
// gross, a bill's amount.
inline std::vector<Pole> polaWyplaty(const char* przychod = "Lista012M4") {
  using namespace wiersze;
  return {
      {przychod, &Wyplata::przychod, kNetto},
      {"PodSkEmRen", &Wyplata::podstawaER, kCap},
      {"Ubezp001M4", &Wyplata::emerytalnaU, kEmRen},
      {"Ubezp002M4", &Wyplata::rentowaU, kEmRen},
      {"Ubezp003M4", &Wyplata::chorobowa, kChor},
      {"PlatEmeryt", &Wyplata::emerytalnaP, kEmRen},
      {"PlatRentow", &Wyplata::rentowaP, kEmRen},
      {"PlatWypadk", &Wyplata::wypadkowa, kWyp},
      {"PlatFunPra", &Wyplata::funduszPracy, kFp},
      {"PlatFunGSP", &Wyplata::fgsp, kFgsp},
      {"Rozne002M4", &Wyplata::podstawaZdrowotna, kZdrowotna},
      {"Rozne007M4", &Wyplata::zdrowotna, kZdrowotna},
      {"PracZdrowo", &Wyplata::zdrowotnaOdliczana, kOdliczana},
      {"LpKoszty", &Wyplata::koszty, kKoszty},
      {"LpPodstawa", &Wyplata::podstawaPodatku, kZaliczka},
      {"LpPodatek", &Wyplata::podatek, kZaliczka},
      {"Rozne008M4", &Wyplata::zaliczka, kZaliczka},
      {"Wypla001M4", &Wyplata::netto, kNetto},
      {"Pracodawca", &Wyplata::kosztPracodawcy, kNetto},
  };
}

// The coverage table of the whole act: one per test binary, printed and checked by its last test.
inline Pokrycie& pokrycie() {
  static Pokrycie p("Płace, umowy, PIT i ZUS: wiersz docs/law x droga x rodzaj osoby");
  return p;
}

// The cells a road's cases must reach: each of its rows for each of its kinds, and the rows
// of one kind only; printed with the table and checked at the end of the road's test. Only the
// cells named here are checked, so a cell that no case reached fails the test that names it and
// no other; it is reported apart from the properties' failures.
inline void sprawdzPokrycie(const std::string& droga, const std::vector<std::string>& wiersze,
                            const std::vector<Osoba>& osoby,
                            const std::vector<std::pair<std::string, Osoba>>& pojedyncze = {}) {
  Pokrycie& p = pokrycie();
  std::vector<std::pair<std::string, Osoba>> komorki = pojedyncze;
  for (const std::string& w : wiersze)
    for (Osoba o : osoby) komorki.emplace_back(w, o);
  std::string braki;
  for (const auto& [w, o] : komorki) {
    p.oczekuj(w, droga, nazwa(o));
    if (!p.ile(w, droga, nazwa(o))) braki += "  " + w + " | " + droga + " | " + nazwa(o) + "\n";
  }
  std::cout << p.tabela();
  EXPECT_TRUE(braki.empty()) << "cells not reached (no case of the road made them):\n" << braki;
}

// rc::check with the run's parameters but at most `najwyzej` cases.
inline bool sprawdzNajwyzej(const std::string& opis, int najwyzej, const std::function<void()>& f) {
  rc::detail::TestParams par = rc::detail::configuration().testParams;
  par.maxSuccess = std::min(par.maxSuccess, najwyzej);
  rc::detail::TestMetadata m;
  m.id = m.description = opis;
  std::cerr << "\n- " << opis << "\n";
  const auto wynik = rc::detail::checkTestable(f, m, par);
  rc::detail::printResultMessage(wynik, std::cerr);
  std::cerr << "\n";
  return wynik.template is<rc::detail::SuccessResult>();
}

// The cases made for the road's cells and limits, whatever the seed: each one a property of its
// own, so that a failure names its case; every cell the test expects is reached by one of them,
// and the generated cases of the seed come on top.
template <class P>
bool sprawdzPrzypadki(const std::string& opis, const std::vector<P>& przypadki,
                      const std::function<void(const P&)>& f) {
  bool ok = true;
  for (const P& p : przypadki) {
    std::ostringstream o;
    o << opis << ": " << p;
    ok = sprawdzNajwyzej(o.str(), 1, [&] { f(p); }) && ok;
  }
  return ok;
}

// A road's property: the cases made for its cells, then the seed's generated cases of
// `generator`, each entered by `f`.
template <class P>
bool sprawdzDroge(const std::string& wlasnosc, const std::vector<P>& zrobione,
                  const rc::Gen<P>& generator, const std::function<void(const P&)>& f) {
  const bool zrobioneOk = sprawdzPrzypadki(wlasnosc + ", the case made for its cells", zrobione, f);
  return rc::check(wlasnosc, [&](void) { f(*generator); }) && zrobioneOk;
}

inline std::vector<std::string> wierszePolWyplaty() {
  std::vector<std::string> w;
  for (const Pole& f : polaWyplaty())
    if (std::find(w.begin(), w.end(), f.wiersz) == w.end()) w.push_back(f.wiersz);
  return w;
}

}  // namespace law::payroll::drogi
