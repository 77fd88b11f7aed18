/*
 * Describes document kinds to the shared dictionary classes, which do the actual editing and
 * listing. Both forms work on bDokument with TYPFAKTURY as the symbol field, and the grid creates
 * the edit form through its edycja callback.
 */
#include "ledger/kD_Doku.h"

#include "data/GBazy.h"
#include "ledger/slowniki.h"

// Designated initializers must follow the order in which the structure declares its fields, so a
// new entry cannot be put just anywhere. bladSymbolu ignores the symbol it is given, so each
// rejected symbol gets the same message.
TTypyDokumentow_Edycja::TTypyDokumentow_Edycja(QWidget* rodzic)
    : EdycjaSlownika(
          {.tytul = "Wprowadź typ rejestrowanego dokumentu :",
           .zakladka = "  Dokument  ",
           .tabela = &BazyKsiega->bDokument,
           .napisSymbolu = " Unikalny symbol dokumentu : ",
           .poleSymbolu = "TYPFAKTURY",
           .szerokoscSymbolu = 1,
           .podpowiedzSymbolu = {},
           .pola = {{" Nazwa dokumentu : ", "OPIS_TYPU", 30}},
           .symbolPoprawny = symbolDokumentuPoprawny,
           .bladSymbolu =
               [](const std::string&) {
                 return std::string("Unikalny symbol dokumentu jest nieprawidłowy! Powtórz ...");
               },
           .stale = {},
           .symbolBezOdstepow = true},
          rodzic) {
  resize(560, 220);
}

TTypyDokumentow_Tabela::TTypyDokumentow_Tabela(QWidget* rodzic)
    : TabelaSlownika(
          {.tytul = " ::..  Tabela z nazwami dokumentów sprzedaży (zakupów)  ..::",
           .tabela = &BazyKsiega->bDokument,
           .zrodlo = &BazyKsiega->dsDokument,
           .kolumny = {{"TYPFAKTURY", "Typ", 50}, {"OPIS_TYPU", "Rodzaj dokumentu"}},
           .edycja =
               [] { return std::unique_ptr<ui::Form>(std::make_unique<TTypyDokumentow_Edycja>()); },
           .poleSymbolu = "TYPFAKTURY",
           .bladFormularza = {},
           .bladUsuwaniaZNazwaPliku = false},
          rodzic) {}
