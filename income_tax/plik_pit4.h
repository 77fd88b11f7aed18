#pragma once
// The e-declaration files of DEKPIT4: the annual PIT-4R (6) and the PIT-8AR (6), written in the
// frame every PIT file shares, with their month grids as numbered positions.
#include <string>

#include "income_tax/plik_pit11.h"

// The whole text of one file.
PlikXml plikPit4R(const WierszDeklaracji& d);
PlikXml plikPit8AR(const WierszDeklaracji& d);

// " E-Deklaracja  PIT-4R (6)": the current row when it is the annual row (nothing otherwise).
// `poleFolderu` is the grid's folder box; the company folder names the default folder of an
// office installation.
WynikPlikowPit zapiszPlikPit4R(db::Table& t, const std::string& poleFolderu,
                               const std::string& katalogFirmy);
// " E-Deklaracja  PIT-8AR  (6)": the current PIT-8AR row.
WynikPlikowPit zapiszPlikPit8AR(db::Table& t, const std::string& poleFolderu,
                                const std::string& katalogFirmy);

constexpr const char* kBladPlikuPit4R = "Błąd przygotowania \"Deklaracji PIT-4R\"";
constexpr const char* kBladPlikuPit8AR = "Błąd przygotowania \"Deklaracji PIT-8AR\"";
