#pragma once
// The register work table MIEPOMOC.DBF, rebuilt from the month tables for one register kind,
// and the titles of the register printouts. No Qt.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/period.h"
#include "platform/dbase/table.h"

// Whether a month row with this Rejestr_SZ belongs to register `rodzaj` ("Z" gathers every
// purchase-side kind: Z, N, U, T, B).
bool wierszRejestru(const std::string& rodzaj, const std::string& rejestrSZ);

struct UstawieniaEwidencji {
  bool kwartalnie = false;         // KONFIG DeklaVat7K "K"
  bool bezNiezaplaconych = false;  // KONFIG MaPodatnik "M": StatusDoku "A" rows left out
};
// Reads the two settings; a KONFIG that cannot be opened throws db::Error.
UstawieniaEwidencji czytajUstawieniaEwidencji(db::Table& bKonfig);

struct WynikEwidencji {
  std::vector<std::string> nieotwarte;  // month tables that exist but could not be read
};

// Rebuilds MIEPOMOC.DBF in bMiesiac's folder through bBazaPomoc (index IWystawion) for kind
// "S","D","A","Z","N","U","T","B" (register), "M" (flat-rate revenue rows of the month),
// "C" (sums per register code) or "R" (flat-rate revenue per month of the year), of the working
// month `okresRoboczy` (its quarter for a register with `ust.kwartalnie`, its year for "R"). The
// work table is closed and bMiesiac pointed at the working month's table on return. Creating
// the work table throws db::Error. `krok` advances the progress once per month read.
WynikEwidencji pobierzEwidencje(const std::string& rodzaj, db::Table& bMiesiac,
                                db::Table& bBazaPomoc, const UstawieniaEwidencji& ust,
                                core::Period okresRoboczy, const std::function<void()>& krok = {});

// The title of ESwydruk ("S","D","A") or EZwydruk (the purchase kinds) with its period: the
// working month, or its quarter (`kwartalnie`).
std::string tytulRejestru(bool sprzedaz, const std::string& rodzaj, bool kwartalnie,
                          core::Period okresRoboczy);
// How the owner settles income tax, from the first row of PODATNIK (bPodatnik closed on entry
// and on return): its CZYLINIOWY when exactly one character, "O" when longer or empty or when
// the table cannot be read, "" for an empty table.
std::string okresRozliczeniaPodatnika(db::Table& bPodatnik);

// The ledger printout's query over the month tables in `folder` (ending with "/") and its
// title: the working month, or the three months of its quarter (`kwartalnie`, CZYLINIOWY "K"
// or "N") joined by UNION; ledger rows ordered by entry number. Paths go through the engine's
// quoting.
struct ZapytanieKsiegi {
  std::vector<std::string> sql;
  std::string tytul;
};
ZapytanieKsiegi zapytanieKsiegi(const std::string& folder, core::Period okresRoboczy,
                                bool kwartalnie);
