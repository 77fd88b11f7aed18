#include "data/GBazyPla.h"

#include "data/moduly.h"
#include "data/stan.h"
#include "data/tworzenie_ksiegowosc.h"

TBazyPlatnosci* BazyPlatnosci = nullptr;

TBazyPlatnosci::TBazyPlatnosci() {
  bKasa.setTableName("KAS2005.DBF");
  domyslnyIndeks(bKasa, "KAS", "WYSTAWIONO");
  bPrzelewy.setTableName("PRZ2005");
  domyslnyIndeks(bPrzelewy, "PRZ", "WYSTAWIONO");
  bLpPrzelew.setTableName("LPrzelew");
  domyslnyIndeks(bLpPrzelew, "LPRZELEW", "INAZWISKO");
  ustawFormatyKwot(bKasa, "KAS");
  ustawFormatyKwot(bPrzelewy, "PRZ");
}

TBazyPlatnosci::~TBazyPlatnosci() = default;

void TBazyPlatnosci::BazyPlatnosciCreate() {
  if (!trybBiura()) ustawFolderPlatnosci(katalogProgramu());
}

void TBazyPlatnosci::ustawFolderPlatnosci(const std::string& folder) {
  if (brakTabeli(folder, "konfig.dbf")) return;
  const std::string& rok = MKsiega().rokRoboczy;
  const std::string kas = "KAS" + rok + ".dBF";
  wskazLubUtworz(
      bKasa, folder, kas, [&](db::Table& t) { utworzDokumentyPlatnosci(t, kas); }, "KAS");
  const std::string prz = "PRZ" + rok + ".dBF";
  wskazLubUtworz(
      bPrzelewy, folder, prz, [&](db::Table& t) { utworzDokumentyPlatnosci(t, prz); }, "PRZ");
  // The wage-transfer table is made by its own command, never by an opening.
  wskazTabele(bLpPrzelew, folder, "LPRZELEW.dBF", "LPRZELEW");
}
