#pragma once
// The cars used in the business without a window: the per-kilometre rate found by the trip
// date and the engine capacity, a trip's value, the repeated trip's date, the filters of one
// car's trips and costs, the month box of the settlement and the settlement of the twelve
// months (the running costs deductible up to the trip value accumulated since January).
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/currency.h"
#include "platform/core/date.h"
#include "platform/core/period.h"
// The month box is read by miesiacZPola, its refusal is komunikatZlegoMiesiaca.
#include "assets/informacja_srodkow.h"

namespace db {
class DataSet;
class Table;
}  // namespace db

struct StawkaRyczaltu {
  core::Date odDnia;
  core::Currency do900, powyzej900;
};

// The rate rows of RYCZALT in record order (the cursor moves).
std::vector<StawkaRyczaltu> czytajStawkiRyczaltu(db::DataSet& ryczalt);
// The rate of the row with the latest date not later than the trip date, whatever the order
// of the rows; a date before every row takes the earliest row, no rows give 0. A capacity
// above 900 ccm takes the rate above 900, otherwise the rate up to 900.
core::Currency stawkaRyczaltu(const std::vector<StawkaRyczaltu>& stawki, core::Date data,
                              core::Currency pojemnosc);

// The kind of a vehicle: RYCZALT holds the rates of passenger cars; those of motorcycles and
// mopeds, fixed by the same regulation, are the program's own dated table.
enum class RodzajPojazdu { Samochod, Motocykl, Motorower };
// The kinds as the vehicle editor lists them, in the order of the enumeration.
inline constexpr std::array<const char*, 3> kNazwyRodzajowPojazdu = {"samochód osobowy", "motocykl",
                                                                     "motorower"};
// The per-kilometre rates of a motorcycle and a moped from a date, in ascending order of the
// dates: 0,2302 and 0,1382 zł from 14-11-2007, restated for 2016.
struct StawkaJednosladu {
  core::Date odDnia;
  core::Currency motocykl, motorower;
};
const std::vector<StawkaJednosladu>& stawkiJednosladow();
// The rate of a motorcycle or a moped on `data`: the row with the latest date not later than
// it (a date before every row takes the first row).
core::Currency stawkaJednosladu(RodzajPojazdu rodzaj, core::Date data);
// The warning that `data` lies in a later year than the newest rate of motorcycles and mopeds
// starts; empty otherwise.
std::string ostrzezenieStawekJednosladow(core::Date data);

// The kind of the vehicle of registration number `numer` kept in RodzPoj (opened and closed
// here); a missing table or row is a passenger car, as every vehicle was before the kinds.
RodzajPojazdu rodzajPojazdu(db::Table& rodzaje, const std::string& numer);
// Keeps the kind of vehicle `numer`: its row is replaced; a car needs none. The table is made
// with the first vehicle that is not a car. Throws db::Error when the table cannot be written.
void zapiszRodzajPojazdu(db::Table& rodzaje, const std::string& numer, RodzajPojazdu rodzaj);

// Kilometres times the rate (both to four decimals), rounded half away from zero to a grosz.
core::Currency wartoscPrzejazdu(core::Currency kilometry, core::Currency stawka);

// The month a trip or cost counts in: "01".."12" of its date.
std::string miesiacWyjazdu(core::Date data);

// The filters of one car's rows (the registration number is a quoted value), and of its rows
// of one month.
std::string filtrPojazdu(const std::string& numer);
std::string filtrPojazduWMiesiacu(const std::string& numer, const std::string& miesiac);

// The twelve months (index 1..12; index 0 stays zero, the "month before January").
struct RozliczenieMiesiecy {
  std::array<core::Currency, 13> przejazdy{}, przejazdyNarastajaco{}, koszty{}, kosztyNarastajaco{},
      zaliczone{}, zaliczoneNarastajaco{};
};
// Adds a row's value to its month ("01".."12"; another month text is skipped), rounded to a
// grosz.
void dodajDoMiesiaca(std::array<core::Currency, 13>& miesiace, const std::string& mc,
                     core::Currency wartosc);
// The cumulative columns and the deductible costs from the monthly trips and costs: what is
// deductible through a month is the smaller of the costs and the trip value through it.
void rozliczMiesiace(RozliczenieMiesiecy& r);

// "03/WA12345": the month and the car's registration number (trimmed).
std::string numerDowoduPojazdu(int miesiac, const std::string& numerPojazdu);
// The car-cost voucher of `miesiac` for posting in the working month `okresRoboczy`: its
// number, the owner and address of the car as stored, "Koszt pojazdu " with the number, the
// month's deductible costs, booked on `ksiegowano` (the suggested date); the other amount
// columns stay empty.
DowodWewnetrzny dowodPojazdu(int miesiac, const std::string& numerPojazdu,
                             core::Period okresRoboczy, core::Date ksiegowano,
                             const std::string& wlasciciel, const std::string& adres,
                             core::Currency kwota);

// Whether a trip of `data` belongs in the trip table of year `rok` (the working year; a year
// that is no number checks nothing).
bool przejazdWRoku(core::Date data, const std::string& rok);
// The refusal of a repeated trip that would fall into another year than `rok`.
std::string powtorzenieSpozaRoku(core::Date data, const std::string& rok);
// The refusal of a running cost dated outside the working year `rok`: its cost table is that
// year's, and a cost of another year would count in this year's settlement.
std::string wydatekSpozaRoku(core::Date data, const std::string& rok);
// "Powtórz": appends a copy of the current trip one day later (its month from the new date),
// with the same car, purpose, route, kilometres, rate, value and remarks, and posts it; the
// new row is current. A new date outside the working year `rok` (a trip of 31 December)
// writes nothing and gives false.
bool powtorzPrzejazd(db::Table& przejazdy, const std::string& rok);
// The rate of the trip's date: for a car of `pojemnosc` ccm from RYCZALT (opened and closed
// here), for a motorcycle or a moped from their own rates; false, with the rate table's
// message shown, when RYCZALT cannot be read. `ostrzezenie` gets the warning of a date in a
// later year than the newest rate starts in (empty when none).
bool stawkaZTabeli(db::Table& ryczalt, RodzajPojazdu rodzaj, core::Date data,
                   core::Currency pojemnosc, core::Currency& stawka, std::string& ostrzezenie);
// The settlement's warning that the working year `rok` lies past the year the newest rate of
// the vehicle's kind starts in (the trip values rest on the rates of an earlier year); empty
// when it does not, or when RYCZALT cannot be read (the trip editor says so).
std::string ostrzezenieStawekRoku(db::Table& ryczalt, RodzajPojazdu rodzaj, const std::string& rok);

// The settlement of one car from its trips and costs of the year (both open and filtered to
// the car): every row adds its value to its month; `postep` runs once per row read.
RozliczenieMiesiecy policzRozliczenie(db::DataSet& przejazdy, db::DataSet& koszty,
                                      const std::function<void()>& postep = {});
// The 72 texts of the settlement's table ("1 234,56 zł"), month by month in the column order
// przejazdy, przejazdyNarastajaco, koszty, kosztyNarastajaco, zaliczone, zaliczoneNarastajaco.
std::array<std::array<std::string, 6>, 12> tekstyRozliczenia(const RozliczenieMiesiecy& r);
