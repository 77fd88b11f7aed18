#pragma once
// The payer file PLATNIK.REP that registers the payer in the payer program: a BDPLAT document
// of tagged records with fixed-width fields, in ISO 8859-2, lines ending in CR LF, dates as
// ddmmyyyy whatever the locale. Written into the payer folder whole or not at all.
#include <string>

#include "platform/core/currency.h"
#include "platform/core/date.h"
#include "platform/dbase/dataset.h"

namespace zus {

// The payer data the ZUS transmission forms load from the payer record when they are created.
struct DanePlatnika {
  std::string symbol;   // SymbolPlat, trimmed
  std::string sciezka;  // SciezkaPP, trimmed, as stored
};
DanePlatnika danePlatnika(db::DataSet& dawca);

// The payer folder of the setting as a prefix of file names, "/" at the end: backslashes the
// earlier installation wrote are separators; empty when nothing is set or the setting names a
// Windows drive.
std::string folderPlatnika(const std::string& sciezkaPP);

// The value trimmed, padded with spaces or cut to `szerokosc` characters.
std::string dopelnijPole(const std::string& tekst, std::size_t szerokosc);

// The whole PLATNIK.REP text (UTF-8 here; written in ISO 8859-2) from the payer record, the
// accident rate in percent and the date of the registration.
std::string trescPlikuPlatnika(db::DataSet& dawca, core::Currency stawkaWypadkowa,
                               core::Date dzien);

// Where the user puts right a payer the transmission forms cannot find: the payer data and
// then the payer's registration in the payer program, by their menu items.
inline const std::string kSprawdzDanePlatnika =
    "Sprawdź dane płatnika w  Pracodawca → \"Podstawowe informacje o firmie, płatniku "
    "składek\"";
inline const std::string kSprawdzPlatnika =
    kSprawdzDanePlatnika + "  i załóż płatnika w  Z u s → \"Zakładanie płatnika składek\" ...";

// The payer registration command: checks the symbol, asks, writes PLATNIK.REP into the payer
// folder and says the outcome. `dane` as the form loaded them.
void zakladaniePlatnikaSkladek(const DanePlatnika& dane);

}  // namespace zus
