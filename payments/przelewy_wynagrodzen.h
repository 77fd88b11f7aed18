#pragma once
// Wage transfers: the net pay that persons receive on their bank accounts, gathered for a
// range of payout dates from the year's payroll table or contracts table into the work table
// LPRZELEW.DBF, and the sum of the gathered amounts.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/currency.h"
#include "platform/core/date.h"
#include "platform/dbase/dataset.h"

// A gathering button's kind ("LP", "LD", "UZ", "UD", "UA", "UM", "UN", "UB"): the kinds of
// source rows it takes, and whether they come from the payroll table (or the contracts).
std::vector<std::string> rodzajeWierszyPrzelewow(const std::string& rodzaj);
bool zListyPlac(const std::string& rodzaj);

struct WynikZbierania {
  int dopisane = 0;
  // Surnames of the persons whose transfer could not be written.
  std::vector<std::string> bledy;
};

// Appends to bLpPrzelew (open) a transfer for every row of `zrodlo` (LPMC or UMMC of the
// year, open) paid out between dataOd and dataDo (both included) whose kind the button
// takes, with a bank part (payroll) or the transfer mark "X" (contracts), for a person of
// bBiorca (LPBIORCA, open) who carries the mark "X". `postep(n, ile)` follows the rows.
WynikZbierania wypelnijBazeInformacjamiOPrzelewach(
    db::DataSet& zrodlo, db::DataSet& bBiorca, db::DataSet& bLpPrzelew, const std::string& rodzaj,
    core::Date dataOd, core::Date dataDo, const std::function<void(int, int)>& postep = {});

// The sum of `Wypla002M4` over every row; the current row is kept.
core::Currency sumaKwotNaPrzelewach(db::DataSet& bLpPrzelew);
