#include "data/GBazySro.h"

#include "data/moduly.h"

TBazySrodki* BazySrodki = nullptr;

using D = DeklaracjaTabeli;

// The leasing components of the original named files that nothing creates or reads; they are
// left out.
TBazySrodki::TBazySrodki()
    : tabele_({
          D(bSrTrKartoteka, "SRTRKART").aktywnyIndeks("INUMERKST"),
          D(bSrTrEwidencja, "SRTREWID").aktywnyIndeks("IDataPrzy").zFormatami(),
          D(bSrTrAmortyzacja, "SRTRAMOR").aktywnyIndeks("ISYSTEMSRO").zFormatami(),
          {bSrTrLokalizacja, "SRTRLOKA"},
          {bSrTrUzytkownik, "SRTRUZYT"},
      }) {}

TBazySrodki::~TBazySrodki() = default;

void TBazySrodki::BazySrodkiCreate() {
  if (!trybBiura()) ustawFolderSrodkow(katalogProgramu());
}

void TBazySrodki::wskazTabeleProgramu() {
  tabele_.wskazTabeleProgramu();
}

void TBazySrodki::ustawFolderSrodkow(const std::string& folder) {
  tabele_.ustawFolder(folder);
}
