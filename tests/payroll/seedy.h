#pragma once
// The seeded settings the payroll computations read, as plain records: the contribution
// rates from April 2015, the income-tax scale of a year, the payer's default switches, and a
// person taxed by the scale with normal costs and the relief.
#include <string>

#include "payroll/rekord.h"
#include "platform/core/currency.h"

namespace place_test {

inline core::Currency zl(const char* tekst) {
  return core::Currency::parse(tekst);
}

inline Rekord stawki2015() {
  Rekord r;
  r.ustawDate("DataOdDnia", core::Date::fromYmd(2015, 4, 1));
  const std::pair<const char*, const char*> s[] = {{"PracEmeryt", "9,76"}, {"PracRentow", "1,50"},
                                                   {"PracChorob", "2,45"}, {"PracZdrowo", "7,75"},
                                                   {"PracZdrZus", "9,00"}, {"PlatEmeryt", "9,76"},
                                                   {"PlatRentow", "6,50"}, {"PlatWypadk", "1,80"},
                                                   {"PlatFunPra", "2,45"}, {"PlatFunGSP", "0,10"}};
  for (const auto& [pole, w] : s) r.ustaw(pole, zl(w));
  return r;
}

inline Rekord skala(const std::string& rok, const char* ograniczenie = "118770") {
  Rekord r;
  r.ustawTekst("Rok", rok);
  r.ustaw("Stopa1", zl("18"));
  r.ustaw("Stopa2", zl("32"));
  r.ustaw("Stopa3", zl("0"));
  r.ustaw("Podstawa1", zl("85528"));
  r.ustaw("Podstawa2", zl("0"));
  r.ustaw("PrUlga", zl("46,33"));
  r.ustaw("PrKosztyNo", zl("111,25"));
  r.ustaw("PrKosztyPo", zl("139,06"));
  r.ustaw("Ogranicz30", zl(ograniczenie));
  return r;
}

inline Rekord dawca() {
  Rekord r;
  r.ustawTekst("CzyWyplaca", "N");
  r.ustawTekst("Parametr_1", "T");
  for (const char* p :
       {"Rozne005M5", "Rozne006M5", "Rozne013M5", "Rozne014M5", "Lista010M5", "Lista011M5",
        "Potro001M6", "Potro002M6", "Potro003M6", "Potro004M6", "Potro005M6"})
    r.ustawTekst(p, "N");
  return r;
}

inline Rekord osoba() {
  Rekord r;
  r.ustawTekst("GodzinEtat", "E");
  r.ustawTekst("KosztyPrzy", "_");
  r.ustawTekst("UlgaTakNie", "X");
  r.ustawTekst("PodatSkala", "_");
  r.ustawTekst("Czy_FPracy", "N");
  r.ustawTekst("BiorKonto3", "_");
  return r;
}

}  // namespace place_test
