#pragma once
// The tables of the data modules that the forms and commands posting an internal voucher give
// its routine.
#include "ledger/dowod_wewnetrzny.h"

// KONFIG, the year and month tables, the open items, the cash book and the counterparty cards
// of the data modules.
TabeleDowodu tabeleDowoduWewnetrznego();
