#include "data/GBazyZus.h"

#include "data/moduly.h"
#include "data/tworzenie_place.h"

TBazyZus* BazyZus = nullptr;

void TBazyZus::BazyZusCreate() {
  if (!trybBiura()) ustawFolderZus(katalogProgramu());
}

void TBazyZus::ustawFolderZus(const std::string&) {
  const std::string& program = katalogProgramu();
  wskazLubUtworz(bZusKod01, program, "ZusKod01.dbf", [](db::Table& t) { utworzZusKod01(t); });
  wskazLubUtworz(bZusKod02, program, "ZusKod02.dbf", [](db::Table& t) { utworzZusKod02(t); });
  wskazLubUtworz(bZusKod03, program, "ZusKod03.dbf", [](db::Table& t) { utworzZusKod03(t); });
  wskazLubUtworz(bZusKod04, program, "ZusKod04.dbf", [](db::Table& t) { utworzZusKod04(t); });
  wskazLubUtworz(bZusKod05, program, "ZusKod05.dbf", [](db::Table& t) { utworzZusKod05(t); });
  wskazLubUtworz(bZusKod06, program, "ZusKod06.dbf", [](db::Table& t) { utworzZusKod06(t); });
}
