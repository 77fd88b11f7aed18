/*
 * Configures the shared text picker for the hint dictionary and gives it an action that adds an
 * entry through TCelePrzejazu_Edycja. CELEWYJAZD serves as both code and name field, because the
 * dictionary's single text column has to play both parts.
 */
#include "assets/sC_sCele.h"

#include "assets/sC_eCele.h"
#include "assets/wzor_tabeli_aut.h"
#include "data/GBazyAut.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"

TCelePrzejazu_Szukaj::TCelePrzejazu_Szukaj(QWidget* rodzic)
    : WyborTekstuAut(
          {.tytul = " Wybierz z tabeli cel wyjazdu : ",
           .tabela = &BazyAuto->bCele,
           .zrodlo = &BazyAuto->dsCele,
           .kolumny = {{"CELEWYJAZD", "Cel wyjazdu ", 420}},
           .zacheta = "Wprowadź fragment nazwy :",
           .poleKodu = "CELEWYJAZD",
           .poleNazwy = "CELEWYJAZD",
           .czyscPrzyKazdejAktywacji = true,
           .pominBledneWiersze = true},
          [] {
            dopiszZEdycja<TCelePrzejazu_Edycja>(BazyAuto->bCele,
                                                "Błąd w przygotowaniu tabeli \"Cele przejazdów\"!");
          },
          rodzic) {}
