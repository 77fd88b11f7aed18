#pragma once
// The working month's row of the year table kept in step by differences: before a document
// changes, minus its contribution is taken; after the change, its new contribution is added;
// then the difference goes into the year row. The month is never added up again.
#include <array>
#include <bitset>
#include <initializer_list>
#include <stdexcept>
#include <string_view>

#include "ledger/dokument_miesiaca.h"
#include "platform/core/currency.h"
#include "platform/dbase/dataset.h"

// The 22 amount columns of a year row, in the order of kPolaVat followed by kPolaKsiegi.
using KwotyWierszaRoku = std::array<core::Currency, 22>;

// A choice among the 22 columns: bit i stands for amount i of KwotyWierszaRoku. A writer
// keeps only its own columns of the year row in step; the others it leaves as they are.
using KolumnyWierszaRoku = std::bitset<22>;

// The columns named as kPolaVat and kPolaKsiegi write them; an unknown name throws
// std::invalid_argument (at compile time, a compile error).
constexpr KolumnyWierszaRoku kolumnyWierszaRoku(std::initializer_list<std::string_view> pola) {
  unsigned long long bity = 0;
  for (std::string_view pole : pola) {
    int pozycja = -1;
    for (int i = 0; i < 22 && pozycja < 0; ++i)
      if (pole == (i < 12 ? kPolaVat[i] : kPolaKsiegi[i - 12])) pozycja = i;
    if (pozycja < 0) throw std::invalid_argument("kolumna spoza wiersza roku");
    bity |= 1ull << pozycja;
  }
  return KolumnyWierszaRoku(bity);
}
// Every column: the document posting, "Oblicz" of the monthly information, the rebuild after
// an import, the invoice posting and the cash-method move.
inline constexpr KolumnyWierszaRoku kKolumnyRokuWszystkie((1ull << 22) - 1);
// The invoice archive's deletion and re-post: the twelve VAT columns and Przychod1.
inline constexpr KolumnyWierszaRoku kKolumnyRokuArchiwumFaktur = kolumnyWierszaRoku(
    {"KWOTA_N22", "KWOTA_V22", "KWOTA_N7", "KWOTA_V7", "KWOTA_N12", "KWOTA_V12", "KWOTA_N2",
     "KWOTA_V2", "KWOTA_N0K", "KWOTA_N0E", "KWOTA_NZW", "KWOTA_NBR", "PRZYCHOD1"});
// The margin register's transfer: its ledger columns.
inline constexpr KolumnyWierszaRoku kKolumnyRokuMarzy =
    kolumnyWierszaRoku({"PRZYCHOD1", "PRZYCHOD2", "ZAKUP1", "ZAKUP2", "WYDATKI3"});
// The PCC register's transfer: the purchase of goods.
inline constexpr KolumnyWierszaRoku kKolumnyRokuPcc = kolumnyWierszaRoku({"ZAKUP1"});

// What the current row of a month table gives to its month's year row: its VAT columns signed
// by its register kind (znakNetto, znakPodatku; none for a row outside the registers) and its
// ledger columns when it is in the ledger (wKsiedze). The one rule of every command that
// writes a year row: the document posting, "Oblicz" of the monthly information, the rebuild
// after an import, the invoices, the archive and the margin and PCC transfers.
KwotyWierszaRoku wkladDoWierszaRoku(db::DataSet& bMiesiac);
// Adds the amounts to the chosen columns of the year table's current row, which the caller
// holds in edit or insert state; the other columns are not written.
void dodajDoWierszaRoku(db::DataSet& bRok, const KwotyWierszaRoku& kwoty,
                        const KolumnyWierszaRoku& kolumny = kKolumnyRokuWszystkie);
// The 22 columns of the year table's current row (in edit or insert state) set to the amounts.
void ustawWierszRoku(db::DataSet& bRok, const KwotyWierszaRoku& kwoty);

class RoznicaSumMiesiaca {
 public:
  using Roznice = KwotyWierszaRoku;

  // The differences of the chosen columns; the others stay 0 and are never written.
  explicit RoznicaSumMiesiaca(const KolumnyWierszaRoku& kolumny = kKolumnyRokuWszystkie)
      : kolumny_(kolumny) {}

  // Mode 0: every difference 0.
  void wyczysc();
  // Mode 1: minus the current row of the month table (before it changes or goes). A group of
  // columns that the row does not belong to (VAT register, ledger) is left as it is.
  void odejmij(db::DataSet& bMiesiac);
  // Mode 2: plus the current row (after it has been posted).
  void dodaj(db::DataSet& bMiesiac);
  // Mode 3: adds the differences to the chosen columns of the year table's current row and
  // posts it. On a failure the row's edit is cancelled and the db::Error reaches the caller;
  // the differences stay.
  void zapisz(db::DataSet& bRok) const;

  const Roznice& roznice() const { return roznice_; }

 private:
  void przenies(db::DataSet& bMiesiac, int kierunek, bool zastap);
  KolumnyWierszaRoku kolumny_;
  Roznice roznice_{};
};
