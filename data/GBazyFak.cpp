#include "data/GBazyFak.h"

#include "data/moduly.h"
#include "data/stan.h"
#include "data/tworzenie_ksiegowosc.h"

TBazyFaktura* BazyFaktura = nullptr;

TBazyFaktura::TBazyFaktura() {
  bMagazyn.setTableName("Magazyn.dBf");
  domyslnyIndeks(bMagazyn, "MAGAZYN", "INDTOWAR");
  bFakNaglowek.setTableName("FAKNAG.DBF");
  bFakPozycje.setTableName("FAKPOZ.DBF");
  bFakNagArch.setTableName("FAKNAG.DBF");
  domyslnyIndeks(bFakNagArch, "FAKN", "INAGLOWEK");
  bFakPozArch.setTableName("FAKPOZ.DBF");
  domyslnyIndeks(bFakPozArch, "FAKP", "IPOZYCJE");
  // The archive lines follow the archive header.
  bFakPozArch.setMasterSource(&dsFakNagArch, "SYSTEM_NR", "SYSTEM_NR");
  bPlatnosci.setTableName("platnosc.dbf");
  bRozrachunki.setTableName("ROZ2006.dbf");
  domyslnyIndeks(bRozrachunki, "ROZ", "IPLATNOSC");
  bUwagi.setTableName("fakuwagi");
  bDoZaplaty.setTableName("fakzapla.dbf");

  ustawFormatyKwot(bMagazyn, "MAGAZYN");
  ustawFormatyKwot(bFakNaglowek, "FAKNAG");
  ustawFormatyKwot(bFakNagArch, "FAKNAG");
  ustawFormatyKwot(bFakPozycje, "FAKPOZ");
  ustawFormatyKwot(bFakPozArch, "FAKPOZ");
  ustawFormatyKwot(bRozrachunki, "ROZ");
  bFakQuery.requestLive = true;
}

TBazyFaktura::~TBazyFaktura() = default;

void TBazyFaktura::BazyFakturaCreate() {
  if (!trybBiura()) ustawFolderFaktur(katalogProgramu());
}

void TBazyFaktura::ustawFolderFaktur(const std::string& folder) {
  if (brakTabeli(folder, "konfig.dbf")) return;
  const std::string& rok = MKsiega().rokRoboczy;
  wskazLubUtworz(bMagazyn, folder, "magazyn.dbf", [](db::Table& t) { utworzMagazyn(t); });
  wskazLubUtworz(
      bFakNaglowek, folder, "FAKNAG.DBF", [](db::Table& t) { utworzFakNaglowek(t, "FAKNAG.DBF"); },
      "FAKNAG");
  wskazLubUtworz(
      bFakPozycje, folder, "FAKPOZ.DBF", [](db::Table& t) { utworzFakPozycje(t, "FAKPOZ.DBF"); },
      "FAKPOZ");
  const std::string fakn = "FAKN" + rok + ".DBF";
  wskazLubUtworz(
      bFakNagArch, folder, fakn, [&](db::Table& t) { utworzFakNaglowek(t, fakn); }, "FAKN");
  const std::string fakp = "FAKP" + rok + ".DBF";
  wskazLubUtworz(
      bFakPozArch, folder, fakp, [&](db::Table& t) { utworzFakPozycje(t, fakp); }, "FAKP");
  wskazLubUtworz(bPlatnosci, folder, "platnosc.dbf", [](db::Table& t) { utworzPlatnosci(t); });
  const std::string roz = "Roz" + rok + ".dbf";
  wskazLubUtworz(
      bRozrachunki, folder, roz, [&](db::Table& t) { utworzRozrachunki(t, roz); }, "ROZ");
  wskazLubUtworz(bUwagi, folder, "fakUwagi.dbf", [](db::Table& t) { utworzUwagi(t); });
  wskazLubUtworz(bDoZaplaty, folder, "fakZapla.dbf", [](db::Table& t) { utworzDoZaplaty(t); });
}
