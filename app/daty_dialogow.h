#pragma once
// The date arithmetic and the checks of the shared pick dialogs (calendar, date range,
// declaration period), without the windows.
#include <string>

#include "platform/core/date.h"
#include "platform/core/period.h"

// The years the program serves: the period, declaration and calendar choices offer them.
constexpr int kPierwszyRokProgramu = 2000;
constexpr int kOstatniRokProgramu = 2030;

// Calendar: the month set to `miesiac` keeping year and day; a day the month lacks becomes
// the day minus 1, 2 or 3 (31 January with February gives 28 or 29 February).
core::Date ustawMiesiacDaty(core::Date data, int miesiac);
// The year set keeping month and day; 29 February in a common year gives 28 February.
core::Date ustawRokDaty(core::Date data, int rok);
// One month (or year) forward or back, keeping the day where the month has it.
core::Date przesunDateOMiesiac(core::Date data, int oIle);
core::Date przesunDateORok(core::Date data, int oIle);
// The caption: 23 spaces, the day, "  -  ", the month's name, "  -  ", the year.
std::string podpisKalendarza(core::Date data, const std::string& nazwaMiesiaca);
// An empty date (or any date in 1899) stands for today.
core::Date dataLubDzis(core::Date data);

// Date range: the start side's month button gives the first day of that month in the start
// date's year; the end side's the last day of that month in the end date's year.
core::Date poczatekMiesiaca(core::Date data, int miesiac);
core::Date koniecMiesiaca(core::Date data, int miesiac);
// The year arrows: same day and month one year on; an impossible date leaves it unchanged.
core::Date rokDalejLubBezZmian(core::Date data, int oIle);
// Confirming a range: "" when it may close, otherwise the warning text. Both texts must be
// dates or empty; an empty end accepts any start date.
std::string sprawdzZakresDat(const std::string& od, const std::string& do_);

// Declaration period. Confirming the texts of the dialog: "" and `wynik` := the month (mode
// "M") or the quarter (other modes) of the year, or the message to show.
std::string sprawdzOkresDeklaracji(const std::string& tryb, const std::string& rok,
                                   const std::string& miesiac, const std::string& kwartal,
                                   core::Period& wynik);
