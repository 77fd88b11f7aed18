/*
 * Binds the sickness-file commands to their menu paths and to one tool button. Printouts and
 * spreadsheets all go through one function, told apart by a number.
 */
#include "absences/polecenia_zasilkow.h"

#include "absences/lZ_gZasi.h"
#include "app/aMKsiega.h"

void podlaczPoleceniaZasilkow(TMKsiega& okno) {
  using S = TMKsiega::Sciezka;
  okno.ustawPolecenie(S{"mKartoteki", "Kartoteka wynagrodzeń  i  zasiłków chorobowych"},
                      [](int) { mKartotekaZasilkowClick(); });
  okno.ustawPoleceniePrzycisku("SpeedButton4", [](int) { mKartotekaZasilkowClick(); });
  okno.ustawPolecenie(S{"mKartoteki", "Wydruk wynagrodzeń i zasiłków  za bieżący miesiąc"},
                      [](int) { mWydrukKartotekiZasilkowClick(-2); });
  const char* const kWydruki = "Wydruki z kartoteki wynagrodzeń i zasiłków";
  // Numbers -1 to 1 are labelled as printouts and 2 to 4 as spreadsheets; -2 is already taken by
  // the current month's printout above.
  const struct {
    const char* pozycja;
    int rodzaj;
  } pozycje[] = {
      {"wydruk kartoteki  ( wszystkie świadczenia )", -1},
      {"wydruk  ( wynagrodzenia chorobowe )", 0},
      {"wydruk  ( zasiłki chorobowe, inne ... )", 1},
      {"zrzut do arkusza Excel kartoteki  ( wszystkie świadczenia )", 2},
      {"zrzut do arkusza Excel  ( wynagrodzenia chorobowe )", 3},
      {"zrzut do arkusza Excel  ( zasiłki chorobowe, inne ... )", 4},
  };
  for (const auto& p : pozycje) {
    // Copied by value, because the command runs long after this local table is gone.
    const int rodzaj = p.rodzaj;
    okno.ustawPolecenie(S{"mKartoteki", kWydruki, p.pozycja},
                        [rodzaj](int) { mWydrukKartotekiZasilkowClick(rodzaj); });
  }
}
