/*
 * Lists the routes of bTrasa by configuring TabelaAut with two columns, a start on the first row
 * and a factory that makes a new TTrasyPrzejazdow_Edycja on each call.
 */
#include "assets/sT_gTras.h"

#include "assets/sT_eTras.h"
#include "data/GBazyAut.h"

TTrasyPrzejazdow_Tabela::TTrasyPrzejazdow_Tabela(QWidget* rodzic)
    : TabelaAut(
          {.tytul = " ::..  Tabela tras przejazdów  ..::",
           .tabela = &BazyAuto->bTrasa,
           .zrodlo = &BazyAuto->dsTrasa,
           .kolumny = {{"TRASA", "Trasa przejazdu ", 480}, {"KILOMETRY", " [ km ]", 100}},
           .start = Start::Pierwszy,
           .edycja =
               [] {
                 return std::unique_ptr<ui::Form>(std::make_unique<TTrasyPrzejazdow_Edycja>());
               }},
          rodzic) {}
