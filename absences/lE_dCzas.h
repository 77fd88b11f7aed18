#pragma once
// TCzasPracy_WydrukRok: the yearly working-time record card of one person on one A4 landscape
// page: twelve month blocks by 31 day columns with the month and year totals, from the time
// cards or from the calendar with the leave and sickness entries.
#include <string>

#include "absences/karta_roczna.h"
#include "platform/dbase/dataset.h"
#include "platform/reports/report.h"

class TCzasPracy_WydrukRok {
 public:
  // `bBiorca` stands on the person; `firma` and `adres` are the company lines.
  TCzasPracy_WydrukRok(db::DataSet& bBiorca, const KartaRoczna& karta, int rok,
                       const std::string& firma, const std::string& adres, bool nocneWDodatku);
  rep::Report QuickRep1;
};

class TMKsiega;

// The menu commands: the card of one picked person (`wszyscy` false) or of every person on the
// basic payroll lists, with the main window's progress group running over the persons.
void mCzasPracyClick(bool wszyscy, TMKsiega* okno = nullptr);
