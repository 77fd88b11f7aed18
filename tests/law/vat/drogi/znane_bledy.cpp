/*
 * Keeps the differences between program and oracle that the road tests know of, each entry joining
 * a set of positions and a text naming its point with a condition on the generated case. The
 * conditions are put together from small helpers that look through the case's documents. On the
 * first request the full list is built, thinned by the environment variable and kept; the tests
 * hand that list to their comparison.
 */
#include "znane_bledy.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>

namespace vat_drogi {

// Declared ahead because znaneBledy() calls it, while its definition needs the helpers that stand
// in between.
std::vector<ZnanyBlad> wszystkie();

// The list is emptied as the mends land. TOLMAR_ZNANE_BLEDY=0 in the environment
// sets it aside, TOLMAR_ZNANE_BLEDY="mend 8" the entries of that point, so that a run fails on
// them and shrinks their case.
const std::vector<ZnanyBlad>& znaneBledy() {
  // Built once, on the first call: a change of the environment after that has no effect, and the
  // returned reference stays good between cases.
  static const std::vector<ZnanyBlad> z = [] {
    std::vector<ZnanyBlad> w = wszystkie();
    const char* e = std::getenv("TOLMAR_ZNANE_BLEDY");
    if (!e) return w;
    // A comma-separated list of points ("mend 1,mend 8"); "mend 1" is not "mend 10".
    std::vector<std::string> bez;
    // "mend 1,mend 8" gives "mend 1", then "mend 8", whose missing comma empties t and ends the
    // loop. Spaces are kept, so a blank after the comma becomes part of the name sought.
    for (std::string t = e; !t.empty();) {
      const std::size_t k = t.find(',');
      bez.push_back(t.substr(0, k));
      t = k == std::string::npos ? "" : t.substr(k + 1);
    }
    auto wymieniony = [&](const std::string& punkt) {
      for (const std::string& p : bez) {
        if (p == "0") return true;
        // Only the first place where the name occurs is tried. The cast is needed because isdigit
        // is undefined for a negative char, which a letter outside ASCII may give.
        const std::size_t i = punkt.find(p);
        if (i != std::string::npos &&
            (i + p.size() == punkt.size() ||
             !std::isdigit(static_cast<unsigned char>(punkt[i + p.size()]))))
          return true;
      }
      return false;
    };
    std::erase_if(w, [&](const ZnanyBlad& z) { return wymieniony(z.punkt); });
    return w;
  }();
  return z;
}

namespace {

using law::vat::Rodzaj;
using law::vat::Symbol;

// The condition is a plain function pointer, so a lambda given here cannot capture; the case is
// passed along for conditions that need c.wpis(d).
bool jest(const Przypadek& c, bool (*warunek)(const Przypadek&, const Dokument&)) {
  return std::any_of(c.dokumenty.begin(), c.dokumenty.end(),
                     [&](const Dokument& d) { return warunek(c, d); });
}

// Whether the tax of a rate in the document is not the rate's tax of its net: taxed line by
// line, or typed over the proposal.
bool podatekPozycjami(const Dokument& d) {
  for (Symbol s : {Symbol::s23, Symbol::s8, Symbol::s5}) {
    law::vat::Grosze n = 0, v = 0;
    for (const auto& l : d.linie)
      if (l.symbol == s) n += l.netto, v += l.vat;
    // Rounds half away from zero; the negative branch turns the sign because division cuts toward
    // zero. Two lines of 1010 at 5% taxed singly carry 51 + 51 = 102, while their net of 2020
    // gives 101, so the document counts as taxed by line.
    const law::vat::Grosze x = n * law::vat::procent(s);
    if (v != (x >= 0 ? (x + 50) / 100 : -((-x + 50) / 100))) return true;
  }
  return false;
}

// A document the cash method moves by its payments.
bool wMetodzieKasowej(const Dokument& d) {
  // The same choice as wMetodzie in kasowa_test.cpp, to be kept in step with it. One line with the
  // symbol oo takes the whole sale out of the method.
  if (d.rodzaj == Rodzaj::Zakup || d.rodzaj == Rodzaj::Eksport) return true;
  if (d.rodzaj == Rodzaj::Wdt) return !law::vat::art42_ust1_pkt1(d);
  return d.rodzaj == Rodzaj::Sprzedaz &&
         std::none_of(d.linie.begin(), d.linie.end(),
                      [](const auto& l) { return l.symbol == Symbol::oo; });
}

const std::vector<int> kSprzedazIRozliczenie = {10, 11, 13, 15, 16, 17, 18, 19, 20,
                                                21, 22, 39, 40, 49, 52, 54, 59};

}  // namespace

std::vector<ZnanyBlad> wszystkie() {
  return {
      {"fakturowanie",
       {11, 12, 39, 102},
       "VAT-7 P_11, P_12; VAT-UE part E: P_Ua .. P_Uc",
       "mend 2 (still differs after the mend): a service to an EU taxpayer of a cash-method firm "
       "missing from P_12",
       [](const Przypadek& c) {
         return c.firma.kasowa && jest(c, [](const Przypadek&, const Dokument& d) {
                  return d.rodzaj == Rodzaj::UslugaUE;
                });
       }},
      {"",
       {10, 11, 13, 15, 16, 17, 18, 19, 20, 21, 22, 39, 40, 42, 43, 44, 45, 49, 52, 54, 59},
       "VAT-7 P_19, P_20 (a sale of the cash method paid later)",
       "mend 3 (still differs after the mend): the cash method's move of a part or of a tax typed "
       "over the rate's",
       [](const Przypadek& c) {
         return c.firma.kasowa && jest(c, [](const Przypadek&, const Dokument& d) {
                  return wMetodzieKasowej(d) &&
                         (d.zaplaty.size() > 1 || podatekPozycjami(d) ||
                          (law::vat::sprzedaz(d.rodzaj) && !d.podatnikVat && !d.zaplaty.empty()));
                });
       }},
      {"fakturowanie", kSprzedazIRozliczenie,
       "VAT-7 P_10 .. P_20 (an advance received before the supply)",
       "mend 4 (still differs after the mend): an advance received the day before an invoice "
       "issued with its supply falls in the invoice's month",
       [](const Przypadek& c) {
         // Compares calendar months, also for a quarterly firm: an advance of 31 March with
         // invoice and supply on 1 April matches, one of 1 March with both on 31 March does not.
         return jest(c, [](const Przypadek&, const Dokument& d) {
           const auto m = [](core::Date x) { return core::Period::monthOf(x); };
           return d.zaliczka &&
                  (m(*d.zaliczka) != m(d.wystawiono) || m(*d.zaliczka) != m(d.dostawa));
         });
       }},
      {"",
       {13, 21, 39},
       "VAT-7 P_21",
       "mend 5 (the program now leaves the row out and names it; the oracle counts it in P_13)",
       [](const Przypadek& c) {
         return jest(c, [](const Przypadek& c, const Dokument& d) {
           return d.rodzaj == Rodzaj::Wdt && d.nrUE.empty() && c.wpis(d).rodzajD;
         });
       }},
      {"fakturowanie",
       {13, 21, 39, 100},
       "VAT-7 P_21; VAT-UE part C: P_Dc",
       "found by the widened suite: an invoice of an intra-EU supply of a cash-method firm is "
       "left out of P_21 or of the VAT-UE's part C",
       [](const Przypadek& c) {
         return c.firma.kasowa && jest(c, [](const Przypadek&, const Dokument& d) {
                  return law::vat::art42_ust1_pkt1(d);
                });
       }},
  };
}

}  // namespace vat_drogi
