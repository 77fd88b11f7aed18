#pragma once
// The working month's row of the year table kept in step by differences: before a document
// changes, minus its contribution is taken; after the change, its new contribution is added;
// then the difference goes into the year row. The month is never added up again.
#include <array>

#include "platform/core/currency.h"
#include "platform/dbase/dataset.h"

// The 22 amount columns of a year row, in the order of kPolaVat followed by kPolaKsiegi.
using KwotyWierszaRoku = std::array<core::Currency, 22>;

// What the current row of a month table gives to its month's year row: its VAT columns signed
// by its register kind (znakNetto, znakPodatku; none for a row outside the registers) and its
// ledger columns when it is in the ledger (wKsiedze). The one rule of every command that
// writes a year row: the document posting, "Oblicz" of the monthly information and the
// rebuild after an import.
KwotyWierszaRoku wkladDoWierszaRoku(db::DataSet& bMiesiac);
// Adds the amounts to the 22 columns of the year table's current row, which the caller holds
// in edit or insert state.
void dodajDoWierszaRoku(db::DataSet& bRok, const KwotyWierszaRoku& kwoty);
// The 22 columns of the year table's current row (in edit or insert state) set to the amounts.
void ustawWierszRoku(db::DataSet& bRok, const KwotyWierszaRoku& kwoty);

class RoznicaSumMiesiaca {
 public:
  using Roznice = KwotyWierszaRoku;

  // Mode 0: every difference 0.
  void wyczysc();
  // Mode 1: minus the current row of the month table (before it changes or goes). A group of
  // columns that the row does not belong to (VAT register, ledger) is left as it is.
  void odejmij(db::DataSet& bMiesiac);
  // Mode 2: plus the current row (after it has been posted).
  void dodaj(db::DataSet& bMiesiac);
  // Mode 3: adds the differences to the year table's current row and posts it. On a failure
  // the row's edit is cancelled and the db::Error reaches the caller; the differences stay.
  void zapisz(db::DataSet& bRok) const;

  const Roznice& roznice() const { return roznice_; }

 private:
  void przenies(db::DataSet& bMiesiac, int kierunek, bool zastap);
  Roznice roznice_{};
};
