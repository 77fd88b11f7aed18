/*
 * Configures the shared dictionary grid for the persons responsible for assets: the table, its
 * data source, the two columns and the form for editing an entry are handed to TabelaSlownika,
 * which runs them.
 */
#include "assets/tU_gUzyt.h"

#include "assets/tU_eUzyt.h"
#include "data/GBazySro.h"

TUzytkownikSrodkowTrwalych_Tabela::TUzytkownikSrodkowTrwalych_Tabela(QWidget* rodzic)
    : TabelaSlownika({.tytul = " ::..  Tabela osób odpowiedzialnych za środek trwały  ..::",
                      .tabela = &BazySrodki->bSrTrUzytkownik,
                      .zrodlo = &BazySrodki->dsSrTrUzytkownik,
                      .kolumny = {{"Kod_Uzytko", "Symbol", 80}, {"Uzytkownik", "Imię i nazwisko"}},
                      .edycja =
                          [] {
                            // The explicit conversion gives the lambda the return type of the base
                            // form, so the grid needs no knowledge of the concrete editing class.
                            return std::unique_ptr<ui::Form>(
                                std::make_unique<TUzytkownikSrodkowTrwalych_Edycja>());
                          },
                      .poleSymbolu = "Kod_Uzytko",
                      .bladFormularza = "Błąd w przygotowaniu tabeli  \"Użytkownicy ŚT\" !",
                      .bladUsuwaniaZNazwaPliku = true,
                      .formularzZaczynaWiersz = true},
                     rodzic) {}
