/*
 * Configures the shared code form EdycjaKoduSrodkow for the locations table, with Kod_Lokali as
 * the code and Lokalizaca as the name.
 */
#include "assets/tL_eLoka.h"

#include "data/GBazySro.h"

// The field names must match the table's own spelling, as the grid and picker use it.
TLokalizacjaSrodkowTrwalych_Edycja::TLokalizacjaSrodkowTrwalych_Edycja(QWidget* rodzic)
    : EdycjaKoduSrodkow({.tytul = " Wprowadź unikalny symbol oraz miejsce lokalizacji : ",
                         .zakladka = "  Podstawowe informacje o lokalizacji środka trwałego  ",
                         .tabela = &BazySrodki->bSrTrLokalizacja,
                         .poleKodu = "Kod_Lokali",
                         .napisNazwy = " Miejsce lokalizacji : ",
                         .poleNazwy = "Lokalizaca",
                         .szerokoscNazwy = 30},
                        rodzic) {}
