/*
 * Builds settings records in memory, so a computation can be tested without opening any table.
 * Each builder returns a new record by value, and a test can change one field of its copy without
 * affecting another test. Amounts pass through zl, which takes them as text with a decimal comma.
 */
#pragma once
// The seeded settings the payroll computations read, as plain records: the contribution
// rates from April 2015, the income-tax scale of a year, the payer's default switches, and a
// person taxed by the scale with normal costs and the relief.
#include <string>

#include "data/rekord.h"
#include "platform/core/currency.h"

namespace place_test {

inline core::Currency zl(const char* tekst) {
  return core::Currency::parse(tekst);
}

// Percentages, not fractions: "9,76" means 9,76 % of the base.
inline Rekord stawki2015() {
  Rekord r;
  r.ustawDate("DataOdDnia", core::Date::fromYmd(2015, 4, 1));
  const std::pair<const char*, const char*> s[] = {{"PracEmeryt", "9,76"}, {"PracRentow", "1,50"},
                                                   {"PracChorob", "2,45"}, {"PracZdrowo", "7,75"},
                                                   {"PracZdrZus", "9,00"}, {"PlatEmeryt", "9,76"},
                                                   {"PlatRentow", "6,50"}, {"PlatWypadk", "1,80"},
                                                   {"PlatFunPra", "2,45"}, {"PlatFunGSP", "0,10"}};
  for (const auto& [pole, w] : s) r.ustawKwote(pole, zl(w));
  return r;
}

// Only the year and the yearly cap vary. Another year keeps the same rates, threshold, relief and
// costs, and also the 118770 cap unless the caller passes its own.
inline Rekord skala(const std::string& rok, const char* ograniczenie = "118770") {
  Rekord r;
  r.ustawTekstPrzyciety("Rok", rok);
  r.ustawKwote("Stopa1", zl("18"));
  r.ustawKwote("Stopa2", zl("32"));
  r.ustawKwote("Stopa3", zl("0"));
  r.ustawKwote("Podstawa1", zl("85528"));
  r.ustawKwote("Podstawa2", zl("0"));
  r.ustawKwote("PrUlga", zl("46,33"));
  r.ustawKwote("PrKosztyNo", zl("111,25"));
  r.ustawKwote("PrKosztyPo", zl("139,06"));
  r.ustawKwote("Ogranicz30", zl(ograniczenie));
  return r;
}

// Apart from Parametr_1, the switches listed here are set to "N", so a test turns on just the one
// it is about.
inline Rekord dawca() {
  Rekord r;
  r.ustawTekstPrzyciety("CzyWyplaca", "N");
  r.ustawTekstPrzyciety("Parametr_1", "T");
  for (const char* p :
       {"Rozne005M5", "Rozne006M5", "Rozne013M5", "Rozne014M5", "Lista010M5", "Lista011M5",
        "Potro001M6", "Potro002M6", "Potro003M6", "Potro004M6", "Potro005M6"})
    r.ustawTekstPrzyciety(p, "N");
  return r;
}

// "E" makes this a salaried person; the list creation tests use "G" for the hourly paid.
inline Rekord osoba() {
  Rekord r;
  r.ustawTekstPrzyciety("GodzinEtat", "E");
  r.ustawTekstPrzyciety("KosztyPrzy", "_");
  r.ustawTekstPrzyciety("UlgaTakNie", "X");
  r.ustawTekstPrzyciety("PodatSkala", "_");
  r.ustawTekstPrzyciety("Czy_FPracy", "N");
  r.ustawTekstPrzyciety("BiorKonto3", "_");
  return r;
}

}  // namespace place_test
