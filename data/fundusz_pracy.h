#pragma once
// The pay of a payroll row that the Labour Fund waiver compares with the minimum wage (employment
// promotion act art. 104 ust. 1 pkt 1 lit. a: the pay "w przeliczeniu na okres miesiąca"): one
// rule for the payroll lists and for the bills that are one base with them.
#include "data/rekord.h"
#include "platform/core/currency.h"

// The pay of a row that the Labour Fund waiver compares with the minimum wage, recomputed to
// the month (the act waives the fund where the pay "w przeliczeniu na okres miesiąca" is below
// the minimum): the row's gross with, on a basic list of a salaried person, the basic pay the
// part of the month and the absences took off added back (the sick pay for them is no base of
// the contributions compared, so it is not counted even where it is more; with no salary on
// the card the sick pay stands for the days); of an hourly-paid person, the hours of the month's
// plan `godzinyMiesiaca` (0: the row's `GodRobocze`) neither worked nor paid as leave, at his
// basic rate, added back in the same way.
core::Currency placaFunduszuPracy(const Rekord& wiersz, const Rekord& osoba,
                                  core::Currency godzinyMiesiaca = {});
