/*
 * Ties the vehicle tables to their dBase names and points them at a folder as one set. The
 * constructor only declares them; the folder comes with ustawFolderAuto, which BazyAutoCreate
 * calls with the program folder unless trybBiura() is true.
 */
#include "data/GBazyAut.h"

#include "data/moduly.h"

TBazyAuto* BazyAuto = nullptr;

using D = DeklaracjaTabeli;

TBazyAuto::TBazyAuto()
    : tabele_({
          {bRyczalt, "RYCZALT"},
          {bPojazd, "POJAZD"},
          D(bRodzajPojazdu, "RODZAJPOJ").bezTworzenia(),
          {bTrasa, "TRASA"},
          {bCele, "CELE"},
          D(bAutoPrzejazdy, "PRZEJAZDY").aktywnyIndeks("IDATA").zFormatami().wOkresieJako("Prze"),
          D(bAutoKoszty, "KOSZTYAUTA").aktywnyIndeks("IDATA").zFormatami().wOkresieJako("Kosz"),
      }) {
  // The rates per kilometre are shown and edited with four decimals.
  for (const char* pole : {"Do900", "Powyzej900"})
    bRyczalt.setFieldFormat(pole, ",0.0000;", "#.####;");
}

TBazyAuto::~TBazyAuto() = default;

// In office mode this does nothing, so the tables wait for a later ustawFolderAuto.
void TBazyAuto::BazyAutoCreate() {
  if (!trybBiura()) ustawFolderAuto(katalogProgramu());
}

void TBazyAuto::wskazTabeleProgramu() {
  tabele_.wskazTabeleProgramu();
}

void TBazyAuto::ustawFolderAuto(const std::string& folder) {
  tabele_.ustawFolder(folder);
}
