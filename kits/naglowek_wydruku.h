#pragma once
#include <string>

#include "platform/reports/report.h"

// The page header of the settlement printouts: " Użytkownik : " with the company and its town
// at the left, the print date and "Strona:" at the right, the title on a line of its own under
// them (so a long company name never runs into it).
rep::Band& naglowekWydrukuPlatnosci(rep::Report& r, const std::string& firma,
                                    const std::string& miasto, const std::string& tytul,
                                    const std::string& dataDruku);
