/*
 * Offers the routes of bTrasa for picking by configuring WyborTekstuAut, with the route text
 * serving as both the code field and the name field.
 */
#include "assets/sT_sTras.h"

#include "assets/sT_eTras.h"
#include "assets/wzor_tabeli_aut.h"
#include "data/GBazyAut.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"

TTrasyPrzejazdow_Szukaj::TTrasyPrzejazdow_Szukaj(QWidget* rodzic)
    : WyborTekstuAut(
          {.tytul = " Wybierz z tabeli trasę przejazdu : ",
           .tabela = &BazyAuto->bTrasa,
           .zrodlo = &BazyAuto->dsTrasa,
           .kolumny = {{"TRASA", " Trasa", 480}, {"KILOMETRY", "Km", 90}},
           .zacheta = "Wprowadź fragment nazwy :",
           .poleKodu = "TRASA",
           .poleNazwy = "TRASA",
           .czyscPrzyKazdejAktywacji = true,
           .pominBledneWiersze = true},
          [] {
            // New routes go through the same editor class as in the route table, so its rule about
            // filled boxes holds here too.
            dopiszZEdycja<TTrasyPrzejazdow_Edycja>(
                BazyAuto->bTrasa, "Błąd w przygotowaniu tabeli \"Trasy przejazdów\"!");
          },
          rodzic) {}
