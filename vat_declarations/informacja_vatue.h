#pragma once
// One VAT-UE statement or VAT-UEK correction, a row of DEKVATUE.dBF, held in memory by field
// name, and the numbered positions of its three groups: supplies of goods ("D", part C),
// acquisitions of goods ("N", part D) and supplies of services ("U", part E).
#include <string>

#include "kits/wiersz_deklaracji.h"

class TInformacjaVatUE : public WierszDeklaracji {
 public:
  static TInformacjaVatUE zWiersza(db::DataSet& wiersz) {
    TInformacjaVatUE d;
    d.wczytaj(wiersz);
    return d;
  }
  // A quarterly statement ("K"); any other mark is monthly.
  bool kwartalna() const { return tekst("DeklaVat7K") == "K"; }
  // A VAT-UEK correction ("X").
  bool korekta() const { return tekst("KorektaVAT") == "X"; }
  // The month "01".."12" or the quarter digit, as stored and trimmed.
  std::string numerOkresu() const;
};

// The groups of positions, as their field names begin.
inline constexpr char kGrupyVatUE[] = {'D', 'N', 'U'};
// 71 supplies, 71 acquisitions, 66 services.
int liczbaPozycjiVatUE(char grupa);
// "D07_Kwota": the group letter, the two-digit number and the suffix ("_Kraj", "_NrNip",
// "_Kwota", "_Trans").
std::string polePozycjiVatUE(char grupa, int numer, const char* przyrostek);
// A position counts when its country code has two characters and its VAT number is not empty.
bool pozycjaWypelnionaVatUE(const TInformacjaVatUE& d, char grupa, int numer);
// Blanks the four fields of every position of the group.
void wyczyscGrupeVatUE(TInformacjaVatUE& d, char grupa);
