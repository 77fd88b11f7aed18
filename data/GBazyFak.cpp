/*
 * Declares the invoice tables with their indexes and period names, and points them at a company
 * folder as one set. The constructor also links the archive lines to their header through
 * SYSTEM_NR, a link that needs no repeating when the folder changes.
 */
#include "data/GBazyFak.h"

#include "data/moduly.h"

TBazyFaktura* BazyFaktura = nullptr;

using D = DeklaracjaTabeli;

TBazyFaktura::TBazyFaktura()
    : tabele_({
          D(bMagazyn, "MAGAZYN").aktywnyIndeks("INDTOWAR").zFormatami(),
          D(bFakNaglowek, "FAKNAG").zFormatami(),
          D(bFakPozycje, "FAKPOZ").zFormatami(),
          D(bFakNagArch, "FAKN").aktywnyIndeks("INAGLOWEK").zFormatami().wOkresieJako("FAKN"),
          D(bFakPozArch, "FAKP").aktywnyIndeks("IPOZYCJE").zFormatami().wOkresieJako("FAKP"),
          {bPlatnosci, "PLATNOSC"},
          D(bRozrachunki, "ROZ").aktywnyIndeks("IPLATNOSC").zFormatami().wOkresieJako("Roz"),
          {bUwagi, "FAKUWAGI"},
          {bDoZaplaty, "FAKZAPLA"},
      }) {
  // The archive lines follow the archive header.
  bFakPozArch.setMasterSource(&dsFakNagArch, "SYSTEM_NR", "SYSTEM_NR");
  bFakQuery.requestLive = true;
}

TBazyFaktura::~TBazyFaktura() = default;

// Only the single-company layout gets its folder here, the program folder itself; in office mode
// ustawFolderFaktur has to be called with the firm's folder.
void TBazyFaktura::BazyFakturaCreate() {
  if (!trybBiura()) ustawFolderFaktur(katalogProgramu());
}

void TBazyFaktura::ustawFolderFaktur(const std::string& folder) {
  tabele_.ustawFolder(folder);
}
