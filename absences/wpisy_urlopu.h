#pragma once
// The rules of a leave file entry (a row of LPURLOPY): the date checks of a leave taken, the
// paid flag and break code that follow the chosen leave code, the day the start calendar
// suggests, the days and hours counted from the calendar plan and the writing of a leave into
// the days of the person's time card.
#include <array>
#include <string>
#include <vector>

#include "platform/core/currency.h"
#include "platform/core/date.h"
#include "platform/core/period.h"

// The message the end date's check shows for a leave from `od` to `doDnia` (the texts as typed,
// "dd.mm.rrrr"); "" when the leave is acceptable: both dates of 10 characters, the end not
// before the start, both in the same month of the same year.
std::string sprawdzDatyUrlopu(const std::string& od, const std::string& doDnia);

// What choosing a leave code sets: `CzyPlatny` of the code and the break code of an unpaid
// leave ("111" for code "2", "152" for any other), shown for change only then.
struct WyborKoduUrlopu {
  std::string czyPlatny;
  std::string kodPrzerwy;
  bool pokazPrzerwe = false;
};
WyborKoduUrlopu wybierzKodUrlopu(const std::string& kodUrlopu, const std::string& czyPlatnyKodu);

// The day the start-date calendar opens at: the current start date when there is one, else the
// first day of the working month, or the day after the person's latest leave when that ends on
// or after the first day.
core::Date dzienKalendarzaPoczatku(core::Date biezacy, core::Period okresRoboczy,
                                   core::Date koniecOstatniegoWpisu);

// Days and hours of a leave counted from the planned hours of its days: days with a plan above
// 0, their hours; `wymiar` (the working-time fraction) multiplies the hours, rounded to grosze.
struct DniGodzinyUrlopu {
  int dni = 0;
  core::Currency godziny;
};
DniGodzinyUrlopu policzDniGodzinyUrlopu(const std::vector<core::Currency>& planDni,
                                        core::Currency wymiar = core::Currency::fromUnits(1));

// One day of a time card as the leave writer sees it: `Plann_`dd, `Praca_`dd, `NieGd_`dd and
// `NieSb_`dd (an empty `NieGd_` is 0).
struct DzienKartyUrlopu {
  core::Currency plan, praca, nieobecnosc;
  std::string symbol;
};
// Days 1..31 of a card, index 0 holding the month totals.
using DniKartyUrlopu = std::array<DzienKartyUrlopu, 32>;

// Writes (`wpisz`) or removes a leave of days `od`..`doDnia` of the month with `godziny` hours
// in all into the card's days, then brings the totals of column 0 up to the days' sums.
// Writing spreads the hours day by day, each day the lesser of its plan and the hours left, so
// a leave of several days with fewer hours than planned does not mark every day fully absent;
// the day's worked hours drop by its share (to 0 at least). A paid leave adds its share to the
// absence hours; every day that took some of the leave's hours gets its symbol. Removing gives
// the day back its plan and clears its absence. Days outside 1..31 are ignored.
void wpiszUrlopDoDni(DniKartyUrlopu& dni, int od, int doDnia, core::Currency godziny,
                     const std::string& czyPlatny, const std::string& kodUrlopu, bool wpisz);

namespace db {
class DataSet;
class Table;
class UnitOfWork;
}  // namespace db

// Writes (`wpisz`) or removes the leave of the current row of `urlop` (LPURLOPY), days `od` to
// `doDnia`, in the person's card of that month in `karty` (the open time-card table): only a
// "-" row lying within one month is written. The card is edited and posted inside `zapis` when
// one is given (the caller's unit that also posts the leave row), so the entry and its card
// days are written together. Returns "" when done or nothing was to be done, else the message
// to show: "Brak KARTY CZASU PRACY dla  <Nazwisko>.  Sprawdź ..." when the card is missing,
// or the locked-table message when the card could not be changed (its changes cancelled).
std::string indywidualneDniRoboczeWpisUrlopu(db::Table& karty, db::DataSet& urlop, int nrPracowni,
                                             bool wpisz, core::Date od, core::Date doDnia,
                                             const std::string& nazwisko,
                                             db::UnitOfWork* zapis = nullptr);

// The row's sort key `Nazwisko_0`: the first 13 letters of the surname in plain letters,
// upper-cased, "_" and the person's number.
std::string kluczNazwiskaUrlopu(const std::string& nazwisko, int nrPracowni);
// Whether a confirmed row is accepted: `KodUrlopu` a digit "0".."9" and `LpRok` of 4 characters.
bool wpisUrlopuPrzyjety(const std::string& kodUrlopu, const std::string& lpRok);
