#pragma once
// The rules of a sickness file entry (a row of LPZASILK): the codes that follow a benefit code,
// the codes a new entry gets when its last day is entered, the date checks, the days per code
// and the unbroken chain the person's grid shows, the leave that overlaps a new sickness, the
// writing of the days into the person's time card, and the reading of the year tables and
// settings the benefit base needs.
#include <array>
#include <string>
#include <vector>

#include "absences/podstawa_zasilku.h"
#include "platform/core/currency.h"
#include "platform/core/date.h"

namespace db {
class DataSet;
class Table;
}  // namespace db

// The day symbol of the time card for a benefit code: "Wch", "Zch", "Zmc", "Zop", "Uwy"; ""
// for any other code.
std::string symbolDniaZasilku(const std::string& kodZasilku);

// What picking a benefit code sets: the ZUS code ("311", "312", "121" for codes "2", "3", "4")
// and the percent (100 for "2" and "4"); empty / negative when the code sets nothing.
struct WyborKoduZasilku {
  std::string kodPrzerwy;
  int procent = -1;
};
WyborKoduZasilku wybierzKodZasilku(const std::string& kodZasilku);
// The title-code boxes are shown for codes "2" and "4" only.
bool kodyUbezpieczenWidoczne(const std::string& kodZasilku);

// The codes a new entry gets when its last day is entered (when its code is empty, "0" or "1"):
// a person kept only for contracts gets "1" / "313"; a continuation of an entry of code "1" or
// higher takes over its percent, disease letter and codes; otherwise the employer-paid days
// left decide between "0" / "331" and "1" / "313". `zmienione` is false when nothing applies.
struct KodyNowegoZasilku {
  bool zmienione = false;
  bool kopiujPoprzedni = false;  // percent and disease letter from the previous entry too
  std::string kodZasilku, kodPrzerwy;
};
KodyNowegoZasilku kodyNowegoZasilku(const std::string& kodZasilku, bool tylkoUmowy,
                                    core::Date dataOdDnia, const PoprzedniWpisZasilku& poprzedni,
                                    int dniWykorzystane, int limit);

// The message of the last day's date checks for the texts typed ("" when both are dates of 10
// characters and the end is not before the start). `pelnaKarta`: the person's days come from
// an individual time card, so the period must lie within one month.
std::string sprawdzDatyZasilku(const std::string& odTekst, const std::string& doTekst,
                               bool pelnaKarta);
// The payroll month "01".."12" and year (four characters, not below "2000") that may be left.
bool miesiacListyZasilkuPoprawny(const std::string& lpMiesiac);
bool rokListyZasilkuPoprawny(const std::string& lpRok);

// One entry as the grid's totals see it.
struct DniWpisuZasilku {
  std::string kodZasilku, lpRok;
  core::Date dataOdDnia, dataDoDnia;
  int dniZasilek = 0;
};
// Days per benefit-code slot 0..9 of the entries settled in `rok`; a code that is not a digit
// goes to slot 0.
std::array<int, 10> dniZasilkuWgKodow(const std::vector<DniWpisuZasilku>& wpisy,
                                      const std::string& rok);
// The days of the unbroken incapacity ending with the last entry (entries in `DataOdDnia`
// order): going back, each entry ending the day before the later one's start adds its days.
int dniNieprzerwanegoZwolnienia(const std::vector<DniWpisuZasilku>& wpisy);
// The day label of a slot: the count and " dni" when the slot has a name.
std::string etykietaDniZasilku(const std::string& nazwa, int dni);

// A leave entry as the overlap check sees it.
struct OkresUrlopu {
  int nrPracowni = 0;
  core::Date od, doDnia;
};
// The first day two periods share, an empty date when they share none (also when an end date is
// empty). Leave and sickness entries are checked against each other by it.
core::Date pierwszyWspolnyDzien(core::Date od1, core::Date do1, core::Date od2, core::Date do2);
// The message after a new sickness from `od` to `doDnia` of person `nr`: the first day it shares
// with any leave of the person (one lying wholly inside it or around it included) is named;
// "" without an overlap.
std::string komunikatUrlopuWChorobie(const std::vector<OkresUrlopu>& urlopy, int nr, core::Date od,
                                     core::Date doDnia);

// One day of a time card as the sickness writer sees it.
struct DzienKartyZasilku {
  core::Currency plan, praca;
  std::string symbol;
};
// Days 1..31 of a card, index 0 holding the month totals.
using DniKartyZasilku = std::array<DzienKartyZasilku, 32>;
// Writes (`wpisz`) the sickness of days `od`..`doDnia` into the days (no work, the code's
// symbol) or removes it (the plan comes back, no symbol), then sums the totals.
void wpiszChorobeDoDni(DniKartyZasilku& dni, int od, int doDnia, const std::string& kodZasilku,
                       bool wpisz);

// Writes or removes the sickness of `kodZasilku` from `od` to `doDnia` in the person's card of
// that month in the time-card table "CZAS<rok>" of `folder`. Nothing happens unless both days
// lie in one month and the end is not before the start. Returns "" when done, else the
// message to show (no card for the person, or the card could not be changed: its changes are
// cancelled). The table is closed again in every case.
std::string indywidualneDniRoboczeWpisChoroba(const std::string& folder, int nrPracowni, bool wpisz,
                                              core::Date doDnia, core::Date od,
                                              const std::string& kodZasilku,
                                              const std::string& nazwisko);

// --- What the benefit base reads ---

// The payer's (`dawca`) and the person's (`biorca`) settings of the base.
UstawieniaZasilkowe ustawieniaZasilkowe(db::DataSet& dawca, db::DataSet& biorca);
// The person's rows of "LpMc<rok>.dbf" / "UmMc<rok>.dbf" in `folder` for the years given; a
// missing file leaves its year out. A table that cannot be read is thrown as the engine's
// error naming it.
ListyZasilkuRokiem czytajListyZasilku(const std::string& folder, int nrPracowni, int odRoku,
                                      int doRoku);
RachunkiZasilkuRokiem czytajRachunkiZasilku(const std::string& folder, int nrPracowni, int odRoku,
                                            int doRoku);
// The person's leave pay of the leave file (read unfiltered from its first row).
std::vector<UrlopDoPodstawy> czytajUrlopyDoPodstawy(db::Table& urlopy, int nrPracowni);
// Writes the snapshots, sums, counters, base and its dates into the entry (in edit or insert
// state); an empty slot clears its fields.
void wpiszPodstaweZasilku(db::DataSet& wpis, const PodstawaZasilku& p);
// The previous entry's values the form keeps, from the entry `wpis` stands on.
PoprzedniWpisZasilku poprzedniWpisZasilku(db::DataSet& wpis);
