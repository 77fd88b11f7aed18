#pragma once
// The posting of the working month's payroll into the tax ledger: the wages and the payer's
// contributions of the payroll lists ("LISTA"), every contract bill paid in the month and the
// contributions of the bills paid the month before ("UMOWA"). The entries are gathered from
// the payroll or contract tables of the working year and the year before first; each is then
// posted as a ledger-only row through the ledger's own posting (month row, year row and
// System_Nr as one unit of work), once per document number and month.
#include <string>
#include <vector>

#include "ledger/dowod_wewnetrzny.h"
#include "platform/core/currency.h"
#include "platform/core/date.h"
#include "platform/core/period.h"

// One entry: document number (cut to the 20 characters of Nr_Faktury), description, booking
// date, wages (Wydatki2) and other expenses (Wydatki3), counterparty of a bill.
struct DekretPlac {
  std::string numer, opis;
  core::Date ksiegowano;
  core::Currency wynagrodzenia, pozostale;
  std::string kontrahent, adres;
};

struct ZebraneDekrety {
  std::vector<DekretPlac> dekrety;
  // Messages for the user: a table that could not be read (its entry kind is then not
  // posted), a total left out because the last counted row had no payout date.
  std::vector<std::string> komunikaty;
};

// Gathers the entries of "LISTA" or "UMOWA" from the tables of `folder` for the working month
// `okres`. Reads only; opens LPDAWCA for the working year's payroll table.
ZebraneDekrety zbierzDekretyPlac(const std::string& rodzaj, const std::string& folder,
                                 core::Period okres);

// The entries as ledger vouchers of the working month `okres`.
std::vector<DowodWewnetrzny> dowodyDekretow(const std::vector<DekretPlac>& dekrety,
                                            core::Period okres);

struct WynikDekretow {
  int zaksiegowane = 0;
  int juzBylo = 0;
  std::vector<std::string> komunikaty;  // in the order to be shown
  bool zapytano = false;                // the user answered Yes
  bool udane = false;                   // every table read and every entry posted or there
};

// The gathering and the posting of "LISTA" or "UMOWA" for the working month `okres`: the
// entries of the payroll or contract tables in the folder of `tabele.bKonfig`, each posted as
// an internal voucher into the tables given (the caller has asked the user). Shows nothing.
WynikDekretow zaksiegujDekretyPlac(const std::string& rodzaj, const TabeleDowodu& tabele,
                                   core::Period okres);
