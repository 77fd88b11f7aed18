#pragma once
// Month closing: the company's open month moves on by one, so the next month becomes the one
// documents are entered in; the month closed stays reachable with the closed-period password.
// December is closed by the year-end closing, which moves the open period into the next year.
#include <string>

#include "platform/core/period.h"
#include "platform/dbase/table.h"

enum class ZamkniecieMiesiaca {
  Zamkniety,    // the open month moved on; the working period follows it
  InnyMiesiac,  // the working period is not the company's open month
  Grudzien,     // December: the year-end closing does it
  BrakOkresu,   // no open period is known (no company)
};

// What closing would do for the working and open periods of the state.
ZamkniecieMiesiaca ocenZamkniecieMiesiaca(core::Period okresRoboczy,
                                          core::Period okresKonfiguracji);

// What the configuration record held when the month was to be closed.
struct WynikZamkniecia {
  bool zamkniety = false;  // MIESIAC moved on
  // The open period the record holds (after the closing, or when it was refused); empty when
  // the record holds no month.
  core::Period okres;
};

// Closes the state's open month in the configuration record: holds `bKonfig` exclusively,
// reads ROK and MIESIAC from the file and writes the next month only when they still are the
// state's open period; otherwise (another workstation closed it meanwhile) nothing is written
// and the record's period is returned. In both cases the state's open period follows the
// record, and on a closing the working month too. The component is closed in every case.
// Throws db::Error when the record cannot be read or written (nothing changes).
WynikZamkniecia zamknijMiesiac(db::Table& bKonfig);

// How many ledger rows ("K", "N") of the month table `bMiesiac` points at have no entry
// number (Lp. 0): rows entered by hand are numbered by the month sort. 0 when the month has
// no table. The table is opened shared and closed again; throws db::Error when it cannot be.
int wpisyKsiegiBezNumeru(db::Table& bMiesiac);

// The refusal of closing a month whose ledger rows lack their entry numbers.
std::string komunikatWpisowBezNumeru(const std::string& okres, int ile);

// The message of a refused closing: the month was closed elsewhere meanwhile.
std::string komunikatZamknieciaGdzieIndziej(core::Period okres);
