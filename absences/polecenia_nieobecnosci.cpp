#include "absences/polecenia_nieobecnosci.h"

#include "absences/lE_gCzas.h"
#include "app/aMKsiega.h"

void podlaczPoleceniaNieobecnosci(TMKsiega& okno) {
  using S = TMKsiega::Sciezka;
  okno.ustawPolecenie(S{"mKartoteki", "Indywidualna  \" karta czasu pracy \"  pracownika"},
                      [](int) { mEdycjaCzasuPracyClick(); });
}
