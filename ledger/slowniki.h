#pragma once
// The symbol checks of the small dictionaries: document kinds (DOKUMENT.DBF), analysis
// registers (REJESTR.DBF) and internal voucher templates (WEWDOWOD.DBF), and the amount of an
// internal voucher. Plain routines; each check walks the table from its first row.
#include <string>

#include "platform/core/currency.h"
#include "platform/dbase/dataset.h"

// A new document kind's symbol: exactly one character (trimmed) and no row with that
// TYPFAKTURY.
bool symbolDokumentuPoprawny(db::DataSet& dokumenty, const std::string& symbol);
// A new analysis register's symbol: not empty and, both sides trimmed, no row's TYPREJESTR.
bool symbolRejestruPoprawny(db::DataSet& rejestry, const std::string& symbol);
// A new voucher template's symbol: not empty and no row with exactly that TYP_DOWODU.
bool symbolDowoduPoprawny(db::DataSet& dowody, const std::string& symbol);

// The amount of an internal voucher for the month row the table stands on: its revenue
// (PRZYCHOD1..3) when that is not zero, else its purchases and expenses (ZAKUP1, ZAKUP2,
// WYDATKI1..4).
core::Currency kwotaDowoduWewnetrznego(db::DataSet& miesiac);
