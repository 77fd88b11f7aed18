#pragma once
// The menu commands of the VAT register printouts (ESwydruk, EZwydruk) and the ledger printout.
#include <string>

#include "ledger_reports/wydruki_rejestrow.h"

class TMKsiega;

// Prints the register whose rows bQueryPomoc holds (open) by ukladWydrukuKsiegi: "N" the
// description part then the amounts part, "L" the landscape form; false when a form failed
// (`blad` shown, or the register's own message when empty).
bool drukujRejestr(bool sprzedaz, db::DataSet& wiersze, const UstawieniaRejestru& u,
                   const std::string& uklad, std::string blad = {});
// The same for the ledger.
bool drukujKsiege(db::DataSet& wiersze, const UstawieniaRejestru& u, const std::string& uklad,
                  const std::string& blad = "Błąd w przygotowaniu wydruku  \"Podatkowa Księga\"!");
// Prints what a document browse shows in its family (11 sales, 201 purchases, 31 ledger);
// KONFIG is open.
void drukujPrzeglad(int rodzina, db::DataSet& wiersze);

// ESwydruk ("S","D","A") and EZwydruk ("Z","N","U","T","B").
void ESwydruk(const std::string& rodzaj);
void EZwydruk(const std::string& rodzaj);

// The ledger printout of the working month or quarter.
void MKsiegaPrzychodowClick();
// The ledger's amounts summed per analysis register of the working month.
void mKwgRejestruZestawienieClick();
// The yearly information from the year table: the ledger's columns, or the registers'.
void MInformacjaRocznaKsiegaClick();
void InfoRokEwydrukPodstawowyClick();

void podlaczPoleceniaRejestrow(TMKsiega& okno);
