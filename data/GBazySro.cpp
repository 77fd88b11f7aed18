#include "data/GBazySro.h"

#include "data/moduly.h"
#include "data/tworzenie_place.h"

TBazySrodki* BazySrodki = nullptr;

// The leasing components of the original named files that nothing creates or reads; they are
// left out.
TBazySrodki::TBazySrodki() {
  bSrTrKartoteka.setTableName("SRTRKART.DBF");
  domyslnyIndeks(bSrTrKartoteka, "SRTRKART", "INUMERKST");
  bSrTrEwidencja.setTableName("SrTrEwid.dbf");
  domyslnyIndeks(bSrTrEwidencja, "SRTREWID", "IDataPrzy");
  bSrTrAmortyzacja.setTableName("SrTrAmor.dbf");
  domyslnyIndeks(bSrTrAmortyzacja, "SRTRAMOR", "ISYSTEMSRO");
  bSrTrLokalizacja.setTableName("SRTRLOKA.DBF");
  bSrTrUzytkownik.setTableName("SRTRUZYT.DBF");
  ustawFormatyKwot(bSrTrEwidencja, "SRTREWID");
  ustawFormatyKwot(bSrTrAmortyzacja, "SRTRAMOR");
}

TBazySrodki::~TBazySrodki() = default;

void TBazySrodki::BazySrodkiCreate() {
  if (!trybBiura()) ustawFolderSrodkow(katalogProgramu());
}

void TBazySrodki::wskazTabeleProgramu() {
  wskazLubUtworz(bSrTrKartoteka, katalogProgramu(), "SrTrKart.dbf",
                 [](db::Table& t) { utworzKartotekeKst(t); });
}

void TBazySrodki::ustawFolderSrodkow(const std::string& folder) {
  wskazTabeleProgramu();
  if (brakTabeli(folder, "konfig.dbf")) return;
  wskazLubUtworz(bSrTrEwidencja, folder, "SrTrEwid.dbf",
                 [](db::Table& t) { utworzEwidencjeSrodkow(t); });
  wskazLubUtworz(bSrTrAmortyzacja, folder, "SrTrAmor.dbf",
                 [](db::Table& t) { utworzAmortyzacje(t); });
  wskazLubUtworz(bSrTrLokalizacja, folder, "SrTrLoka.dbf",
                 [](db::Table& t) { utworzLokalizacje(t); });
  wskazLubUtworz(bSrTrUzytkownik, folder, "SrTrUzyt.dbf",
                 [](db::Table& t) { utworzUzytkownikow(t); });
}
