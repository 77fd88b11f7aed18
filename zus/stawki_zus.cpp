/*
 * Carries the newest rate row over to the next year and computes an owner's contributions from two
 * bases. The functions work on datasets the caller has opened; they move the cursor of the rate
 * table and write into the current row of the amounts. The totals are a separate step, run later
 * on whatever amounts the row then holds.
 */
#include "zus/stawki_zus.h"

#include <utility>
#include <vector>

#include "data/wiersz_wazny.h"
#include "payroll/wyliczenie_listy.h"

namespace zus {

// powtorzOstatnieStawki copies just the fields named here, so a rate column missing from the list
// would not reach the new row.
const char* const kPolaStawek[24] = {
    "Emerytalne", "Rentowe",    "Chorobowe",  "Wypadkowe",  "Zdrowotne",  "FunPracy",
    "FunGwSwPra", "ZdrDlaZus",  "PracEmeryt", "PracRentow", "PracChorob", "PracWypadk",
    "PracZdrowo", "PracFunPra", "PracFunGSP", "PracZdrZus", "PlatEmeryt", "PlatRentow",
    "PlatChorob", "PlatWypadk", "PlatZdrowo", "PlatFunPra", "PlatFunGSP", "PlatZdrZus"};

core::Date poczatekKopiiStawek(core::Date od) {
  const int rok = od.year() + 1;
  // 29-02-2024 gives 28-02-2025, while 01-01-2024 gives 01-01-2025.
  const int dzien = (od.month() == 2 && od.day() == 29) ? 28 : od.day();
  return core::Date::fromYmd(rok, od.month(), dzien);
}

std::string pytanieOPowtorzenie(core::Date od) {
  return "Czy dopisać do tabeli informacje o nowym roku podatkowym na podstawie  " +
         od.toString() + " roku ?";
}

bool powtorzOstatnieStawki(db::DataSet& t) {
  if (t.isEmpty()) return false;
  t.last();
  // The date and the rates are read before append, because after it the fields belong to the new
  // row.
  const core::Date od = t.fieldByName("DataOdDnia").asDate();
  // A rate left empty (the creator leaves the rates no form edits so) stays empty in the copy.
  std::vector<std::pair<const char*, core::Currency>> stawki;
  for (const char* pole : kPolaStawek)
    if (!t.fieldByName(pole).isNull()) stawki.emplace_back(pole, t.fieldByName(pole).asCurrency());
  t.append();
  try {
    t.fieldByName("DataOdDnia").setAsDate(poczatekKopiiStawek(od));
    for (const auto& [pole, stawka] : stawki) t.fieldByName(pole).setAsCurrency(stawka);
    t.post();
  } catch (...) {
    // Drops the half-filled row, so that a failure does not leave the table in the middle of an
    // insert; the caller still gets the error.
    t.cancel();
    throw;
  }
  return true;
}

KwotyWlasciciela obliczKwotyWlasciciela(core::Currency ub, core::Currency zd,
                                        db::DataSet& stawki) {
  auto z = [&](core::Currency podstawa, const char* pole) {
    // The rate comes first and the base second: a rate of 19.52 on a base of 1000.00 gives 195.20.
    return skladka(stawki.fieldByName(pole).asCurrency(), podstawa);
  };
  KwotyWlasciciela k;
  k.emerytalne = z(ub, "Emerytalne");
  k.rentowe = z(ub, "Rentowe");
  k.chorobowe = z(ub, "Chorobowe");
  k.wypadkowe = z(ub, "Wypadkowe");
  k.funPracy = z(ub, "FunPracy");
  k.funGwSwPra = z(ub, "FunGwSwPra");
  k.zdrowotne = z(zd, "Zdrowotne");
  k.zdrDlaZus = z(zd, "ZdrDlaZus");
  return k;
}

WynikKalkulatora przeliczKwotyWlasciciela(db::DataSet& w, db::DataSet& ubskala) {
  const core::Date od = w.fieldByName("DataOdDnia").asDate();
  if (od.isEmpty() || od < core::Date::fromYmd(1999, 1, 1))
    return WynikKalkulatora::PrzedRokiem1999;
  KwotyWlasciciela k;
  // With an empty rate table k keeps its zeros, and these overwrite the amounts in the row. When
  // no rate row is valid on the date, the function returns before anything is written.
  if (!ubskala.isEmpty()) {
    if (!ustawWierszNaDzien(ubskala, od)) return WynikKalkulatora::BrakStawek;
    k = obliczKwotyWlasciciela(w.fieldByName("UbPodstawa").asCurrency(),
                               w.fieldByName("ZdPodstawa").asCurrency(), ubskala);
  }
  const std::pair<const char*, core::Currency> kwoty[] = {
      {"Emerytalne", k.emerytalne}, {"Rentowe", k.rentowe},     {"Chorobowe", k.chorobowe},
      {"Wypadkowe", k.wypadkowe},   {"Zdrowotne", k.zdrowotne}, {"ZdrDlaZus", k.zdrDlaZus},
      {"FunPracy", k.funPracy},     {"FunGwSwPra", k.funGwSwPra}};
  for (const auto& [pole, kwota] : kwoty) w.fieldByName(pole).setAsCurrency(kwota);
  return WynikKalkulatora::Obliczono;
}

void zsumujKwotyWlasciciela(db::DataSet& w) {
  auto kw = [&](const char* pole) { return w.fieldByName(pole).asCurrency(); };
  // Neither total takes in the two health amounts.
  w.fieldByName("Spoleczne")
      .setAsCurrency(kw("Emerytalne") + kw("Rentowe") + kw("Chorobowe") + kw("Wypadkowe"));
  w.fieldByName("Fundusze").setAsCurrency(kw("FunPracy") + kw("FunGwSwPra"));
}

}  // namespace zus
