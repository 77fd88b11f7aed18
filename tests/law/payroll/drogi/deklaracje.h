#pragma once
// The declarations of the payouts as their tables make them and their e-declaration files
// write them, the positions read back: the person's PIT-11 and PIT-40 of a year, the payer's
// PIT-4R and PIT-8AR of a year.
#include <rapidcheck.h>

#include <map>
#include <string>

#include "data/tworzenie_place.h"
#include "fixtures/temp_folder.h"
#include "income_tax/deklaracja_pit11.h"
#include "income_tax/deklaracja_pit4.h"
#include "income_tax/plik_pit11.h"
#include "income_tax/plik_pit4.h"
#include "kits/podmiot_xml.h"
#include "platform/dbase/table.h"
#include "porownanie.h"

namespace law::payroll::drogi {

// The payer a legal person, as the payer part of a declaration's new row holds it.
inline void platnik(WierszDeklaracji& d) {
  d.ustawTekst("US_NazwaNr", "1471");
  d.ustawTekst("CelZlozeni", "X");
  d.ustawTekst("D_Rodzaj1", "X");
  d.ustawTekst("DawcaNIP", "526-000-12-46");
  d.ustawTekst("D_Nazwa1", "Firma sp. z o.o.");
  d.ustawTekst("DawcaRegon", "012345678");
}

// The person's PIT-11 of the year fetched from the lists as the table's " Pobierz" does, written
// as its file, the positions read back.
inline std::map<int, Grosze> plikPit11Osoby(const std::string& folder, int nr, int rok) {
  WierszDeklaracji d;
  nowaInformacjaPit11(d, okresPit11(std::to_string(rok)), {});
  platnik(d);
  d.ustawLiczbe("NrPracowni", nr);
  d.ustawDate("DataUrodze", core::Date::fromYmd(1980, 6, 15));
  pobierzPit11(d, folder);
  try {
    return pozycjeDeklaracji(plikPit11(d).tresc());
  } catch (const BladDanychXml& e) {
    RC_FAIL("PIT-11: " + e.komunikat);
  }
}

// The person's PIT-11 row 8 of the year read back from its file against the oracle's authors'
// rights: the sub-row of the 50 % costs is part of the row's revenue ("w tym"), the row has no
// costs column but the sub-row's, its income the revenue less them.
inline void porownajPit11Autorskie(Zgodnosc& zgodnosc, const std::string& droga, Osoba osoba,
                                   const std::string& folder, int nr, int rok, const PolaPit& pit,
                                   const std::string& opis) {
  const std::map<int, Grosze> p11 = plikPit11Osoby(folder, nr, rok);
  const std::pair<int, Grosze> pola[] = {{57, pit.przychodAutorskie},
                                         {58, pit.przychodAutorskie - pit.kosztyAutorskie},
                                         {59, pit.zaliczkaAutorskie},
                                         {60, pit.przychodAutorskie},
                                         {61, pit.kosztyAutorskie}};
  for (const auto& [n, wartosc] : pola) {
    zgodnosc.porownaj(droga, osoba, "PIT-11 P_" + std::to_string(n), wiersze::kPit11Autorskie,
                      pozycja(p11, n), wartosc, opis);
    pokrycie().trafiony(wiersze::kPit11Autorskie, droga, nazwa(osoba));
  }
}

// The person's PIT-40 of the year: fetched from the lists and computed as the table's
// " Pobierz" does, written as its file, the positions read back.
inline std::map<int, Grosze> plikPit40Osoby(const std::string& folder, int nr, int rok) {
  WierszDeklaracji d;
  nowyPit40(d, std::to_string(rok), {});
  platnik(d);
  d.ustawLiczbe("NrPracowni", nr);
  d.ustawDate("DataUrodze", core::Date::fromYmd(1980, 6, 15));
  pobierzPit40(d, folder);
  try {
    return pozycjeDeklaracji(plikPit40(d).tresc());
  } catch (const BladDanychXml& e) {
    RC_FAIL("PIT-40: " + e.komunikat);
  }
}

// The payer's PIT-4R of the year gathered from the lists of every person (no monthly rows),
// computed and written as its file, the positions read back.
inline std::map<int, Grosze> plikPit4RRoku(const std::string& folder, int rok) {
  fixtures::TempFolder deklaracje("prawo_pit4r");
  db::Table t;
  t.setFolder(deklaracje.path() + "/");
  t.setTableName("DEKPIT4.dBF");
  utworzDekPit4(t);
  t.open();
  WierszDeklaracji d;
  platnik(d);
  nowyPit4R(d, t, std::to_string(rok), {}, folder);
  obliczPit4R(d);
  t.close();
  try {
    return pozycjeDeklaracji(plikPit4R(d).tresc());
  } catch (const BladDanychXml& e) {
    RC_FAIL("PIT-4R: " + e.komunikat);
  }
}

// The payer's PIT-8AR of the year: row 14 fetched from the lump-sum payouts, computed and
// written as its file, the positions read back.
inline std::map<int, Grosze> plikPit8ARRoku(const std::string& folder, int rok) {
  WierszDeklaracji d;
  nowyPit8AR(d, std::to_string(rok), {});
  platnik(d);
  pobierzPit8AR(d, folder);
  try {
    return pozycjeDeklaracji(plikPit8AR(d).tresc());
  } catch (const BladDanychXml& e) {
    RC_FAIL("PIT-8AR: " + e.komunikat);
  }
}

}  // namespace law::payroll::drogi
