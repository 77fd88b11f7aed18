#pragma once
// The work of the basic list's grid and row editor that is not the form: fetching a row again
// from every file that feeds it, posting a corrected row together with the payout stamp of
// its sickness entries, changing the dates of the whole list, and recalculating the accident
// contribution of a payout month.
#include <string>
#include <vector>

#include "data/rekord.h"
#include "platform/core/currency.h"
#include "platform/core/date.h"
#include "platform/core/period.h"

struct TabeleListyPlac;
namespace db {
class Table;
}

// Fills the row again (year-to-date sums, days and hours, fixed components or time card, the
// part of the month, leave, sickness, gross-up, PIT-40) as creation does; the row is not
// computed. A person missing from the person file leaves everything but the sums. Throws
// PrzerwanieListy when the month's calendar or scale is missing.
void pobierzPonownieWierszListy(const TabeleListyPlac& tabele, Rekord& wiersz,
                                std::vector<std::string>& komunikaty);

// "&Oblicz" of the row editor: the payroll table stands on the row in edit state; the payout
// year and month follow its payout date, and the row is computed with the person, the rates
// and minimum wage in force at the payout date, the payout year's scale and the payer's
// settings. Gives the messages to show; `policzono` tells whether the computation ran (a
// missing person, scale or rate table stops it with its message). `wyplataZDaty` false
// leaves the payout year and month as they are (the additional lists set them on confirming).
std::vector<std::string> obliczWierszListy(const TabeleListyPlac& tabele, db::Table& wiersz,
                                           bool& policzono, bool wyplataZDaty = true);

// Posts the row the open payroll table holds in edit state and, when it has days of sickness
// benefit, stamps the sickness entries of its person and month with its payout, as one unit:
// a cancelled row leaves no stamp behind.
void zapiszWierszListy(db::Table& lista, db::Table& zasilki);

// Every row of the open (filtered) list gets the payout date W and tax date T, and the
// sickness entries this list paid (its persons' entries of the list month stamped with their
// row's former payout date) are stamped with W; one unit of work. Gives the number of sickness
// entries re-stamped.
int zmienDatyListy(db::Table& lista, db::Table& zasilki, core::Date W, core::Date T);

// The payer's accident contribution of every basic and additional row paid in the month of
// `okres` whose contribution is above 0, recomputed at rate `stawka` (percent); a row that
// cannot be written is left as it was. Gives the number of rows recomputed.
int przeliczWypadkowe(db::Table& lista, core::Period okres, core::Currency stawka);
