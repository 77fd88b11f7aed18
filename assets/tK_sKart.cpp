/*
 * Configures the shared picker for the KŚT table and gives it a command that enters a new group
 * through nowaKlasyfikacja.
 */
#include "assets/tK_sKart.h"

#include "assets/slowniki_srodkow.h"
#include "assets/tK_eKart.h"
#include "data/GBazySro.h"
#include "platform/forms/focus_rules.h"
#include "platform/forms/messages.h"

TKlasyfikacjaSrodkowTrwalych_Szukaj::TKlasyfikacjaSrodkowTrwalych_Szukaj(QWidget* rodzic)
    : WyborSlownikaSrodkow(
          {.tytul = "Wybierz z tabeli środek trwały : ",
           .tabela = &BazySrodki->bSrTrKartoteka,
           .zrodlo = &BazySrodki->dsSrTrKartoteka,
           .kolumny = {{"Numer_KST", "  Symbol", 90}, {"Nazwa_KST", " Nazwa środka trwałego"}},
           .zacheta = "Wprowadź fragment nazwy lub numeru :",
           .poleKodu = "Numer_KST",
           .poleNazwy = "Nazwa_KST",
           .czyscPrzyKazdejAktywacji = false,
           .pominBledneWiersze = false,
           .nowy =
               [] {
                 // Exceptions are turned into a message here, so a failed entry does not leave
                 // this command as an exception. nowaKlasyfikacja has by then cancelled its
                 // pending row.
                 try {
                   bezFiltraSlownika(BazySrodki->bSrTrKartoteka);
                   // The result is not needed: after a refusal the row is already cancelled, after
                   // OK it is posted.
                   nowaKlasyfikacja();
                 } catch (const std::exception& e) {
                   ui::showFailure(e, "Błąd w przygotowaniu tabeli  \"Klasyfikacja ŚT\" !");
                 }
               }},
          rodzic) {
  ui::setEmptyListText(
      *this,
      "Tabela  \"Klasyfikacja środków trwałych\"  jest pusta.\nWprowadź grupy przyciskiem  "
      "\" Nowy\"  albo w  ŚrodkiTrwałe → \"Klasyfikacja środków trwałych\".");
  resize(820, 520);
}
