#pragma once
// The additional ("LD"), special ("LS") and lump-sum taxed ("LR") lists of a month: a new row
// for one person, where the row's single payment goes for the computation, and the dates and
// name of a whole list.
#include <string>

#include "data/rekord.h"
#include "platform/core/date.h"
#include "platform/core/period.h"

namespace db {
class Table;
}

// The kind of list by the menu item's tag 0, 1, 2.
std::string rodzajListyDodatkowej(int tag);

// The payout date a new row is offered: the suggested date when it lies in the working month,
// else the month's last day.
core::Date dataWyplatyDodatkowej(core::Date podpowiadana, core::Period okres);

// A new row of list `parametr` (three-digit number followed by the name) of kind `typ` in the
// working month for the person, with the year-to-date sums of `folder` (the row's own key and
// payout year, by the one rule of every list) and the payer's default of the sickness-base
// switch.
Rekord nowyWierszDodatkowy(const std::string& typ, const std::string& parametr, core::Period okres,
                           core::Date wyplata, const Rekord& osoba, const Rekord& dawca,
                           const std::string& folder);

// The payment (`Dodat001M4` + `Dodat001M9`) into the one component that carries the chosen
// treatment (contributions `Dodat001M7`, tax `Dodat001M8`), the other three cleared.
void rozlozWyplateDodatkowa(Rekord& wiersz);

// Every row of the open (filtered) list gets the payout date W, tax date T and name; the
// sickness entries are not touched. One unit of work.
void zmienDatyINazweListy(db::Table& lista, core::Date W, core::Date T, const std::string& nazwa);
