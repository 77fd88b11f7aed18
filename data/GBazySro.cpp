#include "data/GBazySro.h"

#include "data/moduly.h"
#include "data/tworzenie_place.h"

TBazySrodki* BazySrodki = nullptr;

// The leasing components of the original named files that nothing creates or reads; they are
// left out.
TBazySrodki::TBazySrodki() {
  for (db::Table* t : {&bSrTrEwidencja, &bSrTrAmortyzacja, &bSrTrLokalizacja, &bSrTrUzytkownik})
    zarejestrujKomponent(*t);
  bSrTrKartoteka.setTableName("SRTRKART.DBF");
  bSrTrKartoteka.setIndexDefs(opisTabeli("SRTRKART").indeksy);
  bSrTrKartoteka.setIndexName("INUMERKST");
  bSrTrEwidencja.setTableName("SrTrEwid.dbf");
  bSrTrEwidencja.setIndexDefs(opisTabeli("SRTREWID").indeksy);
  bSrTrEwidencja.setIndexName("IDataPrzy");
  bSrTrAmortyzacja.setTableName("SrTrAmor.dbf");
  bSrTrAmortyzacja.setIndexDefs(opisTabeli("SRTRAMOR").indeksy);
  bSrTrAmortyzacja.setIndexName("ISYSTEMSRO");
  bSrTrLokalizacja.setTableName("SRTRLOKA.DBF");
  bSrTrUzytkownik.setTableName("SRTRUZYT.DBF");
  ustawFormatyKwot(bSrTrEwidencja, "SRTREWID");
  ustawFormatyKwot(bSrTrAmortyzacja, "SRTRAMOR");
}

TBazySrodki::~TBazySrodki() {
  for (db::Table* t : {&bSrTrEwidencja, &bSrTrAmortyzacja, &bSrTrLokalizacja, &bSrTrUzytkownik})
    wyrejestrujKomponent(*t);
}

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
