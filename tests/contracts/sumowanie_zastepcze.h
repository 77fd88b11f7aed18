#pragma once
// A stand-in of the payroll reports' summing routine for the contract browse's tests and
// benchmark, mode "NOWY" only: a new row of the payroll module's work table with the source
// row's identity fields and its amounts, every other field left empty. Header only.
#include <string>

#include "contracts/przegladanie_umow.h"
#include "data/GBazyLis.h"
#include "platform/dbase/table.h"

namespace umowy_test {

inline bool dopiszWierszUmowy(const std::string& tryb, db::DataSet& zrodlo) {
  static const char* const kPola[] = {
      "LpTypListy", "LpNrIndeks", "LpRok",      "LpMiesiac",  "LpNrSystem", "LpRkWypla",
      "LpMcWypla",  "DataWypla",  "LpNrReczny", "DatPodatek", "DataRachun", "DataUmowy",
      "UmNrUmowy",  "UmNrUmOpis", "NrPracowni", "Nazwisko",   "PierwszeIm", "BiorcPESEL",
      "KomorkaOrg", "Kod_Stanow", "LpKoszty",   "LpUlga",     "KwotaBruto", "Lista001M4",
      "Lista002M4", "Lista003M4", "Lista004M4", "Lista005M4", "Lista006M4", "Lista007M4",
      "Lista008M4", "Lista009M4", "Lista010M4", "Lista011M4", "Lista012M4", "Ubezp001M4",
      "Ubezp002M4", "Ubezp003M4", "Rozne001M4", "Rozne002M4", "Rozne003M4", "Rozne004M4",
      "Rozne005M4", "Rozne006M4", "Rozne007M4", "Rozne008M4", "Rozne009M4", "Rozne010M4",
      "Rozne011M4", "Rozne012M4", "Rozne013M4", "Rozne014M4", "Potro001M4", "Potro002M4",
      "Potro003M4", "Potro004M4", "Potro005M4", "Wypla001M4", "Wypla002M4", "PlatEmeryt",
      "PlatRentow", "PlatWypadk", "PlatFunPra", "PlatFunGSP", "Pracodawca"};
  if (tryb != "NOWY") return false;
  db::Table& praca = BazyLista->bBazaPomoc;
  praca.append();
  for (const char* p : kPola)
    if (db::Field* z = zrodlo.findField(p))
      if (db::Field* c = praca.findField(p)) c->setValue(z->asValue());
  praca.post();
  return true;
}

// Registers the stand-in for the scope.
struct SumowanieZastepcze {
  SumowanieZastepcze() { ustawSumowanieWierszaUmowy(dopiszWierszUmowy); }
  ~SumowanieZastepcze() { ustawSumowanieWierszaUmowy({}); }
};

}  // namespace umowy_test
