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
