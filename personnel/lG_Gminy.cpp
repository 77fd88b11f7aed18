/*
 * Describes two dictionary forms over the table bGminaKod: an editor for a single code with its
 * names, and a grid that creates this editor through its edycja function. The constructors mostly
 * pass descriptions on; the working behaviour comes from EdycjaSlownika and TabelaSlownika.
 */
#include "personnel/lG_Gminy.h"

#include "data/GBazyLis.h"
#include "personnel/slowniki_kadr.h"

// The width 7 repeats the length promised in the caption, so the two have to change together.
TKodGminy_Edycja::TKodGminy_Edycja(QWidget* rodzic)
    : EdycjaSlownika(
          {.tytul = "Wprowadź :",
           .zakladka = "  Gmina  ",
           .tabela = &BazyLista->bGminaKod,
           .napisSymbolu = "Kod gminy wg GUS  ( 7 znaków ) : ",
           .poleSymbolu = "KodGminy",
           .szerokoscSymbolu = 7,
           .podpowiedzSymbolu = {},
           .pola = {{"Gmina : ", "NazwaGminy", 26}, {"Powiat : ", "NazwaPowia", 26}},
           .symbolPoprawny = kodGminyPoprawny,
           .bladSymbolu =
               [](const std::string&) {
                 // One text serves both a repeated and a malformed code, because the check answers
                 // just yes or no; the rejected code is not quoted.
                 return std::string(
                     "Kod gminy został powtórzony lub jest nieprawidłowy!  Wprowadź poprawnie "
                     "...");
               },
           .stale = {},
           .symbolBezOdstepow = false,
           .wybor = {}},
          rodzic) {
  resize(560, 240);
}

TKodGminy_Tabela::TKodGminy_Tabela(QWidget* rodzic)
    : TabelaSlownika(
          {.tytul = " ::..  Tabela z kodami gmin według GUS  ..::",
           .tabela = &BazyLista->bGminaKod,
           .zrodlo = &BazyLista->dsGminaKod,
           .kolumny = {{"KODGMINY", "Kod", 80},
                       {"NAZWAGMINY", "Gmina", 240},
                       {"NAZWAPOWIA", "Powiat", 240}},
           .edycja = [] { return std::unique_ptr<ui::Form>(std::make_unique<TKodGminy_Edycja>()); },
           .poleSymbolu = "KODGMINY",
           .bladFormularza = {},
           .bladUsuwaniaZNazwaPliku = false,
           .formularzZaczynaWiersz = true,
           .pytanieUsuniecia = "Czy usunąć bieżący rekord?"},
          rodzic) {}
