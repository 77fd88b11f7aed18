#include "znane_bledy.h"

#include <algorithm>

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

// An import of services from a supplier whose card names a country outside the EU.
bool importUslugSpozaUE(const Przypadek& c) {
  return jest(c, [](const Przypadek&, const Dokument& d) {
    return d.rodzaj == Rodzaj::ImportUslug && d.kraj != "PL" && d.nrUE.empty();
  });
}

bool niezaplaconyWOkresie(const Przypadek& c, const Dokument& d) {
  const core::Date koniec =
      core::Date::fromYmd(c.okres.year(), c.okres.lastMonth(), 1).lastDayOfMonth();
  const auto data = law::vat::obowiazek(c.firma, d);
  return c.firma.kasowa && data && c.okres.contains(*data) &&
         (d.zaplaty.empty() || d.zaplaty.front().data > koniec);
}

// Cash method: an unpaid import of services or purchase taxed at the buyer of the period.
bool kasowaNiezaplaconySamonaliczany(const Przypadek& c) {
  return jest(c, [](const Przypadek& c, const Dokument& d) {
    return (d.rodzaj == Rodzaj::ImportUslug || d.rodzaj == Rodzaj::ZakupOdwrotny) &&
           niezaplaconyWOkresie(c, d);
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
             return c.okres.contains(data) && (d.zaplaty.empty() || d.zaplaty.front().data > koniec);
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

}  // namespace

// The list is emptied as the mends of issue 107 land.
const std::vector<ZnanyBlad>& znaneBledy() {
  static const std::vector<ZnanyBlad> z = {
      {"", {0}, "docs/law/VAT-7.md P_67 and the VAT-ZD", "issue 107, mend 1", bezKorekty},
      {"", {13, 21, 22, 39}, "docs/law/VAT-7.md P_22", "issue 107, mend 8", zlyDlugBezPodatku},
      {"metoda kasowa", {27, 28, 29, 30, 34, 35, 39, 40, 42, 43, 44, 45, 49, 52, 54, 59},
       "docs/law/VAT-7.md P_27, P_28 / P_29, P_30 and P_34, P_35", "issue 107, mend 2",
       kasowaNiezaplaconySamonaliczany},
      {"metoda kasowa", {31, 39}, "docs/law/VAT-7.md P_31", "issue 107, mend 3",
       kasowaNiezaplaconaOdwrotna},
      {"fakturowanie", {13, 21, 39}, "docs/law/VAT-7.md P_21", "issue 107, mend 7", wdtBezNumeru},
      // Found by the oracle beside the audit's list: an invoice at 0 % to a buyer of any country
      // but Poland is registered as an intra-EU supply, an export too (P_21 for P_22).
      {"fakturowanie", {21, 22, 39}, "docs/law/VAT-7.md P_21, P_22",
       "sibling of issue 107, mend 7: an export invoiced is taken as an intra-EU supply",
       eksportZFaktury},
      // Found by the oracle beside the audit's list: a supplier's card of any country but
      // Poland is taken for one of another EU state (art. 28b, P_29 / P_30).
      {"", {27, 28, 29, 30, 39, 40}, "docs/law/VAT-7.md P_27, P_28 / P_29, P_30",
       "sibling of issue 107: import of services from outside the EU", importUslugSpozaUE},
  };
  return z;
}

}  // namespace vat_drogi
