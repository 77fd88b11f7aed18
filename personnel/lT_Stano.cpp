/*
 * Describes the dictionary of job positions to the generic dictionary forms: an edit form and a
 * grid over the same table. Both classes only pass a filled description to their base class, which
 * does the work, and the grid's description creates the edit form on demand.
 */
#include "personnel/lT_Stano.h"

#include "data/GBazyLis.h"
#include "personnel/slowniki_kadr.h"

// The symbol is limited to 3 characters and is accepted when kodStanowiskaZajety does not find it
// taken. The table is handed to that check so that it can look for duplicates.
TStanowiskaWFirmie_Edycja::TStanowiskaWFirmie_Edycja(QWidget* rodzic)
    : EdycjaSlownika(
          {.tytul = "Wprowadź unikalny symbol  ( 3 znaki )  oraz nazwę stanowiska w firmie : ",
           .zakladka = "  Stanowisko  ",
           .tabela = &BazyLista->bStanowisko,
           .napisSymbolu = "Symbol : ",
           .poleSymbolu = "Kod_Stanow",
           .szerokoscSymbolu = 3,
           .podpowiedzSymbolu = "Unikalny symbol ( 3 znaki) stanowiska",
           .pola = {{"Nazwa stanowiska : ", "Stanowisko", 100}},
           .symbolPoprawny = [](db::DataSet& t,
                                const std::string& s) { return !kodStanowiskaZajety(t, s); },
           .bladSymbolu =
               [](const std::string& s) {
                 return "Unikalny symbol  \"" + s +
                        "\"  stanowiska jest nieprawidłowy lub powtórzony!  Sprawdź ...";
               },
           .stale = {},
           .symbolBezOdstepow = false,
           .wybor = {}},
          rodzic) {
  resize(820, 220);
}

TStanowiskaWFirmie_Tabela::TStanowiskaWFirmie_Tabela(QWidget* rodzic)
    : TabelaSlownika(
          {.tytul = " ::..  Tabela z podpowiedziami stanowisk w firmie  ..::",
           .tabela = &BazyLista->bStanowisko,
           .zrodlo = &BazyLista->dsStanowisko,
           .kolumny = {{"KOD_STANOW", "Symbol", 60}, {"STANOWISKO", "Nazwa stanowiska w firmie"}},
           .edycja =
               [] {
                 // A new edit form is made at each call and its ownership passes to the caller.
                 return std::unique_ptr<ui::Form>(std::make_unique<TStanowiskaWFirmie_Edycja>());
               },
           .poleSymbolu = "STANOWISKO",
           .bladFormularza = "Błąd w przygotowaniu tabeli  \"Stanowiska\" !",
           .bladUsuwaniaZNazwaPliku = true,
           .formularzZaczynaWiersz = true,
           .pytanieUsuniecia = {}},
          rodzic) {}
