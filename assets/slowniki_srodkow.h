#pragma once
// The three asset dictionaries (classification, locations, responsible persons) without a
// window: the picker's filter by mark, the check of a new unique code, and the check of a
// classification entry.
#include <string>

#include "platform/dbase/table.h"

// The text the pickers filter their table by after a filter run.
inline constexpr const char* kFiltrZnaku = "ZNAKPOMOC='?'";

// The picker's filter run: the table's filter is removed and the cursor put on the first row;
// with an empty fragment nothing else happens (false). Otherwise every row's ZnakPomoc becomes
// "?" when `zawieraTekst` finds the fragment in its code or else in its name, " " when not,
// and the table is filtered by the marks (true). With `pominBledne` a row that cannot be
// written is left as it was and the run goes on; otherwise the failure ends it.
bool filtrujSlownik(db::Table& tabela, const std::string& fragment, const std::string& poleKodu,
                    const std::string& poleNazwy, bool pominBledne);
// Removes the picker's filter and puts the cursor on the first row.
void bezFiltraSlownika(db::Table& tabela);

// A new location or person code: not empty when trimmed and equal to no row's trimmed code
// (the whole table is read from its first row).
bool kodSlownikaPoprawny(db::DataSet& tabela, const std::string& poleKodu, const std::string& kod);

// The classification entry's check: what is wrong first, or Poprawny.
enum class BladKlasyfikacji { Poprawny, BrakSymbolu, BrakNazwy, BlednaStawka };
BladKlasyfikacji sprawdzKlasyfikacje(db::DataSet& kartoteka);
