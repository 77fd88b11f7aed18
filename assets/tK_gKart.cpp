/*
 * Configures the shared dictionary grid TabelaSlownika for the KŚT table; the behaviour comes from
 * the base class.
 */
#include "assets/tK_gKart.h"

#include "assets/tK_eKart.h"
#include "data/GBazySro.h"

// These are C++20 designated initializers, so they must stay in the order in which the settings
// structure declares its fields.
TKlasyfikacjaSrodkowTrwalych_Tabela::TKlasyfikacjaSrodkowTrwalych_Tabela(QWidget* rodzic)
    : TabelaSlownika({.tytul = " ::..  Tabela klasyfikacji środków trwałych  ( KŚT )  ..::",
                      .tabela = &BazySrodki->bSrTrKartoteka,
                      .zrodlo = &BazySrodki->dsSrTrKartoteka,
                      .kolumny = {{"Numer_KST", "Symbol", 90},
                                  {"Nazwa_KST", "Nazwa środka trwałego", 480},
                                  {"Stawka_KST", "Stawka [%]", 90}},
                      .edycja =
                          [] {
                            // The edit form appends or edits the row itself on its first
                            // activation, which is what formularzZaczynaWiersz states below.
                            // Deletion offers No as the default answer.
                            return std::unique_ptr<ui::Form>(
                                std::make_unique<TKlasyfikacjaSrodkowTrwalych_Edycja>());
                          },
                      .poleSymbolu = "Numer_KST",
                      .bladFormularza = {},
                      .bladUsuwaniaZNazwaPliku = false,
                      .formularzZaczynaWiersz = true,
                      .pytanieUsuniecia = "Czy usunąć bieżący rekord?",
                      .domyslnaOdpowiedz = ui::mrNo},
                     rodzic) {
  resize(820, 560);
}
