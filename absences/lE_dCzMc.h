#pragma once
// TCzasPracy_WydrukMiesiac: one individual time card on one A4 landscape page, "KARTA
// EWIDENCYJNA CZASU PRACY PRACOWNIKA", as the plan alone or as the plan with its execution:
// a line per day, the totals line, the note and the legend of absence symbols.
#include "platform/dbase/dataset.h"
#include "platform/reports/report.h"

class TCzasPracy_WydrukMiesiac {
 public:
  // `rodzaj` 0 the plan, 1 the plan and its execution; the card is the current row of `karta`,
  // the heading lines come from `konfig`; `nocDodatek` the payer's NocDodatek is "T".
  TCzasPracy_WydrukMiesiac(db::DataSet& karta, db::DataSet& konfig, int rodzaj, bool nocDodatek);
  rep::Report QuickRep1;
};

// The grid's printouts: "druk plan" (0) and "Wydruk" (1) of the current card of `bCzasPracy`.
void drukujKarteMiesiaca(int rodzaj);
