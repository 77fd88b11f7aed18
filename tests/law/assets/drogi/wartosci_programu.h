#pragma once
// The oracle's plain values as the program's types hold them: a day as a date, grosze as an
// amount and back, and an amount's text.
#include <string>

#include "law/assets/amortyzacja.h"
#include "platform/core/currency.h"
#include "platform/core/date.h"

namespace law::amortyzacja {

inline core::Date data(Dzien d) {
  return core::Date::fromYmd(d.rok, d.miesiac, d.dzien);
}

inline core::Currency kwota(Grosze g) {
  return core::Currency::fromRaw(g * (core::Currency::kScale / 100));
}

inline Grosze grosze(core::Currency c) {
  return c.raw() / (core::Currency::kScale / 100);
}

inline std::string zl(Grosze g) {
  return kwota(g).toString();
}

}  // namespace law::amortyzacja
