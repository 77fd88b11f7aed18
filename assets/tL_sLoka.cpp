/*
 * Configures the shared picker for the locations table, searching by code and name, with a command
 * that enters a new location.
 */
#include "assets/tL_sLoka.h"

#include "assets/tL_eLoka.h"
#include "data/GBazySro.h"
#include "platform/forms/messages.h"

TLokalizacjaSrodkowTrwalych_Szukaj::TLokalizacjaSrodkowTrwalych_Szukaj(QWidget* rodzic)
    : WyborSlownikaSrodkow(
          {.tytul = " Wybierz z tabeli miejsce lokalizacji  środka trwałego : ",
           .tabela = &BazySrodki->bSrTrLokalizacja,
           .zrodlo = &BazySrodki->dsSrTrLokalizacja,
           .kolumny = {{"Kod_Lokali", "Symbol", 80}, {"Lokalizaca", "Miejsce lokalizacji "}},
           .zacheta = "Wprowadź fragment nazwy :",
           .poleKodu = "Kod_Lokali",
           .poleNazwy = "Lokalizaca",
           .czyscPrzyKazdejAktywacji = true,
           .pominBledneWiersze = true,
           .nowy =
               [] {
                 try {
                   // The preset 6 must be set before showModal, as it asks for a new entry. The
                   // result is ignored because the form posts its row itself, and a failure
                   // becomes a message here.
                   TLokalizacjaSrodkowTrwalych_Edycja edycja;
                   edycja.setModalResult(6);
                   edycja.showModal();
                 } catch (const std::exception& e) {
                   ui::showFailure(e, "Błąd w przygotowaniu tabeli  \"Lokalizacja ŚT\" !");
                 }
               }},
          rodzic) {}
