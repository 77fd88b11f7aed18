#pragma once
// Leave pay: the hourly average of the pay components of the person's basic payroll lists of
// the last months before the leave (how many is a payer setting), each month kept as one of
// twelve snapshots of the entry, times the hours of the leave.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "platform/core/currency.h"
#include "platform/core/date.h"

// What the average takes from one row of a year's payroll table (LPMC<rok>).
struct WierszListyUrlopu {
  std::string lpTypListy = "LP";
  std::string lpRok, lpMiesiac;
  int nrPracowni = 0;
  core::Date dataWypla;
  core::Currency dniRobocze, lista006M8, dniZasRobo;
  core::Currency godRobocze, lista006MG, godZasRobo;
  // `Lista001M4` .. `Lista011M4` at index 1..11 (index 0 unused).
  std::array<core::Currency, 12> m4{};
  core::Currency lista002M8, lista003M8;
};
// The payroll rows by year; a year missing from the map is a missing table.
using ListyPlacRokiem = std::map<int, std::vector<WierszListyUrlopu>>;

// The payer's and the person's settings the average follows.
struct UstawieniaUrlopowe {
  int mceUrlop = 3;            // months of the average
  std::string kiedyLista = "A";  // "N": a month's list is paid in the next month
  std::string parametr2 = "1";   // the shift back when `kiedyLista` is "N"
  // `Lista001U1` .. `Lista011U1` "T" at index 1..11: the component enters the base.
  std::array<bool, 12> skladnik{};
  bool godzinowy = false;  // `GodzinEtat` "G": component 001 always enters
};

// One snapshot slot (`Url1_...` .. `UrlB_...`); `pusty` when no list filled it.
struct MiesiacPodstawyUrlopu {
  bool pusty = true;
  std::string rok, miesiac;
  core::Date wyplata;
  int dni = 0;
  core::Currency godziny, kwota;
};
struct PodstawaUrlopu {
  std::array<MiesiacPodstawyUrlopu, 12> sloty{};
  int dni = 0;                // `LpDni3Mce`
  long long godziny = 0;      // `LpGodz3Mce`: each month's hours rounded to whole first
  long long nadgodziny = 0;   // `LpNadg3Mce`
  core::Currency suma;        // `LpSuma3Mce`
};
// The snapshot slot character of slot 1..12: "1".."9", "0", "A", "B".
char znakSlotuUrlopu(int slot);

// Fills the slots for a leave starting on `poczatek` of person `nrPracowni`: slot i of n takes
// the month n - i + shift months before the leave's month (slot 1 the oldest), from the first
// "LP" row of that month and person in its year's table; missing years and rows leave a slot
// empty.
PodstawaUrlopu wypiszKwotyZeStarychListPlac(const ListyPlacRokiem& listy, int nrPracowni,
                                            core::Date poczatek, const UstawieniaUrlopowe& u);

// The pay of one hour and of the whole leave from the base: the sum over the hours worked plus
// overtime, rounded to grosze; with no hours the hour's pay stays `jednaGodzinaDotad`; an
// unpaid leave (`czyPlatny` "N") gets 0.
struct WynagrodzenieUrlopu {
  core::Currency jednaGodzi, lista006M4;
};
WynagrodzenieUrlopu obliczWynagrodzenieUrlopu(const PodstawaUrlopu& p, core::Currency godzinyUrlopu,
                                              const std::string& czyPlatny,
                                              core::Currency jednaGodzinaDotad);

namespace db {
class DataSet;
}

// Reads the person's rows of the yearly payroll tables "LpMc<rok>.dbf" of `folder` for the
// years `odRoku`..`doRoku`; a year whose table is missing stays out of the map. A table that
// cannot be opened is thrown as the engine's error.
ListyPlacRokiem czytajListyPlacUrlopu(const std::string& folder, int nrPracowni, int odRoku,
                                      int doRoku);
// The years a leave starting on `poczatek` may reach back to (the oldest month's year).
int najstarszyRokPodstawyUrlopu(core::Date poczatek, const UstawieniaUrlopowe& u);
// Writes the slots and the sums into the leave row `urlop` (in edit or insert state): every
// field of an empty slot is cleared, so an earlier computation leaves nothing behind.
void wpiszPodstaweUrlopu(db::DataSet& urlop, const PodstawaUrlopu& p);
