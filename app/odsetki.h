#pragma once
// The interest due on a late payment, from a table of annual rates: each row's rate applies
// from the day after the previous row's date up to and including its own date.
#include <string>
#include <vector>

#include "platform/core/currency.h"
#include "platform/core/date.h"
#include "platform/dbase/dataset.h"

struct StopaOdsetek {
  core::Date doDnia;  // DataOdDnia: the last day of the rate
  double procent;     // ProOdsetek: annual rate in percent
};

// Statutory interest counts a leap year as 366 days, tax-arrears interest every year as 365.
enum class RodzajOdsetek { Ustawowe, Budzetowe };

// "USTAWA" is statutory interest; any other kind text tax arrears.
RodzajOdsetek rodzajOdsetek(const std::string& parametr);

// 366 in a leap year, else 365.
int dniWRoku(core::Date data);

// The rows of an open rate table in file order.
std::vector<StopaOdsetek> wczytajStopy(db::DataSet& tabela);

// Every row's date later than the one before it.
bool stopyUporzadkowane(const std::vector<StopaOdsetek>& stopy);

struct WynikOdsetek {
  bool policzone = false;
  std::string komunikat;  // why it was refused
  core::Currency odsetki;
  // A payment in a later year than the start of the table's last rate: that rate was taken
  // without anyone having entered the year's own.
  std::string ostrzezenie;
};

// The interest on `kwota` paid on `zaplata` for the due date `termin`: from the day after the
// due date up to and including the payment, per rate period and calendar year, each part
// rounded to the grosz.
WynikOdsetek obliczOdsetki(const std::vector<StopaOdsetek>& stopy, RodzajOdsetek rodzaj,
                           core::Date termin, core::Date zaplata, core::Currency kwota);
