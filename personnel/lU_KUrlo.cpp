/*
 * Describes the dictionary of leave and work-break codes to the generic dictionary forms. The edit
 * form and the grid each hand a filled description over one shared table to their base class, and
 * the grid's description creates the edit form when asked.
 */
#include "personnel/lU_KUrlo.h"

#include "data/GBazyLis.h"
#include "personnel/slowniki_kadr.h"

// The code is one character long and is judged by kodUrlopuPoprawny. The check box is stored in
// CzyPlatny as T when ticked and N when not, and is ticked by default, so a new code starts as
// paid leave.
TEdycja_KodyUrlopow::TEdycja_KodyUrlopow(QWidget* rodzic)
    : EdycjaSlownika(
          {.tytul = " Wprowadź unikalny kod oraz nazwę :",
           .zakladka = "  Przerwy w pracy  ",
           .tabela = &BazyLista->bUrlopKod,
           .napisSymbolu = "Kod : ",
           .poleSymbolu = "KodUrlopu",
           .szerokoscSymbolu = 1,
           .podpowiedzSymbolu = "Unikalny symbol  ( 1 znak)  urlopu ",
           .pola = {{"Nazwa : ", "Nazwa", 28}},
           .symbolPoprawny = kodUrlopuPoprawny,
           .bladSymbolu =
               [](const std::string&) {
                 // One message serves both a repeated and an invalid code, which is why the symbol
                 // passed in is not used.
                 return std::string(
                     "Unikalny symbol urlopu został powtórzony lub jest nieprawidłowy!  "
                     "Wprowadź poprawnie (np.5,6,...)!");
               },
           .stale = {},
           .symbolBezOdstepow = false,
           .wybor = {.napis = "Zaznacz,  jeżeli urlop lub przerwa w pracy jest płatna,\n"
                              "odznacz,  jeżeli urlop lub przerwa w pracy jest niepłatna.",
                     .nazwaPola = "CzyPlatny",
                     .zaznaczony = "T",
                     .odznaczony = "N",
                     .domyslnie = true}},
          rodzic) {
  resize(600, 260);
}

TTabela_KodyUrlopow::TTabela_KodyUrlopow(QWidget* rodzic)
    : TabelaSlownika(
          {.tytul = " ::..  Tabela z kodami urlopów i przerw w pracy  ..::",
           .tabela = &BazyLista->bUrlopKod,
           .zrodlo = &BazyLista->dsUrlopKod,
           .kolumny = {{"KODURLOPU", "Kod", 50},
                       {"NAZWA", "Nazwa rodzaju urlopu", 280},
                       {"CZYPLATNY", "Czy płatny?", 90}},
           .edycja =
               [] { return std::unique_ptr<ui::Form>(std::make_unique<TEdycja_KodyUrlopow>()); },
           .poleSymbolu = "KODURLOPU",
           .bladFormularza = {},
           .bladUsuwaniaZNazwaPliku = false,
           .formularzZaczynaWiersz = true,
           .pytanieUsuniecia = "Czy usunąć bieżący rekord?"},
          rodzic) {}
