#pragma once
// The registration documents for the payer program: ZUSZUA (social and health insurance),
// ZUSZZA (health insurance only) and ZUSZWUA (deregistration), one per marked person, each
// written into a KEDU file after the payer's block from the person's record.
#include <optional>
#include <string>

#include "platform/core/date.h"
#include "platform/dbase/dataset.h"
#include "zus/plik_kedu.h"

namespace zus {

enum class RodzajZgloszenia { ZUA, ZZA, ZWUA };

// "ZUA" / "ZZA" / "ZWUA" as the menu items set them; anything else is no kind.
std::optional<RodzajZgloszenia> rodzajZgloszenia(const std::string& parametr);
// "ZUSZUA", "ZUSZZA", "ZUSZWUA".
std::string nazwaDokumentu(RodzajZgloszenia rodzaj);

// The file description the form proposes: symbol + "-" + kind, then "-" + surname of each
// marked person while it is shorter than 200 characters; the fixed text when none is marked.
std::string opisZestawuZgloszen(const std::string& symbol, const std::string& parametr,
                                db::DataSet& osoby, int& zaznaczonych);

// A date of the person the document needs but the record leaves empty: the message naming
// the person and the date, or nothing when every one is set.
std::optional<std::string> brakDatyZgloszenia(RodzajZgloszenia rodzaj, db::DataSet& osoba);

// Appends the document number `numer` of the kind for the person `osoba` stands on.
// `podpowiadana` is the main window's suggested date (the date of the filing), `dzis` the day
// of deregistration of a person without an end of employment.
void dopiszDokumentZgloszeniowy(PlikKedu& plik, RodzajZgloszenia rodzaj, int numer,
                                const IdentyfikacjaPlatnika& platnik, db::DataSet& osoba,
                                core::Date podpowiadana, core::Date dzis);

}  // namespace zus
