/*
 * Configures the shared car table window for vehicles: it starts on the first row, shows four
 * columns and builds a new TSamochody_Edycja through the factory each time the editor is called
 * for.
 */
#include "assets/sA_gAuto.h"

#include "assets/sA_eAuto.h"
#include "data/GBazyAut.h"

TSamochody_Tabela::TSamochody_Tabela(QWidget* rodzic)
    : TabelaAut(
          {.tytul = " ::..  Tabela pojazdów prywatnych używanych w firmie  ..::",
           .tabela = &BazyAuto->bPojazd,
           .zrodlo = &BazyAuto->dsPojazd,
           .kolumny = {{"P_NUMER", "Nr rejestracyjny", 120},
                       {"P_MARKA", "Marka pojazdu", 200},
                       {"POJEMNOSC", "Poj. [cm3]", 90},
                       {"WLASCICIEL", "Właściciel", 0}},
           .start = Start::Pierwszy,
           .edycja =
               [] { return std::unique_ptr<ui::Form>(std::make_unique<TSamochody_Edycja>()); }},
          rodzic) {}
