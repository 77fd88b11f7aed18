#include "kits/zaliczka_podatku.h"

#include <algorithm>

#include "data/pomocnicze.h"

using core::Currency;

ZdrowotnaIZaliczka zdrowotnaWGranicachPodatku(Currency podatek, Currency zdrowotna,
                                              Currency odliczana, bool zaliczkaWZlotych) {
  const Currency zero{};
  if (podatek < zero) {
    // A returned tax (a correction) is the mirror of a withheld one: the same rule on the
    // amounts turned round, so the advance is returned, never withheld.
    const ZdrowotnaIZaliczka z =
        zdrowotnaWGranicachPodatku(-podatek, -zdrowotna, -odliczana, zaliczkaWZlotych);
    return {-z.zdrowotna, -z.odliczana, -z.roznica, -z.zaliczka};
  }
  ZdrowotnaIZaliczka z{std::min(zdrowotna, podatek), std::max(odliczana, zero), zero, zero};
  if (podatek >= z.odliczana) {
    z.roznica = zaokraglijDoGroszy(z.zdrowotna - z.odliczana);
    const Currency reszta = podatek - z.odliczana;
    z.zaliczka =
        zaliczkaWZlotych ? zaokraglijDoZlotych(reszta) : zaokraglijDoDziesiatekGroszy(reszta);
  } else {
    z.odliczana = podatek;
  }
  return z;
}
