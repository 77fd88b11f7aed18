/*
 * Configures the shared picker for the persons responsible for assets and gives it a command that
 * enters a new person through the editing form.
 */
#include "assets/tU_sUzyt.h"

#include "assets/tU_eUzyt.h"
#include "data/GBazySro.h"
#include "platform/forms/messages.h"

TUzytkownikSrodkowTrwalych_Szukaj::TUzytkownikSrodkowTrwalych_Szukaj(QWidget* rodzic)
    : WyborSlownikaSrodkow(
          {.tytul = " Wybierz z tabeli osobę odpowiedzialną za środek trwały : ",
           .tabela = &BazySrodki->bSrTrUzytkownik,
           .zrodlo = &BazySrodki->dsSrTrUzytkownik,
           .kolumny = {{"Kod_Uzytko", "Symbol", 80}, {"Uzytkownik", "Osoba odpowiedzialna"}},
           .zacheta = "Wprowadź fragment nazwiska :",
           .poleKodu = "Kod_Uzytko",
           .poleNazwy = "Uzytkownik",
           .czyscPrzyKazdejAktywacji = true,
           .pominBledneWiersze = true,
           .nowy =
               [] {
                 // Covers construction as well as display: a standard exception from either ends
                 // in a message here and does not reach the picker.
                 try {
                   TUzytkownikSrodkowTrwalych_Edycja edycja;
                   // The result is set before the form is shown, so the form already carries it
                   // when showModal starts.
                   edycja.setModalResult(6);
                   edycja.showModal();
                 } catch (const std::exception& e) {
                   ui::showFailure(e, "Błąd w przygotowaniu tabeli  \"Użytkownicy ŚT\" !");
                 }
               }},
          rodzic) {}
