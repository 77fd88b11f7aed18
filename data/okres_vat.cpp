#include "data/okres_vat.h"

#include <stdexcept>

#include "data/pomocnicze.h"
#include "platform/core/text.h"

bool okresNastepny(const std::string& rejestrTN) {
  return core::trim(rejestrTN) == "N";
}

bool wOkresieVat(WierszeOkresuVat wiersze, const std::string& rejestrTN) {
  const std::string okres = core::trim(rejestrTN);
  switch (wiersze) {
    case WierszeOkresuVat::Przeniesione:
      return okres == "N";
    case WierszeOkresuVat::Wlasne:
      return okres == "A" || okres.empty();
    case WierszeOkresuVat::Wszystkie:
      break;
  }
  return true;
}

std::vector<MiesiacOkresuVat> miesiaceOkresuVat(const std::string& rok, int pierwszy,
                                                int ostatni) {
  if (pierwszy < 1 || ostatni > 12) throw std::out_of_range("miesiąc poza rokiem");
  std::vector<MiesiacOkresuVat> m;
  try {
    m.push_back({pierwszy == 1 ? 12 : pierwszy - 1, nazwaMiesiaca(-1, pierwszy, rok),
                 WierszeOkresuVat::Przeniesione});
  } catch (const std::invalid_argument&) {
    // A year that is not a number has no month before January.
  }
  for (int i = pierwszy; i <= ostatni; ++i)
    m.push_back({i, nazwaMiesiaca(1, i, rok),
                 i == ostatni ? WierszeOkresuVat::Wlasne : WierszeOkresuVat::Wszystkie});
  return m;
}
