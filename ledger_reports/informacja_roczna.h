#pragma once
// The yearly income information: month by month from January to the working month the income,
// expenses, monthly and cumulative income of the ledger, from the year table or summed from
// the month tables over one register code, with the year totals and the results with the
// stock values of row 13. No Qt.
#include <array>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/currency.h"
#include "platform/core/period.h"
#include "platform/dbase/dataset.h"
#include "platform/dbase/table.h"

// The month names "Styczeń" .. "Grudzień" of the information tables.
extern const std::array<const char*, 12> kNazwyMiesiecy;

// The eleven amounts of a row, in the order of the screen's columns.
enum KolumnaRoczna {
  kSprzedaz,           // Przychod1
  kPozostalyPrzychod,  // Przychod2 + Przychod3
  kPrzychod,
  kZakup,             // Zakup1
  kUboczne,           // Zakup2
  kReprezentacja,     // Wydatki1
  kWynagrodzenia,     // Wydatki2
  kPozostaleWydatki,  // Wydatki3 + Wydatki4
  kWydatki,
  kDochodMiesieczny,
  kDochodNarastajaco,
  kKolumnRocznych
};
using WierszRoczny = std::array<core::Currency, kKolumnRocznych>;

struct InformacjaRoczna {
  // Rows 1..12 the months, 13 the year's totals (index 0 unused).
  std::array<WierszRoczny, 14> wiersze{};
  bool analiza = false;
  core::Currency remanentPoczatkowy, remanentKoncowy;  // row 13: Wydatki3, Przychod2
  bool maRemanenty = false;                            // the year table has its row 13
  // Months whose table could not be read in the analysis (numbers 1..12).
  std::vector<int> pominieteMiesiace;

  const WierszRoczny& razem() const { return wiersze[13]; }
  core::Currency dochodBezRemanentow() const;
  core::Currency zakupZRemanentami() const;
  core::Currency dochodZRemanentami() const;
};

// Adds the ledger columns of the current row of `d` into the month's first eight amounts.
void dodajKolumnyKsiegi(WierszRoczny& w, db::DataSet& d);
// Income, expenses, monthly and cumulative income of month m (1..12) and its part of row 13.
void zamknijMiesiac(InformacjaRoczna& info, int m);

// The year mode: records 1..n of the open year table as months 1..n, the stock values from
// its 13th record by position. The cursor stands on record 13 afterwards (when there is one).
InformacjaRoczna informacjaZRoku(db::DataSet& rok, int n,
                                 const std::function<void(int)>& postep = {});
// The stock values and results of the year mode read again from record 13 (after an edit).
void czytajRemanenty(InformacjaRoczna& info, db::DataSet& rok);

// The analysis: the months of the year from January to the working month `okresRoboczy` summed
// from their document tables in `folder` through `pomoc` (no index) over the rows whose
// TypRejestr is `kod`. A month whose table cannot be opened or read adds nothing and the
// cumulation goes on past it; `blad` is told its number and the failure, so that its message
// names the cause.
InformacjaRoczna informacjaWgRejestru(
    db::Table& pomoc, const std::string& folder, core::Period okresRoboczy, const std::string& kod,
    const std::function<void(int miesiac, const std::exception& przyczyna)>& blad = {},
    const std::function<void(int)>& postep = {});
