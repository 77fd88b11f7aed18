#include "assets/tU_eUzyt.h"

#include <QLineEdit>

#include "assets/slowniki_srodkow.h"
#include "data/GBazySro.h"

TUzytkownikSrodkowTrwalych_Edycja::TUzytkownikSrodkowTrwalych_Edycja(QWidget* rodzic)
    : EdycjaSlownika(
          {.tytul = " Wprowadź unikalny symbol osoby odpowiedzialnej : ",
           .zakladka = "  Podstawowe informacje o osobie odpowiedzialnej  ",
           .tabela = &BazySrodki->bSrTrUzytkownik,
           .napisSymbolu = " Symbol : ",
           .poleSymbolu = "Kod_Uzytko",
           .szerokoscSymbolu = 5,
           .podpowiedzSymbolu = "Unikalny symbol (do 5 znaków) ",
           .pola = {{" Imię i nazwisko : ", "Uzytkownik", 25}},
           .symbolPoprawny =
               [](db::DataSet& t, const std::string& kod) {
                 return kodSlownikaPoprawny(t, "Kod_Uzytko", kod);
               },
           .bladSymbolu =
               [](const std::string&) {
                 return std::string(
                     "Unikalny symbol jest nieprawidłowy lub powtórzony!  Sprawdź ...");
               },
           .stale = {},
           .symbolBezOdstepow = false},
          rodzic) {
  PoleTypu = EditSymbol;
  PoleTypu->setObjectName("PoleTypu");
  PoleOpisu = EditPola.front();
  PoleOpisu->setObjectName("PoleOpisu");
  setEnterMovesFocus(true);
  resize(620, 220);
}
