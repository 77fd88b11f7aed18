/*
 * Declares the cash, transfer and wage-transfer tables and points them at a company folder as one
 * set. BazyPlatnosciCreate does this at once for a single company; in office mode the folder has
 * to come through ustawFolderPlatnosci.
 */
#include "data/GBazyPla.h"

#include "data/moduly.h"

TBazyPlatnosci* BazyPlatnosci = nullptr;

using D = DeklaracjaTabeli;

TBazyPlatnosci::TBazyPlatnosci()
    : tabele_({
          D(bKasa, "KAS").aktywnyIndeks("WYSTAWIONO").zFormatami().wOkresieJako("Kas"),
          D(bPrzelewy, "PRZ").aktywnyIndeks("WYSTAWIONO").zFormatami().wOkresieJako("Prz"),
          // The wage-transfer table is made by its own command, never by an opening.
          D(bLpPrzelew, "LPRZELEW").aktywnyIndeks("INAZWISKO").bezTworzenia(),
      }) {}

TBazyPlatnosci::~TBazyPlatnosci() = default;

void TBazyPlatnosci::BazyPlatnosciCreate() {
  if (!trybBiura()) ustawFolderPlatnosci(katalogProgramu());
}

void TBazyPlatnosci::ustawFolderPlatnosci(const std::string& folder) {
  tabele_.ustawFolder(folder);
}
