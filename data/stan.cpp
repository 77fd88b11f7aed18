#include "data/stan.h"

#include "platform/core/numfmt.h"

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

core::Date dataWMiesiacuRoboczym(core::Date podpowiadana, core::Date dzis, const std::string& rok,
                                 const std::string& miesiac) {
  const int r = static_cast<int>(core::strToIntDef(rok, 0));
  const int m = static_cast<int>(core::strToIntDef(miesiac, 0));
  if (r < 1 || m < 1 || m > 12) return podpowiadana;
  const auto wMiesiacu = [&](core::Date d) {
    return !d.isEmpty() && d.year() == r && d.month() == m;
  };
  if (wMiesiacu(podpowiadana)) return podpowiadana;
  if (wMiesiacu(dzis)) return dzis;
  const core::Date pierwszy = core::Date::fromYmd(r, m, 1);
  return pierwszy < dzis ? pierwszy.lastDayOfMonth() : pierwszy;
}

void dopasujDatePodpowiadana(StanProgramu& stan, core::Date dzis) {
  stan.dataPodpowiadana =
      dataWMiesiacuRoboczym(stan.dataPodpowiadana, dzis, stan.rokRoboczy, stan.miesiacRoboczy);
}
