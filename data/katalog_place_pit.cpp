// Catalogue entries of the PIT-4 declarations (with the PIT-4R month grid) and the PIT-11
// information.
#include <string>
#include <vector>

#include "data/katalog.h"
#include "data/pomocnicze.h"
#include "data/tworzenie_place.h"

// Assembles the column lists of two tax declaration tables and appends one entry for each to the
// catalogue. Both lists use the same helper for address blocks, which assigns widths by position,
// and both number their repeated columns in loops. The month grid of the first table is added row
// by row, with its last row apart from the others. All steps append, so their order is the column
// order.
void dodajTabelePit(std::vector<OpisTabeli>& katalog);

namespace {

using F = db::FieldDef;

// Widths go by position, so names must come in the order of kAdresDawcy, with the town eighth and
// the postcode of 6 characters ninth. At most ten names may be passed, since there are ten widths;
// a full block is 206 wide.
void dodajAdres(std::vector<F>& p, const std::vector<const char*>& nazwy) {
  static const int szerokosci[] = {26, 26, 26, 26, 30, 7, 7, 26, 6, 26};
  for (std::size_t i = 0; i < nazwy.size(); ++i) p.push_back(F::character(nazwy[i], szerokosci[i]));
}

const std::vector<const char*> kAdresDawcy = {
    "DawcaKraj",  "DawcaWojew", "DawcPowiat", "DawcaGmina", "DawcaUlica",
    "DawcNrDomu", "DawcaLokal", "DawcMiejsc", "DawcaKodPo", "DawcPoczta"};

// Appends twelve columns, one for each month. Row 0 holds word fields, 12 x 6 = 72 wide, every
// other row floating ones, 12 x 20 = 240.
void dodajWierszSiatki(std::vector<F>& p, int wiersz) {
  for (int m = 1; m <= 12; ++m) {
    const std::string n = nazwaPolaDekPit4(wiersz, m);
    p.push_back(wiersz == 0 ? F::word(n) : F::floating(n));
  }
}

std::vector<F> polaPit4() {
  std::vector<F> p = {
      F::character("DawcaNIP", 13), F::character("LpNrIndeks", 6), F::character("LpRok", 4),
      F::character("LpMiesiac", 2), F::character("NazUrzedu", 60), F::character("D_Rodzaj1", 1),
      F::character("D_Rodzaj2", 1), F::character("D_Nazwa1", 60),  F::character("D_Nazwa2", 60)};
  dodajAdres(p, kAdresDawcy);
  // The group number has one digit, which keeps C1_PLiczba at ten characters; the other table uses
  // two digits and shorter endings.
  for (int n = 1; n <= 8; ++n) {
    const std::string c = "C" + std::to_string(n);
    p.push_back(F::word(c + "_PLiczba"));
    p.push_back(F::floating(c + "_Wyplaty"));
    p.push_back(F::floating(c + "_Zalicki"));
  }
  p.push_back(F::floating("C1do8Razem"));
  for (int n = 1; n <= 10; ++n) p.push_back(F::floating("CKwota_" + liczbaZZerami(n, 3)));
  for (const char* n : {"WYJASNIE_1", "WYJASNIE_2", "WYJASNIE_3"}) p.push_back(F::character(n, 60));
  p.push_back(F::character("D_Imie", 25));
  p.push_back(F::character("D_Nazwisko", 25));
  p.push_back(F::character("CelZlozeni", 1));
  p.push_back(F::character("CelKorekta", 1));
  // Rows 0 to 16 stand together here. Row 17 follows only after the next three fields, so
  // extending this loop would move columns.
  for (int w = 0; w <= 16; ++w) dodajWierszSiatki(p, w);
  p.push_back(F::character("SymbolDruk", 6));
  p.push_back(F::character("US_NazwaNr", 4));
  p.push_back(F::character("P_Kraj_Nr", 2));
  dodajWierszSiatki(p, 17);
  p.push_back(F::character("DawcaRegon", 14));
  p.push_back(F::character("P_IMIE1", 25));
  p.push_back(F::date("P_URODZINY"));
  return p;
}

// Some widths differ from the other table: NazUrzedu has 80 characters here and 60 there.
std::vector<F> polaPit11() {
  std::vector<F> p = {
      F::character("SymbolDruk", 6), F::character("DawcaNIP", 13),  F::character("LpNrIndeks", 6),
      F::character("LpRok", 4),      F::character("LpMiesiac", 2),  F::date("Od_DataPit"),
      F::date("Do_DataPit"),         F::character("NazUrzedu", 80), F::character("D_Rodzaj1", 1),
      F::character("D_Rodzaj2", 1),  F::character("D_Nazwa1", 60),  F::character("D_Nazwa2", 60)};
  dodajAdres(p, kAdresDawcy);
  p.push_back(F::word("NrPracowni"));
  p.push_back(F::character("BiorcaNIP", 13));
  p.push_back(F::character("Nazwisko", 31));
  p.push_back(F::character("PierwszeIm", 22));
  p.push_back(F::date("DataUrodze"));
  dodajAdres(p, {"BiorcaKraj", "BiorcWojew", "BiorPowiat", "BiorcGmina", "BiorcUlica", "BiorNrDomu",
                 "BiorcLokal", "BiorMiejsc", "BiorKodPoc", "BiorPoczta"});
  for (const char* n : {"Informac_1", "Informac_2", "Informac_3", "Informac_4", "Informac_5",
                        "Infor_NIP3", "Infor_PITR", "Infor_PIT8"})
    p.push_back(F::character(n, 1));
  // Thirteen groups of four amounts give 52 columns, 1040 wide. The further C01, C04 and C12
  // columns ending in _Zwolni come in the tail, outside their groups.
  for (int n = 1; n <= 13; ++n) {
    const std::string c = "C" + liczbaZZerami(n, 2);
    for (const char* s : {"_Przych", "_Koszty", "_Dochod", "_Zalicz"})
      p.push_back(F::floating(c + s));
  }
  for (int n = 1; n <= 17; ++n) p.push_back(F::floating("CKwota_" + liczbaZZerami(n, 3)));
  for (const char* n : {"DataZwrotu", "DataRozlic", "DataPobran"}) p.push_back(F::date(n));
  const std::vector<F> reszta = {
      F::character("D_Imie", 25),     F::character("D_Nazwisko", 25),
      F::character("CelZlozeni", 1),  F::character("CelKorekta", 1),
      F::character("Od_Dochodu", 40), F::character("Od_Podatku", 40),
      F::character("BiorcPESEL", 11), F::character("ZnakPomoc", 1),
      F::floating("C01_Zwolni"),      F::floating("C04_Zwolni"),
      F::floating("C12_Zwolni"),      F::character("US_NazwaNr", 4),
      F::character("P_Kraj_Nr", 2),   F::character("P_Kraj_Pr", 2),
      F::character("PESEL_NIP", 1),   F::character("OBOWIAZEK", 1),
      F::character("Z_NRPODATN", 50), F::character("Z_RODZAJNR", 43),
      F::character("Z_KRAJWYDA", 26), F::character("Z_KRAJ_KOD", 2),
      F::character("DawcaRegon", 14), F::character("P_IMIE1", 25),
      F::date("P_URODZINY"),
  };
  p.insert(p.end(), reszta.begin(), reszta.end());
  return p;
}

}  // namespace

void dodajTabelePit(std::vector<OpisTabeli>& katalog) {
  // Record length: 1 for the deletion mark + 5444 for the fields, of which the 18 grid rows take
  // 72 + 17 x 240 = 4152.
  katalog.push_back({"DEKPIT4", "DEKPIT4.dBF", FolderTabeli::Firmy, polaPit4(), {}, {}, 5445});
  katalog.push_back({"DEKPIT11", "DEKPIT11.dBF", FolderTabeli::Firmy, polaPit11(), {}, {}, 2536});
}
