#pragma once
// TPracownik_WydrukListyObecnosci ("Lista obecności"): one A4 page of the working month's
// attendance list for three persons, days off of the working-day calendar shaded;
// mWydrukListyObecnosciClick prints a page per three persons of one list group, each page a
// print job of its own.
#include <array>
#include <string>
#include <vector>

#include "platform/core/date.h"
#include "platform/core/period.h"
#include "platform/reports/report.h"

class TPracownik_WydrukListyObecnosci {
 public:
  // `wolne` the days (1..31) whose base plan has 0 hours; `dniTygodnia` the weekday of each
  // day, empty when the month's first day is not in the calendar.
  TPracownik_WydrukListyObecnosci(core::Period okres, const std::array<std::string, 4>& naglowek,
                                  const std::vector<int>& wolne, bool zKalendarza);
  rep::Report QuickRep1;
  // The three name boxes of the next page.
  std::array<rep::Label*, 3> Nazwiska{};
};

// The days off (0 hours in the base plan) of the month read from the calendar LPDNIROB;
// false when the calendar cannot be opened (the message is shown). `znaleziony` tells whether
// the month's first day is in the calendar.
bool dniWolneMiesiaca(core::Period okres, std::vector<int>& wolne, bool& znaleziony);

void mWydrukListyObecnosciClick();
