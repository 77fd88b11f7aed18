#pragma once
// What the roads of bills share once a bill is stored: its fields compared with the oracle's
// payout with the cells of the coverage table the bill reaches, and the PIT-11 rows compared.
#include <string>
#include <utility>
#include <vector>

#include "data/rekord.h"
#include "platform/core/date.h"
#include "platform/dbase/table.h"
#include "porownanie.h"

namespace law::payroll::drogi {

// The dates and the amount of a contract with its bill as the user types them into its window:
// concluded and begun on `zawarta`, ending, billed and paid on `wyplata`.
inline void wpiszUmoweZRachunkiem(db::Table& u, core::Date zawarta, core::Date wyplata,
                                  Grosze kwota) {
  u.fieldByName("DataUmowy").setAsDate(zawarta);
  u.fieldByName("Od_KiedyUM").setAsDate(zawarta);
  u.fieldByName("Do_KiedyUM").setAsDate(wyplata);
  u.fieldByName("DataRachun").setAsDate(wyplata);
  u.fieldByName("DataWypla").setAsDate(wyplata);
  u.fieldByName("KwotaUmowy").setAsCurrency(naWalute(kwota));
}

// Every field of the stored bill `w` of `kwota` and `rodzaj` against `o`; the bill reaches the
// cells of the rows it bears, the cap crossed, the authors' limit, the flat tax and the own
// employee's title.
inline void porownajRachunek(Zgodnosc& zgodnosc, const std::string& droga, Osoba osoba,
                             const Rekord& w, const Wyplata& o, Grosze kwota,
                             const std::string& rodzaj, const std::string& przypadek) {
  for (const Pole& f : polaWyplaty("KwotaBruto")) {
    zgodnosc.porownaj(droga, osoba, f.pole, f.wiersz, zWaluty(w.kwota(f.pole)), o.*f.wartosc,
                      przypadek);
    pokrycie().trafiony(f.wiersz, droga, nazwa(osoba));
  }
  if (o.podstawaER && o.podstawaER < kwota)
    pokrycie().trafiony(wiersze::kCapPrzekroczony, droga, nazwa(osoba));
  if (rodzaj == "UA" && o.koszty < procent(5000, kwota))
    pokrycie().trafiony(wiersze::kLimitAutorski, droga, nazwa(osoba));
  if (o.zrodlo == Zrodlo::Ryczalt) pokrycie().trafiony(wiersze::kRyczalt, droga, nazwa(osoba));
  if (art8_ust2a(osoba)) pokrycie().trafiony(wiersze::kTytul, droga, nazwa(osoba));
}

// The PIT-11 fields the roads compare and the oracle's figure of each: employment (row 1), the
// activity of art. 13 pkt 8 (row 6), the social and the deducted health contributions.
inline std::vector<std::pair<const char*, Grosze>> polaPit11(const PolaPit& pit) {
  return {{"C01_Przych", pit.przychodPraca},     {"C01_Koszty", pit.kosztyPraca},
          {"C01_Zalicz", pit.zaliczkaPraca},     {"C07_Przych", pit.przychodDzialalnosc},
          {"C07_Koszty", pit.kosztyDzialalnosc}, {"C07_Zalicz", pit.zaliczkaDzialalnosc},
          {"CKwota_001", pit.spoleczne},         {"CKwota_002", pit.zdrowotna}};
}

}  // namespace law::payroll::drogi
