#pragma once
// Scans over month tables that fill the work table MIEPOMOC.DBF for the browse: the search
// across months, the documents for the VAT correction, and the whole-row copy they share.
// No Qt.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/date.h"
#include "platform/core/period.h"
#include "platform/dbase/dataset.h"
#include "platform/dbase/table.h"

// Copies every field of the current row of `zrodlo` into the same-named field of the row
// `cel` is inserting (both month-table layouts).
void wstawBazaMiesieczna(db::DataSet& zrodlo, db::DataSet& cel);

// The amount typed in the search box in whole grosze: decimal comma, no thousands separator,
// an optional minus; more than two decimals are taken to the nearest grosz (half away from
// zero). nullopt when the text is not such a number (a decimal point included).
std::optional<long long> kwotaWGroszach(const std::string& tekst);

enum class OkresSzukania { Miesiac = 0, Rok = 1, WszystkieLata = 2, ZakresMiesiecy = 3 };
enum class KryteriumSzukania { Numer = 0, Kontrahent = 1, Zdarzenie = 2, Kwota = 3, Rejestr = 4 };

struct WarunkiSzukania {
  OkresSzukania okres = OkresSzukania::Rok;
  KryteriumSzukania kryterium = KryteriumSzukania::Kontrahent;
  std::string tekst;                    // fragment for the text criteria
  long long kwota = 0;                  // grosze for the amount criterion
  int odMiesiaca = 1, doMiesiaca = 12;  // period ZakresMiesiecy
};

// One month table of a scan: year, month.
struct MiesiacSkanu {
  int rok, miesiac;
};
// The months of a period in scan order (year by year, month by month): period Miesiac the
// working month, Rok and ZakresMiesiecy months of its year; WszystkieLata runs 2002 to the
// company's open year.
std::vector<MiesiacSkanu> miesiaceSzukania(const WarunkiSzukania& w, core::Period okresRoboczy,
                                           int rokKonfiguracji);

// Whether the current month row matches.
bool pasujeDoSzukania(db::DataSet& wiersz, const WarunkiSzukania& w);

struct WynikSkanu {
  std::vector<std::string> nieotwarte;  // month tables that exist but failed to open or read
};

// Re-creates MIEPOMOC.DBF through bBazaPomoc in bMiesiac's folder and copies into it every row
// of the months whose table exists and for which `bierz` holds; `poWstawieniu` may change the
// copied row before it posts. `krok` runs once per month. bMiesiac is pointed back at
// `nazwaRobocza` in every case. Creating the work table throws db::Error.
WynikSkanu skanujMiesiace(
    db::Table& bMiesiac, db::Table& bBazaPomoc, const std::vector<MiesiacSkanu>& miesiace,
    const std::function<bool(db::DataSet&)>& bierz,
    const std::function<void(db::DataSet& cel, const MiesiacSkanu&)>& poWstawieniu,
    const std::string& nazwaRobocza, const std::function<void()>& krok = {});

// The search of the browse's variant 41.
WynikSkanu szukajDokumentow(db::Table& bMiesiac, db::Table& bBazaPomoc, const WarunkiSzukania& w,
                            core::Period okresRoboczy, int rokKonfiguracji,
                            const std::function<void()>& krok = {});

// Variant 45: rows of the working year and the year before whose Rejestr_SZ is not "_",
// STATUSDOKU "A" and DATAKORVAT within [od, doDnia]; Uwagi gets the source month's caption.
WynikSkanu dokumentyDoKorektyVat(db::Table& bMiesiac, db::Table& bBazaPomoc, core::Date od,
                                 core::Date doDnia, core::Period okresRoboczy,
                                 const std::function<void()>& krok = {});
