#pragma once
// The menu commands of the VAT register printouts (ESwydruk, EZwydruk) and the ledger printout.
#include <string>

#include "ledger_reports/wydruki_rejestrow.h"

class TMKsiega;

// Prints the register whose rows bQueryPomoc holds (open) by ukladWydrukuKsiegi: "N" the
// description part then the amounts part, "L" the landscape form; false when a form failed
// (its message shown).
bool drukujRejestr(bool sprzedaz, db::DataSet& wiersze, const UstawieniaRejestru& u,
                   const std::string& uklad);
// The same for the ledger.
bool drukujKsiege(db::DataSet& wiersze, const UstawieniaRejestru& u, const std::string& uklad);

// ESwydruk ("S","D","A") and EZwydruk ("Z","N","U","T","B").
void ESwydruk(const std::string& rodzaj);
void EZwydruk(const std::string& rodzaj);

void podlaczPoleceniaRejestrow(TMKsiega& okno);
