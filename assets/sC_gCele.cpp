/*
 * Configures the shared car table window for the one-column hint dictionary; Start::BezRuchu
 * leaves the cursor alone, and the factory supplies the editor of a single text.
 */
#include "assets/sC_gCele.h"

#include "assets/sC_eCele.h"
#include "data/GBazyAut.h"

TCelePrzejazu_Tabela::TCelePrzejazu_Tabela(QWidget* rodzic)
    : TabelaAut(
          {.tytul = " ::..  Tabela podpowiedzi do ewidencji pojazdów ..::",
           .tabela = &BazyAuto->bCele,
           .zrodlo = &BazyAuto->dsCele,
           .kolumny = {{"CELEWYJAZD", " Opis celu wyjazdu  (rodzaju wydatku).", 420}},
           .start = Start::BezRuchu,
           .edycja =
               [] { return std::unique_ptr<ui::Form>(std::make_unique<TCelePrzejazu_Edycja>()); }},
          rodzic) {}
