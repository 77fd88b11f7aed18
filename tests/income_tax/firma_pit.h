#pragma once
// The fixture company of the income-tax tests: the payroll company of 2015 with the payroll and
// contract tables of 2014 and 2015 (empty), and helpers that add payout rows and declaration
// records.
#include <functional>
#include <ostream>
#include <string>

#include "data/tworzenie_place.h"
#include "kits/wiersz_deklaracji.h"
#include "payroll/firma_plac.h"

namespace core {
// Amounts in the failure messages of the tests.
inline void PrintTo(const Currency& c, std::ostream* os) {
  *os << c.toString();
}
}  // namespace core

namespace pit_test {

inline core::Currency zl(const char* t) {
  return core::Currency::parse(t);
}

inline core::Date dzien(int r, int m, int d) {
  return core::Date::fromYmd(r, m, d);
}

struct FirmaPit : place_test::FirmaPlac {
  FirmaPit() : place_test::FirmaPlac("2015", "12") {
    for (int rok : {2014, 2015}) {
      db::Table l;
      l.setFolder(program);
      utworzListePlac(l, "LpMc" + std::to_string(rok) + ".dbf");
      db::Table u;
      u.setFolder(program);
      utworzUmowy(u, "UmMc" + std::to_string(rok) + ".dbf");
    }
  }
  // A payroll row of the person paid on `wyplata`, with the amounts named.
  void lista(int rok, int numer, const char* typ, core::Date wyplata,
             std::initializer_list<std::pair<const char*, const char*>> kwoty) const {
    dodaj("LpMc" + std::to_string(rok) + ".dbf", [&](db::Table& t) {
      t.fieldByName("NrPracowni").setAsInteger(numer);
      t.fieldByName("LpTypListy").setAsString(typ);
      t.fieldByName("DataWypla").setAsDate(wyplata);
      for (auto [pole, kwota] : kwoty) t.fieldByName(pole).setAsCurrency(zl(kwota));
    });
  }
  // A contract bill of the person.
  void rachunek(int rok, int numer, const char* typ, const char* podatek, core::Date wyplata,
                std::initializer_list<std::pair<const char*, const char*>> kwoty) const {
    dodaj("UmMc" + std::to_string(rok) + ".dbf", [&](db::Table& t) {
      t.fieldByName("NrPracowni").setAsInteger(numer);
      t.fieldByName("LpTypListy").setAsString(typ);
      t.fieldByName("CzyPodatek").setAsString(podatek);
      t.fieldByName("DataWypla").setAsDate(wyplata);
      for (auto [pole, kwota] : kwoty) t.fieldByName(pole).setAsCurrency(zl(kwota));
    });
  }
};

// A PIT-11 of 2015 for person 7, with a payer that is not a natural person and every field the
// files read.
inline WierszDeklaracji informacjaPit11() {
  WierszDeklaracji d;
  d.ustawTekst("SymbolDruk", "PIT-11");
  d.ustawDate("Od_DataPit", dzien(2015, 1, 1));
  d.ustawDate("Do_DataPit", dzien(2015, 12, 31));
  d.ustawTekst("LpRok", "2015");
  d.ustawTekst("LpMiesiac", "12");
  d.ustawTekst("US_NazwaNr", "1471");
  d.ustawTekst("CelZlozeni", "X");
  d.ustawTekst("D_Rodzaj1", "X");
  d.ustawTekst("DawcaNIP", "526-000-12-46");
  d.ustawTekst("D_Nazwa1", "Firma & Syn sp. z o.o.");
  d.ustawTekst("DawcaRegon", "012345678");
  d.ustawLiczbe("NrPracowni", 7);
  d.ustawTekst("PESEL_NIP", "P");
  d.ustawTekst("BiorcPESEL", "80010112345");
  d.ustawTekst("BiorcaNIP", "111-222-33-44");
  d.ustawTekst("PierwszeIm", "Łucja");
  d.ustawTekst("Nazwisko", "Kowalska-Żak");
  d.ustawDate("DataUrodze", dzien(1980, 1, 1));
  d.ustawTekst("OBOWIAZEK", "1");
  d.ustawTekst("P_Kraj_Pr", "PL");
  d.ustawTekst("BiorcWojew", "MAZOWIECKIE");
  d.ustawTekst("BiorPowiat", "warszawski");
  d.ustawTekst("BiorcGmina", "Warszawa");
  d.ustawTekst("BiorcUlica", "Długa");
  d.ustawTekst("BiorNrDomu", "5");
  d.ustawTekst("BiorcLokal", "");
  d.ustawTekst("BiorMiejsc", "Warszawa");
  d.ustawTekst("BiorKodPoc", "00-950");
  d.ustawTekst("BiorPoczta", "Warszawa");
  return d;
}

}  // namespace pit_test
