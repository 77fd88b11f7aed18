#include "znane_bledy.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>

namespace vat_drogi {

namespace {

using law::vat::Dokument;
using law::vat::Przypadek;
using law::vat::Rodzaj;

bool jest(const Przypadek& c, bool (*warunek)(const Przypadek&, const Dokument&)) {
  for (const Dokument& d : c.dokumenty)
    if (warunek(c, d)) return true;
  return false;
}

bool bezKorekty(const Przypadek& c) {
  return law::vat::deklaracja(c.firma, c.dokumenty, c.okres).zd.empty();
}

// A bad debt of the period whose document has amounts at 0 %: an export, an intra-EU supply,
// a domestic 0 % line.
bool zlyDlugBezPodatku(const Przypadek& c) {
  return jest(c, [](const Przypadek& c, const Dokument& d) {
    if (!d.zlyDlug || !c.okres.contains(*d.zlyDlug)) return false;
    for (const auto& l : d.linie)
      if (l.symbol == law::vat::Symbol::s0) return true;
    return false;
  });
}

// Cash method: an unpaid supply taxed at the buyer of the period.
bool kasowaNiezaplaconaOdwrotna(const Przypadek& c) {
  return jest(c, [](const Przypadek& c, const Dokument& d) {
    return d.rodzaj == Rodzaj::Sprzedaz &&
           std::any_of(d.linie.begin(), d.linie.end(),
                       [](const auto& l) { return l.symbol == law::vat::Symbol::oo; }) &&
           c.firma.kasowa && [&] {
             const core::Date koniec =
                 core::Date::fromYmd(c.okres.year(), c.okres.lastMonth(), 1).lastDayOfMonth();
             const core::Date data = d.dostawa;
             return c.okres.contains(data) &&
                    (d.zaplaty.empty() || d.zaplaty.front().data > koniec);
           }();
  });
}

// An invoice at 0 % to a buyer of another EU state without his EU VAT number.
bool wdtBezNumeru(const Przypadek& c) {
  return jest(c, [](const Przypadek&, const Dokument& d) {
    return d.rodzaj == Rodzaj::Wdt && d.nrUE.empty();
  });
}

// An invoice at 0 % to a buyer outside the EU (an export).
bool eksportZFaktury(const Przypadek& c) {
  return jest(c, [](const Przypadek&, const Dokument& d) { return d.rodzaj == Rodzaj::Eksport; });
}

// Two cards of one EU buyer (one number) in the period's intra-EU documents.
bool dwieKartyJednegoNabywcy(const Przypadek& c) {
  for (const Dokument& a : c.dokumenty)
    for (const Dokument& b : c.dokumenty)
      if (!a.nrUE.empty() && a.nrUE == b.nrUE && a.kraj == b.kraj && a.kontrahent != b.kontrahent)
        return true;
  return false;
}

// A CDN source writing thousands with a separator, with an exempt line of a thousand złoty or
// more in a document without tax.
bool tysiaceZwolnione(const Przypadek& c) {
  return c.zapisStawek == 1 && jest(c, [](const Przypadek&, const Dokument& d) {
           return std::any_of(d.linie.begin(), d.linie.end(), [](const auto& l) {
             return l.symbol == law::vat::Symbol::zw && (l.netto >= 100000 || l.netto <= -100000);
           });
         });
}

}  // namespace

std::vector<ZnanyBlad> wszystkie();

// The list is emptied as the mends of issue 107 land. TOLMAR_ZNANE_BLEDY=0 in the environment
// sets it aside, TOLMAR_ZNANE_BLEDY="mend 8" the entries of that point, so that a run fails on
// them and shrinks their case.
const std::vector<ZnanyBlad>& znaneBledy() {
  static const std::vector<ZnanyBlad> z = [] {
    std::vector<ZnanyBlad> w = wszystkie();
    const char* e = std::getenv("TOLMAR_ZNANE_BLEDY");
    if (!e) return w;
    // A comma-separated list of points ("mend 1,mend 8"); "mend 1" is not "mend 10".
    std::vector<std::string> bez;
    for (std::string t = e; !t.empty();) {
      const std::size_t k = t.find(',');
      bez.push_back(t.substr(0, k));
      t = k == std::string::npos ? "" : t.substr(k + 1);
    }
    auto wymieniony = [&](const std::string& punkt) {
      for (const std::string& p : bez) {
        if (p == "0") return true;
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

std::vector<ZnanyBlad> wszystkie() {
  return {
      {"", {0}, "docs/law/VAT-7.md P_67 and the VAT-ZD", "issue 107, mend 1", bezKorekty},
      {"", {13, 21, 22, 39}, "docs/law/VAT-7.md P_22", "issue 107, mend 8", zlyDlugBezPodatku},
      {"metoda kasowa",
       {31, 39},
       "docs/law/VAT-7.md P_31",
       "issue 107, mend 3",
       kasowaNiezaplaconaOdwrotna},
      {"",
       {100, 101, 102},
       "docs/law/VAT-UE.md part C: P_Da, P_Db",
       "issue 107, mend 9",
       dwieKartyJednegoNabywcy},
      {"fakturowanie",
       {13, 21, 39, 100},
       "docs/law/VAT-7.md P_21",
       "issue 107, mend 7",
       wdtBezNumeru},
      // Found by the oracle beside the audit's list: an invoice at 0 % to a buyer of any country
      // but Poland is registered as an intra-EU supply, an export too (P_21 for P_22).
      {"fakturowanie",
       {21, 22, 39, 100},
       "docs/law/VAT-7.md P_21, P_22",
       "sibling of issue 107, mend 7: an export invoiced is taken as an intra-EU supply",
       eksportZFaktury},
      {"import CDN",
       {10, 13, 15, 16, 17, 18, 19, 20, 39, 40, 52, 54, 59},
       "docs/law/VAT-7.md P_10, P_11, P_31 (documents brought in from other systems)",
       "issue 107, mend 10",
       tysiaceZwolnione},
      // Found by the oracle beside the audit's list: the importers take a source's intra-EU
      // supply without the buyer's EU number for one (art. 42 ust. 1 pkt 1), as invoicing does.
      {"import Symfonia",
       {13, 21, 39},
       "docs/law/VAT-7.md P_21",
       "sibling of issue 107, mend 7: an import's WDT without the buyer's number",
       wdtBezNumeru},
      {"import Super Apteka",
       {13, 21, 39},
       "docs/law/VAT-7.md P_21",
       "sibling of issue 107, mend 7: an import's WDT without the buyer's number",
       wdtBezNumeru},
  };
}

}  // namespace vat_drogi

namespace {

// The suite's seed and bound on the cases when the environment gives none (ctest's discovered
// tests do not carry RC_PARAMS through): read by RapidCheck at its first property. The long run
// (scripts/wyrocznie) sets its own, which stays.
const bool kParametrySuity = [] {
  setenv("RC_PARAMS", "seed=20161231 max_success=100 verbose_progress=0", 0);
  return true;
}();

}  // namespace
