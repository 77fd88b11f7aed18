/*
 * Keeps a pointer to the registered state, with a default one behind it, and fits the suggested
 * date into the working month.
 */
#include "data/stan.h"

int dostepBazDanych = 0;

namespace {
StanProgramu stanDomyslny;
StanProgramu* stanBiezacy = nullptr;
}  // namespace

StanProgramu& MKsiega() {
  return stanBiezacy ? *stanBiezacy : stanDomyslny;
}

void ustawStanProgramu(StanProgramu* stan) {
  stanBiezacy = stan;
}

core::Date dataWMiesiacuRoboczym(core::Date podpowiadana, core::Date dzis, core::Period okres) {
  if (!okres.isMonth()) return podpowiadana;
  if (okres.contains(podpowiadana)) return podpowiadana;
  if (okres.contains(dzis)) return dzis;
  const core::Date pierwszy = okres.firstDay();
  // For March 2009 as the working month, a today in May gives 31 March, one in January 1 March.
  return pierwszy < dzis ? okres.lastDay() : pierwszy;
}

void dopasujDatePodpowiadana(StanProgramu& stan, core::Date dzis) {
  stan.dataPodpowiadana = dataWMiesiacuRoboczym(stan.dataPodpowiadana, dzis, stan.okresRoboczy);
}
