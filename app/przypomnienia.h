#pragma once
// Reminders: the dates stored with persons, counterparties and the taxpayer that fall into a
// period, written into the work table MIEPOMOC.DBF (month-table layout): `Ksiegowano` the
// stored date, `Kontrahent` the person or firm, `Adres` the reminder's text.
#include <string>

#include "platform/core/date.h"
#include "platform/dbase/table.h"

// The day and month of `data` in the year of `rokDaty`; 29 February in a year without it
// gives 28 February.
core::Date rocznicaWRoku(core::Date data, core::Date rokDaty);

// Rodzaj 1: stored dates from `od` to `doDnia` (hiring, dismissal, medical check-up, free
// reminders); rodzaj 2: yearly dates whose anniversary in the year of `doDnia` falls into the
// period (birthdays, yearly reminders of counterparties). `pomoc` is the open work table; each
// source is opened for its walk and closed after it; a source whose file is missing is
// skipped. A reminder that cannot be posted is cancelled and the walk goes on.
void wypelnijPrzypomnienia(db::Table& pomoc, db::Table& bBiorca, db::Table& bKontrahent,
                           db::Table& bPodatnik, int rodzaj, core::Date od, core::Date doDnia);
