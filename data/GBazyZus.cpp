/*
 * Ties six dictionary tables to their files and points them at the program folder, whichever
 * folder the caller passes.
 */
#include "data/GBazyZus.h"

#include "data/moduly.h"

TBazyZus* BazyZus = nullptr;

TBazyZus::TBazyZus()
    : tabele_({{bZusKod01, "ZUSKOD01"},
               {bZusKod02, "ZUSKOD02"},
               {bZusKod03, "ZUSKOD03"},
               {bZusKod04, "ZUSKOD04"},
               {bZusKod05, "ZUSKOD05"},
               {bZusKod06, "ZUSKOD06"}}) {}

void TBazyZus::BazyZusCreate() {
  if (!trybBiura()) ustawFolderZus(katalogProgramu());
}

void TBazyZus::ustawFolderZus(const std::string&) {
  tabele_.wskazTabeleProgramu();
}
