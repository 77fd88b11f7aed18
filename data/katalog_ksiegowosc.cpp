// The bookkeeping group of the catalogue: configuration, ledger, card files, dictionaries,
// invoices and declarations, each topic in its own unit.
#include "data/katalog.h"

void dodajTabeleKonfiguracji(std::vector<OpisTabeli>& katalog);
void dodajTabeleKsiegi(std::vector<OpisTabeli>& katalog);
void dodajTabeleKartotek(std::vector<OpisTabeli>& katalog);
void dodajTabeleSlownikow(std::vector<OpisTabeli>& katalog);
void dodajTabeleFaktur(std::vector<OpisTabeli>& katalog);
void dodajTabeleDeklaracji(std::vector<OpisTabeli>& katalog);

void dodajTabeleKsiegowosci(std::vector<OpisTabeli>& katalog) {
  dodajTabeleKonfiguracji(katalog);
  dodajTabeleKsiegi(katalog);
  dodajTabeleKartotek(katalog);
  dodajTabeleSlownikow(katalog);
  dodajTabeleFaktur(katalog);
  dodajTabeleDeklaracji(katalog);
}
