/*
 * Binds the shared code-and-name form to the table of responsible persons; EdycjaKoduSrodkow does
 * all the work from these settings.
 */
#include "assets/tU_eUzyt.h"

#include "data/GBazySro.h"

// The table's address is taken through BazySrodki here, so that object must exist before the form
// is constructed.
TUzytkownikSrodkowTrwalych_Edycja::TUzytkownikSrodkowTrwalych_Edycja(QWidget* rodzic)
    : EdycjaKoduSrodkow({.tytul = " Wprowadź unikalny symbol osoby odpowiedzialnej : ",
                         .zakladka = "  Podstawowe informacje o osobie odpowiedzialnej  ",
                         .tabela = &BazySrodki->bSrTrUzytkownik,
                         .poleKodu = "Kod_Uzytko",
                         .napisNazwy = " Imię i nazwisko : ",
                         .poleNazwy = "Uzytkownik",
                         .szerokoscNazwy = 25},
                        rodzic) {}
