#pragma once
// Individual monthly time cards (the year's table CZAS<yyyy>): the absence symbols every card
// writer and reader shares, building a new month's card from the person, the working-day
// calendar, the payer's settings and the rates valid on the month's first day, what payroll
// takes from a card, and the day rules of the card editor.
#include <string>

#include "data/symbole_nieobecnosci.h"
#include "platform/core/currency.h"
#include "platform/core/date.h"
#include "platform/core/period.h"
#include "platform/dbase/dataset.h"

// The number of days of the month `okres` (29 in February of a leap year); 31 when it is no
// month.
int liczbaDniMiesiaca(core::Period okres);
// The two-digit day of the card's field names: 1 -> "01".
std::string dzienKarty(int dzien);
// The working-time fraction `WymPracyC1` / `WymPracyC2` kept to four decimals; 1 when either
// is not a whole number or the divisor is 0.
core::Currency wymiarCzasuPracy(const std::string& licznik, const std::string& mianownik);

// Builds the card of the month `okres` into the row `karta` holds in append or edit state
// (not posted): `biorca` stands on the person, `robocze` (the calendar, open) is searched for
// the month's first day and walked a row per day, `dawca` is the payer row; `dieta` and
// `minimalna` are `DietaKwota` and `KMinimalna` of the rows valid on the month's first day.
void przygotujKarteCzasuPracy(db::DataSet& karta, db::DataSet& biorca, db::DataSet& robocze,
                              db::DataSet& dawca, core::Currency dieta, core::Currency minimalna,
                              core::Period okres);

// The editor's rule for a day whose night hours were left: the worked hours follow from the
// plan, the night and the absence hours unless the day carries a sickness symbol.
void przeliczPraceDnia(db::DataSet& karta, int dzien, bool nocDodatek);
// Brings the month total (column 00) of a family (`Plann_`, `Praca_` ...) up to the sum of
// days 01..31.
void zsumujRodzine(db::DataSet& karta, const std::string& rodzina);
// The first day check the card fails, as the message the editor shows; "" when every day of
// the month passes.
std::string sprawdzDniKarty(db::DataSet& karta, int liczbaDni);

// The hours as the time-card printouts write them ("#0.0#": 8 -> "8,0", 7,25 -> "7,25").
std::string godzinyNaWydruku(core::Currency godziny);
// Hours as a plain decimal number of the editor ("8", "7,25", "0").
std::string godzinyProste(core::Currency godziny);
