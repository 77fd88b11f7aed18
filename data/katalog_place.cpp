// The payroll, personnel, contract, ZUS-code, car and fixed-asset half of the table
// catalogue, assembled from its topic units, and the naming rules those layouts share.
#include <string>
#include <vector>

#include "data/katalog.h"
#include "data/pomocnicze.h"
#include "data/tworzenie_place.h"
#include "platform/core/text.h"

// Defined in the topic units katalog_place_*.cpp.
void dodajTabeleAutISrodkow(std::vector<OpisTabeli>& katalog);
void dodajSlownikiZus(std::vector<OpisTabeli>& katalog);
void dodajTabeleOsobIListPlac(std::vector<OpisTabeli>& katalog);
void dodajTabeleKadrowe(std::vector<OpisTabeli>& katalog);
void dodajTabelePit(std::vector<OpisTabeli>& katalog);
void dodajTabeleUmow(std::vector<OpisTabeli>& katalog);

std::string nazwaSkladnika(const std::string& grupa, int numer, const std::string& przyrostek) {
  return grupa + liczbaZZerami(numer, 3) + przyrostek;
}

std::string nazwaPolaDekPit4(int wiersz, int miesiac) {
  return "Pole_" + liczbaZZerami(wiersz, 2) + "_" + liczbaZZerami(miesiac, 2);
}

namespace {

// Seed texts longer than their field (a few published ZUS descriptions) are kept cut to the
// field's width, as the file stores them.
void przytnijWiersze(OpisTabeli& opis) {
  for (WierszStartowy& wiersz : opis.wiersze)
    for (auto& [pole, wartosc] : wiersz)
      for (const db::FieldDef& f : opis.pola)
        if (f.type == db::FieldType::Character && core::equalsIgnoreCase(f.name, pole) &&
            core::length(wartosc) > static_cast<std::size_t>(f.width))
          wartosc = core::left(wartosc, f.width);
}

}  // namespace

void dodajTabelePlacIMajatku(std::vector<OpisTabeli>& katalog) {
  const std::size_t poczatek = katalog.size();
  dodajTabeleAutISrodkow(katalog);
  dodajSlownikiZus(katalog);
  dodajTabeleOsobIListPlac(katalog);
  dodajTabeleKadrowe(katalog);
  dodajTabelePit(katalog);
  dodajTabeleUmow(katalog);
  for (std::size_t i = poczatek; i < katalog.size(); ++i) przytnijWiersze(katalog[i]);
}
