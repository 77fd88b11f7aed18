#pragma once
// The payroll and contract-bill amounts of a payout period handed to the financial-accounting
// system: posting rows appended to its table FKPLACE.DBF. The table and its index FKPLACE1.NTX
// are that system's; this side only appends rows (fields by name, in the types the file has)
// and removes the index, which the other system rebuilds.
#include <functional>
#include <string>

#include "platform/core/date.h"
#include "platform/core/period.h"

namespace db {
class Table;
}

inline constexpr const char* kTabelaFK = "FKPLACE.DBF";
inline constexpr const char* kIndeksFK = "FKPLACE1.NTX";

struct ParametryEksportuFK {
  // The configuration's PATH5 as typed: a folder, with or without its closing separator.
  std::string path5;
  // The company folder with the year tables and the work table NAZWISKO.DBF.
  std::string folderFirmy;
  // The working month: its year names the year tables.
  core::Period okresRoboczy;
  // The payout dates taken, both included.
  core::Date od, doDnia;
  // Yes/No question about a posting row already in the table; true adds it again.
  std::function<bool(const std::string& pytanie)> zapytaj;
};

struct WynikEksportuFK {
  int dodane = 0;       // posting rows written
  int niezapisane = 0;  // rows whose writing failed (cancelled, the export went on)
  // Why the export stopped early or did not start, for the user ("" when it ran through).
  std::string blad;
};

// The payroll module's tables the summed exports use: the work table component, in which
// NAZWISKO.DBF is made anew in the company folder, and the payer card (LPDAWCA).
struct TabeleEksportuFK {
  db::Table& pomoc;
  db::Table& dawca;
};

// The folder PATH5 names, ending with "/" ("" for an empty setting).
std::string folderFK(const std::string& path5);

// Every contract bill of the period, one posting row each; a bill already in the table is
// skipped silently. Reads the bills table itself: the tables are taken so that the three
// exports are one kind of routine.
WynikEksportuFK eksportujUmowyDoFK(const TabeleEksportuFK& tabele, const ParametryEksportuFK& p);
// The payroll rows of the period summed per list and organisational unit.
WynikEksportuFK eksportujListyDoFK(const TabeleEksportuFK& tabele, const ParametryEksportuFK& p);
// The contract bills of the period summed per organisational unit.
WynikEksportuFK eksportujKomorkiDoFK(const TabeleEksportuFK& tabele, const ParametryEksportuFK& p);

// The end of the export's button caption: " umowy !" or " listy !".
std::string podpisPrzeslania(int dodane, const std::string& rodzaj);
