#include "data/GBazyPla.h"

#include "data/moduly.h"
#include "data/stan.h"
#include "data/tworzenie_ksiegowosc.h"

TBazyPlatnosci* BazyPlatnosci = nullptr;

TBazyPlatnosci::TBazyPlatnosci() {
  for (db::Table* t : {&bKasa, &bPrzelewy, &bLpPrzelew}) zarejestrujKomponent(*t);
  bKasa.setTableName("KAS2005.DBF");
  bKasa.setIndexDefs(opisTabeli("KAS").indeksy);
  bKasa.setIndexName("WYSTAWIONO");
  bPrzelewy.setTableName("PRZ2005");
  bPrzelewy.setIndexDefs(opisTabeli("PRZ").indeksy);
  bPrzelewy.setIndexName("WYSTAWIONO");
  bLpPrzelew.setTableName("LPrzelew");
  bLpPrzelew.setIndexDefs(opisTabeli("LPRZELEW").indeksy);
  bLpPrzelew.setIndexName("INAZWISKO");
  ustawFormatyKwot(bKasa, "KAS");
  ustawFormatyKwot(bPrzelewy, "PRZ");
}

TBazyPlatnosci::~TBazyPlatnosci() {
  for (db::Table* t : {&bKasa, &bPrzelewy, &bLpPrzelew}) wyrejestrujKomponent(*t);
}

void TBazyPlatnosci::BazyPlatnosciCreate() {
  if (!trybBiura()) ustawFolderPlatnosci(katalogProgramu());
}

void TBazyPlatnosci::ustawFolderPlatnosci(const std::string& folder) {
  if (brakTabeli(folder, "konfig.dbf")) return;
  const std::string& rok = MKsiega().rokRoboczy;
  const std::string kas = "KAS" + rok + ".dBF";
  wskazLubUtworz(bKasa, folder, kas, [&](db::Table& t) { utworzDokumentyPlatnosci(t, kas); },
                 "KAS");
  const std::string prz = "PRZ" + rok + ".dBF";
  wskazLubUtworz(bPrzelewy, folder, prz, [&](db::Table& t) { utworzDokumentyPlatnosci(t, prz); },
                 "PRZ");
  // The wage-transfer table is made by its own command, never by an opening.
  wskazTabele(bLpPrzelew, folder, "LPRZELEW.dBF", "LPRZELEW");
}
