#pragma once
// The checks of the personnel dictionaries: organisational units, job positions, leave codes,
// municipality codes and the minimum wage; the caption of the working-day calendar. Plain
// routines: the symbol checks walk the table from its first row with its controls disabled
// (so its cursor moves), and every one is callable from a test without a window.
#include <string>

#include "platform/core/currency.h"
#include "platform/core/date.h"
#include "platform/dbase/dataset.h"

// A new unit's symbol is refused: not exactly three characters once trimmed, or a row's
// KodKomorka equal to it as typed.
bool kodKomorkiZajety(db::DataSet& komorki, const std::string& symbol);
// A new position's symbol is refused: empty once trimmed, or a row's trimmed Kod_Stanow equal
// to the trimmed symbol.
bool kodStanowiskaZajety(db::DataSet& stanowiska, const std::string& symbol);
// A new leave code is accepted: one digit, and no row's KodUrlopu holds it.
bool kodUrlopuPoprawny(db::DataSet& kody, const std::string& kod);
// A new municipality code is accepted: seven digits, and no row's KodGminy holds it.
bool kodGminyPoprawny(db::DataSet& gminy, const std::string& kod);

// The lowest monthly minimum wage a row may hold.
inline constexpr core::Currency kNajnizszaPlacaMinimalna = core::Currency::fromUnits(650);
// A minimum-wage row is accepted: its date text is a complete date "dd-MM-yyyy" and the amount
// is at least 650.00.
bool placaMinimalnaPoprawna(const std::string& tekstDaty, core::Currency kwota);

// The calendar's caption of a date: day without a leading zero, the month's full name and
// the year, "D,  MMMM,  YYYY" ("5,  marzec,  2012").
std::string napisDatyKalendarza(core::Date data);
