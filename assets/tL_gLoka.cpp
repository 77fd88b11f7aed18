/*
 * Configures the shared dictionary grid TabelaSlownika for the table of locations and names the
 * form that edits its rows.
 */
#include "assets/tL_gLoka.h"

#include "assets/tL_eLoka.h"
#include "data/GBazySro.h"

// The designated initializers must follow the declaration order of the settings structure.
TLokalizacjaSrodkowTrwalych_Tabela::TLokalizacjaSrodkowTrwalych_Tabela(QWidget* rodzic)
    : TabelaSlownika(
          {.tytul = " ::..  Tabela z miejscami lokalizacji środka trwałego  ..::",
           .tabela = &BazySrodki->bSrTrLokalizacja,
           .zrodlo = &BazySrodki->dsSrTrLokalizacja,
           .kolumny = {{"Kod_Lokali", "Symbol", 80}, {"Lokalizaca", "Nazwa miejsca lokalizacji"}},
           .edycja =
               [] {
                 // A fresh form is made at each call and handed over to the caller.
                 return std::unique_ptr<ui::Form>(
                     std::make_unique<TLokalizacjaSrodkowTrwalych_Edycja>());
               },
           .poleSymbolu = "Kod_Lokali",
           .bladFormularza = "Błąd w przygotowaniu tabeli  \"Lokalizacja ŚT\" !",
           .bladUsuwaniaZNazwaPliku = true,
           .formularzZaczynaWiersz = true},
          rodzic) {}
