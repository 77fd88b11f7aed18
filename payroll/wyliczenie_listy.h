#pragma once
// The gross-to-net computation of one payroll row, the gross-up of a net allowance, and the
// choice of the rate rows in force at the payout date. Plain values in, the row changed in
// place; the callers read the tables and post the row.
#include <string>
#include <vector>

#include "data/fundusz_pracy.h"
#include "data/rekord.h"
#include "kits/zaliczka_podatku.h"

// The row of a table of dated rates (UBSKALA, LPMINIMA), its rows in the order they were
// entered, in force on the day: walking back from the last, the first whose `DataOdDnia` is not
// later than the day (the walk of data/wiersz_wazny over a data set); null when every row starts
// later.
const Rekord* wierszWaznyNaDzien(const std::vector<Rekord>& wiersze, core::Date dzien);
// The warning of data/wiersz_wazny when `dzien` lies past the year of the newest of the rows
// (a table `plik` of dated rates), added to `komunikaty`.
void dodajOstrzezenieNajnowszego(const std::vector<Rekord>& wiersze, const std::string& plik,
                                 core::Date dzien, std::vector<std::string>& komunikaty);

// What the computation reads besides the row: the row's person (LPBIORCA), the payer's
// settings (LPDAWCA), the contribution rates in force at the payout date (UBSKALA), the
// income-tax scale of the payout year (PODDOCH), the minimum wage in force (LPMINIMA) and the
// Labour Fund bases (gross pay with sick pay) of the person's other rows paid in the same
// month, which the minimum wage is compared with together with the row's own, the costs his
// other special-list rows of the month took (the monthly costs are given once a month), and the
// planned hours of the row's whole month that an hourly pay is recomputed to (0: not known, the
// row's own `GodRobocze` stands for them).
struct DaneWyliczenia {
  const Rekord& osoba;
  const Rekord& dawca;
  const Rekord& stawki;
  const Rekord& skala;
  core::Currency minimalna;
  core::Currency bazyFunduszuPracyMiesiaca{};
  core::Currency kosztyListSpecjalnychMiesiaca{};
  core::Currency godzinyMiesiaca{};
};

// Computes the row from its pay components to the net pay and the employer's cost. Gives the
// messages the user is to read (the Labour Fund and FGŚP exemption dates in the wrong order);
// the computation goes on after them.
std::vector<std::string> WyliczListePlac(Rekord& wiersz, const DaneWyliczenia& dane);

// Whether a stored row with no Labour Fund would have it computed again with `dane` (the
// month's other lists as they stand now).
bool funduszPracyNalezny(const Rekord& wiersz, const DaneWyliczenia& dane);

// Turns the net allowance `Potro001M4` of the row into its gross equivalent `Lista010M4`, and
// the 7 % addition with its gross-up when the person's `Rozne011M9` is 1 or more. G and B are
// the gross pay and the tax base the person was paid earlier in the payout year.
void ubruttowijDodatekNetto(Rekord& wiersz, const DaneWyliczenia& dane, core::Currency G,
                            core::Currency B);

// The tax rate in whole percents of a row whose earlier tax base in the year is B: two
// brackets for a scale year after 2008, three up to 2008.
long long stopaPodatkuWgSkali(const Rekord& skala, core::Currency B);
// The tax by the scale, before the relief, on the month's base P (whole złote) of a row whose
// earlier tax base in the year is B: for a scale year after 2008 the part of P that lies above
// the first threshold, counted with B, at the second rate and the rest at the first (a
// negative P returns the tax of the same part of the scale); up to 2008 the whole of P at the
// rate of B's bracket.
core::Currency podatekWgSkali(const Rekord& skala, core::Currency B, core::Currency P);

// The contribution of `core::skladka` at a rate held as a number with four decimals (percent).
core::Currency skladka(core::Currency stawka, core::Currency podstawa);
// R2 of a money value computed exactly in ten-thousandths.
core::Currency R2(core::Currency wartosc);
