/*
 * Keeps the year row's 22 totals in step with a changed month row by applying only the difference.
 * The row's old amounts are taken with a minus sign, its new amounts are added, and the result is
 * written to the year row. All steps share one order, twelve VAT columns and then ten ledger
 * columns, and a column mask picks the positions touched.
 */
#include "ledger/sumy_roku.h"

#include <cstddef>

#include "ledger/dokument_miesiaca.h"

// Removes leftovers that odejmij would keep, since it overwrites only the column groups its row
// belongs to.
void RoznicaSumMiesiaca::wyczysc() {
  roznice_.fill(core::Currency());
}

// Replaces the stored difference, so it must come before dodaj: 100 before the change and 130
// after it give -100 + 130 = 30.
void RoznicaSumMiesiaca::odejmij(db::DataSet& bMiesiac) {
  przenies(bMiesiac, -1, true);
}

void RoznicaSumMiesiaca::dodaj(db::DataSet& bMiesiac) {
  przenies(bMiesiac, 1, false);
}

KwotyWierszaRoku wkladDoWierszaRoku(db::DataSet& bMiesiac) {
  KwotyWierszaRoku k{};
  const char rejestr = znakPola(bMiesiac, "REJESTR_SZ");
  // Tax and net columns take their signs separately from the register's symbol; with '_' all
  // twelve stay 0.
  if (rejestr != '_')
    for (int i = 0; i < 12; ++i)
      k[i] = bMiesiac.fieldByName(kPolaVat[i]).asCurrency() *
             (jestPolemPodatku(i) ? znakPodatku(rejestr) : znakNetto(rejestr));
  if (wKsiedze(znakPola(bMiesiac, "REJESTR_KP")))
    for (int i = 0; i < 10; ++i) k[12 + i] = bMiesiac.fieldByName(kPolaKsiegi[i]).asCurrency();
  return k;
}

namespace {

db::Field& poleWierszaRoku(db::DataSet& bRok, int i) {
  return bRok.fieldByName(i < 12 ? kPolaVat[i] : kPolaKsiegi[i - 12]);
}

}  // namespace

void dodajDoWierszaRoku(db::DataSet& bRok, const KwotyWierszaRoku& kwoty,
                        const KolumnyWierszaRoku& kolumny) {
  for (int i = 0; i < 22; ++i) {
    if (!kolumny[static_cast<std::size_t>(i)]) continue;
    db::Field& pole = poleWierszaRoku(bRok, i);
    pole.setAsCurrency(pole.asCurrency() + kwoty[i]);
  }
}

// Overwrites all 22 columns without a mask. Opening and posting the edit is left to the caller, as
// in dodajDoWierszaRoku.
void ustawWierszRoku(db::DataSet& bRok, const KwotyWierszaRoku& kwoty) {
  for (int i = 0; i < 22; ++i) poleWierszaRoku(bRok, i).setAsCurrency(kwoty[i]);
}

void RoznicaSumMiesiaca::przenies(db::DataSet& bMiesiac, int kierunek, bool zastap) {
  // A group of columns the row does not belong to gives 0 and is left as it is.
  const char rejestr = znakPola(bMiesiac, "REJESTR_SZ");
  const bool ksiegowy = wKsiedze(znakPola(bMiesiac, "REJESTR_KP"));
  const KwotyWierszaRoku wklad = wkladDoWierszaRoku(bMiesiac);
  for (int i = 0; i < 22; ++i) {
    if (!kolumny_[static_cast<std::size_t>(i)]) continue;
    if (i < 12 ? rejestr == '_' : !ksiegowy) continue;
    const core::Currency w = wklad[i] * kierunek;
    roznice_[i] = zastap ? w : roznice_[i] + w;
  }
}

void RoznicaSumMiesiaca::zapisz(db::DataSet& bRok) const {
  try {
    bRok.edit();
    dodajDoWierszaRoku(bRok, roznice_, kolumny_);
    bRok.post();
  } catch (...) {
    // The edit is dropped only while the table is still open; the error goes on either way.
    if (bRok.active()) bRok.cancel();
    throw;
  }
}
