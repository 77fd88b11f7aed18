#pragma once
// TWydrukInfoVat7_WskaznikStrukturySprzedazy: the input-VAT coefficient on one A4 page, copied
// from its form.
#include <array>
#include <string>

#include "ledger_reports/obraz_wydruku.h"

class TInformacjaVat7_WskaznikStrukturySprzedazy;

class TWydrukInfoVat7_WskaznikStrukturySprzedazy : public WydrukInformacji {
 public:
  TWydrukInfoVat7_WskaznikStrukturySprzedazy(const TInformacjaVat7_WskaznikStrukturySprzedazy& f,
                                             const std::array<std::string, 4>& firma);
};
