/*
 * Sets up the edit form and the table window for the analysis criteria by filling in descriptions
 * for the shared dictionary classes, which do the actual work. The two meet in the table's factory
 * function, which supplies the edit form, and both work on the same table and symbol field.
 */
#include "ledger/kR_Rejs.h"

#include "data/GBazy.h"
#include "ledger/slowniki.h"

TRejestryDoAnalizy_Edycja::TRejestryDoAnalizy_Edycja(QWidget* rodzic)
    : EdycjaSlownika({.tytul = " Wprowadź unikalny symbol oraz nazwę : ",
                      .zakladka = "  Kryterium analizy  ",
                      .tabela = &BazyKsiega->bRejestr,
                      .napisSymbolu = " Symbol : ",
                      .poleSymbolu = "TYPREJESTR",
                      .szerokoscSymbolu = 5,
                      .podpowiedzSymbolu = "Unikalny symbol (do 5 znaków) ",
                      .pola = {{" Nazwa : ", "OPREJESTRU", 30}},
                      .symbolPoprawny = symbolRejestruPoprawny,
                      .bladSymbolu =
                          [](const std::string& symbol) {
                            // Called with the refused symbol, so the user sees exactly what was
                            // entered; one message covers both a malformed and a repeated symbol.
                            return "Unikalny symbol  \"" + symbol +
                                   "\"  jest nieprawidłowy lub powtórzony!  Sprawdź ...";
                          },
                      .stale = {{"REJESTR_SZ", "_"}},
                      .symbolBezOdstepow = false},
                     rodzic) {
  resize(560, 220);
}

TRejestryDoAnalizy_Tabela::TRejestryDoAnalizy_Tabela(QWidget* rodzic)
    : TabelaSlownika(
          {.tytul = " ::..  Kryteria do analizy sprzedaży, zakupów, kosztów  ..::",
           .tabela = &BazyKsiega->bRejestr,
           .zrodlo = &BazyKsiega->dsRejestr,
           .kolumny = {{"TYPREJESTR", "Symbol", 70}, {"OPREJESTRU", "Nazwa rejestru"}},
           .edycja =
               [] {
                 // Builds a new form on each call and passes its ownership to the caller through
                 // the base type.
                 return std::unique_ptr<ui::Form>(std::make_unique<TRejestryDoAnalizy_Edycja>());
               },
           .poleSymbolu = "TYPREJESTR",
           .bladFormularza = "Błąd w przygotowaniu tabeli  \"Analiza\" !",
           .bladUsuwaniaZNazwaPliku = true},
          rodzic) {}
