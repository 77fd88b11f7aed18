#include "ledger/marza.h"

#include "data/pomocnicze.h"
#include "platform/dbase/value.h"

std::string filtrTowaruMarzy(const std::string& symbol) {
  return "INDEXMARZA=" + db::quote(symbol);
}

MarzaDokumentu obliczMarze(bool sprzedaz, core::Currency kwotaMarza, core::Currency zakupy,
                           double stawka, const std::string& symbol,
                           const std::array<std::string, 5>& etykiety) {
  MarzaDokumentu m;
  if (!sprzedaz) {
    m.niePodlega = kwotaMarza;
    return m;
  }
  m.niePodlega = zakupy;
  if (zakupy > kwotaMarza) {
    m.niePodlega = kwotaMarza;
    return m;
  }
  const core::Currency marza = kwotaMarza - zakupy;
  const core::Currency podatek = zaokraglijDoGroszy(marza.toDouble() * stawka / (100.0 + stawka));
  const core::Currency netto = zaokraglijDoGroszy((marza - podatek).toDouble());
  for (std::size_t i = 0; i < etykiety.size(); ++i) {
    if (etykiety[i] != symbol) continue;
    m.netto[i] = netto;
    if (i < m.podatek.size()) m.podatek[i] = podatek;
    break;
  }
  return m;
}
