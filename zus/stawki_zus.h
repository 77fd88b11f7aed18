#pragma once
// The ZUS rate table (UBSKALA) and the owners' contribution amounts (UBDZIAL): the copy of the
// last rate row for a new year and the owner's amounts computed from the bases with the rate
// row valid on the amounts' start date.
#include <string>

#include "platform/core/currency.h"
#include "platform/core/date.h"
#include "platform/dbase/dataset.h"

namespace zus {

// The 24 rates of a UBSKALA row, in the table's order.
extern const char* const kPolaStawek[24];

// The start date of the copy made for a new tax year: the same day one year later; a row
// starting on 29 February is copied onto 28 February (the next year has no such day).
core::Date poczatekKopiiStawek(core::Date od);
// "Czy dopisać do tabeli informacje o nowym roku podatkowym na podstawie  dd-mm-yyyy roku ?"
std::string pytanieOPowtorzenie(core::Date od);
// Appends to the open rate table a copy of its last row starting a year later and posts it
// (empty rates stay empty); the new row stays current. False (nothing appended) on an empty table.
bool powtorzOstatnieStawki(db::DataSet& ubskala);

// The owner's monthly amounts of a UBDZIAL row.
struct KwotyWlasciciela {
  core::Currency emerytalne, rentowe, chorobowe, wypadkowe, funPracy, funGwSwPra;
  core::Currency zdrowotne, zdrDlaZus;
};
// The amounts from the social base `ub` and the health base `zd` with the owner column of the
// rate row `stawki` stands on: each base × rate / 100 rounded to grosze, half away from zero.
KwotyWlasciciela obliczKwotyWlasciciela(core::Currency ub, core::Currency zd, db::DataSet& stawki);

// What the calculator of the amounts form did with the row.
enum class WynikKalkulatora {
  Obliczono,
  // The row starts before 1999 (or has no date): nothing is computed.
  PrzedRokiem1999,
  // The rate table has rows, but every one starts later than the row.
  BrakStawek,
};
// Computes the eight amounts of the UBDZIAL row being edited from its two bases with the rate
// row valid on its DataOdDnia (UBSKALA open); an empty rate table gives zero amounts.
// Spoleczne and Fundusze are left as they stand.
WynikKalkulatora przeliczKwotyWlasciciela(db::DataSet& wiersz, db::DataSet& ubskala);
// The totals set when the amounts are accepted: Spoleczne = pension + disability + sickness +
// accident, Fundusze = both funds, from the amounts as they stand (computed or typed).
void zsumujKwotyWlasciciela(db::DataSet& wiersz);

}  // namespace zus
