#pragma once
// The register of tax on civil-law transactions: the tax of a document, its documents of the
// working month written into the ledger, and the ledger numbers copied back.
#include "platform/core/currency.h"
#include "platform/core/date.h"
#include "platform/dbase/table.h"

// The tax on `kwota` at `stawka` percent, rounded to the grosz.
core::Currency podatekPcc(core::Currency kwota, core::Rate stawka);

// Writes every register document posted between `od` and `do_` (both days included) as a
// purchase row of the month table and adds its Zakup1 to the year row (bRok stands on the
// working month's row) by the year-row rule: a document outside the ledger adds nothing. A document
// whose System_Nr the month table already holds is skipped. Returns the number of rows written; a
// db::Error ends the walk, rows written before stay.
int przeniesDokumentyPcc(db::Table& bRejPcc, db::Table& bMiesiac, db::Table& bRok, core::Date od,
                         core::Date do_);

// For each month row, the first register document with the same System_Nr takes the row's
// ledger number into System_Kpr and, as text, into PozycKwitu. Returns the documents updated.
int uzupelnijPozycjeKwitu(db::Table& bMiesiac, db::Table& bRejPcc);
