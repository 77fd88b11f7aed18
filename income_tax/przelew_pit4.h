#pragma once
// The tax transfer order made from a PIT-4 row (a monthly information or the annual row): one
// row appended to the year's transfer-order table, addressed to the payer's tax office and
// paid from the chosen company account.
#include <string>

#include "kits/wiersz_deklaracji.h"
#include "platform/core/date.h"

namespace db {
class Table;
}

// The question before the order is made.
std::string pytaniePrzelewuPit4(const WierszDeklaracji& d);

struct WynikPrzelewuPit4 {
  bool zapisany = false;
  std::string komunikat;  // for the user when not written
};

// Appends and posts the order of `d` to `bPrzelewy`. `bBazaBank` is open on the chosen company
// account; URZAD, LPDAWCA and the transfer table are opened here and closed again. The office
// is the URZAD row whose number is the payer record's office number; none such refuses the
// order. A failure while writing cancels the new row and says so.
WynikPrzelewuPit4 przelewPit4(const WierszDeklaracji& d, db::Table& bBazaBank, db::Table& bUrzad,
                              db::Table& bDawca, db::Table& bPrzelewy, core::Date data);

constexpr const char* kBrakUrzeduPit4 =
    "W bazie urzędów nie znaleziono urzędu skarbowego wprowadzonego w punkcie \"Podstawowe dane "
    "o firmie\".  Sprawdź ...";
