#pragma once
// The monthly depreciation information without a window: the year's write-offs by asset kind
// and month, the month chosen in a month box, and the depreciation voucher of a month.
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "ledger/dowod_wewnetrzny.h"
#include "platform/core/currency.h"
#include "platform/core/date.h"
#include "platform/core/period.h"
#include "platform/dbase/dataset.h"

// Twelve months of six values: the write-offs of kinds "S", "W", "N", "O", the month's amount
// counted as cost (the four added) and its running total over the year.
struct InformacjaMiesieczna {
  static constexpr int kSrodkiTrwale = 0, kWyposazenie = 1, kNiematerialne = 2, kInwestycjeObce = 3,
                       kMiesiecznie = 4, kNarastajaco = 5;
  std::array<std::array<core::Currency, 6>, 12> wartosci{};
  // Value `kolumna` of month 1..12.
  core::Currency wartosc(int miesiac, int kolumna) const {
    return wartosci.at(miesiac - 1).at(kolumna);
  }
};

// One pass over the operation rows: rows of `rok` with status "A" (instalment) or "S"
// (liquidation or sale) add their deductible write-off ZmUmorzen to their kind and month,
// rounded to 0.01 after every addition; kind "T", other statuses and months none of "01".."12"
// add nothing. `postep` runs once per row read.
InformacjaMiesieczna policzInformacjeMiesieczna(db::DataSet& amortyzacja, const std::string& rok,
                                                const std::function<void()>& postep = {});

// The month of a month box: 1..12 typed with or without its leading zero; nothing otherwise.
std::optional<int> miesiacZPola(const std::string& tekst);
// The month as the voucher and the tables write it ("03").
std::string dwieCyfry(int miesiac);
// The refusal of a month box's text that is no month.
std::string komunikatZlegoMiesiaca(const std::string& tekst);

// "03/2012/AMORTYZACJA".
std::string numerDowoduAmortyzacji(int miesiac, const std::string& rok);
// The issue date of the depreciation voucher: the last day of the working month.
core::Date dataDowoduAmortyzacji(core::Period okresRoboczy);

// The depreciation voucher of month `miesiac` of the working year for posting in the working
// month: its number, the company's header lines (KONFIG NADOKKPKW1..4) as counterparty and
// address, the month's amount counted as cost.
DowodWewnetrzny dowodAmortyzacji(int miesiac, core::Period okresRoboczy,
                                 const std::array<std::string, 4>& naglowek, core::Currency kwota);
