#pragma once
// The duplicate-document check: rows of the working month (or of the twelve months of the
// working year) with the same document number and counterparty NIP once both are normalised,
// gathered through PODWOJNE.DBF and copied, grouped by key, into MIEPOMOC.DBF. No Qt.
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/period.h"
#include "platform/dbase/table.h"

// The key parts: NIP digits cut to 10, the number as a search key (letters in capitals,
// Polish letters folded, digits kept, the rest dropped) cut to 20.
std::string nipKlucza(const std::string& nrNip);
std::string numerKlucza(const std::string& nrFaktury);
// The key INDEKS_NIP: the 10-character NIP field as stored (blank-filled) followed by the number.
std::string kluczPodwojnych(const std::string& nip, const std::string& numer);

// Each failure is kept as it was thrown, so that its message names its cause.
struct WynikPodwojnych {
  struct Pominiety {
    int miesiac;
    std::exception_ptr blad;
  };
  std::vector<Pominiety> pominieteMiesiace;  // months whose table could not be opened or read
  std::exception_ptr bladPodwojnych;         // PODWOJNE.DBF could not be built or grouped
  std::exception_ptr bladPomocniczej;        // MIEPOMOC.DBF could not be built or filled
};

// `bPodwojne` writes PODWOJNE.DBF in the folder of `folderFirmy`; `bPomoc` reads each month
// table in turn and then writes MIEPOMOC.DBF; `bMiesiac` is used to create MIEPOMOC and is
// pointed back at the table of the working month `okresRoboczy`. `tekst` shows the progress
// line, `krok` advances.
WynikPodwojnych sprawdzPodwojneDokumenty(bool calyRok, db::Table& bMiesiac, db::Table& bPodwojne,
                                         db::Table& bPomoc, const std::string& folderFirmy,
                                         core::Period okresRoboczy,
                                         const std::function<void(const std::string&)>& tekst = {},
                                         const std::function<void()>& krok = {});
