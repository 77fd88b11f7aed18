#pragma once
// An invoice's number identifies it (art. 106e ust. 1 pkt 2 of the VAT act): before an invoice is
// registered, its number is looked for among the sales of its year's month tables, where it may
// stand typed by hand with the kind of the document before it ("FV 1/2016").
#include <optional>
#include <string>

#include "platform/core/date.h"

// Whether a number of the register and an invoice's number are the same: compared without
// blanks and letter case, and the register's without the letters before its first digit.
bool tenSamNumerFaktury(const std::string& wRejestrze, const std::string& numer);

struct NumerWRejestrze {
  std::string numer;  // as the register holds it
  core::Date wystawiono;
};
// The first sale of year `rok`'s month tables in `folder` carrying `numer`; nothing when none
// does. A month table missing is a month without documents; one that cannot be read throws.
std::optional<NumerWRejestrze> numerFakturyWRejestrze(const std::string& folder, int rok,
                                                      const std::string& numer);
// The question before an invoice with a number already used is registered.
std::string pytanieONumerUzyty(const std::string& numer, const NumerWRejestrze& uzyty);
