#pragma once
// The three-column arrangement of the ZUS rates the rate forms share: eight contribution lines
// by the owner (also the total rates), the employee's and the payer's share; a field name
// empty where the line has no shown rate in that column.
#include <array>

namespace zus {

struct LiniaStawek {
  const char* napis;
  const char* wlasciciel;
  const char* pracownik;
  const char* platnik;
};

inline constexpr std::array<LiniaStawek, 8> kLinieStawek = {{
    {"Emerytalne ", "Emerytalne", "PracEmeryt", "PlatEmeryt"},
    {"Rentowe ", "Rentowe", "PracRentow", "PlatRentow"},
    {"Chorobowe ", "Chorobowe", "PracChorob", ""},
    {"Wypadkowe ", "Wypadkowe", "", "PlatWypadk"},
    {"Zdrowotne (odliczane)", "Zdrowotne", "PracZdrowo", ""},
    {"Zdrowotne ", "ZdrDlaZus", "PracZdrZus", ""},
    {"Fundusz pracy ", "FunPracy", "", "PlatFunPra"},
    {"Fundusz gw.św.prac. ", "FunGwSwPra", "", "PlatFunGSP"},
}};

inline constexpr const char* kKolumnyStawek[3] = {"Osoba prowadząca działalność", "Pracownik",
                                                  "Pracodawca"};

}  // namespace zus
