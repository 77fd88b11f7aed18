#pragma once
// The cells of the payroll list printouts, as one column table and a few rules rather than a
// routine per cell: which pay item stands in which column and row, the cell and total texts,
// the font size setting, the name block by row kind and the gross pay of the summary.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/currency.h"

// Whether an item's total enters the summary's gross pay.
enum class Brutto { Nie, Tak, GdyM6 };

struct PozycjaListy {
  std::string rdzen;          // "Lista001": amount rdzen + "M4", captions M1 / M2, switch M3
  int kolumna;                // 1..12 from the left
  int wiersz;                 // 1..3 from the top of the block
  std::string komorka, suma;  // cell and total cell of the portrait form
  std::string komorkaPozioma, sumaPozioma;  // of the landscape form
  Brutto brutto;
};

// The 36 items of the basic payroll list in the order of the columns.
const std::vector<PozycjaListy>& pozycjeListyPlac();

// The grouped amount pattern of the cells ("### ### ##0.00").
extern const char* const kMaskaKwotyListy;

// An amount as a cell shows it: `maska` for a non-zero value, `znakZero` for zero.
std::string tekstKwotyListy(core::Currency kwota, const std::string& znakZero,
                            const char* maska = kMaskaKwotyListy);
// A cell of a switched item: empty unless the switch is exactly "T".
std::string komorkaListy(const std::string& przelacznik, core::Currency kwota,
                         const std::string& znakZero, const char* maska = kMaskaKwotyListy);

// The font size of the amounts from the KONFIG setting's text: the default (8 portrait, 9
// landscape) for a text that is no whole number or out of the range (7..10, landscape 7..14).
int rozmiarCzcionkiKwot(const std::string& ustawienie, bool pozioma);

// The two lines of the name block for the row kind `wartoscPrzekazana` (0 persons, 1 lists or
// periods, 2 units, 3 positions, any other value persons). `pole` gives a field's text of the
// current row, blanks trimmed at the right.
struct BlokNazwy {
  std::string linia1, linia2;
};
BlokNazwy blokNazwyListy(int rodzaj, const std::function<std::string(const std::string&)>& pole);

// The running totals of one report run.
struct SumyListy {
  std::map<std::string, core::Currency> pozycje;  // by item stem, the rows' M4 amounts
  core::Currency roczne;                          // Rocny002M4 - Rocny001M4 of the rows
  core::Currency narzut;                          // the employer's five contributions
  void wyczysc() { *this = SumyListy{}; }
  core::Currency operator[](const std::string& rdzen) const {
    auto i = pozycje.find(rdzen);
    return i == pozycje.end() ? core::Currency() : i->second;
  }
};

// Gross pay: the ten gross item totals, then each deduction whose M6 switch is "T"; the
// portrait form counts deduction 5 with the annual settlement, the landscape form without.
core::Currency bruttoListy(const SumyListy& sumy,
                           const std::function<std::string(const std::string&)>& przelacznikM6,
                           bool pozioma);
