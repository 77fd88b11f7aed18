/*
 * Lists the rate rows of bRyczalt by configuring TabelaAut with three columns and a factory that
 * makes a new TOknoEdycjiRyczalt on each call; browsing itself is left to the base class.
 */
#include "assets/sR_gRycz.h"

#include "assets/sR_eRycz.h"
#include "data/GBazyAut.h"

TTabelaRyczalt::TTabelaRyczalt(QWidget* rodzic)
    : TabelaAut(
          {.tytul = " ::..  Tabela stawek ryczałtu  ( stawka za 1km przebiegu pojazdu )  ..::",
           .tabela = &BazyAuto->bRyczalt,
           .zrodlo = &BazyAuto->dsRyczalt,
           .kolumny = {{"DATAODDNIA", "Od dnia", 110},
                       {"DO900", "Do 900 cm3 ", 130},
                       {"POWYZEJ900", "Powyżej 900 cm3 ", 130}},
           .start = Start::Ostatni,
           .edycja =
               [] { return std::unique_ptr<ui::Form>(std::make_unique<TOknoEdycjiRyczalt>()); }},
          rodzic) {}
