#include "data/fundusz_pracy.h"

#include <algorithm>

#include "data/pomocnicze.h"

using core::Currency;

namespace {
const Currency zero{};
}  // namespace

Currency placaFunduszuPracy(const Rekord& w, const Rekord& osoba, Currency godzinyMiesiaca) {
  const Currency brutto = w.kwota("Lista012M4"), chorobowe = w.kwota("Rozne001M4");
  const std::string etat = osoba.tekst("GodzinEtat");
  if (w.tekst("LpTypListy") != "LP" || (etat != "E" && etat != "G")) return brutto + chorobowe;
  if (etat == "G") {
    // An hourly pay recomputed to the month: the plan's hours neither worked nor paid as leave
    // at the basic rate, the sick pay for them not counted, as for a salary. A month he joined
    // or left in is recomputed to its whole plan, not to the hours of his period.
    const Currency plan = godzinyMiesiaca > zero ? godzinyMiesiaca : w.kwota("GodRobocze");
    if (plan <= zero) return brutto + chorobowe;
    const Currency brak = plan - w.kwota("Lista001M8") - w.kwota("Lista006MG");
    return brutto +
           std::max(zero, zaokraglijDoGroszy(
                              core::ExactAmount::product(w.kwota("Lista001M7"), brak)
                                  .round(core::kTenThousandth, core::Rounding::HalfAwayFromZero)));
  }
  // The month recomputed is the pay the days of absence took off added back; the sick pay paid
  // for them is no base of the pension contributions the act compares, so it does not count
  // even where it is more than what it replaces. A card with no salary gives nothing to
  // recompute from: the sick pay stands for the days then.
  const Currency placa = osoba.kwota("Lista001M4");
  if (placa <= zero) return brutto + chorobowe;
  return brutto + std::max(zero, placa - w.kwota("Lista001M4"));
}
