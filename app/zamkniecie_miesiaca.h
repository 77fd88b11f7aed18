#pragma once
// Month closing: the company's open month moves on by one, so the next month becomes the one
// documents are entered in; the month closed stays reachable with the closed-period password.
// December is closed by the year-end closing, which moves the open period into the next year.
#include <string>

#include "platform/dbase/table.h"

enum class ZamkniecieMiesiaca {
  Zamkniety,    // the open month moved on; the working period follows it
  InnyMiesiac,  // the working period is not the company's open month
  Grudzien,     // December: the year-end closing does it
  BrakOkresu,   // no open period is known (no company)
};

// What closing would do for the working and open periods of the state.
ZamkniecieMiesiaca ocenZamkniecieMiesiaca(const std::string& rokRoboczy,
                                          const std::string& miesiacRoboczy,
                                          const std::string& rokKonfiguracji,
                                          const std::string& miesiacKonfiguracji);

// Writes the next month into MIESIAC of the configuration record, holding `bKonfig`
// exclusively for the write and closing it in every case, and updates the open and working
// month of the state. Throws db::Error when the record cannot be written (nothing changes).
void zamknijMiesiac(db::Table& bKonfig);
