#pragma once
// The company's working-day calendar LPDNIROB: one row per day with the hours worked under a
// base plan and nine further plans; filling a year with weekdays, weekends and public
// holidays; counting working days and hours from the calendar or from a person's time card.
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/rekord.h"
#include "platform/core/currency.h"
#include "platform/core/date.h"
#include "platform/core/user_error.h"
#include "platform/dbase/table.h"

// Easter Sunday of the year.
core::Date dataWielkanocy(int rok);

// One day as a newly filled year holds it.
struct DzienKalendarza {
  core::Date dzien;
  core::Currency godziny;  // the same for the base plan and the nine further plans
  bool roboczy = false;
  std::string nazwa;  // "Dzień roboczy", "Dzień wolny od pracy" or the holiday's name
};

// A holiday on a Saturday and the working day given off for it: such a holiday shortens the
// month's working time by 8 hours (art. 130 § 2 of the labour code), so the month gets a day
// off, its last working day; the user may move it to another day in the calendar form.
struct DzienWolnyZaSwieto {
  core::Date swieto, wolny;
};
// The name of the day given off.
inline constexpr const char* kNazwaDniaWolnegoZaSwieto = "Wolny za święto w sobotę";

// Every day of the year in date order: weekdays 8 hours, Saturdays and Sundays off, the
// public holidays off with their names (24 December from 2025 on), and for each holiday on a
// Saturday the last working day of its month off. `wolneZaSwieta`, when given, receives those
// days.
std::vector<DzienKalendarza> dniRoku(int rok,
                                     std::vector<DzienWolnyZaSwieto>* wolneZaSwieta = nullptr);

// Creates LPDNIROB (replacing an existing file) when the file is missing from the folder of
// `bRobocze` or `wypelnij` is false; with `wypelnij` appends every day of `rok` ("yyyy") the
// table does not hold yet, so days the user edited are never touched and a fill that was
// interrupted is completed. Returns the days given off for holidays on a Saturday that this
// call appended, for the caller to tell the user. A year text that is not a number throws
// std::invalid_argument; engine errors reach the caller. The days appended are on disk when it
// returns, and the table is closed afterwards.
std::vector<DzienWolnyZaSwieto> utworzKalendarzDniRoboczych(db::Table& bRobocze,
                                                            const std::string& rok, bool wypelnij);
// What the user is told of the days given off ("" when there are none).
std::string komunikatDniWolnychZaSwieta(const std::vector<DzienWolnyZaSwieto>& dni);

// The calendar field of a person's working-time plan: "1" .. "9" select `LiczbaGod1` ..
// `LiczbaGod9`, anything else (blank, "0") the base plan `LiczbaGodz`.
std::string polePlanuKalendarza(const std::string& plan);

// A failure reading the calendar, with the message the caller shows (once).
class BladKalendarza : public core::UserError {
 public:
  using core::UserError::UserError;
};

// From dataOd to dataDo, as far as the calendar has rows: with `tryb` not 0 the number of days
// whose hours under `plan` are above 0, with `tryb` 0 the exact sum of their hours. No row for
// dataOd gives 0. A day that cannot be read, or a calendar that cannot be opened or searched,
// throws BladKalendarza with the fixed message; the walk stops there. The table is closed
// afterwards in every case.
core::Currency policzDniRoboczeWgKalendarza(db::Table& bRobocze, int tryb, const std::string& plan,
                                            core::Date dataOd, core::Date dataDo);

// The planned working days and hours of person `numerPracownika` from dataOd to dataDo (days of
// one month) on the time cards `bCzasPracy` names, summed exactly. A range across months, or
// ending before it starts, leaves `dni` and `godziny` as they were and returns "". When the
// person has no card for that month the outputs stay as they were too and the message to show
// is returned. Engine errors reach the caller; the table is closed and unfiltered afterwards.
[[nodiscard]] std::string policzDniRoboczeWgKartyCzasu(db::Table& bCzasPracy, int numerPracownika,
                                                       int& dni, core::Currency& godziny,
                                                       core::Date dataOd, core::Date dataDo);

// The working-day calendar held in memory for a run: hours of each plan by day.
class KalendarzPlanow {
 public:
  // Reads the days from `od` to `do_` of the open calendar table.
  void wczytaj(db::DataSet& robocze, core::Date od, core::Date do_);
  void dodajDzien(core::Date dzien, const std::string& pole, core::Currency godziny);
  // Working days (hours above 0) and hours of the plan ("0" .. "9") from `od` to `do_`; 0 when
  // the calendar has no row for `od`.
  int dni(const std::string& plan, core::Date od, core::Date do_) const;
  core::Currency godziny(const std::string& plan, core::Date od, core::Date do_) const;

 private:
  std::map<core::Date, std::map<std::string, core::Currency>> dni_;
};

// The working-time fraction `WymPracyC1` / `WymPracyC2`; 1 / 1 when either is not a number or
// the division fails.
struct UlamekEtatu {
  int licznik = 1, mianownik = 1;
};
UlamekEtatu ulamekEtatu(const Rekord& osoba);

// The hours of the person's plan from `od` to `do_` at his working time (`ulamekEtatu`).
core::Currency godzinyPlanuOsoby(const KalendarzPlanow& kalendarz, const Rekord& osoba,
                                 core::Date od, core::Date do_);
// The same over the whole month of a payroll row (its `LpRok`, `LpMiesiac`): what the Labour Fund
// recomputes an hourly pay to; 0 when `kalendarz` holds no such month (or no calendar is given).
core::Currency godzinyMiesiacaWiersza(const KalendarzPlanow* kalendarz, const Rekord& osoba,
                                      const Rekord& wiersz);
