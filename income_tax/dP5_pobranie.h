#pragma once
// The fetch of " &Pobierz": the period's revenue and costs of the business and rental lines
// from the company's own month tables and from the other company folders the owner card
// names, with the owner's shares, added to the amounts carried from the previous period.
#include <string>
#include <vector>

#include "income_tax/dP5_deklaracja.h"
#include "platform/dbase/table.h"

// The period a declaration of the year `rok` reads: the month of D_MIESIAC, or its quarter on a
// quarterly form; empty when D_MIESIAC names no such period.
core::Period okresPobrania(const TDeklaracjaPit5& d, const std::string& rok);
// The months a period reads (ascending; none of the empty period) and the suffix of its share
// columns ("01".."12", its last month; "" of the empty period).
std::vector<int> miesiaceOkresu(core::Period okres);
std::string przyrostekUdzialu(core::Period okres);

// The folder of another activity joined to a table name; "" when the folder is unset (blank or
// of 4 characters or fewer).
std::string plikInnejDzialalnosci(const std::string& folder, const std::string& plik);

struct WynikPobraniaPit5 {
  std::vector<std::string> komunikaty;  // to show, in order
  // False when a month table could not be read: the lines then lack its amounts, and the
  // declaration may not be accepted on them.
  bool tabeleOdczytane = true;
};

// Fills the K and M lines of `d` from the ledger; the taxpayer card is the current row of
// `bPodatnik`, the month tables are read one at a time through a table component of the fetch's
// own (a shared work component may stand on another file's index or filter) from `folderFirmy`
// and the folders the card names.
WynikPobraniaPit5 pobierzZKsiegi(TDeklaracjaPit5& d, db::DataSet& bPodatnik,
                                 const std::string& folderFirmy, const std::string& rokRoboczy);
