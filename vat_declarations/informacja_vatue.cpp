/*
 * Builds the field names of the numbered VAT-UE positions from group, number and suffix, and uses
 * them to check or blank positions.
 */
#include "vat_declarations/informacja_vatue.h"

#include "platform/core/text.h"

std::string TInformacjaVatUE::numerOkresu() const {
  return core::trim(kwartalna() ? tekst("D_KWARTAL") : tekst("D_MIESIAC"));
}

int liczbaPozycjiVatUE(char grupa) {
  // Any letter other than 'U' gets 71.
  return grupa == 'U' ? 66 : 71;
}

std::string polePozycjiVatUE(char grupa, int numer, const char* przyrostek) {
  std::string p(1, grupa);
  // Numbers below 10 get a leading zero: 'U', 7, "_Kraj" give "U07_Kraj".
  if (numer < 10) p += '0';
  return p + std::to_string(numer) + przyrostek;
}

bool pozycjaWypelnionaVatUE(const TInformacjaVatUE& d, char grupa, int numer) {
  return core::length(d.tekst(polePozycjiVatUE(grupa, numer, "_Kraj"))) == 2 &&
         !core::trim(d.tekst(polePozycjiVatUE(grupa, numer, "_NrNip"))).empty();
}

void wyczyscGrupeVatUE(TInformacjaVatUE& d, char grupa) {
  for (int n = 1; n <= liczbaPozycjiVatUE(grupa); ++n)
    for (const char* p : {"_Kraj", "_NrNip", "_Kwota", "_Trans"})
      d.wyczysc(polePozycjiVatUE(grupa, n, p));
}
