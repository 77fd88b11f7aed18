/*
 * Binds three entries of the mKartoteki menu to the time-card commands and ignores the integer
 * handed to each. The command for all persons keeps a reference to the window, which must
 * therefore outlive the binding.
 */
#include "absences/polecenia_nieobecnosci.h"

#include "absences/lE_dCzas.h"
#include "absences/lE_gCzas.h"
#include "app/aMKsiega.h"

void podlaczPoleceniaNieobecnosci(TMKsiega& okno) {
  using S = TMKsiega::Sciezka;
  okno.ustawPolecenie(S{"mKartoteki", "Indywidualna  \" karta czasu pracy \"  pracownika"},
                      [](int) { mEdycjaCzasuPracyClick(); });
  okno.ustawPolecenie(S{"mKartoteki", "Wydruk \"karty czasu pracy\" dla pracownika  ( roczna )"},
                      [](int) { mCzasPracyClick(false); });
  okno.ustawPolecenie(
      S{"mKartoteki", "Wydruk \"kart czasu pracy\" dla wszystkich pracowników  ( roczna )"},
      [&okno](int) { mCzasPracyClick(true, &okno); });
}
