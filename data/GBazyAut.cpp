#include "data/GBazyAut.h"

#include "data/moduly.h"
#include "data/stan.h"
#include "data/tworzenie_place.h"

TBazyAuto* BazyAuto = nullptr;

TBazyAuto::TBazyAuto() {
  bRyczalt.setTableName("RYCZALT.DBF");
  bPojazd.setTableName("POJAZD.DBF");
  bTrasa.setTableName("TRASA.DBF");
  bCele.setTableName("CELE.DBF");
  bAutoPrzejazdy.setTableName("PRZE2001.DBF");
  domyslnyIndeks(bAutoPrzejazdy, "PRZEJAZDY", "IDATA");
  bAutoKoszty.setTableName("KOSZ2001.DBF");
  domyslnyIndeks(bAutoKoszty, "KOSZTYAUTA", "IDATA");
  ustawFormatyKwot(bAutoPrzejazdy, "PRZEJAZDY");
  ustawFormatyKwot(bAutoKoszty, "KOSZTYAUTA");
}

TBazyAuto::~TBazyAuto() = default;

void TBazyAuto::BazyAutoCreate() {
  if (!trybBiura()) ustawFolderAuto(katalogProgramu());
}

void TBazyAuto::wskazTabeleProgramu() {
  wskazLubUtworz(bRyczalt, katalogProgramu(), "Ryczalt.dbf",
                 [](db::Table& t) { utworzRyczalt(t); });
}

void TBazyAuto::ustawFolderAuto(const std::string& folder) {
  wskazTabeleProgramu();
  if (brakTabeli(folder, "konfig.dbf")) return;
  const std::string& rok = MKsiega().rokRoboczy;
  wskazLubUtworz(bPojazd, folder, "Pojazd.dbf", [](db::Table& t) { utworzPojazdy(t); });
  wskazLubUtworz(bTrasa, folder, "Trasa.dbf", [](db::Table& t) { utworzTrasy(t); });
  wskazLubUtworz(bCele, folder, "Cele.dbf", [](db::Table& t) { utworzCele(t); });
  const std::string prze = "Prze" + rok + ".dbf";
  wskazLubUtworz(
      bAutoPrzejazdy, folder, prze, [&](db::Table& t) { utworzPrzejazdy(t, prze); }, "PRZEJAZDY");
  const std::string kosz = "Kosz" + rok + ".dbf";
  wskazLubUtworz(
      bAutoKoszty, folder, kosz, [&](db::Table& t) { utworzKosztyAuta(t, kosz); }, "KOSZTYAUTA");
}
